#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// An item lying, flying or floating in the world. Wreckage and giblets are items too.
class Item : public PlayfieldObject {
public:
    Item();
    ~Item() override;

    // Life cycle
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void RealAwake();
    void TempAwake();
    void RecycleAwakeClient();
    void DoEnable();
    void FakeStart();
    void FakeSetActive() override;
    void FakeSetInactive() override;
    using PlayfieldObject::DestroyMe;
    void DestroyMe(bool reset) override;
    void DestroyMeFromClient();
    Routine DestroyInSecond();
    Routine DelayDestroyInSeconds(float realSeconds);
    void SetupDestroyStuff(bool makeKinematic);

    // Replicated state
    const std::string& itemName() const;
    void setItemName(std::string value);
    bool cantPickUp() const;
    void setCantPickUp(bool value);
    int itemCount() const;
    void setItemCount(int value);
    const std::string& firstContents() const;
    void setFirstContents(std::string value);
    bool justSpilled() const;
    void setJustSpilled(bool value);
    bool dangerous() const;
    void setDangerous(bool value);
    bool flashingRepeatedly() const;
    void setFlashingRepeatedly(bool value);
    bool shaking() const;
    void setShaking(bool value);
    bool airborne() const;
    void setAirborne(bool value);
    std::uint32_t ownerID() const;
    void setOwnerID(std::uint32_t value);
    const std::string& spriteName() const;
    void setSpriteName(std::string value);
    bool clientActionsAfterDrop() const;
    void setClientActionsAfterDrop(bool value);

    // Picking up
    void Interact(Ref<Agent> agent) override;
    /// Sets the flag and the pick-up highlight with it.
    void SetCantPickUp(bool type);
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    // Flight and damage
    using PlayfieldObject::Damage;
    void Damage(Ref<PlayfieldObject> damagerObject) override;
    void Damage(Ref<PlayfieldObject> damagerObject, bool fromClient) override;
    void onCollisionEnter(const Collision& collision) override;
    void TouchAnything(Ref<PlayfieldObject> playfieldObject);
    void SetCanHitOwner();
    Routine HitCauserCoroutine(Ref<Agent> causerAgent);
    void LandOnGround();
    Routine EnableCollidersAgain();

    // Every frame
    bool ItemOnCamera();
    void UpdateItem();
    void ItemLateUpdate();
    void SetLightBrightness();
    void RechargeItem();
    void RechargeItemInverse();

    // Holes and water
    void FallInHole(Ref<Hole> myHole);
    Routine TemporarilyStopBeforeFalling(Ref<Hole> myHole);
    void EnterWater(bool comingFromSouth = false);
    void ExitWater();
    Routine ModifyYInWater(float myAmount);
    /// Holds the item in the water for a tenth of a second.
    Routine CantExitWater();

    // Bombs, traps and other items that act by themselves
    void ActionsAfterDrop();
    void ThrowAsWeapon();
    void TouchMe(Ref<PlayfieldObject> playfieldObject, std::string touchType);
    void SpecialDamage(Ref<PlayfieldObject> damagerObject);
    void IncendiaryDamage(Ref<PlayfieldObject> damagerObject);
    bool Explode();
    void TimeRunOut();
    void FireworksFire(int bulletNetID, float bulletRotation, Ref<Agent> fireworksOwner);
    void StopItemAudio();

    // What it is
    Shared<InvItem> invItem;
    int itemID = 0;
    bool isRealItem = false;
    bool isGiblet = false;
    bool isFactoryItem = false;
    std::string wallType;        ///< of a piece of wreckage
    Ref<ObjectReal> itemObject;  ///< the world object that a "TossItem" carries
    bool hasItemObject = false;

    // Where it came from
    Ref<Agent> owner;  ///< credited with what the item does
    Ref<Agent> thrower;
    Ref<Agent> throwerReal;
    Ref<Agent> hitCauser;
    Ref<PlayfieldObject> source;
    Ref<Explosion> containerExplosion;
    Ref<Tube> cameFromTube;
    int startingOwner = 0;  ///< 888 for money out of a cash machine
    int belongsToUID = 0;
    int prisonObject = 0;
    bool dontStealFromGround = false;
    bool canCleanUp = false;

    // Motion
    bool beingThrown = false;
    bool canHitOwner = true;
    bool wasAirborne = false;
    bool noJump = false;
    bool otherDamageMode = false;
    int throwDamage = 0;
    int throwDamageMod = 0;
    int timeInWall = 0;
    float pause = -50;
    float timeSinceSpawn = 0;
    float timeInLevelAirborne = 0;

