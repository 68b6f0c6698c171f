// The views of another inventory beside the player's own: a chest's, or the one a person or machine offers.
#include <string_view>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "menus/lists/button_helper.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

/// Where a view first opens beside its object, in single player.
constexpr Vec3 kViewOffset{1.28F, 0.64F, 0};
constexpr float kTooltipDepth = -1000;
constexpr float kTakeAllPressDelay = 0.25F;  // real seconds before Interact may push the take-all button
constexpr Vec3 kPhonePanelScale{1.5F, 1.5F, 1};
constexpr Vec3 kPhoneTooltipScale{0.66667F, 0.66667F, 1};
/// The selection outline frames a slot of the views, 72 units and 6 round it, at the views' size on the phone. Its
/// pulse sets its scale, so it is made that much larger instead of scaled.
constexpr float kOutlineSize = 72 + 2 * 6;

/// What differs between the chest view and the NPC view.
struct ContainerView {
    std::string_view key;            // of its slide animations
    std::string_view slotType;       // of its slots in the inventory screen
    std::string_view tooltipParent;  // the child of its panel that holds the pad tooltip on the phone
    Vec3 phoneTooltipPosition;
};

constexpr ContainerView kChestView{"Chest", "Chest", "TooltipParentChest", {42, 172, 0}};
/// The phone's take-all button stands under the chest's frame, which is 120 units high round the panel's middle.
constexpr std::string_view kTakeAllFace = "Face";
constexpr Vec2 kTakeAllSize{150, 34};
constexpr Vec2 kTakeAllPlace{0, -60 - 6 - kTakeAllSize.y / 2};
constexpr ContainerView kNPCChestView{"NPCChest", "NPCChest", "TooltipParentNPCChest", {54, 172, 0}};

bool keyboardPlayerOne() {
    return gc->playerAgent && gc->playerAgent->controllerType == "Keyboard";
}

bool playingRecently(std::initializer_list<std::string_view> clips) {
    for (const std::string_view clip : clips) {
        if (gc->audioHandler->soundsPlayingRecently.contains(std::string(clip))) {
            return true;
        }
    }
    return false;
}

Ref<PlayfieldObject> playfieldObjectOf(Ref<Node> object) {
    return object ? object->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

void openInventoryOf(const Agent& interactingAgent) {
    if (interactingAgent.mainGUI && !interactingAgent.mainGUI->openedInventory) {
        interactingAgent.mainGUI->ShowInventory({});
    }
}

/// The first placement: the screen centre on the phone, beside the object in single player, the canvas's own
/// place when several players share the screen.
void placeView(Ref<Node> view, Ref<Node> object) {
    if (gc->phoneVersion) {
        if (const Ref<Camera> camera = Camera::main()) {
            const Vec2 centre = camera->screenToWorld(Screen::size() * 0.5F);
            view->setPosition({centre.x, centre.y, 0});
        }
    } else if (!gc->localCoop()) {
        view->setPosition(object->position() + kViewOffset);
    }
}

void showViewCanvas(Ref<Node> view) {
    view->setActive(true);
    if (const Ref<Canvas> canvas = view->get<Canvas>()) {
        canvas->setEnabled(true);
        canvas->raycasts = keyboardPlayerOne();
    }
}

void hideViewCanvas(Ref<Node> view) {
    if (const Ref<Canvas> canvas = view->get<Canvas>()) {
        canvas->setEnabled(false);
        canvas->raycasts = false;
    }
}

/// A pad player in single player reads the first container slot's tooltip under the view at once.
void showWorldTooltip(InvInterface& screen, Ref<Node> parent, Ref<InvSlot> slot) {
    if (!screen.tooltipWorldSpace || !parent) {
        return;
    }
    screen.tooltipWorldSpace->setActive(true);
    screen.tooltipWorldSpace->setParent(parent);
    const Vec3 local = screen.tooltipWorldSpace->localPosition();
    screen.tooltipWorldSpace->setLocalPosition({local.x, kTooltipDepth, local.z});
    screen.tooltipInvslot = slot;
    screen.SetTooltipPosition("High", "Under");
}

void growForPhone(Ref<Node> panel, const ContainerView& view, Ref<Node> ownSelectionBox) {
    if (!gc->phoneVersion || !panel) {
        return;
    }
    panel->setLocalScale(kPhonePanelScale);
    if (const Ref<Node> tooltipParent = panel->find(view.tooltipParent)) {
        tooltipParent->setLocalScale(kPhoneTooltipScale);
        tooltipParent->setLocalPosition(view.phoneTooltipPosition);
    }
    if (const Ref<RectNode> outline = ownSelectionBox ? ownSelectionBox->get<RectNode>() : Ref<RectNode>()) {
        outline->setSize(Vec2(kOutlineSize, kOutlineSize) * kPhonePanelScale.xy());
    }
}

void leaveSlotsOfType(const Agent& interactingAgent, std::string_view slotType) {
    if (!interactingAgent.mainGUI) {
        return;
    }
    const List<Ref<InvSlot>>& slots = interactingAgent.mainGUI->AllSlots;
    for (int i = 0; i < slots.size(); i++) {
        if (slots[i] && slots[i]->overSlot && slots[i]->slotType == slotType) {
            slots[i]->ExitSlot();
        }
    }
}

Ref<InvSlot> slotAt(const InvInterface& screen, int index) {
    return index >= 0 && index < screen.Slots.size() ? screen.Slots[index] : Ref<InvSlot>();
}

/// A view and the panel inside it, with the place for a pad player's tooltip.
Ref<Node> buildView(Ref<Node> scaler, const ContainerView& view, Ref<Node>& panel) {
    const Ref<Node> root = scaler->addChild(std::string(view.key));
    panel = root->addChild(std::string(view.key) + "2");
    panel->addChild(std::string(view.tooltipParent));
    return root;
}

}  // namespace

