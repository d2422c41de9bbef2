/*
 * Turns authored presets into the queue of enemy trains for a battle. Generate first settles how
 * many trains to draw, using Count and the engine's random source, then picks a preset for each
 * and has the constructor build its data. Bad content is logged and gives a shorter or empty
 * queue.
 */
#include "battle/EnemyGenerator.h"

#include <algorithm>

#include "assembly/TrainConstructor.h"
#include "data/Team.h"
#include "data/TrainData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<EnemyGenerator> kRegistration("EnemyGenerator");

constexpr Team kEnemyTeam{2};

}  // namespace

// A fixed count is capped by the presets: 3 presets with trainsCount 5 give 3, even when presets
// are picked at random. A random count is not capped here, only raised to at least 1.
int EnemyGenerator::Count(int presetCount, int randomDraw) const {
    if (isRandomCount) {
        return std::max(1, randomDraw);
    }
    return std::min(presetCount, trainsCount);
}

std::deque<std::shared_ptr<TrainData>> EnemyGenerator::Generate(const TrainConstructor& trainConstructor) {
    std::deque<std::shared_ptr<TrainData>> queue;
    const TrainPresets* presets = trainsPreset.Get();
    const std::vector<const InitialTrainTemplate*> trains =
        presets ? presets->Trains() : std::vector<const InitialTrainTemplate*>{};
    const int presetCount = static_cast<int>(trains.size());
    if (presetCount == 0) {
        platform::Log::Error("EnemyGenerator {}: trainsPreset {} holds no active train",
                             GetSceneObject().Name(), trainsPreset.Name());
        return queue;
    }
    platform::Random& random = GetEngine().GetRandom();
    int count = Count(presetCount, isRandomCount ? random.Range(1, trainsCount) : 0);
    // Only a fixed count can get here, with trainsCount at zero or below, since a random one is at
    // least 1.
    if (count <= 0) {
        platform::Log::Error("EnemyGenerator {}: trainsCount {} draws no train", GetSceneObject().Name(),
                             trainsCount);
        return queue;
    }
    // Only a random count can exceed the presets. With 2 presets and a draw of 5, in-order picking
    // would index past the end, so the count drops to 2; random picking may repeat presets and
    // keeps all 5.
    if (!isRandomSelect && count > presetCount) {
        platform::Log::Error("EnemyGenerator {}: {} trains drawn but trainsPreset {} holds {} active",
                             GetSceneObject().Name(), count, trainsPreset.Name(), presetCount);
        count = presetCount;
    }
    for (int i = 0; i < count; ++i) {
        const int index = isRandomSelect ? random.Range(0, presetCount) : i;
        queue.push_back(trainConstructor.GetTrainData(kEnemyTeam, *trains[static_cast<std::size_t>(index)]));
    }
    return queue;
}

}  // namespace railguard
