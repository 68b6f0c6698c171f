// What a world object shows: sprite, shadows, animation, effects and name; and whether a camera sees it.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "camera/light_real.h"
#include "camera/light_temp.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "hud/world_space_gui.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult.h"
#include "net/object_mult_object.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Changes how an object looks on this machine and, for many of the changes, passes them on to the
// other peers. An online server mostly sends them through ora, while animations travel through an
// agent's objectMult. SpawnShadow waits until the object is ready, then dresses it with up to two
// shadows that hang from its sprite. Highlights and shaders are refreshed after sprite changes,
// and RefreshShader has no effect before loading is complete. ObjectRealOnCamera tests the object
// against the local players' cameras.
constexpr Vec3 kShadowOffset{0.04f, 0.04f, 0};
constexpr Color kShadowColor = Color::bytes(0, 0, 0, 48);
constexpr Vec3 kCustomShadowOffset{0, -0.08f, 0};
// Alpha 96 of 255 is about 38 percent, twice that of the plain shadow.
constexpr Color kCustomShadowColor = Color::bytes(0, 0, 0, 96);

/// How far from its centre a player's own camera counts as seeing.
constexpr Vec2 kCameraReach{13, 8};
/// The same for a shared view, in shares of the view beyond its edges.
constexpr float kViewMargin = 0.1f;

void buildShadow(Ref<Node> root) {
    const Ref<SpriteRenderer> shadow = root->add<SpriteRenderer>();
    shadow->setSprite("Objects", "Clear");
    // A shadow has its object's depth, so only the layer keeps it behind.
    shadow->sortingLayer = SortingLayer::Floors;
    shadow->sortingOrder = 1;
}

const Template kShadowTemplate("ObjectShadow", buildShadow);

Ref<SpriteRenderer> makeShadow() {
    return instantiate(kShadowTemplate)->get<SpriteRenderer>();
}

// Hands out pooled shadows in order, where shadowIterator is the next free index and shadowCount
// must match the list's length. With both at 5, a sixth shadow is added at index 5 and returned,
// leaving both at 6.
Ref<SpriteRenderer> takeStreamingShadow() {
    const Ref<StreamingWorld> world = gc->streamingWorldController;
    if (world->shadowIterator >= world->shadowCount) {
        world->shadowList.add(makeShadow());
        ++world->shadowCount;
    }
    return world->shadowList[world->shadowIterator++];
}

bool isOnlineServer() {
    return gc->multiplayerMode && gc->serverPlayer;
}

// One entry other than "Off" is enough to refresh; with no highlight on, the sprite change needs
// no further work here.
void refreshIfHighlighted(ObjectReal& object) {
    const auto isOn = [](const std::string& highlight) { return highlight != "Off"; };
    if (std::ranges::any_of(object.objectSprite->curHighlight, isOn)) {
        object.objectSprite->RefreshRenderer();
        object.RefreshShader();
    }
}

bool sees(Ref<CameraScript> camera, Vec2 position) {
    if (!gc->localCoop() || gc->splitScreen) {
        const Vec2 offset = camera->curPosition - position;
        return std::abs(offset.x) < kCameraReach.x && std::abs(offset.y) < kCameraReach.y;
    }
    const Vec2 point = camera->originalCamera->worldToViewport(position);
    return point.x > -kViewMargin && point.x < 1 + kViewMargin && point.y > -kViewMargin && point.y < 1 + kViewMargin;
}