void buildChestViews(WorldSpaceGUI& gui, Ref<Node> scaler) {
    gui.chest = buildView(scaler, kChestView, gui.chest2);
    gui.npcChest = buildView(scaler, kNPCChestView, gui.npcChest2);
    buildTakeAllButton(gui, gui.chest2);
}

void buildTakeAllButton(WorldSpaceGUI& gui, Ref<Node> panel) {
    const Ref<Node> takeAll = panel->addChild("TakeAllButton");
    takeAll->add<RectNode>();
    gui.takeAllButton = takeAll->add<Button>();
    // The helper presses the button when it is the selection and its player presses interact: E for a keyboard
    // player, as the label says, and the pad's interact button.
    ButtonHelper& helper = *takeAll->add<ButtonHelper>();
    helper.button = gui.takeAllButton;
    helper.selectable = gui.takeAllButton;
    helper.worldSpaceGUI = &gui;
    // While the chest is closed the button neither takes a press nor sizes the bubble's buttons to its label.
    helper.canvas = panel->getInParent<Canvas>();
    helper.hasCanvas = static_cast<bool>(helper.canvas);
    // A split screen's view outlives a floor's views, so the button holds its owner only as long as it lives.
    const Ref<WorldSpaceGUI> owner(&gui);
    const auto takeAllFromChest = [owner] {
        if (owner) {
            owner->TakeAllFromChest();
        }
    };
    gui.takeAllButton->onClick.add(takeAllFromChest);
    // The button's face, under the row of slots, with the label that the inventory writes ("Take All", or "Close"
    // once the chest is empty, and the key that does the same for a keyboard player); a click or a tap on it takes all.
    const Widget face = Widget(takeAll->addChild(std::string(kTakeAllFace))).size(kTakeAllSize).asButton("");
    face.rect()->setAnchoredPosition(kTakeAllPlace);
    face.get<Button>()->onClick.add(takeAllFromChest);
}

void WorldSpaceGUI::ShowChest(Ref<Node> object, Ref<InvDatabase> invDatabase, Ref<Agent> interactingAgent) {
    const Ref<Node> remembered = interactingAgent->interactionHelper->interactionObject;
    const Ref<PlayfieldObject> target = playfieldObjectOf(object);
    if (invDatabase->isEmpty()) {
        if (target) {
            target->StopInteraction();
            target->MakeChestNonInteractable();
        }
        interactingAgent->SayDialogue("EmptyChest");
        return;
    }
    openedChest2 = true;
    InvInterface& mine = *agent->mainGUI->invInterface;
    mine.HideTarget();
    if (agent->controllerType != "Keyboard" && mine.draggedInvItem) {
        mine.PutDraggedItemBack();
    }
    openInventoryOf(*interactingAgent);
    InvInterface& screen = *interactingAgent->mainGUI->invInterface;
    screen.chestDatabase = invDatabase;
    placeView(chest, object);
    screen.justOpenedChest = true;
    openedChest = true;
    showViewCanvas(chest);
    start(mainGUI->ShowInterfaceAnim(std::string(kChestView.key)));
    screen.UpdateInvInterface();
    intObject = object;
    agent->statusEffects->TempExitBox();
    agent->statusEffects->RemoveInvisibleLimited();
    mainGUI->curSelected = takeAllButton;
    // The Interact press that opened the chest is still down in this frame; the take-all button waits as the
    // bubble's buttons do, so that it does not also take everything and close the chest at once.
    timeOnObjectButtons = kTakeAllPressDelay;
    const bool pad = agent->controllerType != "Keyboard";
    if (pad) {
        screen.ShowTooltip({}, slotAt(screen, screen.firstChestSlot));
    }
    screen.transparentInventory = false;
    interactingAgent->interactionHelper->interactionObject = remembered;
    if (remembered && remembered->parent()) {
        if (const Ref<PlayfieldObject> owner = remembered->parent()->get<PlayfieldObject>()) {
            owner->interactingAgent = interactingAgent;
            owner->setSomeoneInteracting(true);
        }
    }
    if (pad && !gc->localCoop()) {
        showWorldTooltip(screen, screen.tooltipParentChest, slotAt(screen, screen.firstChestSlot));
    }
    growForPhone(chest2, kChestView, node()->find("Scaler/SelectionBox"));
}

