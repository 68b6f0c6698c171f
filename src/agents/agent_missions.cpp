// Two mission behaviours that run in an agent's frame on the server: the choice of an arsonist for a firefighter's run,
// and the bodyguarded VIP with its fans, rewards, needs, disobedience and mutiny.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Picks passers-by as arsonists for a player, and steers a guarded VIP through timers and flags
// stored on the agent. ArsonistSelectionUpdate gathers the people who pass arsonistCandidate and
// gives one at random to makeArsonist, which sets the cooldown that delays the next search.
// BodyguardedUpdate runs fans, giveReward, revenge and needs in turn, and these steps share the
// bodyguarded fields. A need is opened by openNeed, matched to a place by placeNeed and turned
// into a job by handOverNeed. ResetBodyguarded and BodyguardedSorryMutiny return that state to a
// calm start.
constexpr float kArsonistTry = 5;
constexpr float kArsonistReach = 5;
constexpr float kFanAttempt = 0.4F;
constexpr float kRewardReach = 2;
// Must stay above kPlaceNear. The place tested when a need opens is more than 10 away and counts
// as reached under 6, so it cannot fulfil the need on the spot.
constexpr float kNeedFar = 10;
constexpr float kPlaceNear = 6;
// Draws are random and may repeat a need that was just refused. If one of the five needs stands
// and the draws are even, 50 tries miss it about once in 70,000 openings.
constexpr int kNeedTries = 50;

// Arsonist selection

bool arsonistCandidate(Agent& candidate, Agent& player) {
    // Someone already chosen fails here, because makeArsonist sets both arsonist and
    // activeArsonist. A starting chunk, an owner ID or an employer also rules a person out.
    if (candidate.isPlayer != 0 || candidate.dead() || candidate.objectAgent || candidate.oma->rioter() ||
        candidate.ghost || candidate.inhuman || candidate.beast || candidate.zombified || candidate.oma->hidden() ||
        candidate.arsonist || candidate.activeArsonist || candidate.oma->secretWerewolf() || candidate.ownerID != 0 ||
        candidate.startingChunk() != 0 || candidate.enforcer || candidate.firefighter || candidate.employer) {
        return false;
    }
    // This is the candidate's view of the player, not the reverse. Friends, followers and slaves
    // are never turned into the player's targets.
    const relStatus relation = candidate.relationships->GetRelCode(Ref<Agent>(&player));
    if (relation == relStatus::Aligned || relation == relStatus::Loyal || relation == relStatus::Submissive ||
        !candidate.slaveOwners.empty()) {
        return false;
    }
    // The chosen person is armed with Molotov cocktails, so these traits disqualify it.
    for (const char* trait : {"CantUseWeapons", "CantUseWeapons2", "AttacksOneDamage"}) {
        if (candidate.statusEffects->hasTrait(trait)) {
            return false;
        }
    }
    // makeArsonist turns the candidate into a big quest object, so people who already play a part
    // in another quest are left to it.
    if (candidate.questGiverQuest || candidate.questEnderQuest || candidate.rescueForQuest || candidate.killForQuest) {
        return false;
    }
    if (distance(candidate.tr->position().xy(), player.tr->position().xy()) >= kArsonistReach) {
        return false;
    }
    // The camera test applies only to a local player on the server. For other players onCamera is
    // ignored and the distance test above decides alone.
    return !(player.localPlayer && gc->serverPlayer && !candidate.onCamera);
}

