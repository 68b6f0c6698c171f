// The cursor of the quest sheet's big map: it follows a finger or the mouse on the phone and the opener's stick
// elsewhere, names the marker or mission slot under it, and teleports to a marker on a long touch or a press.
#include "input/interface_target.h"

#include <algorithm>
#include <cmath>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/widgets/minimap.h"
#include "input/player_control.h"
#include "input/touch/mobile_input_widgets.h"
#include "items/inv_item.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

constexpr float kTouchRange = 400;  ///< half the map, in the cursor parent's units
// Units per second at a full arrows value: at 60 frames a second, one frame moves the cursor 396 /
// 60 = 6.6 units.
constexpr float kArrowsSpeed = 396;
constexpr Vec3 kOfferedMissionPlace{764, 114, 0};
constexpr float kLongHold = 0.5F;
constexpr float kLookRadius = 8;
constexpr float kStickStep = 60;
// A full stick moves the cursor 60 * 23 = 1380 units a second. The two factors stay apart because
// the dead zone is tested on the step before this one is applied.
constexpr float kStickSpeed = 23;
// Compared with a step that already holds the frame time. At 60 frames a second a full stick gives
// a step of 1.0, so this cuts off the lowest 22 percent.
constexpr float kSwitchDeadZone = 0.22F;
// A share of the stick itself: the frame time stands on both sides of the comparison and cancels
// out, which leaves 18 percent at any frame rate.
constexpr float kDeadZoneShare = 0.18F;
constexpr Vec2 kScreenHalf{960, 540};

// The cursor is shared, so one open sheet among the four players is enough to keep it running.
// Slots without a player are skipped.
bool anySheetOpen() {
    for (const Ref<Agent> player : {::gorvanth::gc->playerAgent, ::gorvanth::gc->playerAgent2,
                                    ::gorvanth::gc->playerAgent3, ::gorvanth::gc->playerAgent4}) {
        if (player && player->mainGUI && player->mainGUI->openedQuestSheet) {
            return true;
        }
    }
    return false;
}

// Falls back on the interface's own agent when the sheet is missing or records no opener; the
// result can still be empty if that agent is.
Ref<Agent> openerOf(const MainGUI& gui) {
    return gui.questSheetScript && gui.questSheetScript->openedByPlayer ? gui.questSheetScript->openedByPlayer
                                                                        : gui.agent;
}

// A square, not a circle, with its edge excluded: (399, 399) is inside and (400, 0) is not.
bool within(Vec3 point) {
    return std::abs(point.x) < kTouchRange && std::abs(point.y) < kTouchRange;
}

Vec2 screenPointOf(const Ref<Node>& node) {
    const Ref<RectNode> rect = node->get<RectNode>();
    return rect ? rect->localToScreen({}) : node->position().xy();
}

/// The map's markers and the slots' item boxes are what the cursor can point at. They are interface, not bodies of
/// the level's physics, so they are looked for among the sheet's own parts, on the screen.
List<Ref<Node>> pointables(const MainGUI& gui) {
    List<Ref<Node>> found;
    if (const Ref<Minimap> map = ::gorvanth::gc->minimapBig) {
        for (const Ref<QuestMarkerSmall> marker : map->node()->getAllInChildren<QuestMarkerSmall>()) {
            found.add(marker->node());
        }
    }
    if (const Ref<QuestSheet> sheet = gui.questSheetScript) {
        for (const Ref<QuestSlot> slot : sheet->questSlot) {
            // A quest slot that is empty gives an empty list here, so the loop needs no separate
            // test.
            for (const Ref<InvSlot> box : slot ? slot->invSlots : List<Ref<InvSlot>>()) {
                if (box->node()->activeInHierarchy()) {
                    found.add(box->node());
                }
            }
        }
    }
    return found;
}

// Zero for a point inside or on the edge. For a rect with x 10, width 20, y 0 and height 10, the
// point (35, -12) gives dx = 5 and dy = 12, so a distance of 13.
float distanceToRect(Vec2 point, const Rect& rect) {
    const float dx = std::max({rect.x - point.x, 0.0F, point.x - (rect.x + rect.width)});
    const float dy = std::max({rect.y - point.y, 0.0F, point.y - (rect.y + rect.height)});
    return std::sqrt(dx * dx + dy * dy);
}

