#pragma once

#include "Presentation/Settings/Controls/SettingsSurface.h"
#include "Presentation/Settings/Controls/SettingsText.h"

#include <functional>
#include <optional>

namespace quillory {

class SettingsProgress;

/// The small window in which everything about an update is said and asked.
class UpdateWindow final : public SettingsSurface {
public:
    struct Page {
        SettingsText title;
        SettingsText message;
        /// The buttons' titles; either may be left out.
        std::optional<SettingsText> confirm;
        std::optional<SettingsText> decline;
        bool showsProgress = false;
        /// The window closes first. Escape and closing the window decline.
        std::function<void(bool isConfirmed)> onAnswer;
    };

    explicit UpdateWindow(const Appearance& appearance);

    /// Replaces the page, which then goes unanswered.
    void present(const Page& page);
    void setProgress(double fraction);
    void dismiss();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(bool isConfirmed);

    QWidget* m_content = nullptr;
    SettingsProgress* m_progress = nullptr;
    std::function<void(bool)> m_onAnswer;
};

} // namespace quillory
