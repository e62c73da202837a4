/*
 * Shows a searchable list of programs in a sheet and reports the one chosen. The field writes
 * m_search, an observer passes it to narrow(), and that shows or hides the rows that makeList()
 * built once. An event filter on the field and the rows lets the arrows walk between them, lets
 * Return in the field choose the first match, and sends characters typed on a row back to the
 * field. The sheet is dismissed before a callback runs.
 */
#include "Presentation/Settings/Exclusions/ApplicationPickerSheet.h"

#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsListBox.h"
#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Settings/Controls/SettingsScrollArea.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Settings/Controls/SettingsTextField.h"
#include "Presentation/Settings/Exclusions/ApplicationIcon.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"

#include <QKeyEvent>

namespace quillory {

namespace {

// The card shrinks in a small window: one of 480 by 500, less 40 each way, gives 440 by 460.
constexpr QSize largestSize(460, 540);
constexpr int iconSide = 22;

/// One program of the list; pressing it chooses it.
class ApplicationRow final : public SettingsControl {
public:
    ApplicationRow(const InstalledApplication& installed, Action action)
        : SettingsControl(QAccessible::Button, std::move(action))
        , m_name(installed.application.displayName)
    {
        setFont(systemFont(13.5));
        setFixedHeight(34);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFocusShape(6);
        setAttribute(Qt::WA_Hover);
        setAccessibleName(m_name);
        setAccessibleDescription(installed.application.bundleID);
        fillColumn(this, 0, {new ApplicationIcon(installed.icon, m_name, iconSide)}, {8, 6, 0, 6});
    }

