// The dialogue box of cut scenes and the tutorial: the speaker's portrait, the line typed out letter by letter, and
// the hint that tells the cinematic's player how to go on.
#include "hud/widgets/dialogue_box.h"

#include <cmath>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_layout.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "engine/input/input_player.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/dialogue_box_hider.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/widgets/increasing_text_pro.h"
#include "menus/widgets/text_with_image.h"
#include "net/object_mult_agent.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

namespace {

constexpr float kTypingStep = 0.015F;
// PlayDialogueCrawlSound plays on every second step, so the sounds lie about 0.04 seconds apart.
constexpr float kCrawlSoundStep = 0.02F;
// Added per fixed update: the seventh step passes 1 and ends the zoom.
constexpr float kZoomStep = 0.15F;
// Belongs with the factor 4 in FadeOutBySelf: 1 - 4 * 0.25 is 0 just as the time ends. Change both
// together.
constexpr float kSelfFadeTime = 0.25F;
constexpr int kSortingOrder = 7;
constexpr Color kGhostColor = Color::bytes(188, 252, 255, 204);
// Left without its closing bracket so that it matches whatever colour value follows. It does not
// match inside the end tag, where a slash comes first.
constexpr std::string_view kColorOpen = "<color";
constexpr std::string_view kColorClose = "</color>";
constexpr float kPadHintX = -258;
constexpr float kKeyboardHintX = -214;

/// A wait of real time that stands still while the game is stopped.
Wait scaledWait(float seconds) {
    // Multiplying by the time scale cancels slow motion: at half speed 0.015 becomes 0.0075
    // seconds of game time, which last 0.015 real ones. The scale is read once, when the wait is
    // made.
    return engine::seconds(seconds * Time::timeScale());
}

// Gives an empty reference when the root, the node or its image is missing, so callers need a
// single test.
Ref<Image> imageAt(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->find(path) : Ref<Node>();
    return node ? node->get<Image>() : Ref<Image>();
}

/// Portraits are drawn at a hundred units to the world unit.
constexpr float kPortraitScale = 100;

/// Sizes a part of the portrait to its sprite, and hides one that has none.
void fitToSprite(const Ref<Image>& image) {
    if (!image) {
        return;
    }
    // Switches the image itself and not its node, so a later call with a sprite shows it again
    // while the node's own active state is left alone.
    image->setEnabled(image->sprite != nullptr);
    if (image->sprite) {
        image->node()->get<RectNode>()->setSize(image->sprite->bounds().size() * kPortraitScale);
    }
}

// Moves a part to a place given in world units, so 0.1 becomes 10 here. A null sprite is assigned
// as well, which hides the part; a node without an image is just moved.
void placePart(const Ref<Node>& root, std::string_view path, Vec2 at, const Sprite* sprite) {
    const Ref<Node> part = root ? root->find(path) : Ref<Node>();
    if (!part) {
        return;
    }
    part->setLocalPosition(Vec3(at * kPortraitScale, 0));
    if (const Ref<Image> image = part->get<Image>()) {
        image->sprite = sprite;
        fitToSprite(image);
    }
}

void tint(const Ref<Image>& image, Color color) {
    if (image) {
        image->color = color;
    }
}

}  // namespace

