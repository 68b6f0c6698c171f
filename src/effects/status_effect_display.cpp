// The HUD lists of a player's running effects and gained traits: lines that slide in, count down and slide out.
#include "effects/status_effect_display.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effect.h"
#include "effects/status_effect_display_piece.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_concroller_scaler.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/widgets/non_clickable_gui.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Lines still sliding out count toward this limit too, so a new one is turned away until a slot is
// freed.
constexpr int kMostPieces = 12;
constexpr Vec2 kBasePosition{107, -326};
constexpr float kEffectFontSize = 40;
constexpr float kTraitFontSize = 30;
constexpr float kDisplayLerp = 12;
// Share of the remaining way covered per second: at 60 frames a second a line moves 0.2 of it each
// frame.
constexpr float kPieceLerp = 0.2F * 60;
// A lerp nears its target without quite landing on it, so a line counts as gone once it is this
// many units from its entry point.
constexpr float kPieceGone = 20;
// SetupPosition adds this to the trait list's y when the player is on anything but the keyboard.
constexpr float kKeyboardTraitRise = 66;
/// The room left between a line and a touch control beside it, in units. A line just above or below a control stays.
constexpr float kTouchGap = 12;
/// A list seldom needs to step past more than a few controls.
constexpr int kMostTouchSteps = 8;

void buildPiece(Ref<Node> root) {
    const Ref<RectNode> rect = root->add<RectNode>();
    rect->setSizeDelta({600, 40});
    const Ref<Label> label = root->add<Label>();
    label->wraps = false;
    label->outlineWidth = 2;
}

const Template kPieceTemplate("StatusEffectDisplayPiece", buildPiece);

bool rightSide(int player) {
    return player == 2 || player == 4;
}

Vec3 localPosition(const Ref<Node>& node) {
    return node->localPosition();
}

bool leftAligned(Align align) {
    return align == Align::TopLeft || align == Align::Left || align == Align::BottomLeft;
}

/// Where a line's letters stand on the screen once it rests in its slot, before it steps aside.
/// Screen pixels to one unit of the rectangle's own.
float pixelsPerUnit(const RectNode& rect) {
    return rect.width() > 0 ? rect.screenRect().width / rect.width() : 1.0F;
}

// Shifts the line's present screen box by the way it still has to slide, then narrows it to the
// letters. `step` is the signed shift the mask already carries; it is taken off so that the result
// does not depend on earlier steps. With a scale of 1, a 600 wide box holding 200 of text gives a
// right-aligned line an x 400 further right.
Rect restingInk(const StatusEffectDisplayPiece& piece, Vec3 rest, float step) {
    const Ref<RectNode> rect = piece.tr->get<RectNode>();
    const Rect box = rect->screenRect();
    const float scale = pixelsPerUnit(*rect);
    const Vec3 now = piece.tr->localPosition();
    const float ink = std::min(piece.myText->preferredWidth() * scale, box.width);
    const float x = box.x + (rest.x - now.x - step) * scale;
    const float y = box.y + (rest.y - now.y) * scale;
    return {leftAligned(piece.myText->align) ? x : x + box.width - ink, y, ink, box.height};
}

/// How far, in units, the lines must step toward the middle (`toward` is +1 rightward, -1 leftward) to stand a gap
/// beside every control they would meet. The lines are where they rest, in screen pixels, `scale` to a unit.
float stepClearOf(const List<Rect>& lines, const List<Rect>& controls, float toward, float scale) {
    float step = 0;
    const float gap = kTouchGap * scale;
    for (int round = 0; round < kMostTouchSteps; round++) {
        bool moved = false;
        // The lines share one step, so a step raised by one line is already in force for the lines
        // after it, and the next round tests the earlier ones again.
        for (const Rect& line : lines) {
            const Rect at{line.x + toward * step * scale, line.y, line.width, line.height};
            for (const Rect& control : controls) {
                const bool meets = at.x < control.max().x + gap && control.x < at.max().x + gap &&
                                   at.y < control.max().y && control.y < at.max().y;
                if (meets) {
                    // Measured from the line's unstepped place, so it is a whole step and not an
                    // addition to the last one. Going right at scale 1, a line starting at 100 and
                    // a control ending at 180 give 180 + 12 - 100 = 92; the line then starts at
                    // 192 and no longer meets it.
                    const float past = toward > 0 ? control.max().x + gap - line.x : line.max().x - control.x + gap;
                    // Taking the larger value keeps the step from shrinking, so clearing one
                    // control cannot push a line back into another.
                    step = std::max(step, past / scale);
                    moved = true;
                }
            }
        }
        if (!moved) {
            break;
        }
    }
    return step;
}

}  // namespace

