/*
 * Runs security machines in a bare arena and checks how they act on agents and on one another.
 * Cameras turn what they see into alarm noises or pass it to turrets, power boxes and computers
 * switch devices off, switches and alarm buttons work on timers, and a satellite dish calls in an
 * alien. The chunk ties many of these together, so tests assign it by hand before they trigger
 * anything. New objects get a few frames to set themselves up, and the order of spawning,
 * assigning and waiting decides what they find. The fixture's helpers prepare a watched player,
 * press buttons as the menu does and count alarms.
 */
#include <set>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/noise.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/render/particle_system.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/hazards/turret.h"
#include "world/objects/machines/alarm_button.h"
#include "world/objects/machines/computer.h"
#include "world/objects/machines/power_box.h"
#include "world/objects/machines/satellite_dish.h"
#include "world/objects/machines/security_cam.h"
#include "world/objects/machines/switch_basic.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/switch_floor.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class SecurityMachinesTest : public GameTest {
protected:
    /// The arena is bare ground, and cameras watch only floors.
    static void layFloor() {
        // Both ends are included, so the floor is 2 * kArenaRadius + 1 tiles wide each way. It
        // ends just before the walls, which stand at kArenaRadius + 1.
        for (float east = -kArenaRadius; east <= kArenaRadius; ++east) {
            for (float north = -kArenaRadius; north <= kArenaRadius; ++north) {
                gc->tileInfo->GetTileData(at(east, north))->floorMaterial = floorMaterialType::Normal;
            }
        }
    }

    /// A camera on the arena's west side, looking east at the player, who stands in the middle of its sweep.
    Ref<SecurityCam> watchedPlayer(Ref<Agent> player) {
        // The floor is laid before the camera exists. The frames after placing the player let the
        // current tile follow to the new spot, because its chunk is read for the camera.
        layFloor();
        place(player, at(4, 0));
        runFrames(2);
        const Ref<SecurityCam> cam = spawnObject("SecurityCam", at(0, 0), "E").as<SecurityCam>();
        cam->setStartingChunk(player->curTileData->chunkID);
        // Watching everyone makes the player count as a target whether or not it belongs to the
        // camera's chunk. Tests of other policies change this afterwards.
        cam->setTargets("Everyone");
        runFrames(5);
        // Hold the sweep at its middle, so that the player stays in view.
        cam->rotatingCamera = false;
        // Stopping the sweep alone would leave the camera at whatever angle it reached during the
        // five frames, so it is turned back as well.
        cam->tr->setRotation(cam->initialRotation());
        return cam;
    }

    /// Presses as the button bubble does, which keeps the menu open while it shows more than its close button.
    static void press(Ref<ObjectReal> object, const std::string& key) {
        // Counts the menu as if it had its close button: three keys without "Done" give 4, and
        // three that include it give 3.
        object->buttonsBeforePush = object->buttons.size() + (object->buttons.contains("Done") ? 0 : 1);
        object->PressedButton(key);
    }

    /// Makes the agent stand within reach of the object, as the interaction helper sees it.
    static void reach(Ref<Agent> agent, Ref<ObjectReal> object) {
        // Added once at most, so calling this again for the same object leaves a single entry.
        agent->interactionHelper->TriggerList.addOnce(object->objectSprite->go);
    }

    /// The "Alarm" noises heard in that time.
    int alarmsDuring(Duration duration) {
        // A noise can stay on the list for several frames, so its ID is collected and not each
        // sighting. An alarm raised just before the call counts too if it is still listed after
        // the first frame.
        std::set<int> heard;
        // Time is counted at 60 frames a second, so half a second is 30 frames. Looking after
        // every single frame keeps short noises from slipping through.
        const int frames = static_cast<int>(duration.count() * 60);
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            for (const Ref<Noise>& noise : gc->noiseList) {
                if (noise && noise->type == "Alarm") {
                    heard.insert(noise->noiseID);
                }
            }
        }
        return static_cast<int>(heard.size());
    }
};

