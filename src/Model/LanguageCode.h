#pragma once

#include <QString>

namespace quillory {

/// A language as the pipeline passes it: any string, compared exactly.
struct LanguageCode {
    QString rawValue;

    /// The source that asks the provider to detect the language.
    static LanguageCode automatic() { return {QStringLiteral("auto")}; }
    bool isAutomatic() const { return *this == automatic(); }

    bool operator==(const LanguageCode&) const = default;
};

} // namespace quillory
