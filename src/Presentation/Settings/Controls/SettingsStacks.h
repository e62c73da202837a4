#pragma once

#include <QList>
#include <QWidget>
#include <functional>

namespace quillory {

/// In a stack, in place of a widget: space that takes whatever is left.
inline constexpr QWidget* flexibleSpace = nullptr;

/// The items from top to bottom, at the leading edge.
QWidget* column(int spacing, const QList<QWidget*>& items, QMargins padding = {});
/// The items side by side, centred vertically unless `alignment` says otherwise.
QWidget* row(int spacing, const QList<QWidget*>& items, QMargins padding = {}, Qt::Alignment alignment = {});
/// Makes `view` itself a column.
void fillColumn(QWidget* view, int spacing, const QList<QWidget*>& items, QMargins padding = {});
QWidget* padded(QWidget* widget, QMargins padding);

/// Keeps `widget` at its natural size.
QWidget* rigid(QWidget* widget);
/// Like setVisible(), but a widget that has no parent yet does not open as a window.
void setShown(QWidget* widget, bool isShown);
/// Takes `widget` off the screen now, and deletes it once its own handlers have returned.
void discard(QWidget* widget);

/// These two observe their condition.
QWidget* shownWhile(std::function<bool()> condition, QWidget* widget);
QWidget* enabledWhile(std::function<bool()> condition, QWidget* widget);

/// Gives `widget` its accessibility identifier.
template <class Widget>
Widget* identified(const QString& identifier, Widget* widget)
{
    widget->setObjectName(identifier);
    return widget;
}

} // namespace quillory
