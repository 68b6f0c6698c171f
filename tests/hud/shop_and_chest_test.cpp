// Buying from a shopkeeper's view and taking from a chest, with the rules on stealing.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/talk_text.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/lists/button_helper.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/object_button.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Plays shop and chest scenes in a running arena and checks what changes hands: items, cash,
// vouchers, owner flags and skill points. The fixtures start a Soldier with an empty backpack,
// link him to a seller or a chest and open its view; a test then looks up the slot that shows an
// item and buys or clicks through that slot. Frames have to run between opening a view and reading
// its slots, so the helpers and tests step the game before they look. The tests built directly on
// GameTest start their own arena, because they pick the edition, and mostly compare screen
// rectangles, outlines and tooltips.
class ShopAndChestTest : public GameTest {
protected:
    Ref<Agent> player;

    // The arena is started before gc and player are used. Emptying the backpack removes the
    // Soldier's starting things, so whatever a test later finds there was given by the test,
    // bought or taken.
    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        gc->autoSortInventory = false;
        player->inventory->ClearInventory(true);
    }

    // Dereferences the whole chain unchecked, so it can be called only once SetUp has started the
    // arena.
    InvInterface& screen() const { return *player->mainGUI->invInterface; }

    /// The slot of the open view that shows the item, with the pointer over it.
    Ref<InvSlot> containerSlotOf(const Shared<InvItem>& item, std::string_view slotType) {
        // The view gets two frames to catch up with stock that was opened or added just before the
        // call.
        runFrames(2);
        // The match is on the item handle, not on its name, so a Banana in the backpack is never
        // mistaken for the seller's Banana. The slot type narrows it to the shop's or the chest's
        // part of the one slot list.
        const Ref<InvSlot> slot = screen().Slots.find(
            [&](const Ref<InvSlot>& each) { return each->slotType == slotType && each->item == item; });
        // With no match the result is null, which is why callers assert the slot before using it.
        // The hover flag stays set on a found slot until somebody clears it.
        if (slot) {
            slot->overSlot = true;
        }
        return slot;
    }

    /// Opens a shopkeeper's wares the way pressing "Buy" does.
    Ref<Agent> openShop(std::string itemName) {
        // The seller stands at y 2 and the player at 1.3, so they are 0.7 apart while the shop is
        // open.
        const Ref<Agent> seller = spawnAgent("Shopkeeper", at(0, 2));
        // The seller's own stock goes first, so the named item is the only ware until a test adds
        // more.
        seller->inventory->ClearInventory(true);
        seller->inventory->AddItem(std::move(itemName), 1);
        place(player, at(0, 1.3f));
        runFrames(2);
        // Both directions of the deal are linked before the view opens: the player's helper knows
        // the seller and his object, and the seller knows his customer. The view is then shown
        // directly, without a talk button being pressed.
        player->interactionHelper->interactionAgent = seller;
        player->interactionHelper->interactionObject = seller->objectSprite->go;
        seller->interactingAgent = player;
        player->worldSpaceGUI->ShowNPCChest(seller->go, seller->inventory, player, false);
        return seller;
    }
};

TEST_F(ShopAndChestTest, BuyingTakesThePriceAndMovesTheItemIntoTheBackpack) {
    give(player, "Money", 500);
    const Ref<Agent> seller = openShop("Banana");
    ASSERT_TRUE(player->worldSpaceGUI->openedNPCChest);
    // The record is fetched while the seller still holds it; it serves both for the price and for
    // finding the slot.
    const Shared<InvItem> wares = seller->inventory->FindItem("Banana");
    // The shown stock is the seller's own, which it sells at its own dealing price.
    const int price = seller->determineMoneyCost(wares, wares->itemValue, "ArtOfTheDealSale");
    // A price of zero would let the cash check below pass without anything having been paid.
    ASSERT_GT(price, 0);
    const Ref<InvSlot> slot = containerSlotOf(wares, "NPCChest");
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->BuyItem());
    // The exact difference is compared: at a price of 30, for instance, 470 must be left of the
    // 500.
    EXPECT_EQ(cash(player), 500 - price);
    EXPECT_TRUE(player->inventory->HasItem("Banana"));
    EXPECT_FALSE(seller->inventory->HasItem("Banana"));
}