void DialogueBox::onCreate() {
    gr = gc->gameResources;
    canvas = get<Canvas>();
    canvasGroup = get<CanvasGroup>();
    graphicRaycaster = canvas;
    // Each lookup tolerates a missing node and leaves an empty reference. The other methods test
    // these references before use, so a layout may lack a part.
    guarded("Warning in the dialogue box's set-up: ", node(), [&] {
        const Ref<Node> text = node()->find("Text");
        const Ref<Node> full = node()->find("TextFull");
        textNormal = text ? text->get<Label>() : Ref<Label>();
        textFull = full ? full->get<Label>() : Ref<Label>();
        textImageNormal = text ? text->get<TextWithImage>() : Ref<TextWithImage>();
        textImageFull = full ? full->get<TextWithImage>() : Ref<TextWithImage>();
        increasingTextNormal = text ? text->get<IncreasingTextPro>() : Ref<IncreasingTextPro>();
        increasingTextFull = full ? full->get<IncreasingTextPro>() : Ref<IncreasingTextPro>();
        // A default until ShowText chooses between the normal and the full text for its line.
        myText = textNormal;
        bigSlot = node()->find("BigSlot");
        slotAgent = node()->find("BigSlot/SlotAgent");
        const Ref<Node> name = node()->find("BigSlot/Text");
        slotAgentText = name ? name->get<Label>() : Ref<Label>();
        instructionText = node()->find("InstructionText");
        if (instructionText) {
            const Ref<Node> hint = instructionText->find("InstructionText1");
            const Ref<Node> picture = instructionText->find("InstructionTextImage1");
            instructionText1 = hint ? hint->get<Label>() : Ref<Label>();
            instructionTextImage1 = picture ? picture->get<Image>() : Ref<Image>();
        }
        const bool narrowGlyphs =
            gc->sessionDataBig->gameLanguage == "schinese" || gc->sessionDataBig->specialCharacterSizeFitting;
        for (const Ref<Label>& label : {textNormal, textFull, slotAgentText}) {
            if (label && narrowGlyphs) {
                label->bestFit = false;
            }
        }
    });
    // Needs gr and slotAgent, so it must follow the lookups above.
    DressPortrait();
    start(WaitForPlayer());
}

void DialogueBox::DressPortrait() {
    using namespace BodyLayout;
    // Body and head piece start without a sprite and stay hidden until ShowSlotAgent knows the
    // speaker. Arms and legs share one sprite per pair and mirror their x.
    placePart(slotAgent, "Body", {0, kTorsoY}, nullptr);
    placePart(slotAgent, "Head", {0, kHeadY}, nullptr);
    placePart(slotAgent, "Head/Head", {}, gr->headDic.getOr("HeadSE", nullptr));
    placePart(slotAgent, "Head/Eyes", {}, gr->eyesDic.getOr("EyesSE", nullptr));
    placePart(slotAgent, "Head/HeadPiece", {0, kHeadPieceY}, nullptr);
    placePart(slotAgent, "Arms/Arm1", {-kHandX, kHandY}, Sprites::get("Agents", "Arm"));
    placePart(slotAgent, "Arms/Arm2", {kHandX, kHandY}, Sprites::get("Agents", "Arm"));
    placePart(slotAgent, "Legs/Leg1", {-kLegX, kLegY}, Sprites::get("Agents", "Leg"));
    placePart(slotAgent, "Legs/Leg2", {kLegX, kLegY}, Sprites::get("Agents", "Leg"));
}

Routine DialogueBox::WaitForPlayer() {
    co_await until([] { return static_cast<bool>(gc->playerAgent); });
}

void DialogueBox::setIsShowing(bool showing) {
    // onUpdate calls this every frame, so without this test onShow or onHide would run each frame
    // instead of once per change.
    if (showing == _is_showing) {
        return;
    }
    _is_showing = showing;
    if (showing) {
        onShow();
    } else {
        onHide();
    }
}

// The typing component's text wins over the label's. The setter writes both, so either source
// gives the same answer after it.
std::string DialogueBox::TextNormal() const {
    if (increasingTextNormal) {
        return increasingTextNormal->text;
    }
    return textNormal ? textNormal->text : std::string();
}

void DialogueBox::setTextNormal(std::string text) {
    if (textNormal) {
        textNormal->text = text;
    }
    if (increasingTextNormal) {
        increasingTextNormal->text = text;
    }
}

std::string DialogueBox::TextFully() const {
    if (increasingTextFull) {
        return increasingTextFull->text;
    }
    return textFull ? textFull->text : std::string();
}

void DialogueBox::setTextFully(std::string text) {
    if (textFull) {
        textFull->text = text;
    }
    if (increasingTextFull) {
        increasingTextFull->text = text;
    }
}

bool DialogueBox::HidingInstruction() const {
    // A layout without the hint counts as hiding it.
    return !instructionText || !instructionText->activeSelf();
}

