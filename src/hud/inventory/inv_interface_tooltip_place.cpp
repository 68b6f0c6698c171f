// Where the tooltip stands: beside the mouse for keyboard players, sliding in and out for pads, a fixed box on the
// phone; and the text that follows the pointer and names what is under it.
#include <fmt/format.h>

#include "agents/agent.h"
#include "agents/body/agent_health_bar.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/world_space_gui.h"
#include "input/interface_target.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/object_mult_agent.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// Below the visible area.
constexpr float kAway = -1044;
// Where pads' tooltips slide to and from, in their parents.
constexpr float kShownHeight = -157;
constexpr float kFirstPlayerX = -928;
constexpr float kOtherPlayersX = 571;
constexpr float kFourPlayerLeftX = -547;
constexpr float kFourPlayerRightX = 191;
constexpr float kFourPlayerTopShown = 28;
constexpr float kFourPlayerBottomShown = -523;
/// A top seat's tooltip leaves upward.
constexpr float kFourPlayerTopAway = 562;
/// Between a pad player's slots and his tooltip, in screen pixels.
constexpr float kGridGap = 12;
/// With three or four players on the phone the pads' tooltips shrink by this much, so that the bottom seats' two stand
/// side by side over their grids and below the top seat's beside its grid.
constexpr float kPhoneFourPlayerPadTooltipFit = 0.68F;
constexpr float kTooltipDepth = 30;
constexpr float kEaseRate = 0.2f * 60;
constexpr Color kGold = Color::bytes(255, 225, 0, 255);
constexpr Color kOrange = Color::bytes(255, 155, 0, 255);
constexpr float kLineHeight = 44;

void moveToHeight(Ref<Node> node, float height) {
    if (node) {
        const Vec3 local = node->localPosition();
        node->setLocalPosition({local.x, height, local.z});
    }
}

void moveToX(Ref<Node> node, float x) {
    if (node) {
        const Vec3 local = node->localPosition();
        node->setLocalPosition({x, local.y, local.z});
    }
}

void growTo11(Ref<Node> node) {
    if (node && node->localScale().x != 1.1f) {
        node->setLocalScale({1.1f, 1.1f, 1});
    }
}

bool sheetOpenOf(int number) {
    const Ref<MainGUI> gui = gc->mainGUIOf(number);
    return gui && gui->openedQuestSheet;
}

Rect enclosing(const Rect& a, const Rect& b) {
    return Rect::between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)});
}

/// Where a pad player's tooltip stands by its upper left corner: beside the grid, toward the middle of the screen.
Vec2 padTooltipPlaceBeside(const Rect& grid, Vec2 size, const PadTooltipPlace& place, float unit) {
    const Vec2 screen = Screen::size();
    const bool rightSeat = grid.center().x > screen.x / 2;
    Vec2 topLeft{rightSeat ? grid.x - kGridGap - size.x : grid.max().x + kGridGap, grid.max().y};
    topLeft.x = clamp(topLeft.x, 0.0F, std::max(0.0F, screen.x - size.x));
    // Slid away, the tooltip must leave the screen whole.
    const float away = (place.awayHeight - place.shown.y) * unit;
    topLeft.y = away < 0 ? std::min(topLeft.y, -away) : std::max(topLeft.y, screen.y - away + size.y);
    return topLeft;
}

/// Where a pad player's tooltip stands on the phone, by the middle of its lower edge. `hints` are the lines over the
/// grid.
Vec2 phoneTooltipPlaceBeside(const Rect& grid, Ref<Node> hints, Vec2 size) {
    // The pads' grids stand side by side along the screen's bottom edge, so a bottom seat's tooltip stands over its
    // grid and the lines above it; a top seat's, beside its grid toward the middle, level with its top.
    const Vec2 screen = Screen::size();
    const bool top = grid.center().y > screen.y / 2;
    Vec2 bottomMiddle;
    if (top) {
        const bool rightSeat = grid.center().x > screen.x / 2;
        bottomMiddle = {rightSeat ? grid.x - kGridGap - size.x / 2 : grid.max().x + kGridGap + size.x / 2,
                        grid.max().y - size.y};
    } else {
        Rect below = grid;
        if (const Ref<RectNode> rect = hints ? hints->get<RectNode>() : Ref<RectNode>();
            rect && hints->activeInHierarchy()) {
            below = enclosing(below, rect->screenRect());
        }
        bottomMiddle = {grid.center().x, below.max().y + kGridGap};
    }
    bottomMiddle.x = clamp(bottomMiddle.x, size.x / 2, std::max(size.x / 2, screen.x - size.x / 2));
    return bottomMiddle;
}