TEST_F(ShopAndChestTest, AWaresPriceOfThreeFiguresStandsOnOneLine) {
    const Ref<Agent> seller = openShop("Laptop");
    const Shared<InvItem> wares = seller->inventory->FindItem("Laptop");
    // Guards the premise of the test: below 100 the label would hold fewer than three figures, and
    // a single line would prove nothing about the long prices.
    ASSERT_GE(seller->determineMoneyCost(wares, wares->itemValue, "ArtOfTheDealSale"), 100);
    const Ref<InvSlot> slot = containerSlotOf(wares, "NPCChest");
    ASSERT_TRUE(slot);
    runFrames(2);
    // The dollar sign shows that the label holds a price and not, say, an item count, so the line
    // count that follows is taken from the right text.
    ASSERT_EQ(slot->toolbarNumText->text.front(), '$');
    EXPECT_EQ(slot->toolbarNumText->lineCount(), 1) << slot->toolbarNumText->text;
}

// What a shop will not sell stands faded in a purple box without a price; the rest shows its price in a grey box.
TEST_F(ShopAndChestTest, WhatIsNotForSaleIsFadedWithoutAPrice) {
    const Ref<Agent> seller = openShop("Banana");
    // The money joins the stock after the view is already open; the frames run inside
    // containerSlotOf let it get a slot of its own.
    seller->inventory->AddItem("Money", 40);
    const Ref<InvSlot> money = containerSlotOf(seller->inventory->FindItem("Money"), "NPCChest");
    const Ref<InvSlot> banana = containerSlotOf(seller->inventory->FindItem("Banana"), "NPCChest");
    ASSERT_TRUE(money && banana);
    // containerSlotOf left both slots marked as hovered. The marks are cleared and two more frames
    // run, so the colours compared below are those of slots at rest.
    money->overSlot = false;
    banana->overSlot = false;
    runFrames(2);
    EXPECT_EQ(money->myImage->color, Color::bytes(160, 0, 160, 192));
    // An alpha of 40 out of 255 leaves the picture and its text at about 16 percent, while the
    // sellable Banana further down is expected at the full 255.
    EXPECT_EQ(money->itemImage->color, Color::bytes(255, 255, 255, 40));
    EXPECT_EQ(money->itemText->color, Color::bytes(255, 255, 255, 40));
    EXPECT_FALSE(money->toolbarNumText->enabled());
    EXPECT_FALSE(money->BuyItem());
    EXPECT_EQ(banana->myImage->color, Color::bytes(160, 160, 160, 192));
    EXPECT_EQ(banana->itemImage->color, Color::bytes(255, 255, 255, 255));
    EXPECT_TRUE(banana->toolbarNumText->enabled());
    EXPECT_EQ(banana->toolbarNumText->text.front(), '$');
}

TEST_F(ShopAndChestTest, WithoutTheMoneyNothingChangesHands) {
    // One coin instead of none: the purchase has to fail because the sum is too small, and the
    // coin must still be there afterwards.
    give(player, "Money", 1);
    const Ref<Agent> seller = openShop("Pistol");
    const Shared<InvItem> wares = seller->inventory->FindItem("Pistol");
    const Ref<InvSlot> slot = containerSlotOf(wares, "NPCChest");
    ASSERT_TRUE(slot);
    // A refused purchase is checked on all three sides: the cash, the backpack and the seller's
    // stock.
    EXPECT_FALSE(slot->BuyItem());
    EXPECT_EQ(cash(player), 1);
    EXPECT_FALSE(player->inventory->HasItem("Pistol"));
    EXPECT_TRUE(seller->inventory->HasItem("Pistol"));
}

