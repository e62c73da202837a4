#pragma once

#include "Presentation/Settings/Controls/SettingsOverlay.h"

#include <QStringList>
#include <functional>

namespace quillory {

/// The open list of a pop-up, with its current entry lying over the pop-up.
class SettingsPopupMenu : public SettingsOverlay {
public:
    /// `current` may be -1. The menu has closed by the time it calls `choose`.
    SettingsPopupMenu(QWidget* popup, const QStringList& titles, int current,
                      const std::function<void(int)>& choose);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void highlightNextStartingWith(const QString& letter);

    QRect m_card;
    QList<QWidget*> m_entries;
};

} // namespace quillory
