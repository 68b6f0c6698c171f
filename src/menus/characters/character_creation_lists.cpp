// The four choice lists of the editor: which entries they offer and in which order, how each row looks, and what a
// press on a row chooses or drops.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/recycling_list.h"
#include "menus/characters/character_creation.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// These three become big quests of other characters, and are never offered.
constexpr std::string_view kNoBigQuest[] = {"Cop2", "UpperCruster", "Guard2"};
constexpr std::string_view kLockedText = "?????";

// The clip plays on gc->playerAgent even when the editor belongs to another local agent.
void playMust(std::string clip) {
    gc->audioHandler->PlayMust(gc->playerAgent, std::move(clip));
}

bool isUnlocked(std::string_view name, std::string_view type) {
    return gc->unlocks->IsUnlocked(name, type);
}

// One unlocked character among the prerequisites is enough, whatever the state of the others; an
// entry without prerequisites gives false.
bool hasUnlockedCharacter(const Unlock& unlock) {
    return unlock.prerequisites.any([](const std::string& p) { return isUnlocked(p, "Agent"); });
}

// Order within a group comes from CompareTo alone, where a negative result puts the left entry
// first.
void sortGroup(List<Shared<Unlock>>& group) {
    group.sort([](const Shared<Unlock>& a, const Shared<Unlock>& b) { return a->CompareTo(b) < 0; });
}

// Every look field is written on each call, so nothing of a row's earlier state shows through. The
// callers still have to set interactable and scrollingButtonUnlock themselves.
void setLook(ButtonData& row, std::string text, bool chosen, bool red, const Sprite* background) {
    row.buttonText = std::move(text);
    row.scrollingHighlighted = chosen;
    row.scrollingHighlighted2 = false;
    row.scrollingHighlighted3 = red;
    row.highlightedSprite = background;
}

// The row that clears all traits has no cost, so its bare name is returned; other traits get their
// cost3 as points, with the closing colour tag added here.
std::string traitLabel(const Unlock& unlock) {
    const std::string name = gc->nameDB->GetName(unlock.unlockName, "StatusEffect");
    if (unlock.unlockName == "ClearAllTraits") {
        return name;
    }
    return name + CharacterCreation::pointsText(unlock.cost3) + "</color>";
}

std::string itemRowLabel(const Unlock& unlock) {
    if (unlock.unlockName == "ClearAllItems") {
        return gc->nameDB->GetName(unlock.unlockName, "Item");
    }
    return CharacterCreation::itemLabel(unlock);
}

}  // namespace

// Appends the entries to the list of their type in three runs: unlocked, then buyable, then
// locked, each sorted on its own. The entries themselves are changed on the way, since unlocked
// and nowAvailable are brought up to date before grouping.
void CharacterCreation::SortUnlocks(List<Shared<Unlock>>& myUnlockList, std::string unlockType) {
    SessionDataBig& session = *gc->sessionDataBig;
    // The test compares addresses, so the three names are taken out only when the caller passes
    // the session's own agent list, and they are then gone from that list for its other users too.
    // A copy of the list would keep them.
    if (&myUnlockList == &session.agentUnlocks) {
        for (const std::string_view name : kNoBigQuest) {
            const int at = myUnlockList.findIndex([&](const Shared<Unlock>& u) { return u->unlockName == name; });
            if (at >= 0) {
                myUnlockList.removeAt(at);
            }
        }
    }
    List<Shared<Unlock>> buyable;
    for (const Shared<Unlock>& entry : myUnlockList) {
        if (entry->unlocked) {
            continue;
        }
        // Both results start as true, so an entry with no prerequisites counts as met and becomes
        // buyable. charactersMet alone would be true for an entry that names no character, which
        // is why someCharacter is kept beside it.
        bool allMet = true;
        bool charactersMet = true;
        bool someCharacter = false;
        for (const std::string& p : entry->prerequisites) {
            // A prerequisite is asked for under the list's own type and, if a character has that
            // name, as a character as well; allMet needs both answers to be yes.
            allMet &= isUnlocked(p, unlockType);
            if (gc->unlocks->HasUnlock(p, "Agent")) {
                const bool met = isUnlocked(p, "Agent");
                allMet &= met;
                charactersMet &= met;
                someCharacter = true;
            }
        }
        // Characters decide before anything else. A trait that needs a locked trait and an
        // unlocked character has allMet false but charactersMet true, and is unlocked outright. If
        // the allMet branch came first, an entry meeting both tests would land among the buyable
        // ones instead.
        if (someCharacter && charactersMet) {
            entry->unlocked = true;
            entry->nowAvailable = true;
        } else if (allMet) {
            entry->nowAvailable = true;
            buyable.add(entry);
        } else if (entry->nowAvailable) {
            // An entry made available earlier stays buyable even if its prerequisites are not met
            // now.
            buyable.add(entry);
        }
    }
    // The second pass runs after the flags are settled, so entries unlocked just above fall into
    // the first group. One that is available but not unlocked is passed over here because the
    // first pass has already put it in buyable; each entry thus ends up in exactly one group.
    List<Shared<Unlock>> unlockedGroup;
    List<Shared<Unlock>> lockedGroup;
    for (const Shared<Unlock>& entry : myUnlockList) {
        if (entry->unlocked) {
            unlockedGroup.add(entry);
        } else if (!entry->nowAvailable) {
            lockedGroup.add(entry);
        }
    }
    sortGroup(unlockedGroup);
    sortGroup(buyable);
    sortGroup(lockedGroup);
    // Any type other than the three named ones goes to the big quest list.
    List<Shared<Unlock>>& target = unlockType == "Item"      ? listUnlocksItems
                                   : unlockType == "Trait"   ? listUnlocksTraits
                                   : unlockType == "Ability" ? listUnlocksAbilities
                                                             : listUnlocksBigQuests;
    for (const List<Shared<Unlock>>* group : {&unlockedGroup, &buyable, &lockedGroup}) {
        for (const Shared<Unlock>& entry : *group) {
            // Entries already in the target keep their places and only new ones are added at the
            // end, so the order of the three groups holds for the whole list only when it was
            // empty before the call.
            if (!target.contains(entry)) {
                target.add(entry);
            }
        }
    }
}

