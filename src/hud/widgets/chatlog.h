#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The chat history and its input line: every player's lines, the network game's notices and announcements. The
/// whole log shows in its scroll view for a while after the chat is opened or a line comes in the lobby; a layout
/// may also show just the newest line.
class Chatlog : public Component {
public:
    void onStart() override;
    void onUpdate() override;

    Ref<Node> go;
    Ref<Node> scrollView;  ///< the big view
    Ref<Label> chatlogText;
    Ref<Label> chatlogTextOnce;    ///< only the newest line, shown in its strip during play
    Ref<Node> newestLineGo;        ///< the strip that holds the newest line during play
    float newestLineTimeLeft = 0;  ///< seconds of game time the newest line still shows
    Ref<Node> scrollBarGo;
    Ref<Node> inputFieldGo;
    Ref<Canvas> canvas;
    Ref<ScrollBar> scrollBar;  ///< 0 shows the newest line
    Ref<InputField> inputField;
    bool inputFieldWasFocused = false;
    bool chatting = false;
    bool overChatlog = false;
    float timeUntilHide = 12.0f;  ///< seconds of game time until the big view hides
    float standardTimeUntilHide = 12.0f;
    int numLines = 0;
    // A second view of the whole log, when the layout has one
    Ref<Label> textCopier;
    Ref<ScrollBar> scrollBarCopier;
    bool holdingScroll = false;
    bool holdingScrollCopier = false;
    RoutineHandle barScrolling;
    RoutineHandle copierScrolling;

    bool HoldingScroll() const { return holdingScroll; }
    void setHoldingScroll(bool value) { holdingScroll = value; }
    bool HoldingScrollCopier() const { return holdingScrollCopier; }
    void setHoldingScrollCopier(bool value) { holdingScrollCopier = value; }

    bool IsBigView() const;
    void setIsBigView(bool value);
    void AddChatlogText_MulCheck(std::string newText, bool scrollToBottom);
    void AfterCheckCharlogText(std::string newText, bool scrollToBottom);
    void SelectInput();
    void OpenedChatNoInput();
    void PlayerEntersInput();
    void AfterInputChat();
    void CheckWordsAfterInputChat(std::optional<std::string> message);
    void ResetChatlog();
    Routine RetainCurrentVal();
    void RefreashHideTime();
    void RefreashHideTimeByScroll(Vec2 value);
    void TextChanged();
    void SetAsCenter();
    void SetAsLeft();

    /// Moves the log into the character-select lobby's corner, or back to where it stood.
    void placeForLobby(bool lobby);
    bool standsInLobbyPlace() const { return inLobbyPlace; }

    /// Whether the newest line shows now: for a while after it came in, while the big view is closed or stands aside
    /// for the statistics panel, and no panel of the player's stands where it would.
    bool NewestLineShown() const;

private:
    /// Where the log stands outside the lobby, kept while it stands in the lobby's corner.
    struct Place {
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
        Vec2 anchoredPosition;
        Vec2 sizeDelta;
    };
    bool inLobbyPlace = false;
    Place normalPlace;
    /// The opened log stands aside for a statistics panel with no room beside it; its newest line shows meanwhile.
    bool bigViewGivesWay = false;

    Routine RefreshChatlog(bool scrollToBottom);
    void refreshStep(bool scrollToBottom);
    void scrollToNewest();
    Routine SmoothScroll(Ref<ScrollBar> bar, bool copier);
    Routine HardScroll();
    void updateNewestLine();
};

/// Lays out a chat log: the big view with its text and scroll bar, the input line and the newest line.
void buildChatlog(Ref<Node> root);

}  // namespace gorvanth
