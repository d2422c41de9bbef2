#pragma once

#include <string>
#include <vector>

#include "data/InitialTrainTemplate.h"

namespace railguard {

// One scenario of the series: the player's preset train and the enemy trains in the order
// they attack, with an optional briefing.
class ScenarioTemplate {
public:
    const std::string& Title() const { return title_; }
    const std::string& Description() const { return description_; }
    bool IsActive() const { return isActive_; }
    // The battle shows the description panel first.
    bool ShowDescription() const { return showDescription_; }
    const InitialTrainTemplate& PlayerTrain() const { return playerTrain_; }
    const std::vector<InitialTrainTemplate>& EnemyTrains() const { return enemyTrains_; }

    template <class V>
    void VisitFields(V& v) {
        v("title", title_);
        v("description", description_);
        v("isActive", isActive_);
        v("showDescription", showDescription_);
        v("playerTrain", playerTrain_);
        v("enemyTrains", enemyTrains_);
    }

private:
    std::string title_;
    std::string description_;
    bool isActive_ = true;
    bool showDescription_ = false;
    InitialTrainTemplate playerTrain_;
    std::vector<InitialTrainTemplate> enemyTrains_;
};

}  // namespace railguard
