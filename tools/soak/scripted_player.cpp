#include "scripted_player.h"

#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/lists/button_helper.h"
#include "menus/menu_gui.h"
#include "menus/screens/pro_tip.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth::soak {

namespace {

using engine::Input;
using engine::Key;
using engine::PadControl;

/// Frames that a plan lasts, at least and at most.
constexpr int kShortestPlan = 60;
constexpr int kLongestPlan = 240;
/// How near the player has to be to talk to someone or use something.
constexpr float kReach = 1.0f;
constexpr float kFightRange = 8.0f;
constexpr float kSearchRange = 12.0f;
constexpr float kWanderRange = 8.0f;
constexpr int kFramesBetweenAttacks = 12;
constexpr int kFramesBetweenBubblePresses = 30;
constexpr int kStuckLimit = 90;
/// A finger held on a touch button, in frames, long enough for it to count as a tap.
constexpr int kTapFrames = 6;
/// Pixels from the middle of the touch stick's area to where the finger pushes it.
constexpr float kStickPush = 60;
/// A stick or key direction below this share of a step counts as none.
constexpr float kDeadZone = 0.3f;
/// How far ahead of its feet the player looks for a hole as it walks, in steps of a tile: it slides on a little once
/// it lets go of the keys, and its body falls in as soon as it overlaps the hole.
constexpr float kLookAhead = 0.96f;
constexpr float kLookStep = 0.32f;
constexpr float kBodyRadius = 0.32f;
/// Wander goals drawn before the player gives up and stays where it is.
constexpr int kGoalDraws = 4;

// Held movement keys, in the order of ScriptedPlayer::keys_.
constexpr Key kMoveKeys[] = {Key::W, Key::S, Key::A, Key::D};

// Plans by weight.
struct PlanWeight {
    int plan;
    int weight;
};
constexpr PlanWeight kPlanWeights[] = {{0, 3}, {1, 3}, {2, 2}, {3, 2}, {4, 1}, {5, 1}};

constexpr Key kItemKeys[] = {Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4, Key::Alpha5, Key::F};
constexpr Key kPanelKeys[] = {Key::Q, Key::Tab, Key::R, Key::Escape};
/// The panel key that opens the pause menu, and the frames that the menu may take to come up once it is pressed.
constexpr int kMenuPanel = 3;
constexpr int kMenuComingFrames = 30;
constexpr PadControl kPadItemControls[] = {PadControl::RightShoulder, PadControl::LeftShoulder,
                                           PadControl::LeftTrigger};
constexpr PadControl kPadPanelControls[] = {PadControl::X, PadControl::Y, PadControl::Back, PadControl::Start};
constexpr const char* kTouchItemControls[] = {"ButtonSkill", "ButtonInventory"};

/// Online, the loading screen that a floor's end brings takes Escape as the way out of the room.
bool loadingScreenIsUp() {
    return gc && gc->mainGUI && gc->mainGUI->proTip && gc->mainGUI->proTip->protipOnScreen;
}

bool pauseMenuIsUp() {
    return gc && gc->menuGUI && gc->menuGUI->onMenuReal;
}

Vec2 positionOf(const Ref<Node>& node) {
    const Vec3 position = node->position();
    return {position.x, position.y};
}

/// Where a body would fall: a hole in the floor, a pit, or the drop beyond the map's edge.
bool holeAt(Vec2 spot, float radius = 0) {
    const Ref<TileInfo> tiles = gc ? gc->tileInfo : Ref<TileInfo>();
    if (!tiles) {
        return false;
    }
    const Shared<TileData> tile = tiles->GetTileData(spot);
    return !tile || tile->hole || tiles->IsOverlapping(spot, "Hole", radius);
}

bool holeOnTheWay(Vec2 from, Vec2 way) {
    const Vec2 heading = way.normalized();
    for (float ahead = kLookStep; ahead <= kLookAhead + 0.01f; ahead += kLookStep) {
        if (holeAt(from + heading * ahead, kBodyRadius)) {
            return true;
        }
    }
    return false;
}

Vec2 screenMiddleOf(const Ref<Node>& node) {
    const Ref<RectNode> rect = node ? node->get<RectNode>() : Ref<RectNode>();
    return rect ? rect->screenRect().center() : Vec2();
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(int number, Device device, std::uint32_t seed)
    : number_(number), device_(device), random_(seed) {}

Ref<Agent> ScriptedPlayer::agent() const {
    if (!gc) {
        return {};
    }
    if (number_ == kOwnPlayer) {
        return gc->playerAgent;
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->isPlayer == number_) {
            return player;
        }
    }
    return {};
}

int ScriptedPlayer::draw(int below) {
    return below <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint32_t>(below));
}

