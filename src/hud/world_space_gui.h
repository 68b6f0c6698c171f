#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

namespace engine {
struct ControllerMap;
}

struct ObjectButton;

/// One local player's panels that stand in the world: an object's name and buttons, and the views of chests.
class WorldSpaceGUI : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Agent> agent;

    int worldSpaceGUIID = 0;  ///< its place in the order in which the GUIs woke this level, from 0

    // Parents of what floats over the playfield
    Ref<Node> statusEffectTextNest;
    Ref<Node> talkTextNest;
    Ref<Node> objectInfoNest;
    Ref<Node> stateIndicatorNest;
    Ref<Node> questMarkerTextNest;
    Ref<Node> agentHealthBarNest;
    Ref<Node> operatingBarNest;
    Ref<Node> playerIndicatorNest;

    // The scalers that follow the camera's zoom
    Ref<Node> worldSpaceGUIScalerTR;
    Ref<Node> worldSpaceGUIMainScalerTR;
    Ref<Node> worldSpaceGUIP1ScalerTR;
    Ref<Node> worldSpaceGUIP2ScalerTR;
    Ref<Node> worldSpaceGUIP3ScalerTR;
    Ref<Node> worldSpaceGUIP4ScalerTR;
    Ref<Node> worldSpaceGUIAltScalerTR;
    Ref<Node> objectButtonBottomTR;  ///< on the phone, the lowest point of the screen that the bubble may reach
    float previousZoomFactor = 0.0f;

    // The instructions shown at the start of a level
    Ref<Node> startingInfo;
    Ref<Node> startingInfo2;
    bool didSetStartingInfoRevert = false;
    bool destroyStartingInfo = false;  ///< stays set once set
    bool didSetStartingInfo = false;
    bool didSetStartingInfoPositions = false;  ///< the texts were moved for a pad, once per scene
    bool didSetTooltipImages = false;

    Ref<Label> objectNameDisplayText;
    Ref<Node> objectNameDisplay;
    Ref<RectNode> objectNameDisplayTextRect;
    Ref<RectNode> objectNameDisplayBackgroundRect;
    Ref<RectNode> objectNameDisplayPanelEdgesRect;
    Ref<Image> objectNameDisplayPanelEdgesImage;
    Ref<Image> objectNameDisplayBackgroundImage;
    Ref<Node> objectButtons;
    Ref<Node> chest;
    Ref<Node> chest2;  ///< the panel inside the chest view, scaled on the phone
    Ref<Node> npcChest;
    Ref<Node> npcChest2;
    Ref<Node> chest2t;  ///< on the phone, where the chest view's panel stands: a point of the name display
    Ref<Node> npcChest2t;
    Ref<Node> useOn;
    Ref<Button> takeAllButton;
    Ref<MainGUI> mainGUI;
    Ref<Node> interactionObject;
    Ref<Node> intObject;               ///< the thing whose buttons or contents are shown
    float timeOnObjectButtons = 0.0f;  ///< seconds until the buttons accept a press
    bool overInterface = false;
    bool openedObjectButtons = false;
    bool openedObjectButtons2 = false;
    bool preventClicks = false;
    bool openedObjectNameDisplay = false;
    bool openedChest2 = false;
    bool openedChest = false;
    bool openedNPCChest = false;
    bool openedUseOn = false;
    bool justClosedChest = false;
    bool justClosedNPCChest = false;
    bool justClosedUseOn = false;
    bool showingInterface = false;
    bool takeAllClose = false;  ///< the take-all button reads "Close"

    // The bubble of object buttons: twelve slots, slot i in the button named "ObjectButton" i + 1
    static constexpr int kObjectButtonCount = 12;
    List<Shared<ObjectButton>> ObjectButtonList;
    List<Ref<ButtonHelper>> ObjectButtonRealList;
    List<Ref<Label>> objectButtonLabels;
    bool justClosedObjectButtons = false;
    bool dontPlayCloseSound = false;

    void RealAwake();
    void RealAwakeB();
    void RealStart();
    void RealStartB();
    void WorldSpaceGUIUpdate();
    void WorldSpaceGUILateUpdate();
    void HideEverything();
    void HideEverything2();
    void EnterWorldSpaceGUI();
    void ExitWorldSpaceGUI();
    void DestroyStartingInfo();
    /// Fills the player's panel of first hints from the current bindings, or gives the tooltip its pad icons.
    void SetStartingInfo();
    Routine SetStartingInfo2();
    void SetTooltipImages();
    // The steps of filling a panel of first hints
    Ref<Node> ChooseStartingInfoPanel();
    void FillPadStartingInfo(Ref<Node> panel);
    void FillPadIcons(Ref<Node> panel, const engine::ControllerMap& map);
    void ShiftStartingTextsForPad(Ref<Node> panel);
    void FillKeyboardStartingInfo(Ref<Node> panel);
    /// Keeps a panel of first hints out of sight for as long as a local player's open sheet lies over it on the
    /// screen, so that the two never show through each other. The panel stays active all the while.
    void ShadeStartingInfoUnderSheets();
    void ShowObjectNameDisplay();
    void HideObjectNameDisplay();
    Routine HideObjectNameDisplay2();

    // Object buttons, numbered from 1
    /// Appends "Done" to `buttons` when it is missing.
    void ShowObjectButtons(Ref<Node> object, List<std::string>& buttons, const List<std::string>& buttonsExtra,
                           const List<int>& buttonPrices);
    void HideObjectButtons();
    void RefreshObjectButtons(Ref<PlayfieldObject> myObject);
    Routine RefreshObjectButtons2(Ref<PlayfieldObject> myObject);
    void PressedButton(int buttonNum);
    /// A click on a button, dropped when a pad player's submit of this frame pressed it already.
    void PressedButtonMouse(int buttonNum);
    void EnteredButton(int buttonNum);
    /// A keyboard player's right click closes the open bubble; true when it did.
    bool RightClickWorldSpaceGUI();

    // Containers
    void ShowChest(Ref<Node> object, Ref<InvDatabase> invDatabase, Ref<Agent> interactingAgent);
    void ShowNPCChest(Ref<Node> object, Ref<InvDatabase> invDatabase, Ref<Agent> interactingAgent,
                      bool isSpecialDatabase);
    void HideChest(Ref<Agent> interactingAgent);
    void HideNPCChest(Ref<Agent> interactingAgent);
    void HideUseOn(Ref<Agent> interactingAgent);
    void TakeAllFromChest();

