// Equipment online: the equips of a frame leave together at its end, and the receiving peer equips a fresh copy.
#include "engine/net/wire.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/items/items_online_fixture.h"

namespace gorvanth {
namespace {

// The tests equip and unequip through objectMult and then look at two things: the calls recorded
// as sent, and what the receiving agent's inventory holds. An equip is queued and leaves at the
// end of the frame, so a frame has to run between EquipItem and a check of what went out. Frames
// and handlers run inside asClient act as a client, the rest as the host.
class EquipmentOnlineTest : public ItemsOnlineTest {
protected:
    /// The name and the sound flag of each plain equip sent.
    List<std::string> announced() const {
        List<std::string> out;
        // Names and arguments are parallel lists, so one index gives a call and its payload.
        // Equips sent with contents have another name and are not listed here.
        for (int i = 0; i < sentCalls().names.size(); ++i) {
            if (sentCalls().names[i] == "RpcEquipItem" || sentCalls().names[i] == "CmdEquipItem") {
                WireReader reader(sentCalls().arguments[i]);
                // The reader moves forward as it reads, so the name must be taken before the flag;
                // joined into one expression, the order of the two reads would not be certain.
                const std::string name = reader.text();
                out.add(fmt::format("{}:{}", name, reader.boolean() ? "sfx" : "quiet"));
            }
        }
        return out;
    }
};

TEST_F(EquipmentOnlineTest, OneFramesEquipsLeaveAtItsEndTheLastOfEachKindAndTheLastSoundForAll) {
    gc->loadComplete = true;
    // Pistol and MachineGun are both weapons, so the later one replaces the earlier; CopHat is of
    // another kind and goes out beside it. The last flag, false, holds for the whole frame, which
    // is why MachineGun is quiet although it was equipped with true.
    player->objectMult->EquipItem(InvItem::Create("Pistol", 1), true);
    player->objectMult->EquipItem(InvItem::Create("MachineGun", 1), true);
    player->objectMult->EquipItem(InvItem::Create("CopHat", 1), false);
    EXPECT_TRUE(announced().empty()) << "nothing before the frame's end";
    runFrames(1);
    EXPECT_EQ(announced(), (List<std::string>{"MachineGun:quiet", "CopHat:quiet"}));

    forgetSent();
    player->objectMult->EquipItem(InvItem::Create("TossItem", 1), true);
    runFrames(1);
    EXPECT_TRUE(sent().empty()) << "a tossed thing never travels";

    forgetSent();
    // The flag lives on the shared game controller, so it is set back to true once the quiet equip
    // has been checked.
    gc->loadComplete = false;
    player->objectMult->EquipItem(InvItem::Create("Pistol", 1), true);
    runFrames(1);
    EXPECT_EQ(announced(), List<std::string>{"Pistol:quiet"}) << "no sound while a level loads";
    gc->loadComplete = true;
}

TEST_F(EquipmentOnlineTest, AWeaponWithContentsTravelsWithThemAndTheCopyHasAThousandRounds) {
    const Shared<InvItem> gun = InvItem::Create("Pistol", 1);
    gun->contents = {"AmmoCapacityMod"};
    player->objectMult->EquipItem(gun, false);
    runFrames(1);
    EXPECT_TRUE(sent().contains("RpcEquipItemWithContent"));

    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    runFrames(2);
    // The message carries ten slots, with nullopt for an unused one. The receiver drops the nine
    // unused slots, so the equipped copy lists a single content.
    List<std::optional<std::string>> contents = List<std::optional<std::string>>::filled(10, std::nullopt);
    contents[0] = "AmmoCapacityMod";
    asClient([&] { cop->objectMult->OnRpcEquipItemWithContent("Pistol", contents, false); });
    const Shared<InvItem> equipped = cop->inventory->equippedWeapon;
    ASSERT_TRUE(equipped);
    EXPECT_EQ(equipped->invItemName, "Pistol");
    EXPECT_EQ(equipped->contents, List<std::string>{"AmmoCapacityMod"});
    EXPECT_EQ(equipped->invItemCount, 1000);

    // The count of a received copy depends on the weapon: 1000 for the Pistol above, 100 for the
    // WaterPistol, though neither number is in the message.
    asClient([&] { cop->objectMult->OnRpcEquipItem("WaterPistol", false); });
    EXPECT_EQ(cop->inventory->equippedWeapon->invItemName, "WaterPistol");
    EXPECT_EQ(cop->inventory->equippedWeapon->invItemCount, 100);
    EXPECT_EQ(cop->inventory->equippedWeapon->itemType, "WeaponProjectile");
}

// A guest that comes back to its run with a custom character names it and registers its items, and holds the weapon
// in hand back until the host answers with the character's set-up, which comes after the host took the items in;
// then the weapon goes. Without a restore an answer sends no equip.
TEST_F(EquipmentOnlineTest, ARestoredCustomCharacterSendsItsWeaponOnceTheHostHasSetItUp) {
    // Plays the host's reply to the character selection, which is what releases a held weapon.
    const auto answer = [&] {
        player->objectMult->OnRpcCharacterSelectedCustom("Custom", "Zed", "Normal", "Blue", "Mohawk", "Red", "None",
                                                         "Pale", "Black", "Normal", "Green", "", false, {},
                                                         List<std::string>{}, 3, 2, 1, 4, "");
    };
    const Shared<InvItem> gun = InvItem::Create("Pistol", 1);
    // The weapon is put in hand directly, not through EquipItem, so that no equip is already
    // queued when LoadSavedClient runs.
    player->inventory->equippedWeapon = gun;
    player->setAgentName("Custom");
    player->objectMult->restoredKitUntold = true;
    forgetSent();
    asClient([&] {
        player->objectMult->LoadSavedClient();
        // The frame runs inside asClient too, because an equip leaves at the frame's end and must
        // be sent in the client's role.
        runFrames(1);
    });
    EXPECT_TRUE(sent().contains("CmdCharacterSelectedCustom"));
    EXPECT_TRUE(sent().contains("CmdAddItemsPlayerStart"));
    EXPECT_TRUE(announced().empty()) << "the weapon waits for the answer";

    asClient([&] {
        answer();
        runFrames(1);
    });
    EXPECT_EQ(announced(), List<std::string>{"Pistol:quiet"});

    forgetSent();
    // A second, identical answer shows that the first one used up the held weapon: without a
    // restore in between, it releases nothing.
    asClient([&] {
        answer();
        runFrames(1);
    });
    EXPECT_TRUE(announced().empty()) << "nothing is held back any more";
}

TEST_F(EquipmentOnlineTest, TheOwnerIgnoresItsOwnEquipAndAClientsWeaponUnequipSendsNoUnequip) {
    const Shared<InvItem> before = player->inventory->equippedWeapon;
    // The player is the local owner, so the message is an echo of its own equip. The comparison is
    // of the record itself, so a fresh copy of the same weapon would fail it as well.
    asClient([&] { player->objectMult->OnRpcEquipItem("MachineGun", false); });
    EXPECT_EQ(player->inventory->equippedWeapon, before);

    asClient([&] {
        // Three pieces come off but two commands go out: armor and headgear have a command each,
        // while the Pistol's unequip sends nothing.
        player->objectMult->UnequipItem(InvItem::Create("BulletproofVest", 1));
        player->objectMult->UnequipItem(InvItem::Create("CopHat", 1));
        player->objectMult->UnequipItem(InvItem::Create("Pistol", 1));
    });
    EXPECT_EQ(sent(), (List<std::string>{"CmdUnequipArmor", "CmdUnequipArmorHead"}));
}

// A piece taken off comes off on the server and on every client but the owner's, which took it off itself.
TEST_F(EquipmentOnlineTest, APieceTakenOffComesOffEverywhereButWithItsOwner) {
    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    runFrames(2);
    const auto wear = [](const Ref<Agent>& agent) {
        agent->inventory->EquipArmor(give(agent, "BulletproofVest"), false);
        agent->inventory->EquipArmorHead(give(agent, "HardHat"), false);
    };
    // Puts both slots into one string, so a single comparison shows which piece went: "vesthat"
    // with both on, "-hat" once the vest is off, "--" with neither.
    const auto wears = [](const Ref<Agent>& agent) {
        return fmt::format("{}{}", agent->inventory->equippedArmor ? "vest" : "-",
                           agent->inventory->equippedArmorHead ? "hat" : "-");
    };
    wear(player);
    wear(cop);
    ASSERT_EQ(wears(cop), "vesthat");
    asClient([&] {
        for (const Ref<Agent>& wearer : {player, cop}) {
            wearer->objectMult->OnRpcUnequipArmor();
            wearer->objectMult->OnRpcUnequipArmorHead();
        }
    });
    EXPECT_EQ(wears(player), "vesthat") << "the owner took them off itself";
    EXPECT_EQ(wears(cop), "--");

    // Outside asClient this is the host handling its own broadcast, which must leave the player's
    // pieces on. The commands that follow do the removing, one slot at a time.
    player->objectMult->OnRpcUnequipArmor();
    EXPECT_EQ(wears(player), "vesthat") << "the host's own client side";
    player->objectMult->OnCmdUnequipArmor();
    EXPECT_EQ(wears(player), "-hat");
    player->objectMult->OnCmdUnequipArmorHead();
    EXPECT_EQ(wears(player), "--");
    expectGuards(0);
}

TEST_F(EquipmentOnlineTest, OnlyTheServerSendsAPlayersLoadedWeaponAgain) {
    const Shared<InvItem> gun = InvItem::Create("Pistol", 1);
    gun->contents = {"AmmoCapacityMod"};
    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    runFrames(2);
    // Player and cop hold the same loaded gun, so what differs between the three calls is the role
    // of the process and whether the holder is a player, not the weapon.
    for (const Ref<Agent>& holder : {player, cop}) {
        holder->inventory->equippedWeapon = gun;
    }
    forgetSent();

    asClient([&] { player->objectMult->LoadEquippedWeaponContent(); });
    cop->objectMult->LoadEquippedWeaponContent();
    EXPECT_TRUE(sent().empty()) << "a client, and an agent that is no player, send nothing";

    player->objectMult->LoadEquippedWeaponContent();
    EXPECT_EQ(sent(), List<std::string>{"RpcEquipItemWithContent"});
}

}  // namespace
}  // namespace gorvanth