void ScriptedPlayer::act() {
    ++frame_;
    if (touchTapFrames_ > 0 && --touchTapFrames_ == 0) {
        Input::post(engine::TouchEvent{.finger = kTapFinger, .phase = engine::TouchPhase::Ended, .position = tapAt_});
    }
    if (padHeld_) {
        Input::post(engine::PadControlEvent{.padId = padId(), .control = *padHeld_, .value = 0});
        padHeld_.reset();
    }
    if (loadingScreenIsUp()) {
        // Nothing to play, and the game's panels close with the floor.
        panelOpen_ = false;
        walk({});
        return;
    }
    if (!keepPauseMenuInHand()) {
        walk({});
        return;
    }
    const Ref<Agent> self = agent();
    if (!self || self->dead()) {
        // Death closes the panels, and on the death screen a panel's key may be the one that leaves the game.
        panelOpen_ = false;
        walk({});
        return;
    }
    const Vec2 position = self->curPosition;
    stuckFrames_ = distance(position, lastPosition_) < 0.01f ? stuckFrames_ + 1 : 0;
    lastPosition_ = position;
    if (--framesLeft_ <= 0 || stuckFrames_ > kStuckLimit) {
        choosePlan(*self);
    }
    follow(*self);
}

/// The pause menu is up only while a panel plan of this player holds it open, and is then only walked about with. The
/// game closes it by itself as a floor ends, and the next press of the menu's key would then open it again, behind
/// this player's back, where its clicks would press the menu's buttons, its way back to the title among them. So a
/// menu that this player does not hold is closed first, and nothing else is done that frame. False then.
bool ScriptedPlayer::keepPauseMenuInHand() {
    const bool holding = panelOpen_ && panelKey_ == kMenuPanel;
    if (holding && !pauseMenuIsUp() && frame_ - menuPressedFrame_ > kMenuComingFrames) {
        panelOpen_ = false;
    }
    if (!pauseMenuIsUp() || holding) {
        return true;
    }
    panelOpen_ = false;
    if (frame_ - menuPressedFrame_ > kMenuComingFrames) {
        menuPressedFrame_ = frame_;
        switch (device_) {
            case Device::Keyboard:
            case Device::Touch:
                tapKey(Key::Escape);
                break;
            case Device::Pad:
                // The menu's back button: its Start would press the chosen button.
                tapPad(PadControl::B);
                break;
        }
    }
    return false;
}

void ScriptedPlayer::release() {
    walk({});
    // A finger left on the glass would take the place of the mouse for whoever touches the screen next, and a tap or
    // pad button still held would swallow the press that closes the panel. The pad's press that closes it is let go
    // by the pad's next frame; a tap's finger is lifted at once, which the touch device holds for its own next frame.
    const auto liftFinger = [this] {
        if (touchTapFrames_ > 0) {
            Input::post(
                engine::TouchEvent{.finger = kTapFinger, .phase = engine::TouchPhase::Ended, .position = tapAt_});
            touchTapFrames_ = 0;
        }
    };
    liftFinger();
    if (padHeld_) {
        Input::post(engine::PadControlEvent{.padId = padId(), .control = *padHeld_, .value = 0});
        padHeld_.reset();
    }
    const Ref<Agent> self = agent();
    if (panelOpen_ && self && !self->dead() && !self->ghost && !loadingScreenIsUp()) {
        togglePanel();
        liftFinger();
    }
    panelOpen_ = false;
}

