// The trains a preview builds are checked like every other authored train, at their place in
// the scene file.
#include "assembly/TrainPreview.h"
#include "data/TrainTemplateCheck.h"
#include "platform/content/ComponentCheck.h"

namespace railguard {

namespace {

void CheckTrainPreview(const TrainPreview& preview, const platform::ComponentCheckContext& context) {
    for (std::size_t i = 0; i < preview.trains.size(); ++i) {
        const std::string pointer = platform::JsonPointerAppend(
            platform::JsonPointerAppend(platform::JsonPointerAppend(context.pointer, "trains"), i), "train");
        CheckTrainTemplate(preview.trains[i].train, context.assets, context.file, pointer, context.errors);
    }
}

const platform::ComponentCheckRegistration<TrainPreview> kCheck(&CheckTrainPreview);

}  // namespace

}  // namespace railguard