// Each voucher pays for one thing; the last one used ends the voucher mode, and the next thing costs money again.
TEST_F(ShopAndChestTest, AVoucherPaysForOneThingAndTheLastOneEndsTheVoucherMode) {
    // The cash would cover the wares, so a voucher that failed to pay would show up as a sum below
    // 500.
    give(player, "Money", 500);
    give(player, "FreeItemVoucher", 2);
    // The mode is switched on by hand here; the purchases in the loop are what must switch it off
    // again.
    player->usingVoucher = true;
    const Ref<Agent> seller = openShop("Banana");
    seller->inventory->AddItem("Wrench", 1);
    seller->inventory->AddItem("Pistol", 1);
    // Each pair holds a ware and the vouchers expected after buying it: of the two, the Banana
    // leaves 1 and the Wrench leaves 0. The order matters, since the second purchase has to be the
    // one that uses up the last voucher.
    for (const auto& [wares, vouchersLeft] : {std::pair{"Banana", 1}, std::pair{"Wrench", 0}}) {
        const Ref<InvSlot> slot = containerSlotOf(seller->inventory->FindItem(wares), "NPCChest");
        ASSERT_TRUE(slot) << wares;
        EXPECT_TRUE(slot->BuyItem()) << wares;
        EXPECT_TRUE(player->inventory->HasItem(wares));
        EXPECT_EQ(cash(player), 500) << wares;
        const Shared<InvItem> vouchers = player->inventory->FindItem("FreeItemVoucher");
        // Once the last voucher is spent the lookup may find no item at all, and that counts as 0.
        EXPECT_EQ(vouchers ? vouchers->invItemCount : 0, vouchersLeft) << wares;
        // The mode must follow the count: still on with 1 left after the Banana, off with 0 left
        // after the Wrench.
        EXPECT_EQ(player->usingVoucher, vouchersLeft > 0) << wares;
    }
    const Shared<InvItem> pistol = seller->inventory->FindItem("Pistol");
    // The price is worked out before the purchase, while the Pistol is still the seller's.
    const int price = seller->determineMoneyCost(pistol, pistol->itemValue, "ArtOfTheDealSale");
    ASSERT_GT(price, 0);
    const Ref<InvSlot> slot = containerSlotOf(pistol, "NPCChest");
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->BuyItem());
    // The first deduction of the test. Both voucher purchases left the full 500, so the whole
    // difference is the Pistol's price.
    EXPECT_EQ(cash(player), 500 - price);
}

// A shopper with a knack for free things is now and then paid back what a thing cost, and the seller says so; without
// the knack every thing is paid for.
TEST_F(ShopAndChestTest, AFreeThingIsPaidForAndRefundedAndTheSellerSaysSo) {
    const Ref<Agent> seller = openShop("Banana");
    // The seller may have no talk text, in which case the line reads as an empty string instead of
    // a null being dereferenced.
    const auto said = [&] { return seller->talkText ? seller->talkText->TextString() : std::string(); };
    // The empty string stands for no trait and comes first, as the control run before any trait is
    // added.
    for (const char* trait : {"", "ChanceFreeShopItem2", "ChanceFreeShopItem"}) {
        if (*trait != '\0') {
            player->statusEffects->AddTrait(trait);
        }
        int refunds = 0;
        // Refunds are a matter of chance, so each trait gets 24 tries. At least one refund and at
        // least one paid purchase must turn up among them, which means 1 to 23 refunds pass and 0
        // or 24 fail.
        constexpr int kBuys = 24;
        for (int buy = 0; buy < kBuys; ++buy) {
            // Every round starts with exactly 500 and no bought things, so neither a refund nor a
            // payment from an earlier round can blur the sums.
            player->inventory->DestroyAllItems();
            give(player, "Money", 500);
            // Restocks only when the last Banana was sold, so that there is a ware to find and buy
            // in each round.
            if (!seller->inventory->HasItem("Banana")) {
                seller->inventory->AddItem("Banana", 1);
            }
            const Shared<InvItem> wares = seller->inventory->FindItem("Banana");
            // Asked again each round and before buying, because the record may be a new one after
            // restocking.
            const int price = seller->determineMoneyCost(wares, wares->itemValue, "ArtOfTheDealSale");
            const Ref<InvSlot> slot = containerSlotOf(wares, "NPCChest");
            ASSERT_TRUE(slot) << trait;
            ASSERT_TRUE(slot->BuyItem()) << trait;
            // A refund is recognised by the cash alone: at a price of 30, for instance, 500 means
            // paid back and 470 means paid. The seller's line is then held against that outcome.
            const bool refunded = cash(player) == 500;
            if (!refunded) {
                EXPECT_EQ(cash(player), 500 - price) << trait;
            }
            // The line is read straight after the purchase, with no frame in between, so it must
            // have been set by the purchase itself.
            EXPECT_EQ(said(), lineOf(seller, refunded ? "GotFreeItem" : "Bought")) << trait;
            refunds += refunded ? 1 : 0;
        }
        if (*trait == '\0') {
            EXPECT_EQ(refunds, 0);
        } else {
            EXPECT_GT(refunds, 0) << trait;
            EXPECT_LT(refunds, kBuys) << trait;
            // Taken away before the next pass, so that each trait is tried on its own and never
            // together with the other.
            player->statusEffects->RemoveTrait(trait);
        }
    }
}

