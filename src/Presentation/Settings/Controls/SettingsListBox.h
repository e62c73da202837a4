#pragma once

#include <QWidget>

namespace quillory {

/// A list's outline, which turns to the accent while the keyboard is in the list.
class SettingsListBox final : public QWidget {
public:
    explicit SettingsListBox(QWidget* list);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_list;
};

/// The line between two rows of a list.
class SettingsListSeparator final : public QWidget {
public:
    SettingsListSeparator() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillory
