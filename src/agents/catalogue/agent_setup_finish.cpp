/*
 * Completes an agent's setup once its type has been applied or its old state is due back from the
 * session. finishAgentSetup runs the helpers in a fixed order on one Agent: extras, categories and
 * health, then quest and head piece, then restored stats and loadout, and last the duties, goal
 * and displays. Later steps read what earlier ones leave in the agent and its inventory. Many
 * helpers first test for server, local player, dummy or possession, because the same path serves
 * players and other agents.
 */
#include "agents/catalogue/agent_setup_finish.h"

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_names.h"
#include "agents/catalogue/agent_type_rules.h"
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "hud/widgets/health_bar.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "text/name_db.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace AgentTypeRules;

// The theme has to be above this number for livesUptown to hold: 3 fails and 4 passes.
constexpr int kLastModestTheme = 3;

/// A super-special form has the big quest of the character that it comes from.
const Map<std::string, std::string> kBorrowedBigQuests{{"Cop2", "Cop"}, {"Guard2", "Guard"}, {"UpperCruster", "Hobo"}};

bool isLocalPlayer(const Agent& agent) {
    return agent.isPlayer > 0 && agent.localPlayer;
}

/// Whether the session keeps looks and a loadout for this player number.
bool hasSeat(const Agent& agent) {
    // Two seats outside four-player mode. Passing this test also makes isPlayer - 1 a valid index
    // for the loadout lists.
    return agent.isPlayer >= 1 && agent.isPlayer <= (gc->fourPlayerMode ? kMaxPlayers : 2);
}

// Finds the text anywhere in the name, not just as the whole name.
bool isPlaceholder(const Agent& agent) {
    return contains(agent.agentName(), "Playerr");
}

void giveStartingExtras(Agent& agent) {
    InvDatabase& inventory = *agent.inventory;
    if (gc->streamingWorld) {
        inventory.AddItemPlayerStart("FriendPhone", 0);
    }
    if (gc->oneTimeVersion) {
        inventory.AddItemPlayerStart("Money", 500);
        for (const char* item : {"Beer", "Banana", "FirstAidKit"}) {
            inventory.AddItemPlayerStart(item, 5);
        }
    }
    if (gc->sessionDataBig->curLevelActual == 1 && isLocalPlayer(agent)) {
        // Either trait leads to the same single call, so an agent with both is paid once. Revenue
        // below is a separate payment.
        if (agent.statusEffects->hasTrait("MoneyAtLevelStart") || agent.statusEffects->hasTrait("MoneyAtLevelStart2")) {
            agent.AddMoneyAtPlayerStart();
        }
        if (agent.statusEffects->hasStatusEffect("Revenue")) {
            agent.AddRevenueAtPlayerStart();
        }
    }
}

void settleCategories(Agent& agent) {
    if (agent.transforming || agent.possessing || gc->hasChallenge("NewCharacterEveryLevel")) {
        agent.setInitialCategories = false;
    }
    // Leaving here keeps agentCategories as it is, so the list is emptied only when its entries
    // have been copied out.
    if (!agent.setInitialCategories) {
        return;
    }
    const Array<std::string*, 3> fields{&agent.category1, &agent.category2, &agent.category3};
    // Stops at the shorter of the two: with two categories, category3 keeps its value, and a
    // fourth category would be dropped by the clear below.
    for (int index = 0; index < std::min(fields.size(), agent.agentCategories.size()); ++index) {
        *fields[index] = agent.agentCategories[index];
    }
    agent.agentCategories.clear();
}

void fillHealth(Agent& agent) {
    // An agent with streamingModified set keeps its health instead of being filled up.
    if (!agent.streamingModified) {
        agent.health = agent.healthMax;
    }
    if (gc->serverPlayer) {
        agent.setCurrentHealth(toInt(agent.healthMax));
    }
}

bool livesUptown(const Agent& agent) {
    // A newcomer is a possessed body, or an agent that is no player and is set up before loading
    // is complete. One that appears later does not qualify.
    const bool newcomer = agent.possessing || (agent.isPlayer <= 0 && !gc->loadComplete);
    if (!gc->serverPlayer || !newcomer || agent.isDummy || gc->levelTheme <= kLastModestTheme || agent.employer) {
        return false;
    }
    // The result may be null when there is no such list, and then nobody counts as a resident.
    const Shared<RandomList> residents = gc->rnd->randomListTableStatic.getOr("UptownAgent");
    return residents && residents->elementList.any([&](const Shared<RandomElement>& resident) {
        return resident->rName == agent.agentName();
    });
}

