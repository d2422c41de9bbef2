/*
 * Filters the authored trains down to the active ones for callers, while validation walks the full
 * list, inactive trains included.
 */
#include "data/TrainPresets.h"

#include "data/TrainTemplateCheck.h"
#include "platform/content/AssetRegistration.h"

namespace railguard {

namespace {
const platform::AssetRegistration<TrainPresets> kRegistration("TrainPresets");
}  // namespace

std::vector<const InitialTrainTemplate*> TrainPresets::Trains() const {
    std::vector<const InitialTrainTemplate*> active;
    for (const InitialTrainTemplate& t : trains_) {
        if (t.IsActive()) {
            // Points into trains_, so the returned list holds only while this asset lives and its
            // vector stays unchanged.
            active.push_back(&t);
        }
    }
    return active;
}

void TrainPresets::Validate(const platform::AssetDatabase& assets, platform::ContentErrors& errors) const {
    for (std::size_t i = 0; i < trains_.size(); ++i) {
        CheckTrainTemplate(trains_[i], assets, File(), platform::JsonPointerAppend("/trains", i), errors);
    }
}

}  // namespace railguard
