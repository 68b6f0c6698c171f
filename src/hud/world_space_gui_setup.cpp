// Binding a world-space GUI to its player at each level start, finding the nests and scalers it works with, and the
// two ways of closing everything on it.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "effects/special_ability_indicator.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box_hider.h"
#include "hud/world_space_gui.h"
#include "menus/lists/button_helper.h"
#include "world/objects/object_button.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

/// The size that an interaction helper's reach returns to when an interaction is over.
constexpr Vec2 kIdleReach{0.98F, 0.98F};

// Roots are tried in scene order, and a root's own name is tested before its descendants, so the
// first match wins when a name occurs twice. No match gives an empty ref, which callers store as
// it is.
Ref<Node> findInScene(std::string_view name) {
    for (const Ref<Node> root : rootNodes()) {
        if (root->name == name) {
            return root;
        }
        if (const Ref<Node> found = root->findDeep(name)) {
            return found;
        }
    }
    return {};
}

// An empty ref passes through this helper and the ones below, so a chain such as
// childOf(firstChild(chest), "PanelEdges") ends in an empty ref when a link is absent. Callers
// test just the end of the chain.
Ref<Node> scalerOf(Ref<Node> root) {
    return root ? root->find("Scaler") : Ref<Node>();
}

Ref<Node> childOf(Ref<Node> parent, std::string_view name) {
    return parent ? parent->find(name) : Ref<Node>();
}

Ref<Node> firstChild(Ref<Node> parent) {
    return parent && parent->childCount() > 0 ? parent->childAt(0) : Ref<Node>();
}

