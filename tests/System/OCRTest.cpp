/*
 * Feeds made-up recognized lines to the text normalizer and scripted readings to the recognition
 * engine. The normalizer tests work on geometry and spelling alone; the engine tests also check
 * how many passes are requested, in which languages, and which reading wins. A fake speller with a
 * handful of words makes each decision about a hyphen predictable.
 */
#include "System/OCR/OCRTextNormalizer.h"
#include "System/OCR/VisionOCREngine.h"
#include "support/Testing.h"

#include <QRandomGenerator>

namespace quillory {
namespace {

using Lines = QList<RecognizedTextLine>;
using testing::ElementsAre;

struct FakeSpelling final : SpellChecking {
    bool isCorrect(const QString& word, Language language) override
    {
        const QStringList english{"information", "well-known", "email", "e-mail"};
        // Any language but Russian is checked against the English list.
        return language == Language::russian ? word == "кто-то" : english.contains(word);
    }
};

/// A line 1/16 high, `row` line heights below the first.
RecognizedTextLine line(const QString& text, double row = 0, double left = 0, float confidence = 1)
{
    // The vertical coordinate grows upwards, so a lower line has a smaller value: row 1 lies at
    // 0.875 - 0.0625 = 0.8125.
    return {text, {left, 0.875 - row / 16, 0.25, 1.0 / 16}, confidence};
}

QString normalized(const Lines& lines)
{
    FakeSpelling spelling;
    return OCRTextNormalizer::normalize(lines, spelling);
}

TEST(OCRTextNormalizer, PutsLinesIntoRowsAndParagraphs)
{
    const std::pair<Lines, QString> cases[] = {
        {{}, ""},
        {{line(" ")}, ""},
        {{line("right", 0, 0.5), line("left", 0.3)}, "left right"},
        {{line("right", 0, 0.5), line("left", 0.43)}, "left right"},
        {{line("lower", 0.5), line("upper", 0, 0.5)}, "upper lower"},
        {{line("one"), line("two", 2.25)}, "one two"},
        {{line("two", 2.3), line("three", 3.5), line("one")}, "one\n\ntwo three"},
        {{line("Hello  ,   world"), line("! Wait ... what …", 1)}, "Hello, world! Wait... what…"},
    };
    for (const auto& [lines, text] : cases)
        EXPECT_EQ(normalized(lines), text);
}

TEST(OCRTextNormalizer, RejoinsWordsAcrossALineBreak)
{
    // The joined word wins if it is spelled correctly, so "email" beats "e-mail"; "well-known" is
    // correct only with its hyphen and keeps it. An unknown word is joined, unless it already
    // holds another hyphen, as "up-to-date" does. Before a digit the hyphen and a space both stay.
    const std::array<const char*, 3> cases[] = {
        {"more infor-", "mation here", "more information here"},
        {"a well-", "known one", "a well-known one"},
        {"e-", "mail", "email"},
        {"кто‐", "то", "кто‐то"},
        {"up-to-", "date", "up-to-date"},
        {"zorb-", "lax", "zorblax"},
        {"text –", "more", "text – more"},
        {"2020-", "2021", "2020- 2021"},
        {"page-", "2", "page- 2"},
    };
    for (const auto& [above, below, text] : cases)
        EXPECT_EQ(normalized({line(above), line(below, 1)}), text);
}

TEST(OCRTextNormalizer, LosesNoLineWhenTheyOverlapInAChain)
{
    // The fixed seed repeats the same layout on each run.
    QRandomGenerator random(1);
    Lines lines;
    // Three hundred lines within three line heights overlap in long chains; their unique numbers
    // reveal a lost one.
    for (int index = 0; index < 300; ++index)
        lines.append(line(QString::number(index), random.bounded(3.0), random.bounded(1.0)));
    const QStringList words = normalized(lines).split(' ');
    EXPECT_EQ(QSet(words.begin(), words.end()).size(), 300);
}

struct FakeRecognizer final : TextRecognizing {
    Task<QStringList> supportedLanguages(std::stop_token) override
    {
        if (!supported)
            throw OCRError::recognitionFailed("no list");
        co_return QStringList(*supported);
    }
    Task<Lines> recognize(QImage, QStringList languages, std::stop_token) override
    {
        // The count of earlier requests picks the reading, so this must precede the append below.
        // A request beyond the scripted ones makes at() throw instead of passing unnoticed.
        const std::optional<Lines> pass = passes.at(requests.size());
        requests.append(languages.join(' '));
        if (!pass)
            throw OCRError::recognitionFailed("crashed");
        co_return Lines(*pass);
    }

