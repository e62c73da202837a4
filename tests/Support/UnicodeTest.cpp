/*
 * Pins text helpers to Unicode scalars and graphemes, line ends, trimming and strict decoding.
 */
#include "Support/Unicode.h"
#include "support/Testing.h"

namespace quillory {
namespace {

TEST(Unicode, CountsScalarsAndCharactersRatherThanUnits)
{
    // Seven UTF-16 units hold five scalars, seen as two characters: an accented e and one joined
    // emoji.
    const QString text = QString::fromUtf8("e\u0301\U0001F469\u200D\U0001F4BB");
    EXPECT_EQ(unicode::scalarCount(text), 5);
    EXPECT_EQ(unicode::graphemes(text).size(), 2);
    EXPECT_TRUE(unicode::containsLetter("1\U00020000"));
    EXPECT_FALSE(unicode::containsLetter("12 — \U0001F4BB"));
}

TEST(Unicode, TrimsAndDecodes)
{
    EXPECT_EQ(unicode::normalized("\u00A0\r\n a\r\nb\rc \u2028"), "a\nb\rc");
    EXPECT_EQ(unicode::trimmedOfSpaces("\t\u2003a\n "), "a\n");
    EXPECT_EQ(unicode::decodeUtf8("да"), "да");
    // D0 opens a two-byte sequence that ends too early.
    EXPECT_EQ(unicode::decodeUtf8("a\xD0"), std::nullopt);
}

} // namespace
} // namespace quillory
