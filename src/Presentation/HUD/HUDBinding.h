#pragma once

#include "Support/Observation.h"

#include <QBoxLayout>
#include <QLabel>

namespace quillory {

/// Keeps a view that already has its parent visible exactly while `condition` holds.
inline void showWhile(QWidget* view, std::function<bool()> condition)
{
    observe(view, [view, condition = std::move(condition)] {
        const bool isShown = condition();
        untracked([&] { view->setVisible(isShown); });
    });
}

/// Keeps a label's text current.
template <class Label>
Label* showing(Label* label, std::function<QString()> text)
{
    observe(label, [label, text = std::move(text)] { label->setText(text()); });
    return label;
}

/// Lays `owner` out as a column or a row with no margins.
template <class Layout = QVBoxLayout>
Layout* stackIn(QWidget* owner, int spacing)
{
    auto* layout = new Layout(owner);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

/// Adds a view that is there only while `condition` holds.
inline void addWhile(QBoxLayout* layout, QWidget* view, std::function<bool()> condition,
                     Qt::Alignment alignment = {})
{
    layout->addWidget(view, 0, alignment);
    showWhile(view, std::move(condition));
}

} // namespace quillory
