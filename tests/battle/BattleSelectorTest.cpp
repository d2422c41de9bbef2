/*
 * Tests the selector's rules by calling it directly: which weapon may be selected, which enemies
 * get a mark, when marks are refreshed and what happens when something involved dies or is
 * destroyed. Selecting a weapon lights its outline and takes marks from a pool for the targets it
 * could take, and SetTarget directs that weapon. Marks follow the target registry at once and
 * other changes at a periodic refresh, so many tests step just far enough to fall before or after
 * one. A closed selector ignores all of these requests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "battle/BattleSelector.h"
#include "battle/BattleSelectorFixture.h"
#include "battle/TargetMark.h"
#include "combat/ITargetSelector.h"
#include "combat/TargetFinder.h"
#include "combat/Unit.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

using railguard::BattleSelector;
using railguard::TargetFinder;
using railguard::TargetMark;
using railguard::Unit;

namespace {

class BattleSelectorTest : public battletest::BattleSelectorFixture {};

// Each case replays a string of taps on the same three weapons and compares the selection,
// outlines and marks with the one letter expected at the end.
TEST_F(BattleSelectorTest, TapsSelectToggleAndMoveTheSelectionOfPlayerWeaponsOnly) {
    struct Case {
        const char* name;
        bool open;
        std::string taps;  // A, B: the player's weapons; E: an enemy weapon; - : Deselect()
        char selected;     // the weapon selected after the taps, 0 for none
    };
    const Case cases[] = {
        {"a tap selects", true, "A", 'A'},
        {"a closed selector ignores taps", false, "A", 0},
        {"an enemy weapon is never selected", true, "E", 0},
        {"an enemy weapon leaves the selection as it is", true, "AE", 'A'},
        {"a second tap toggles off", true, "AA", 0},
        {"a third tap selects again", true, "AAA", 'A'},
        {"another weapon takes the selection", true, "AB", 'B'},
        {"deselect clears it", true, "A-", 0},
    };
    TargetFinder& a = MakeWeapon("A", kPlayer, 20);
    TargetFinder& b = MakeWeapon("B", kPlayer, 20);
    TargetFinder& e = MakeWeapon("E", kEnemy, 20, {0, 0, 100});  // out of the others' range
    MakeUnit("Enemy", kEnemy, {0, 0, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened first because a closed selector ignores Deselect, and a selection left by the
        // case before would otherwise survive into this one.
        selector->SetCanSelect(true);
        selector->Deselect();
        selector->SetCanSelect(c.open);
        for (char tap : c.taps) {
            if (tap == '-') {
                selector->Deselect();
            } else {
                // A letter other than A or B means the enemy weapon.
                selector->Select(tap == 'A' ? a : tap == 'B' ? b : e);
            }
        }
        TargetFinder* expected = c.selected == 'A' ? &a : c.selected == 'B' ? &b : nullptr;
        EXPECT_EQ(selector->SelectedTargetFinder(), expected);
        EXPECT_EQ(selector->IsSelected(), expected != nullptr);
        EXPECT_EQ(OutlineShown(a), expected == &a);
        EXPECT_EQ(OutlineShown(b), expected == &b);
        EXPECT_FALSE(OutlineShown(e));
        // The enemy at distance 10 is within the range of 20, while the enemy weapon at 100 is
        // not, so one mark is the most there can be.
        EXPECT_EQ(ShownMarks(), expected ? 1 : 0) << "the one enemy is marked while a weapon is selected";
        EXPECT_EQ(selector->SelectedTargetFinderUnit(), expected ? expected->GetComponent<Unit>() : nullptr);
    }
}

TEST_F(BattleSelectorTest, AClosedSelectorKeepsItsSelectionUntilItOpensAgain) {
    TargetFinder& a = MakeWeapon("A", kPlayer, 20);
    selector->Select(a);
    selector->SetCanSelect(false);
    // If the closed selector listened, this call would clear the selection; the Select after it
    // would toggle it off if only that one got through. Neither may change anything.
    selector->Deselect();
    selector->Select(a);
    EXPECT_EQ(selector->SelectedTargetFinder(), &a);
    selector->SetCanSelect(true);
    selector->Deselect();
    EXPECT_FALSE(selector->IsSelected());
    EXPECT_FALSE(OutlineShown(a));
}

TEST_F(BattleSelectorTest, MarksGoOnExactlyTheTargetsTheSelectedWeaponCouldTake) {
    TargetFinder& weapon = MakeWeapon("Gun", kPlayer, 10);
    // The range is 10 and its limit is included: Near, at exactly 10, is marked, and Far at 10.5
    // is not.
    Unit& near = MakeUnit("Near", kEnemy, {0, 0, 10});
    Unit& far = MakeUnit("Far", kEnemy, {0, 0, 10.5f});
    Unit& friendly = MakeUnit("Friendly", kPlayer, {0, 0, 5});
    Unit& dead = MakeUnit("Dead", kEnemy, {0, 0, 5}, 0.0f);
    Unit& hidden = MakeUnit("Hidden", kEnemy, {0, 0, 5});
    // The unit itself stays on; it is the switched-off target point that keeps it from being
    // marked.
    hidden.TargetPoint()->GetSceneObject().SetActive(false);
    // Its distance is the square root of 3 * 3 + 5 * 5, about 5.8, so it is well inside the range.
    Unit& second = MakeUnit("Second", kEnemy, {3, 0, 5});

    selector->Select(weapon);
    EXPECT_EQ(selector->MarkCount(), 2u);
    EXPECT_EQ(ShownMarks(), 2);
    // Each of these breaks one condition: range, team, health or a visible target point. The last
    // is the selected weapon's own unit.
    for (Unit* unit : {&far, &friendly, &dead, &hidden, weapon.GetComponent<Unit>()}) {
        EXPECT_EQ(selector->MarkOf(*unit), nullptr) << unit->GetSceneObject().Parent()->Name();
    }
    for (Unit* unit : {&near, &second}) {
        TargetMark* mark = selector->MarkOf(*unit);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->GetSceneObject().Parent(), unit->GetSceneObject().Parent())
            << "hung on the train part, so it travels with it";
        EXPECT_TRUE(mark->GetSceneObject().ActiveInHierarchy());
    }
}

TEST_F(BattleSelectorTest, RegistryChangesRemarkAtOnceAndEverythingElseWithinATenthOfASecond) {
    TargetFinder& weapon = MakeWeapon("Gun", kPlayer, 10);
    Unit& first = MakeUnit("First", kEnemy, {0, 0, 5});
    Unit& arriving = MakeUnit("Arriving", kEnemy, {0, 0, 6});
    // Disabled before the weapon is selected, so the unit is not among the targets and only First
    // gets a mark.
    arriving.Enable(false);
    Unit& approaching = MakeUnit("Approaching", kEnemy, {0, 0, 30});
    selector->Select(weapon);
    ASSERT_EQ(selector->MarkCount(), 1u);

    // No step between the change and the check: the mark has to appear during the call itself.
    arriving.Enable(true);
    EXPECT_NE(selector->MarkOf(arriving), nullptr) << "joining Targets marks it at once";
    first.GetSceneObject().SetActive(false);
    EXPECT_EQ(selector->MarkOf(first), nullptr) << "leaving Targets unmarks it at once";
    EXPECT_EQ(ShownMarks(), 1);

    // Changes the registry does not hear of wait for the periodic refresh.
    approaching.TargetPoint()->SetPosition({0, 0, 8});
    arriving.Kill();
    // The steps straddle the refresh: 0.05 seconds is too early, and 0.05 + 0.06 = 0.11 is past
    // the tenth of a second. Until then the dead unit keeps its mark and the one now in range has
    // none.
    Step(0.05f);
    EXPECT_EQ(selector->MarkOf(approaching), nullptr);
    EXPECT_NE(selector->MarkOf(arriving), nullptr);
    Step(0.06f);
    EXPECT_NE(selector->MarkOf(approaching), nullptr) << "in range by the next refresh";
    EXPECT_EQ(selector->MarkOf(arriving), nullptr) << "dead by the next refresh";
    EXPECT_EQ(ShownMarks(), 1);
}

TEST_F(BattleSelectorTest, MarksFloatTwoUnitsShortOfTheirTargetsFacingTheCamera) {
    camera->GetTransform().SetPosition({0, 5, 0});
    TargetFinder& weapon = MakeWeapon("Gun", kPlayer, 50);
    Unit& enemy = MakeUnit("Enemy", kEnemy, {0, 5, 12});
    selector->Select(weapon);
    TargetMark* mark = selector->MarkOf(enemy);
    ASSERT_NE(mark, nullptr);
    const glm::vec3 position = mark->GetTransform().Position();
    // The camera is at (0, 5, 0) and the target 12 units ahead of it, so a mark 2 units short of
    // the target sits at z = 10.
    EXPECT_NEAR(glm::distance(position, glm::vec3(0, 5, 10)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(mark->GetTransform().Forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-4f)
        << "looks at the camera";

    // The train moves on: the mark goes with it, and is laid on the camera line again.
    enemy.GetSceneObject().Parent()->GetTransform().SetPosition({4, 0, 0});
    // Seven frames are enough for a refresh, which is when the mark is laid out again.
    Frames(7);
    const glm::vec3 moved = mark->GetTransform().Position();
    // The line from the camera is now (4, 0, 12), about 12.65 long, so the mark belongs 10.65
    // along it, near (3.37, 5, 10.10). A mark merely carried along by the train would be at (4, 5,
    // 10) and fail.
    const glm::vec3 toTarget = glm::normalize(glm::vec3(4, 5, 12) - glm::vec3(0, 5, 0));
    EXPECT_NEAR(
        glm::distance(moved, glm::vec3(0, 5, 0) + toTarget * (glm::length(glm::vec3(4, 0, 12)) - 2.0f)), 0.0f,
        1e-3f);
}

// Separates the finder's own choice from the forced one, then tries targets that must be refused,
// and last follows the lit mark from one target to the other.
TEST_F(BattleSelectorTest, PickingAnAcceptableTargetForcesTheWeaponOntoItAndLightsItsMark) {
    TargetFinder& weapon = MakeWeapon("Gun", kPlayer, 10);
    Unit& near = MakeUnit("Near", kEnemy, {0, 0, 4});
    Unit& chosen = MakeUnit("Chosen", kEnemy, {0, 0, 9});
    Unit& far = MakeUnit("Far", kEnemy, {0, 0, 11});
    Unit& friendly = MakeUnit("Friendly", kPlayer, {0, 0, 2});
    Unit& dead = MakeUnit("Dead", kEnemy, {0, 0, 2}, 0.0f);

    selector->SetTarget(chosen);
    EXPECT_EQ(weapon.Target(), nullptr) << "nothing selected, nothing to direct";
    selector->Select(weapon);
    // Friendly and Dead are nearer, at 2, but cannot be taken, so the finder settles on Near at 4
    // and not on Chosen at 9.
    weapon.DetectTarget();
    ASSERT_EQ(weapon.Target(), &near) << "the finder's own choice is the nearest";

    selector->SetTarget(chosen);
    EXPECT_EQ(weapon.Target(), &chosen);
    // Out of range, on the same team, or dead: a refused pick leaves the earlier forced target in
    // place.
    for (Unit* refused : {&far, &friendly, &dead}) {
        selector->SetTarget(*refused);
        EXPECT_EQ(weapon.Target(), &chosen) << refused->GetSceneObject().Parent()->Name();
    }
    selector->SetCanSelect(false);
    selector->SetTarget(near);
    EXPECT_EQ(weapon.Target(), &chosen) << "closed";
    selector->SetCanSelect(true);

    // Both units are within the range of 10, so both have a mark to dereference.
    TargetMark& lit = *selector->MarkOf(chosen);
    TargetMark& plain = *selector->MarkOf(near);
    EXPECT_EQ(lit.GetTransform().LocalScale(), glm::vec3(1.5f));
    EXPECT_TRUE(lit.rotate->isActive);
    EXPECT_TRUE(lit.dot->ActiveSelf());
    EXPECT_EQ(plain.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(plain.rotate->isActive);
    EXPECT_FALSE(plain.dot->ActiveSelf());

    // The prototype's ring turns at 90 degrees a second, so thirty frames carry it well away from
    // its rest angle. The angle is kept here because the next SetTarget puts it back.
    Frames(30);
    const glm::vec3 spun = lit.rotate->GetTransform().LocalEulerAngles();
    selector->SetTarget(near);
    EXPECT_TRUE(plain.rotate->isActive) << "the light moves with the target";
    EXPECT_FALSE(lit.rotate->isActive);
    EXPECT_FALSE(lit.dot->ActiveSelf());
    EXPECT_NEAR(lit.rotate->GetTransform().LocalEulerAngles().z, 45.0f, 1e-3f) << "back at rest";
    // Without this check the return to 45 degrees would also pass for a ring that had never moved.
    EXPECT_GT(std::abs(spun.z - 45.0f), 1.0f) << "it had been spinning";
}

// The pool's counts show where the marks are: CountAll is how many were ever made, and
// CountInactive how many are resting.
TEST_F(BattleSelectorTest, MarksArePooledAndEachIsReturnedOnce) {
    TargetFinder& a = MakeWeapon("A", kPlayer, 10);
    TargetFinder& b = MakeWeapon("B", kPlayer, 10);
    MakeUnit("One", kEnemy, {0, 0, 5});
    MakeUnit("Two", kEnemy, {0, 0, 6});
    selector->Select(a);
    const auto& pool = *selector->MarkPool();
    EXPECT_EQ(pool.CountAll(), 2);
    selector->Select(b);  // moves: all marks back, then taken again
    // The same weapon again toggles the selection off, so both marks go back; the next Select
    // takes them out once more.
    selector->Select(b);
    selector->Select(a);
    // Long enough for a refresh, which must keep the marks in use and not take further ones.
    Frames(12);
    selector->Deselect();
    EXPECT_EQ(pool.CountAll(), 2) << "re-used, never made anew";
    // Two made and two resting. A mark handed back twice would push this count above two, and one
    // not returned would leave it below.
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(ShownMarks(), 0);
}

TEST_F(BattleSelectorTest, AMarkedUnitDestroyedFirstTakesItsMarkAlongSafely) {
    TargetFinder& weapon = MakeWeapon("Gun", kPlayer, 10);
    Unit& doomed = MakeUnit("Doomed", kEnemy, {0, 0, 5});
    Unit& other = MakeUnit("Other", kEnemy, {0, 0, 6});
    selector->Select(weapon);
    ASSERT_EQ(selector->MarkCount(), 2u);
    // The mark hangs under the same part as the unit, so both are destroyed together and the
    // selector must drop its entry without touching either.
    engine().Destroy(*doomed.GetSceneObject().Parent());
    Step();
    EXPECT_EQ(selector->MarkCount(), 1u);
    EXPECT_NE(selector->MarkOf(other), nullptr);

    // A whole train part going at once, mark included, in the middle of a refresh.
    engine().DestroyImmediate(*other.GetSceneObject().Parent());
    // Checked without a step, so the entry has to go while the part is being destroyed.
    EXPECT_EQ(selector->MarkCount(), 0u);
    // Marks that went down with their units cannot be used again, so this unit shows that the
    // selector can still supply a working one.
    MakeUnit("Fresh", kEnemy, {0, 0, 7});
    Frames(7);
    EXPECT_EQ(selector->MarkCount(), 1u);
    EXPECT_EQ(ShownMarks(), 1);
    selector->Deselect();
    EXPECT_EQ(ShownMarks(), 0);
}

// Tears down in the opposite order: the selector goes while a weapon is selected and an enemy
// marked, and both of them live on.
TEST_F(BattleSelectorTest, ASelectorDestroyedFirstLeavesNoMarksOutlinesOrHandlersBehind) {
    TargetFinder& weapon = MakeWeapon("Gun", kPlayer, 10);
    Unit& enemy = MakeUnit("Enemy", kEnemy, {0, 0, 5});
    selector->Select(weapon);
    ASSERT_EQ(ShownMarks(), 1);
    engine().Destroy(selector->GetSceneObject());
    Step();
    // Both static accessors must be empty, or later callers would reach a destroyed component.
    EXPECT_EQ(BattleSelector::Instance(), nullptr);
    EXPECT_EQ(railguard::ITargetSelector::Current(), nullptr);
    EXPECT_EQ(ShownMarks(), 0);
    EXPECT_FALSE(OutlineShown(weapon));
    // Neither a death nor a registry change reaches the gone selector.
    weapon.GetComponent<Unit>()->Kill();
    // Switching the object off takes the enemy out of the target registry, the change a live
    // selector answers at once.
    enemy.GetSceneObject().SetActive(false);
    Frames(7);
}

// The selection moves from First to Second, so the death of First must no longer count. Only the
// weapon selected at the moment can end the selection by dying.
TEST_F(BattleSelectorTest, TheSelectedWeaponsDeathEndsTheSelectionButAnEarlierOnesDoesNot) {
    TargetFinder& first = MakeWeapon("First", kPlayer, 10);
    TargetFinder& second = MakeWeapon("Second", kPlayer, 10);
    MakeUnit("Enemy", kEnemy, {0, 0, 5});
    selector->Select(first);
    selector->Select(second);
    first.GetComponent<Unit>()->Kill();
    EXPECT_EQ(selector->SelectedTargetFinder(), &second);
    EXPECT_EQ(ShownMarks(), 1);

    second.GetComponent<Unit>()->Kill();
    // No step since Kill: the selection, outline and marks are all given up during the call.
    EXPECT_FALSE(selector->IsSelected());
    EXPECT_FALSE(OutlineShown(second));
    EXPECT_EQ(ShownMarks(), 0);
}

TEST_F(BattleSelectorTest, TheSelectedWeaponDestroyedOutrightEndsTheSelectionAtTheNextRefresh) {
    TargetFinder& weapon = MakeWeapon("Gun", kPlayer, 10);
    MakeUnit("Enemy", kEnemy, {0, 0, 5});
    selector->Select(weapon);
    // Removed without being killed first, so the selector learns of it at its periodic refresh,
    // which the seven frames cover.
    engine().DestroyImmediate(weapon.GetSceneObject());
    Frames(7);
    EXPECT_FALSE(selector->IsSelected());
    EXPECT_EQ(ShownMarks(), 0);
    // The mark hung on the enemy and not on the weapon, so it outlived the weapon and must be back
    // in the pool.
    EXPECT_EQ(selector->MarkPool()->CountInactive(), 1);
}

TEST_F(BattleSelectorTest, ASecondSelectorDestroysItsOwnObject) {
    platform::SceneObject& extra = Make("Extra");
    // The Ref turns false once its object is destroyed. It is taken beforehand because the plain
    // reference may not be used after the step.
    const platform::Ref<platform::SceneObject> ref(&extra);
    extra.AddComponent<BattleSelector>();
    Step();
    EXPECT_FALSE(ref);
    // The first selector must remain the instance, untouched by the extra one coming and going.
    EXPECT_EQ(BattleSelector::Instance(), selector);
}

}  // namespace
