// The power box: its blinking, its buttons, and the power cut over its chunk and the chunks around it.
#include "world/objects/machines/power_box.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "hud/quests/quest_marker.h"
#include "world/objects/hazards/conveyor_belt.h"
#include "world/objects/hazards/gas_vent.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<PowerBox> kPowerBox("PowerBox", {.animator = true});

constexpr int kDamageThreshold = 30;
constexpr float kBlinkTime = 0.2f;
constexpr float kShutDownTime = 2;
// Length of one chunk's side in world units. chunksAround steps by this much to land in the
// neighbours, so it has to match the real chunk size: a longer step could jump over a chunk, a
// shorter one could stay in the same one.
constexpr float kChunkSide = 10.24f;

// Shared by onCreate and RecycleAwake, so that a reused box starts with the same settings as a new
// one.
void setBoxVars(PowerBox& box) {
    box.setInteractable(true);
    box.setHackable(true);
    box.customShadow = true;
    box.electronic = true;
    box.canChargeRobot = true;
    box.animates = true;
    box.hasUpdate = true;
    box.canExplosiveStimulate = true;
    box.noStrikesIfDestroyed = true;
    box.noStrikesIfHit = true;
    box.breakForAthleteQuest = true;
    box.pickUppable = false;
    box.setDamageThreshold(kDamageThreshold);
    box.ambientAudio = "PowerBox";
}

/// The box's chunk, then the up to eight around it, each once.
List<int> chunksAround(Vec2 p) {
    constexpr float d = kChunkSide;
    // The box's own position, then eight points one chunk side away along x, y or both. From (15,
    // 15) the third point is (25.24, 4.76), the same offset inside the chunk diagonally next to
    // it.
    const Vec2 points[] = {{p.x, p.y},     {p.x + d, p.y + d}, {p.x + d, p.y - d},
                           {p.x + d, p.y}, {p.x - d, p.y + d}, {p.x - d, p.y - d},
                           {p.x - d, p.y}, {p.x, p.y + d},     {p.x, p.y - d}};
    List<int> chunks;
    for (const Vec2& point : points) {
        const int chunk = gc->tileInfo->GetTileData(point)->chunkID;
        // ID 0 is never added, and a point in a chunk already listed adds nothing, so the list can
        // hold fewer than nine entries.
        if (chunk != 0 && !chunks.contains(chunk)) {
            chunks.add(chunk);
        }
    }
    return chunks;
}

// Machines and vents are matched by the chunk they started in, belts by the tile they stand on
// now. What is already off is passed over, so two boxes can cut the same chunk without harm.
void cutPower(int chunk) {
    gc->tileInfo->TurnOffLights(chunk, true);
    // Indexed, with the size read again on each pass and the object held in its own Ref:
    // MakeNonFunctional is virtual, and an override that changed the list could break a range
    // loop.
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> object = gc->objectRealList[index];
        // powerBoxShutDown brings in objects that are not electronic. The box that started the cut
        // is skipped, since ShutDown has already cleared its functional flag.
        if (!object || object->startingChunk() != chunk || !object->functional() ||
            !(object->electronic || object->powerBoxShutDown)) {
            continue;
        }
        // One machine that fails to switch off must not keep the others on.
        guarded("Error in PowerBox.ShutDown: ", object, [&] { object->MakeNonFunctional(nullptr); });
    }
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() != "GasVent" || object->startingChunk() != chunk) {
            continue;
        }
        const Ref<GasVent> vent = object.as<GasVent>();
        if (vent->constantSpew() && !vent->stoppedGas()) {
            vent->TurnOffGas();
        }
    }
    for (const Ref<ConveyorBelt>& belt : gc->conveyorBeltList) {
        if (belt && belt->functional() && gc->tileInfo->GetTileData(belt->node()->position().xy())->chunkID == chunk) {
            belt->TurnOff();
        }
    }
}

}  // namespace

void PowerBox::onCreate() {
    ObjectReal::onCreate();
    setBoxVars(*this);
}

void PowerBox::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setBoxVars(*this);
}

void PowerBox::RevertAllVars() {
    ObjectReal::RevertAllVars();
    chunksAffected.clear();
    animateSpriteID = 0;
    animateSpriteID2 = 0;
}

