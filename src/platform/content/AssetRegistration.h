#pragma once

#include <string>
#include <utility>

#include "platform/content/Asset.h"
#include "platform/content/FieldReader.h"
#include "platform/content/PolymorphicTypes.h"

namespace platform {

// Registers an asset type under the name its files give as "type"; put one in the type's
// .cpp:  static const platform::AssetRegistration<LocomotiveCollection>
// kRegistration("LocomotiveCollection");
template <class T>
struct AssetRegistration {
    explicit AssetRegistration(std::string name) : registration(std::move(name)) {}
    PolymorphicRegistration<Asset, T> registration;
};

}  // namespace platform
