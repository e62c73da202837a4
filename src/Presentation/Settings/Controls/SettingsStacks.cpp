/*
 * Builds widget trees from rows and columns, and shows or enables widgets by a condition. fill()
 * does the work for both kinds of stack, and Qt's layouts take over the items by giving them the
 * stack as parent. A stack made by column() or row() has no parent itself until it is put into
 * another, which is why setShown() treats parentless widgets apart.
 */
#include "Presentation/Settings/Controls/SettingsStacks.h"

#include "Support/Observation.h"

#include <QBoxLayout>

namespace quillory {

namespace {

void fill(QBoxLayout* stack, int spacing, const QList<QWidget*>& items, QMargins padding,
          Qt::Alignment alignment)
{
    stack->setSpacing(spacing);
    stack->setContentsMargins(padding);
    const bool isColumn = stack->direction() == QBoxLayout::TopToBottom;
    for (QWidget* item : items) {
        if (item == flexibleSpace) {
            // Stretches all weigh the same, so two of them share the spare room equally and centre
            // what stands between.
            stack->addStretch(1);
            continue;
        }
        // Without an alignment, one item of fixed width would limit the whole column to that width.
        const bool isNarrow = isColumn && item->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed;
        stack->addWidget(item, 0, isNarrow ? Qt::AlignLeft : alignment);
    }
}

} // namespace

QWidget* column(int spacing, const QList<QWidget*>& items, QMargins padding)
{
    auto* stack = new QWidget;
    fillColumn(stack, spacing, items, padding);
    return stack;
}

QWidget* row(int spacing, const QList<QWidget*>& items, QMargins padding, Qt::Alignment alignment)
{
    auto* stack = new QWidget;
    fill(new QHBoxLayout(stack), spacing, items, padding, alignment);
    return stack;
}

void fillColumn(QWidget* view, int spacing, const QList<QWidget*>& items, QMargins padding)
{
    fill(new QVBoxLayout(view), spacing, items, padding, {});
}

QWidget* padded(QWidget* widget, QMargins padding)
{
    return column(0, {widget}, padding);
}

QWidget* rigid(QWidget* widget)
{
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

void setShown(QWidget* widget, bool isShown)
{
    // A parentless widget is not shown at once: clearing the flag undoes an earlier explicit hide,
    // so that it appears along with the parent it gets later.
    if (widget->parentWidget() || !isShown)
        untracked([&] { widget->setVisible(isShown); });
    else
        widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

void discard(QWidget* widget)
{
    setShown(widget, false);
    // Pointers to it stay valid until control is back in the event loop, and no longer.
    widget->deleteLater();
}

QWidget* shownWhile(std::function<bool()> condition, QWidget* widget)
{
    observe(widget, [widget, condition = std::move(condition)] { setShown(widget, condition()); });
    return widget;
}

QWidget* enabledWhile(std::function<bool()> condition, QWidget* widget)
{
    observe(widget, [widget, condition = std::move(condition)] { widget->setEnabled(condition()); });
    return widget;
}

} // namespace quillory
