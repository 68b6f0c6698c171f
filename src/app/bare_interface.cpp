#include "app/bare_interface.h"

#include "agents/movement.h"
#include "camera/camera_script.h"
#include "camera/pause_free_camera.h"
#include "core/timer.h"
#include "effects/buff_display.h"
#include "effects/special_ability_indicator.h"
#include "effects/status_effect_display.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/money_slot.h"
#include "hud/inventory/slot_drag_joy.h"
#include "hud/inventory/slot_drag_layer.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/clock.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/widgets/fps_counter.h"
#include "hud/widgets/health_bar.h"
#include "hud/widgets/hold_to_suicide.h"
#include "hud/widgets/minimap.h"
#include "hud/widgets/on_screen_log.h"
#include "hud/widgets/skill_bar.h"
#include "hud/world_space_gui.h"
#include "input/target.h"
#include "input/target_box.h"
#include "input/target_image.h"
#include "items/equipped_item_slot.h"
#include "level/set_seed.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/screens/big_image.h"
#include "menus/screens/big_message.h"
#include "menus/screens/character_sheet.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/fader.h"
#include "menus/screens/pro_tip.h"
#include "menus/screens/stats_screen.h"
#include "menus/screens/version_manager.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/mobile_lan_host_info.h"
#include "quests/quest_slot_big.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {

namespace {

/// The split views' dividers lie over the views and under every panel and the touch controls, which would otherwise
/// vanish under the cover of the quarter that no one plays.
constexpr int kDividerSortingOrder = -2;

/// The states that the level loader and the level change play; the end of a fade-out carries the change on.
/// The overlay's black, from clear to covering the screen. The curtains' clips are slowed down to half a second.
const ClipSet kFaderClips{
    Clip("FadedIn").alpha({0}),
    Clip("FadedOut").alpha({1}),
    Clip("FadeIn", 1).alpha({1, 0}).eventAtEnd("FadedIn"),
    Clip("FadeOut", 1).alpha({0, 1}).eventAtEnd("FadedOut"),
    Clip("FadeInFake", 1.25f).alpha({1, 0}).eventAtEnd("FadedIn"),
    Clip("FadeOutFake", 1.25f).alpha({0, 1}).eventAtEnd("FadedOut"),
    Clip("FadeSplit", 0.3f).alpha({0, 1, 0}),
    // The skip of a cut scene: black, the skip once it is covered, and clear again.
    Clip("FadeCutscene", 1).alpha({0, 1, 1, 0}).event(0.5f, "SkipCinematic").eventAtEnd("FadedIn"),
    // A streaming world's move: the speed of 3.5 makes these about a third of a second.
    Clip("FadeInStreaming", 1).alpha({1, 0}).eventAtEnd("FadedInStreaming"),
    Clip("FadeOutStreaming", 1).alpha({0, 1}).eventAtEnd("FadedOutStreaming"),
};

/// A closed panel under the parent, with its component.
template <class T>
Ref<T> addPanel(Ref<Node> parent, std::string name) {
    const Ref<Node> node = parent->addChild(std::move(name));
    const Ref<T> panel = node->add<T>();
    node->setActive(false);
    return panel;
}

/// Player 1's panels hold the one character select screen, laid out by its template where there is one. It is
/// awake from the start, with its canvas off, since it builds its list of characters as it is created.
Ref<CharacterSelect> addCharacterSelect(Ref<Node> root) {
    const Template* layout = Template::find("CharacterSelectMenu");
    if (root->name != "MainGUI" || layout == nullptr) {
        return addPanel<CharacterSelect>(root, "CharacterSelectMenu");
    }
    const Ref<Node> node = root->addChild("CharacterSelectMenu");
    layout->buildInto(node);
    return node->get<CharacterSelect>();
}

/// World units per unit of a world-space canvas.
constexpr float kCanvasUnit = 0.01F;

/// A holder of world-space widgets that keep a scale of 1 of their own: it turns their canvas units into the world's.
Ref<Node> addCanvasNest(Ref<Node> parent, std::string name) {
    const Ref<Node> nest = parent->addChild(std::move(name));
    nest->setLocalScale({kCanvasUnit, kCanvasUnit, 1});
    return nest;
}

template <class T>
Ref<T> addPart(Ref<Node> parent, std::string name) {
    return parent->addChild(std::move(name))->add<T>();
}

/// The column of the first three mission slots, at the sheet's right; the fourth is placed on opening.
constexpr float kQuestSlotX = 681;
constexpr float kQuestSlotTop = 445;
constexpr float kQuestSlotStep = 120;
constexpr float kBigQuestTop = 87;

/// The sheet's four mission slots, coloured by their place; the last takes a mission that someone offers.
void addBareQuestSlots(QuestSheet& sheet) {
    static const char* const kSlotColors[] = {"Red", "Blue", "Magenta", "Yellow"};
    for (int i = 0; i < QuestSheet::numQuestSlots; ++i) {
        const Ref<Node> node = sheet.node()->addChild("QuestSlot" + std::to_string(i + 1));
        buildQuestSlot(node);
        if (i < QuestSheet::numQuestSlots - 1) {
            node->setLocalPosition({kQuestSlotX, kQuestSlotTop - kQuestSlotStep * static_cast<float>(i), 0});
        }
        const Ref<QuestSlot> slot = node->get<QuestSlot>();
        slot->slotColor = kSlotColors[i];
        sheet.questSlot[i] = slot;
    }
    sheet.lineObjectNest = sheet.node()->addChild("LineObjectNest");
    buildQuestSheet(sheet.node());
    sheet.questSlotBig = buildQuestSlotBig(sheet.node());
    // Where the optional slot stands when the player has no big quest; with one it moves below the panel.
    sheet.questSlotBig->node()->setLocalPosition({kQuestSlotX, kBigQuestTop, 0});
}

}  // namespace

