#pragma once

#include "Model/HUDFailure.h"
#include "Settings/Localization/LanguageStore.h"

namespace quillory {

namespace HUDErrorText {

/// The sentence that the HUD shows for a failure.
QString message(const HUDFailure& failure, const LanguageStore& language);

} // namespace HUDErrorText

} // namespace quillory
