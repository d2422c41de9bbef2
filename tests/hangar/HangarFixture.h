#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "assembly/Train.h"
#include "assembly/TrainFixture.h"
#include "data/LocomotiveData.h"
#include "data/TrainData.h"
#include "data/ValueData.h"
#include "hangar/Hangar.h"
#include "hangar/TrainEnergyFigure.h"
#include "platform/input/InputState.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiPointerRaycaster.h"
#include "platform/vcam/VirtualCamera.h"

namespace hangartest {

// The buttons of the test hangar screen, laid out left to right in this order, each as
// tall as the screen.
enum class Key {
    TrainRear,
    TrainFront,
    SlotNext,
    SlotPrevious,
    CarriageNext,
    CarriagePrevious,
    CarriageInstall,
    CarriageSwapRear,
    CarriageSwapFront,
    ItemNext,
    ItemPrevious,
    ItemInstall,
    ItemSwapLeft,
    ItemSwapRight,
    Battle,
    Scenario,
    ChangeState,
    Settings,
};
inline constexpr int kKeyCount = 18;

// The small train content with a hangar scene around it (selectors, carousels, panels, a
// screen whose buttons the player taps), built from the prototype next to these tests.
class HangarFixture : public testsupport::TrainFixture {
protected:
    static constexpr float kWidth = 900.0f;
    static constexpr float kHeight = 600.0f;

    HangarFixture() {
        auto& screen = engine().Global<platform::ScreenState>();
        screen.width = static_cast<int>(kWidth);
        screen.height = static_cast<int>(kHeight);
        engine().Global<platform::PointerDispatcher>();
        engine().Global<platform::UiPointerRaycaster>();
        if (!scene().Ok()) {
            ADD_FAILURE() << scene().Errors().front().ToString();
            return;
        }
        MakeScene();
    }

    // Opens the hangar on a player train made from the template JSON, in a fresh hangar
    // scene when one was already opened.
    void Open(const std::string& json) {
        if (opened_) {
            engine().DestroyImmediate(*root_);
            MakeScene();
        }
        opened_ = true;
        data = constructor().GetTrainData(railguard::Team(1), Template(json));
        hangar->Init(constructor(), data);
        Step();
    }

    // A tap on the button as the player makes it: a touch carried by the pointer dispatcher.
    void Tap(Key key) {
        const glm::vec2 at{(static_cast<float>(key) + 0.45f) * kWidth / kKeyCount, kHeight * 0.5f};
        auto& input = engine().Global<platform::InputState>();
        input.QueueTouch(1, platform::TouchPhase::Began, at);
        Step();
        input.QueueTouch(1, platform::TouchPhase::Ended, at);
        Step();
    }
    void Tap(Key key, int times) {
        for (int i = 0; i < times; ++i) {
            Tap(key);
        }
    }
    // Lets every glide and carousel move end.
    void Settle() { Frames(60); }

    railguard::UICommonButton& Button(const std::string& path) const {
        return *root_->GetTransform()
                    .Find("UI/" + path)
                    ->GetSceneObject()
                    .GetComponent<railguard::UICommonButton>();
    }
    bool Shown(const std::string& path) const { return Button(path).GetSceneObject().ActiveInHierarchy(); }
    std::string Caption(const std::string& path) const { return Button(path).label->text; }
    std::string Text(const std::string& path) const {
        return root_->GetTransform()
            .Find("UI/" + path)
            ->GetSceneObject()
            .GetComponent<platform::Text>()
            ->text;
    }

    glm::vec3 CameraAt() const { return hangar->TrainCarriageSelector()->_camera->GetTransform().Position(); }
    railguard::Train& train() const { return *hangar->CurrentTrain(); }
    float FreeEnergy() const { return data->Locomotive()->EnergyData()->CurrentValue(); }
    int CarriageCount() const { return static_cast<int>(train().Carriages().size()); }
    // The carriage template ids along the train.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& carriage : train().Carriages()) {
            ids.push_back(carriage->Data()->ID());
        }
        return ids;
    }
    // The scene chain and the data's list hold the same carriages in the same order.
    void ExpectInStep() const {
        ASSERT_EQ(train().Carriages().size(), data->CarriagesCount());
        for (std::size_t i = 0; i < train().Carriages().size(); ++i) {
            EXPECT_EQ(train().Carriages()[i]->Data(), data->Carriages()[i]) << "position " << i;
        }
    }

    static const platform::AssetDatabase& scene() {
        static const std::unique_ptr<platform::AssetDatabase> database = platform::AssetDatabase::Load(
            std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR).parent_path() / "tests/hangar/HangarScene");
        return *database;
    }

    railguard::Hangar* hangar = nullptr;
    std::shared_ptr<railguard::TrainData> data;

private:
    void MakeScene() {
        root_ = &scene().Get<platform::Prototype>("prototypes/Hangar")->Instantiate(engine());
        hangar = root_->GetComponent<railguard::Hangar>();
    }

    platform::SceneObject* root_ = nullptr;
    bool opened_ = false;
};

}  // namespace hangartest