void buildBareMainGUI(Ref<Node> root) {
    MainGUI& gui = *root->add<MainGUI>();
    gui.safArea = root->addChild("SafeArea");
    gui.safLeftBottom = gui.safArea->addChild("LeftBottom");

    gui.invInterface = addPanel<InvInterface>(gui.safLeftBottom, "Inventory");
    gui.inventory = gui.invInterface->node();
    gui.invInterface->mainGUI = root->get<MainGUI>();
    gui.invInterface->selectionBoxMainTr = gui.inventory->addChild("SelectionBoxMain");
    gui.invInterface->selectionBoxMainCanvas = gui.invInterface->selectionBoxMainTr->add<Canvas>();
    gui.characterSheetScript = addPanel<CharacterSheet>(root, "CharacterSheet");
    gui.questSheetScript = addPanel<QuestSheet>(root, "QuestSheet");
    addBareQuestSlots(*gui.questSheetScript);
    gui.bigImageScript = addPanel<BigImage>(root, "BigImage");
    gui.setSeedScript = addPanel<SetSeed>(root, "SetSeed");
    gui.bigMessageScript = addPanel<BigMessage>(root, "BigMessage");
    gui.creditsListScript = addPanel<CreditsList>(root, "CreditsList");
    gui.arcadeGUIScript = addPanel<ArcadeGUI>(root, "ArcadeGUI");
    gui.statsScreenScript = addPanel<StatsScreen>(root, "StatsScreen");
    // Every player picks a character on their own panels.
    gui.characterSelectScript = addCharacterSelect(root);
    gui.characterCreationScript = addPanel<CharacterCreation>(root, "CharacterCreation");
    gui.characterSelect = gui.characterSelectScript->node();
    gui.characterCreation = gui.characterCreationScript->node();
    gui.scrollingMenuScript = addPanel<ScrollingMenu>(root, "ScrollingMenu");
    gui.scrollingMenuPersonalScript = addPanel<ScrollingMenu>(root, "ScrollingMenuPersonal");
    gui.dialogueBoxScript = addPanel<gorvanth::DialogueBox>(root, "DialogueBoxOld");
    gui.dialogueBoxOld = gui.dialogueBoxScript->node();
    gui.dialogueBoxMobile = addPanel<gorvanth::DialogueBox>(gui.safArea, "DialogueBoxMobile")->node();
    for (const auto& [node, script] : {std::pair{&gui.characterSheet, gui.characterSheetScript->node()},
                                       {&gui.questSheet, gui.questSheetScript->node()},
                                       {&gui.bigImage, gui.bigImageScript->node()},
                                       {&gui.setSeed, gui.setSeedScript->node()},
                                       {&gui.bigMessage, gui.bigMessageScript->node()},
                                       {&gui.creditsList, gui.creditsListScript->node()},
                                       {&gui.arcadeGUI, gui.arcadeGUIScript->node()},
                                       {&gui.statsScreen, gui.statsScreenScript->node()},
                                       {&gui.scrollingMenu, gui.scrollingMenuScript->node()},
                                       {&gui.scrollingMenuPersonal, gui.scrollingMenuPersonalScript->node()}}) {
        *node = script;
    }

    gui.faderReal = addPart<Fader>(root, "Fader");
    gui.fader = gui.faderReal->node();
    // Over the panels, the displays and the touch controls; the dialogue box, the curtains, the menus and the
    // loading screen lie over it.
    const Ref<Canvas> faderCanvas = gui.fader->add<Canvas>();
    faderCanvas->overrideSorting = true;
    faderCanvas->sortingOrder = hud_order::kFader;
    gui.fader->add<RectNode>()->setAnchors({0, 0}, {1, 1});
    // The black is the group's: its clips fade the group. Until the screen first comes clear, the pointer reaches
    // nothing below it.
    gui.fader->add<Image>()->color = Color(0, 0, 0, 1);
    gui.fader->add<CanvasGroup>()->alpha = 0;
    const Ref<Animator> faderAnimator = gui.fader->add<Animator>();
    faderAnimator->setClips(kFaderClips);
    // The curtains close on a stopped game.
    faderAnimator->unscaledTime = true;
    addPart<FPSCounter>(root, "FPSCounter");
    const Ref<Timer> timer = addPart<Timer>(root, "Timer");
    timer->tr = timer->node();
    timer->myText = timer->node()->add<Label>();
    buildChatlog(addPart<Chatlog>(root, "Chatlog")->node());
    buildChatlog(addPart<Chatlog>(gui.safArea, "Chatlog Mobile")->node());
    // Shown once a LAN game's level has come up; it stays empty for anyone but the phone's host.
    const Ref<Label> lanHostText = addPart<Label>(gui.safArea, "MobileLanHostInfo");
    lanHostText->node()->setActive(false);
    lanHostText->node()->add<MobileLanHostInfo>()->_info_text = lanHostText;
    buildQuestNotification(addPart<QuestNotification>(root, "QuestNotification")->node());
    gui.proTip = addPart<ProTip>(root, "ProTip");
    buildProTip(gui.proTip);
    addPart<Clock>(root, "Clock");
    addPart<Label>(root, "DailyRunText");
    addPart<Label>(root, "VersionText")->node()->add<VersionText>();
    addPart<Label>(root, "VersionText2");
    buildInventoryScreen(root);
    buildSplitScreenViews(root);
    // Player 1's fingers drag the backpack's items about, and so does a pad on the phone.
    if (root->name == "MainGUI") {
        buildSlotDragLayer(root);
        buildSlotDragJoy(root);
        buildHoldToSuicide(root);
        buildOnScreenLog(root);
    }
}

