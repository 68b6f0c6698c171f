// The gas vent: its releases, the endless gas of a fumigated chunk and the turning off of it.
#include "world/objects/hazards/gas_vent.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "weapons/gas.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<GasVent> kGasVent("GasVent", {.shape = kTileShape, .collider = ObjectCollider::Trigger});

constexpr int kFumigationTheme = 1;

// Collects the objects of one kind in the given object's chunk, including that object itself if
// its name matches. The result is a separate list, so callers can remove objects while they walk
// through it.
List<Ref<ObjectReal>> sameChunk(const ObjectReal& object, std::string_view kind) {
    List<Ref<ObjectReal>> found;
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> other = gc->objectRealList[index];
        if (other && other->objectName() == kind && other->startingChunk() == object.startingChunk()) {
            found.add(other);
        }
    }
    return found;
}

/// The draw is made once per chunk, by the first vent that gets here, for all of them.
void drawFumigation(GasVent& vent) {
    // Seeded just before the draw, so that the outcome does not depend on earlier random calls.
    machines::seedForObject(vent);
    const bool yes = gc->rnd->RandomSelect("FumigatingHideout", "Scenarios") == "Yes";
    for (const Ref<ObjectReal>& other : sameChunk(vent, "GasVent")) {
        const Ref<GasVent> otherVent = other.as<GasVent>();
        if (yes) {
            otherVent->setConstantSpew(true);
        }
        // Set for a "No" as well, or the next vent of the chunk would draw again in StartLate and
        // could get a different answer.
        otherVent->fumigationSelected = true;
    }
    if (!yes) {
        return;
    }
    for (const std::string_view kind : {"Turret", "SecurityCam"}) {
        for (const Ref<ObjectReal>& other : sameChunk(vent, kind)) {
            other->RemoveMe();
        }
    }
}

/// The people of a fumigated chunk wear gas masks.
void handOutGasMasks(const GasVent& vent) {
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> agent = gc->agentList[index];
        if (!agent || agent->startingChunk() != vent.startingChunk()) {
            continue;
        }
        const Ref<InvDatabase> inventory = agent->inventory;
        // Headgear already worn is destroyed before the mask is equipped. Agents with a bare head
        // take the shorter way of a starting head piece.
        if (inventory->equippedArmorHead && !inventory->equippedArmorHead->IsEmpty()) {
            if (const Shared<InvItem> worn = inventory->FindItem(inventory->equippedArmorHead->invItemName)) {
                inventory->DestroyItem(worn);
            }
            const Shared<InvItem> mask = makeShared<InvItem>();
            mask->invItemName = "GasMask";
            // Needs the item name set first, and has to run before initCount is read for the count
            // on the next line.
            mask->SetupDetails(false);
            mask->invItemCount = mask->initCount;
            inventory->EquipArmorHead(inventory->AddItem(mask), false);
        } else {
            inventory->AddStartingHeadPiece2("GasMask");
        }
    }
}

// Settles on one gas for the chunk. The first vent finds nothing, draws for instance "Slow" and
// stores it as its initial contents; a later vent finds "Slow" there and copies it. Only the
// drawing vent reaches handOutGasMasks, so the masks are given out once.
void fillFumigationContents(GasVent& vent) {
    if (!vent.initialContents().empty()) {
        vent.contents.add(vent.initialContents());
        return;
    }
    for (const Ref<ObjectReal>& other : sameChunk(vent, "GasVent")) {
        const std::string& effect = other.as<GasVent>()->initialContents();
        if (!effect.empty()) {
            vent.contents.add(effect);
        }
    }
    if (!vent.contents.empty()) {
        // Another vent has already made the draw, and with it handed out the masks.
        return;
    }
    machines::seedForObject(vent);
    vent.setInitialContents(gc->Choose("Poisoned", "Slow", "Acid", "Weak", "Confused"));
    vent.contents.add(vent.initialContents());
    handOutGasMasks(vent);
}

}  // namespace

void GasVent::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void GasVent::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

void GasVent::SetVars() {
    OnFloor = true;
    setInteractable(false);
    bulletsCanPass = true;
    meleeCanPass = true;
    setDamageAccumulates(false);
    noInterest = true;
    setNoLight(true);
    setFireProof(true);
    syringe = {};
    ambientAudio = "GasConstant";
}

void GasVent::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Each getter is paired with its setter, so a flag is written only if it is set. A new
    // replicated flag needs a pair here, or it would survive recycling.
    for (auto [get, set] : {std::pair{&GasVent::releasedGas, &GasVent::setReleasedGas},
                            std::pair{&GasVent::stoppedGas, &GasVent::setStoppedGas},
                            std::pair{&GasVent::constantSpew, &GasVent::setConstantSpew}}) {
        if ((this->*get)()) {
            (this->*set)(false);
        }
    }
    contents.clear();
    if (!initialContents().empty()) {
        setInitialContents("");
    }
    syringe = {};
    fumigationSelected = false;
}

