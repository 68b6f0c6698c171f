// Taking things out of play: the registries they leave, what they leave in the interface, and where they end up:
// in their pool, destroyed, or, for a world object, as a wreck on the floor.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/noise.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/state_indicator.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "camera/light_temp.h"
#include "camera/particle_effect.h"
#include "core/coroutine_runner_singleton.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "core/scene_lookup.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "hud/widgets/status_text.h"
#include "hud/widgets/talk_text.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/object_mult.h"
#include "net/object_mult_object.h"
#include "net/object_mult_playfield.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "weapons/bullet.h"
#include "weapons/fire.h"
#include "weapons/melee.h"
#include "world/objects/object_info.h"
#include "world/objects/object_mouse_box.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// The longest that RemoveObjectRealLate holds a breaking object on screen for its flash. The wait
// is shorter when the flash runs out or the object leaves the camera.
constexpr int kFramesOfFlashing = 10;
// Destroying multiplies this by the length of a single frame, so the wait in seconds depends on
// the frame rate: 60 frames of 1/60 s make one second, 60 frames of 1/30 s make two.
constexpr int kFramesBeforePooling = 60;

/// A wreck that shows nothing leaves the list of destroyed objects, unless a mission or a client needs it.
void dropIfInvisible(ObjectReal& object) {
    // The sprite name is the test, so the answer depends on when this runs. leaveKindRegistries
    // asks while the object still shows its old sprite, and switchOffBody asks again after
    // showWreck has put on either the broken sprite or "Clear".
    if (object.spr && object.spr->spriteName() == "Clear" && !object.questChest() && !object.destroyableForQuest &&
        !object.importantToClient) {
        gc->objectRealListWithDestroyed.remove(&object);
    }
}

// Puts the danger's end off until the frame ends, so code that still runs in this frame can go on
// using it. The reference is tested twice because something else may destroy the danger between
// the request and the end of the frame.
void destroyDangerLate(Ref<Danger> danger) {
    if (danger) {
        atFrameEnd([danger] {
            if (danger) {
                danger->DestroyMe();
            }
        });
    }
}

/// A map marker goes; the streamed world keeps its markers in lists of its own.
void removeMarker(Ref<QuestMarker> marker) {
    if (!marker) {
        return;
    }
    if (gc->streamingWorld) {
        marker->DestroyStreaming(false);
    } else {
        marker->DestroyMe();
    }
}

// Gives back at most one child of that name, and does nothing when there is none. Lent children
// have to leave before their parent is pooled or destroyed, or they would go along with it.
void returnChildToPool(Ref<Node> root, std::string_view name) {
    if (const Ref<Node> child = root->find(name)) {
        pool::giveBack(child);
    }
}

// A thing can carry one light under each of the two names, so both are looked up. dispose passes
// false for fires and gas, which therefore keep their particle effect when they go back.
void returnTemporaryLights(PlayfieldObject& thing, bool withParticles) {
    returnChildToPool(thing.node(), "LightTemp(Clone)");
    returnChildToPool(thing.node(), "LightTemp2(Clone)");
    if (withParticles) {
        if (const Ref<ParticleEffect> effect = thing.node()->getInChildren<ParticleEffect>()) {
            pool::giveBack(effect->node());
        }
    }
}

/// No highlight, no marks of usable items, no shaders.
void clearSpriteMarks(ObjectSprite& sprite) {
    // The marks are reset here because a pooled item comes back as the same object: whatever stays
    // set would show on its next use. The renderer is refreshed last, once all the fields hold
    // their cleared values.
    sprite.SetHighlight("Off");
    sprite.flashingRepeatedly = false;
    sprite.dangerous = false;
    for (Array<bool, 4>* marks : {&sprite.useWithItem, &sprite.useWithItemB, &sprite.useWithItem2}) {
        marks->fill(false);
    }
    sprite.curShader.fill("Off");
    sprite.curHighlight.fill("Off");
    sprite.RefreshRenderer();
}

