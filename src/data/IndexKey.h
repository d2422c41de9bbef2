#pragma once

#include <cstdint>

#include "data/PlugableKey.h"

namespace railguard {

// An item's place in a carriage: the slot index (in the carriage template's slot order) and
// the key of the item installed there.
struct IndexKey {
    std::int32_t index = 0;
    PlugableKey key;

    template <class V>
    void VisitFields(V& v) {
        v("index", index);
        v("key", key);
    }
};

}  // namespace railguard
