// The parts of opening that only some lists have: the arcade characters, the saved configurations, the
// live-stream vote, and the hand-over to each list's own row builder.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "items/inv_item.h"
#include "menus/characters/character_select.h"
#include "menus/lists/button_data.h"
#include "menus/lists/scrolling_menu.h"
#include "net/object_mult.h"
#include "platform/twitch_functions.h"
#include "progression/unlock.h"
#include "save/save_configs.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// Every player's traits have their own vote numbers: player 1 has 1-5, player 2 6-10 and so on.
constexpr int kVotesPerPlayer = 5;

// An empty parent gives an empty result, so lookups can be nested without a test between them, as
// showConfigButtonImages does to reach "ButtonImage" inside a button that may not exist.
Ref<Node> childOf(Ref<Node> parent, std::string_view name) {
    return parent ? parent->find(name) : Ref<Node>();
}

void show(Ref<Node> node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

// Each of the three voting lists has its own switch in the session data. Any other menu type gives
// false.
bool twitchFlagFor(std::string_view menuType) {
    const SessionDataBig& big = *gc->sessionDataBig;
    return (menuType == "Traits" && big.twitchTraits) || (menuType == "Rewards" && big.twitchRewards) ||
           (menuType == "LevelFeelings" && big.twitchLevelFeelings);
}

}  // namespace

// Only "CharacterSelect" is told apart here. Every other menuType falls through to the saved
// configurations, so this must be called just for that list and the three types of
// isConfigTypeName. Both paths set numButtons, which fillOtherRow relies on for its row numbers.
void ScrollingMenu::openSpecialHead() {
    if (menuType == "CharacterSelect") {
        // One row for each slot. fillOtherRow uses the row number directly as an index into the
        // same slotAgentTypes, so the two must stay the same length while the list is open.
        numButtons = static_cast<float>(gc->mainGUI->characterSelectScript->slotAgentTypes.size());
        if (scrollBarDetails) {
            scrollBarDetails->node()->setActive(true);
            scrollBarDetails->setValue(1);
        }
        if (detailsText) {
            detailsText->node()->get<RectNode>()->setAnchoredPosition({0, MinDetailsScroll});
        }
        show(controlInstructions, true);
        return;
    }
    SaveConfigs& configs = *gc->saveConfigs;
    // The menu type is handed over before dataList is read below, because the count taken from it
    // decides the number of rows.
    configs.OpenLoadConfig(menuType);
    // Shown first: a hidden field cannot take the keyboard when it is selected.
    show(configButtons, true);
    if (configInputField) {
        configInputField->setText("");
        if (configInputField->placeholder) {
            configInputField->placeholder->text = interfaceText("EnterFileName");
        }
        if (!gc->phoneVersion) {
            configInputField->select();
        }
    }
    const int count = configs.dataList.size();
    // Consoles get neither the name field nor the delete buttons, and their rows match dataList
    // one to one. Elsewhere one extra row comes first: with 3 saved configurations there are 4
    // rows, row 0 carrying no saved data and rows 1 to 3 showing entries 0 to 2. fillOtherRow
    // undoes the same shift, so change both together.
    if (gc->consoleVersion) {
        for (const char* name : {"ConfigEntryField", "DeleteConfigButton", "ReallyDeleteConfigButton"}) {
            show(childOf(configButtons, name), false);
        }
        numButtons = static_cast<float>(count);
    } else {
        show(childOf(configButtons, "DeleteConfigButton"), true);
        // The confirming button starts hidden on every opening, whatever state the last one left
        // it in.
        show(childOf(configButtons, "ReallyDeleteConfigButton"), false);
        numButtons = static_cast<float>(count + 1);
    }
}