void ScriptedPlayer::choosePlan(const Agent& self) {
    int total = 0;
    for (const PlanWeight& row : kPlanWeights) {
        total += row.weight;
    }
    int pick = draw(total);
    for (const PlanWeight& row : kPlanWeights) {
        if (pick < row.weight) {
            plan_ = static_cast<Plan>(row.plan);
            break;
        }
        pick -= row.weight;
    }
    if (panelOpen_) {
        togglePanel();
    }
    framesLeft_ = kShortestPlan + draw(kLongestPlan - kShortestPlan);
    stuckFrames_ = 0;
    interacted_ = false;
    target_ = {};
    const Vec2 here = self.curPosition;
    // A walk goes straight at its goal, so a goal in a hole, such as the drop beyond the map's edge beside a start
    // there, is drawn again.
    goal_ = here;
    for (int draws = 0; draws < kGoalDraws; ++draws) {
        const Vec2 goal = here + Vec2(static_cast<float>(draw(2001) - 1000), static_cast<float>(draw(2001) - 1000)) *
                                     (kWanderRange / 1000);
        if (!holeAt(goal)) {
            goal_ = goal;
            break;
        }
    }
    if (plan_ == Plan::Fight || plan_ == Plan::Talk) {
        float nearest = plan_ == Plan::Fight ? kFightRange : kSearchRange;
        for (const Ref<Agent> other : gc->agentList) {
            if (other && !other->isPlayer && !other->dead() && distance(other->curPosition, here) < nearest) {
                nearest = distance(other->curPosition, here);
                target_ = other;
            }
        }
    } else if (plan_ == Plan::Use) {
        float nearest = kSearchRange;
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object && !object->destroyed() && distance(positionOf(object->tr), here) < nearest) {
                nearest = distance(positionOf(object->tr), here);
                target_ = object;
            }
        }
    }
    if (plan_ != Plan::Wander && plan_ != Plan::Item && plan_ != Plan::Panel && !target_) {
        plan_ = Plan::Wander;
    }
    // A ghost counts as dead on the screen that the floor's end brings, where a panel's key may leave the game.
    if (plan_ == Plan::Panel && self.ghost && !panelOpen_) {
        plan_ = Plan::Wander;
    }
    if (plan_ == Plan::Item) {
        useItem();
    } else if (plan_ == Plan::Panel) {
        togglePanel();
    }
}

void ScriptedPlayer::follow(const Agent& self) {
    const Vec2 here = self.curPosition;
    const Vec2 there = target_ ? positionOf(target_->tr) : goal_;
    const Vec2 way = there - here;
    // Whatever it goes for, the player does not step into a hole on its way: it stops and thinks again. Else one
    // that the fall put back at the edge would walk straight back in until the falls had killed it. The body is
    // where it stands now; the position that the plans reckon with is worked out only every few frames.
    if (way.length() > kReach && holeOnTheWay(positionOf(self.tr), way)) {
        walk({});
        framesLeft_ = 0;
        return;
    }
    switch (plan_) {
        case Plan::Wander:
        case Plan::Item:
        case Plan::Panel:
            walk(way.length() > kReach ? way : Vec2());
            break;
        case Plan::Fight:
            if (!target_) {
                plan_ = Plan::Wander;
                break;
            }
            aimAt(there);
            walk(way.length() > kFightRange / 2 ? way : Vec2());
            if (frame_ % kFramesBetweenAttacks == 0) {
                attack();
            }
            break;
        case Plan::Talk:
        case Plan::Use:
            if (!target_) {
                plan_ = Plan::Wander;
                break;
            }
            if (!interacted_ && way.length() > kReach) {
                walk(way);
                break;
            }
            walk({});
            if (!interacted_) {
                aimAt(there);
                interact();
                interacted_ = true;
            } else if (frame_ % kFramesBetweenBubblePresses == 0) {
                pressButtonInBubble();
            }
            break;
    }
}

