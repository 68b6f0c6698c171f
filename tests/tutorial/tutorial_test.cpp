// The tutorial level as the home base's leader starts it: its opening scenes, every lesson in order, the guide's
// reactions to what the player does meanwhile, and the map that the lessons name places on.
#include "tutorial/tutorial.h"

#include <algorithm>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/quests/quest_text.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/widgets/minimap.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/starting_point.h"
#include "menus/lists/button_helper.h"
#include "menus/menu_gui.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/increasing_text_pro.h"
#include "menus/widgets/non_clickable_gui.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"
#include "tutorial/scene_script.h"
#include "world/objects/furniture/door.h"
#include "world/objects/hazards/laser.h"
#include "world/objects/hazards/laser_emitter.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr int kTutorialLevel = 101;

class TutorialTest : public GameTest {
protected:
    /// From the home base into the tutorial, as its leader's button does, until the move lesson shows.
    Ref<Agent> startTutorial(Edition edition = Edition::Desktop) {
        startGame({.character = "Soldier", .floor = 0, .edition = edition});
        return restartTutorial();
    }

    Ref<Agent> restartTutorial() {
        gc->loadLevel->RestartGame(kTutorialLevel);
        EXPECT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
        EXPECT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
        EXPECT_TRUE(readUntil([] { return tutorial().tutorialPart == "FirstMove" && !gc->cinematic; }));
        runFor(1s);
        return gc->playerAgent;
    }

    static Tutorial& tutorial() { return *gc->tutorial; }

    bool readWithClicks = false;

    /// Lets time pass, pressing interact now and then while a scene waits for its lines to be read. The key and the
    /// button are let go as the scene ends, as a player's finger leaves them.
    bool readUntil(const std::function<bool()>& done, Duration limit = 60s) {
        int frame = 0;
        bool pressing = false;
        const auto press = [&](bool down) {
            engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = down});
            // A player on a pad reads on with a click, as no key of the keyboard is its own.
            if (readWithClicks) {
                engine::Input::post(engine::MouseButtonEvent{.button = 0, .down = down});
            }
            pressing = down;
        };
        const bool reached = runUntil(
            [&] {
                if (gc && gc->cinematic) {
                    press(frame % 10 == 0);
                } else if (pressing) {
                    press(false);
                }
                ++frame;
                return done();
            },
            limit);
        if (pressing) {
            press(false);
            runFrames(1);
        }
        return reached;
    }

    /// The step moves on to `step` once the lesson's line has been shown.
    void expectStep(std::string_view step) {
        EXPECT_TRUE(readUntil([&] { return tutorial().tutorialPart == step && !gc->cinematic; }, 20s))
            << "still " << tutorial().tutorialPart << ", waiting for " << step;
        // Some lessons set their step once more after giving their items.
        runFor(3s);
    }

    static std::string shownLine() {
        const Ref<DialogueBox> box = gc->dialogueBox;
        return box ? box->TextNormal() + box->TextFully() : std::string();
    }

    /// How many of the item lie in the world.
    static int countOnFloor(std::string_view itemName) {
        int count = 0;
        for (const Ref<Item> item : gc->itemList) {
            if (item && item->invItem && item->invItem->invItemName == itemName) {
                count += item->invItem->invItemCount;
            }
        }
        return count;
    }

    /// A place without a wall inside the area, where a lesson's area can be stood in.
    static std::optional<Vec2> floorIn(Vec2 from, Vec2 to) {
        for (float x = from.x + 0.32F; x < to.x; x += 0.64F) {
            for (float y = from.y + 0.32F; y < to.y; y += 0.64F) {
                if (gc->tileInfo->GetTileData({x, y})->wallMaterial == wallMaterialType::None) {
                    return Vec2(x, y);
                }
            }
        }
        return std::nullopt;
    }

    static Ref<Agent> named(std::string_view name) {
        Ref<Agent> found;
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent && agent->agentName() == name && agent->isPlayer == 0) {
                found = agent;
            }
        }
        return found;
    }
};

TEST_F(TutorialTest, TheOpeningIsToldOnABlackScreenThenTheGuideTeachesTheFirstSteps) {
    startGame({.character = "Soldier", .floor = 0});
    gc->loadLevel->RestartGame(kTutorialLevel);
    ASSERT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
    EXPECT_TRUE(gc->tutorial->enabled());
    List<std::string> narration;
    ASSERT_TRUE(readUntil([&] {
        const Ref<DialogueBox> box = gc->dialogueBox;
        if (tutorial().tutorialPart == "Move" && box && !box->TextFully().empty() &&
            !narration.contains(box->TextFully())) {
            EXPECT_FALSE(box->bigSlot->activeSelf()) << "narration has no portrait";
            EXPECT_FALSE(levelIsPlayable()) << "the level stays dark";
            narration.add(box->TextFully());
        }
        return tutorial().tutorialPart == "FirstMove";
    }));
    EXPECT_EQ(narration.size(), 11);
    EXPECT_TRUE(narration[0].starts_with("The city of Gorvanth ran out of room a long time ago,")) << narration[0];
    ASSERT_TRUE(readUntil([] { return !gc->cinematic && tutorial().agentInitialPosition != Vec3(); }));
    runFor(1s);
    EXPECT_EQ(shownLine(), "Move with W, S, A, D ! Try a few steps.");
    EXPECT_EQ(gc->dialogueBox->node()->name, "DialogueBox2");

    // The walk counts in x and y together: a diagonal step of 1.9 each way is a move, one of 1.8 is not.
    const Ref<Agent> player = gc->playerAgent;
    const Vec2 start = tutorial().agentInitialPosition.xy();
    place(player, start + Vec2(1.8F, -1.8F));
    runFor(1s);
    EXPECT_EQ(tutorial().tutorialPart, "FirstMove") << "2.56 units is not yet a move";
    place(player, start + Vec2(1.9F, -1.9F));
    expectStep("InteractDoor");
    EXPECT_EQ(shownLine(), "A natural. Now go up to that door and open it with E");
    expectGuards(0);
}

TEST_F(TutorialTest, TheFirstTutorialsPanelOfTheControlsGoesWithTheTutorialWhenItIsSkipped) {
    startTutorial();
    const Ref<Node> panel = findInScene("TutorialPanel");
    ASSERT_TRUE(panel && panel->activeSelf()) << "the first tutorial on a device shows the controls";
    // Skipped from the pause menu before the panel's own button was pressed.
    MenuGUI& menu = *gc->menuGUI;
    menu.OpenMainMenu();
    menu.yesNoType = "SkipTutorialPrompt";
    menu.PressedYesButton();
    ASSERT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "HomeBase"; }, 30s));
    EXPECT_FALSE(panel->activeSelf()) << "the panel stays behind at the home base";
}

