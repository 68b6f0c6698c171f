// The buttons that open a screen, a chest, the use-on inventory or a targeting mode, those of the home base that change
// the game's mode, and those of the player's own menu.
#include "agents/agent.h"
#include "agents/interactions/agent_dispatch.h"
#include "agents/interactions/agent_interactions.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "level/load_level.h"
#include "menus/characters/character_select_scroll_view.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "save/archives_manage.h"
#include "save/save_game.h"
#include "tutorial/cinematics.h"

namespace gorvanth {
namespace {

/// Followers this near a bouncer leave their weapons with him.
constexpr float kBouncerReach = 13.44F;
// Routes a pressed key through three dispatchers: one for screens and targeting, one for the home
// base and one for the player's own menu. The first tries the order table and the use-on list
// before its own chain of keys. Mode changes write the flags to both gc and the session data, and
// do so before asking loadLevel to restart. Each dispatcher returns false for a key it doesn't
// know. Whether the interaction closes is decided key by key, since some keys leave a target
// cursor, chest or sheet in use.
constexpr int kTutorialLevel = 101;

// Orders aimed with the cursor

struct OrderRow {
    // The target type usually repeats the key but may differ, as with "AllStandGuard".
    // setsInteractor also records the presser as the menu's interactor, and asksWhere makes the
    // agent say "WhereToStand" before the cursor appears.
    const char* key;
    const char* targetType;
    bool setsInteractor;
    bool asksWhere;
};

// "AllStandGuard" aims with the "AllGoHere" target type, so both group moves share one targeting
// mode.
const OrderRow kOrders[] = {
    {"Attack", "Attack", true, false},
    {"AllAttack", "AllAttack", true, false},
    {"StandGuard", "StandGuard", false, true},
    {"GoHere", "GoHere", false, true},
    {"AllGoHere", "AllGoHere", false, true},
    {"AllStandGuard", "AllGoHere", false, true},
    {"HackSomething", "HackSomething", true, false},
    {"LockpickDoor", "LockpickDoor", true, false},
    {"CauseRuckus", "CauseRuckus", false, false},
};

// Fills in the commander and the menu's flags before ShowTarget, so they are in place when
// targeting begins. The interaction isn't closed here.
bool pressOrder(const Press& p) {
    for (const OrderRow& row : kOrders) {
        if (p.key != row.key) {
            continue;
        }
        p.agent->commander = p.interactingAgent;
        if (row.setsInteractor) {
            p.menu.interactor = p.interactingAgent;
        }
        // Both group flags are rewritten on each order, so a single "Attack" after an "AllAttack"
        // clears the earlier true.
        p.menu.allAttack = p.key == "AllAttack";
        p.menu.allGoHere = oneOf(p.key, {"AllGoHere", "AllStandGuard"});
        if (row.asksWhere) {
            p.say("WhereToStand");
        }
        p.interactingAgent->mainGUI->invInterface->ShowTarget(p.agent, row.targetType);
        return true;
    }
    return false;
}

// The key itself is passed on as the kind of use, so a new key here must be one that ShowUseOn
// understands. Bare "RemoveHelmet" belongs here, while the keys with a tool name are health keys.
bool pressUseOn(const Press& p) {
    if (!oneOf(p.key, {"GiveItem", "OfferDrink", "Identify", "MugItem", "RemoveHelmet", "BribeMayorBadge",
                       "OfferOfficeDrone", "BribeDeportationItem", "BribeQuestItem"})) {
        return false;
    }
    p.agent->ShowUseOn(p.key);
    if (p.key == "BribeQuestItem") {
        p.say("BribeQuestItem");
    }
    return true;
}

// Two keys differ from the menu type they open: "UnlockItems" becomes "Items" and "UnlockTraits"
// becomes "TraitUnlocks". The others are passed unchanged.
void scrollingMenu(const Press& p) {
    std::string type = p.key;
    if (type == "UnlockItems") {
        type = "Items";
    } else if (type == "UnlockTraits") {
        type = "TraitUnlocks";
    }
    // With several local players the menu opens on the presser's own GUI; otherwise the agent
    // opens it.
    if (gc->coopMode || gc->fourPlayerMode) {
        p.interactingAgent->mainGUI->ShowScrollingMenuPersonal(type, {});
    } else {
        p.agent->ShowScrollingMenu(type);
    }
    p.close();
}

// Being the host isn't enough: the presser must also be gc's playerAgent, so another player
// pressing on the host's machine gets false.
bool hostsOwnPlayer(const Press& p) {
    return gc->isHostPlayer() && p.interactingAgent == gc->playerAgent;
}

// A follower drops its weapons only if the presser employs it, it isn't in combat, it isn't on a
// GoHere job and it stands closer than kBouncerReach to the agent. Empty entries in agentList are
// skipped.
void followersLeaveWeapons(const Press& p) {
    for (const Ref<Agent>& follower : gc->agentList) {
        if (follower && follower->employer == p.interactingAgent && !follower->inCombat &&
            follower->jobCode != jobType::GoHere &&
            distance(follower->tr->position().xy(), p.agent->tr->position().xy()) < kBouncerReach) {
            follower->inventory->DropWeapons();
        }
    }
    p.agent->RefreshButtons();
}

}  // namespace

// The order and use-on helpers act as soon as they match, so a key listed there never reaches the
// chain below.
bool pressScreenKey(const Press& p) {
    if (pressOrder(p) || pressUseOn(p)) {
        return true;
    }
    const std::string& key = p.key;
    Agent& player = *p.interactingAgent;
    if (key == "Done") {
        p.close();
    } else if (key == "Buy") {
        p.agent->ShowNPCChest();
    } else if (key == "BuyItem") {
        p.agent->ShowNPCChest(p.agent->inventory, false);
    } else if (key == "UseVoucher") {
        p.agent->ShowNPCChest();
        // Set after the chest opens; this flag is all that sets the key apart from "Buy" here.
        player.usingVoucher = true;
    } else if (key == "Quest") {
        p.agent->HideObjectButtons();
        // The sheet is told which agent it concerns before it is shown.
        player.mainGUI->questSheetScript->otherAgent = p.agent;
        player.mainGUI->ShowQuestSheet(p.interactingAgent);
    } else if (key == "TalkAgent") {
        p.agent->ShowBigImage(p.agent->extraVarString4, "", {});
        player.worldSpaceGUI->HideObjectButtons();
    } else if (oneOf(key, {"Loadouts", "Challenges", "Achievements", "UnlockItems", "UnlockTraits"})) {
        scrollingMenu(p);
    } else if (oneOf(key, {"MutatorConfigs", "TraitConfigs", "RewardConfigs"})) {
        if (hostsOwnPlayer(p)) {
            p.agent->ShowScrollingMenu(key);
        } else {
            p.say("CantSetConfig");
        }
        p.close();
    } else if (key == "SetSeed") {
        p.agent->mainGUI->ShowSetSeed(p.agent);
    } else if (key == "ClearSeed") {
        gc->sessionDataBig->userSetSeed.clear();
        // Refreshes the run text once the seed is empty. The announcement below is sent only when
        // the host's own player pressed.
        gc->SetDailyRunText();
        if (hostsOwnPlayer(p)) {
            gc->playerAgent->objectMult->SendChatAnnouncement("RemovedSeed", "", "");
        }
        p.close();
    } else if (key == "LeaveWeaponsBehind") {
        player.inventory->DropWeapons();
        // The menu stays open after the weapons are dropped, so its buttons are refreshed.
        p.agent->RefreshButtons();
    } else if (key == "FollowersLeaveWeaponsBehind") {
        followersLeaveWeapons(p);
    } else {
        return false;
    }
    return true;
}

namespace {

// Sets reallyMustDoSceneChange before RestartGame(0), so the request is in place when the restart
// begins. Ending coop and starting a local game both come through here.
void restart() {
    gc->sessionDataBig->ResetCharacterLooks();
    gc->loadLevel->reallyMustDoSceneChange = true;
    gc->loadLevel->RestartGame(0);
}

// Assigns all four starting characters whatever the number of players, then restarts.
void coopRestart() {
    gc->loadLevel->switchLevelMessage = "CoopMode";
    SessionDataBig& session = *gc->sessionDataBig;
    session.newCharacter = "Hobo";
    session.newCharacter2 = "Soldier";
    session.newCharacter3 = "Gangbanger";
    session.newCharacter4 = "Thief";
    restart();
}

// Writes the coop and four-player flags to gc and the session together so the two copies agree.
// threePlayer is kept in the session only.
void setModes(bool coop, bool fourPlayer, bool threePlayer) {
    gc->coopMode = coop;
    gc->fourPlayerMode = fourPlayer;
    gc->sessionDataBig->coopMode = coop;
    gc->sessionDataBig->fourPlayerMode = fourPlayer;
    gc->sessionDataBig->threePlayer = threePlayer;
}

/// Answers whether a console has the pads for that many players.
bool enoughPads(const Press& p, int players) {
    // Pads are counted only on a console; elsewhere this check passes for any number of players.
    if (gc->consoleVersion && static_cast<int>(engine::Input::pads().size()) < players) {
        p.say("NeedMoreControllers");
        p.close();
        return false;
    }
    return true;
}

// The pads are checked first, so a refusal leaves the save and the modes untouched.
void startLocalGame(const Press& p, int players) {
    if (!enoughPads(p, players)) {
        return;
    }
    gc->saveGame->Invalidate(false);
    // Two players give coop alone. Three set both fourPlayer and threePlayer, and four set
    // fourPlayer alone, so three-player games count as a form of four-player mode.
    setModes(players == 2, players > 2, players == 3);
    coopRestart();
}

}  // namespace

// Keys that restart or leave the level don't close the interaction here; "CreateQuestStreaming"
// and "EnterMech" do.
bool pressHomeBaseKey(const Press& p) {
    const std::string& key = p.key;
    SessionDataBig& session = *gc->sessionDataBig;
    if (key == "StartCoop") {
        startLocalGame(p, 2);
    } else if (key == "Start3Player") {
        startLocalGame(p, 3);
    } else if (key == "Start4Player") {
        startLocalGame(p, 4);
    } else if (key == "EndCoop") {
        gc->loadLevel->switchLevelMessage = "NoCoop";
        setModes(false, false, false);
        restart();
    } else if (key == "StartTutorial") {
        // Both challenge lists are emptied before the run text is refreshed, and the local
        // multiplayer modes are switched off before the tutorial level starts.
        gc->challenges->clear();
        gc->originalChallenges->clear();
        gc->SetDailyRunText();
        setModes(false, false, false);
        session.newCharacter = "Hobo";
        MenuGUI::tutorialClose = true;
        gc->loadLevel->RestartGame(kTutorialLevel);
    } else if (key == "EndTutorial") {
        // Unlock data is saved only the first time the tutorial is finished; later presses just
        // restart at level 0.
        if (!session.finishedTutorial) {
            session.finishedTutorial = true;
            gc->unlocks->SaveUnlockData(true);
        }
        gc->loadLevel->RestartGame(0);
    } else if (key == "ContinueGame") {
        gc->loadLevel->continueGame = true;
        gc->loadLevel->NextLevel();
    } else if (key == "StartOnline") {
        gc->loadLevel->QuitToMainMenu("OpenOnline");
        gc->sessionData->skinNameDic.remove(std::to_string(gc->playerAgent->steamID));
        if (const Ref<CharacterSelectScrollView> skins = CharacterSelectScrollView::instance) {
            skins->skinName.clear();
        }
    } else if (key == "CreateQuestStreaming") {
        // Seeding just before the setup makes its random draws start from the level's seed rather
        // than from wherever the generator had got to.
        engine::rng::seed(gc->loadLevel->randomSeedNum);
        gc->quests->setupQuests();
        p.close();
    } else if (key == "AboutMe") {
        gc->cinematics->AboutMeSoldier();
    } else if (key == "TutorialMobileJoy") {
        // If there is no instance nothing is shown, but the key still counts as handled.
        if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
            touch->DisplayJoyTutorial(p.agent);
        }
    } else if (key == "QelvArchivesManage") {
        if (const Ref<ArchivesManage> archives = ArchivesManage::instance) {
            archives->ShowUp();
            archives->AlienAgent(p.agent);
        }
    } else if (key == "EnterMech") {
        p.interactingAgent->statusEffects->PressedSpecialAbility();
        p.close();
    } else {
        return false;
    }
    return true;
}

// Known keys share the close at the end, while an unknown key returns earlier and leaves the
// interaction open.
bool pressPlayerMenuKey(const Press& p) {
    const std::string& key = p.key;
    if (key == "PlayerList") {
        p.agent->objectMult->ShowChatCommand("/who");
    } else if (oneOf(key, {"HelpEmote", "FollowMeEmote", "WaitHereEmote", "TakeItEmote", "YesEmote", "NoEmote",
                           "ThankYouEmote", "LetsGoEmote"})) {
        p.agent->objectMult->SendChatMessageEmote(key);
    } else if (key == "KickEmote") {
        // Kicks and bans are started on gc, not on the agent, and the menu closes right after the
        // start without waiting for them to finish.
        gc->start(p.menu.DoKick(p.agent, p.interactingAgent), "DoKick");
    } else if (key == "BanEmote") {
        gc->start(p.menu.DoBan(p.agent, p.interactingAgent), "DoBan");
    } else {
        return false;
    }
    p.close();
    return true;
}

}  // namespace gorvanth
