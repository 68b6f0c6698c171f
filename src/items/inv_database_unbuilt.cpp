#include "items/inv_database.h"

namespace gorvanth {

InvDatabase::InvDatabase() = default;

InvDatabase::~InvDatabase() = default;

void InvDatabase::onCreate() NOT_BUILT()

void InvDatabase::onStart() NOT_BUILT()

void InvDatabase::RecycleAwake() NOT_BUILT()

void InvDatabase::RecycleStart() NOT_BUILT()

void InvDatabase::RecycleStartAgent() NOT_BUILT()

void InvDatabase::RevertAllVars() NOT_BUILT()

void InvDatabase::CreateInventory() NOT_BUILT()

Routine InvDatabase::RetrieveInventory() NOT_BUILT({})

void InvDatabase::SetBuffDisplayRef() NOT_BUILT()

void InvDatabase::ClearInventory(bool reallyEverything) NOT_BUILT()

void InvDatabase::AddAgentTestItems() NOT_BUILT()

bool InvDatabase::HasItem(std::string_view itemName) const NOT_BUILT(false)

Shared<InvItem> InvDatabase::FindItem(std::string_view itemName) const NOT_BUILT({})

Shared<InvItem> InvDatabase::FindItem(std::string_view itemName, const List<std::string> & itemContents) const
    NOT_BUILT({})

Shared<InvItem> InvDatabase::FindQuestItem() const NOT_BUILT({})

Shared<InvItem> InvDatabase::FindItemWithCount(std::string_view itemName, int itemCount) const NOT_BUILT({})

bool InvDatabase::QuestItemCheck(std::string_view itemName) const NOT_BUILT(false)

bool InvDatabase::hasEmptySlot() const NOT_BUILT(false)

bool InvDatabase::hasEmptySlots(int numSlots) const NOT_BUILT(false)

bool InvDatabase::hasEmptySlotForItem(Shared<InvItem> item, Shared<InvItem> replacingItem) const NOT_BUILT(false)

bool InvDatabase::isEmpty() const NOT_BUILT(false)

void InvDatabase::PlayerFullResponse(Ref<Agent> myAgent) NOT_BUILT()

void InvDatabase::FillAgent() NOT_BUILT()

void InvDatabase::FillChest(bool afterQuestAssigned) NOT_BUILT()

void InvDatabase::FillSpecialInv() NOT_BUILT()

Shared<InvItem> InvDatabase::AddRandWeapon() NOT_BUILT({})

Shared<InvItem> InvDatabase::AddRandItem(std::string itemNum) NOT_BUILT({})

Shared<InvItem> InvDatabase::AddItemReal(std::string randItem) NOT_BUILT({})

int InvDatabase::FindMoneyAmt(bool afterQuestAssigned) NOT_BUILT(0)

int InvDatabase::MoneyAdjustForPlayers(int moneyAmt) const NOT_BUILT(0)

std::string InvDatabase::SwapWeaponTypes(std::string originalItem) NOT_BUILT({})

void InvDatabase::AddItemPlayerStart(std::string itemName, int itemCount) NOT_BUILT()

void InvDatabase::SaveStartingItemSessionData(std::string itemName) NOT_BUILT()

void InvDatabase::RemoveHeadPiece(std::string itemName) NOT_BUILT()

void InvDatabase::AddStartingHeadPiece(std::string itemName, bool mustAddHeadPiece) NOT_BUILT()

void InvDatabase::AddStartingHeadPieceByForce(std::string itemName) NOT_BUILT()

void InvDatabase::AddStartingHeadPiece2(std::string itemName) NOT_BUILT()

Routine InvDatabase::AddStartingHeadPieceWait(std::string itemName) NOT_BUILT({})

Routine InvDatabase::NotAddingHeadPiece() NOT_BUILT({})

void InvDatabase::AddStartingArmor(std::string itemName) NOT_BUILT()

void InvDatabase::AddStartingArmor2(std::string itemName) NOT_BUILT()

Routine InvDatabase::AddStartingArmorWait(std::string itemName) NOT_BUILT({})

Routine InvDatabase::NotAddingArmor() NOT_BUILT({})

bool InvDatabase::MoveItemToToolbar(int slotNum) NOT_BUILT(false)

void InvDatabase::MoveItemToToolbarSlot(int slotNum, int toolbarSlotNum) NOT_BUILT()

bool InvDatabase::MoveItemFromToolbar(int slotNum) NOT_BUILT(false)

void InvDatabase::ExchangeItemSlot(int numA, int numB) NOT_BUILT()

void InvDatabase::DragResortItemSlot() NOT_BUILT()

void InvDatabase::FakeCheckToolBar(std::string invItemName) NOT_BUILT()

Routine InvDatabase::FakeCheckToolBarCoroutine(std::string invItemName) NOT_BUILT({})

Shared<InvItem> InvDatabase::AddItem(std::string itemName, int itemCount) NOT_BUILT({})

Shared<InvItem> InvDatabase::AddItem(std::string itemName, int itemCount, AddItemOptions options) NOT_BUILT({})

Shared<InvItem> InvDatabase::AddItem(Shared<InvItem> item, int fromClientOrServer) NOT_BUILT({})

Shared<InvItem> InvDatabase::AddItem(Shared<InvItem> item, int slotNum, bool puttingBack) NOT_BUILT({})

bool InvDatabase::AddItemAtEmptySlot(Shared<InvItem> item, bool showAnim, bool puttingBack) NOT_BUILT(false)

bool InvDatabase::AddItemAtEmptySlot(Shared<InvItem> item, bool showAnim, bool puttingBack, int fromClientOrServer,
    int itemNetID) NOT_BUILT(false)

void InvDatabase::AddItemOrDrop(std::string itemName, int itemCount) NOT_BUILT()

void InvDatabase::AddItemOrDrop(Shared<InvItem> item, int fromClientOrServer) NOT_BUILT()

Routine InvDatabase::ChooseAfterPickup(Shared<InvItem> newItem) NOT_BUILT({})

void InvDatabase::PlayPickupSound(Ref<PlayfieldObject> myObject, Shared<InvItem> myItem) NOT_BUILT()

Routine InvDatabase::JustPlayedPickupTimer() NOT_BUILT({})

void InvDatabase::DontPlayPickupSounds(bool yesNo) NOT_BUILT()

void InvDatabase::MoneyCheck() NOT_BUILT()

void InvDatabase::AddToMoneyCount(Shared<InvItem> item) NOT_BUILT()

void InvDatabase::SwitchOilContainer() NOT_BUILT()

void InvDatabase::DestroyItem(int slotNum, bool toolbarMove) NOT_BUILT()

void InvDatabase::DestroyItem(Shared<InvItem> item, bool toolbarMove, bool droppingItem) NOT_BUILT()

void InvDatabase::DestroyAllItems() NOT_BUILT()

void InvDatabase::SubtractFromItemCount(Shared<InvItem> invItem, int amount, bool toolbarMove) NOT_BUILT()

void InvDatabase::SubtractFromItemCount(int slotNum, int amount, bool toolbarMove) NOT_BUILT()

void InvDatabase::ChangeItemCount(Shared<InvItem> item, int countChange) NOT_BUILT()

void InvDatabase::SpecificWeaponsOut(Shared<InvItem> myItem) NOT_BUILT()

void InvDatabase::ReplaceItem(Shared<InvItem> item, int slotNum) NOT_BUILT()

Ref<Item> InvDatabase::DropItem(Shared<InvItem> item, DropOptions options) NOT_BUILT({})

Ref<Item> InvDatabase::DropItem(int slotNum) NOT_BUILT({})

Ref<Item> InvDatabase::DropItemAmount(Shared<InvItem> item, int amount, DropOptions options) NOT_BUILT({})

Ref<Item> InvDatabase::DropNewItem(Shared<InvItem> item) NOT_BUILT({})

void InvDatabase::DropItemAtStart(Ref<Item> myItem) NOT_BUILT()

Routine InvDatabase::DropItemAtStart2(Ref<Item> myItem) NOT_BUILT({})

Routine InvDatabase::PlaySpawnSoundLate(Ref<Item> newItem) NOT_BUILT({})

void InvDatabase::GiveItem(Shared<InvItem> myItem, Ref<Agent> otherAgent) NOT_BUILT()

Shared<InvItem> InvDatabase::StealItem(bool playerStealing, bool testing) NOT_BUILT({})

bool InvDatabase::TakeAll() NOT_BUILT(false)

void InvDatabase::CopyAllFromOtherAgent(Ref<Agent> otherAgent) NOT_BUILT()

bool InvDatabase::stoleFromInnocent(int ownerID, int startingChunk) NOT_BUILT(false)

void InvDatabase::RechargeItem(Shared<InvItem> myItem, bool restartCount) NOT_BUILT()

Routine InvDatabase::RechargeItem2(Shared<InvItem> myItem) NOT_BUILT({})

void InvDatabase::RechargeItemInverse(Shared<InvItem> myItem, bool restartCount) NOT_BUILT()

Routine InvDatabase::RechargeItemInverse2(Shared<InvItem> myItem) NOT_BUILT({})

void InvDatabase::RechargeItemsFully() NOT_BUILT()

void InvDatabase::EquipWeapon(Shared<InvItem> item, bool sfx) NOT_BUILT()

void InvDatabase::EquipArmor(Shared<InvItem> item, bool sfx) NOT_BUILT()

void InvDatabase::EquipArmorHead(Shared<InvItem> item, bool sfx) NOT_BUILT()

void InvDatabase::UnequipWeapon(bool sfx, bool dontUnequipMulti) NOT_BUILT()

void InvDatabase::UnequipArmor(bool sfx, bool dontUnequipMulti) NOT_BUILT()

void InvDatabase::UnequipArmorHead(bool sfx, bool dontUnequipMulti) NOT_BUILT()

bool InvDatabase::DetermineIfCanUseWeapon(Shared<InvItem> item) NOT_BUILT(false)

Routine InvDatabase::EnsureEquippedWeapon() NOT_BUILT({})

Routine InvDatabase::EnsureEquippedArmor() NOT_BUILT({})

Routine InvDatabase::EnsureEquippedArmorHead() NOT_BUILT({})

Routine InvDatabase::EquippingSlaveHelmet() NOT_BUILT({})

Routine InvDatabase::EquipItemAnim(Shared<InvItem> item) NOT_BUILT({})

void InvDatabase::ChooseWeapon(bool noGuns) NOT_BUILT()

void InvDatabase::ChooseArmor(std::string previousArmorName) NOT_BUILT()

void InvDatabase::ChooseArmorHead(std::string previousArmorName) NOT_BUILT()

void InvDatabase::ChooseHealthItem() NOT_BUILT()

Routine InvDatabase::ChooseWeaponAfterMeleeAttack() NOT_BUILT({})

void InvDatabase::CycleWeapon(std::string type) NOT_BUILT()

Routine InvDatabase::CycleWeaponAfterAttack(std::string type) NOT_BUILT({})

void InvDatabase::UpdateWeaponList() NOT_BUILT()

Routine InvDatabase::UpdateWeaponList2() NOT_BUILT({})

void InvDatabase::UpdateWeaponSelectImages() NOT_BUILT()

void InvDatabase::DepleteArmor(std::string armorType, int amount) NOT_BUILT()

void InvDatabase::DepleteMelee(int amount) NOT_BUILT()

void InvDatabase::DepleteMelee(int amount, Shared<InvItem> myMelee) NOT_BUILT()

void InvDatabase::ThrowItem(Shared<InvItem> item, bool gamepadChanges) NOT_BUILT()

Ref<Item> InvDatabase::ThrowWeapon(bool gamepadChanges, bool specialAbility, float clientDist,
    std::string thrownItemName) NOT_BUILT({})

bool InvDatabase::HasWeapons() const NOT_BUILT(false)

bool InvDatabase::HasDrugsAndAlcohol() const NOT_BUILT(false)

bool InvDatabase::HasNonStandardWeapons() const NOT_BUILT(false)

void InvDatabase::DropWeapons() NOT_BUILT()

void InvDatabase::TeleportDrugsAlcohol() NOT_BUILT()

void InvDatabase::TeleportNonStandardWeapons() NOT_BUILT()

Vec2 InvDatabase::FindTeleportItemLocation() NOT_BUILT({})

}  // namespace gorvanth
