/*
 * Pins down how a language is guessed for a text and how that guess becomes a translation
 * direction. The threshold tests feed the detector made-up hypotheses, so exact limits can be
 * probed without the real recogniser; the tests after them run the real one on sentences, short
 * words and damaged text. The last tests check what counts as one word and how a detected language
 * picks its target.
 */
#include "Translation/NLLanguageDetector.h"
#include "Translation/SingleWordDetector.h"
#include "Translation/TranslationDirectionResolver.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using Hypotheses = QList<LanguageHypothesis>;

const LanguageCode ru{"ru"}, en{"en"}, de{"de"}, nl{"nl"}, cs{"cs"};

QString shown(const DetectedLanguageResult& result)
{
    return result ? result->rawValue : "undetermined";
}

NLLanguageDetector scripted(const Hypotheses& firstPass, const Hypotheses& constrainedPass = {})
{
    // An empty constraint list marks the detector's first, open question; a filled one marks its
    // second question, limited to the preferred languages. The lists are captured by value because
    // the returned detector may outlive both arguments.
    return NLLanguageDetector([=](const QString&, int, const QList<LanguageCode>& constraints) {
        return constraints.isEmpty() ? firstPass : constrainedPass;
    });
}

TEST(LanguageDetector, AppliesTheThresholds)
{
    // Two words need 0.6 for the best language and a lead of 0.2; a single word gets by with 0.5
    // and the same lead. The lead is compared unrounded: 0.65 - 0.45 passes, but 0.6 - 0.4 is
    // 0.19999999999999996 as a double and fails. Below that, a word can still go to a preferred
    // language with at least 0.4, if just one has it. A word of two or three letters may ask the
    // constrained pass, which is believed at 0.7 but not at 0.55.
    const struct {
        const char* what;
        QString text;
        Hypotheses firstPass;
        QString expected;
        Hypotheses constrainedPass = {{en, 0.7}, {ru, 0.2}};
        QList<LanguageCode> preferred = {ru, en};
    } cases[] = {
        {"just confident", "two words", {{de, 0.6}}, "de"},
        {"not confident", "two words", {{en, 0.59}, {de, 0.1}}, "undetermined"},
        {"margin met", "two words", {{de, 0.65}, {nl, 0.45}}, "de"},
        {"margin missed by rounding", "two words", {{de, 0.6}, {nl, 0.4}}, "undetermined"},
        {"a word needs less", "word", {{de, 0.5}, {nl, 0.3}}, "de"},
        {"one preferred candidate", "word", {{de, 0.45}, {en, 0.4}}, "en"},
        {"preferred but implausible", "word", {{de, 0.45}, {en, 0.39}}, "undetermined"},
        {"two preferred candidates", "word", {{ru, 0.45}, {en, 0.42}}, "undetermined"},
        {"short and selectable", "und", {{de, 0.9}}, "de"},
        {"short and foreign", "pes", {{cs, 0.9}}, "en"},
        {"short, foreign, pair unsure", "pes", {{cs, 0.9}}, "cs", {{en, 0.55}}},
        {"short and unsure", "so", {{de, 0.55}}, "en"},
        {"short, small margin, pair unsure", "so", {{de, 0.6}, {nl, 0.45}}, "undetermined", {{en, 0.55}}},
        {"constrained pass strays", "so", {{de, 0.3}}, "undetermined", {{de, 0.9}}},
        {"digits are no letters", "so22", {{de, 0.55}}, "en"},
        {"no pair", "so", {{de, 0.55}}, "undetermined", {{en, 1}}, {}},
        {"one letter", "a", {{de, 0.55}}, "undetermined"},
        {"short, two words", "a b", {{de, 0.55}}, "undetermined"},
        {"traditional Chinese", "天氣 很好", {{{"zh-Hant"}, 0.9}}, "zh-Hans"},
        {"plain Chinese", "天气 很好", {{{"zh"}, 0.9}}, "zh-Hans"},
    };
    for (const auto& entry : cases) {
        const auto detector = scripted(entry.firstPass, entry.constrainedPass);
        EXPECT_EQ(shown(detector.detectLanguage(entry.text, entry.preferred)), entry.expected) << entry.what;
    }
}

TEST(LanguageDetector, ReportsTruncatedPercentagesOfTheFirstPass)
{
    using Assessment = LanguageDetecting::Assessment;
    // The language may come from the second pass while both figures stay with the first: en wins,
    // yet 56 and 3 belong to de and nl. 0.57 * 100 is slightly under 57 as a double, so truncation
    // gives 56.
    EXPECT_EQ(scripted({{de, 0.57}, {nl, 0.039}}, {{en, 1}}).assess("so", {en}), (Assessment{en, 56, 3}));
    EXPECT_EQ(scripted({{de, 0.5}}).assess("two words", {}), (Assessment{std::nullopt, 50, 0}));
    EXPECT_EQ(scripted({{de, 1}}).assess(" \r\n", {}), Assessment{});
    EXPECT_EQ(scripted({}).assess("text", {}), Assessment{});
}