// The first player's controller alone decides whether button pictures are shown. With no first
// player the pictures are shown, as for a gamepad.
void ScrollingMenu::showConfigButtonImages() {
    const Ref<Agent> first = gc->playerAgent;
    const bool keyboard = first && first->controllerType == "Keyboard";
    const PlayerControl& control = *gc->playerControl;
    // Saving and deleting swap X and Y on the Switch; loading stays on A everywhere.
    const Sprite* save = gc->switchVersion ? control.buttonX : control.buttonY;
    const Sprite* remove = gc->switchVersion ? control.buttonY : control.buttonX;
    const std::pair<const char*, const Sprite*> buttons[] = {
        {"LoadConfigButton", control.buttonA},
        {"SaveConfigButton", save},
        {"DeleteConfigButton", remove},
        {"ReallyDeleteConfigButton", remove},
    };
    for (const auto& [name, sprite] : buttons) {
        const Ref<Node> image = childOf(childOf(configButtons, name), "ButtonImage");
        if (!image) {
            continue;
        }
        image->setActive(!keyboard);
        // On a keyboard the picture is already hidden, so its old sprite is left alone.
        if (const Ref<Image> picture = image->get<Image>(); picture && !keyboard) {
            picture->sprite = sprite;
        }
    }
}

void ScrollingMenu::resetVoteCount() {
    gc->twitchFunctions->voteCount = {};
}

// The type is tested first, so twitchMode cannot start a vote in a list that has none. twitchMode
// then covers all three lists, while twitchOn also needs the list's own flag: with twitchOn and
// only twitchRewards set, "Rewards" votes and "Traits" does not.
bool ScrollingMenu::voteRunsFor(std::string_view type) const {
    if (!oneOf(type, {"Traits", "Rewards", "LevelFeelings"})) {
        return false;
    }
    return gc->twitchMode || (gc->sessionDataBig->twitchOn && twitchFlagFor(type));
}

void ScrollingMenu::startVote() {
    if (!voteRunsFor(menuType)) {
        return;
    }
    // While this is set, pushedTrait ignores presses, which leaves the choice to the vote.
    twitchCountdownOn = true;
    twitchCountdownWasOn = true;
    if (menuType == "LevelFeelings") {
        agent->objectMult->SendChatAnnouncement("WaitingForTwitchVoteDisasters", "", "");
    } else if (menuType == "Traits") {
        agent->objectMult->SendChatAnnouncement("WaitingForTwitchVoteTraits", "", "");
    }
    // The vote is sized by numButtons, so the row count must be settled before startVote is
    // called.
    gc->twitchFunctions->NewVote(numButtons);
}

// Builds two texts from the same offer: a panel listing just the numbers, and a chat line pairing
// each number with its translated name. Nothing is written when twitchButtonNum is zero or less.
void ScrollingMenu::writeVoteTexts() {
    if (twitchButtonNum <= 0) {
        return;
    }
    TwitchFunctions& twitch = *gc->twitchFunctions;
    std::string panel = interfaceText("TwitchVote") + "<color=yellow> ";
    // For 3 options the panel reads "#1, #2, #3...", with yellow numbers and white commas. Each
    // separator closes the yellow tag before it and opens the next one. The last number has no
    // separator, so its tag is closed after the loop.
    for (int i = 1; i <= twitchButtonNum; i++) {
        panel += fmt::format("#{}", i);
        if (i < twitchButtonNum) {
            panel += "</color><color=white>, </color><color=yellow>";
        }
    }
    panel += "</color>...";
    if (twitch.twitchVoteText) {
        twitch.twitchVoteText->text = panel;
    }
    std::string chat = "/me *** " + interfaceText("TwitchVoteChat");
    // In local co-op several players can be offered traits, so the line also says whose options
    // these are.
    if (menuType == "Traits" && gc->localCoop()) {
        chat += fmt::format(" ({})", interfaceText(fmt::format("PlayerMarker{}", agent->isPlayer)));
    }
    chat += ":  ";
    List<std::string> options;
    if (menuType == "Traits") {
        for (int k = 0; k < smallTraitList.size(); k++) {
            // The offset keeps the players' numbers apart in one chat: for player 2 the first
            // trait is 0 + 1 + 5 * 1 = 6 and the third is 8. It holds only while a player is
            // offered no more than kVotesPerPlayer traits. Rewards and level feelings belong to no
            // single player and count from 1.
            options.add(fmt::format("#{} - {}", k + 1 + kVotesPerPlayer * (agent->isPlayer - 1),
                                    gc->nameDB->GetName(smallTraitList[k]->unlockName, "StatusEffect")));
        }
    } else if (menuType == "Rewards") {
        for (int k = 0; k < smallRewardList.size(); k++) {
            options.add(fmt::format("#{} - {}", k + 1, gc->nameDB->GetName(smallRewardList[k]->invItemName, "Item")));
        }
    } else if (menuType == "LevelFeelings") {
        for (int k = 0; k < smallLevelFeelingList.size(); k++) {
            options.add(
                fmt::format("#{} - {}", k + 1, interfaceText("LevelFeeling" + smallLevelFeelingList[k] + "_Name")));
        }
    }
    for (int i = 0; i < options.size(); i++) {
        chat += (i > 0 ? " | " : "") + options[i];
    }
    chat += " ***";
    twitch.CreateVoteText(chat);
}

