/*
 * Feeds JSON bodies to parse and compares the joined translation, source language and word details
 * it returns. A wrongly typed value in the dictionary part costs just the word details, while one
 * in the sentences or the language throws.
 */
#include "Translation/Google/GoogleGTXResponseParser.h"
#include "Model/TranslationError.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using GoogleGTXResponseParser::parse;
using GoogleGTXResponseParser::ParsedResult;

TEST(GoogleGTXResponseParser, JoinsSentencesAndFindsThePhoneticForm)
{
    EXPECT_EQ(parse(R"({"sentences":[{"trans":"a, "},{"trans":null},{"trans":"b"}],"src":" zh-CN "})"),
              (ParsedResult{"a, b", LanguageCode{"zh-Hans"}}));
    // Slashes are added unless the form is already enclosed in a matching pair, so the unclosed
    // [kat becomes /[kat/. A blank form is passed over.
    for (const auto& [given, shown] :
         {std::pair{" kat ", "/kat/"}, {"/kat/", "/kat/"}, {"[kat]", "[kat]"}, {"[kat", "/[kat/"}}) {
        const QByteArray body =
            R"({"src":"","sentences":[{"trans":"a","src_translit":" "},{"src_translit":")" +
            QByteArray(given) + "\"}]}";
        EXPECT_EQ(parse(body), (ParsedResult{"a", std::nullopt, WordDetails{shown}}));
    }
}

TEST(GoogleGTXResponseParser, GroupsMeaningsByPartOfSpeech)
{
    // English and Russian labels merge into one noun group, where e followed by U+0301 equals the
    // composed letter and is dropped as a duplicate. Words come from entry where terms hold
    // nothing but blanks, as for Phrase.
    const auto result = parse(R"({"sentences":[{"trans":"a"}],"dict":[
        {"pos":"Noun","terms":[" \u00e9 ","b","b"],"entry":[{"word":"unused"}]},
        {"pos":"Phrase","terms":[" "],"entry":[{"score":0.5},{"word":"b"}]},
        {"pos":"Существительное","terms":["e\u0301","c"]},
        {"pos":"verb","terms":[]}, {"pos":" ","terms":["x"]}, {"terms":["x"]}]})");
    EXPECT_EQ(result.wordDetails,
              (WordDetails{std::nullopt, {{"noun", {"\u00e9", "b", "c"}}, {"phrase", {"b"}}}}));

    // One faulty group discards the sound noun group too.
    EXPECT_EQ(
        parse(R"({"sentences":[{"trans":"a"}],"dict":[{"pos":"noun","terms":["b"]},{"pos_enum":"1"}]})"),
        ParsedResult{"a"});
}

TEST(GoogleGTXResponseParser, TellsAnEmptyReplyFromAMalformedOne)
{
    // Missing text makes an empty reply; a value of the wrong type, such as a number for src,
    // makes a malformed one.
    const std::pair<const char*, TranslationError> cases[] = {
        {"", TranslationError::emptyResponse()},
        {"{}", TranslationError::emptyResponse()},
        {R"({"sentences":[{"trans":""},{"src_translit":"a"}]})", TranslationError::emptyResponse()},
        {R"({"sentences":[{"trans":"a","backend":"1"}]})", TranslationError::invalidResponse()},
        {R"({"sentences":[{"trans":"a"}],"src":1})", TranslationError::invalidResponse()},
    };
    for (const auto& [body, error] : cases)
        EXPECT_THAT([&] { parse(body); }, testing::Throws<TranslationError>(testing::Eq(error))) << body;
}

} // namespace
} // namespace quillory
