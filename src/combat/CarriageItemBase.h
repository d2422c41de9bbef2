#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Component.h"

namespace railguard {

class IPlugable;

// The scene side of anything installed in a carriage slot (modules and cargo): it is given
// its runtime data and can show or hide its heads-up display.
class CarriageItemBase : public platform::Behaviour {
public:
    // None for the base.
    virtual std::shared_ptr<IPlugable> Data() const { return nullptr; }
    virtual void Init(std::shared_ptr<IPlugable> data) = 0;
    virtual void ShowHUD(bool active) = 0;

protected:
    // The unqualified name of a type ("ContainerCargoData"), for error messages.
    static std::string TypeName(const std::type_info& type);
};

}  // namespace railguard
