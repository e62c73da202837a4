/*
 * Fills BundleInfo by position, so the macros must keep the order of its members.
 */
#include "Platform/BundleInfo.h"

#include "Product.h"

namespace quillory {

BundleInfo BundleInfo::main()
{
    return {QUILLORY_VERSION, QUILLORY_BUILD, QUILLORY_CHANNEL, QUILLORY_UPDATE_KEY};
}

} // namespace quillory
