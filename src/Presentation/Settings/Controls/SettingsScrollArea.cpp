/*
 * Draws a scroll area whose own bars are switched off, with a slim indicator laid over it instead.
 * The hidden vertical bar still holds the range and the value: the indicator reads both to place
 * its thumb, and a press or drag writes the value back, which scrolls the content and repaints the
 * indicator. Tab is passed up to the parents, so the window decides what to scroll into view.
 */
#include "Presentation/Settings/Controls/SettingsScrollArea.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace quillory {

namespace {

constexpr int indicatorWidth = 12;
constexpr int trackInset = 4;

class ScrollIndicator final : public QWidget {
public:
    explicit ScrollIndicator(QScrollArea* area) : QWidget(area), m_bar(*area->verticalScrollBar())
    {
        setAttribute(Qt::WA_Hover);
        hide();
        connect(&m_bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
        connect(&m_bar, &QScrollBar::rangeChanged, this, [this] {
            setVisible(m_bar.maximum() > 0);
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        SettingsPainter painter(this);
        painter.fillRounded(thumb(), 3, withOpacity(painter.color(Ink::primary), underMouse() ? 0.4 : 0.2));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const qreal offset = event->position().y() - thumb().top();
        // A press on the thumb keeps the point where it was grabbed; elsewhere, the thumb's middle
        // jumps to the pointer.
        m_grip = offset >= 0 && offset <= thumbLength() ? offset : thumbLength() / 2;
        mouseMoveEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            m_bar.setValue(
                qRound((event->position().y() - m_grip - trackInset) / travel() * m_bar.maximum()));
    }

private:
    qreal trackLength() const { return height() - 2 * trackInset; }
    qreal thumbLength() const
    {
        // With 400 pixels of 1000 in view, the track is 392 and the thumb 392 * 400 / 1000 = 156.8
        // long.
        return std::max(24.0, trackLength() * m_bar.pageStep() / (m_bar.pageStep() + m_bar.maximum()));
    }
    // At least 1, since dragging divides by it.
    qreal travel() const { return std::max(1.0, trackLength() - thumbLength()); }
    QRectF thumb() const
    {
        return {3, trackInset + travel() * m_bar.value() / std::max(1, m_bar.maximum()), 6, thumbLength()};
    }

    QScrollBar& m_bar;
    qreal m_grip = 0;
};

} // namespace

SettingsScrollArea::SettingsScrollArea(QWidget* content) : m_indicator(new ScrollIndicator(this))
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(content);
    // This has to follow setWidget(), which turns the filling on.
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void SettingsScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    m_indicator->setGeometry(width() - indicatorWidth, 0, indicatorWidth, height());
}

bool SettingsScrollArea::focusNextPrevChild(bool next)
{
    // QScrollArea would also scroll when the focus merely falls off a control that was clicked away.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace quillory