TEST_F(SecurityMachinesTest, ASweepingCamerasBeamsStayOnTheirSideOfTheWallTheyWereMeasuredAgainst) {
    const Ref<Agent> player = startInArena("Soldier");
    layFloor();
    place(player, at(-5, 0));
    runFrames(2);
    // Two tiles from the arena's east wall, so that the sweep's slanting beams are long and its square ones short.
    const Ref<SecurityCam> cam = spawnObject("SecurityCam", at(12, 0), "E").as<SecurityCam>();
    cam->setStartingChunk(player->curTileData->chunkID);
    // The position is the middle of the wall's tile. Half a tile, 0.32, is taken off to get the
    // face that looks into the arena.
    const float wallFace = at(kArenaRadius + 1).x - 0.32F;
    // A glow reaches four of its widths past its middle; beyond that the box holds only what went through the wall.
    const float glowReach = 4 * 0.28F;
    // The box starts 4 * 0.28 + 0.5 = 1.62 units behind the wall's face and goes on to 10, across
    // 20 tiles from south to north. A glow on the near side therefore cannot touch it.
    const Rect beyond = Rect::between({wallFace + glowReach + 0.5F, at(0, -10).y}, {wallFace + 10, at(0, 10).y});
    int framesWithBeams = 0;
    int framesThroughTheWall = 0;
    // At 60 frames a second this is six seconds of sweeping, checked frame by frame, because a
    // beam might pass the wall at just a few angles.
    for (int frame = 0; frame < 360; ++frame) {
        runFrames(1);
        bool through = false;
        for (const Ref<ParticleSystem> beam : cam->particleSystems) {
            through = through || (beam && beam->touches(beyond));
        }
        framesWithBeams += cam->particleSystems.empty() ? 0 : 1;
        framesThroughTheWall += through ? 1 : 0;
    }
    // Beams must have been there in more than 300 of the 360 frames. Without this, a camera that
    // drew none would pass the check below.
    EXPECT_GT(framesWithBeams, 300);
    EXPECT_EQ(framesThroughTheWall, 0);
}

// The first half holds the player in view and counts alarms; the second moves the player about to
// find the limits of the view.
TEST_F(SecurityMachinesTest, AnIntruderInTheCameraConeRaisesAnAlarmAboutOnceASecond) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<SecurityCam> cam = watchedPlayer(player);
    EXPECT_EQ(cam->securityType(), "Noise");
    EXPECT_TRUE(cam->functional());
    const int alarms = alarmsDuring(3s);
    // Three seconds at about one alarm a second hold three or four, depending on where in the
    // cycle the count begins.
    EXPECT_GE(alarms, 3);
    EXPECT_LE(alarms, 4);
    EXPECT_TRUE(cam->agentsInView.contains(player));

    // Out of range, too close, behind the camera or outside its cone of 25 degrees either side, nobody is seen.
    const struct {
        Vec2 spot;
        bool seen;
    } spots[] = {
        {at(15, 0), false}, {at(-4, 0), false}, {at(0.5f, 0), false}, {at(4, 2.6f), false}, {at(4, 1.2f), true},
    };
    // The camera looks east from the origin. At (4, 2.6) the angle is about 33 degrees and the
    // player is outside the cone; at (4, 1.2) it is about 17 degrees and the player is seen.
    for (const auto& [spot, seen] : spots) {
        place(player, spot);
        // The list of agents in view is not brought up to date by the move itself, so the camera
        // gets time to look again.
        runFor(0.3s);
        EXPECT_EQ(cam->agentsInView.contains(player), seen) << spot.x << "," << spot.y;
    }
    expectGuards(0);
}