// Expects a candidate that has just passed arsonistCandidate. It updates the player's counters,
// registers the target with the quest, marks it on the map and arms it.
void makeArsonist(Agent& candidate, Agent& player) {
    candidate.arsonist = true;
    // These two fields on the player throttle ArsonistSelectionUpdate: the count ends the search
    // for good once it exceeds 2, and the delay blocks it for a while after each choice.
    player.needArsonist += 1;
    player.arsonistAppearance = static_cast<float>(rng::range(30, 75));
    candidate.mustFlee = false;
    player.objectMult->NetworkbigQuestTarget1("x");
    List<Ref<PlayfieldObject>>& objects = gc->quests->bigQuestObjectList;
    // The quest list is shared, so the test keeps the candidate from being entered twice.
    if (!objects.contains(Ref<PlayfieldObject>(&candidate))) {
        objects.add(Ref<PlayfieldObject>(&candidate));
    }
    candidate.isBigQuestObject = true;
    candidate.bigQuestType = player.bigQuest;
    // The marker is created here only if a firefighter is played on this machine. One marker is
    // enough, hence the break at the first match.
    for (const Ref<Agent>& other : gc->playerAgentList) {
        if ((other->firefighter || other->bigQuest == "Firefighter") && other->localPlayer) {
            candidate.noBigQuestMarker = false;
            candidate.showBigQuestMarker = true;
            candidate.bigQuestMarkerAlwaysSeen = true;
            candidate.SpawnNewMapMarker();
            break;
        }
    }
    candidate.activeArsonist = true;
    candidate.noEnforcerAlert = true;
    candidate.oma->setMustBeGuilty(true);
    auto molotovs = makeShared<InvItem>();
    molotovs->invItemName = "MolotovCocktail";
    molotovs->SetupDetails(false);
    molotovs->invItemCount = 3;
    // Pickup sounds are muted just for this grant and must be switched on again, or later pickups
    // by this person would stay silent.
    candidate.inventory->DontPlayPickupSounds(true);
    candidate.inventory->AddItem(molotovs);
    candidate.inventory->DontPlayPickupSounds(false);
    // The marker made above exists only locally, so in multiplayer the clients are told to create
    // their own from the object's network ID.
    if (gc->multiplayerMode && gc->playerAgent) {
        gc->playerAgent->objectMult->RpcCreateBigQuestMarker(candidate.objectNetID, "Firefighter", false);
    }
    logInfo("Set Arsonist: {}", candidate.debugName());
}

// The VIP's fans

bool becomesFan(Agent& fan, Agent& vip) {
    const Ref<Agent> employer = vip.employer;
    // The flag noRecognizeMusician matters most here: fanAttempt sets it on people who could
    // already see the VIP when the attempts began. Both sides must also agree on prisoner, so a
    // captive and a free person never join up.
    if (fan.dead() || fan.zombified || fan.inCombat || fan.invisible || vip.invisible || fan.electronic ||
        fan.mechEmpty || fan.beast || fan.isPlayer != 0 || fan.employer || fan.isMayor || fan.ghost ||
        fan.prisoner != vip.prisoner || fan.questGiverQuest || fan.questEnderQuest || fan.rescueForQuest ||
        !fan.slaveOwners.empty() || fan.inhuman || fan.noRecognizeMusician || fan.oma->secretWerewolf() ||
        fan.jobCode != jobType::None || fan.investigation != 0 || &fan == &vip || fan.agentName() == "Slavemaster") {
        return false;
    }
    // A fan ends up following the VIP and being loyal to the employer, so a grudge against either
    // one, open or secret, is enough to refuse. A missing relationship record counts as no secret
    // hate.
    for (const Ref<Agent>& other : {Ref<Agent>(&vip), employer}) {
        const relStatus relation = fan.relationships->GetRelCode(other);
        if (relation == relStatus::Annoyed || relation == relStatus::Hostile || relation == relStatus::Submissive) {
            return false;
        }
        const Shared<Relationship> record = fan.relationships->GetRelationship(other);
        if (record && record->secretHate) {
            return false;
        }
    }
    // The VIP's hardToSeeFromDistance shortens the fan's sight: with a range of 10 and a value of
    // 2, the fan must be closer than 5.
    const float reach = fan.LOSRange / vip.hardToSeeFromDistance;
    if (distance(fan.tr->position().xy(), vip.tr->position().xy()) >= reach) {
        return false;
    }
    return fan.movement->HasLOSAgent(Ref<Agent>(&vip)) && fan.CanUnderstandEachOther(Ref<Agent>(&vip), true, false);
}

