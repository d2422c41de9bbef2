/*
 * Registers the starting train under its asset type name and hands its validation to
 * CheckTrainTemplate, with /train as the place errors refer to.
 */
#include "data/InitialTrain.h"

#include "data/TrainTemplateCheck.h"
#include "platform/content/AssetRegistration.h"

namespace railguard {

namespace {
const platform::AssetRegistration<InitialTrain> kRegistration("InitialTrain");
}  // namespace

void InitialTrain::Validate(const platform::AssetDatabase& assets, platform::ContentErrors& errors) const {
    CheckTrainTemplate(train_, assets, File(), "/train", errors);
}

}  // namespace railguard
