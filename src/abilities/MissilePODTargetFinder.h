#pragma once

#include "combat/IEnabled.h"
#include "data/Team.h"
#include "platform/core/Component.h"

namespace railguard {

class ITargetable;

// Picks the missile pod's target: the most recently listed living enemy carriage. Modules
// and bombs are never chosen.
class MissilePODTargetFinder : public platform::Behaviour, public IEnabled {
public:
    template <class V>
    void VisitFields(V&) {}

    void Init(railguard::Team team) { team_ = team; }
    // None when no enemy carriage is alive and shown.
    ITargetable* GetTarget() const;
    // The query answers all the same.
    void Enable(bool value) override { SetEnabled(value); }

    railguard::Team Team() const { return team_; }

private:
    railguard::Team team_;
};

}  // namespace railguard