    // Ground
    Shared<TileData> curTileData;
    Shared<TileData> curTileDataLower;
    Vec2 previousPosTileDataCheck;
    bool fellInHole = false;
    bool overHole = false;
    bool underwater = false;
    bool cantExitWater = false;
    bool onIce = false;
    bool dangerPenalty = false;
    int justPlayedJumpIntoWater = 0;
    int dangerPenaltyAmount = 0;

    // Progress
    bool awoken = false;
    bool doTempAwake = false;
    bool didFakeStart = false;
    bool pickingUp = false;
    bool boomboxPlaying = false;
    bool didExplode = false;
    bool turnedIntoWreckage2 = false;
    bool destroying = false;
    bool destroySafeguard = false;
    bool destroyingFromClient = false;
    bool destroyedForReal = false;  ///< a used-up key, which must not respawn
    bool streamingOutOfView = false;
    bool streamingItemMoving = false;
    Vec2 streamingSavePos;

    // Parts
    Ref<Movement> movement;
    Ref<SpriteRenderer> itemImage;
    Ref<SpriteRenderer> itemImageReal;
    Ref<SpriteRenderer> shadowImage;
    Ref<Node> itemImageTransform;
    Ref<Node> itemImageRealTransform;
    Ref<Node> spriteTr;
    Ref<Node> spriteRealTr;
    Ref<Node> shadowTr;
    Ref<Node> shadowGO;
    Ref<Node> itemHelperTr;
    Ref<Node> depthMask;
    float originalShadowPos = 0;
    Ref<Animator> animator;
    Ref<ItemHitbox> itemHitbox;
    Ref<ItemHitboxStay> itemHitboxStay;
    Ref<CircleCollider> itemCollider;
    Ref<CircleCollider> itemHitboxCollider;
    Ref<Collider> myCollider2D;
    Ref<ParticleEffect> attachedParticleEffect;

    // Light
    bool hasLightTemp = false;
    int lightBrightnessTiming = 0;
    int oldLightAlpha = 0;

private:
    void findParts();
    void registerLive();
    void resetOnServer();
    void applyVisibility();
    void buildClientRecord();
    void takeClientOwner();
    void ignoreOwnerCollisions(bool ignore);
    /// Gives the pick-up its due as a theft or a find of treasure.
    void creditTaking(const Ref<Agent>& agent, const Shared<InvItem>& record);
    void quietDown();
    Ref<Agent> nearestLivingPlayer() const;
    void respawnKeyNearPlayer();
    void finishDestroying();
    void hitObject(const Ref<ObjectReal>& object, const Ref<Noise>& noise, bool flying);
    void hitAgent(const Ref<Agent>& agent, float speed);
    void settleWreckage();
    void updateFlightState(float speed);
    void land(float speed);
    void updateDangerPenalty(float speed);
    void updateLight();
    void updateSpinAndShadow(float speed);
    void reactToGround();
    void rescueFromIncinerator();
    void placePicture();
    Routine SplashGuard();
    void creditMayorHatFall();
    void spillKeysOf(const Ref<ObjectReal>& object);
    bool liesInLevel() const;
    Routine RechargeDown();
    Routine RechargeUp();

    // Items that act by themselves
    void arm();
    void showDangerous();
    void blink();
    void joinEnvironmentList();
    void startCountdown(int seconds);
    Ref<Danger> spawnDanger(std::string size);
    /// Copies the sprite's danger flash and blinking into the replicated state.
    void replicateWarning();
    void startBoombox();
    Routine BoomboxRoutine();
    void poisonMachine(const Ref<PlayfieldObject>& machine, const Shared<InvItem>& record);
    void breakApart();
    void snapTrap(const Ref<Agent>& agent, bool paralyzer);
    void silenceBoombox();
    void landThrownObject(const Ref<PlayfieldObject>& damagerObject);
    void releaseGorillas();
    Routine FireworksDisplay();
    /// Puts money and weapons on the lists that hungry and unarmed agents look at.
    Routine ListCheck();
    // These run on the persistent runner, since the item is deactivated while they run.
    static Routine EndTempAwake(Ref<Item> item);
    static Routine DestroyRoutine(Ref<Item> item);
    static Routine FailQuestsOfLostItem(Ref<Item> item);
};

}  // namespace gorvanth
