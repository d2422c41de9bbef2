#pragma once

#include <vector>

#include "assembly/TrainConstructor.h"
#include "data/InitialTrainTemplate.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace railguard {

class Train;

// A scene where trains stand still and fight by themselves: builds each authored train with
// the real constructor and puts every gun aboard into its fighting state, so each weapon can
// be watched against the others' units.
class FiringRange : public platform::Behaviour {
public:
    struct Entry {
        InitialTrainTemplate train;
        int team = 1;
        // The train is built under it, standing where it stands.
        platform::Ref<platform::Transform> holder;

        template <class V>
        void VisitFields(V& v) {
            v("train", train);
            v("team", team);
            v("holder", holder);
        }
    };

    platform::Ref<TrainConstructor> constructor;
    std::vector<Entry> trains;

    template <class V>
    void VisitFields(V& v) {
        v("constructor", constructor);
        v("trains", trains);
    }

    // The trains built, in the order of `trains`; a train that could not be built is left
    // out (its content error is logged).
    const std::vector<platform::Ref<Train>>& Built() const { return built_; }

    void OnStart() override;

private:
    std::vector<platform::Ref<Train>> built_;
};

}  // namespace railguard
