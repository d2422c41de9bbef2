#pragma once

#include "platform/core/Component.h"

namespace railguard {

// Marks an item attachment point of a carriage: installed items hang under its transform.
class ModuleSlot : public platform::Component {
public:
    template <class V>
    void VisitFields(V&) {}
};

}  // namespace railguard