// Finds or makes the nodes the list needs. The text child has to come before the mask: on an empty
// node the mask would otherwise be child 0, where the label is looked up.
void StatusEffectDisplay::onCreate() {
    go = node();
    tr = node()->getOrAdd<RectNode>();
    canvasGroup = node()->getOrAdd<CanvasGroup>();
    if (node()->childCount() == 0) {
        node()->addChild("Text")->add<Label>();
    }
    statusEffectText = node()->childAt(0)->get<Label>();
    if (!node()->find("Mask")) {
        node()->addChild("Mask");
    }
    realOriginalPosition = tr->anchoredPosition();
}

// Links the agent before placing the list, because SetupPosition reads the player's number and
// controller. Until this has run, onUpdate leaves the list alone.
void StatusEffectDisplay::RealStart() {
    realStarted = true;
    RealStartB();
    go->setActive(true);
    SetupPosition();
    callLater("RefreshStatusEffectText", 0, [this] { RefreshStatusEffectText(); });
}

// Takes the agent from the NonClickableGUI above this node. Without one both links are emptied and
// onUpdate does nothing.
void StatusEffectDisplay::RealStartB() {
    const Ref<NonClickableGUI> gui = node()->getInParent<NonClickableGUI>();
    agent = gui ? gui->agent : Ref<Agent>();
    statusEffects = agent ? agent->statusEffects : Ref<StatusEffects>();
    if (statusEffects) {
        // StatusEffects::onCreate fills this link too, so the store has its agent whichever of the
        // two runs first.
        statusEffects->agent = agent;
    }
}

// Works out where the list stands, where it goes while the inventory is open, and the slots of its
// lines, from the seat, the controller and the node's name. Slot n, counted from 1, has y =
// pieceYPosition - pieceYSeparation * n.
void StatusEffectDisplay::SetupPosition() {
    const bool traits = node()->name == "TraitDisplay";
    const int player = agent ? agent->isPlayer : 0;
    realOriginalPosition = kBasePosition;
    if (!gc->fourPlayerMode) {
        tr->setAnchoredPosition(kBasePosition);
    } else if (player >= 1 && player <= 4) {
        const bool split = gc->splitScreenModeFourPlayer == "Split";
        const Vec2 splitOffsets[] = {{-20, 80}, {80, 80}, {-20, -50}, {80, -50}};
        const Vec2 otherOffsets[] = {{0, 30}, {0, 30}, {0, -30}, {0, -30}};
        // Seats run from 1 and the tables from 0, which the range check above makes safe to index.
        // Seat 2 in "Split" mode lands at (107 + 80, -326 + 80) = (187, -246).
        tr->setAnchoredPosition(kBasePosition + (split ? splitOffsets : otherOffsets)[player - 1]);
    }
    if (rightSide(player)) {
        pieceXPosition = 535;
        pieceXPosition2 = 30;
        if (const Ref<Node> mask = node()->find("Mask")) {
            mask->setLocalPosition({60, 0, 0});
            // StandClearOfTouchControls finds the mask's own place by taking touchStep off its
            // position. The mask has just been put back without a step, so the record of the step
            // must go to zero with it.
            touchStep = 0;
        }
    } else {
        pieceXPosition = -490;
        pieceXPosition2 = 15;
    }
    if (traits) {
        pieceYPosition = -396;
        // A negative separation gives later slots a larger y: traits stand at -366, -336 and so
        // on, while effects at 115 with 40 stand at 75, then 35.
        pieceYSeparation = -30;
    } else if (gc->fourPlayerMode && player >= 1 && player <= 4) {
        pieceYPosition = player <= 2 ? 115 : 45;
        pieceYSeparation = player <= 2 ? 40 : -40;
    } else {
        pieceYPosition = 115;
        pieceYSeparation = 40;
    }
    const bool keyboard = agent && agent->controllerTypeSpecific == "Keyboard";
    if (traits && !keyboard) {
        tr->setAnchoredPosition(tr->anchoredPosition() + Vec2{0, kKeyboardTraitRise});
    }
    // Read after the rise above, so that the place used with the inventory open is offset from the
    // final resting place.
    originalPosition = tr->anchoredPosition();
    const Vec2 at = originalPosition;
    if (traits) {
        if (player == 1 && gc->phoneVersion) {
            modPosition = {at.x + MobileConcrollerScaler::uiScale * 640, at.y - 14};
        } else if (player == 1) {
            modPosition = {at.x + 380, at.y - (keyboard ? 84.0F : 150.0F)};
        } else {
            modPosition = {at.x - 380, at.y - 150};
        }
    } else if (player == 1 || player == 3) {
        modPosition = {at.x + 380, at.y - 60};
    } else if (rightSide(player)) {
        modPosition = {at.x - 380, at.y - 60};
    }
    if (rightSide(player) && statusEffectText) {
        statusEffectText->align = Align::TopRight;
    }
}