void CharacterCreation::SetupTraits(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    ButtonData& row = *myButtonData;
    Unlock& unlock = *myUnlock;
    row.scrollingButtonType = unlock.unlockName;
    bool available = unlock.nowAvailable;
    if (!available) {
        bool met = true;
        for (const std::string& p : unlock.prerequisites) {
            if (!isUnlocked(p, "Trait")) {
                met = false;
            }
            if (isUnlocked(p, "Agent")) {
                met = true;
            }
        }
        // The flag is stored on the shared entry and needSave is raised only at this change; later
        // calls find nowAvailable set and skip the whole block.
        if (met) {
            unlock.nowAvailable = true;
            needSave = true;
            available = true;
        }
    }
    // Available decides whether the name may be seen, choosable whether the row can be picked. An
    // available trait that is neither unlocked nor opened by a character therefore shows its name
    // in red.
    lookOfListRow(row, myUnlock, available, unlock.unlocked || hasUnlockedCharacter(unlock),
                  HasUnlock("Traits", unlock.unlockName), traitLabel(unlock));
}

void CharacterCreation::SetupItems(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    ButtonData& row = *myButtonData;
    Unlock& unlock = *myUnlock;
    row.scrollingButtonType = unlock.unlockName;
    bool available = unlock.nowAvailable;
    if (!available) {
        bool allMet = true;
        bool someCharacter = false;
        for (const std::string& p : unlock.prerequisites) {
            if (!isUnlocked(p, "Item")) {
                allMet = false;
            }
            if (isUnlocked(p, "Agent")) {
                unlock.unlocked = true;
                allMet = true;
                someCharacter = true;
            }
        }
        // Only an entry opened by its item prerequisites is marked available and saved. One opened
        // by a character has been unlocked in the loop instead, and its nowAvailable stays false,
        // so the next setup of the row works it out again.
        if (!someCharacter && allMet) {
            unlock.nowAvailable = true;
            needSave = true;
        }
        available = allMet;
    }
    lookOfListRow(row, myUnlock, available, unlock.unlocked || hasUnlockedCharacter(unlock),
                  HasUnlock("Items", unlock.unlockName), itemRowLabel(unlock));
}

/// Locked, chosen, free to choose, or red for an entry that the home base sells.
void CharacterCreation::lookOfListRow(ButtonData& row, Shared<Unlock> myUnlock, bool available, bool choosable,
                                      bool chosen, std::string label) {
    const Unlock& unlock = *myUnlock;
    // Availability is tested first so that a hidden entry shows the question marks even if
    // choosable is true.
    if (!available) {
        setLook(row, std::string(kLockedText), false, true, solidObjectButtonRed);
    } else if (choosable) {
        setLook(row, std::move(label), chosen, false, chosen ? solidObjectButtonSelected : solidObjectButton);
    } else {
        // The red look uses the plain name without the cost, so the label built by the caller is
        // dropped; the name has to be looked up again in the table that fits the type.
        const std::string table = unlock.unlockType == "Item" ? "Item" : "StatusEffect";
        setLook(row, gc->nameDB->GetName(unlock.unlockName, table), false, true, solidObjectButtonRed);
    }
    // Locked and red rows stay interactable as well; the refusal comes from the press, which plays
    // CantDo and leaves the choice alone.
    row.interactable = true;
    row.scrollingButtonUnlock = myUnlock;
}

