/*
 * Fills the description panel with the name and text of a carriage template, or with "Empty" and
 * no text; without a UI element both calls do nothing.
 */
#include "hangar/CarriageDescription.h"

#include "data/CarriageTemplateData.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<CarriageDescription> kRegistration("CarriageDescription");
}

void CarriageDescription::Set(const CarriageTemplateData& data) {
    if (uiElement) {
        uiElement->Set(data.Name(), data.Description());
    }
}

void CarriageDescription::SetEmpty() {
    if (uiElement) {
        uiElement->Set("Empty", "");
    }
}

}  // namespace railguard
