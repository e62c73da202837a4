/*
 * Checks that text picked from the screen reaches the provider as it was drawn. Windows with
 * rendered text are put on a private desktop, alt+s opens the overlay, a drag marks an area, and
 * the received texts are compared with the rendered ones. ScreenArea holds these steps, both as a
 * base of the parameterized fixture and as a plain object in tests that choose their own desktop.
 * The program has to be launched before the overlay is opened, but windows may be shown earlier.
 */
#include "support/RenderedText.h"
#include "support/RunningProgram.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using Phase = DiagnosticEvent::Phase;
using testing::ElementsAre;

const QString sentence = "The quick brown fox reads a long book about the sea.";

class ScreenArea {
public:
    explicit ScreenArea(const DesktopOptions& options = {}) : program(options) {}

    /// Opens a window of another program that shows the text.
    XWindow showText(const QString& text, QPoint position, const TextStyle& style = {})
    {
        // Counting gives each window its own title and file, text-1 and then text-2, so the lookup
        // by title below finds the right one.
        const QString name = QString("text-%1").arg(++m_windowCount);
        const QString file = desktop.home() + '/' + name + ".png";
        const QImage image = renderText({text}, style);
        EXPECT_TRUE(image.save(file));
        XWindow window = desktop.open(
            name, "display",
            {"-title", name, "-geometry", QString("+%1+%2").arg(position.x()).arg(position.y()), file});
        // An open window may not be painted yet, so this waits until its part of the screen equals
        // the image, which also shows that nothing covers it. The geometry is read anew each time
        // in case the window has moved. QImage treats different formats as unequal, hence the
        // conversion.
        EXPECT_TRUE(waitUntil([&] {
            window = desktop.x().window(name).value_or(window);
            return desktop.x().screenshot().copy(window.geometry).convertToFormat(image.format()) == image;
        }));
        return window;
    }

    void openOverlay()
    {
        desktop.press("alt+s");
        program.waitForPhase(Phase::screenshotSelection);
        // The phase alone does not prove that the overlay has the keyboard, which Escape needs.
        ASSERT_TRUE(waitUntil([this] {
            return std::ranges::any_of(desktop.x().windows(), [this](const XWindow& window) {
                return window.title == "Quillory Overlay" && window.id == desktop.x().focusedWindow();
            });
        }));
    }

    // Goes from bottom left to top right, so the press is not at the area's origin. QRect's
    // corners lie inside it: {900, 700, 100, 5} is dragged from (900, 704) to (999, 700).
    void drag(const QRect& area) const
    {
        desktop.movePointer(area.bottomLeft());
        desktop.xdotool({"mousedown", "1"});
        desktop.movePointer(area.topRight());
        desktop.xdotool({"mouseup", "1"});
    }

    /// What the provider is then asked to translate.
    QStringList translate(const QRect& area)
    {
        // Drops the requests of earlier calls, so the returned texts belong to this area alone.
        program.providers.requests.clear();
        openOverlay();
        drag(area);
        program.waitForPhase(Phase::result);
        program.closeHUD();
        return program.providers.receivedTexts();
    }

    RunningProgram program;
    // Has to stay below `program`, since it is bound to a part of it.
    PrivateDesktop& desktop = program.desktop;

private:
    int m_windowCount = 0;
};

class ScreenAreaOnEachDesktop : public testing::TestWithParam<DesktopOptions>, public ScreenArea {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() is ready here.
    ScreenAreaOnEachDesktop() : ScreenArea(GetParam()) {}
};

TEST_P(ScreenAreaOnEachDesktop, TheDesktopShowsDimmedAndTextUnderTheHUDIsRead)
{
    program.launch();
    const XWindow page = showText("Something else", {100, 500});
    const XWindow text = showText(sentence, {440, 0});

    openOverlay();
    EXPECT_EQ(desktop.x().windows().last().id, program.hud().value().id);
    const auto grayAt = [this](QPoint point) { return qGray(desktop.x().screenshot().pixel(point)); };
    EXPECT_TRUE(waitUntil([&] { return std::abs(grayAt(page.geometry.topLeft()) - 115) <= 1; }));
    ASSERT_TRUE(waitUntil([&] { return grayAt({720, text.geometry.top() + 1}) < 60; }))
        << "the HUD hides the text";
    drag(text.geometry);

    program.waitForPhase(Phase::result);
    EXPECT_THAT(program.providers.receivedTexts(), ElementsAre(sentence));
    program.closeHUD();
    EXPECT_TRUE(waitUntil([&] { return desktop.x().focusedWindow() == text.id; }));
}