// Takes the thing and its direct children out of the list of touched nodes that each player's
// helper keeps. Without this the list would still name a node that has been pooled or broken.
// Children further down the tree are not looked at.
void leaveInteractionRanges(PlayfieldObject& thing) {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player || player->isPlayer == 0 || !player->interactionHelper) {
            continue;
        }
        List<Ref<Node>>& touching = player->interactionHelper->TriggerList;
        touching.remove(thing.node());
        for (const Ref<Node> child : thing.node()->children()) {
            touching.remove(child);
        }
    }
}

void forgetCursorText(PlayfieldObject& thing) {
    guarded("Destroy Item CanDoInterfaceStuff Error: ", &thing, [&] {
        if (!thing.mainGUI || !thing.mainGUI->invInterface) {
            return;
        }
        InvInterface& screen = *thing.mainGUI->invInterface;
        const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
        // While a touch drag is under way on the left, the cursor text is left as it is, even if
        // it names this thing.
        if (!screen.cursorTextString || (touch && touch->isDragLeft)) {
            return;
        }
        const std::string& shown = screen.cursorTextString->text;
        std::string name;
        if (thing.playfieldObjectReal) {
            name = thing.playfieldObjectReal->objectRealRealName;
        } else if (thing.playfieldObjectAgent) {
            name = thing.playfieldObjectAgent->agentRealName;
        } else if (thing.playfieldObjectItem && thing.playfieldObjectItem->invItem) {
            name = thing.playfieldObjectItem->invItem->invItemRealName;
        }
        // The text counts as this thing's when it equals the object name or has the displayed name
        // somewhere in it: "Open Safe" matches a thing displayed as "Safe". An empty name has to
        // be ruled out first, since every string contains the empty string and any text would then
        // be wiped.
        if (shown == thing.objectName() || (!name.empty() && contains(shown, name))) {
            screen.cursorTextString->text.clear();
            screen.HideCursorText();
        }
    });
}

// Picks one branch by kind, with world objects tested first. Real objects leave most of their
// lists later, in RemoveObjectRealLate, while items, wreckage, bullets and explosions leave theirs
// at once. It must run before dispose, which may hand the thing to its pool.
void leaveKindRegistries(PlayfieldObject& thing) {
    if (const Ref<ObjectReal> object = thing.playfieldObjectReal) {
        object->RemoveAgentInterests();
        // A second start while one runs ends at once, and is not the one to end at a return to the pool.
        if (const RoutineHandle late = CoroutineRunnerSingleton::Instance()->start(thing.RemoveObjectRealLate());
            late.running()) {
            thing.removingObjectRealLateOnRunner = late;
        }
        // At this point the sprite is still the one from before the break, so this catches objects
        // that were already invisible. Those that turn invisible by breaking are caught in
        // switchOffBody.
        guarded("Error removing from objectRealListWithDestroyed: ", &thing, [&] { dropIfInvisible(*object); });
    } else if (thing.isAgent) {
        thing.DestroyAgentExtras();
    } else if (thing.isItem) {
        const Ref<Item> item = thing.playfieldObjectItem;
        gc->playfieldObjectDic.remove(thing.UID);
        gc->itemDic.remove(item->itemID);
        gc->itemList.remove(item);
        gc->moneyList.remove(item);
        gc->weaponList.remove(item);
    } else if (thing.isWreckage) {
        gc->wreckageList.remove(thing.playfieldObjectItem);
    } else if (thing.isBullet) {
        gc->bulletDic.remove(thing.playfieldObjectBullet->bulletID);
        gc->bulletList.remove(thing.playfieldObjectBullet);
    } else if (thing.isExplosion) {
        gc->explosionList.remove(thing.playfieldObjectExplosion);
    }
}

void sleep(Ref<RigidBody> body) {
    if (body) {
        body->sleep();
    }
}

