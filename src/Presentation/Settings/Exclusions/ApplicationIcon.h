#pragma once

#include <QIcon>
#include <QWidget>
#include <optional>

namespace quillory {

/// A program's icon from its desktop entry, or its initial on a tile when it has none that can be found.
class ApplicationIcon : public QWidget {
public:
    /// `icon` is a name in the icon theme or a file; `name` gives the initial.
    ApplicationIcon(QString icon, QString name, int side);

    /// Reads the icon themes, which the process's first lookup in them does. That takes longer than a whole
    /// page of settings (the index of every theme and of those it inherits), so it is done while idle rather
    /// than in the first painting of a list of programs.
    static void prepareThemes();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_iconName;
    QString m_name;
    /// Looked up at the first painting: a theme lookup reads folders, and a long list paints few rows.
    std::optional<QIcon> m_icon;
};

} // namespace quillory