/// How much further than its own slide the tooltip's parent takes it, so that slid away from where it stands it has
/// left the screen whole: in step with the slide, and nothing while it is shown. `bottom` is where its lower edge
/// stands shown, `localY` its height in the parent now.
float slideBeyond(float bottom, float height, const PadTooltipPlace& place, float unit, float localY) {
    const float travel = place.awayHeight - place.shown.y;
    if (travel == 0) {
        return 0;
    }
    // A pixel more, so that no edge is left on the screen's.
    constexpr float kClear = 1;
    const float slide = travel * unit;
    const float beyond = slide < 0 ? std::min(0.0F, -(bottom + height) - kClear - slide)
                                   : std::max(0.0F, Screen::size().y + kClear - bottom - slide);
    return beyond * clamp01((localY - place.shown.y) / travel);
}

/// On the phone a container's tooltip takes the bag's tooltip box, which the bag's own tooltip leaves while a slot of
/// the container is chosen: the middle of its frame's lower edge stands on the middle of the box, as the bag's does.
void standWorldTooltipInBagBox(const InvInterface& screen) {
    const Ref<Node> tip = screen.tooltipWorldSpace;
    const Ref<Node> frame = tip ? tip->find("TooltipFrame") : Ref<Node>();
    const Ref<RectNode> frameRect = frame ? frame->get<RectNode>() : Ref<RectNode>();
    const Ref<RectNode> box = screen.tooltipParentUnder ? screen.tooltipParentUnder->get<RectNode>() : Ref<RectNode>();
    const Ref<Camera> camera = Camera::main();
    if (!gc->phoneVersion || !frameRect || !box || !camera) {
        return;
    }
    const Rect now = frameRect->screenRect();
    const Vec2 shift = (box->screenRect().center() - Vec2(now.center().x, now.y)) / camera->pixelsPerUnit();
    const Vec3 at = tip->position();
    tip->setPosition({at.x + shift.x, at.y + shift.y, at.z});
}

}  // namespace

PadTooltipPlace padTooltipPlace(int player) {
    if (!gc->fourPlayerMode) {
        return {.shown = {player == 1 ? kFirstPlayerX : kOtherPlayersX, kShownHeight}, .awayHeight = kAway};
    }
    const bool top = player <= 2;
    return {.shown = {player == 1 || player == 3 ? kFourPlayerLeftX : kFourPlayerRightX,
                      top ? kFourPlayerTopShown : kFourPlayerBottomShown},
            .awayHeight = top ? kFourPlayerTopAway : kAway};
}

void InvInterface::FollowOwnSlotsWithTooltip() {
    if (!gc->localCoop() || !mainGUI->agent || mainGUI->agent->isPlayer == 1 || !tooltipRect) {
        return;
    }
    const Ref<Node> parent = tooltip->parent();
    bool any = false;
    Rect grid{};
    for (const Ref<InvSlot>& slot : Slots) {
        const Ref<RectNode> rect = slot && slot->slotTypePlayer ? slot->node()->get<RectNode>() : Ref<RectNode>();
        if (!rect) {
            continue;
        }
        grid = any ? enclosing(grid, rect->screenRect()) : rect->screenRect();
        any = true;
    }
    if (!parent || !any) {
        return;
    }
    // The tooltip takes the scale of the grid, which is smaller with four players and for the phone's pads.
    float scale = mainGUI->inventory ? mainGUI->inventory->localScale().x : 1;
    if (gc->phoneVersion && gc->fourPlayerMode) {
        scale *= kPhoneFourPlayerPadTooltipFit;
    }
    parent->setLocalScale({scale, scale, 1});
    const float unit = parent->worldScale().x;
    const Vec2 size = tooltipRect->size() * (tooltip->localScale().x * unit);
    const PadTooltipPlace place = padTooltipPlace(mainGUI->agent->isPlayer);
    Vec2 at = gc->phoneVersion ? phoneTooltipPlaceBeside(grid, instructionText, size)
                               : padTooltipPlaceBeside(grid, size, place, unit);
    // The second player's grid stands beside the touch player's, whose tooltip stands over it and reaches past it;
    // the pad's own tooltip keeps to the right of that one, short of the screen's edge.
    if (gc->phoneVersion && !gc->fourPlayerMode && gc->mainGUI && gc->mainGUI->invInterface->tooltipRect) {
        const float clear = gc->mainGUI->invInterface->tooltipRect->screenRect().max().x + kGridGap + size.x / 2;
        at.x = std::min(std::max(at.x, clear), std::max(size.x / 2, Screen::size().x - size.x / 2));
    }
    Vec2 origin = at - place.shown * unit;
    if (gc->phoneVersion) {
        origin.y += slideBeyond(at.y, size.y, place, unit, tooltip->localPosition().y);
    }
    parent->setPosition({origin.x, origin.y, parent->position().z});
}

