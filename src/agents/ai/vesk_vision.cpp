// Under the limited-sight challenge a peer shows only what its own viewers can see: people, items, bullets and
// objects out of every viewer's sight are hidden, and shown again as soon as one of them comes into view.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "camera/camera_script.h"
#include "camera/light_real.h"
#include "camera/light_temp.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_text.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "weapons/bullet.h"
#include "world/objects/object_info.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

/// A player closer than this to an object that it could use its item on sees that object.
constexpr float kUseFarReach = 13.44F;
// Bounds the index into `useWithItem2`, however long the player list is.
constexpr int kMaxPlayers = 4;

// Who sees for this peer

bool localPlayerFinishedLevel() {
    return gc->multiplayerMode && gc->playerAgent && gc->playerAgent->finishedLevel;
}

/// The one being watched while this peer's own player waits for the others; it sees with the same limits.
bool isSpectated(const Ref<Agent>& viewer) {
    // The spectated agent is the one the camera follows, and only counts once the local player has
    // finished the level.
    if (!localPlayerFinishedLevel() || !gc->cameraScript || viewer != gc->cameraScript->playerAgent) {
        return false;
    }
    // The flag makes this a one-time step: the first check that finds the agent being watched
    // gives it limited sight and, under "Full" lighting, its light. Later checks go straight to
    // the result.
    if (!viewer->hasVeskVision) {
        viewer->hasVeskVision = true;
        if (viewer->veskLight && gc->lightingType == "Full") {
            viewer->veskLight->node()->setActive(true);
        }
    }
    return true;
}

bool controlledByLocalPlayer(const Ref<Agent>& agent) {
    return agent->oma->mindControlled() && agent->mindControlAgent && agent->mindControlAgent->localPlayer;
}

/// The players, then whatever a local player is steering with its mind, kept if they see for this peer.
List<Ref<Agent>> eligibleViewers() {
    // Candidates are gathered first and filtered afterwards. The agent list is walked only when a
    // local player is steering someone, which spares that walk in the other checks.
    List<Ref<Agent>> viewers;
    bool steering = false;
    for (const Ref<Agent> player : gc->playerAgentList) {
        viewers.add(player);
        steering = steering || (player->mindControlling && player->localPlayer);
    }
    if (steering) {
        for (const Ref<Agent> agent : gc->agentList) {
            if (controlledByLocalPlayer(agent)) {
                viewers.add(agent);
            }
        }
    }
    List<Ref<Agent>> eligible;
    for (const Ref<Agent> viewer : viewers) {
        // A mind-controlled member of the player list passes whoever controls it. Those added from
        // the agent list have already been narrowed to the ones a local player controls.
        if (viewer->localPlayer || viewer->oma->mindControlled() || isSpectated(viewer)) {
            eligible.add(viewer);
        }
    }
    return eligible;
}

bool sees(const Ref<Agent>& viewer, const Ref<PlayfieldObject>& thing) {
    return viewer->movement->HasLOSObject360(thing);
}

void setLightReal(const Ref<LightReal>& light, bool on) {
    if (light) {
        light->node()->setActive(on);
    }
}

void setFancyLight(const Ref<LightTemp>& light, bool on) {
    if (light && light->fancyLightRenderer) {
        light->fancyLightRenderer->setEnabled(on);
    }
}

void setShadow(Agent& agent, bool on) {
    if (agent.agentHitboxScript && agent.agentHitboxScript->shadow) {
        agent.agentHitboxScript->shadow->setEnabled(on);
    }
}

void showMarker(const Ref<QuestMarker>& marker) {
    if (!marker) {
        return;
    }
    if (marker->mySprite) {
        marker->mySprite->setEnabled(true);
    }
    if (marker->questMarkerText) {
        marker->questMarkerText->node()->setActive(true);
    }
}

// People

void checkAgent(const Ref<Agent>& thing, const List<Ref<Agent>>& viewers) {
    // Players are left alone here. A living agent with an inactive brain is skipped too, while a
    // dead one is checked whatever its brain's state.
    if (thing->isPlayer > 0 || (!thing->dead() && !thing->brain->active)) {
        return;
    }
    // Remembers across the loop that some viewer saw the agent, so that a later viewer who doesn't
    // cannot hide it again. If the first viewer misses it and the second sees it, it is hidden and
    // then shown within the same check. With no viewers the loop does nothing and the agent keeps
    // its state.
    bool shown = false;
    for (const Ref<Agent> viewer : viewers) {
        if (thing->oma->mindControlled() || sees(viewer, thing)) {
            // A body that was once seen dead is never hidden by this check again. An agent that
            // was seen alive but died out of sight lacks this mark, so it can still be hidden.
            thing->veskVisionSeenDead = thing->veskVisionSeenDead || thing->dead();
            thing->veskVisionSeen = true;
            thing->brainUpdate->VeskVisionVisible();
            shown = true;
        } else if (!shown && !(thing->dead() && thing->veskVisionSeenDead)) {
            thing->brainUpdate->VeskVisionInvisible();
        }
    }
}