void WorldSpaceGUI::ShowNPCChest(Ref<Node> object, Ref<InvDatabase> invDatabase, Ref<Agent> interactingAgent,
                                 bool isSpecialDatabase) {
    dontPlayCloseSound = true;
    HideObjectButtons();
    dontPlayCloseSound = false;
    openInventoryOf(*interactingAgent);
    InvInterface& mine = *agent->mainGUI->invInterface;
    mine.HideTarget();
    if (mine.draggedInvItem) {
        mine.PutDraggedItemBack();
    }
    InvInterface& screen = *interactingAgent->mainGUI->invInterface;
    screen.chestDatabase = invDatabase;
    placeView(npcChest, object);
    screen.justOpenedChest = true;
    openedNPCChest = true;
    showViewCanvas(npcChest);
    start(mainGUI->ShowInterfaceAnim(std::string(kNPCChestView.key)));
    agent->NPCChestIsSpecial = isSpecialDatabase;
    screen.UpdateInvInterface();
    intObject = object;
    agent->statusEffects->TempExitBox();
    agent->statusEffects->RemoveInvisibleLimited();
    const Ref<InvSlot> firstSlot = slotAt(screen, screen.firstNPCChestSlot);
    if (firstSlot) {
        mainGUI->curSelected = firstSlot->node()->get<Selectable>();
    }
    screen.transparentInventory = false;
    if (agent->controllerType != "Keyboard" && !gc->localCoop()) {
        showWorldTooltip(screen, screen.tooltipParentNPCChest, firstSlot);
    }
    growForPhone(npcChest2, kNPCChestView, node()->find("Scaler/SelectionBox"));
}

void WorldSpaceGUI::HideChest(Ref<Agent> interactingAgent) {
    if (openedChest && !playingRecently({"ShowInterface", "SelectItem", "TakeMoney", "BuyItem"})) {
        gc->audioHandler->Play(agent, "HideInterface");
    }
    if (!interactingAgent) {
        return;
    }
    leaveSlotsOfType(*interactingAgent, kChestView.slotType);
    if (interactingAgent->mainGUI) {
        interactingAgent->mainGUI->curSelected = {};
    }
    openedChest = false;
    openedChest2 = false;
    if (!gc->loadComplete) {
        hideViewCanvas(chest);
    } else if (!justClosedChest) {
        justClosedChest = true;
        start(mainGUI->HideInterfaceAnim(std::string(kChestView.key)));
    }
    interactionObject = {};
}

void WorldSpaceGUI::HideNPCChest(Ref<Agent> interactingAgent) {
    if (openedNPCChest && !playingRecently({"ShowInterface"})) {
        gc->audioHandler->Play(agent, "HideInterface");
    }
    if (!interactingAgent) {
        return;
    }
    leaveSlotsOfType(*interactingAgent, kNPCChestView.slotType);
    if (interactingAgent->mainGUI) {
        interactingAgent->mainGUI->curSelected = {};
    }
    openedNPCChest = false;
    if (!gc->loadComplete) {
        hideViewCanvas(npcChest);
    } else if (!justClosedNPCChest) {
        justClosedNPCChest = true;
        start(mainGUI->HideInterfaceAnim(std::string(kNPCChestView.key)));
    }
    interactingAgent->usingVoucher = false;
    interactionObject = {};
}

void WorldSpaceGUI::HideUseOn(Ref<Agent>) {
    // The use-on panel stays switched off in this game.
}

void WorldSpaceGUI::TakeAllFromChest() {
    if (!takeAllClose && !agent->inventory->TakeAll()) {
        return;
    }
    mainGUI->HideInventory();
    const bool keyboard = agent->controllerType == "Keyboard";
    if (!keyboard || gc->playerControl->keyCheck(buttonType::Interact, agent)) {
        mainGUI->invInterface->justClosedInterface = true;
    }
}

}  // namespace gorvanth
