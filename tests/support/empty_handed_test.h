// For rules about what a player carries: player 1 in the arena with nothing but the fist.
#pragma once

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "items/inv_database.h"
#include "support/game_test.h"

namespace gorvanth {

class EmptyHandedTest : public GameTest {
protected:
    /// Player 1 in the middle of the arena, with every item gone and the fist in hand.
    Ref<Agent> emptyHandedPlayer() {
        const Ref<Agent> player = startInArena();
        emptyHands(player);
        return player;
    }

    /// The same on an unlit floor, since lit floors give items a light that these tests leave out, and with the reach
    /// box in place that a pick-up resizes.
    Ref<Agent> arenaPlayer() {
        const Ref<Agent> player = startInArena();
        gc->lightingType = "None";
        const Ref<InteractionHelper> helper = player->interactionHelper;
        if (!helper->boxCollider2D) {
            helper->boxCollider2D = helper->get<BoxCollider>();
        }
        emptyHands(player);
        return player;
    }

private:
    static void emptyHands(const Ref<Agent>& player) {
        player->inventory->DestroyAllItems();
        player->inventory->EquipWeapon(player->inventory->fist, false);
    }
};

}  // namespace gorvanth
