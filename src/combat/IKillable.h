#pragma once

namespace railguard {

// Something that can be destroyed outright.
class IKillable {
public:
    virtual ~IKillable() = default;
    virtual bool IsDead() const = 0;
    virtual void Kill() = 0;
};

}  // namespace railguard
