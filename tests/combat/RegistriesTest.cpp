/*
 * Pins down the lists of live targets and missiles and the events they raise. The fixture
 * subscribes to the events and writes them as strings into one shared call log, so a test can
 * compare both the contents of a list and the exact order of announcements. The last test checks
 * that the lists belong to an engine and not to the whole process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/IMissile.h"
#include "combat/Missiles.h"
#include "combat/Targets.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

using railguard::Missiles;
using railguard::Targets;

namespace {

// The smallest registrable thing: a component that is a missile (and so a target).
class Blip : public platform::Component, public railguard::IMissile {
public:
    railguard::Team Team() const override { return railguard::Team(2); }
    platform::Transform& CurrentTransform() const override { return GetTransform(); }
    platform::Transform* TargetPoint() const override { return &GetTransform(); }
    bool IsDead() const override { return false; }
    // Does nothing, so a Blip leaves a list here only through an explicit Remove.
    void Kill() override {}
};

class RegistriesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        Targets::OnTargetAdded().Subscribe([this](railguard::ITargetable& t) { Record("added", t); });
        Targets::OnTargetRemoved().Subscribe([this](railguard::ITargetable& t) { Record("removed", t); });
        Missiles::OnAppearanceAnyMissile().Subscribe([this] { calls.Add("appeared"); });
        Missiles::OnMissilesIsEmpty().Subscribe([this] { calls.Add("empty"); });
    }
    void Record(const char* what, railguard::ITargetable& t) {
        // The reference cast relies on Blips being the sole targets registered here; another type
        // would throw std::bad_cast.
        calls.Add(std::string(what) + " " + dynamic_cast<Blip&>(t).GetSceneObject().Name());
    }
    Blip& MakeBlip(const std::string& name) { return Make(name).AddComponent<Blip>(); }
};

TEST_F(RegistriesTest, TargetsListEveryAddAndRemoveTheFirstOccurrence) {
    Blip& a = MakeBlip("a");
    Blip& b = MakeBlip("b");
    Targets::Add(a);
    Targets::Add(b);
    Targets::Add(a);
    EXPECT_EQ(Targets::CurrentTargets(), (std::vector<railguard::ITargetable*>{&a, &b, &a}));
    // The duplicates sit on both sides of b to show which one goes: removing the first a leaves
    // {b, a}, removing the last would leave {a, b}.
    Targets::Remove(a);
    EXPECT_EQ(Targets::CurrentTargets(), (std::vector<railguard::ITargetable*>{&b, &a}));
    Targets::Remove(a);
    Targets::Remove(a);  // no longer listed: still announced
    EXPECT_EQ(Targets::CurrentTargets(), (std::vector<railguard::ITargetable*>{&b}));
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"added a", "added b", "added a", "removed a",
                                                     "removed a", "removed a"}));
}

TEST_F(RegistriesTest, MissilesAnnounceTheFirstArrivalAndEveryEmptying) {
    Blip& a = MakeBlip("a");
    Blip& b = MakeBlip("b");
    Blip& never = MakeBlip("never");
    Missiles::Remove(never);  // on an empty list: still announced
    Missiles::Add(a);
    Missiles::Add(b);     // count 2: nothing
    Missiles::Remove(a);  // one left: nothing
    Missiles::Remove(b);
    Missiles::Add(b);
    // In order: removing from the empty list, a arriving, b leaving as the last one, b arriving
    // again.
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"empty", "appeared", "empty", "appeared"}));
    EXPECT_EQ(Missiles::CurrentMissiles(), (std::vector<railguard::IMissile*>{&b}));
}

TEST_F(RegistriesTest, EachEngineStartsWithEmptyRegistries) {
    Blip& a = MakeBlip("a");
    Targets::Add(a);
    Missiles::Add(a);
    {
        // While this second engine lives, the static accessors read its lists; once the scope
        // closes they show the first engine's target again.
        platform::Engine other(7u);
        EXPECT_TRUE(Targets::CurrentTargets().empty());
        EXPECT_TRUE(Missiles::CurrentMissiles().empty());
    }
    EXPECT_EQ(Targets::CurrentTargets().size(), 1u);
}

}  // namespace