// Repeats the phone formula of SetupPosition with the present uiScale, for when the scale changes
// later. It builds on originalPosition, so SetupPosition must have run.
void StatusEffectDisplay::ResetTraitDisplayMod() {
    if (node()->name == "TraitDisplay") {
        modPosition = {originalPosition.x + MobileConcrollerScaler::uiScale * 640, originalPosition.y - 14};
    }
}

void StatusEffectDisplay::AddDisplayPiece(Shared<StatusEffect> myStatusEffect, Shared<Trait> myTrait) {
    // A call without an effect is a trait, and four-player mode shows no traits.
    if ((!myStatusEffect && gc->fourPlayerMode) || textPieces.size() > kMostPieces - 1) {
        return;
    }
    for (int i = 0; i < textPieces.size(); i++) {
        const StatusEffectDisplayPiece& piece = *textPieces[i];
        // A line on its way out does not count as a duplicate, so an effect regained during the
        // slide gets a fresh line.
        if (piece.isDone) {
            continue;
        }
        if ((myStatusEffect && piece.statusEffect &&
             piece.statusEffect->statusEffectName == myStatusEffect->statusEffectName) ||
            (myTrait && piece.trait && piece.trait->traitName == myTrait->traitName)) {
            return;
        }
    }
    const auto piece = makeShared<StatusEffectDisplayPiece>();
    const Ref<Node> mask = node()->find("Mask");
    piece->go = engine::pool::take(kPieceTemplate, {.parent = mask ? mask : node()});
    piece->tr = piece->go;
    piece->myText = piece->go->get<Label>();
    textPieces.add(piece);
    // Taken after the add, so the first line gets slot 1, matching the `row + 1` in onUpdate. The
    // line starts at the entry x and onUpdate slides it in.
    const float slot = static_cast<float>(textPieces.size());
    piece->tr->setLocalPosition({pieceXPosition, pieceYPosition - pieceYSeparation * slot, 0});
    piece->tr->setLocalScale({1, 1, 1});
    piece->isTrait = !myStatusEffect;
    piece->statusEffect = myStatusEffect;
    piece->trait = myTrait;
    const int player = agent ? agent->isPlayer : 0;
    Label& text = *piece->myText;
    text.fontSize = piece->isTrait ? kTraitFontSize : kEffectFontSize;
    // A pooled node may still hold an earlier line's text. While the text is empty,
    // StandClearOfTouchControls passes the line over; RefreshStatusEffectText fills it.
    text.text.clear();
    if (player == 1 || player == 3) {
        text.align = piece->isTrait ? Align::BottomLeft : Align::TopLeft;
    } else if (rightSide(player)) {
        text.align = piece->isTrait ? Align::BottomRight : Align::TopRight;
    }
}

// Marks the line as done and leaves the slide and the clean-up to onUpdate. Matching by name as
// well as by record finds the line when the caller holds another record of the same effect. One
// match is enough, since AddDisplayPiece allows one live line per name.
void StatusEffectDisplay::RemoveDisplayPiece(Shared<StatusEffect> myStatusEffect, Shared<Trait> myTrait) {
    if (!myStatusEffect && gc->fourPlayerMode) {
        return;
    }
    for (int i = 0; i < textPieces.size(); i++) {
        StatusEffectDisplayPiece& piece = *textPieces[i];
        if (piece.isDone) {
            continue;
        }
        const bool sameEffect = myStatusEffect && piece.statusEffect &&
                                (piece.statusEffect == myStatusEffect ||
                                 piece.statusEffect->statusEffectName == myStatusEffect->statusEffectName);
        const bool sameTrait =
            myTrait && piece.trait && (piece.trait == myTrait || piece.trait->traitName == myTrait->traitName);
        if (sameEffect || sameTrait) {
            piece.isDone = true;
            return;
        }
    }
}