void DialogueBox::setHidingInstruction(bool hide) {
    if (instructionText) {
        instructionText->setActive(!hide);
    }
}

void DialogueBox::HideInstruction(bool hide) {
    setHidingInstruction(hide);
}

void DialogueBox::ClearText() {
    setTextNormal("");
    setTextFully("");
}

// Types one line of dialogue. It picks the text display, dresses the portrait, then reveals the
// line step by step until it is complete, a press sets moveTextToEnd, or a newer call raises
// interrupted. onUpdate sets finished later, on a press after the typing has ended.
Routine DialogueBox::ShowText(Ref<Agent> myAgent, std::string myDialog) {
    finished = false;
    // onUpdate ignores a press in this frame, so the press that brought the line up does not also
    // skip it.
    lineStartFrame = Time::frameCount();
    // Raised for one typing step so that an earlier call still in its loop sees it after its own
    // wait and leaves. It must be lowered before this call starts typing, or the line would break
    // off at its own check.
    interrupted = true;
    co_await scaledWait(kTypingStep);
    interrupted = false;
    if (textNormal) {
        textNormal->text.clear();
    }
    if (textFull) {
        textFull->text.clear();
    }
    // A line without a speaker takes the full text and hides the portrait. talkingAgent stays as
    // it was, so going from one speaker to such a line and back to the same speaker brings no
    // zoom.
    if (!myAgent) {
        if (bigSlot) {
            bigSlot->setActive(false);
        }
        myText = textFull;
        myImageText = textImageFull;
        myIncreasingText = increasingTextFull;
    } else {
        myText = textNormal;
        myImageText = textImageNormal;
        myIncreasingText = increasingTextNormal;
        if (bigSlot) {
            bigSlot->setActive(true);
        }
        talkingAgent = myAgent;
        ShowSlotAgent(myAgent);
        if (slotAgentText) {
            slotAgentText->text = myAgent->agentRealName;
        }
        // A change of speaker starts the portrait at nothing and lets onFixedUpdate grow it. The
        // first speaker has no predecessor and appears at full size.
        if (previousTalkingAgent && previousTalkingAgent != myAgent && slotAgent) {
            slotAgent->setLocalScale({0, 0, 1});
            agentZoom = true;
        }
    }
    // From here a press means "show the rest" and not "go on".
    writingText = true;
    // The typing component comes first, then the text with images, then the bare label. The first
    // two hold the whole line from the start and raise a display count; the loop ends when they
    // report that everything shows.
    if (myIncreasingText) {
        myIncreasingText->text = myDialog;
        myIncreasingText->setDisplayCount(0);
        myIncreasingText->setDisplayFully(false);
        // Runs on gc and not on this component, so it has to be stopped through gc with the kept
        // handle.
        dialogueCrawlSoundTask = gc->start(PlayDialogueCrawlSound());
        while (!myIncreasingText->DisplayFully()) {
            co_await scaledWait(kTypingStep);
            if (moveTextToEnd || interrupted) {
                break;
            }
            myIncreasingText->setDisplayCount(myIncreasingText->DisplayCount() + 1);
        }
    } else if (myImageText) {
        myImageText->setText(myDialog);
        myImageText->setDisplayCount(0);
        myImageText->setDisplayFully(false);
        dialogueCrawlSoundTask = gc->start(PlayDialogueCrawlSound());
        while (!myImageText->DisplayFully()) {
            co_await scaledWait(kTypingStep);
            if (moveTextToEnd || interrupted) {
                break;
            }
            myImageText->setDisplayCount(myImageText->DisplayCount() + 1);
        }
    } else if (myText) {
        dialogueCrawlSoundTask = gc->start(PlayDialogueCrawlSound());
        // Counted in bytes of the string, and the loop runs up to and including it, so that the
        // last cut is the whole line.
        const int length = static_cast<int>(myDialog.size());
        int i = 0;
        while (i <= length) {
            // Keeps the typing speed up when frames are slow. A frame of 0.05 seconds gives three
            // steps: two advances inside the loop and one after the wait, so three letters appear
            // per pass.
            const int steps = static_cast<int>(std::ceil(60 * Time::deltaTime()));
            for (int step = 0; step < steps; ++step) {
                int fixedLen = i;
                myText->text = SmartSubstring(myDialog, i, fixedLen);
                // The cut may have been moved past a colour tag; going on from there keeps the
                // same tag from being walked through again.
                i = fixedLen;
                if (step < steps - 1 && i < length) {
                    ++i;
                }
            }
            if (moveTextToEnd || interrupted) {
                break;
            }
            co_await scaledWait(kTypingStep);
            ++i;
        }
        // Fills in the rest after a press. An interrupted call must not write, because the newer
        // call may already be using the same label.
        if (!interrupted) {
            myText->text = myDialog;
        }
    }
    // Reveals what a press cut short in the two component displays. The display pointers are
    // shared, so an interrupted call leaves them to its successor.
    if (!interrupted) {
        TypeToEnd();
    }
    // The sound loop has no end of its own. The handle is empty if the routine has already left by
    // itself.
    if (dialogueCrawlSoundTask) {
        gc->stopRoutine(dialogueCrawlSoundTask);
        dialogueCrawlSoundTask = {};
    }
    writingText = false;
    moveTextToEnd = false;
    // Kept for the next line, which compares its speaker with this one.
    previousTalkingAgent = talkingAgent;
}

