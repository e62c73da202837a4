/*
 * Builds one settings group that switches the diagnostics log and sends, exports or clears it. The
 * widgets read the store and the view's observables through callbacks, so the handlers only assign
 * a status key or the sending flag. Sending goes from a confirming alert through submitReport() to
 * send(), whose result is a text key that ends up in m_statusKey. The installation check is
 * started by the constructor, apart from all this, and fills m_installationFaults.
 */
#include "Presentation/Settings/About/DiagnosticSettingsView.h"

#include "Platform/CredentialHTTPTransport.h"
#include "Presentation/Settings/Controls/SettingsAlert.h"
#include "Presentation/Settings/Controls/SettingsFileDialog.h"
#include "Presentation/Settings/Controls/SettingsGroup.h"
#include "Presentation/Settings/Controls/SettingsRow.h"
#include "Presentation/Settings/Controls/SettingsToggle.h"
#include "Support/Files.h"

#include <QPointer>

namespace quillory {

namespace {

/// Yields the key of the text that tells how it went.
Task<QString> send(DiagnosticStore* store, std::stop_token stop)
{
    // Failures are turned into text keys here, so submitReport() gets a result to show and can
    // lower its sending flag after a failure too.
    try {
        co_await store->submit(std::make_shared<CredentialHTTPTransport>(false, 20s), stop);
        co_return "settings.diagnostics.sent";
    } catch (DiagnosticStore::SubmissionError error) {
        if (error == DiagnosticStore::SubmissionError::empty)
            co_return "settings.diagnostics.empty";
        if (error == DiagnosticStore::SubmissionError::rateLimited)
            co_return "settings.diagnostics.limited";
    } catch (...) {
        // A cancelled sending should end as cancelled and not be reported as a failure. Other
        // exceptions go on to the general key below.
        throwIfCancelled(stop);
    }
    // Also reached by a SubmissionError that is neither of the two told apart above.
    co_return "settings.diagnostics.send_error";
}

ButtonStyle withSymbol(const QString& symbol, Ink ink, std::optional<Ink> fill, int padding)
{
    return {.ink = ink, .fill = fill, .padding = {padding, 0}, .minimumHeight = 34, .symbol = symbol};
}

} // namespace

DiagnosticSettingsView::DiagnosticSettingsView(DiagnosticStore& store, const LanguageStore& language,
                                               BackgroundTaskRegistry& backgroundTasks,
                                               const InstallationCheck& check)
    : m_store(store)
    , m_text(language)
    , m_backgroundTasks(backgroundTasks)
{
    // The lambda copies `check`, because the parameter is a reference that may be gone before the
    // task is done. The slot is the last member declared and so the first destroyed, while
    // m_installationFaults, which the task writes, still exists.
    m_installationCheck.start(
        [this, check](std::stop_token stop) -> Task<> { m_installationFaults = co_await check(stop); });
    // Takes a function instead of a fixed key, so that one label can show different texts as the
    // state behind it changes.
    const auto note = [this](std::function<QString()> key) {
        return new SettingsLabel(m_text.varying(std::move(key)), TextStyle::note());
    };
    auto* toggle = new SettingsToggle(m_text("settings.diagnostics.record"), store.isEnabled);
    auto* recording =
        new SettingsRow(m_text("settings.diagnostics.record"), m_text("settings.diagnostics.privacy"),
                        identified("diagnostics.toggle", toggle));
    // Without events, the text depends on whether recording is on: an enabled log is called empty,
    // a disabled one disabled. As soon as there are events, neither is said.
    auto* emptyLog = note([&store] {
        if (store.hasEvents())
            return "";
        return store.isEnabled() ? "settings.diagnostics.empty" : "settings.diagnostics.disabled";
    });
    QWidget* storageError =
        shownWhile([&store] { return store.storageFailed(); },
                   padded(note([] { return "settings.diagnostics.storage_error"; }), {0, 8, 0, 0}));
    // One observable decides both whether this row is there and what it says, so resetting the key
    // also removes the row's upper padding.
    QWidget* status = shownWhile(
        [this] { return !m_statusKey().isEmpty(); },
        padded(identified("diagnostics.status", note([this] { return m_statusKey(); })), {0, 8, 0, 0}));

    fillColumn(this, 0,
               {new SettingsGroup(m_text("settings.diagnostics.title"),
                                  {recording, identified("diagnostics.empty", emptyLog), buttons(),
                                   installationNotes(), storageError, status})});
}

QWidget* DiagnosticSettingsView::installationNotes()
{
    auto* label = new SettingsLabel(
        [this] {
            // Each fault becomes one line. One without a library name gets the general text, the
            // others get the name put into theirs, so one fault of each kind gives two lines.
            QStringList notes;
            for (const InstallationFault& fault : m_installationFaults()) {
                notes << (fault.missingLibrary.isEmpty()
                              ? m_text.language().string("settings.diagnostics.incomplete")
                              : m_text.language().string("settings.diagnostics.library",
                                                         fault.missingLibrary));
            }
            return notes.join('\n');
        },
        TextStyle::note());
    return shownWhile([this] { return !m_installationFaults().isEmpty(); },
                      padded(identified("diagnostics.installation", label), {0, 8, 0, 0}));
}

QWidget* DiagnosticSettingsView::buttons()
{
    auto* sendButton = new SettingsButton(m_text.varying([this] {
        return m_isSending() ? "settings.diagnostics.sending" : "settings.diagnostics.send";
    }),
                                          withSymbol("paperplane.fill", Ink::white, Ink::accent, 14),
                                          [this] { confirmSubmission(); });
    // Sending needs a log that is switched on, clearing doesn't: events left from before the log
    // was switched off can be cleared but not sent.
    enabledWhile([this] { return !m_isSending() && m_store.isEnabled() && m_store.hasEvents(); }, sendButton);

    auto* exportButton = new SettingsButton(
        m_text("settings.diagnostics.export"),
        withSymbol("square.and.arrow.down", Ink::primary, Ink::control, 12), [this] { exportReport(); });

    auto* clearButton = new SettingsButton(m_text("settings.diagnostics.clear"),
                                           withSymbol("trash", Ink::red, std::nullopt, 0), [this] {
                                               // The store has to be emptied through its own
                                               // method; the status key only tells the user that it
                                               // happened.
                                               m_store.clear();
                                               m_statusKey = "settings.diagnostics.cleared";
                                           });
    // Disabled during a sending, so that this button can't empty the log while a report is under
    // way.
    enabledWhile([this] { return !m_isSending() && m_store.hasEvents(); }, clearButton);

    return row(10,
               {identified("diagnostics.send", sendButton), identified("diagnostics.export", exportButton),
                flexibleSpace, identified("diagnostics.clear", clearButton)},
               {0, 6, 0, 0});
}

// Nothing is sent until the user has seen the disclosure and agreed. Cancel has no action and so
// only closes the alert; the other answer closes it and then calls submitReport().
void DiagnosticSettingsView::confirmSubmission()
{
    SettingsAlert{
        m_text("settings.diagnostics.confirm"),
        m_text("settings.diagnostics.disclosure"),
        {{m_text("dialog.cancel"), SettingsAlert::Role::cancel},
         {m_text("settings.diagnostics.send"), SettingsAlert::Role::normal, [this] { submitReport(); }}}}
        .present(this);
}

void DiagnosticSettingsView::submitReport()
{
    // The answer comes some time after the button was pressed, so the flag is looked at again
    // here.
    if (m_isSending())
        return;
    m_isSending = true;
    // Takes away the outcome of an earlier operation, which would otherwise stand beside the
    // running one.
    m_statusKey = QString();
    // The task belongs to the registry and may outlast the view, hence the QPointer, which is
    // tested only after the wait. The store is held by a plain pointer and has to live until the
    // task ends.
    m_backgroundTasks.start([view = QPointer(this), store = &m_store](std::stop_token stop) -> Task<> {
        const QString outcome = co_await send(store, stop);
        if (view) {
            view->m_statusKey = outcome;
            view->m_isSending = false;
        }
    });
}

void DiagnosticSettingsView::exportReport()
{
    // Runs once a path is chosen, so the report holds what the store yields at that moment, not
    // when the button was pressed.
    auto* dialog = new SettingsFileDialog(this, [this](const QString& path) {
        const bool isWritten = writePrivateFile(path, m_store.reportData());
        m_statusKey = isWritten ? "settings.diagnostics.saved" : "settings.diagnostics.export_error";
    });
    dialog->setWindowTitle(m_text.language().string("settings.diagnostics.export"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter("JSON (*.json)");
    // Appended when the user types a name without a suffix.
    dialog->setDefaultSuffix("json");
    dialog->setDirectory(QDir::home());
    dialog->selectFile("Quillory-diagnostics.json");
    dialog->open();
}

} // namespace quillory
