#include "System/TextCapture/MaskedPassword.h"

#include <QList>
#include <algorithm>

namespace quillory {

bool isMaskedPassword(const QString& text)
{
    constexpr qsizetype shortestRepeat = 4;
    const QList<uint> characters = text.toUcs4();
    const bool isRepeat =
        characters.size() >= shortestRepeat &&
        std::ranges::all_of(characters, [&](uint character) { return character == characters.first(); });
    return isRepeat ||
           std::ranges::all_of(text, [](QChar character) { return QStringView(u"•●*").contains(character); });
}

} // namespace quillory