void CharacterCreation::SetupAbilities(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    ButtonData& row = *myButtonData;
    Unlock& unlock = *myUnlock;
    row.scrollingButtonType = unlock.unlockName;
    bool available = unlock.nowAvailable;
    // The double negative reads as "every prerequisite is an unlocked character", so an ability
    // without prerequisites becomes available at once.
    if (!available && !unlock.prerequisites.any([](const std::string& p) { return !isUnlocked(p, "Agent"); })) {
        unlock.nowAvailable = true;
        available = true;
    }
    if (!available) {
        setLook(row, std::string(kLockedText), false, true, solidObjectButtonRed);
    } else {
        // The choice is kept as a name, not as an entry, so the mark is worked out again each time
        // the row is set up. A cost3 of 4 appears as an orange +4 after the ability's name.
        const bool chosen = abilityChosen == unlock.unlockName;
        setLook(row,
                gc->nameDB->GetName(unlock.unlockName, "Item") + "  <color=#ffa500>+" + std::to_string(unlock.cost3) +
                    "</color>",
                chosen, false, chosen ? solidObjectButtonSelected : solidObjectButton);
    }
    row.interactable = true;
    row.scrollingButtonUnlock = myUnlock;
}

void CharacterCreation::SetupBigQuests(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    ButtonData& row = *myButtonData;
    Unlock& unlock = *myUnlock;
    row.scrollingButtonType = unlock.unlockName;
    // A big quest carries the name of its character, so the character's own unlock decides the
    // row. The answer is asked for on each setup, and nowAvailable is written here but not relied
    // on.
    if (isUnlocked(unlock.unlockName, "Agent")) {
        unlock.nowAvailable = true;
        const bool chosen = bigQuestChosen == unlock.unlockName;
        setLook(row, gc->nameDB->GetName(unlock.unlockName, "Agent"), chosen, false,
                chosen ? solidObjectButtonSelected : solidObjectButton);
    } else {
        setLook(row, std::string(kLockedText), false, true, solidObjectButtonRed);
    }
    row.interactable = true;
    row.scrollingButtonUnlock = myUnlock;
}

// Only traits and items are held in lists; the ability and the big quest are single names in
// abilityChosen and bigQuestChosen, so any other list type gives false.
bool CharacterCreation::HasUnlock(std::string_view listType, std::string_view unlockName) const {
    const auto named = [&](const Shared<Unlock>& u) { return u->unlockName == unlockName; };
    if (listType == "Traits") {
        return traitsChosen.any(named);
    }
    if (listType == "Items") {
        return itemsChosen.any(named);
    }
    return false;
}

// The entry is looked up by name in the session's lists, and an unknown name adds nothing.
// Duplicates are not checked here: the press calls this only for a row that was not highlighted.
void CharacterCreation::AddToList(std::string listType, std::string unlockName) {
    SessionDataBig& session = *gc->sessionDataBig;
    if (listType == "Traits") {
        for (const Shared<Unlock>& entry : session.traitUnlocksCharacterCreation) {
            // A trait entry with removal set is passed over even when the name matches, and the
            // search goes on to a later entry of that name.
            if (entry->unlockName == unlockName && !entry->removal) {
                traitsChosen.add(entry);
                return;
            }
        }
    } else if (listType == "Items") {
        for (const Shared<Unlock>& entry : session.itemUnlocksCharacterCreation) {
            if (entry->unlockName == unlockName) {
                itemsChosen.add(entry);
                return;
            }
        }
    }
}

// Takes out the first entry of that name; a name that is not chosen, or a list type other than the
// two, changes nothing.
void CharacterCreation::RemoveFromList(std::string listType, std::string unlockName) {
    List<Shared<Unlock>>* chosen = listType == "Traits" ? &traitsChosen : listType == "Items" ? &itemsChosen : nullptr;
    if (!chosen) {
        return;
    }
    const int at = chosen->findIndex([&](const Shared<Unlock>& u) { return u->unlockName == unlockName; });
    if (at >= 0) {
        chosen->removeAt(at);
    }
}

