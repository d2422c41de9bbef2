#pragma once

#include <cassert>
#include <string>
#include <utility>

namespace platform {

// A reference from content to another asset, authored as the asset's name
// ("prototypes/projectiles/shell"). The asset database owns the target and outlives it.
template <class T>
class AssetRef {
public:
    using AssetType = T;

    AssetRef() = default;
    AssetRef(std::string name, const T* asset) : name_(std::move(name)), asset_(asset) {}

    const T* Get() const { return asset_; }
    const T* operator->() const {
        assert(asset_ && "dereferencing an empty asset reference");
        return asset_;
    }
    const T& operator*() const { return *operator->(); }
    explicit operator bool() const { return asset_ != nullptr; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    const T* asset_ = nullptr;
};

}  // namespace platform