TEST_F(SecurityMachinesTest, TheWatchPolicyDecidesWhoCountsAsAnIntruder) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<SecurityCam> cam = watchedPlayer(player);
    // The player belongs to no chunk, so it is a stranger to the camera's owner until it is made one of theirs.
    const struct {
        const char* key;
        bool strangerSeen;
        bool ownSeen;
    } cases[] = {
        {"CamerasCaptureNonOwners", true, false},
        {"CamerasCaptureOwners", false, true},
        {"CamerasCaptureEveryone", true, true},
    };
    cam->interactingAgent = player;
    player->interactionHelper->interactingFar = true;
    for (const bool own : {false, true}) {
        // Chunk 0 makes the player a stranger, and the camera's own chunk makes it one of the
        // owners. Each policy is then tried with both.
        player->setStartingChunk(own ? cam->startingChunk() : 0);
        for (const auto& [key, strangerSeen, ownSeen] : cases) {
            // Attached before every press, so that a press that ends the interaction does not
            // leave the next one without an agent.
            cam->interactingAgent = player;
            cam->PressedButton(key);
            runFor(0.3s);
            // The policy for non-owners, for example, expects the player in view with chunk 0 and
            // out of view with the camera's chunk.
            EXPECT_EQ(cam->agentsInView.contains(player), own ? ownSeen : strangerSeen) << key << own;
        }
    }
    cam->interactingAgent = player;
    player->interactionHelper->interactingFar = true;
    cam->DetermineButtons();
    EXPECT_TRUE(cam->buttons.contains("TurnCameraOff"));
    // The star marks the policy in force, which is the one pressed last in the loop above.
    EXPECT_EQ(cam->buttonsExtra[cam->buttons.indexOf("CamerasCaptureEveryone")], " *");
    expectGuards(0);
}

TEST_F(SecurityMachinesTest, TheOwnersOwnCaughtOnACameraThatWatchesThemTurnOnTheCamera) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<SecurityCam> cam = watchedPlayer(player);
    // Joining the camera's chunk makes the player an owner, the group that the policy set next
    // tells the camera to watch.
    player->setStartingChunk(cam->startingChunk());
    cam->setTargets("Owners");
    // The camera's own agent meets everyone a few frames after it is made; the alarm after that counts.
    runFor(1.5s);
    ASSERT_TRUE(cam->agentsInView.contains(player));
    ASSERT_TRUE(cam->objectAgent);
    // The hatred runs one way: the player turns on the agent that stands for the camera, while
    // that agent does not hate the player.
    EXPECT_EQ(player->relationships->GetRel(cam->objectAgent), "Hateful");
    EXPECT_NE(cam->objectAgent->relationships->GetRel(player), "Hateful");
}

TEST_F(SecurityMachinesTest, SwitchingATurretCameraOffUnlinksItFromItsTurrets) {
    const Ref<Agent> player = startInArena("Soldier");
    layFloor();
    place(player, at(4, 0));
    runFrames(2);
    // The turret is in the chunk before the camera is spawned, because the camera settles its
    // security type while it starts up. With no turret there, as in watchedPlayer, the type is
    // "Noise".
    const Ref<ObjectReal> turret = spawnObject("Turret", at(0, 3));
    turret->setStartingChunk(player->curTileData->chunkID);
    const Ref<SecurityCam> cam = spawnObject("SecurityCam", at(0, 0), "E").as<SecurityCam>();
    cam->setStartingChunk(player->curTileData->chunkID);
    cam->setTargets("Everyone");
    runFrames(5);
    ASSERT_EQ(cam->securityType(), "Turret");
    cam->rotatingCamera = false;
    cam->tr->setRotation(cam->initialRotation());
    runFor(0.3s);
    const Ref<Turret> gun = turret.as<Turret>();
    // The turret remembers its cameras by their UID, so a camera that goes off has to take its own
    // entry out.
    EXPECT_TRUE(gun->camerasViewing.contains(cam->UID));
    // No frames run between this call and the checks, so the unlinking, the emptied view and the
    // removed beams all have to happen inside it.
    cam->MakeNonFunctional(nullptr);
    EXPECT_FALSE(gun->camerasViewing.contains(cam->UID));
    EXPECT_TRUE(cam->agentsInView.empty());
    EXPECT_TRUE(cam->particles.empty());
}

