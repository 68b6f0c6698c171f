// The player's own menu of emotes and kick or ban lists, and the home base's staff, who open set-up screens instead
// of the normal menu.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/agent_menu.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

// The player's own menu

void addOwnMenu(const MenuBuild& b) {
    const Agent& self = *b.agent;
    // The same type string selects which list is shown; any value other than the three tested here
    // leaves the menu without buttons from this function.
    if (oneOf(self.personalObjectButtonsType, {"Kick", "Ban"})) {
        for (const Ref<Agent>& other : gc->playerAgentList) {
            // Skips the player himself and players whose name is still empty or "E_". The button
            // key is the player's unique ID rather than a fixed phrase, so code that handles the
            // press must expect an ID.
            if (other && other != b.agent && !other->agentRealName.empty() && other->agentRealName != "E_") {
                b.add(other->playerUniqueID());
            }
        }
    } else if (self.personalObjectButtonsType == "Emote") {
        for (const char* key : {"PlayerList", "HelpEmote", "FollowMeEmote", "WaitHereEmote", "TakeItEmote", "YesEmote",
                                "NoEmote", "ThankYouEmote"}) {
            b.add(key);
        }
        // Kick and ban need someone to act on and the right to do it: the server's player, at
        // least two players in the list, an "Internet" game and no console.
        if (gc->serverPlayer && gc->playerAgentList.size() >= 2 && gc->sessionDataBig->multGameType == "Internet" &&
            !gc->consoleVersion) {
            b.add("KickEmote");
            b.add("BanEmote");
        }
    }
}

// The home base

namespace {

void addCoopButtons(const MenuBuild& b) {
    if (gc->phoneVersion) {
        return;
    }
    // Offers only changes from the current mode. With neither flag set, all three starts appear;
    // in two-player co-op, "StartCoop" gives way to "EndCoop".
    if (!gc->coopMode && !gc->fourPlayerMode) {
        b.add("StartCoop");
        b.add("Start3Player");
        b.add("Start4Player");
    } else if (gc->coopMode) {
        b.add("EndCoop");
        b.add("Start3Player");
        b.add("Start4Player");
    } else {
        b.add("EndCoop");
        b.add("StartCoop");
        // Here fourPlayerMode is on without coopMode, and threePlayer tells the two sizes apart: a
        // three-player game offers four, a four-player game offers three.
        b.add(gc->sessionDataBig->threePlayer ? "Start4Player" : "Start3Player");
    }
    if (!gc->consoleVersion) {
        b.add("StartOnline");
    }
}

}  // namespace

void addHomeBaseMenu(const MenuBuild& b) {
    Agent& agent = *b.agent;
    const std::string type = agent.agentName();
    // The cloud archives are the phone platform's: the desktop has none to manage.
    if (type == "Alien" && !gc->multiplayerMode && gc->phoneVersion) {
        // Stands apart from the chain below, so the "Alien" still falls through to its last branch
        // and speaks "InteractHB" as well.
        b.add("QelvArchivesManage");
    }
    if (type == "Gangbanger") {
        // Local co-op and going online can only be started outside multiplayer; in a multiplayer
        // game this agent just talks, and on a phone also opens the talker's character sheet.
        if (gc->multiplayerMode) {
            b.says("Interact");
            b.talk();
            if (gc->phoneVersion) {
                b.interactingAgent->mainGUI->ShowCharacterSheet();
            }
        } else {
            b.says("InteractHB");
            b.talk();
            addCoopButtons(b);
        }
    } else if (type == "Thief") {
        b.says("InteractHB");
        b.talk();
        b.add("UnlockItems");
        b.add("RewardConfigs");
    } else if (type == "Hacker") {
        b.says("InteractHB");
        b.talk();
        b.add("Challenges");
        b.add("MutatorConfigs");
    } else if (type == "Doctor") {
        // Right after the tutorial the scene replaces the menu, and the return keeps the greeting
        // and the trait buttons from being added with it. Once didDoctorAfterTutorial is set, the
        // normal menu comes back.
        if (gc->justFinishedTutorial && gc->tutorialSeeDoctor && !gc->cinematics->didDoctorAfterTutorial) {
            gc->cinematics->DoctorAfterTutorial(b.agent);
            return;
        }
        b.says("InteractHB");
        b.talk();
        b.add("UnlockTraits");
        b.add("TraitConfigs");
    } else if (type == "Soldier") {
        b.says("InteractHB");
        b.talk();
        b.add("Loadouts");
    } else if (type == "Scientist") {
        b.says("InteractHB");
        b.talk();
        // Only the host's own main player may set the seed; a client or a second local player gets
        // the refusal after the greeting and no buttons.
        if (!gc->isHostPlayer() || b.interactingAgent != gc->playerAgent) {
            b.says("CantSetSeed");
            return;
        }
        b.add("SetSeed");
        // Clearing is offered only when a seed has been entered, since an empty string means that
        // none is set.
        if (!gc->sessionDataBig->userSetSeed.empty()) {
            b.add("ClearSeed");
        }
    } else if (type == "ResistanceLeader") {
        // extraVar picks the leader's role: 3 offers the tutorial, though only outside
        // multiplayer, 30 speaks a tutorial line, and any other value gives the plain greeting.
        // The talk sound follows in each case.
        if (agent.extraVar == 3) {
            if (gc->multiplayerMode) {
                b.says("InteractHB");
            } else {
                agent.Say(gc->nameDB->GetName("ResistanceLeaderGiveTutorialHB", "Dialogue"));
                b.add("StartTutorial");
                if (gc->phoneVersion) {
                    b.add("TutorialMobileJoy");
                }
            }
        } else if (agent.extraVar == 30) {
            agent.Say(gc->nameDB->GetName("Tut_BathroomLine_2", "Dialogue"));
        } else {
            b.says("InteractHB");
        }
        b.talk();
    } else {
        b.says("InteractHB");
        b.talk();
    }
}

}  // namespace gorvanth
