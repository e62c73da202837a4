/*
 * Checks how settings are written to the preferences, read back and repaired. Assignments go
 * through the fixture's store, and a second store over the same preferences then shows what a new
 * start would read. Invalid values are written straight to the preferences, past the store's own
 * checks, to see what reading makes of them. The remaining tests cover refused values, the
 * fallback switch and the resets.
 */
#include "Support/Observation.h"
#include "support/SettingsFixture.h"
#include "support/Testing.h"

namespace quillory {
namespace {

struct SettingsStoreTest : testing::Test, SettingsFixture {
    // Reads the preferences afresh, so only what was really stored can show up in it.
    SettingsStore relaunched() { return SettingsStore(preferences, {"ru"}, clock); }
};

TEST_F(SettingsStoreTest, StoresEveryAssignmentAndAnnouncesOnlyChanges)
{
    int runs = 0;
    // Counts the runs that see Russian. The first run adds nothing, the change of the pair adds
    // one, and the later assignments, which this view does not read, must not run it again.
    const Observation observation([&] { runs += settings.myLanguage() == TranslationLanguage::russian; });
    // A default is not written; the key appears with the first assignment.
    EXPECT_FALSE(preferences.contains("settings.myLanguage"));

    settings.setLanguagePair(TranslationLanguage::russian, TranslationLanguage::simplifiedChinese);
    settings.setHUDLanguagePreference(HUDLanguagePreference::Manual{{}, TranslationLanguage::german});
    settings.hotKeys = HotKeyBindings{.selection = KeyCombo{17, KeyModifiers::command | KeyModifiers::shift}};
    settings.exclusions = {{"id", "Name"}};
    settings.closesOnClickOutside = false;

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(preferences.string("settings.myLanguage"), "ru");
    EXPECT_EQ(preferences.string("settings.secondLanguage"), "zh-Hans");
    // The source was left empty and is left out of the stored text, as are the unset hot keys
    // below.
    EXPECT_EQ(preferences.data("settings.hudLanguagePreference"), R"({"manual":{"target":"de"}})");
    EXPECT_EQ(preferences.data("settings.hotKeys"), R"({"selection":{"keyCode":17,"modifiers":9}})");
    EXPECT_EQ(preferences.data("settings.exclusions"), R"([{"bundleID":"id","displayName":"Name"}])");

    const SettingsStore next = relaunched();
    EXPECT_EQ(next.hudLanguagePreference(), settings.hudLanguagePreference());
    EXPECT_EQ(next.hotKeys(), settings.hotKeys());
    EXPECT_FALSE(next.closesOnClickOutside());
}

// A value of the wrong type counts as missing, so the string "false" does not hide the icon. Of
// two equal languages the first is kept and the second replaced. The repair lives in the store
// alone, and the preferences keep the old text.
TEST_F(SettingsStoreTest, RepairsWhatItReadsWithoutWriting)
{
    preferences.setNumber("settings.provider", 2);
    preferences.setString("settings.showsMenuBarIcon", "false");
    preferences.setString("settings.myLanguage", "en");
    preferences.setString("settings.secondLanguage", "en");
    const SettingsStore next = relaunched();

    EXPECT_EQ(next.provider(), ProviderID::google);
    EXPECT_TRUE(next.showsMenuBarIcon());
    EXPECT_EQ(next.secondLanguage(), TranslationLanguage::russian);
    EXPECT_EQ(preferences.string("settings.secondLanguage"), "en");
}

TEST_F(SettingsStoreTest, RepairsStructuredValues)
{
    // An empty object is valid and means no hot keys, and null leaves a single one unset. One
    // combination used twice, or a key code that is negative or not whole, replaces the whole set
    // with the defaults.
    const std::pair<const char*, HotKeyBindings> hotKeys[] = {
        {"{}", {}},
        {R"({"input":null,"screenshot":{"keyCode":3,"modifiers":64}})", {.screenshot = KeyCombo{3, {64}}}},
        {R"({"input":{"keyCode":0,"modifiers":2},"screenshot":{"keyCode":0,"modifiers":2}})",
         HotKeyBindings::defaults()},
        {R"({"input":{"keyCode":-1,"modifiers":2}})", HotKeyBindings::defaults()},
        {R"({"input":{"keyCode":1.5,"modifiers":2}})", HotKeyBindings::defaults()},
    };
    for (const auto& [stored, expected] : hotKeys) {
        preferences.setData("settings.hotKeys", stored);
        EXPECT_EQ(relaunched().hotKeys(), expected) << stored;
    }

    // An empty list is valid and stays empty, while an entry without a name brings back the
    // default list. In a well-formed list only single entries go: those with an empty ID and later
    // ones with an ID already seen. Case matters, so "a" and "A" both stay.
    const std::pair<const char*, QList<ExcludedApp>> exclusions[] = {
        {"[]", {}},
        {R"([{"bundleID":"a"}])", ExcludedApp::defaults()},
        {R"([{"bundleID":"a","displayName":"1"},{"bundleID":"","displayName":"2"},
             {"bundleID":"a","displayName":"3"},{"bundleID":"A","displayName":"4"}])",
         {{"a", "1"}, {"A", "4"}}},
    };
    for (const auto& [stored, expected] : exclusions) {
        preferences.setData("settings.exclusions", stored);
        EXPECT_EQ(relaunched().exclusions(), expected) << stored;
    }

