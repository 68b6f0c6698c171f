// The touch control manager: the one instance, player 1's virtual pad, the left stick's setting, the touch
// inventory's drag box and its falling drop label, and the pools of the three particle effects.
#include "input/touch/mobile_controller_manager.h"

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/io/preferences.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/auto_destroy_after_disable.h"
#include "input/player_control.h"
#include "input/touch/mobile_concroller_scaler.h"
#include "input/touch/ui_setting_panel_window.h"
#include "items/inv_item.h"
#include "tutorial/tutorial.h"

namespace gorvanth {
namespace {

// Stored as 1 or 0; when nothing is stored yet, the stick starts as draggable.
constexpr const char* kDraggableLeftStickKey = "DraggableLeftStick";
constexpr int kTapFrames = 2;
constexpr float kDropDistance = 1280;  ///< canvas units that the drop label falls before it stops
constexpr int kParticlePoolSize = 5;
/// Wider than this, the touch canvas keeps its height; narrower, its width.
constexpr float kWideScreen = 1.778f;

// A tap made on frame 100 gets a frameEnd of 102 and is let go once the count reaches it. The name
// is taken by value because the routine outlives the call that started it.
Routine releaseAfterTap(Ref<MobileControllerManager> manager, std::string elementName, int frameEnd) {
    while (Time::frameCount() < frameEnd) {
        co_await nextFrame();
    }
    if (manager) {
        manager->SimulateToReleaseButton(elementName);
    }
}

// The fall is worked out from the time since the start, not added up frame by frame, so the frame
// rate does not change its path. With a scale of 1, a gravity of 1000 and a speed of 200, half a
// second gives 250 + 100 = 350 units. The last step may pass kDropDistance a little.
Routine dropItemStep(Ref<MobileControllerManager> manager, Ref<Node> item) {
    const Vec3 origin = item->localPosition();
    const float timeBegin = Time::realTime();
    float droplen = 0;
    // The label can be destroyed between two frames, so it is tested before each move.
    while (item && !item->isDestroyed() && droplen < kDropDistance) {
        const float t = Time::realTime() - timeBegin;
        droplen = manager->dropSpeedScale * (t * t * manager->dropGravity + t * manager->dropSpeed);
        item->setLocalPosition(origin - Vec3(0, droplen, 0));
        co_await nextFrame();
    }
}

void prepareParticles(const Template* prefab) {
    if (prefab) {
        engine::pool::prepare(*prefab, kParticlePoolSize);
    }
}

}  // namespace

MobileControllerManager::MobileControllerManager() {
    // Counts every constructed manager, active or not. Instance() reads the count to learn whether
    // a search of the scene can find anything.
    ++_existing;
}

MobileControllerManager::~MobileControllerManager() {
    --_existing;
}

// Tries the known instance first, then a search that includes inactive nodes, and creates one only
// as a last resort. Callers must be ready for an empty answer when gc exists and is not the phone
// version.
Ref<MobileControllerManager> MobileControllerManager::Instance() {
    // One that was never active has not announced itself, so the scene is searched for it.
    if (!_instance && _existing > 0) {
        _instance = findOfType<MobileControllerManager>(Inactive::Include);
    }
    // The desktop edition has no touch layer, and its callers take an empty answer for that.
    if (!_instance && gc && !gc->phoneVersion) {
        return {};
    }
    if (!_instance) {
        const Ref<Node> node = Node::create("MobileControllerManager (Singleton)");
        // A manager made here belongs to no scene's layout, so it has to outlast the change of
        // scene by itself.
        node->keepAcrossScenes();
        _instance = node->add<MobileControllerManager>();
    }
    return _instance;
}

// A failure while clearing the selection is logged and goes no further, so the caller carries on.
void MobileControllerManager::SystemSetSelectedNull() {
    try {
        engine::UiEvents::select({});
    } catch (const std::exception& error) {
        logWarning(std::string("Clearing the selection failed: ") + error.what());
    }
}

void MobileControllerManager::onCreate() {
    // The manager created last becomes the instance, replacing any that was known before.
    _instance = Ref<MobileControllerManager>(this);
    // Goes through the setter so that the stick's nodes match the stored choice from the start;
    // the same value is written back on the way.
    setDraggableLeftStick(engine::prefs::getInt(kDraggableLeftStickKey, 1) == 1);
    setEnabledAutoAiming(true);
    if (_concroller_scaler) {
        _concroller_scaler->InitSize(true);
    }
}

void MobileControllerManager::onStart() {
    // The tutorial's first guide opens the layout editor, so that a new player places the controls to his liking.
    if (gc && gc->tutorial && UISettingPannel) {
        gc->tutorial->ControlPanel = UISettingPannel->node();
    }
    const Ref<MobileControllerManager> self(this);
    // The callback carries losing focus as paused = true and regaining it as false, hence the
    // negation.
    engine::Input::onFocusChange(this, [self](bool focused) { self->OnApplicationPause(!focused); });
    // Each pool is filled with five copies ahead of the first effect; a prefab that is not set is
    // skipped.
    prepareParticles(particleSifiDiedPrefab);
    prepareParticles(particleDropIrem);
    prepareParticles(particleLampLight);
}

void MobileControllerManager::onEnable() {
    // The canvas is looked for on the direct parent only; without one there, nothing is scaled.
    const Ref<Node> parent = node()->parent();
    const Ref<Canvas> canvas = parent ? parent->get<Canvas>() : Ref<Canvas>();
    if (!canvas) {
        return;
    }
    const Vec2 screen = Screen::size();
    // A 2400 by 1080 screen gives 2.22 and keeps the height. 1920 by 1080 gives 1.7778, just below
    // the limit, and keeps the width. A height of zero is ruled out before the division and counts
    // as narrow.
    const bool wide = screen.y > 0 && screen.x / screen.y > kWideScreen;
    canvas->matchHeight = wide ? 1.0f : 0.0f;
}

void MobileControllerManager::onDestroy() {
    // Only the current instance clears the pointer, so destroying an older manager does not drop
    // the one that replaced it.
    if (_instance == Ref<MobileControllerManager>(this)) {
        _instance = {};
    }
}

// Player 1's virtual pad

engine::VirtualPad* MobileControllerManager::customController() {
    // The pad is fetched on first use and remembered. Index 0 is player 1, so all the Simulate
    // methods that use the pad act for that player alone.
    if (_m_custom_controller) {
        return _m_custom_controller;
    }
    _m_player_main = &engine::InputMapper::player(0);
    _m_custom_controller = &_m_player_main->virtualPad();
    return _m_custom_controller;
}

void MobileControllerManager::SimulateAxisValue(std::string_view elementName, float value) {
    if (engine::VirtualPad* pad = customController()) {
        pad->setAxis(elementName, value);
    }
}

// Sets the button down and nothing more: whoever calls this must also call SimulateToReleaseButton
// with the same name, or use SimulateToTapButton, which does both.
void MobileControllerManager::SimulateToPressButton(std::string_view elementName) {
    if (engine::VirtualPad* pad = customController()) {
        pad->setButton(elementName, true);
    }
}

void MobileControllerManager::SimulateToReleaseButton(std::string_view elementName) {
    if (engine::VirtualPad* pad = customController()) {
        pad->setButton(elementName, false);
    }
}

void MobileControllerManager::SimulateToTapButton(std::string elementName) {
    SimulateToPressButton(elementName);
    (void)start(releaseAfterTap(Ref<MobileControllerManager>(this), elementName, Time::frameCount() + kTapFrames),
                "SimulateToTapButton");
}

void MobileControllerManager::SimulateToCancel() {
    // Cancel does not pass through the virtual pad; the flag of the first player is set directly
    // in the player control.
    gc->playerControl->pressedCancel[0] = true;
}

void MobileControllerManager::SimulateToReleaseRightStick() {
    if (engine::VirtualPad* pad = customController()) {
        // Both axes go back to zero together, since one left over would still point the stick
        // somewhere. The aim mark takes its faded colour even when there is no pad.
        pad->setAxis("RightStickX", 0);
        pad->setAxis("RightStickY", 0);
    }
    if (_aim_mark) {
        _aim_mark->color = _aiming_fade_color;
    }
}

// Touch inventory drag box

void MobileControllerManager::DisplayDragBox(Ref<InvSlot> invslot) {
    // A missing slot, or one with nothing in it, hides the box instead of showing an empty frame.
    if (!invslot || !invslot->item || invslot->item->IsEmpty()) {
        setActiveIfPresent(_mobile_slot_drag_box, false);
        return;
    }
    // The slot is remembered even when the box or its image is not set, so the drag itself does
    // not depend on the picture.
    _mobile_drag_slot = invslot;
    if (_mobile_slot_drag_box) {
        _mobile_slot_drag_box->setPosition(invslot->node()->position());
        _mobile_slot_drag_box->setActive(true);
    }
    if (_mobile_slot_drag_image) {
        _mobile_slot_drag_image->sprite = invslot->item->itemIcon;
    }
}

void MobileControllerManager::MoveDragBox(Vec3 position) {
    if (_mobile_slot_drag_box) {
        _mobile_slot_drag_box->setPosition(position);
    }
}

void MobileControllerManager::HideDragBox() {
    setActiveIfPresent(_mobile_slot_drag_box, false);
    // The slot is forgotten along with the box, so that no drag stays open behind a hidden
    // picture.
    _mobile_drag_slot = {};
}

/// The label is a fresh copy of the drag image: its icon, its size and its "Text" line.
void MobileControllerManager::DropItem(Ref<InvSlot> slot) {
    // The item must still be in the slot when this is called, because its name and count are read
    // below. Empty the slot afterwards, or no label appears.
    if (!slot || !slot->item || slot->item->IsEmpty() || !_mobile_slot_drag_image) {
        return;
    }
    const Ref<Node> source = _mobile_slot_drag_image->node();
    const Ref<Node> copy = Node::create(source->name);
    if (_mobile_slot_drag_box) {
        // The copy starts where the drag box is now, so it seems to fall from under the finger.
        copy->setPosition(_mobile_slot_drag_box->position());
    }
    if (_main_gui) {
        copy->setParent(_main_gui->node());
    }
    copy->setLocalScale({1, 1, 1});
    const Ref<RectNode> sourceRect = source->get<RectNode>();
    // A source without a RectNode gets a fallback size: 100 by 100 for the icon, 300 by 40 for the
    // text.
    copy->getOrAdd<RectNode>()->setSize(sourceRect ? sourceRect->size() : Vec2(100, 100));
    copy->add<Image>()->sprite = _mobile_slot_drag_image->sprite;
    if (const Ref<Node> sourceText = source->find("Text")) {
        const Ref<Node> text = copy->addChild("Text");
        const Ref<RectNode> textRect = sourceText->get<RectNode>();
        text->getOrAdd<RectNode>()->setSize(textRect ? textRect->size() : Vec2(300, 40));
        text->setLocalPosition(sourceText->localPosition());
        // An item named Banana with a count of 3 reads "Banana (-3)".
        text->add<Label>()->text = slot->item->invItemRealName + " (-" + std::to_string(slot->item->invItemCount) + ")";
    }
    copy->add<AutoDestroyAfterDisable>();
    (void)start(dropItemStep(Ref<MobileControllerManager>(this), copy), "DropItemStep");
}

void MobileControllerManager::FakeEnterSlot() {
    if (!_selected_slot) {
        return;
    }
    // Works as a toggle on the selected slot's own overSlot flag: one call enters the slot, and
    // the next leaves it if the flag was set meanwhile.
    if (_selected_slot->overSlot) {
        _selected_slot->ExitSlot();
    } else {
        _selected_slot->EnteredSlot();
    }
}

// Settings

/// The editor stays open for the whole of a test play of what it made, but the test is played: on the floor it builds,
/// the controls are those of any floor.
bool MobileControllerManager::isEditing() const {
    // Without gc or its session data the answer is no.
    return gc && gc->sessionDataBig && gc->sessionDataBig->levelEditing && !gc->wasLevelEditing;
}

bool MobileControllerManager::DraggableLeftStick() const {
    return _draggable_left_stick;
}

// Saves the choice at once and swaps the nodes: the static stick is shown for false, the draggable
// stick and its touch region for true, so the two kinds are not active together.
void MobileControllerManager::setDraggableLeftStick(bool value) {
    _draggable_left_stick = value;
    engine::prefs::setInt(kDraggableLeftStickKey, value ? 1 : 0);
    setActiveIfPresent(_ui_stick_left_static, !value);
    setActiveIfPresent(_ui_stick_left_draggable, value);
    setActiveIfPresent(_ui_stick_left_region, value);
}

// Returns the state after the switch, so a caller can show it directly: from draggable, the call
// answers false.
bool MobileControllerManager::SwitchedDraggableLeftStick() {
    setDraggableLeftStick(!DraggableLeftStick());
    return DraggableLeftStick();
}

}  // namespace gorvanth
