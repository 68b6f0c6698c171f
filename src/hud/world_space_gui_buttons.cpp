// The bubble of buttons over a machine or a person that a player interacts with.
#include <array>
#include <string_view>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "audio/sound_helper.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/dialogue_box_hider.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/touch/mobile_object_buttons.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/lists/button_helper.h"
#include "platform/platform_texts.h"
#include "text/name_db.h"
#include "world/objects/object_button.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

constexpr float kPressDelay = 0.25F;  // real seconds before Interact may push a button
constexpr float kChatHideDelay = 0.01F;
constexpr Vec2 kButtonSize{256, 44};
constexpr float kButtonStep = 44;
/// The label stands this far in from the button's sides, clear of its frame, and is drawn a little smaller than the
/// interface's text, so that it also keeps clear of the frame above and below; the phone sets its own size.
constexpr float kButtonTextInset = 20;
constexpr float kButtonTextSize = 22;
/// The plate of the name and a small gap, in canvas units.
constexpr float kUnderNamePlate = 58;

// Price codes that stand for an item instead of money.
constexpr int kBananaPrice = 6789;
constexpr int kVoucherPrice = 6666;
constexpr int kPopcornPrice = 6667;

/// Sounds that make the closing sound of the bubble redundant when they started this frame.
constexpr std::array<std::string_view, 35> kCloseSoundSilencers{"DoorKnock",
                                                                "AgentOK",
                                                                "AgentJoin",
                                                                "BuyItem",
                                                                "ShowInterface",
                                                                "RapOnWindow",
                                                                "SelectItem",
                                                                "Operating",
                                                                "AgentRevive",
                                                                "SecurityShutdown",
                                                                "Heal",
                                                                "BeginCombine",
                                                                "HighVolume",
                                                                "SellItem",
                                                                "TakeMoney",
                                                                "ToiletPurge",
                                                                "InstallMalware",
                                                                "SatelliteBroadcast",
                                                                "SatelliteAdjust",
                                                                "ToiletTeleportIn",
                                                                "SpinRecordSuccess",
                                                                "SpinRecordFail",
                                                                "ATMDeposit",
                                                                "ThrowMoneyInWell",
                                                                "ChatMessage",
                                                                "RefillWaterCannon",
                                                                "DoorOpen",
                                                                "MeleeHitAgentCutSmallClients",
                                                                "ChatCommand",
                                                                "UseSyringe",
                                                                "DeliverPackage",
                                                                "OilChangeHealth",
                                                                "EnterMech",
                                                                "Success",
                                                                "CantDo"};

/// Labels replaced whole for the summer event's keys: their fixed Chinese, and the table's key of their other words.
struct FixedLabel {
    std::string_view key;
    std::string_view label;
    std::string_view desktopKey;
};
constexpr std::array<FixedLabel, 2> kFixedLabels{{
    {"夏日活动", "你也喜欢在夏日来一杯嘛?", "SummerEventOffer"},
    {"夏日活动1", "秋天的第一杯奶茶也可以加冰哦！", "SummerEventOffer1"},
}};

std::string priceText(int price) {
    switch (price) {
        case kBananaPrice:
            return " - 1 " + gc->nameDB->GetName("Banana", "Interface");
        case kVoucherPrice:
            return " - " + gc->nameDB->GetName("HiringVoucher", "Interface");
        case kPopcornPrice:
            return " - " + gc->nameDB->GetName("BoyPopcornS", "Item");
        default:
            if (gc->phoneVersion) {
                return fmt::format(" - {}<sprite=\"Icon\" name=\"Money\">", price);
            }
            return fmt::format(" - ${}", price);
    }
}

bool soundStartedThisFrame(std::string_view clipName) {
    for (const Ref<SoundHelper> player : gc->soundHelperList) {
        if (player && player->clipName == clipName && player->clipTicks == 0) {
            return true;
        }
    }
    return false;
}

/// Player 1's quest sheet, and those of the other players in play.
bool anyQuestSheetOpen() {
    const int players = gc->fourPlayerMode ? 4 : (gc->coopMode ? 2 : 1);
    for (int player = 1; player <= players; ++player) {
        const Ref<MainGUI> gui = gc->mainGUIOf(player);
        if (gui && gui->openedQuestSheet) {
            return true;
        }
    }
    return false;
}

