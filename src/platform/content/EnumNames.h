#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

// The authored names of an enumeration whose values run 0, 1, 2, ... in order. Every
// enumeration that content sets must specialise this, so a loader can accept either the
// number or the name and report the valid choices:
//
//   template <> struct EnumNames<SlotType> {
//       static constexpr std::array<std::string_view, 2> names{"Module", "Cargo"};
//   };
template <class E>
struct EnumNames;

template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>::names.size() ? EnumNames<E>::names[index] : std::string_view("?");
}

}  // namespace platform