TEST_F(TutorialTest, TheFirstTutorialsPanelOfTheControlsClosesWithTheKeysOfTheGamesOtherMessages) {
    startTutorial();
    const Ref<Node> panel = findInScene("TutorialPanel");
    ASSERT_TRUE(panel && panel->activeSelf());
    // The lines before were read with E, which may still be held; the help has been up for a moment.
    engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
    runFor(2s);
    for (const engine::Key key : {engine::Key::E, engine::Key::Return, engine::Key::Space, engine::Key::KeypadEnter}) {
        panel->setActive(true);
        runFrames(2);
        tapKey(key);
        EXPECT_FALSE(panel->activeSelf()) << "its OK takes key " << static_cast<int>(key);
    }
}

TEST_F(TutorialTest, TheFirstTutorialsPanelOfTheControlsStaysUpUnderTheKeyThatReadTheLines) {
    startGame({.character = "Soldier", .floor = 0});
    gc->loadLevel->RestartGame(kTutorialLevel);
    ASSERT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
    ASSERT_TRUE(readUntil([] {
        const Ref<Node> panel = gc->tutorial->TutorialPanel;
        return panel && panel->activeSelf();
    }));
    const Ref<Node> panel = tutorial().TutorialPanel;
    // A player still reading on with E, a moment after the last line, and on at an unhurried pace.
    engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
    runFrames(2);
    for (int press = 0; press < 3; ++press) {
        tapKey(engine::Key::E);
        EXPECT_TRUE(panel->activeSelf()) << "the help went before it could be read, at press " << press;
        runFor(1.5s);
    }
    runFor(0.6s);
    tapKey(engine::Key::E);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TutorialTest, EveryStepFollowsTheLastToTheExit) {
    const Ref<Agent> player = startTutorial();
    List<std::string> seen = {"Move", "LogoFinished", "FirstMove"};
    const auto next = [&](std::string step) {
        expectStep(step);
        seen.add(std::move(step));
    };
    place(player, player->tr->position().xy() + Vec2(0, -3));
    next("InteractDoor");
    tutorial().InteractedDoor();
    next("RetrieveFromChest");
    give(player, "Lockpick");
    next("OpenDoor");
    const Ref<Agent> firstLeader = tutorial().tutorialAgent;
    tutorial().OpenedDoor();
    EXPECT_EQ(gc->cinematics->currentCinematic, "Combustion");
    next("PurchaseItem");
    EXPECT_NE(tutorial().tutorialAgent, firstLeader) << "the second leader speaks from now on";
    EXPECT_EQ(countOnFloor("Money") + cash(player), 50);
    give(player, "HackingTool");
    next("TargetSomething");
    tutorial().TargetSomething();
    next("OpenQuestSheet");
    // The guide waits further on for the player.
    place(player, {38, 49});
    runFor(1s);
    gc->mainGUI->openedQuestSheet = true;
    tutorial().OpenedInterface("QuestSheet");
    gc->mainGUI->openedQuestSheet = false;
    next("OpenObjectInfo");
    tutorial().OpenedInterface("ObjectInfo");
    next("UseItemInToolbar");
    place(player, floorIn({30, 50.5F}, {41, 58}).value());
    next("OpenRedDoor");
    tutorial().InteractedDoor();
    EXPECT_EQ(gc->cinematics->currentCinematic, "BeatUpAgent");
    next("MeleeTarget");
    const Ref<Agent> bouncer = tutorial().beatUpAgent;
    ASSERT_TRUE(bouncer);
    tutorial().MeleeTarget(bouncer);
    next("MeleeTargetWithWeapon");
    player->inventory->EquipWeapon(give(player, "BaseballBat", 100), false);
    tutorial().MeleeTarget(bouncer);
    next("CycleWeapon");
    give(player, "TranquilizerGun", 10);
    tutorial().CycleWeapon();
    next("TranquilizeTarget");
    bouncer->statusEffects->ChangeHealth(-1000);
    next("UseKeyOnDoor");
    tutorial().UseKeyOnDoor();
    next("LoseHealth");
    tutorial().LoseHealth();
    next("QuickHealth");
    tutorial().QuickHealth();
    next("ThrowItemAtTarget");
    tutorial().ThrowItemAtTarget();
    next("UseSpecialAbility");
    tutorial().UsedSpecialAbility();
    next("OpenCharacterSheet");
    gc->mainGUI->openedCharacterSheet = true;
    tutorial().OpenedInterface("CharacterSheet");
    gc->mainGUI->openedCharacterSheet = false;
    next("Teleport");
    place(player, floorIn({52, 28}, {60, 35}).value());
    next("QuickTeleport");
    give(player, "Key");
    place(player, {46, 62.5F});
    next("CompleteMission");
    tutorial().CompleteMission();
    EXPECT_EQ(gc->cinematics->currentCinematic, "ExitTutorial");
    next("ExitTutorial");
    EXPECT_TRUE(tutorial().didExitTutorialCinematic);
    EXPECT_EQ(seen.size(), 26);
}

TEST_F(TutorialTest, TheExitLeadsToTheHomeBaseWhereTheDoctorWaitsForWhoAteTheCheeseburger) {
    const Ref<Agent> player = startTutorial();
    tutorial().tutorialPart = "CompleteMission";
    tutorial().spawnedBaconCheeseburger = true;
    tutorial().CompleteMission();
    expectStep("ExitTutorial");
    EXPECT_TRUE(gc->sessionDataBig->tutorialSeeDoctor);
    gc->exitPoint->FinishLevel(player);
    ASSERT_TRUE(runUntil([] { return levelIsPlayable() && gc->levelType == "HomeBase"; }, 30s));
    EXPECT_TRUE(gc->justFinishedTutorial);
    EXPECT_TRUE(gc->tutorialSeeDoctor);
    EXPECT_FALSE(gc->tutorial->enabled());
    const Ref<Agent> doctor = named("Doctor");
    ASSERT_TRUE(doctor);
    place(gc->playerAgent, doctor->tr->position().xy() + Vec2(0.64F, 0));
    gc->playerAgent->interactionHelper->TriggerList.addOnce(doctor->objectSprite->go);
    // The last line of the tutorial was read with E, which may still be down.
    engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
    runFrames(2);
    // The press that talks to him must not also read his line away: it stays up until the next press.
    tapKey(engine::Key::E);
    runFor(3s);
    EXPECT_EQ(gc->cinematics->currentCinematic, "DoctorAfterTutorial");
    EXPECT_TRUE(gc->cinematic);
    EXPECT_EQ(shownLine(), dialogueText("HB_Doctor_Intro1"));
    ASSERT_TRUE(readUntil([] { return !gc->cinematic; }, 20s));
    EXPECT_TRUE(gc->cinematics->didDoctorAfterTutorial);
    expectGuards(0);
}