// Follows the same order of preference as ShowText. The bare label is missing here because
// ShowText writes its full line directly.
void DialogueBox::TypeToEnd() {
    if (myIncreasingText) {
        myIncreasingText->setDisplayFully(true);
    } else if (myImageText) {
        myImageText->setDisplayFully(true);
    }
}

// Plays once at the start and then on every second step. It clears its own handle before leaving,
// so that ShowText does not try to stop a routine that has ended.
Routine DialogueBox::PlayDialogueCrawlSound() {
    gc->audioHandler->PlayMust(gc->playerAgent, "DialogueTextCrawl");
    bool armed = false;
    while (true) {
        if (moveTextToEnd || interrupted) {
            dialogueCrawlSoundTask = {};
            co_return;
        }
        co_await scaledWait(kCrawlSoundStep);
        if (armed) {
            gc->audioHandler->PlayMust(gc->playerAgent, "DialogueTextCrawl");
        }
        armed = !armed;
    }
}

// Cuts the line for typing without showing half a colour tag; fixedLen returns the length really
// used, which can exceed len. Take one plain letter, an opening tag of 11 characters, two coloured
// letters and the end tag. A len of 2 falls inside the opening tag, so the cut moves on to 13,
// just after the first coloured letter, and an end tag is added to the result.
std::string DialogueBox::SmartSubstring(std::string_view text, int len, int& fixedLen) {
    const int length = static_cast<int>(text.size());
    // Passing the end gives the whole text, and fixedLen stops at its length, which lets the loop
    // in ShowText finish.
    if (len >= length) {
        fixedLen = length;
        return std::string(text);
    }
    const int opens = FindValeFromString(kColorOpen, text);
    const int closes = FindValeFromString(kColorClose, text);
    // Without matching pairs the search below has no sound basis, so the text is cut plainly at
    // len.
    if (opens != closes) {
        fixedLen = len;
        logError("<color> and </color> have different number!");
        return std::string(text.substr(0, static_cast<std::size_t>(std::max(len, 0))));
    }
    if (opens == 0) {
        fixedLen = len;
        return std::string(text.substr(0, static_cast<std::size_t>(std::max(len, 0))));
    }
    for (int cut = std::max(len, 0); cut <= length; ++cut) {
        const std::string_view head = text.substr(0, static_cast<std::size_t>(cut));
        const std::string_view tail = text.substr(static_cast<std::size_t>(cut));
        int lastClose = 0;
        const int openedInHead = FindValeFromString(kColorOpen, ">", head, lastClose);
        const int closedInHead = FindValeFromString(kColorClose, head);
        const int openedInTail = FindValeFromString(kColorOpen, tail);
        const int closedInTail = FindValeFromString(kColorClose, tail);
        fixedLen = cut;
        // A tag that the cut runs through is counted in neither half, so the sums fall short of
        // the total and the cut moves one further.
        if (openedInHead + openedInTail != opens || closedInHead + closedInTail != opens) {
            continue;
        }
        // Every colour opened so far is closed again, so the head can stand as it is.
        if (openedInHead == closedInHead) {
            return std::string(head);
        }
        // Inside a colour the head needs an end tag of its own. Two places are passed over: right
        // after a tag, where no new letter would show, and right before the end tag, where moving
        // on reaches the text's own one.
        if (!head.ends_with('>') && !tail.starts_with(kColorClose)) {
            return std::string(head) + std::string(kColorClose);
        }
    }
    fixedLen = length;
    return std::string(text);
}

