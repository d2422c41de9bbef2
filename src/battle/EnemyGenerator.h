#pragma once

#include <deque>
#include <memory>

#include "data/TrainPresets.h"
#include "platform/content/AssetRef.h"
#include "platform/core/Component.h"

namespace railguard {

class TrainConstructor;
class TrainData;

// Draws the enemy trains of a free-mode battle from the authored presets: a fixed or random
// number of them, in preset order or each picked at random.
class EnemyGenerator : public platform::Component {
public:
    platform::AssetRef<TrainPresets> trainsPreset;
    // The number of trains, or the exclusive upper bound of a random number of them.
    int trainsCount = 1;
    bool isRandomCount = false;
    // A preset may then come more than once.
    bool isRandomSelect = false;

    template <class V>
    void VisitFields(V& v) {
        v("trainsPreset", trainsPreset);
        v("trainsCount", trainsCount);
        v("isRandomCount", isRandomCount);
        v("isRandomSelect", isRandomSelect);
    }

    // The enemy trains in fighting order. Content that yields no train, or a drawn number
    // the presets cannot fill in order, is logged as an error: the queue is then empty or
    // holds as many as there are presets. A preset the constructor cannot build throws
    // platform::ContentException.
    std::deque<std::shared_ptr<TrainData>> Generate(const TrainConstructor& trainConstructor);

    // How many trains a call draws, given the number of presets and a draw from 1 up to but
    // excluding trainsCount (used when the count is random).
    int Count(int presetCount, int randomDraw) const;
};

}  // namespace railguard
