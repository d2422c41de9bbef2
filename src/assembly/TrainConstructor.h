#pragma once

#include <memory>

#include "data/CarriageCollection.h"
#include "data/LocomotiveCollection.h"
#include "data/PlugableCollection.h"
#include "data/Team.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"

namespace platform {
class Transform;
}

namespace railguard {

class InitialTrainTemplate;
class Train;
class TrainData;

// Turns an authored train into runtime data, and runtime data into a scene train, from the
// three content collections. Every call builds entirely new objects.
class TrainConstructor : public platform::Component {
public:
    platform::AssetRef<platform::Prototype> trainPrototype;
    platform::AssetRef<railguard::LocomotiveCollection> locomotiveCollection;
    platform::AssetRef<railguard::CarriageCollection> carriageCollection;
    platform::AssetRef<railguard::PlugableCollection> plugableCollection;

    template <class V>
    void VisitFields(V& v) {
        v("trainPrototype", trainPrototype);
        v("locomotiveCollection", locomotiveCollection);
        v("carriageCollection", carriageCollection);
        v("plugableCollection", plugableCollection);
    }

    // Items are installed as the template says; an item of the wrong kind for its slot
    // leaves it empty and entries naming no slot are ignored. The energy budget is not
    // checked. An id the collections do not hold exactly once, or two entries of one
    // carriage for the same slot, throw platform::ContentException.
    std::shared_ptr<TrainData> GetTrainData(Team team,
                                            const InitialTrainTemplate& initialTrainTemplate) const;
    // A new train under `holder`, built and coupled, holding this very data. When the build
    // fails (platform::ContentException) nothing of the train is left behind.
    Train& CreateTrain(std::shared_ptr<TrainData> trainData, platform::Transform* holder) const;

    const railguard::LocomotiveCollection& LocomotiveCollection() const;
    const railguard::CarriageCollection& CarriageCollection() const;
    const railguard::PlugableCollection& PlugableCollection() const;
};

}  // namespace railguard
