#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "platform/content/AssetDatabase.h"
#include "platform/content/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/EngineFixture.h"

namespace {

// The shipped battle display laid out on the screens it is played on, from a desktop window
// to a tall phone held either way: the controls that stay on screen must all be on it, apart
// from each other, and their text large enough to read.
class BattleHudLayoutTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        assets_ = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
        auto& scenes = engine().Global<platform::SceneManager>();
        scenes.SetContent(*assets_);
        const auto load = scenes.LoadSceneAsync(kBattleScene);
        for (int frame = 0; frame < 600 && !load->IsDone(); ++frame) {
            Step(0.0f);
        }
        ASSERT_TRUE(load->IsDone() && !load->Failed());
        canvas_ = scenes.FindObjectOfType<platform::Canvas>();
        ASSERT_TRUE(canvas_);
    }

    // What the renderer tells the canvas before it draws each frame.
    void UseScreen(glm::ivec2 pixels) { canvas_->SetScreen(glm::vec2(pixels)); }

    // The element at `path` under the canvas, as a rectangle in canvas units.
    platform::UiRect RectOf(const std::string& path) const {
        const platform::Transform* found = canvas_->GetTransform().Find(path);
        EXPECT_TRUE(found) << path;
        const auto* rect = found ? found->GetSceneObject().GetComponent<platform::RectTransform>() : nullptr;
        const auto corners = rect ? rect->CanvasCorners() : std::nullopt;
        if (!corners) {
            ADD_FAILURE() << path << " is not laid out on the canvas";
            return {};
        }
        platform::UiRect r{(*corners)[0], (*corners)[0]};
        for (const glm::vec2 c : *corners) {
            r.min = glm::min(r.min, c);
            r.max = glm::max(r.max, c);
        }
        return r;
    }

    static bool Inside(const platform::UiRect& inner, const platform::UiRect& outer) {
        constexpr float kSlack = 0.5f;
        return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
               inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
    }
    static bool Overlap(const platform::UiRect& a, const platform::UiRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    static constexpr int kBattleScene = 2;
    std::unique_ptr<platform::AssetDatabase> assets_;
    platform::Canvas* canvas_ = nullptr;
};

TEST_F(BattleHudLayoutTest, ControlsStayOnScreenApartAndReadableFromDesktopToATallPhone) {
    // Controls that are on screen during the fight; the banners and the briefing come and go
    // over the middle.
    const std::vector<std::string> controls{"TopBar", "Speed", "Energy", "Abilities",
                                            "DeveloperControls/ScenarioControls"};
    const std::vector<std::string> overlays{"Messages/Warning", "Messages/Wave", "Messages/Message",
                                            "Briefing"};
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(2340, 1080),
                                    glm::ivec2(1080, 2340), glm::ivec2(540, 1170)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        UseScreen(screen);
        const platform::UiRect whole = canvas_->Rect();
        std::vector<platform::UiRect> placed;
        for (const std::string& name : controls) {
            placed.push_back(RectOf(name));
            EXPECT_TRUE(Inside(placed.back(), whole)) << name << " is cut off";
        }
        for (std::size_t a = 0; a < placed.size(); ++a) {
            for (std::size_t b = a + 1; b < placed.size(); ++b) {
                EXPECT_FALSE(Overlap(placed[a], placed[b])) << controls[a] << " covers " << controls[b];
            }
        }
        for (const std::string& name : overlays) {
            EXPECT_TRUE(Inside(RectOf(name), whole)) << name << " is cut off";
        }
        // Every label of the display is at least this share of the screen's short side tall.
        const float shortSide = static_cast<float>(std::min(screen.x, screen.y));
        for (const platform::Text* text :
             canvas_->GetSceneObject().GetComponentsInChildren<platform::Text>(true)) {
            const float pixels = text->fontSize * canvas_->ScaleFactor();
            EXPECT_GE(pixels, 0.025f * shortSide)
                << text->GetSceneObject().Name() << " reads " << pixels << " px";
        }
    }
}

}  // namespace
