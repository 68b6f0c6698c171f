// Choosing what to hold and wear: the best weapon, armor and head piece, a player's cycling through the weapon list
// with the strip above them, and the health item that the health key uses.
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "items/item_functions.h"
#include "items/weapon_select_image.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "tutorial/tutorial.h"
#include "weapons/melee.h"

namespace gorvanth {

using namespace inventory;

namespace {

// Number of pictures before the held weapon: the picture at sorted position 4 shows the weapon in
// hand.
constexpr int kStripHalf = 4;
// Starting value for the smallest-overheal search, so a lower heal replaces it.
constexpr int kNoOverheal = 9999;

bool swinging(const Ref<Agent>& agent) {
    return agent->melee && agent->melee->attackAnimPlaying;
}

}  // namespace

// Picks the best gun and the best melee weapon in one pass, then prefers the gun whatever the two
// ranks are. Fists are the fallback.
void InvDatabase::ChooseWeapon(bool noGuns) {
    if (!agent) {
        return;
    }
    const bool player = agent->isPlayer != 0;
    if (player) {
        UpdateWeaponList();
    }
    const bool cantUseGuns = hasTrait(agent, "CantUseGuns");
    const bool cantUseWeapons = hasTrait(agent, "CantUseWeapons");
    const bool cantUseWeapons2 = hasTrait(agent, "CantUseWeapons2");
    const bool cantAttack = hasTrait(agent, "CantAttack");
    const bool oneDamage = hasTrait(agent, "AttacksOneDamage");
    const bool challenged = agent->challengedToFight > 0;

    const auto selectable = [&](const Shared<InvItem>& item) {
        if (item->invItemCount < 1) {
            return false;
        }
        return player ? !item->dontAutomaticallySelect : !item->dontSelectNPC;
    };
    Shared<InvItem> bestGun;
    Shared<InvItem> bestMelee;
    float bestGunRank = 0;
    float bestMeleeRank = 0;
    for (const Shared<InvItem>& item : InvItemList) {
        if (!named(item) || !selectable(item)) {
            continue;
        }
        if (item->itemType == "WeaponProjectile") {
            // Any of these conditions leaves only guns in NotRealWeapons. The next test is
            // separate, so with noGuns set a gun must be in both categories to remain.
            const bool mustBeFake = noGuns || cantUseGuns || challenged || cantUseWeapons2 || cantAttack || oneDamage;
            if (mustBeFake && !categoriesHold(item, "NotRealWeapons")) {
                continue;
            }
            if ((noGuns || cantUseWeapons) && !categoriesHold(item, "NonViolent")) {
                continue;
            }
            // A player gets a gun only if the last equipped type was a gun too; otherwise the
            // choice falls to melee or fists.
            if (player && item->itemType != lastEquippedWeaponType) {
                continue;
            }
            // The rank starts at 0 and the comparison is strict, so a gun ranked 0 is not picked,
            // and of two equal ones the earlier slot wins.
            if (item->hierarchy2 > bestGunRank) {
                bestGunRank = item->hierarchy2;
                bestGun = item;
            }
        } else if (item->itemType == "WeaponMelee") {
            // Neither noGuns nor a challenge to fight restricts melee weapons.
            if (cantUseWeapons2 || cantAttack || oneDamage) {
                continue;
            }
            if (cantUseWeapons && !categoriesHold(item, "NonViolent")) {
                continue;
            }
            if (item->hierarchy2 > bestMeleeRank) {
                bestMeleeRank = item->hierarchy2;
                bestMelee = item;
            }
        }
    }
    if (bestGun) {
        // A player holding a real melee weapon keeps it even though a gun was found, and so does
        // anyone holding something NonViolent. The return below then leaves the hand unchanged.
        const bool keepsMelee = player && equippedWeapon && equippedWeapon->itemType == "WeaponMelee" &&
                                equippedWeapon->invItemName != "Fist";
        const bool keepsGentle = equippedWeapon && categoriesHold(equippedWeapon, "NonViolent");
        if (!keepsMelee && !keepsGentle) {
            EquipWeapon(bestGun, true);
        }
        return;
    }
    EquipWeapon(bestMelee ? bestMelee : fist, true);
}

Shared<InvItem> InvDatabase::bestArmor(const std::string& previousArmorName, bool head) const {
    const bool player = agent && agent->isPlayer != 0;
    Shared<InvItem> best;
    float bestRank = 0;
    for (const Shared<InvItem>& item : InvItemList) {
        // A match with the earlier piece ends the search at once, ahead of rank, count and
        // selection flags, so that piece goes back on when it is still carried.
        if (named(item) && item->invItemName == previousArmorName) {
            return item;
        }
        if (!(head ? item->isArmorHead : item->isArmor) || item->invItemCount < 1) {
            continue;
        }
        if (player ? item->dontAutomaticallySelect : item->dontSelectNPC) {
            continue;
        }
        if (item->hierarchy > bestRank) {
            bestRank = item->hierarchy;
            best = item;
        }
    }
    return best;
}

void InvDatabase::ChooseArmor(std::string previousArmorName) {
    if (const Shared<InvItem> armor = bestArmor(previousArmorName, false)) {
        EquipArmor(armor, true);
    }
}

void InvDatabase::ChooseArmorHead(std::string previousArmorName) {
    // This head piece is not replaced by an automatic choice.
    if (isNamed(equippedArmorHead, "SlaveHelmet")) {
        return;
    }
    if (const Shared<InvItem> armor = bestArmor(previousArmorName, true)) {
        EquipArmorHead(armor, true);
    }
}

void InvDatabase::CycleWeapon(std::string type) {
    if (!agent || agent->isHoisting) {
        return;
    }
    // Switching in mid-swing is put off: the routine waits for the attack to end and calls back in
    // here.
    if (swinging(agent)) {
        start(CycleWeaponAfterAttack(type));
        return;
    }
    // The first use steps down and up once before the requested step. The flag is set before the
    // nested calls, since they enter this method again and would otherwise recurse without end.
    if (!cycledWeapon) {
        cycledWeapon = true;
        CycleWeapon("Down");
        CycleWeapon("Up");
    }
    if (agent->dead() || agent->ghost) {
        return;
    }
    UpdateWeaponList();
    // Matched by name because the list keeps one entry per name, and the held record may be
    // another one of that name. If nothing matches, the index is the list size, from which "Up"
    // leads to the last entry.
    const int index = [&] {
        const std::string held = equippedWeapon ? equippedWeapon->invItemName : std::string();
        const int found =
            weaponList.findIndex([&](const Shared<InvItem>& entry) { return entry->invItemName == held; });
        return found >= 0 ? found : weaponList.size();
    }();
    const int count = weaponList.size();
    // An index outside the list is logged and answered with the sound only; the held weapon stays.
    const auto equipEntry = [&](int wanted, const char* line) {
        if (wanted >= 0 && wanted < count) {
            EquipWeapon(weaponList[wanted], true);
            return;
        }
        logError("{}{} weaponList.Count: {}", line, index, count);
        play(agent, "EquipWeapon");
    };
    if (type == "Up") {
        for (const Ref<WeaponSelectImage>& picture : weaponSelectImageList) {
            picture->SelectUp();
        }
        // The ends wrap around: with 5 entries, "Up" from 0 goes to 4 and "Down" from 4 goes to 0.
        if (index == 0) {
            equipEntry(count - 1, "1 - weaponIndex: ");
        } else {
            equipEntry(index - 1, "2 - weaponIndex: ");
        }
        UpdateWeaponSelectImages();
    } else if (type == "Down") {
        for (const Ref<WeaponSelectImage>& picture : weaponSelectImageList) {
            picture->SelectDown();
        }
        equipEntry(index == count - 1 ? 0 : index + 1, "3 - weaponIndex: ");
        UpdateWeaponSelectImages();
    }
    // Read after the switch, so the label names the new weapon.
    if (weaponSelectText && equippedWeapon) {
        weaponSelectText->text = equippedWeapon->invItemRealName;
    }
    if (gc->levelType == "Tutorial" && gc->tutorial) {
        gc->tutorial->CycleWeapon();
    }
}

Routine InvDatabase::CycleWeaponAfterAttack(std::string type) {
    co_await nextFrame();
    while (swinging(agent)) {
        co_await nextFrame();
    }
    co_await nextFrame();
    CycleWeapon(type);
}

Routine InvDatabase::ChooseWeaponAfterMeleeAttack() {
    co_await nextFrame();
    while (swinging(agent)) {
        co_await nextFrame();
    }
    // Both values are taken before ChooseWeapon replaces the held weapon. The old one is destroyed
    // only afterwards, when the hand has been given its next choice, and not at all if it can be
    // fixed.
    const Shared<InvItem> held = equippedWeapon;
    const bool canFix = held && held->canFix;
    ChooseWeapon();
    if (held && !canFix) {
        DestroyItem(held);
    }
}

void InvDatabase::UpdateWeaponList() {
    // The flag folds requests together: while one rebuild is pending, further calls return at
    // once.
    if (!agent || agent->isPlayer == 0 || updatingWeaponList) {
        return;
    }
    updatingWeaponList = true;
    start(UpdateWeaponList2());
}

Routine InvDatabase::UpdateWeaponList2() {
    // During loading the rebuild waits for the end of the frame, so a run of adds leads to one
    // rebuild.
    if (!gc->loadComplete) {
        co_await endOfFrame();
    }
    updatingWeaponList = false;
    weaponList.clear();
    weaponList.add(fist);
    for (const Shared<InvItem>& item : InvItemList) {
        if (!named(item) || !item->isWeapon || item->invItemCount < 1 || !DetermineIfCanUseWeapon(item)) {
            continue;
        }
        // One entry per name: a second record of the same weapon does not lengthen the cycle.
        if (!weaponList.any([&](const Shared<InvItem>& entry) { return entry->invItemName == item->invItemName; })) {
            weaponList.add(item);
        }
    }
    weaponList.sort([](const Shared<InvItem>& a, const Shared<InvItem>& b) { return a->CompareTo(b) < 0; });
    UpdateWeaponSelectImages();
}

void InvDatabase::UpdateWeaponSelectImages() {
    if (!gc->loadComplete) {
        return;
    }
    // Redraws only when some picture stands at position 0; otherwise the strip keeps its items.
    if (!weaponSelectImageList.any([](const Ref<WeaponSelectImage>& picture) { return picture->curPos == 0; })) {
        return;
    }
    const int count = weaponList.size();
    if (count == 0) {
        return;
    }
    // If the held weapon is not in the list, the index is the count, which wraps to entry 0.
    const int held = weaponList.indexOf(equippedWeapon);
    const int current = held >= 0 ? held : count;
    // A copy is sorted, so the member list keeps its own order.
    List<Ref<WeaponSelectImage>> pictures = weaponSelectImageList;
    pictures.sort([](const Ref<WeaponSelectImage>& a, const Ref<WeaponSelectImage>& b) { return a->CompareTo(b) < 0; });
    // The double modulo handles negative offsets: with 5 weapons and entry 1 held, the first
    // picture asks for -3 and gets 2, and the middle one gets 1.
    const auto wrap = [&](int index) { return ((index % count) + count) % count; };
    for (int position = 0; position < pictures.size(); ++position) {
        const int offset = position - kStripHalf;
        const Ref<WeaponSelectImage>& picture = pictures[position];
        picture->item = weaponList[wrap(current + offset)];
        picture->SwitchImage();
    }
}

// The health key

void InvDatabase::ChooseHealthItem() {
    if (!agent) {
        return;
    }
    List<Shared<InvItem>> candidates;
    for (const Shared<InvItem>& item : InvItemList) {
        if (!named(item)) {
            continue;
        }
        // With this trait only oil counts: the first container found is used and the method ends.
        // This comes before the full-health test below, so healWithOil checks the missing health
        // itself.
        if (hasTrait(agent, "OilRestoresHealth")) {
            if (item->invItemName == "OilContainer") {
                healWithOil(item);
                return;
            }
            continue;
        }
        if (hasTrait(agent, "BloodRestoresHealth")) {
            if (item->invItemName == "BloodBag") {
                candidates.add(item);
            }
            continue;
        }
        if (isHealthCandidate(item)) {
            candidates.add(item);
        }
    }
    if (agent->health == agent->healthMax) {
        return;
    }
    if (const Shared<InvItem> chosen = weighHealthItems(candidates)) {
        gc->spawnerMain->SpawnStatusText(agent, "UseItem", chosen->invItemName, {.textDB = "Item"});
        chosen->UseItem();
    }
}

// Exclusions come first and the positive test last. A BloodBag passes here only for a
// MedicalProfessional; agents healed by blood are handled by the caller before this is asked.
bool InvDatabase::isHealthCandidate(const Shared<InvItem>& item) const {
    const bool food = categoriesHold(item, "Food");
    if (hasTrait(agent, "CannibalizeRestoresHealth") && food) {
        return false;
    }
    if (agent->electronic && (food || categoriesHold(item, "Health"))) {
        return false;
    }
    if (hasTrait(agent, "CantInteract") && item->itemType != "Food") {
        return false;
    }
    if (item->invItemName == "BloodBag" && !hasTrait(agent, "MedicalProfessional")) {
        return false;
    }
    return item->itemType == "Food" || categoriesHold(item, "Health");
}

void InvDatabase::healWithOil(const Shared<InvItem>& container) {
    const int missing = toInt(agent->healthMax - agent->health);
    const bool rich = hasTrait(agent, "OilRestoresMoreHealth") || (agent->oma && agent->oma->superSpecialAbility());
    const float perUnit = rich ? 3.0f : 1.5f;
    // Units needed to fill up: with 30 missing, 20 units at 1.5 or 10 at 3. A container of 25 at
    // 1.5 keeps 5; one of 12 is emptied and gives 18.
    const int needed = toInt(static_cast<float>(missing) / perUnit);
    if (needed < 1 || container->invItemCount < 1) {
        return;
    }
    if (container->invItemCount > needed) {
        agent->statusEffects->ChangeHealth(agent->healthMax);
        container->invItemCount -= needed;
    } else {
        agent->statusEffects->ChangeHealth(perUnit * static_cast<float>(container->invItemCount));
        container->invItemCount = 0;
    }
    play(agent, "OilChangeHealth");
    dirtyMainSlots();
}

Shared<InvItem> InvDatabase::weighHealthItems(const List<Shared<InvItem>>& candidates) const {
    const bool lowHealth = hasChallenge("LowHealth");
    int bestHeal = 0;
    Shared<InvItem> best;
    int smallestOverheal = kNoOverheal;
    Shared<InvItem> overheal;
    const auto weigh = [&](const Shared<InvItem>& item, int heal) {
        // An item fits if its heal does not go past the maximum. At 60 of 100, heals of 20, 30 and
        // 50 lead to 30. With LowHealth, at 35 of 40, heals of 10 and 20 both overshoot and the 10
        // is remembered as the smaller waste.
        const bool fits = agent->health <= agent->healthMax - static_cast<float>(heal);
        if (fits && heal > bestHeal) {
            bestHeal = heal;
            best = item;
        } else if (lowHealth && !fits && heal < smallestOverheal) {
            smallestOverheal = heal;
            overheal = item;
        }
    };
    bool decided = false;
    // A Bartender weighs alcohol-free items alone as soon as one is carried, even if none of them
    // fits. Alcohol is considered only when nothing else is there.
    if (agent->bigQuest == "Bartender") {
        for (const Shared<InvItem>& item : candidates) {
            if (!categoriesHold(item, "Alcohol")) {
                decided = true;
                weigh(item, ItemFunctions::DetermineHealthChange(item, agent));
            }
        }
    }
    if (!decided) {
        for (const Shared<InvItem>& item : candidates) {
            const int heal = ItemFunctions::DetermineHealthChange(item, agent);
            // On an equal heal, the alcohol-free item is preferred. Resetting bestHeal lets it
            // pass the strict comparison in weigh, which would otherwise keep the earlier
            // alcoholic one.
            if (bestHeal != 0 && bestHeal == heal) {
                if (best && categoriesHold(best, "Alcohol")) {
                    bestHeal = 0;
                    best = {};
                }
                if (categoriesHold(item, "Alcohol")) {
                    continue;
                }
            }
            weigh(item, heal);
        }
    }
    // The overheal item is filled only under LowHealth, so in other games nothing is used when
    // each candidate would overshoot.
    return best ? best : overheal;
}

}  // namespace gorvanth