// The panel stays up when a new vote has just started, as it then belongs to that vote, and
// nothing is touched before loading is complete.
void ScrollingMenu::hideVotePanel() {
    const TwitchFunctions& twitch = *gc->twitchFunctions;
    if (gc->loadComplete && !twitch.justStartedNewVote && twitch.twitchVote) {
        twitch.twitchVote->setActive(false);
    }
}

// Picks the row builder by menuType. The result is true for every branch but the last, which
// passes on the answer of fillVoteOrRecordRow. An unknown type also gives true and leaves the row
// as it was.
bool ScrollingMenu::fillOtherRow(Shared<ButtonData> row, int rowNum) {
    // A row past the end of listUnlocks is given an empty unlock, so the Setup methods called with
    // it have to accept one.
    const auto unlockAt = [this](int index) {
        return index < listUnlocks.size() ? listUnlocks[index] : Shared<Unlock>();
    };
    if (menuType == "Challenges") {
        SetupChallenges(row, unlockAt(rowNum));
    } else if (menuType == "Items") {
        SetupItemUnlocks(row, unlockAt(rowNum));
    } else if (menuType == "TraitUnlocks") {
        SetupTraitUnlocks(row, unlockAt(rowNum));
    } else if (menuType == "FreeItems") {
        SetupFreeItems(row, unlockAt(rowNum));
    } else if (menuType == "Loadouts") {
        SetupLoadouts(row, unlockAt(rowNum));
    } else if (menuType == "CharacterSelect") {
        SetupCharacterSelect(row, gc->mainGUI->characterSelectScript->slotAgentTypes[rowNum]);
    } else if (isConfigTypeName(menuType)) {
        const List<Shared<ConfigSaveData>>& saved = gc->saveConfigs->dataList;
        // Off consoles, row 0 gives index -1 and therefore empty data, which is how SetupConfigs
        // is given the extra first row.
        const int index = gc->consoleVersion ? rowNum : rowNum - 1;
        SetupConfigs(row, index >= 0 && index < saved.size() ? saved[index] : Shared<ConfigSaveData>());
    } else if (oneOf(menuType, {"UpgradeTrait", "RemoveTrait", "ChangeTraitRandom"})) {
        const Shared<Unlock> trait = customTraitList[rowNum];
        if (menuType == "UpgradeTrait") {
            SetupUpgradeTraits(row, trait);
        } else if (menuType == "RemoveTrait") {
            SetupRemoveTraits(row, trait);
        } else {
            SetupChangeTraitsRandom(row, trait);
        }
    } else if (oneOf(menuType, {"LevelFeelings", "Rewards", "Achievements", "Floors"})) {
        return fillVoteOrRecordRow(row, rowNum);
    }
    return true;
}

bool ScrollingMenu::isConfigTypeName(std::string_view type) {
    return oneOf(type, {"RewardConfigs", "TraitConfigs", "MutatorConfigs"});
}

}  // namespace gorvanth