void InvInterface::SetTooltipPosition(std::string yPos, std::string overUnder) {
    const bool pad = mainGUI->agent && mainGUI->agent->controllerType != "Keyboard";
    const bool chestOpen = worldSpaceGUI && (worldSpaceGUI->openedChest || worldSpaceGUI->openedNPCChest);
    const bool worldActive = tooltipInvslot && pad && !gc->localCoop() &&
                             oneOf(tooltipInvslot->slotType, {"Chest", "NPCChest"}) && chestOpen;
    const Ref<Node> active = worldActive ? tooltipWorldSpace : tooltip;
    float height = 0;
    if (!worldActive) {
        tooltipWorldSpaceYPos = kAway;
        if (gc->phoneVersion) {
            _hide_world_tip = true;
        } else {
            moveToHeight(tooltipWorldSpace, kAway);
        }
        height = kShownHeight;
    } else {
        tooltipWorldSpace->setParent(tooltipInvslot->slotType == "Chest" ? tooltipParentChest : tooltipParentNPCChest,
                                     Keep::Local);
        tooltipWorldSpace->setLocalPosition({172, -605, 30});
        growTo11(tooltipWorldSpace);
        standWorldTooltipInBagBox(*this);
        tooltipYPos = kAway;
        if (!gc->phoneVersion) {
            moveToHeight(tooltip, kAway);
        }
        _hide_world_tip = false;
        height = -112;
    }
    growTo11(active);
    if (mainGUI->agent && mainGUI->agent->controllerTypeSpecific == "Keyboard") {
        return;
    }
    const int player = mainGUI->agent ? mainGUI->agent->isPlayer : 1;
    const float fourPlayerX = player == 1 || player == 3 ? kFourPlayerLeftX : kFourPlayerRightX;
    if (yPos == "Low" || yPos == "LowImmediate") {
        height = kAway;
        if (gc->fourPlayerMode) {
            moveToX(active, fourPlayerX);
            height = player <= 2 ? kFourPlayerTopAway : kAway;
        }
    } else if (gc->fourPlayerMode) {
        moveToX(active, fourPlayerX);
        height = player <= 2 ? kFourPlayerTopShown : kFourPlayerBottomShown;
    }
    if (!worldActive && player == 1) {
        if (overUnder == "Under") {
            const bool maskIt = !gc->localCoop() && chestOpen;
            tooltip->setParent(maskIt ? tooltipParentUnderMask : tooltipParentUnder, Keep::Local);
        } else {
            tooltip->setParent(tooltipParentOver, Keep::Local);
        }
    }
    if (!gc->loadComplete || yPos == "LowImmediate" || yPos == "HighImmediate") {
        moveToHeight(active, height);
    }
    (worldActive ? tooltipWorldSpaceYPos : tooltipYPos) = height;
}

namespace {

/// A tooltip that the side chosen by the pointer's place would push past an edge of the screen goes to the pointer's
/// other side on that axis, where it is read whole.
void keepTooltipOnScreen(const Ref<RectNode>& rect, const Ref<Node>& tooltip, Vec2 mouse, Vec2 pivot, Vec2 screen) {
    const Rect shown = rect->screenRect();
    Vec2 turned = pivot;
    if (pivot.x == 0 && shown.max().x > screen.x) {
        turned.x = 1;
    } else if (pivot.x == 1 && shown.x < 0) {
        turned.x = 0;
    }
    if (pivot.y == 0 && shown.max().y > screen.y) {
        turned.y = 1;
    } else if (pivot.y == 1 && shown.y < 0) {
        turned.y = 0;
    }
    if (turned.x == pivot.x && turned.y == pivot.y) {
        return;
    }
    rect->setPivot(turned);
    tooltip->setPosition({turned.x == 1 ? mouse.x - 15 : mouse.x + 15, mouse.y, kTooltipDepth});
}

}  // namespace