// Looks at what the agent still holds after dropKeysAndLoad has had its turn in
// DestroyAgentExtras. Each mission whose first target name equals the name of a carried mission
// item is failed, so one item can fail several missions.
void failMissionsOfCarriedItems(Agent& agent) {
    for (const Shared<InvItem> item : agent.inventory->InvItemList) {
        if (!item || !item->questItem) {
            continue;
        }
        for (const Shared<Quest> quest : gc->quests->mainQuestList) {
            if (quest->questTargetName1 == item->invItemName) {
                gc->quests->SetQuestProgress(quest, "Failed", "FailLostItem");
                gc->quests->StartFailedRoutine(quest);
            }
        }
    }
}

/// Only a thing on the network is named to the clients by its id. The host's own things that never went onto it have
/// their own ways: a simple object is named by its place, and a window's helper came to the clients inside its window.
void tellClientsOfWreck(ObjectReal& object) {
    if (!gc->multiplayerMode || !gc->serverPlayer || !object.networkIdentity || object.networkIdentity->netId == 0 ||
        !object.objectMultPlayfield) {
        return;
    }
    // A thrown object is in motion, and the clients may have it elsewhere, so the message carries
    // the place where it broke.
    if (object.objectBeingThrown) {
        object.objectMultPlayfield->RpcDestroyAtPosition(object.tr->position(), object.destroyingDisappear);
    } else {
        object.objectMultPlayfield->RpcDestroy(object.destroyingDisappear);
    }
    // A marker that the server controls is left out here; the others are removed on the clients by
    // the id of the object they belong to.
    if (object.nonQuestObjectMarker && !object.nonQuestObjectMarker->controlledByServer()) {
        gc->playerAgent->objectMult->RpcDestroyQuestMarker(object.objectNetID);
    }
}

/// A thing that goes back to its pool on the server leaves the network too: the clients' copies go with it, and its
/// next use is spawned afresh under a new id rather than kept under the old one, which no client holds any more.
void giveBackToPool(PlayfieldObject& thing) {
    if (gc->multiplayerMode && gc->serverPlayer) {
        // The network has to let go of the node before the pool takes it, since the pool may hand
        // the same node out again.
        NetworkServer::UnSpawn(thing.node());
    }
    pool::giveBack(thing.node());
}

// The last step of DestroyMe, because the thing may be in its pool or destroyed afterwards and
// must not be used any more. The flags for bullets, items and the other pooled kinds are tested
// before the references to an object or agent. The reset argument matters only for an agent that
// goes to the agent pools.
void dispose(PlayfieldObject& thing, bool reset) {
    if (thing.isBullet) {
        sleep(thing.rb);
        pool::giveBack(thing.node());
    } else if (thing.isItem || thing.isWreckage || thing.isExplosion || thing.isFire || thing.isGas) {
        returnTemporaryLights(thing, !thing.isFire && !thing.isGas);
        if (thing.isItem) {
            // An item needs more tidying than the other pooled kinds: its sprite marks, its
            // sounds, and a message to the clients. The message goes out through the item's own
            // network component, so it has to be sent before giveBackToPool takes the item off the
            // network.
            clearSpriteMarks(*thing.objectSprite);
            gc->audioHandler->StopSoundsOnDeath(&thing);
            if (gc->multiplayerMode && gc->serverPlayer && thing.objectMultPlayfield) {
                thing.objectMultPlayfield->RpcDestroy(false);
            }
        }
        if (thing.isItem || thing.isWreckage || thing.isExplosion) {
            sleep(thing.rb);
        }
        giveBackToPool(thing);
    } else if (const Ref<ObjectReal> object = thing.playfieldObjectReal) {
        // A world object is neither pooled nor destroyed here: its node stays on the floor and
        // becomes the wreck. The clients are told after the host has finished its own changes.
        thing.DestroyObjectExtras();
        tellClientsOfWreck(*object);
    } else if (const Ref<Agent> agent = thing.playfieldObjectAgent) {
        failMissionsOfCarriedItems(*agent);
        if (gc->agentPools) {
            // With agent pools in use, the pool scene takes the agent over and learns through
            // reset what kind of removal this is; otherwise the node is simply destroyed.
            gc->poolsScene->RemoveAgent(agent, true, reset);
        } else {
            destroy(thing.node());
        }
    } else {
        destroy(thing.node());
    }
}

