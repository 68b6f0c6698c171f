// The satellite dish: tampering with it by wrench or hack, and the two broadcasts that a computer sends through it.
#include "world/objects/machines/satellite_dish.h"

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult.h"
#include "net/object_mult_object.h"
#include "progression/skill_points.h"
#include "progression/unlocks.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<SatelliteDish> kSatelliteDish("SatelliteDish", {.animator = true});

constexpr int kDamageThreshold = 30;
constexpr int kWrenchCost = 30;
constexpr float kTamperTime = 2;
constexpr float kTile = 0.64f;
constexpr float kOneAndAHalfChunks = 15.36f;
constexpr float kHalfChunk = 8;
constexpr float kHappyReach = 24;
/// How many tiles out the search for a free tile goes when every side of the dish is walled in.
constexpr int kFreeTileSearch = 12;

// Called after the base class from both onCreate and RecycleAwake, so a dish that is taken back
// into use gets the same values as a new one. Among them is setInteractable(true), which undoes
// the false that AdjustSatellite leaves.
void setDishVars(SatelliteDish& dish) {
    dish.setDamageThreshold(kDamageThreshold);
    dish.customShadow = true;
    dish.setFireProof(true);
    dish.electronic = true;
    dish.canChargeRobot = true;
    dish.canExplosiveStimulate = true;
    dish.dontDestroyImmediateOnClient = true;
    dish.setInteractable(true);
    dish.aimAtObject = true;
    dish.setHackable(true);
}

// Looks at the wall alone, so a tile that is taken up by something else still counts as free. The
// result of GetTileData is used directly, which means it has to yield a tile for positions up to
// 12 tiles from the dish.
bool freeTile(Vec2 position) {
    return gc->tileInfo->GetTileData(position)->wallMaterial == wallMaterialType::None;
}

/// Beside the dish if any side is open, else the nearest open tile around it.
Vec2 alienArrival(Vec2 here) {
    // The first open side wins, in the order -y, +y, +x, -x. For a dish at (10, 10) with only the
    // two x sides open, the alien arrives at (10.64, 10).
    for (const Vec2 offset : {Vec2(0, -kTile), Vec2(0, kTile), Vec2(kTile, 0), Vec2(-kTile, 0)}) {
        if (freeTile(here + offset)) {
            return here + offset;
        }
    }
    // Walled in on all four sides: the world's origin would put the alien outside the level.
    for (int ring = 1; ring <= kFreeTileSearch; ++ring) {
        Vec2 best;
        float bestDistance = 0;
        bool found = false;
        // The loops walk the square from -ring to +ring, and the test on the larger of the two
        // offsets keeps just its rim. On ring 2, the offset (1, 0) is skipped because ring 1 has
        // covered it, while (2, 0) and (2, 2) are tried.
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) {
                    continue;
                }
                const Vec2 candidate = here + Vec2(static_cast<float>(dx) * kTile, static_cast<float>(dy) * kTile);
                const float away = distance(here, candidate);
                // The found flag lets the first open tile in, since bestDistance starts at 0 and
                // no distance is below that. Within a ring a straight tile beats a corner: on ring
                // 2 that is 1.28 against about 1.81. On a tie the earlier candidate stays.
                if (freeTile(candidate) && (!found || away < bestDistance)) {
                    best = candidate;
                    bestDistance = away;
                    found = true;
                }
            }
        }
        if (found) {
            return best;
        }
    }
    // With no open tile within 12 rings, or 7.68 units along an axis, the dish's own position is
    // the answer, so the caller gets a point inside the level even then.
    return here;
}

}  // namespace

void SatelliteDish::onCreate() {
    ObjectReal::onCreate();
    setDishVars(*this);
}

void SatelliteDish::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setDishVars(*this);
}

