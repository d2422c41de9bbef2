/*
 * Makes spare items in two steps: records from the templates, then one hidden object for each
 * record. The item's key links the steps, and both keep the input order.
 */
#include "assembly/PlugableFactory.h"

#include "combat/CarriageItemBase.h"
#include "data/IPlugable.h"
#include "data/PlugableCollection.h"
#include "platform/content/ContentError.h"
#include "platform/content/Prototype.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace railguard {

std::vector<std::shared_ptr<IPlugable>> PlugableFactory::GetAvailablePlugablesData(Team team) const {
    std::vector<std::shared_ptr<IPlugable>> result;
    for (const PlugableTemplateData* itemTemplate : plugableCollection_->Items()) {
        // Fetched again by key, the same lookup CreateItems uses, so a record and its object come
        // from the same template.
        result.push_back(plugableCollection_->GetItem(itemTemplate->Key()).GetData(team));
    }
    return result;
}

std::vector<CarriageItemBase*> PlugableFactory::CreateItems(
    const std::vector<std::shared_ptr<IPlugable>>& plugables, platform::Transform& holder) const {
    std::vector<CarriageItemBase*> result;
    for (const auto& data : plugables) {
        const PlugableTemplateData& itemTemplate = plugableCollection_->GetItem(data->Key());
        const platform::Prototype* prototype = itemTemplate.Prototype();
        if (!prototype) {
            throw platform::ContentException(
                {{data->Key().ToString(), "/prototype", "no prototype to build from"}});
        }
        auto& item = prototype->Instantiate<CarriageItemBase>(holder.GetEngine(), &holder);
        try {
            item.Init(data);
        } catch (...) {
            // The new object already hangs under the holder, so a failed Init must remove it or a
            // half-made item would stay in the scene. The bare throw passes the original exception
            // on unchanged.
            holder.GetEngine().DestroyImmediate(item.GetSceneObject());
            throw;
        }
        item.GetSceneObject().SetActive(false);
        result.push_back(&item);
    }
    return result;
}

}  // namespace railguard
