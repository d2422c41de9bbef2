#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace railguard {

// The name and description of whatever a screen presents (a carriage, a module).
class UIElementDescription : public platform::Behaviour {
public:
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> descriptionText;

    template <class V>
    void VisitFields(V& v) {
        v("nameText", nameText);
        v("descriptionText", descriptionText);
    }

    void Set(const std::string& name, const std::string& description);
};

}  // namespace railguard
