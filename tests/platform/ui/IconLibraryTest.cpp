/*
 * Checks the loading of icon recipes from JSON and the building of their shapes. Load returns the
 * number of problems it found and logs them, so the tests compare both the count and the captured
 * text. The shipped icons must load without any problem and stay inside the box they are built
 * for. Broken recipes are written to a temporary folder, and each has to be reported with its file
 * and the path of the faulty field, without harming other icons.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ui/IconLibrary.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using platform::IconLibrary;

// The macro has to be defined by the build; the test reads the icons straight from that folder.
const std::filesystem::path kContent = RAILGUARD_SOURCE_CONTENT_DIR;

TEST(IconLibraryTest, ShippedIconsLoadWithoutProblemsAndFitTheirBox) {
    testsupport::LogCapture log;
    IconLibrary icons;
    // On failure the first logged error is shown; the check for an empty log keeps front() from
    // being called on an empty list.
    EXPECT_EQ(icons.Load(kContent / "ui" / "icons.json"), 0)
        << (log.errors.empty() ? "" : log.errors.front());
    for (const char* name : {"cannon", "autocannon", "minigun", "mortar", "rocket", "railgun", "antimissile",
                             "missile_pod", "rocket_barrage", "jammer", "container", "sticky_bomb",
                             "cannon_barrage", "energy", "accelerate", "brake", "settings"}) {
        EXPECT_TRUE(icons.Has(name)) << name;
    }
    // The box is 100 by 50, so the square has side 50 and starts at x = 10 + (100 - 50) / 2 = 35.
    // Its points lie in 35..85 and 20..70, and the limits below allow 0.1 for rounding.
    const platform::UiRect box{{10, 20}, {110, 70}};  // wide: the icon is a centred 50 square
    for (const std::string& name : icons.Names()) {
        const platform::Shape shape = icons.Build(name, box, glm::vec4(1));
        ASSERT_FALSE(shape.empty()) << name;
        for (const auto& piece : shape) {
            for (glm::vec2 p : piece.points) {
                EXPECT_GE(p.x, 34.9f) << name;
                EXPECT_LE(p.x, 85.1f) << name;
                EXPECT_GE(p.y, 19.9f) << name;
                EXPECT_LE(p.y, 70.1f) << name;
            }
        }
    }
    // An unknown name gives an empty shape rather than an error.
    EXPECT_TRUE(icons.Build("no-such-icon", box, glm::vec4(1)).empty());
}

TEST(IconLibraryTest, BrokenRecipesNameTheFileAndTheJsonPath) {
    // The message starts at the file name; the folder in front of it differs from run to run and
    // is added in the loop.
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"icons": {"a": [{"shape": "rect", "min": [0, 0]}]}})", "icons.json: /icons/a/0/max: missing"},
        {R"({"icons": {"a": [{"shape": "rect", "min": [0, 0], "max": [1, 1], "center": [0, 0]}]}})",
         "icons.json: /icons/a/0/center: unknown field 'center' (fields: min, max, radius, color)"},
        {"{", "icons.json: /: malformed JSON"},
        {R"({"icons": {"a": []}})", "icons.json: /icons/a: an icon needs at least one part"},
        {R"({"shapes": {}})", "icons.json: /shapes: unknown field 'shapes' (fields: icons)"},
        {R"({"icons": {"a": 3}})", "icons.json: /icons/a: expected an array, found number"},
        {R"({"icons": {"a": [{"shape": "star"}]}})",
         "icons.json: /icons/a/0/shape: 'star' is not one of rect = 0, rounded = 1"},
        {R"({"icons": {"a": [{"shape": "circle", "center": [0.5, 0.5]}]}})",
         "icons.json: /icons/a/0/radius: missing"},
        {R"({"icons": {"a": [{"shape": "rect", "min": [0, 0], "max": "top"}]}})",
         "icons.json: /icons/a/0/max: expected an array of 2 numbers, found string"},
        {R"({"icons": {"a": [{"shape": "polygon", "points": [[0,0],[1,0],[0.5,0.2],[1,1],[0,1]]}]}})",
         "icons.json: /icons/a/0/points: the polygon is not convex (split it into convex parts)"},
        {R"({"icons": {"a": [{"shape": "line", "from": [0,0], "to": [1,1], "width": 0.1, "color": [1, "red", 0]}]}})",
         "icons.json: /icons/a/0/color/1: expected a number, found string"},
    };
    // Each case gets its own folder, log and library, so errors and icons of one case cannot count
    // in the next.
    for (const Case& c : cases) {
        testsupport::TempFolder folder;
        const auto file = folder.Path() / "icons.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(file) << c.json;
        testsupport::LogCapture log;
        IconLibrary icons;
        // Every recipe here holds exactly one mistake, so the count and the number of logged
        // errors are both 1.
        EXPECT_EQ(icons.Load(file), 1) << c.json;
        ASSERT_EQ(log.errors.size(), 1u) << c.json;
        // "icons.json" has 10 characters; cutting them off leaves the folder with its separator,
        // and the message supplies the file name again.
        const std::string expected = file.string().substr(0, file.string().size() - 10) + c.message;
        // Only the beginning is compared, so a message may go on with further detail, as the
        // malformed JSON case allows.
        EXPECT_EQ(log.errors.front().substr(0, expected.size()), expected);
        EXPECT_FALSE(icons.Has("a"));
    }
}

TEST(IconLibraryTest, ABrokenIconLeavesTheOthers) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "icons.json";
    std::ofstream(file) << R"({"icons": {"good": [{"shape": "circle", "center": [0.5, 0.5], "radius": 0.3}],
                                          "bad": [{"shape": "circle"}]}})";
    testsupport::LogCapture log;
    IconLibrary icons;
    // Problems are counted by field, not by icon: one bad circle makes two, and loading does not
    // stop at the first.
    EXPECT_EQ(icons.Load(file), 2) << "its centre and its radius are missing";
    EXPECT_TRUE(icons.Has("good"));
    EXPECT_FALSE(icons.Has("bad"));
}

}  // namespace