TEST_F(SecurityMachinesTest, AFailedDisarmRaisesTheAlarmOnceAndLeavesTheCameraOn) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<SecurityCam> cam = spawnObject("SecurityCam", at(0, 2), "S").as<SecurityCam>();
    // The player does not belong to the camera's chunk. With owners as its targets the camera
    // raises no alarm on sight, and the one counted below comes from the failed disarm.
    cam->setTargets("Owners");
    place(player, at(0, 1));
    runFrames(3);
    cam->Interact(player);
    ASSERT_EQ(cam->buttons[0], "AttemptTurnOffSecurityCam");
    EXPECT_EQ(cam->buttonsExtra[0], " (50%)");
    cam->interactingAgent = player;
    // The failure is called directly, since pressing the button would leave the outcome to the 50%
    // chance.
    cam->FailToDisable();
    EXPECT_TRUE(cam->functional());
    EXPECT_EQ(alarmsDuring(0.5s), 1);
}

TEST_F(SecurityMachinesTest, APowerBoxCutsTheElectronicsOfItsChunkAndLeavesTheRest) {
    const Ref<Agent> player = startInArena("Soldier");
    const int chunk = player->curTileData->chunkID;
    const Ref<ObjectReal> box = spawnObject("PowerBox", at(0, 3));
    const Ref<ObjectReal> cam = spawnObject("SecurityCam", at(3, 3), "S");
    const Ref<ObjectReal> button = spawnObject("AlarmButton", at(-3, 3));
    const Ref<ObjectReal> plant = spawnObject("Plant", at(5, 3));
    const Ref<ObjectReal> elsewhere = spawnObject("Computer", at(-5, 3));
    for (const Ref<ObjectReal>& object : {box, cam, button, plant}) {
        object->setStartingChunk(chunk);
    }
    // The computer is electronic but in another chunk, while the plant is in the chunk but not
    // electronic. That both keep working shows that the cut needs the two conditions together.
    elsewhere->setStartingChunk(chunk + 1000);
    runFrames(3);
    box.as<PowerBox>()->ShutDown();
    EXPECT_TRUE(box.as<PowerBox>()->chunksAffected.contains(chunk));
    // Chunk 0 means no chunk at all and must not be listed. Otherwise, objects that belong nowhere
    // could be taken for part of the outage.
    EXPECT_FALSE(box.as<PowerBox>()->chunksAffected.contains(0));
    // The box goes out together with the devices it feeds.
    EXPECT_FALSE(box->functional());
    EXPECT_FALSE(cam->functional());
    EXPECT_FALSE(button->functional());
    EXPECT_TRUE(plant->functional());
    EXPECT_TRUE(elsewhere->functional());
    // A second shut-down changes nothing.
    const int affected = box.as<PowerBox>()->chunksAffected.size();
    // The number of chunks is compared, as a repeated shut-down must not list the same chunk
    // twice.
    box.as<PowerBox>()->ShutDown();
    EXPECT_EQ(box.as<PowerBox>()->chunksAffected.size(), affected);
    expectGuards(0);
}

// One switch starts the countdown, one is pulled in time and one is left alone. The waits add up
// from the first pull: 10, 19 and 22 seconds.
TEST_F(SecurityMachinesTest, ATimedSwitchGroupGivesTheOthersTwentySecondsBeforeTheyLock) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->levelType = "Tutorial";  // keeps switches that no mission uses
    const Ref<SwitchBasic> first = spawnObject("SwitchBasic", at(0, 3)).as<SwitchBasic>();
    const Ref<SwitchBasic> second = spawnObject("SwitchBasic", at(3, 3)).as<SwitchBasic>();
    const Ref<SwitchBasic> third = spawnObject("SwitchBasic", at(-3, 3)).as<SwitchBasic>();
    runFrames(3);
    for (const Ref<SwitchBasic>& lever : {first, second, third}) {
        // Both countdown marks are set on all three switches after they have set themselves up,
        // which makes them one timed group.
        lever->setCountdown = true;
        lever->setCountdownSwitch(true);
    }
    first->Interact(player);
    EXPECT_TRUE(first->switchOn());
    EXPECT_TRUE(first->usedObject());
    // The switch that starts the countdown is done and does not wait for itself; the others are
    // the ones marked as waiting.
    EXPECT_FALSE(first->countdownSwitchToggled);
    EXPECT_TRUE(second->countdownSwitchToggled);
    runFor(10s);
    // Pulled after 10 of the 20 seconds, this switch counts as used in time and keeps that result
    // when the countdown runs out.
    second->Interact(player);
    EXPECT_TRUE(second->switchOn());
    EXPECT_FALSE(second->failedUseObject);
    runFor(9s);
    EXPECT_FALSE(third->switchOn());
    runFor(3s);
    // A switch that ran out of time also reads as on. What sets it apart from one that was pulled
    // is the mark of failed use.
    EXPECT_TRUE(third->switchOn());
    EXPECT_TRUE(third->failedUseObject);
    EXPECT_FALSE(second->failedUseObject);
    expectGuards(0);
}