// Wins over at most one fan per call, the first in the agent list that passes becomesFan.
void fanAttempt(Agent& vip) {
    // Runs on the first attempt of each round. Bystanders who already see the VIP are excluded, so
    // a fan has to be someone who comes into view afterwards.
    if (!vip.bodyguardedSetNonFans) {
        for (const Ref<Agent>& other : gc->agentList) {
            if (vip.movement->InVisionBounds(other) && other->movement->HasLOSAgent(Ref<Agent>(&vip))) {
                other->noRecognizeMusician = true;
            }
        }
        vip.bodyguardedSetNonFans = true;
    }
    for (const Ref<Agent>& fan : gc->agentList) {
        if (!becomesFan(*fan, vip)) {
            continue;
        }
        fan->relationships->SetRel(Ref<Agent>(&vip), "Aligned");
        fan->relationships->SetRel(vip.employer, "Loyal");
        fan->relationships->start(fan->relationships->joinPartyDelay(Ref<Agent>(&vip), ""), "joinPartyDelay");
        fan->SayDialogue("FanJoinParty");
        gc->audioHandler->Play(fan, "AgentJoin");
        // Closes the window early. As bodyguardedFanTime has also run out by now, the next call of
        // fans() starts a new round with a fresh wait.
        vip.bodyguardedFanTimeWindow = 0;
        fan->start(fan->SetWalkingToPlayerFirstTime(), "SetWalkingToPlayerFirstTime");
        return;
    }
}

void fans(Agent& vip) {
    const float dt = Time::deltaTime();
    const int following = vip.FindNumFollowing(Ref<Agent>(&vip));
    // Both timers used up means that the round is over, or that none has begun. A VIP that already
    // has a follower waits longer: 40 to 120 instead of 10 to 90.
    if (vip.bodyguardedFanTime <= 0 && vip.bodyguardedFanTimeWindow <= 0) {
        vip.bodyguardedFanTime = static_cast<float>(following > 0 ? rng::range(40, 120) : rng::range(10, 90));
        vip.bodyguardedFanTimeWindow = static_cast<float>(rng::range(10, 20));
        vip.bodyguardedSetNonFans = false;
        return;
    }
    // Two followers, a mutiny or disobedience freeze both timers rather than resetting them, so
    // the round resumes where it stopped.
    if (following > 1 || vip.bodyguardedWantsRevenge || vip.bodyguardedDisobey != 0) {
        return;
    }
    vip.bodyguardedFanTime -= dt;
    if (vip.bodyguardedFanTime > 0) {
        return;
    }
    vip.bodyguardedFanTimeWindow -= dt;
    vip.bodyguardedFanTimeWindow2 -= dt;
    if (vip.bodyguardedFanTimeWindow2 <= 0) {
        fanAttempt(vip);
        vip.bodyguardedFanTimeWindow2 = kFanAttempt;
    }
}

// The VIP's reward and revenge

std::string rewardItem(Agent& vip, int& count) {
    // Covers the rewards that come as a single item. The cases for money and weapons overwrite it.
    count = 1;
    switch (vip.bodyguardedReward) {
        case 1:
            count = rng::range(10, 50);
            return "Money";
        case 2:
            // Zero tells giveReward to keep the item's own initial count, which suits weapons
            // whose amount depends on the type drawn.
            count = 0;
            return vip.inventory->SwapWeaponTypes(gc->rnd->RandomSelect("ShopkeeperRewards", "Items"));
        case 3: {
            const std::string drugs = gc->Choose("Drugs2", "Drugs3");
            const std::string first = gc->rnd->RandomSelect(drugs, "Items");
            const std::string second = gc->rnd->RandomSelect(drugs, "Items");
            return gc->Choose(std::string("Syringe"), first, second);
        }
        case 4:
            return gc->Choose("Beer", "Whiskey", "Cocktail");
        default:
            return {};
    }
}

// Drops the promised item once the VIP stands still, is out of combat and is within 2 of its
// employer. Until then the reward stays pending and is tested again on each call.
void giveReward(Agent& vip) {
    const Ref<Agent> employer = vip.employer;
    if (vip.bodyguardedReward == 0 ||
        distance(vip.tr->position().xy(), employer->tr->position().xy()) >= kRewardReach || vip.walking ||
        vip.inCombat) {
        return;
    }
    vip.SayDialogue("BodyguardedReward");
    int count = 0;
    const std::string name = rewardItem(vip, count);
    // Cleared only after rewardItem has read it. Without this the VIP would drop another reward on
    // the next frame.
    vip.bodyguardedReward = 0;
    auto item = makeShared<InvItem>();
    item->invItemName = name;
    item->ItemSetup(false);
    // ItemSetup has to come first, since initCount is the fallback when rewardItem reports 0.
    item->invItemCount = count > 0 ? count : item->initCount;
    if (const Ref<Item> dropped = vip.inventory->DropItem(item)) {
        dropped->tr->setPositionXY(gc->tileInfo->FindLocationNearLocation(vip.tr->position().xy(), Ref<Agent>(&vip),
                                                                          0.32F, 0.64F, {.accountForObstacles = true}));
    }
}

