// An agent's own work each frame, seen in the running game.
#include <algorithm>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ASecretWerewolfIsSensedOnlyWithinNineUnitsAndTheMoreOftenTheNearerItStands) {
    const Ref<Agent> player = startInArena();
    player->statusEffects->AddTrait("WerewolfAwareness");
    const Ref<Agent> werewolf = spawnAgent("UpperCruster", at(4));
    werewolf->oma->setSecretWerewolf(true);
    // Held where the rows put it: its body takes no part in the physics, so it neither walks nor is pushed.
    werewolf->rigidBody2D->setSimulated(false);
    struct Row {
        float away;
        float longestQuiet;  ///< the longest the warning may keep silent, in seconds
    };
    for (const Row row : {Row{1.0F, 0.55F}, Row{3.0F, 1.05F}, Row{9.0F, 1000}}) {
        SCOPED_TRACE(row.away);
        werewolf->timeSinceWerewolfAlert = 0;
        float longest = 0;
        int warnings = 0;
        for (int frame = 0; frame < 240; ++frame) {
            // West of the middle, so that nine units east still lies inside the arena's walls; both are held still.
            place(player, at(-6));
            place(werewolf, at(-6) + Vec2(row.away, 0));
            const float before = werewolf->timeSinceWerewolfAlert;
            runFrames(1);
            longest = std::max(longest, werewolf->timeSinceWerewolfAlert);
            warnings += werewolf->timeSinceWerewolfAlert < before ? 1 : 0;
        }
        EXPECT_LE(longest, row.longestQuiet);
        if (row.away >= 9) {
            EXPECT_EQ(warnings, 0) << "nine units is already too far";
        } else {
            EXPECT_GE(warnings, 3);
        }
    }
}

}  // namespace
}  // namespace gorvanth