TEST_F(TutorialTest, TheCombustionSaysWhatTheBloodAndTheEditionCallFor) {
    const struct {
        bool chinese;
        bool blood;
        const char* silence;
        const char* aftermath;
    } rows[] = {
        {false, false, "............", "Tut_Combustion_4A"},
        {true, true, "Er... ahem... hm.", "Tut_Combustion_4B"},
    };
    for (const auto& row : rows) {
        startTutorial();
        gc->chineseVersion = row.chinese;
        gc->sessionDataBig->bloodEnabled = row.blood;
        tutorial().tutorialPart = "OpenDoor";
        tutorial().OpenedDoor();
        List<std::string> lines;
        ASSERT_TRUE(readUntil([&] {
            if (!shownLine().empty() && !lines.contains(shownLine())) {
                lines.add(shownLine());
            }
            return tutorial().didCombustionCinematic;
        }));
        EXPECT_TRUE(lines.contains(row.silence)) << row.silence;
        EXPECT_TRUE(lines.contains(dialogueText(row.aftermath))) << row.aftermath;
        EXPECT_EQ(tutorial().tutorialAgent, tutorial().tutorialAgent2) << "the second leader speaks on";
    }
}

TEST_F(TutorialTest, TheMapHoldsTheCastAndEveryPlaceThatTheLessonsName) {
    startTutorial();
    int leaders = 0;
    for (const Ref<Agent> agent : gc->agentList) {
        leaders += agent && agent->agentName() == "ResistanceLeader" ? 1 : 0;
    }
    EXPECT_EQ(leaders, 2);
    EXPECT_TRUE(tutorial().tutorialAgent2);
    EXPECT_GT(tutorial().tutorialAgent->tr->position().x, tutorial().tutorialAgent2->tr->position().x);
    EXPECT_EQ(tutorial().beatUpAgent, named("Bouncer"));
    EXPECT_EQ(tutorial().shopkeeperAgent, named("Shopkeeper"));
    EXPECT_TRUE(tutorial().beatUpAgent->inventory->HasItem("Key"));
    EXPECT_TRUE(tutorial().shopkeeperAgent->inventory->HasItem("HackingTool"));

    const struct {
        const char* use;
        Vec2 place;
    } places[] = {
        {"the guide's first mark", {56.4F, 37.5F}},
        {"the player's first mark", {56.4F, 36.2F}},
        {"the guide at the chest", {55.5F, 38.6F}},
        {"the guide at the door", {55.5F, 40.5F}},
        {"the second leader", {48.4F, 40.5F}},
        {"the player in the combustion", {50, 40.5F}},
        {"the guide at the quest sheet", {32.4F, 53}},
        {"the guide at the red door", {32.1F, 55.9F}},
        {"the guide at the key door", {41.7F, 61.6F}},
        {"the guide at the lasers", {43.4F, 62.9F}},
        {"the guide at the generator", {43.4F, 70.4F}},
        {"the key", {55.3F, 32.8F}},
        {"the rocks", {47, 62}},
        {"the cheeseburger", {48, 62}},
        {"the return from the lasers", {47.4F, 61.7F}},
        {"the quick teleport's area", {46, 62.5F}},
    };
    for (const auto& row : places) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(row.place);
        EXPECT_EQ(tile->wallMaterial, wallMaterialType::None) << row.use;
    }
    EXPECT_TRUE(floorIn({30, 50.5F}, {41, 58})) << "the tool-bar lesson's area";
    EXPECT_TRUE(floorIn({52, 28}, {60, 35})) << "the teleport lesson's area";
    int lasers = 0;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->objectName() == "Laser") {
            ++lasers;
            EXPECT_GT(object->tr->position().y, 63.26F) << "beyond the lasers' line";
        }
    }
    EXPECT_GT(lasers, 0);
}

TEST_F(TutorialTest, AMapWithoutTheBouncerSaysSoAndHisSceneAndLessonsGoOnWithoutHim) {
    startTutorial();
    const Ref<Agent> bouncer = named("Bouncer");
    ASSERT_TRUE(bouncer);
    gc->agentList.remove(bouncer);
    bouncer->node()->setActive(false);
    LoggedErrors logged;
    // A re-show of the first step sets the cast up again, from the map as it now stands.
    tutorial().StartCurrentPart();
    ASSERT_TRUE(readUntil([] { return tutorial().tutorialPart == "FirstMove" && !gc->cinematic; }));
    EXPECT_FALSE(tutorial().beatUpAgent);
    bool told = false;
    for (const std::string& error : logged.errors) {
        told = told || error.find("Bouncer") != std::string::npos;
    }
    EXPECT_TRUE(told) << "the missing agent is named";

    tutorial().tutorialPart = "OpenRedDoor";
    tutorial().InteractedDoor();
    EXPECT_EQ(gc->cinematics->currentCinematic, "BeatUpAgent");
    expectStep("MeleeTarget");
    EXPECT_TRUE(tutorial().didMeetBeatUpAgent);
    EXPECT_EQ(gc->playerControl->cantPressGameplayButtonsCinematics[0], 0) << "the controls are the player's again";
    expectGuards(0);
}

TEST_F(TutorialTest, TheTouchControlGuidesStayOffTheDesktopsMap) {
    startTutorial();
    int guides = 0;
    for (const Ref<Agent> agent : gc->agentList) {
        guides += agent && agent->extraVar > 1000 ? 1 : 0;
    }
    EXPECT_EQ(guides, 0) << "the phone's tutorial has five of them";
    expectGuards(0);
}

TEST_F(TutorialTest, ThePhonesMissionLinesNameNoBigQuestInTheTutorial) {
    readWithClicks = true;
    const Ref<Agent> player = startTutorial(Edition::Phone);
    ASSERT_FALSE(player->bigQuest.empty()) << "the Soldier keeps his big quest, which the tutorial does not play";
    const Ref<QuestText> list = QuestText::instance;
    ASSERT_TRUE(list);
    list->RefreshText();
    EXPECT_FALSE(list->m_LineBig->enabled()) << "nobody has opened the missions sheet yet";
    gc->mainGUI->ToggleQuestSheet();
    runFor(1s);
    gc->mainGUI->ToggleQuestSheet();
    runFor(1s);
    list->RefreshText();
    EXPECT_FALSE(list->m_LineBig->enabled()) << "nor after the sheet has been opened and closed";

    gc->loadLevel->RestartGame(1);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil([] { return levelIsPlayable() && gc->levelType == "Normal"; }, 30s));
    list->RefreshText();
    EXPECT_TRUE(list->m_LineBig->enabled()) << "a floor of the city has the big quest again";
    expectGuards(0);
}

