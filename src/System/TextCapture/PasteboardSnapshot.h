#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace quillory {

/// What the clipboard held, in every format that its owner offered.
struct PasteboardSnapshot {
    /// The format that password managers add to what they copy.
    static constexpr const char* secretHint = "x-kde-passwordManagerHint";

    struct Representation {
        /// The name under which it is asked for.
        QByteArray format;
        /// How the owner labelled the data, and the width of its units in bits.
        QByteArray type;
        int unitBits = 8;
        QByteArray data;

        bool marksSecret() const { return format == secretHint; }

        bool operator==(const Representation&) const = default;
    };

    /// In the owner's order of preference.
    std::vector<Representation> representations;
    qint64 initialChangeCount = 0;

    bool operator==(const PasteboardSnapshot&) const = default;
};

} // namespace quillory
