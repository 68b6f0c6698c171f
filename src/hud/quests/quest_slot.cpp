/*
 * Draws one mission slot of the sheet and passes its button on to the sheet. UpdateQuest takes the
 * mission from myQuest into quest, colours the slot once by its place, and then shows either the
 * empty state or the mission. For a mission, a table keyed by its kind chooses the lines, item
 * slots and pictures, after which the reward and the status are written. FindParts must run before
 * a mission is assigned, since it clears both mission references on its first run. Accepting and
 * handing in are left to the sheet, which also closes the panel.
 */
#include "hud/quests/quest_slot.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "input/player_control.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

// The whole slot's opacity once its mission is done or has failed.
constexpr float kDimmed = 0.25F;
// A sprite that comes out 128 units wide is drawn as a 64 by 64 square instead; other widths keep
// their own size.
constexpr float kIconSide = 64;
constexpr float kWideSprite = 128;
/// A picture's own size on the sheet: a hundredth of a unit of the sprite to a unit of the sheet, as the portraits'.
constexpr float kPictureScale = 100;
constexpr int kBlankGuiSprite = 0;

/// The colour of each place on the sheet: the indicator's minimap picture, the edges and the background.
struct SlotLook {
    const char* name;
    int indicatorSprite;
    Color edges;
    // A pointer to a member, so the row names a colour and the value is read from the slot that is
    // being painted.
    Color QuestSlot::* background;
    // The indicator sits on the other side: its local x changes sign, so 40 becomes -40.
    bool mirrored;
};

// Indexed by the slot's position on the sheet, so the order matters and there must be a row for
// each of the sheet's four slots. The fourth, at index 3, is the yellow, mirrored one.
const SlotLook kSlotLooks[] = {
    {"Red", 6, Color::red(), &QuestSlot::redBackground, false},
    {"Blue", 8, Color::cyan(), &QuestSlot::blueBackground, false},
    {"Magenta", 9, Color::magenta(), &QuestSlot::purpleBackground, false},
    {"Yellow", 7, Color::yellow(), &QuestSlot::yellowBackground, true},
};

