// Presses that set the next run up: challenges, the starting floor, free items, arcade characters and the saved
// configurations.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/character_select.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scrolling_menu.h"
#include "net/object_mult.h"
#include "platform/platform_texts.h"
#include "progression/unlock.h"
#include "text/name_db.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {

namespace {

// Maps a floor's name to the level its run starts on. In the table the starts lie three levels
// apart, and two apart in the quick game.
struct FloorStart {
    std::string_view floor;
    int level;
    int quickLevel;  ///< under the quick game
};

constexpr FloorStart kFloorStarts[] = {
    {"Floor1", 1, 1}, {"Floor2", 4, 3}, {"Floor3", 7, 5}, {"Floor4", 10, 7}, {"Floor5", 13, 9},
};

void removeName(List<std::string>& names, const std::string& name) {
    names.remove(name);
}

// Callers change the challenge lists first, so the refresh of character select sees the new state.
void refreshSuperSpecialsFor(const std::string& challenge) {
    if (challenge == "SuperSpecialCharacters") {
        gc->mainGUI->characterSelectScript->RefreshSuperSpecials();
    }
}

// Silent outside multiplayer and for anyone but the host, so callers need no check of their own.
void announce(Ref<Agent> agent, std::string key, std::string text) {
    if (gc->multiplayerMode && gc->isHostPlayer()) {
        agent->objectMult->SendChatAnnouncement(std::move(key), std::move(text), "");
    }
}

}  // namespace

// "Floor3" gives 7, or 5 in the quick game. An unknown name gives -1, which pushedFloor takes as a
// reason to leave the elevator level alone.
int ScrollingMenu::floorStartLevel(std::string_view floor, bool quickGame) {
    for (const FloorStart& start : kFloorStarts) {
        if (start.floor == floor) {
            return quickGame ? start.quickLevel : start.level;
        }
    }
    return -1;
}

/// These two would spoil a run's rules; the press only says so.
bool ScrollingMenu::pushedBlockedChallenge(Ref<ButtonHelper> myButton) {
    const std::string& type = myButton->scrollingButtonType;
    // Matched as part of the type, so a longer type containing either name is blocked too. False
    // means the press was not handled here.
    if (type.find("NewCharacterEveryLevel") == std::string::npos && type.find("RandomMutators") == std::string::npos) {
        return false;
    }
    if (gc->phoneVersion) {
        setDetailsText("<color=red>" +
                       platformNotice("MutatorBlocked", "选这个可就犯规了！\n不许开启！\n\n    —— R联盟领袖") +
                       "</color>");
    } else {
        setDetailsText("<color=red>" + gc->nameDB->GetName("MutatorBlocked", "Interface") + "</color>");
    }
    return true;
}

void ScrollingMenu::pushedChallenge(Ref<ButtonHelper> myButton, Shared<ButtonData> row) {
    const std::string type = myButton->scrollingButtonType;
    const Shared<Unlock> entry = myButton->scrollingButtonUnlock;
    // Challenges apply to the whole session, so a client's press is refused just like one on a
    // locked row.
    if (!entry || !entry->unlocked || !gc->isHostPlayer()) {
        refuse(myButton, true);
        return;
    }
    // The two lists are changed in step throughout: a name added to or removed from one is added
    // to or removed from the other.
    List<std::string>& inForce = *gc->challenges;
    List<std::string>& original = *gc->originalChallenges;
    if (type == "ClearAll") {
        for (const Shared<ButtonData>& each : buttonsData) {
            // Goes by the highlighted rows, not by the lists, so a challenge in force that has no
            // highlighted row here stays in force.
            if (!each->scrollingHighlighted) {
                continue;
            }
            each->scrollingHighlighted = false;
            each->highlightedSprite = solidObjectButton;
            removeName(inForce, each->scrollingButtonType);
            removeName(original, each->scrollingButtonType);
            if (each->scrollingButtonUnlock) {
                refreshSuperSpecialsFor(each->scrollingButtonUnlock->unlockName);
            }
        }
        announce(agent, "ClearedAllChallenges", "");
    } else if (type != "CreateAMutator") {
        switchChallenge(myButton, row, *entry);
    }
    SessionDataBig& big = *gc->sessionDataBig;
    // The session data is brought up to date once the lists have their final content, and before
    // the other menus are updated.
    big.challenges = gc->challenges;
    big.originalChallenges = gc->originalChallenges;
    gc->audioHandler->Play(gc->playerAgent, "ClickButton");
    gc->SetDailyRunText();
    UpdateOtherVisibleMenus(menuType);
    ShowDetails(myButton);
}

