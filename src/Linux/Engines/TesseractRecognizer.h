#pragma once

#include "System/OCR/TextRecognizing.h"

namespace quillory {

class TesseractRecognizer final : public TextRecognizing {};

} // namespace quillory
