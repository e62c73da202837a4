#pragma once

#include "Presentation/Settings/Controls/SettingsOverlay.h"

#include <QAbstractButton>

namespace quillory {

/// A modal dialog in the middle of the window of `opener`, over the dimmed page.
class SettingsSheet : public SettingsOverlay {
public:
    SettingsSheet(QWidget* opener, int width);

    /// `defaultButton` has the keyboard at first, and answers Return.
    void present(QWidget* content, QAbstractButton* defaultButton);
    void dismiss() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_width;
    QWidget* m_content = nullptr;
    QAbstractButton* m_defaultButton = nullptr;
    QList<QPointer<QWidget>> m_covered;
};

} // namespace quillory
