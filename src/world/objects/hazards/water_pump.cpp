// The water pump: a dose put into it goes into its lake, or into the pools of its chunk.
#include "world/objects/hazards/water_pump.h"

#include "agents/ai/danger.h"
#include "audio/audio_handler.h"
#include "level/chunk.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "progression/skin_quests.h"
#include "progression/unlocks.h"
#include "world/objects/hazards/dosing_machine.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/hazards/water.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Carries a dose from an agent's inventory into water. On start the pump may remove itself from
// beside water that is already dosed, and on some levels it gathers pools into lakeList, while
// lake is a single link that takes precedence over them. FinishedOperating uses up one of the
// inserted item. The host doses the water there and then, whereas a client sends a request that
// reaches the host's pump as ObjectAction. The pump's own SpreadPoisonStart just animates the
// machine.
const ObjectTemplate<WaterPump> kWaterPump("WaterPump", {.animator = true});

constexpr int kDamageThreshold = 30;
constexpr int kParkTheme = 2;

// With streaming, the wait is for the pump's own chunk rather than the whole level. The pump is
// tested again each frame, so an emptied reference ends the wait too.
Routine waitForLevelOrChunk(Ref<WaterPump> pump) {
    while (pump && !(gc->streamingWorld
                         ? gc->streamingWorldController->StreamingLoaded(pump->startingChunk(), pump->startingChunkReal)
                         : gc->loadComplete)) {
        co_await nextFrame();
    }
}

/// Doses the pump's lake, or else each pool of its chunk. True when there was a pool to dose.
bool doseLakes(WaterPump& pump, const Shared<InvItem>& item, Ref<Agent> causer) {
    // A linked lake takes the whole dose and the pool list is ignored. The false result keeps
    // FinishedOperating from spawning its chunk-sized danger zone.
    if (pump.lake) {
        pump.lake->SpreadPoisonStart(item, false, causer);
        return false;
    }
    for (const Ref<Water>& pool : pump.lakeList) {
        pool->SpreadPoisonStart(item, false, causer);
    }
    return !pump.lakeList.empty();
}

}  // namespace

void WaterPump::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void WaterPump::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

void WaterPump::SetVars() {
    shiftTowardWalls = true;
    destroyIfBetweenWalls = true;
    pickUppable = true;
    setDamageThreshold(kDamageThreshold);
    customShadow = true;
}

void WaterPump::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // A recycled pump must not dose the water of its former place, so both links go, and a search
    // still waiting for the level is stopped below.
    lake = {};
    lakeList.clear();
    machines::putBackRealSprite(*this);
    stopAllRoutines();
}

void WaterPump::onStart() {
    ObjectReal::onStart();
    start(RemoveIfNextToObject(), "RemoveIfNextToObject");
    if (gc->serverPlayer && gc->levelTheme == kParkTheme) {
        start(RemoveIfNearPoisonLake(), "RemoveIfNearPoisonLake");
    }
    // Unlike the removal above, this search has no host test, so clients fill lakeList as well.
    if (gc->levelTheme == 4 || gc->levelTheme == 5 || (startingChunkReal && startingChunkReal->userCreated)) {
        start(FindPools(), "FindPools");
    }
}

Routine WaterPump::RemoveIfNearPoisonLake() {
    co_await waitForLevelOrChunk(this);
    const Vec2 at = tr->position().xy();
    // Tests nine points one hazards::kTile apart: the pump's own position and the eight around it.
    // The first water that already holds an effect removes the pump and ends the search.
    for (const float dx : {-hazards::kTile, 0.0f, hazards::kTile}) {
        for (const float dy : {-hazards::kTile, 0.0f, hazards::kTile}) {
            const Ref<Water> water = gc->tileInfo->GetTileData(at + Vec2{dx, dy})->waterReal;
            if (water && !water->effectContents.empty()) {
                RemoveMe();
                co_return;
            }
        }
    }
}

