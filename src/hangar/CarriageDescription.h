#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/UIElementDescription.h"

namespace railguard {

class CarriageTemplateData;

// The hangar panel naming and describing the selected carriage's template.
class CarriageDescription : public platform::Behaviour {
public:
    platform::Ref<UIElementDescription> uiElement;

    template <class V>
    void VisitFields(V& v) {
        v("uiElement", uiElement);
    }

    void Set(const CarriageTemplateData& data);
    // Shown for an empty place.
    void SetEmpty();
};

}  // namespace railguard
