// What guards and security ask of an inventory: does it hold weapons or contraband, and taking them away.
// Confiscated things are dropped at the level's confiscation centre, or at the owner's feet when it has none.
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "world/objects/object_real.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {

using namespace inventory;

namespace {

// Answers whether matching records are held, and drops them on request. One predicate serves both
// the Has check and the confiscation of its kind, so what is reported and what is taken follow the
// same rule. Weapons go another way: HasWeapons and DropWeapons both rely on IsRealWeapon for this
// agent, and DropWeapons never looks for a confiscation centre.
bool drugsOrAlcohol(const Shared<InvItem>& item) {
    return named(item) && (categoriesHold(item, "Drugs") || categoriesHold(item, "Alcohol"));
}

bool nonStandardWeapon(const Shared<InvItem>& item) {
    return named(item) && categoriesHold(item, "NonStandardWeapons");
}

}  // namespace

bool InvDatabase::HasWeapons() const {
    return InvItemList.any([&](const Shared<InvItem>& item) { return named(item) && item->IsRealWeapon(agent); });
}

bool InvDatabase::HasDrugsAndAlcohol() const {
    return InvItemList.any(drugsOrAlcohol);
}

bool InvDatabase::HasNonStandardWeapons() const {
    return InvItemList.any(nonStandardWeapon);
}

void InvDatabase::DropWeapons() {
    for (int slot = 0; slot < InvItemList.size(); ++slot) {
        if (named(InvItemList[slot]) && InvItemList[slot]->IsRealWeapon(agent)) {
            DropItem(slot);
        }
    }
}

// The first matching floor in objectRealList wins; a zero vector tells confiscate that there is
// none.
Vec2 InvDatabase::FindTeleportItemLocation() {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object && object->objectName() == "EventTriggerFloor") {
            const Ref<EventTriggerFloor> floor = object.as<EventTriggerFloor>();
            if (floor && floor->triggerType() == "ConfiscationCenter") {
                return object->node()->position().xy();
            }
        }
    }
    return {};
}

void InvDatabase::confiscate(bool (*matches)(const Shared<InvItem>&)) {
    for (int slot = 0; slot < InvItemList.size(); ++slot) {
        // Held by value, so the record handed to DropItem stays valid even if dropping rewrites
        // the slot.
        const Shared<InvItem> record = InvItemList[slot];
        if (!matches(record)) {
            continue;
        }
        const Vec2 location = FindTeleportItemLocation();
        // One non-zero coordinate is enough: (0, 12) is used as a destination, while (0, 0) means
        // an ordinary drop.
        if (location.x != 0 || location.y != 0) {
            DropItem(record, {.teleportingItemLocation = location});
        } else {
            DropItem(record);
        }
    }
}

void InvDatabase::TeleportDrugsAlcohol() {
    confiscate(drugsOrAlcohol);
}

void InvDatabase::TeleportNonStandardWeapons() {
    confiscate(nonStandardWeapon);
}

}  // namespace gorvanth
