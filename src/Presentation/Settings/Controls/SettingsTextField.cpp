/*
 * Ties a line edit to a bound string and draws the box it stands in. Typing goes to the binding,
 * and changes of the bound value come back to the field; each direction compares first, so the two
 * do not chase each other. The box watches the field's focus events, because its outline depends
 * on them and the field's own repainting does not reach it.
 */
#include "Presentation/Settings/Controls/SettingsTextField.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"

#include <QEvent>

namespace quillory {

SettingsTextField::SettingsTextField(SettingsText label, SettingsText placeholder,
                                     const SettingsBinding<QString>& text, std::function<void()> onSubmit)
{
    setFrame(false);
    setFont(monospacedFont(13));
    setFixedHeight(18);
    // QLineEdit keeps two pixels of its own before the text.
    setTextMargins(-2, 0, 0, 0);
    // The field paints no ground of its own, so the fill of the box shows through.
    QPalette clear;
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);

    observe(this, [this, label = std::move(label), placeholder = std::move(placeholder)] {
        setAccessibleName(label());
        setPlaceholderText(placeholder());
    });
    observe(this, [this, get = text.get] {
        // While the user types, the bound value already equals the text; calling setText()
        // regardless would send the cursor to the end.
        if (const QString bound = get(); bound != this->text())
            setText(bound);
    });
    // Not textEdited: that misses what assistive technology types.
    connect(this, &QLineEdit::textChanged, this, [text](const QString& typed) {
        untracked([&] {
            if (typed != text.get())
                text.set(typed);
        });
    });
    connect(this, &QLineEdit::returnPressed, this, std::move(onSubmit));
}

SettingsFieldBox::SettingsFieldBox(SettingsTextField* field, const QList<QWidget*>& neighbours)
    : m_field(field)
{
    fillColumn(this, 0, {row(8, QList<QWidget*>{field} + neighbours)}, {12, 8, 12, 8});
    // 8 above and 8 below the field: 18 + 16 = 34.
    setFixedHeight(field->height() + 16);
    field->installEventFilter(this);
}

bool SettingsFieldBox::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return false;
}

void SettingsFieldBox::paintEvent(QPaintEvent*)
{
    SettingsPainter painter(this);
    painter.fillRounded(rect(), 7, painter.color(Ink::control));
    if (m_field->hasFocus())
        painter.strokeRounded(rect(), 7, withOpacity(painter.color(Ink::accent), 0.7), 1.5);
}

void SettingsFieldBox::mousePressEvent(QMouseEvent*)
{
    // Presses on the padding land here and count as presses on the field.
    if (m_field->isVisible())
        m_field->setFocus(Qt::MouseFocusReason);
}

} // namespace quillory