/// Drops the choice from the rows that show it, which go back to their plain look.
void CharacterCreation::unmarkRows(List<Shared<ButtonData>>& rows, std::string_view name, bool chosenOnly) {
    // Only the row data changes here. The chosen list or name is the caller's to update, and cells
    // on screen follow when the list view is refreshed.
    for (const Shared<ButtonData>& row : rows) {
        if (row->scrollingButtonType == name && (!chosenOnly || row->scrollingHighlighted)) {
            row->scrollingHighlighted = false;
            row->highlightedSprite = solidObjectButton;
        }
    }
}

// Drops whatever the pressed entry rules out, across all four kinds, so a trait can remove a
// chosen ability. Only the pressed entry's own cancellations are read; the entries already chosen
// are not asked whether they rule out the new one.
void CharacterCreation::DoCancellations(Ref<ButtonHelper> myButton) {
    if (!myButton->scrollingButtonUnlock) {
        return;
    }
    for (const std::string& name : myButton->scrollingButtonUnlock->cancellations) {
        if (HasUnlock("Traits", name)) {
            unmarkRows(buttonsDataTraits, name, false);
            RemoveFromList("Traits", name);
        }
        if (HasUnlock("Items", name)) {
            unmarkRows(buttonsDataItems, name, false);
            RemoveFromList("Items", name);
        }
        if (!abilityChosen.empty() && abilityChosen == name) {
            unmarkRows(buttonsDataAbilities, name, false);
            abilityChosen.clear();
        }
        if (!bigQuestChosen.empty() && bigQuestChosen == name) {
            unmarkRows(buttonsDataBigQuests, name, false);
            bigQuestChosen.clear();
        }
    }
}

// Rows are routed by the type of their unlock, except big quests, which are known by the button's
// menuType. A row that fits no case only has the point tally rebuilt.
void CharacterCreation::PushedButton(Ref<ButtonHelper> myButton, bool isDelete) {
    if (selectedSpace == "Load") {
        pressLoadRow(myButton, isDelete);
        return;
    }
    const Shared<Unlock> unlock = myButton->scrollingButtonUnlock;
    if (unlock && unlock->unlockType == "Item") {
        pressTraitOrItem(myButton, "Items", "ClearAllItems", unlock->unlocked);
    } else if (unlock && unlock->unlockType == "Trait") {
        // SetupTraits never sets unlocked, so the character test is repeated here; without it a
        // trait shown as choosable through a character would be refused when pressed. For items,
        // SetupItems writes unlocked itself when it finds such a character.
        pressTraitOrItem(myButton, "Traits", "ClearAllTraits", unlock->unlocked || hasUnlockedCharacter(*unlock));
    } else if (unlock && unlock->unlockType == "Ability") {
        pressSingleChoice(myButton, abilityChosen, buttonsDataAbilities, scrollerControllerAbilities);
    } else if (myButton->menuType == "BigQuest" && unlock) {
        pressSingleChoice(myButton, bigQuestChosen, buttonsDataBigQuests, scrollerControllerBigQuests);
    } else {
        CreatePointTallyText();
    }
}

void CharacterCreation::pressLoadRow(Ref<ButtonHelper> myButton, bool isDelete) {
    // The row and a copy of the name are taken first, so that the steps below do not depend on
    // what the prompt or the load does to the button.
    const Shared<ButtonData> row = rowOf(myButton);
    const std::string name = myButton->scrollingButtonType;
    if (deleteMode || isDelete) {
        OpenDeletePrompt(name);
    } else {
        DoLoad(name);
    }
    if (row) {
        guarded("Error refreshing a character creation row: ", this, [&] { myButton->RefreshContent(row); });
    }
}

