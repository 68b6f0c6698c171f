// What falls from a dying agent: a player of a shared game spills everything, anyone else what its items allow.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "effects/death_steps.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/building/level_seed.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"
#include "tutorial/tutorial.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Lower distance passed to the search for a spill spot when a player fell into a hole;
// kHoleDropFar is the upper one.
constexpr float kHoleDropNear = 0.96F;
/// The tutorial's steps up to the one in which the hacking tool is bought from the shopkeeper.
constexpr std::initializer_list<std::string_view> kStepsUpToPurchase = {
    "Move", "LogoFinished", "FirstMove", "InteractDoor", "RetrieveFromChest", "OpenDoor", "PurchaseItem"};
constexpr float kHoleDropFar = 1.6F;

// Emptied slots hold a blank record rather than null, so both forms have to be ruled out before an
// item is handled.
bool named(const Shared<InvItem>& item) {
    return item && !item->invItemName.empty();
}

/// The seed of the money chance and the shop pick: the same for the same agent on the same floor.
int dropSeed(const Agent& agent) {
    // In a streamed world the chunk object ID takes the place of agentID. The ID is added to the
    // floor number: floor 3 and ID 12 offset the level's seed by 15.
    const int id = gc->streamingWorld ? agent.streamingChunkObjectID : agent.agentID;
    return offsetSeed(gc->loadLevel->randomSeedNum, gc->sessionDataBig->curLevelEndless + id);
}

// One pass over what a dying agent carries. run() picks a single route: the tutorial's fixed
// drops, the ordinary drops followed by shop stock, or the player spill. The first two belong to
// the server and blank the slots they empty; the spill also runs on a guest, which gathers its
// items into one request to the server.
struct Drops {
    StatusEffects& effects;
    Agent& agent;
    Ref<Agent> self;
    bool killedOnClient;

    void run() {
        // A body that resurrects normally keeps its things, but one turning into a zombie sheds
        // them, as does one that is knocked out. An agent already named Zombie that resurrects
        // keeps them.
        const bool staysDown =
            !agent.resurrect || (agent.zombified && agent.agentName() != "Zombie") || agent.KnockedOut();
        if (agent.isPlayer == 0 && !agent.FellInHole() && staysDown && gc->serverPlayer && !killedOnClient) {
            if (gc->levelType == "Tutorial") {
                tutorialDrops();
            } else {
                npcDrops();
            }
            return;
        }
        // Non-players that failed the test above also arrive here, and playerSpill turns them away
        // because their player number is below 1.
        playerSpill();
    }

    // May return null when nothing was spawned, so callers test the result before they mark it for
    // clean-up.
    Ref<Item> spillHere(const Shared<InvItem>& item) {
        const Ref<Item> spilled = gc->spawnerMain->SpillItem(agent.tr->position(), item);
        if (spilled) {
            spilled->SetCantPickUp(false);
            spilled->source = self;
        }
        return spilled;
    }

    void playerSpill() {
        const bool sharedGame = gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
        if (!sharedGame || agent.isPlayer < 1 || gc->menuGUI->endedGame || agent.resurrect || agent.KnockedOut() ||
            agent.suicided) {
            return;
        }
        List<Shared<InvItem>> request;
        // The server spawns the item at once, while a guest just notes it in the request. Both
        // respect CantDrop, and the server also holds back a helmet that is about to blow.
        const auto spill = [&](const Shared<InvItem>& item) {
            if (!gc->serverPlayer) {
                if (!item->CantDrop(self)) {
                    request.add(item);
                }
                return;
            }
            if (!named(item) || item->CantDrop(self) ||
                (item->invItemName == "SlaveHelmet" && effects.slaveHelmetGonnaBlow)) {
                return;
            }
            Vec3 position = agent.tr->position();
            // Items would be lost at the bottom of the hole, so a spot near the last landing
            // position is used, with the body's own depth kept.
            if (agent.FellInHole()) {
                const Vec2 near = gc->tileInfo->FindLocationNearLocation(agent.mostRecentLandPos2.xy(), {},
                                                                         kHoleDropNear, kHoleDropFar);
                position = {near, position.z};
            }
            const Ref<Item> spilled = gc->spawnerMain->SpillItem(position, item, {.doBounce = false});
            if (spilled) {
                spilled->SetCantPickUp(false);
                spilled->dontStealFromGround = true;
                spilled->source = self;
            }
            // The clients' copies of the host's own player hold the record under the same id, and let it go.
            if (gc->multiplayerMode && agent.localPlayer && agent.objectMult) {
                agent.objectMult->DestroyInvItem(item);
            }
        };
        const List<Shared<InvItem>>& items = agent.inventory->InvItemList;
        for (int i = 0; i < items.size(); i++) {
            const Shared<InvItem> item = items[i];
            guarded("SpillItem Error: ", item ? item->invItemName : std::string(), [&] { spill(item); });
        }
        // The dragged item is handled apart from the slots, so that something held on the cursor
        // at the moment of death falls too.
        if (agent.mainGUI && agent.mainGUI->invInterface) {
            if (const Shared<InvItem> dragged = agent.mainGUI->invInterface->draggedInvItem) {
                spill(dragged);
            }
        }
        logInfo("Set Money Empty: {}", describe(self));
        agent.inventory->money = agent.inventory->moneyEmpty;
        // One message carries the whole list, and an empty list sends none.
        if (!gc->serverPlayer && request.size() > 0) {
            agent.objectMult->SpillMultipleItems(request);
        }
    }