void assignBigQuest(Agent& agent) {
    const std::string& type = agent.agentName();
    if (agent.isPlayer <= 0 || agent.possessing || agent.transforming || type == "Custom" || isPlaceholder(agent) ||
        gc->arcadeMode) {
        // Whatever bigQuest already holds stays in place for the agents turned away here.
        return;
    }
    // A borrowed quest wins over one already set, so Cop2 gets Cop in any case. Another type keeps
    // the quest it has, and a Hobo without one gets Hobo.
    agent.bigQuest = kBorrowedBigQuests.getOr(type, agent.bigQuest.empty() ? type : agent.bigQuest);
    logInfo("Set BigQuest: " + agent.bigQuest);
    // Looked up by the quest name, so it has to follow the line that settles it.
    agent.skinQuest = SkinQuests::Instance()->GetQuest(agent.bigQuest);
}

void showSpecialAbility(Agent& agent) {
    const Shared<InvItem> ability = agent.inventory->equippedSpecialAbility;
    if (!isLocalPlayer(agent) || !ability || ability->IsEmpty()) {
        return;
    }
    // Goes through the local slots to find the one whose player is this agent, since that slot's
    // HUD is the one to show the ability.
    for (int player = 1; player <= gc->localPlayerSlots(); ++player) {
        const Ref<NonClickableGUI> hud = gc->nonClickableGUIOf(player);
        if (gc->player(player) == &agent && hud) {
            // Inactive nodes are searched too, so a HUD that is switched off still yields its
            // display. The link must be set before the call below uses it.
            agent.inventory->buffDisplay = hud->node()->getInChildren<BuffDisplay>(Inactive::Include);
            agent.inventory->buffDisplay->AddSpecialAbility();
        }
    }
}

void putOnHeadPiece(Agent& agent) {
    InvDatabase& inventory = *agent.inventory;
    const std::string wanted = inventory.startingHeadPiece;
    // The synced head piece is kept as a number and is turned back into a name here to compare it
    // with the wanted one.
    const std::string synced = ObjectMultAgent::convertIntToArmorHead(agent.oma->startingHeadPiece());
    const bool replacing = gc->multiplayerMode && agent.isPlayer > 0 && !agent.isDummy && synced != wanted;
    if (replacing) {
        inventory.RemoveHeadPiece(synced);
    }
    // Worked out after the removal above, so that a head just cleared counts as bare and can take
    // the new piece.
    const bool bareheaded = !inventory.equippedArmorHead || inventory.equippedArmorHead->IsEmpty();
    // With nothing wanted, a player online may lose the old piece and gain none. DummyAgent takes
    // the wanted piece even over one that it wears.
    if (wanted.empty() || (!bareheaded && agent.node()->name != "DummyAgent")) {
        return;
    }
    if (replacing) {
        inventory.AddStartingHeadPieceByForce(wanted);
    } else {
        inventory.AddStartingHeadPiece(wanted);
    }
}

void restoreFromSession(Agent& agent) {
    SessionData& session = *gc->sessionData;
    const int color = agent.playerColor();
    const bool carried = session.gotData || (gc->clientRestoringCharacter && gc->playerAgent == &agent);
    // The sources are tried in order and at most one is used. The range test on color has to stay
    // ahead of the filled lookup, which uses it as an index.
    if (gc->multiplayerMode && color != 0 && color < SessionData::kSlotCount && carried && session.filled[color]) {
        session.RetrieveStats(color, {});
    } else if (isLocalPlayer(agent) && session.gotData &&
               (!gc->fourPlayerMode || session.fourPlayerActive[agent.isPlayer - 1])) {
        // Player 3 tests entry 2 of fourPlayerActive but asks for record 3. Outside four-player
        // mode the entry is not read.
        session.RetrieveStats(agent.isPlayer, {});
    } else if (agent.npcFromPreviousLevel >= 1 && !agent.transforming && !agent.possessing) {
        session.RetrieveStats(agent.npcFromPreviousLevel, &agent);
    } else if (hasSeat(agent) && !gc->sessionDataBig->hairType[agent.isPlayer].empty()) {
        // Here the player number itself is the index, with no 1 taken off. An empty hair type
        // means that nothing is restored.
        gc->sessionDataBig->RetrieveInitialStats(agent.isPlayer);
    }
}

