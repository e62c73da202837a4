/*
 * Brings the settings window into many different states and checks that each is readable in both
 * languages and both appearances. A table gives the section to open and the steps that lead to the
 * state. The test plays every entry in a window of its own, then switches language and appearance
 * in place, examining names and sizes after the one and a picture after the other. Scenes that
 * need an unfinished or failed operation hold or fail the matching check before or after the
 * steps, depending on when its answer is due.
 */
#include "Presentation/Settings/Controls/SettingsControl.h"
#include "Settings/Keychain/KeychainStoreError.h"
#include "support/SettingsWindowFixture.h"
#include "support/Testing.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>

namespace quillory {
namespace {

using enum SettingsSection;
using Window = SettingsWindowFixture;

/// Something the window can show, and how its user gets there.
struct Scene {
    const char* name;
    SettingsSection section;
    // A plain function pointer, so the steps can't capture anything and reach everything through
    // the window. By default there are none.
    void (*arrange)(Window&) = [](Window&) {};
};

// Only submits the key: the scene decides beforehand whether storing or checking it succeeds.
void enterKey(Window& window)
{
    window.click("settings.provider.deepl");
    window.click("settings.provider.deepl.key");
    window.type("0123456789abcdef");
    window.press(Qt::Key_Return);
}

void openPacks(Window& window)
{
    // Pairs not listed below can be downloaded. The listed ones are read as from and to, so Danish
    // is installed in both directions, and Arabic isn't supported.
    window.engine.defaultStatus = LanguageAvailability::Status::supported;
    window.engine.statuses = {{"ar>ru", LanguageAvailability::Status::unsupported},
                              {"da>ru", LanguageAvailability::Status::installed},
                              {"ru>da", LanguageAvailability::Status::installed}};
    window.click("settings.apple.manage");
}

const Scene scenes[] = {
    {"general", general},
    {"loginItemOff", general,
     [](Window& window) {
         // Changing the system's answer isn't enough: the login item takes it over on refresh().
         window.loginItemBridge.current = LoginItemStatus::requiresApproval;
         window.loginItem.refresh();
         window.click("settings.general.screen");
     }},
    {"translation", translation},
    {"languages", translation,
     [](Window& window) {
         // Picks the language already used as the second one, to show how the page deals with the
         // clash.
         window.choose("settings.translation.my_language",
                       window.valueOf("settings.translation.second_language"));
         window.click("settings.translation.second_language");
     }},
    {"keyringLocked", translation,
     [](Window& window) {
         // Set before the key is entered, so the attempt to store it fails.
         window.keyring->verdict.failWith(KeychainStoreError{});
         enterKey(window);
     }},
    {"keyAccepted", translation, enterKey},
    {"keyReplaced", translation,
     [](Window& window) {
         enterKey(window);
         // Held only after the first key has been accepted, so the second stays in checking while
         // there is an accepted one to replace.
         window.keyCheck->verdict.isHeld = true;
         window.click("settings.provider.deepl.change");
         window.type("another");
         window.press(Qt::Key_Return);
     }},
    {"ollama", translation,
     [](Window& window) {
         window.ollamaCheck->verdict.isHeld = true;
         window.click("settings.provider.ollama");
         window.click("settings.ollama.model");
         window.type("llama3");
         window.click("settings.ollama.save");
     }},
    {"packInstalling", translation,
     [](Window& window) {
         openPacks(window);
         window.click("settings.apple.download.en");
     }},
    {"packFailed", translation,
     [](Window& window) {
         openPacks(window);
         window.click("settings.apple.download.en");
         // The preparation exists only once the download has been clicked, so it can't be failed
         // earlier.
         window.engine.preparations.at(0).outcome.fail(OnDeviceTranslationError{});
     }},
    {"shortcuts", shortcuts,
     [](Window& window) {
         // Must be set before the keys are pressed, for the new combination to be refused as a
         // duplicate.
         window.hotKeys.refusal = HotKeyRegistrationError::DuplicateCombination{TranslationMode::screenshot};
         window.click("settings.shortcuts.recorder.input");
         window.press(Qt::Key_S, Qt::AltModifier, 39);
         window.press(Qt::Key_Tab);
         window.press(Qt::Key_Space);
     }},
    {"reset", shortcuts, [](Window& window) { window.click("settings.shortcuts.reset"); }},
    {"exclusions", exclusions,
     [](Window& window) {
         // The name must appear as written and not as markup. The identifier of 150 letters offers
         // no place to break a line.
         window.settings.exclusions = {{"org.gnome.Boxes", "<b>Boxes</b> & more"},
                                       {QString(150, 'x'), "Steam"}};
     }},
    {"permissions", permissions,
     [](Window& window) { window.permissions.accessibility = PermissionStatus::denied; }},
    {"about", about, [](Window& window) { window.updates.checkForUpdates(); }},
    {"send", about,
     [](Window& window) {
         window.updates.version = "2.0";
         window.settings.diagnostics().record({.kind = DiagnosticEvent::Kind::hotKey});
         window.click("diagnostics.send");
     }},
};

// Checks one widget: it has a finished text, is large enough for its content, and isn't cut off at
// the sides by any of its ancestors.
void expectWhole(QWidget& widget, const QString& text)
{
    // Matches texts that were left raw, such as a translation key like "settings.about" or an
    // unfilled "%1", and Mac key symbols or names that have no place here.
    static const QRegularExpression rawKey(
        R"(\b(settings|dialog|legal|hud|updates)\.[a-z]|%\d|[⌘⌥⌃⇧]|Apple)");
    EXPECT_FALSE(text.isEmpty()) << "nameless: " << widget.objectName().toStdString();
    EXPECT_FALSE(text.contains(rawKey)) << text.toStdString();

    // Wrapped text grows taller as it gets narrower, so its height is asked for at the present
    // width. A widget's own maximum caps the demand below.
    const int neededHeight =
        widget.hasHeightForWidth() ? widget.heightForWidth(widget.width()) : widget.sizeHint().height();
    // A scroll area may be shorter than its content, since the rest can be scrolled to.
    if (!qobject_cast<QScrollArea*>(&widget))
        EXPECT_GE(widget.height(), std::min(neededHeight, widget.maximumHeight())) << text.toStdString();
    EXPECT_GE(widget.width(), std::min(widget.minimumSizeHint().width(), widget.maximumWidth()))
        << text.toStdString();
    // Positions are converted for each ancestor in turn, as any of them may clip. A widget 200
    // wide at x 500 fails in one of 680, because 700 is past its edge.
    for (QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget()) {
        const int left = widget.mapTo(outer, QPoint()).x();
        EXPECT_TRUE(left >= 0 && left + widget.width() <= outer->width())
            << "cut off: " << text.toStdString();
    }
}

TEST(SettingsScenes, AreWordedNamedAndUnclippedInBothLanguagesAndAppearances)
{
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        Window window;
        // The section comes first, because the steps click controls that exist only on its page.
        window.show(scene.section);
        scene.arrange(window);

        for (const UILanguage language : {UILanguage::english, UILanguage::russian}) {
            window.settings.uiLanguage = language;
            // Lets the new texts and the layout they cause settle before anything is measured.
            drainEvents();
            for (QWidget* widget : window.window().findChildren<QWidget*>()) {
                // Only visible labels and what Tab can reach need a name. Plain containers are
                // passed over.
                if (!widget->isVisible() ||
                    !(qobject_cast<QLabel*>(widget) || widget->focusPolicy() & Qt::TabFocus))
                    continue;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                expectWhole(*widget, accessible->text(QAccessible::Name));
                // Assistive technology must be able to press an enabled control. Disabled ones are
                // exempt.
                if (auto* control = dynamic_cast<SettingsControl*>(widget); control && control->isEnabled())
                    EXPECT_THAT(accessible->actionInterface()->actionNames(), testing::Contains("Press"));
            }
            for (const bool isDark : {false, true}) {
                window.appearance.isDark = isDark;
                const QImage picture = window.window().grab().toImage();
                // Two spots far apart are sampled, so a window that changes colour only in part is
                // noticed.
                EXPECT_EQ(picture.pixelColor(5, 5).lightness() < 128, isDark);
                EXPECT_EQ(picture.pixelColor(220, 5).lightness() < 128, isDark);
            }
        }
    }
}

} // namespace
} // namespace quillory
