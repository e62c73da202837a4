/*
 * Names the two system permissions that the program tells apart.
 */
#pragma once

namespace quillory {

enum class SystemPermission { accessibility, screenRecording };

} // namespace quillory
