// Every seat's HUD keeps to its own part of the screen, however many players share it.
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/timer.h"
#include "effects/buff_display.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/inventory/money_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/screens/character_sheet.h"
#include "menus/screens/stats_screen.h"
#include "menus/widgets/non_clickable_gui.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

constexpr float kParkedSlotX = 1000;

struct Part {
    std::string name;
    Rect rect;
};

/// Closer than `gap` on both axes.
bool crowds(const Rect& a, const Rect& b, float gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

/// The slots of a seat's strip: the weapon in hand, then the row beside it of worn armour and the special ability.
List<Ref<EquippedItemSlot>> stripSlots(int seat) {
    const BuffDisplay& strip = *gc->player(seat)->inventory->buffDisplay;
    List<Ref<EquippedItemSlot>> row = {strip.weaponSlot};
    for (const Ref<Node> slot : strip.myBuffs) {
        row.add(slot->get<EquippedItemSlot>());
    }
    return row;
}

/// The corner panels, the health bar, money counter and toolbar slots that a seat shows.
List<Part> seatParts(int seat) {
    List<Part> parts;
    const Ref<Node> hud = gc->nonClickableGUIOf(seat)->node();
    for (const char* name : {"HealthBarArea", "HealthBar", "SkillBarArea"}) {
        if (const Ref<Node> area = hud->findDeep(name); area && Canvas::seenOnScreen(area)) {
            parts.add({fmt::format("player {} {}", seat, name), area->get<RectNode>()->screenRect()});
        }
    }
    if (const Ref<Node> money = hud->findDeep("MoneySlot"); money && Canvas::seenOnScreen(money)) {
        parts.add({fmt::format("player {} money", seat), money->get<RectNode>()->screenRect()});
    }
    for (const Ref<EquippedItemSlot> slot : stripSlots(seat)) {
        if (slot && slot->itemImage && Canvas::seenOnScreen(slot->itemImage->node())) {
            parts.add({fmt::format("player {} {}", seat, slot->node()->name),
                       slot->itemImage->node()->get<RectNode>()->screenRect()});
        }
    }
    for (const Ref<InvSlot> slot : gc->mainGUIOf(seat)->invInterface->Slots) {
        if (slot->slotTypeToolbar && Canvas::seenOnScreen(slot->node())) {
            // A pad's toolbar parks its fifth slot far off its cross.
            if (slot->node()->localPosition().x < kParkedSlotX) {
                parts.add({fmt::format("player {} {}", seat, slot->node()->name),
                           slot->node()->get<RectNode>()->screenRect()});
            }
        }
    }
    return parts;
}

List<Part> everySeatsParts(int players) {
    List<Part> all;
    for (int seat = 1; seat <= players; ++seat) {
        for (const Part& part : seatParts(seat)) {
            all.add(part);
        }
    }
    return all;
}

/// No seat's parts leave the screen or come near another seat's, and every health panel shows its portrait.
List<Part> expectSeatsApart(int players) {
    const Vec2 screen = engine::Screen::size();
    // Two seats' parts stand a clear gap apart.
    const float gap = screen.x * 0.03F;
    List<Part> all;
    for (int seat = 1; seat <= players; ++seat) {
        for (const Part& part : seatParts(seat)) {
            EXPECT_GE(part.rect.x, 0) << part.name;
            EXPECT_GE(part.rect.y, 0) << part.name;
            EXPECT_LE(part.rect.x + part.rect.width, screen.x) << part.name;
            EXPECT_LE(part.rect.y + part.rect.height, screen.y) << part.name;
            for (const Part& other : all) {
                if (other.name.substr(0, 8) != part.name.substr(0, 8)) {
                    EXPECT_FALSE(crowds(part.rect, other.rect, gap)) << part.name << " on " << other.name;
                }
            }
        }
        for (const Part& part : seatParts(seat)) {
            all.add(part);
        }
        const Ref<Node> face = gc->nonClickableGUIOf(seat)->node()->findDeep("HealthBarFace");
        EXPECT_TRUE(Canvas::seenOnScreen(face)) << "player " << seat << "'s health panel has no portrait";
    }
    EXPECT_GE(all.size(), players) << "every seat shows at least its health panel";
    return all;
}

/// A seat's weapon slot and the row of armour and ability slots that goes on from it, as the screen shows them.
struct Row {
    Rect extent;
    float widestGap = 0;
};

Row rowOf(int seat) {
    const BuffDisplay& strip = *gc->player(seat)->inventory->buffDisplay;
    List<Rect> slots;
    List<Ref<EquippedItemSlot>> row = {strip.weaponSlot};
    for (const Ref<Node> slot : strip.myBuffs) {
        row.add(slot->get<EquippedItemSlot>());
    }
    for (const Ref<EquippedItemSlot> slot : row) {
        if (slot && slot->itemImage && Canvas::seenOnScreen(slot->itemImage->node())) {
            slots.add(slot->itemImage->node()->get<RectNode>()->screenRect());
        }
    }
    slots.sort([](const Rect& a, const Rect& b) { return a.x < b.x; });
    Row found;
    for (int i = 0; i < slots.size(); ++i) {
        found.extent = i == 0
                           ? slots[i]
                           : Rect::between({std::min(found.extent.x, slots[i].x), std::min(found.extent.y, slots[i].y)},
                                           {std::max(found.extent.max().x, slots[i].max().x),
                                            std::max(found.extent.max().y, slots[i].max().y)});
        if (i > 0) {
            found.widestGap = std::max(found.widestGap, slots[i].x - slots[i - 1].max().x);
        }
    }
    return found;
}

class LongRowsTest : public GameTest {
protected:
    /// A vest, a hard hat and a special ability give every seat its longest row of slots.
    void lengthenEveryRow(int players) {
        for (int seat = 1; seat <= players; ++seat) {
            const Ref<Agent> player = gc->player(seat);
            player->inventory->EquipArmor(give(player, "BulletproofVest"), false);
            player->inventory->EquipArmorHead(give(player, "HardHat"), false);
            if (!player->inventory->equippedSpecialAbility) {
                player->statusEffects->GiveSpecialAbility("Bite");
                player->inventory->buffDisplay->AddSpecialAbility();
            }
        }
    }
};

class SeatLayoutTest : public LongRowsTest, public testing::WithParamInterface<int> {};

TEST_P(SeatLayoutTest, NoSeatsPanelsOrToolbarTouchAnothersOrLeaveTheScreen) {
    const int players = GetParam();
    startInArena("Soldier", {.players = players});
    runFor(0.5s);
    const Vec2 screen = engine::Screen::size();
    expectSeatsApart(players);
    for (int seat = 1; seat <= players; ++seat) {
        const InvInterface& screen = *gc->mainGUIOf(seat)->invInterface;
        for (const Ref<Node> tooltip : {screen.tooltip, screen.tooltipWorldSpace}) {
            EXPECT_FALSE(Canvas::seenOnScreen(tooltip))
                << "player " << seat << "'s " << tooltip->name << " stands empty";
        }
    }
    // The small map stays on the HUD's canvas, and with three players it takes the empty seat's corner.
    const Ref<Node> map = gc->minimap->node();
    EXPECT_TRUE(map->parent()) << "the small map left the HUD";
    if (players == 3) {
        EXPECT_TRUE(Canvas::seenOnScreen(map)) << "with three players the small map stays open";
        const Rect rect = map->find("MinimapImage")->get<RectNode>()->screenRect();
        EXPECT_GE(rect.x, screen.x / 2);
        EXPECT_LE(rect.x + rect.width, screen.x);
        EXPECT_GE(rect.y, 0);
        EXPECT_LE(rect.y + rect.height, screen.y / 2);
    }
    // The fourth seat of three players sits out, and so does its HUD.
    for (int seat = players + 1; seat <= kMaxPlayers; ++seat) {
        if (const Ref<NonClickableGUI> hud = gc->nonClickableGUIOf(seat)) {
            EXPECT_FALSE(Canvas::seenOnScreen(hud->node())) << "player " << seat << " sits out but shows a HUD";
        }
    }
}

/// Worn armour, a helmet and the special ability lengthen each seat's row of slots toward the middle, where the rows
/// of the seats side by side meet.
TEST_P(SeatLayoutTest, TheLongestRowsOfSlotsKeepClearOfEachOther) {
    const int players = GetParam();
    startInArena("Soldier", {.players = players});
    lengthenEveryRow(players);
    runFor(0.5s);
    for (int seat = 1; seat <= players; ++seat) {
        ASSERT_EQ(gc->player(seat)->inventory->buffDisplay->myBuffs.size(), 3) << "player " << seat;
    }
    for (int seat = 1; seat <= players; ++seat) {
        for (int other = seat + 1; other <= players; ++other) {
            for (const Part& part : seatParts(seat)) {
                for (const Part& theirs : seatParts(other)) {
                    EXPECT_FALSE(crowds(part.rect, theirs.rect, 0)) << part.name << " on " << theirs.name;
                }
            }
        }
    }
    // Two rows on the same edge read as two: the gap between them is wider than twice any gap within either.
    for (int seat = 1; seat <= players; ++seat) {
        for (int other = seat + 1; other <= players; ++other) {
            const Row mine = rowOf(seat);
            const Row theirs = rowOf(other);
            if (mine.extent.y < theirs.extent.max().y && theirs.extent.y < mine.extent.max().y) {
                const float between =
                    std::max(theirs.extent.x - mine.extent.max().x, mine.extent.x - theirs.extent.max().x);
                EXPECT_GT(between, 2 * std::max(mine.widestGap, theirs.widestGap))
                    << "players " << seat << " and " << other << "'s rows run together";
            }
        }
    }
}

/// Where a text's letters stand on the screen: its lines' own width, set in its box by its alignment, and as high as
/// its box.
Rect lettersOf(const Label& text) {
    const Rect box = text.node()->get<RectNode>()->screenRect();
    const float perUnit = box.width / text.node()->get<RectNode>()->width();
    const float width = std::min(box.width, text.shownSize().x * perUnit);
    const float x = text.align == Align::Right || text.align == Align::BottomRight || text.align == Align::TopRight
                        ? box.max().x - width
                        : (text.align == Align::Left || text.align == Align::BottomLeft || text.align == Align::TopLeft
                               ? box.x
                               : box.x + (box.width - width) / 2);
    return {x, box.y, width, box.height};
}

/// A picture or a shown count of a seat's strip, with the name of the slot that it belongs to.
struct Mark {
    std::string slot;
    Rect rect;
    bool count = false;
};

/// The pictures and the shown counts of a seat's strip: its weapon, armour and ability slots and its money counter.
List<Mark> stripMarks(int seat) {
    List<Mark> marks;
    const BuffDisplay& strip = *gc->player(seat)->inventory->buffDisplay;
    for (const Ref<EquippedItemSlot> slot : stripSlots(seat)) {
        if (slot && slot->itemImage && Canvas::seenOnScreen(slot->itemImage->node())) {
            marks.add({slot->node()->name, slot->itemImage->node()->get<RectNode>()->screenRect()});
        }
        if (slot && slot->countText && !slot->countText->text.empty() &&
            Canvas::seenOnScreen(slot->countText->node())) {
            marks.add({slot->node()->name, lettersOf(*slot->countText), true});
        }
    }
    const Ref<Node> money = strip.moneySlot->node();
    marks.add({"MoneySlot", money->childAt(0)->get<RectNode>()->screenRect()});
    marks.add({"MoneySlot", lettersOf(*money->childAt(1)->get<Label>()), true});
    return marks;
}

/// Every count of a seat's strip, a worn piece's and a gun's, a low one in red and large among them, and the money,
/// stands clear of the other slots' pictures and counts, on each side of the screen. The pictures themselves stand
/// close together by design.
TEST_P(SeatLayoutTest, NoCountOfAStripTouchesTheNextSlotOrItsCount) {
    const int players = GetParam();
    startInArena("Soldier", {.players = players});
    lengthenEveryRow(players);
    for (int seat = 1; seat <= players; ++seat) {
        const Ref<Agent> player = gc->player(seat);
        player->inventory->EquipWeapon(give(player, "MachineGun", 200), false);
        // A hard hat worn down to its last point shows its count in red, and larger.
        player->inventory->equippedArmorHead->invItemCount = 1;
        player->inventory->money->invItemCount = 20000;
    }
    runFor(0.5s);
    // A few pixels of a 1280 by 720 screen.
    const float gap = engine::Screen::size().x * 0.004F;
    for (int seat = 1; seat <= players; ++seat) {
        const List<Mark> marks = stripMarks(seat);
        EXPECT_GE(marks.size(), 9) << "player " << seat << ": four pictures, three counts and the money";
        for (int i = 0; i < marks.size(); ++i) {
            for (int j = i + 1; j < marks.size(); ++j) {
                if (marks[i].slot != marks[j].slot && (marks[i].count || marks[j].count)) {
                    EXPECT_FALSE(crowds(marks[i].rect, marks[j].rect, gap))
                        << "player " << seat << ": " << marks[i].slot << " on " << marks[j].slot;
                }
            }
        }
    }
}

class MapRowsTest : public LongRowsTest, public testing::WithParamInterface<std::tuple<int, Edition>> {};

/// On a city floor the small map stands open among the seats' HUDs, in the middle with two or four players and in the
/// empty corner with three: no seat's slots, panels or toolbar reach under it, in either edition.
TEST_P(MapRowsTest, EveryRowOfSlotsKeepsClearOfTheSmallMap) {
    const auto [players, edition] = GetParam();
    startSettings = [](SettingsSaveData& settings) {
        settings.splitScreenMode = "Split";
        settings.splitScreenModeFourPlayer = "Split";
    };
    startGame({.character = "Soldier", .seed = "readme", .players = players, .edition = edition});
    lengthenEveryRow(players);
    runFor(0.5s);
    const Ref<Node> map = gc->minimap->node();
    ASSERT_TRUE(Canvas::seenOnScreen(map)) << "the small map stays open on a city floor";
    const Rect picture = map->find("MinimapImage")->get<RectNode>()->screenRect();
    for (int seat = 1; seat <= players; ++seat) {
        ASSERT_EQ(gc->player(seat)->inventory->buffDisplay->myBuffs.size(), 3) << "player " << seat;
        for (const Part& part : seatParts(seat)) {
            EXPECT_FALSE(crowds(part.rect, picture, 0)) << part.name << " under the small map";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Players, SeatLayoutTest, testing::Values(2, 3, 4));
INSTANTIATE_TEST_SUITE_P(Players, MapRowsTest,
                         testing::Combine(testing::Values(2, 3, 4), testing::Values(Edition::Desktop, Edition::Phone)));

class PadTooltipTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static void press(int pad, engine::PadControl control, float value = 1) {
        engine::Input::post(engine::PadControlEvent{.padId = pad, .control = control, .value = value});
    }
};

/// A pad player who opens his bag and moves onto an item reads its tooltip beside his own slots and wholly on the
/// screen; shut, the bag takes the tooltip off the screen with it.
TEST_P(PadTooltipTest, APadPlayersTooltipStandsOnTheScreenBesideHisSlotsAndLeavesWithThem) {
    const int players = GetParam();
    constexpr int kFirstPad = 10;
    for (int pad = 0; pad < players - 1; ++pad) {
        engine::Input::post(engine::PadConnectedEvent{.padId = kFirstPad + pad});
    }
    startInArena("Soldier", {.players = players});
    for (int seat = 2; seat <= players; ++seat) {
        gc->player(seat)->inventory->ClearInventory(true);
        give(gc->player(seat), "Banana");
    }
    runFor(0.5s);
    const auto tap = [&](engine::PadControl control, float value) {
        for (int seat = 2; seat <= players; ++seat) {
            press(kFirstPad + seat - 2, control, value);
        }
        runFrames(3);
        for (int seat = 2; seat <= players; ++seat) {
            press(kFirstPad + seat - 2, control, 0);
        }
        runFor(0.5s);
    };
    tap(engine::PadControl::X, 1);
    // From the toolbar's row at the top of the grid, down onto the first row, where the banana lies.
    tap(engine::PadControl::LeftStickY, -1);
    runFor(1s);
    const Vec2 screen = engine::Screen::size();
    for (int seat = 2; seat <= players; ++seat) {
        SCOPED_TRACE(seat);
        const InvInterface& inventory = *gc->mainGUIOf(seat)->invInterface;
        ASSERT_TRUE(gc->mainGUIOf(seat)->openedInventory);
        ASSERT_TRUE(Canvas::seenOnScreen(inventory.tooltip)) << "the banana's tooltip";
        const Rect tip = inventory.tooltip->get<RectNode>()->screenRect();
        EXPECT_GE(tip.x, 0);
        EXPECT_GE(tip.y, 0);
        EXPECT_LE(tip.max().x, screen.x);
        EXPECT_LE(tip.max().y, screen.y);
        float nearest = screen.x;
        for (const Ref<InvSlot>& slot : inventory.Slots) {
            if (slot->slotTypePlayer) {
                const Rect box = slot->node()->get<RectNode>()->screenRect();
                EXPECT_FALSE(crowds(tip, box, 0)) << "over " << slot->node()->name;
                nearest = std::min({nearest, std::abs(box.x - tip.max().x), std::abs(tip.x - box.max().x)});
            }
        }
        EXPECT_LT(nearest, screen.x * 0.05F) << "beside the slots";
    }
    tap(engine::PadControl::X, 1);
    runFor(1s);
    for (int seat = 2; seat <= players; ++seat) {
        SCOPED_TRACE(seat);
        const InvInterface& inventory = *gc->mainGUIOf(seat)->invInterface;
        ASSERT_FALSE(gc->mainGUIOf(seat)->openedInventory);
        const Rect tip = inventory.tooltip->get<RectNode>()->screenRect();
        EXPECT_FALSE(Canvas::seenOnScreen(inventory.tooltip) && crowds(tip, {0, 0, screen.x, screen.y}, 0))
            << "still on the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Players, PadTooltipTest, testing::Values(2, 3, 4));

TEST_F(GameTest, FourSplitViewsKeepEverySeatsPanelsMoneyAndPortraitOnItsOwnScreen) {
    startSettings = [](SettingsSaveData& settings) { settings.splitScreenModeFourPlayer = "Split"; };
    startInArena("Soldier", {.players = 4});
    runFor(0.5s);
    ASSERT_TRUE(gc->splitScreen);
    const List<Part> parts = expectSeatsApart(4);
    for (int seat = 1; seat <= 4; ++seat) {
        const std::string money = fmt::format("player {} money", seat);
        bool found = false;
        for (const Part& part : parts) {
            found = found || part.name == money;
        }
        EXPECT_TRUE(found) << money << " is not on the screen";
    }
}

/// The faces of player 1's sticks and buttons that the phone shows now.
List<Part> touchControlsShown() {
    List<Part> controls;
    for (const Ref<Image> face : MobileControllerManager::Instance()->node()->getAllInChildren<Image>()) {
        if (face->texture && face->color.a > 0 && Canvas::seenOnScreen(face->node())) {
            controls.add({face->node()->name, face->node()->get<RectNode>()->screenRect()});
        }
    }
    return controls;
}

/// Starts a game of as many players as the row asks on the phone, sharing the screen as the row says.
class PhoneScreenTest : public GameTest, public testing::WithParamInterface<std::tuple<int, std::string>> {
protected:
    /// The number of players.
    int startOnThePhone() {
        const auto [players, mode] = GetParam();
        startSettings = [mode](SettingsSaveData& settings) {
            settings.splitScreenMode = mode;
            settings.splitScreenModeFourPlayer = mode;
        };
        startInArena("Soldier", {.players = players, .edition = Edition::Phone});
        return players;
    }
};

class PhoneSeatsTest : public PhoneScreenTest {};

/// Player 1's sticks and buttons leave every seat's panels, money and toolbar clear, in the shared view and split, and
/// the small map where it takes the empty seat.
TEST_P(PhoneSeatsTest, TheTouchControlsCoverNoSeatsPanels) {
    const int players = startOnThePhone();
    runFor(2s);
    ASSERT_EQ(gc->splitScreen, std::get<1>(GetParam()) == "Split");
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    ASSERT_TRUE(touch);
    const List<Part> controls = touchControlsShown();
    ASSERT_GT(controls.size(), 8) << "the sticks and buttons are on the screen";
    for (int seat = 1; seat <= players; ++seat) {
        List<Part> parts = seatParts(seat);
        // The names of the seat's traits and effects, beside its panel.
        const Ref<StatusEffectDisplay> effects = gc->player(seat)->statusEffects->myStatusEffectDisplay;
        for (const Ref<Label> name : effects->node()->getAllInChildren<Label>()) {
            if (!name->text.empty() && Canvas::seenOnScreen(name->node())) {
                parts.add({fmt::format("player {} {}", seat, name->node()->name),
                           name->node()->get<RectNode>()->screenRect()});
            }
        }
        for (const Part& part : parts) {
            for (const Part& control : controls) {
                EXPECT_FALSE(crowds(part.rect, control.rect, 0)) << control.name << " covers " << part.name;
            }
        }
    }
    // With three players the small map takes the empty seat's corner, in the shared view and at double size in the
    // split one, and the controls leave it to the map.
    if (players == 3) {
        const Ref<Node> map = gc->minimap->node();
        ASSERT_TRUE(Canvas::seenOnScreen(map));
        const Rect picture = map->find("MinimapImage")->get<RectNode>()->screenRect();
        for (const Part& control : controls) {
            EXPECT_FALSE(crowds(picture, control.rect, 0)) << control.name << " covers the small map";
        }
    }
    // Shrunk or not, a finger on a control still presses it.
    const Ref<Node> interact = touch->node()->findDeep("ButtonInteract");
    const Vec2 middle = interact->get<RectNode>()->screenRect().center();
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Began, .position = middle});
    runFrames(2);
    EXPECT_EQ(engine::InputMapper::player(0).virtualPad().value("BtnInteract"), 1);
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Ended, .position = middle});
    runFrames(2);
    EXPECT_EQ(engine::InputMapper::player(0).virtualPad().value("BtnInteract"), 0);
}