TEST_F(SecurityMachinesTest, ASwitchFlippedByNobodyKnownCreditsTheNearestLivingPlayer) {
    startInArena("Soldier", {.players = 2});
    gc->levelType = "Tutorial";  // keeps switches that no mission uses
    const Ref<Agent> first = gc->playerAgentList[0];
    const Ref<Agent> second = gc->playerAgentList[1];
    // The second player stands one tile from the lever and the first about twelve, so the nearest
    // is beyond doubt.
    place(first, at(-8, 0));
    place(second, at(4, 2));
    const Ref<SwitchBasic> lever = spawnObject("SwitchBasic", at(4, 3)).as<SwitchBasic>();
    // With no last attacker and no agent passed in, the switch has to find somebody to credit by
    // itself.
    lever->lastHitByAgent = {};
    lever->ToggleSwitch();
    EXPECT_TRUE(lever->switchOn());
    EXPECT_TRUE(lever->usedQuestObject == second);

    // With the nearer player dead, the credit goes to the living one.
    const Ref<SwitchBasic> other = spawnObject("SwitchBasic", at(5, 3)).as<SwitchBasic>();
    // The dead player is still the nearer one, so distance alone would pick the wrong agent here.
    second->setDead(true);
    other->lastHitByAgent = {};
    other->ToggleSwitch();
    EXPECT_TRUE(other->usedQuestObject == first);
    expectGuards(0);
}

// An agent of the game summons first, which shows the pause between calls. A player then presses
// until the button gives out.
TEST_F(SecurityMachinesTest, AnAlarmButtonCallsForHelpAtMostOnceAHalfSecondAndGivesOutAfterEightSummons) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<AlarmButton> button = spawnObject("AlarmButton", at(0, 3)).as<AlarmButton>();
    spawnObject("PoliceBox", at(4, 3));
    const Ref<Agent> npc = spawnAgent("Slum", at(2, 2));
    runFrames(3);
    button->NPCUseObject(npc, {});
    EXPECT_TRUE(button->switchOn());
    EXPECT_TRUE(npc->usedAlarmButton);
    const int summoned = npc->spawnedSupercops;
    EXPECT_EQ(summoned, 1);
    bool enforcerCame = false;
    for (const Ref<Agent>& agent : gc->agentList) {
        enforcerCame = enforcerCame || agent->agentName() == "Cop2";
    }
    EXPECT_TRUE(enforcerCame);
    // Pressed again with no frames in between, while the button is still on, so nobody further is
    // summoned. After 0.6 seconds it has switched itself off.
    button->NPCUseObject(npc, {});
    EXPECT_EQ(npc->spawnedSupercops, summoned);
    runFor(0.6s);
    EXPECT_FALSE(button->switchOn());

    // A player without the right to press it is turned away.
    place(player, at(0, 2));
    button->Interact(player);
    // The count is 0 for two reasons: the refused player summoned nobody, and the earlier call by
    // the other agent is not part of this number.
    EXPECT_EQ(button->numSpawns(), 0);
    player->upperCrusty = true;
    gc->challenges->add("NoLimits");
    for (int press = 1; press <= 8; ++press) {
        // Cleared before each press, so that a protector left from the last one does not stand in
        // the way of the next summons.
        player->hasProtector = false;
        button->ToggleSwitch(player, nullptr);
        // Presses 1 to 7 leave the button working and the eighth breaks it.
        EXPECT_EQ(button->functional(), press <= 7) << press;
    }
    EXPECT_EQ(button->numSpawns(), 8);
}

