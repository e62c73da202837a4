/*
 * Works the translation page as a user would and checks the outcome in the widgets, the settings
 * and the fakes behind them. A submitted key passes to the key check, then to the keyring, and
 * only then does its provider become the chosen one. The fakes' verdicts steer each stage: one can
 * succeed, fail, or be held until the test resumes it, after which `drainEvents` lets the waiting
 * work finish. Language packs follow the same pattern through the engine's preparations, with a
 * clock that the test moves by hand.
 */
#include "Model/TranslationError.h"
#include "Settings/Keychain/KeychainStoreError.h"
#include "support/SettingsWindowFixture.h"
#include "support/Testing.h"

#include <QLabel>
#include <QLineEdit>

namespace quillory {
namespace {

using Pack = LanguageAvailability::Status;
using testing::ElementsAre;

struct TranslationPage : testing::Test, SettingsWindowFixture {
    // Typing adds to whatever the field already holds, so a second call can complete a key that an
    // earlier call began.
    void submitKey(const QString& key)
    {
        click("settings.provider.deepl.key");
        type(key);
        press(Qt::Key_Return);
    }

    // Filters a fixed list, so the result has this order wherever the buttons stand on the page.
    // It tells only which are shown; whether one is enabled has to be asked of the control.
    QStringList keyActions() const
    {
        QStringList offered{"check", "change", "cancel", "delete"};
        offered.removeIf([this](const QString& name) { return !shows("settings.provider.deepl." + name); });
        return offered;
    }

    // Reads the widget itself, because the value the page exposes for this field must not reveal
    // the key. The cast is unchecked and relies on the control being a line edit.
    QString typedKey() const
    {
        return static_cast<QLineEdit&>(control("settings.provider.deepl.key")).text();
    }

