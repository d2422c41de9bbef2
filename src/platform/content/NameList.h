#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Names joined with ", " in alphabetical order, so messages listing the valid choices do not
// depend on the order in which types registered.
inline std::string SortedNameList(std::vector<std::string_view> names) {
    std::sort(names.begin(), names.end());
    std::string joined;
    for (std::string_view name : names) {
        joined += joined.empty() ? "" : ", ";
        joined += name;
    }
    return joined;
}

}  // namespace platform
