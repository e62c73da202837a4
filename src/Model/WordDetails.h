#pragma once

#include <QStringList>
#include <optional>

namespace quillory {

struct PartOfSpeech {
    QString posName;
    QStringList meanings;

    bool operator==(const PartOfSpeech&) const = default;
};

/// The dictionary data of a single word.
struct WordDetails {
    std::optional<QString> phonetic;
    QList<PartOfSpeech> partsOfSpeech;

    bool operator==(const WordDetails&) const = default;
};

} // namespace quillory