/// Where a status line's letters stand on the screen.
Rect inkOf(const Label& line) {
    const Ref<RectNode> rect = line.node()->get<RectNode>();
    const Rect box = rect->screenRect();
    const float ink = line.preferredWidth() * box.width / rect->width();
    const bool left = line.align == Align::TopLeft || line.align == Align::BottomLeft;
    return {left ? box.x : box.max().x - ink, box.y, ink, box.height};
}

/// Every seat's running effects stand whole on the screen, and their lines step aside from player 1's sticks and
/// buttons, which stand where the other seats' lines would.
TEST_P(PhoneSeatsTest, EverySeatsEffectLinesClearTheTouchControls) {
    const int players = startOnThePhone();
    for (int seat = 1; seat <= players; ++seat) {
        for (const char* effect : {"Strength", "Invincible", "RegenerateHealth", "Fast"}) {
            gc->player(seat)->statusEffects->AddStatusEffect(effect);
        }
    }
    runFor(2s);
    const List<Part> controls = touchControlsShown();
    ASSERT_GT(controls.size(), 8) << "the sticks and buttons are on the screen";
    const Vec2 screen = engine::Screen::size();
    for (int seat = 1; seat <= players; ++seat) {
        const Ref<StatusEffectDisplay> effects = gc->player(seat)->statusEffects->myStatusEffectDisplay;
        int lines = 0;
        for (const Ref<Label> line : effects->node()->getAllInChildren<Label>()) {
            if (line->text.empty() || !Canvas::seenOnScreen(line->node())) {
                continue;
            }
            ++lines;
            const Rect ink = inkOf(*line);
            const std::string name = fmt::format("player {}'s line {}", seat, line->text);
            EXPECT_GE(ink.x, 0) << name;
            EXPECT_LE(ink.max().x, screen.x) << name;
            for (const Part& control : controls) {
                EXPECT_FALSE(crowds(ink, control.rect, 0)) << control.name << " covers " << name;
            }
        }
        EXPECT_GE(lines, 4) << "player " << seat << " sees each effect";
    }
}

