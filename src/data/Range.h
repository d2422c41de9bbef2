#pragma once

#include <cstdint>

namespace railguard {

// A closed interval of integers: a damage roll includes both bounds; also the ejection
// force of spent casings.
struct Range {
    std::int32_t min = 0;
    std::int32_t max = 0;

    template <class V>
    void VisitFields(V& v) {
        v("min", min);
        v("max", max);
    }
};

}  // namespace railguard
