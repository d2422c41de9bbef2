#pragma once

namespace railguard {

// Marks the component that makes an object a carriage, as against an item it carries, so
// that combat can tell the two apart without knowing how trains are assembled.
class ICarriage {
public:
    virtual ~ICarriage() = default;
};

}  // namespace railguard