void destroyOwnedDisplays(Ref<PlayfieldObject> thing) {
    // Both loops walk over a copy of the list, so a display may take itself out of the real list
    // while it is being destroyed.
    for (const Ref<StatusText> text : List(gc->statusTextList)) {
        if (text && text->playfieldObject == thing) {
            text->DestroyMe();
        }
    }
    for (const Ref<ObjectInfo> info : List(gc->objectInfoList)) {
        if (info && info->playfieldObject == thing) {
            info->DestroyMe();
        }
    }
}

// Frees whatever a departing player was using, so that no object or agent stays marked as busy
// with someone who is gone. Things used by other agents are left alone.
void endInteractionsWith(Ref<Agent> player) {
    const auto release = [&](PlayfieldObject& other) {
        if (other.interactingAgent == player) {
            other.interactingAgent = {};
            other.setSomeoneInteracting(false);
        }
    };
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        release(*object);
    }
    for (const Ref<Agent> agent : gc->agentList) {
        release(*agent);
    }
}

bool isKeyThing(const InvItem& item) {
    return item.questItem || oneOf(item.invItemName, {"Key", "KeyCard", "SafeCombination"});
}

void dropKeysAndLoad(Agent& agent) {
    // Dropping is the host's business, and an agent that is destroyed by possession keeps what it
    // has.
    if (!gc->serverPlayer || agent.possessingAndDestroying) {
        return;
    }
    // Keys are dropped only on a floor that is fully loaded and not being left. The loop runs over
    // a copy, because dropping an item can change the inventory it came from.
    if (gc->loadComplete && !gc->levelTransitioning) {
        for (const Shared<InvItem> item : List(agent.inventory->InvItemList)) {
            if (item && !item->IsEmpty() && isKeyThing(*item)) {
                agent.inventory->DropItem(item);
            }
        }
    }
    // The carried object is moved to the agent's place before it breaks, so that its wreck lies
    // where the agent was.
    if (const Ref<ObjectReal> carried = agent.hoistingObject) {
        carried->tr->setPosition(agent.tr->position());
        carried->DestroyMe(Ref<PlayfieldObject>());
    }
}

/// The ids and lists that the engine's destruction of an agent takes it out of.
void leaveAgentLists(Ref<Agent> agent) {
    gc->playfieldObjectDic.remove(agent->UID);
    gc->agentList.remove(agent);
    gc->activeBrainAgentList.remove(agent);
    gc->activeBrainAgentListIDs.remove(agent->agentID);
    gc->agentFixedUpdateList.remove(agent);
    gc->lastSawAgentList.remove(agent);
    gc->deadAgentList.remove(agent);
}

void leaveAIGroup(Ref<Agent> agent) {
    Array<List<Ref<Agent>>, 6>& groups = gc->loadLevel->AIOffsetGroups;
    // There are six groups, so 0 to 5 are valid. An agent without a group, with -1 for example, is
    // skipped instead of indexing outside the array.
    if (agent->myAIOffsetGroup >= 0 && agent->myAIOffsetGroup < groups.size()) {
        groups[agent->myAIOffsetGroup].remove(agent);
    }
}

// Called from RemoveObjectRealLate once the flash is over, so until then the object is still in
// the update and animation lists.
void leaveObjectLists(Ref<ObjectReal> object) {
    gc->playfieldObjectDic.remove(object->UID);
    gc->objectRealList.remove(object);
    gc->objectRealListActive.remove(object);
    gc->objectRealListAnimator.remove(object);
    gc->objectRealListAnimatedSprite.remove(object);
    gc->objectRealListUpdate.remove(object);
    gc->quests->RemoveObjectFromQuestLists(object);
    for (const Ref<ObjectSprite> sprite : object->extraSprites) {
        // The main sprite may be among the extra sprites, and it stays registered.
        if (sprite != object->objectSprite) {
            gc->extraObjectSprites.remove(sprite);
        }
    }
}

