/*
 * Feeds the content loader one damaged folder per case and compares the complete list of error
 * texts with the expected one, so a crash, a missing error and a surplus error all fail. A case
 * pairs a function that writes files into a temporary folder with the messages wanted. The single
 * test body writes a valid prototype, lets the case add its damage, loads the folder and collects
 * the errors as text. Large inputs are generated while their test runs, which keeps them out of
 * the parameter list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/content/AssetDatabase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "support/TempContent.h"

using platform::AssetDatabase;
using testsupport::TempContent;

namespace {

// `count` copies of `open`, then `middle`, then `count` copies of `close`.
std::string Nested(const std::string& open, const std::string& middle, const std::string& close, int count) {
    std::string text;
    // Reserving the final size lets megabytes of text be appended without regrowing: for the
    // nested "a" objects below, (6 + 1) * 500000 + 1 gives 3500001 bytes. The count is widened
    // first so that the product is computed in size_t; it must not be negative, as the cast would
    // wrap.
    text.reserve((open.size() + close.size()) * static_cast<std::size_t>(count) + middle.size());
    for (int i = 0; i < count; ++i) {
        text += open;
    }
    text += middle;
    for (int i = 0; i < count; ++i) {
        text += close;
    }
    return text;
}

std::string Repeat(const std::string& part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += part;
    }
    return text;
}

// Content made to break the loader: generated files too large or deep to write out, links,
// references that go round.
struct HostileCase {
    // Becomes the suffix of the test's name, so it has to be unique among the cases and made of
    // letters and digits.
    const char* label;
    std::function<void(const TempContent&)> write;
    // Full texts in the order the loader reports them, each made of file, JSON path and message.
    std::vector<std::string> expected;
};

class HostileContent : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileContent, IsReportedNotCrashedOn) {
    TempContent content;
    // A valid file beside the damaged one: its absence from the expected errors shows that the
    // damage does not spread. It also creates the prototypes folder, which the broken link case
    // needs before it can place its link.
    content.Write("prototypes/Shell.json", R"({"type": "Prototype", "root": {"name": "Shell"}})");
    GetParam().write(content);
    const auto assets = AssetDatabase::Load(content.Root());
    std::vector<std::string> messages;
    for (const auto& e : assets->Errors()) {
        messages.push_back(e.ToString());
    }
    EXPECT_EQ(messages, GetParam().expected);
}

// Path at which the depth limit stops the walk: 1 step for root, 31 * 2 for the child levels and 1
// for the last list make 64 steps, the number in the message. The two other depth cases reach 64
// as 1 + 63 and 4 + 60.
const std::string kDeepChildren = "/root" + Repeat("/children/0", 31) + "/children";

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileContent,
    testing::Values(
        HostileCase{"ChildrenFiveThousandDeep",
                    [](const TempContent& c) {
                        // A level adds an object and a list, so 5000 levels are 10000 containers
                        // deep and the path grows by two steps a level.
                        c.Write("a.json", R"({"type": "Prototype", "root": )" +
                                              Nested(R"({"children": [)", "{}", "]}", 5000) + "}");
                    },
                    {"a.json: " + kDeepChildren +
                     ": nested deeper than 64 levels (content files are never that deep)"}},
        HostileCase{"SoundRecipeValueTwentyThousandDeep",
                    [](const TempContent& c) {
                        c.Write("sounds/clips/Deep.json",
                                R"({"duration": )" + Nested("[", "1", "]", 20000) + "}");
                    },
                    {"sounds/clips/Deep.json: /duration" + Repeat("/0", 63) +
                     ": nested deeper than 64 levels (content files are never that deep)"}},
        HostileCase{
            "ComponentFieldHalfAMillionDeep",
            [](const TempContent& c) {
                // The depth sits inside a component's field, so the four steps down to label count
                // towards the limit and leave 60 for the nested keys.
                c.Write("a.json",
                        R"({"type": "Prototype", "root": {"components": [{"type": "TestProbe", "label": )" +
                            Nested(R"({"a": )", "1", "}", 500000) + "}]}}");
            },
            {"a.json: /root/components/0/label" + Repeat("/a", 60) +
             ": nested deeper than 64 levels (content files are never that deep)"}},
        HostileCase{"HugeUnknownType",
                    [](const TempContent& c) {
                        // Two cuts apply to this name of 2^20 characters: the quoted name shrinks
                        // to 80 and an ellipsis, then the whole message is held to
                        // kMaxMessageLength. The expectation asks the registry for the known
                        // names, so registering another component does not break it.
                        c.Write("a.json", R"({"type": "Prototype", "root": {"components": [{"type": ")" +
                                              std::string(1 << 20, 'x') + R"("}]}})");
                    },
                    // A message is cut, and the list of known types outgrows the cut.
                    {"a.json: /root/components/0/type: " +
                     platform::Excerpt("unknown component type '" + std::string(80, 'x') +
                                           "…' (known: " + platform::ComponentRegistry::Names() + ")",
                                       platform::kMaxMessageLength)}},
        HostileCase{"HugeUnknownField",
                    [](const TempContent& c) {
                        // The oversized key turns up twice in the message, in the path and in the
                        // quotes, and has to be cut in both.
                        c.Write("a.json",
                                R"({"type": "Prototype", ")" + std::string(1 << 20, 'k') + R"(": 1})");
                    },
                    {"a.json: /" + std::string(80, 'k') + "…: unknown field '" + std::string(80, 'k') +
                     "…' (fields: root)"}},
        HostileCase{"HugeNumberText",
                    [](const TempContent& c) {
                        // A 1 followed by 2^20 zeros is well-formed JSON but too large for a
                        // double, and the parser's error quotes the number. The cut keeps the 1
                        // and 214 zeros; the closing quote is lost with the rest.
                        c.Write("a.json", R"({"type": "Prototype", "root": {"layer": 1)" +
                                              std::string(1 << 20, '0') + "}}");
                    },
                    {"a.json: /: unreadable JSON: number overflow parsing '1" + std::string(214, '0') + "…"}},
        HostileCase{"BrokenLink",
                    [](const TempContent& c) {
                        // Gone.json is never written, so the link itself exists while its target
                        // does not.
                        std::filesystem::create_symlink(c.Root() / "prototypes" / "Gone.json",
                                                        c.Root() / "prototypes" / "Gun.json");
                    },
                    {"prototypes/Gun.json: /: is a broken link (nothing at the place it names)"}},
        HostileCase{
            "FolderInPlaceOfAFile",
            [](const TempContent& c) { std::filesystem::create_directories(c.Root() / "ui" / "icons.json"); },
            {"ui/icons.json: /: is not a regular file"}},
        HostileCase{
            "PrototypesThatBuildEachOther",
            [](const TempContent& c) {
                // Neither file names itself; the cycle shows only when references are followed
                // from one file to the other. One error per file is expected, with a chain that
                // starts and ends at the file reported.
                c.Write(
                    "a.json",
                    R"({"type": "Prototype", "root": {"components": [{"type": "TestProbe", "spawn": "b"}]}})");
                c.Write(
                    "b.json",
                    R"({"type": "Prototype", "root": {"components": [{"type": "TestProbe", "spawn": "a"}]}})");
            },
            {"a.json: /root/components/0/spawn: the prototype builds itself (a → b → a), so cloning it "
             "would never end",
             "b.json: /root/components/0/spawn: the prototype builds itself (b → a → b), so cloning it "
             "would never end"}}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.label); });

}  // namespace
