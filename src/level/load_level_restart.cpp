// Starting a run again at a chosen level, and the static state that a new run must not inherit.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/debug_test_time.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/special_ability_body_change.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "input/player_control.h"
#include "items/weapon_select_image.h"
#include "level/content/level_data.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "menus/characters/character_select_scroll_view.h"
#include "menus/characters/save_character_data.h"
#include "menus/menu_gui.h"
#include "menus/screens/fader.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/selectable_helper.h"
#include "net/heartbeat_instance.h"
#include "net/network_manager_b.h"
#include "net/network_visibility_player.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "platform/alien_fx.h"
#include "progression/skin_quests.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "tutorial/tutorial.h"
#include "weapons/fire.h"
#include "world/objects/furniture/door.h"
#include "world/objects/machines/movie_screen.h"

namespace gorvanth {

namespace {

// Prepares a new run in two stages that meet in the session. RestartGame closes the old run,
// resets session and static state and starts the fade-out; RestartGame2 then reads the level
// number left in session.curLevel, turns it into nextLevelType and settles who plays which
// character. The number also picks the mode: 0 is the home base, 101 the tutorial, 201 the attract
// level, and others a normal level. ResetStatics and LoadScene also serve QuitToMainMenu2 on its
// way to the menu.
constexpr int kTutorialLevel = 101;
constexpr int kAttractLevel = 201;

/// A HUD without an intro has nothing to hide.
void hideIntroParts() {
    for (const char* child : {"IntroText", "AnimatedLogo"}) {
        if (const Ref<Node> part = gc->mainGUI->node()->find(child)) {
            part->setActive(false);
        }
    }
}

/// What the last run leaves behind in the session, before the next starts at `myLevel`.
void clearLastRun(int myLevel) {
    SessionDataBig& session = *gc->sessionDataBig;
    SessionData& stored = *gc->sessionData;
    // RestartGame2 and noteExceededCharacters read this number, so it has to be written before
    // either runs. For a restart at level 4, curLevel and curLevelEndless become 4 while
    // curLevelActual starts at 1.
    session.curLevel = myLevel;
    logInfo("CURLEVEL_11: {}", session.curLevel);
    session.curLevelEndless = myLevel;
    session.curLevelActual = 1;
    // Set here so that a daily run restarts with its own character; fillInCharacterChoices fills
    // empty slots only and leaves this name in place.
    if (session.dailyRun) {
        session.newCharacter = session.dailyRunInitialCharacter;
    }
    // A restart out of the tutorial keeps the stored player data. The debts, the NPC data and the
    // used chunks are cleared in either case.
    if (gc->levelType != "Tutorial") {
        stored.ClearData();
    }
    stored.ClearDebtAndInvestments();
    stored.ClearNPCData();
    gc->loadedClientData = false;
    stored.gotData = false;
    stored.usedChunks.clear();
}

// Drops challenges whose unlock is still locked, then sets the session's list back to the one the
// run began with. A daily run keeps its locked challenges.
void restoreChallenges() {
    SessionDataBig& session = *gc->sessionDataBig;
    if (!session.dailyRun) {
        for (const Shared<Unlock> unlock : session.challengeUnlocks) {
            if (!unlock->unlocked) {
                gc->challenges->remove(unlock->unlockName);
                gc->originalChallenges->remove(unlock->unlockName);
                session.challenges->remove(unlock->unlockName);
            }
        }
    }
    // The test looks at gc->levelType, not at the level number asked for, so a restart from the
    // home base keeps the challenges as they are now.
    if (!oneOf(gc->levelType, {"Tutorial", "HomeBase"})) {
        *session.challenges = *session.originalChallenges;
    }
}

// Settles the loadout payment and then empties the machine and starting item lists, which happens
// whether or not anything was spent.
void refundLoadouts(int myLevel) {
    SessionDataBig& session = *gc->sessionDataBig;
    if (session.loadoutNuggetsSpent > 0) {
        // The money comes back only where the loadouts won't be used. With 5 nuggets spent, a
        // restart at level 0 returns 5 and empties the loadouts; one at level 1 without a speed
        // run returns nothing and keeps them.
        if (myLevel == 0 || myLevel == kTutorialLevel || gc->challenges->contains("SpeedRun") ||
            gc->challenges->contains("SpeedRun2")) {
            session.nuggets += session.loadoutNuggetsSpent;
            session.loadouts1.clear();
            session.loadouts2.clear();
            session.loadouts3.clear();
            session.loadouts4.clear();
        }
        // Zeroed in both cases, so that a later quit or restart can't refund a payment that is
        // already settled.
        session.loadoutNuggetsSpent = 0;
    }
    session.loadoutsForMachine1.clear();
    session.loadoutsForMachine2.clear();
    session.loadoutsForMachine3.clear();
    session.loadoutsForMachine4.clear();
    session.characterStartingItems1.clear();
    session.characterStartingItems2.clear();
    session.characterStartingItems3.clear();
    session.characterStartingItems4.clear();
}

void noteExceededCharacters() {
    SessionDataBig& session = *gc->sessionDataBig;
    if (gc->serverPlayer) {
        for (const Shared<SaveCharacterData>& custom :
             {session.customData1, session.customData2, session.customData3, session.customData4}) {
            if (custom) {
                if (custom->exceededPoints) {
                    gc->sessionData->charactersExceed = true;
                }
                break;
            }
        }
    }
    // The home base starts with the mark cleared, whatever the custom characters say. This relies
    // on clearLastRun having set curLevel.
    if (session.curLevel == 0) {
        gc->sessionData->charactersExceed = false;
    }
}

/// The home base keeps each player's own character, not the body it has taken.
void keepHomeBaseCharacters() {
    SessionDataBig& session = *gc->sessionDataBig;
    if (gc->multiplayerMode && gc->serverPlayer) {
        List<std::string>& current = gc->networkManagerB->currentCharacter;
        List<std::string>& next = gc->networkManagerB->nextCharacter;
        // Moves the names from the current list to the next one and empties each moved entry. An
        // empty entry is skipped, so a choice already waiting at that index stays.
        for (int index = 0; index < current.size(); ++index) {
            if (!current[index].empty()) {
                // Pads with empty names until the index exists: with next empty and index 2, three
                // entries are added before the third is written.
                while (next.size() <= index) {
                    next.add("");
                }
                next[index] = current[index];
                current[index] = "";
            }
        }
    }
    guarded("Error keeping the home base's characters: ", [&] {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player->possessing || player->transforming) {
                // While the player is in another body, its own custom character sits in the backup
                // agent. Without a backup, the entry in the session stays unchanged.
                if (const Ref<Agent> backup = body_change::heldBackup(*player)) {
                    session.homeBaseCustomCharacter[player->isPlayer] = backup->customCharacterData;
                }
            } else {
                session.homeBaseCustomCharacter[player->isPlayer] = player->customCharacterData;
            }
        }
    });
}