/// The VIP and the people it hired turn on its employer.
void turnHateful(Agent& vip) {
    const Ref<Agent> employer = vip.employer;
    // With the need marked as filled and its name cleared, needs() stops calling waitForPlace, so
    // an angry VIP no longer complains or looks for a place.
    vip.bodyguardedFilledNeed = true;
    vip.bodyguardedNeed.clear();
    vip.relationships->SetRel(employer, "Hateful");
    vip.relationships->AddRelHate(employer, Consts::defaultHate);
    for (const Ref<Agent>& hired : gc->agentList) {
        // Fans and others in the VIP's own employ follow it into the quarrel. The null test comes
        // first because most comparisons here involve people without an employer.
        if (hired->employer && hired->employer == Ref<Agent>(&vip)) {
            hired->relationships->SetRel(employer, "Hateful");
            hired->relationships->AddRelHate(employer, Consts::defaultHate);
        }
    }
}

void revenge(Agent& vip) {
    // The flag makes this a one-time switch. Without it the hate would be added again on every
    // frame in which the VIP is hostile.
    if (vip.relationships->GetRelCode(vip.employer) != relStatus::Hostile || vip.bodyguardedWantsRevenge) {
        return;
    }
    turnHateful(vip);
    vip.haterated = false;
    vip.wontFlee = true;
    vip.bodyguardedWantsRevenge = true;
}

// The VIP's needs

bool distracted(const Agent& vip) {
    // While this holds, both the countdown to a need and the patience for an open one stand still,
    // so a long fight does not provoke a mutiny.
    return oneOf(vip.mostRecentGoal, {"Battle", "Flee", "FleeDanger"}) || vip.employer->finishedLevel;
}

/// A toilet for the one need, a cash machine for the other.
bool usableMachine(const ObjectReal& object, std::string_view need) {
    const char* machine = need == "UseToilet" ? "Toilet" : "ATMMachine";
    return object.objectName() == machine && !object.destroyed() && object.functional();
}

const char* shopKeeperFor(std::string_view need) {
    if (need == "GetSupplies") {
        return "Shopkeeper";
    }
    // Anything other than supplies or drugs falls through to the bartender, so a new need must be
    // added above or it will be sent there.
    return need == "GetDrugs" ? "DrugDealer" : "Bartender";
}

bool servesVIP(Agent& keeper, Agent& vip, const char* kind) {
    if (keeper.agentName() != kind || keeper.dead() || keeper.prisoner != 0 ||
        keeper.startingChunkRealDescription() == "DeportationCenter") {
        return false;
    }
    // Asks what the VIP and its employer think of the keeper. The keeper's own opinion of them is
    // not consulted.
    for (const Ref<Agent>& judge : {Ref<Agent>(&vip), vip.employer}) {
        const relStatus relation = judge->relationships->GetRelCode(Ref<Agent>(&keeper));
        if (relation == relStatus::Annoyed || relation == relStatus::Hostile) {
            return false;
        }
    }
    return true;
}

/// Whether the need can be met somewhere far enough away to be worth the walk.
bool needStands(Agent& vip, const std::string& need) {
    // openNeed records each need it raises, so the VIP does not ask for the same thing twice.
    if (vip.bodyguardedCompleted.contains(need)) {
        return false;
    }
    const Vec2 here = vip.tr->position().xy();
    if (need == "UseToilet" || need == "UseATM") {
        for (const Ref<ObjectReal>& object : gc->objectRealList) {
            if (usableMachine(*object, need)) {
                return distance(object->tr->position().xy(), here) > kNeedFar;
            }
        }
        return false;
    }
    const char* kind = shopKeeperFor(need);
    // One employed person of the right kind anywhere in the list rules the need out, even if
    // others could serve. This needs a full pass before the search below.
    for (const Ref<Agent>& keeper : gc->agentList) {
        if (keeper->agentName() == kind && keeper->employer) {
            return false;
        }
    }
    for (const Ref<Agent>& keeper : gc->agentList) {
        if (servesVIP(*keeper, vip, kind)) {
            return distance(keeper->tr->position().xy(), here) > kNeedFar;
        }
    }
    return false;
}