Ref<PlayfieldObject> playfieldObjectOf(Ref<Node> object) {
    return object ? object->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

/// Player 1 is the first in the scene's list, the others follow by number.
Ref<Node> playerScaler(int number) {
    // The roots are read from gc at each call. Number 1 takes index 0 and number 4 takes index 3;
    // 0 or 5 gives an empty ref.
    const Ref<Node> roots[] = {gc->worldSpaceGUIP1Tr, gc->worldSpaceGUIP2Tr, gc->worldSpaceGUIP3Tr,
                               gc->worldSpaceGUIP4Tr};
    return number >= 1 && number <= 4 ? scalerOf(roots[number - 1]) : Ref<Node>();
}

Ref<SpecialAbilityIndicator> indicatorUnder(Ref<Node> scaler) {
    const Ref<Node> node = childOf(scaler, "SpecialAbilityIndicator");
    return node ? node->get<SpecialAbilityIndicator>() : Ref<SpecialAbilityIndicator>();
}

void switchCanvas(Ref<Node> panel, bool enabled) {
    const Ref<Canvas> canvas = panel ? panel->get<Canvas>() : Ref<Canvas>();
    if (canvas) {
        canvas->setEnabled(enabled);
        // Disabling also clears raycasts. Enabling keeps the value the canvas had, so this call
        // never turns raycasts on by itself.
        canvas->raycasts = enabled && canvas->raycasts;
    }
}

/// The local positions of the chest view and the NPC view on a player's own screen, by mode and player.
struct SplitViewPlace {
    bool fourPlayers;
    int player;
    Vec3 chest;
    Vec3 npcChest;
};

// A row is chosen by the pair of mode and player. Player 3 without four-player mode matches no
// row, and his views then keep the positions they have.
constexpr SplitViewPlace kSplitViewPlaces[] = {
    {false, 1, {-400, -200, 0}, {-276, -200, 0}}, {false, 2, {-568, -200, 0}, {-648, -200, 0}},
    {true, 1, {-752, 84, 0}, {-716, 84, 0}},      {true, 2, {-212, 84, 0}, {-178, 84, 0}},
    {true, 3, {-1712, -58, 0}, {-1676, -106, 0}}, {true, 4, {-212, -58, 0}, {-178, -106, 0}},
};
// Applied to the inner panels, Chest2 and NPCChest2, not to the views' roots, so the positions in
// the table above are not scaled with them.
constexpr Vec3 kFourPlayerViewScale{0.9F, 0.9F, 1};

/// Colours by player of the name display's edges and plate, and of the views' edges. Empty keeps the scene's.
struct PlayerColors {
    std::optional<Color> nameEdges;
    std::optional<Color> nameBackground;
    std::optional<Color> viewEdges;
};

// Row 0 belongs to player 1. He has no name colours of his own, and player 2 has none for the view
// edges; paint() skips those.
const PlayerColors kPlayerColors[] = {
    {{}, {}, Color::bytes(77, 159, 255, 255)},
    {Color::bytes(77, 255, 122, 255), Color::bytes(0, 64, 24, 192), {}},
    {Color::bytes(238, 77, 255, 255), Color::bytes(60, 0, 64, 192), Color::bytes(255, 77, 147, 255)},
    {Color::bytes(255, 206, 77, 255), Color::bytes(64, 49, 0, 192), Color::bytes(255, 199, 77, 255)},
};

// A number outside 1 to 4 takes the nearest row: 0 gives player 1's colours, 7 gives player 4's.
// The reference therefore always points into the table.
const PlayerColors& colorsOf(int player) {
    return kPlayerColors[std::clamp(player, 1, 4) - 1];
}

void paint(Ref<Image> image, const std::optional<Color>& color) {
    if (image && color) {
        image->color = *color;
    }
}

Ref<Image> imageUnder(Ref<Node> parent, std::string_view name) {
    const Ref<Node> node = childOf(parent, name);
    return node ? node->get<Image>() : Ref<Image>();
}

/// The agent that a GUI serves in two-player mode, by the order in which it woke.
Ref<Agent> coopAgentByWakeOrder(int id) {
    // The first GUI to wake has id 0 and serves playerAgent2; the second has id 1 and serves
    // playerAgent. A fifth gets an empty ref, and RealStart then falls back to gc->playerAgent.
    const Ref<Agent> byOrder[] = {gc->playerAgent2, gc->playerAgent, gc->playerAgent3, gc->playerAgent4};
    return id >= 0 && id < 4 ? byOrder[id] : Ref<Agent>();
}

/// Closes the views that the player has open. One that is closed is left alone: closing it again would take away the
/// player's choice on his own open panels, and what he is dealing with.
void closeContainersOf(Ref<Agent> player) {
    if (!player || !player->worldSpaceGUI) {
        return;
    }
    // The open flags are read from the player's own GUI, which need not be the one whose method is
    // running.
    WorldSpaceGUI& gui = *player->worldSpaceGUI;
    if (gui.openedChest) {
        gui.HideChest(player);
    }
    if (gui.openedNPCChest) {
        gui.HideNPCChest(player);
    }
}

/// The other local players' views close whatever this player's interaction does.
void closeOtherPlayersContainers() {
    // gc->playerAgent is left out because both callers deal with his views themselves before they
    // come here.
    if (gc->localCoop()) {
        closeContainersOf(gc->playerAgent2);
    }
    if (gc->fourPlayerMode) {
        closeContainersOf(gc->playerAgent3);
        closeContainersOf(gc->playerAgent4);
    }
}

}  // namespace

