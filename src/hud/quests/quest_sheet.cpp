/*
 * Runs the mission screen that the local players share: it finds the parts by name, places a
 * giver's offer, words the teleport hint and reads the buttons. Two routines work while the sheet
 * is open: UpdateQuestRealTime refreshes slots and hint several times a second, and
 * QuestSheetCoroutine handles input every frame. FindParts has to run before the parts are used,
 * so the refreshing methods call it first. An offer lives in the last slot as myQuest, which the
 * slot copies to quest when it updates. It leaves through AcceptOffered, or through withdrawOffer
 * once no local sheet is open.
 */
#include "hud/quests/quest_sheet.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_slot.h"
#include "hud/widgets/chatlog.h"
#include "input/player_control.h"
#include "net/object_mult.h"
#include "quests/quest.h"
#include "quests/quest_slot_big.h"
#include "quests/quests.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"
#include "tutorial/tutorial.h"

namespace gorvanth {

namespace {

using engine::Align;

// Subtracted from the floor label's local y, so a label at 100 ends at 70.
constexpr float kUnlistedLanguageDrop = 30;
constexpr int kFlashFrames = 3;
// The wide box holds a centred hint without a button picture. The narrow one is 200 units shorter
// and sits 46 to the right, which leaves room on the left for the gamepad button.
constexpr Vec2 kWideHintSize{1080, 70};
constexpr Vec2 kNarrowHintSize{880, 70};
constexpr Vec3 kWideHintPlace{0, 68, 0};
constexpr Vec3 kNarrowHintPlace{46, 68, 0};
constexpr float kNarrowHintIndent = 15;

// Looks in the Interface table unless the caller names another, as the disaster heading does with
// Unlock.
std::string N(std::string_view key, std::string_view table = "Interface") {
    return gc->nameDB->GetName(key, table);
}

bool hasFeeling() {
    return !gc->levelFeeling.empty();
}

// Moves the label sideways and keeps its y and z. A missing label is skipped, so callers can pass
// all three hint lines unchecked.
void setLocalX(const Ref<Label>& text, float x) {
    if (text) {
        Vec3 at = text->node()->localPosition();
        at.x = x;
        text->node()->setLocalPosition(at);
    }
}

// The position and alignment are set even if the label's node has no RectNode to take the size.
void placeHint(const Ref<Label>& text, Vec2 size, Vec3 place, Align align) {
    if (!text) {
        return;
    }
    if (const Ref<RectNode> rect = text->node()->get<RectNode>()) {
        rect->setSize(size);
    }
    text->node()->setLocalPosition(place);
    text->align = align;
}

void showImage(const Ref<Image>& image, bool on) {
    if (image) {
        image->node()->setActive(on);
    }
}

/// The local players' panel managers, first to fourth, that exist.
List<Ref<MainGUI>> localPanels() {
    // Players who are absent or have no panel manager are left out, so callers may use each entry
    // without a null check.
    List<Ref<MainGUI>> panels;
    for (const Ref<Agent> player : {gc->playerAgent, gc->playerAgent2, gc->playerAgent3, gc->playerAgent4}) {
        if (player && player->mainGUI) {
            panels.add(player->mainGUI);
        }
    }
    return panels;
}

}  // namespace

void QuestSheet::onStart() {
    FindParts();
}

void QuestSheet::FindParts() {
    // The flag is set before the search, so the work happens once. A part that is missing on the
    // first call is not looked for again, and the floor label's shift below cannot add up over
    // repeated calls.
    if (foundParts) {
        return;
    }
    foundParts = true;
    const Ref<Node> root = node();
    // Node names count from one while the array counts from zero: index 0 looks for QuestSlot1 and
    // index 3 for QuestSlot4. A slot that is already assigned is kept.
    for (int i = 0; i < numQuestSlots; ++i) {
        if (!questSlot[i]) {
            if (const Ref<Node> slot = root->find("QuestSlot" + std::to_string(i + 1))) {
                questSlot[i] = slot->get<QuestSlot>();
            }
        }
    }
    if (!questSlotBig) {
        if (const Ref<Node> big = root->find("QuestSlotBig")) {
            questSlotBig = big->get<QuestSlotBig>();
        }
    }
    quests = gc->quests;
    if (gc->mainGUI) {
        invInterface = gc->mainGUI->invInterface;
    }
    agent = gc->playerAgent;
    canvasGroup = root->get<CanvasGroup>();
    canvas = root->get<Canvas>();
    blocker = root->find("Blocker");
    // Has to be known before the slots find their parts at the end of this method, because each
    // slot moves its colour indicator under this node.
    if (!lineObjectNest) {
        lineObjectNest = root->find("LineObjectNest");
    }
    instructionText = root->find("InstructionText");
    if (instructionText) {
        // A child that is missing, or lacks the component, yields an empty reference; the code
        // that writes the hint checks for that.
        const auto label = [&](std::string_view name) {
            const Ref<Node> found = instructionText->find(name);
            return found ? found->get<Label>() : Ref<Label>();
        };
        const auto image = [&](std::string_view name) {
            const Ref<Node> found = instructionText->find(name);
            return found ? found->get<Image>() : Ref<Image>();
        };
        instructionText1 = label("InstructionText1");
        instructionText2 = label("InstructionText2");
        instructionText3 = label("InstructionText3");
        instructionTextImage1 = image("InstructionTextImage1");
        instructionTextImage2 = image("InstructionTextImage2");
        instructionTextImage3 = image("InstructionTextImage3");
    }
    if (const Ref<Node> floor = root->find("LevelNumText/Text")) {
        levelNumText = floor->get<Label>();
    }
    const std::string& language = gc->sessionDataBig->gameLanguage;
    // A language outside this list that does not use the Polish characters either gets the lowered
    // floor label.
    const bool listed = oneOf(language, {"english", "", "schinese", "koreana", "russian"});
    if (!listed && !gc->sessionDataBig->usePolishCharacters && levelNumText) {
        Vec3 at = levelNumText->node()->localPosition();
        at.y -= kUnlistedLanguageDrop;
        levelNumText->node()->setLocalPosition(at);
    }
    // Kept last because a slot's own FindParts reads this sheet's lineObjectNest.
    for (const Ref<QuestSlot> slot : questSlot) {
        if (slot) {
            slot->FindParts();
        }
    }
}

void QuestSheet::StartRealB() {
    FindParts();
    // FindParts returns early after its first run, so the agent is taken again here in case the
    // player's agent has changed since.
    agent = gc->playerAgent;
}

void QuestSheet::SetupInstructionText() {
    FindParts();
    // Falls back to the last opener, so the hint can still be worked out when nobody is set as the
    // current one.
    const Ref<Agent> opener = openedByPlayer ? openedByPlayer : lastOpenedByPlayer;
    // Arcade mode without split screen: teleporting is refused and the hint hidden, unless the
    // tutorial rule below decides otherwise.
    const bool arcadeAlone = gc->arcadeMode && !gc->splitScreen;
    bool hintShown = true;
    if (!opener) {
        teleportMessage = "No";
    } else if (!arcadeAlone) {
        // The answer is Yes or a text key giving the reason for the refusal, which is looked up
        // further down and shown to the player.
        teleportMessage = opener->CanTeleport(false);
    } else {
        teleportMessage = "No";
    }
    // The tutorial level overrides the choice above. In the three listed parts the opener is
    // asked, unless the tutorial forbids teleporting; in the other parts the answer is No and the
    // hint is hidden.
    if (gc->levelType == "Tutorial") {
        const Tutorial& tutorial = *gc->tutorial;
        const bool teaching = oneOf(tutorial.tutorialPart, {"Teleport", "QuickTeleport", "CompleteMission"});
        if (teaching && !tutorial.noTeleport && opener) {
            teleportMessage = opener->CanTeleport(false);
        } else {
            teleportMessage = "No";
            hintShown = false;
        }
    }
    // The answer in teleportMessage is already stored by now, so it stays current even when there
    // is no label to show it.
    if (!instructionText1) {
        return;
    }
    Label& first = *instructionText1;
    for (const Ref<Label> other : {instructionText2, instructionText3}) {
        if (other) {
            other->text = "";
        }
    }
    // A refusal is shown in red, with the reason as its text. In arcade mode without split screen
    // the line is emptied and hidden instead.
    if (teleportMessage != "Yes") {
        if (!arcadeAlone) {
            first.text = N(teleportMessage);
            // The level's feeling is part of the key: a feeling called Fog would be looked up as
            // LevelFeelingFog_Name and added in brackets.
            if (teleportMessage == "CantTeleportDangerousLevel") {
                first.text += " (" + N("LevelFeeling" + gc->levelFeeling + "_Name") + ")";
            }
        } else {
            first.text = "";
            hintShown = false;
        }
        first.color = Color::red();
        for (const Ref<Label> text : {instructionText1, instructionText2, instructionText3}) {
            setLocalX(text, 0);
        }
        placeHint(instructionText1, kWideHintSize, kWideHintPlace, Align::Top);
        // Any controller type other than Keyboard counts as a gamepad. The text moves to the
        // narrow box so that the button picture fits beside it.
        showImage(instructionTextImage1, false);
    } else if (opener && opener->controllerType != "Keyboard") {
        first.text = N("TeleportInstrGamepad");
        first.color = Color::white();
        for (const Ref<Label> text : {instructionText1, instructionText2, instructionText3}) {
            setLocalX(text, kNarrowHintIndent);
        }
        placeHint(instructionText1, kNarrowHintSize, kNarrowHintPlace, Align::TopLeft);
        showImage(instructionTextImage1, true);
        if (instructionTextImage1) {
            instructionTextImage1->sprite = gc->playerControl->buttonA;
        }
    } else {
        first.text = N("TeleportInstrKeyboard");
        first.color = Color::white();
        for (const Ref<Label> text : {instructionText1, instructionText2, instructionText3}) {
            setLocalX(text, 0);
        }
        placeHint(instructionText1, kWideHintSize, kWideHintPlace, Align::Top);
        showImage(instructionTextImage1, false);
    }
    showImage(instructionTextImage2, false);
    showImage(instructionTextImage3, false);
    // Appended after the branches above because they assign the text anew. The player who may
    // teleport is told of the level's disaster in brackets behind the instruction.
    if (teleportMessage == "Yes" && hasFeeling()) {
        first.text += " (" + N("Disaster", "Unlock") + labelColon({.fullWidthInChinese = false}) +
                      N("LevelFeeling" + gc->levelFeeling + "_Name") + ")";
    }
    // Comes after the other decisions so that a phone never shows the hint, whatever they chose.
    if (gc->phoneVersion) {
        hintShown = false;
    }
    if (instructionText) {
        instructionText->setActive(hintShown);
    }
}

void QuestSheet::FlashTeleportMessage() {
    // While this is set, UpdateQuestRealTime leaves the hint alone; otherwise its refresh could
    // turn the line red again in the middle of the flash.
    flashingTeleportMessage = true;
    if (instructionText1) {
        instructionText1->color = Color::white();
    }
    start(FlashTeleportMessageTimer(), "FlashTeleportMessage");
}

Routine QuestSheet::FlashTeleportMessageTimer() {
    for (int frame = 0; frame < kFlashFrames; ++frame) {
        co_await nextFrame();
    }
    flashingTeleportMessage = false;
    if (instructionText1) {
        instructionText1->color = Color::red();
    }
    // Red is right for a refusal alone. Writing the hint afresh turns it white again if
    // teleporting has become possible in the meantime.
    SetupInstructionText();
}

Routine QuestSheet::UpdateQuestRealTime() {
    // A short wait before the first refresh, then one about every 0.3 seconds. If the sheet has
    // closed by the end of the first wait, nothing is refreshed.
    co_await seconds(0.1F);
    while (gc->mainGUI && gc->mainGUI->openedQuestSheet) {
        UpdateQuest();
        if (questSlotBig) {
            questSlotBig->GetQuestInfo();
        }
        if (!flashingTeleportMessage) {
            SetupInstructionText();
        }
        co_await seconds(0.3F);
    }
}

void QuestSheet::UpdateQuest() {
    FindParts();
    // The offer is placed before the slots update, so the last slot shows it in the same pass.
    offerOtherAgentsQuest();
    for (const Ref<QuestSlot> slot : questSlot) {
        if (slot) {
            slot->UpdateQuest();
        }
    }
}

void QuestSheet::UpdateQuestTexts() {}

void QuestSheet::HideSlotAgent() {
    for (const Ref<QuestSlot> slot : questSlot) {
        if (slot) {
            slot->HideSlotAgent();
        }
    }
}

Ref<Selectable> QuestSheet::SelectActionButton() {
    FindParts();
    // The first slot's button is the selection that the cancel button returns to. The result is
    // empty if the slot or its fakeSlot is missing.
    const Ref<QuestSlot> first = questSlot[0];
    if (!first || !first->fakeSlot) {
        return {};
    }
    return first->fakeSlot->get<Selectable>();
}

/// A giver's mission that is not yet taken goes into the last slot while the sheet was opened from the giver.
void QuestSheet::offerOtherAgentsQuest() {
    const Ref<QuestSlot> last = questSlot[numQuestSlots - 1];
    // An occupied last slot is left as it is, so the repeated calls from UpdateQuest do not
    // replace the mission there.
    if (!otherAgent || !last || last->myQuest) {
        return;
    }
    const Shared<Quest> offered = otherAgent->questGiverQuest;
    if (!offered || offered->questStatus != "NotAccepted") {
        return;
    }
    // A mission that already stands in a slot is not shown a second time.
    for (const Ref<QuestSlot> slot : questSlot) {
        if (slot && slot->myQuest == offered) {
            return;
        }
    }
    last->myQuest = offered;
}

/// An offer that was not taken leaves the sheet with its giver.
void QuestSheet::withdrawOffer() {
    const Ref<QuestSlot> last = questSlot[numQuestSlots - 1];
    // A mission in the last slot with any other status stays. Both references are cleared, because
    // the slot's UpdateQuest copies myQuest to quest when it is set but does not empty quest when
    // it is not.
    if (last && last->myQuest && last->myQuest->questStatus == "NotAccepted") {
        last->myQuest = {};
        last->quest = {};
    }
    // Forgotten in every case, or the next refresh could put the same giver's mission back into
    // the slot.
    otherAgent = {};
}

void QuestSheet::AcceptOffered(Ref<Agent> player, Shared<Quest> mission) {
    // The mission moves into the first free slot, which may be the one that offered it.
    const Ref<QuestSlot> last = questSlot[numQuestSlots - 1];
    // Has to happen before AddQuest, so that the last slot counts as free. The mission was passed
    // by value, so clearing the slot's references does not release it.
    if (last && last->myQuest == mission) {
        last->myQuest = {};
        last->quest = {};
    }
    quests->AddQuest(player, mission);
    if (player->objectMult) {
        player->objectMult->AcceptQuest();
    }
    if (player->mainGUI) {
        player->mainGUI->HideQuestSheet();
    }
}

void QuestSheet::HandIn(Ref<Agent> player, Shared<Quest> mission) {
    // The player must exist, as both callers make sure. The mission is completed in the quests
    // first, then reported through objectMult, and the sheet is closed last.
    quests->CompleteQuest(player, mission);
    if (player->objectMult) {
        player->objectMult->CompleteQuest();
    }
    if (player->mainGUI) {
        player->mainGUI->HideQuestSheet();
    }
}

// One open sheet among the local players is enough to keep the input routine running.
bool QuestSheet::anyLocalSheetOpen() const {
    for (const Ref<MainGUI> panel : localPanels()) {
        if (panel->openedQuestSheet) {
            return true;
        }
    }
    return false;
}

// With time stopped the sheet can be closed at once. With time running it takes multiplayer, a
// last opener on a gamepad and at least one counted frame.
bool QuestSheet::closable() const {
    if (Time::timeScale() == 0) {
        return true;
    }
    return gc->multiplayerMode && lastOpenedByPlayer && lastOpenedByPlayer->controllerType != "Keyboard" &&
           timeOnQuestSheet > 0;
}

Routine QuestSheet::QuestSheetCoroutine() {
    // The first pass is not counted. With timeOnQuestSheet at 0 on entry it is still 0 in that
    // pass, so closable refuses then when time is running, and the second pass makes it 1.
    bool firstStep = true;
    while (true) {
        if (!firstStep) {
            timeOnQuestSheet += 1;
        }
        firstStep = false;
        if (!anyLocalSheetOpen()) {
            break;
        }
        const Ref<Agent> player = lastOpenedByPlayer;
        // While someone types in the chat the sheet's buttons are ignored, but the loop goes on
        // and the floor's name is kept current.
        const bool typing = gc->chatLog && gc->chatLog->chatting;
        if (!typing && player && player->mainGUI) {
            PlayerControl& control = *gc->playerControl;
            // Players are numbered from one and the button names from zero, so player 1 reads
            // entry 0. The number must be at least 1 here.
            const int index = player->isPlayer - 1;
            MainGUI& gui = *player->mainGUI;
            // Inventory and stats are read on their own because their answers are needed again
            // after closing, to open the panel the player asked for.
            const bool inventory = control.pressButtonDown(control.inventoryStr[index], player);
            const bool stats = control.pressButtonDown(control.statsStr[index], player);
            const bool menu = InvInterface::menuButtonDown() ||
                              control.pressButtonDown(control.menuJStr[index], player) ||
                              control.pressButtonDown(control.questsStr[index], player) || inventory || stats;
            const Ref<QuestSlot> last = questSlot[numQuestSlots - 1];
            const bool offerShown = last && last->quest && last->quest->questStatus == "NotAccepted";
            if (menu) {
                if (closable()) {
                    gui.HideQuestSheet();
                    if (inventory) {
                        gui.ShowInventory({});
                    }
                    if (stats) {
                        gui.ShowCharacterSheet();
                    }
                }
            } else if (control.pressButtonDown(control.cancelStr[index], player)) {
                if (offerShown) {
                    last->quest = {};
                }
                const Ref<Selectable> home = SelectActionButton();
                // Cancel works in two steps: the first press brings the selection back to the
                // first slot's button, and a press with the selection already there closes the
                // sheet.
                if (gui.curSelected != home) {
                    if (gc->mainGUI && gc->mainGUI->invInterface) {
                        gc->mainGUI->invInterface->HideTooltip();
                    }
                    gui.curSelected = home;
                } else if (closable()) {
                    const Ref<Agent> closer = openedByPlayer ? openedByPlayer : lastOpenedByPlayer;
                    closer->mainGUI->HideQuestSheet();
                }
            } else if (control.pressButtonDown(control.interactStr[index], player)) {
                // Acting is allowed while time is stopped, or in multiplayer once the panel has
                // finished its animation.
                const bool mayAct = Time::timeScale() == 0 ||
                                    (gc->multiplayerMode && gc->mainGUI && !gc->mainGUI->interfaceAnimPlaying);
                // An offer goes before a hand-in: with an offer showing, the press accepts it and
                // no finished mission is handed in.
                if (offerShown && mayAct) {
                    AcceptOffered(player, last->quest);
                } else if (mayAct && otherAgent) {
                    // One press hands in one mission, the first completed one in slot order that
                    // this agent waits for.
                    for (const Ref<QuestSlot> slot : questSlot) {
                        if (slot && slot->quest && slot->quest->questStatus == "Completed" &&
                            slot->quest->questEnder == otherAgent) {
                            HandIn(player, slot->quest);
                            break;
                        }
                    }
                }
            }
        }
        if (levelNumText) {
            levelNumText->text = gc->floorName;
        }
        co_await nextFrame();
    }
    // Reached once no local sheet is open, so an offer nobody took does not remain for the next
    // opening.
    withdrawOffer();
}

void buildQuestSheet(Ref<Node> root) {
    const engine::Widget sheet(root);
    // The names given here must match those in FindParts; a renamed node would simply not be
    // found.
    sheet.group("Blocker").fill().hidden();
    const engine::Widget hint = sheet.group("InstructionText").size({1080, 140}).at(Align::Bottom, {0, 10});
    for (const char* name : {"InstructionText1", "InstructionText2", "InstructionText3"}) {
        hint.label(name).size(kWideHintSize).at(Align::Top).align(Align::Top).outlined().passive();
    }
    // Hidden from the start; SetupInstructionText shows the first one for a gamepad and keeps the
    // other two off.
    for (const char* name : {"InstructionTextImage1", "InstructionTextImage2", "InstructionTextImage3"}) {
        hint.image(name, nullptr, {40, 40}).at(Align::TopLeft, {0, -15}).passive().hidden();
    }
    sheet.group("LevelNumText")
        .size({600, 60})
        .at(Align::TopLeft, {20, -10})
        .label("Text")
        .fill()
        .align(Align::Left)
        .bold()
        .outlined()
        .passive();
}

}  // namespace gorvanth
