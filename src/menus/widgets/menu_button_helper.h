#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "net/relay_room.h"

namespace gorvanth {

/// The caption, colours and hover behaviour of a button of the title and pause menus or of a row of their lists.
/// Pointer, touch and pad share the menu's one selection through it.
class MenuButtonHelper : public Component, public HoverHandler, public PressHandler {
public:
    // The text size that a row of buttons shares
    static inline float biggestSize = 0.0f;
    static inline float biggestSize2 = 0.0f;
    static inline bool revertBiggestSize = false;
    static inline bool revertBiggestSize2 = false;

    // Links
    Ref<Selectable> selectable;
    Ref<Button> button;
    /// The background that shows hover and selection.
    Ref<Image> image;
    Ref<Label> myText;
    Ref<RectNode> myRect;
    Ref<RectNode> myTextRect;
    Ref<MainGUI> mainGUI;
    Ref<Agent> agent;

    // Looks
    bool mouseEnteredSlot = false;
    bool isRed = false;  ///< the delete mode of character creation
    bool isMainButton = false;
    bool isChunkPack = false;
    bool isCharacterCreation = false;
    bool downloadsDir = false;

    // A row of the room browser
    std::optional<RelayRoom> myMatch;
    std::uint64_t myMatchSteam = 0;
    int myMatchConsoleID = 0;
    std::string myMatchPassword;
    std::string myMatchVersionNum;
    std::string myLobbyID;
    std::string myMatchIpAddress;
    std::string myMatchPort;
    std::string myCustomContent;
    std::uint64_t myHostID = 0;
    RoutineHandle findMatchPingRoutine;

    /// Pointer travel since the press: in screen pixels, and in the button's own units.
    Vec2 dragingDistance;
    Vec2 dragingDistanceLocal;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onLateUpdate() override;

    void SetupText();
    Routine SetupText2();
    void SetupText3();
    void ChangeLanguage();
    void EnteredSlot();
    void ExitSlot();
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onPointerDown(const PointerEvent& event) override;
    /// The pointer's travel is measured as it lets go, so that a list under the button still scrolls by dragging.
    void onPointerUp(const PointerEvent& event) override;
    /// Orders rows of the room browser by the menu's filter; below 0 sorts this one first.
    int CompareTo(const MenuButtonHelper& other) const;

    void PressedJoinMatch();
    void PressedLoadCampaign();
    void PressedLoadChunkPack();
    void PushButton();
    void TriggerInstructions();
    void FindMatchPing();
    Routine FindMatchPing2();
    Routine GetAgentInitial();

private:
    // The caption as it was last written, and in which words: a language chosen during a run holds from the next
    // floor on, built in the same scene, so a button that shows again takes its caption anew in them.
    std::string captionShown;
    std::string captionWording;
};

// A menu that moves the selection or closes a panel takes the hover light off the buttons it leaves, so that only
// the control under the pointer or the newly selected one looks lit.

/// The button of a selection: the one that was current, as another is chosen.
void clearHoverMark(Ref<Selectable> selection);
/// Every button below a node, hidden ones included.
void clearHoverMarksBelow(Ref<Node> node);
/// The buttons that are a node's own children: the rows of a panel or a list, not what they hold.
void clearHoverMarksOfChildren(Ref<Node> node);

}  // namespace gorvanth
