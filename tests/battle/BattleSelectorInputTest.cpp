/*
 * Tests the selector from the input end, with touches, mouse clicks and the Tab key in place of
 * direct calls. A helper queues the event and steps the engine; a pointer event becomes a ray
 * through the fixture's camera, which must hit a ball placed on a weapon or unit before the
 * selector hears of it. The tests then read the selection, the weapon's target, its outline and
 * the marks. An object without a Collider call cannot be tapped.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "battle/BattleSelector.h"
#include "battle/BattleSelectorFixture.h"
#include "combat/TargetFinder.h"
#include "combat/Unit.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/physics/PhysicsPointerRaycaster.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Screen.h"

using railguard::TargetFinder;
using railguard::Unit;

namespace {

// Presses and keys the way the player makes them: queued on the input state and carried to
// colliders by the pointer dispatcher and the physics ray cast.
class BattleSelectorInputTest : public battletest::BattleSelectorFixture {
protected:
    BattleSelectorInputTest() {
        auto& screen = engine().Global<platform::ScreenState>();
        // ScreenOf and the ray cast both depend on the screen size, so it is set before any
        // position is projected.
        screen.width = 800;
        screen.height = 600;
        // The results are not kept: the calls make sure both services exist in the engine before
        // the first press.
        engine().Global<platform::PointerDispatcher>();
        engine().Global<platform::PhysicsPointerRaycaster>();
    }

    // A ball the pointer can hit, on `owner`, at `position`.
    void Collider(platform::SceneObject& owner, glm::vec3 position) {
        // The ball is a child object, so a hit on it has to find its way up to the weapon or unit
        // on the owner.
        platform::SceneObject& ball = Make("Ball", &owner);
        ball.GetTransform().SetPosition(position);
        ball.AddComponent<platform::SphereCollider>().SetRadius(1.0f);
    }
    // Drops the depth and keeps the pixel position, which is what the touch and mouse events take.
    glm::vec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void Tap(glm::vec2 at) {
        // Both events carry the same finger id, which makes them one touch, and each gets a frame
        // of its own.
        input.QueueTouch(3, platform::TouchPhase::Began, at);
        Step();
        input.QueueTouch(3, platform::TouchPhase::Ended, at);
        Step();
    }
    void Click(glm::vec2 at) {
        // Lets the left button take the same path as a finger. The setting is not switched back,
        // so it stays on for the rest of the test.
        input.SetMouseActsAsTouch(true);
        input.QueueMouseMove(at);
        input.QueueMouseButton(0, true);
        Step();
        input.QueueMouseButton(0, false);
        Step();
    }
    void PressTab() {
        input.QueueKey(platform::Key::Tab, true);
        Step();
        input.QueueKey(platform::Key::Tab, false);
        Step();
    }

    platform::InputState& input = engine().Global<platform::InputState>();
};

TEST_F(BattleSelectorInputTest, ATapOnAWeaponSelectsItAndAClickOnAnEnemyMakesItTheTarget) {
    // Both stand at depth 10 and 6 units apart, so balls of radius 1 do not overlap and each press
    // has one possible hit.
    const glm::vec3 gunAt{-3, 0, 10};
    const glm::vec3 enemyAt{3, 0, 10};
    TargetFinder& gun = MakeWeapon("Gun", kPlayer, 20, gunAt);
    Collider(gun.GetSceneObject(), gunAt);
    Unit& enemy = MakeUnit("Enemy", kEnemy, enemyAt);
    Collider(enemy.GetSceneObject(), enemyAt);
    Step();

    Click(ScreenOf(enemyAt));
    EXPECT_EQ(gun.Target(), nullptr) << "no weapon selected yet";
    Tap(ScreenOf(gunAt));
    ASSERT_EQ(selector->SelectedTargetFinder(), &gun);
    EXPECT_TRUE(OutlineShown(gun));
    EXPECT_NE(selector->MarkOf(enemy), nullptr);

    Tap({20, 20});  // on nothing
    EXPECT_EQ(selector->SelectedTargetFinder(), &gun);
    Click(ScreenOf(enemyAt));
    EXPECT_EQ(gun.Target(), &enemy);

    Tap(ScreenOf(gunAt));
    EXPECT_FALSE(selector->IsSelected()) << "a second tap lets it go";
    EXPECT_EQ(ShownMarks(), 0);

    // Destroy is followed by a step so that the selector is really gone before the next tap.
    engine().Destroy(selector->GetSceneObject());
    Step();
    Tap(ScreenOf(gunAt));
    EXPECT_FALSE(OutlineShown(gun)) << "with no selector in the scene a press does nothing";
}

TEST_F(BattleSelectorInputTest, APressOnAnEnemyWeaponSelectsNothingAndTargetsIt) {
    // This gun gets no ball, so the tap below can hit only the enemy's weapon.
    TargetFinder& gun = MakeWeapon("Gun", kPlayer, 20);
    const glm::vec3 enemyGunAt{0, 0, 10};
    TargetFinder& enemyGun = MakeWeapon("EnemyGun", kEnemy, 20, enemyGunAt);
    Collider(enemyGun.GetSceneObject(), enemyGunAt);
    Step();
    selector->Select(gun);
    // One press reaches both the finder and the unit on the enemy gun. The finder is refused as a
    // selection because of its team, while the unit is accepted as a target.
    Tap(ScreenOf(enemyGunAt));
    EXPECT_EQ(selector->SelectedTargetFinder(), &gun);
    EXPECT_EQ(gun.Target(), enemyGun.GetComponent<Unit>()) << "its module's unit is the target";
}

TEST_F(BattleSelectorInputTest, TabCyclesThroughThePlayersLiveWeaponsAndThenLetsGo) {
    TargetFinder& a = MakeWeapon("A", kPlayer, 20);
    MakeWeapon("Enemy", kEnemy, 20);
    TargetFinder& off = MakeWeapon("Wrecked", kPlayer, 20);
    // Switching the finder off takes the weapon out of the cycle, though its object stays in the
    // scene.
    off.Enable(false);
    TargetFinder& b = MakeWeapon("B", kPlayer, 20);
    Step();

    // Four presses: A, then B past the enemy's and the disabled weapon, then none, then round to A
    // again.
    const TargetFinder* expected[] = {&a, &b, nullptr, &a};
    for (const TargetFinder* next : expected) {
        PressTab();
        EXPECT_EQ(selector->SelectedTargetFinder(), next);
    }
    EXPECT_TRUE(OutlineShown(a));
    EXPECT_FALSE(OutlineShown(b));

    selector->SetCanSelect(false);
    PressTab();
    EXPECT_EQ(selector->SelectedTargetFinder(), &a) << "closed";
}

}  // namespace
