/*
 * Defines a broad set of InvDatabase members through the NOT_BUILT macro, which takes the place of
 * a written body in each. The set runs from filling inventories and starting gear through toolbar
 * moves, recharging, wear and throws to dropping and teleporting items. None of the definitions
 * names a parameter or field after its signature, so no data passes from one to another here and
 * their order carries no meaning. The single include supplies the class along with what the
 * signatures and the macro need.
 */
#include "items/inv_database.h"

namespace gorvanth {

// The argument of NOT_BUILT has to suit the return type: nothing for void, false for bool, 0 for
// int, and {} for strings, Shared and Ref pointers, Vec2 and Routine. When a return type changes,
// the argument must change with it. The growing indentation does not mean nesting; each entry is a
// separate definition directly in the namespace. A trailing const belongs to the signature and
// must match the class declaration. The two DepleteMelee entries are overloads, told apart by the
// second parameter.
void InvDatabase::FillAgent() NOT_BUILT()

    void InvDatabase::FillChest(bool afterQuestAssigned) NOT_BUILT()

        void InvDatabase::FillSpecialInv() NOT_BUILT()

            Shared<InvItem> InvDatabase::AddRandWeapon() NOT_BUILT({})

                Shared<InvItem> InvDatabase::AddRandItem(std::string itemNum) NOT_BUILT({})

                    Shared<InvItem> InvDatabase::AddItemReal(std::string randItem) NOT_BUILT({})

                        int InvDatabase::FindMoneyAmt(bool afterQuestAssigned) NOT_BUILT(0)

                            int InvDatabase::MoneyAdjustForPlayers(int moneyAmt) const
    NOT_BUILT(0)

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

                                                    Routine
    InvDatabase::AddStartingArmorWait(std::string itemName) NOT_BUILT({})

        Routine InvDatabase::NotAddingArmor() NOT_BUILT({})

            bool InvDatabase::MoveItemToToolbar(int slotNum) NOT_BUILT(false)

                void InvDatabase::MoveItemToToolbarSlot(int slotNum, int toolbarSlotNum) NOT_BUILT()

                    bool InvDatabase::MoveItemFromToolbar(int slotNum) NOT_BUILT(false)

                        void InvDatabase::ExchangeItemSlot(int numA, int numB) NOT_BUILT()

                            void InvDatabase::DragResortItemSlot() NOT_BUILT()

                                void InvDatabase::FakeCheckToolBar(std::string invItemName) NOT_BUILT()

                                    Routine InvDatabase::FakeCheckToolBarCoroutine(std::string invItemName)
                                        NOT_BUILT({})

                                            void InvDatabase::RechargeItem(Shared<InvItem> myItem, bool restartCount)
                                                NOT_BUILT()

                                                    Routine
    InvDatabase::RechargeItem2(Shared<InvItem> myItem) NOT_BUILT({})

        void InvDatabase::RechargeItemInverse(Shared<InvItem> myItem, bool restartCount) NOT_BUILT()

            Routine InvDatabase::RechargeItemInverse2(Shared<InvItem> myItem) NOT_BUILT({})

                void InvDatabase::RechargeItemsFully() NOT_BUILT()

                    void InvDatabase::DepleteArmor(std::string armorType, int amount) NOT_BUILT()

                        void InvDatabase::DepleteMelee(int amount) NOT_BUILT()

                            void InvDatabase::DepleteMelee(int amount, Shared<InvItem> myMelee) NOT_BUILT()

                                void InvDatabase::ThrowItem(Shared<InvItem> item, bool gamepadChanges) NOT_BUILT()

                                    Ref<Item> InvDatabase::ThrowWeapon(bool gamepadChanges, bool specialAbility,
                                                                       float clientDist, std::string thrownItemName)
                                        NOT_BUILT({})

                                            bool InvDatabase::HasWeapons() const NOT_BUILT(false)

                                                bool InvDatabase::HasDrugsAndAlcohol() const NOT_BUILT(false)

                                                    bool InvDatabase::HasNonStandardWeapons() const
    NOT_BUILT(false)

        void InvDatabase::DropWeapons() NOT_BUILT()

            void InvDatabase::TeleportDrugsAlcohol() NOT_BUILT()

                void InvDatabase::TeleportNonStandardWeapons() NOT_BUILT()

                    Vec2 InvDatabase::FindTeleportItemLocation() NOT_BUILT({})

}  // namespace gorvanth