/// Of what lies within reach of the cursor, the one whose middle is nearest.
Ref<Node> nearestUnder(const Ref<Node>& cursor, const MainGUI& gui) {
    const Ref<RectNode> rect = cursor->get<RectNode>();
    if (!rect) {
        return {};
    }
    const Vec2 here = rect->localToScreen({});
    // The reach is counted in the cursor's own units, which the screen may scale.
    const float reach = kLookRadius * (rect->localToScreen({1, 0}) - here).length();
    Ref<Node> nearest;
    // A start value that any distance on a screen will beat.
    float best = 100000;
    for (const Ref<Node> candidate : pointables(gui)) {
        const Ref<RectNode> shape = candidate->get<RectNode>();
        // Reach is measured to the edge of the shape, but the choice below goes by its middle. A
        // large box can therefore be in reach all over and still lose to a small marker whose
        // middle is closer.
        if (!shape || distanceToRect(here, shape->screenRect()) > reach) {
            continue;
        }
        const float distance = (shape->screenRect().center() - here).length();
        // On a tie the earlier candidate stays, and pointables lists the markers before the item
        // boxes.
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

/// A finger moves the cursor only near its parent's middle, so the parent is kept on the middle of the big map,
/// wherever the layout has put the map and while the sheet's animation carries it.
void keepOnTheBigMap(const Ref<Node>& cursor) {
    const Ref<Node> area = cursor->parent();
    const Ref<Node> holder = area ? area->parent() : Ref<Node>();
    const Ref<RectNode> holderRect = holder ? holder->get<RectNode>() : Ref<RectNode>();
    const Ref<Minimap> map = ::gorvanth::gc->minimapBig;
    const Ref<RectNode> mapRect = map ? map->node()->get<RectNode>() : Ref<RectNode>();
    // With the map hidden or a rect missing there is nothing to align to, so the parent stays
    // where it was last put.
    if (!holderRect || !mapRect || !map->node()->activeInHierarchy()) {
        return;
    }
    // The parent's local position is counted in its own parent's space, which is why the map's
    // middle is converted through the holder's rect and not through the cursor's.
    area->setLocalPosition(Vec3(holderRect->screenToLocal(mapRect->screenRect().center()), 0));
}

void cantDo(const Ref<Agent>& opener) {
    ::gorvanth::gc->audioHandler->Play(opener, "CantDo");
}

}  // namespace

void InterfaceTarget::onCreate() {
    gc = ::gorvanth::gc;
    gr = gc->gameResources;
    go = node();
    tr = node();
    myImage = get<Image>();
    // Both text lines are optional; LookUnder tests each pointer before clearing it.
    if (const Ref<Node> text = node()->find("InterfaceTargetText")) {
        myText = text->get<Label>();
    }
    if (const Ref<Node> text = node()->find("InterfaceTargetText2")) {
        myText2 = text->get<Label>();
    }
    // May stay empty if player 1 has no agent yet. InterfaceTargetCoroutine tries again when it
    // starts.
    mainGUI = gc->playerAgent ? gc->playerAgent->mainGUI : Ref<MainGUI>();
    loadSprites();
}

// The sprites are static, so the first cursor to load them serves later ones too, and a set
// normalSprite marks the work as done. Called again from the coroutine in case the resources were
// not there at creation.
void InterfaceTarget::loadSprites() {
    if (!gr) {
        gr = gc->gameResources;
    }
    if (!spritesLoaded && gr && !normalSprite) {
        normalSprite = gr->gamepadCursors[0];
        // The list's order is normal, negative, highlighted, so the indices here do not run in
        // sequence.
        highlightedSprite = gr->gamepadCursors[2];
        negativeSprite = gr->gamepadCursors[1];
    }
}

// Runs one pass a frame: align the parent, move the cursor, settle the hold count, then let
// LookUnder show and act on what is below. The alignment comes first because the pointer is
// converted into the parent's space.
Routine InterfaceTarget::InterfaceTargetCoroutine() {
    // The cursor may have been made before the players were.
    if (!mainGUI && gc->playerAgent) {
        mainGUI = gc->playerAgent->mainGUI;
    }
    if (!mainGUI) {
        co_return;
    }
    loadSprites();
    keepOnTheBigMap(tr);
    const bool offered = mainGUI->questSheetScript && mainGUI->questSheetScript->otherAgent;
    // With another agent on the sheet the cursor starts at the offered mission, otherwise on the
    // middle of the map.
    tr->setLocalPosition(offered ? kOfferedMissionPlace : Vec3());
    while (anySheetOpen()) {
        keepOnTheBigMap(tr);
        // True only in a frame in which a pointer really placed the cursor; a press outside the
        // map's square does not count.
        bool touched = false;
        if (gc->phoneVersion) {
            std::optional<Vec2> pointer;
            // A held mouse button wins over touches, and among several touches the last in the
            // list is followed.
            if (engine::Input::mouseHeld(0)) {
                pointer = engine::Input::mousePosition();
            } else if (!engine::Input::touches().empty()) {
                pointer = engine::Input::touches().back().position;
            }
            const Ref<RectNode> parent = tr->parent() ? tr->parent()->get<RectNode>() : Ref<RectNode>();
            if (pointer && parent) {
                const Vec3 local(parent->screenToLocal(*pointer), 0);
                if (within(local)) {
                    tr->setLocalPosition(local);
                    touched = true;
                }
            } else if (!pointer) {
                // The arrows move the cursor only while no pointer is down, so the two never pull
                // at it in the same frame.
                const Vec3 moved =
                    tr->localPosition() +
                    Vec3(MobileArrowsInputSystem::ArrowsValue() * kArrowsSpeed * Time::unscaledDeltaTime(), 0);
                // A step that would leave the square is dropped whole, not clamped: from x = 398 a
                // step of 6.6 would reach 404.6, so the cursor stays at 398.
                if (within(moved)) {
                    tr->setLocalPosition(moved);
                }
            }
        } else {
            const Ref<Agent> opener = openerOf(*mainGUI);
            // isPlayer counts from 1 and the axis arrays from 0. With no opener, or a number
            // outside 1 to 4, the clamp still gives a valid index.
            const int slot = std::clamp(opener ? opener->isPlayer - 1 : 0, 0, 3);
            const float frame = Time::unscaledDeltaTime();
            const float deadZone = gc->switchVersion ? kSwitchDeadZone : frame * kDeadZoneShare * kStickStep;
            Vec2 step(gc->playerControl->heldAxisX[slot] * frame * kStickStep,
                      gc->playerControl->heldAxisY[slot] * frame * kStickStep);
            // The length of both axes together is tested, so a slight drift of a resting stick
            // does not creep the cursor along.
            if (step.length() < deadZone) {
                step = {};
            }
            const Vec3 moved = tr->localPosition() + Vec3(step * kStickSpeed, 0);
            // Each axis is clamped on its own, so the cursor slides along an edge when pushed into
            // it at an angle.
            tr->setLocalPosition({std::clamp(moved.x, -kScreenHalf.x, kScreenHalf.x),
                                  std::clamp(moved.y, -kScreenHalf.y, kScreenHalf.y), 0});
        }
        // Cleared before the look, so that a hold cannot mature from time gathered before the
        // finger was lifted.
        if (!touched) {
            _touch_hold_time = 0;
        }
        const Shown shown = LookUnder(false);
        // A finger resting on empty map gathers no time towards the hold on a marker it reaches
        // later.
        if (touched && !shown.tooltip && !shown.name) {
            _touch_hold_time = 0;
        }
        co_await nextFrame();
    }
    mainGUI->invInterface->HideTooltip();
}

// Puts the hold count aside and at zero for the one look, then gives it back. The press thus acts
// through `act` alone, and a hold in progress neither gains an extra frame nor is cleared by it.
void InterfaceTarget::PressedTeleportButton() {
    if (!mainGUI) {
        return;
    }
    const float kept = _touch_hold_time;
    _touch_hold_time = 0;
    LookUnder(true);
    _touch_hold_time = kept;
}

/// With `act` a permitted marker teleports and a slot's item is used at once, without a hold.
InterfaceTarget::Shown InterfaceTarget::LookUnder(bool act) {
    Shown shown;
    // Needs mainGUI to be set; both callers return early when it is not.
    InvInterface& inv = *mainGUI->invInterface;
    // Texts and sprite go back to neutral on every look, so nothing from the last frame's find
    // lingers when the cursor moves off it.
    if (myText) {
        myText->text.clear();
    }
    if (myText2) {
        myText2->text.clear();
    }
    if (myImage) {
        myImage->sprite = normalSprite;
    }
    const Ref<Node> nearest = nearestUnder(tr, *mainGUI);
    const bool touchedNow = gc->phoneVersion && (engine::Input::mouseHeld(0) || !engine::Input::touches().empty());
    // With nothing under the cursor the count is left alone here, and the coroutine clears it.
    if (nearest) {
        _touch_hold_time = touchedNow ? _touch_hold_time + Time::unscaledDeltaTime() : 0;
    }
    const bool longHold = _touch_hold_time > kLongHold;
    const Ref<Agent> opener = openerOf(*mainGUI);
    // Three ways to act: the caller's demand, the opener's Interact button, or a matured hold. At
    // 60 frames a second the hold matures after about 31 frames.
    const bool pressed = act || (opener && gc->playerControl->pressButtonDown("Interact", opener)) || longHold;
    if (const Ref<QuestMarkerSmall> marker = nearest ? nearest->get<QuestMarkerSmall>() : Ref<QuestMarkerSmall>()) {
        const bool invisible = marker->myImage && marker->myImage->color.a <= 0;
        // A fully transparent marker shows no name and cannot be used.
        if (marker->minimapBig() && !invisible) {
            std::string name = marker->markerName();
            marker->highlighted = true;
            QuestSheet& sheet = *mainGUI->questSheetScript;
            // Two levels of permission: the sheet's message must be "Yes" before the single marker
            // is asked.
            if (sheet.teleportMessage == "Yes") {
                // Asked with true on every look, pressed or not, to choose the sprite and text;
                // the call with false below is made only on a press.
                const std::string answer = marker->TeleportToMarker(opener, true);
                if (answer == "Yes") {
                    if (myImage) {
                        myImage->sprite = highlightedSprite;
                    }
                    if (pressed) {
                        (void)marker->TeleportToMarker(opener, false);
                    }
                } else {
                    if (myImage) {
                        myImage->sprite = negativeSprite;
                    }
                    // The answer is the key of the reason, which the line under the name says in words.
                    name += "\n" + gc->nameDB->GetName(answer, "Interface");
                    if (pressed) {
                        cantDo(opener);
                    }
                }
            } else {
                if (myImage) {
                    myImage->sprite = negativeSprite;
                }
                if (pressed) {
                    cantDo(opener);
                    // Here the refusal concerns the whole sheet, so its message is flashed instead
                    // of adding a reason to the marker's name.
                    sheet.FlashTeleportMessage();
                }
            }
            inv.ShowCursorText(name, {.cursorPoint = screenPointOf(tr)});
            shown.name = true;
        }
    } else if (const Ref<InvSlot> slot = nearest ? nearest->get<InvSlot>() : Ref<InvSlot>()) {
        // An item with an empty name is treated as no item, and the slot's agent or object is
        // named instead.
        if (slot->item && !slot->item->invItemName.empty()) {
            inv.ShowTooltip(tr->position(), slot);
            shown.tooltip = true;
            // The Interact button alone does not use an item; it takes the caller's demand or a
            // long hold.
            if (act || longHold) {
                slot->ClickInvBox(nullptr, true);
                // Without this the item would be used again on every further frame of the same
                // hold. A finger that stays needs another half second.
                _touch_hold_time = 0;
            }
        } else if (slot->slotAgent || slot->slotObject) {
            inv.ShowCursorText(slot->slotAgent ? slot->slotAgent->agentRealName : slot->slotObject->objectRealRealName,
                               {.cursorPoint = screenPointOf(tr)});
            shown.name = true;
        }
    }
    // At most one of tooltip and name is shown per look, so whichever was not shown now is hidden.
    if (!shown.tooltip) {
        inv.HideTooltip();
    }
    if (!shown.name) {
        inv.HideCursorText();
    }
    return shown;
}

}  // namespace gorvanth