    // Collects the labels of one row, such as "Japanese", "↔ Russian", "Not available". The status
    // comes last, which callers rely on when they take `last()`.
    QStringList packRow(const QString& code) const
    {
        QStringList texts;
        for (const QLabel* label : control("settings.apple.row." + code).findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }
};

TEST_F(TranslationPage, AnEqualPairIsRefusedNotSwapped)
{
    show(SettingsSection::translation);
    // The pair starts as Russian and English, so this choice would make both sides English. The
    // selector has to return to Russian, and the second language must not move to make room.
    choose("settings.translation.my_language", "English");
    EXPECT_TRUE(shows("settings.translation.pair_error"));
    EXPECT_EQ(valueOf("settings.translation.my_language"), "Russian");
    EXPECT_EQ(settings.secondLanguage(), TranslationLanguage::english);

    // A pair that is supported but not installed makes the page report missing languages, which
    // shows that the accepted choice was looked up as the new pair.
    engine.defaultStatus = Pack::supported;
    choose("settings.translation.my_language", "Spanish");
    EXPECT_FALSE(shows("settings.translation.pair_error"));
    EXPECT_EQ(settings.myLanguage(), TranslationLanguage::spanish);
    EXPECT_TRUE(showsText(language.string("settings.apple.missing")));
}

TEST_F(TranslationPage, EachProviderBringsItsOwnFallback)
{
    show(SettingsSection::translation);
    // The last element refers to the live setting, so reading it after the click gives the new
    // value.
    const std::tuple<ProviderID, const char*, Observable<bool>&> fallbacks[] = {
        {ProviderID::google, "settings.apple.fallback", settings.fallsBackToApple},
        {ProviderID::claude, "settings.translation.fallback.title", settings.fallsBackToGoogle},
        {ProviderID::ollama, "settings.translation.ollama_fallback.title",
         settings.allowsOllamaGoogleFallback}};
    keyring->keys[ProviderID::claude] = "stored";
    for (const auto& [provider, identifier, preference] : fallbacks) {
        settings.provider = provider;
        // Only the flip is checked, so the test holds whatever the default of each setting is.
        const bool before = preference();
        click(identifier);
        EXPECT_EQ(preference(), !before) << identifier;
    }
    // With the on-device engine as the provider itself, there is nothing for it to fall back from,
    // but its languages can still be managed.
    click("settings.provider.apple");
    EXPECT_TRUE(shows("settings.apple.manage"));
    EXPECT_FALSE(shows("settings.apple.fallback"));
}

TEST_F(TranslationPage, OffersNothingOnDeviceWithoutTheEngine)
{
    // The capabilities are emptied before the page is shown, so the page is opened without an
    // on-device engine.
    capabilities = {};
    show(SettingsSection::translation);
    for (const char* identifier :
         {"settings.provider.apple", "settings.apple.fallback", "settings.apple.manage"})
        EXPECT_FALSE(shows(identifier)) << identifier;
}

TEST_F(TranslationPage, AKeyIsRejectedCorrectedReplacedAndDeleted)
{
    show(SettingsSection::translation);
    click("settings.provider.deepl");
    EXPECT_FALSE(control("settings.provider.deepl.check").isEnabled());

    // A rejected key must not change the provider, which stays Google.
    keyCheck->verdict.failWith(TranslationError::invalidAPIKey());
    submitKey("secret-12");
    EXPECT_EQ(nameOf("settings.provider.deepl.status"), "Key rejected");
    EXPECT_EQ(settings.provider(), ProviderID::google);
    EXPECT_FALSE(valueOf("settings.provider.deepl.key").contains("secret"));

    // The rejected text is still in the field, so typing "34" after "secret-12" submits
    // "secret-1234". The mask then shows its last four characters.
    keyCheck->verdict = {};
    submitKey("34");
    EXPECT_EQ(keyring->keys.value(ProviderID::deepl), "secret-1234");
    EXPECT_EQ(settings.provider(), ProviderID::deepl);
    EXPECT_EQ(nameOf("settings.provider.deepl.mask"), "••••1234");
    EXPECT_THAT(keyActions(), ElementsAre("change", "delete"));

    // With the check held, the page stays in the middle of replacing the key. Cancelling there has
    // to bring back the mask of the stored key, not "other".
    keyCheck->verdict.isHeld = true;
    click("settings.provider.deepl.change");
    EXPECT_EQ(typedKey(), "");
    submitKey("other");
    EXPECT_THAT(keyActions(), ElementsAre("check", "cancel", "delete"));
    click("settings.provider.deepl.cancel");
    EXPECT_EQ(nameOf("settings.provider.deepl.mask"), "••••1234");

    keyring->verdict.isHeld = true;
    click("settings.provider.deepl.delete");
    EXPECT_FALSE(control("settings.provider.deepl.change").isEnabled());
    // The keyring was held only just before the deletion, so the first held call is that deletion.
    // The key is gone only after the resumed work has run in `drainEvents`.
    keyring->verdict.held.at(0).resume();
    drainEvents();
    EXPECT_THAT(keyring->keys, testing::IsEmpty());
    EXPECT_EQ(settings.provider(), ProviderID::google);
}

TEST_F(TranslationPage, TheKeyRowSaysWhatTheProgramOrTheSystemLacks)
{
    show(SettingsSection::translation);
    click("settings.provider.deepl");
    // A fault without a library gives the general message, and one with a library names it. In
    // both cases the key passes its check and fails at the keyring, so nothing may be stored.
    const std::pair<InstallationFault, QString> faults[] = {
        {{}, "Installation incomplete"},
        {{"libsecret-1.so.0"}, "Install the library libsecret-1.so.0"},
    };
    for (const auto& [fault, status] : faults) {
        keyring->verdict.failWith(fault);
        submitKey("key");
        EXPECT_EQ(nameOf("settings.provider.deepl.status"), status);
        EXPECT_THAT(keyring->keys, testing::IsEmpty());
    }
}

TEST_F(TranslationPage, LeavingAKeyEditorDropsItsCheckAndWhatWasTyped)
{
    keyCheck->verdict.isHeld = true;
    const std::pair<const char*, std::function<void()>> exits[] = {
        {"another row", [&] { click("settings.provider.claude"); }},
        {"another page", [&] { click("settings.section.general"); }},
        {"closing", [&] { controller->close(); }},
        {"a choice made elsewhere", [&] { settings.provider = ProviderID::apple; }},
    };
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        show(SettingsSection::translation);
        click("settings.provider.deepl");
        submitKey("secret");
        leave();
        // Held checks from earlier rounds stay in the list, so the last one belongs to this round.
        // It now succeeds after the editor was left, and that late success must not store the key.
        keyCheck->verdict.held.back().resume();
        drainEvents();
        EXPECT_THAT(keyring->keys, testing::IsEmpty());

        show(SettingsSection::translation);
        click("settings.provider.deepl");
        EXPECT_EQ(typedKey(), "");
        // Forgets the check of "secret", so that the list can show whether submitting the empty
        // field starts one.
        keyCheck->triedKeys.clear();
        submitKey("");
        EXPECT_THAT(keyCheck->triedKeys, testing::IsEmpty());
    }
}

/// Starts with DeepL selected and its stored key out of reach.
void startWithoutTheKeyring(SettingsWindowFixture& page)
{
    page.settings.provider = ProviderID::deepl;
    page.keyring->keys[ProviderID::deepl] = "stored-1234";
    // The failure has to be in place before `load`, because a key that was read successfully would
    // not be read again.
    page.keyring->verdict.failWith(KeychainStoreError{KeychainStoreError::Kind::unavailable});
    page.deepL.load();
    page.show(SettingsSection::translation);
    EXPECT_EQ(page.nameOf("settings.provider.deepl.status"), "Keyring locked or unavailable");
    // From here the keyring answers, so the status can change only if the caller's next steps
    // cause another read.
    page.keyring->verdict = {};
}

// Activation is up to the window system and may come later, hence the wait. A failed assertion
// leaves only this function, and the caller goes on.
void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return window.isActiveWindow(); }));
}

