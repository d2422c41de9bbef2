/*
 * Checks a gun's authored fields and its projectile prototype, reporting problems through the
 * context. Each gun check runs the barrel rule on the raw JSON and then the pool rule on the typed
 * reference, so one run can report both kinds of problem.
 */
#include "combat/WeaponContentCheck.h"

#include <nlohmann/json.hpp>

#include "combat/ProjectileBase.h"
#include "combat/ProjectileGun.h"
#include "combat/RocketBase.h"
#include "combat/RocketGun.h"

namespace railguard {

void RequireShotSource(const std::string& field, const platform::ComponentCheckContext& context) {
    // The pointer syntax needs the leading slash; a non-empty field without it makes this
    // constructor throw.
    const nlohmann::json::json_pointer at(field);
    // Presence is tested first because at() throws on a missing path; an explicit null counts as
    // missing.
    if (!context.fields.contains(at) || context.fields.at(at).is_null()) {
        context.Error(field, "the weapon needs a shot source: where its shots start and which way they go");
    }
}

void RequireBarrels(const platform::ComponentCheckContext& context) {
    const nlohmann::json::json_pointer at("/gunBarrel/gunBarrels");
    // A missing field and one that is not an array both become null here and get the same message
    // as an empty list.
    const nlohmann::json* barrels =
        context.fields.contains(at) && context.fields.at(at).is_array() ? &context.fields.at(at) : nullptr;
    if (!barrels || barrels->empty()) {
        context.Error("/gunBarrel/gunBarrels", "the weapon needs at least one barrel to fire from");
        return;
    }
    for (std::size_t i = 0; i < barrels->size(); ++i) {
        // The index makes the report point at one barrel, such as
        // "/gunBarrel/gunBarrels/1/shotSource" for the second.
        RequireShotSource("/gunBarrel/gunBarrels/" + std::to_string(i) + "/shotSource", context);
    }
}

void CheckProjectileGun(const ProjectileGun& gun, const platform::ComponentCheckContext& context) {
    RequireBarrels(context);
    RequirePoolPrototype<ProjectileBase>(gun.projectile, "/projectile", "projectile", context);
}

void CheckRocketGun(const RocketGun& gun, const platform::ComponentCheckContext& context) {
    RequireBarrels(context);
    RequirePoolPrototype<RocketBase>(gun.projectile, "/projectile", "rocket", context);
}

}  // namespace railguard