    // No width of its own, so that a long name is elided instead of widening the list.
    QSize sizeHint() const override { return {0, height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        SettingsPainter painter(this);
        if (underMouse() || isDown())
            painter.fillRounded(rect(), 6, painter.color(Ink::selection));
        // The text starts at 8 + 22 + 10 = 40 and ends 8 before the edge. That leaves the width
        // less 48, which is what eliding must use too: 22 + 26.
        painter.drawLine(rect().adjusted(8 + iconSide + 10, 0, -8, 0),
                         fontMetrics().elidedText(m_name, Qt::ElideRight, width() - iconSide - 26),
                         painter.color(Ink::primary));
    }

private:
    QString m_name;
};

// Backspace and the like carry control characters, which are not printable, and shortcuts carry a
// modifier; neither counts. Space does, so on a row it goes to the search instead of pressing the
// row.
bool isTyping(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.text().at(0).isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

ApplicationPickerSheet::ApplicationPickerSheet(QWidget* opener,
                                               const QList<InstalledApplication>& applications,
                                               const LanguageStore& language,
                                               std::function<void(ExcludedApp)> picked,
                                               std::function<void()> chooseFile)
    : SettingsSheet(opener, largestSize.width())
    , m_text(language)
    , m_picked(std::move(picked))
{
    m_field = identified("settings.exclusions.picker.search",
                         new SettingsTextField(m_text("settings.exclusions.picker.search"),
                                               m_text("settings.exclusions.picker.search"), m_search, [] {}));
    m_field->setFont(systemFont(13));
    m_field->installEventFilter(this);

    auto* fromFile = new SettingsLink(m_text("settings.exclusions.picker.file"), [this, chooseFile] {
        dismiss();
        chooseFile();
    });
    auto* cancel = new SettingsButton(m_text("settings.exclusions.picker.cancel"), ButtonStyle::secondary(),
                                      [this] { dismiss(); });
    observe(this,
            [this] { setAccessibleName(m_text.language().string("settings.exclusions.picker.title")); });

    // makeList() sets m_scroller, m_rows and m_nothingFound, which the next lines and narrow()
    // need.
    auto* list = new SettingsListBox(makeList(applications));
    m_scroller->setFocusPolicy(Qt::NoFocus);
    observe(this, [this] { narrow(m_search()); });
    QWidget* content = column(
        14,
        {new SettingsLabel(m_text("settings.exclusions.picker.title"), TextStyle::heading(17, QFont::Bold)),
         new SettingsFieldBox(m_field), list,
         row(14, {identified("settings.exclusions.picker.file", fromFile), flexibleSpace,
                  identified("settings.exclusions.picker.cancel", cancel)})},
        {22, 22, 22, 22});
    // Within the window, however small the screen has made it.
    content->setFixedSize(largestSize.boundedTo(opener->window()->size() - QSize(40, 40)));
    setObjectName("settings.exclusions.picker");
    present(content, cancel);
    // present() has just given the focus to the cancel button, so the field takes it afterwards.
    // The button remains what Return presses when the key reaches the sheet.
    m_field->setFocus();
}

QWidget* ApplicationPickerSheet::makeList(const QList<InstalledApplication>& applications)
{
    QList<QWidget*> rows;
    for (const InstalledApplication& installed : applications) {
        // A copy, since the row's action may outlive the caller's list.
        const ExcludedApp application = installed.application;
        auto* row = new ApplicationRow(installed, [this, application] { pick(application); });
        row->installEventFilter(this);
        // The line break keeps a search from matching across the end of the name and the start of
        // the ID.
        m_rows.append({identified("settings.exclusions.picker.app." + application.bundleID, row),
                       application.displayName + '\n' + application.bundleID});
        rows.append(row);
    }
    auto* nothingFound = new SettingsLabel(m_text("settings.exclusions.picker.none"), TextStyle::intro());
    nothingFound->setAlignment(Qt::AlignCenter);
    m_nothingFound = nothingFound;
    rows.append(padded(nothingFound, {12, 24, 12, 24}));
    rows.append(flexibleSpace);
    m_scroller = new SettingsScrollArea(column(2, rows, {6, 6, 6, 6}));
    return m_scroller;
}

void ApplicationPickerSheet::narrow(const QString& search)
{
    const QString wanted = search.trimmed();
    bool isAnyShown = false;
    for (const auto& [row, words] : std::as_const(m_rows)) {
        // A blank field trims to an empty string, which every text contains, so all rows show.
        const bool isShown = words.contains(wanted, Qt::CaseInsensitive);
        setShown(row, isShown);
        isAnyShown |= isShown;
    }
    setShown(m_nothingFound, !isAnyShown);
}

void ApplicationPickerSheet::moveFocus(int step)
{
    QList<QWidget*> shown;
    for (const auto& [row, words] : std::as_const(m_rows)) {
        if (!row->isHidden())
            shown.append(row);
    }
    const qsizetype current = shown.indexOf(focusWidget());
    // From outside the rows, down goes to the first and up gives -1. With three rows, down on the
    // last stays at min(3, 2) = 2, and up on the first gives -1, which means the field.
    const qsizetype next = current < 0 ? (step > 0 ? 0 : -1) : std::min(current + step, shown.size() - 1);
    // OtherFocusReason does not mark the focus as moved by the keyboard, so the window is told
    // here.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (next < 0 || shown.isEmpty()) {
        m_field->setFocus(Qt::OtherFocusReason);
        return;
    }
    shown[next]->setFocus(Qt::OtherFocusReason);
    m_scroller->ensureWidgetVisible(shown[next], 0, 6);
}

void ApplicationPickerSheet::pick(const ExcludedApp& application)
{
    // Dismissing comes first, so that the page underneath is enabled again when the callback runs.
    // m_picked is read after it, so dismissing must not delete the sheet on the spot.
    dismiss();
    m_picked(application);
}

bool ApplicationPickerSheet::eventFilter(QObject* watched, QEvent* event)
{
    // The opener's events go to the sheet, which closes when the opener goes.
    const bool isOurs = watched == m_field || dynamic_cast<ApplicationRow*>(watched);
    if (!isOurs)
        return SettingsSheet::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<QKeyEvent&>(*event);
    const bool isReturn = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) {
        moveFocus(key.key() == Qt::Key_Down ? 1 : -1);
        return true;
    }
    if (watched == m_field && isReturn) {
        // The first that is shown, as the arrow would reach it; Return alone must not close the sheet.
        moveFocus(1);
        // With no match the focus is on the field and the cast yields null, so nothing is chosen.
        if (auto* row = dynamic_cast<ApplicationRow*>(focusWidget()))
            row->click();
        return true;
    }
    if (watched != m_field && isTyping(key)) {
        // This reason leaves the text unselected; after a Tab reason QLineEdit would select it
        // all, and insert() would replace it.
        m_field->setFocus(Qt::OtherFocusReason);
        m_field->insert(key.text());
        return true;
    }
    return false;
}

} // namespace quillory