// Adds a chest within the player's reach to the shop fixture and a helper that takes one thing
// from it. Its tests fill the emptied chest, set the flags on the record they put in and then
// compare that record's fate with the chest's own tookTreasure mark.
class ChestTakingTest : public ShopAndChestTest {
protected:
    Ref<ObjectReal> chest;

    // The base set-up has to come first, since it creates the player who is placed by the chest.
    // The chest is emptied after its first three frames, so things it received during them are
    // gone too.
    void SetUp() override {
        ShopAndChestTest::SetUp();
        chest = spawnObject("ChestBasic", at(0, 2));
        place(player, at(0, 1.3f));
        runFrames(3);
        chest->objectInvDatabase->ClearInventory(true);
        // The chest is put on the list by hand, so the tests don't depend on a collision having
        // registered it.
        player->interactionHelper->TriggerList.addOnce(chest->objectSprite->go);
    }

    /// Opens the chest and takes the item with a right click on its slot.
    void take(const Shared<InvItem>& item) {
        // The order counts: Interact opens the view, the helper is then told which object is being
        // dealt with, and only after that is the slot clicked.
        chest->Interact(player);
        // What the player's reach is dealing with, as pressing the interact key leaves it.
        player->interactionHelper->interactionObject = chest->objectSprite->go;
        // A failed assertion in here ends only this helper. The calling test goes on, which is why
        // each of them asserts the taken item again.
        ASSERT_TRUE(player->worldSpaceGUI->openedChest);
        const Ref<InvSlot> slot = containerSlotOf(item, "Chest");
        ASSERT_TRUE(slot);
        // The click is made without an event object; the second argument makes it the right click
        // that takes the item.
        slot->ClickInvBox(nullptr, true);
    }
};

/// On the phone a shop's or a chest's view stands whole on the screen, clear of the open bag and of the sticks and
/// buttons.
TEST_F(GameTest, OnThePhoneTheShopAndTheChestStandClearOfTheBagAndTheTouchControls) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    // Seller and chest stand 0.9 away on different sides, one to the right and one above, so both
    // can be used without moving the player.
    const Ref<Agent> seller = spawnAgent("Shopkeeper", player->node()->position().xy() + Vec2(0.9F, 0));
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", player->node()->position().xy() + Vec2(0, 0.9F));
    runFor(0.5s);
    chest->objectInvDatabase->ClearInventory(true);
    chest->objectInvDatabase->AddItem("Banana", 3);
    const Vec2 screen = engine::Screen::size();
    const auto box = [](const Ref<Node>& node) { return node->get<RectNode>()->screenRect(); };
    // Checks every active slot of the given type against the screen's edges, the bag's slots and
    // the touch controls, so the same rules serve the chest and the shop.
    const auto expectClear = [&](std::string_view slotType) {
        SCOPED_TRACE(slotType);
        const InvInterface& inventory = *player->mainGUI->invInterface;
        // Counted so that the check can't pass by finding no slot to measure.
        int slots = 0;
        for (const Ref<InvSlot>& slot : inventory.Slots) {
            if (slot->slotType != slotType || !slot->node()->activeInHierarchy()) {
                continue;
            }
            ++slots;
            const Rect place = box(slot->node());
            // The smallest corner is held against 0 and the largest against the screen size, which
            // together put the whole slot on the screen.
            EXPECT_GE(place.x, 0);
            EXPECT_GE(place.y, 0);
            EXPECT_LE(place.max().x, screen.x);
            EXPECT_LE(place.max().y, screen.y);
            for (const Ref<InvSlot>& own : inventory.Slots) {
                if (own->slotTypePlayer && own->node()->activeInHierarchy()) {
                    EXPECT_FALSE(place.overlaps(box(own->node()))) << slot->node()->name << " under the bag";
                }
            }
            for (const Ref<Image> face : MobileControllerManager::Instance()->node()->getAllInChildren<Image>()) {
                // Only faces that can be seen count: an image without a texture, with zero alpha
                // or on an inactive node may lie under a slot without harm.
                if (face->texture && face->color.a > 0 && face->node()->activeInHierarchy()) {
                    EXPECT_FALSE(place.overlaps(box(face->node())))
                        << face->node()->name << " over " << slot->node()->name;
                }
            }
        }
        EXPECT_GT(slots, 0);
    };
    player->interactionHelper->TriggerList.addOnce(chest->objectSprite->go);
    chest->Interact(player);
    // Time for the view and the bag to open and come to rest before any rectangle is read.
    runFor(1.5s);
    ASSERT_TRUE(player->worldSpaceGUI->openedChest);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    expectClear("Chest");
    // The chest is closed and given a second before the shop opens, so the second measurement
    // isn't taken with both views on the screen.
    chest->StopInteraction();
    runFor(1s);
    openWares(player, seller);
    ASSERT_TRUE(player->worldSpaceGUI->openedNPCChest);
    expectClear("NPCChest");
}