// A press clears the whole list, toggles one entry or is refused. The first two end with the
// refresh and the new tally; a refusal returns before them because nothing has changed.
void CharacterCreation::pressTraitOrItem(Ref<ButtonHelper> myButton, std::string listType, std::string_view clearAll,
                                         bool choosable) {
    const bool traits = listType == "Traits";
    List<Shared<ButtonData>>& rows = traits ? buttonsDataTraits : buttonsDataItems;
    const std::string name = myButton->scrollingButtonUnlock->unlockName;
    // The clearing row is tested before choosable, so it works whatever its own unlock state. The
    // parameter hides the method clearAll inside this body, which is why a plain call to that
    // method would not compile here.
    if (name == clearAll) {
        for (const Shared<ButtonData>& row : rows) {
            if (row->scrollingHighlighted) {
                row->scrollingHighlighted = false;
                row->highlightedSprite = solidObjectButton;
                // The row's scrollingButtonType is the unlock's name, as the setup methods wrote
                // it, and so it finds the chosen entry.
                RemoveFromList(listType, row->scrollingButtonType);
            }
        }
        playMust("ClickButtonMenu");
    } else if (choosable) {
        const Shared<ButtonData> row = rowOf(myButton);
        if (myButton->scrollingHighlighted) {
            myButton->scrollingHighlighted = false;
            if (myButton->button) {
                myButton->button->sprites.highlighted = myButton->solidObjectButton;
            }
            RemoveFromList(listType, name);
        } else {
            // Entries ruled out by the new one leave before it joins, so the tally at the end
            // never counts them together.
            DoCancellations(myButton);
            myButton->scrollingHighlighted = true;
            if (myButton->button) {
                myButton->button->sprites.highlighted = myButton->solidObjectButtonSelected;
            }
            AddToList(listType, name);
        }
        // The button is only a cell of a recycling list. The row data has to carry the same state,
        // or the mark would be lost when the cell is filled again.
        if (row) {
            row->scrollingHighlighted = myButton->scrollingHighlighted;
            row->highlightedSprite = myButton->scrollingHighlighted ? solidObjectButtonSelected : solidObjectButton;
        }
        playMust("ClickButtonMenu");
    } else {
        playMust("CantDo");
        return;
    }
    const Ref<ScrollerController> controller = traits ? scrollerControllerTraits : scrollerControllerItems;
    if (controller && controller->myScroller) {
        controller->myScroller->refreshVisibleCells();
    }
    CreatePointTallyText();
}

/// The ability and the big quest are one choice each: pressing the chosen one drops it, another replaces it.
void CharacterCreation::pressSingleChoice(Ref<ButtonHelper> myButton, std::string& chosen,
                                          List<Shared<ButtonData>>& rows, Ref<ScrollerController> controller) {
    const bool locked =
        (myButton->button && !myButton->button->interactable) || myButton->ButtonText().find("??") != std::string::npos;
    const Shared<ButtonData> row = rowOf(myButton);
    if (locked) {
        playMust("CantDo");
    } else if (myButton->scrollingHighlighted) {
        myButton->scrollingHighlighted = false;
        if (myButton->button) {
            myButton->button->sprites.highlighted = myButton->solidObjectButton;
        }
        chosen.clear();
        playMust("ClickButtonMenu");
        if (row) {
            row->scrollingHighlighted = false;
            row->highlightedSprite = solidObjectButton;
            guarded("Error refreshing a character creation row: ", this, [&] { myButton->RefreshContent(row); });
        }
    } else {
        DoCancellations(myButton);
        // Every row is cleared, not just the previous choice, so at most one row of the list is
        // marked afterwards.
        for (const Shared<ButtonData>& other : rows) {
            other->scrollingHighlighted = false;
            other->highlightedSprite = solidObjectButton;
        }
        myButton->scrollingHighlighted = true;
        if (myButton->button) {
            myButton->button->sprites.highlighted = myButton->solidObjectButtonSelected;
        }
        // chosen refers to abilityChosen or bigQuestChosen itself, so this assignment is the whole
        // replacement and the old name needs no separate removal.
        chosen = myButton->scrollingButtonUnlock->unlockName;
        if (row) {
            row->scrollingHighlighted = true;
            row->highlightedSprite = solidObjectButtonSelected;
        }
        playMust("ClickButtonMenu");
    }
    // This path also runs after a refusal, unlike that of traits and items; the tally is then
    // simply rebuilt from unchanged choices.
    if (controller && controller->myScroller) {
        controller->myScroller->refreshVisibleCells();
    }
    CreatePointTallyText();
}

void CharacterCreation::ClearAllTraits() {
    clearAll(buttonsDataTraits, "Traits", scrollerControllerTraits);
}

void CharacterCreation::ClearAllItem() {
    clearAll(buttonsDataItems, "Items", scrollerControllerItems);
}

// Works from the highlighted rows, not from the chosen list, so rows and listType must belong to
// the same kind. The rows themselves stay in the list and only lose their mark.
void CharacterCreation::clearAll(List<Shared<ButtonData>>& rows, std::string listType,
                                 Ref<ScrollerController> controller) {
    for (const Shared<ButtonData>& row : rows) {
        if (row->scrollingHighlighted) {
            row->scrollingHighlighted = false;
            row->highlightedSprite = solidObjectButton;
            RemoveFromList(listType, row->scrollingButtonType);
        }
    }
    if (controller && controller->myScroller) {
        controller->myScroller->refreshVisibleCells();
    }
    playMust("ClickButtonMenu");
    CreatePointTallyText();
}

bool CharacterCreation::CanHaveTrait(Shared<Unlock> myUnlock) const {
    // The answer is false in one case only: the trait is flagged notOnClient and serverPlayer is
    // false.
    return !(myUnlock->notOnClient && !gc->serverPlayer);
}

}  // namespace gorvanth
