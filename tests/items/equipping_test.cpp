// Who may hold which weapon, and what equipping puts in hand or on the body and what it takes away.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "hud/widgets/talk_text.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/widgets/ui_anim.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Builds on GameTest with a helper for idle people. The tests hand items to a person or the
// player, equip them, and compare the worn or held slot with the flags on the item records.
class EquippingTest : public GameTest {
protected:
    // Returns a person whose inventory was emptied and who has the fist in hand, so that later
    // changes come from the test.
    Ref<Agent> person(Vec2 where) {
        const Ref<Agent> agent = spawnAgent("Slum", where);
        // With the brain off, the person does not pick a weapon on their own between the steps.
        agent->SetBrainActive(false);
        agent->inventory->DestroyAllItems();
        // The fist is put in hand after the items are destroyed, as the weapon held before may be
        // among them.
        agent->inventory->EquipWeapon(agent->inventory->fist, false);
        return agent;
    }
};

// The question whether a weapon may be used and the act of equipping it must agree for every row.
// A refusal still leaves some weapon in hand, so equippedWeapon is not null.
TEST_F(EquippingTest, TraitsForbidGunsOrWeaponsButSpareTheFistAndHarmlessOnes) {
    startInArena();
    const struct {
        const char* trait;
        const char* weapon;
        bool held;
    } cases[] = {
        {"CantUseGuns", "Pistol", false},
        {"CantUseGuns", "OilContainer", true},
        {"CantUseGuns", "Knife", true},
        {"CantUseWeapons", "Knife", false},
        {"CantUseWeapons", "Taser", true},
        {"CantUseWeapons", "OilContainer", true},
        {"CantUseWeapons2", "Taser", false},
        {"CantAttack", "OilContainer", false},
        {"AttacksOneDamage", "BananaPeel", false},
        {"AttacksOneDamage", "Fist", true},
    };
    int column = 0;
    for (const auto& [trait, weapon, held] : cases) {
        // Ten people stand two apart, from -9 to 9.
        const Ref<Agent> agent = person(at(static_cast<float>(column++ * 2 - 9), 3));
        agent->statusEffects->AddTrait(trait);
        const Ref<InvDatabase> inventory = agent->inventory;
        // The fist belongs to the inventory itself and is taken from there instead of being given
        // as an item.
        const Shared<InvItem> item = std::string_view(weapon) == "Fist" ? inventory->fist : give(agent, weapon, 10);
        ASSERT_TRUE(item) << weapon;
        EXPECT_EQ(inventory->DetermineIfCanUseWeapon(item), held) << trait << " " << weapon;
        inventory->EquipWeapon(item);
        EXPECT_EQ(inventory->equippedWeapon == item, held) << trait << " " << weapon;
        EXPECT_TRUE(inventory->equippedWeapon) << trait << " " << weapon;
    }
}

// The type decides first: a zombie with CantUseWeapons speaks the CantUseGuns line, and a doctor
// refuses a pistol without any added trait. For the ordinary person the line follows from the
// trait.
TEST_F(EquippingTest, ARefusedWeaponIsExplainedByWhoTheHolderIsBeforeWhatItLacks) {
    startInArena();
    const struct {
        const char* type;
        const char* trait;
        const char* weapon;
        const char* line;
    } cases[] = {
        {"Zombie", "CantUseWeapons", "Knife", "CantUseGuns"},
        {"Gorilla", "CantUseWeapons2", "Knife", "CantUseGuns"},
        {"Gorilla", "CantAttack", "Knife", "CantAttack"},
        {"WerewolfB", "", "Knife", "CantUseWeapons"},
        {"Doctor", "", "Pistol", "CantUseWeapons"},
        {"Slum", "CantUseGuns", "Pistol", "CantUseGuns"},
        {"Slum", "CantUseWeapons2", "Pistol", "CantUseWeapons2"},
        {"Slum", "AttacksOneDamage", "Knife", "CantAttack"},
    };
    int column = 0;
    for (const auto& [type, trait, weapon, line] : cases) {
        const Ref<Agent> agent = spawnAgent(type, at(static_cast<float>(column++ * 2 - 7), 3));
        agent->SetBrainActive(false);
        // Otherwise they only grunt, whatever they mean.
        agent->statusEffects->RemoveTrait("CantSpeakEnglish");
        // An empty trait means that the type alone causes the refusal.
        if (*trait != 0) {
            agent->statusEffects->AddTrait(trait);
        }
        const Shared<InvItem> item = give(agent, weapon, 10);
        agent->inventory->EquipWeapon(item);
        EXPECT_NE(agent->inventory->equippedWeapon, item) << type << " " << trait << " " << weapon;
        // The text is read through the pointer next, so the test stops here if nothing was said.
        ASSERT_TRUE(agent->hasTalkText && agent->talkText) << type << " " << trait << " " << weapon;
        const std::string said = agent->talkText->TextString();
        ASSERT_FALSE(said.empty());
        // The expected words come from the same agent's dialogue lookup, which keeps the test
        // independent of the wording.
        EXPECT_EQ(said, agent->SayDialogue(line)) << type << " " << trait << " " << weapon;
    }
}

