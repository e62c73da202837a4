#pragma once

namespace quillory {

/// Tells assistive technology what our own controls are. Calling it again does nothing.
void installSettingsAccessibility();

} // namespace quillory