    Task<OCRResult> run(QStringList preferred = {})
    {
        VisionOCREngine engine(*this, std::make_shared<FakeSpelling>, preferred);
        // Awaiting here, rather than handing on the inner task, keeps the local engine alive until
        // its work is done.
        co_return co_await engine.recognizeText({}, {});
    }

    /// Nothing stands for a failure.
    std::vector<std::optional<Lines>> passes;
    std::optional<QStringList> supported = QStringList{"ja", "ko", "ru-RU", "en-US"};
    QStringList requests;
};

TEST(VisionOCREngine, RetriesOnlyAnEmptyOrShortAndDoubtfulReading)
{
    // The average confidence is (1 + 0.5) / 2 = 0.75, and "a b c" is short enough for a second
    // try; "a b c d" is not retried even at 0.1.
    const Lines doubtful{line("a b"), line("c", 1, 0, 0.5)};
    const Lines retried{line("retried")};
    const std::pair<std::vector<std::optional<Lines>>, QString> cases[] = {
        {{Lines{line("sure", 0, 0, 0.85F)}}, "sure"},
        {{Lines{line("a b c d", 0, 0, 0.1F)}}, "a b c d"},
        {{doubtful, retried}, "retried"},
        {{doubtful, Lines()}, "a b c"},
        {{doubtful, std::nullopt}, "a b c"},
        {{Lines(), retried}, "retried"},
        {{Lines(), Lines()}, "No text recognized in the image"},
        {{Lines{line(" \t", 0, 0, 0.1F)}}, "No text recognized in the image"},
        {{std::nullopt}, "Vision OCR failed: crashed"},
    };
    for (const auto& [passes, expected] : cases) {
        FakeRecognizer recognizer;
        recognizer.passes = passes;
        const Outcome outcome(recognizer.run());
        const auto error = outcome.error<OCRError>();
        EXPECT_EQ(error ? error->description() : outcome.get().text, expected);
        // Catches a missing retry as well as an extra one: a blank line and a failed first pass
        // both end after one request.
        EXPECT_EQ(std::size_t(recognizer.requests.size()), passes.size()) << expected.toStdString();
    }
}

TEST(VisionOCREngine, AsksForSupportedLanguagesAndAveragesTheConfidence)
{
    FakeRecognizer recognizer;
    // The blank line is dropped before averaging: (1 + 0.5) / 2 gives 0.75, whereas counting its
    // confidence of 1 would give 0.83.
    recognizer.passes.assign(5, Lines{line(" c d ", 1, 0, 0.5), line(" "), line("a b")});
    recognizer.passes[0] = Lines();
    EXPECT_EQ(await(recognizer.run()), (OCRResult{"a b c d", {line("c d", 1, 0, 0.5), line("a b")}, 0.75}));
    await(recognizer.run({"ko", "th", "en-US"}));
    await(recognizer.run({"th"}));
    recognizer.supported.reset();
    await(recognizer.run());
    // The first run takes two requests because its first reading is empty, and the retry leaves
    // out "ja". Unsupported "th" is filtered out, falling back to the defaults if nothing remains;
    // without a list of supported languages, none are requested.
    EXPECT_THAT(recognizer.requests,
                ElementsAre("en-US ru-RU ja", "en-US ru-RU", "ko en-US", "en-US ru-RU ja", ""));
}

} // namespace
} // namespace quillory
