/*
 * Builds the HUD's Qt style sheets as text, filling colours and font families into templates on
 * each call; the full sheet ends with the tool tip's.
 */
#include "Presentation/HUD/HUDStyleSheet.h"

#include "Presentation/HUD/HUDColor.h"
#include "Presentation/Theme/Fonts.h"

namespace quillory {

QString hudStyleSheet()
{
    // Among equally specific rules the later one wins, so pressed must stay below hover, which
    // holds at the same time. The border is transparent at rest, so that focus only colours it and
    // moves nothing. Qt does not restyle a widget by itself when its role property changes later.
    return QStringLiteral(R"(
        QPushButton, QComboBox, QMenu, QAbstractItemView { color: %1; font: 13px "%4"; outline: none; }
        QPushButton, QComboBox { background: #2c2c30; border: 1px solid transparent; border-radius: 6px; }
        QPushButton { padding: 0 12px; }
        QPushButton:hover, QComboBox:hover { background: #3a3a3f; }
        QPushButton[role="primary"]:enabled { background: #3566d6; }
        QPushButton[role="segment"] { background: transparent; }
        QPushButton[role="segment"]:checked, QPushButton:pressed { background: #48484e; }
        QPushButton:focus, QComboBox:focus { border-color: %3; }
        QPushButton:disabled { background: #1c1c1f; color: %2; }
        #segments { background: #1c1c1f; border-radius: 6px; }
        QComboBox { padding-left: 9px; combobox-popup: 0; }
        QComboBox::drop-down { border: none; width: 22px; }
        QMenu, QAbstractItemView { background: #232326; border: 1px solid #3a3a3f; padding: 4px; }
        QMenu::item, QAbstractItemView::item { padding: 3px 18px 3px 8px; border-radius: 4px; }
        QMenu::item:selected, QAbstractItemView::item:selected { background: #3566d6; color: %1; }
        QMenu::item:disabled { color: %2; }
    )")
               .arg(HUDColor::text.name(), HUDColor::tertiary.name(), HUDColor::accent.name(),
                    systemFont(13).family()) +
           hudToolTipStyleSheet();
}

QString hudToolTipStyleSheet()
{
    // Filled in before the sheets are joined, so %2 is the font family here and not the full
    // sheet's tertiary colour.
    return QStringLiteral(R"(
        QToolTip { color: %1; font: 12px "%2"; background: #232326; border: 1px solid #3a3a3f; padding: 3px; }
    )")
        .arg(HUDColor::text.name(), systemFont(12).family());
}

} // namespace quillory