std::string N(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

std::string colon() {
    return labelColon({.blankAfter = false});
}

// Missing parts are skipped, so the drawing code can switch parts without checking each one.
void show(const Ref<Node>& node, bool on) {
    if (node) {
        node->setActive(on);
    }
}

// For components this switches the whole node on or off, children included, and not just the
// component.
template <class T>
void show(const Ref<T>& part, bool on) {
    if (part) {
        part->node()->setActive(on);
    }
}

// Searches below the root by name. The result is empty if the node is missing or has no such
// component, and callers have to allow for that.
template <class T>
Ref<T> part(const Ref<Node>& root, std::string_view name) {
    const Ref<Node> found = root->findDeep(name);
    return found ? found->get<T>() : Ref<T>();
}

/// What an instruction item slot shows for one mission kind.
enum class Shows { Nothing, Hidden, TargetItem, StartingItem, Object, Portrait0, Portrait1 };
// Which of the two pictures takes the sprite of the mission's target object.
enum class Picture { None, Image1, Image2 };

// One layout that may serve several mission kinds. Each line is a text key with an optional colon;
// each item goes to the item slot of the same number.
struct Instruction {
    std::vector<const char*> kinds;
    const char* line1;  ///< null: the kind's own key
    bool colon1;
    const char* line2;  ///< null: no second line
    bool colon2;
    Shows item1;
    Shows item2;
    Picture picture;
};

// The first row that lists the kind is used. KillAndRetrieve, for example, reads Retrieve with the
// target item and From with the second portrait. Rows without a first key, such as the one for
// DestroyAll, use the kind itself as the key, so a new kind added there needs a text of that name.
const Instruction kInstructions[] = {
    {{"Kill"}, "Kill", true, nullptr, false, Shows::Portrait0, Shows::Hidden, Picture::None},
    {{"KillAll"}, "KillAll", false, nullptr, false, Shows::Hidden, Shows::Hidden, Picture::None},
    {{"KillAndRetrieve"}, "Retrieve", true, "From", true, Shows::TargetItem, Shows::Portrait1, Picture::None},
    {{"Retrieve"}, "Retrieve", true, "From", true, Shows::TargetItem, Shows::Object, Picture::Image2},
    {{"RetrieveDontKill"}, "Retrieve", true, "DontKill", false, Shows::TargetItem, Shows::Hidden, Picture::None},
    {{"Destroy", "DestroyAll", "UseObject", "UseAll"},
     nullptr,
     true,
     nullptr,
     false,
     Shows::Object,
     Shows::Hidden,
     Picture::Image1},
    {{"DestroyAndRetrieve"}, "Destroy", true, "Retrieve", true, Shows::Object, Shows::TargetItem, Picture::Image1},
    {{"Rescue", "FreeSlave", "RoughUp"}, nullptr, true, nullptr, false, Shows::Portrait0, Shows::Hidden, Picture::None},
    {{"Escort"}, "Escort", true, "To", true, Shows::Portrait0, Shows::Portrait1, Picture::None},
    {{"Deliver"}, "Deliver", true, "To", true, Shows::TargetItem, Shows::Portrait1, Picture::None},
    {{"PlantItem"}, "PlantItem", true, "In", true, Shows::StartingItem, Shows::Object, Picture::Image2},
    {{"GiveStatusEffect"},
     "GiveStatusEffect",
     true,
     "With",
     false,
     Shows::Portrait0,
     Shows::StartingItem,
     Picture::None},
    {{"MayorQuest"}, "Retrieve", true, "From", true, Shows::TargetItem, Shows::Portrait1, Picture::None},
    {{"FindBombs"}, "FindBombs", true, nullptr, false, Shows::TargetItem, Shows::Hidden, Picture::None},
    {{"PrisonBreak"}, "PrisonBreak", false, nullptr, false, Shows::Hidden, Shows::Hidden, Picture::None},
};

const Instruction* instructionFor(std::string_view kind) {
    for (const Instruction& row : kInstructions) {
        for (const char* listed : row.kinds) {
            if (kind == listed) {
                return &row;
            }
        }
    }
    // No layout for this kind; the caller then leaves the instruction lines and item slots
    // untouched.
    return nullptr;
}

// The object and agent are cleared along with setting the item, so that a slot reused for another
// mission does not keep its former content.
void showItem(InvSlot& slot, const Shared<InvItem>& item) {
    slot.item = item;
    slot.slotObject = {};
    slot.slotAgent = {};
    slot.slotObjectType = "Item";
}

void showObject(InvSlot& slot, const Quest& quest) {
    slot.item = {};
    slot.slotAgent = {};
    // A mission without a first target leaves the object empty, though the slot is still marked as
    // an object slot.
    slot.slotObject = quest.questTarget1 ? quest.questTarget1.as<ObjectReal>() : Ref<ObjectReal>();
    slot.slotObjectType = "Object";
}

bool isSheetSlot3Quest(const QuestSheet& sheet, const Shared<Quest>& quest) {
    // The 3 in the name is the index of the last of the four slots. Missions are compared by
    // reference, so an equal copy would not match.
    const Ref<QuestSlot> last = sheet.questSlot[QuestSheet::numQuestSlots - 1];
    return last && quest && last->myQuest == quest;
}

bool onKeyboard(const Ref<Agent>& player) {
    // No player counts as not on the keyboard, so callers that need a gamepad must check for the
    // player as well.
    return player && player->controllerType == "Keyboard";
}

}  // namespace

QuestSlot::QuestSlot() = default;
QuestSlot::~QuestSlot() = default;

void QuestSlot::onStart() {
    FindParts();
}

