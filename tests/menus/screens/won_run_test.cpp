// A run won on the last floor, played through to the new run at the home base.
#include "agents/interactions/interaction_helper.h"
#include "app/start.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/ending.h"
#include "support/game_test.h"
#include "tutorial/cinematics.h"
#include "world/objects/machines/podium.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

class WonRunTest : public GameTest {};

TEST_F(WonRunTest, TheMayorsHatBearerSpeaksAtThePodiumAndTheNextRunStartsAtTheHomeBase) {
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "won-run", .floor = kLastFloor});
    ASSERT_EQ(gc->sessionDataBig->curLevel, kLastFloor);
    Ref<Agent> mayor;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent->agentName() == "Mayor") {
            mayor = agent;
        }
    }
    Ref<Podium> podium;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object->objectName() == "Podium") {
            podium = object.as<Podium>();
        }
    }
    ASSERT_TRUE(mayor) << "the last floor has its mayor";
    ASSERT_TRUE(podium) << "the last floor has its podium";

    // The hat passes from the mayor's head to the player's pockets, as a theft would take it.
    const Shared<InvItem> hat = mayor->inventory->FindItem("MayorHat");
    ASSERT_TRUE(hat) << "the mayor wears the hat";
    mayor->inventory->DestroyItem(hat);
    give(player, "MayorHat");
    gc->ending->SetMayorTurnover("StoleHat");

    const Vec3 stand = podium->node()->position();
    place(player, Vec2(stand.x, stand.y - kTileSize));
    runFrames(3);
    player->interactionHelper->TriggerList.addOnce(podium->objectSprite->go);
    player->interactionHelper->interactingFar = false;
    podium->Interact(player);
    ASSERT_TRUE(podium->buttons.contains("MakeSpeech"));
    podium->PressedButton("MakeSpeech", 0);
    EXPECT_EQ(gc->ending->winnerAgent, player);
    EXPECT_EQ(gc->ending->endingState, 1);
    EXPECT_TRUE(gc->cinematic);

    // Each line is read to its end and clicked on, as the player would, until the credits come.
    int lines = 0;
    float lastLineAt = 0;
    const bool creditsCame = runUntil(
        [&] {
            const Ref<DialogueBox> box = gc->mainGUI->dialogueBoxScript;
            if (box && box->IsShowing() && !box->writingText && !box->finished && !box->TextFully().empty()) {
                ++lines;
                lastLineAt = engine::Time::time();
                mouseButton(0, true);
                runFrames(1);
                mouseButton(0, false);
            }
            return gc->ending->endingState >= 2;
        },
        180s);
    ASSERT_TRUE(creditsCame) << "the speech stalled after " << lines << " lines";
    EXPECT_GE(lines, 7);
    // After the last line the speech's music plays to its end, the jingle sounds and the crowd dances a little: the
    // player, who has nothing to do meanwhile, does not wait long.
    EXPECT_LE(engine::Time::time() - lastLineAt, 30) << "seconds from the last line to the credits";
    EXPECT_TRUE(gc->mainGUI->openedCreditsList);

    // The player holds interact to hurry the long credits along, and lets go once they have rolled by.
    bool holding = false;
    const bool homeBase = runUntil(
        [&] {
            const Ref<CreditsList> credits = gc->mainGUI ? gc->mainGUI->creditsListScript : Ref<CreditsList>();
            const bool rolling = credits && credits->rollingCredits;
            if (rolling != holding) {
                holding = rolling;
                engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = holding});
            }
            return levelIsPlayable() && gc->sessionDataBig->curLevel == kHomeBaseFloor && !gc->cinematic &&
                   gc->ending->endingState == 0;
        },
        60s);
    ASSERT_TRUE(homeBase) << "floor " << gc->sessionDataBig->curLevel << ", ending " << gc->ending->endingState
                          << ", cinematic " << gc->cinematic;
    EXPECT_TRUE(gc->playerAgent);
    for (int number = 0; number < kMaxPlayers; ++number) {
        EXPECT_EQ(gc->playerControl->cantPressGameplayButtonsCinematics[number], 0) << "player " << number + 1;
    }
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
