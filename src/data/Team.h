#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace railguard {

// The side a thing fights for: 0 nobody (never anyone's enemy), 1 the player, 2 the enemy.
class Team {
public:
    constexpr Team() = default;
    constexpr explicit Team(std::int32_t id) : id_(id) {}

    constexpr std::int32_t ID() const { return id_; }
    constexpr bool IsPlayer() const { return id_ == 1; }
    constexpr bool IsEnemy(Team other) const { return id_ != 0 && other.id_ != 0 && id_ != other.id_; }
    constexpr bool operator==(const Team&) const = default;

    // id + 1877310944, wrapping at 32 bits.
    std::int32_t Hash() const;
    std::string ToString() const;

private:
    std::int32_t id_ = 0;
};

}  // namespace railguard

template <>
struct std::hash<railguard::Team> {
    std::size_t operator()(const railguard::Team& team) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(team.Hash()));
    }
};
