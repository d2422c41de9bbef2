/*
 * Counts a definition tree by recursion: a root with two childless children gives 3.
 */
#include "platform/content/ObjectDef.h"

namespace platform {

std::size_t ObjectDef::CountObjects() const {
    std::size_t count = 1;
    for (const ObjectDef& child : children) {
        count += child.CountObjects();
    }
    return count;
}

}  // namespace platform
