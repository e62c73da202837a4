#pragma once

namespace quillory {

/// Tells assistive technology what our own controls are, and keeps from it what is typed into a password
/// field. Calling it again does nothing.
void installSettingsAccessibility();

} // namespace quillory
