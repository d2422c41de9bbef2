#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace railguard {

class ITargetable;

// What a gun state machine drives: a gun is shooting from the start of a shot or salvo until
// it ends, and is ready to be told to shoot again when its kind allows.
class Gun : public platform::Behaviour {
public:
    bool IsShooting() const { return isShooting_; }
    virtual bool IsReady() const = 0;
    virtual void Shoot(ITargetable& target) = 0;
    // Ends the running shot or salvo at once; what was already fired flies on.
    virtual void StopShooting() = 0;
    // The muzzle elevation in degrees a lobbed shot needs to land at a target `toTarget` away;
    // none for a gun that fires along its line of sight.
    virtual std::optional<float> AimElevation(glm::vec3 /*toTarget*/) const { return std::nullopt; }

protected:
    void SetIsShooting(bool value) { isShooting_ = value; }

private:
    bool isShooting_ = false;
};

}  // namespace railguard
