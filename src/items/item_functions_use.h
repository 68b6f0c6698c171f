// What the rows of the item-use table share. Only the item-use sources include this.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One use of one item by one agent.
struct ItemUse {
    Shared<InvItem> item;
    Ref<Agent> agent;
    /// Cleared by the few rows that stop before the report to an accosting security robot.
    bool reportToSecurity = true;

    bool localPlayer() const;
    /// Whether this peer carries out what happens to the world.
    static bool onServer();

    /// The agent says the line and the refusal sound plays at it.
    void refuse(std::string dialogueKey) const;
    void play(std::string clipName) const;
    /// The inventory that holds the item: the one it knows, else the user's.
    Ref<InvDatabase> holder() const;
    /// Takes one unit from the inventory that holds the item.
    void consumeOne() const;
    /// Turns one unit into a world item, which then acts by itself.
    void dropOne() const;
    /// The small animation on the item's slot.
    void animate() const;
    /// Has the server carry out the world's side of the use for this agent.
    void askServer() const;
    /// Switches the inventory screen into choosing a target for the item.
    void targetMode() const;
};

/// The rows whose effect reaches beyond the user, one function each.
namespace gadget_use {
void AreaEffect(ItemUse& use);
void MemoryEraser(ItemUse& use);
void ExplosiveStimulator(ItemUse& use);
void DroppedToy(ItemUse& use);
void QuickEscapeTeleporter(ItemUse& use);
void Teleporter(ItemUse& use);
void WallBypasser(ItemUse& use);
void WarpZoner(ItemUse& use);
void Necronomicon(ItemUse& use);
void FriendPhone(ItemUse& use);
void BodyVanisher(ItemUse& use);
void CigaretteLighter(ItemUse& use);
void OilContainer(ItemUse& use);
void BooUrn(ItemUse& use);
void DeliveryApp(ItemUse& use);
void Depossessor(ItemUse& use);
void SlaveHelmetRemover(ItemUse& use);
void SlaveHelmetRemote(ItemUse& use);
}  // namespace gadget_use

/// The world items that carry that item name.
int countWorldItems(std::string_view itemName);

}  // namespace gorvanth
