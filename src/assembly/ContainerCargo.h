#pragma once

#include "combat/CarriageItem.h"
#include "data/CargoData.h"

namespace railguard {

// A container standing in a cargo slot; it has no behaviour of its own.
class ContainerCargo : public CarriageItem<ContainerCargoData> {
public:
    template <class V>
    void VisitFields(V&) {}

    void ShowHUD(bool) override {}

protected:
    void Setup() override {}
};

}  // namespace railguard