/// What was bought goes into the inventory once, and stays on offer at the loadout machine.
void giveLoadout(Agent& agent) {
    SessionDataBig& session = *gc->sessionDataBig;
    // The seat test has to pass before the lists below are indexed by isPlayer - 1.
    if (session.curLevelEndless <= 0 || isPlaceholder(agent) || !hasSeat(agent)) {
        return;
    }
    using Lists = Array<List<std::string>*, kMaxPlayers>;
    // These are pointers to the session's own lists, so clearing the chosen one below empties it
    // in the session as well.
    const Lists bought{&session.loadouts1, &session.loadouts2, &session.loadouts3, &session.loadouts4};
    const Lists onOffer{&session.loadoutsForMachine1, &session.loadoutsForMachine2, &session.loadoutsForMachine3,
                        &session.loadoutsForMachine4};
    List<std::string>& loadout = *bought[agent.isPlayer - 1];

    InvDatabase& inventory = *agent.inventory;
    for (const std::string& name : loadout) {
        // An item not yet held is added with kRewardCount, and one held that may be dropped grows
        // by its own rewardCount. One held that cannot be dropped stays as it is. A name listed
        // twice is thus added first and then topped up.
        if (const Shared<InvItem> held = inventory.FindItem(name); !held) {
            inventory.AddItemPlayerStart(name, kRewardCount);
        } else if (!held->CantDrop(Ref<Agent>(&agent))) {
            inventory.AddItem(name, held->rewardCount);
        }
        // The maker brings its trigger along, unless the inventory already has one.
        if (name == "BombMaker" && !inventory.HasItem("BombTrigger")) {
            inventory.AddItemPlayerStart("BombTrigger", 0);
        }
    }
    // Has to come before the clear, or the machine would be offered nothing.
    onOffer[agent.isPlayer - 1]->addAll(loadout);
    // Emptied so that setting the agent up again does not hand out the same purchases twice.
    loadout.clear();
}

void sendStartingKit(Agent& agent) {
    if (!gc->multiplayerMode || agent.playerColor() == 0 || !hasOwnBody(agent) || agent.transforming ||
        gc->sessionData->gotData) {
        return;
    }
    // Test items go in first, so the inventory already holds them when objectMult is asked to add
    // the starting items.
    agent.inventory->AddAgentTestItems();
    agent.objectMult->AddItemsPlayerStart();
    if (agent.agentName() == "Custom") {
        agent.objectMult->AddTraitsPlayerStart();
    }
}

/// Agents who share a route all walk it the same way round.
void choosePatrolDirection(Agent& agent) {
    // Another agent shares the route when it patrols from the same starting chunk under the same
    // number. A patrolNum of 0 or less matches nobody.
    const auto sharesRoute = [&](Ref<Agent> other) {
        return other && other != &agent && other->startingChunk() == agent.startingChunk() && agent.patrolNum > 0 &&
               other->patrolNum == agent.patrolNum && other->defaultGoal == "Patrol";
    };
    // The chance is drawn before the agents are searched, so a patrolling agent uses up one draw
    // whether or not it shares its route. Swapping the two tests would change that.
    if (agent.defaultGoal == "Patrol" && gc->percentChance(50) && !gc->agentList.any(sharesRoute)) {
        agent.reversePatrol = true;
    }
}

void takeUpDuties(Agent& agent) {
    // Here and for modVigilant only a value of 0 is replaced, so a setting made earlier stands.
    if (agent.oma->modProtectsProperty() > 0 && agent.modToughness == 0) {
        agent.modToughness = 1;
    }
    const bool owner = agent.ownerID > 0;
    if (owner && agent.modVigilant == 0 && !oneOf(agent.agentName(), {"Bouncer", "Musician"})) {
        agent.modVigilant = 2;
    }
    // Unlike the two values above, modLeashes is overwritten whatever it holds. Agents from an
    // earlier level are passed over.
    if ((owner || agent.defaultGoal == "Guard") && agent.npcFromPreviousLevel == 0) {
        agent.modLeashes = 1;
    }
    if (hasNoGoal(agent) || agent.defaultGoalCode == goalType::ListenToJokeNPC) {
        agent.start(agent.SetBedAndChair());
    }
}

std::string fallbackGoal(const Agent& agent) {
    if (agent.ownerID > 0) {
        const std::string goal = gc->Choose("Guard", "CuriousObject");
        const bool inHideout = agent.startingChunkReal && agent.startingChunkReal->description == "Hideout";
        return inHideout ? gc->Choose("Guard", "CuriousObject") : goal;
    }
    // Reached only by agents without an owner number. Indoors the goal is drawn, while outdoors it
    // is fixed: WanderFar when levelShape is 0, otherwise Idle.
    if (gc->tileInfo->IsIndoors(agent.tr->position())) {
        return gc->Choose("Idle", "CuriousObject");
    }
    return gc->levelShape != 0 ? "Idle" : "WanderFar";
}

