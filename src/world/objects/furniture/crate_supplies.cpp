// The scientist's supply crate: one potion or syringe, and the scientist learns which effect the floor's goal is about.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/building/level_seed.h"
#include "level/load_level.h"
#include "net/object_mult.h"
#include "world/objects/furniture/crate.h"

namespace gorvanth {
namespace {

/// The effect that the scientist's goal names for a potion of the crate.
std::string effectOfPotion(const std::string& potion) {
    if (potion == "Giantizer") {
        return "Giant";
    }
    if (potion == "Shrinker") {
        return "Shrunk";
    }
    if (potion == "RagePoison") {
        return "Enraged";
    }
    return "ElectroTouch";
}

Shared<InvItem> syringeOf(const std::string& effect) {
    const Shared<InvItem> syringe = makeShared<InvItem>();
    syringe->invItemName = "Syringe";
    syringe->invItemCount = 1;
    syringe->contents.add(effect);
    // Made with its contents, so the set-up only gives it the colour this run gave the effect.
    syringe->SetupDetails(true);
    return syringe;
}

}  // namespace

void Crate::AddSupplies() {
    if (!gc->serverPlayer || supplyCrate() != "Scientist" || !objectInvDatabase) {
        return;
    }
    rng::seed(
        offsetSeed(gc->loadLevel->randomSeedNum,
                   gc->sessionDataBig->curLevelEndless + (gc->streamingWorld ? streamingChunkObjectID : objectRealID)));
    const std::string name = gc->Choose("Syringe", "Syringe", "Syringe", "Syringe", "Syringe", "Syringe", "Syringe",
                                        "Syringe", "Giantizer", "Shrinker", "RagePoison", "ElectroPill");
    Shared<InvItem> item;
    std::string goal;
    if (name == "Syringe") {
        goal = gc->Choose("Poisoned", "RegenerateHealth", "Slow", "Fast", "Strength", "Weak", "Invincible", "Confused");
        item = syringeOf(goal);
    } else {
        item = InvItem::Create(name, 1);
        goal = effectOfPotion(name);
    }
    if (scientistForBigQuest && scientistForBigQuest->objectMult) {
        scientistForBigQuest->objectMult->NetworkbigQuestTarget2(goal);
    }
    objectInvDatabase->AddItem(item);
}

void Crate::AddSuppliesLate() {
    start(AddSuppliesLate2(), "AddSuppliesLate2");
}

Routine Crate::AddSuppliesLate2() {
    co_await until([this] { return objectInvDatabase && objectInvDatabase->createdInventory; });
    AddSupplies();
}

}  // namespace gorvanth
