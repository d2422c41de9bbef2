#pragma once

#include "data/PlugableKey.h"

namespace railguard {

// The runtime data of anything that can be installed in a carriage slot.
class IPlugable {
public:
    virtual ~IPlugable() = default;
    virtual PlugableKey Key() const = 0;
};

}  // namespace railguard