void InvInterface::TooltipUpdate() {
    if (!tooltipCanvas || !tooltipCanvas->enabled() || !tooltipRect) {
        return;
    }
    int opener = 0;
    if (const Ref<QuestSheet> sheet = mainGUI->questSheetScript) {
        const Ref<Agent> by = sheet->openedByPlayer;
        if (by && by == gc->playerAgent) {
            opener = 1;
        } else if (by && gc->localCoop() && by->isPlayer == 2) {
            opener = 2;
        } else if (by && gc->fourPlayerMode && (by->isPlayer == 3 || by->isPlayer == 4)) {
            opener = by->isPlayer;
        }
    }
    const bool keyboard = mainGUI->agent->controllerType == "Keyboard";
    const Vec2 screenSize = Screen::size();
    if (keyboard && opener != 2) {
        const Vec2 mouse = pointerPosition();
        mousePosition = {mouse.x, mouse.y, 0};
        const Vec2 pivot{mouse.x / screenSize.x <= 0.85f ? 0.0f : 1.0f, mouse.y / screenSize.y <= 0.5f ? 0.0f : 1.0f};
        tooltipRect->setPivot(pivot);
        tooltip->setPosition({pivot.x == 1 ? mouse.x - 15 : mouse.x + 15, mouse.y, kTooltipDepth});
        keepTooltipOnScreen(tooltipRect, tooltip, mouse, pivot, screenSize);
        return;
    }
    if (gc->phoneVersion) {
        tooltipRect->setPivot({0.5f, 0});
    }
    const float scale = Time::timeScale();
    const float step = scale == 0 ? 0 : Time::deltaTime() * kEaseRate / scale;
    if (opener == 0 || (scale != 0 && !gc->multiplayerMode)) {
        if (mainGUI->agent->isPlayer == 1) {
            const bool takeAll = worldSpaceGUI && worldSpaceGUI->takeAllButton && mainGUI->curSelected &&
                                 mainGUI->curSelected->node() == worldSpaceGUI->takeAllButton->node();
            if (!(takeAll || tooltipInvslot) || (worldSpaceGUI && worldSpaceGUI->openedObjectButtons)) {
                return;
            }
            const float targetX = padTooltipPlace(1).shown.x;
            if (gc->phoneVersion) {
                _tip_switch_value = smoothDamp(_tip_switch_value, _hide_world_tip ? 1.0f : 0.0f, _tip_switch_velocity,
                                               0.1f, Time::unscaledDeltaTime());
                if (tooltipWorldSpace) {
                    if (const Ref<RectNode> rect = tooltipWorldSpace->get<RectNode>()) {
                        rect->setSize({320, lerp(432.0f, 0.0f, _tip_switch_value)});
                    }
                }
                tooltipRect->setSize({560, lerp(0.0f, 310.0f, _tip_switch_value)});
                if (worldSpaceGUI && (worldSpaceGUI->openedChest || worldSpaceGUI->openedNPCChest)) {
                    standWorldTooltipInBagBox(*this);
                }
                return;
            }
            if (scale == 0 || keyboard) {
                return;
            }
            const Vec3 local = tooltip->localPosition();
            tooltip->setLocalPosition(
                lerp(Vec3(targetX, local.y, kTooltipDepth), Vec3(targetX, tooltipYPos, kTooltipDepth), clamp01(step)));
            if (!gc->localCoop() && tooltipWorldSpace) {
                const Vec3 world = tooltipWorldSpace->localPosition();
                tooltipWorldSpace->setLocalPosition(lerp(Vec3(0, world.y, kTooltipDepth),
                                                         Vec3(0, tooltipWorldSpaceYPos, kTooltipDepth), clamp01(step)));
            }
        } else {
            if ((worldSpaceGUI && worldSpaceGUI->openedObjectButtons) || scale == 0) {
                return;
            }
            const float targetX = padTooltipPlace(mainGUI->agent->isPlayer).shown.x;
            const Vec3 local = tooltip->localPosition();
            tooltip->setLocalPosition(lerp(local, Vec3(targetX, tooltipYPos, kTooltipDepth), clamp01(step)));
        }
        return;
    }
    if ((opener >= 2 || (opener == 1 && mainGUI->agent->isPlayer == 1)) && interfaceTarget) {
        const Ref<InvInterface> first = gc->mainGUI->invInterface;
        first->tooltip->setPosition(interfaceTarget->node()->position() + Vec3(20, 0, 0));
    }
    if (mainGUI->agent->isPlayer == 1) {
        if (gc->phoneVersion) {
            tooltipRect->setPivot({0.5f, 0});
        } else {
            const Vec3 at = tooltip->position();
            tooltipRect->setPivot(
                {at.x / screenSize.x <= 0.85f ? 0.0f : 1.0f, at.y / screenSize.y <= 0.35f ? 0.0f : 1.0f});
        }
    }
}