void buildBareNonClickableGUI(Ref<Node> root) {
    root->add<NonClickableGUI>()->go = root;
    const Ref<Node> safeArea = root->addChild("SafeArea");
    addPart<HealthBar>(root, "HealthBar");
    addPart<SkillBar>(root, "SkillBar");
    const Ref<BuffDisplay> buffs = addPart<BuffDisplay>(root, "BuffDisplay");
    buffs->moneySlot = addPart<MoneySlot>(buffs->node(), "MoneySlot");
    buffs->weaponSlot = addPart<EquippedItemSlot>(buffs->node(), "WeaponSlot");
    // Player 1's displays stand in the safe area, the others' straight on the root.
    const Ref<Node> displays = root->name == "NonClickableGUI" ? safeArea : root;
    addPart<StatusEffectDisplay>(displays, "StatusEffectDisplay");
    addPart<StatusEffectDisplay>(displays, "TraitDisplay");
    buildMinimapPicture(*addPart<Minimap>(root, "Minimap"), false);
    buildMinimapPicture(*addPanel<Minimap>(root, "MinimapBig"), true);
}

void buildBareNuggetDisplay(Ref<Node> root) {
    root->add<NonClickableGUI>()->go = root;
}

void buildBareWorldSpaceGUI(Ref<Node> root) {
    WorldSpaceGUI& gui = *root->add<WorldSpaceGUI>();
    gui.go = root;
    gui.tr = root;
    const Ref<Node> scaler = root->addChild("Scaler");
    gui.objectButtons = scaler->addChild("ObjectButtons");
    buildObjectButtonBubble(gui);
    buildChestViews(gui, scaler);
    buildInventoryWorldParts(root);
    gui.objectNameDisplay = scaler->addChild("ObjectNameDisplay");
    scaler->addChild("WeaponSelection");
    gui.talkTextNest = root->addChild("TalkTextNest");
    gui.statusEffectTextNest = addCanvasNest(root, "StatusEffectTextNest");
    gui.stateIndicatorNest = addCanvasNest(root, "StateIndicatorNest");
    buildWorldSpaceGUIParts(gui);
}

