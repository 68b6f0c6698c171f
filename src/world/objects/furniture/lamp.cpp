/*
 * Runs a lamp from its spawned light and ambient sound to its going dark and its destruction.
 * onStart attaches the light as a child node, and MakeNonFunctional and RevertAllVars later find
 * such children by name to recycle them. Damage passes through the shared threshold rule into
 * DestroyMe, which settles whether the contents may spill, and who pays a CubeOfZozevi for it,
 * before the base class destroys the lamp.
 */
#include "world/objects/furniture/lamp.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "camera/light_temp.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_playfield.h"
#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Lamp> kLamp("Lamp", {.shape = kLongShape, .inventory = true});

}  // namespace
namespace {

constexpr float kLightLift = 0.24f;
constexpr Vec2 kParkedLight{-100, -100};

// Does nothing if no child has that name. With park set, the child is also moved to (-100, -100),
// even if it carries no LightTemp; RevertAllVars asks for this, MakeNonFunctional does not.
void returnLight(Lamp& lamp, std::string_view name, bool park) {
    const Ref<Node> child = lamp.node()->find(name);
    if (!child) {
        return;
    }
    if (const Ref<LightTemp> light = child->get<LightTemp>()) {
        light->RecycleMe();
    }
    if (park) {
        child->setPositionXY(kParkedLight);
    }
}

bool carriesCube(Ref<Agent> agent) {
    return agent && agent->inventory->HasItem("CubeOfZozevi");
}

}  // namespace

void Lamp::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Lamp");
}

void Lamp::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Lamp");
}

void Lamp::RevertAllVars() {
    ObjectReal::RevertAllVars();
    returnLight(*this, "LightTemp2(Clone)", true);
}

void Lamp::onStart() {
    ObjectReal::onStart();
    // On a client, a lamp that is already out gets neither light nor ambient sound.
    if (!gc->serverPlayer && !functional()) {
        return;
    }
    // Any other lighting type also skips the ambient sound, which is started at the end of this
    // method.
    if (!oneOf(gc->lightingType, {"Full", "Med"})) {
        return;
    }
    if (const Ref<LightTemp> light = gc->spawnerMain->SpawnLightTemp(node()->position(), this, "Lamp")) {
        light->node()->setParent(node(), Keep::World);
        const Vec3 p = node()->position();
        // Takes x and y from the lamp, 0.24 higher, but keeps the light's own z.
        light->node()->setPosition({p.x, p.y + kLightLift, light->node()->position().z});
    }
    start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
}

void Lamp::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    // Lets the shutdown run once: after setFunctional(false), a further call stops here and sends
    // no second message to the clients.
    if (!functional()) {
        return;
    }
    setFunctional(false);
    gc->audioHandler->StopObjectSounds(this);
    returnLight(*this, "LightTemp(Clone)", false);
    returnLight(*this, "LightTemp2(Clone)", false);
    SetObjectSprite("LampOff");
    if (gc->multiplayerMode && gc->serverPlayer) {
        gc->playerAgent->objectMult->ObjectAction(objectNetID, "MakeNonFunctional");
    }
}

void Lamp::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void Lamp::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    const Ref<Agent> hitter = lastHitByAgent;
    // Read before the base class destroys the lamp. A missing inventory counts as empty.
    const bool holdsItems = objectInvDatabase && !objectInvDatabase->isEmpty();
    // The Lamp row's NoSpill flag set canSpill to false, and a cube turns it back on, even for an
    // empty lamp. carriesCube is false for a null agent, so hitter can be used freely inside.
    if (carriesCube(hitter)) {
        canSpill = true;
        // The cube is charged where the hitter is the local player. The server charges only if the
        // lamp holds items; a client does not consult holdsItems.
        if ((holdsItems || !gc->serverPlayer) && hitter->localPlayer) {
            const Shared<InvItem> cube = hitter->inventory->FindItem("CubeOfZozevi");
            hitter->inventory->SubtractFromItemCount(cube, 1);
            if (!hitter->inventory->HasItem("CubeOfZozevi")) {
                gc->spawnerMain->SpawnStatusText(hitter, "UseItem", "CubeOfZozevi", {.textDB = "Item"});
                if (!gc->serverPlayer && hitter->isPlayer > 0) {
                    hitter->objectMultPlayfield->SpawnStatusText("OutOfAmmo", "CubeOfZozevi", "Item",
                                                                 hitter->objectNetID, "", "");
                }
            }
        }
    }
    // A separate check for a thrown lamp, where the thrower's cube counts and is spent only if
    // there were items.
    if (objectBeingThrown && carriesCube(tossedBy)) {
        canSpill = true;
        if (holdsItems) {
            tossedBy->inventory->SubtractFromItemCount(tossedBy->inventory->FindItem("CubeOfZozevi"), 1);
        }
    }
    // Comes last so that canSpill is settled before the base destruction begins.
    ObjectReal::DestroyMe(damagerObject);
}

}  // namespace gorvanth
