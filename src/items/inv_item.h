#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "items/item_fields.h"

namespace gorvanth {

/// One item or stack of items, filled from the catalogue by its name. Its plain values are in `ItemFields`.
/// An empty inventory slot holds a record without a name, never an empty handle.
class InvItem : public Record, public ItemFields {
public:
    /// A new record of that name, set up from the catalogue and then given the count.
    static Shared<InvItem> Create(std::string itemName, int itemCount);

    // Set-up. `notNew` keeps the contents that a syringe or a cocktail already has.
    void ItemSetup(bool notNew);
    void SetupDetails(bool notNew);
    void LoadItemSprite(std::string myName);
    void RevertInvItem();

    // Use
    void OperateItem();
    void UseItem();
    /// Owned by the controller, so that it outlives a record dropped meanwhile.
    static Routine TooltipCheck(Ref<Agent> myAgent);
    bool TargetObject(Ref<PlayfieldObject> otherObject, std::string combineType);
    bool CombineItems(Shared<InvItem> otherItem, int otherSlotNum, std::string combineType, Ref<Agent> myAgent);
    void addStatusEffect(Ref<Agent> affectedAgent, Ref<Agent> damagerAgent);
    void addStatusEffectFromContents(Ref<Agent> affectedAgent, Ref<Agent> damagerAgent = {});
    void ShowPickingUpText(Ref<Agent> myAgent);
    void ShowDropDownText(Ref<Agent> myAgent);

    // Queries
    bool IsEmpty() const { return invItemName.empty(); }
    bool ShouldAutoToolBar() const;
    int CompareTo(const Shared<InvItem>& item) const;
    bool CanSteal(Ref<Agent> myAgent) const;
    bool CantDrop(std::string_view agentName) const;
    bool CantDrop(Ref<Agent> myAgent) const;
    bool CharacterExclusiveSpecificCharacter(std::string_view agentName) const;
    bool CharacterExclusiveSpecificCharacter(Ref<Agent> myAgent) const;
    bool StealFromInnocent(Ref<Agent> agentGettingPoints) const;
    bool IsRealWeapon(Ref<Agent> myAgent) const;
    bool CanSplitStack() const;

    // Links, which are never saved
    Ref<InvDatabase> database;
    Ref<Agent> agent;
    Ref<ObjectReal> objectReal;
    Ref<InvInterface> invInterface;
    Ref<ParticleSystem> particleSystem;
    const Sprite* itemIcon = nullptr;

    static inline int totalInvItems = 0;  ///< the next network id that the server hands out

    /// On a server, for a starting stack of another peer's player: how many more of it that player's kit may have
    /// given than the server could tell from the names of the stacks. What the player's own game says it holds, the
    /// first time it lets some of it fall, settles the count within that. Never saved.
    int startingCountLeeway = 0;
};

}  // namespace gorvanth