bool anyPlayerSees(Vec2 position) {
    const int players = gc->fourPlayerMode && gc->sessionDataBig->threePlayer ? 3 : gc->localPlayerSlots();
    for (int number = 1; number <= players; ++number) {
        // Players are numbered from 1, and a slot may have no agent or no camera yet.
        const Ref<Agent> player = gc->player(number);
        if (player && player->agentCamera && sees(player->agentCamera, position)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Routine ObjectReal::SpawnShadow() {
    co_await nextFrame();
    // Clients, and objects with customShadowLate, wait for their chunk and the end of loading
    // before the sprite is read.
    if (!gc->serverPlayer || customShadowLate) {
        co_await WaitForChunk();
        co_await until([] { return gc->loadComplete; });
        co_await nextFrame();
    }
    // The object may have been destroyed during the waits above; spawnedShadow then stays unset.
    if (destroyed() || destroying) {
        co_return;
    }
    if (!noShadow) {
        objectShadow = SpawnOrActivateShadow(objectShadow, kShadowOffset, gc->streamingWorld);
        objectShadow->color = kShadowColor;
        objectShadow->setSpriteId(gc->serverPlayer && !gc->streamingWorld ? objectShadow->spriteIdOf(spr->spriteName())
                                                                          : 0);
    }
    if (customShadow) {
        objectShadowCustom = SpawnOrActivateShadow(objectShadowCustom, kCustomShadowOffset, gc->streamingWorld);
        objectShadowCustom->color = kCustomShadowColor;
        objectShadowCustom->setSpriteId(DetermineCustomShadowSprite());
    } else if (objectShadowCustom) {
        // A custom shadow that is no longer wanted is blanked, not removed, so a later call can
        // use it again.
        objectShadowCustom->setSprite("Clear");
    }
    spawnedShadow = true;
}

// Keeps a shadow that is passed in and only takes or makes one when it is null. Position, scale
// and active state are set each time, since a reused shadow may carry old values. The caller must
// store the result.
Ref<SpriteRenderer> ObjectReal::SpawnOrActivateShadow(Ref<SpriteRenderer> shadow, Vec3 localPosition,
                                                      bool isStreamingWorld) {
    if (!shadow) {
        shadow = isStreamingWorld ? takeStreamingShadow() : makeShadow();
    }
    const Ref<Node> shadowNode = shadow->node();
    shadowNode->setParent(spr->node(), Keep::Local);
    shadowNode->setLocalPosition(localPosition);
    shadowNode->setLocalScale({1, 1, 1});
    shadowNode->setActive(true);
    return shadow;
}

// An animated object is looked up by name, not by its current frame. A four-way Turret facing "E"
// gives "TurretEShadow", but facing "S" gives plain "TurretShadow".
int ObjectReal::DetermineCustomShadowSprite() {
    if (objectName() == "Door") {
        return spr->spriteIdOf("DoorShadow");
    }
    if (animates) {
        const std::string facing = fourDirection && direction() != "S" ? direction() : "";
        return spr->spriteIdOf(objectName() + facing + "Shadow");
    }
    return spr->spriteIdOf(spr->spriteName() + "Shadow");
}

// Unlike ChangeSprite, this also records the sprite as the starting one, refreshes whether or not
// a highlight is on, and tells the peers.
void ObjectReal::SetObjectSprite(std::string newSprite) {
    if (destroyed() || destroying || !spr) {
        return;
    }
    spr->setSprite(newSprite);
    setStartingObjectSprite(newSprite);
    objectSprite->RefreshRenderer();
    if (gc->loadCompleteEarly) {
        RefreshShader();
    }
    if (isOnlineServer()) {
        ora->SetObjectSprite(newSprite);
    }
}

void ObjectReal::ChangeSprite(std::string newSprite) {
    spr->setSprite(newSprite);
    refreshIfHighlighted(*this);
}

void ObjectReal::ChangeSpriteByID(int newSpriteID) {
    spr->setSpriteId(newSpriteID);
    refreshIfHighlighted(*this);
}

void ObjectReal::RefreshShader() {
    if (gc->loadComplete && !gc->streamingWorld) {
        spr->mode = ObjectSprite::normalMode();
    }
}

// RefreshShader does nothing before loadComplete, so an early call would be lost without this
// wait.
Routine ObjectReal::RefreshShaderAtStart() {
    co_await until([] { return gc->loadComplete; });
    RefreshShader();
}

void ObjectReal::PlayAnim(std::string animType, Ref<Agent> causerAgent) {
    if (animator) {
        // StopAnim disables the animator, so it has to be enabled again before playing.
        animator->setEnabled(true);
        animator->play(animType, 0);
    }
    // The server always sends, using its own player's agent when there is no causer. A client
    // sends only for its own local player, so an animation caused by someone else is not sent
    // again.
    if (isOnlineServer()) {
        (causerAgent ? causerAgent : gc->playerAgent)->objectMult->PlayObjectAnim(this, animType);
    } else if (gc->multiplayerMode && causerAgent && causerAgent->localPlayer) {
        causerAgent->objectMult->PlayObjectAnim(this, animType);
    }
}

void ObjectReal::StopAnim() {
    if (animator) {
        animator->setEnabled(false);
    }
}

void ObjectReal::PlayObjectSpriteEffect(std::string effectType) {
    if (effectType == "FlashingRepeatedly") {
        startedFlashing = true;
        objectSprite->flashingRepeatedly = true;
    }
    if (isOnlineServer()) {
        ora->PlayObjectSpriteEffect(effectType);
    }
}

// Needs a child node named "AttachmentImage" under tr. There is one such child, so a second call
// replaces the first image.
void ObjectReal::AddAttachmentImage(std::string spriteName, Vec3 pos) {
    const Ref<Node> child = tr->find("AttachmentImage");
    attachmentImage = child->get<SpriteRenderer>();
    child->setActive(true);
    attachmentImage->setSprite(spriteName);
    child->setLocalPosition(pos);
    if (isOnlineServer()) {
        ora->AddAttachmentImage(spriteName, pos);
    }
}

void ObjectReal::RemoveAttachmentImage() {
    if (attachmentImage) {
        attachmentImage->node()->setActive(false);
    }
    if (isOnlineServer()) {
        ora->RemoveAttachmentImage();
    }
}

void ObjectReal::SpawnParticleEffect(std::string effectType, Vec3 particlePosition) {
    const Ref<Node> effect = gc->spawnerMain->SpawnParticleEffect(effectType, particlePosition);
    // Only the latest effect is remembered, and that is the one StopFireParticles acts on.
    attachedParticleEffect = effect ? effect->get<ParticleEffect>() : nullptr;
    if (isOnlineServer()) {
        ora->SpawnParticleEffect(effectType, particlePosition, 0, false, this);
    }
}

void ObjectReal::StopFireParticles() {
    if (attachedParticleEffect) {
        attachedParticleEffect->ps->emissionEnabled = false;
        ora->setHasParticleEffect(false);
    }
}

// The light may not exist yet, so this waits for it; if none is ever made, the routine goes on
// waiting.
Routine ObjectReal::TurnOffLightReal() {
    co_await until([this] { return static_cast<bool>(lightReal); });
    lightReal->node()->setActive(false);
}

Routine ObjectReal::TurnOffLightTemp() {
    co_await until([this] { return static_cast<bool>(lightTemp); });
    // Only the renderer is switched off here; the node stays active, unlike in TurnOffLightReal.
    lightTemp->fancyLightRenderer->setEnabled(false);
}

void ObjectReal::ChangeObjectRealName(std::string realName1) {
    ChangeObjectRealName(std::move(realName1), "");
}

// Keeps a one-line and a two-line form. "Gas" and "Vent" give "Gas Vent" and the same words split
// by a line break, except on phones, where both forms are one line.
void ObjectReal::ChangeObjectRealName(std::string realName1, std::string realName2) {
    if (realName2.empty()) {
        objectRealRealName = objectRealRealName2 = realName1;
        return;
    }
    objectRealRealName = realName1 + " " + realName2;
    objectRealRealName2 = gc->phoneVersion ? objectRealRealName : realName1 + "\n" + realName2;
}

void ObjectReal::SetObjectNameDisplay(Ref<Agent> myAgent) {
    myAgent->worldSpaceGUI->objectNameDisplayText->text = objectRealRealName;
}

void ObjectReal::Say(std::string myMessage) {
    if (destroying || destroyed()) {
        return;
    }
    gc->spawnerMain->SpawnTalkText(this, gc->nameDB->GetName(myMessage, "Dialogue"), false);
    if (isOnlineServer()) {
        // Peers are sent the name key, not the text looked up here.
        ora->RpcSayDialogueObject(myMessage, false);
    }
}

bool ObjectReal::ObjectRealOnCamera() {
    // The cameras are tested last, so inactive objects skip that work. The result is also kept in
    // onCamera.
    onCamera = activeObject && !notRealObject && anyPlayerSees(curPosition);
    return onCamera;
}

}  // namespace gorvanth