/// The object is breaking by now, and its own sprite setter leaves a breaking object alone, so the wreck goes straight
/// onto the sprite.
void showWreck(ObjectReal& object) {
    if (!object.spr) {
        return;
    }
    // The wreck sprite is found by name: an object named "Barrel" looks for "BarrelBroken". An id
    // of 0 means that there is no such sprite, and the object then shows "Clear".
    const std::string broken = object.objectName() + "Broken";
    const bool hasBroken = object.spr->spriteIdOf(broken) != 0;
    const Shared<TileData> tile = gc->tileInfo->GetTileData(object.tr->position().xy());
    // Nothing is left lying on water or on a conveyor belt, nor when the object is meant to
    // disappear. A position without tile data counts as ordinary floor.
    const bool washedAway = (tile && (tile->water || tile->conveyorBelt)) || object.destroyingDisappear;
    const bool leavesWreck = hasBroken && object.objectName() != "Window" && !object.noBrokenSprite && !washedAway;
    object.spr->setSprite(leavesWreck ? broken : "Clear");
    object.objectSprite->RefreshRenderer();
}

void putOutLights(ObjectReal& object) {
    // Real lights and the light sprite are switched off but stay with the object, whereas the
    // temporary light is recycled.
    object.setNoLight(true);
    for (const Ref<LightReal> light : {object.lightReal, object.lightRealSpecial}) {
        if (light) {
            light->node()->setActive(false);
        }
    }
    if (object.lightSprite) {
        object.lightSprite->node()->setActive(false);
    }
    if (object.lightTemp) {
        object.lightTemp->RecycleMe();
    }
    if (object.talkText) {
        object.talkText->DestroyMe();
    }
}

void becomeInert(ObjectReal& object) {
    gc->spawnerMain->SetLighting(&object);
    object.objectSprite->SetHighlight("Off");
    object.objectSprite->flashingRepeatedly = false;
    if (const Shared<TileData> tile = gc->tileInfo->GetTileData(object.tr->position().xy())) {
        // The tile stops being solid before the walls are marked for an update, so the update
        // already finds the way free.
        tile->solidObject = false;
    }
    gc->tileInfo->DirtyWalls();
    object.objectSprite->dangerous = false;
}

void switchOffBody(ObjectReal& object) {
    ObjectSprite& sprite = *object.objectSprite;
    sprite.RefreshRenderer();
    // When DestroyMe led here, leaveKindRegistries has already started this routine and the second
    // start ends at once. When DestroyObjectExtras is called by itself, this is the start that
    // does the work.
    object.start(object.RemoveObjectRealLate());
    dropIfInvisible(object);
    for (const Ref<BoxCollider> collider : {object.objectCollider, object.extraCollider}) {
        if (collider) {
            collider->setEnabled(false);
        }
    }
    setActiveIfPresent(object.node()->find("MovingObjectItemCollider"), false);
    guarded("Error finding MouseBox for object: ", &object, [&] {
        if (sprite.hasObjectMouseBox) {
            sprite.objectMouseBox->node()->setActive(false);
        }
    });
    // Doors and windows have their mesh switched off and keep their hitbox as it is; all other
    // objects lose the hitbox.
    if (object.isDoor || object.isWindow) {
        if (sprite.meshRenderer) {
            sprite.meshRenderer->setEnabled(false);
        }
    } else if (sprite.objectHitbox) {
        sprite.objectHitbox->setEnabled(false);
    }
    if (object.dangerHelper) {
        destroyDangerLate(object.dangerHelper->danger);
    }
    // Being destroyed by fire is turned into the lasting burnt state, and the wreck is tinted to
    // match. Fireproof objects keep their colour even when fire destroyed them.
    if ((object.destroyedByFire || object.burnt) && !object.fireProof()) {
        if (object.spr) {
            object.spr->color = gc->burntColor;
        }
        object.burnt = true;
    }
}