// The arena has no lockdown walls, so the floor never marks the lockdown as running.
TEST_F(SecurityMachinesTest, ALockdownRunsOnItsTimersAndCannotRestartDuringTheCooldown) {
    startInArena("Soldier");
    gc->levelTheme = 4;
    const Ref<AlarmButton> button = spawnObject("AlarmButton", at(0, 3)).as<AlarmButton>();
    runFrames(3);
    button->DoLockdown(false);
    runFor(5s);
    EXPECT_TRUE(button->endLockDownGoing);
    // A second trigger resets the short timer.
    button->DoLockdown(false);
    // The timer belongs to the class and not to this button, so all alarm buttons share one
    // lockdown. The second trigger sets the time left to the extension and does not add to it.
    EXPECT_FLOAT_EQ(AlarmButton::lockdownTimer, AlarmButton::kLockdownExtension);
    // After the second trigger the lockdown still runs at 7 seconds and is over at 8.
    runFor(7s);
    EXPECT_TRUE(button->endLockDownGoing);
    runFor(1s);
    EXPECT_FALSE(button->endLockDownGoing);
    EXPECT_GT(AlarmButton::lockdownTimerCooldown, 0);
    // This trigger falls into the cooldown and is dropped, not saved up: nothing runs until the
    // call made after the cooldown has reached zero.
    button->DoLockdown(false);
    EXPECT_FALSE(button->endLockDownGoing);
    runFor(5.5s);
    EXPECT_FLOAT_EQ(AlarmButton::lockdownTimerCooldown, 0);
    button->DoLockdown(false);
    EXPECT_TRUE(button->endLockDownGoing);
    expectGuards(0);
}

TEST_F(SecurityMachinesTest, AComputerOffersItsRoomsCommandsAndOpensLockedDoors) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Computer> computer = spawnObject("Computer", at(0, 3), "S").as<Computer>();
    const Ref<ObjectReal> door = spawnObject("Door", at(4, 3));
    const Ref<ObjectReal> cam = spawnObject("SecurityCam", at(-4, 3), "S");
    place(player, at(0, 2));
    runFrames(3);
    // The computer commands what shares its chunk, so door and camera are given the same one
    // before its buttons are built.
    door->setStartingChunk(computer->startingChunk());
    cam->setStartingChunk(computer->startingChunk());
    const Ref<Door> shut = door.as<Door>();
    shut->Lock();
    runFrames(2);

    reach(player, computer);
    computer->Interact(player);
    EXPECT_TRUE(computer->buttons.contains("OpenDoors"));
    EXPECT_TRUE(computer->buttons.contains("ReadEmail"));
    // The camera is in the room and running, but this player lacks the trait that the security
    // commands need.
    EXPECT_FALSE(computer->buttons.contains("TurnOffSecuritySystem"));
    press(computer, "OpenDoors");
    runFrames(3);
    EXPECT_FALSE(shut->locked());
    // The command leaves the menu open with the player attached, which is why it goes through
    // press and its button count.
    EXPECT_TRUE(computer->interactingAgent == player);

    player->statusEffects->AddTrait("TechExpert");
    // Gaining a trait does not alter a list that is already built, so the buttons are determined
    // anew.
    computer->DetermineButtons();
    EXPECT_TRUE(computer->buttons.contains("TurnOffSecuritySystem"));
    press(computer, "TurnOffSecuritySystem");
    runFrames(3);
    EXPECT_FALSE(cam->functional());
    // With the camera off, the rebuilt list offers the opposite command.
    computer->DetermineButtons();
    EXPECT_TRUE(computer->buttons.contains("TurnOnSecuritySystem"));
    computer->StopInteraction();
    expectGuards(0);
}

