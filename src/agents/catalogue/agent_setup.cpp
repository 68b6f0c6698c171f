// Setting an agent up as its type: the rules that come before the catalogue entry.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/catalogue/agent_setup_finish.h"
#include "agents/catalogue/agent_type_rules.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "items/inv_database.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using namespace AgentTypeRules;

/// Players have ids of their own in the streaming world, above those of anything in a chunk.
constexpr int kFirstStreamingPlayerID = 100000000;

const Map<std::string, std::string> kSuperSpecialForms{{"Cop", "Cop2"}, {"Guard", "Guard2"}, {"Hobo", "UpperCruster"}};

bool newCharacterEveryLevel() {
    return gc->hasChallenge("NewCharacterEveryLevel");
}

bool isChangingBody(const Agent& agent) {
    return agent.transforming || agent.possessing || agent.wasPossessing;
}

/// Every peer sets the same agent up with the same draws.
void seedFor(const Agent& agent) {
    const int id = gc->streamingWorld ? agent.streamingChunkObjectID : agent.agentID;
    const auto seed = static_cast<unsigned>(gc->loadLevel->randomSeedNum) +
                      static_cast<unsigned>(gc->sessionDataBig->curLevelEndless) + static_cast<unsigned>(id);
    rng::seed(static_cast<int>(seed));
}

void decideSuperSpecial(Agent& agent) {
    if (earnsSuperSpecial(agent)) {
        agent.oma->setSuperSpecialAbility(true);
        // A client speaks only through what it has authority over, its own player: the preview is on no other peer,
        // and another player's copy takes the form that its owner's game tells of.
        if (gc->multiplayerMode && !gc->serverPlayer && agent.objectMult->hasAuthority()) {
            agent.objectMult->CmdSetSuperSpecial(true);
        }
    }
    if (isSuperSpecial(agent) && !agent.possessing && kSuperSpecialForms.contains(agent.agentName())) {
        agent.setAgentName(kSuperSpecialForms[agent.agentName()]);
    }
}

void getReady(Agent& agent) {
    if (agent.agentName() == "Hologram") {
        agent.hologram = true;
    }
    agent.mechEmpty = false;
    agent.mechFilled = false;
    if (gc->streamingWorld && agent.isPlayer > 0) {
        agent.streamingChunkObjectID = kFirstStreamingPlayerID + agent.isPlayer;
    }
    if (agent.agentHitboxScript && !agent.agentHitboxScript->didSetup && !(agent.invisible && gc->serverPlayer)) {
        agent.agentHitboxScript->Start2();
    }
    for (const Ref<InvDatabase> inventory : {agent.inventory, agent.specialInvDatabase}) {
        if (inventory && !inventory->createdInventory) {
            inventory->CreateInventory();
        }
    }
    agent.setupStats = true;
}

void lookUpName(Agent& agent) {
    const bool custom = agent.agentName() == "Custom";
    if (!custom) {
        agent.agentRealName = gc->nameDB->GetName(agent.agentName(), "Agent");
    }
    if (agent.objectMult->firstCharacter.empty()) {
        agent.objectMult->firstCharacter = custom ? agent.agentRealName : agent.agentName();
    }
}

/// In unlock order. A daily run has the same characters for everyone, earned or not.
List<std::string> playableTypes() {
    List<std::string> types;
    for (const Shared<Unlock>& unlock : gc->sessionDataBig->unlocks) {
        if (unlock->unlockType == "Agent" && (unlock->unlocked || gc->sessionDataBig->dailyRun)) {
            types.add(unlock->unlockName);
        }
    }
    return types;
}

bool isLeftOutOfPool(const std::string& type) {
    return oneOf(type, {"Cop2", "Guard2", "UpperCruster"}) ||
           (gc->sessionDataBig->dailyRun &&
            oneOf(type, {"Bouncer", "Courier", "Alien", "Guard", "Demolitionist", "MechPilot"}));
}

void keepCharacterPool(const Agent& agent) {
    List<std::string>& pool = gc->sessionData->availableAgentsNewCharacterEveryLevel;
    if (pool.empty()) {
        pool = playableTypes();
        pool.removeIf(isLeftOutOfPool);
    }
    if (!gc->sessionData->gotData) {
        pool.remove(agent.agentName());
    }
}

/// With nobody left to draw, the agent stays what it is.
void drawNewCharacter(Agent& agent) {
    List<std::string>& pool = gc->sessionData->availableAgentsNewCharacterEveryLevel;
    List<std::string> candidates = playableTypes();
    candidates.removeIf([&](const std::string& type) { return !pool.contains(type); });
    if (candidates.empty()) {
        return;
    }
    const std::string drawn = candidates[rng::range(0, candidates.size())];
    agent.setAgentName(drawn);
    decideSuperSpecial(agent);
    agent.agentRealName = gc->nameDB->GetName(agent.agentName(), "Agent");

    const bool emptySeat = gc->fourPlayerMode && gc->sessionDataBig->threePlayer && agent.isPlayer == 4;
    if (!emptySeat) {
        pool.remove(drawn);
    }
}

