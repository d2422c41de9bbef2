/*
 * Turns a team id into a body layer and a shot layer and moves whole object trees onto them.
 * MarkBody and MarkShot both switch off collision between the team's own pair before moving
 * anything, so it does not matter which runs first for a team. A team without layers leaves the
 * tree as it is.
 */
#include "combat/TeamLayers.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace railguard::TeamLayers {

namespace {

bool HasLayers(Team team) {
    return team.ID() > 0 && team.ID() < kTeams;
}

bool InBand(int layer, int first) {
    return layer >= first && layer < first + kTeams;
}

void SeparateShotsFromOwnBodies(platform::Engine& engine, Team team) {
    engine.Global<platform::PhysicsWorld>().SetLayerCollision(BodyLayer(team), ShotLayer(team), false);
}

// Moves the objects on the default layer or on a layer of `first`'s band onto `layer`.
void Move(platform::SceneObject& object, int first, int layer) {
    // For bodies the band is 8..15: an object on 9 marked for team 2 moves to 10, while one on 20
    // stays, though its children are still visited.
    if (object.Layer() == 0 || InBand(object.Layer(), first)) {
        object.SetLayer(layer);
    }
    for (platform::Transform* child : object.GetTransform().Children()) {
        Move(child->GetSceneObject(), first, layer);
    }
}

}  // namespace

int BodyLayer(Team team) {
    return HasLayers(team) ? kFirstBodyLayer + team.ID() : 0;
}

int ShotLayer(Team team) {
    return HasLayers(team) ? kFirstShotLayer + team.ID() : 0;
}

void MarkBody(platform::SceneObject& root, Team team) {
    if (!HasLayers(team)) {
        return;
    }
    SeparateShotsFromOwnBodies(root.GetEngine(), team);
    Move(root, kFirstBodyLayer, BodyLayer(team));
}

void MarkShot(platform::SceneObject& root, Team team) {
    // Comparing only the root's layer spares a repeated mark the walk through the tree.
    if (!HasLayers(team) || root.Layer() == ShotLayer(team)) {
        return;
    }
    SeparateShotsFromOwnBodies(root.GetEngine(), team);
    Move(root, kFirstShotLayer, ShotLayer(team));
}

}  // namespace railguard::TeamLayers