std::string ownCharacterName(Ref<Agent> player) {
    return player->statusEffects->customShapeShifter ? "Custom" : "ShapeShifter";
}

// Gives each seated player without a choice the character it has now, and never overwrites a name
// that is already there.
void fillInCharacterChoices() {
    SessionDataBig& session = *gc->sessionDataBig;
    const Array<std::string*, 4> slots{&session.newCharacter, &session.newCharacter2, &session.newCharacter3,
                                       &session.newCharacter4};
    for (int number = 1; number <= kMaxPlayers; ++number) {
        // Player 1 is always seated. A three-player game runs in fourPlayerMode with threePlayer
        // set, so players 2 and 3 pass and player 4 does not.
        const bool seated = number == 1 || (number == 2 && (gc->coopMode || (gc->fourPlayerMode && gc->player(2)))) ||
                            (number == 3 && gc->fourPlayerMode) ||
                            (number == 4 && gc->fourPlayerMode && !session.threePlayer);
        const Ref<Agent> player = gc->player(number);
        if (!seated || !player || !slots[number - 1]->empty()) {
            continue;
        }
        // A possessing player carries the name of the body it took, so its own name is restored
        // before it is copied into the slot.
        if (player->possessing) {
            player->setAgentName(ownCharacterName(player));
        }
        *slots[number - 1] = player->agentName();
    }
    if (gc->fourPlayerMode && !gc->arcadeMode) {
        // Marks the first three entries for three players, and kMaxPlayers of them otherwise. The
        // others are not reset here.
        for (int index = 0; index < (session.threePlayer ? 3 : kMaxPlayers); ++index) {
            gc->sessionData->fourPlayerActive[index] = true;
        }
    }
}

