#pragma once

#include "Support/Task.h"

#include <QByteArray>
#include <QStringList>

namespace quillory {

struct TesseractLanguage {
    enum class Script { latin, cyrillic, ideographic };

    const char* identifier;
    /// As the language recogniser names it.
    const char* code;
    const char* model;
    Script script;
    /// A model of the whole script, which reads some typefaces better than the language's own; none if it is
    /// not installed. Both are tried, and the more confident reading is kept.
    const char* scriptModel = nullptr;
};

/// Runs the `tesseract` command and yields its output. Throws OCRError.
Task<QByteArray> runTesseract(QStringList arguments, QByteArray input, std::stop_token stop);

} // namespace quillory