void openNeed(Agent& vip) {
    // Set even if no need is found. In that case bodyguardedFilledNeed is still true from needs(),
    // which then stays idle instead of scheduling again.
    vip.bodyguardedNeedTime = -1;
    vip.bodyguardedNeed.clear();
    for (int attempt = 0; attempt < kNeedTries && vip.bodyguardedNeed.empty(); ++attempt) {
        const std::string need = gc->Choose("UseToilet", "GetSupplies", "GetDrugs", "GetDrink", "UseATM");
        if (needStands(vip, need)) {
            vip.bodyguardedNeed = need;
        }
    }
    if (vip.bodyguardedNeed.empty()) {
        return;
    }
    vip.SayDialogue("BodyguardedNeed" + vip.bodyguardedNeed);
    gc->audioHandler->Play(Ref<PlayfieldObject>(&vip), "AgentAnnoyed");
    vip.bodyguardedFilledNeed = false;
    // Patience is measured downwards: the need time goes on falling from -1, and a threshold of
    // -50 gives the VIP about 49 undistracted seconds.
    vip.bodyguardedAnnoyThresholdTime = static_cast<float>(rng::range(-45, -60));
    vip.bodyguardedCompleted.add(vip.bodyguardedNeed);
}

/// A machine whose owner guards it against the VIP is no place for it.
bool guardedAgainst(const ObjectReal& object, Agent& vip) {
    // Only indoor machines can be guarded, so one in the open is free to use whatever its owner
    // thinks.
    if (!gc->tileInfo->IsIndoors(object.tr->position().xy())) {
        return false;
    }
    const Shared<TileData> vipTile = vip.curTileData;
    // A VIP already indoors in the machine's chunk has no threshold left to cross, so the owner is
    // not considered.
    if (vipTile && object.startingChunk() == vipTile->chunkID && gc->tileInfo->IsIndoors(vip.tr->position().xy())) {
        return false;
    }
    for (const Ref<Agent>& owner : gc->agentList) {
        // An owner must match in both chunk and owner ID, and protect property at all. Even a
        // neutral one then keeps the VIP out.
        if (owner->startingChunk() != object.startingChunk() || owner->ownerID != object.owner() ||
            owner->oma->modProtectsProperty() == 0) {
            continue;
        }
        const relStatus relation = owner->relationships->GetRelCode(Ref<Agent>(&vip));
        if (relation == relStatus::Neutral || relation == relStatus::Annoyed || relation == relStatus::Hostile) {
            return true;
        }
    }
    return false;
}

void handOverNeed(Agent& vip, Vec3 place, Ref<ObjectReal> object, Ref<Agent> keeper) {
    // The need's name doubles as the job's name, so it must be copied before bodyguardedNeed is
    // cleared below.
    vip.job = vip.bodyguardedNeed;
    vip.jobCode = Agent::GetJobCode(vip.job);
    vip.start(vip.ChangeJobBig(""), "ChangeJobBig");
    vip.assignedPos = place;
    vip.assignedObject = object;
    vip.assignedAgent = keeper;
    vip.bodyguardedFilledNeed = true;
    vip.bodyguardedNeed.clear();
    // State 1 is a search at any distance and state 2 a trip under way. waitForPlace takes back
    // only state 1, so the trip is not cancelled.
    if (vip.bodyguardedDisobey == 1) {
        vip.bodyguardedDisobey = 2;
    }
    if (keeper && keeper->oma->modProtectsProperty() > 0) {
        vip.agentInteractions->BecomeFriendlyWithAlliesAllInChunk(keeper, Ref<Agent>(&vip));
    }
}

