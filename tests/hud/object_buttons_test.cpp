// The bubble of buttons over an object that a player interacts with.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/lists/button_helper.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/object_button.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

class ObjectButtonsTest : public GameTest {
protected:
    Ref<Agent> player;
    Ref<Crate> crate;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        crate = gc->spawnerMain->spawnObjectReal(at(0, 2), {}, "Crate", {}).as<Crate>();
        crate->setSupplyCrate("Scientist");
        place(player, at(0, 1.3f));
        runFrames(3);
        player->interactionHelper->TriggerList.addOnce(crate->objectSprite->go);
    }

    WorldSpaceGUI& bubble() const { return *player->worldSpaceGUI; }
    std::string label(int index) const { return bubble().objectButtonLabels[index]->text; }
    static std::string text(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }
};

TEST_F(ObjectButtonsTest, TheCrowbarButtonShowsItsCostAndAPressPriesTheCrateOpen) {
    give(player, "Crowbar", 45);
    crate->Interact(player);
    ASSERT_TRUE(bubble().openedObjectButtons);
    ASSERT_EQ(crate->buttons.size(), 2);
    EXPECT_EQ(crate->buttons[1], "Done");
    EXPECT_EQ(label(0), text("UseCrowbar") + crate->buttonsExtra[0]);
    EXPECT_EQ(label(1), text("Done"));
    EXPECT_EQ(bubble().ObjectButtonList[0]->buttonName, "UseCrowbar");
    EXPECT_TRUE(bubble().ObjectButtonRealList[1]->node()->activeSelf());
    EXPECT_FALSE(bubble().ObjectButtonRealList[2]->node()->activeSelf());
    // A press is taken only once the bubble has popped in; this one comes as the pop ends.
    player->mainGUI->interfaceAnimPlaying = false;
    bubble().PressedButton(1);
    runFor(2.2s);
    EXPECT_FALSE(crate->locked());
}

TEST_F(ObjectButtonsTest, PricesReadAsMoneyOrAsTheItemTheyStandFor) {
    crate->interactingAgent = player;
    List<std::string> keys{"A", "B", "C", "D", "E"};
    const List<std::string> extras{" (1)"};
    for (const bool phone : {false, true}) {
        gc->phoneVersion = phone;
        bubble().ShowObjectButtons(crate->go, keys, extras, {25, 6789, 6666, 6667});
        EXPECT_EQ(label(0), text("A") + " (1)" + (phone ? " - 25<sprite=\"Icon\" name=\"Money\">" : " - $25"));
        EXPECT_EQ(label(1), text("B") + " - 1 " + text("Banana"));
        EXPECT_EQ(label(2), text("C") + " - " + text("HiringVoucher"));
        EXPECT_EQ(label(3), text("D") + " - " + gc->nameDB->GetName("BoyPopcornS", "Item"));
        EXPECT_EQ(label(4), text("E"));
        EXPECT_EQ(bubble().ObjectButtonList[1]->buttonPrice, 6789);
        EXPECT_EQ(bubble().ObjectButtonList[4]->buttonPrice, 0);
    }
    gc->phoneVersion = false;
    EXPECT_EQ(keys.size(), 6) << "showing the list again adds no second Done";
    EXPECT_EQ(keys[keys.size() - 1], "Done");
}

TEST_F(ObjectButtonsTest, KickAndBanListsShowTheirKeysAndTooManyKeysKeepDoneLast) {
    crate->interactingAgent = player;
    player->personalObjectButtonsType = "Kick";
    List<std::string> keys;
    for (int i = 1; i <= 14; i++) {
        keys.add(fmt::format("Player{}", i));
    }
    bubble().ShowObjectButtons(crate->go, keys, {}, {});
    EXPECT_EQ(keys.size(), WorldSpaceGUI::kObjectButtonCount);
    EXPECT_EQ(label(0), "Player1");
    EXPECT_EQ(label(10), "Player11");
    EXPECT_EQ(label(11), "Done");
}

TEST_F(ObjectButtonsTest, AnEmptyListEndsTheInteractionWithoutABubble) {
    crate->Interact(player);
    ASSERT_TRUE(crate->buttons.empty());
    EXPECT_FALSE(bubble().openedObjectButtons);
    EXPECT_FALSE(crate->interactingAgent);
}

TEST_F(ObjectButtonsTest, ARightClickClosesAKeyboardPlayersBubbleUnlessTheQuestSheetIsOpen) {
    give(player, "Crowbar", 45);
    for (const bool questSheet : {true, false}) {
        crate->Interact(player);
        runFrames(3);
        ASSERT_TRUE(bubble().openedObjectButtons);
        player->mainGUI->openedQuestSheet = questSheet;
        mouseButton(1, true);
        runFrames(1);
        mouseButton(1, false);
        runFrames(2);
        EXPECT_EQ(bubble().openedObjectButtons, questSheet) << "quest sheet open: " << questSheet;
        player->mainGUI->openedQuestSheet = false;
        runFor(1s);
    }
    EXPECT_FALSE(bubble().RightClickWorldSpaceGUI()) << "no click this frame";
}

TEST_F(ObjectButtonsTest, EndingTheInteractionClosesTheBubbleAndClearsItsKeys) {
    give(player, "Crowbar", 45);
    crate->Interact(player);
    crate->StopInteraction();
    EXPECT_FALSE(bubble().openedObjectButtons);
    EXPECT_TRUE(bubble().justClosedObjectButtons);
    EXPECT_EQ(bubble().ObjectButtonList[0]->buttonName, "");
}

TEST_F(ObjectButtonsTest, AClickOnABubbleThatIsSlidingOutPressesNothingAndTakesNoToolUse) {
    // Another panel's animation may end while the bubble slides out, so the press is not held back by that.
    const Shared<InvItem> crowbar = give(player, "Crowbar", 45);
    const Ref<Agent> doctor = spawnAgent("Doctor", at(1, 1.3f));
    for (const Ref<PlayfieldObject> object : {Ref<PlayfieldObject>(crate), Ref<PlayfieldObject>(doctor)}) {
        object->Interact(player);
        ASSERT_TRUE(bubble().openedObjectButtons);
        player->interactingUsingItem = crowbar;
        object->StopInteraction();
        player->mainGUI->interfaceAnimPlaying = false;
        bubble().PressedButton(1);
        EXPECT_EQ(crowbar->invItemCount, 45) << object->objectName();
        EXPECT_FALSE(object->hackingToolUsed) << object->objectName();
        player->interactingUsingItem = {};
        runFor(1s);
    }
    EXPECT_TRUE(crate->locked());
}

}  // namespace
}  // namespace gorvanth