void QuestSlot::FindParts() {
    if (foundParts) {
        return;
    }
    foundParts = true;
    const Ref<Node> root = node();
    // The sheet is looked for on the direct parent only. Without it the slot still works, but
    // without place colours, offers or button actions.
    questSheet = root->parent() ? root->parent()->get<QuestSheet>() : Ref<QuestSheet>();
    agent = gc->playerAgent;
    // The first run drops any mission already assigned. The sheet therefore lets its slots find
    // their parts before it places an offer.
    myQuest = {};
    quest = {};
    questBackground = part<Image>(root, "QuestBackground");
    // Has to be found before it is moved to the sheet's line node below, as it is no longer under
    // this slot's root after that.
    questColorIndicatorTr = root->findDeep("QuestColorIndicator");
    questColorIndicator = questColorIndicatorTr ? questColorIndicatorTr->get<Image>() : Ref<Image>();
    canvasGroup = root->get<CanvasGroup>();
    panelEdges = part<Image>(root, "PanelEdges");
    questTitle = part<Label>(root, "QuestTitle");
    questInstruction1 = part<Label>(root, "QuestInstruction1");
    questInstruction2 = part<Label>(root, "QuestInstruction2");
    questInstruction3 = part<Label>(root, "QuestInstruction3");
    questImage1 = part<Image>(root, "QuestImage1");
    questImage2 = part<Image>(root, "QuestImage2");
    questImage3 = part<Image>(root, "QuestImage3");
    fakeSlot = part<InvSlot>(root, "FakeSlot");
    questInstructionItem1 = part<InvSlot>(root, "QuestInstructionItem1");
    questInstructionItem2 = part<InvSlot>(root, "QuestInstructionItem2");
    questStartingItems = part<Label>(root, "QuestStartingItems");
    questStartingItem1 = part<InvSlot>(root, "QuestStartingItem1");
    questStartingItem2 = part<InvSlot>(root, "QuestStartingItem2");
    questRewards = part<Label>(root, "QuestRewards");
    questReward1 = part<InvSlot>(root, "QuestReward1");
    questReward2 = part<InvSlot>(root, "QuestReward2");
    questStatus = part<Label>(root, "QuestStatus");
    questActionButtonGo = root->findDeep("QuestActionButton");
    if (questActionButtonGo) {
        questActionButton = questActionButtonGo->get<Button>();
        buttonText =
            questActionButtonGo->findDeep("Text") ? questActionButtonGo->findDeep("Text")->get<Label>() : Ref<Label>();
        questActionButtonImage = part<Image>(questActionButtonGo, "ButtonImage");
        if (questActionButton) {
            // The callback holds its own reference to the slot and checks it before use, in case
            // the slot is gone when the click arrives.
            questActionButton->onClick.add([self = Ref<QuestSlot>(this)] {
                if (self) {
                    self->PushedButton();
                }
            });
        }
    }
    questActionButtonReplacementTextGo = root->findDeep("QuestActionButtonReplacementText");
    if (questActionButtonReplacementTextGo) {
        questActionButtonReplacementText = questActionButtonReplacementTextGo->get<Label>();
        questActionButtonReplacementTextGo->setActive(false);
    }
    optionalText = part<Label>(root, "OptionalText");
    // The world position is kept, so the indicator stays where it was on the screen. Being outside
    // the slot from now on, it must be shown and hidden separately from the slot.
    if (questSheet && questSheet->lineObjectNest && questColorIndicatorTr) {
        questColorIndicatorTr->setParent(questSheet->lineObjectNest, engine::Keep::World);
    }
    questInstructionItem1Go = questInstructionItem1 ? questInstructionItem1->node() : Ref<Node>();
    questInstructionItem2Go = questInstructionItem2 ? questInstructionItem2->node() : Ref<Node>();
    questStartingItem1Go = questStartingItem1 ? questStartingItem1->node() : Ref<Node>();
    questStartingItem2Go = questStartingItem2 ? questStartingItem2->node() : Ref<Node>();
    questReward1Go = questReward1 ? questReward1->node() : Ref<Node>();
    questReward2Go = questReward2 ? questReward2->node() : Ref<Node>();
    const Ref<MainGUI> gui = gc->mainGUI;
    for (const Ref<InvSlot> slot : {questInstructionItem1, questInstructionItem2, questStartingItem1,
                                    questStartingItem2, questReward1, questReward2}) {
        if (!slot) {
            continue;
        }
        invSlots.add(slot);
        // The panel manager's list is checked first so that no slot is entered twice.
        if (gui && !gui->AllSlots.contains(slot)) {
            gui->AllSlots.add(slot);
        }
        slot->slotType = "QuestItem";
        slot->slotTypeQuestItem = true;
    }
    if (questRewards) {
        questRewards->text = N("Reward");
    }
    if (optionalText) {
        // The fourth slot, where offers go, is the one that carries the word; the others hide
        // their label.
        if (root->name == "QuestSlot4") {
            optionalText->text = N("Optional");
        } else {
            optionalText->node()->setActive(false);
        }
    }
    // The portraits are children of the first two pictures, so a portrait can appear only while
    // its picture's node is on.
    slotAgent[0] = questImage1 ? questImage1->node()->findDeep("SlotAgent") : Ref<Node>();
    slotAgent[1] = questImage2 ? questImage2->node()->findDeep("SlotAgent") : Ref<Node>();
    // Runs after the portrait nodes are known, because it switches them off.
    HideSlotAgent();
}