// Items

void setItemShown(Item& item, bool shown) {
    item.veskVisionInvisible = !shown;
    if (item.itemImage) {
        item.itemImage->setEnabled(shown);
    }
    // Hiding switches the shadow off in any case. Showing skips an item marked `noShadow`, whose
    // shadow image is left as it was.
    if (item.shadowImage && !(shown && item.invItem && item.invItem->noShadow)) {
        item.shadowImage->setEnabled(shown);
    }
    setFancyLight(item.lightTemp, shown);
    setLightReal(item.lightReal, shown);
}

void checkItem(const Ref<Item>& item, const List<Ref<Agent>>& viewers) {
    bool shown = false;
    for (const Ref<Agent> viewer : viewers) {
        if (sees(viewer, item)) {
            item->veskVisionSeen = true;
            // The sprites and lights are touched only when the item changes between hidden and
            // shown, not at each check.
            if (item->veskVisionInvisible) {
                setItemShown(*item, true);
            }
            shown = true;
        } else if (!shown && !item->veskVisionInvisible) {
            setItemShown(*item, false);
        }
    }
}

// Bullets

void setBulletShown(Bullet& bullet, bool shown) {
    bullet.veskVisionInvisible = !shown;
    if (bullet.spr) {
        bullet.spr->setEnabled(shown);
    }
    setFancyLight(bullet.lightTemp, shown);
    setLightReal(bullet.lightReal, shown);
    if (bullet.particles) {
        bullet.particles->setActive(shown);
    }
}

void checkBullet(const Ref<Bullet>& bullet, const List<Ref<Agent>>& viewers) {
    bool shown = false;
    for (const Ref<Agent> viewer : viewers) {
        // A bullet whose shooter is in view is shown without a sight test of its own.
        const bool shooterShown = bullet->agent && !bullet->agent->veskVisionInvisible;
        // Once one viewer has seen the bullet, the sight test is skipped for the rest, and `shown`
        // keeps the other branch from hiding it. A bullet marked `fakeDestroyed` is not shown by
        // this check, and one seen earlier is not hidden by it either.
        if (!bullet->fakeDestroyed && (shooterShown || (!shown && sees(viewer, bullet)))) {
            bullet->veskVisionSeen = true;
            setBulletShown(*bullet, true);
            shown = true;
        } else if (!shown && !bullet->veskVisionSeen && !bullet->veskVisionInvisible) {
            setBulletShown(*bullet, false);
        }
    }
}

// World objects, which stay in view for good once seen

void setSpritesActive(ObjectReal& object, bool active) {
    if (object.objectSprite) {
        object.objectSprite->node()->setActive(active);
    }
    for (const Ref<ObjectSprite> extra : object.extraSprites) {
        if (extra) {
            extra->node()->setActive(active);
        }
    }
}

void setObjectLights(ObjectReal& object, bool on) {
    if (object.lightSprite) {
        object.lightSprite->node()->setActive(on);
    }
    // A destroyed object's own lights are left untouched in both directions; its light sprite and
    // particle effect still follow the switch.
    if (!object.destroyed()) {
        setFancyLight(object.lightTemp, on);
        if (on && object.lightTemp) {
            object.lightTemp->SetupLight();
        }
        setLightReal(object.lightReal, on);
    }
    if (object.attachedParticleEffect) {
        object.attachedParticleEffect->node()->setActive(on);
    }
}

void showObject(ObjectReal& object) {
    // Set even when the sprite may not be active yet. The object then keeps its invisible mark, so
    // `VeskVisionChecks` does not count it as settled and comes back to it until it can be shown.
    object.veskVisionSeen = true;
    if (object.veskVisionInvisible && !object.objectSpriteNotActive) {
        object.veskVisionInvisible = false;
        object.veskVisionUseFar = false;
        setSpritesActive(object, true);
        setObjectLights(object, true);
    }
}

/// A player who holds an item that works on the object, and stands near enough to use it, sees it.
bool showForUseFar(const Ref<ObjectReal>& object) {
    // The loop index serves both the player list and `useWithItem2`, so the order of the player
    // list decides whose item flag is read.
    for (int player = 0; player < kMaxPlayers && player < gc->playerAgentList.size(); ++player) {
        const Ref<Agent> user = gc->playerAgentList[player];
        if (!object->objectSprite || !object->objectSprite->useWithItem2[player] ||
            distance(user->tr->position().xy(), object->tr->position().xy()) >= kUseFarReach) {
            continue;
        }
        // `veskVisionInvisible` is deliberately not cleared here: the object is shown only on
        // loan. It therefore stays unsettled and is checked again, and this flag lets
        // `checkObject` hide it once no player with a fitting item is within reach.
        object->veskVisionUseFar = true;
        setSpritesActive(*object, true);
        if (!gc->serverPlayer) {
            gc->spawnerMain->SetLighting(object);
        }
        setObjectLights(*object, true);
        return true;
    }
    return false;
}

