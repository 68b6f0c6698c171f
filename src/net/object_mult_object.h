#pragma once

#include <cstdint>

#include "net/object_mult_playfield.h"

namespace gorvanth {

/// The network component of a world object. Besides what every object needs it has generic slots (`bool1`,
/// `objectInt1`, `vector2_1`...), to which each kind of object gives its own meaning.
class ObjectMultObject : public ObjectMultPlayfield {
public:
    ObjectMultObject();

    SYNCED_WORD(6, NumberWord, intsPack6)
    SYNCED_FIELD(0, float, objectFloat1)
    SYNCED_FIELD(1, float, objectFloat2)
    SYNCED_FIELD(2, std::string, objectString1)
    SYNCED_FIELD(3, std::string, objectString2)
    SYNCED_FIELD(11, std::string, chestItem1)
    SYNCED_FIELD(12, std::string, chestItem2)
    SYNCED_FIELD(13, std::string, chestItem3)
    SYNCED_FIELD(14, Vec2, startingBoxColliderSize)
    SYNCED_FIELD(15, Vec2, startingBoxColliderOffset)
    SYNCED_FIELD(16, Vec2, startingSpriteBoxColliderSize)
    SYNCED_FIELD(17, Vec2, startingSpriteBoxColliderOffset)
    SYNCED_FIELD(18, Vec2, startingObjectSpritePosition)
    SYNCED_FIELD(19, float, damageTotal)
    SYNCED_FIELD(20, std::uint32_t, objectAgentID)
    SYNCED_FIELD(21, std::string, startingObjectSprite)
    SYNCED_FIELD(22, std::uint32_t, trapSwitch)
    SYNCED_FIELD(23, std::uint32_t, networkInstanceId2)
    SYNCED_FIELD(24, std::uint32_t, networkInstanceId3)
    SYNCED_FIELD(25, Color, color1)
    SYNCED_FIELD(26, std::uint32_t, networkInstanceId1)
    SYNCED_FIELD(27, Vec2, vector2_1)
    SYNCED_FIELD(28, Vec2, vector2_2)
    SYNCED_FIELD(29, Vec2, vector2_3)
    SYNCED_FIELD(30, Vec2, vector2_4)

    PACKED_FLAG(boolsPack2, 5, bool5, setBool5)
    PACKED_FLAG(boolsPack2, 6, usedObject, setUsedObject)
    PACKED_FLAG(boolsPack2, 7, questChest, setQuestChest)
    PACKED_FLAG(boolsPack2, 8, noLight, setNoLight)
    PACKED_FLAG(boolsPack2, 9, fireProof, setFireProof)
    PACKED_FLAG(boolsPack2, 10, damageAccumulates, setDamageAccumulates)
    PACKED_FLAG(boolsPack2, 11, hasParticleEffect, setHasParticleEffect)
    PACKED_FLAG(boolsPack2, 12, onFire, setOnFire)
    PACKED_FLAG(boolsPack2, 13, destroyed, setDestroyed)
    PACKED_FLAG(boolsPack2, 14, cantMakeFollowersAttack, setCantMakeFollowersAttack)
    PACKED_FLAG(boolsPack2, 15, bool1, setBool1)
    PACKED_FLAG(boolsPack2, 16, bool2, setBool2)
    PACKED_FLAG(boolsPack2, 17, bool3, setBool3)
    PACKED_FLAG(boolsPack2, 18, bool4, setBool4)
    PACKED_FLAG(boolsPack2, 19, shiftedS, setShiftedS)

    PACKED_NUMBER(intsPack5, 5, prisonObject, setPrisonObject)
    PACKED_NUMBER(intsPack5, 6, owner, setOwner)
    PACKED_NUMBER(intsPack5, 7, direction, setDirection)
    PACKED_NUMBER(intsPack6, 0, objectInt1, setObjectInt1)
    PACKED_NUMBER(intsPack6, 1, objectInt2, setObjectInt2)
    PACKED_NUMBER(intsPack6, 2, objectInt3, setObjectInt3)
    PACKED_NUMBER(intsPack6, 3, objectInt4, setObjectInt4)
    PACKED_NUMBER(intsPack6, 4, objectInt5, setObjectInt5)
    PACKED_NUMBER(intsPack6, 5, objectInt6, setObjectInt6)
    PACKED_NUMBER(intsPack6, 6, objectInt7, setObjectInt7)
    PACKED_NUMBER(intsPack6, 7, objectInt8, setObjectInt8)

    /// May exceed a byte. Only what is sent to the clients is limited to 255.
    int damageThreshold() const;
    void setDamageThreshold(int value);

    bool isSynced = false;

    static int convertDirectionToInt(std::string_view name);
    static const std::string& convertIntToDirection(int code);

    /// `ObjectMultPlayfield::RevertAllVars` is a separate step.
    void RevertAllVars();

    // Telling the clients; these do nothing offline
    void PlayObjectSpriteEffect(std::string effectType);
    void SetObjectSprite(std::string newSprite);
    void AddAttachmentImage(std::string newSprite, Vec3 position);
    void RemoveAttachmentImage();
    void SyncAllVariables();
    /// Asks the server for a fresh state and waits for it, at most `timeOut` seconds.
    Routine RequireANewSync(float timeOut);

    /// Notes that a state came, and shows a sprite that it changed.
    void DeserializeSynchronizedFields(WireReader& reader, bool initialState) override;

    // Remote calls: the senders, then their receivers
    void CmdForceSyncAllVariables();
    void RpcDestroyLightReal();
    void RpcPlayObjectSpriteEffect(int effectNum);
    void RpcSetObjectSprite(std::string newSprite);
    void RpcAddAttachmentImage(std::string newSprite, Vec3 position);
    void RpcRemoveAttachmentImage();
    void RpcSayDialogueObject(std::string dialogueKey, bool important);
    void OnCmdForceSyncAllVariables();
    void OnRpcDestroyLightReal();
    void OnRpcPlayObjectSpriteEffect(int effectNum);
    void OnRpcSetObjectSprite(std::string newSprite);
    void OnRpcAddAttachmentImage(std::string newSprite, Vec3 position);
    void OnRpcRemoveAttachmentImage();
    void OnRpcSayDialogueObject(std::string dialogueKey, bool important);

private:
    int fullDamageThreshold_ = 0;
};

}  // namespace gorvanth