/// The phone's mission lines keep clear of every seat's panels and of the longest rows of slots beside them, armour,
/// helmet and special ability, when players share the view.
TEST_F(GameTest, ThePhoneMissionLinesStandClearOfEverySeat) {
    for (const int players : {2, 3, 4}) {
        SCOPED_TRACE(players);
        startGame({.character = "Vampire", .seed = "5", .floor = 7, .players = players, .edition = Edition::Phone});
        for (int seat = 1; seat <= players; ++seat) {
            const Ref<Agent> player = gc->player(seat);
            player->inventory->EquipArmor(give(player, "BulletproofVest"), false);
            player->inventory->EquipArmorHead(give(player, "HardHat"), false);
        }
        runFor(1s);
        ASSERT_FALSE(gc->splitScreen);
        ASSERT_EQ(gc->playerAgent->inventory->buffDisplay->myBuffs.size(), 3) << "ability, armour and helmet";
        const Ref<Node> missions = gc->nonClickableGUI->node()->findDeep("QuestText");
        ASSERT_TRUE(missions);
        int lines = 0;
        for (const Ref<Label> line : missions->getAllInChildren<Label>()) {
            if (line->text.empty() || !Canvas::seenOnScreen(line->node())) {
                continue;
            }
            ++lines;
            const Rect rect = line->node()->get<RectNode>()->screenRect();
            for (int seat = 1; seat <= players; ++seat) {
                for (const Part& part : seatParts(seat)) {
                    EXPECT_FALSE(crowds(rect, part.rect, 0)) << line->text << " under " << part.name;
                }
            }
        }
        EXPECT_GT(lines, 0) << "the floor's missions are listed";
    }
}

