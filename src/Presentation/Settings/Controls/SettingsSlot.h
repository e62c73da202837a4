#pragma once

#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Support/Observation.h"

#include <QLayout>

namespace quillory {

/// A place whose content is built anew, with fresh state, whenever the value of `identity()` changes.
/// `build(identity)` may yield nothing, which hides the place.
class SettingsSlot : public QWidget {
public:
    template <class Identity, class Build>
    SettingsSlot(Identity identity, Build build)
    {
        fillColumn(this, 0, {});
        const auto rebuild = [this, build](const auto& value) {
            // The old content leaves first, so that what it cancels is not the new one's work.
            if (m_content)
                discard(m_content);
            m_content = build(value);
            if (m_content) {
                layout()->addWidget(m_content);
                m_content->show();
            }
            setShown(this, m_content);
        };
        untracked([&] { rebuild(identity()); });
        observe(this, onChange(identity, rebuild));
    }

private:
    QWidget* m_content = nullptr;
};

} // namespace quillory