bool placeNeed(Agent& vip) {
    const Vec2 here = vip.tr->position().xy();
    // Normally the employer must lead the VIP to within 6 of a place. A disobedient VIP takes the
    // nearest one wherever it is.
    const bool anyDistance = vip.bodyguardedDisobey == 1;
    float best = 9999;
    if (vip.bodyguardedNeed == "UseToilet" || vip.bodyguardedNeed == "UseATM") {
        Ref<ObjectReal> found;
        for (const Ref<ObjectReal>& object : gc->objectRealList) {
            if (!usableMachine(*object, vip.bodyguardedNeed) || guardedAgainst(*object, vip)) {
                continue;
            }
            const float away = distance(object->tr->position().xy(), here);
            if (away < best && (away < kPlaceNear || anyDistance)) {
                best = away;
                found = object;
            }
        }
        if (found) {
            handOverNeed(vip, found->tr->position(), found, {});
        }
        return static_cast<bool>(found);
    }
    Ref<Agent> found;
    for (const Ref<Agent>& keeper : gc->agentList) {
        if (!servesVIP(*keeper, vip, shopKeeperFor(vip.bodyguardedNeed))) {
            continue;
        }
        const float away = distance(keeper->tr->position().xy(), here);
        if (away < best && (away < kPlaceNear || anyDistance)) {
            best = away;
            found = keeper;
        }
    }
    if (found) {
        handOverNeed(vip, found->tr->position(), {}, found);
    }
    return static_cast<bool>(found);
}

void waitForPlace(Agent& vip) {
    // A disobedient search gets one try. If nothing suitable exists at any distance, the state
    // returns to 0 and the VIP waits again.
    if (vip.bodyguardedNeed.empty() || !placeNeed(vip)) {
        if (vip.bodyguardedDisobey == 1) {
            vip.bodyguardedDisobey = 0;
        }
    }
    // Read after placeNeed, which may just have filled the need through handOverNeed. No more
    // patience is used up then.
    if (vip.bodyguardedFilledNeed) {
        return;
    }
    if (!distracted(vip)) {
        vip.bodyguardedNeedTime -= Time::deltaTime();
    }
    // Patience has run out and a coin decides. Mutiny ends the wait through turnHateful, while
    // disobedience lets placeNeed search without a distance limit on the next call.
    if (vip.bodyguardedNeedTime < vip.bodyguardedAnnoyThresholdTime) {
        if (gc->percentChance(50)) {
            turnHateful(vip);
            vip.SayDialogue("BodyguardedMutiny", {.importantText = true});
            vip.wontFlee = true;
            vip.bodyguardedWantsRevenge = true;
        } else {
            vip.bodyguardedDisobey = 1;
            vip.SayDialogue("BodyguardedDisobey");
            gc->audioHandler->Play(Ref<PlayfieldObject>(&vip), "AgentAnnoyed");
        }
    } else if (vip.bodyguardedNeedTime < vip.bodyguardedAnnoyThresholdTime / 2 && !vip.bodyguardedSecondWarning &&
               !vip.bodyguardedNeed.empty()) {
        // Second reminder at half the patience: with a threshold of -50 it comes once the time
        // drops below -25. The flag keeps it from being repeated every frame.
        vip.SayDialogue("BodyguardedNeed" + vip.bodyguardedNeed + "2");
        gc->audioHandler->Play(Ref<PlayfieldObject>(&vip), "AgentAnnoyed");
        vip.bodyguardedSecondWarning = true;
    }
}

// The value of bodyguardedNeedTime selects the phase: exactly 0 means nothing is scheduled, a
// positive value counts down to a need, and a negative one means that the countdown is over.
void needs(Agent& vip) {
    if (vip.bodyguardedNeedTime == 0) {
        if (vip.bodyguardedWantsRevenge) {
            vip.bodyguardedNeedTime = -1;
            vip.bodyguardedSecondWarning = true;
            vip.bodyguardedAnnoyThresholdTime = static_cast<float>(rng::range(-10, -15));
        } else {
            vip.bodyguardedFilledNeed = true;
            vip.bodyguardedNeed.clear();
            vip.bodyguardedNeedTime = static_cast<float>(rng::range(30, 75) + (vip.bodyguardedNeedNumber > 0 ? 20 : 0));
        }
        if (vip.bodyguardedNeedsTotal == 0) {
            vip.bodyguardedNeedsTotal = rng::range(1, 4);
        }
        vip.bodyguardedNeedNumber += 1;
        return;
    }
    if (vip.bodyguardedNeedTime > 0) {
        if (!distracted(vip)) {
            vip.bodyguardedNeedTime -= Time::deltaTime();
        }
        // A countdown that lands exactly on 0 is not mistaken for the unscheduled phase, because
        // openNeed sets -1 in the same call.
        if (vip.bodyguardedNeedTime <= 0) {
            openNeed(vip);
        }
        return;
    }
    if (!vip.bodyguardedFilledNeed) {
        waitForPlace(vip);
    }
}

}  // namespace

