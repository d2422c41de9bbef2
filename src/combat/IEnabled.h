#pragma once

namespace railguard {

// A component whose working part can be switched off; switching off every one of them on an
// object is how a carriage or module enters its dead state.
class IEnabled {
public:
    virtual ~IEnabled() = default;
    virtual void Enable(bool value) = 0;
};

}  // namespace railguard
