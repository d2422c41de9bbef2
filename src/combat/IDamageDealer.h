#pragma once

namespace railguard {

class DamageData;

// Something whose contact hurts: the damage record a contact inflicts.
class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;
    virtual DamageData& Damage() = 0;
};

}  // namespace railguard