/// A finger on a chest's thing on the phone, and a pad's selection on it on the desktop, put the selection outline
/// round that thing, where on the phone it framed the whole screen.
TEST_F(GameTest, TheOutlineOfAChestsThingChosenStandsRoundItOnThePhoneAndOnTheDesktop) {
    // Both editions run through the same steps, each in a new arena; the name only tells them
    // apart in the messages.
    for (const Edition edition : {Edition::Phone, Edition::Desktop}) {
        const char* const name = edition == Edition::Phone ? "phone" : "desktop";
        const Ref<Agent> player = startInArena("Soldier", {.edition = edition});
        const Ref<ObjectReal> chest = spawnObject("ChestBasic", player->node()->position().xy() + Vec2(0, 0.9F));
        runFor(0.5s);
        chest->objectInvDatabase->ClearInventory(true);
        chest->objectInvDatabase->AddItem("Banana", 3);
        if (edition == Edition::Desktop) {
            player->controllerType = "Gamepad";
        }
        player->interactionHelper->TriggerList.addOnce(chest->objectSprite->go);
        chest->Interact(player);
        runFor(1.5s);
        const InvInterface& inventory = *player->mainGUI->invInterface;
        // The chest holds nothing but the three Bananas, so the first active chest slot with an
        // item is theirs.
        const Ref<InvSlot> banana = inventory.Slots.find([](const Ref<InvSlot>& slot) {
            return slot->slotType == "Chest" && slot->item && slot->node()->activeInHierarchy();
        });
        ASSERT_TRUE(banana) << name;
        // The phone gets a real tap at the slot's middle. The desktop has its selection set
        // directly and then needs two frames before the outline is read.
        if (edition == Edition::Phone) {
            tap(middleOf(banana->node()));
        } else {
            player->mainGUI->curSelected = banana->mySelectable;
            runFrames(2);
        }
        ASSERT_TRUE(Canvas::seenOnScreen(inventory.selectionBoxWorldSpace))
            << name << ": the outline shows the thing chosen";
        const Rect outline = inventory.selectionBoxWorldSpace->get<RectNode>()->screenRect();
        const Rect thing = banana->node()->get<RectNode>()->screenRect();
        // For upright rectangles, holding two opposite corners means holding the whole thing.
        EXPECT_TRUE(outline.contains(thing.min()) && outline.contains(thing.max()))
            << name << ": the outline is round the thing";
        // The upper limit is what catches an outline grown to the whole screen, which would also
        // contain the thing. Round a slot 100 wide, an outline of 120 passes and one of 200 fails.
        EXPECT_LT(outline.width, 2 * thing.width) << name << ": the outline frames more than the thing";
        EXPECT_LT(outline.height, 2 * thing.height) << name << ": the outline frames more than the thing";
    }
}