// The order of the steps matters. The agent decides which bubble and name are taken, the scalers
// must be known before player 1's indicator is looked up, and the split-screen link sets the
// mainGUI from which moveViewsToOwnScreen takes its views.
void WorldSpaceGUI::RealAwake() {
    // The id is the count before the increment, so the first GUI gets 0, as the table in
    // coopAgentByWakeOrder expects.
    worldSpaceGUIID = gc->worldSpaceGUICount++;
    if (gc->coopMode) {
        agent = coopAgentByWakeOrder(worldSpaceGUIID);
    }
    findNests();
    findOwnViews();
    findBubbleAndNameDisplay();
    findScalers();
    // The test for an agent comes first because two empty refs could also compare equal.
    if (agent && agent == gc->playerAgent) {
        agent->specialAbilityIndicator = indicatorUnder(worldSpaceGUIP1ScalerTR);
    }
    if (gc->localCoop()) {
        linkSplitScreenPlayer();
        moveViewsToOwnScreen();
    }
    // Called outside the split-screen condition on purpose: with one local player it is the step
    // that switches the screen copies of the chest views off.
    switchSplitScreenViews();
    startingInfo = findInScene("StartingInfo");
    startingInfo2 = findInScene("StartingInfo2");
    tr = node();
    // A player's own view on a split screen gets its take-all button as the shared view has one.
    if (gc->localCoop() && chest2 && !childOf(chest2, "TakeAllButton")) {
        buildTakeAllButton(*this, chest2);
    }
    // Looked up after the build above, so a button just made is found when chest2 is the first
    // child of chest.
    if (const Ref<Node> takeAll = childOf(firstChild(chest), "TakeAllButton")) {
        takeAllButton = takeAll->get<Button>();
    }
    // Without an agent the views are painted as player 1's.
    const int player = agent ? agent->isPlayer : 1;
    paint(imageUnder(firstChild(chest), "PanelEdges"), colorsOf(player).viewEdges);
    paint(imageUnder(firstChild(npcChest), "PanelEdges"), colorsOf(player).viewEdges);
}

// The short form of RealAwake: it draws its id from the same counter, so both forms share one wake
// order, but it finds no nodes. worldSpaceGUIP1ScalerTR must already be set, or player 1's
// indicator becomes empty.
void WorldSpaceGUI::RealAwakeB() {
    worldSpaceGUIID = gc->worldSpaceGUICount++;
    if (gc->coopMode) {
        agent = coopAgentByWakeOrder(worldSpaceGUIID);
    }
    if (agent && agent == gc->playerAgent) {
        agent->specialAbilityIndicator = indicatorUnder(worldSpaceGUIP1ScalerTR);
    }
    if (gc->localCoop()) {
        linkSplitScreenPlayer();
    }
}

void WorldSpaceGUI::findNests() {
    statusEffectTextNest = findInScene("StatusEffectTextNest");
    talkTextNest = findInScene("TalkTextNest");
    // The nest under the main GUI's scaler is preferred, since a search of the whole scene by name
    // could meet another node called the same first.
    objectInfoNest = childOf(scalerOf(gc->worldSpaceGUIMainTr), "ObjectInfoNest");
    if (!objectInfoNest) {
        objectInfoNest = findInScene("ObjectInfoNest");
    }
    stateIndicatorNest = findInScene("StateIndicatorNest");
    questMarkerTextNest = findInScene("QuestMarkerTextNest");
    agentHealthBarNest = findInScene("AgentHealthBarNest");
    operatingBarNest = findInScene("OperatingBarNest");
    playerIndicatorNest = findInScene("PlayerIndicatorNest");
}

// These are the views in the world. On a split screen moveViewsToOwnScreen later replaces the
// chest, NPC and use-on fields with the copies on the player's screen.
void WorldSpaceGUI::findOwnViews() {
    const Ref<Node> scaler = scalerOf(node());
    chest = childOf(scaler, "Chest");
    chest2 = childOf(chest, "Chest2");
    npcChest = childOf(scaler, "NPCChest");
    npcChest2 = childOf(npcChest, "NPCChest2");
    useOn = childOf(scaler, "UseOn");
    const Ref<Node> nameDisplay = childOf(scaler, "ObjectNameDisplay");
    chest2t = childOf(nameDisplay, "c2");
    npcChest2t = childOf(nameDisplay, "nc2");
    // On a split screen useOn must still hold the world node here, because moveViewsToOwnScreen
    // deactivates that node before it takes the screen's copy.
    if (!gc->localCoop() && agent && agent->mainGUI) {
        if (const Ref<Node> ownScreenUseOn = childOf(childOf(agent->mainGUI->node(), "2Player"), "UseOn")) {
            useOn = ownScreenUseOn;
        }
    }
}

