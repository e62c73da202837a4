/*
 * Checks how Mac shortcut glyphs and engine names are reworded for this platform. Both tests are
 * tables of text conversions without shared state.
 */
#include "Platform/PlatformWording.h"
#include "support/Testing.h"

namespace quillory {
namespace {

TEST(PlatformWording, NamesTheKeysOfThisKeyboard)
{
    // ⌘ becomes Ctrl and ⌃ becomes Super, and the modifiers are reordered: ⌘ comes last in ⌃⌥⇧⌘,
    // yet Ctrl stands second.
    const std::pair<QString, QString> cases[]{
        {"⌘R", "Ctrl+R"}, {"⇧⏎", "Shift+Enter"},
        {"esc", "Esc"},   {"⌥ A", "Alt+A"},
        {"F5", "F5"},     {"⌃⌥⇧⌘ ␣", "Super+Ctrl+Alt+Shift+Space"},
        {"⌘", "Ctrl"},    {"", ""},
    };
    for (const auto& [glyphs, expected] : cases)
        EXPECT_EQ(PlatformWording::keys(glyphs), expected);
}

TEST(PlatformWording, CreditsOurEnginesAndLeavesOtherNamesAlone)
{
    // A name is replaced only as a whole part between dots, so Vision Board stays.
    const std::pair<QString, QString> cases[]{
        {"Vision · Apple Translation", "Tesseract · Apertium"},
        {"Vision · Google", "Tesseract · Google"},
        {"Vision Board", "Vision Board"},
    };
    for (const auto& [label, expected] : cases)
        EXPECT_EQ(PlatformWording::engines(label), expected);
}

} // namespace
} // namespace quillory
