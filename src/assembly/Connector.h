#pragma once

#include "platform/core/Component.h"

namespace railguard {

// Marks a coupling point: its transform is where a neighbour couples.
class Connector : public platform::Component {
public:
    template <class V>
    void VisitFields(V&) {}
};

}  // namespace railguard
