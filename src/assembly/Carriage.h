#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "assembly/Connector.h"
#include "assembly/ModuleSlot.h"
#include "combat/CarriageItemBase.h"
#include "combat/ICarriage.h"
#include "combat/Unit.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace railguard {

class CarriageData;
class PlugableCollection;

// One carriage of a train: its coupling points, the slot points its items hang under, and
// its body's health unit. It keeps its items and its runtime data in step, and watches the
// units: when its own unit dies every module dies with it and the carriage enters the dead
// state; when every watched module unit is dead it reports that all its modules are lost.
class Carriage : public platform::Behaviour, public ICarriage {
public:
    platform::Ref<railguard::Connector> frontConnector;
    platform::Ref<railguard::Connector> rearConnector;
    // Indexed by slot position.
    std::vector<platform::Ref<ModuleSlot>> moduleSlots;
    platform::Ref<Unit> unit;

    template <class V>
    void VisitFields(V& v) {
        v("frontConnector", frontConnector);
        v("rearConnector", rearConnector);
        v("moduleSlots", moduleSlots);
        v("unit", unit);
    }

    platform::Event<> OnAllModulesAreDied;

    // Gives the unit the data's team and its very health record and readies the abilities on
    // the carriage's own object for that team; a carriage whose health is already depleted
    // enters the dead state at once.
    void Init(std::shared_ptr<CarriageData> data);
    // Builds the item objects of the data's filled slots. A missing or ambiguous item, or a
    // prototype that is not a carriage item, throws platform::ContentException.
    void ConstructModules(const PlugableCollection& plugableCollection);
    void SetPosition(glm::vec3 position);
    void ResetPosition();
    void Show(bool active);

    // None when no item is at that index.
    CarriageItemBase* GetModuleAt(int positionIndex) const;
    // None outside the slot points.
    ModuleSlot* GetModuleSlotAt(int positionIndex) const;
    // Whether the item fits the data slot's kind and size, occupied or not. An index
    // outside the data's slots throws std::out_of_range.
    bool CanInstallItem(int positionIndex, const CarriageItemBase& item) const;
    // Replaces any item at that index, in the scene and in the data, watches the item's unit
    // and hangs the item under the slot point, keeping its world placement. An index
    // outside the data's slots throws std::out_of_range and changes nothing.
    void InstallItem(int positionIndex, CarriageItemBase& item);
    // False (and none handed out) when no item is at that index. The item's object stays
    // where it is.
    bool UninstallItemAt(int positionIndex, CarriageItemBase*& uninstalledItem);
    void ShowHUD(bool active);

    const std::shared_ptr<CarriageData>& Data() const { return data_; }
    glm::vec3 Position() const { return position_; }
    const std::map<int, platform::Ref<CarriageItemBase>>& Modules() const { return modules_; }
    const std::vector<platform::Ref<Unit>>& ModuleUnits() const { return moduleUnits_; }
    // False until a module unit dies.
    bool IsAllModulesAreDead() const { return isAllModulesAreDead_; }
    railguard::Connector* FrontConnector() const { return frontConnector.Get(); }
    railguard::Connector* RearConnector() const { return rearConnector.Get(); }
    // Between the front and rear connectors, in world space.
    float Size() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Watch(int positionIndex, Unit& moduleUnit);
    // Stops watching the unit of the item installed at that index, if it had one.
    void UnwatchSlot(int positionIndex);
    void Unit_OnDie(Unit& dead);
    void ModuleUnit_OnDie(Unit& dead);
    void EnterDeadState();

    std::shared_ptr<CarriageData> data_;
    glm::vec3 position_{0.0f};
    std::map<int, platform::Ref<CarriageItemBase>> modules_;
    std::vector<platform::Ref<Unit>> moduleUnits_;
    // The watched unit of each slot's item, by slot index.
    std::map<int, platform::Ref<Unit>> slotUnits_;
    bool isAllModulesAreDead_ = false;
    platform::Ref<Unit> watchedUnit_;
};

}  // namespace railguard
