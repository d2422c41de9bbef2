/*
 * Writes a module's name and description to the panel, or the title Empty with a blank
 * description; without a panel, both calls do nothing.
 */
#include "hangar/ModuleDescription.h"

#include "data/PlugableTemplateData.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<ModuleDescription> kRegistration("ModuleDescription");
}

void ModuleDescription::Set(const PlugableTemplateData& data) {
    if (uiElement) {
        uiElement->Set(data.Name(), data.Description());
    }
}

void ModuleDescription::SetEmpty() {
    if (uiElement) {
        uiElement->Set("Empty", "");
    }
}

}  // namespace railguard