    void tutorialDrops() {
        List<Shared<InvItem>>& items = agent.inventory->InvItemList;
        const auto dropAll = [&](std::string_view itemName) {
            for (int i = 0; i < items.size(); i++) {
                if (items[i] && items[i]->invItemName == itemName) {
                    spillHere(items[i]);
                    // A blank record takes the dropped item's place, so the list keeps its length
                    // while the loop is still walking it.
                    items[i] = makeShared<InvItem>();
                }
            }
        };
        // Until the tool is bought, the lesson sends the player to pick it up from what is left of him, also when he
        // died before the lesson began.
        if (oneOf(gc->tutorial->tutorialPart, kStepsUpToPurchase) && agent.agentName() == "Shopkeeper") {
            dropAll("HackingTool");
        }
        if (agent.agentName() == "Bouncer") {
            dropAll("Key");
        }
    }

    bool holdsBackMoney(const InvItem& item) const {
        // One of these flags is enough to let the money fall without a draw, and other items never
        // reach the random generator.
        if (item.invItemName != "Money" || agent.hasEmployer || agent.hasFormerEmployer || agent.hasPreviousEmployer ||
            agent.stoleStuff || agent.shapeShifter || agent.ghost || agent.mustSpillMoney) {
            return false;
        }
        // Seeding right before the draw makes the result repeatable for this agent. A draw of No
        // holds the money back unless one of the three extra strings says Money.
        rng::seed(dropSeed(agent));
        const std::string draw = gc->rnd->RandomSelect("MoneySpillChance", "Items");
        return draw == "No" && agent.extraVarString != "Money" && agent.extraVarString2 != "Money" &&
               agent.extraVarString3 != "Money";
    }

    bool keeps(const InvItem& item) const {
        if (!item.doSpill) {
            return true;
        }
        if (item.invItemName == "SlaveHelmet" && effects.slaveHelmetGonnaBlow) {
            return true;
        }
        if ((agent.arsonist || agent.formerArsonist) && item.invItemName == "MolotovCocktail") {
            return true;
        }
        // The cantDropNPC mark counts for war zone agents alone; other agents drop such items.
        return agent.warZoneAgent && item.cantDropNPC;
    }

    void npcDrops() {
        List<Shared<InvItem>>& items = agent.inventory->InvItemList;
        // Slots are noted first and blanked after the loop. If slots 0 and 2 fall, those two get
        // blank records and slot 1 keeps its place and item.
        List<int> dropped;
        for (int i = 0; i < items.size(); i++) {
            const Shared<InvItem> item = items[i];
            if (!named(item) || holdsBackMoney(*item) || keeps(*item)) {
                continue;
            }
            // Set before the spill, so the record already carries the mark when the item is
            // spawned.
            if (item->itemType == "WeaponProjectile" && !item->noRefills) {
                item->canHaveExtraAmmo = true;
            }
            if (const Ref<Item> spilled = spillHere(item)) {
                spilled->canCleanUp = true;
            }
            dropped.add(i);
        }
        for (int i = 0; i < dropped.size(); i++) {
            items[dropped[i]] = makeShared<InvItem>();
        }
        shopDrops();
    }

    void shopDrops() {
        const Ref<Agent> hitter = agent.justHitByAgent2;
        if (!agent.hasSpecialInvDatabase || !hitter || agent.didShopDrops || !agent.specialInvDatabase) {
            return;
        }
        // The stronger trait works by itself: its holder gets the first item and a second one
        // without needing VendorsDropShopItem.
        const bool second = hitter->statusEffects->hasTrait("VendorsDropShopItem2");
        if (!second && !hitter->statusEffects->hasTrait("VendorsDropShopItem")) {
            return;
        }
        // Set before the stock is looked at, so a vendor with nothing to drop is not asked again
        // either.
        agent.didShopDrops = true;
        List<Shared<InvItem>> candidates;
        const List<Shared<InvItem>>& stock = agent.specialInvDatabase->InvItemList;
        for (int i = 0; i < stock.size(); i++) {
            if (named(stock[i]) && stock[i]->doSpill) {
                candidates.add(stock[i]);
            }
        }
        if (candidates.size() == 0) {
            return;
        }
        // Seeded again, so the picks do not depend on whether a money draw came before.
        rng::seed(dropSeed(agent));
        const Shared<InvItem> first = candidates[rng::range(0, candidates.size())];
        dropShopItem(first);
        if (!second) {
            return;
        }
        // Taking out the first pick prevents a repeat. With three candidates the first draw is
        // among indexes 0 to 2 and the second among 0 to 1; with one candidate there is no second
        // drop.
        candidates.remove(first);
        if (candidates.size() > 0) {
            dropShopItem(candidates[rng::range(0, candidates.size())]);
        }
    }

    void dropShopItem(const Shared<InvItem>& item) {
        if (const Ref<Item> spilled = spillHere(item)) {
            spilled->canCleanUp = true;
        }
    }
};

}  // namespace

// Entry point for the death sequence, which calls it once the resurrect and zombified flags are
// settled, since they choose the route.
void dropBelongings(StatusEffects& effects, bool killedOnClient) {
    Drops{effects, *effects.agent, effects.agent, killedOnClient}.run();
}

}  // namespace gorvanth