void ScriptedPlayer::pressButtonInBubble() {
    if (device_ == Device::Pad) {
        tapPad(draw(2) == 0 ? PadControl::DPadDown : PadControl::A);
        return;
    }
    const Ref<WorldSpaceGUI> bubble = gc->worldSpaceGUI;
    if (!bubble || !bubble->openedObjectButtons) {
        return;
    }
    List<Ref<Node>> shown;
    for (const Ref<ButtonHelper> button : bubble->ObjectButtonRealList) {
        if (button && button->node()->activeInHierarchy()) {
            shown.add(button->node());
        }
    }
    if (shown.empty()) {
        return;
    }
    const Ref<Node> choice = shown[draw(shown.size())];
    if (device_ == Device::Touch) {
        tapTouch(choice);
        return;
    }
    Input::post(engine::MouseMoveEvent{.position = screenMiddleOf(choice)});
    Input::post(engine::MouseButtonEvent{.button = 0, .down = true});
    Input::post(engine::MouseButtonEvent{.button = 0, .down = false});
}

// Devices

int ScriptedPlayer::padId() const {
    return number_;
}

void ScriptedPlayer::walk(Vec2 direction) {
    const Vec2 step = direction.length() > 0 ? direction.normalized() : Vec2();
    switch (device_) {
        case Device::Keyboard: {
            const bool wanted[] = {step.y > kDeadZone, step.y < -kDeadZone, step.x<-kDeadZone, step.x> kDeadZone};
            for (int index = 0; index < 4; ++index) {
                if (keys_[index] != wanted[index]) {
                    keys_[index] = wanted[index];
                    Input::post(engine::KeyEvent{.key = kMoveKeys[index], .down = wanted[index]});
                }
            }
            break;
        }
        case Device::Pad:
            Input::post(engine::PadControlEvent{.padId = padId(), .control = PadControl::LeftStickX, .value = step.x});
            Input::post(engine::PadControlEvent{.padId = padId(), .control = PadControl::LeftStickY, .value = step.y});
            break;
        case Device::Touch: {
            const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
            const Ref<Node> area = touch ? touch->_ui_stick_left_region : Ref<Node>();
            if (!area) {
                break;
            }
            const Vec2 middle = screenMiddleOf(area);
            if (step == Vec2()) {
                if (fingerDown_) {
                    Input::post(engine::TouchEvent{
                        .finger = kStickFinger, .phase = engine::TouchPhase::Ended, .position = middle});
                    fingerDown_ = false;
                }
                break;
            }
            if (!fingerDown_) {
                Input::post(
                    engine::TouchEvent{.finger = kStickFinger, .phase = engine::TouchPhase::Began, .position = middle});
                fingerDown_ = true;
            }
            Input::post(engine::TouchEvent{
                .finger = kStickFinger, .phase = engine::TouchPhase::Moved, .position = middle + step * kStickPush});
            break;
        }
    }
}

void ScriptedPlayer::aimAt(Vec2 target) {
    const Ref<Agent> self = agent();
    switch (device_) {
        case Device::Keyboard:
            if (gc->cameraScript && gc->cameraScript->actualCamera) {
                Input::post(engine::MouseMoveEvent{.position = gc->cameraScript->actualCamera->worldToScreen(target)});
            }
            break;
        case Device::Pad:
            if (self) {
                const Vec2 way = (target - self->curPosition).normalized();
                Input::post(
                    engine::PadControlEvent{.padId = padId(), .control = PadControl::RightStickX, .value = way.x});
                Input::post(
                    engine::PadControlEvent{.padId = padId(), .control = PadControl::RightStickY, .value = way.y});
            }
            break;
        case Device::Touch:
            // The phone aims by itself at the nearest hostile when the attack button is pressed.
            break;
    }
}

