#pragma once

#include <string>

#include "combat/PoolOfPrototype.h"
#include "platform/content/AssetRef.h"
#include "platform/content/ComponentCheck.h"
#include "platform/content/Prototype.h"

namespace railguard {

// The parts a weapon cannot fight without, for the content checker: the guns register their
// own rule beside their component and build it from these, so a prototype that would fail in
// battle is reported with its file and field instead.

// `field` ("/shotSource") names a transform of the weapon's tree.
void RequireShotSource(const std::string& field, const platform::ComponentCheckContext& context);

// The barrels under "/gunBarrel": at least one, each with a shot source.
void RequireBarrels(const platform::ComponentCheckContext& context);

// The prototype a weapon pools, which must be there and be a T (`kind` names T for the
// message). A broken prototype is reported where it is written.
template <class T>
void RequirePoolPrototype(const platform::AssetRef<platform::Prototype>& prototype, const std::string& field,
                          const char* kind, const platform::ComponentCheckContext& context) {
    if (!prototype) {
        context.Error(field, std::string("the weapon needs a ") + kind + " prototype to fire");
        return;
    }
    if (!prototype->Broken() && !RootHas<T>(*prototype)) {
        context.Error(field, "the root object of " + prototype->File() + " is not a " + kind +
                                 ", so the weapon cannot pool it");
    }
}

class ProjectileGun;
class RocketGun;

// A projectile gun: barrels, and a projectile prototype that is a projectile.
void CheckProjectileGun(const ProjectileGun& gun, const platform::ComponentCheckContext& context);
// A rocket gun: barrels, and a projectile prototype that is a rocket.
void CheckRocketGun(const RocketGun& gun, const platform::ComponentCheckContext& context);

}  // namespace railguard