TEST_F(EquippingTest, ASecondWeaponOrArmorTakesThePlaceOfTheFirst) {
    startInArena();
    const Ref<Agent> agent = person(at(3));
    const Ref<InvDatabase> inventory = agent->inventory;
    const Shared<InvItem> pistol = give(agent, "Pistol", 10);
    const Shared<InvItem> knife = give(agent, "Knife", 50);
    inventory->EquipWeapon(pistol);
    inventory->EquipWeapon(knife);
    runFrames(2);
    EXPECT_EQ(inventory->equippedWeapon, knife);
    EXPECT_TRUE(knife->equipped);
    EXPECT_FALSE(pistol->equipped);
    EXPECT_FALSE(inventory->fist->equipped);
    EXPECT_EQ(inventory->lastEquippedWeapon, knife);
    EXPECT_EQ(inventory->lastEquippedWeaponType, "WeaponMelee");

    // Equipping the weapon already in hand is no toggle: the knife stays and does not give way to
    // the fist.
    inventory->EquipWeapon(knife);
    EXPECT_EQ(inventory->equippedWeapon, knife) << "the weapon in hand stays";
    inventory->UnequipWeapon();
    EXPECT_EQ(inventory->equippedWeapon, inventory->fist);
    EXPECT_FALSE(knife->equipped);

    const Shared<InvItem> empty = give(agent, "Shotgun", 1);
    ASSERT_TRUE(inventory->InvItemList.contains(empty));
    // The fist is taken first, so that finding it in hand afterwards shows that the empty shotgun
    // was refused.
    inventory->EquipWeapon(inventory->fist);
    // The count is brought to 0 after the gun is in the inventory, so the record is present and
    // just has nothing left.
    empty->invItemCount = 0;
    inventory->EquipWeapon(empty);
    EXPECT_EQ(inventory->equippedWeapon, inventory->fist) << "nothing left to hold";

    const Shared<InvItem> vest = give(agent, "BulletproofVest", 40);
    const Shared<InvItem> other = give(agent, "BulletproofVest", 20);
    // The vests must be two separate records, or the exchange below would compare one piece with
    // itself.
    ASSERT_NE(vest, other);
    inventory->EquipArmor(vest);
    inventory->EquipArmor(other);
    runFrames(2);
    EXPECT_EQ(inventory->equippedArmor, other);
    EXPECT_TRUE(other->equipped);
    EXPECT_FALSE(vest->equipped);

    inventory->UnequipArmor();
    EXPECT_FALSE(inventory->equippedArmor);
    EXPECT_FALSE(other->equipped);
    inventory->UnequipArmor();
    EXPECT_FALSE(inventory->equippedArmor) << "taking off what is not worn changes nothing";
}

// Each piece starts at 5. A hit of 3 leaves 2 and it stays on; a hit of 5 destroys a vest that
// cannot be mended. One that can be mended stops at 0 after a hit of 9, comes off the body and
// stays in the inventory.
TEST_F(EquippingTest, ArmorWearsDownAndBreaksOrIsTakenOffWhenItCanBeMended) {
    const Ref<Agent> player = startInArena();
    const Ref<InvDatabase> inventory = player->inventory;
    const struct {
        const char* name;
        bool head;
        bool canFix;
        int hit;
        int left;  // -1: broken and gone
    } cases[] = {
        {"BulletproofVest", false, false, 3, 2}, {"BulletproofVest", false, false, 5, -1},
        {"BulletproofVest", false, true, 9, 0},  {"HardHat", true, false, 6, -1},
        {"SoldierHelmet", true, true, 5, 0},
    };
    for (const auto& [name, head, canFix, hit, left] : cases) {
        inventory->DestroyAllItems();
        const Shared<InvItem> piece = give(player, name, 1);
        // The count is set after the piece is given, so each row starts from 5 whatever the piece
        // came with.
        piece->invItemCount = 5;
        piece->canFix = canFix;
        if (head) {
            inventory->EquipArmorHead(piece);
        } else {
            inventory->EquipArmor(piece);
        }
        // This is a reference to the slot and not a copy, so it shows what is worn after the hit.
        Shared<InvItem>& worn = head ? inventory->equippedArmorHead : inventory->equippedArmor;
        ASSERT_EQ(worn, piece) << name;

        inventory->DepleteArmor(head ? "Head" : "Normal", hit);
        const std::string row = fmt::format("{} hit for {}", name, hit);
        EXPECT_EQ(inventory->InvItemList.contains(piece), left >= 0) << row;
        // Being kept and being worn part ways at 0: the piece is still in the inventory but no
        // longer on.
        EXPECT_EQ(worn == piece, left > 0) << row;
        if (left >= 0) {
            EXPECT_EQ(piece->invItemCount, left) << row;
        }
    }
}