bool closeSoundSilenced() {
    for (const std::string_view clip : kCloseSoundSilencers) {
        if (soundStartedThisFrame(clip)) {
            return true;
        }
    }
    return false;
}

Ref<PlayfieldObject> playfieldObjectOf(Ref<Node> object) {
    return object ? object->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

void stepOutOfHiding(Agent& agent) {
    agent.statusEffects->TempExitBox();
    agent.statusEffects->RemoveInvisibleLimited();
}

/// One button of the bubble: its edges, its label and the helper that pushes it.
void buildObjectButton(WorldSpaceGUI& gui, Ref<Node> list, int number) {
    const Ref<Node> root = list->addChild(fmt::format("ObjectButton{}", number));
    // The tag tells the pointer check that it is over a button, so that a click on it is not taken for a click
    // beside the bubble, which would close it.
    root->tag = "Button";
    root->add<RectNode>()->setSizeDelta(kButtonSize);
    root->setLocalPosition({0, -kButtonStep * static_cast<float>(number - 1), 0});
    ButtonHelper& helper = *root->add<ButtonHelper>();
    // The background shows whether the button is the player's choice; the edges over it join the buttons into one
    // bubble. Until the helper first picks a background the button takes the theme's panel.
    helper.image = root->add<Image>();
    helper.image->frame = engine::FrameStyle::Panel;
    helper.image->color = engine::theme::kPanel;
    const Ref<Node> edges = root->addChild("ButtonEdges");
    helper.buttonEdgesRect = edges->add<RectNode>();
    helper.buttonEdgesRect->setSizeDelta(kButtonSize);
    helper.buttonEdgesImage = edges->add<Image>();
    helper.buttonEdgesImage->raycastTarget = false;
    helper.button = root->add<Button>();
    helper.selectable = helper.button;
    helper.worldSpaceGUI = &gui;
    const Ref<Node> text = root->addChild("Text");
    text->add<RectNode>()->setSizeDelta(kButtonSize - Vec2(2 * kButtonTextInset, 0));
    const Ref<Label> label = text->add<Label>();
    label->wraps = false;
    label->align = engine::Align::Left;
    label->fontSize = kButtonTextSize;
    helper.button->onClick.add([&gui, number] { gui.PressedButtonMouse(number); });
    root->setActive(false);
    gui.ObjectButtonRealList.add(&helper);
    gui.objectButtonLabels.add(label);
    gui.ObjectButtonList.add(makeShared<ObjectButton>());
}

}  // namespace

void buildObjectButtonBubble(WorldSpaceGUI& gui) {
    const Ref<Node> list = gui.objectButtons->addChild("ObjectButtonList");
    // Under the plate of the name, which stands where the list would otherwise begin.
    list->setLocalPosition({0, -kUnderNamePlate, 0});
    for (int number = 1; number <= WorldSpaceGUI::kObjectButtonCount; number++) {
        buildObjectButton(gui, list, number);
    }
    // The phone's touch layout gives the buttons a finger's size whenever the bubble opens.
    if (buildingForPhone()) {
        MobileObjectButtons& touch = *gui.objectButtons->add<MobileObjectButtons>();
        for (int i = 0; i < list->childCount(); ++i) {
            touch.buttons.add(list->childAt(i)->get<RectNode>());
        }
    }
}

