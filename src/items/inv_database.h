#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What an added item brings with it besides its name and count.
/// An add that every peer makes on its own, as each deals the players the same: no peer is told of it.
inline constexpr int kAddMadeOnEveryPeer = 3;

struct AddItemOptions {
    List<std::string> contents;
    List<int> chunks;
    List<int> sectors;
    int slotNumber = -1;
    bool notNew = false;
    bool puttingBack = false;
    int fromClientOrServer = 0;
    int itemNetID = 0;
    bool equipped = false;
    std::string itemType;
    bool isWeapon = false;
    int tiedToItemCode = 0;
    bool identifiedContents = false;
    int specificChunk = 0;
    int specificSector = 0;
    int maxAmmo = 0;
    int itemValue = 0;
    bool itemAlreadyExists = false;
};

struct DropOptions {
    bool actionsAfterDrop = false;
    Vec2 teleportingItemLocation;  ///< zero drops beside the owner
    bool specialCaseDrop = false;  ///< allows a record that the inventory does not hold
};

/// The slots and equipment of an agent, the contents of a container, or the stock of a shop.
/// `fromClientOrServer` is 0 for a local action, 1 for a client's replayed on the server, 2 for the server's replayed
/// on a client.
class InvDatabase : public Component {
public:
    InvDatabase();
    ~InvDatabase() override;

    // Life cycle
    void onCreate() override;
    void onStart() override;
    void RecycleAwake();
    void RecycleStart();
    void RecycleStartAgent();
    void RevertAllVars();
    void CreateInventory();
    Routine RetrieveInventory();
    void SetBuffDisplayRef();
    void ClearInventory(bool reallyEverything);
    void AddAgentTestItems();

    // Searches
    bool HasItem(std::string_view itemName) const;
    Shared<InvItem> FindItem(std::string_view itemName) const;
    Shared<InvItem> FindItem(std::string_view itemName, const List<std::string>& itemContents) const;
    Shared<InvItem> FindQuestItem() const;
    Shared<InvItem> FindItemWithCount(std::string_view itemName, int itemCount) const;
    bool QuestItemCheck(std::string_view itemName) const;
    bool hasEmptySlot() const;
    bool hasEmptySlots(int numSlots) const;
    /// Also counts found money, once per record.
    bool hasEmptySlotForItem(Shared<InvItem> item, Shared<InvItem> replacingItem = {});
    bool isEmpty() const;
    void PlayerFullResponse(Ref<Agent> myAgent);

    // Random filling
    void FillAgent();
    void FillChest(bool afterQuestAssigned = false);
    /// On a client, brings a container's copy in line with the names that the server publishes for its first slots.
    void FollowChestSlots();
    void FillSpecialInv();
    Shared<InvItem> AddRandWeapon();
    Shared<InvItem> AddRandItem(std::string itemNum);
    Shared<InvItem> AddItemReal(std::string randItem);
    int FindMoneyAmt(bool afterQuestAssigned);
    int MoneyAdjustForPlayers(int moneyAmt) const;
    /// The item to hand out instead under the weapon challenges; empty for nothing.
    std::string SwapWeaponTypes(std::string originalItem);