TEST_F(EquippingTest, AnEquippedToolbarItemFlashesOnItsSlotAndForAPadAlsoOnTheHudToolbar) {
    const Ref<Agent> player = startInArena();
    const Ref<InvDatabase> inventory = player->inventory;
    // Counts the active animations under the shared parent that are in the EquipItem state. Others
    // may be running there, so callers compare before and after.
    const auto flashes = [] {
        int count = 0;
        for (const Ref<Node>& anim : gc->spawnerMain->UIAnimTransform->children()) {
            const Ref<UIAnim> widget = anim->get<UIAnim>();
            count += anim->activeSelf() && widget && widget->animator->isInState("EquipItem") ? 1 : 0;
        }
        return count;
    };
    // The same knife is equipped from a chosen slot. On slot 22 the keyboard gives one flash and
    // the pad two, while slot 3 or an open use-on gives none.
    struct Row {
        const char* controller;
        int slot;
        bool useOnOpen;
        int flashes;
    };
    // Slots from 20 on are the toolbar; the others only show while the inventory screen is open.
    for (const Row row : {Row{"Keyboard", 22, false, 1}, Row{"Gamepad", 22, false, 2}, Row{"Gamepad", 3, false, 0},
                          Row{"Gamepad", 22, true, 0}}) {
        inventory->DestroyAllItems();
        inventory->EquipWeapon(inventory->fist, false);
        // A second passes so that flashes from the row before have ended before the count is
        // taken.
        runFor(1s);
        player->controllerType = row.controller;
        player->worldSpaceGUI->openedUseOn = row.useOnOpen;
        // The knife is placed by hand because the slot number matters here. Its agent, database
        // and slot number must then be filled in too, as no add has done it.
        const Shared<InvItem> knife = InvItem::Create("Knife", 10);
        knife->agent = player;
        knife->database = inventory;
        knife->slotNum = row.slot;
        inventory->InvItemList[row.slot] = knife;
        const int before = flashes();
        inventory->EquipWeapon(knife, false);
        // The flash is looked for after two frames, which gives the animator time to enter its
        // state.
        runFrames(2);
        EXPECT_EQ(flashes() - before, row.flashes)
            << row.controller << " slot " << row.slot << (row.useOnOpen ? " use on" : "");
    }
    // Both settings are put back to those of a keyboard player with no use-on open.
    player->worldSpaceGUI->openedUseOn = false;
    player->controllerType = "Keyboard";
}

// An ordinary second vest clears the first one's equipped flag. With these helmets the slot moves
// to the second while the first keeps its flag, so two records are marked as equipped at once.
TEST_F(EquippingTest, ASecondSlaveHelmetGoesOnOverTheFirstAndTakingOffNothingDoesNothing) {
    const Ref<Agent> player = startInArena();
    const Ref<InvDatabase> inventory = player->inventory;
    inventory->DestroyAllItems();
    const Shared<InvItem> first = InvItem::Create("SlaveHelmet", 1);
    const Shared<InvItem> second = InvItem::Create("SlaveHelmet", 1);
    // The helmets go straight into slots below, so their holder and inventory are set here.
    for (const Shared<InvItem>& helmet : {first, second}) {
        helmet->agent = player;
        helmet->database = inventory;
    }
    inventory->InvItemList[0] = first;
    inventory->InvItemList[1] = second;
    inventory->EquipArmorHead(first, false);
    inventory->EquipArmorHead(second, false);
    EXPECT_EQ(inventory->equippedArmorHead, second);
    EXPECT_TRUE(first->equipped) << "the first is not taken off";

    ASSERT_FALSE(inventory->equippedArmor);
    // No body armor is worn, so the call has nothing to take off, and it must leave the helmet
    // alone.
    inventory->UnequipArmor(true, false);
    EXPECT_FALSE(inventory->equippedArmor);
    EXPECT_EQ(inventory->equippedArmorHead, second);
}

// Both pistols have 10 rounds, so only their place can decide, and slot 1 wins over slot 3.
TEST_F(EquippingTest, OfTwoEqualGunsThePersonTakesTheOneInTheLowerSlot) {
    startInArena();
    const Ref<Agent> guard = spawnAgent("Thief", at(3));
    const Ref<InvDatabase> inventory = guard->inventory;
    // The person's own things are removed so that the choice lies between these two guns.
    inventory->DestroyAllItems();
    const Shared<InvItem> lower = InvItem::Create("Pistol", 10);
    const Shared<InvItem> upper = InvItem::Create("Pistol", 10);
    for (const Shared<InvItem>& gun : {lower, upper}) {
        gun->agent = guard;
        gun->database = inventory;
    }
    inventory->InvItemList[1] = lower;
    inventory->InvItemList[3] = upper;
    inventory->ChooseWeapon();
    EXPECT_EQ(inventory->equippedWeapon, lower);
}

}  // namespace
}  // namespace gorvanth