    // Equal source and target, an unknown language, a second member beside "manual" and no mode at
    // all: each falls back to automatic.
    for (const char* stored : {R"({"manual":{"source":"de","target":"de"}})", R"({"manual":{"target":"xx"}})",
                               R"({"manual":{"target":"de"},"other":{}})", "{}"}) {
        preferences.setData("settings.hudLanguagePreference", stored);
        EXPECT_EQ(relaunched().hudLanguagePreference().mode(), HUDLanguageMode::automatic) << stored;
    }
}

// A refusal is told by the return value and writes nothing, not even the half of the pair that
// would be valid.
TEST_F(SettingsStoreTest, RefusesOneLanguageTwice)
{
    constexpr auto german = TranslationLanguage::german;
    EXPECT_EQ(settings.setLanguagePair(german, german), SettingsStore::PairUpdate::rejectedSameLanguage);
    EXPECT_FALSE(settings.setHUDLanguagePreference(HUDLanguagePreference::Manual{german, german}));
    EXPECT_FALSE(preferences.contains("settings.myLanguage"));
    EXPECT_FALSE(preferences.contains("settings.hudLanguagePreference"));
}

// One switch stands for two stored values: Ollama has its own, and DeepL uses the general one.
// Apple has no fallback, so turning it on there is ignored and not stored.
TEST_F(SettingsStoreTest, TheWebFallbackSwitchIsThatOfTheProvider)
{
    settings.provider = ProviderID::apple;
    settings.setUsesGoogleFallback(true);
    EXPECT_FALSE(settings.usesGoogleFallback());
    EXPECT_FALSE(preferences.contains("settings.fallsBackToGoogle"));

    settings.provider = ProviderID::ollama;
    EXPECT_FALSE(settings.usesGoogleFallback());
    settings.setUsesGoogleFallback(true);
    // Turning it off for DeepL must leave Ollama's value on.
    settings.provider = ProviderID::deepl;
    settings.setUsesGoogleFallback(false);
    EXPECT_TRUE(settings.allowsOllamaGoogleFallback());
    EXPECT_FALSE(settings.fallsBackToGoogle());
}

TEST_F(SettingsStoreTest, ResetsTouchOnlyTheirOwnKeys)
{
    preferences.setBoolean("lifecycle.other", true);
    settings.showsMenuBarIcon = false;
    settings.hotKeys = HotKeyBindings();
    settings.diagnostics().isEnabled = false;
    // Only a full reset may change the revision; resetting the hot keys must not.
    const QUuid revision = settings.resetRevision();

    settings.resetHotKeys();
    EXPECT_EQ(settings.hotKeys(), HotKeyBindings::defaults());
    EXPECT_FALSE(settings.showsMenuBarIcon());
    EXPECT_EQ(settings.resetRevision(), revision);

    settings.resetAll();
    EXPECT_TRUE(settings.showsMenuBarIcon());
    // The reset removes the key instead of storing the default, whereas the diagnostics switch
    // below reads back as an explicit true.
    EXPECT_FALSE(preferences.contains("settings.showsMenuBarIcon"));
    EXPECT_EQ(preferences.boolean("settings.diagnosticsEnabled"), true);
    // Keys outside the settings are not the store's own and survive.
    EXPECT_TRUE(preferences.contains("lifecycle.other"));
    EXPECT_NE(settings.resetRevision(), revision);
}

} // namespace
} // namespace quillory