/// The tutorial's one mission, to destroy the generator, heads the sheet and the three other slots say there is none;
/// the hint to teleport to it shows only in the lessons that teach the teleport, and not once the generator is gone.
TEST_F(TutorialTest, TheSheetShowsTheGeneratorMissionAloneAndHintsAtTheTeleportOnlyInItsLessons) {
    const Ref<Agent> player = startTutorial();
    const List<Shared<Quest>>& missions = gc->quests->mainQuestList;
    ASSERT_EQ(missions.size(), 1);
    const Shared<Quest> mission = missions[0];
    EXPECT_EQ(mission->questType, "Destroy");
    ASSERT_TRUE(mission->questTarget1);
    EXPECT_EQ(mission->questTarget1.as<ObjectReal>()->objectName(), "Generator");
    EXPECT_FALSE(mission->reward1) << "the tutorial's mission pays nothing";

    QuestSheet& sheet = *gc->mainGUI->questSheetScript;
    const auto open = [&] {
        gc->mainGUI->ShowQuestSheet({});
        runFrames(2);
        EXPECT_TRUE(gc->mainGUI->openedQuestSheet);
    };
    const auto close = [&] {
        gc->mainGUI->HideQuestSheet();
        runFrames(2);
    };
    open();
    const QuestSlot& first = *sheet.questSlot[0];
    EXPECT_EQ(first.quest, mission);
    EXPECT_EQ(first.questTitle->text, "DESCRIPTION:\n");
    EXPECT_TRUE(first.questInstruction1->node()->activeSelf());
    EXPECT_EQ(first.questInstruction1->text, gc->nameDB->GetName("Destroy", "Interface") + ":");
    EXPECT_EQ(first.questInstructionItem1->slotObjectType, "Object");
    EXPECT_EQ(first.questInstructionItem1->slotObject, mission->questTarget1.as<ObjectReal>());
    EXPECT_FALSE(first.questReward1Go->activeSelf());
    for (int i = 1; i < QuestSheet::numQuestSlots; ++i) {
        EXPECT_EQ(sheet.questSlot[i]->questTitle->text, gc->nameDB->GetName("NoQuests", "Interface")) << i;
        EXPECT_FALSE(sheet.questSlot[i]->questBackground->node()->activeSelf()) << i;
    }
    const auto hinted = [&] { return sheet.instructionText->activeSelf(); };
    EXPECT_EQ(sheet.teleportMessage, "No");
    EXPECT_FALSE(hinted()) << "the first lesson teaches no teleport";
    close();

    for (const char* step : {"Teleport", "QuickTeleport", "CompleteMission"}) {
        tutorial().tutorialPart = step;
        open();
        EXPECT_EQ(sheet.teleportMessage, player->CanTeleport(false)) << step;
        EXPECT_TRUE(hinted()) << step;
        close();
    }
    tutorial().noTeleport = true;
    open();
    EXPECT_EQ(sheet.teleportMessage, "No");
    EXPECT_FALSE(hinted()) << "with the generator destroyed there is nothing to teleport to";
    close();
    expectGuards(0);
}

/// The phone's melee lessons by touch alone: one finger walks up to the wandering Bouncer on the move stick, and
/// then, with the move stick let go, the aim stick is pulled toward him and let go, which swings at him.
TEST_F(TutorialTest, OnThePhoneTheBouncerIsPunchedAndBattedByTheAimStick) {
    readWithClicks = true;
    const Ref<Agent> player = startTutorial(Edition::Phone);
    tutorial().tutorialPart = "OpenRedDoor";
    tutorial().InteractedDoor();
    expectStep("MeleeTarget");
    const Ref<Agent> bouncer = tutorial().beatUpAgent;
    ASSERT_TRUE(bouncer);
    // The player has come through the red door and stands a few steps from him.
    place(player, bouncer->tr->position().xy() + Vec2(0, -2));
    long long finger = 10;
    const auto screenOf = [](const Ref<Agent>& agent) {
        return gc->cameraScript->actualCamera->worldToScreen(agent->tr->position().xy());
    };
    // A drag from the middle of a stick toward the Bouncer, kept on him while he walks, then let go.
    const auto dragToward = [&](std::string_view stick, int frames) {
        const Vec2 middle = touchControl(stick);
        ++finger;
        engine::Input::post(
            engine::TouchEvent{.finger = finger, .phase = engine::TouchPhase::Began, .position = middle});
        Vec2 at = middle;
        for (int frame = 0; frame < frames; ++frame) {
            const Vec2 way = screenOf(bouncer) - screenOf(player);
            at = middle + way * (90 / std::max(way.length(), 1.0F));
            engine::Input::post(
                engine::TouchEvent{.finger = finger, .phase = engine::TouchPhase::Moved, .position = at});
            runFrames(1);
        }
        engine::Input::post(engine::TouchEvent{.finger = finger, .phase = engine::TouchPhase::Ended, .position = at});
        runFrames(5);
    };
    // Up to him, then a swing; again while the lesson has not moved on.
    const auto hitHimUntil = [&](std::string_view step) {
        for (int attempt = 0; attempt < 8 && tutorial().tutorialPart != step; ++attempt) {
            for (int walk = 0; walk < 6 && distance(player->tr->position().xy(), bouncer->tr->position().xy()) > 0.6F;
                 ++walk) {
                dragToward("LBase", 20);
            }
            dragToward("StickAim", 8);
            runFor(1s);
        }
        return tutorial().tutorialPart == step;
    };
    ASSERT_TRUE(hitHimUntil("MeleeTargetWithWeapon")) << "still " << tutorial().tutorialPart;
    readUntil([] { return !gc->cinematic; }, 5s);
    runFor(1.5s);
    // The bat lies beside the player, who steps onto it and takes it up with the interact button.
    Ref<Item> lying;
    for (const Ref<Item> item : gc->itemList) {
        if (item && item->invItem && item->invItem->invItemName == "BaseballBat") {
            lying = item;
        }
    }
    ASSERT_TRUE(lying) << "the lesson gives a bat";
    place(player, lying->node()->position().xy());
    runFor(0.5s);
    tap(touchControl("ButtonInteract"));
    const Shared<InvItem> weapon = player->inventory->equippedWeapon;
    ASSERT_TRUE(weapon && weapon->invItemName == "BaseballBat") << "the bat is taken in hand";
    EXPECT_TRUE(hitHimUntil("CycleWeapon")) << "still " << tutorial().tutorialPart;
    expectGuards(0);
}

/// The phone's lessons on the missions and on the info name controls that the screen shows, and those do it.
TEST_F(TutorialTest, OnThePhoneTheMapAndInfoLessonsNameControlsThatDoWhatTheySay) {
    readWithClicks = true;
    const Ref<Agent> player = startTutorial(Edition::Phone);
    tutorial().tutorialPart = "TargetSomething";
    tutorial().TargetSomething();
    place(player, {38, 49});
    expectStep("OpenQuestSheet");
    EXPECT_NE(shownLine().find("Tap the map"), std::string::npos) << shownLine();
    ASSERT_TRUE(gc->minimap && gc->minimap->node()->activeInHierarchy());
    tap(middleOf(gc->minimap->node()));
    EXPECT_TRUE(gc->mainGUI->openedQuestSheet);
    gc->mainGUI->HideQuestSheet();
    expectStep("OpenObjectInfo");

    // The touch controls have no button of their own for the info: holding interact shows it.
    place(player, {38, 49});
    const Ref<Node> interact = MobileControllerManager::Instance()->node()->findDeep("ButtonInteract");
    ASSERT_TRUE(interact);
    const Ref<Label> caption = interact->getInChildren<Label>();
    ASSERT_TRUE(caption && !caption->text.empty());
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    EXPECT_NE(lower(shownLine()).find(lower(caption->text) + " button"), std::string::npos) << shownLine();
    const Vec2 middle = middleOf(interact);
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Began, .position = middle});
    runFor(1s);
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Ended, .position = middle});
    expectStep("UseItemInToolbar");
    expectGuards(0);
}

