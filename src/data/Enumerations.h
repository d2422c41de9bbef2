#pragma once

#include <array>
#include <string_view>

#include "platform/content/EnumNames.h"

// The enumerations of train content. Their values are the numbers content stores; content
// may also give the names.
namespace railguard {

enum class SlotType { Module = 0, Cargo = 1 };
enum class ModuleSlotType { Small = 0, Medium = 1, Large = 2 };
enum class CargoSlotType { Small = 0, Medium = 1, Large = 2 };
// Carried by templates and carriage data; no rule of the game reads it.
enum class ArmorType { None = 0, Light = 1, Medium = 2, Heavy = 3 };
// Carried by damage records; no rule of the game reads it.
enum class DamageType { Physical = 0, Explosion = 1 };
// Categories for content; no field or operation uses them.
enum class ModuleType { Gun = 0, Support = 1, Special = 2 };
enum class CarriageType { Common = 0, Combat = 1, Cargo = 2 };

}  // namespace railguard

template <>
struct platform::EnumNames<railguard::SlotType> {
    static constexpr std::array<std::string_view, 2> names{"Module", "Cargo"};
};
template <>
struct platform::EnumNames<railguard::ModuleSlotType> {
    static constexpr std::array<std::string_view, 3> names{"Small", "Medium", "Large"};
};
template <>
struct platform::EnumNames<railguard::CargoSlotType> {
    static constexpr std::array<std::string_view, 3> names{"Small", "Medium", "Large"};
};
template <>
struct platform::EnumNames<railguard::ArmorType> {
    static constexpr std::array<std::string_view, 4> names{"None", "Light", "Medium", "Heavy"};
};
template <>
struct platform::EnumNames<railguard::DamageType> {
    static constexpr std::array<std::string_view, 2> names{"Physical", "Explosion"};
};
template <>
struct platform::EnumNames<railguard::ModuleType> {
    static constexpr std::array<std::string_view, 3> names{"Gun", "Support", "Special"};
};
template <>
struct platform::EnumNames<railguard::CarriageType> {
    static constexpr std::array<std::string_view, 3> names{"Common", "Combat", "Cargo"};
};