void SatelliteDish::RevertAllVars() {
    ObjectReal::RevertAllVars();
    chunksAffected.clear();
    // The three replicated flags are reset through getter and setter pairs, and a setter is called
    // only where its flag is true. A flag that is already false is thus not written again. A new
    // replicated flag needs its own pair here, or it would survive into the next use of the
    // object.
    for (auto [get, set] : {std::pair{&SatelliteDish::adjustedSatellite, &SatelliteDish::setAdjustedSatellite},
                            std::pair{&SatelliteDish::broadcasted, &SatelliteDish::setBroadcasted},
                            std::pair{&SatelliteDish::broadcastedHappy, &SatelliteDish::setBroadcastedHappy}}) {
        if ((this->*get)()) {
            (this->*set)(false);
        }
    }
}

void SatelliteDish::onStart() {
    ObjectReal::onStart();
    // The sprite and collider are shifted only when the world is not streamed; in a streamed world
    // they keep the placement they came with. Both references may be empty, hence the separate
    // tests.
    if (!gc->streamingWorld) {
        if (spr) {
            spr->node()->setLocalPosition({0, 0.16f, 0});
        }
        if (objectCollider) {
            objectCollider->setOffset({0, 0.04f});
            objectCollider->setSize({0.96f, 0.32f});
        }
    }
    MinimapDisplay();
}

// Use

void SatelliteDish::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    // For an agent at the dish, DetermineButtons below adds a button only if there is a wrench,
    // the dish is not yet adjusted and startedFlashing is false. With an empty list the
    // interaction is closed at once, and the agent comments on it unless startedFlashing is set.
    if (buttons.empty()) {
        if (!startedFlashing) {
            agent->SayDialogue("CantOperateSatelliteDish");
        }
        StopInteraction();
        return;
    }
    ShowObjectButtons();
}

void SatelliteDish::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void SatelliteDish::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // Remote use returns early, so the wrench is not offered from afar. The explode option is
    // added even when the dish has already been adjusted.
    if (machines::usingFar(*this)) {
        if (!adjustedSatellite()) {
            machines::addButton(*this, "AdjustSatellite");
        }
        machines::addHackExplode(*this);
        return;
    }
    const Shared<InvItem> wrench = interactingAgent->inventory->FindItem("Wrench");
    if (wrench && !adjustedSatellite() && !startedFlashing) {
        // The label shows what the wrench has left and what the job costs: a count of 80 reads "
        // (80) -30". The 30 is plain text here, so it has to be changed together with kWrenchCost.
        machines::addButton(*this, "UseWrenchToAdjustSatellite", " (" + std::to_string(wrench->invItemCount) + ") -30");
    }
}

void SatelliteDish::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> agent = interactingAgent;
    if (buttonText == "UseWrenchToAdjustSatellite") {
        // Returns without StopInteraction because the work has only begun. FinishedOperating
        // closes the interaction once the bar is full, and it still needs interactingAgent until
        // then.
        start(Operating(agent, agent->inventory->FindItem("Wrench"), kTamperTime, true, "Tampering"));
        return;
    }
    if (buttonText == "AdjustSatellite") {
        AdjustSatellite(agent);
    }
    StopInteraction();
}

void SatelliteDish::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
        return;
    }
    if (operatingItem && operatingItem->invItemName == "Wrench") {
        // UseWrenchToAdjustSatellite takes no argument and reads interactingAgent, so it has to
        // run while the interaction is still open.
        UseWrenchToAdjustSatellite();
        StopInteraction();
    }
}

void SatelliteDish::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                 Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // The action names below are the strings that this class hands to askHost, so both ends must
    // be renamed together. When noMoreObjectActions is set, the dish's own handling is skipped for
    // this one call, and the reset at the end lets the next call through.
    if (!noMoreObjectActions) {
        if (myAction == "UseWrenchToAdjustSatellite") {
            // The wrench method finds its agent in interactingAgent, which may be empty when the
            // request comes in from elsewhere. The causer fills the gap but does not replace an
            // agent who is already there.
            if (!interactingAgent) {
                interactingAgent = causerAgent;
            }
            UseWrenchToAdjustSatellite();
        } else if (myAction == "AdjustSatellite") {
            AdjustSatellite(causerAgent);
        } else if (myAction == "SatelliteBroadcast") {
            SatelliteBroadcast();
        } else if (myAction == "SatelliteBroadcastHappy") {
            SatelliteBroadcastHappy();
        }
    }
    noMoreObjectActions = false;
}

