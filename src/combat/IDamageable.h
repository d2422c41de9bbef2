#pragma once

namespace railguard {

class DamageData;

// Something that takes hits. The record is taken by reference: its amount is rolled once and
// cached in that very record, so the same record always deals the same amount.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(DamageData& damageData) = 0;
};

}  // namespace railguard