int DialogueBox::FindValeFromString(std::string_view value, std::string_view text) {
    // An empty value would match at every position, so it counts as 0.
    if (text.empty() || value.empty()) {
        return 0;
    }
    int count = 0;
    for (std::size_t at = text.find(value); at != std::string_view::npos; at = text.find(value, at + 1)) {
        ++count;
    }
    return count;
}

// Counts complete tags, a start with its end after it; one that is cut off does not count.
// endIndex is the position of the last end found, or 0 when there is none.
int DialogueBox::FindValeFromString(std::string_view valueStart, std::string_view valueEnd, std::string_view text,
                                    int& endIndex) {
    endIndex = 0;
    int count = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t opening = text.find(valueStart, from);
        if (opening == std::string_view::npos) {
            break;
        }
        const std::size_t closing = text.find(valueEnd, opening + 1);
        if (closing == std::string_view::npos) {
            break;
        }
        ++count;
        endIndex = static_cast<int>(closing);
        from = closing + 1;
    }
    return count;
}

void DialogueBox::SetupInstructionText() {
    const Ref<Agent> player = gc->cinematics ? gc->cinematics->cinematicPlayer : Ref<Agent>();
    if (!instructionText || !instructionText1) {
        return;
    }
    // Without a cinematic player the keyboard hint is shown.
    const bool keyboard = !player || player->controllerType == "Keyboard";
    if (!keyboard) {
        guarded("Failed to load buttons", node(), [&] {
            // Player numbers 0 and 1 share the first input slot; higher ones use the second.
            const int index = player->isPlayer <= 1 ? 0 : 1;
            engine::InputPlayer& input = engine::InputMapper::player(index);
            if (input.map(engine::ControllerType::Joystick, "Gamepad") && instructionTextImage1) {
                instructionTextImage1->sprite = gc->playerControl->buttonA;
            }
        });
        instructionText->setActive(true);
        instructionText1->text = gc->nameDB->GetName("Continue", "Interface");
        // On a phone the text replaces the pad wording and the button picture is hidden. Leaving
        // here also keeps the hint's place and alignment as they were.
        if (gc->phoneVersion) {
            instructionText1->text = gc->nameDB->GetName("Press2Continue", "Interface");
            if (instructionTextImage1) {
                instructionTextImage1->node()->setActive(false);
            }
            return;
        }
        const Vec3 place = instructionText1->node()->localPosition();
        // Changes x alone. It lies 44 units left of the keyboard's place, and the button picture
        // is shown with it.
        instructionText1->node()->setLocalPosition({kPadHintX, place.y, place.z});
        instructionText1->align = Align::TopRight;
        if (instructionTextImage1) {
            instructionTextImage1->node()->setActive(true);
        }
        return;
    }
    const engine::ControllerMap* keys =
        engine::InputMapper::player(0).map(engine::ControllerType::Keyboard, "Keyboard");
    instructionText->setActive(true);
    const engine::Binding* interact = keys ? keys->firstBinding("InteractK") : nullptr;
    // Puts the key's name before the word for going on, with a dash between. Without a binding the
    // former text remains.
    if (interact) {
        instructionText1->text =
            gc->menuGUI->FixText(interact->elementName()) + " - " + gc->nameDB->GetName("Continue", "Interface");
    }
    const Vec3 place = instructionText1->node()->localPosition();
    instructionText1->node()->setLocalPosition({kKeyboardHintX, place.y, place.z});
    instructionText1->align = Align::TopRight;
    if (instructionTextImage1) {
        instructionTextImage1->node()->setActive(false);
    }
}

