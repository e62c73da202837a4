/*
 * Swaps stored glyphs and engine names for this desktop's words by exact lookup in constant
 * tables; text that no table lists comes back unchanged.
 */
#include "Platform/PlatformWording.h"

#include <QStringList>
#include <utility>

namespace quillory {

namespace {

using Wording = std::pair<QStringView, QStringView>;

/// In the order in which this desktop spells a combination.
constexpr Wording modifierNames[]{{u"⌃", u"Super"}, {u"⌘", u"Ctrl"}, {u"⌥", u"Alt"}, {u"⇧", u"Shift"}};
constexpr Wording keyNames[]{{u"⏎", u"Enter"},     {u"↩", u"Enter"},  {u"⇥", u"Tab"}, {u"␣", u"Space"},
                             {u"⌫", u"Backspace"}, {u"⌦", u"Delete"}, {u"⎋", u"Esc"}, {u"esc", u"Esc"}};
constexpr Wording engineNames[]{{u"Apple Translation", u"Apertium"}, {u"Vision", u"Tesseract"}};

QString reworded(const QString& text, const auto& table)
{
    for (const auto& [stored, shown] : table) {
        if (text == stored)
            return shown.toString();
    }
    return text;
}

} // namespace

QString PlatformWording::keys(const QString& glyphs)
{
    QStringList names;
    QString key = glyphs;
    // Names come out in table order, whatever the order of the glyphs: "⇧⌘R" gives "Ctrl+Shift+R".
    for (const auto& [glyph, name] : modifierNames) {
        if (key.contains(glyph)) {
            names << name.toString();
            // This removes a single UTF-16 unit, so each glyph in modifierNames must be one unit
            // long.
            key.remove(glyph.front());
        }
    }
    // The rest is the key itself. Trimming drops the space in "⌥⇧ ␣", and modifiers alone leave
    // nothing, so that no "+" trails.
    if (key = key.trimmed(); !key.isEmpty())
        names << reworded(key, keyNames);
    return names.join('+');
}

QString PlatformWording::engines(const QString& label)
{
    // Whole names only: the label may be an application's, such as "Vision Board".
    const QString separator = QStringLiteral(" · ");
    QStringList names = label.split(separator);
    for (QString& name : names)
        name = reworded(name, engineNames);
    return names.join(separator);
}

} // namespace quillory