void InvInterface::HideTooltip() {
    if (!mainGUI) {
        return;
    }
    const auto hide = [&] {
        if (tooltipCanvas) {
            tooltipCanvas->setEnabled(false);
        }
        if (tooltipWorldSpace) {
            tooltipWorldSpace->setActive(false);
        }
    };
    if (mainGUI->openedQuestSheet || (mainGUI->agent && mainGUI->agent->controllerType == "Keyboard")) {
        hide();
    } else if ((gc->localCoop() && sheetOpenOf(2)) || (gc->fourPlayerMode && (sheetOpenOf(3) || sheetOpenOf(4)))) {
        hide();
    }
}

Routine InvInterface::SwitchTooltip(Ref<InvSlot> slot) {
    co_await nextFrame();
    if (!slot || !database) {
        co_return;
    }
    const List<Shared<InvItem>>& held = database->InvItemList;
    const int index = slot->slotNumber;
    if (index < held.size() && (!held[index] || held[index]->invItemName.empty())) {
        HideTooltip();
        // The touch player's tooltip is a fixed box that hiding leaves as it is; it is filled anew for the emptied
        // slot, which leaves it with nothing to say.
        if (gc->phoneVersion && mainGUI && mainGUI->agent == gc->playerAgent) {
            ShowTooltip({}, slot);
        }
    }
}

void InvInterface::HideCursorText() {
    guarded("Error hiding the cursor text: ", node(), [&] {
        for (const Ref<Canvas> canvas :
             {cursorTextCanvas, cursorTextCanvas2, cursorTextCanvas4, cursorTextCanvas5, cursorTextBackgroundCanvas}) {
            if (canvas) {
                canvas->setEnabled(false);
            }
        }
        if (cursorTextAgent) {
            cursorTextAgent->showingCursorText = false;
            cursorTextAgent = {};
        }
    });
}

