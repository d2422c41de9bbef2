/*
 * Writes small JSON files into a temporary content folder, loads it with AssetDatabase::Load and
 * checks what comes out: the assets found by name and type, and the printed text of the errors.
 * Load hands back a database even when the content is bad, so the tests read the problems from
 * Errors() instead of catching exceptions. Comparing whole lists of messages pins their number and
 * order as well as their wording. The JSON uses the component types TestProbe and TestMarker,
 * which must be registered before a load, or their rows would report an unknown component type
 * instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/AssetDatabase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/Prototype.h"
#include "platform/content/Scene.h"
#include "support/TempContent.h"

using platform::AssetDatabase;
using testsupport::TempContent;

namespace {

// A minimal good prototype: an object with a name and nothing else. It adds no error of its own,
// so in the BadFileName row the file name is the one thing wrong.
constexpr const char* kShell = R"({"type": "Prototype", "root": {"name": "Shell"}})";

// Turns the errors into their printed form, "file: pointer: message", in the order the database
// holds them, so a test can compare them with a list of strings.
std::vector<std::string> Messages(const AssetDatabase& assets) {
    std::vector<std::string> messages;
    for (const auto& e : assets.Errors()) {
        messages.push_back(e.ToString());
    }
    return messages;
}

}  // namespace

TEST(AssetDatabase, NamesAssetsByPathAndResolvesReferencesWhateverTheFileOrder) {
    TempContent content;
    // "a/Gun" refers to "z/Shell", which is read after it.
    content.Write("a/Gun.json", R"({"type": "Prototype", "root": {"name": "Gun", "components": [
        {"type": "TestProbe", "spawn": "z/Shell"}]}})");
    content.Write("z/Shell.json", kShell);
    // This file is passed over, neither counted nor reported as an error: Count() below is 2, for
    // the two JSON files.
    content.Write("README.md", "not an asset");
    const auto assets = AssetDatabase::Load(content.Root());
    // The streamed part is evaluated only when the assertion fails, so front() is not called on
    // the empty list of a good load.
    ASSERT_TRUE(assets->Ok()) << Messages(*assets).front();
    EXPECT_EQ(assets->Count(), 2u);
    const auto* shell = assets->Get<platform::Prototype>("z/Shell");
    ASSERT_NE(shell, nullptr);
    // The name is the path below the content folder without ".json". The "name" inside the JSON is
    // a separate thing that belongs to the root object, here plain "Shell".
    EXPECT_EQ(shell->Name(), "z/Shell");
    EXPECT_EQ(shell->File(), "z/Shell.json");
    EXPECT_EQ(shell->Root().name, "Shell");
    EXPECT_EQ(assets->Get<platform::Scene>("z/Shell"), nullptr) << "typed lookups check the type";
    EXPECT_EQ(assets->All<platform::Prototype>().size(), 2u);
}

// One bad file and the error it must give. The label becomes part of the test's name, so it must
// be unique and hold only letters, digits or underscores. The expected text is the whole printed
// line and may hold the marker {components}, which the test replaces with the registered component
// names.
struct BrokenFile {
    const char* label;
    const char* file;
    const char* text;
    const char* expected;
};

class BrokenContent : public testing::TestWithParam<BrokenFile> {};

// Each broken file is loaded beside a good one; the database reports exactly one problem.
TEST_P(BrokenContent, GivesOneExactMessage) {
    TempContent content;
    // The good neighbour must load without adding a message. It also makes DanglingAssetReference
    // a near miss, as 'prototypes/Shel' is one letter short of a name that exists.
    content.Write("prototypes/Shell.json", kShell);
    content.Write(GetParam().file, GetParam().text);
    const auto assets = AssetDatabase::Load(content.Root());
    EXPECT_FALSE(assets->Ok());
    // The list of component types grows with the game; the message names whatever is registered,
    // cut where every long message is.
    std::string expected = GetParam().expected;
    // Rows without the marker skip this block, and their text is compared as written.
    if (const auto at = expected.find("{components}"); at != std::string::npos) {
        expected.replace(at, std::string("{components}").size(), platform::ComponentRegistry::Names());
        // Skips two separators to find where the message starts. In "a.json:
        // /root/components/0/type: unknown ..." the first ": " is at 6, so the second search
        // starts at 8, finds the separator at 31 and gives 33. Later colons, as in "(known: ", do
        // not matter.
        const auto messageStart = expected.find(": ", expected.find(": ") + 2) + 2;
        // Only the message is cut; the file and pointer in front of it do not count towards
        // kMaxMessageLength. The names must be filled in first, because their length decides
        // whether there is something to cut.
        expected = expected.substr(0, messageStart) +
                   platform::Excerpt(expected.substr(messageStart), platform::kMaxMessageLength);
    }
    // Comparing the lists as a whole also catches an extra message, and it needs no index into a
    // list that might be empty.
    EXPECT_EQ(Messages(*assets), std::vector<std::string>{expected});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContent,
    testing::Values(
        BrokenFile{
            "MalformedJson", "a.json", "{\"type\": \"Prototype\",\n \"root\": }",
            "a.json: /: malformed JSON: parse error at line 2, column 10: syntax error while parsing value - "
            "unexpected '}'; expected '[', '{', or a literal"},
        BrokenFile{"NotAnObject", "a.json", "[1, 2]", "a.json: /: expected an object, found array"},
        BrokenFile{"NoType", "a.json", R"({"root": {}})",
                   "a.json: /: expected \"type\" naming an asset type (AudioCollection, AudioMixerLayout, "
                   "CarriageCollection, FontTable, GameEnvironment, IconTable, InitialTrain, "
                   "LocomotiveCollection, PlugableCollection, "
                   "Prototype, ScenarioPresets, Scene, SceneBuildList, SoundRecipe, TrainPresets)"},
        BrokenFile{"UnknownAssetType", "a.json", R"({"type": "Teapot"})",
                   "a.json: /type: unknown asset type 'Teapot' (known: AudioCollection, AudioMixerLayout, "
                   "CarriageCollection, FontTable, GameEnvironment, IconTable, InitialTrain, "
                   "LocomotiveCollection, PlugableCollection, "
                   "Prototype, ScenarioPresets, Scene, SceneBuildList, SoundRecipe, TrainPresets)"},
        BrokenFile{"UnknownField", "a.json", R"({"type": "Prototype", "rooot": {}})",
                   "a.json: /rooot: unknown field 'rooot' (fields: root)"},
        BrokenFile{"WrongJsonType", "p/a.json", R"({"type": "Prototype", "root": {"name": 5}})",
                   "p/a.json: /root/name: expected a string, found number"},
        BrokenFile{
            "UnknownComponentType", "a.json",
            R"({"type": "Prototype", "root": {"components": [{"type": "Zeppelin"}]}})",
            "a.json: /root/components/0/type: unknown component type 'Zeppelin' (known: {components})"},
        BrokenFile{"UnknownComponentField", "a.json",
                   R"({"type": "Prototype", "root": {"components": [{"type": "TestMarker", "valeu": 1}]}})",
                   "a.json: /root/components/0/valeu: unknown field 'valeu' (fields: value)"},
        BrokenFile{
            "DanglingAssetReference", "a.json",
            R"({"type": "Prototype", "root": {"components": [{"type": "TestProbe", "spawn": "prototypes/Shel"}]}})",
            "a.json: /root/components/0/spawn: no asset named 'prototypes/Shel'"},
        BrokenFile{
            "DanglingObjectPath", "a.json",
            R"({"type": "Prototype", "root": {"components": [{"type": "TestProbe", "target": "Turret/Muzzle"}]}})",
            "a.json: /root/components/0/target: no object at path 'Turret/Muzzle'"},
        BrokenFile{
            "PathToAMissingComponent", "a.json",
            R"({"type": "Prototype", "root": {"children": [{"name": "Body"}],
                       "components": [{"type": "TestProbe", "partner": {"path": "Body", "component": "TestProbe"}}]}})",
            "a.json: /root/components/0/partner: object 'Body' has no component 'TestProbe' of the kind this "
            "field needs"},
        BrokenFile{
            "ComponentOfTheWrongKind", "a.json",
            R"({"type": "Prototype", "root": {"children": [{"name": "Body", "components": [{"type": "TestMarker"}]}],
                       "components": [{"type": "TestProbe", "partner": "Body"}]}})",
            "a.json: /root/components/0/partner: object 'Body' has no component of the kind this field "
            "needs"},
        BrokenFile{
            "ClimbingOutOfTheFolder", "a.json",
            R"({"type": "Prototype", "root": {"components": [{"type": "TestProbe", "spawn": "../outside"}]}})",
            "a.json: /root/components/0/spawn: asset name '../outside' may hold only letters, digits, '_', "
            "'-' "
            "and '/' (it names a file inside the content folder)"},
        BrokenFile{
            "AbsolutePath", "a.json",
            R"({"type": "Prototype", "root": {"components": [{"type": "TestProbe", "spawn": "/etc/passwd"}]}})",
            "a.json: /root/components/0/spawn: asset name '/etc/passwd' must be relative to the content "
            "folder"},
        BrokenFile{"LayerOutOfRange", "a.json",
                   R"({"type": "Prototype", "root": {"children": [{"layer": 40}]}})",
                   "a.json: /root/children/0/layer: layer 40 is outside 0..31"},
        BrokenFile{"NumberBeyondADouble", "a.json",
                   R"({"type": "Prototype", "root": {"position": [0, 1e400, 0]}})",
                   "a.json: /: unreadable JSON: number overflow parsing '1e400'"},
        BrokenFile{"VectorBeyondAFloat", "a.json",
                   R"({"type": "Prototype", "root": {"position": [0, 1e39, 0]}})",
                   "a.json: /root/position/1: number 1e+39 is beyond the range of a float (about ±3.4e38)"},
        BrokenFile{
            "NumberBeyondAFloat", "a.json",
            R"({"type": "Prototype", "root": {"components": [{"type": "TestProbe", "speed": -1e39}]}})",
            "a.json: /root/components/0/speed: number -1e+39 is beyond the range of a float (about ±3.4e38)"},
        BrokenFile{
            "PrototypeThatBuildsItself", "a.json",
            R"({"type": "Prototype", "root": {"children": [{"components": [{"type": "TestProbe", "spawn": "a"}]}]}})",
            "a.json: /root/children/0/components/0/spawn: the prototype builds itself (a → a), so cloning it "
            "would never end"},
        BrokenFile{
            "BadFileName", "has space.json", kShell,
            "has space.json: /: file name does not make a valid asset name: asset name 'has space' may hold "
            "only letters, digits, '_', '-' and '/' (it names a file inside the content folder)"}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.label); });

// Unlike a dangling name, 'scenes/Empty' exists and loads, so the message must tell what the asset
// is instead of calling it missing. The scene has no objects and is valid by itself, which leaves
// the reference as the one problem.
TEST(AssetDatabase, AReferenceMustNameAnAssetOfTheRightKind) {
    TempContent content;
    content.Write("scenes/Empty.json", R"({"type": "Scene", "objects": []})");
    content.Write(
        "a.json",
        R"({"type": "Prototype", "root": {"components": [{"type": "TestProbe", "spawn": "scenes/Empty"}]}})");
    const auto assets = AssetDatabase::Load(content.Root());
    EXPECT_EQ(Messages(*assets),
              std::vector<std::string>{"a.json: /root/components/0/spawn: asset 'scenes/Empty' is "
                                       "a Scene, not the kind this field needs"});
}

// Links are judged by where they lead. A file link and a folder link point into a second temporary
// folder, and a third link points back into the content folder.
TEST(AssetDatabase, LinksOutOfTheFolderAreRejected) {
    TempContent outside;
    outside.Write("secret.json", kShell);
    TempContent content;
    content.Write("prototypes/Shell.json", kShell);
    std::filesystem::create_symlink(outside.Root() / "secret.json",
                                    content.Root() / "prototypes" / "leak.json");
    // The folder link gives one message for the link itself; secret.json behind it gets none of
    // its own.
    std::filesystem::create_directory_symlink(outside.Root(), content.Root() / "elsewhere");
    std::filesystem::create_symlink(content.Root() / "prototypes" / "Shell.json",
                                    content.Root() / "Alias.json");
    const auto assets = AssetDatabase::Load(content.Root());
    // The order is part of the check: 'elsewhere' comes before 'prototypes/leak.json', although
    // the file link was created first.
    EXPECT_EQ(Messages(*assets),
              (std::vector<std::string>{"elsewhere: /: links to a place outside the content folder",
                                        "prototypes/leak.json: /: links to a place outside the "
                                        "content folder"}));
    EXPECT_NE(assets->Find("Alias"), nullptr) << "a link that stays inside is an ordinary asset";
    // Reporting the link is not enough: its target must not become an asset either.
    EXPECT_EQ(assets->Find("prototypes/leak"), nullptr);
}

// Load must still return a database, here with no assets and one error, so a caller can treat a
// wrong folder like other content errors.
TEST(AssetDatabase, AMissingFolderIsAnErrorNotACrash) {
    const auto assets = AssetDatabase::Load("/nonexistent/railguard/content");
    // ASSERT ends the test if the list is empty, before the next line indexes it.
    ASSERT_EQ(assets->Errors().size(), 1u);
    EXPECT_EQ(assets->Errors()[0].message, "the content folder does not exist or is not a folder");
    EXPECT_EQ(assets->Count(), 0u);
}
