// A train constructor builds from its prototype and collections and fails without them, so
// the checker reports what it would fail on: an asset not set, or a train prototype whose
// root has no Train.
#include "assembly/Train.h"
#include "assembly/TrainConstructor.h"
#include "platform/content/ComponentCheck.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Prototype.h"

namespace railguard {

namespace {

template <class T>
void Required(const platform::AssetRef<T>& ref, const char* field,
              const platform::ComponentCheckContext& context) {
    if (!ref) {
        context.Error(std::string("/") + field, "the train constructor needs this asset to build trains");
    }
}

void CheckTrainConstructor(const TrainConstructor& constructor,
                           const platform::ComponentCheckContext& context) {
    Required(constructor.trainPrototype, "trainPrototype", context);
    Required(constructor.locomotiveCollection, "locomotiveCollection", context);
    Required(constructor.carriageCollection, "carriageCollection", context);
    Required(constructor.plugableCollection, "plugableCollection", context);
    if (!constructor.trainPrototype || constructor.trainPrototype->Broken()) {
        return;
    }
    for (const platform::ComponentDef& c : constructor.trainPrototype->Root().components) {
        if (c.type && c.type->type == typeid(Train)) {
            return;
        }
    }
    context.Error("/trainPrototype", "the root object of " + constructor.trainPrototype->File() +
                                         " has no 'Train' component, so no train can be built from it");
}

const platform::ComponentCheckRegistration<TrainConstructor> kCheck(&CheckTrainConstructor);

}  // namespace

}  // namespace railguard
