/*
 * Separates speech that can't be provided from a reply without usable audio.
 */
#pragma once

namespace quillory {

enum class AudioError { unavailable, invalidResponse };

} // namespace quillory