TEST(LanguageDetector, RecognisesRealText)
{
    // The docker sentence has more Latin letters than Cyrillic ones (18 to 13) and still has to be
    // ru. The long text opens with 4000 characters of English and goes on with 5890 of German, so
    // judging by its beginning alone would give en.
    const std::pair<QString, QString> cases[] = {
        {"ru", "Завтра мы поедем к бабушке на дачу"},
        {"ru", "Запусти docker compose build заново"},
        {"ru", "да"},
        {"ru", "поня́тно"},
        {"uk", "Завтра ми поїдемо до бабусі"},
        {"en", "We are going to visit my grandmother tomorrow"},
        {"en", "THANK YOU"},
        {"en", "no"},
        {"de", "Morgen besuchen wir unsere Großmutter"},
        {"da", "Hvad skal vi lave efter skole?"},
        {"nb", "Hva skal vi gjøre etter skolen?"},
        {"vi", QString("Ngày mai chúng tôi đi thăm bà").normalized(QString::NormalizationForm_D)},
        {"cs", "Zítra pojedeme navštívit naši babičku"},
        {"el", "Αύριο θα πάμε στη γιαγιά"},
        {"he", "מחר ניסע לסבתא"},
        {"ar", "سنذهب غدا لزيارة جدتي"},
        {"hi", "कल हम दादी से मिलने जा रहे हैं"},
        {"th", "พรุ่งนี้เราจะไปเยี่ยมคุณยาย"},
        {"ko", "내일 할머니를 뵈러 갑니다"},
        {"ja", "明日祖母の家へ行く"},
        {"zh-Hans", "我們明天去看望奶奶，這個週末不回來"},
        {"undetermined", "12:30 — 😀 !!!"},
        {"undetermined", QString(QChar(0xD800)) + QChar(0) + QChar(0xFFFF)},
        // The scoring buffer fills several times over, and what comes later still counts.
        {"de", QString("the weather is fine ").repeated(200) +
                   QString("wir besuchen unsere Großmutter ").repeated(190)},
    };
    for (const auto& [language, text] : cases)
        EXPECT_EQ(shown(NLLanguageDetector().detectLanguage(text, {ru, en})), language)
            << qPrintable(text.left(60));
}

TEST(LanguageRecognizer, SharesTheProbabilityAmongTheConstraints)
{
    EXPECT_LT(LanguageRecognizer::hypotheses("in", 1).at(0).probability, 0.6);

    // ru drops out for Latin letters, and the other two share a total probability of 1, the
    // likelier one first. With ru as the sole constraint nothing is left.
    const Hypotheses constrained = LanguageRecognizer::hypotheses("in", 5, {de, nl, ru});
    ASSERT_EQ(constrained.size(), 2);
    EXPECT_GE(constrained[0].probability, constrained[1].probability);
    EXPECT_DOUBLE_EQ(constrained[0].probability + constrained[1].probability, 1);
    EXPECT_TRUE(LanguageRecognizer::hypotheses("in", 2, {ru}).isEmpty());
}

TEST(SingleWordDetector, CountsWordTokens)
{
    for (const auto& language : {std::optional<LanguageCode>(), {LanguageCode::automatic()}, {en}}) {
        for (const char* word : {"  hello \r\n", "don't", "«Привет!»", "mp3", "天气"})
            EXPECT_TRUE(SingleWordDetector::isSingleWord(word, language)) << word;
        // Punctuation touching a word is ignored, but after a blank, even a no-break one, it makes
        // the text more than a word.
        for (const char* other :
             {"", "  ", "123", "!!!", "hello !", "hello\nworld", "hello\u00A0!", "and/or", "今天天气很好"})
            EXPECT_FALSE(SingleWordDetector::isSingleWord(other, language)) << other;
    }
}

TEST(TranslationDirectionResolver, ResolvesAndSwaps)
{
    using namespace TranslationDirectionResolver;
    using Direction = ResolvedTranslationDirection;
    constexpr auto my = TranslationLanguage::russian, second = TranslationLanguage::english;
    const Direction undetermined{LanguageCode::automatic(), ru, true};

    EXPECT_EQ(resolve(ru, my, second), (Direction{ru, en}));
    EXPECT_EQ(resolve(en, my, second), (Direction{en, ru}));
    EXPECT_EQ(resolve(cs, my, second), (Direction{cs, ru}));
    EXPECT_EQ(resolve(std::nullopt, my, second), undetermined);
    EXPECT_EQ(resolve(ru, my, second, Direction{de, nl}), (Direction{de, nl}));

    // Swapping makes the old target the new source and then picks the target afresh, as resolve
    // would. So de to ru turns into ru to en, not ru to de.
    EXPECT_EQ(swap({ru, en}, my, second), (Direction{en, ru}));
    EXPECT_EQ(swap({de, ru}, my, second), (Direction{ru, en}));
    EXPECT_EQ(swap(undetermined, my, second), (Direction{ru, en}));
}

} // namespace
} // namespace quillory