void forgetHelpersAndMarkers(ObjectReal& object) {
    if (object.stateIndicator) {
        object.stateIndicator->StateIndicatorOff();
    }
    guarded(fmt::format("Error Removing ObjectAgent: {} - {}", describe(&object), describe(object.objectAgent)),
            [&] { object.RemoveObjectAgent(); });
    if (object.questObjectMarker) {
        // The mission marker ends through a routine that runs on the marker itself, so it does not
        // depend on the object going on. The two other markers go right away.
        object.questObjectMarker->start(object.questObjectMarker->DestroyLate());
    }
    removeMarker(object.nonQuestObjectMarker);
    removeMarker(object.homeBaseMarker);
    gc->audioHandler->StopObjectSounds(&object);
    if (object.animator) {
        object.animator->setEnabled(false);
    }
}

/// The streamed world lends its shadows out and takes them back.
void giveBackShadow(Ref<SpriteRenderer>& shadow) {
    if (!shadow) {
        return;
    }
    if (gc->streamingWorld) {
        StreamingWorld& world = *gc->streamingWorldController;
        // Removing and adding the shadow moves it to the end of the list while the iterator steps
        // back by one. With A, B, C, D and the iterator at 3, giving back B leaves A, C, D, B and
        // the iterator at 2, so A and C are still in front of it. Doing only one of the two would
        // upset that order.
        --world.shadowIterator;
        world.shadowList.remove(shadow);
        world.shadowList.add(shadow);
        shadow->node()->setActive(false);
    } else {
        destroy(shadow->node());
    }
    // The parameter is a reference to the object's own field, so this clears the field and a
    // second call does nothing.
    shadow = {};
}

void putOutAndClearPaths(ObjectReal& object) {
    // A fire that is already being destroyed is left alone, so that it is not ended twice.
    if (const Ref<Fire> burning = object.fire; burning && !burning->destroying()) {
        burning->timeLeft = 0;
        burning->DestroyMe(true);
    }
    giveBackShadow(object.objectShadow);
    giveBackShadow(object.objectShadowCustom);
    // The helper is looked up by name once and then remembered. The node is searched for again
    // below if it carries no PlayfieldObject, because its path area has to be updated in that case
    // too.
    if (!object.pathingHelper) {
        if (const Ref<Node> helper = object.node()->find("PathingHelper")) {
            object.pathingHelper = helper->get<PlayfieldObject>();
        }
    }
    const Ref<Node> helperNode =
        object.pathingHelper ? object.pathingHelper->node() : object.node()->find("PathingHelper");
    if (const Ref<PathArea> area = helperNode ? helperNode->get<PathArea>() : Ref<PathArea>()) {
        // The new tag reaches the paths only through apply, so it has to be set first.
        area->setTag = 0;
        area->apply();
    }
}

void clearExtraSprites(ObjectReal& object) {
    for (const Ref<ObjectSprite> sprite : object.extraSprites) {
        // The main sprite shows the wreck by now, and clearing it here would wipe that out again.
        if (sprite == object.objectSprite) {
            continue;
        }
        sprite->spr->setSprite("Clear");
        clearSpriteMarks(*sprite);
    }
}

void forgetSimpleObject(ObjectReal& object) {
    if (!object.simpleObject || object.destroyedSimpleObject || !gc->multiplayerMode) {
        return;
    }
    TileInfo& tiles = *gc->tileInfo;
    // The lookup uses the place where the object was first put, so one that has been moved since
    // is still found.
    const int index = tiles.simpleObjectPositions.indexOf(object.originalLocation.xy());
    if (index >= 0) {
        // Objects and positions are parallel lists, matched by index. Both must lose the same
        // entry, or every later object would be paired with the position of another.
        tiles.simpleObjects.removeAt(index);
        tiles.simpleObjectPositions.removeAt(index);
    }
    gc->playerAgent->objectMult->DestroyObjectSimple(&object);
}

}  // namespace