void QuestSlot::RealStartB() {
    FindParts();
    agent = gc->playerAgent;
    // Cleared again on every call, unlike in FindParts, which does so once. Missions must be
    // assigned after this.
    myQuest = {};
    quest = {};
    HideSlotAgent();
    if (questRewards) {
        questRewards->text = N("Reward");
    }
}

void QuestSlot::HideSlotAgent() {
    for (int n = 0; n < 2; ++n) {
        setSlotAgent[n] = false;
        show(slotAgent[n], false);
    }
    for (const Ref<InvSlot> slot : {questInstructionItem1, questInstructionItem2}) {
        if (slot) {
            slot->slotAgent = {};
            slot->slotObject = {};
            slot->slotObjectType = "";
            // The slot receives a new blank item rather than a null reference.
            slot->item = makeShared<InvItem>();
        }
    }
}

namespace {

/// The slot's lines, item slots and pictures for the mission's kind.
struct InstructionWriter {
    // References, not copies: the writer is made and used within one statement and must not
    // outlive the slot or the mission.
    QuestSlot& slot;
    const Quest& quest;
    const Shared<Quest>& shared;

    // Fills one item slot and switches its node: Hidden turns it off, anything else turns it on.
    // The number picks which of the two portraits is set up, 0 for the first item slot and 1 for
    // the second.
    void itemSlot(const Ref<InvSlot>& target, Shows what, int portrait) {
        if (!target) {
            return;
        }
        target->node()->setActive(what != Shows::Hidden);
        switch (what) {
            case Shows::TargetItem:
                showItem(*target, quest.targetItem);
                break;
            case Shows::StartingItem:
                showItem(*target, quest.startingItem1);
                break;
            case Shows::Object:
                showObject(*target, quest);
                break;
            case Shows::Portrait0:
            case Shows::Portrait1:
                // A portrait replaces the item, so the old item must go or both would be set.
                target->item = {};
                slot.SetupSlotAgent(portrait);
                break;
            case Shows::Hidden:
            case Shows::Nothing:
                target->slotObject = {};
                break;
        }
    }