    // Starting gear
    /// A count of -1 asks for the item's reward count, 0 for its starting count.
    void AddItemPlayerStart(std::string itemName, int itemCount);
    void SaveStartingItemSessionData(std::string itemName);
    /// On the server, the starting stacks that a client has just named for its player: they take the counts that the
    /// player's kit gives them, which the client does not send.
    void TakeStartingCounts(List<Shared<InvItem>> announced);
    /// On a client, its copy of another peer's player is set up afresh as a character, whose kit it is given next.
    void ForgetCopyKit();
    /// On a client, gives its copy of another peer's player the kit again as the challenges and the player's number
    /// stand now: the copy was set up before the host's challenges came, or before it knew whose player it is.
    void RetakeCopyKit();
    /// Whether this client's copy of another peer's player, now known for one, was set up without its kit.
    bool OwesCopyKit() const;
    /// Whether this client's copy of another peer's player was given its character's kit on this floor.
    bool GaveCopyKit() const;
    /// A player's slot as a player's own inventory counts them, 20 bag slots and then the toolbar's 5: the server's
    /// copy of another machine's player has a longer bag. -1 for a bag slot beyond a player's own.
    int PlayersOwnSlot(int slot) const;
    /// On a client, its copy of another peer's player holds the very records that the server's copy holds, each in
    /// the slot it holds there as `PlayersOwnSlot` counts it; one that finds no such slot free takes the first free
    /// bag slot, or is held beyond the slots.
    void TakeServersRecords(const List<Shared<InvItem>>& items);
    /// Whether this client's copy of another peer's player has taken the server's word of what the player holds on
    /// this floor: it is then given no kit of its own, nor has a kit's item taken back.
    bool HoldsWhatTheServerSaid() const;
    /// A starting item that a floor deals a player under the random-items challenge, with the id that the deal gave
    /// it. Each peer deals every player the same on its own, so nobody is told, and the host's copy of a guest's
    /// player takes it too, where a starting item waits for the guest to name it.
    void AddDealtItem(const std::string& itemName, int itemCount, int itemNetID);
    /// A starting item that a challenge hands out. On a client, what it gave a player is remembered with the
    /// challenge's name, so that it can go again once the host's challenges come without that one.
    void AddChallengeItem(std::string challenge, std::string itemName);
    /// Takes back what the named challenge handed out on this peer. Of this client's own player, the host is told of
    /// each record that it has heard of; a copy's owner holds what its own game gave it, and is told nothing.
    void TakeBackChallengeItem(std::string_view challenge);
    /// A copy of another peer's player that was made as one of the floor's people has a person's few slots: it takes
    /// a player's, to be set up again as its player's character.
    void TakeAPlayersSlots();
    /// The copy has been set up again as its player's character, and owes nothing more of its kit.
    void SettleCopyKit();
    void CarryOwedHeadPiece();
    void RemoveHeadPiece(std::string itemName);
    void AddStartingHeadPiece(std::string itemName, bool mustAddHeadPiece = false);
    void AddStartingHeadPieceByForce(std::string itemName);
    void AddStartingHeadPiece2(std::string itemName);
    Routine AddStartingHeadPieceWait(std::string itemName);
    Routine NotAddingHeadPiece();
    void AddStartingArmor(std::string itemName);
    void AddStartingArmor2(std::string itemName);
    Routine AddStartingArmorWait(std::string itemName);
    Routine NotAddingArmor();

    // Arranging slots
    bool MoveItemToToolbar(int slotNum);
    void MoveItemToToolbarSlot(int slotNum, int toolbarSlotNum);
    bool MoveItemFromToolbar(int slotNum);
    void ExchangeItemSlot(int numA, int numB);
    void DragResortItemSlot();
    void FakeCheckToolBar(std::string invItemName);
    Routine FakeCheckToolBarCoroutine(std::string invItemName);

    // Adding. `AddItem` stores a copy and returns it; `AddItemAtEmptySlot` stores the record itself.
    Shared<InvItem> AddItem(std::string itemName, int itemCount);
    Shared<InvItem> AddItem(std::string itemName, int itemCount, AddItemOptions options);
    Shared<InvItem> AddItem(Shared<InvItem> item, int fromClientOrServer = 0);
    Shared<InvItem> AddItem(Shared<InvItem> item, int slotNum, bool puttingBack);
    bool AddItemAtEmptySlot(Shared<InvItem> item, bool showAnim, bool puttingBack);
    bool AddItemAtEmptySlot(Shared<InvItem> item, bool showAnim, bool puttingBack, int fromClientOrServer,
                            int itemNetID);
    void AddItemOrDrop(std::string itemName, int itemCount);
    void AddItemOrDrop(Shared<InvItem> item, int fromClientOrServer = 0);
    Routine ChooseAfterPickup(Shared<InvItem> newItem);
    void PlayPickupSound(Ref<PlayfieldObject> myObject, Shared<InvItem> myItem);
    Routine JustPlayedPickupTimer();
    void DontPlayPickupSounds(bool yesNo);
    void MoneyCheck();
    void AddToMoneyCount(Shared<InvItem> item);
    void SwitchOilContainer();

    // Removing
    void DestroyItem(int slotNum, bool toolbarMove = true);
    void DestroyItem(Shared<InvItem> item, bool toolbarMove = true, bool droppingItem = false);
    void DestroyAllItems();
    void SubtractFromItemCount(Shared<InvItem> invItem, int amount, bool toolbarMove = true);
    void SubtractFromItemCount(int slotNum, int amount, bool toolbarMove = true);
    void ChangeItemCount(Shared<InvItem> item, int countChange);
    void SpecificWeaponsOut(Shared<InvItem> myItem);
    void ReplaceItem(Shared<InvItem> item, int slotNum);