Rect enclosingSlots(int seat, bool toolbar) {
    std::optional<Rect> all;
    for (const Ref<InvSlot>& slot : gc->mainGUIOf(seat)->invInterface->Slots) {
        if ((toolbar ? slot->slotTypeToolbar : slot->slotTypePlayer) && Canvas::seenOnScreen(slot->node()) &&
            slot->node()->localPosition().x < kParkedSlotX) {
            const Rect box = slot->node()->get<RectNode>()->screenRect();
            all = !all ? box
                       : Rect::between({std::min(all->x, box.x), std::min(all->y, box.y)},
                                       {std::max(all->max().x, box.max().x), std::max(all->max().y, box.max().y)});
        }
    }
    return all.value_or(Rect{});
}

bool onScreen(const Rect& rect) {
    const Vec2 screen = engine::Screen::size();
    return rect.x >= 0 && rect.y >= 0 && rect.max().x <= screen.x && rect.max().y <= screen.y;
}

class PhoneBagTest : public GameTest {
protected:
    /// Player 1 taps his bag open and then the banana in it; true when the banana's tooltip shows.
    bool tapTheBananaInTheOpenedBag() {
        runFor(0.5s);
        tap(touchControl("ButtonInventory"));
        if (!gc->mainGUI->openedInventory) {
            return false;
        }
        const InvInterface& inventory = *gc->mainGUI->invInterface;
        const Ref<InvSlot> banana = inventory.Slots.find([](const Ref<InvSlot>& slot) {
            return slot->slotTypePlayer && slot->item && slot->item->invItemName == "Banana";
        });
        if (!banana) {
            return false;
        }
        tap(middleOf(banana->node()));
        return Canvas::seenOnScreen(inventory.tooltip);
    }
};

class PhoneBagsTest : public PhoneBagTest, public testing::WithParamInterface<int> {};