void WorldSpaceGUI::findBubbleAndNameDisplay() {
    const int player = agent ? agent->isPlayer : 1;
    const Ref<Node> bubbles[] = {gc->objectButtonsGO, gc->objectButtonsGO2, gc->objectButtonsGO3, gc->objectButtonsGO4};
    const Ref<Node> names[] = {gc->objectNameDisplayGO, gc->objectNameDisplayGO2, gc->objectNameDisplayGO3,
                               gc->objectNameDisplayGO4};
    if (player >= 1 && player <= 4) {
        // An empty entry in gc keeps the node the field already holds. A player number outside 1
        // to 4 changes neither field.
        objectButtons = bubbles[player - 1] ? bubbles[player - 1] : objectButtons;
        objectNameDisplay = names[player - 1] ? names[player - 1] : objectNameDisplay;
    }
    if (gc->localCoop()) {
        // A scene without a player's own root leaves the bubble and the name where they are.
        if (const Ref<Node> own = playerScaler(player)) {
            // The loop changes the nodes' parent, not the fields. Keep::Local preserves their
            // offsets, now measured from the player's own scaler, and the whole subtree takes that
            // scaler's layer.
            for (const Ref<Node> moved : {objectButtons, objectNameDisplay}) {
                if (moved) {
                    moved->setParent(own, Keep::Local);
                    moved->setLayerRecursively(own->layer());
                }
            }
        }
    }
    // The plate is recognised by its place as first child, which is why the template moves it to
    // the front of its siblings. Without one, the text, background and edge fields stay as they
    // were.
    const Ref<Node> plate = firstChild(objectNameDisplay);
    if (!plate) {
        return;
    }
    // Inactive nodes are included, so the label is found even while the name display is switched
    // off.
    objectNameDisplayText = plate->getInChildren<Label>(engine::Inactive::Include);
    objectNameDisplayTextRect = objectNameDisplayText ? objectNameDisplayText->rectNode() : Ref<RectNode>();
    const Ref<Node> background = plate->find("Background");
    const Ref<Node> edges = plate->find("PanelEdges");
    objectNameDisplayBackgroundRect = background ? background->get<RectNode>() : Ref<RectNode>();
    objectNameDisplayBackgroundImage = background ? background->get<Image>() : Ref<Image>();
    objectNameDisplayPanelEdgesRect = edges ? edges->get<RectNode>() : Ref<RectNode>();
    objectNameDisplayPanelEdgesImage = edges ? edges->get<Image>() : Ref<Image>();
}

// A player without a root in gc gets an empty scaler, which the lookups through childOf accept.
void WorldSpaceGUI::findScalers() {
    worldSpaceGUIScalerTR = scalerOf(node());
    worldSpaceGUIMainScalerTR = scalerOf(gc->worldSpaceGUIMainTr);
    worldSpaceGUIP1ScalerTR = playerScaler(1);
    worldSpaceGUIP2ScalerTR = playerScaler(2);
    worldSpaceGUIP3ScalerTR = playerScaler(3);
    worldSpaceGUIP4ScalerTR = playerScaler(4);
    worldSpaceGUIAltScalerTR = scalerOf(gc->worldSpaceGUIAltTr);
    if (gc->phoneVersion && gc->mainGUI) {
        objectButtonBottomTR = gc->mainGUI->node()->findDeep("ObjectButtonBottom");
    }
}