// Leaves the shared lists and the interface first and disposes of the thing last, since its node
// may then belong to a pool. Noises take a short way of their own and skip all the rest. Bullets
// skip the steps for dangers and interaction ranges.
void PlayfieldObject::DestroyMe(bool reset) {
    if (isNoise && !isBullet) {
        DestroyNoise();
        return;
    }
    if (!isBullet) {
        // A danger of the "Prison" type outlives the thing it is attached to.
        if (danger && danger->dangerType != "Prison") {
            destroyDangerLate(danger);
        }
        leaveInteractionRanges(*this);
    }
    // A pooled thing that was handed out again was never registered a second time, so finding no entry is normal.
    guarded("Error Removing PlayfieldObjectDic UID", this, [&] { gc->playfieldObjectDic.remove(UID); });
    leaveKindRegistries(*this);
    if (const Ref<ObjectReal> object = playfieldObjectReal) {
        gc->chestDic.remove(object->chestID);
        gc->chestList.remove(object);
    }
    forgetCursorText(*this);
    timeCountdownClock = -1;
    dispose(*this, reset);
}

void PlayfieldObject::DestroyNoise() {
    gc->playfieldObjectDic.remove(UID);
    gc->noiseDic.remove(playfieldObjectNoise->noiseID);
    gc->noiseList.remove(playfieldObjectNoise);
    pool::giveBack(node());
}

// A direct way out for bullets that does not pass through DestroyMe. The light and the particles
// come from pools of their own and go back before the bullet does.
void PlayfieldObject::DestroyBullet() {
    const Ref<Bullet> bullet = playfieldObjectBullet;
    gc->playfieldObjectDic.remove(UID);
    gc->bulletDic.remove(bullet->bulletID);
    gc->bulletList.remove(bullet);
    if (lightTemp) {
        pool::giveBack(lightTemp->node());
    }
    if (bullet->particles) {
        pool::giveBack(bullet->particles);
    }
    pool::giveBack(node());
}

// Cuts the ties between an agent and the rest of the game while the agent itself is still whole.
// DestroyMe reaches it through leaveKindRegistries, and only afterwards does dispose pool or
// destroy the agent.
void PlayfieldObject::DestroyAgentExtras() {
    const Ref<Agent> agent = playfieldObjectAgent;
    if (agent->melee) {
        // The melee weapon has a UID of its own in the dictionary, apart from the agent's.
        gc->playfieldObjectDic.remove(agent->melee->UID);
    }
    gc->agentDicWithBackups.remove(agent->agentID);
    gc->agentListWithBackups.remove(agent);
    leaveAgentLists(agent);
    gc->quests->RemoveAgentFromQuestLists(agent);
    gc->quests->bigQuestObjectList.remove(Ref<PlayfieldObject>(agent));

    if (const Ref<Fire> burning = agent->fire; burning && !burning->destroying()) {
        // The fire is told that its agent is going before it is ended, so its own clean-up can
        // take that into account.
        burning->agentDestroyed = true;
        burning->timeLeft = 0;
        burning->DestroyMe(true);
    }
    agent->relationships->StopAgentsUnderMindControl();
    leaveAIGroup(agent);
    guarded("Destroy Danger Error: ", agent, [&] { destroyDangerLate(agent->danger); });
    // Markers are removed only for a dead agent. One that is taken out alive keeps them here.
    if (agent->dead()) {
        if (agent->questObjectMarker) {
            agent->questObjectMarker->start(agent->questObjectMarker->DestroyLate());
        }
        removeMarker(agent->nonQuestObjectMarker);
    }
    if (agent->talkText) {
        agent->talkText->DestroyMe();
    }
    if (agent->stateIndicator) {
        agent->stateIndicator->StateIndicatorOff();
    }
    if (agent->agentHealthBar) {
        agent->agentHealthBar->DestroyMe();
    }
    destroyOwnedDisplays(agent);
    if (agent->lightReal) {
        agent->lightReal->node()->setActive(false);
    }
    if (agent->extraLight) {
        destroy(agent->extraLight);
    }
    if (agent->isPlayer != 0) {
        endInteractionsWith(agent);
    }
    // Opponents are compared by agent id. The agent has already left agentList, so the loop meets
    // only the others. While the floor is being left this is skipped.
    if (!gc->levelTransitioning) {
        for (const Ref<Agent> other : gc->agentList) {
            if (other->hasOpponent && other->opponent && other->opponent->agentID == agent->agentID) {
                other->SetOpponent({});
            }
        }
    }
    dropKeysAndLoad(*agent);
    if (agent->hasProtector && agent->protectingAgent) {
        agent->protectingAgent->hasProtector = false;
    }
    // The agent may go to a pool and be used again, so the pending routine is stopped and its
    // handle cleared; it must not go on against the agent's next life.
    agent->statusEffects->destroySoonCoroutine.stop();
    agent->statusEffects->destroySoonCoroutine = {};
}