/// Player 1 taps the bag open while the pads press X: every seat's grid stands whole on the screen, clear of the sticks
/// and buttons that still show and of every other seat's grid and toolbar, and each pad's tooltip stands on the screen
/// beside its own grid; shut, the pads' tooltips leave the screen. Before that, no two seats' toolbars meet.
TEST_P(PhoneBagsTest, EverySeatsOpenBagKeepsClearOfTheTouchControlsAndTheOtherSeats) {
    const int players = GetParam();
    constexpr int kFirstPad = 10;
    for (int pad = 0; pad < players - 1; ++pad) {
        engine::Input::post(engine::PadConnectedEvent{.padId = kFirstPad + pad});
    }
    startInArena("Soldier", {.players = players, .edition = Edition::Phone});
    for (int seat = 1; seat <= players; ++seat) {
        gc->player(seat)->inventory->ClearInventory(true);
        give(gc->player(seat), "Banana");
    }
    runFor(0.5s);
    for (int seat = 1; seat <= players; ++seat) {
        for (int other = seat + 1; other <= players; ++other) {
            const Rect a = enclosingSlots(seat, true);
            const Rect b = enclosingSlots(other, true);
            EXPECT_FALSE(a.width > 0 && b.width > 0 && crowds(a, b, 0))
                << "player " << other << "'s toolbar on player " << seat << "'s";
        }
    }
    const auto pads = [&](engine::PadControl control, float press) {
        for (const float value : {press, 0.0F}) {
            for (int seat = 2; seat <= players; ++seat) {
                engine::Input::post(
                    engine::PadControlEvent{.padId = kFirstPad + seat - 2, .control = control, .value = value});
            }
            runFrames(3);
        }
        runFor(0.5s);
    };
    const Vec2 bag = MobileControllerManager::Instance()
                         ->node()
                         ->findDeep("ButtonInventory")
                         ->get<RectNode>()
                         ->screenRect()
                         .center();
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Began, .position = bag});
    runFrames(2);
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Ended, .position = bag});
    pads(engine::PadControl::X, 1);
    // From the toolbar's row at the top of the grid, down onto the first row, where the banana lies.
    pads(engine::PadControl::LeftStickY, -1);
    runFor(1s);
    // Player 1 taps his own banana too.
    const Ref<InvSlot> banana = gc->mainGUI->invInterface->Slots.find([](const Ref<InvSlot>& slot) {
        return slot->slotTypePlayer && slot->item && slot->item->invItemName == "Banana";
    });
    ASSERT_TRUE(banana);
    const Vec2 touch = banana->node()->get<RectNode>()->screenRect().center();
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Began, .position = touch});
    runFrames(2);
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Ended, .position = touch});
    runFor(1s);
    List<Part> tooltips;
    for (int seat = 1; seat <= players; ++seat) {
        const Ref<Node> tip = gc->mainGUIOf(seat)->invInterface->tooltip;
        ASSERT_TRUE(Canvas::seenOnScreen(tip)) << "player " << seat << "'s tooltip of the banana";
        tooltips.add({fmt::format("player {}'s tooltip", seat), tip->get<RectNode>()->screenRect()});
    }
    for (int seat = 0; seat < tooltips.size(); ++seat) {
        for (int other = seat + 1; other < tooltips.size(); ++other) {
            EXPECT_FALSE(crowds(tooltips[seat].rect, tooltips[other].rect, 0))
                << tooltips[seat].name << " on " << tooltips[other].name;
        }
    }
    const List<Part> controls = touchControlsShown();
    for (int seat = 1; seat <= players; ++seat) {
        SCOPED_TRACE(seat);
        ASSERT_TRUE(gc->mainGUIOf(seat)->openedInventory);
        const Rect grid = enclosingSlots(seat, false);
        EXPECT_TRUE(onScreen(grid));
        for (const Part& control : controls) {
            EXPECT_FALSE(crowds(grid, control.rect, 0)) << control.name << " over the grid";
        }
        for (int other = 1; other <= players; ++other) {
            if (other != seat) {
                EXPECT_FALSE(crowds(grid, enclosingSlots(other, false), 0)) << "player " << other << "'s grid";
                const Rect toolbar = enclosingSlots(other, true);
                EXPECT_FALSE(toolbar.width > 0 && crowds(grid, toolbar, 0)) << "player " << other << "'s toolbar";
            }
        }
        if (seat == 1) {
            continue;
        }
        const InvInterface& inventory = *gc->mainGUIOf(seat)->invInterface;
        ASSERT_TRUE(Canvas::seenOnScreen(inventory.tooltip)) << "the banana's tooltip";
        const Rect tip = inventory.tooltip->get<RectNode>()->screenRect();
        EXPECT_TRUE(onScreen(tip));
        EXPECT_FALSE(crowds(tip, grid, 0)) << "the tooltip over its own grid";
        for (const Part& control : controls) {
            EXPECT_FALSE(crowds(tip, control.rect, 0)) << control.name << " over the tooltip";
        }
    }
    pads(engine::PadControl::X, 1);
    runFor(1s);
    const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
    for (int seat = 2; seat <= players; ++seat) {
        const InvInterface& inventory = *gc->mainGUIOf(seat)->invInterface;
        ASSERT_FALSE(gc->mainGUIOf(seat)->openedInventory);
        const Rect tip = inventory.tooltip->get<RectNode>()->screenRect();
        EXPECT_FALSE(Canvas::seenOnScreen(inventory.tooltip) && crowds(tip, screen, 0))
            << "player " << seat << "'s tooltip stays";
    }
}

/// The touch player taps the bag open and then the banana in it: its tooltip stands on the screen clear of the grid,
/// the sticks and buttons, every other seat's panels, and the player, whom the view puts beside the open bag.
TEST_P(PhoneBagsTest, TheTouchPlayersTooltipLeavesThePlayerInSight) {
    const int players = GetParam();
    constexpr int kFirstPad = 10;
    for (int pad = 0; pad < players - 1; ++pad) {
        engine::Input::post(engine::PadConnectedEvent{.padId = kFirstPad + pad});
    }
    const Ref<Agent> player = startInArena("Soldier", {.players = players, .edition = Edition::Phone});
    player->inventory->ClearInventory(true);
    give(player, "Banana");
    ASSERT_TRUE(tapTheBananaInTheOpenedBag()) << "the banana's tooltip";
    const InvInterface& inventory = *gc->mainGUI->invInterface;
    const Rect tip = inventory.tooltip->get<RectNode>()->screenRect();
    EXPECT_TRUE(onScreen(tip));
    EXPECT_FALSE(crowds(tip, enclosingSlots(1, false), 0)) << "the tooltip over its own grid";
    for (const Part& control : touchControlsShown()) {
        EXPECT_FALSE(crowds(tip, control.rect, 0)) << control.name << " over the tooltip";
    }
    for (int seat = 2; seat <= players; ++seat) {
        for (const Part& part : seatParts(seat)) {
            EXPECT_FALSE(crowds(tip, part.rect, 0)) << part.name << " under the tooltip";
        }
    }
    const Ref<Camera> view = player->agentCamera->actualCamera;
    const Vec2 feet = view->worldToScreen(player->tr->position().xy() - Vec2(0.32F, 0.32F));
    const Vec2 head = view->worldToScreen(player->tr->position().xy() + Vec2(0.32F, 0.48F));
    EXPECT_FALSE(crowds(tip, Rect{feet.x, feet.y, head.x - feet.x, head.y - feet.y}, 0)) << "the player under it";
}

/// The touch player taps an item in his open bag: every picture of the bag's hints that shows, the tooltip's own and
/// those of the pad's hint lines above the grid, which the tooltip covers, stands either wholly inside the tooltip's
/// box or clear of it, on screens of 16:9, 19.5:9 and 4:3.
TEST_F(PhoneBagTest, NoHintPictureOfThePhonesBagStandsHalfOutOfItsTooltip) {
    const engine::Resolution sizes[] = {{1280, 720}, {1560, 720}, {1024, 768}};
    for (const engine::Resolution& size : sizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        engine::Screen::setResolution(size.width, size.height, false);
        const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
        give(player, "Banana");
        ASSERT_TRUE(tapTheBananaInTheOpenedBag()) << "the banana's tooltip";
        const InvInterface& inventory = *gc->mainGUI->invInterface;
        const Rect box = inventory.tooltip->get<RectNode>()->screenRect();
        int inside = 0;
        for (const Ref<Image> picture : gc->mainGUI->invContent->getAllInChildren<Image>()) {
            if (!picture->sprite || picture->node()->get<InvSlot>() || !Canvas::seenOnScreen(picture->node())) {
                continue;
            }
            const Rect shown = picture->node()->get<RectNode>()->screenRect();
            if (!shown.overlaps(box)) {
                continue;
            }
            ++inside;
            EXPECT_TRUE(box.contains(shown.min()) && box.contains(shown.max()))
                << picture->node()->parent()->name << "/" << picture->node()->name << " pokes out of the tooltip";
        }
        EXPECT_GE(inside, 2) << "the tooltip shows the pictures of its hints";
    }
    engine::Screen::setResolution(1280, 720, false);
}