TEST_F(TutorialTest, PastTheLasersLineThePlayerIsPutBackEveryFrameAndWarnedOnce) {
    const Ref<Agent> player = startTutorial();
    tutorial().tutorialPart = "ThrowItemAtTarget";
    int warnings = 0;
    std::string last;
    for (int crossing = 0; crossing < 3; ++crossing) {
        place(player, {47.4F, 64});
        runFrames(1);
        EXPECT_NEAR(player->tr->position().x, 47.4F, 0.01F);
        EXPECT_NEAR(player->tr->position().y, 61.7F, 0.01F);
        for (int frame = 0; frame < 120; ++frame) {
            runFrames(1);
            const std::string line = shownLine();
            if (line != last && line == "Not with your body! We've done that one.") {
                ++warnings;
            }
            last = line;
        }
    }
    EXPECT_EQ(warnings, 1);

    // Outside the two lessons of the lasers the line means nothing.
    tutorial().tutorialPart = "Teleport";
    place(player, {47.4F, 64});
    runFrames(2);
    EXPECT_GT(player->tr->position().y, 63.26F);
}

TEST_F(TutorialTest, WhenTheRocksAreGoneAndEveryLaserStandsTheGuideTripsThemAll) {
    const Ref<Agent> player = startTutorial();
    tutorial().tutorialPart = "ThrowItemAtTarget";
    const Shared<InvItem> rocks = give(player, "Rock", 10);
    runFrames(2);
    EXPECT_TRUE(tutorial().pickedUpRocks);
    List<Ref<LaserEmitter>> emitters;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (const Ref<Laser> laser = object ? object.as<Laser>() : Ref<Laser>(); laser && laser->laserEmitter) {
            emitters.add(laser->laserEmitter);
            EXPECT_TRUE(laser->laserEmitter->emittingLaser());
        }
    }
    ASSERT_FALSE(emitters.empty());
    player->inventory->DestroyItem(rocks);
    ASSERT_TRUE(readUntil([] { return shownLine() == dialogueText("Tut_DroppedRocks"); }, 5s));
    EXPECT_EQ(shownLine(), "That was all the rocks. The budget was for ten. Stand back, I'll do it.");
    EXPECT_EQ(tutorial().tutorialPart, "UseSpecialAbility");
    for (const Ref<LaserEmitter> emitter : emitters) {
        EXPECT_FALSE(emitter && emitter->emittingLaser()) << "every laser is tripped";
    }
    runFor(5s);
    EXPECT_TRUE(tutorial().gaveSpecialAbility) << "the special ability's lesson follows";
}

TEST_F(TutorialTest, KillingTheShopkeeperBeforeTheLockedDoorSkipsTheCombustionAndLeavesTheToolThatTheLessonSendsFor) {
    startTutorial();
    tutorial().tutorialPart = "OpenDoor";
    const Ref<Agent> firstLeader = tutorial().tutorialAgent;
    List<std::string> lines;
    tutorial().shopkeeperAgent->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(readUntil([&] {
        if (!shownLine().empty() && !lines.contains(shownLine())) {
            lines.add(shownLine());
        }
        return tutorial().didCombustionCinematic && !gc->cinematic;
    }));
    EXPECT_TRUE(lines.contains("That was the shopkeeper. The lesson was going to be about paying."));
    EXPECT_TRUE(tutorial().killedShopkeeper);

    tutorial().OpenedDoor();
    EXPECT_FALSE(gc->cinematic) << "no combustion follows";
    expectStep("PurchaseItem");
    EXPECT_TRUE(shownLine().starts_with(dialogueText("Tut_PurchaseItemB_1"))) << shownLine();
    EXPECT_EQ(tutorial().tutorialAgent, firstLeader);
    // The lesson sends the player to what is left of him for the tool, which he dropped as he died.
    EXPECT_EQ(countOnFloor("HackingTool"), 1);
    EXPECT_FALSE(tutorial().shopkeeperAgent->inventory->HasItem("HackingTool"));
    expectGuards(0);
}

// The opening puts the fader's black back over the floor by its own sorting; leaving the tutorial afterwards, the
// curtains that close and the loading screen still show over that black.
TEST_F(TutorialTest, AfterTheOpeningTheCurtainsAndTheLoadingScreenStillShowOverTheFadersBlack) {
    startTutorial();
    ASSERT_TRUE(gc->mainGUI->fader->get<Canvas>()->overrideSorting);
    const auto place = [](const Ref<Node>& node) {
        const std::vector<const Canvas*> drawn = engine::sortedCanvases(false);
        const auto found = std::ranges::find(drawn, node->get<Canvas>().get());
        return found == drawn.end() ? -1 : static_cast<int>(found - drawn.begin());
    };
    gc->loadLevel->NextLevel();
    const Ref<Node> fader = gc->mainGUI->fader;
    const Ref<Node> curtains = gc->mainGUI->curtains;
    const Ref<Node> loading = gc->mainGUI->proTip->node();
    ASSERT_TRUE(runUntil([&] { return place(fader) >= 0 && place(curtains) >= 0 && place(loading) >= 0; }, 10s));
    EXPECT_LT(place(fader), place(curtains));
    EXPECT_LT(place(fader), place(loading));
}

TEST_F(TutorialTest, EnteredByTheHomeBasesLeaderTheTutorialPausesAtEscapeAndPlaysOnAfterwards) {
    startGame({.character = "Soldier", .floor = 0});
    Ref<Agent> leader;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->agentName() == "ResistanceLeader" && agent->extraVar == 3) {
            leader = agent;
        }
    }
    ASSERT_TRUE(leader) << "the home base's leader offers the tutorial";
    leader->Interact(gc->playerAgent);
    leader->PressedButton("StartTutorial", 0);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
    ASSERT_TRUE(readUntil([] { return tutorial().tutorialPart == "FirstMove" && !gc->cinematic; }));
    runFor(1s);
    MenuGUI& menu = *gc->menuGUI;
    const auto pressEscape = [this] {
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = false});
        runFrames(10);
    };
    const auto hudAlpha = [] { return gc->nonClickableGUI->node()->getOrAdd<CanvasGroup>()->alpha; };

    // The first showing of the menu after the leader's start closes it again at once, and play goes on under it.
    pressEscape();
    EXPECT_FALSE(menu.onMenu);
    EXPECT_GT(gc->mainTimeScale, 0);
    EXPECT_EQ(hudAlpha(), 1);
    // The next one stays: the pause menu stops the floor, and the back key leaves it again.
    pressEscape();
    ASSERT_TRUE(menu.onMenu && menu.node()->activeInHierarchy());
    EXPECT_EQ(gc->mainTimeScale, 0);
    EXPECT_EQ(hudAlpha(), 0);
    pressEscape();
    EXPECT_FALSE(menu.onMenu);
    EXPECT_GT(gc->mainTimeScale, 0);
    EXPECT_EQ(hudAlpha(), 1);
}