/// A player in a mech goes home as its pilot, in the skin of its own character.
void leaveMechsBehind() {
    SessionDataBig& session = *gc->sessionDataBig;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player->localPlayer || !player->mechFilled) {
            continue;
        }
        player->setAgentName(player->statusEffects->customShapeShifter ? "Custom" : "MechPilot");
        // Players from 2 to kMaxPlayers have a numbered backup, so player 3 uses backupAgentOf(3);
        // player 1 falls to backupAgent1.
        const Ref<Agent> backup = player->isPlayer >= 2 && player->isPlayer <= kMaxPlayers
                                      ? gc->backupAgentOf(player->isPlayer)
                                      : gc->backupAgent1;
        player->agentHitboxScript->skinColorName = backup->agentHitboxScript->skinColorName;
        player->agentHitboxScript->skinColor = backup->agentHitboxScript->skinColor;
        // The name and the colour are stored under the same player number, and must stay a pair
        // for the next level to show one consistent skin.
        session.skinColor[player->isPlayer] = player->agentHitboxScript->skinColorName;
        session.skinColor32[player->isPlayer] = player->agentHitboxScript->skinColor;
        session.newCharacter = player->agentName();
    }
}

}  // namespace

// The order of the calls below matters: several of them read session fields or challenge lists
// that an earlier one has just set.
void LoadLevel::RestartGame(int myLevel) {
    DebugTestTime::LogSkin(fmt::format("开始游戏{}", myLevel));
    SkinQuests::Instance()->OnBeginNewLevel(myLevel == 1);
    if (!gc->multiplayerMode) {
        DebugTestTime::LogSkin("清除所有皮肤缓存并重新赋值");
        gc->sessionData->skinNameDic = {};
        // Without a skin picker on screen the player keeps the skin it has.
        if (const Ref<CharacterSelectScrollView> picker = CharacterSelectScrollView::instance) {
            gc->playerAgent->setAgentSkinName(picker->skinName);
        }
    } else {
        HeartbeatInstance::setIsLoading(true);
    }
    // Stops the physics from stepping by itself while the old level is taken apart. RestartGame2
    // switches it off again, so it doesn't depend on what happened in between.
    physics::setAutoStep(false);
    if (gc->phoneVersion) {
        // A tutorial routine still running would otherwise go on acting on a level that is being
        // left.
        if (gc->tutorial) {
            gc->tutorial->stopAllRoutines();
        }
        if (const Ref<DialogueBox> box = componentOf<DialogueBox>(gc->mainGUI->dialogueBoxMobile)) {
            box->CloseDialogueBoxBySelf();
        }
    }
    restartingGame = true;
    if (gc->menuGUI->onMenu) {
        gc->menuGUI->CloseAllMenus();
        gc->menuGUI->CloseMainMenu();
    }
    // These cases force a full scene change. The flag is only raised here, never lowered, so a
    // change already asked for stands.
    if (myLevel == kTutorialLevel || reallyMustDoSceneChange || gc->levelType == "Attract") {
        gc->mustDoSceneChange = true;
    }
    randomSeedNum = 0;
    randomSeedLetter = "";
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->RestartGame(myLevel);
        List<std::string>& next = gc->networkManagerB->nextCharacter;
        for (const Ref<Agent> player : gc->playerAgentList) {
            // The list counts the players from 0; the colours count them from 1.
            const int index = player->playerColor() - 1;
            if (index < 0) {
                continue;
            }
            // Colour 3 gives index 2, so the list must hold three entries before it is read below.
            while (next.size() <= index) {
                next.add("");
            }
            // A choice already made is kept; a player without one goes on with the character it
            // has now.
            if (next[index].empty()) {
                next[index] = player->agentName();
            }
        }
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player->localPlayer) {
            player->statusEffects->myStatusEffectDisplay->DestroyAllDisplayPieces();
            player->statusEffects->myTraitDisplay->DestroyAllDisplayPieces();
        }
    }
    SaveLoadoutChanges();
    // While versionText2 is visible on screen, the dialogue box is left as it is.
    if (!gc->versionText2 || !gc->versionText2->node()->activeInHierarchy()) {
        guarded("Error hiding the dialogue box: ", [] { gc->mainGUI->HideDialogueBox(); });
    }
    hideIntroParts();
    clearLastRun(myLevel);
    restoreChallenges();
    // Started again part-way through a district, the run is dressed as it was when it started there.
    presetDistrictTheme(myLevel);
    gc->alienFX->ReturnToNormal();
    // Comes after restoreChallenges, so a speed run challenge that was removed there as locked no
    // longer brings a refund.
    refundLoadouts(myLevel);
    ResetStatics();
    noteExceededCharacters();
    gc->SetDailyRunText();
    gc->playerControl->SetCantPressGameplayButtons("All", 1, 0);
    gc->audioHandler->MusicFade();
    gc->mainGUI->faderReal->FadeOut();
    gc->SetTimeScaleZero();
}