INSTANTIATE_TEST_SUITE_P(Players, PhoneBagsTest, testing::Values(2, 3, 4));
INSTANTIATE_TEST_SUITE_P(Alone, PhoneBagsTest, testing::Values(1));

INSTANTIATE_TEST_SUITE_P(Players, PhoneSeatsTest,
                         testing::Combine(testing::Values(2, 3, 4), testing::Values(std::string("Full"), "Split")));
INSTANTIATE_TEST_SUITE_P(Alone, PhoneSeatsTest, testing::Values(std::tuple{1, std::string("Full")}));

/// A sheet's frame and its figures' frame beside it, as the screen shows them.
List<Part> sheetParts(int seat) {
    const CharacterSheet& sheet = *gc->mainGUIOf(seat)->characterSheetScript;
    return {
        {fmt::format("player {} sheet", seat), gc->mainGUIOf(seat)->characterSheet->get<RectNode>()->screenRect()},
        {fmt::format("player {} figures", seat), sheet.statsScreen->backgroundImage->get<RectNode>()->screenRect()}};
}

class PhoneSheetsTest : public PhoneScreenTest {};

/// Every pad player opens his character sheet while player 1 plays on by touch: each sheet and its figures stand
/// whole on the screen, clear of the sticks and buttons, of every seat's panels and of the other pads' sheets.
TEST_P(PhoneSheetsTest, ThePadsSheetsLeaveTheTouchControlsAndEachOtherClear) {
    const int players = startOnThePhone();
    runFor(0.5s);
    for (int seat = 2; seat <= players; ++seat) {
        gc->mainGUIOf(seat)->ShowCharacterSheet();
    }
    runFor(1s);
    const List<Part> controls = touchControlsShown();
    ASSERT_GT(controls.size(), 8) << "the sticks and buttons stay while the pads read their sheets";
    const List<Part> seats = everySeatsParts(players);
    for (int seat = 2; seat <= players; ++seat) {
        ASSERT_TRUE(gc->mainGUIOf(seat)->openedCharacterSheet);
        for (const Part& part : sheetParts(seat)) {
            EXPECT_TRUE(onScreen(part.rect)) << part.name;
            for (const Part& control : controls) {
                EXPECT_FALSE(crowds(part.rect, control.rect, 0)) << control.name << " over " << part.name;
            }
            for (const Part& other : seats) {
                EXPECT_FALSE(crowds(part.rect, other.rect, 0)) << part.name << " over " << other.name;
            }
            for (int other = seat + 1; other <= players; ++other) {
                for (const Part& theirs : sheetParts(other)) {
                    EXPECT_FALSE(crowds(part.rect, theirs.rect, 0)) << part.name << " on " << theirs.name;
                }
            }
        }
    }
}

/// A pad player who reads his sheet while no other seat's is open gets it at a size whose text can be read, in the
/// middle, clear of the sticks, buttons and panels; once another seat opens its sheet, his shrinks back to its place.
/// Split views leave no larger place in the middle: two have the run timer there, so a pad's sheet alone stands in the
/// band below it, still readable, and beside player 1's it goes over to its own half; four have the small map there,
/// so each sheet keeps its seat's place.
TEST_P(PhoneSheetsTest, APadsSheetOpenAloneStandsLargerAndShrinksWhenAnotherOpens) {
    const int players = startOnThePhone();
    const bool split = std::get<1>(GetParam()) == "Split";
    runFor(0.5s);
    const List<Part> seats = everySeatsParts(players);
    const auto scaleOf = [](int seat) { return gc->mainGUIOf(seat)->characterSheet->localScale().x; };
    for (int seat = 2; seat <= players; ++seat) {
        SCOPED_TRACE(seat);
        const Ref<MainGUI> gui = gc->mainGUIOf(seat);
        gui->ShowCharacterSheet();
        runFor(1s);
        ASSERT_TRUE(gui->openedCharacterSheet);
        const float alone = scaleOf(seat);
        if (!split || players == 3) {
            EXPECT_GE(alone, 0.6F) << "alone, the sheet is large enough to read";
        } else if (players == 2) {
            EXPECT_GE(alone, 0.44F) << "alone below the timer, the sheet is still large enough to read";
        }
        const List<Part> controls = touchControlsShown();
        for (const Part& part : sheetParts(seat)) {
            EXPECT_TRUE(onScreen(part.rect)) << part.name;
            for (const Part& control : controls) {
                EXPECT_FALSE(crowds(part.rect, control.rect, 0)) << control.name << " over " << part.name;
            }
            for (const Part& other : seats) {
                if (other.name.substr(0, 8) != part.name.substr(0, 8)) {
                    EXPECT_FALSE(crowds(part.rect, other.rect, 0)) << part.name << " over " << other.name;
                }
            }
        }
        const int beside = seat == players ? 2 : seat + 1;
        const Ref<MainGUI> second = gc->mainGUIOf(beside == seat ? 1 : beside);
        second->ShowCharacterSheet();
        runFor(1s);
        if (!split || players == 3) {
            EXPECT_LT(scaleOf(seat), 0.5F) << "beside another, the sheet takes its seat's smaller place";
        } else if (players == 2) {
            EXPECT_GE(gui->characterSheet->get<RectNode>()->screenRect().x, engine::Screen::size().x / 2)
                << "beside player 1's, the sheet takes its seat's half";
        } else {
            EXPECT_EQ(scaleOf(seat), alone) << "with four views, the sheet keeps its seat's place";
        }
        second->HideCharacterSheet();
        gui->HideCharacterSheet();
        runFor(1s);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, PhoneSheetsTest,
                         testing::Combine(testing::Values(2, 3, 4), testing::Values(std::string("Full"), "Split")));

/// With four players the sheets shrink to share the screen, and each one's scroll bar stays inside its frame.
TEST_F(GameTest, AFourPlayerSheetsScrollBarStaysInsideItsFrame) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        startInArena("Soldier", {.players = 4, .edition = edition});
        runFor(0.5s);
        for (int seat = 1; seat <= 4; ++seat) {
            gc->mainGUIOf(seat)->ShowCharacterSheet();
        }
        runFor(1s);
        for (int seat = 1; seat <= 4; ++seat) {
            const Ref<MainGUI> gui = gc->mainGUIOf(seat);
            ASSERT_TRUE(gui->openedCharacterSheet);
            const Rect frame = gui->characterSheet->get<RectNode>()->screenRect();
            const Rect bar = gui->characterSheetScript->TransRef->screenRect();
            EXPECT_TRUE(Canvas::seenOnScreen(gui->characterSheetScript->TransRef->node())) << seat;
            EXPECT_GE(bar.x, frame.x) << seat;
            EXPECT_GE(bar.y, frame.y) << seat;
            EXPECT_LE(bar.max().x, frame.max().x) << seat;
            EXPECT_LE(bar.max().y, frame.max().y) << seat;
        }
    }
}

