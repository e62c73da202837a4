#pragma once

#include <QFileDialog>
#include <functional>

namespace quillory {

/// The desktop's file dialog, or Qt's in the colours of the window of `owner`. Show it with open(); it
/// deletes itself.
class SettingsFileDialog : public QFileDialog {
public:
    SettingsFileDialog(QWidget* owner, std::function<void(const QString& path)> chosen) : QFileDialog(owner)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_WindowPropagation);
        setPalette(owner->window()->palette());
        connect(this, &QFileDialog::fileSelected, owner, std::move(chosen));
    }
};

} // namespace quillory
