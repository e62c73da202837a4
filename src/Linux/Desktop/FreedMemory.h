#pragma once

#include <malloc.h>

namespace quillory {

/// Hands the heap's free pages back to the system. The allocator would keep those of every picture and
/// clipboard that a request went through, for as long as the program lives.
inline void returnFreedMemory()
{
    malloc_trim(0);
}

} // namespace quillory
