#pragma once

#include <cstdint>
#include <memory>

#include "data/CargoData.h"
#include "data/Enumerations.h"
#include "data/IPlugable.h"
#include "data/ModuleData.h"

namespace railguard {

// One place for one item on a carriage. An item fits only a slot of its own kind and size
// (CanInstall); Install does not ask CanInstall, so callers test first.
class SlotData {
public:
    virtual ~SlotData() = default;

    std::int32_t PositionIndex() const { return positionIndex_; }
    virtual railguard::SlotType SlotType() const = 0;
    virtual std::shared_ptr<IPlugable> Item() const = 0;
    virtual bool IsEmpty() const { return Item() == nullptr; }
    // Whether the item fits; what the slot holds now does not matter.
    virtual bool CanInstall(const IPlugable* item) const = 0;
    // Replaces what the slot holds; an item of the other kind leaves the slot empty.
    virtual void Install(std::shared_ptr<IPlugable> item) = 0;
    virtual void Uninstall() = 0;

protected:
    explicit SlotData(std::int32_t positionIndex) : positionIndex_(positionIndex) {}

private:
    std::int32_t positionIndex_;
};

class ModuleSlotData final : public SlotData {
public:
    ModuleSlotData(railguard::ModuleSlotType moduleSlotType, std::int32_t positionIndex)
        : SlotData(positionIndex), moduleSlotType_(moduleSlotType) {}

    railguard::SlotType SlotType() const override { return railguard::SlotType::Module; }
    railguard::ModuleSlotType ModuleSlotType() const { return moduleSlotType_; }
    const std::shared_ptr<ModuleData>& Module() const { return module_; }
    std::shared_ptr<IPlugable> Item() const override { return module_; }
    bool CanInstall(const IPlugable* item) const override;
    void Install(std::shared_ptr<IPlugable> item) override;
    void Uninstall() override { module_.reset(); }

private:
    railguard::ModuleSlotType moduleSlotType_;
    std::shared_ptr<ModuleData> module_;
};

class CargoSlotData final : public SlotData {
public:
    CargoSlotData(railguard::CargoSlotType cargoSlotType, std::int32_t positionIndex)
        : SlotData(positionIndex), cargoSlotType_(cargoSlotType) {}

    railguard::SlotType SlotType() const override { return railguard::SlotType::Cargo; }
    railguard::CargoSlotType CargoSlotType() const { return cargoSlotType_; }
    const std::shared_ptr<CargoData>& Cargo() const { return cargo_; }
    std::shared_ptr<IPlugable> Item() const override { return cargo_; }
    bool CanInstall(const IPlugable* item) const override;
    void Install(std::shared_ptr<IPlugable> item) override;
    void Uninstall() override { cargo_.reset(); }

private:
    railguard::CargoSlotType cargoSlotType_;
    std::shared_ptr<CargoData> cargo_;
};

}  // namespace railguard
