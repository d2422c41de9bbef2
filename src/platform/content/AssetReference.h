#pragma once

#include <string>

namespace platform {

class Asset;

// One reference by name from an asset's content to another asset, and the JSON pointer of
// the field that holds it.
struct AssetReference {
    const Asset* target;
    std::string pointer;
};

}  // namespace platform