    void write(const Instruction& row) {
        // A row without a key uses the kind itself: a UseAll mission looks up UseAll.
        const std::string first = row.line1 ? row.line1 : quest.questType;
        slot.questInstruction1->text = N(first) + (row.colon1 ? colon() : "");
        show(slot.questInstruction1, true);
        if (row.line2) {
            std::string second = N(row.line2) + (row.colon2 ? colon() : "");
            // The line breaks push the effect's name below the heading. The name comes from the
            // StatusEffect table under the target's name with _B added.
            if (quest.questType == "GiveStatusEffect") {
                second = N(row.line2) + ": \n\n\n" + gc->nameDB->GetName(quest.questTargetName1 + "_B", "StatusEffect");
            }
            slot.questInstruction2->text = second;
        }
        // A row without a second line hides the label; its old text stays in place but is not
        // seen.
        show(slot.questInstruction2, row.line2 != nullptr);
        show(slot.questInstruction3, false);
        itemSlot(slot.questInstructionItem1, row.item1, 0);
        itemSlot(slot.questInstructionItem2, row.item2, 1);
        show(slot.questImage1, row.picture == Picture::Image1);
        show(slot.questImage2, row.picture == Picture::Image2);
        show(slot.questImage3, false);
        if (row.picture == Picture::Image1 && slot.questImage1) {
            slot.questImage1->sprite = quest.targetObjectSprite;
        }
        if (row.picture == Picture::Image2 && slot.questImage2) {
            slot.questImage2->sprite = quest.targetObjectSprite;
        }
        // The portraits sit on the pictures; a portrait needs its picture on.
        show(slot.questImage1, row.picture == Picture::Image1 || row.item1 == Shows::Portrait0);
        show(slot.questImage2, row.picture == Picture::Image2 || row.item2 == Shows::Portrait1);
        // This kind also gets the third picture, a podium, and its reward heading is reworded as
        // the speech to give. If the podium sprite is missing, sizePicture puts the blank one in
        // its place.
        if (quest.questType == "MayorQuest") {
            if (slot.questImage3) {
                slot.questImage3->sprite =
                    gc->gameResources->objectDic.contains("Podium") ? gc->gameResources->objectDic["Podium"] : nullptr;
            }
            show(slot.questImage3, true);
            if (slot.questRewards) {
                slot.questRewards->text = N("GiveSpeech") + colon();
            }
        }
    }
};

void sizePicture(const Ref<Image>& image, bool blankWhenEmpty) {
    if (!image) {
        return;
    }
    if (image->sprite) {
        const Ref<RectNode> rect = image->node()->get<RectNode>();
        if (rect) {
            // A sprite 0.5 units wide comes out at 50 and keeps its size; one of 1.28 comes out at
            // 128 and is reduced to the 64 square, whatever its height.
            const Vec2 native = image->sprite->bounds().size() * kPictureScale;
            rect->setSize(native);
            if (native.x == kWideSprite) {
                rect->setSize({kIconSide, kIconSide});
            }
        }
    } else if (blankWhenEmpty) {
        // The blank sprite stands in for a missing one, and the node stays active so that a
        // portrait on it can show.
        image->sprite = gc->gameResources->gui[kBlankGuiSprite];
    }
    // A picture left blank draws nothing, though the portrait on it may show.
    image->setEnabled(image->sprite != nullptr);
}

}  // namespace

void QuestSlot::UpdateQuest() {
    FindParts();
    const bool hasMission = static_cast<bool>(myQuest);
    // An empty myQuest does not clear quest, which keeps the previous mission; hasMission decides
    // what is drawn below.
    if (hasMission) {
        quest = myQuest;
    }
    if (canvasGroup) {
        // Done and failed missions fade. A completed one that still waits to be handed in stays
        // bright.
        const bool over = quest && (quest->questStatus == "Done" || quest->questStatus == "Failed");
        canvasGroup->alpha = over ? kDimmed : 1;
    }
    // The missing sprite marks a slot that has not been coloured yet. Setting it below makes this
    // run once, which matters because a second pass would flip the mirrored indicator back. It
    // also waits until loading is complete.
    if (gc->loadComplete && questColorIndicator && !questColorIndicator->sprite && quest && questSheet) {
        for (int index = 0; index < QuestSheet::numQuestSlots; ++index) {
            const Ref<QuestSlot> place = questSheet->questSlot[index];
            // The place is found by the mission it shows, which is why quest has to be set from
            // myQuest before this.
            if (!place || place->quest != quest) {
                continue;
            }
            const SlotLook& look = kSlotLooks[index];
            questColorIndicator->sprite = gc->gameResources->minimapImages()[look.indicatorSprite];
            slotColor = look.name;
            if (panelEdges) {
                panelEdges->color = look.edges;
            }
            if (questBackground) {
                questBackground->color = this->*look.background;
            }
            if (look.mirrored && questColorIndicatorTr) {
                Vec3 at = questColorIndicatorTr->localPosition();
                at.x = -at.x;
                questColorIndicatorTr->setLocalPosition(at);
            }
            break;
        }
    }
    if (!hasMission) {
        showNoMission();
        return;
    }
    showMission();
}