// Expected once per frame for the player in need of arsonists. The cooldown runs even while the
// other conditions forbid a search.
void Agent::ArsonistSelectionUpdate() {
    if (arsonistAppearance > 0) {
        arsonistAppearance -= Time::deltaTime();
    }
    if (needArsonist > 2 || arsonistAppearance > 0 || gc->loadLevel->LevelContainsMayor()) {
        return;
    }
    needArsonistTime += Time::deltaTime();
    if (needArsonistTime < kArsonistTry) {
        return;
    }
    // Restarted before the checks below, so a failed try, for instance because the player is
    // indoors, costs another full 5 seconds.
    needArsonistTime = 0;
    if (gc->tileInfo->IsIndoors(tr->position().xy()) || disappeared() || teleporting || finishedLevel) {
        return;
    }
    // Candidates are collected first and one is changed after the loop, so everyone in reach has a
    // chance and not just the first in the list.
    List<Ref<Agent>> candidates;
    for (const Ref<Agent>& candidate : gc->activeBrainAgentList) {
        if (arsonistCandidate(*candidate, *this)) {
            candidates.add(candidate);
        }
    }
    if (!candidates.empty()) {
        makeArsonist(*candidates[rng::range(0, candidates.size())], *this);
    }
}

// Needs an employer, whose position and state the steps read. Running revenge before needs lets a
// VIP that has just turned hostile drop its need in the same frame.
void Agent::BodyguardedUpdate() {
    fans(*this);
    giveReward(*this);
    revenge(*this);
    needs(*this);
}

void Agent::ResetBodyguarded() {
    // Once the count has reached the total, nothing is cleared and no further need is scheduled.
    // With a total of 1 that is so after the first one. Before any scheduling both are 0, and it
    // returns as well.
    if (bodyguardedNeedNumber >= bodyguardedNeedsTotal) {
        return;
    }
    // Zero sends needs() back to its scheduling phase on the next call. The list of completed
    // needs is kept, so old requests do not return.
    bodyguardedNeedTime = 0;
    bodyguardedAnnoyThresholdTime = 0;
    bodyguardedNeedNumber = 0;
    bodyguardedDisobey = 0;
    bodyguardedFilledNeed = false;
    bodyguardedWantsRevenge = false;
    bodyguardedSecondWarning = false;
    bodyguardedNeed.clear();
}

// Makes peace on all sides: the VIP and its hired people with the boss, then the VIP with the
// players and with everyone on the boss's side.
void Agent::BodyguardedSorryMutiny() {
    const Ref<Agent> boss = employer;
    relationships->SetRel(boss, "Aligned");
    // Must precede the next loop, which looks only at people aligned with or loyal to the boss.
    // The hired ones qualify because of this step.
    for (const Ref<Agent>& hired : gc->agentList) {
        if (hired->employer && hired->employer == Ref<Agent>(this)) {
            hired->relationships->SetRel(boss, "Aligned");
            hired->relationships->SetRelHate(boss, 0);
        }
    }
    for (const Ref<Agent>& other : gc->agentList) {
        if (other->isPlayer != 0) {
            relationships->SetRel(other, "Aligned");
            relationships->SetRelHate(other, 0);
            continue;
        }
        const relStatus towardBoss = other->relationships->GetRelCode(boss);
        if (towardBoss != relStatus::Aligned && towardBoss != relStatus::Loyal) {
            continue;
        }
        // People in someone's employ become loyal, the rest merely neutral. Both directions are
        // set below, since each side keeps its own relationship.
        const std::string peace = other->employer ? "Loyal" : "Neutral";
        if (relationships->GetRelCode(other) != relStatus::Aligned) {
            relationships->SetRel(other, peace);
            relationships->SetRelHate(other, 0);
        }
        const relStatus towardVIP = other->relationships->GetRelCode(this);
        if (towardVIP != relStatus::Aligned && towardVIP != relStatus::Loyal) {
            other->relationships->SetRel(this, peace);
            other->relationships->SetRelHate(this, 0);
        }
    }
    if (bodyguardedWantsRevenge) {
        // Cleared here as well because ResetBodyguarded returns early once the number of needs is
        // used up, which would leave the VIP in revenge.
        bodyguardedWantsRevenge = false;
        SayDialogue("BodyguardedSorryMutiny", {.importantText = true});
        ResetBodyguarded();
    }
}

}  // namespace gorvanth