namespace {

struct NoteRow {
    std::string_view word;
    Color color;
    std::string InvInterface::* name;  ///< the looked-up relation, or none for a key looked up in `table`
    std::string_view table;
    bool bare;  ///< the text stands after the line break without parentheses
};

const NoteRow kNotes[] = {
    {"Hateful", Color::red(), &InvInterface::hatefulName, {}, false},
    {"Annoyed", kOrange, &InvInterface::annoyedName, {}, false},
    {"Friendly", Color::cyan(), &InvInterface::friendlyName, {}, false},
    {"Loyal", Color::cyan(), &InvInterface::loyalName, {}, false},
    {"Aligned", Color::green(), &InvInterface::alignedName, {}, false},
    {"Submissive", Color::green(), &InvInterface::submissiveName, {}, false},
    {"Teleport", Color::red(), nullptr, "Interface", true},
    {"Requirement", Color::red(), nullptr, "Unlock", false},
    {"RightClickToChangeCharacter", Color::yellow(), nullptr, "Interface", false},
    {"OnlyPasswordProtected", Color::red(), nullptr, "Interface", false},
};

void showLine(Ref<Canvas> canvas, Ref<Label> label, std::string text, Color color) {
    if (canvas) {
        canvas->setEnabled(true);
    }
    if (label) {
        label->text = std::move(text);
        label->color = color;
    }
}

bool lineShows(Ref<Canvas> canvas) {
    return canvas && canvas->enabled();
}

/// Whether another local player has opened a missions sheet of his own, for which a keyboard player's hidden pointer
/// still names what it points at.
bool otherPlayerReadsSheet() {
    for (int number = 2; number <= gc->localPlayerSlots(); ++number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        if (gui && gui->openedQuestSheet && gui->questSheetScript &&
            gui->questSheetScript->openedByPlayer == gui->agent) {
            return true;
        }
    }
    return false;
}

/// The colour of the first line, gold for what has an owner other than the players. A person pointed at is marked
/// as named, and shows its health bar while it is hurt.
Color markPointedAt(InvInterface& inv, const Ref<PlayfieldObject>& object, const Ref<Agent>& person) {
    if (object && object->playfieldObjectType == "Agent" && person) {
        inv.cursorTextAgent = person;
        person->showingCursorText = true;
        if (gc->levelType == "Normal" && person->health != 0 && person->health != person->healthMax &&
            !(person->isPlayer != 0 && person->localPlayer) && person->agentHealthBar) {
            guarded(fmt::format("Error in AgentHealthBar ChangeHealth: {}", person->agentName()), inv.node(),
                    [&] { person->agentHealthBar->ChangeHealth(true, false); });
        }
        return person->ownerID > 0 ? kGold : Color::white();
    }
    if (object && object->playfieldObjectType == "ObjectReal") {
        const Ref<ObjectReal> real = object.as<ObjectReal>();
        return real && real->owner() > 0 ? kGold : Color::white();
    }
    if (object && object->playfieldObjectType == "Item") {
        const Ref<Item> thing = object.as<Item>();
        const Ref<Agent> owner = thing ? thing->owner : Ref<Agent>();
        return owner && owner->isPlayer == 0 ? kGold : Color::white();
    }
    return Color::white();
}

/// The second line: how the person pointed at regards the player, or a word about the thing, in its colour.
void showNote(InvInterface& inv, const std::string& note) {
    const bool noteShown = !note.empty() && note != "\n()";
    if (!noteShown) {
        if (inv.cursorTextCanvas2) {
            inv.cursorTextCanvas2->setEnabled(false);
        }
        return;
    }
    Color color = Color::white();
    std::string line = note;
    for (const NoteRow& row : kNotes) {
        if (note.find(row.word) == std::string::npos) {
            continue;
        }
        color = row.color;
        const std::string looked = row.name ? inv.*row.name : gc->nameDB->GetName(note, row.table);
        line = row.bare ? "\n" + looked : "\n(" + looked + ")";
        break;
    }
    if (line.find("E_") != std::string::npos) {
        color = Color::white();
        line = note;
    }
    showLine(inv.cursorTextCanvas2, inv.cursorTextString2, line, color);
    if (note.find("Neutral") != std::string::npos && inv.cursorTextCanvas2) {
        inv.cursorTextCanvas2->setEnabled(false);
    }
}

/// The lines under those about a person pointed at: its first status effect, its guilt to a player of the law, and a
/// pocket that the player's glove has emptied. Tells whether the emptied pocket went onto the guilt's line after a
/// break of its own.
bool showPersonLines(InvInterface& inv, const Ref<Agent>& player, Agent& person, bool secondShows) {
    const List<Shared<StatusEffect>>& effects = person.statusEffects->StatusEffectList;
    if (!effects.empty() && !(person.isPlayer != 0 && person.localPlayer)) {
        const std::string closer =
            effects.size() > 1 ? (gc->chineseVersion ? "···）" : "...)") : (gc->chineseVersion ? "）" : ")");
        showLine(inv.cursorTextCanvas4, inv.cursorTextString4,
                 (secondShows ? "\n\n(" : "\n(") + gc->nameDB->GetName(effects[0]->statusEffectName, "StatusEffect") +
                     closer,
                 Color::magenta());
    }
    int guiltyLine = 0;
    const bool lawman = player->enforcer || player->bigQuest == "Cop";
    if (lawman && !person.statusEffects->IsInnocent(player) && !person.dead()) {
        guiltyLine = lineShows(inv.cursorTextCanvas4) ? 5 : 4;
        const std::string prefix =
            guiltyLine == 4 ? (secondShows ? "\n\n(" : "\n(") : (secondShows ? "\n\n\n(" : "\n\n(");
        showLine(guiltyLine == 4 ? inv.cursorTextCanvas4 : inv.cursorTextCanvas5,
                 guiltyLine == 4 ? inv.cursorTextString4 : inv.cursorTextString5, prefix + inv.guiltyName + ")",
                 kOrange);
    }
    const bool emptied = player->specialAbility == "StealingGlove" && person.pickpocketedTimes >= 1 &&
                         person.isPlayer == 0 && person.objectMultAgent &&
                         person.objectMultAgent->emptyInventoryPickpocket();
    if (!emptied) {
        return false;
    }
    if (guiltyLine == 5) {
        inv.cursorTextString5->text +=
            (secondShows ? " <color=white>" : "\n<color=white>") + inv.emptyName + "</color>";
        return !secondShows;
    }
    const int lineNumber = guiltyLine == 4 ? 5 : (lineShows(inv.cursorTextCanvas4) ? 5 : 4);
    const std::string prefix = lineNumber == 4 ? (secondShows ? "\n\n" : "\n") : (secondShows ? "\n\n\n" : "\n\n");
    showLine(lineNumber == 4 ? inv.cursorTextCanvas4 : inv.cursorTextCanvas5,
             lineNumber == 4 ? inv.cursorTextString4 : inv.cursorTextString5, prefix + inv.emptyName, Color::white());
    return false;
}

/// The plate behind the lines, as wide as the widest and as high as the lines that show.
void fitPlate(InvInterface& inv, const std::string& myText, bool pickpocketAppended) {
    inv.cursorTextBackground->setLocalPosition({inv.cursorText->localPosition().x - 17, 8, 0});
    float width = inv.cursorTextString ? inv.cursorTextString->preferredWidth() : 0;
    float height = pickpocketAppended ? 98.5f : 54.5f;
    if (myText.find('\n') != std::string::npos) {
        height += kLineHeight;
    }
    for (const auto& [canvas, label] : {std::pair{inv.cursorTextCanvas2, inv.cursorTextString2},
                                        {inv.cursorTextCanvas4, inv.cursorTextString4},
                                        {inv.cursorTextCanvas5, inv.cursorTextString5}}) {
        if (lineShows(canvas) && label) {
            width = std::max(width, label->preferredWidth());
            height += kLineHeight;
        }
    }
    inv.cursorTextBackgroundRect->setSize({width * 0.5f + 30, height});
}

}  // namespace