void hideObject(ObjectReal& object) {
    object.veskVisionInvisible = true;
    // Ends the loan made by `showForUseFar`; left set, it would make `checkObject` hide the object
    // anew at each check.
    object.veskVisionUseFar = false;
    if (object.objectSprite && !object.objectSprite->didSetMaterials) {
        object.objectSprite->StartLater();
    }
    setSpritesActive(object, false);
    setObjectLights(object, false);
}

void checkObject(const Ref<ObjectReal>& object, const List<Ref<Agent>>& viewers) {
    bool shown = false;
    for (const Ref<Agent> viewer : viewers) {
        // An object marked as always visible needs no line of sight, but it does need at least one
        // viewer, since the loop body runs once per viewer.
        if (object->alwaysVisibleVeskVision || sees(viewer, object)) {
            showObject(*object);
            shown = true;
        } else if (!shown && !showForUseFar(object) && !object->veskVisionSeen &&
                   (!object->veskVisionInvisible || object->veskVisionUseFar)) {
            // Reached only if no viewer so far has seen the object, no player can use an item on
            // it from nearby, and it was never seen before. The test for use also shows the object
            // when it succeeds, so it has to stay behind the `shown` test. An object already
            // hidden comes here only to end such a showing.
            hideObject(*object);
        }
    }
}

}  // namespace

void BrainUpdate::VeskVisionChecks() {
    // The viewers are worked out once and shared by the four passes, so that people, items,
    // bullets and objects are judged by the same eyes. Each thing is checked under a guard of its
    // own, with a message that tells its kind.
    const List<Ref<Agent>> viewers = eligibleViewers();
    for (const Ref<Agent> thing : gc->agentList) {
        if (thing && thing->onCamera) {
            guarded("VeskVisionChecks agent error: ", thing, [&] { checkAgent(thing, viewers); });
        }
    }
    for (const Ref<Item> item : gc->itemList) {
        if (item && item->onCamera) {
            guarded("VeskVisionChecks item error: ", item, [&] { checkItem(item, viewers); });
        }
    }
    for (const Ref<Bullet> bullet : gc->bulletList) {
        // Unlike the other three kinds, bullets are not filtered by `onCamera`; those of the Fire
        // type are left out instead.
        if (bullet && bullet->bulletType != bulletStatus::Fire) {
            guarded("VeskVisionChecks bullet error: ", bullet, [&] { checkBullet(bullet, viewers); });
        }
    }
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        // An object that has been seen and is shown needs no further sight tests, because nothing
        // in the object check would hide it again.
        const bool settled = object && object->veskVisionSeen && !object->veskVisionInvisible;
        if (object && !object->notRealObject && object->onCamera && !settled) {
            guarded("VeskVisionChecks object error: ", object, [&] { checkObject(object, viewers); });
        }
    }
}

void BrainUpdate::VeskVisionVisible() {
    // Called for each viewer that sees the agent, so it must cost nothing when the agent is
    // already shown.
    if (!agent->veskVisionInvisible || agent->objectAgent) {
        return;
    }
    guarded("VESK VISION ERROR: ", agent, [&] {
        // The flag changes before the renderer is refreshed at the end. The light stays off for an
        // agent that is hidden by its own means, and the shadow is left alone under water.
        agent->SetVeskVisionInvisible(false);
        agent->objectSprite->SetRenderer("Off");
        setLightReal(agent->lightReal, !agent->oma->hidden());
        if (!agent->underWater()) {
            setShadow(*agent, true);
        }
        showMarker(agent->questObjectMarker);
        showMarker(agent->nonQuestObjectMarker);
        agent->objectSprite->RefreshRenderer();
    });
}

void BrainUpdate::VeskVisionInvisible() {
    if (agent->veskVisionInvisible || agent->objectAgent) {
        return;
    }
    guarded("VESK VISION INVISIBLE FAIL", [&] {
        agent->SetVeskVisionInvisible(true);
        agent->objectSprite->SetRenderer("Off");
        setLightReal(agent->lightReal, false);
        setShadow(*agent, false);
        // Labels that belong to the agent are closed with it. `VeskVisionVisible` does not open
        // them again.
        for (const Ref<ObjectInfo> label : gc->objectInfoList) {
            if (label && label->playfieldObject == agent) {
                label->isActive = false;
            }
        }
        agent->objectSprite->RefreshRenderer();
    });
}

}  // namespace gorvanth
