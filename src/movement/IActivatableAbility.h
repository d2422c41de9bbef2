#pragma once

namespace railguard {

// A passive ability the battle switches on for fights and off between them.
class IActivatableAbility {
public:
    virtual ~IActivatableAbility() = default;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
};

}  // namespace railguard
