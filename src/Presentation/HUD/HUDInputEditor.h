#pragma once

#include "Presentation/HUD/HUDTextView.h"
#include "Support/TaskSlot.h"

#include <QKeyEvent>

namespace quillory {

/// The field for the draft, which takes the keyboard when it appears. Return submits, and Shift+Return
/// starts a new line.
class HUDInputEditor final : public HUDTextView {
public:
    struct Style {
        QFont font;
        QColor color;
        int lineHeight = 0;
        int maximumLines = 0;
    };

    explicit HUDInputEditor(const HUDContext& context);

    void setEditorStyle(const Style& style);
    /// The text's height, kept between one line and the style's most. Observable.
    int measuredHeight() const { return m_measuredHeight(); }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    Task<> insertPasted(bool isMiddleClick, std::stop_token stop);
    bool scrollsResult(const QKeyEvent& event) const;
    void showDraft(const QString& draft);
    void measure();
    bool hasMarkedText() const;

    Style m_style;
    Observable<int> m_measuredHeight;
    /// The HUD has two editors; only the one on show follows the draft.
    Observable<bool> m_isShown;
    bool m_isShowingDraft = false;
    /// While a paste is on its way, the keys that were pressed after it.
    std::optional<std::vector<std::unique_ptr<QKeyEvent>>> m_heldKeys;
    TaskSlot m_paste;
};

} // namespace quillory