TEST_F(SecurityMachinesTest, APersonWithNoHeadForTechnologyIsTurnedAwayByTheTechnicalMachines) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddTrait("NoTechSkill");
    float east = -4;
    for (const char* kind : {"Computer", "PowerBox", "SecurityCam"}) {
        const Ref<ObjectReal> machine = spawnObject(kind, at(east, 3), "S");
        place(player, at(east, 2));
        east += 4;
        runFrames(3);
        reach(player, machine);
        machine->Interact(player);
        // The menu gets half a second in which it could open, so finding it closed afterwards
        // means that the player was refused. The same wait is used below, where it does open.
        runFor(0.5s);
        EXPECT_FALSE(machine->interactingAgent) << kind;
        EXPECT_FALSE(player->worldSpaceGUI->openedObjectButtons) << kind;
    }
    // With the skill the same machine shows its buttons.
    player->statusEffects->RemoveTrait("NoTechSkill");
    const Ref<ObjectReal> computer = spawnObject("Computer", at(8, 3), "S");
    place(player, at(8, 2));
    runFrames(3);
    reach(player, computer);
    computer->Interact(player);
    runFor(0.5s);
    EXPECT_TRUE(computer->interactingAgent == player);
    EXPECT_TRUE(player->worldSpaceGUI->openedObjectButtons);
    computer->StopInteraction();
    expectGuards(0);
}

TEST_F(SecurityMachinesTest, ABrokenComputerOpensItsRoomsLockedDoorsAndShutsItsSecurityDown) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Computer> computer = spawnObject("Computer", at(0, 3), "S").as<Computer>();
    const Ref<Door> door = spawnObject("Door", at(4, 3)).as<Door>();
    const Ref<ObjectReal> cam = spawnObject("SecurityCam", at(-4, 3), "S");
    place(player, at(0, 2));
    runFrames(3);
    door->setStartingChunk(computer->startingChunk());
    cam->setStartingChunk(computer->startingChunk());
    door->Lock();
    runFrames(2);
    // The camera has to be running beforehand, or its being off at the end would prove nothing.
    ASSERT_TRUE(cam->functional());

    // Names the player as the one who broke the computer before the damage is dealt.
    computer->lastHitByAgent = player;
    computer->DamagedObject(player, 15);
    runFrames(3);
    EXPECT_TRUE(computer->destroyed());
    EXPECT_FALSE(door->locked());
    // Breaking the computer opens the doors as well as unlocking them.
    EXPECT_TRUE(door->open());
    EXPECT_FALSE(cam->functional());
    expectGuards(0);
}

TEST_F(SecurityMachinesTest, FloorPlatesCountAsSecurityOnlyWhileArmedAndCannotBeReArmed) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddTrait("TechExpert");
    const Ref<Computer> computer = spawnObject("Computer", at(0, 3), "S").as<Computer>();
    const Ref<SwitchFloor> plate = spawnObject("SwitchFloor", at(4, 0)).as<SwitchFloor>();
    runFrames(3);
    // The plate's own trap is left out of the room, so that the plate is its only security.
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        // Everything but the computer and the plate is moved 100 chunks away, including objects
        // that the level or the plate brought along. Anything else that counts as security would
        // keep the command on offer.
        if (object != computer) {
            object->setStartingChunk(object == plate ? computer->startingChunk() : computer->startingChunk() + 100);
        }
    }
    computer->interactingAgent = player;
    computer->DetermineButtons();
    EXPECT_TRUE(computer->buttons.contains("TurnOffSecuritySystem"));
    computer->TurnOffSecuritySystem(player);
    runFrames(2);
    // For a plate, on means pressed and therefore disarmed. Turning the security off switches the
    // plate on.
    EXPECT_TRUE(plate->switchOn());

    computer->interactingAgent = player;
    computer->DetermineButtons();
    // With the plate disarmed there is nothing left to turn off. Unlike a camera, it cannot be
    // turned on again, so neither command appears.
    EXPECT_FALSE(computer->buttons.contains("TurnOffSecuritySystem"));
    EXPECT_FALSE(computer->buttons.contains("TurnOnSecuritySystem"));
    // Without the trait the security keys are not offered at all, but e-mail always is.
    player->statusEffects->RemoveTrait("TechExpert");
    // The plate is armed again, so that the missing trait is what hides the command and not a lack
    // of security.
    plate->setSwitchOn(false);
    computer->DetermineButtons();
    EXPECT_FALSE(computer->buttons.contains("TurnOffSecuritySystem"));
    EXPECT_TRUE(computer->buttons.contains("ReadEmail"));
    expectGuards(0);
}