TEST_F(TutorialTest, ThePurseIsGivenOnceAndASecondTutorialStartsAgainAtTheFirstStep) {
    Ref<Agent> player = startTutorial();
    tutorial().tutorialPart = "OpenDoor";
    tutorial().didCombustionCinematic = true;
    tutorial().OpenedDoor();
    // The lesson is shown again while it waits to hand over the money.
    runFor(0.6s);
    tutorial().StartCurrentPart();
    runFor(4s);
    EXPECT_EQ(countOnFloor("Money") + cash(player), 50);

    gc->loadLevel->RestartGame(0);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil([] { return levelIsPlayable() && gc->levelType == "HomeBase"; }, 30s));
    EXPECT_FALSE(gc->tutorial->enabled());
    gc->loadLevel->RestartGame(kTutorialLevel);
    ASSERT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
    runFrames(2);
    EXPECT_TRUE(gc->tutorial->enabled());
    EXPECT_EQ(tutorial().tutorialPart, "Move");
    EXPECT_FALSE(tutorial().spawnedMoney);
    EXPECT_FALSE(tutorial().didCombustionCinematic);
}

TEST_F(TutorialTest, OutsideTheTutorialTheEventsOfEveryLevelFindNoStep) {
    startInArena("Soldier");
    Tutorial& idle = tutorial();
    idle.OpenedInterface("ObjectInfo");
    idle.UsedSpecialAbility();
    idle.LogoFinished();
    runFor(1s);
    EXPECT_EQ(idle.tutorialPart, "Move");
    EXPECT_FALSE(gc->cinematic);
    EXPECT_FALSE(findInScene("Movie")->activeSelf()) << "the film shows only behind the arcade cabinet's title";
}

TEST_F(TutorialTest, AControlModeThatIsNoWholeNumberCountsAsNone) {
    startInArena("Soldier");
    prefs::setString("GameInputSetting_102", "new");
    prefs::remove("GameInputSetting_103");
    tutorial().SetNewControl(true);
    EXPECT_EQ(prefs::getInt("GameInputSetting_102", -1), 1);
    EXPECT_FALSE(prefs::has("GameInputSetting_103")) << "there was no mode to remember";
}

TEST_F(TutorialTest, TheGuidesAsidesKeepToTheStepTheySawAndGiveBackOnlyTheWallBypasser) {
    const Ref<Agent> player = startTutorial();
    // A blown-up television sends the tutorial back to the quest sheet, whatever the step.
    tutorial().tutorialPart = "UseKeyOnDoor";
    tutorial().BlewUpTV();
    ASSERT_TRUE(readUntil([] { return shownLine() == dialogueText("Tut_BlewUpTV"); }, 5s));
    runFor(2.2s);
    EXPECT_EQ(tutorial().tutorialPart, "OpenQuestSheet");
    runFor(3s);

    // A player who has felt the lasers is not told that they did not hurt.
    tutorial().tutorialPart = "LoseHealth";
    player->health = 69;
    tutorial().ThrowItemAtTarget();
    runFor(2s);
    EXPECT_NE(shownLine(), dialogueText("Tut_DidntTakeLaserDamage"));
    EXPECT_EQ(tutorial().tutorialPart, "LoseHealth");
    player->health = 80;
    tutorial().ThrowItemAtTarget();
    ASSERT_TRUE(readUntil([] { return shownLine() == dialogueText("Tut_DidntTakeLaserDamage"); }, 5s));
    EXPECT_EQ(tutorial().tutorialPart, "UseSpecialAbility");
    runFor(5s);

    // Before the first rock is picked up, a loose item past the line is put back behind it.
    tutorial().tutorialPart = "QuickHealth";
    const Ref<Item> banana = gc->spawnerMain->SpawnItem(Vec3(47.4F, 64, 0), InvItem::Create("Banana", 1));
    ASSERT_TRUE(banana);
    runFrames(2);
    EXPECT_NEAR(banana->tr->position().x, 47.4F, 0.01F);
    EXPECT_NEAR(banana->tr->position().y, 61.7F, 0.01F);

    // A used wall bypasser comes back even when the step has moved on while the guide spoke.
    tutorial().tutorialPart = "UseItemInToolbar";
    const int bypassers = countOnFloor("WallBypasser");
    tutorial().OutOfWallBypassers();
    runFor(0.8s);
    tutorial().tutorialPart = "OpenRedDoor";
    runFor(1.5s);
    EXPECT_EQ(countOnFloor("WallBypasser"), bypassers + 1);

    // A broken bat is not: the melee lesson is only shown again.
    tutorial().tutorialPart = "MeleeTargetWithWeapon";
    tutorial().gaveBaseballBat = true;
    const int bats = countOnFloor("BaseballBat");
    tutorial().OutOfMelee();
    ASSERT_TRUE(readUntil([] { return shownLine() == "Broke melee!"; }, 5s));
    runFor(2.5s);
    EXPECT_TRUE(shownLine().starts_with(dialogueText("Tut_MeleeTargetWithWeapon"))) << shownLine();
    EXPECT_EQ(countOnFloor("BaseballBat"), bats);
    expectGuards(0);
}

TEST_F(TutorialTest, APadPlayerIsToldThePadsButtonsInEveryLessonWhereTheyDiffer) {
    startGame({.character = "Soldier", .floor = 0});
    gc->sessionDataBig->player1Controller = "Gamepad";
    readWithClicks = true;
    const Ref<Agent> player = restartTutorial();
    ASSERT_EQ(player->controllerType, "Gamepad");
    EXPECT_EQ(shownLine(), "Move with the left stick.  Try a few steps.");
    struct PadLine {
        const char* step;
        const char* line;
    };
    // Each lesson is shown again from its step, as a side event ends.
    const PadLine kPadLines[] = {
        {"InteractDoor", "A natural. Now go up to that door and open it with A"},
        {"TargetSomething",
         "Open your inventory with X.  Press A on the Hacking Dongle.  Aim at the computer with the stick, and get it "
         "to open the doors with A"},
        {"MeleeTarget", "Face Dennis and punch him with RT"},
        {"CycleWeapon", "Now take this dart gun. Switch weapons with RB, LB"},
        {"TranquilizeTarget",
         "Aim with the right stick and shoot Dennis with a dart. It takes a few seconds to work. He likes this part."},
        {"UseSpecialAbility", "Most recruits have a special ability. Here's a practice one. Use it with LT"},
        {"OpenCharacterSheet",
         "Magnificent. The real ones do something. Now look at your character sheet, then close it. Press Back"},
        {"Teleport",
         "I've left a key back at the start, out of forethought. Open the map with Y.  Choose the marker and teleport "
         "there with A."},
        {"QuickTeleport",
         "Pick up the key. To teleport straight back to your mission, hold Y. Don't forget the key. I speak from "
         "experience."},
    };
    for (const PadLine& row : kPadLines) {
        tutorial().tutorialPart = row.step;
        tutorial().StartCurrentPart();
        runFor(2s);
        EXPECT_EQ(shownLine(), row.line) << row.step;
        EXPECT_EQ(tutorial().tutorialPart, row.step);
    }
}

