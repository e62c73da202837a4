/*
 * Checks the model's small value types: locale and language codes become supported languages, a
 * pair is made usable, and errors, apps and keys are built and questioned. The tests share no
 * state. Loops stream the input or the row's index, which tells the failing case.
 */
#include "Model/ExcludedApp.h"
#include "Model/LanguagePairRule.h"
#include "Model/ProviderAPIKey.h"
#include "Model/TranslationError.h"
#include "support/Testing.h"

#include <QDebug>

namespace quillory {
namespace {

using enum TranslationLanguage;

TEST(TranslationLanguage, IsFoundInALocaleIdentifier)
{
    // The language alone does not settle Chinese: TW, HK or the Hant script yields nothing, even
    // where zh-Hans-HK also names the simplified script.
    const std::pair<const char*, std::optional<TranslationLanguage>> cases[] = {
        {"en-GB", english},
        {"pt_BR.UTF-8", portuguese},
        {"nb-NO", norwegianBokmal},
        {"zh", simplifiedChinese},
        {"zh-Hans-SG", simplifiedChinese},
        {"zh-TW", {}},
        {"zh-Hant-CN", {}},
        {"zh-Hans-HK", {}},
        {"sw", {}},
        {"", {}}};
    for (const auto& [identifier, language] : cases)
        EXPECT_EQ(languageForLocale(identifier), language) << identifier;
}

TEST(LanguagePairRule, AlwaysYieldsTwoDifferentLanguages)
{
    // A preferred language already taken by the second is passed over, so en-GB gives way to
    // fr-FR. Upper-case DE is not recognised and counts as missing, which leaves English beside
    // German.
    const struct {
        std::optional<QString> my, second;
        QStringList preferred;
        LanguagePairRule::Pair pair;
    } cases[] = {
        {{}, {}, {"de-DE", "en-US"}, {german, english}},
        {{}, {}, {"sw"}, {english, russian}},
        {{}, "en", {"en-GB", "fr-FR"}, {french, english}},
        {{}, "en", {}, {russian, english}},
        {"en", "en", {}, {english, russian}},
        {"de", "de", {}, {german, english}},
        {"DE", "de", {}, {english, german}},
        {"uk", {}, {"fr"}, {ukrainian, english}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(LanguagePairRule::normalize(each.my, each.second, each.preferred), each.pair)
            << &each - cases;
}

TEST(TranslationError, OffersRetryForPassingTroubleOnly)
{
    for (const int status : {408, 429, 500, 599})
        EXPECT_TRUE(TranslationError::httpStatus(status).supportsRetry()) << status;
    // 499 and 600 lie just outside the 5xx range that can be retried.
    for (const int status : {302, 404, 499, 600, -1200})
        EXPECT_FALSE(TranslationError::httpStatus(status).supportsRetry()) << status;
    EXPECT_TRUE(TranslationError::rateLimited(std::nullopt).supportsRetry());
    EXPECT_FALSE(TranslationError::invalidAPIKey().supportsRetry());
}

TEST(ExcludedApp, TakesTheFirstNameThatIsNotBlank)
{
    EXPECT_EQ(ExcludedApp::from("/a/ed.desktop", "ed", {" ", "Editor"}), (ExcludedApp{"ed", "Editor"}));
    // Without a usable name, the file name stands in, less its .desktop ending but with its inner
    // dots.
    EXPECT_EQ(ExcludedApp::from("/a/org.x.Ed.desktop", "ed", {" \n"}), (ExcludedApp{"ed", "org.x.Ed"}));
    EXPECT_EQ(ExcludedApp::from("/a/ed.desktop", " ", {"Editor"}), std::nullopt);
}

TEST(ProviderAPIKey, NeverShowsItself)
{
    EXPECT_EQ(ProviderAPIKey("abcd").masked(), "••••••••");
    // The accented e counts as one character, so five characters show their last four. A key of
    // four would be shown whole, hence the bullets alone above.
    EXPECT_EQ(ProviderAPIKey("abcde\u0301").masked(), "••••bcde\u0301");
    EXPECT_EQ(QDebug::toString(ProviderAPIKey("secret")), "<redacted>");
    EXPECT_EQ(testing::PrintToString(ProviderAPIKey("secret")), "<redacted>");
}

} // namespace
} // namespace quillory
