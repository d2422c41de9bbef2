#pragma once

#include <memory>
#include <utility>

#include "abilities/ICarriageAbility.h"
#include "platform/core/Component.h"

namespace railguard {

// Base of the abilities a carriage carries itself (barrages, sticky bombs): holds the shared
// ability data it is readied with when the carriage sets it up for its side.
template <class T>
class CarriageAbility : public platform::Behaviour, public ICarriageAbility {
public:
    ~CarriageAbility() override = 0;

    const std::shared_ptr<const T>& Data() const { return data_; }
    void Init(std::shared_ptr<const T> data) { data_ = std::move(data); }
    using ICarriageAbility::Init;

private:
    std::shared_ptr<const T> data_;
};

template <class T>
CarriageAbility<T>::~CarriageAbility() = default;

}  // namespace railguard
