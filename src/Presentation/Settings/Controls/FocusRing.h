#pragma once

#include <QWidget>

namespace quillory {

/// The outline of the control that the keyboard is on. It lies outside the control, and follows it.
class FocusRing : public QWidget {
public:
    FocusRing(QWidget* control, qreal cornerRadius, QMargins clearance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QWidget* m_control;
    qreal m_cornerRadius;
    QMargins m_clearance;
};

} // namespace quillory