void ScriptedPlayer::attack() {
    switch (device_) {
        case Device::Keyboard:
            Input::post(engine::MouseButtonEvent{.button = 0, .down = true});
            Input::post(engine::MouseButtonEvent{.button = 0, .down = false});
            break;
        case Device::Pad:
            tapPad(PadControl::RightTrigger);
            break;
        case Device::Touch:
            tapTouch(touchControl("ButtonAttack"));
            break;
    }
}

void ScriptedPlayer::interact() {
    switch (device_) {
        case Device::Keyboard:
            tapKey(Key::E);
            break;
        case Device::Pad:
            tapPad(PadControl::A);
            break;
        case Device::Touch:
            tapTouch(touchControl("ButtonInteract"));
            break;
    }
}

void ScriptedPlayer::useItem() {
    switch (device_) {
        case Device::Keyboard:
            if (draw(4) == 0) {
                Input::post(engine::MouseWheelEvent{.notches = draw(2) == 0 ? 1.0f : -1.0f});
            } else {
                tapKey(kItemKeys[draw(std::ssize(kItemKeys))]);
            }
            break;
        case Device::Pad:
            tapPad(kPadItemControls[draw(std::ssize(kPadItemControls))]);
            break;
        case Device::Touch:
            tapTouch(touchControl(kTouchItemControls[draw(std::ssize(kTouchItemControls))]));
            break;
    }
}

/// Opens a panel, or closes the one that it opened, with the same key.
void ScriptedPlayer::togglePanel() {
    if (!panelOpen_) {
        panelKey_ = draw(4);
    } else if (panelKey_ != kMenuPanel && !panelShown()) {
        // The press that was to open it went unheard (the game takes no panel key while a floor's banner stops it,
        // say): a press now would open the panel and leave it open, and a sheet that stops the game would stop it
        // for good.
        panelOpen_ = false;
        return;
    }
    panelOpen_ = !panelOpen_;
    if (panelKey_ == kMenuPanel) {
        menuPressedFrame_ = frame_;
    }
    switch (device_) {
        case Device::Keyboard:
            tapKey(kPanelKeys[panelKey_]);
            break;
        case Device::Pad:
            tapPad(kPadPanelControls[panelKey_]);
            break;
        case Device::Touch:
            tapTouch(touchControl("ButtonInventory"));
            break;
    }
}

bool ScriptedPlayer::panelShown() const {
    const Ref<Agent> self = agent();
    if (!self || !self->mainGUI) {
        return false;
    }
    const MainGUI& gui = *self->mainGUI;
    if (device_ == Device::Touch) {
        return gui.openedInventory;
    }
    const bool shown[] = {gui.openedInventory, gui.openedQuestSheet, gui.openedCharacterSheet};
    return shown[panelKey_];
}

void ScriptedPlayer::tapKey(Key key) {
    // The release waits for the frame after the press.
    Input::post(engine::KeyEvent{.key = key, .down = true});
    Input::post(engine::KeyEvent{.key = key, .down = false});
}

void ScriptedPlayer::tapPad(PadControl control) {
    if (padHeld_) {
        return;
    }
    Input::post(engine::PadControlEvent{.padId = padId(), .control = control, .value = 1});
    padHeld_ = control;
}

void ScriptedPlayer::tapTouch(Ref<Node> control) {
    if (!control || !control->activeInHierarchy() || touchTapFrames_ > 0) {
        return;
    }
    tapAt_ = screenMiddleOf(control);
    Input::post(engine::TouchEvent{.finger = kTapFinger, .phase = engine::TouchPhase::Began, .position = tapAt_});
    touchTapFrames_ = kTapFrames;
}

Ref<Node> ScriptedPlayer::touchControl(std::string_view name) const {
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    return touch ? touch->node()->findDeep(name) : Ref<Node>();
}

}  // namespace gorvanth::soak
