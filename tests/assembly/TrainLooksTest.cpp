/*
 * Checks two visible sides of a built train: the locomotive's speed-up and braking effects, which
 * follow the mover's commands, and the paint that differs by team. Each test builds trains through
 * the fixture's constructor from a small JSON template, then reads the live components. The
 * effects test sends its commands one after another to a single train, so the result of a command
 * depends on those before it.
 */
#include <gtest/gtest.h>

#include "TrainFixture.h"
#include "assembly/Locomotive.h"
#include "assembly/TeamPaint.h"
#include "assembly/Train.h"
#include "platform/render/ParticleSystem.h"

using railguard::Team;
using railguard::TrainMoverState;

namespace {

class TrainLooksTest : public testsupport::TrainFixture {
protected:
    railguard::Train& Build(Team team) {
        return constructor().CreateTrain(
            constructor().GetTrainData(team,
                                       Template(R"({"locomotiveID": 1, "carriages": [{"carriageID": 3}]})")),
            nullptr);
    }
};

TEST_F(TrainLooksTest, TheLocomotiveEffectsFollowTheMoversState) {
    railguard::Train& train = Build(Team(1));
    Step();
    auto& speedUp = *train.Locomotive()->accelerateVFX;
    auto& braking = *train.Locomotive()->decelerateVFX;
    struct Case {
        void (*command)(railguard::TrainMover&);
        bool accelerating;
        bool braking;
    };
    // Order matters here, as all rows drive the same mover. StartDecelerating appears twice: after
    // StartAccelerating both effects emit, but after StopDecelerating has cleared both only the
    // braking one does.
    const Case cases[] = {
        {[](railguard::TrainMover& m) { m.Move(); }, false, false},
        {[](railguard::TrainMover& m) { m.StartAccelerating(); }, true, false},
        {[](railguard::TrainMover& m) { m.StartDecelerating(); }, true, true},  // speed-up smoke stays on
        {[](railguard::TrainMover& m) { m.StopDecelerating(); }, false, false},
        {[](railguard::TrainMover& m) { m.StartDecelerating(); }, false, true},
        {[](railguard::TrainMover& m) { m.Stop(); }, false, false},
    };
    for (const Case& c : cases) {
        c.command(*train.Mover());
        EXPECT_EQ(speedUp.IsEmitting(), c.accelerating) << static_cast<int>(train.Mover()->CurrentState());
        EXPECT_EQ(braking.IsEmitting(), c.braking) << static_cast<int>(train.Mover()->CurrentState());
    }
}

TEST_F(TrainLooksTest, EachSideWearsItsColour) {
    railguard::Train& player = Build(Team(1));
    railguard::Train& enemy = Build(Team(2));
    auto colourOf = [](const railguard::Train& train) {
        return train.Carriages()[0]
            ->GetComponent<railguard::TeamPaint>()
            ->renderers[0]
            ->GetMaterial()
            .GetColor();
    };
    // The player's carriage supplies both expected colours, so the enemy carriage and the enemy
    // locomotive must hold the same enemyColor as this component.
    const auto* paint = player.Carriages()[0]->GetComponent<railguard::TeamPaint>();
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(colourOf(player), paint->playerColor);
    EXPECT_EQ(colourOf(enemy), paint->enemyColor);
    EXPECT_EQ(
        enemy.Locomotive()->GetComponent<railguard::TeamPaint>()->renderers[0]->GetMaterial().GetColor(),
        paint->enemyColor);
}

}  // namespace