/// On the phone a touch on a shop's ware names it in the bag's tooltip box, where a touch on the player's own item
/// names that one instead: the shop's tooltip stands whole on the screen, clear of the bag's slots and the touch
/// controls.
TEST_F(GameTest, OnThePhoneAWareTouchedInAShopIsNamedInTheBagsTooltipBox) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<Agent> seller = spawnAgent("Shopkeeper", player->node()->position().xy() + Vec2(0.9F, 0));
    runFor(0.5s);
    openWares(player, seller);
    ASSERT_TRUE(player->worldSpaceGUI->openedNPCChest);
    const InvInterface& inventory = *player->mainGUI->invInterface;
    const auto box = [](const Ref<Node>& node) { return node->get<RectNode>()->screenRect(); };
    // Collects the active slots of one type that really show something. An item with an empty name
    // counts as no item, so a slot is not taken as filled just because its item isn't null.
    const auto filled = [&](std::string_view slotType) {
        List<Ref<InvSlot>> slots;
        for (const Ref<InvSlot>& slot : inventory.Slots) {
            if (slot->slotType == slotType && slot->node()->activeInHierarchy() && slot->item &&
                !slot->item->invItemName.empty()) {
                slots.add(slot);
            }
        }
        return slots;
    };
    const auto alphaOf = [](const Ref<Node>& tip) { return tip->getOrAdd<CanvasGroup>()->alpha; };
    // The two tooltips are separate nodes. In the text arrays read below, index 1 belongs to the
    // shop's and index 0 to the bag's.
    const Ref<Node> shopTip = inventory.tooltipWorldSpace;
    const Ref<Node> bagTip = inventory.tooltip;
    // Every ware answers a finger, the one the selection outline stands on and those beyond it among them.
    const List<Ref<InvSlot>> wares = filled("NPCChest");
    // The picks below use the indexes size - 1, 1 and size - 2, so a shorter list would not do.
    // With five wares they are 4, 1 and 3; with three they are 2, 1 and 1.
    ASSERT_GT(wares.size(), 2);
    for (const Ref<InvSlot>& ware : {wares[wares.size() - 1], wares[1], wares[wares.size() - 2]}) {
        tap(middleOf(ware->node()));
        EXPECT_EQ(inventory.tooltipText0[1]->text, gc->nameDB->GetName(ware->item->invItemName, "Item"));
    }
    // Of the two tooltips and the hint lines only the shop's may show now. The small tolerance
    // allows for a fade that hasn't quite ended.
    EXPECT_NEAR(alphaOf(shopTip), 1, 0.01);
    EXPECT_NEAR(alphaOf(bagTip), 0, 0.01);
    EXPECT_NEAR(alphaOf(inventory.instructionText), 0, 0.01) << "the bag's hint lines show through the shop's tooltip";
    const Rect frame = box(shopTip->find("TooltipFrame"));
    const Vec2 screen = engine::Screen::size();
    EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.max().x <= screen.x && frame.max().y <= screen.y)
        << "the shop's tooltip stands whole on the screen";
    for (const Ref<InvSlot>& own : inventory.Slots) {
        // The frame must keep clear of the shop's slots as well as the bag's, or it would cover
        // the very wares it describes.
        if ((own->slotTypePlayer || own->slotType == "NPCChest") && own->node()->activeInHierarchy()) {
            EXPECT_FALSE(frame.overlaps(box(own->node()))) << own->node()->name << " under the shop's tooltip";
        }
    }
    for (const Ref<Image> face : MobileControllerManager::Instance()->node()->getAllInChildren<Image>()) {
        if (face->texture && face->color.a > 0 && face->node()->activeInHierarchy()) {
            EXPECT_FALSE(frame.overlaps(box(face->node()))) << face->node()->name << " under the shop's tooltip";
        }
    }

    // Needs at least one thing in the bag. This test gives the player nothing, so it relies on
    // what the Soldier starts with.
    const Ref<InvSlot> own = filled("Player").last();
    tap(middleOf(own->node()));
    EXPECT_EQ(inventory.tooltipText0[0]->text, gc->nameDB->GetName(own->item->invItemName, "Item"));
    // The alphas are the reverse of those after touching a ware, while the hint lines stay hidden
    // in both cases.
    EXPECT_NEAR(alphaOf(bagTip), 1, 0.01);
    EXPECT_NEAR(alphaOf(shopTip), 0, 0.01) << "the shop's tooltip gives the box up to the bag's";
    EXPECT_NEAR(alphaOf(inventory.instructionText), 0, 0.01) << "the bag's hint lines give way to its tooltip too";
}

