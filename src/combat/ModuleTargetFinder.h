#pragma once

#include "combat/TargetFinder.h"

namespace railguard {

// A target finder that accepts enemy modules (carriage items) only, never carriages.
class ModuleTargetFinder : public TargetFinder {
public:
    bool CanSetTarget(const ITargetable* target) const override;
};

}  // namespace railguard