void WorldSpaceGUI::linkSplitScreenPlayer() {
    if (!agent) {
        return;
    }
    // Player 1's MainGUI is looked up by its node's name, while the other players' come from gc.
    if (agent == gc->playerAgent) {
        if (const Ref<Node> first = findInScene("MainGUI")) {
            agent->mainGUI = first->get<MainGUI>();
        }
        return;
    }
    const Ref<Agent> others[] = {gc->playerAgent2, gc->playerAgent3, gc->playerAgent4};
    const Ref<MainGUI> guis[] = {gc->mainGUI2, gc->mainGUI3, gc->mainGUI4};
    for (int i = 0; i < 3; ++i) {
        if (agent == others[i]) {
            agent->mainGUI = guis[i];
            // Index 0 stands for player 2, hence the 2 added: at i = 1 the agent is playerAgent3,
            // the GUI mainGUI3 and the scaler that of player 3.
            agent->specialAbilityIndicator = indicatorUnder(playerScaler(i + 2));
        }
    }
}

/// With several players on one device, the views stand on each player's own screen instead of in the world.
void WorldSpaceGUI::moveViewsToOwnScreen() {
    // The world canvases must go dark while the fields still point at them; a few lines down the
    // fields move to the screen's copies. The bubble's field is not moved.
    for (const Ref<Node> own : {chest, npcChest, objectButtons}) {
        switchCanvas(own, false);
    }
    switchCanvas(objectNameDisplay, false);
    if (useOn) {
        useOn->setActive(false);
    }
    // Without a "2Player" group the fields keep the world views, whose canvases are already off by
    // now.
    const Ref<Node> split = agent && agent->mainGUI ? childOf(agent->mainGUI->node(), "2Player") : Ref<Node>();
    if (!split) {
        return;
    }
    chest = childOf(split, "Chest");
    npcChest = childOf(split, "NPCChest");
    useOn = childOf(split, "UseOn");
    chest2 = childOf(chest, "Chest2");
    npcChest2 = childOf(npcChest, "NPCChest2");
    for (const SplitViewPlace& place : kSplitViewPlaces) {
        // At most one row passes. In four-player mode player 2 gets his chest at (-212, 84) and
        // his NPC view at (-178, 84); with two players he gets (-568, -200) and (-648, -200).
        if (place.fourPlayers != gc->fourPlayerMode || place.player != agent->isPlayer) {
            continue;
        }
        if (gc->fourPlayerMode) {
            for (const Ref<Node> panel : {chest2, npcChest2}) {
                if (panel) {
                    panel->setLocalScale(kFourPlayerViewScale);
                }
            }
        }
        if (chest) {
            chest->setLocalPosition(place.chest);
        }
        if (npcChest) {
            npcChest->setLocalPosition(place.npcChest);
        }
    }
    // The screen's copy of the bubble is switched off because objectButtons goes on pointing at
    // the bubble under the player's scaler.
    if (const Ref<Node> splitBubble = childOf(split, "ObjectButtons")) {
        splitBubble->setActive(false);
    }
    paint(objectNameDisplayPanelEdgesImage, colorsOf(agent->isPlayer).nameEdges);
    paint(objectNameDisplayBackgroundImage, colorsOf(agent->isPlayer).nameBackground);
}

void WorldSpaceGUI::switchSplitScreenViews() {
    const Ref<Node> split = agent && agent->mainGUI ? childOf(agent->mainGUI->node(), "2Player") : Ref<Node>();
    if (!split) {
        return;
    }
    for (const char* view : {"Chest", "NPCChest"}) {
        if (const Ref<Node> found = split->find(view)) {
            found->setActive(gc->localCoop());
        }
    }
    // Off in both modes. useOn may point at this very node by now, so it starts inactive.
    for (const char* view : {"UseOn", "ObjectButtons"}) {
        if (const Ref<Node> found = split->find(view)) {
            found->setActive(false);
        }
    }
}

