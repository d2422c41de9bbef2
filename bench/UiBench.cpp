/*
 * Times turning a canvas of interface elements into a draw list. The tree is built once and the
 * engine is never stepped, so each iteration repeats BuildUiDrawList on the same unchanged
 * elements.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

namespace {

// A screen of 200 elements like a hangar list: 50 rows of a rounded panel, an icon, a fill
// bar and a label.
void BM_UiScreenOf200Elements(benchmark::State& state) {
    platform::Engine engine;
    platform::FontLibrary fonts;
    platform::IconLibrary icons;
    const std::filesystem::path content = RAILGUARD_SOURCE_CONTENT_DIR;
    fonts.LoadTable(content / "ui" / "fonts.json");
    icons.Load(content / "ui" / "icons.json");
    auto& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<platform::Canvas>();
    for (int row = 0; row < 50; ++row) {
        auto& panel = engine.CreateObject("Row", &canvasObject.GetTransform());
        auto& rect = panel.AddComponent<platform::RectTransform>();
        // Rows step down by 20 from 500 to -480; at 18 high, each leaves a gap of 2 before the
        // next.
        rect.anchoredPosition = {0.0f, 500.0f - 20.0f * static_cast<float>(row)};
        rect.sizeDelta = {800.0f, 18.0f};
        auto& back = panel.AddComponent<platform::Image>();
        back.shape = platform::Image::Shape::Rounded;
        // Makes a child of the current row's panel. It captures the panel by reference, so it is
        // only good within this pass of the loop. With the panel itself, the three calls below
        // bring a row to four elements, 200 in all.
        auto add = [&](const char* name, glm::vec2 position, glm::vec2 size) -> platform::SceneObject& {
            auto& o = engine.CreateObject(name, &panel.GetTransform());
            auto& r = o.AddComponent<platform::RectTransform>();
            r.anchoredPosition = position;
            r.sizeDelta = size;
            return o;
        };
        auto& icon = add("Icon", {-380, 0}, {16, 16}).AddComponent<platform::Image>();
        icon.shape = platform::Image::Shape::Icon;
        icon.icon = "cannon";
        auto& fill = add("Fill", {100, 0}, {300, 10}).AddComponent<platform::Image>();
        fill.filled = true;
        fill.SetFillAmount(0.6f);
        auto& label = add("Label", {-200, 0}, {300, 18}).AddComponent<platform::Text>();
        label.text = "Autocannon 12/20";
        label.fontSize = 14;
    }
    // Declared outside the loop because the vertex counter reads it after the last iteration.
    platform::ScreenDrawList list;
    for (auto _ : state) {
        platform::BuildUiDrawList(engine, {1920, 1080}, fonts, icons, list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    // A plain value, not a rate: the size of the final list.
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
}
BENCHMARK(BM_UiScreenOf200Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