    // Dropping, giving and taking. A client gets no world item back.
    Ref<Item> DropItem(Shared<InvItem> item, DropOptions options = {});
    Ref<Item> DropItem(int slotNum);
    Ref<Item> DropItemAmount(Shared<InvItem> item, int amount, DropOptions options = {});
    Ref<Item> DropNewItem(Shared<InvItem> item);
    void DropItemAtStart(Ref<Item> myItem);
    Routine DropItemAtStart2(Ref<Item> myItem);
    Routine PlaySpawnSoundLate(Ref<Item> newItem);
    void GiveItem(Shared<InvItem> myItem, Ref<Agent> otherAgent);
    Shared<InvItem> StealItem(bool playerStealing, bool testing);
    bool TakeAll();
    void CopyAllFromOtherAgent(Ref<Agent> otherAgent);
    bool stoleFromInnocent(int ownerID, int startingChunk);

    // Recharging
    void RechargeItem(Shared<InvItem> myItem, bool restartCount);
    Routine RechargeItem2(Shared<InvItem> myItem);
    void RechargeItemInverse(Shared<InvItem> myItem, bool restartCount);
    Routine RechargeItemInverse2(Shared<InvItem> myItem);
    void RechargeItemsFully();

    // Equipping
    void EquipWeapon(Shared<InvItem> item, bool sfx = true);
    void EquipArmor(Shared<InvItem> item, bool sfx = true);
    void EquipArmorHead(Shared<InvItem> item, bool sfx = true);
    void UnequipWeapon(bool sfx = true, bool dontUnequipMulti = false);
    void UnequipArmor(bool sfx = true, bool dontUnequipMulti = false);
    void UnequipArmorHead(bool sfx = true, bool dontUnequipMulti = false);
    bool DetermineIfCanUseWeapon(Shared<InvItem> item);
    Routine EnsureEquippedWeapon();
    Routine EnsureEquippedArmor();
    Routine EnsureEquippedArmorHead();
    Routine EquippingSlaveHelmet();
    Routine EquipItemAnim(Shared<InvItem> item);

    // Choosing
    void ChooseWeapon(bool noGuns = false);
    void ChooseArmor(std::string previousArmorName = {});
    void ChooseArmorHead(std::string previousArmorName = {});
    void ChooseHealthItem();
    Routine ChooseWeaponAfterMeleeAttack();
    /// `type` is "Up" for the previous weapon and "Down" for the next.
    void CycleWeapon(std::string type);
    Routine CycleWeaponAfterAttack(std::string type);
    void UpdateWeaponList();
    Routine UpdateWeaponList2();
    void UpdateWeaponSelectImages();

    // Wear
    /// `armorType` is "Normal" for the body and "Head" for the head.
    void DepleteArmor(std::string armorType, int amount);
    void DepleteMelee(int amount);
    void DepleteMelee(int amount, Shared<InvItem> myMelee);

    // Throwing
    /// With `gamepadChanges` one unit is split off the stack; without, the record itself flies.
    void ThrowItem(Shared<InvItem> item, bool gamepadChanges);
    Ref<Item> ThrowWeapon(bool gamepadChanges, bool specialAbility, float clientDist, std::string thrownItemName);

    // Contraband
    bool HasWeapons() const;
    bool HasDrugsAndAlcohol() const;
    bool HasNonStandardWeapons() const;
    void DropWeapons();
    void TeleportDrugsAlcohol();
    void TeleportNonStandardWeapons();
    Vec2 FindTeleportItemLocation();

    // Owner
    Ref<Agent> agent;
    Ref<ObjectReal> objectReal;
    Ref<Node> tr;
    Ref<Node> go;
    Ref<RandomSelection> rnd;
    bool isSpecialInventory = false;

    // Slots. A player's toolbar follows the ordinary slots.
    List<Shared<InvItem>> InvItemList;
    List<Shared<InvItem>> failsafeItemList;  ///< held by a remote player beyond the slots of this copy
    Shared<InvItem> tempSlot;                ///< a mission item that found no room
    /// On the server, the record that the client of this player had destroyed last. A client has its last thrown one
    /// destroyed here before the throw itself arrives; the next throw spends it.
    Shared<InvItem> lastDestroyedItem;
    int playerInvSlots = 20;
    int toolbarSlots = 5;
    int npcInvSlots = 5;
    int chestInvSlots = 3;
    bool createdInventory = false;
    int createdInventoryInitial = 0;  ///< 0 none, 1 player, 2 NPC, 3 object, 4 special inventory
    bool filledSpecialInv = false;
    bool filledChestStreaming = false;
    bool hasPropertyDeed = false;