TEST_P(ScreenAreaOnEachDesktop, OurSettingsWindowIsLeftOut)
{
    // Shown before the launch, because showText() waits to see the window uncovered and the
    // settings are to cover it.
    const XWindow text = showText(sentence, {500, 400}, {.isDark = true});
    program.launchWithSettings();
    // Without full cover the test would prove nothing about leaving the settings out.
    ASSERT_TRUE(program.settingsWindow().value().geometry.contains(text.geometry));
    EXPECT_THAT(translate(text.geometry), ElementsAre(sentence));
}

TEST_P(ScreenAreaOnEachDesktop, ACancelledSelectionGivesTheKeyboardBack)
{
    program.launch();
    const XWindow text = showText(sentence, {100, 500});
    // The drag moves 99 pixels across but only 4 up, and has to count as a cancel, not as an area.
    const std::function<void()> waysOut[] = {
        [&] { desktop.press("Escape"); },
        [&] { desktop.click({900, 700}, 3); },
        [&] { drag({900, 700, 100, 5}); },
        [&] { desktop.press("alt+s"); },
    };
    for (const auto& leave : waysOut) {
        openOverlay();
        leave();
        // Asserted, since the next way out needs a desktop without overlay or HUD. The index
        // printed on failure, 0 to 3, tells which way was taken.
        ASSERT_TRUE(waitUntil([&] {
            return !desktop.x().window("Quillory Overlay") && !program.hud() &&
                   desktop.x().focusedWindow() == text.id;
        })) << &leave - waysOut;
    }
    EXPECT_TRUE(program.providers.requests.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ScreenAreaOnEachDesktop,
                         testing::Values(DesktopOptions{}, DesktopOptions{.hasCompositor = true},
                                         DesktopOptions{WindowManager::xfwm}),
                         [](const auto& info) {
                             // Test names must be unique, and the first two desktops differ only
                             // in the compositor, so the suffix tells them apart.
                             return rawValue(info.param.windowManager).toStdString() +
                                    (info.param.hasCompositor ? "Composited" : "");
                         });

TEST(ScreenAreaTest, ABlankAreaHasNoText)
{
    ScreenArea screen;
    screen.program.launch();
    screen.openOverlay();
    // The area reaches the top of the screen, where the HUD is, so the HUD's own words must not be
    // read either.
    screen.drag({200, 0, 1000, 300});
    EXPECT_EQ(screen.program.waitForPhase(Phase::failure).failure,
              DiagnosticEvent::Failure::noTextRecognized);
    EXPECT_TRUE(screen.program.providers.requests.isEmpty());
}

TEST(ScreenAreaTest, EachMonitorIsReadInItsPlaceAtScaleTwo)
{
    ScreenArea screen({.size = {2600, 1000}});
    // Splits one screen into a left monitor of 1000x800, set 200 pixels down, and a primary one of
    // 1600x1000 that begins at x = 1000.
    screen.desktop.run("xrandr", {"--setmonitor", "*main", "1600/400x1000/250+1000+0", "screen"});
    screen.desktop.run("xrandr", {"--setmonitor", "left", "1000/260x800/200+0+200", "none"});
    screen.program.variables["QT_SCALE_FACTOR"] = "2";
    screen.program.launch();

    // (300, 800) lies on the left monitor and (2000, 700) on the main one. As their origins
    // differ, a mixed-up offset or scale would read the wrong place.
    for (const auto& [text, position] :
         {std::pair("On the left monitor", QPoint(300, 800)), {"Это главный экран", {2000, 700}}})
        EXPECT_THAT(screen.translate(screen.showText(text, position, {.pixelSize = 26}).geometry),
                    ElementsAre(text));
}

} // namespace
} // namespace quillory