void QuestSlot::showNoMission() {
    if (questTitle) {
        // The title is the one line that stays in use when there is no mission; the other parts
        // are hidden or emptied.
        questTitle->text = N("NoQuests");
    }
    if (optionalText) {
        optionalText->text = "";
    }
    show(questBackground, false);
    show(panelEdges, false);
    // Named here on its own because the indicator may have been moved out of the slot, under the
    // sheet's line node.
    show(questColorIndicatorTr, false);
    for (const Ref<Label> line : {questInstruction1, questInstruction2, questInstruction3}) {
        show(line, false);
    }
    for (const Ref<Image> image : {questImage1, questImage2, questImage3}) {
        show(image, false);
    }
    for (const Ref<Node> element : {questInstructionItem1Go, questInstructionItem2Go, questStartingItem1Go,
                                    questStartingItem2Go, questReward1Go, questReward2Go, questActionButtonGo}) {
        show(element, false);
    }
    show(questStartingItems, false);
    show(questRewards, false);
    show(questStatus, false);
    HideSlotAgent();
}

void QuestSlot::showMission() {
    // There must be a mission: UpdateQuest calls this only after copying a set myQuest.
    const Quest& mission = *quest;
    show(questBackground, true);
    show(panelEdges, true);
    show(questColorIndicatorTr, true);
    if (questTitle) {
        questTitle->text = N("QuestDescriptionTitle") + "\n";
    }
    // A mission counts as optional when it stands in the sheet's last slot. That also leaves its
    // status line blank while it is not accepted.
    const bool optional = questSheet && isSheetSlot3Quest(*questSheet, quest);
    if (optional && optionalText) {
        optionalText->text = N("Optional");
        optionalText->node()->setActive(true);
    }
    // The writer uses both labels without checking them, so a slot lacking either one skips this
    // step.
    if (const Instruction* row = instructionFor(mission.questType); row && questInstruction1 && questInstruction2) {
        InstructionWriter{*this, mission, quest}.write(*row);
    }
    // Follows the writer, since the size depends on the sprite it has just chosen.
    sizePicture(questImage1, true);
    sizePicture(questImage2, true);
    sizePicture(questImage3, true);
    showReward(mission);
    showStatus(mission, optional);
}

void QuestSlot::showReward(const Quest& mission) {
    if (!questReward1) {
        return;
    }
    // Returns before the heading is touched, because the writer has already put the speech text
    // there.
    if (mission.questType == "MayorQuest") {
        questReward1->item = {};
        return;
    }
    questReward1->item = mission.reward1;
    // An item without a name counts as no reward, and the heading is hidden together with the
    // slot.
    const bool rewarded = mission.reward1 && !mission.reward1->invItemName.empty();
    show(questRewards, rewarded);
    show(questReward1Go, rewarded);
}