void DialogueBox::CloseDialogueBox() {
    // Must come before talkingAgent is emptied below, or the last speaker would be lost.
    previousTalkingAgent = talkingAgent;
    writingText = false;
    moveTextToEnd = false;
    talkingAgent = {};
    // On a level change or restart the sound must be stopped through gc, since stopAllRoutines is
    // called on this component.
    if (gc->levelTransitioning || gc->loadLevel->restartingGame) {
        if (dialogueCrawlSoundTask) {
            gc->stopRoutine(dialogueCrawlSoundTask);
        }
        dialogueCrawlSoundTask = {};
        stopAllRoutines();
    }
}

void DialogueBox::CloseDialogueBoxBySelf() {
    CloseDialogueBox();
    // Has to come before the fade is started, or it would stop the fade too.
    stopAllRoutines();
    start(FadeOutBySelf());
}

Routine DialogueBox::FadeOutBySelf() {
    if (!canvasGroup) {
        co_return;
    }
    canvasGroup->interactable = false;
    const float from = canvasGroup->alpha;
    float elapsed = 0;
    while (elapsed < kSelfFadeTime) {
        // Scales down from the alpha it found: starting at 0.8, after 0.1 seconds it is 0.6 * 0.8
        // = 0.48. The lower bound keeps a late frame from going negative.
        canvasGroup->alpha = std::max(1 - 4 * elapsed, 0.0F) * from;
        co_await nextFrame();
        // Real time, so the box fades even while the game is stopped.
        elapsed += Time::unscaledDeltaTime();
    }
    canvasGroup->alpha = 0;
}

// The first player may use the interact key, the pad or the mouse; typing in the chat blocks the
// key alone. Another player has just the pad button, read from the slot one below the player
// number, so player 2 reads slot 1. Without a cinematic player nothing counts as a press.
bool DialogueBox::PressedOn() const {
    const Ref<Agent> player = gc->cinematics ? gc->cinematics->cinematicPlayer : Ref<Agent>();
    if (!player) {
        return false;
    }
    if (player->isPlayer <= 1) {
        const engine::InputPlayer& input = engine::InputMapper::player(0);
        const bool chatting = gc->chatLog && gc->chatLog->chatting;
        return (input.buttonDown("InteractK") && !chatting) || input.buttonDown("InteractJ") ||
               engine::Input::mouseDown(0) || (engine::Input::mouseDown(1) && !gc->playerControl->cantRightClick);
    }
    return engine::InputMapper::player(player->isPlayer - 1).buttonDown("InteractJ");
}

void DialogueBox::onUpdate() {
    const bool shown = canvas && canvas->enabled();
    // The canvas decides whether the box shows; the flag follows it here.
    setIsShowing(shown);
    const bool menuShows = gc->menuGUI && gc->menuGUI->onMenu;
    const bool pressStartedLine = Time::frameCount() == lineStartFrame;
    if (shown && gc->cinematic && !menuShows && !pressStartedLine && PressedOn()) {
        // The first press completes the line being typed, and the next one marks it finished. A
        // press during the menu or in the line's first frame does neither.
        if (writingText) {
            moveTextToEnd = true;
        } else {
            finished = true;
        }
    }
    if (canvasGroup && canvas) {
        canvas->sortingOrder = kSortingOrder;
        // A fully faded box lets clicks through to what lies behind it.
        canvas->raycasts = canvasGroup->alpha != 0;
    }
}