/// With three or four players the run timer stands at the top middle, between the top seats' panels. Each seat's
/// figures beside its open sheet, and the hints under the figures and the sheet, stand on the screen and clear of the
/// timer's digits, in split and shared views, in both languages of the desktop.
class SheetsBesideTimerTest : public GameTest,
                              public testing::WithParamInterface<std::tuple<int, std::string, bool>> {};

TEST_P(SheetsBesideTimerTest, EverySeatsFiguresAndHintsStandClearOfTheRunTimer) {
    const auto [players, mode, chinese] = GetParam();
    startSettings = [mode](SettingsSaveData& settings) {
        settings.splitScreenModeFourPlayer = mode;
        settings.timerOn = true;
    };
    startInArena("Soldier", {.players = players, .chinese = chinese});
    runFor(0.5s);
    ASSERT_EQ(gc->splitScreen, mode == "Split");
    for (int seat = 1; seat <= players; ++seat) {
        gc->mainGUIOf(seat)->ShowCharacterSheet();
    }
    runFor(1s);
    const Label& timer = *gc->timer->myText;
    ASSERT_EQ(timer.lineCount(), 2) << timer.text;
    const Rect digits = lettersOf(timer);
    const Vec2 screen = engine::Screen::size();
    int hints = 0;
    for (int seat = 1; seat <= players; ++seat) {
        const CharacterSheet& sheet = *gc->mainGUIOf(seat)->characterSheetScript;
        const std::pair<const char*, Ref<Node>> parts[] = {
            {"figures", sheet.statsScreen->backgroundImage},
            {"figures hint", sheet.statsScreen->instructionTextFourPlayer},
            {"sheet hint", sheet.instructionText}};
        for (const auto& [what, node] : parts) {
            if (!Canvas::seenOnScreen(node)) {
                continue;
            }
            hints += node == sheet.statsScreen->backgroundImage ? 0 : 1;
            const std::string name = fmt::format("player {} {}", seat, what);
            const Rect shown = node->get<RectNode>()->screenRect();
            EXPECT_FALSE(shown.overlaps(digits)) << name << " under the run timer";
            EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.max().x <= screen.x && shown.max().y <= screen.y)
                << name << " leaves the screen";
        }
    }
    // The pads' players see both hints; the keyboard's none.
    EXPECT_EQ(hints, 2 * (players - 1));
}

INSTANTIATE_TEST_SUITE_P(Players, SheetsBesideTimerTest,
                         testing::Values(std::tuple{3, std::string("Split"), false},
                                         std::tuple{4, std::string("Split"), false},
                                         std::tuple{4, std::string("Full"), false},
                                         std::tuple{4, std::string("Split"), true}));

/// On the phone with three or four players, or two who share the view, the run timer stands at the top middle too,
/// between the sheets that the players open in the band between the move stick and the buttons. A pad's sheet open
/// alone, then every pad's, then the touch player's as well: each sheet, its figures and their hints stand whole on
/// the screen and clear of the timer's digits, of the sticks and buttons that still show, of every seat's panels and
/// of the other sheets, on screens of 16:9, 19.5:9 and 4:3.
class PhoneSheetsBesideTimerTest : public GameTest, public testing::WithParamInterface<std::tuple<int, std::string>> {};

TEST_P(PhoneSheetsBesideTimerTest, EverySheetAndItsFiguresStandClearOfTheRunTimerAndTheTouchControls) {
    const auto [players, mode] = GetParam();
    const engine::Resolution sizes[] = {{1280, 720}, {1560, 720}, {1024, 768}};
    for (const engine::Resolution& size : sizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        engine::Screen::setResolution(size.width, size.height, false);
        startSettings = [mode](SettingsSaveData& settings) {
            settings.splitScreenMode = mode;
            settings.splitScreenModeFourPlayer = mode;
            settings.timerOn = true;
        };
        startInArena("Soldier", {.players = players, .edition = Edition::Phone});
        runFor(0.5s);
        const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
        struct Step {
            int firstSeat;
            int lastSeat;
        };
        for (const auto [firstSeat, lastSeat] : {Step{2, 2}, Step{2, players}, Step{1, players}}) {
            SCOPED_TRACE(fmt::format("the sheets of players {} to {}", firstSeat, lastSeat));
            for (int seat = firstSeat; seat <= lastSeat; ++seat) {
                if (!gc->mainGUIOf(seat)->openedCharacterSheet) {
                    gc->mainGUIOf(seat)->ShowCharacterSheet();
                }
            }
            runFor(1s);
            const Label& timer = *gc->timer->myText;
            ASSERT_EQ(timer.lineCount(), 2) << timer.text;
            const Rect digits = lettersOf(timer);
            const List<Part> controls = touchControlsShown();
            ASSERT_FALSE(controls.empty()) << "some buttons stay while the sheets are open";
            List<Part> seats = everySeatsParts(players);
            // The small map: with three players in the empty seat's corner, else at the top middle or, with four
            // split views, in the middle of the screen.
            if (const Ref<Node> map = gc->minimap->node()->find("MinimapImage"); map && Canvas::seenOnScreen(map)) {
                seats.add({"the small map", map->get<RectNode>()->screenRect()});
            }
            List<Part> sheets;
            for (int seat = firstSeat; seat <= lastSeat; ++seat) {
                const CharacterSheet& sheet = *gc->mainGUIOf(seat)->characterSheetScript;
                for (const Part& part : sheetParts(seat)) {
                    sheets.add(part);
                }
                for (const auto& [what, node] :
                     {std::pair{"figures hint", sheet.statsScreen->instructionTextFourPlayer},
                      std::pair{"sheet hint", sheet.instructionText}}) {
                    if (node && Canvas::seenOnScreen(node)) {
                        sheets.add({fmt::format("player {} {}", seat, what), node->get<RectNode>()->screenRect()});
                    }
                }
            }
            for (int i = 0; i < sheets.size(); ++i) {
                const Part& part = sheets[i];
                EXPECT_TRUE(screen.contains(part.rect.min()) && screen.contains(part.rect.max() - Vec2(1, 1)))
                    << part.name << " leaves the screen";
                EXPECT_FALSE(part.rect.overlaps(digits)) << part.name << " under the run timer";
                for (const Part& control : controls) {
                    EXPECT_FALSE(crowds(part.rect, control.rect, 0)) << control.name << " over " << part.name;
                }
                for (const Part& other : seats) {
                    EXPECT_FALSE(crowds(part.rect, other.rect, 0)) << part.name << " over " << other.name;
                }
                for (int j = i + 1; j < sheets.size(); ++j) {
                    if (sheets[j].name.substr(0, 8) != part.name.substr(0, 8)) {
                        EXPECT_FALSE(crowds(part.rect, sheets[j].rect, 0)) << part.name << " on " << sheets[j].name;
                    }
                }
            }
        }
    }
    engine::Screen::setResolution(1280, 720, false);
}

INSTANTIATE_TEST_SUITE_P(Players, PhoneSheetsBesideTimerTest,
                         testing::Combine(testing::Values(3, 4), testing::Values(std::string("Full"), "Split")));
// Two players who share the view have the timer at the top middle as well; split, it stands in the middle of the
// screen, between the views.
INSTANTIATE_TEST_SUITE_P(Two, PhoneSheetsBesideTimerTest,
                         testing::Combine(testing::Values(2), testing::Values(std::string("Full"), "Split")));

