// Moving a player's selection through the panels with a pad, or through an object's buttons with the movement keys.
// The next selection comes from fixed maps over the inventory's slot list, never from where things stand on screen.
#include <optional>
#include <utility>

#include "engine/input/input_player.h"
// The input's own names come first, before the game's.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_item.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"
#include "menus/screens/character_sheet.h"
#include "menus/screens/stats_screen.h"

namespace gorvanth {

namespace {

// Slot numbers 20 to 24 form the toolbar row. They come after the 20 slots of the grid, but
// InPlayerGrid treats the row as standing above the grid: south from 22 leads to 2, and north from
// 2 leads back to 22.
constexpr int kToolbarRowFirst = 20;
constexpr int kToolbarRowLast = 24;
// The grid's bottom row runs from 15 up to the toolbar's first number. A step south ends here
// unless a four-player chest view gives it a way out.
constexpr int kLastGridRowFirst = 15;
// The two bounds are indexes into the slot list, not slot numbers. Their difference, 110 - 63 =
// 47, is the last slot number of a grid of 48 cells, six rows of 8.
constexpr int kCharacterGridFirst = 63;
constexpr int kCharacterGridLast = 110;
constexpr int kCharacterGridWidth = 8;
// The highest row index rather than a count: stepInList takes it as the last position, so rows 0
// to 3 can be reached.
constexpr int kLooksRows = 3;
/// The slots at or past this stay put while a four-player chest view is open.
constexpr int kFourPlayerChestEdge = 36;
// The same edge for an NPC's chest view. It follows right after the toolbar row, which ends at 24.
constexpr int kFourPlayerNPCChestEdge = 25;
/// A grid's answer that leads to the chest view's take-all button.
constexpr int kTakeAll = -2;

const std::array<const char*, 4> kDirections{"N", "S", "W", "E"};

Ref<Selectable> selectableOf(const Ref<Node>& node) {
    return node ? node->get<Selectable>() : Ref<Selectable>();
}

// An empty answer is also how callers learn that the selection is no slot, as with the take-all
// button or a look row.
Ref<InvSlot> slotOf(const Ref<Selectable>& selectable) {
    return selectable ? selectable->get<InvSlot>() : Ref<InvSlot>();
}

/// The cell of a list at a row, or the nearest one in view.
Ref<Selectable> cellOf(const Ref<ScrollView>& view, int row) {
    const Ref<RecyclingList> list =
        view ? view->node()->getInChildren<RecyclingList>(Inactive::Include) : Ref<RecyclingList>();
    if (!list) {
        return {};
    }
    // The cell that comes back may stand at another row than the one asked for. Callers keep the
    // row in a counter and step from that, not from the cell.
    const Ref<ListCell> cell = list->nearestVisibleCell(row).cell;
    return cell ? cell->node()->getInChildren<Selectable>() : Ref<Selectable>();
}

/// One step up or down a list, kept within its ends.
int stepInList(int position, std::string_view dir, int last) {
    // Row 0 is at the top, so north counts down. A sideways step leaves the position as it is,
    // though it is still clamped.
    if (dir == "N") {
        --position;
    } else if (dir == "S") {
        ++position;
    }
    // An empty list gives last = -1. Raising it to 0 keeps the upper bound from falling below the
    // lower one, which std::clamp does not allow, and the answer is then 0.
    return std::clamp(position, 0, std::max(last, 0));
}

bool isKeyboard(const Ref<Agent>& agent) {
    return agent && agent->controllerType == "Keyboard";
}

// The sound is played for gc->playerAgent, whichever player's panel made the move.
void playMenuMove() {
    gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
}

/// The input player of a GUI's player, for the held menu actions.
const engine::InputPlayer* inputOf(const Ref<Agent>& agent) {
    // Players count from 1 and the mapped inputs from 0. Without an agent the index is -1, which
    // the range test turns into null.
    const int index = agent ? agent->isPlayer - 1 : -1;
    return index >= 0 && index < kMaxPlayers ? gc->playerControl->mappedPlayer[index] : nullptr;
}

bool held(const Ref<Agent>& agent, std::string_view action) {
    const engine::InputPlayer* input = inputOf(agent);
    return input && input->buttonHeld(action);
}

}  // namespace

bool MainGUI::dPadDir(std::string_view dir) const {
    // The range test guards the array index below: isPlayer must lie between 1 and kMaxPlayers
    // before 1 is taken off it.
    if (gc->menuGUI->onMenu || !agent || agent->isPlayer < 1 || agent->isPlayer > kMaxPlayers) {
        return false;
    }
    // One direction is stored per player, so a single reading matches at most one of N, S, W and
    // E.
    return gc->playerControl->analogNEWSDir[agent->isPlayer - 1] == dir;
}

// Takes an index into the whole slot list. One outside the list gives an empty selection instead
// of a fault, so the grid maps need not check their answers against the list's size.
Ref<Selectable> MainGUI::SlotAt(int index) const {
    const List<Ref<InvSlot>>& slots = invInterface->Slots;
    return index >= 0 && index < slots.size() ? slots[index]->get<Selectable>() : Ref<Selectable>();
}

// Answers with the next selection but leaves curSelected to the caller. The branches run by
// priority, so the panel tested first takes the step and the slot grids come last. A call is not a
// mere query: it can move curSelectedChild and a menu's counter, change a character's look or play
// a sound, so call it once per step.
Ref<Selectable> MainGUI::findSelectable(std::string dir) {
    WorldSpaceGUI& world = *agent->worldSpaceGUI;
    if (curSelected && curSelected->node()->tag != "InvSlot" && curSelected->node()->name == "TakeAllButton") {
        return FromTakeAllButton(dir);
    }
    if (openedItemButtons && oneOf(dir, {"N", "S", "E", "W"})) {
        // Each direction names one fixed child, wherever the selection stands now: north the
        // fourth, south the first, east the third, west the second, counting children from 0.
        const int child = dir == "N" ? 4 : dir == "S" ? 1 : dir == "E" ? 3 : 2;
        const Ref<Node> buttons = invInterface->itemButtons;
        return buttons && child < buttons->childCount() ? selectableOf(buttons->childAt(child)) : Ref<Selectable>();
    }
    if (world.openedObjectButtons) {
        return InObjectButtons(dir);
    }
    if (openedScrollingMenu) {
        ScrollingMenu& menu = *scrollingMenuScript;
        if (menu.canPressButtons) {
            // The step starts from the menu's own counter and is written back to it, so a change
            // that the menu made itself is respected. With 5 buttons the positions run from 0 to
            // 4.
            curSelectedChild = stepInList(menu.curSelectedButtonNum, dir, static_cast<int>(menu.numButtons) - 1);
            menu.curSelectedButtonNum = curSelectedChild;
        }
        return gc->phoneVersion ? menu.GetSelectable(curSelectedChild) : cellOf(menu.scrollView, curSelectedChild);
    }
    if (openedScrollingMenuPersonal) {
        ScrollingMenu& menu = *scrollingMenuPersonalScript;
        if (menu.canPressButtons) {
            // Here the GUI's curSelectedChild is itself the position. The object buttons, the
            // character editor and the look rows use the same field, so it must be set anew when a
            // panel opens.
            curSelectedChild = stepInList(curSelectedChild, dir, static_cast<int>(menu.numButtons) - 1);
        }
        return cellOf(menu.scrollView, curSelectedChild);
    }
    if (openedCharacterCreation) {
        return InCharacterCreation(dir);
    }
    // Look rows are known by their node names. They have to be caught before the slot test below,
    // which would answer a selection without a slot with nothing.
    if (curSelected && curSelected->node()->name.find("Selectable") != std::string::npos) {
        return InLooksRows(dir);
    }
    const Ref<InvSlot> slot = slotOf(curSelected);
    if (!slot) {
        return {};
    }
    int index = -1;
    if (slot->slotType == "Chest") {
        index = InChestGrid(*slot, dir);
    } else if (slot->slotType == "NPCChest") {
        index = InNPCChestGrid(*slot, dir);
    } else if (slot->slotType == "CharacterSelect") {
        index = InCharacterGrid(*slot, dir);
    } else {
        // Slots of every other type fall through to the player's own grid map.
        index = InPlayerGrid(*slot, dir);
    }
    // The take-all button has no slot of its own, so the tooltip is set to the chest's first slot
    // before the focus moves to the button.
    if (index == kTakeAll) {
        invInterface->ShowTooltip({}, invInterface->Slots[invInterface->firstChestSlot]);
        return world.takeAllButton ? world.takeAllButton->get<Selectable>() : Ref<Selectable>();
    }
    // A negative answer means that the direction was not known, or that the slot was not found in
    // the list.
    return index < 0 ? Ref<Selectable>() : SlotAt(index);
}

// North leads back into the chest. Of the other sides, only the one where the player's own grid
// stands is open: west for player 1, east for player 2, south for players 3 and 4 of a four-player
// game. Elsewhere the button keeps the focus.
Ref<Selectable> MainGUI::FromTakeAllButton(std::string_view dir) {
    const int player = agent->isPlayer;
    const auto back = [this](int fallback) {
        // FollowSelectionInInventory records the slot last chosen in the player's grid. Before
        // there is one, the fallback is a toolbar slot facing the chest: 22 in the middle, 20 at
        // the left end or 24 at the right end.
        return lastSelectedPlayerSlotChest ? lastSelectedPlayerSlotChest : SlotAt(fallback);
    };
    if (dir == "N") {
        return lastSelectedChestSlot ? lastSelectedChestSlot : SlotAt(invInterface->firstChestSlot);
    }
    if (dir == "S") {
        return gc->fourPlayerMode && player >= 3 ? back(22) : curSelected;
    }
    if (dir == "E") {
        return !gc->fourPlayerMode && player == 2 ? back(20) : curSelected;
    }
    if (dir == "W") {
        return !gc->fourPlayerMode && player == 1 ? back(24) : curSelected;
    }
    return {};
}

// Steps with wrap-around through the buttons under the first child of objectButtons, counting in
// curSelectedChild.
Ref<Selectable> MainGUI::InObjectButtons(std::string_view dir) {
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    if (world.objectButtons->childCount() == 0) {
        return {};
    }
    const Ref<Node> holder = world.objectButtons->childAt(0);
    // Child 0 is not counted, so the number of active children after it is also the index of the
    // last active one: with 1, 2 and 3 active, last is 3. This holds only while the active buttons
    // stand together without gaps.
    int last = 0;
    for (int index = 1; index <= 11 && index < holder->childCount(); ++index) {
        if (holder->childAt(index)->activeSelf()) {
            ++last;
        }
    }
    if (dir == "N") {
        // The clamp also pulls in a counter left over from a longer list: at 7 with last = 3, a
        // step north gives 3. The wrap applies only exactly at the ends.
        curSelectedChild = curSelectedChild == 0 ? last : std::clamp(curSelectedChild - 1, 0, last);
    } else if (dir == "S") {
        curSelectedChild = curSelectedChild == last ? 0 : std::clamp(curSelectedChild + 1, 0, last);
    }
    return curSelectedChild < holder->childCount() ? selectableOf(holder->childAt(curSelectedChild))
                                                   : Ref<Selectable>();
}

// Each list of the editor has its own length and counter. The step is made in the shared
// curSelectedChild and then copied back to the list's counter, so going back to a list resumes
// where it was left. The Load list has no counter here and uses the shared one directly.
Ref<Selectable> MainGUI::InCharacterCreation(std::string_view dir) {
    CharacterCreation& creation = *characterCreationScript;
    const std::string& space = creation.selectedSpace;
    const auto move = [&](int from, float count, bool pastTheEnd, Ref<ScrollView> view) {
        // With pastTheEnd the position may go one beyond the last counted button: 10 buttons allow
        // 0 to 10 instead of 0 to 9. Traits and items use this.
        const int last = static_cast<int>(count) - (pastTheEnd ? 0 : 1);
        if (creation.canPressButtons) {
            curSelectedChild = stepInList(from, dir, last);
        }
        return cellOf(view, curSelectedChild);
    };
    if (space == "Load") {
        // An empty list has no cell to offer, so the answer is an empty selection.
        if (static_cast<int>(creation.numButtonsLoad) <= 0) {
            return {};
        }
        return move(curSelectedChild, creation.numButtonsLoad, false, creation.scrollViewLoad);
    }
    if (space == "Traits") {
        const Ref<Selectable> cell =
            move(creation.curSelectedChildTraits, creation.numButtonsTraits, true, creation.scrollViewTraits);
        creation.curSelectedChildTraits = curSelectedChild;
        return cell;
    }
    if (space == "Items") {
        const Ref<Selectable> cell =
            move(creation.curSelectedChildItems, creation.numButtonsItems, true, creation.scrollViewItems);
        creation.curSelectedChildItems = curSelectedChild;
        return cell;
    }
    if (space == "Abilities") {
        const Ref<Selectable> cell =
            move(creation.curSelectedChildAbilities, creation.numButtonsAbilities, false, creation.scrollViewAbilities);
        creation.curSelectedChildAbilities = curSelectedChild;
        return cell;
    }
    if (space == "BigQuest") {
        const Ref<Selectable> cell =
            move(creation.curSelectedChildBigQuests, creation.numButtonsBigQuests, false, creation.scrollViewBigQuests);
        creation.curSelectedChildBigQuests = curSelectedChild;
        return cell;
    }
    // Spaces without a list answer with the first slot of the slot list.
    return SlotAt(0);
}

// North and south move between the rows. West and east change the look that the focused row stands
// for and leave the focus where it is, so the answer is then the same row.
Ref<Selectable> MainGUI::InLooksRows(std::string_view dir) {
    const int player = std::clamp(agent->isPlayer, 1, kMaxPlayers);
    const Ref<Node> panel = characterSelectScript->playerTr[player - 1];
    const Ref<Node> rows = panel ? panel->find("CharacterSelectSelectables") : Ref<Node>();
    // A step goes from the row that the focus stands on: the way back into the rows lands on the row last left,
    // where the count of the rows may have started again at the first since, as the screen or the editor opened.
    const Ref<Node> focusedRow = curSelected->node()->parent();
    for (int row = 0; rows && row < rows->childCount(); ++row) {
        if (rows->childAt(row) == focusedRow) {
            curSelectedChild = row;
        }
    }
    if (dir == "N" || dir == "S") {
        curSelectedChild = stepInList(curSelectedChild, dir, kLooksRows);
    } else if (dir == "W" || dir == "E") {
        // The change methods take a way through the choices, not a compass direction: west means
        // "Up" and east "Down".
        const std::string way = dir == "W" ? "Up" : "Down";
        const std::string& row = curSelected->node()->name;
        CharacterSelect& select = *characterSelectScript;
        if (row == "SelectableHairType") {
            select.ChangeHairType(way, agent);
        } else if (row == "SelectableHairColor") {
            select.ChangeHairColor(way, agent);
        } else if (row == "SelectableFacialHairType") {
            select.ChangeFacialHairType(way, agent);
        } else if (row == "SelectableSkinColor") {
            select.ChangeSkinColor(way, agent);
        } else {
            playMenuMove();
        }
    }
    // The focus goes to a row's first child, so a row that is missing or has no children gives an
    // empty answer.
    if (!rows || curSelectedChild >= rows->childCount() || rows->childAt(curSelectedChild)->childCount() == 0) {
        return {};
    }
    return selectableOf(rows->childAt(curSelectedChild)->childAt(0));
}

// Works out all four neighbours of a slot first, then lets an open chest view replace some of
// them, and last picks the one asked for. In the plain grid of five columns, slot 7 has 2 to the
// north, 12 to the south, 8 to the east and 6 to the west.
int MainGUI::InPlayerGrid(const InvSlot& slot, std::string_view dir) {
    const int n = slot.slotNumber;
    const bool toolbarRow = n >= kToolbarRowFirst && n <= kToolbarRowLast;
    const bool rightColumn = n % 5 == 4;
    const bool leftColumn = n % 5 == 0;
    // From the top row n - 5 is negative, so n + 20 leads to the toolbar slot of the same column:
    // 3 goes to 23. The toolbar itself has nothing to its north.
    int north = toolbarRow ? n : (n - 5 >= 0 ? n - 5 : n + 20);
    int south = toolbarRow ? n - 20 : (n >= kLastGridRowFirst && n < kToolbarRowFirst ? n : n + 5);
    // Past the toolbar the five columns no longer count, and a step simply moves by one. Up to 24
    // the right column stops it: 9 and 24 stay.
    int east = n > kToolbarRowLast ? n + 1 : (rightColumn ? n : n + 1);
    // Slots 21 to 24 never stand in the left column, so one step back is enough for them. Slot 20
    // fails the first test and stays as a left-column slot.
    int west = n > kToolbarRowFirst ? n - 1 : (leftColumn ? n : n - 1);
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    // While an item is being dragged, the ways into a chest are shut and the plain grid map
    // applies.
    const bool dragging = invInterface->draggedItem && invInterface->draggedItem->activeSelf();
    const int player = agent->isPlayer;
    const bool fourPlayer = gc->fourPlayerMode;
    if (world.openedChest && !dragging) {
        // This is where the chest's row of three begins in the slot list. It ends at f + 2.
        const int f = invInterface->firstChestSlot;
        if (fourPlayer && player >= 3) {
            if (toolbarRow) {
                // The chest view lies above the grids of players 3 and 4, so they enter it from
                // the toolbar, by way of the take-all button.
                north = kTakeAll;
            }
            if (n >= kFourPlayerChestEdge) {
                north = south = east = west = n;
            }
        } else if (fourPlayer) {
            if (n >= kLastGridRowFirst && n < kToolbarRowFirst) {
                // Five columns fold onto three chest slots: 15 and 16 lead to 35, 17 to 36, 18 and
                // 19 to 37.
                south = n <= 16 ? 35 : (n == 17 ? 36 : 37);
            }
            if (n >= kFourPlayerChestEdge) {
                north = south = east = west = n;
            }
        } else if (player == 2 && leftColumn && n <= kToolbarRowFirst) {
            // Player 2's grid stands east of the chest, so the way in is west from the left column
            // and lands on the chest's nearest slot, its last. Other players go east from the
            // right column to its first.
            west = f + 2;
        } else if (player != 2 && rightColumn && n <= kToolbarRowLast) {
            east = f;
        }
    } else if (world.openedNPCChest && !dragging) {
        const int g = invInterface->firstNPCChestSlot;
        if (fourPlayer && player >= 3) {
            if (toolbarRow) {
                // An NPC's chest has five slots, which match the columns one to one: toolbar slots
                // 20 to 24 lead to 30 to 34. For players 1 and 2 the bottom row, 15 to 19, leads
                // to the same five.
                north = n + 10;
            }
            if (n >= kFourPlayerNPCChestEdge) {
                north = south = east = west = n;
            }
        } else if (fourPlayer) {
            if (n >= kLastGridRowFirst && n < kToolbarRowFirst) {
                south = n + 15;
            }
            if (n >= kFourPlayerNPCChestEdge) {
                north = south = east = west = n;
            }
        } else if (player == 2 && leftColumn && n <= kToolbarRowFirst) {
            west = g + 4;
        } else if (player != 2 && rightColumn && n <= kToolbarRowLast) {
            east = g;
        }
    }
    // The answer is a slot number that findSelectable uses as a list index. The player's slots
    // must therefore stand in the list at their own numbers. An unknown direction gives -1.
    return dir == "N" ? north : dir == "S" ? south : dir == "E" ? east : dir == "W" ? west : -1;
}

namespace {

/// A step east or west along a chest's row of slots from `first` to `last`. Past the row's end on the side of their
/// own grid, a lone player goes back to the slot last chosen there (the second player's grid stands east, the first
/// one's west); at the other end, or with four players, the selection stays. Empty for a step north or south.
std::optional<int> alongChestRow(const MainGUI& gui, const InvSlot& slot, std::string_view dir, int first, int last) {
    // The row is walked by total slot number, the index in the whole list, since `first` and
    // `last` are list indexes too.
    const int t = slot.totalSlotNumber;
    const int player = gui.agent->isPlayer;
    const bool alone = !gc->fourPlayerMode;
    const auto back = [&gui](int fallback) {
        const Ref<InvSlot> chosen = slotOf(gui.lastSelectedPlayerSlotChest);
        return chosen ? chosen->totalSlotNumber : fallback;
    };
    if (dir == "E") {
        if (t != last) {
            return t + 1;
        }
        return alone && player == 2 ? back(20) : t;
    }
    if (dir == "W") {
        if (t != first) {
            return t - 1;
        }
        return alone && player == 1 ? back(24) : t;
    }
    // No value tells the caller to apply its own rule for north and south, which differs between
    // the two kinds of chest.
    return std::nullopt;
}

}  // namespace

int MainGUI::InChestGrid(const InvSlot& slot, std::string_view dir) {
    const int t = slot.totalSlotNumber;
    const int f = invInterface->firstChestSlot;
    const int player = agent->isPlayer;
    const bool fourPlayer = gc->fourPlayerMode;
    if (const std::optional<int> along = alongChestRow(*this, slot, dir, f, f + 2)) {
        return *along;
    }
    if (fourPlayer && dir == "N") {
        // Slot numbers 0 to 2 of the chest go to 16 to 18, the middle of the bottom row of players
        // 1 and 2. For players 3 and 4 nothing lies above the chest.
        return player >= 3 ? t : slot.slotNumber + 16;
    }
    if (dir == "S") {
        // South leads to the take-all button for every player. From there players 3 and 4 go on
        // south to their own grid.
        return kTakeAll;
    }
    return dir == "N" ? t : -1;
}

int MainGUI::InNPCChestGrid(const InvSlot& slot, std::string_view dir) {
    const int t = slot.totalSlotNumber;
    const int g = invInterface->firstNPCChestSlot;
    const int player = agent->isPlayer;
    const bool fourPlayer = gc->fourPlayerMode;
    if (const std::optional<int> along = alongChestRow(*this, slot, dir, g, g + 4)) {
        return *along;
    }
    if (fourPlayer && player >= 3) {
        // Down from the chest's five slots into the toolbar row of players 3 and 4: slot number 2
        // goes to 22. North stays.
        return dir == "S" ? slot.slotNumber + 20 : t;
    }
    if (fourPlayer) {
        // The reverse of the n + 15 step in InPlayerGrid: slot number 2 goes up to 17 in the
        // bottom row.
        return dir == "N" ? slot.slotNumber + 15 : t;
    }
    return dir == "N" || dir == "S" ? t : -1;
}

/// The grid's map is kept by slot number, 8 to a row: where the grid stands in a player's list of slots depends on
/// the size of that player's own bag, which is smaller for a player on the keyboard.
int MainGUI::InCharacterGrid(const InvSlot& slot, std::string_view dir) {
    const int n = slot.slotNumber;
    // The slot is looked up by its address, because its number alone does not tell where the grid
    // begins in this player's list.
    const int at = invInterface->Slots.findIndex([&](const Ref<InvSlot>& each) { return &*each == &slot; });
    if (at < 0) {
        return -1;
    }
    // The sound comes before the edges are tested, so it is also heard when the selection stays.
    playMenuMove();
    const int w = kCharacterGridWidth;
    const int last = kCharacterGridLast - kCharacterGridFirst;
    // Turns a slot number into a list index by its distance from the current cell. With the cell
    // at index 70 and number 10, number 18 is at 78.
    const auto to = [&](int number) { return at + number - n; };
    if (dir == "N") {
        return to(n - w >= 0 ? n - w : n);
    }
    if (dir == "S") {
        // The last number is 47, so a step from 39 reaches 47, while from 40 it would be 48 and
        // the selection stays.
        return to(n + w <= last ? n + w : n);
    }
    if (dir == "E") {
        return to(n % w == w - 1 ? n : n + 1);
    }
    if (dir == "W") {
        // From the first cell of the fourth row the way west leads up to the end of the third.
        if (n == 3 * w) {
            return to(n - 1);
        }
        return to(n % w == 0 ? n : n - 1);
    }
    return -1;
}

// Only the buttons of an object are stepped through here, north and south. The rest of the method
// keeps two flags, so that a movement key already held when the buttons open does not move the
// selection before it is let go.
void MainGUI::KeyboardNav() {
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    if (curSelected) {
        // An open quest sheet of any local player stops the steps, not just this player's.
        const bool sheetOpen = AnyLocalQuestSheetOpen();
        // The banner's object stays switched on here; it is up while it shows a message.
        const bool bannerUp =
            questNotification && questNotification->isActiveAndEnabled() && questNotification->messageOnScreen;
        for (const char* dir : {"N", "S"}) {
            if (dPadDir(dir) && world.openedObjectButtons && !alreadyPressing && !alreadyPressing2 && !sheetOpen &&
                !bannerUp) {
                const Ref<Selectable> next = findSelectable(dir);
                if (next != curSelected) {
                    playMenuMove();
                }
                curSelected = next;
            }
        }
    }
    const std::string current = gc->playerControl->GetAnalogNEWS(agent->isPlayer);
    const bool upOrDown = current == "N" || current == "S";
    // The key was already down before the buttons opened. The second flag marks that and stays set
    // until the key is released, when both are cleared.
    if (alreadyPressing && upOrDown) {
        alreadyPressing2 = true;
    } else {
        alreadyPressing = false;
        alreadyPressing2 = false;
    }
    if (world.openedObjectButtons) {
        if (!alreadyPressing2) {
            alreadyPressing = false;
        }
    } else {
        // While no buttons are open, a held key is noted. If they open in the next frame,
        // alreadyPressing is still true and blocks the step.
        alreadyPressing = upOrDown;
    }
}

namespace {

/// The way an arrow key that went down this frame points, or none.
std::string_view arrowStep() {
    constexpr std::pair<engine::Key, std::string_view> kArrows[] = {{engine::Key::UpArrow, "N"},
                                                                    {engine::Key::DownArrow, "S"},
                                                                    {engine::Key::LeftArrow, "W"},
                                                                    {engine::Key::RightArrow, "E"}};
    // When two arrows go down in the same frame, the earlier one in the table wins, so up comes
    // before left.
    for (const auto& [key, dir] : kArrows) {
        if (engine::Input::keyDown(key)) {
            return dir;
        }
    }
    return {};
}

}  // namespace

/// A player on the keys steps about the character select as a pad does, by the grid's own map: down from the grid's
/// last row into the look rows, where left and right change the look, and up from the first of them back to the
/// character left. Return and E then take the character, as the screen's update has them do under the pointer.
void MainGUI::KeysOnCharacterSelect() {
    // Any movement or click of the mouse hands the screen back to the pointer until an arrow is
    // pressed again.
    if (engine::Input::mouseDelta().length() > 0 || engine::Input::mouseDown(0)) {
        keysSteerCharacterSelect = false;
    }
    const std::string_view dir = arrowStep();
    // characterSelectScript has to be tested before ChoiceAccepted, which uses it without a check.
    // During text entry the arrows are left to the text.
    if (dir.empty() || !openedCharacterSelect || openedCharacterCreation || !characterSelectScript ||
        ChoiceAccepted() || (gc->menuGUI && gc->menuGUI->onMenu) || engine::Input::textEntry()) {
        return;
    }
    CharacterSelect& select = *characterSelectScript;
    const bool creationJustClosed = characterCreationScript && characterCreationScript->justClosed;
    // No step is taken while the screen reports that it has just opened or the editor that it has
    // just closed.
    if (select.justOpened || creationJustClosed || !select.canvas || !select.canvas->enabled()) {
        return;
    }
    // The arrows are movement keys too, whose hold guards only the steps through an object's buttons; the screen's
    // own moves in and out of the look rows go through the pad's guarded step.
    alreadyPressing = false;
    alreadyPressing2 = false;
    keysSteerCharacterSelect = true;
    const int p = std::clamp(agent->isPlayer, 1, kMaxPlayers) - 1;
    if (!curSelected) {
        // The pointer may have left the cursor on nothing: the keys start from the character shown.
        if (const Ref<InvSlot> shown = select.selectedInvSlot[p]) {
            // This press is spent on giving the cursor a place. The next one makes the first step.
            FakeSelectNewSelection(shown->mySelectable);
        }
        return;
    }
    const Ref<InvSlot> slot = slotOf(curSelected);
    if (slot && slot->slotType == "CharacterSelect" && dir == "S" &&
        slot->totalSlotNumber + kCharacterGridWidth > kCharacterGridLast) {
        select.MoveToCosmeticChoices(p);
        return;
    }
    if (!slot && dir == "N" && curSelected->node()->name == "SelectableHairType") {
        select.MoveBackFromCosmeticChoices(p);
        return;
    }
    // TakeStep is called directly, past the guards of MoveSelection. Reading only keys that went
    // down this frame already gives one step per press.
    TakeStep(dir, std::nullopt);
}

bool MainGUI::AnyLocalQuestSheetOpen() const {
    // The local GUIs to look through are numbered from 1: all of them with four players, two in
    // co-op, otherwise one.
    const int players = gc->fourPlayerMode ? kMaxPlayers : gc->coopMode ? 2 : 1;
    for (int number = 1; number <= players; ++number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        if (gui && gui->openedQuestSheet) {
            return true;
        }
    }
    return false;
}

// Tells whether any open panel takes a step up or down. The menus and the editor also compare
// their agent with this GUI's, so a player cannot move the selection in a panel that belongs to
// another.
bool MainGUI::MayMoveVertically() const {
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    const bool selectionOpen = openedCharacterSelect && !ChoiceAccepted();
    return openedInventory || world.openedObjectButtons || world.openedUseOn ||
           (openedScrollingMenu && scrollingMenuScript->agent == agent) ||
           (openedScrollingMenuPersonal && scrollingMenuPersonalScript->agent == agent) ||
           (openedCharacterCreation && characterCreationScript->agent == agent) || selectionOpen;
}

// Scrolling menus are missing here because their lists run only up and down. An open editor
// decides alone, even with the character select open behind it, and allows sideways steps just in
// its prompts.
bool MainGUI::MayMoveSideways() const {
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    if (openedCharacterCreation) {
        return characterCreationScript->agent == agent &&
               oneOf(characterCreationScript->selectedSpace, {"CancelPrompt", "SavePrompt", "DeletePrompt"});
    }
    return openedInventory || world.openedObjectButtons || world.openedUseOn ||
           (openedCharacterSelect && !ChoiceAccepted());
}

bool MainGUI::ChoiceAccepted() const {
    // The choices are kept from 0, the players from 1. The clamp keeps the index inside the array.
    const int index = std::clamp(agent->isPlayer, 1, kMaxPlayers) - 1;
    return characterSelectScript->choiceAccepted[index];
}

// True means that the step must not be made, even though a panel would allow it.
bool MainGUI::VerticalMoveHeld(std::string_view heldAction) const {
    // With the held action, up and down scroll the details of this menu in ScrollOpenSheets, so
    // the selection has to keep still.
    if (openedScrollingMenuPersonal && scrollingMenuPersonalScript->menuType == "CharacterSelect" &&
        held(agent, heldAction)) {
        return true;
    }
    if ((openedScrollingMenu || openedScrollingMenuPersonal) && interfaceAnimPlaying) {
        return true;
    }
    // These spaces have no list to step through, and an editor in another player's hands must not
    // react either.
    if (openedCharacterCreation &&
        (characterCreationScript->agent != agent ||
         oneOf(characterCreationScript->selectedSpace, {"BasicDetails", "Attributes", "Appearance"}))) {
        return true;
    }
    return false;
}

void MainGUI::MoveSelection(std::string_view dir, std::optional<Ref<Selectable>> given) {
    // With the inventory transparent, the first direction only brings it back to normal. The step
    // itself needs another call.
    if (invInterface->transparentInventory) {
        invInterface->transparentInventory = false;
        return;
    }
    // An open quest sheet lifts the first of the two hold flags but not the second. Other panels
    // need both to be clear.
    if (!((openedQuestSheet || !alreadyPressing) && !alreadyPressing2)) {
        return;
    }
    TakeStep(dir, given);
}

// Makes one step, or takes over `given`. A `given` that holds an empty reference differs from no
// `given` at all: it clears the selection, whereas without one findSelectable looks for the
// neighbour.
void MainGUI::TakeStep(std::string_view dir, std::optional<Ref<Selectable>> given) {
    const bool vertical = dir == "N" || dir == "S";
    const bool allowed = vertical ? MayMoveVertically() : MayMoveSideways();
    const std::string_view heldAction = dir == "N" ? "MenuUpJ" : "MenuDownJ";
    if (allowed && !(vertical && VerticalMoveHeld(given ? "MenuDownJ" : heldAction))) {
        // The search runs only after the step is allowed, since it can itself change counters and
        // looks.
        const Ref<Selectable> next = given ? *given : findSelectable(std::string(dir));
        // With no neighbour found, a selection that is not a slot is kept. From a slot the empty
        // answer goes through, and the selection is cleared.
        if (!next && !given && !slotOf(curSelected)) {
            if (!gc->phoneVersion) {
                logError(std::string("Selection Error ") + std::string(dir));
            }
        } else {
            if (next != curSelected) {
                playMenuMove();
            }
            curSelected = next;
            CharacterCreationCurSelected();
        }
    }
    // This runs even when no step was allowed or the selection did not change.
    RefreshCharacterPreview();
}

void MainGUI::FollowSelectionInInventory() {
    const Ref<InvSlot> slot = slotOf(curSelected);
    if (curSelected && slot && curSelected->node()->tag == "InvSlot") {
        // These remembered slots are the ways back: the chest maps and the take-all button read
        // lastSelectedPlayerSlotChest and lastSelectedChestSlot to return to where the player was.
        lastSelectedSlot = curSelected;
        if (slot->slotType == "Player") {
            lastSelectedPlayerSlot = curSelected;
            lastSelectedPlayerSlotChest = curSelected;
        } else if (oneOf(slot->slotType, {"Chest", "NPCChest"})) {
            lastSelectedChestSlot = curSelected;
        }
        invInterface->SetTooltipPosition("High", "Under");
        const bool shown = guarded("Error showing the slot's tooltip: ", node(), [&] {
            if (slot->item && !slot->item->invItemName.empty()) {
                invInterface->ShowTooltip({}, slot);
            } else {
                invInterface->HideTooltip();
            }
        });
        // If showing the tooltip failed, a keyboard player's is hidden, while a pad player's is
        // shown for the slot whether or not it holds an item.
        if (!shown) {
            if (isKeyboard(agent)) {
                invInterface->HideTooltip();
            } else {
                invInterface->ShowTooltip({}, slot);
            }
        }
        const Shared<InvItem> dragged = invInterface->draggedInvItem;
        // CombineItems is asked last, so it runs only with an item being dragged, another in the
        // slot and a player who is not on the keyboard.
        const bool combines = dragged && slot->item && !isKeyboard(agent) &&
                              dragged->CombineItems(slot->item, slot->slotNumber, "", agent);
        if (invInterface->draggedItemImage) {
            invInterface->draggedItemImage->sprite =
                combines ? invInterface->targetHighlightSprite : invInterface->target2Sprite;
        }
    } else if (openedItemButtons) {
        // While the item's buttons have the focus, the tooltip stays with the slot they were
        // opened from.
        invInterface->ShowTooltip({}, slotOf(lastSelectedSlot));
    } else {
        invInterface->HideTooltip();
    }
}

// Reads the pad's direction, moves the selection, then updates the two hold flags for the next
// frame. The steps come first, so they are judged by the flags of the frame before.
void MainGUI::GamepadNav() {
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    if (curSelected) {
        for (const char* dir : kDirections) {
            if (dPadDir(dir)) {
                MoveSelection(dir, std::nullopt);
            }
        }
        // This follows the selection on every call, not just after a step, so the tooltip keeps up
        // when the slot's item changes under it.
        if (openedInventory || world.openedUseOn) {
            FollowSelectionInInventory();
        }
    }
    ScrollOpenSheets();
    const std::string current = gc->playerControl->GetAnalogNEWS(agent->isPlayer);
    const bool anyHeld = oneOf(current, {"N", "S", "W", "E"});
    if (alreadyPressing && !anyHeld) {
        alreadyPressing = false;
    }
    // Suppose a direction is held while nothing can move: alreadyPressing becomes true. When a
    // panel then opens, this copy makes the second flag true as well, and steps stay blocked until
    // the direction is let go and both become false.
    alreadyPressing2 = alreadyPressing;
    if (!MayMoveVertically()) {
        alreadyPressing = anyHeld;
    } else if (!alreadyPressing2) {
        alreadyPressing = false;
    }
}

void MainGUI::ScrollOpenSheets() {
    const engine::InputPlayer* input = inputOf(agent);
    if (openedCharacterSheet) {
        // With four players the sheet scrolls only while the second axis is off its rest position.
        // Without an input player this test does not hold the scrolling back.
        const bool stillAxis = gc->fourPlayerMode && input && input->axis("UIVertical2") == 0;
        if (!stillAxis) {
            if (dPadDir("S")) {
                characterSheetScript->DoScroll(-1);
            } else if (dPadDir("N")) {
                characterSheetScript->DoScroll(1);
            }
        }
        // The four-player sheet has a stats panel inside it, which scrolls only with the menu
        // action held as well.
        if (gc->fourPlayerMode && characterSheetScript->statsScreen) {
            if (dPadDir("S") && held(agent, "MenuDownJ")) {
                characterSheetScript->statsScreen->DoScroll(-1);
            } else if (dPadDir("N") && held(agent, "MenuUpJ")) {
                characterSheetScript->statsScreen->DoScroll(1);
            }
        }
    }
    // The banner is taken from gc->mainGUI rather than from this GUI, so all players go by the
    // same one.
    const Ref<QuestNotification> banner = gc->mainGUI->questNotification;
    const bool over = gc->finishedLevel || (banner && banner->gameIsOver);
    // The direction scrolls the four-player stats only once the floor is finished or the game is
    // over.
    if (openedStatsScreen && gc->fourPlayerMode && over && statsScreenScript) {
        if (dPadDir("S")) {
            statsScreenScript->DoScroll(-1);
        } else if (dPadDir("N")) {
            statsScreenScript->DoScroll(1);
        }
    }
    if (openedScrollingMenuPersonal && scrollingMenuPersonalScript->menuType == "CharacterSelect") {
        if (dPadDir("S") && held(agent, "MenuDownJ")) {
            scrollingMenuPersonalScript->DoDetailsScroll(-1);
        } else if (dPadDir("N") && held(agent, "MenuUpJ")) {
            scrollingMenuPersonalScript->DoDetailsScroll(1);
        }
    }
}

void MainGUI::FakeSelectNewSelection(Ref<Selectable> newSelection) {
    // "S" serves only to pass the checks for a vertical move, and the selection itself is given.
    // Those checks still count: with a hold flag set or no panel open that allows the move, the
    // new selection is not taken.
    MoveSelection("S", newSelection);
    if (openedInventory || agent->worldSpaceGUI->openedUseOn) {
        FollowSelectionInInventory();
    }
}

// Keeps the selection of each list in the editor beside its counter. For the other spaces nothing
// is kept.
void MainGUI::CharacterCreationCurSelected() {
    if (!openedCharacterCreation) {
        return;
    }
    CharacterCreation& creation = *characterCreationScript;
    const std::string& space = creation.selectedSpace;
    if (space == "Traits") {
        creation.curSelectedTraits = curSelected;
    } else if (space == "Items") {
        creation.curSelectedItems = curSelected;
    } else if (space == "Abilities") {
        creation.curSelectedAbilities = curSelected;
    } else if (space == "BigQuest") {
        creation.curSelectedBigQuests = curSelected;
    }
}

Ref<Selectable> MainGUI::QuestButton(int slotNumber, std::string_view button) const {
    const Ref<Node> slot = questSheet ? questSheet->findDeep("QuestSlot" + std::to_string(slotNumber)) : Ref<Node>();
    const Ref<Node> found = slot ? slot->findDeep(button) : Ref<Node>();
    // A button that is hidden counts as missing, so the quest map can look for another one in its
    // place.
    return found && found->activeInHierarchy() ? found->get<Selectable>() : Ref<Selectable>();
}

// Slots 1 to 3 are treated as a column, each with instruction items above rewards, and slot 4 as
// standing to their right. The current button's name and its parent's number select the neighbour.
void MainGUI::QuestButtonSelect(std::string myDir) {
    if (!curSelected || !curSelected->node()->parent()) {
        return;
    }
    const std::string& slotName = curSelected->node()->parent()->name;
    // The length test lets through exactly one character after the prefix, so the last character
    // is the whole number. "QuestSlot12" is turned away.
    if (!slotName.starts_with("QuestSlot") || slotName.size() != std::string_view("QuestSlot1").size()) {
        return;
    }
    const int s = slotName.back() - '0';
    const std::string button = curSelected->node()->name;
    const auto at = [this](int slot, std::string_view name) { return QuestButton(slot, name); };
    // Prefers the second button and falls back to the first, so moving down the second column
    // still finds a target in a slot that has a single item or reward.
    const auto either = [&](int slot, std::string_view second, std::string_view first) {
        const Ref<Selectable> wanted = at(slot, second);
        return wanted ? wanted : at(slot, first);
    };
    const Ref<Selectable> stay = curSelected;
    const Ref<Selectable> fourth = at(4, "QuestInstructionItem1");
    // East from the left column goes to slot 4, or nowhere if its first instruction item is not
    // shown.
    const Ref<Selectable> right = fourth ? fourth : stay;
    const auto itemSecond = [&](int slot) { return either(slot, "QuestInstructionItem2", "QuestInstructionItem1"); };
    const auto rewardSecond = [&](int slot) { return either(slot, "QuestReward2", "QuestReward1"); };
    const bool n = myDir == "N";
    const bool south = myDir == "S";
    const bool e = myDir == "E";
    const bool w = myDir == "W";
    Ref<Selectable> next = stay;
    if (s >= 1 && s <= 3) {
        if (button == "FakeSlot" && s == 1) {
            next = at(1, "QuestInstructionItem1");
        } else if (button == "QuestInstructionItem1") {
            // Rewards and items alternate down the column: north from slot 2's item is slot 1's
            // reward, and north from slot 1's item has nowhere to go.
            next = n       ? (s == 1 ? stay : at(s - 1, "QuestReward1"))
                   : south ? at(s, "QuestReward1")
                   : e     ? (at(s, "QuestInstructionItem2") ? at(s, "QuestInstructionItem2") : right)
                           : stay;
        } else if (button == "QuestInstructionItem2") {
            next = n       ? (s == 1 ? stay : rewardSecond(s - 1))
                   : south ? rewardSecond(s)
                   : e     ? right
                   : w     ? at(s, "QuestInstructionItem1")
                           : stay;
        } else if (button == "QuestReward1") {
            next = n       ? at(s, "QuestInstructionItem1")
                   : south ? (s == 3 ? stay : at(s + 1, "QuestInstructionItem1"))
                   : e     ? (at(s, "QuestReward2") ? at(s, "QuestReward2") : right)
                           : stay;
        } else if (button == "QuestReward2") {
            // Slot 1 does not fall back to its first item here: without a second one shown, north
            // keeps the selection.
            const Ref<Selectable> upFirst = at(1, "QuestInstructionItem2") ? at(1, "QuestInstructionItem2") : stay;
            next = n       ? (s == 1 ? upFirst : itemSecond(s))
                   : south ? (s == 3 ? stay : itemSecond(s + 1))
                   : e     ? right
                   : w     ? at(s, "QuestReward1")
                           : stay;
        }
    } else if (s == 4) {
        if (button == "QuestInstructionItem1") {
            const Ref<Selectable> second = at(4, "QuestInstructionItem2");
            // West from slot 4 leads to the first item of slot 1, whichever slot the selection
            // came from.
            next = south ? at(4, "QuestReward1")
                   : e   ? (second ? second : stay)
                   : w   ? at(1, "QuestInstructionItem1")
                         : stay;
        } else if (button == "QuestInstructionItem2") {
            next = south ? rewardSecond(4) : w ? at(4, "QuestInstructionItem1") : stay;
        } else if (button == "QuestReward1") {
            next = n   ? at(4, "QuestInstructionItem1")
                   : e ? at(4, "QuestReward2")
                   : w ? at(1, "QuestInstructionItem1")
                       : stay;
        } else if (button == "QuestReward2") {
            next = n ? itemSecond(4) : w ? at(4, "QuestReward1") : stay;
        }
    }
    // A neighbour that is not shown comes back empty. The old selection is then kept, so the focus
    // is not lost.
    curSelected = next ? next : stay;
    const bool shown = guarded("Error showing the quest item's tooltip: ", node(),
                               [&] { invInterface->ShowTooltip({}, curSelected->get<InvSlot>()); });
    if (!shown) {
        invInterface->HideTooltip();
    }
}

}  // namespace gorvanth