void DialogueBox::onFixedUpdate() {
    if (!agentZoom || !canvas || !canvas->enabled() || !slotAgent) {
        return;
    }
    const Vec3 scale = slotAgent->localScale();
    slotAgent->setLocalScale({scale.x + kZoomStep, scale.y + kZoomStep, 1});
    // Seven steps of 0.15 give 1.05, so the scale is set back to exactly 1.
    if (slotAgent->localScale().x >= 1) {
        slotAgent->setLocalScale({1, 1, 1});
        agentZoom = false;
    }
}

// Dresses the portrait after the speaker's current looks. The ghost colour wins over each part's
// own colour. Sprites are fitted again after a change because their sizes may differ.
void DialogueBox::ShowSlotAgent(Ref<Agent> myAgent) {
    if (!slotAgent || !myAgent->agentHitboxScript) {
        return;
    }
    const AgentHitbox& looks = *myAgent->agentHitboxScript;
    const bool ghost = myAgent->ghost;
    const Color skin = ghost ? kGhostColor : looks.skinColor;
    const Ref<Image> body = imageAt(slotAgent, "Body");
    if (body) {
        const bool swimming = myAgent->objectMultAgent && myAgent->objectMultAgent->defaultSwimming();
        const std::string name = swimming ? "ShapeShifterSE" : myAgent->agentName() + "SE";
        // A name missing from the dictionary leaves the sprite already shown.
        body->sprite = gr->bodyDic.getOr(name, body->sprite);
        fitToSprite(body);
        body->color = ghost ? kGhostColor : (myAgent->shirtless ? looks.skinColor : Color::white());
    }
    tint(imageAt(slotAgent, "Head/Eyes"), ghost ? kGhostColor : looks.eyesColor);
    tint(imageAt(slotAgent, "Head/Head"), skin);
    if (const Ref<Image> hair = imageAt(slotAgent, "Head/Hair")) {
        // Unlike the body, hair without a sprite becomes null, and fitToSprite then hides it.
        hair->sprite = gr->hairDic.getOr(looks.hairType + "SE", nullptr);
        fitToSprite(hair);
        hair->color = ghost ? kGhostColor : looks.hairColor;
    }
    if (const Ref<Image> beard = imageAt(slotAgent, "Head/FacialHair")) {
        const bool beardless = looks.facialHairType.empty() || looks.facialHairType == "None";
        // The node is switched as well, since the image keeps its old sprite when there is no
        // beard.
        beard->node()->setActive(!beardless);
        if (!beardless) {
            beard->sprite = gr->facialHairDic.getOr(looks.facialHairType + "SE", beard->sprite);
            fitToSprite(beard);
        }
        beard->color = ghost ? kGhostColor : looks.facialHairColor;
    }
    for (const std::string_view arm : {"Arms/Arm1", "Arms/Arm2"}) {
        tint(imageAt(slotAgent, arm), skin);
    }
    for (const std::string_view leg : {"Legs/Leg1", "Legs/Leg2"}) {
        tint(imageAt(slotAgent, leg), ghost ? kGhostColor : (myAgent->pantsless ? looks.skinColor : looks.legsColor));
    }
    // Comes last because a head piece may replace the hair sprite chosen above.
    ShowHeadPiece(myAgent);
}