void InvInterface::ShowCursorText(std::string myText, CursorTextOptions options) {
    if (gc->levelEnded || noCursorText) {
        return;
    }
    if (cursorTextAgent) {
        cursorTextAgent->showingCursorText = false;
        cursorTextAgent = {};
    }
    const Ref<Agent> player = mainGUI->agent;
    const bool otherSheet = gc->localCoop() && otherPlayerReadsSheet();
    if (!Cursor::visible && player->controllerType == "Keyboard" && !otherSheet) {
        return;
    }
    const Ref<MobileControllerManager> touch =
        gc->phoneVersion ? MobileControllerManager::Instance() : Ref<MobileControllerManager>();
    if (touch && touch->isDragLeft) {
        return;
    }
    showLine(cursorTextCanvas, cursorTextString, myText, Color::white());
    const Ref<PlayfieldObject> object = options.myPlayfieldObject;
    if (gc->phoneVersion && object) {
        if (const Ref<Camera> camera = Camera::main()) {
            const Vec3 at = object->node()->position();
            const Vec2 point = camera->worldToScreen({at.x, at.y}) + Vec2(25, 50);
            cursorTextHolder->setPosition({point.x, point.y, 15});
        }
    }
    const Ref<Agent> person = object ? object.as<Agent>() : Ref<Agent>();
    const Color first = markPointedAt(*this, object, person);
    if (cursorTextString) {
        cursorTextString->color = first;
    }
    showNote(*this, options.myText2);
    const bool secondShows = lineShows(cursorTextCanvas2);
    for (const Ref<Canvas> canvas : {cursorTextCanvas4, cursorTextCanvas5}) {
        if (canvas) {
            canvas->setEnabled(false);
        }
    }
    const bool pickpocketAppended = person && showPersonLines(*this, player, *person, secondShows);
    if (options.specificColor && cursorTextString) {
        cursorTextString->color = kGold;
    }
    // An empty text is how the cursor text is cleared: it leaves no plate, which would otherwise stay as an empty box
    // at the pointer, since leaving the thing it named no longer finds that name to hide.
    if (cursorTextBackgroundCanvas) {
        cursorTextBackgroundCanvas->setEnabled(!myText.empty());
    }
    if (cursorTextBackground && cursorText) {
        fitPlate(*this, myText, pickpocketAppended);
    }
    if (options.cursorPoint && cursorTextHolder->parent()) {
        const Ref<RectNode> parent = cursorTextHolder->parent()->get<RectNode>();
        if (parent) {
            const Vec2 local = parent->screenToLocal(*options.cursorPoint);
            cursorTextHolder->setLocalPosition({local.x + 50, local.y + 50, 0});
        }
    }
}

}  // namespace gorvanth