// Rewrites the lines from their records. In the home base they are left blank. A line without a
// trait is taken to have an effect, so a piece must carry one of the two.
void StatusEffectDisplay::RefreshStatusEffectText() {
    for (int i = 0; i < textPieces.size(); i++) {
        StatusEffectDisplayPiece& piece = *textPieces[i];
        if (!piece.myText) {
            continue;
        }
        const std::string previous = piece.myText->text;
        std::string& text = piece.myText->text;
        text.clear();
        if (gc->levelType == "HomeBase") {
            continue;
        }
        if (piece.trait) {
            // A trait is named only if it was gained in play and no running effect has the same
            // name.
            if (piece.trait->addedInGame && statusEffects && !statusEffects->hasStatusEffect(piece.trait->traitName)) {
                text = "<color=#00ffff>" + gc->nameDB->GetName(piece.trait->traitName, "StatusEffect") + "</color>";
            }
            continue;
        }
        StatusEffect& effect = *piece.statusEffect;
        // With the time unchanged and the line already shown, the old text is put back, as it was
        // cleared above. To have a money amount rewritten while the time stands still, onDisplay
        // must be false.
        if (effect.curTime == effect.prevTime && effect.onDisplay) {
            text = previous;
            continue;
        }
        text = "<color=#ff00ff>" + gc->nameDB->GetName(effect.statusEffectName, "StatusEffect");
        text += effect.curTime >= 10 ? " </color><color=white>" : " </color><color=red>";
        if (!effect.infiniteTime) {
            // The number shown is one above curTime while the colour goes by curTime itself: 10
            // shows a white 11, and 9 shows a red 10.
            text += std::to_string(effect.curTime + 1);
        }
        text += "</color>";
        std::string amount;
        // Any name containing "InDebt" matches here, while the names below must match in full. The
        // amounts are read through `agent`, and the revenue index needs a player number of at
        // least 1.
        if (effect.statusEffectName.find("InDebt") != std::string::npos) {
            amount = std::to_string(agent->CalculateDebt());
        } else if (effect.statusEffectName == "Revenue") {
            amount = std::to_string(gc->sessionData->revenueAmount[agent->isPlayer - 1]);
        } else if (effect.statusEffectName == "OweCops1") {
            amount = std::to_string(agent->determineMoneyCost("PayCops1"));
        } else if (effect.statusEffectName == "OweCops2") {
            amount = std::to_string(agent->determineMoneyCost("PayCops2"));
        }
        if (!amount.empty()) {
            text += " <color=white>" + amount + "<sprite=\"Icon\" name=\"Money\"></color>";
        }
        effect.onDisplay = true;
    }
}

// Unlike the duplicate check in AddDisplayPiece, this also finds lines that are still sliding out.
bool StatusEffectDisplay::HasPiece(std::string_view pieceName) const {
    for (int i = 0; i < textPieces.size(); i++) {
        const StatusEffectDisplayPiece& piece = *textPieces[i];
        if ((piece.statusEffect && piece.statusEffect->statusEffectName == pieceName) ||
            (piece.trait && piece.trait->traitName == pieceName)) {
            return true;
        }
    }
    return false;
}

// Takes its own share of the piece, so the record outlives its removal from the list, even when
// the caller passed a list element.
void StatusEffectDisplay::DestroyDisplayPiece(Shared<StatusEffectDisplayPiece> myPiece) {
    textPieces.remove(myPiece);
    if (myPiece->go) {
        engine::pool::giveBack(myPiece->go);
    }
}

void StatusEffectDisplay::DestroyAllDisplayPieces() {
    // Each call removes element 0, which is what ends the loop. The lines go at once, without the
    // slide.
    while (textPieces.size() > 0) {
        DestroyDisplayPiece(textPieces[0]);
    }
}