/// The phone's tooltip box for the shop is filled when a ware is touched; a ware bought whole leaves its slot empty,
/// and the box then no longer names it and offers to buy it.
TEST_F(GameTest, OnThePhoneTheShopsTooltipGoesWithTheLastOfAWareBought) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<Agent> seller = spawnAgent("Shopkeeper", player->node()->position().xy() + Vec2(0.9F, 0));
    runFor(0.5s);
    seller->inventory->ClearInventory(true);
    // A single Banana, so that one purchase takes the whole stack and leaves the slot empty.
    seller->inventory->AddItem("Banana", 1);
    give(player, "Money", 1000);
    // The same links as in openShop, set here because this test runs on GameTest and starts the
    // phone edition itself.
    player->interactionHelper->interactionAgent = seller;
    player->interactionHelper->interactionObject = seller->objectSprite->go;
    seller->interactingAgent = player;
    player->worldSpaceGUI->ShowNPCChest(seller->go, seller->inventory, player, false);
    runFor(1s);
    ASSERT_TRUE(player->worldSpaceGUI->openedNPCChest);
    const InvInterface& inventory = *player->mainGUI->invInterface;
    const Ref<InvSlot> ware = inventory.Slots.find([](const Ref<InvSlot>& slot) {
        return slot->slotType == "NPCChest" && slot->item && slot->item->invItemName == "Banana";
    });
    ASSERT_TRUE(ware);
    // Copied before the purchase, since the slot may hold no item afterwards and the name is still
    // needed for the comparisons.
    const std::string wareName = ware->item->invItemName;
    tap(middleOf(ware->node()));
    // The box has to name the ware first; otherwise its not doing so after the purchase would
    // prove nothing.
    ASSERT_EQ(inventory.tooltipText0[1]->text, gc->nameDB->GetName(wareName, "Item"));
    ASSERT_TRUE(ware->BuyItem());
    runFor(0.5s);
    ASSERT_TRUE(player->inventory->HasItem(wareName)) << "bought";
    // A slot may be empty in two ways, with no item or with a nameless one, and either is
    // accepted.
    ASSERT_TRUE(!ware->item || ware->item->invItemName.empty()) << "the slot is empty";
    EXPECT_NE(inventory.tooltipText0[1]->text, gc->nameDB->GetName(wareName, "Item"));
    EXPECT_TRUE(inventory.tooltipText2[1]->text.empty()) << inventory.tooltipText2[1]->text;
}

/// On the phone a finger on a talk button is no press of the interact button, so it leaves that button's next press
/// alone: after shopping, the interact button equips the thing chosen in the bag at the first press.
TEST_F(GameTest, OnThePhoneAFingerOnATalkButtonLeavesTheNextInteractPressAlone) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<Agent> seller = spawnAgent("Shopkeeper", player->node()->position().xy() + Vec2(0.9F, 0));
    runFor(0.5s);
    player->interactionHelper->TriggerList.addOnce(seller->objectSprite->go);
    // The whole path is walked with taps because the test is about presses: interact, the talk
    // button, cancel, inventory, the thing in the bag and interact again.
    tap(touchControl("ButtonInteract"));
    const WorldSpaceGUI& gui = *player->worldSpaceGUI;
    ASSERT_TRUE(gui.openedObjectButtons);
    // Makes sure that the first button is the one that opens the shop, as the next tap goes to the
    // first button on the screen.
    ASSERT_EQ(gui.ObjectButtonList[0]->buttonName, "Buy");
    tap(middleOf(gui.ObjectButtonRealList[0]->node()));
    ASSERT_TRUE(gui.openedNPCChest);
    tap(touchControl("ButtonCancel"));
    ASSERT_FALSE(gui.openedNPCChest);
    tap(touchControl("ButtonInventory"));
    ASSERT_TRUE(player->mainGUI->openedInventory);
    const InvInterface& inventory = *player->mainGUI->invInterface;
    // The Grenade is part of what the Soldier starts with, as nothing is given to him here.
    const Ref<InvSlot> grenade = inventory.Slots.find([](const Ref<InvSlot>& slot) {
        return slot->slotType == "Player" && slot->item && slot->item->invItemName == "Grenade";
    });
    ASSERT_TRUE(grenade);
    tap(middleOf(grenade->node()));
    // Pressed just once. If the earlier tap on the talk button still counted against this button,
    // the press would be swallowed and the Grenade not equipped.
    tap(touchControl("ButtonInteract"));
    ASSERT_TRUE(player->inventory->equippedWeapon);
    EXPECT_EQ(player->inventory->equippedWeapon->invItemName, "Grenade");
}