TEST_F(SecurityMachinesTest, AnAdjustedDishCallsDownAnAlienOnItsBroadcastAndAHappyOneBefriendsTheArea) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<SatelliteDish> dish = spawnObject("SatelliteDish", at(0, 3)).as<SatelliteDish>();
    const Ref<Agent> npc = spawnAgent("Slum", at(3, 3));
    runFrames(3);
    // The happy broadcast reaches the agents around the dish, so this one is put into its chunk.
    npc->setStartingChunk(dish->startingChunk());
    place(player, at(0, 2));
    give(player, "Wrench", 20);
    reach(player, dish);
    dish->Interact(player);
    ASSERT_TRUE(dish->buttons.contains("UseWrenchToAdjustSatellite"));
    dish->PressedButton("UseWrenchToAdjustSatellite");
    // The adjustment takes time, and it is over within 2.3 seconds. It uses up the wrench and
    // closes the dish to further interaction and hacking.
    runFor(2.3s);
    EXPECT_TRUE(dish->adjustedSatellite());
    EXPECT_FALSE(dish->interactable());
    EXPECT_FALSE(dish->hackable());
    EXPECT_FALSE(player->inventory->HasItem("Wrench"));

    // Counted just before the broadcast, so the one additional agent is the alien, found at the
    // end of the list.
    const int agents = gc->agentList.size();
    dish->SatelliteBroadcast();
    EXPECT_TRUE(dish->broadcasted());
    EXPECT_EQ(gc->agentList.size(), agents + 1);
    EXPECT_EQ(gc->agentList.last()->agentName(), "Alien");

    // Starting from "Annoyed" shows that the happy broadcast mends a bad relationship and does not
    // merely improve a neutral one.
    npc->relationships->SetRel(player, "Annoyed");
    dish->SatelliteBroadcastHappy();
    EXPECT_EQ(npc->relationships->GetRel(player), "Friendly");
    EXPECT_TRUE(dish->broadcastedHappy());
    expectGuards(0);
}

TEST_F(SecurityMachinesTest, AnAlienCalledToAWalledInDishArrivesOnTheNearestOpenTile) {
    startInArena("Soldier");
    const Ref<SatelliteDish> dish = spawnObject("SatelliteDish", at(0, 4)).as<SatelliteDish>();
    runFrames(3);
    const Vec2 here = dish->tr->position().xy();
    // The four tiles that share a side with the dish become walls. The corners stay open, and they
    // are the nearest free tiles.
    for (const Vec2 side : {Vec2(0, -0.64f), Vec2(0, 0.64f), Vec2(0.64f, 0), Vec2(-0.64f, 0)}) {
        gc->tileInfo->GetTileData(here + side)->wallMaterial = wallMaterialType::Normal;
    }
    // Marked as adjusted directly, which spares the test the wrench and the wait.
    dish->setAdjustedSatellite(true);
    dish->SatelliteBroadcast();
    const Ref<Agent> alien = gc->agentList.last();
    ASSERT_EQ(alien->agentName(), "Alien");
    const float away = distance(alien->tr->position().xy(), here);
    // A side neighbour is 0.64 away and a corner about 0.64 * 1.41 = 0.9, so these two bounds
    // admit the corners and shut out the walled sides. No frames have run since the broadcast, so
    // the alien is still where it arrived.
    EXPECT_GT(away, 0.64f);
    EXPECT_LT(away, 1.0f);
}

}  // namespace
}  // namespace gorvanth