/// Whether the session records hold this agent from an earlier level.
bool isRestored(const Agent& agent) {
    const SessionData& session = *gc->sessionData;
    const int color = agent.playerColor();
    const bool stored = (agent.isPlayer > 0 && agent.localPlayer) ||
                        (gc->serverPlayer && agent.npcFromPreviousLevel > 0) ||
                        (color < SessionData::kSlotCount && session.filled[color]);
    const bool carried = session.gotData || (gc->clientRestoringCharacter && gc->playerAgent == &agent);
    return stored && carried && !isChangingBody(agent);
}

/// Tells whether the agent takes its catalogue entry; if not, everything comes back from the session records.
bool startsAfresh(Agent& agent) {
    if (!isRestored(agent)) {
        return true;
    }
    if ((agent.isPlayer > 0 || agent.playerColor() != 0) && newCharacterEveryLevel()) {
        if (!gc->multiplayerMode || gc->saveGame->loadingSavedGame) {
            drawNewCharacter(agent);
        }
        return true;
    }
    return agent.isPlayer > 0 && gc->fourPlayerMode;
}

}  // namespace

bool earnsSuperSpecial(const Agent& agent) {
    if (!isPlayed(agent) || !gc->hasChallenge("SuperSpecialCharacters") ||
        (newCharacterEveryLevel() && gc->multiplayerMode)) {
        return false;
    }
    return ((agent.localPlayer || agent.isDummy) && gc->unlocks->isBigQuestCompleted(agent.agentName())) ||
           (agent.canHaveSuperSpecialAbility && !agent.possessing);
}

void applyHealthChallenges(Agent& agent) {
    agent.normalEndurance = gc->hasChallenge("FullHealth");
    if (!agent.normalEndurance) {
        agent.halfEndurance = gc->hasChallenge("HalfHealth") && (agent.isPlayer <= 0 || agent.possessing);
    }
}

namespace {

/// An item that a challenge hands every player who starts the run afresh.
struct ChallengeItem {
    const char* challenge;
    const char* item;
    bool (*due)(const Agent& agent);
};

const ChallengeItem kChallengeItems[] = {
    {"Sandbox", "ItemTeleporter", [](const Agent&) { return gc->hasChallenge("Sandbox") || gc->oneTimeVersion; }},
    {"RocketLaunchers", "RocketLauncher",
     [](const Agent& agent) { return gc->hasChallenge("RocketLaunchers") && agent.agentName() != "Robot"; }},
};

/// A client's copy of another peer's player: this peer's own records say nothing of whether that player carried
/// its things over, so it takes its challenge items whenever it takes its character's kit afresh.
bool isOtherPeersCopy(const Agent& agent) {
    return gc->multiplayerMode && !gc->serverPlayer && !agent.localPlayer && !agent.isDummy;
}

}  // namespace

void giveChallengeItems(const Agent& agent) {
    if (agent.isPlayer <= 0 || (gc->sessionData->gotData && !isOtherPeersCopy(agent))) {
        return;
    }
    for (const ChallengeItem& row : kChallengeItems) {
        if (row.due(agent) && !agent.inventory->HasItem(row.item)) {
            agent.inventory->AddChallengeItem(row.challenge, row.item);
        }
    }
}

void takeUpHostsChallengeItems(const Agent& agent) {
    if (agent.isPlayer <= 0 || gc->serverPlayer || !agent.inventory) {
        return;
    }
    // A copy takes the host's challenge items as a player's start gives them: when it took its character's kit here,
    // or while this peer carries nothing over into the floor.
    const bool copy = isOtherPeersCopy(agent);
    const bool takes = copy && (agent.inventory->GaveCopyKit() || !gc->sessionData->gotData);
    for (const ChallengeItem& row : kChallengeItems) {
        if (!row.due(agent)) {
            agent.inventory->TakeBackChallengeItem(row.challenge);
        } else if (takes && !agent.inventory->HasItem(row.item)) {
            agent.inventory->AddChallengeItem(row.challenge, row.item);
        }
    }
}

void Agent::SetupAgentStats(std::string transformationType) {
    seedFor(*this);
    if (isDummy) {
        oma->setSuperSpecialAbility(false);
    }
    decideSuperSpecial(*this);
    getReady(*this);
    lookUpName(*this);
    if (gc->debugMode && isPlayer > 0 && !possessing) {
        start(TestStatusEffect());
    }
    if (!isChangingBody(*this)) {
        cantShowHealthBar = 1;
    }
    if (agentHitboxScript) {
        agentHitboxScript->GetColorFromString("White", "Eyes");
    }
    // The hidden preview of the character select is dressed as every character in turn, and takes none of them away.
    if (newCharacterEveryLevel() && !isDummy) {
        keepCharacterPool(*this);
    }

    const bool afresh = startsAfresh(*this);
    if (afresh) {
        inventory->ForgetCopyKit();
        giveChallengeItems(*this);
    }
    applyHealthChallenges(*this);
    firefighter = false;
    inventory->startingHeadPiece.clear();
    if (afresh) {
        applyAgentType(*this);
    }
    finishAgentSetup(*this, transformationType);
}

}  // namespace gorvanth
