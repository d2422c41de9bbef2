#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/Enumerations.h"

namespace railguard {

// Names one installable item: its kind and its id within that kind (module ids and cargo
// ids are separate number spaces).
class PlugableKey {
public:
    constexpr PlugableKey() = default;
    constexpr PlugableKey(railguard::SlotType slotType, std::int32_t id) : slotType_(slotType), id_(id) {}

    constexpr railguard::SlotType SlotType() const { return slotType_; }
    constexpr std::int32_t ID() const { return id_; }
    constexpr bool operator==(const PlugableKey&) const = default;

    // "Module 3".
    std::string ToString() const;

    template <class V>
    void VisitFields(V& v) {
        v("slotType", slotType_);
        v("id", id_);
    }

private:
    railguard::SlotType slotType_ = railguard::SlotType::Module;
    std::int32_t id_ = 0;
};

}  // namespace railguard

template <>
struct std::hash<railguard::PlugableKey> {
    std::size_t operator()(const railguard::PlugableKey& key) const noexcept {
        return (static_cast<std::size_t>(key.SlotType()) * 0x9E3779B97F4A7C15ull) ^
               static_cast<std::size_t>(static_cast<std::uint32_t>(key.ID()));
    }
};
