#pragma once

#include "data/Team.h"

namespace platform {
class SceneObject;
}

namespace railguard {

// The physics layers that keep a side's shots off its own train: the objects of a side's
// units sit on that side's body layer, its projectiles on its shot layer, and the two never
// collide. Objects authored on another layer than the default keep it; nobody's team (0)
// stays on the default layer and collides with everything.
namespace TeamLayers {

inline constexpr int kFirstBodyLayer = 8;
inline constexpr int kFirstShotLayer = 16;
inline constexpr int kTeams = 8;  // team ids 1..7 have layers

// 0 (the default layer) for a team without layers.
int BodyLayer(Team team);
int ShotLayer(Team team);

// Puts `root` and everything below it that is on the default or on a body layer onto the
// team's body layer, and keeps the team's shots from colliding with it.
void MarkBody(platform::SceneObject& root, Team team);
// The same for a projectile, onto the team's shot layer.
void MarkShot(platform::SceneObject& root, Team team);

}  // namespace TeamLayers

}  // namespace railguard