TEST_F(ChestTakingTest, StolenGoodsAreNoLongerStealableOnceTaken) {
    const Shared<InvItem> loot = chest->objectInvDatabase->AddItem("Banana", 2);
    // Marked as stealable but with a treasure value of 0, so only the theft rule is at work and
    // the chest must not be marked as robbed of treasure.
    loot->stealable = true;
    loot->treasureVal = 0;
    take(loot);
    const Shared<InvItem> taken = player->inventory->FindItem("Banana");
    ASSERT_TRUE(taken);
    // The stack moves whole: both Bananas arrive and none stays behind in the chest.
    EXPECT_EQ(taken->invItemCount, 2);
    EXPECT_FALSE(taken->stealable);
    EXPECT_FALSE(chest->objectInvDatabase->HasItem("Banana"));
    EXPECT_FALSE(chest->tookTreasure);
}

TEST_F(ChestTakingTest, TreasureIsFoundOnceAndMarksTheChest) {
    const Shared<InvItem> loot = chest->objectInvDatabase->AddItem("Banana", 1);
    loot->treasureVal = 5;
    take(loot);
    const Shared<InvItem> taken = player->inventory->FindItem("Banana");
    ASSERT_TRUE(taken);
    // Taking the thing lowers its value from 5 to 1 instead of clearing it, and it is the chest
    // that remembers the find.
    EXPECT_EQ(taken->treasureVal, 1);
    EXPECT_FALSE(taken->stealable);
    EXPECT_TRUE(chest->tookTreasure);
}

TEST_F(ChestTakingTest, AnItemThatCannotHaveAnOwnerIsTakenAsItIs) {
    const Shared<InvItem> loot = chest->objectInvDatabase->AddItem("Banana", 1);
    // This flag outweighs the other two: the stealable mark and the value of 5 both survive the
    // taking, and the chest is not marked.
    loot->canHaveStartingOwner = false;
    loot->stealable = true;
    loot->treasureVal = 5;
    take(loot);
    const Shared<InvItem> taken = player->inventory->FindItem("Banana");
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->stealable);
    EXPECT_EQ(taken->treasureVal, 5);
    EXPECT_FALSE(chest->tookTreasure);
}

TEST_F(ChestTakingTest, TakingEverythingPaysForEachThingStolenAndForATreasureOnlyTheFirstTime) {
    // One round: the kind of chest and the rise in skill points expected from emptying it.
    struct Row {
        const char* chestType;
        int points;
    };
    // Two things from someone's chest pay for two thefts; a treasure pays once, and the second time nothing.
    for (const Row row : {Row{"Steal", 20}, Row{"Treasure", 100}, Row{"Treasure", 0}}) {
        chest->chestType = row.chestType;
        List<Shared<InvItem>> loot;
        for (const std::string name : {"Banana", "Wrench"}) {
            loot.add(chest->objectInvDatabase->AddItem(name, 1));
            loot.last()->stealable = true;
        }
        // As pressing the interact key opens it.
        InteractionHelper& reach = *player->interactionHelper;
        reach.interactionObject = chest->objectSprite->go;
        chest->Interact(player);
        reach.AfterInteract(chest->node());
        ASSERT_TRUE(player->worldSpaceGUI->openedChest) << row.chestType;
        // The view shows the chest's things from its next frame on.
        runFrames(3);
        // Read after the view is open and just before the taking, so that the difference holds
        // this round's award alone.
        const int before = gc->sessionData->skillPoints[1];
        EXPECT_TRUE(player->inventory->TakeAll()) << row.chestType;
        for (const Shared<InvItem>& record : loot) {
            // The very records put into the chest must turn up in the player's list, so they are
            // moved over and not copied.
            EXPECT_TRUE(player->inventory->InvItemList.contains(record)) << record->invItemName;
            EXPECT_FALSE(record->stealable) << record->invItemName;
        }
        // The award lands a moment later, once the game runs at full speed again without the open chest.
        chest->StopInteraction();
        player->mainGUI->HideInventory();
        runFor(1s);
        EXPECT_EQ(gc->sessionData->skillPoints[1] - before, row.points) << row.chestType;
        // The next round puts in a Banana and a Wrench again, and both should reach a bare
        // backpack.
        player->inventory->DestroyAllItems();
    }
}

}  // namespace
}  // namespace gorvanth
