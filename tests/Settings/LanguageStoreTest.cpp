/*
 * Covers the choice of the interface language, the lookup of strings in it and the shipped string
 * tables. The lookup test writes small tables of its own into a temporary folder, while the last
 * test reads the real ones from the resources and compares them with each other.
 */
#include "Support/Files.h"
#include "Support/Observation.h"
#include "support/SettingsFixture.h"
#include "support/Testing.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace quillory {
namespace {

struct LanguageStoreTest : testing::Test, SettingsFixture {};

// The system's languages are tried in order and unknown ones passed over, so uk-UA gives way to
// ru-RU. With none known the result is English. An explicit setting ignores the list.
TEST(InterfaceLanguage, FollowsTheSettingOrTheFirstKnownSystemLanguage)
{
    EXPECT_EQ(resolveInterfaceLanguage(UILanguage::system, {"uk-UA", "ru-RU"}), InterfaceLanguage::russian);
    EXPECT_EQ(resolveInterfaceLanguage(UILanguage::system, {"en-GB", "ru-RU"}), InterfaceLanguage::english);
    EXPECT_EQ(resolveInterfaceLanguage(UILanguage::system, {"de-DE"}), InterfaceLanguage::english);
    EXPECT_EQ(resolveInterfaceLanguage(UILanguage::russian, {"en"}), InterfaceLanguage::russian);
}

// The Russian table lacks "b" on purpose: the key itself is shown, not the English "two". The
// second three entries appear without a turn of the event loop, so the view runs again within the
// assignment.
TEST_F(LanguageStoreTest, AViewFollowsASwitchOfTheLanguage)
{
    const QTemporaryDir folder;
    for (const auto& [name, table] :
         {std::pair{"en.lproj", R"({"a":"one","b":"two"})"}, {"ru.lproj", R"({"a":"один"})"}}) {
        ASSERT_TRUE(makePrivateFolder(folder.filePath(name)));
        ASSERT_TRUE(writePrivateFile(folder.filePath(name) + "/Localizable.json", table));
    }
    const LanguageStore store(settings, {"en"}, folder.path());
    QStringList shown;
    const Observation view(
        [&] { shown << store.string("a") << store.string("b") << store.languageName({"de"}); });

    settings.uiLanguage = UILanguage::russian;

    // The name starts an item of a list, where Russian too writes it with a capital.
    EXPECT_EQ(shown, QStringList({"one", "two", "German", "один", "b", "Немецкий"}));
    EXPECT_EQ(store.languageName({"qq"}), "qq");
}

// Arguments are put in in one pass. Replacing them one after another would also fill the "%2" that
// came in as an argument and give "7, 7 and 100%".
TEST_F(LanguageStoreTest, AnArgumentIsShownAsItIs)
{
    EXPECT_EQ(language.string("%2, %1 and 100%", "%2", 7), "7, %2 and 100%");
}

TEST(StringTables, HoldTheSameKeysAndPlaceholders)
{
    const auto placeholdersByKey = [](const QString& language) {
        const QJsonObject table =
            json::parse(readFile(":/" + language + ".lproj/Localizable.json").value()).toObject();
        // Holds each key, and the key with each of its placeholders, such as "key %1". Being a
        // set, it ignores the order and repetition of placeholders, which may differ between
        // languages.
        QSet<QString> entries;
        for (auto entry = table.begin(); entry != table.end(); ++entry) {
            EXPECT_FALSE(entry->toString().isEmpty()) << entry.key().toStdString();
            entries.insert(entry.key());
            for (const auto& match : QRegularExpression("%\\d").globalMatch(entry->toString()))
                entries.insert(entry.key() + ' ' + match.captured());
        }
        return entries;
    };
    const auto english = placeholdersByKey("en");
    const auto russian = placeholdersByKey("ru");
    // Both directions are needed, since a difference of sets shows only what the right side lacks.
    EXPECT_THAT(english - russian, testing::IsEmpty());
    EXPECT_THAT(russian - english, testing::IsEmpty());
}

} // namespace
} // namespace quillory