void WorldSpaceGUI::ShowObjectButtons(Ref<Node> object, List<std::string>& buttons,
                                      const List<std::string>& buttonsExtra, const List<int>& buttonPrices) {
    if (gc->phoneVersion && gc->chatLog) {
        gc->chatLog->timeUntilHide = kChatHideDelay;
    }
    const Ref<PlayfieldObject> target = playfieldObjectOf(object);
    if (buttons.empty()) {
        if (target) {
            target->StopInteraction();
        }
        return;
    }
    if (!gc->audioHandler->soundsPlayingRecently.contains("OperatingElectronicsSuccess")) {
        gc->audioHandler->Play(agent, "ShowInterface");
    }
    if (const Ref<InvInterface> screen = mainGUI ? mainGUI->invInterface : Ref<InvInterface>()) {
        screen->HideTarget();
        if (screen->draggedInvItem) {
            screen->PutDraggedItemBack();
        }
    }
    for (const Shared<ObjectButton> slot : ObjectButtonList) {
        slot->buttonPrice = 0;
        slot->buttonName.clear();
    }
    openedObjectButtons = true;
    openedObjectButtons2 = true;
    objectButtons->setActive(true);
    ShowObjectNameDisplay();
    if (mainGUI) {
        start(mainGUI->ShowInterfaceAnim("ObjectButtons"));
        start(mainGUI->ShowInterfaceAnim("ObjectNameDisplay"));
    }
    // With one player on the device the bubble jumps to its object at once; with several, it stands under the
    // player's own root and the placement after the frame brings it there.
    if (!gc->localCoop()) {
        const Vec3 at = object->position();
        objectButtons->setPosition({at.x, at.y, 0});
    }
    interactionObject = object;
    if (!buttons.contains("Done")) {
        buttons.add("Done");
    }
    // More keys than the bubble has buttons would index past its last one: the surplus is dropped, "Done" kept last.
    while (buttons.size() > kObjectButtonCount) {
        buttons.removeAt(buttons.size() - 2);
    }
    const bool rawKeys = oneOf(agent->personalObjectButtonsType, {"Kick", "Ban"});
    for (int i = 0; i < buttons.size(); i++) {
        ButtonHelper& helper = *ObjectButtonRealList[i];
        helper.node()->setActive(true);
        helper.justOpened = true;
        if (i == 0) {
            helper.buttonEdgesImage->sprite = helper.edgesNoBottom;
        } else if (i == buttons.size() - 1) {
            helper.buttonEdgesImage->sprite = helper.edgesNoTop;
        } else {
            helper.buttonEdgesImage->sprite = helper.edgesNoTopOrBottom;
        }
        const std::string& key = buttons[i];
        std::string label = rawKeys ? key : gc->nameDB->GetName(key, "Interface");
        if (i < buttonsExtra.size()) {
            label += buttonsExtra[i];
        }
        ObjectButtonList[i]->buttonName = key;
        if (i < buttonPrices.size() && buttonPrices[i] != 0) {
            label += priceText(buttonPrices[i]);
            ObjectButtonList[i]->buttonPrice = buttonPrices[i];
        }
        for (const FixedLabel& fixed : kFixedLabels) {
            if (key == fixed.key) {
                label = platformNotice(fixed.desktopKey, fixed.label);
            }
        }
        objectButtonLabels[i]->text = label;
    }
    timeOnObjectButtons = kPressDelay;
    intObject = object;
    if (target && target->playfieldObjectType == "Agent") {
        stepOutOfHiding(*agent);
    }
    if (mainGUI) {
        mainGUI->curSelected = ObjectButtonRealList[0]->selectable;
        mainGUI->curSelectedChild = 0;
        mainGUI->HideEverything();
    }
}

void WorldSpaceGUI::HideObjectButtons() {
    DialogueBoxHider::ForceDisplay = false;
    if (openedObjectButtons && !dontPlayCloseSound && !closeSoundSilenced()) {
        gc->audioHandler->Play(agent, "HideInterface");
    }
    openedObjectButtons = false;
    if (gc->loadComplete) {
        if (!justClosedObjectButtons) {
            justClosedObjectButtons = true;
            if (mainGUI) {
                start(mainGUI->HideInterfaceAnim("ObjectButtons"));
            }
        }
    } else {
        for (const Ref<ButtonHelper> helper : ObjectButtonRealList) {
            helper->node()->setActive(false);
        }
        objectButtons->setActive(false);
    }
    for (const Shared<ObjectButton> slot : ObjectButtonList) {
        slot->buttonName.clear();
    }
    overInterface = false;
}

void WorldSpaceGUI::RefreshObjectButtons(Ref<PlayfieldObject> myObject) {
    start(RefreshObjectButtons2(myObject), "RefreshObjectButtons2");
}

