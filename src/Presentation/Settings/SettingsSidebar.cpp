/*
 * Draws the sidebar with a row for each section, and the brand line at its foot. A click on a row
 * only sets the selection in the shared `SettingsNavigation`; the rows observe it and mark
 * themselves, and the window's page slot reads the same value. The permissions row also carries a
 * dot that follows the state of the two permissions.
 */
#include "Presentation/Settings/SettingsSidebar.h"

#include "Presentation/Settings/Controls/SettingsControl.h"
#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Settings/Controls/SettingsPicture.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Settings/Controls/StatusDot.h"
#include "Presentation/Settings/SettingsAppVersion.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"

namespace quillory {

namespace {

constexpr int sidebarWidth = 210;
// Used for the sidebar's side margins as well as for the text within a row, so changing it moves
// both.
constexpr int inset = 12;
constexpr int cornerRadius = 8;

class SectionRow final : public SettingsControl {
public:
    // `navigation` is kept by reference in the click handler and in an observation, so it has to
    // outlive the row.
    SectionRow(SettingsSection section, SettingsNavigation& navigation, SettingsText title)
        : SettingsControl(QAccessible::PageTab, [section, &navigation] { navigation.selection = section; })
    {
        setObjectName("settings.section." + rawValue(section));
        setFocusShape(cornerRadius - 2, {-2, -2, -2, -2});
        // The row fills what the side margins leave: 210 - 2 * 12 = 186 pixels.
        setFixedSize(sidebarWidth - 2 * inset, 30);
        // The mark follows the navigation and not the click, so a section selected from elsewhere
        // is marked too, and the row selected before loses its mark.
        observe(this, [this, section, &navigation] { setOn(navigation.selection() == section); });
        // The accessible name is also the text that `paintEvent` draws, so a change of language
        // needs the repaint as well.
        observe(this, [this, title = std::move(title)] {
            setAccessibleName(title());
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        SettingsPainter painter(this);
        if (isOn())
            painter.fillRounded(rect(), cornerRadius, painter.color(Ink::selection));
        painter.setFont(systemFont(13, isOn() ? QFont::DemiBold : QFont::Normal));
        painter.drawLine(rect().adjusted(inset, 0, 0, 0), accessibleName(),
                         painter.color(isOn() ? Ink::primary : Ink::secondary));
    }
};

// Puts a layout with the dot onto the row, at its right end, while the row goes on painting its
// own title.
void addPermissionsDot(SectionRow* sectionRow, const PermissionsManaging& permissions, SettingsTexts text)
{
    // Green takes both permissions; with just one of them granted the dot is orange.
    const auto allGranted = [&permissions] {
        return permissions.isAccessibilityGranted() && permissions.isScreenRecordingGranted();
    };
    auto* dot =
        identified("settings.section.permissions.status",
                   new StatusDot(6, [allGranted] { return allGranted() ? Ink::green : Ink::orange; }));
    fillColumn(sectionRow, 0, {row(0, {flexibleSpace, dot})}, {inset, 0, inset, 0});
    // The state is given to the row as its description too, so that it can be read out with the
    // section and not just at the dot.
    observe(dot, [=] {
        const QString state =
            text(allGranted() ? "settings.permissions.granted" : "settings.permissions.denied")();
        dot->setAccessibleName(state);
        sectionRow->setAccessibleDescription(state);
    });
}

} // namespace

SettingsSidebar::SettingsSidebar(SettingsNavigation& navigation, const PermissionsManaging& permissions,
                                 SettingsTexts text)
{
    QList<QWidget*> items;
    // Goes by the enum's cases, so their order there is the order of the rows, and a new section
    // gets its row without a change here.
    for (const SettingsSection section : allCases<SettingsSection>()) {
        auto* sectionRow = new SectionRow(section, navigation, text(titleKey(section)));
        if (section == SettingsSection::permissions)
            addPermissionsDot(sectionRow, permissions, text);
        items.append(sectionRow);
    }
    // Takes up the free height and so keeps the brand line at the bottom.
    items.append(flexibleSpace);
    items.append(
        row(8, {SettingsPicture::image("BrandMark", 20),
                new SettingsLabel(SettingsAppVersion().displayText(), {.size = 11, .ink = Ink::tertiary})}));
    fillColumn(this, 2, items, {inset, 52, inset, 18});
    setFixedWidth(sidebarWidth);
}

void SettingsSidebar::paintEvent(QPaintEvent*)
{
    SettingsPainter painter(this);
    painter.fillRect(rect(), painter.color(Ink::sidebar));
}

} // namespace quillory
