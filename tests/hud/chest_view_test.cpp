// The chest view beside a player's inventory.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

class ChestViewTest : public GameTest {
protected:
    Ref<Agent> player;
    Ref<ObjectReal> chest;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        chest = spawnObject("ChestBasic", at(0, 2));
        place(player, at(0, 1.3f));
        runFrames(3);
        chest->objectInvDatabase->ClearInventory(true);
        player->interactionHelper->TriggerList.addOnce(chest->objectSprite->go);
    }

    WorldSpaceGUI& views() const { return *player->worldSpaceGUI; }
};

TEST_F(ChestViewTest, AnEmptyChestEndsTheInteractionAndIsMarkedEmpty) {
    chest->Interact(player);
    EXPECT_FALSE(chest->interactingAgent);
    EXPECT_EQ(chest->objectRealRealName,
              gc->nameDB->GetName("ChestBasic", "Object") + " " + gc->nameDB->GetName("Empty", "Object"));
    EXPECT_FALSE(views().openedChest);
    EXPECT_FALSE(views().openedChest2);
    EXPECT_FALSE(player->mainGUI->invInterface->chestDatabase);
}

TEST_F(ChestViewTest, AFullChestOpensBesideItselfAndClosesWithTheInteraction) {
    chest->objectInvDatabase->AddItem("Banana", 3);
    chest->Interact(player);
    ASSERT_TRUE(views().openedChest);
    const InvInterface& screen = *player->mainGUI->invInterface;
    EXPECT_EQ(screen.chestDatabase, chest->objectInvDatabase);
    // The refresh that fills the container's slots has labelled the button for a chest with something in it.
    EXPECT_FALSE(views().takeAllClose);
    EXPECT_FALSE(screen.justOpenedChest);
    EXPECT_EQ(views().intObject, chest->go);
    EXPECT_EQ(views().chest->position(), chest->go->position() + Vec3(1.28F, 0.64F, 0));
    EXPECT_EQ(chest->interactingAgent, player);
    chest->StopInteraction();
    EXPECT_FALSE(views().openedChest);
    EXPECT_TRUE(views().justClosedChest);
}

TEST_F(ChestViewTest, TakeAllOnAClosingButtonMarksTheInterfaceClosedOnlyForAPadPlayer) {
    chest->objectInvDatabase->AddItem("Banana", 3);
    chest->Interact(player);
    views().takeAllClose = true;
    InvInterface& screen = *player->mainGUI->invInterface;
    for (const bool pad : {false, true}) {
        player->controllerType = pad ? "Controller" : "Keyboard";
        screen.justClosedInterface = false;
        views().TakeAllFromChest();
        EXPECT_EQ(screen.justClosedInterface, pad);
    }
}

}  // namespace
}  // namespace gorvanth
