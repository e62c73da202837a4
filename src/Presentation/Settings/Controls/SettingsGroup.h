/*
 * Stacks rows in one column through fillColumn(), with a small caption as an extra first row when
 * a title is given.
 */
#pragma once

#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"

namespace quillory {

/// Rows under an optional caption.
class SettingsGroup : public QWidget {
public:
    explicit SettingsGroup(const QList<QWidget*>& rows) { fillColumn(this, 0, rows); }

    SettingsGroup(SettingsText title, QList<QWidget*> rows)
    {
        const TextStyle caption{.size = 12, .weight = QFont::DemiBold, .ink = Ink::tertiary};
        // `rows` is taken by value, so the caption joins this copy alone.
        rows.prepend(padded(new SettingsLabel(std::move(title), caption), {0, 0, 0, 5}));
        fillColumn(this, 0, rows);
    }
};

} // namespace quillory