// Switches the light off without destroying it. The host passes this on to the clients through the
// object's network component, if it has one.
void PlayfieldObject::DestroyLightReal() {
    if (lightReal) {
        lightReal->node()->setActive(false);
    }
    if (gc->multiplayerMode && gc->serverPlayer && playfieldObjectReal && playfieldObjectReal->objectMultObject) {
        playfieldObjectReal->objectMultObject->RpcDestroyLightReal();
    }
}

// Lets the last flash play out, then takes the object off the screen and out of its lists, and a
// second later marks it as destroyed. The flag turns a second start away while the first is
// running, so the lists are left once.
Routine PlayfieldObject::RemoveObjectRealLate() {
    const Ref<ObjectReal> object = playfieldObjectReal;
    if (removingObjectRealLate) {
        co_return;
    }
    removingObjectRealLate = true;
    gc->objectRealListAnimatedSprite.addOnce(object);
    objectSprite->flashingRepeatedly = false;
    if (object->animator) {
        object->animator->setEnabled(false);
    }
    // Waits for as long as the flash lasts and can be seen, ten frames at most. An object off
    // camera waits for no frame at all and goes straight on.
    for (int frame = 0; frame < kFramesOfFlashing && objectSprite->flashTime > 0 && onCamera; ++frame) {
        co_await nextFrame();
        // This runs on the singleton, so a floor change may have destroyed the object meanwhile.
        if (!object) {
            co_return;
        }
    }
    objectSprite->flashTime = 0;
    objectSprite->mustRefreshColor = true;
    objectSprite->SetRenderer("Off");
    objectSprite->RefreshRenderer();
    onCamera = false;
    leaveObjectLists(object);

    co_await seconds(1);
    // The object is tested again after each wait, because its members must not be touched once it
    // is gone.
    if (!object) {
        co_return;
    }
    removingObjectRealLate = false;
    object->setDestroyed(true);
}

/// Waits a second's worth of frames before a pooled kind goes back; the others are destroyed.
Routine PlayfieldObject::Destroying() {
    // The frame time is read once, at the start, so later changes in frame rate do not alter the
    // wait.
    co_await seconds(Time::deltaTime() * kFramesBeforePooling);
    if (isBullet || isExplosion || isFire || isGas || isNoise) {
        giveBackToPool(*this);
    } else {
        destroy(node());
    }
}

// Turns a world object into its wreck. The sprite is chosen first, because switchOffBody decides
// by it whether the object is invisible. The object counts as destroyed from the end of this
// method, without waiting for RemoveObjectRealLate.
void PlayfieldObject::DestroyObjectExtras() {
    ObjectReal& object = *playfieldObjectReal;
    showWreck(object);
    returnTemporaryLights(*this, true);
    if (object.attachedParticleEffect) {
        object.attachedParticleEffect->ps->emissionEnabled = false;
    }
    guarded("Error Destroying Object 1: ", &object, [&] {
        putOutLights(object);
        becomeInert(object);
    });
    guarded("Error Destroying Object 1: ", &object, [&] { clearSpriteMarks(*object.objectSprite); });
    guarded("Error Destroying Object 2: ", &object, [&] { switchOffBody(object); });
    guarded("Error Destroying Object 3", [&] { forgetHelpersAndMarkers(object); });
    guarded("Error Destroying Object 4", [&] { putOutAndClearPaths(object); });
    // Runs after the main sprite has its final look, which it leaves untouched.
    clearExtraSprites(object);
    object.setDestroyed(true);
    forgetSimpleObject(object);
}

}  // namespace gorvanth