void settleIntoLevel(Agent& agent) {
    // A goal that the agent already has is kept, and the fallback only fills a gap.
    if (hasNoGoal(agent)) {
        agent.SetDefaultGoal(fallbackGoal(agent));
    }
    agent.curTileData = gc->tileInfo->GetTileData(agent.tr->position());
    if (agent.curTileData && agent.curTileData->arenaFloor) {
        agent.arenaBattler = true;
    }
    // A kind without a warning of its own says the shared one (as SayDialogue does), and is known to be saying it by
    // that line: against the missing-line text nobody would ever be found saying it, and the warning would start over
    // at every thought. A player online is set up once before its character arrives, with no type at all; it takes
    // the shared lines until it is set up again as that character, and asks for no line of a nameless kind.
    const auto line = [&](const char* key) {
        // For a Cop and "_Strike1", the shared key is NA_Strike1 and the kind's own is
        // Cop_Strike1.
        const std::string shared = std::string("NA") + key;
        if (agent.agentName().empty()) {
            return gc->nameDB->GetName(shared, "Dialogue");
        }
        // The kind's own line is only tried: a kind that the tables do not know, as a peer may name one, has none.
        const std::string own = agent.agentName() + key;
        return gc->nameDB->GetName(gc->nameDB->GetRowDialogue(own) != nullptr ? own : shared, "Dialogue");
    };
    agent.annoyedGetOut = line("_AnnoyedGetOut");
    agent.strike1 = line("_Strike1");
    agent.strike2 = line("_Strike2");
    agent.strike2Owner = line("_Strike2Owner");
    // This line has no version for a kind, so it is fetched by its shared key directly.
    agent.mugMayor = gc->nameDB->GetName("NA_MugMayor", "Dialogue");
}

void refreshDisplays(Agent& agent) {
    if (agent.objectSprite) {
        agent.objectSprite->RefreshRenderer();
    }
    // Players, agents with a player color and zombified agents get no new marker here.
    if (agent.isPlayer <= 0 && agent.playerColor() == 0 && !agent.zombified) {
        agent.SpawnNewMapMarker();
    }
    if (isLocalPlayer(agent) && agent.healthBar) {
        agent.healthBar->UpdateHealthText();
    }
}

}  // namespace

void finishAgentSetup(Agent& agent, std::string_view transformationType) {
    giveStartingExtras(agent);
    settleCategories(agent);
    if (agent.isPlayer > 0 && !gc->testAddTrait.empty()) {
        agent.statusEffects->AddTrait(gc->testAddTrait);
    }
    // Placed after the test trait, so health is filled to whatever healthMax stands at by then.
    fillHealth(agent);
    if (gc->serverPlayer && agent.hasDangerMajorMinor && !agent.isDummy) {
        agent.start(agent.SpawnDangerMajorMinorLate());
    }
    // The check for the trait keeps a second setup of the same agent from adding it again.
    if (livesUptown(agent) && !agent.statusEffects->hasTrait("UpperCrusty")) {
        agent.statusEffects->AddTrait("UpperCrusty");
    }
    // An agent that is now a Zombie keeps the name recorded before, which tells what it used to
    // be.
    if (agent.agentName() != "Zombie") {
        agent.agentOriginalName = agent.agentName();
    }
    assignBigQuest(agent);
    if (BodyNames::turnsIntoApe(agent, agent.agentName())) {
        agent.usesNewHead = true;
    }
    showSpecialAbility(agent);
    putOnHeadPiece(agent);
    // A transformation, a body that was possessed and an agent with dontRetrieveSessionData keep
    // what they have. The loadout follows the restore because it tops up items already in the
    // inventory.
    if (transformationType.empty() && !agent.wasPossessing && !agent.dontRetrieveSessionData) {
        restoreFromSession(agent);
        giveLoadout(agent);
    }
    if (agent.agentName() == "Custom") {
        agent.agentHitboxScript->SetUsesNewHead();
    }
    sendStartingKit(agent);

    choosePatrolDirection(agent);
    // Has to run before settleIntoLevel: it looks for agents without a goal to start
    // SetBedAndChair, and the fallback goal would hide them.
    takeUpDuties(agent);
    // The first name must match in full, while the second may stand anywhere in the node's name.
    if (agent.node()->name != "DummyAgent" && !contains(agent.node()->name, "BackupAgent")) {
        settleIntoLevel(agent);
    }
    // Kept for last, so the health text shows the value left by the restore and not the one filled
    // in earlier.
    refreshDisplays(agent);
}

}  // namespace gorvanth
