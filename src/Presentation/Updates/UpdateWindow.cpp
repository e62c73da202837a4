/*
 * Shows one update page at a time in a fixed-width window that stays on top. present() takes over
 * the page's callback, builds fresh content, swaps it for the old and shows the window. The
 * buttons, Escape and the close button all end in answer(), which hides the window before it calls
 * the callback. dismiss() hides the window and drops the callback, so the page goes unanswered.
 */
#include "Presentation/Updates/UpdateWindow.h"

#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsPicture.h"
#include "Presentation/Settings/Controls/SettingsProgress.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Support/Observation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

namespace quillory {

namespace {

constexpr int windowWidth = 480;

} // namespace

UpdateWindow::UpdateWindow(const Appearance& appearance) : SettingsSurface(appearance)
{
    setObjectName("updates.window");
    // CustomizeWindowHint turns off the default title bar hints, which leaves the title and the
    // close button named here.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    fillColumn(this, 0, {});
}

void UpdateWindow::present(const Page& page)
{
    m_onAnswer = page.onAnswer;
    QList<QWidget*> buttons{flexibleSpace};
    if (page.decline)
        buttons.append(
            identified("updates.action.decline", new SettingsButton(*page.decline, ButtonStyle::secondary(),
                                                                    [this] { answer(false); })));
    if (page.confirm)
        buttons.append(identified("updates.action.confirm",
                                  new SettingsPrimaryButton(*page.confirm, [this] { answer(true); })));

    QList<QWidget*> lines{new SettingsLabel(page.title, TextStyle::heading(15)),
                          new SettingsLabel(page.message, TextStyle::intro())};
    // Null for a page without a bar, so that setProgress() can't reach the bar of the page
    // discarded below.
    m_progress = page.showsProgress ? new SettingsProgress(SettingsProgress::Shape::bar) : nullptr;
    if (m_progress)
        lines.append(padded(identified("updates.progress", m_progress), {0, 6, 0, 0}));

    if (m_content) {
        layout()->removeWidget(m_content);
        discard(m_content);
    }
    m_content =
        column(20,
               {row(18, {SettingsPicture::image("BrandMark", 56), column(8, lines)}, {}, Qt::AlignTop),
                row(8, buttons)},
               {22, 22, 22, 20});
    layout()->addWidget(m_content);
    m_content->show();
    observe(m_content, [this, title = page.title, message = page.message] {
        setWindowTitle(title());
        setAccessibleDescription(message());
        setFixedSize(windowWidth, m_content->heightForWidth(windowWidth));
    });
    buttons.last()->setFocus();

    // It takes the keyboard only from our own windows: a key meant for another program must not answer it.
    const bool activates = dynamic_cast<SettingsSurface*>(QApplication::activeWindow());
    // A window already on screen stays where the user left it. In an available area of 1920 by
    // 1040 at the origin, a 480 by 200 window goes to (959, 519) - (239, 99) = (720, 420).
    if (!isVisible())
        move(screen()->availableGeometry().center() - rect().center());
    // Qt reads this attribute when the window is shown, so it must be set before show().
    setAttribute(Qt::WA_ShowWithoutActivating, !activates);
    show();
    raise();
    if (activates)
        activateWindow();
}

void UpdateWindow::setProgress(double fraction)
{
    if (m_progress)
        m_progress->setFraction(fraction);
}

void UpdateWindow::dismiss()
{
    m_onAnswer = {};
    hide();
}

void UpdateWindow::closeEvent(QCloseEvent*)
{
    answer(false);
}

void UpdateWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        answer(false);
    else
        SettingsSurface::keyPressEvent(event);
}

void UpdateWindow::answer(bool isConfirmed)
{
    // A copy, as dismiss() empties the member. The callback runs last, so it can present another
    // page without having it hidden here.
    const auto onAnswer = m_onAnswer;
    dismiss();
    if (onAnswer)
        onAnswer(isConfirmed);
}

} // namespace quillory
