/*
 * Turns a question and its answers into a sheet with a heading, a message and a row of buttons. A
 * button closes the sheet and then runs the action of its answer, if there is one. The sheet's
 * accessible name and description are observed, so they follow the texts.
 */
#include "Presentation/Settings/Controls/SettingsAlert.h"

#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsSheet.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Support/Observation.h"

namespace quillory {

void SettingsAlert::present(QWidget* opener) const
{
    auto* sheet = identified("settings.alert", new SettingsSheet(opener, 400));
    // The texts are copied, since the alert may be a temporary that is gone once present()
    // returns.
    observe(sheet, [sheet, title = title, message = message] {
        sheet->setAccessibleName(title());
        sheet->setAccessibleDescription(message());
    });

    // The space comes first and pushes the buttons to the right.
    QList<QWidget*> buttons{flexibleSpace};
    SettingsButton* safest = nullptr;
    for (const Answer& answer : answers) {
        const bool cancels = answer.role == Role::cancel;
        const ButtonStyle style = cancels                            ? ButtonStyle::secondary()
                                  : answer.role == Role::destructive ? ButtonStyle::destructive()
                                                                     : ButtonStyle::primary();
        auto* button = new SettingsButton(answer.title, style, [sheet, action = answer.action] {
            // Dismissing first means that the action starts with the question already closed.
            sheet->dismiss();
            if (action)
                action();
        });
        buttons.append(identified(cancels ? "settings.alert.cancel" : "settings.alert.confirm", button));
        // The first answer is taken until a cancelling one replaces it: for destructive and cancel
        // it is cancel, for two normal ones the first. Without answers it stays null.
        if (cancels || !safest)
            safest = button;
    }
    sheet->present(column(8,
                          {new SettingsLabel(title, TextStyle::heading(15)),
                           new SettingsLabel(message, TextStyle::intro()), row(8, buttons, {0, 12, 0, 0})},
                          {22, 22, 22, 20}),
                   safest);
}

} // namespace quillory