bool SatelliteDish::playerHasUsableItem(const Shared<InvItem>& myItem) {
    return myItem->invItemName == "Wrench";
}

// Tampering

void SatelliteDish::UseWrenchToAdjustSatellite() {
    const Ref<Agent> agent = interactingAgent;
    // A client changes neither the dish nor the wrench. It passes the request on and leaves the
    // adjusting, the cost and the points to the host.
    if (!gc->serverPlayer) {
        gc->playerAgent->SetCheckUseWithItemsAgain(this);
        machines::askHost(*this, agent, "UseWrenchToAdjustSatellite");
        return;
    }
    AdjustSatellite(agent);
    // Without an agent the dish is still adjusted, but nobody pays or earns points. The wrench is
    // looked up afresh because it may have left the inventory during the work; in that case the
    // points are still given.
    if (agent) {
        if (const Shared<InvItem> wrench = agent->inventory->FindItem("Wrench")) {
            agent->inventory->SubtractFromItemCount(wrench, kWrenchCost);
        }
        agent->skillPoints->AddPoints("TamperSatelliteDishPoints");
    }
    gc->playerAgent->SetCheckUseWithItemsAgain(this);
}

void SatelliteDish::AdjustSatellite(Ref<Agent> causerAgent) {
    if (!gc->serverPlayer) {
        // The agent who is using the dish takes precedence, and the causer is passed on only if
        // there is none.
        machines::askHost(*this, interactingAgent ? interactingAgent : causerAgent, "AdjustSatellite");
        return;
    }
    gc->audioHandler->Play(this, "SatelliteAdjust");
    setAdjustedSatellite(true);
    machines::useUpHack(*this, causerAgent);
    // Adjusting is a one-time act, so the dish stops taking interactions until setDishVars runs
    // again.
    setInteractable(false);
}

// Broadcasts

void SatelliteDish::SatelliteBroadcast() {
    if (!gc->serverPlayer) {
        machines::askHost(*this, interactingAgent, "SatelliteBroadcast");
        setBroadcasted(true);
        return;
    }
    // Only an adjusted dish brings the alien and the unlock. The flag and the sound follow in
    // either case, so broadcasted() says that a broadcast took place, not that an alien came. The
    // method does not read that flag itself, so a second call on an adjusted dish spawns another
    // alien.
    if (adjustedSatellite()) {
        const Vec2 at = alienArrival(tr->position().xy());
        gc->spawnerMain->SpawnAgent(Vec3(at, tr->position().z), this, "Alien", {.spawnType = "SatelliteDish"});
        gc->unlocks->DoUnlockEarly("FoundAlien", "Extra");
        if (gc->multiplayerMode) {
            gc->playerAgent->objectMult->RpcUnlockAllEarly("FoundAlien", "Extra");
        }
    }
    setBroadcasted(true);
    gc->audioHandler->Play(this, "SatelliteBroadcast");
}