private:
    // The steps of waking up, which find what the GUI works with by name
    void findNests();
    void findOwnViews();
    void findBubbleAndNameDisplay();
    void findScalers();
    void linkSplitScreenPlayer();
    void moveViewsToOwnScreen();
    void switchSplitScreenViews();
};

/// Sits on each of a world-space GUI's own panels (the bubble, the chest views, the use-on view) and tells it when the
/// pointer comes onto or leaves them, so that a click made on arrival lands on the panel and does not close it.
class WorldSpaceGUIHover : public Component, public engine::HoverHandler {
public:
    Ref<WorldSpaceGUI> gui;

    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
};

/// Gives the bubble, the name display and the views the canvases in the world by which they open and close, with the
/// nests and points that the set-up finds by name.
void buildWorldSpaceGUIParts(WorldSpaceGUI& gui);
/// The views of two- and four-player games, which stand on a player's own screen under the main GUI's "2Player".
void buildSplitScreenViews(Ref<Node> mainGUIRoot);
/// Adds the twelve buttons of the bubble under the GUI's "ObjectButtons".
void buildObjectButtonBubble(WorldSpaceGUI& gui);
/// Adds the chest view and the NPC view under the GUI's "Scaler", with the take-all button.
void buildChestViews(WorldSpaceGUI& gui, Ref<Node> scaler);
/// The chest view's take-all button, on its panel.
void buildTakeAllButton(WorldSpaceGUI& gui, Ref<Node> panel);

}  // namespace gorvanth
