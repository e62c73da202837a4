/*
 * Turns options of a value type into a button that works with indices. The public constructor
 * takes the pairs apart: titlesOf() keeps the titles, and indexIn() wraps the selection's binding
 * in one for an int. The members that remain do not depend on the value type, so drawing and
 * opening the menu need no template.
 */
#pragma once

#include "Presentation/Settings/Controls/SettingsBinding.h"
#include "Presentation/Settings/Controls/SettingsControl.h"
#include "Presentation/Settings/Controls/SettingsText.h"

#include <vector>

namespace quillory {

template <class Value>
using PopupOptions = std::vector<std::pair<Value, SettingsText>>;

/// A button that shows the selected option and opens the list of all. Its label is for assistive
/// technology alone.
class SettingsPopup : public SettingsControl {
public:
    // std::type_identity_t keeps `selection` out of deduction, so Value comes from `options`
    // alone.
    template <class Value>
    SettingsPopup(SettingsText label, std::type_identity_t<SettingsBinding<Value>> selection,
                  const PopupOptions<Value>& options)
        : SettingsPopup(std::move(label), titlesOf(options), indexIn(options, std::move(selection)))
    {}

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The index is -1 while no option holds the selected value.
    SettingsPopup(SettingsText label, QList<SettingsText> titles, SettingsBinding<int> index);

    template <class Value>
    static QList<SettingsText> titlesOf(const PopupOptions<Value>& options)
    {
        QList<SettingsText> titles;
        for (const auto& option : options)
            titles.append(option.second);
        return titles;
    }

    template <class Value>
    static SettingsBinding<int> indexIn(const PopupOptions<Value>& options, SettingsBinding<Value> selection)
    {
        QList<Value> values;
        for (const auto& option : options)
            values.append(option.first);
        // Both functions hold their own values, so `options` may go after construction. Of equal
        // values the first counts: in {5, 5}, setting index 1 reads back as 0.
        return {[values, get = selection.get] { return int(values.indexOf(get())); },
                [values, set = selection.set](int index) { set(values.at(index)); }};
    }

    void openMenu();

    QList<SettingsText> m_titles;
    SettingsBinding<int> m_index;
};

} // namespace quillory
