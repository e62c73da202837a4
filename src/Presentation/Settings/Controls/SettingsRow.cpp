/*
 * Lays out one row, with the title above its hint on one side and the control on the other.
 */
#include "Presentation/Settings/Controls/SettingsRow.h"

#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"

#include <QHBoxLayout>

namespace quillory {

SettingsRow::SettingsRow(SettingsText title, SettingsText hint, QWidget* control)
{
    auto* stack = new QHBoxLayout(this);
    stack->setSpacing(20);
    stack->setContentsMargins(0, 11, 0, 11);
    // Only the text column has a stretch, so it takes the spare width.
    stack->addWidget(column(3, {new SettingsLabel(std::move(title), TextStyle::rowTitle()),
                                new SettingsLabel(std::move(hint), TextStyle::hint())}),
                     1);
    stack->addWidget(rigid(control));
}

} // namespace quillory
