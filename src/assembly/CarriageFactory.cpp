/*
 * Turns carriage templates into spare stock in two steps. GetAvailableCarriagesData makes fresh
 * records from the templates, and CreateCarriages later finds each record's template again by its
 * ID and builds the scene object around that same record. Both keep the input order, so records
 * and carriages can be matched by index.
 */
#include "assembly/CarriageFactory.h"

#include <string>

#include "assembly/Carriage.h"
#include "data/CarriageCollection.h"
#include "data/CarriageData.h"
#include "data/SlotData.h"
#include "data/SlotTemplate.h"
#include "platform/content/ContentError.h"
#include "platform/content/Prototype.h"
#include "platform/core/Transform.h"

namespace railguard {

std::vector<std::shared_ptr<CarriageData>> CarriageFactory::GetAvailableCarriagesData(Team team) const {
    std::vector<std::shared_ptr<CarriageData>> result;
    for (const CarriageTemplateData* carriageTemplate : carriageCollection_->Carriages()) {
        std::vector<std::unique_ptr<SlotData>> slots;
        for (const auto& slotTemplate : carriageTemplate->Slots()) {
            slots.push_back(slotTemplate->GetData());
        }
        // The slots are held by unique_ptr and cannot be copied, so the list is moved into the
        // record, which becomes their owner.
        result.push_back(std::make_shared<CarriageData>(
            carriageTemplate->ID(), carriageTemplate->Health(), carriageTemplate->ArmorType(),
            carriageTemplate->EnergyData(), carriageTemplate->RequiredEnergy(), team, std::move(slots)));
    }
    return result;
}

// Each data must be non-null. ConstructModules is not called here, so a record with filled slots
// would still get a carriage without item objects.
std::vector<Carriage*> CarriageFactory::CreateCarriages(
    const std::vector<std::shared_ptr<CarriageData>>& carriageDatas, platform::Transform& holder) const {
    std::vector<Carriage*> result;
    for (const auto& data : carriageDatas) {
        const CarriageTemplateData& carriageTemplate = carriageCollection_->GetCarriage(data->ID());
        const platform::Prototype* prototype = carriageTemplate.Prototype();
        if (!prototype) {
            throw platform::ContentException(
                {{"carriage " + std::to_string(data->ID()), "/prototype", "no prototype to build from"}});
        }
        auto& carriage = prototype->Instantiate<Carriage>(holder.GetEngine(), &holder);
        carriage.Init(data);
        carriage.Show(false);
        result.push_back(&carriage);
    }
    return result;
}

}  // namespace railguard
