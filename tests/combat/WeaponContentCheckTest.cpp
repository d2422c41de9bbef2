/*
 * Runs the content checker over a temporary content folder holding one weapon prototype and checks
 * what it reports about that weapon. A case supplies the JSON of a single component; the test
 * wraps it into a prototype, writes it beside the prototypes that guns can refer to, and compares
 * the checker's return value and its problem lines with the case. A faulty weapon must be reported
 * at the exact field, given as a path from the top of its file, while a whole one must give a
 * return value of 0. The folder has to be complete before the checker runs.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/content/ContentChecker.h"
#include "support/TempContent.h"

namespace {

// A shell, a rocket, a casing and a crate that is none of them, for the guns to pool.
void WritePooledPrototypes(const testsupport::TempContent& content) {
    // The components decide what a prototype is accepted as: a cannon takes the shell with its
    // Bullet, but a rocket launcher and a sleeve extractor must refuse it, and the crate, which
    // has no components, must be refused as a projectile.
    content.Write("prototypes/Shell.json", R"({"type": "Prototype", "root": {"name": "Shell", "components": [
        {"type": "SphereCollider", "radius": 0.05}, {"type": "Rigidbody", "useGravity": false},
        {"type": "Bullet", "lifetime": 3}]}})");
    content.Write("prototypes/Rocket.json",
                  R"({"type": "Prototype", "root": {"name": "Rocket", "components": [
        {"type": "SphereCollider", "radius": 0.1}, {"type": "Rigidbody", "useGravity": false},
        {"type": "Rocket"}]}})");
    content.Write("prototypes/Casing.json",
                  R"({"type": "Prototype", "root": {"name": "Casing", "components": [
        {"type": "Rigidbody"}, {"type": "Sleeve"}]}})");
    content.Write("prototypes/Crate.json", R"({"type": "Prototype", "root": {"name": "Crate"}})");
}

// A weapon prototype whose root carries `component`, with a muzzle child "Muzzle".
std::string Weapon(const std::string& component) {
    // The component becomes the only entry of the array and so has index 0, which the test relies
    // on when it builds the expected path. It must be a complete JSON object with its braces.
    return R"({"type": "Prototype", "root": {"name": "Weapon", "components": [)" + component +
           R"(], "children": [{"name": "Muzzle", "position": [0, 0, 1]}]}})";
}

// The last two pointers are either both set or both null, since a null field ends the test before
// the message is read. The field starts with a slash because it is appended directly to the
// component's path.
struct WeaponCase {
    const char* label;
    const char* component;
    // The field under the component that is named, and a part of its message; none: clean.
    const char* field;
    const char* message;
};

class WeaponContentCheck : public testing::TestWithParam<WeaponCase> {};

TEST_P(WeaponContentCheck, AWeaponMissingAPartIsAContentErrorAtItsField) {
    const WeaponCase& c = GetParam();
    // A folder of its own for each case, so that a weapon written by one case can't be reported in
    // another.
    testsupport::TempContent content;
    content.WriteEmptyStartScene();
    WritePooledPrototypes(content);
    content.Write("prototypes/Weapon.json", Weapon(c.component));
    std::ostringstream summary;
    std::ostringstream problems;
    // The summary has its own stream so that its text is never searched for problems.
    const int result = platform::ContentChecker::Run(content.Root(), summary, problems);
    if (!c.field) {
        // The return value covers the whole folder, so a mistake in one of the pooled prototypes
        // would fail the clean cases too.
        EXPECT_EQ(result, 0) << problems.str();
        EXPECT_EQ(problems.str().find("prototypes/Weapon.json"), std::string::npos) << problems.str();
        return;
    }
    EXPECT_EQ(result, 1) << problems.str();
    // CannonWithoutBarrels, for example, expects a line that starts with "prototypes/Weapon.json:
    // /root/components/0/gunBarrel/gunBarrels: ". The closing colon and space keep a longer path,
    // such as one going on with /1/shotSource, from matching.
    const std::string where = std::string("prototypes/Weapon.json: /root/components/0") + c.field + ": ";
    bool found = false;
    std::istringstream lines(problems.str());
    for (std::string line; std::getline(lines, line);) {
        // A search from the back limited to position 0 is a test for a prefix. Place and message
        // must be on the same line; further problem lines are tolerated.
        found = found || (line.rfind(where, 0) == 0 && line.find(c.message) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << where << "..." << c.message << " in\n" << problems.str();
}

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. Array positions in a path count from zero, so the second barrel is /1. A part that
// is left out altogether, like the gunBarrel of CannonWithoutBarrels, is still expected at its
// full path.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponContentCheck,
    testing::Values(
        WeaponCase{"WholeCannon",
                   R"({"type": "Cannon", "projectile": "prototypes/Shell",
                       "gunBarrel": {"gunBarrels": [{"shotSource": "Muzzle"}]}})",
                   nullptr, nullptr},
        WeaponCase{"CannonWithoutBarrels", R"({"type": "Cannon", "projectile": "prototypes/Shell"})",
                   "/gunBarrel/gunBarrels", "needs at least one barrel"},
        WeaponCase{
            "MinigunWithEmptyBarrels",
            R"({"type": "Minigun", "projectile": "prototypes/Shell", "gunBarrel": {"gunBarrels": []}})",
            "/gunBarrel/gunBarrels", "needs at least one barrel"},
        WeaponCase{"SecondBarrelWithoutShotSource",
                   R"({"type": "AutoCannon", "projectile": "prototypes/Shell",
                       "gunBarrel": {"gunBarrels": [{"shotSource": "Muzzle"}, {"gunBarrel": "Muzzle"}]}})",
                   "/gunBarrel/gunBarrels/1/shotSource", "needs a shot source"},
        WeaponCase{"MortarWithoutProjectile",
                   R"({"type": "Mortar", "gunBarrel": {"gunBarrels": [{"shotSource": "Muzzle"}]}})",
                   "/projectile", "needs a projectile prototype"},
        WeaponCase{"CannonPoolingACrate",
                   R"({"type": "Cannon", "projectile": "prototypes/Crate",
                       "gunBarrel": {"gunBarrels": [{"shotSource": "Muzzle"}]}})",
                   "/projectile", "prototypes/Crate.json is not a projectile"},
        WeaponCase{"WholeRocketLauncher",
                   R"({"type": "RocketLauncher", "projectile": "prototypes/Rocket",
                       "gunBarrel": {"gunBarrels": [{"shotSource": "Muzzle"}]}})",
                   nullptr, nullptr},
        WeaponCase{"RocketLauncherPoolingAShell",
                   R"({"type": "RocketLauncher", "projectile": "prototypes/Shell",
                       "gunBarrel": {"gunBarrels": [{"shotSource": "Muzzle"}]}})",
                   "/projectile", "prototypes/Shell.json is not a rocket"},
        WeaponCase{"RocketLauncherWithoutBarrels",
                   R"({"type": "RocketLauncher", "projectile": "prototypes/Rocket"})",
                   "/gunBarrel/gunBarrels", "needs at least one barrel"},
        WeaponCase{"AntiMissileWithoutShotSource", R"({"type": "AntiMissileSystem", "gunBarrel": {}})",
                   "/gunBarrel/shotSource", "needs a shot source"},
        WeaponCase{"RailgunWithoutShotSource", R"({"type": "Railgun"})", "/shotSource",
                   "needs a shot source"},
        WeaponCase{"WholeRailgun", R"({"type": "Railgun", "shotSource": "Muzzle"})", nullptr, nullptr},
        WeaponCase{"EjectionPortPoolingAShell",
                   R"({"type": "SleeveExtractor", "sleeve": "prototypes/Shell"})", "/sleeve",
                   "prototypes/Shell.json is not a casing"}),
    [](const testing::TestParamInfo<WeaponCase>& info) { return std::string(info.param.label); });

}  // namespace
