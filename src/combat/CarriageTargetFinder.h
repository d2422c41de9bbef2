#pragma once

#include "combat/TargetFinder.h"

namespace railguard {

// A target finder that accepts enemy carriages only, never their modules.
class CarriageTargetFinder : public TargetFinder {
public:
    bool CanSetTarget(const ITargetable* target) const override;
};

}  // namespace railguard
