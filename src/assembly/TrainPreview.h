#pragma once

#include <cstdint>
#include <vector>

#include "assembly/TrainConstructor.h"
#include "data/InitialTrainTemplate.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/vcam/VirtualCamera.h"

namespace railguard {

class Train;

// A view of trains for looking at them: builds each authored train with the real
// constructor under its holder when the scene starts and sets it running along +z.
class TrainPreview : public platform::Behaviour {
public:
    struct Entry {
        InitialTrainTemplate train;
        std::int32_t team = 1;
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
    // Follows the first train's look point; may be none.
    platform::Ref<platform::VirtualCamera> camera;

    template <class V>
    void VisitFields(V& v) {
        v("constructor", constructor);
        v("trains", trains);
        v("camera", camera);
    }

    // The trains built, in the order of `trains`; a train that could not be built is left
    // out (its content error is logged).
    const std::vector<platform::Ref<Train>>& Built() const { return built_; }

    void OnStart() override;

private:
    std::vector<platform::Ref<Train>> built_;
};

}  // namespace railguard