void QuestSlot::showStatus(const Quest& mission, bool optional) {
    show(questStatus, true);
    show(questActionButtonGo, true);
    if (questActionButton) {
        questActionButton->interactable = true;
    }
    show(questActionButtonReplacementTextGo, false);
    const Ref<Agent> opener = questSheet ? questSheet->openedByPlayer : Ref<Agent>();
    if (opener && questActionButtonImage) {
        // The button picture is for gamepads; keyboard players get the key in the caption instead,
        // and phones show no picture.
        const bool glyph = !onKeyboard(opener) && !gc->phoneVersion;
        questActionButtonImage->node()->setActive(glyph);
        if (glyph) {
            questActionButtonImage->sprite = gc->playerControl->buttonA;
        }
    }
    const std::string& status = mission.questStatus;
    std::string line;
    std::string caption;
    // Stays false for an accepted, done, failed or unknown status, which hides the button at the
    // end.
    bool button = false;
    if (status == "NotAccepted") {
        line = optional ? "" : N("QuestNotAccepted");
        caption = N("QuestButtonAccept");
        button = true;
    } else if (status == "Accepted") {
        // An accepted mission that is not yet discovered gets a different line.
        line = N(mission.discovered ? "QuestAccepted" : "QuestUndiscovered");
    } else if (status == "Done") {
        line = "<color=#00ff00>" + N("QuestDone") + "</color>";
    } else if (status == "Completed") {
        // Completed means finished but not handed in. The button appears when the sheet has the
        // very agent who ends this mission as its otherAgent.
        line = "<color=#00ff00>" + N("QuestCompleted") + "</color>";
        // A giver's mission is handed in to the one who waits for it.
        if (questSheet && questSheet->otherAgent && mission.questEnder == questSheet->otherAgent) {
            caption = N("QuestButtonComplete");
            button = true;
        }
    } else if (status == "Failed") {
        line = "<color=red>" + N("QuestFailed") + "</color>";
    }
    if (questStatus) {
        questStatus->text = line;
    }
    // Settles the button, which was switched on above regardless of the status.
    show(questActionButtonGo, button);
    if (button && buttonText) {
        // For a keyboard opener the caption for accepting reads like Accept (E), with the key in
        // yellow.
        if (onKeyboard(opener)) {
            caption += " <color=yellow>(E)</color>";
        }
        buttonText->text = caption;
    }
}

void QuestSlot::MousedOver(std::string_view type) {
    const Ref<InvInterface> screen = gc->mainGUI ? gc->mainGUI->invInterface : Ref<InvInterface>();
    if (!screen) {
        return;
    }
    screen->ShowCursorText("Test");
    if (!quest) {
        return;
    }
    // Built after the check above because it reads the mission. Each name is paired with the slot
    // to point at and the item to name.
    const std::pair<const char*, std::pair<Ref<InvSlot>, Shared<InvItem>>> kinds[] = {
        {"StartingItem1", {questStartingItem1, quest->startingItem1}},
        {"StartingItem2", {questStartingItem2, quest->startingItem2}},
        {"Reward1", {questReward1, quest->reward1}},
        {"Reward2", {questReward2, quest->reward2}},
    };
    for (const auto& [name, entry] : kinds) {
        // A type that matches no name, or whose slot is missing, gets no tooltip. A missing item
        // gives an empty cursor text.
        if (type == name && entry.first) {
            screen->ShowTooltip(Vec3(300, 300, 0), entry.first);
            screen->ShowCursorText(entry.second ? entry.second->invItemName : std::string());
        }
    }
}

void QuestSlot::MousedOff() {
    if (gc->mainGUI && gc->mainGUI->invInterface) {
        // The counterpart of MousedOver; it takes away the cursor text.
        gc->mainGUI->invInterface->HideCursorText();
    }
}

void QuestSlot::PushedButton() {
    // The click counts for the player who last opened the sheet. Having a player also proves that
    // the sheet exists, so it is used below without another check.
    const Ref<Agent> player = questSheet ? questSheet->lastOpenedByPlayer : Ref<Agent>();
    if (quest && player) {
        // Follows the same rules as the button in showStatus: an offer is accepted, and a
        // completed mission is handed in to the agent who ends it. Any other status does nothing.
        if (quest->questStatus == "NotAccepted") {
            questSheet->AcceptOffered(player, quest);
        } else if (quest->questStatus == "Completed" && questSheet->otherAgent &&
                   quest->questEnder == questSheet->otherAgent) {
            questSheet->HandIn(player, quest);
        }
    }
    // Set for a gamepad press, or for a keyboard player whose Interact key is down. A plain mouse
    // click by a keyboard player leaves the flag as it was.
    if (player && player->mainGUI && player->mainGUI->invInterface &&
        (!onKeyboard(player) || gc->playerControl->keyCheck(buttonType::Interact, player))) {
        player->mainGUI->invInterface->justClosedInterface = true;
    }
}

}  // namespace gorvanth
