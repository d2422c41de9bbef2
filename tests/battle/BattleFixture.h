/*
 * Builds a complete battle scene in code for the battle tests. The constructor hangs the
 * controller and its screen elements under one root and wires them together, with the camera,
 * scenery and spawn points beside it. InitBattle then starts the fight with trains made from JSON,
 * and has to come after any further reference a test wants the battle to have. DestroyModules
 * brings a train down by way of ordinary damage, and the accessors give tests the wired parts.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "assembly/Train.h"
#include "assembly/TrainFixture.h"
#include "battle/Battle.h"
#include "combat/Unit.h"
#include "data/DamageData.h"
#include "data/TrainData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vcam/VirtualCamera.h"
#include "ui/UIBar.h"
#include "ui/UIBattle.h"
#include "ui/UIBattleEnergy.h"
#include "ui/UIBattleMessages.h"
#include "ui/UIHoldButton.h"
#include "ui/UITrainMovement.h"
#include "world/Drag.h"
#include "world/EnvironmentLoader.h"
#include "world/TrainCamera.h"
#include "world/TrainCameraMover.h"

namespace testsupport {

// One gun car with a gun in each gun slot.
inline constexpr const char* kArmedTrain = R"({"locomotiveID": 1, "carriages": [{"carriageID": 1, "modules": [
    {"index": 0, "key": {"slotType": "Module", "id": 1}},
    {"index": 1, "key": {"slotType": "Module", "id": 1}}]}]})";

// A battle scene of the small train content: the controller with its top bar, energy bar and
// banners, and the two spawn points.
class BattleFixture : public TrainFixture {
protected:
    BattleFixture() {
        // Built switched off, so that the controller is enabled with its references in place.
        auto& root = Make("Battle");
        root.SetActive(false);
        battle_ = &root.AddComponent<railguard::Battle>();
        // The spawn points, like the camera rig, drag and scenery further down, are made without
        // the battle root as parent, so switching the root off does not touch them.
        battle_->playerSpawnPoint = &Make("PlayerSpawn").GetTransform();
        battle_->enemySpawnPoint = &Make("EnemySpawn").GetTransform();

        // Made under the switched-off root, so that these components too have their references set
        // before they are enabled.
        auto& top = Make("TopBar", &root);
        top_ = &top.AddComponent<railguard::UIBattle>();
        top_->wavesCounter = &Make("Waves", &top).AddComponent<platform::Text>();
        top_->timer = &Make("Clock", &top).AddComponent<platform::Text>();
        battle_->uiElement = top_;

        auto& energy = Make("Energy", &root);
        energy_ = &energy.AddComponent<railguard::UIBattleEnergy>();
        auto& bar = Make("Bar", &energy).AddComponent<railguard::UIBar>();
        bar.frontFill = &Make("Front", &bar.GetSceneObject()).AddComponent<platform::Image>();
        bar.backFill = &Make("Back", &bar.GetSceneObject()).AddComponent<platform::Image>();
        energy_->bar = &bar;
        energy_->labelValue = &Make("Label", &energy).AddComponent<platform::Text>();
        battle_->uiBattleEnergy = energy_;

        auto& banners = Make("Messages", &root);
        messages_ = &banners.AddComponent<railguard::UIBattleMessages>();
        // The warning is a bare holder without a label. The wave and message banners below nest
        // their label under the holder, so switching a holder off hides its text as well.
        messages_->warningHolder = &Make("Warning", &banners);
        auto& wave = Make("Wave", &banners);
        messages_->waveHolder = &wave;
        messages_->waveLabel = &Make("WaveLabel", &wave).AddComponent<platform::Text>();
        auto& message = Make("Message", &banners);
        messages_->messageHolder = &message;
        messages_->messageLabel = &Make("MessageLabel", &message).AddComponent<platform::Text>();
        battle_->uiBattleMessages = messages_;

        auto& movement = Make("Speed", &root);
        movement_ = &movement.AddComponent<railguard::UITrainMovement>();
        movement_->buttonSpeedUp = &Make("Up", &movement).AddComponent<railguard::UIHoldButton>();
        movement_->buttonSpeedDown = &Make("Down", &movement).AddComponent<railguard::UIHoldButton>();
        battle_->uiTrainMovement = movement_;

        auto& rig = Make("CameraRig");
        // Both go on the rig before TrainCamera, so they are already on the object when it is
        // added.
        rig.AddComponent<platform::VirtualCamera>();
        rig.AddComponent<railguard::TrainCameraMover>();
        camera_ = &rig.AddComponent<railguard::TrainCamera>();
        battle_->trainCamera = camera_;
        battle_->drag = &Make("Drag").AddComponent<railguard::Drag>();
        battle_->environmentLoader = &Make("Scenery").AddComponent<railguard::EnvironmentLoader>();
        // Has to stay the last step: from here on the battle and its screen elements are live with
        // the references above. uiAbilities is not among them, so a test that needs it sets it
        // before InitBattle.
        root.SetActive(true);
    }

    // The number is the team the train will fight for; InitBattle uses 1 for the player and 2 for
    // the enemies.
    std::shared_ptr<railguard::TrainData> Data(const char* json, int team) {
        return constructor().GetTrainData(railguard::Team(team), Template(json));
    }

    // The player's armed train against `enemies` armed trains.
    bool InitBattle(int enemies) {
        // One entry for each enemy train. InitBattle(3) queues three trains of team 2, while
        // InitBattle(0) passes on an empty queue.
        std::deque<std::shared_ptr<railguard::TrainData>> queue;
        for (int i = 0; i < enemies; ++i) {
            queue.push_back(Data(kArmedTrain, 2));
        }
        return battle_->Init(constructor(), Data(kArmedTrain, 1), std::move(queue));
    }

    // Damage enough to destroy every module of the train, through its units.
    static void DestroyModules(railguard::Train& train) {
        for (const auto& carriage : train.Carriages()) {
            for (const auto& unit : carriage->ModuleUnits()) {
                // Both ends of the range are equal, so the damage has no spread. The amount must
                // stay above the health of the modules in the test content. Each unit gets a hit
                // of its own, so nothing done to one hit carries over to the next unit.
                railguard::DamageData hit(railguard::Range{1000, 1000}, railguard::DamageType::Physical);
                unit->TakeDamage(hit);
            }
        }
    }

    // The accessors dereference without a check. The pointers are set in the constructor, so they
    // hold for a whole test unless it destroys the object behind one.
    railguard::Battle& battle() { return *battle_; }
    railguard::UIBattle& top() { return *top_; }
    railguard::UIBattleEnergy& energy() { return *energy_; }
    railguard::UIBattleMessages& messages() { return *messages_; }
    railguard::UITrainMovement& movement() { return *movement_; }
    railguard::TrainCamera& camera() { return *camera_; }

private:
    // Not owned: each component belongs to its scene object, and these pointers only remember
    // where it is.
    railguard::Battle* battle_ = nullptr;
    railguard::UIBattle* top_ = nullptr;
    railguard::UIBattleEnergy* energy_ = nullptr;
    railguard::UIBattleMessages* messages_ = nullptr;
    railguard::UITrainMovement* movement_ = nullptr;
    railguard::TrainCamera* camera_ = nullptr;
};

}  // namespace testsupport