void GasVent::onStart() {
    ObjectReal::onStart();
    if (gc->serverPlayer) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(tr->position().xy());
        // Only the server tests the ground, and it does so before StartLate can draw a fumigation
        // or release gas.
        if (tile->dangerousToWalk || tile->conveyorBelt || tile->hole) {
            RemoveMe();
            return;
        }
    }
    if (!node()->activeSelf()) {
        node()->setActive(true);
    }
    start(StartLate(), "StartLate");
}

Routine GasVent::StartLate() {
    co_await machines::WaitForSetupMore(this);
    // fumigationSelected may already be true because another vent of the chunk made the draw. That
    // vent has then also set this one's constantSpew if the answer was "Yes".
    if (gc->serverPlayer && !fumigationSelected && gc->levelTheme == kFumigationTheme &&
        oneOf(startingChunkRealDescription(), {"Hideout", "Factory"})) {
        drawFumigation(*this);
    }
    // Checked apart from the draw, since the flag may come from another vent. The contents must be
    // filled before Operate, which does nothing with an empty list.
    if (constantSpew() && gc->serverPlayer) {
        fillFumigationContents(*this);
        setReleasedGas(true);
        Operate({});
    }
}

// Releases

void GasVent::Operate(Ref<Agent> myAgent) {
    // The gas is named after its first effect: a vent with nothing in it has nothing to release.
    if (contents.empty()) {
        return;
    }
    const Ref<Gas> gas = gc->spawnerMain->SpawnGas(this, tr->position(), contents, myAgent);
    if (gas) {
        gas->syringe = syringe;
        if (!constantSpew()) {
            gc->audioHandler->Play(this, "GasSpawn");
        } else {
            // An endless release brings the constant ambient sound in place of the single spawn
            // sound. The gas then lasts until TurnOffGas clears this flag.
            gas->neverGoAway = true;
            start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
        }
        return;
    }
    // No gas was spawned. If the vent has no danger either, its flags and contents are cleared, so
    // that it no longer counts as having released anything.
    if (!danger) {
        setConstantSpew(false);
        setReleasedGas(false);
        contents.clear();
        setInitialContents("");
    }
}

void GasVent::TurnOffGas() {
    for (const Ref<Gas>& gas : gc->gasesList) {
        // Several gases can come from the same vent, so the whole list is searched and each match
        // is stopped.
        if (gas && gas->sourceObject == this) {
            // The lasting flag is lifted before the gas is stopped and its time set to zero, as it
            // would otherwise keep the gas alive.
            gas->neverGoAway = false;
            gas->StopGas();
            gas->timeLeft = 0;
        }
    }
    setConstantSpew(false);
    gc->audioHandler->Stop(this, "GasConstant");
    setStoppedGas(true);
}

void GasVent::Trap(Ref<Agent> myAgent) {
    ObjectReal::Trap(myAgent);
    // Added before Operate, so a trapped vent has something to release even if it was empty.
    // Effects already in the list stay and are released along with it.
    contents.add("Poisoned");
    setReleasedGas(true);
    Operate(myAgent);
}

// Streamed chunks and replicated state

void GasVent::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // The two flags share an index but use separate lists; LoadWorldData has to read them back
    // from the same ones.
    worldData->boolList[elementPosition] = releasedGas();
    worldData->boolList2[elementPosition] = stoppedGas();
}

void GasVent::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setReleasedGas(worldData->boolList[elementPosition]);
    setStoppedGas(worldData->boolList2[elementPosition]);
}

bool GasVent::releasedGas() const {
    // The three flags of the vent take bool1, bool2 and bool3 of the replicated object. Each
    // getter and its setter must keep to the same slot.
    return ora->bool1();
}

void GasVent::setReleasedGas(bool value) {
    ora->setBool1(value);
}

bool GasVent::stoppedGas() const {
    return ora->bool2();
}

void GasVent::setStoppedGas(bool value) {
    ora->setBool2(value);
}

bool GasVent::constantSpew() const {
    return ora->bool3();
}

void GasVent::setConstantSpew(bool value) {
    ora->setBool3(value);
}

const std::string& GasVent::initialContents() const {
    return ora->objectString1();
}

void GasVent::setInitialContents(std::string value) {
    ora->NetworkobjectString1(std::move(value));
}

}  // namespace gorvanth
