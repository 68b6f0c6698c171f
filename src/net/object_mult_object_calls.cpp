// The remote calls of a world object's network component: a light removed, a sprite changed or flashed, an
// attachment image, a line of dialogue, and a client's request for a fresh state.
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "level/spawner_main.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/object_mult_object.h"
#include "net/remote_call.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

using Self = ObjectMultObject;

/// The one sprite effect that exists, which is what every effect number stands for.
constexpr int kFlashingRepeatedly = 0;

const CallTable kCalls{
    // A client's elevators ask for it as they start, which may be before the server has checked who the client is.
    callRow<&Self::OnCmdForceSyncAllVariables>("CmdForceSyncAllVariables",
                                               {.sender = SenderClass::Any, .beforeVerified = true}),
    callRow<&Self::OnRpcDestroyLightReal>("RpcDestroyLightReal"),
    callRow<&Self::OnRpcPlayObjectSpriteEffect>("RpcPlayObjectSpriteEffect"),
    callRow<&Self::OnRpcSetObjectSprite>("RpcSetObjectSprite"),
    callRow<&Self::OnRpcAddAttachmentImage>("RpcAddAttachmentImage"),
    callRow<&Self::OnRpcRemoveAttachmentImage>("RpcRemoveAttachmentImage"),
    callRow<&Self::OnRpcSayDialogueObject>("RpcSayDialogueObject"),
};

bool onlineServer() {
    return gc->multiplayerMode && gc->serverPlayer;
}

/// Whether the clients have the object now. One that is not spawned yet, as a door armed while the floor is built, or
/// one handed out again from its pool before it is spawned anew, as a door of a chunk that comes into an open world,
/// is on no client: the state it is spawned with carries what it shows, and its set-up there shows it.
bool onClients(const ObjectMultObject& component) {
    const Ref<NetworkIdentity> identity = component.networkIdentity;
    return onlineServer() && identity && NetworkServer::IsSpawned(*identity);
}

}  // namespace

// Senders, called once the object has made the change itself

void ObjectMultObject::PlayObjectSpriteEffect(std::string /*effectType*/) {
    if (onlineServer()) {
        RpcPlayObjectSpriteEffect(kFlashingRepeatedly);
    }
}

void ObjectMultObject::SetObjectSprite(std::string newSprite) {
    if (onClients(*this) && gc->loadComplete) {
        RpcSetObjectSprite(std::move(newSprite));
    }
}

void ObjectMultObject::AddAttachmentImage(std::string newSprite, Vec3 position) {
    if (onClients(*this)) {
        RpcAddAttachmentImage(std::move(newSprite), position);
    }
}

void ObjectMultObject::RemoveAttachmentImage() {
    if (onClients(*this)) {
        RpcRemoveAttachmentImage();
    }
}

void ObjectMultObject::SyncAllVariables() {
    CmdForceSyncAllVariables();
}

Routine ObjectMultObject::RequireANewSync(float timeOut) {
    CmdForceSyncAllVariables();
    isSynced = false;
    float left = timeOut;
    while (true) {
        co_await nextFrame();
        left -= Time::unscaledDeltaTime();
        if (left <= 0 || isSynced) {
            co_return;
        }
    }
}

void ObjectMultObject::DeserializeSynchronizedFields(WireReader& reader, bool initialState) {
    const std::string sprite = startingObjectSprite();
    const List<std::string> chest{chestItem1(), chestItem2(), chestItem3()};
    NetworkComponent::DeserializeSynchronizedFields(reader, initialState);
    // An empty name says that the server has set no sprite yet, as a counter that chooses its piece after its spawn:
    // the client keeps the picture that it drew itself meanwhile.
    if (startingObjectSprite() != sprite && !startingObjectSprite().empty() && isActiveAndEnabled()) {
        if (const Ref<ObjectSprite> shown = node()->getInChildren<ObjectSprite>(Inactive::Include)) {
            shown->originalSprite = startingObjectSprite();
            shown->Refresh();
        }
    }
    const bool chestChanged = !(chest == List<std::string>{chestItem1(), chestItem2(), chestItem3()});
    if (chestChanged && objectReal && objectReal->objectInvDatabase) {
        objectReal->objectInvDatabase->FollowChestSlots();
    }
    isSynced = true;
}

// Send stubs

void ObjectMultObject::CmdForceSyncAllVariables() {
    sendCall<&Self::OnCmdForceSyncAllVariables>(this);
}

void ObjectMultObject::RpcDestroyLightReal() {
    sendCall<&Self::OnRpcDestroyLightReal>(this);
}

void ObjectMultObject::RpcPlayObjectSpriteEffect(int effectNum) {
    sendCall<&Self::OnRpcPlayObjectSpriteEffect>(this, effectNum);
}

void ObjectMultObject::RpcSetObjectSprite(std::string newSprite) {
    sendCall<&Self::OnRpcSetObjectSprite>(this, std::move(newSprite));
}

void ObjectMultObject::RpcAddAttachmentImage(std::string newSprite, Vec3 position) {
    sendCall<&Self::OnRpcAddAttachmentImage>(this, std::move(newSprite), position);
}

void ObjectMultObject::RpcRemoveAttachmentImage() {
    sendCall<&Self::OnRpcRemoveAttachmentImage>(this);
}

void ObjectMultObject::RpcSayDialogueObject(std::string dialogueKey, bool important) {
    sendCall<&Self::OnRpcSayDialogueObject>(this, std::move(dialogueKey), important);
}

// Receivers

/// The four words go out in the next change set even though they have not changed.
void ObjectMultObject::OnCmdForceSyncAllVariables() {
    markChanged(intsPack.position);
    markChanged(intsPack5.position);
    markChanged(intsPack6.position);
    markChanged(boolsPack2.position);
}

void ObjectMultObject::OnRpcDestroyLightReal() {
    if (!gc->serverPlayer && objectReal) {
        objectReal->DestroyLightReal();
    }
}

void ObjectMultObject::OnRpcPlayObjectSpriteEffect(int effectNum) {
    if (!gc->serverPlayer && objectReal) {
        objectReal->PlayObjectSpriteEffect(effectNum == kFlashingRepeatedly ? "FlashingRepeatedly" : "");
    }
}

void ObjectMultObject::OnRpcSetObjectSprite(std::string newSprite) {
    if (!gc->serverPlayer && objectReal && objectReal->objectName() != "Counter") {
        objectReal->SetObjectSprite(std::move(newSprite));
    }
}

void ObjectMultObject::OnRpcAddAttachmentImage(std::string newSprite, Vec3 position) {
    if (!gc->serverPlayer && objectReal) {
        objectReal->AddAttachmentImage(std::move(newSprite), position);
    }
}

void ObjectMultObject::OnRpcRemoveAttachmentImage() {
    if (!gc->serverPlayer && objectReal) {
        objectReal->RemoveAttachmentImage();
    }
}

void ObjectMultObject::OnRpcSayDialogueObject(std::string dialogueKey, bool important) {
    if (!gc->serverPlayer) {
        gc->spawnerMain->SpawnTalkText(playfieldObject, gc->nameDB->GetName(dialogueKey, "Dialogue"), important);
    }
}

}  // namespace gorvanth