Routine WorldSpaceGUI::RefreshObjectButtons2(Ref<PlayfieldObject> myObject) {
    const int selectedChild = mainGUI ? mainGUI->curSelectedChild : 0;
    co_await nextFrame();
    for (const Ref<ButtonHelper> helper : ObjectButtonRealList) {
        helper->node()->setActive(false);
    }
    // The talk may have ended in the frame waited for (the talker changed shape, or the floor ended): then there is
    // nobody left to show the buttons to.
    if (!myObject || !myObject->interactingAgent) {
        co_return;
    }
    myObject->DetermineButtons();
    if (myObject->buttonsBeforePush <= 2 && myObject->objectName() != "Elevator") {
        myObject->StopInteraction();
        co_return;
    }
    myObject->ShowObjectButtons();
    if (mainGUI && selectedChild < ObjectButtonRealList.size()) {
        mainGUI->curSelected = ObjectButtonRealList[selectedChild]->selectable;
        mainGUI->curSelectedChild = selectedChild;
    }
}

void WorldSpaceGUI::PressedButton(int buttonNum) {
    if (buttonNum < 1 || buttonNum > ObjectButtonList.size()) {
        return;
    }
    const ObjectButton& pressed = *ObjectButtonList[buttonNum - 1];
    // Closing the bubble empties every key, while its buttons stay on screen until they have slid out. A click on one
    // of them then presses nothing: the interaction is over, and no tool use may be taken for it.
    if (pressed.buttonName.empty()) {
        return;
    }
    const Ref<PlayfieldObject> target = playfieldObjectOf(interactionObject);
    if (target) {
        target->buttonsBeforePush = target->buttons.size();
    }
    if (pressed.buttonName != "Done" && pressed.buttonName != "Open") {
        stepOutOfHiding(*agent);
        const Shared<InvItem> tool = agent->interactingUsingItem;
        if (tool && !tool->invItemName.empty() && target && pressed.buttonName != "ReadEmail" &&
            !target->hackingToolUsed) {
            if (tool->database) {
                tool->database->SubtractFromItemCount(tool, 1);
                target->hackingToolUsed = true;
            } else {
                agent->interactingUsingItem = {};
            }
        }
    }
    if ((mainGUI && mainGUI->interfaceAnimPlaying) || !target) {
        return;
    }
    // The call may end the interaction and clear the slot, so the key and price are copied first.
    const std::string key = pressed.buttonName;
    const int price = pressed.buttonPrice;
    if (price != 0) {
        target->PressedButton(key, price);
    } else {
        target->PressedButton(key);
    }
    overInterface = false;
}

void WorldSpaceGUI::PressedButtonMouse(int buttonNum) {
    PlayerControl& control = *gc->playerControl;
    const auto submitted = [&control](int player) {
        const engine::InputPlayer* input = control.mappedPlayer[player - 1];
        return input != nullptr && input->buttonDown("UISubmit");
    };
    if (!control.mouseButtonUp(0)) {
        if (gc->coopMode && submitted(2)) {
            return;
        }
        if (gc->fourPlayerMode && (submitted(2) || submitted(3) || submitted(4))) {
            return;
        }
    }
    PressedButton(buttonNum);
}

bool WorldSpaceGUI::RightClickWorldSpaceGUI() {
    if (!gc->playerControl->mouseButtonDown(1) || !agent || agent->controllerType != "Keyboard" ||
        anyQuestSheetOpen() || !openedObjectButtons) {
        return false;
    }
    gc->mainGUI->invInterface->justPressedAttackOnInterface = true;
    if (const Ref<PlayfieldObject> target = playfieldObjectOf(interactionObject)) {
        target->StopInteraction();
    }
    return true;
}

void WorldSpaceGUI::EnteredButton(int buttonNum) {
    if ((mainGUI && mainGUI->interfaceAnimPlaying) || buttonNum < 1 || buttonNum > ObjectButtonList.size()) {
        return;
    }
    if (const Ref<PlayfieldObject> target = playfieldObjectOf(interactionObject)) {
        target->EnteredButton(ObjectButtonList[buttonNum - 1]->buttonName);
    }
}

}  // namespace gorvanth
