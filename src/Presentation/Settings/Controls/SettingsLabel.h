#pragma once

#include "Presentation/Settings/Controls/SettingsPalette.h"
#include "Presentation/Settings/Controls/SettingsText.h"

#include <QHash>
#include <QLabel>
#include <QTextLayout>

namespace quillory {

struct TextStyle {
    qreal size = 13;
    QFont::Weight weight = QFont::Normal;
    Ink ink = Ink::primary;
    int lineSpacing = 0;
    /// A text that does not wrap keeps its natural width.
    bool wraps = true;
    bool isHeading = false;

    /// Small print beside a control.
    static TextStyle note(Ink ink = Ink::secondary) { return {.size = 12, .ink = ink}; }
    static TextStyle hint() { return {.size = 12, .ink = Ink::secondary, .lineSpacing = 3}; }
    static TextStyle intro() { return {.ink = Ink::secondary, .lineSpacing = 4}; }
    static TextStyle rowTitle() { return {.size = 13.5, .weight = QFont::Medium}; }
    static TextStyle heading(qreal size, QFont::Weight weight = QFont::DemiBold)
    {
        return {.size = size, .weight = weight, .isHeading = true};
    }

    TextStyle oneLine() const
    {
        TextStyle style = *this;
        style.wraps = false;
        return style;
    }
};

/// Plain text. While the text is empty the label is hidden, and takes no room.
class SettingsLabel : public QLabel {
public:
    SettingsLabel(SettingsText text, TextStyle style);

    bool isHeading() const { return m_style.isHeading; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// One and the same for all widths that the text fits in.
    int breakingWidth(int width) const;
    void breakLines(int width) const;
    void reshape();

    TextStyle m_style;
    int m_lineHeight = 0;
    int m_unbrokenWidth = 0;
    // Breaking lines shapes the text anew, and a layout asks for many widths, so each answer is kept.
    mutable QTextLayout m_lines;
    mutable int m_linesWidth = -1;
    mutable QHash<int, int> m_heights;
};

} // namespace quillory
