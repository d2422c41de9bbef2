#pragma once

namespace railguard {

// What the battle asks of the player's weapon and target selection: when selecting is
// allowed, and dropping the current selection with its marks when a fight ends.
class IBattleSelection {
public:
    virtual ~IBattleSelection() = default;
    virtual bool CanSelect() const = 0;
    virtual void SetCanSelect(bool value) = 0;
    virtual void Deselect() = 0;
};

}  // namespace railguard