void WorldSpaceGUI::RealStart() {
    // The agent is still empty outside coop mode if nothing else has set it, or when a GUI woke
    // beyond the fourth.
    if (!agent) {
        agent = gc->playerAgent;
    }
    // The agent's mainGUI and its invInterface must be set before this call, since the next line
    // dereferences both. On a split screen linkSplitScreenPlayer supplies the mainGUI.
    mainGUI = agent->mainGUI;
    InvInterface& screen = *mainGUI->invInterface;
    screen.tooltipParentChest = childOf(childOf(firstChild(chest), "TooltipParentChest"), "TooltipParentChest2");
    screen.tooltipParentNPCChest =
        childOf(childOf(firstChild(npcChest), "TooltipParentNPCChest"), "TooltipParentNPCChest2");
    HideObjectButtons();
    HideObjectNameDisplay();
    // The buttons of the bubble are listed once per scene, in the order of their objects.
    const Ref<Node> list = firstChild(objectButtons);
    // A later GUI finds the list filled and adds nothing. Both lists grow in the same step, so one
    // index means the same button in each.
    if (ObjectButtonRealList.empty() && list) {
        for (int i = 0; i < list->childCount(); ++i) {
            ObjectButtonList.add(makeShared<ObjectButton>());
            ObjectButtonRealList.add(list->childAt(i)->get<ButtonHelper>());
        }
    }
    // Active does not mean visible: the canvases built by the template start disabled, and opening
    // a view is a matter of its canvas.
    for (const Ref<Node> view : {chest, npcChest}) {
        if (view) {
            view->setActive(true);
        }
    }
    closeContainersOf(gc->playerAgent);
    if (gc->localCoop()) {
        closeContainersOf(gc->playerAgent2);
    }
    if (gc->fourPlayerMode) {
        closeContainersOf(gc->playerAgent3);
        closeContainersOf(gc->playerAgent4);
    }
    for (const Ref<Node> panel : {chest, npcChest, useOn, objectButtons}) {
        if (panel) {
            // getOrAdd keeps a repeated start from stacking a second hover component on the panel.
            // The hover reports the pointer to this GUI through overInterface.
            panel->getOrAdd<WorldSpaceGUIHover>()->gui = this;
        }
    }
    // For a player on a pad the panels let pointer hits pass through. The phone is excepted, as
    // its panels have to receive touches.
    if (agent->controllerTypeSpecific != "Keyboard" && !gc->phoneVersion) {
        for (const Ref<Node> panel : {chest, npcChest, useOn, objectButtons}) {
            if (const Ref<CanvasGroup> group = panel ? panel->get<CanvasGroup>() : Ref<CanvasGroup>()) {
                group->blocksRaycasts = false;
            }
        }
    }
    SetStartingInfo();
}

// The short form of RealStart: it binds no tooltips, lists no buttons and adds no hover
// components.
void WorldSpaceGUI::RealStartB() {
    if (!agent) {
        agent = gc->playerAgent;
    }
    SetStartingInfo();
}

void WorldSpaceGUI::WorldSpaceGUIUpdate() {
    const bool allClosed = !openedObjectButtons && !openedUseOn && !openedChest && !openedNPCChest;
    const bool heldByPanel = mainGUI && (mainGUI->openedScrollingMenu || mainGUI->openedScrollingMenuPersonal ||
                                         mainGUI->openedOperatingBar || mainGUI->openedBigImage);
    // An interaction ends here once the four views are closed and no menu, operating bar or big
    // image of the main GUI still holds it. Emptying interactionObject makes the block run once
    // per interaction, not each frame.
    if (allClosed && interactionObject && !heldByPanel) {
        interactionObject = {};
        InteractionHelper& helper = *agent->interactionHelper;
        helper.interactionObject = {};
        helper.interactionAgent = {};
        helper.interactionObjectReal = {};
        helper.interactionItem = {};
        helper.clientInteracting = false;
        if (helper.boxCollider2D) {
            // The reach may have been resized for the interaction, so it goes back to its idle
            // size along with the cleared references.
            helper.boxCollider2D->setSize(kIdleReach);
        }
        helper.interactingFar = false;
        helper.interactingCounter = false;
    }
    const float scale = Time::timeScale();
    // Dividing by the scale counts real time: at half speed a delta of 0.01 takes 0.02 off. At
    // scale 0 the timer stands still, which also avoids a division by zero. The last step may
    // leave it slightly below zero.
    if (timeOnObjectButtons > 0 && scale != 0) {
        timeOnObjectButtons -= Time::deltaTime() / scale;
    }
}

