/*
 * Checks what the game's level events leave on disk. A sent event passes through the engine's
 * event services into two JSON-lines files, one for analytics and one for attribution, which the
 * tests read back line by line. The last test drives the file writer directly to show when a
 * buffered event reaches its file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameMetrics.h"
#include "platform/core/Engine.h"
#include "platform/services/EventServices.h"
#include "platform/services/FileAnalyticsEvents.h"
#include "support/TempFolder.h"

namespace {

// Gives the lines as they stand on disk at this moment. A file that cannot be opened gives an
// empty list, so the size checks fail cleanly.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(GameMetricsTest, LevelEventsReachBothServicesAsJsonLinesWithTheLevelNumber) {
    testsupport::TempFolder folder;
    platform::Engine engine;
    engine.Global<platform::EventServices>().UseFolder(folder.Path());

    // Levels are passed counting from 0 and written counting from 1: 2 becomes 3, and 0 becomes 1.
    railguard::GameMetrics::SendStartLevel(2);
    railguard::GameMetrics::SendLevelResult(2, true);
    railguard::GameMetrics::SendLevelResult(0, false);

    // Sent at once: the lines are on disk while the run goes on.
    const auto analytics = Lines(folder.Path() / "analytics.jsonl");
    ASSERT_EQ(analytics.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(analytics[0]),
              nlohmann::json::parse(R"({"event": "level_start", "parameters": {"level": 3}})"));
    EXPECT_EQ(nlohmann::json::parse(analytics[1]),
              nlohmann::json::parse(R"({"event": "level_result", "parameters": {"level_win": 3}})"));
    EXPECT_EQ(nlohmann::json::parse(analytics[2]),
              nlohmann::json::parse(R"({"event": "level_result", "parameters": {"level_lose": 1}})"));

    // The same events arrive here, but the level numbers are text: "3", not 3.
    const auto attribution = Lines(folder.Path() / "attribution.jsonl");
    ASSERT_EQ(attribution.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(attribution[0]),
              nlohmann::json::parse(R"({"event": "level_start", "parameters": {"level": "3"}})"));
    EXPECT_EQ(nlohmann::json::parse(attribution[1]),
              nlohmann::json::parse(R"({"event": "level_result", "parameters": {"level_win": "3"}})"));
}

TEST(GameMetricsTest, WithoutServicesNothingIsWritten) {
    // UseFolder is not called here, so the analytics service stays unset and the send has to cope
    // without it.
    platform::Engine engine;
    railguard::GameMetrics::SendStartLevel(0);
    EXPECT_FALSE(engine.Global<platform::EventServices>().analytics);
}

TEST(FileAnalyticsEventsTest, EventsWaitForAFlushAndAppendToWhatIsThere) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "events.jsonl";
    std::ofstream(file) << R"({"event": "earlier", "parameters": {}})"
                        << "\n";
    {
        platform::FileAnalyticsEvents events(file);
        events.ReportEvent("kinds", {{"b", 1}, {"a", 0.5}, {"flag", true}, {"name", std::string("x\ny")}});
        EXPECT_EQ(Lines(file).size(), 1u) << "buffered until flushed";
        events.Flush();
        EXPECT_EQ(Lines(file).size(), 2u);
        events.ReportEvent("last", {});
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u) << "what is still buffered is written when the service ends";
    // Compared as raw text, because parsing would hide the parameter order and the escaping. An
    // unescaped line break would split the event over two lines.
    EXPECT_EQ(lines[1], R"({"event":"kinds","parameters":{"b":1,"a":0.5,"flag":true,"name":"x\ny"}})");
    EXPECT_EQ(nlohmann::json::parse(lines[2]),
              nlohmann::json::parse(R"({"event": "last", "parameters": {}})"));
}

}  // namespace
