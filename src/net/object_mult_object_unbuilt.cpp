/*
 * Gives the senders and sync requests of ObjectMultObject the NOT_BUILT macro for a body. The same
 * methods are defined in object_mult_object_calls.cpp, so one program can link only one of the
 * two. The receivers and DeserializeSynchronizedFields have no definition here. RequireANewSync
 * passes {} to the macro because it alone returns a value, a Routine; the others return void.
 */
#include "net/object_mult_object.h"
#include "engine/engine.h"

namespace gorvanth {

void ObjectMultObject::PlayObjectSpriteEffect(std::string effectType) NOT_BUILT()

void ObjectMultObject::SetObjectSprite(std::string newSprite) NOT_BUILT()

void ObjectMultObject::AddAttachmentImage(std::string newSprite, Vec3 position) NOT_BUILT()

void ObjectMultObject::RemoveAttachmentImage() NOT_BUILT()

void ObjectMultObject::SyncAllVariables() NOT_BUILT()

Routine ObjectMultObject::RequireANewSync(float timeOut) NOT_BUILT({})

void ObjectMultObject::CmdForceSyncAllVariables() NOT_BUILT()

void ObjectMultObject::RpcDestroyLightReal() NOT_BUILT()

void ObjectMultObject::RpcPlayObjectSpriteEffect(int effectNum) NOT_BUILT()

void ObjectMultObject::RpcSetObjectSprite(std::string newSprite) NOT_BUILT()

void ObjectMultObject::RpcAddAttachmentImage(std::string newSprite, Vec3 position) NOT_BUILT()

void ObjectMultObject::RpcRemoveAttachmentImage() NOT_BUILT()

void ObjectMultObject::RpcSayDialogueObject(std::string dialogueKey, bool important) NOT_BUILT()

}  // namespace gorvanth
