#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <optional>

namespace quillory {

/// Shows that work is under way. It moves only while it is on the screen and has no fraction.
class SettingsProgress : public QWidget {
public:
    enum class Shape { spinner, bar };

    explicit SettingsProgress(Shape shape = Shape::spinner);

    /// How much of a bar's work is done, from 0 to 1; nothing while that is unknown.
    void setFraction(std::optional<qreal> fraction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintSpinner();
    void paintBar();

    Shape m_shape;
    std::optional<qreal> m_fraction;
    QVariantAnimation m_cycle;
};

} // namespace quillory
