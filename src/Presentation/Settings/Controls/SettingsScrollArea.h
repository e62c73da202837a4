#pragma once

#include <QScrollArea>

namespace quillory {

/// Scrolls its content vertically. A slim indicator floats over the trailing edge, so that the content is
/// as wide with it as without.
class SettingsScrollArea : public QScrollArea {
public:
    explicit SettingsScrollArea(QWidget* content);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* m_indicator;
};

} // namespace quillory