    // Equipment
    Shared<InvItem> equippedWeapon;
    Shared<InvItem> equippedSpecialAbility;
    Shared<InvItem> equippedArmor;
    Shared<InvItem> equippedArmorHead;
    Shared<InvItem> defaultArmorHead;  ///< worn without taking a slot
    Shared<InvItem> money;
    Shared<InvItem> moneyEmpty;
    Shared<InvItem> fist;
    Shared<InvItem> mechWeapon;
    Shared<InvItem> lastEquippedWeapon;
    std::string lastEquippedWeaponType;
    std::string startingHeadPiece;
    List<Shared<InvItem>> weaponList;
    bool addingStartingHeadPiece = false;
    bool addingStartingArmor = false;
    bool justEquippedSlaveHelmet = false;
    bool cycledWeapon = false;
    bool updatingWeaponList = false;
    RoutineHandle rechargeItemInverseCoroutine;

    // Screen
    Ref<InvInterface> invInterface;
    Ref<BuffDisplay> buffDisplay;
    List<Shared<InvItem>> sortedItemList;
    List<Shared<InvItem>> sortedUseItemList;
    List<Shared<InvItem>> newUsableItemList;
    bool invItemListCreated = false;
    bool usableItemListCreated = false;
    List<Ref<WeaponSelectImage>> weaponSelectImageList;
    Ref<Node> weaponSelectionGO;
    Ref<Label> weaponSelectText;

    // Sound
    bool justPlayedPickup = false;
    bool dontPlayPickupSound = false;
    bool dontPlayPickupSound2 = false;

private:
    /// Takes the weapon strip of a local player's number, under its world-space interface in local co-op.
    void bindWeaponSelection();

    // Adding
    bool mayMerge(const Shared<InvItem>& record) const;
    Shared<InvItem> mergeIntoStack(const Shared<InvItem>& record, const List<int>& chunks, const List<int>& sectors,
                                   bool placing);
    void afterMainMerge(const Shared<InvItem>& stack, int slotNumber);
    void putInOverflow(const Shared<InvItem>& record, int fromClientOrServer, int itemNetID);
    void tellPeersOfAdd(const Shared<InvItem>& record, int fromClientOrServer);
    void startRecharging(const Shared<InvItem>& record);
    bool ownerChunkLoaded() const;
    Ref<InvInterface> screenOfObject() const;
    void giveExtraAmmo(const Shared<InvItem>& item);
    bool placeInBlankSlot(const Shared<InvItem>& item, bool puttingBack);
    void publishChestSlot(int slot, std::string name);
    void chooseAfterPickupNow(const Shared<InvItem>& newItem);
    bool mayPickUpToHold(const Shared<InvItem>& item) const;
    int mergedSlot = -1;  ///< where the last stack merge went

    // Removing
    void takeOffEverywhere(const Shared<InvItem>& record);
    void leaveBoxFor(const Shared<InvItem>& record);
    void clearHeldFlags(const Shared<InvItem>& record, bool questToo);
    void refillToolbar(int blankedSlot, const List<Shared<InvItem>>& lookIn);
    void markModifiedForStreaming();
    void forgetLastWeapon(const Shared<InvItem>& record);
    void destroySlot(int slotNum, bool toolbarMove, bool keepHeldFlags);
    void vacateSlot(int slotNum);

    // Equipping
    void playEquipSound(bool sfx, std::string clipName, std::string_view guardClip, bool weapon);
    void refreshHands();
    void putFistInHand();
    /// The screen of a local player that is dragging a record, or nothing.
    Ref<InvInterface> draggingScreen() const;
    void wearerChanged(const Shared<InvItem>& item, bool on);
    void unequipArmorPiece(bool head, bool sfx, bool dontUnequipMulti);

    // Choosing
    Shared<InvItem> bestArmor(const std::string& previousArmorName, bool head) const;
    bool isHealthCandidate(const Shared<InvItem>& item) const;
    void healWithOil(const Shared<InvItem>& container);
    Shared<InvItem> weighHealthItems(const List<Shared<InvItem>>& candidates) const;

    // Dropping and giving
    Vec3 scatteredDropPoint(Vec2 location) const;
    void guardDroppingTap(const Ref<Item>& dropped);
    Shared<InvItem> receiveGift(const Ref<InvDatabase>& receiver, const Shared<InvItem>& gift,
                                const std::function<Shared<InvItem>()>& add);
    void followerTakesGift(const Ref<Agent>& follower, const Shared<InvItem>& received);
    void tellChestTaken(std::string itemName);
    void awardChestTaking(int stolen, bool theft, const Ref<InvInterface>& screen);

