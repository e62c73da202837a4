#pragma once

#include <QWidget>
#include <optional>

namespace quillory {

struct Appearance;

/// A window for our own controls. It follows the desktop's light or dark appearance, can be dragged by its
/// background, and lets Tab visit the controls in reading order, however late they were added.
class SettingsSurface : public QWidget {
public:
    explicit SettingsSurface(const Appearance& appearance);

    /// Whether the user asks for less motion, as the window of `widget` knows it.
    static bool reducesMotion(const QWidget& widget);

protected:
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// The topmost menu or sheet, which keeps the keyboard to itself, or else the whole window.
    QWidget* focusScope();

    bool m_reducesMotion = false;
    std::optional<QPoint> m_dragStart;
};

} // namespace quillory