// Relies on ShowSlotAgent having checked slotAgent and agentHitboxScript. Equipped head armour
// comes before the default one; with neither, the piece is hidden and the hair stays as it was
// set.
void DialogueBox::ShowHeadPiece(const Ref<Agent>& myAgent) {
    const Ref<Image> piece = imageAt(slotAgent, "Head/HeadPiece");
    if (!piece) {
        return;
    }
    const InvDatabase* inventory = myAgent->inventory ? &*myAgent->inventory : nullptr;
    Shared<InvItem> armor;
    if (inventory && inventory->equippedArmorHead) {
        armor = inventory->equippedArmorHead;
    } else if (inventory && inventory->defaultArmorHead) {
        armor = inventory->defaultArmorHead;
    }
    piece->node()->setActive(static_cast<bool>(armor));
    if (!armor) {
        return;
    }
    piece->sprite = gr->headPiecesDic.getOr(armor->invItemName + "SE", piece->sprite);
    fitToSprite(piece);
    const Ref<Node> head = slotAgent->find("Head");
    const List<std::string_view> order =
        armor->behindHair ? List<std::string_view>{"Head", "Eyes", "HeadPiece", "Hair", "FacialHair"}
                          : List<std::string_view>{"Head", "Eyes", "Hair", "FacialHair", "HeadPiece"};
    // Moving the parts to the end one after another leaves them in the order of the list: with
    // behindHair the piece comes before the hair, otherwise it comes last.
    for (const std::string_view part : order) {
        if (const Ref<Node> child = head->find(part)) {
            child->setAsLastSibling();
        }
    }
    const Ref<Image> hair = imageAt(slotAgent, "Head/Hair");
    if (!hair) {
        return;
    }
    hair->node()->setActive(true);
    const AgentHitbox& looks = *myAgent->agentHitboxScript;
    // cantShowHairAtAll replaces the hair whatever its type. cantShowHair affects just the listed
    // types, which take the sprite whose name ends in S_U, or keep their own if there is none.
    if (armor->cantShowHairAtAll) {
        hair->sprite = gr->gui[0];
    } else if (armor->cantShowHair && HairHiddenUnderHeadPiece(looks.hairType)) {
        hair->sprite = gr->hairDic.getOr(looks.hairType + "S_U", hair->sprite);
    }
    fitToSprite(hair);
}

bool DialogueBox::HairHiddenUnderHeadPiece(std::string_view hairType) {
    return gc->randomSelection->staticListHolds("CantShowUnderHeadPiece", hairType);
}

// Picks a target for the box and glides there. An open panel sends it to the hiding place unless
// ForceDisplay is set; otherwise the tutorial and ordinary levels have a place each. It runs in
// the late update and sets the position every frame, so a position set elsewhere does not last.
void DialogueBoxHider::onLateUpdate() {
    if (!_dialogue_box || !_main_gui) {
        return;
    }
    const Ref<RectNode> rect = _dialogue_box->node()->get<RectNode>();
    if (!rect) {
        return;
    }
    const bool tutorial = gc->levelType == "Tutorial";
    const MainGUI& gui = *_main_gui;
    const bool worldOpen =
        _world_gui && (_world_gui->openedChest || _world_gui->openedNPCChest || _world_gui->openedObjectNameDisplay);
    const bool hide = !ForceDisplay && (gui.openedInventory || gui.openedQuestSheet || gui.openedStatsScreen ||
                                        gui.openedCharacterSheet || worldOpen);
    Vec2 target = hide ? _pos_hide : (tutorial ? _pos_Tutorial : _pos_normal);
    if (tutorial && _pos_TutorialLesson && !gc->cinematic) {
        // Hung from the top, the lesson would stand under the paused menu's logo; it makes way as for a panel.
        const bool away = hide || (gc->menuGUI && gc->menuGUI->onMenuReal);
        const Ref<Node> parent = rect->node()->parent();
        const Ref<RectNode> screen = parent ? parent->get<RectNode>() : Ref<RectNode>();
        // Without a parent rectangle the reference canvas height is used.
        const float height = screen ? screen->height() : engine::kReferenceCanvasSize.y;
        // The lesson's y is measured down from the top: with a height of 600 and a y of 100 the
        // target is 500. The hiding place is measured the same way here.
        target = {_pos_TutorialLesson->x, height - (away ? _pos_hide.y : _pos_TutorialLesson->y)};
    }
    rect->setAnchoredPosition(
        smoothDamp(rect->anchoredPosition(), target, _damp_speed, 0.2F, Time::unscaledDeltaTime()));
    rect->node()->setLocalScale(tutorial ? _scale_Tutorial : _scale_normal);
}

// To be called while the box stands in its ordinary place, since onLateUpdate moves it away and
// the place read here becomes the one it returns to.
void DialogueBoxHider::CacheNormalPosition() {
    if (_dialogue_box) {
        const Vec3 place = _dialogue_box->node()->localPosition();
        _pos_normal = {place.x, place.y};
    }
}

}  // namespace gorvanth
