#pragma once

#include "Presentation/HUD/HUDContext.h"
#include "Presentation/HUD/HUDHint.h"

#include <QBoxLayout>

namespace quillory {

/// The island's last row: the keys that apply in the phase on show, side by side or, if need be, in a column.
class HUDHints final : public QWidget {
public:
    explicit HUDHints(const HUDContext& context);

private:
    void resizeEvent(QResizeEvent*) override { arrange(); }
    void add(HUDHint* hint, std::function<bool()> isShown);
    HUDHint* makeHint(const QString& key, const QString& titleKey, std::function<void()> action) const;
    void arrange();

    HUDContext m_context;
    QBoxLayout* m_layout;
    QList<HUDHint*> m_hints;
};

} // namespace quillory
