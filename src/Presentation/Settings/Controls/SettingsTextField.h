#pragma once

#include "Presentation/Settings/Controls/SettingsBinding.h"
#include "Presentation/Settings/Controls/SettingsText.h"

#include <QLineEdit>

namespace quillory {

/// One line of monospaced text, with no look of its own: it stands in a SettingsFieldBox.
class SettingsTextField : public QLineEdit {
public:
    SettingsTextField(SettingsText label, SettingsText placeholder, const SettingsBinding<QString>& text,
                      std::function<void()> onSubmit);
};

/// The rounded box around a field and what stands beside it, outlined while the field has the keyboard.
class SettingsFieldBox : public QWidget {
public:
    SettingsFieldBox(SettingsTextField* field, const QList<QWidget*>& neighbours = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    SettingsTextField* m_field;
};

} // namespace quillory
