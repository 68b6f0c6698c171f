#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/signal.h"

namespace gorvanth {

class IncreasingTextPro;
class TextWithImage;

/// Types out the lines of a cut scene beside the speaker's portrait, with a sound per few letters, and waits for the
/// cinematic's player to skip to the end of the line or to take it in. Narration has no portrait and the full width.
class DialogueBox : public Component {
public:
    Ref<GameResources> gr;

    // The texts: "normal" beside a portrait, "full" without one. Any of them may be missing.
    Ref<Label> textNormal;
    Ref<Label> textFull;
    Ref<TextWithImage> textImageNormal;
    Ref<TextWithImage> textImageFull;
    Ref<IncreasingTextPro> increasingTextNormal;
    Ref<IncreasingTextPro> increasingTextFull;
    Ref<Label> myText;  ///< the set in use
    Ref<TextWithImage> myImageText;
    Ref<IncreasingTextPro> myIncreasingText;

    // The state of the line
    bool writingText = false;
    bool moveTextToEnd = false;  ///< the player asked to see the whole line
    bool finished = false;       ///< the player has dismissed the fully typed line
    bool interrupted = false;    ///< a newer line has begun, and older typing stops
    /// The frame in which the line began. A press in that frame is the one that started it (talking to someone
    /// opens their scene), so it neither completes nor dismisses the line.
    int lineStartFrame = -1;

    // The speaker
    Ref<Node> slotAgent;  ///< the portrait
    Ref<Node> bigSlot;    ///< its frame
    Ref<Label> slotAgentText;
    Ref<Agent> talkingAgent;
    Ref<Agent> previousTalkingAgent;
    bool agentZoom = false;  ///< the portrait of a new speaker is growing in

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Canvas> graphicRaycaster;  ///< the canvas whose raycasts take the presses

    // The hint that tells how to go on
    Ref<Node> instructionText;
    Ref<Label> instructionText1;
    Ref<Image> instructionTextImage1;

    engine::Signal<> onShow;
    engine::Signal<> onHide;
    RoutineHandle dialogueCrawlSoundTask;
    bool chatLogShifted = false;

    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    bool IsShowing() const { return _is_showing; }
    void setIsShowing(bool showing);
    std::string TextNormal() const;
    void setTextNormal(std::string text);
    std::string TextFully() const;
    void setTextFully(std::string text);
    bool HidingInstruction() const;
    void setHidingInstruction(bool hide);

    /// Without an agent the line is narration. The caller starts it and waits for `finished`.
    Routine ShowText(Ref<Agent> myAgent, std::string myDialog);
    void ClearText();
    void SetupInstructionText();
    void HideInstruction(bool hide);
    void CloseDialogueBox();
    /// Closes the speech, stops everything running on the box and fades it out.
    void CloseDialogueBoxBySelf();
    void ShowSlotAgent(Ref<Agent> myAgent);

    /// A prefix of at least `len` characters that cuts no colour tag and closes an open one; `fixedLen` is its
    /// length in the text.
    static std::string SmartSubstring(std::string_view text, int len, int& fixedLen);
    static int FindValeFromString(std::string_view value, std::string_view text);
    /// Counts the pairs of `valueStart` ... `valueEnd`, and gives where the last pair ends.
    static int FindValeFromString(std::string_view valueStart, std::string_view valueEnd, std::string_view text,
                                  int& endIndex);

private:
    Routine PlayDialogueCrawlSound();
    Routine WaitForPlayer();
    Routine FadeOutBySelf();
    void TypeToEnd();
    bool PressedOn() const;
    void ShowHeadPiece(const Ref<Agent>& myAgent);
    /// The parts of the portrait in their places, with the sprites that every figure shares.
    void DressPortrait();
    /// Whether the random list of hair that a head piece covers holds this hair.
    static bool HairHiddenUnderHeadPiece(std::string_view hairType);

    bool _is_showing = false;
};

}  // namespace gorvanth
