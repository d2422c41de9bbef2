#pragma once

#include "platform/core/Component.h"

namespace railguard {

// One scenery tile; its position is its centre and `length` its extent along z.
class Environment : public platform::Behaviour {
public:
    float length = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("length", length);
    }

    float Length() const { return length; }
};

}  // namespace railguard
