#pragma once

#include <QString>

namespace quillory {

/// The models name keys by their glyphs and engines by their stored names. Views pass those texts through
/// here, so that the user reads the keys of this keyboard and the engines that did the work.
namespace PlatformWording {

/// A key or a combination: "⌘R" is "Ctrl+R", "⌥⇧ ␣" is "Alt+Shift+Space".
QString keys(const QString& glyphs);

/// A provider's name or a source label: "Vision · Apple Translation" is "Tesseract · Apertium".
QString engines(const QString& label);

} // namespace PlatformWording

} // namespace quillory
