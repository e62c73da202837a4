#pragma once

#include "Platform/Language/LanguageRecognizer.h"
#include "Platform/Language/ScriptSample.h"

namespace quillory {

/// What CLD2's tables say of a sample. This is the only place that knows the library.
namespace NGramScores {

struct Score {
    LanguageCode language;
    /// A sum of logarithmic weights, comparable within one sample.
    double points = 0;
};

/// The languages that the sample's letter groups and words speak for. Only for the Latin, Cyrillic, Arabic
/// and Devanagari scripts.
QList<Score> score(const ScriptSample& sample);

/// The library's own verdict, for the other scripts.
QList<LanguageHypothesis> verdict(const ScriptSample& sample);

} // namespace NGramScores

} // namespace quillory