/// A player's own world-space interface: the marker of its special ability's target and, in co-op, its object labels,
/// its operating bar and the bubble and name display that move here. In split screen only that player's view draws it.
void buildBareWorldSpaceGUIP(Ref<Node> root) {
    const Ref<Node> scaler = root->addChild("Scaler");
    scaler->addChild("ObjectInfoNest");
    scaler->addChild("OperatingBarNest");
    buildSpecialAbilityIndicator(scaler);
}

void buildBareWorldSpaceGUIMain(Ref<Node> root) {
    root->addChild("Scaler")->addChild("OperatingBarNest");
    root->addChild("QuestMarkerNest");
    for (const char* nest : {"AgentHealthBarNest", "PlayerIndicatorNest"}) {
        addCanvasNest(root, nest);
    }
}

void buildBareCameraContainer(Ref<Node> root) {
    // "Camera" in "CameraContainer", "CameraS1" in "CameraContainerS1" and so on.
    const std::string suffix = root->name.substr(std::string_view("CameraContainer").size());
    const Ref<Node> view = root->addChild("Camera" + suffix, {0, 0, -10});
    const Ref<Camera> camera = view->add<Camera>();
    CameraScript& script = *view->add<CameraScript>();
    script.tr = view;
    script.containerTr = root;
    script.originalCamera = camera;
    script.actualCamera = camera;
    // Only the shared view is on until the split screen takes over.
    view->setActive(root->name == "CameraContainer");
    if (root->name == "CameraContainer") {
        view->add<PauseFreeCamera>()->cameraScriptToDisable = {&script};
    }
    root->addChild("ShakeHelper");
    // The look-at helpers stand apart, since the container moves after them.
    for (const std::string helper : {"CameraHelper", "CameraBumpHelper"}) {
        Node::create(helper + suffix)->add<Movement>();
    }
}

void buildBareTarget(Ref<Node> root) {
    root->add<Target>()->tr = root;
}

/// The bars between split views, and the cover of the quarter that no one plays when three share the screen. They
/// fill the gaps the views leave between them, and the cameras switch them on and off.
void buildBareDividers(Ref<Node> root) {
    root->add<Canvas>()->sortingOrder = kDividerSortingOrder;
    root->add<RectNode>()->setAnchors({0, 0}, {1, 1});
    const Color dark(0.06F, 0.06F, 0.08F, 1);
    const auto cover = [&](const char* name, Vec2 min, Vec2 max) {
        const Ref<Node> node = root->addChild(name);
        const Ref<RectNode> rect = node->add<RectNode>();
        rect->setAnchors(min, max);
        rect->setSizeDelta({0, 0});
        const Ref<Image> image = node->add<Image>();
        image->color = dark;
        image->raycastTarget = false;
        image->setEnabled(false);
    };
    cover("Divider", {0.495F, 0}, {0.505F, 1});
    cover("Divider2", {0, 0.495F}, {1, 0.505F});
    cover("Player4Blocker", {0.5F, 0}, {1, 0.5F});
}

void buildBareTargetImage(Ref<Node> root) {
    TargetImage& image = *root->add<TargetImage>();
    image.tr = root;
    image.spr = root->addChild("Image")->add<SpriteRenderer>();
    // The reticles' pictures, each player's own among them, are interface sprites.
    image.spr->setCollection(Sprites::collection("Interface"));
    image.spr->setEnabled(false);
    // The aiming reticle finds what lies under it; the throw reticle only shows where a throw lands.
    if (!root->name.starts_with("TargetImageThrow")) {
        root->add<TargetBox>();
    }
}

}  // namespace gorvanth
