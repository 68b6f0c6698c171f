// The phone's buttons beside the grid, which player 1 alone uses: accept and its withdraw face, a random character or
// random looks, random looks all at once, leave, and the editor for a custom slot.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "menus/characters/character_select.h"
#include "menus/characters/character_select_scroll_view.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// The touch that opened the screen is not taken as a press of accept.
constexpr float kAcceptStartGuard = 0.5F;

// Null stands for no player, no GUI, nothing selected and a control that is no grid slot, so
// callers test one result.
Ref<InvSlot> cursorSlotOf(const Ref<Agent>& player) {
    const Ref<Selectable> cursor = player && player->mainGUI ? player->mainGUI->curSelected : Ref<Selectable>();
    return cursor ? cursor->get<InvSlot>() : Ref<InvSlot>();
}

bool lockedSkinShown() {
    const Ref<CharacterSelectScrollView> picker = CharacterSelectScrollView::instance;
    return picker && picker->lockSkinButton && picker->lockSkinButton->activeSelf();
}

// A null node is skipped, so callers pass find results and optional buttons untested.
void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

}  // namespace

void CharacterSelect::AcceptChoiceMobile() {
    // These tests stand ahead of both branches, so they hold back withdrawing too: with the timer
    // at 0.3 a tap does nothing, from 0.5 on it counts.
    if (gamePadTimer < kAcceptStartGuard || lockedSkinShown()) {
        return;
    }
    if (!choiceAccepted[0] && Time::realTime() > _pressed_accept_time_locker) {
        AcceptChoice(0);
        // AcceptChoice may leave the choice unaccepted, so the flag is read again before the
        // button changes its face.
        if (choiceAccepted[0]) {
            RefreashMobileAcceptButton();
        }
    } else if (gc->multiplayerMode) {
        UnAcceptChoice(0);
        RefreashMobileAcceptButton();
    }
    logInfo("AcceptChoiceMobile");
}

void CharacterSelect::RefreashMobileAcceptButton() {
    // Outside multiplayer the accept face stays even once the choice is made; in multiplayer the
    // flag picks the face.
    const bool withdraw = gc->multiplayerMode && choiceAccepted[0];
    setActive(playerTr[0]->find("TouchButtonUnaccept"), withdraw);
    setActive(playerTr[0]->find("TouchButtonAccept"), !withdraw);
}

void CharacterSelect::RandomForMobile() {
    // An accepted character is not swapped under the player: the first press only withdraws it,
    // and a further one draws.
    if (choiceAccepted[0]) {
        UnAcceptChoice(0);
        RefreashMobileAcceptButton();
        return;
    }
    // Kept apart from the slot test, which cannot tell a look row from nothing selected; looks are
    // rolled only for the former.
    const Ref<Selectable> cursor = gc->playerAgent->mainGUI->curSelected;
    if (cursorSlotOf(gc->playerAgent)) {
        const int slot = drawSlot(0, true);
        // A negative draw ends here, with the highlight and the buttons untouched.
        if (slot < 0) {
            return;
        }
        highlightSlot(0, slot);
        // Must follow highlightSlot: the branches below are about the slot just drawn.
        const std::string shown = dummyAgent->agentName();
        if (shown == "Custom") {
            setActive(mobileRandomButton, false);
            CheckCreation(true);
        } else {
            if (oneOf(shown, {"Gorilla", "Alien", "RobotPlayer"})) {
                setActive(mobileRandomButton, false);
            }
            CheckCreation(false);
        }
    } else if (cursor) {
        RandomLooks(0);
    }
}

void CharacterSelect::RandomStyleForMobile() {
    ChangeHairColor("Random");
    ChangeHairType("Random");
    ChangeSkinColor("Random");
    ChangeFacialHairType("Random");
}

void CharacterSelect::ExitForMobile() {
    LeaveScreen(true);
    if (const Ref<Canvas> box = gc->mainGUI->invInterface->selectionBoxMainCanvas) {
        box->setEnabled(false);
    }
}

void CharacterSelect::OpenCreationForMobile() {
    const Ref<InvSlot> slot = cursorSlotOf(gc->playerAgent);
    // Slots from slotAgentTypes.size() on are custom: with 30 types, slot 29 is ignored and slot
    // 30 opens the editor.
    if (slot && slot->slotNumber >= slotAgentTypes.size()) {
        gc->mainGUI->ShowCharacterCreation({}, gc->playerAgent, slot->slotNumber);
    }
}

void CharacterSelect::CheckCreation(bool isCustom) {
    // Done before the button test, so the big slot is moved even without a creation button; one
    // already under content keeps its place.
    if (bigSlot[0] && content && bigSlot[0]->parent() != content) {
        bigSlot[0]->setParent(content);
        bigSlot[0]->setSiblingIndex(0);
    }
    if (!mobileCreationButton) {
        return;
    }
    // With the cursor off the grid the button keeps its last state.
    if (const Ref<InvSlot> slot = cursorSlotOf(agent)) {
        showCreationButton(isCustom && slot->slotNumber > slotAgentTypes.size(), slot);
    }
}

void CharacterSelect::CheckCreation(Ref<InvSlot> slot) {
    if (!mobileCreationButton || !slot) {
        return;
    }
    showCreationButton(slot->slotNumber >= slotAgentTypes.size(), slot);
}

/// The button says what the editor will do for the slot: make a character in it, or change the one it holds.
void CharacterSelect::showCreationButton(bool shown, const Ref<InvSlot>& slot) {
    // Both CheckCreation overloads have tested the button and the slot, which are used here
    // without a test.
    mobileCreationButton->setActive(shown);
    if (!shown) {
        return;
    }
    if (const Ref<Label> label = mobileCreationButton->getInChildren<Label>()) {
        const bool empty = slot->characterSelectType.empty();
        label->text = gc->nameDB->GetName(empty ? "CreateCharacter" : "EditCharacter", "Interface");
    }
    if (mobileScrollView) {
        mobileScrollView->InitSkin("");
    }
}

}  // namespace gorvanth