// A plain `TEST` with no fixture of its own, so that each way back can be tried on a separate
// page. The actions therefore take the page as an argument.
TEST(KeyEditor, ReadsTheKeyAgainWhenShownAgainAfterTheKeyringFailed)
{
    using Page = SettingsWindowFixture;
    QWidget otherWindow;
    const std::pair<const char*, std::function<void(Page&)>> returns[] = {
        {"picking the provider again", [](Page& page) { page.click("settings.provider.deepl"); }},
        {"coming back to the window",
         [&](Page& page) {
             activate(otherWindow);
             activate(page.window());
         }},
        {"coming back to the page",
         [](Page& page) {
             page.click("settings.section.general");
             page.click("settings.section.translation");
         }},
        {"opening the window again",
         [](Page& page) {
             page.controller->close();
             page.show(SettingsSection::translation);
         }},
    };
    for (const auto& [name, comeBack] : returns) {
        SCOPED_TRACE(name);
        // A window and models of its own each time, since a key that was read is not read again.
        Page page;
        startWithoutTheKeyring(page);
        comeBack(page);
        drainEvents();
        EXPECT_EQ(page.nameOf("settings.provider.deepl.status"), "Key works");
        EXPECT_TRUE(page.deepL.isAvailable());
    }
}

// Coming back to the window normally reads the key again after a keyring failure. Text in the
// field takes precedence: it is neither replaced by the stored key nor sent to a check.
TEST_F(TranslationPage, ComingBackToTheWindowLeavesAKeyBeingTypedAlone)
{
    startWithoutTheKeyring(*this);
    click("settings.provider.deepl.key");
    type("typed");
    QWidget otherWindow;
    activate(otherWindow);
    activate(window());
    drainEvents();
    EXPECT_EQ(typedKey(), "typed");
    EXPECT_THAT(keyCheck->triedKeys, testing::IsEmpty());
}

TEST_F(TranslationPage, TheLocalModelIsSavedOnlyByACheckThatRunsToItsEnd)
{
    ollamaCheck->verdict.isHeld = true;
    show(SettingsSection::translation);
    click("settings.provider.ollama");
    // Saving before a model is typed reports the error at once, although checks are held.
    click("settings.ollama.save");
    EXPECT_EQ(nameOf("settings.ollama.status"), language.string("settings.ollama.status.invalidModel"));

    click("settings.ollama.model");
    type("llama3");
    press(Qt::Key_Return);
    // Return starts the same check as the save button, which stays disabled while it runs. Both
    // the cancel button and leaving the page must bring the status back to idle.
    EXPECT_FALSE(control("settings.ollama.save").isEnabled());
    click("settings.ollama.cancel");
    EXPECT_EQ(ollama.status(), OllamaConfiguration::Status::idle);
    click("settings.ollama.save");
    click("settings.section.general");
    EXPECT_EQ(ollama.status(), OllamaConfiguration::Status::idle);

    show(SettingsSection::translation);
    click("settings.provider.ollama");
    click("settings.ollama.save");
    // The two abandoned checks were held as well, so the last entry is the one that may save the
    // model.
    ollamaCheck->verdict.held.back().resume();
    drainEvents();
    EXPECT_EQ(settings.ollamaModel(), "llama3");
    EXPECT_EQ(settings.provider(), ProviderID::ollama);
    EXPECT_EQ(nameOf("settings.ollama.status"), language.string("settings.ollama.status.valid"));
}