Routine WaterPump::FindPools() {
    co_await waitForLevelOrChunk(this);
    for (const Ref<Water>& water : gc->watersList) {
        // With wasLevelEditingChunk set, all the listed water is taken; otherwise a pool must
        // share the pump's starting chunk. The link back holds one pump, so the last to claim a
        // pool keeps it.
        if (water && (gc->wasLevelEditingChunk || water->startingChunk() == startingChunk())) {
            lakeList.addOnce(water);
            water->waterPump = this;
        }
    }
}

// Use

void WaterPump::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    dosing::offerInsert(*this, agent);
}

void WaterPump::DetermineButtons() {
    ObjectReal::DetermineButtons();
    machines::addButton(*this, "InsertItem");
}

void WaterPump::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    dosing::pressedInsertButton(*this, buttonText);
}

bool WaterPump::UseItemOnObject(Shared<InvItem> item, int /*slotNum*/, std::string combineType,
                                std::string /*useOnType*/) {
    return dosing::useItemOn(*this, item, combineType, "PollutingWater");
}

bool WaterPump::playerHasUsableItem(const Shared<InvItem>& myItem) {
    return dosing::usable(myItem);
}

void WaterPump::FinishedOperating() {
    ObjectReal::FinishedOperating();
    const Ref<Agent> agent = operatingAgent ? operatingAgent : interactingAgent;
    const Shared<InvItem> item = operatingItem;
    // Without both an agent and an item, nothing is used up and no water is dosed.
    if (!agent || !item) {
        StopInteraction();
        return;
    }
    agent->inventory->SubtractFromItemCount(item, 1);
    if (item->invItemName == "ResurrectionShampoo") {
        if (agent->localPlayer) {
            gc->unlocks->DoUnlockEarly("PutResurrectionInWater", "Extra");
        }
        if (gc->playerAgent && gc->playerAgent->agentName() == "Soldier" && agent->isPlayer > 0) {
            SkinQuests::Instance()->AddSkinQuestPoint("Soldier", 1, "降魔天神", 2);
        }
    }
    if (gc->serverPlayer) {
        // True means that pools, not a lake, were dosed. The zone is spawned on the first pool but
        // is meant for the chunk, so it moves to the chunk's position, or to the pump's if there
        // is no chunk.
        if (doseLakes(*this, item, agent)) {
            const Ref<Water> firstPool = lakeList.first();
            if (const Ref<Danger> zone = gc->spawnerMain->SpawnDanger(firstPool, "Water", "ChunkSize")) {
                const Vec2 chunkAt = startingChunkReal ? startingChunkReal->chunkPos : tr->position().xy();
                zone->node()->setPositionXY(chunkAt);
                zone->curPosition = chunkAt;
            }
        }
    } else {
        dosing::askHostToInsert(*this, interactingAgent, *item);
    }
    // Runs on host and client alike, so a client's machine moves without waiting for the host.
    SpreadPoisonStart(item, false);
    gc->audioHandler->Play(this, "PolluteWater");
    StopInteraction();
}

// The host rebuilds a client's item and doses the water with it. A request without its agent, or for anything that
// is not a syringe, a cocktail or a drug, does nothing.
void WaterPump::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                             Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions && causerAgent) {
        const Shared<InvItem> item = dosing::rebuiltItem(myAction, extraString);
        if (dosing::usable(item) || dosing::carriesContents(*item)) {
            doseLakes(*this, item, causerAgent);
            SpreadPoisonStart(item, false);
        }
    }
    noMoreObjectActions = false;
}

// Leaves the water untouched and ignores doClean; the dose itself is doseLakes' work. A null item
// plays no animation.
void WaterPump::SpreadPoisonStart(Shared<InvItem> item, bool /*doClean*/) {
    if (item) {
        PlayAnim("MachineOperate", interactingAgent);
    }
}

void WaterPump::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