void PowerBox::onStart() {
    ObjectReal::onStart();
    // RevertAllVars zeroes these IDs, so a reused box needs this lookup again before ObjectUpdate
    // swaps sprites.
    if (spr) {
        animateSpriteID = spr->spriteIdOf("PowerBox");
        animateSpriteID2 = spr->spriteIdOf("PowerBox2");
    }
    start(StartLate(), "StartLate");
}

Routine PowerBox::StartLate() {
    co_await machines::WaitForSetupMore(this);
    // Tested after the wait, not before: a box cut off while setup was going on must not start its
    // sound.
    if (functional()) {
        start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    }
}

void PowerBox::ObjectUpdate() {
    if (destroying || !activeObject || notInOriginalLocation || !spawnedShadow || !onCamera) {
        return;
    }
    animationCountdown -= Time::deltaTime();
    if (animationCountdown > 0) {
        return;
    }
    // With power, the sprites swap about every 0.2 seconds. Without power the box can still go
    // from frame 0 to frame 1 but not back, so a dead box comes to rest on animateSpriteID2.
    if (animationFrame == 0) {
        ChangeSpriteByID(animateSpriteID2);
        animationFrame = 1;
    } else if (functional()) {
        ChangeSpriteByID(animateSpriteID);
        animationFrame = 0;
    }
    animationCountdown = kBlinkTime;
}

// Use

void PowerBox::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBroken() || machines::turnAwayWithoutTechSkill(*this, agent)) {
        return;
    }
    ShowObjectButtons();
}

void PowerBox::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void PowerBox::DetermineButtons() {
    ObjectReal::DetermineButtons();
    if (!machines::usingFar(*this)) {
        machines::addButton(*this, "ShutDownPowerBox");
        return;
    }
    machines::addButton(*this, "HackPowerBox");
    machines::addHackExplode(*this);
}

void PowerBox::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "ShutDownPowerBox") {
        // Returns without StopInteraction: the interaction has to last through the two seconds of
        // the operation, and FinishedOperating closes it.
        start(Operating(interactingAgent, nullptr, kShutDownTime, true, "ShuttingDown"));
        return;
    }
    if (buttonText == "HackPowerBox") {
        ShutDown();
    }
    StopInteraction();
}

void PowerBox::FinishedOperating() {
    ObjectReal::FinishedOperating();
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
        return;
    }
    // The same string that PressedButton gave to Operating; the two have to stay equal. A client
    // does not cut the power here but sends "ShutDown", which ObjectAction handles.
    if (operatingBarType == "ShuttingDown") {
        if (gc->serverPlayer) {
            ShutDown();
        } else {
            machines::askHost(*this, interactingAgent, "ShutDown");
        }
        StopInteraction();
    }
}

void PowerBox::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                            Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // If noMoreObjectActions is set by now, the action is not handled here. The flag is cleared on
    // the way out so that the next action starts fresh.
    if (!noMoreObjectActions && myAction == "ShutDown") {
        ShutDown();
    }
    noMoreObjectActions = false;
}

// The power cut

void PowerBox::ShutDown() {
    if (!functional()) {
        return;
    }
    // Cleared before the cut, which covers this box's own chunk too. Two boxes in reach of each
    // other cannot loop: when the second one's cut comes back to the first, it finds it already
    // off.
    setFunctional(false);
    DestroyLightReal();
    gc->audioHandler->Play(this, "SecurityShutdown");
    gc->audioHandler->StopSoundsOnDeath(this);
    ObjectReal::MakeNonFunctional(nullptr);
    for (const int chunk : chunksAround(tr->position().xy())) {
        if (!chunksAffected.contains(chunk)) {
            chunksAffected.add(chunk);
        }
    }
    for (int index = 0; index < chunksAffected.size(); ++index) {
        cutPower(chunksAffected[index]);
    }
    if (nonQuestObjectMarker) {
        nonQuestObjectMarker->DestroyMe();
        nonQuestObjectMarker = {};
    }
}

void PowerBox::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    // A cut from a neighbouring box arrives here as well, so a shutdown can spread from box to
    // box. When ShutDown has already run, nothing more happens.
    if (functional()) {
        ShutDown();
    }
}

void PowerBox::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void PowerBox::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    // Done before the base call, while the box's position and marker can still be used. If the box
    // was shut down earlier, this returns at once.
    ShutDown();
    ObjectReal::DestroyMe(damagerObject);
}

}  // namespace gorvanth