void SatelliteDish::SatelliteBroadcastHappy() {
    if (!gc->serverPlayer) {
        machines::askHost(*this, interactingAgent, "SatelliteBroadcastHappy");
        setBroadcastedHappy(true);
        return;
    }
    const Vec2 p = tr->position().xy();
    constexpr float d = kOneAndAHalfChunks;
    constexpr float h = kHalfChunk;
    // Thirteen sample points find the chunks around the dish: its own position, four corners and
    // eight points between them. For a dish at (20, 20) they include (35.36, 35.36), (35.36, 28)
    // and (28, 35.36).
    const Vec2 points[] = {{p.x, p.y},         {p.x + d, p.y + d}, {p.x + d, p.y - d}, {p.x - d, p.y + d},
                           {p.x - d, p.y - d}, {p.x + d, p.y + h}, {p.x + d, p.y - h}, {p.x - d, p.y + h},
                           {p.x - d, p.y - h}, {p.x + h, p.y + d}, {p.x - h, p.y + d}, {p.x + h, p.y - d},
                           {p.x - h, p.y - d}};
    for (const Vec2& point : points) {
        const int chunk = gc->tileInfo->GetTileData(point)->chunkID;
        // Several points can fall into one chunk, and the contains test keeps it from being
        // entered twice. Chunk 0 is left out, and agents who have it as their starting chunk are
        // handled by distance further down.
        if (chunk != 0 && !chunksAffected.contains(chunk)) {
            chunksAffected.add(chunk);
        }
    }
    for (const int chunk : chunksAffected) {
        for (int index = 0; index < gc->agentList.size(); ++index) {
            // The chunk an agent started in decides, not where it stands now. As the chunks are
            // unique, no agent is matched twice by this pass.
            if (gc->agentList[index]->startingChunk() == chunk) {
                MakeAgentHappy(gc->agentList[index]);
            }
        }
    }
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> agent = gc->activeBrainAgentList[index];
        // Agents with starting chunk 0 cannot match above, so they are reached if they are less
        // than 24 units away. One at exactly 24 is left alone.
        if (agent->startingChunk() == 0 && distance(agent->curPosition, curPosition) < kHappyReach) {
            MakeAgentHappy(agent);
        }
    }
    setBroadcastedHappy(true);
    gc->audioHandler->Play(this, "SatelliteBroadcast");
}

// Changes only how myAgent regards the others, not how they regard it. The others that count are
// players and agents with an employer, so feelings between two ordinary agents stay as they were.
void SatelliteDish::MakeAgentHappy(Ref<Agent> myAgent) {
    for (const Ref<Agent>& other : gc->agentList) {
        if (other == myAgent || (other->isPlayer == 0 && !other->hasEmployer)) {
            continue;
        }
        // Hatred withstands the broadcast, and "Aligned" and "Loyal" are kept rather than
        // overwritten. Whatever else the relationship was becomes "Friendly".
        if (!oneOf(myAgent->relationships->GetRel(other), {"Hateful", "Aligned", "Loyal"})) {
            myAgent->relationships->SetRel(other, "Friendly");
        }
    }
}

// Breaking

void SatelliteDish::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void SatelliteDish::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

// Streamed chunks and replicated state

void SatelliteDish::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // Each flag has its own list, and LoadWorldData must read them back in the same assignment.
    // Swapping two lists on one side would, for example, turn an adjusted dish into one that has
    // already broadcast.
    worldData->boolList[elementPosition] = hackable();
    worldData->boolList2[elementPosition] = adjustedSatellite();
    worldData->boolList3[elementPosition] = broadcasted();
    worldData->boolList4[elementPosition] = broadcastedHappy();
}

void SatelliteDish::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setHackable(worldData->boolList[elementPosition]);
    setAdjustedSatellite(worldData->boolList2[elementPosition]);
    setBroadcasted(worldData->boolList3[elementPosition]);
    setBroadcastedHappy(worldData->boolList4[elementPosition]);
}

// The flags live in numbered slots of ora: bool1 for adjusted, bool2 for the broadcast and bool3
// for the happy one. ora must exist before any of these accessors is called, and a further flag
// needs a slot of its own.
bool SatelliteDish::adjustedSatellite() const {
    return ora->bool1();
}

void SatelliteDish::setAdjustedSatellite(bool value) {
    ora->setBool1(value);
}

bool SatelliteDish::broadcasted() const {
    return ora->bool2();
}

void SatelliteDish::setBroadcasted(bool value) {
    ora->setBool2(value);
}

bool SatelliteDish::broadcastedHappy() const {
    return ora->bool3();
}

void SatelliteDish::setBroadcastedHappy(bool value) {
    ora->setBool3(value);
}

}  // namespace gorvanth