// Needs RestartGame to have run first, as the level number comes from session.curLevel and not
// from a parameter.
void LoadLevel::RestartGame2() {
    physics::setAutoStep(false);
    SessionDataBig& session = *gc->sessionDataBig;
    // A custom level's mutators are taken out of all three lists. If one stayed in
    // originalChallenges, restoreChallenges could bring it back at the next restart.
    if (gc->customLevel && customLevel) {
        for (const std::string mutator : customLevel->levelMutators) {
            gc->challenges->remove(mutator);
            session.challenges->remove(mutator);
            session.originalChallenges->remove(mutator);
        }
    }
    // The new run must not be continued from the old one's save, so that save is dropped before
    // the next level is set up.
    gc->saveGame->Invalidate(gc->multiplayerMode);
    if (gc->consoleVersion) {
        gc->unlocks->SaveUnlockData();
    }
    if (session.curLevel == kAttractLevel) {
        session.nextLevelType = "Attract";
        // Raised again here because this branch depends on the level number alone, whatever level
        // type RestartGame saw.
        gc->mustDoSceneChange = true;
    } else if (session.curLevel == kTutorialLevel) {
        // The tutorial gives up its number 101 and runs as level 0. Since the branches exclude
        // each other, that 0 doesn't lead on to the home base branch; only nextLevelType tells the
        // two apart from here.
        session.curLevel = 0;
        session.curLevelEndless = 0;
        session.curLevelActual = 0;
        session.ResetCharacterLooks();
        session.nextLevelType = "Tutorial";
    } else if (session.curLevel == 0) {
        session.nextLevelType = "HomeBase";
        // Clears any elevator level, so that the next start from the home base isn't sent to an
        // old destination.
        session.elevatorLevel = -1;
        keepHomeBaseCharacters();
    } else {
        session.nextLevelType = "Normal";
        SetNextLevelSkinHair();
    }
    fillInCharacterChoices();
    // Runs after the empty slots are filled, because leaveMechsBehind changes agent names that
    // fillInCharacterChoices reads.
    if (session.nextLevelType == "HomeBase") {
        leaveMechsBehind();
    }
    start(gc->mainGUI->proTip->SetProTipLevelEnd(), "SetProTipLevelEnd");
}

// Static members outlive a scene change, so what the last run left in them would show up in the
// next. A new static that belongs to a single run needs its reset here.
void LoadLevel::ResetStatics() {
    gc->recentlyHitAgents.clear();
    Door::freerAgent = {};
    Door::playerFreed = false;
    Door::freedPrisoners = 0;
    // Each container is cleared in its own guarded block, so a failure in one doesn't keep the
    // others from being emptied.
    guarded("Error clearing the fires' touches: ", [] { Fire::AgentCollisions.clear(); });
    guarded("Error clearing the spill angles: ", [] { Movement::recentlySpilledAngles.clear(); });
    MovieScreen::movieScreenAnimationCountdown = 0;
    MovieScreen::movieScreenAnimationCountedDown = false;
    MenuButtonHelper::biggestSize = 0;
    MenuButtonHelper::biggestSize2 = 0;
    MenuButtonHelper::revertBiggestSize = false;
    MenuButtonHelper::revertBiggestSize2 = false;
    SelectableHelper::biggestSize = 0;
    SelectableHelper::biggestSize2 = 0;
    SelectableHelper::revertBiggestSize = false;
    SelectableHelper::revertBiggestSize2 = false;
    WeaponSelectImage::weaponSelectNumTotal = 0;
    guarded("Error clearing the agents' observers: ", [] { ObjectMultAgent::primaryObserversList.clear(); });
    guarded("Error clearing the players' observers: ", [] { NetworkVisibilityPlayer::primaryObserversList.clear(); });
}

// Stops the routines of both session objects before the scene changes, so that none of them goes
// on working in the new scene. Either object may be missing.
void LoadLevel::LoadScene(std::string sceneName) {
    if (gc->sessionData) {
        gc->sessionData->stopAllRoutines();
    }
    if (gc->sessionDataBig) {
        gc->sessionDataBig->stopAllRoutines();
    }
    // This is the free function with the small initial, not a call back into this method.
    loadScene(std::move(sceneName));
}

}  // namespace gorvanth