void StatusEffectDisplay::onUpdate() {
    // The zero test also guards the division by the time scale further down.
    if (Time::timeScale() == 0 || !gc->gameEventsStarted || !realStarted || !agent) {
        return;
    }
    const Ref<MainGUI> mainGUI = agent->mainGUI;
    const bool animate = mainGUI && mainGUI->uiAnims;
    // Starting from the present position means the list stays where it is when no case below picks
    // a place, as for a keyboard player's effects with the inventory open.
    Vec2 target = tr->anchoredPosition();
    bool dealingWithChest = false;
    if (mainGUI && agent->worldSpaceGUI &&
        (agent->worldSpaceGUI->openedChest || agent->worldSpaceGUI->openedNPCChest)) {
        if (const Ref<Selectable> selected = mainGUI->curSelected) {
            const Ref<InvSlot> slot = selected->get<InvSlot>();
            dealingWithChest = selected->node()->name == "TakeAllButton" ||
                               (slot && (slot->slotType == "Chest" || slot->slotType == "NPCChest"));
        }
    }
    const bool inventoryOpen = mainGUI && mainGUI->openedInventory;
    // While the player picks from a chest the list keeps its normal place, even though the
    // inventory is open.
    if (dealingWithChest || !inventoryOpen || gc->fourPlayerMode) {
        target = originalPosition;
    } else if (node()->name == "TraitDisplay") {
        target = modPosition;
    } else if (agent->controllerType != "Keyboard" && textPieces.size() > 1) {
        target = modPosition;
    }
    tr->setAnchoredPosition(animate ? lerp(tr->anchoredPosition(), target, Time::unscaledDeltaTime() * kDisplayLerp)
                                    : target);
    if (canvasGroup) {
        canvasGroup->alpha = mainGUI && (mainGUI->openedCharacterSheet || mainGUI->openedBigImage) ? 0.0F : 1.0F;
    }
    const int player = agent->isPlayer;
    for (int i = 0; i < textPieces.size(); i++) {
        const Shared<StatusEffectDisplayPiece> piece = textPieces[i];
        const float row = static_cast<float>(i);
        Vec3 pieceTarget{pieceXPosition2, pieceYPosition - pieceYSeparation * (row + 1), 0};
        if (piece->isDone) {
            // When animated, a leaving line heads for the slot before its own: at index 1 an
            // effect line aims for y 75 instead of 35.
            pieceTarget = {pieceXPosition, pieceYPosition - pieceYSeparation * (animate ? row : row + 1), 0};
        }
        const Vec3 now = localPosition(piece->tr);
        // Dividing by the time scale cancels slow motion: at half speed a sixtieth of a second
        // gives 1/120 / 0.5, so the line still covers 0.2 of the way.
        piece->tr->setLocalPosition(animate ? lerp(now, pieceTarget, Time::deltaTime() * kPieceLerp / Time::timeScale())
                                            : pieceTarget);
        if (!piece->isDone) {
            continue;
        }
        const float x = localPosition(piece->tr).x;
        // A left-hand line that entered at -490 is gone below -470, a right-hand one that entered
        // at 535 above 515. Without animation it lands on the entry point and goes in the same
        // frame.
        const bool back = rightSide(player) ? x > pieceXPosition - kPieceGone : x < pieceXPosition + kPieceGone;
        // The piece that moves into the freed index waits for the next frame; those after it go on moving.
        if (back) {
            DestroyDisplayPiece(piece);
        }
    }
    StandClearOfTouchControls(animate);
}

void StatusEffectDisplay::StandClearOfTouchControls(bool animate) {
    const Ref<Node> mask = node()->find("Mask");
    const Ref<MobileControllerManager> touch =
        gc->phoneVersion ? MobileControllerManager::Instance() : Ref<MobileControllerManager>();
    if (!mask || !touch) {
        return;
    }
    // Lines on the left of the screen step right, those on the right step left.
    const float toward = rightSide(agent->isPlayer) ? -1.0F : 1.0F;
    const List<Rect>& controls = touch->shownControlRects();
    List<Rect> lines;
    float scale = 1;
    for (int i = 0; i < textPieces.size(); i++) {
        const StatusEffectDisplayPiece& piece = *textPieces[i];
        if (piece.isDone || !piece.myText || piece.myText->text.empty() || !piece.tr) {
            continue;
        }
        // Must stay the same slot formula as in onUpdate, or the lines would be tested where they
        // do not come to rest.
        const Vec3 rest{pieceXPosition2, pieceYPosition - pieceYSeparation * static_cast<float>(i + 1), 0};
        // Leaving the present step in would make lines that already stand clear ask for no step,
        // and they would drift back and forth.
        lines.add(restingInk(piece, rest, toward * touchStep));
        scale = pixelsPerUnit(*piece.tr->get<RectNode>());
    }
    // With no lines to test, this is 0 and the mask eases back to its own place.
    const float step = stepClearOf(lines, controls, toward, scale);
    const float applied = touchStep;
    // The cap keeps a frame longer than a twelfth of a second from overshooting.
    touchStep = animate ? lerp(touchStep, step, std::min(1.0F, Time::unscaledDeltaTime() * kDisplayLerp)) : step;
    // What stands beyond the step is where the HUD's layout put the mask.
    const Vec3 at = mask->localPosition();
    // Uses the step from before this frame's change, as that is what the position contains. For
    // seat 2, a mask at 30 with a step of 30 gives 30 + 30 = 60.
    const float base = at.x - toward * applied;
    mask->setLocalPosition({base + toward * touchStep, at.y, at.z});
}

}  // namespace gorvanth