void WorldSpaceGUI::HideEverything() {
    // Held in a local because StopInteraction may change interactionObject, and the test further
    // down needs the object as it was before. A node without a PlayfieldObject counts as no
    // interaction.
    const Ref<PlayfieldObject> interacting = playfieldObjectOf(interactionObject);
    if (interacting) {
        interacting->StopInteraction();
    }
    // With an interaction running, closing is left to StopInteraction. The views are closed
    // directly when there is none, or when the level is changing.
    if (!interacting || gc->levelTransitioning) {
        if (openedChest) {
            HideChest(gc->playerAgent);
        }
        if (openedNPCChest) {
            HideNPCChest(gc->playerAgent);
        }
        if (openedObjectButtons) {
            HideObjectButtons();
        }
        if (openedObjectNameDisplay) {
            HideObjectNameDisplay();
        }
    }
    closeOtherPlayersContainers();
}

// Unlike HideEverything this stops no interaction and leaves the name display alone, so it closes
// the views even while an object is still being dealt with.
void WorldSpaceGUI::HideEverything2() {
    DialogueBoxHider::ForceDisplay = false;
    if (openedChest) {
        HideChest(gc->playerAgent);
    }
    if (openedNPCChest) {
        HideNPCChest(gc->playerAgent);
    }
    if (openedObjectButtons) {
        HideObjectButtons();
    }
    closeOtherPlayersContainers();
}

void WorldSpaceGUI::EnterWorldSpaceGUI() {
    overInterface = true;
}

void WorldSpaceGUI::ExitWorldSpaceGUI() {
    overInterface = false;
}

void WorldSpaceGUIHover::onPointerEnter(const PointerEvent& /*event*/) {
    // RealStart sets gui when it adds the component; an event that arrives before that is ignored.
    if (gui) {
        gui->EnterWorldSpaceGUI();
    }
}

void WorldSpaceGUIHover::onPointerExit(const PointerEvent& /*event*/) {
    if (gui) {
        gui->ExitWorldSpaceGUI();
    }
}

void WorldSpaceGUI::ShowObjectNameDisplay() {
    // Repeated calls while the name is open must not start the show animation again.
    if (openedObjectNameDisplay) {
        return;
    }
    openedObjectNameDisplay = true;
    if (const Ref<Canvas> canvas = objectNameDisplay ? objectNameDisplay->get<Canvas>() : Ref<Canvas>()) {
        canvas->setEnabled(true);
    }
    // Before RealStart has set mainGUI the canvas still comes on, just without the animation.
    if (mainGUI) {
        start(mainGUI->ShowInterfaceAnim("ObjectNameDisplay"));
    }
}

// There are three cases. During loading the canvas goes dark at once and the closing runs whatever
// the flag says. After loading, an open display closes through its animation, and one already
// closed just has the agent's interaction marks reset.
void WorldSpaceGUI::HideObjectNameDisplay() {
    if (!gc->loadComplete) {
        if (const Ref<Canvas> canvas = objectNameDisplay ? objectNameDisplay->get<Canvas>() : Ref<Canvas>()) {
            canvas->setEnabled(false);
        }
    }
    if (!openedObjectNameDisplay && gc->loadComplete) {
        start(HideObjectNameDisplay2());
        return;
    }
    openedObjectNameDisplay = false;
    if (mainGUI) {
        start(mainGUI->HideInterfaceAnim("ObjectNameDisplay"));
    }
}

Routine WorldSpaceGUI::HideObjectNameDisplay2() {
    // The wait lets the rest of this frame still read the agent's two marks. The agent is tested
    // after it, since the ref may have emptied meanwhile.
    co_await nextFrame();
    if (agent) {
        agent->wasInteractingCounter = false;
        agent->wasInteractingFar = false;
    }
}

}  // namespace gorvanth
