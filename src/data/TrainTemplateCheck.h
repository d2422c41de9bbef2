#pragma once

#include <string>

#include "data/InitialTrainTemplate.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/ContentError.h"

namespace railguard {

// Content checks of an authored train against the collections of the same content: its
// locomotive, carriages and items exist exactly once, no slot index is given twice in one
// carriage, and each item is of the kind and size of its slot.
void CheckTrainTemplate(const InitialTrainTemplate& train, const platform::AssetDatabase& assets,
                        const std::string& file, const std::string& pointer, platform::ContentErrors& errors);

}  // namespace railguard