/// Two phone players in the usual mode share the view until they go apart, when it splits and the run timer goes to
/// the middle of the screen: a pad's sheet open then leaves the large place in the middle for the band below the timer.
TEST_F(GameTest, APadsSheetOpenOnThePhoneMovesBelowTheTimerWhenTheViewsSplit) {
    startSettings = [](SettingsSaveData& settings) { settings.timerOn = true; };
    startInArena("Soldier", {.players = 2, .edition = Edition::Phone});
    runFor(0.5s);
    ASSERT_FALSE(gc->splitScreen);
    const Ref<MainGUI> gui = gc->mainGUIOf(2);
    gui->ShowCharacterSheet();
    runFor(1s);
    EXPECT_GE(gui->characterSheet->localScale().x, 0.6F);
    place(gc->player(1), at(0, -13));
    place(gc->player(2), at(0, 13));
    ASSERT_TRUE(runUntil([] { return gc->splitScreen; }, 5s));
    runFor(1s);
    const Rect digits = lettersOf(*gc->timer->myText);
    for (const Part& part : sheetParts(2)) {
        EXPECT_FALSE(part.rect.overlaps(digits)) << part.name << " under the run timer";
    }
    EXPECT_LT(gui->characterSheet->localScale().x, 0.5F);
}

/// The shared mission sheet opens over the character sheets that other seats have open and over their toolbars,
/// whoever opens it, and the banners still come in front of it.
TEST_F(GameTest, TheSharedQuestSheetStandsOverTheOtherSeatsCharacterSheetsAndToolbars) {
    startInArena("Soldier", {.players = 4});
    runFor(0.5s);
    const Ref<MainGUI> guis[] = {gc->mainGUI, gc->mainGUI2, gc->mainGUI3, gc->mainGUI4};
    for (int opener = 0; opener < 4; ++opener) {
        for (int seat = 0; seat < 4; ++seat) {
            if (seat != opener) {
                guis[seat]->ShowCharacterSheet();
            }
        }
        guis[opener]->ShowQuestSheet({});
        runFor(0.5s);
        const Ref<Node> sheet = guis[opener]->questSheet;
        ASSERT_TRUE(guis[opener]->openedQuestSheet && Canvas::shows(sheet)) << "player " << opener + 1;
        for (int seat = 0; seat < 4; ++seat) {
            if (seat != opener) {
                ASSERT_TRUE(guis[seat]->openedCharacterSheet) << "player " << seat + 1;
                EXPECT_GT(screenDrawOrder(sheet), screenDrawOrder(guis[seat]->characterSheet))
                    << "player " << seat + 1 << "'s character sheet covers the sheet that player " << opener + 1
                    << " opened";
                for (const Ref<InvSlot> slot : guis[seat]->invInterface->Slots) {
                    if (slot->slotTypeToolbar && Canvas::seenOnScreen(slot->node())) {
                        EXPECT_GT(screenDrawOrder(sheet), screenDrawOrder(slot->node()))
                            << "player " << seat + 1 << "'s toolbar covers the sheet that player " << opener + 1
                            << " opened";
                        break;
                    }
                }
            }
        }
        const Ref<Node> banners = findInScene("QuestNotificationInFrontHolder");
        ASSERT_TRUE(banners);
        EXPECT_LT(screenDrawOrder(sheet), screenDrawOrder(banners)) << "the sheet covers the mission banners";
        guis[opener]->HideQuestSheet();
        for (const Ref<MainGUI>& gui : guis) {
            gui->HideCharacterSheet();
        }
        runFor(0.5s);
    }
}

/// The pad player's toolbar, which stays up while the first player reads the shared mission sheet, lies under it.
TEST_F(GameTest, TheSharedQuestSheetStandsOverAnotherSeatsToolbar) {
    startInArena("Soldier", {.players = 2});
    runFor(0.5s);
    gc->mainGUI->ShowQuestSheet({});
    runFor(0.5s);
    ASSERT_TRUE(Canvas::shows(gc->mainGUI->questSheet));
    int drawn = 0;
    for (const Ref<InvSlot> slot : gc->mainGUI2->invInterface->Slots) {
        if (slot->slotTypeToolbar && Canvas::seenOnScreen(slot->node())) {
            EXPECT_GT(screenDrawOrder(gc->mainGUI->questSheet), screenDrawOrder(slot->node())) << slot->node()->name;
            ++drawn;
        }
    }
    EXPECT_GT(drawn, 0) << "the pad player's toolbar went away with the sheet";
}

class HealthBarLineTest : public GameTest, public testing::WithParamInterface<std::tuple<int, Edition>> {};

/// The health bar and its text stand clear of the portrait and inside their panel in every layout, and at the same
/// place in every seat's panel, the left corners' as the right corners'; where the experience panel shows below, they
/// line up with its bar and text, whether the player has the screen alone or a split view of it, where the camera gives
/// the bar its resting size back.
TEST_P(HealthBarLineTest, TheHealthBarStandsBesideThePortraitAndAsWideAsTheExperienceBar) {
    const auto [players, edition] = GetParam();
    startSettings = [](SettingsSaveData& settings) {
        settings.splitScreenMode = "Split";
        settings.splitScreenModeFourPlayer = "Split";
    };
    startGame({.character = "Soldier", .seed = "readme", .players = players, .edition = edition});
    runFor(0.5s);
    ASSERT_EQ(gc->splitScreen, players > 1);
    // Where player 1's bar and text stand in the panel: their room from its left edge and to its right edge.
    Map<std::string, Vec2> firstSeats;
    for (int seat = 1; seat <= players; ++seat) {
        const Ref<Node> hud = gc->nonClickableGUIOf(seat)->node();
        const auto rectOf = [&](const char* name) { return hud->findDeep(name)->get<RectNode>()->screenRect(); };
        const Rect panel = rectOf("HealthBarArea");
        const Rect face = rectOf("HealthBarFace");
        for (const char* part : {"HealthBar", "HealthBarText"}) {
            const Rect mine = rectOf(part);
            EXPECT_GT(mine.x, face.max().x) << "player " << seat << "'s " << part << " runs into the portrait";
            EXPECT_LT(mine.max().x, panel.max().x) << "player " << seat << "'s " << part << " leaves its panel";
            const Vec2 room{mine.x - panel.x, panel.max().x - mine.max().x};
            if (seat == 1) {
                firstSeats.set(part, room);
                continue;
            }
            EXPECT_NEAR(room.x, firstSeats[part].x, 1) << "player " << seat << "'s " << part << " from the portrait";
            EXPECT_NEAR(room.y, firstSeats[part].y, 1)
                << "player " << seat << "'s " << part << " from the panel's edge";
        }
        if (!Canvas::seenOnScreen(hud->findDeep("SkillBarArea"))) {
            continue;
        }
        for (const auto& [health, experience] :
             {std::pair{"HealthBar", "SkillBar"}, {"HealthBarText", "SkillBarText"}}) {
            const Rect mine = rectOf(health);
            const Rect below = rectOf(experience);
            EXPECT_NEAR(mine.x, below.x, 1) << "player " << seat << "'s " << health;
            EXPECT_NEAR(mine.width, below.width, 1) << "player " << seat << "'s " << health;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, HealthBarLineTest,
                         testing::Combine(testing::Values(1, 2, 3, 4),
                                          testing::Values(Edition::Desktop, Edition::Phone)));

}  // namespace
}  // namespace gorvanth