// A touch player is told the touch controls' own ways: the info is interact held, the character sheet opens from
// the health panel, and a map marker teleports on a long touch, as a short one does not.
TEST_F(TutorialTest, APhonePlayerIsToldTheTouchWayInTheLessonsOfTheInfoTheSheetAndTheTeleport) {
    readWithClicks = true;
    const Ref<Agent> player = startTutorial(Edition::Phone);
    // Where the info lesson waits for the player.
    place(player, {38, 49});
    const std::pair<const char*, const char*> kPhoneLines[] = {
        {"OpenObjectInfo", "Hold the interact button to learn more about the people and things around you."},
        {"OpenCharacterSheet",
         "Magnificent. The real ones do something. Now tap your health panel to open your character sheet, then close "
         "it."},
        {"Teleport",
         "I've left a key back at the start, out of forethought. Open the map and hold a finger on the marker to "
         "teleport there."},
    };
    for (const auto& [step, line] : kPhoneLines) {
        tutorial().tutorialPart = step;
        tutorial().StartCurrentPart();
        runFor(2s);
        EXPECT_EQ(shownLine(), line) << step;
    }
}

// The pause menu stops the game in the middle of a typed line: the dialogue box waits out of sight behind the menu,
// where its half-typed line stood, and comes back as the menu closes to type the rest.
TEST_F(TutorialTest, ThePauseMenuHidesAHalfTypedLineAndTheBoxTypesOnAfterIt) {
    startGame({.character = "Soldier", .floor = 0});
    gc->loadLevel->RestartGame(kTutorialLevel);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
    DialogueBox& box = *gc->dialogueBox;
    ASSERT_TRUE(runUntil([&] { return box.writingText; }, 30s));
    runFor(0.3s);
    const float shown = box.canvasGroup->alpha;
    ASSERT_GT(shown, 0);
    const auto pressEscape = [this] {
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = false});
        runFrames(10);
    };
    for (int press = 0; press < 2 && !gc->menuGUI->onMenu; ++press) {
        pressEscape();
    }
    ASSERT_TRUE(gc->menuGUI->onMenu);
    ASSERT_TRUE(box.myIncreasingText);
    const int halfTyped = box.myIncreasingText->DisplayCount();
    runFor(1s);
    EXPECT_EQ(box.myIncreasingText->DisplayCount(), halfTyped) << "the stopped game types nothing";
    EXPECT_EQ(box.canvasGroup->alpha, 0) << "the half-typed line behind the menu";
    pressEscape();
    ASSERT_FALSE(gc->menuGUI->onMenu);
    EXPECT_EQ(box.canvasGroup->alpha, shown);
    EXPECT_TRUE(runUntil([&] { return box.myIncreasingText->DisplayCount() > halfTyped; }, 2s)) << "the line goes on";
}

// The teleport lessons played as their lines say: the map's marker of the entrance lands the player in the lesson's
// area, wherever beside the entrance it comes down, and holding the quick teleport with the key brings it back to the
// lasers' yard.
TEST_F(TutorialTest, TheEntranceMarkerAndTheQuickTeleportLandWhereTheirLessonsWait) {
    const Ref<Agent> player = startTutorial();
    ASSERT_TRUE(gc->startingPoint);
    for (int landing = 0; landing < 6; ++landing) {
        SCOPED_TRACE(landing);
        tutorial().tutorialPart = "Teleport";
        place(player, {46, 60});
        // A teleport needs a moment after the last one.
        runFor(2s);
        player->TeleportToObject(gc->startingPoint);
        runFor(1s);
        const Vec2 at = player->tr->position().xy();
        EXPECT_TRUE(at.x >= 52 && at.y <= 35) << "landed at " << at.x << ", " << at.y;
        EXPECT_EQ(tutorial().tutorialPart, "QuickTeleport");
    }
    give(player, "Key");
    runFor(2s);
    player->TeleportToObjective();
    runFor(1s);
    EXPECT_EQ(tutorial().tutorialPart, "CompleteMission");
    expectGuards(0);
}

// The guide's walks past the key door: once the player has opened it with the Bouncer's key, the guide follows to the
// lasers and later goes on to the generator, where the closing scene finds him beside the player.
TEST_F(TutorialTest, TheGuideWalksThroughTheOpenedKeyDoorToTheLasersAndOnToTheGenerator) {
    const Ref<Agent> player = startTutorial();
    const Ref<Agent> guide = tutorial().tutorialAgent;
    place(guide, {41.7F, 61.6F});
    place(player, {40.9F, 61.0F});
    Ref<Door> keyDoor;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->objectName() == "Door" &&
            distance(object->tr->position().xy(), {42.24F, 61.08F}) < 0.3F) {
            keyDoor = object->get<Door>();
        }
    }
    ASSERT_TRUE(keyDoor && keyDoor->locked());
    tutorial().tutorialPart = "UseKeyOnDoor";
    keyDoor->Unlock();
    keyDoor->OpenDoor(player);
    tutorial().UseKeyOnDoor();
    const struct {
        const char* step;
        Vec2 point;
    } walks[] = {{"LoseHealth", {43.4F, 62.9F}}, {"CompleteMission", {43.4F, 70.4F}}};
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.step);
        if (std::string_view(walk.step) == "CompleteMission") {
            tutorial().tutorialPart = "QuickTeleport";
            tutorial().QuickTeleported();
        }
        EXPECT_TRUE(runUntil([&] { return distance(guide->tr->position().xy(), walk.point) < 0.64F; }, 15s))
            << "the guide stands at " << guide->tr->position().x << ", " << guide->tr->position().y;
        EXPECT_EQ(tutorial().tutorialPart, walk.step);
    }
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