TEST_F(TranslationPage, OnePackIsInstalledAtATimeAndTheSheetWaitsForIt)
{
    engine.defaultStatus = Pack::supported;
    // Statuses are kept per direction, and a pair needs both. Japanese is unavailable because
    // "ru>ja" is, and English still offers a download although "en>ru" is installed.
    engine.statuses = {{"ru>ja", Pack::unsupported}, {"en>ru", Pack::installed}};
    show(SettingsSection::translation);
    click("settings.apple.manage");
    EXPECT_THAT(packRow("ja"), ElementsAre("Japanese", "↔ Russian", "Not available"));
    EXPECT_LT(control("settings.apple.row.ar").y(), control("settings.apple.row.ru").y());

    click("settings.apple.download.en");
    EXPECT_EQ(engine.preparations.at(0).direction, "en>ru");
    // The Russian and English rows stand for the same pair, so installing one shows in the other.
    // Other downloads are blocked meanwhile.
    EXPECT_THAT(packRow("ru"), ElementsAre("Russian", "↔ English", "Installing…"));
    EXPECT_FALSE(control("settings.apple.download.de").isEnabled());
    // Neither key may close the sheet during an installation, and 20 seconds must pass without a
    // status query.
    engine.statusQueries.clear();
    press(Qt::Key_Escape);
    press(Qt::Key_Return);
    clock.advance(20s);
    EXPECT_TRUE(shows("settings.apple.sheet"));
    EXPECT_THAT(engine.statusQueries, testing::IsEmpty());

    engine.preparations.at(0).outcome.fail(OnDeviceTranslationError{});
    drainEvents();
    EXPECT_TRUE(shows("settings.apple.failure"));
    EXPECT_EQ(nameOf("settings.apple.download.en"), "Try again English");

    // Completes the missing direction outside the program. After the failure the sheet polls
    // again, so within 5 seconds it finds the pair installed and drops the error.
    engine.statuses["ru>en"] = Pack::installed;
    clock.advance(5s);
    drainEvents();
    EXPECT_FALSE(shows("settings.apple.failure"));
    EXPECT_EQ(packRow("en").last(), "Installed");
    EXPECT_TRUE(showsText(language.string("settings.apple.missing")))
        << "the row waits for the sheet to close";

    click("settings.apple.done");
    EXPECT_TRUE(showsText(language.string("settings.apple.installed")));
    // Closing the sheet ends the polling, so another 20 seconds must bring no query.
    engine.statusQueries.clear();
    clock.advance(20s);
    EXPECT_THAT(engine.statusQueries, testing::IsEmpty());
}

TEST_F(TranslationPage, AnInstallationOutlastsThePageAndTheWindow)
{
    engine.defaultStatus = Pack::supported;
    show(SettingsSection::translation);
    click("settings.apple.manage");
    click("settings.apple.download.de");
    show(SettingsSection::general);
    controller->close();
    // Leaving the page and closing the window must not ask the running preparation to stop.
    EXPECT_FALSE(engine.preparations.at(0).stop.stop_requested());

    engine.statusQueries.clear();
    engine.preparations.at(0).outcome.resume();
    clock.advance(20s);
    EXPECT_THAT(engine.statusQueries, testing::IsEmpty()) << "nothing is polled behind a closed window";

    // Opens the window without naming a section. The sheet is still there to be dismissed, and the
    // click on a general setting then proves that the page behind it responds again.
    show(std::nullopt);
    click("settings.apple.done");
    click("settings.general.auto_copy");
    EXPECT_TRUE(settings.copiesTranslationAutomatically());
}

} // namespace
} // namespace quillory
