#pragma once

#include <filesystem>
#include <memory>

#include "assembly/TrainConstructor.h"
#include "data/InitialTrainTemplate.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/FieldReader.h"
#include "support/EngineFixture.h"

namespace testsupport {

// A fresh engine with the small train content next to these tests (one locomotive, a gun
// car with two gun slots and a cargo slot, a box car, a gun module and a container) and a
// TrainConstructor that knows it.
class TrainFixture : public EngineFixture {
protected:
    TrainFixture() {
        if (!content().Ok()) {
            ADD_FAILURE() << content().Errors().front().ToString();
        }
        constructor_ = &Make("Constructor").AddComponent<railguard::TrainConstructor>();
        constructor_->trainPrototype = {"prototypes/Train",
                                        content().Get<platform::Prototype>("prototypes/Train")};
        constructor_->locomotiveCollection = {
            "data/Locomotives", content().Get<railguard::LocomotiveCollection>("data/Locomotives")};
        constructor_->carriageCollection = {"data/Carriages",
                                            content().Get<railguard::CarriageCollection>("data/Carriages")};
        constructor_->plugableCollection = {"data/Plugables",
                                            content().Get<railguard::PlugableCollection>("data/Plugables")};
    }

    static std::filesystem::path Folder() {
        return std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR).parent_path() /
               "tests/assembly/TrainFixture";
    }

    // A template from JSON such as {"locomotiveID": 1, "carriages": [...]}.
    static railguard::InitialTrainTemplate Template(const std::string& json) {
        railguard::InitialTrainTemplate result;
        platform::ContentErrors errors;
        platform::FieldReader reader("test", errors);
        reader.ReadObject(nlohmann::json::parse(json), "", result);
        if (!errors.empty()) {
            ADD_FAILURE() << errors.front().ToString();
        }
        return result;
    }

    railguard::TrainConstructor& constructor() { return *constructor_; }
    // Loaded once and kept for the whole run, so it outlives every engine.
    static const platform::AssetDatabase& content() {
        static const std::unique_ptr<platform::AssetDatabase> database =
            platform::AssetDatabase::Load(Folder());
        return *database;
    }

private:
    railguard::TrainConstructor* constructor_ = nullptr;
};

}  // namespace testsupport