    // Toolbar
    /// Toolbar moves go to the screen's sorted view while it sorts by itself.
    bool sortedView() const;
    int firstBlankIn(const List<Shared<InvItem>>& slots, int from, int to) const;
    void belongHere(const Shared<InvItem>& record);
    bool mayGoOnToolbar(const Shared<InvItem>& record) const;
    void toolbarMoveSound(const Shared<InvItem>& record);

    // Recharging and wear
    /// The owner is in a state that stops recharging.
    bool clockPaused() const;
    bool stillHeld(const Shared<InvItem>& record) const;
    void reportBreak(std::string textType, const std::string& itemName);

    // Throwing
    bool padAiming() const;
    void launch(const Ref<Item>& flying);
    void ignoreThrower(const Ref<Item>& flying);
    Ref<Item> abandonThrow();
    bool takeOneThrown(const Shared<InvItem>& thrown);
    bool putDownCarried(const Shared<InvItem>& thrown, const Ref<Item>& flying);
    void aimFlight(const Ref<Item>& flying, float limit, float clientDist, bool extra);

    // Contraband
    void confiscate(bool (*matches)(const Shared<InvItem>&));

    // Filling
    void fillRandomly(int given, int second, int third);
    bool ownsObject(const Ref<ObjectReal>& object) const;
    bool guardMayHoldKey(bool bySector, bool roleOnly) const;
    /// Hands out the keys and combinations of what the agent owns; returns how many.
    int handOutKeys();
    void giveKey(const Ref<ObjectReal>& object, std::string name, bool door);
    void armWithCount(const Shared<InvItem>& weapon);
    std::string randomListName(const std::string& itemNum) const;
    void mirrorChestOnClient();
    void fillChestContents(bool afterQuestAssigned, int second, int third);
    bool loadoutAllows(const Shared<InvItem>& record, const Ref<Agent>& player, bool oilAllowed) const;
    void addLoadoutRecord(const Shared<InvItem>& record);
    void fillLoadoutMachine();

    // Starting gear
    /// One item of the kit of another peer's player, as the server runs that kit: the name and the count asked for.
    struct KitItem {
        std::string name;
        int count = 0;
    };
    List<KitItem> remoteKit;  ///< on the server, the kit of another peer's player
    /// One item of the kit of another peer's player, as a client runs it for its copy: the name asked for, its count,
    /// and the name that the copy was given for it (empty for none).
    struct CopyKitItem {
        std::string asked;
        int count = 0;
        std::string given;
        std::string challenge;  ///< the challenge that handed it out; empty for the character's own kit
    };
    /// While a copy of another peer's player is dealt what every peer deals it: what it holds, its own game chooses
    /// and tells, not this peer's settings and timing.
    bool leavesHoldToOwner = false;
    List<CopyKitItem> copyKit;  ///< on a client, the kit of its copy of another peer's player, this floor
    int copyKitFloor = -1;
    bool copyKitGiven = false;       ///< the copy was a player when it was given its kit
    bool copyHeadPieceOwed = false;  ///< the copy took up its character too late to be given its head piece
    void forgetOtherFloorsCopyKit();
    /// The name under which a starting item is given to this agent now, after the weapon challenges' swap; empty
    /// when it is given none.
    std::string startingItemName(const std::string& itemName);
    void takeBackKitItem(const CopyKitItem& item);
    List<Shared<InvItem>> announcedStarting;  ///< on the server, the starting stacks that its client named last
    int remoteKitFloor = -1;                  ///< the floor that both belong to
    void forgetOtherFloorsKit();
    void countStartingStacks();
    bool agentChunkLoaded() const;
    /// A dealt item comes with the id that every peer gives it, as an add that every peer makes on its own.
    void giveStartingItem(const std::string& name, int itemCount, bool newCharacters,
                          std::optional<int> dealtNetID = std::nullopt);
    /// The host's own player is being set up on its first frame. Every peer sets its copy of the player up with the
    /// same things, however late that frame comes: none of them is told to the others, as a trait of the start is not,
    /// and the player starts with them as it would have while the level was still being built.
    bool hostsPlayerStarting() const;
    /// The level is still being built around the agent, so what it starts with is worn at once.
    bool wearsFromTheStart() const;
    /// Under the new-character challenge the carried-over inventory already holds it.
    bool carriedOverAlready() const;
    Shared<InvItem> addStartingPiece(const std::string& itemName);
    Routine WaitBeforeAddingAgain();
};

}  // namespace gorvanth