/// A chosen challenge is switched off; another is switched on, and turns off those it cannot stand beside.
void ScrollingMenu::switchChallenge(Ref<ButtonHelper> myButton, Shared<ButtonData> row, const Unlock& entry) {
    // The pressed cell's highlight decides the direction, so it has to agree with the list in
    // force. Cancelling works one way: if A names B, choosing A switches B off, but choosing B
    // leaves A on unless B names A as well.
    const std::string type = myButton->scrollingButtonType;
    List<std::string>& inForce = *gc->challenges;
    List<std::string>& original = *gc->originalChallenges;
    if (myButton->scrollingHighlighted) {
        markChosen(myButton, *row, false);
        removeName(inForce, type);
        removeName(original, type);
        refreshSuperSpecialsFor(type);
        announce(agent, "RemovedChallenge", type);
        return;
    }
    for (const std::string& cancelled : entry.cancellations) {
        // A cancellation that is not in force has nothing to undo, and its row is left as it is.
        if (!inForce.contains(cancelled)) {
            continue;
        }
        // The cancelled challenge's row data is reset along with the lists, or the row would still
        // look chosen.
        for (const Shared<ButtonData>& each : buttonsData) {
            if (each->scrollingButtonType == cancelled) {
                each->scrollingHighlighted = false;
                each->highlightedSprite = solidObjectButton;
            }
        }
        removeName(inForce, cancelled);
        removeName(original, cancelled);
    }
    markChosen(myButton, *row, true);
    inForce.add(type);
    original.add(type);
    refreshSuperSpecialsFor(type);
    announce(agent, "AddedChallenge", type);
}

/// The starting floor is set before character select opens, since the run may start from it at once.
void ScrollingMenu::pushedFloor(Ref<ButtonHelper> myButton, Shared<ButtonData> /*row*/) {
    // A locked floor ignores the press without the refusal that challenges and free items give.
    const Shared<Unlock> entry = myButton->scrollingButtonUnlock;
    if (!entry || !entry->unlocked) {
        return;
    }
    // Copied before the list is hidden, since the name is still needed for the messages at the
    // end.
    const std::string floor = myButton->scrollingButtonType;
    const int level = floorStartLevel(floor, gc->challenges->contains("QuickGame"));
    if (level > 0) {
        gc->sessionDataBig->elevatorLevel = level;
    }
    agent->mainGUI->HideScrollingMenu();
    gc->mainGUI->ShowCharacterSelect();
    if (gc->multiplayerMode) {
        ObjectMult& mult = *gc->playerAgent->objectMult;
        mult.CmdForceShowCharacterSelect(floor);
        mult.SendChatAnnouncement("WantsToGo", floor, "");
    }
}

void ScrollingMenu::giveFreeItem(std::string itemName) {
    const Shared<InvItem> item = makeShared<InvItem>();
    item->invItemName = std::move(itemName);
    // SetupDetails works from the name and supplies initCount, so these three steps cannot change
    // places.
    item->SetupDetails(false);
    item->invItemCount = item->initCount;
    InvDatabase& inventory = *agent->inventory;
    // Pickup sounds are muted for this one addition and must be switched on again straight after;
    // pushedFreeItem plays its own sound.
    inventory.DontPlayPickupSounds(true);
    inventory.AddItemOrDrop(item);
    inventory.DontPlayPickupSounds(false);
}

/// The list stays open, so that several free items can be taken one after another.
void ScrollingMenu::pushedFreeItem(Ref<ButtonHelper> myButton, Shared<ButtonData> /*row*/) {
    const Shared<Unlock> entry = myButton->scrollingButtonUnlock;
    if (!entry || !entry->unlocked) {
        refuse(myButton, false);
        return;
    }
    giveFreeItem(entry->unlockName);
    gc->audioHandler->Play(agent, "UseItemTeleporter");
    // This item comes with its trigger. The check keeps a second one from being given when the
    // item is taken again while the trigger is still held.
    if (entry->unlockName == "BombMaker" && !agent->inventory->HasItem("BombTrigger")) {
        giveFreeItem("BombTrigger");
    }
}

void ScrollingMenu::pushedCharacter(Ref<ButtonHelper> myButton, Shared<ButtonData> /*row*/) {
    // SetupCharacterSelect stores the agent's name as the row's type and attaches no unlock, so
    // there is no lock to test here.
    agent->mainGUI->arcadeGUIScript->SelectedCharacter(myButton->scrollingButtonType);
}

/// A pad loads the pressed configuration at once; the keyboard only picks it, for the buttons beside the list.
void ScrollingMenu::pushedConfig(Ref<ButtonHelper> myButton, Shared<ButtonData> row) {
    if (gc->playerAgent->controllerType != "Keyboard") {
        PressedLoadConfigButton();
        return;
    }
    // One configuration can be picked at a time, so all rows are reset before the pressed one is
    // marked; marking first would wipe the new choice.
    for (const Shared<ButtonData>& each : buttonsData) {
        each->scrollingHighlighted = false;
        each->highlightedSprite = solidObjectButton;
    }
    markChosen(myButton, *row, true);
    if (configInputField) {
        const std::string& name = row->scrollingButtonConfigName;
        // An unused slot carries the name "Empty", which must not land in the field as if it were
        // a configuration's name.
        configInputField->setText(name.empty() || name == "Empty" ? "" : name);
    }
    showDeleteButton();
    gc->audioHandler->Play(agent, "ClickButton");
}

}  // namespace gorvanth