/// The tutorial steps where the player's own try either works without a sight of the result or does nothing: the
/// guide speaks up at those moments, played here with the keys and the pointer.
class TutorialFeedbackTest : public TutorialTest {
protected:
    /// Holds a key down for so many frames.
    void holdKey(engine::Key key, int frames) {
        engine::Input::post(engine::KeyEvent{.key = key, .down = true});
        runFrames(frames);
        engine::Input::post(engine::KeyEvent{.key = key, .down = false});
        runFrames(2);
    }

    /// The pointer onto the button of the object's menu, and a click.
    void clickObjectButton(const Ref<Agent>& player, int index) {
        ASSERT_GE(index, 0);
        engine::Input::post(
            engine::MouseMoveEvent{.position = middleOf(player->worldSpaceGUI->ObjectButtonRealList[index]->node())});
        runFrames(3);
        mouseButton(0, true);
        runFrames(2);
        mouseButton(0, false);
        runFrames(10);
    }
};

// The computer's "Open Doors", picked with the tool and the pointer, opens the doors; the guide says so at once, and
// the next lesson waits until the player has walked through them.
TEST_F(TutorialFeedbackTest, OpeningTheDoorsFromTheComputerIsAnsweredAtOnce) {
    const Ref<Agent> player = startTutorial();
    tutorial().tutorialPart = "PurchaseItem";
    give(player, "HackingTool");
    expectStep("TargetSomething");
    const std::string asked = shownLine();
    ASSERT_NE(asked.find(dialogueText("Tut_TargetSomethingK_3")), std::string::npos) << asked;

    Ref<ObjectReal> computer;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->objectName() == "Computer") {
            computer = object;
        }
    }
    ASSERT_TRUE(computer);
    const Vec2 at = computer->tr->position().xy();
    place(player, floorIn(at + Vec2(5, -1), at + Vec2(7, 1)).value());
    runFor(1s);
    // As the lesson says: the bag opened with Q, the tool right-clicked, then the computer clicked.
    tapKey(engine::Key::Q, 2, 20);
    const Ref<InvSlot> slot = player->mainGUI->invInterface->Slots.find([](const Ref<InvSlot>& each) {
        return each->item && each->item->invItemName == "HackingTool" && each->node()->activeInHierarchy();
    });
    ASSERT_TRUE(slot) << "the bag shows the tool";
    engine::Input::post(engine::MouseMoveEvent{.position = middleOf(slot->node())});
    runFrames(3);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    mouseButton(1, true);
    runFrames(2);
    mouseButton(1, false);
    runFrames(10);
    ASSERT_TRUE(player->mainGUI->invInterface->showingTarget) << "the tool waits for its target";
    // The computer clicked, followed with the pointer as the view leans toward it.
    ASSERT_TRUE(player->mainGUI->showingTarget);
    keepPointingAt(at, 30);
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    runFor(3s);
    ASSERT_TRUE(player->worldSpaceGUI->openedObjectButtons) << "the tool opens the computer's menu";
    const int open = computer->buttons.indexOf("OpenDoors");
    ASSERT_GE(open, 0) << join(computer->buttons, ",");
    for (int down = 0; down < open; ++down) {
        tapKey(engine::Key::DownArrow, 2, 4);
    }
    clickObjectButton(player, open);
    ASSERT_TRUE(readUntil([] { return shownLine() == dialogueText("Tut_DoorsOpened"); }, 3s)) << shownLine();
    EXPECT_EQ(tutorial().tutorialPart, "OpenQuestSheet");

    // Done, and through the opened door to the west, with the keys.
    clickObjectButton(player, computer->buttons.indexOf("Done"));
    ASSERT_FALSE(player->worldSpaceGUI->openedObjectButtons);
    place(player, {47.3F, 40.1F});
    runFor(0.5s);
    holdKey(engine::Key::A, 90);
    ASSERT_LE(player->tr->position().x, 45) << player->tr->position().x << "," << player->tr->position().y;
    EXPECT_TRUE(readUntil([] { return shownLine().starts_with(dialogueText("Tut_OpenQuestSheet")); }, 3s))
        << shownLine();
}

// Used against a wall with no room behind it, the wall bypasser does nothing: the player hears that it cannot, the
// guide says why and then asks again, and the bypasser stays in the bag for a wall that it can pass.
TEST_F(TutorialFeedbackTest, AWallBypasserAgainstAWallTooThickIsExplained) {
    const Ref<Agent> player = startTutorial();
    tutorial().tutorialPart = "OpenObjectInfo";
    tutorial().OpenedInterface("ObjectInfo");
    expectStep("UseItemInToolbar");
    ASSERT_EQ(countOnFloor("WallBypasser"), 1) << "the guide puts a bypasser down by the player";
    // Picked up with E where the guide put it down, it goes onto the toolbar by itself.
    tapKey(engine::Key::E, 2, 10);
    ASSERT_EQ(countOnFloor("WallBypasser"), 0) << "E picks up the bypasser in reach";
    InvDatabase& bag = *player->inventory;
    const Shared<InvItem> bypasser = bag.FindItem("WallBypasser");
    ASSERT_TRUE(bypasser);
    const int key = bag.InvItemList.indexOf(bypasser) - bag.playerInvSlots;
    ASSERT_GE(key, 0) << "the bypasser stands on the toolbar";

    // A floor tile with three tiles of wall to its west, such as the map's outer walls have.
    std::optional<Vec2> spot;
    const auto wall = [](Vec2 at) { return gc->tileInfo->GetTileData(at)->wallMaterial != wallMaterialType::None; };
    for (float x = 20; x < 70 && !spot; x += 0.64F) {
        for (float y = 30; y < 70 && !spot; y += 0.64F) {
            const Vec2 at(x + 0.32F, y + 0.32F);
            if (!wall(at) && wall(at - Vec2(0.64F, 0)) && wall(at - Vec2(1.28F, 0)) && wall(at - Vec2(1.92F, 0)) &&
                !wall(at + Vec2(0.64F, 0))) {
                spot = at;
            }
        }
    }
    ASSERT_TRUE(spot);
    place(player, *spot);
    runFor(0.5s);
    // Faces the wall by walking into it.
    holdKey(engine::Key::A, 12);
    runFrames(5);
    tapKey(static_cast<engine::Key>(static_cast<int>(engine::Key::Alpha1) + key), 2, 2);
    EXPECT_NEAR(player->tr->position().x, spot->x, 0.3F) << "the player stays this side of the wall";
    EXPECT_NEAR(player->tr->position().y, spot->y, 0.3F);
    EXPECT_EQ(bypasser->invItemCount, 1) << "and keeps the bypasser";
    EXPECT_TRUE(readUntil([] { return shownLine() == dialogueText("Tut_WallBypasserBlocked"); }, 2s)) << shownLine();
    EXPECT_TRUE(readUntil([] { return shownLine().starts_with(dialogueText("Tut_UseItemInToolbar_1")); }, 5s))
        << "the lesson is asked again: " << shownLine();
    EXPECT_EQ(tutorial().tutorialPart, "UseItemInToolbar");
}

}  // namespace
}  // namespace gorvanth
