// A pressed row, and the instruction line under the list.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/recycling_list.h"
#include "input/player_control.h"
#include "level/spawner_main.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "net/object_mult.h"
#include "platform/twitch_functions.h"
#include "progression/skill_points.h"
#include "progression/unlock.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// How soon the list is built again for the next level gained.
constexpr float kNextOfferDelay = 0.1f;

// Ties a row type to the stat it raises: text is the name used for the floating status text, stat
// the member read for the present value, and set the method that receives the new one.
struct Attribute {
    std::string_view trait;
    std::string_view text;
    int Agent::* stat;
    void (Agent::*set)(int, bool);
};

constexpr Attribute kAttributes[] = {
    {"EnduranceTrait", "Endurance", &Agent::enduranceStatMod, &Agent::SetEndurance},
    {"SpeedTrait", "Speed", &Agent::speedStatMod, &Agent::SetSpeed},
    {"StrengthTrait", "Strength", &Agent::strengthStatMod, &Agent::SetStrength},
    {"AccuracyTrait", "Accuracy", &Agent::accuracyStatMod, &Agent::SetAccuracy},
};

void setText(Ref<Label> label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

void show(Ref<Image> image, bool shown) {
    if (image) {
        image->node()->setActive(shown);
    }
}

void setSprite(Ref<Image> image, const Sprite* sprite) {
    if (image) {
        image->sprite = sprite;
    }
}

// A coordinate passed as {} keeps its present value, and z is always kept: moveTo(label, 54.0f,
// {}) changes x alone.
void moveTo(Ref<Label> label, std::optional<float> x, std::optional<float> y) {
    if (!label) {
        return;
    }
    const Vec3 place = label->node()->localPosition();
    label->node()->setLocalPosition({x.value_or(place.x), y.value_or(place.y), place.z});
}

// Translation keys for the main instruction line, found by menuType. A type without an entry
// leaves the text that was there before.
constexpr std::pair<std::string_view, std::string_view> kInstructions[] = {
    {"Traits", "TraitsInstr"},
    {"LevelFeelings", "LevelFeelingsInstr"},
    {"Rewards", "RewardsInstr"},
    {"UpgradeTrait", "UpgradeTraitInstr"},
    {"RemoveTrait", "RemoveTraitInstr"},
    {"ChangeTraitRandom", "ChangeTraitRandomInstr"},
    {"Items", "ItemsInstr"},
    {"TraitUnlocks", "TraitUnlocksInstr"},
    {"Loadouts", "LoadoutsInstr"},
    {"FreeItems", "FreeItemsInstr"},
    {"Challenges", "ChallengesInstr"},
    {"Floors", "FloorsInstr"},
    {"Achievements", "AchievementsInstr"},
    {"CharacterSelect", "CharacterSelectScrollingInstr"},
    {"RewardConfigs", "RewardConfigsInstr"},
    {"TraitConfigs", "TraitConfigsInstr"},
    {"MutatorConfigs", "MutatorConfigsInstr"},
};

}  // namespace

// Finds the handler for menuType in a table of member pointers, runs it and redraws the visible
// rows. A new list type needs an entry here, or its presses do nothing but redraw.
void ScrollingMenu::PushedButton(Ref<ButtonHelper> myButton) {
    // The button carries the number of the row it shows, which must be a valid index into
    // buttonsData.
    const Shared<ButtonData> row = buttonsData[myButton->scrollingButtonNum];
    using Branch = void (ScrollingMenu::*)(Ref<ButtonHelper>, Shared<ButtonData>);
    static const std::pair<std::string_view, Branch> branches[] = {
        {"Challenges", &ScrollingMenu::pushedChallenge},
        {"Floors", &ScrollingMenu::pushedFloor},
        {"Traits", &ScrollingMenu::pushedTrait},
        {"Items", &ScrollingMenu::pushedUnlock},
        {"FreeItems", &ScrollingMenu::pushedFreeItem},
        {"CharacterSelect", &ScrollingMenu::pushedCharacter},
        {"Loadouts", &ScrollingMenu::pushedLoadout},
        {"TraitUnlocks", &ScrollingMenu::pushedUnlock},
        {"Rewards", &ScrollingMenu::pushedReward},
        {"LevelFeelings", &ScrollingMenu::pushedLevelFeeling},
        {"UpgradeTrait", &ScrollingMenu::pushedTraitChange},
        {"RemoveTrait", &ScrollingMenu::pushedTraitChange},
        {"ChangeTraitRandom", &ScrollingMenu::pushedTraitChange},
        {"RewardConfigs", &ScrollingMenu::pushedConfig},
        {"TraitConfigs", &ScrollingMenu::pushedConfig},
        {"MutatorConfigs", &ScrollingMenu::pushedConfig},
    };
    for (const auto& [type, branch] : branches) {
        if (type == menuType) {
            // Only the challenge list is asked whether the press is blocked. If it is, neither the
            // handler nor the redraw below runs.
            const bool refresh = !(menuType == "Challenges" && pushedBlockedChallenge(myButton));
            if (!refresh) {
                return;
            }
            (this->*branch)(myButton, row);
            break;
        }
    }
    // Also reached when a handler returns early, as pushedTrait does during a vote.
    refreshVisibleRows();
}

void ScrollingMenu::refreshVisibleRows() {
    guarded("Error refreshing the list: ", this, [&] { scrollerController->myScroller->refreshVisibleCells(); });
}

// Writes the mark to the button on screen and to its row data alike, so that the two agree when
// the row is drawn again. The button uses its own pair of sprites, the row data the menu's pair.
void ScrollingMenu::markChosen(Ref<ButtonHelper> myButton, ButtonData& row, bool chosen) {
    myButton->scrollingHighlighted = chosen;
    if (myButton->button) {
        // Assigns a whole new sprite set, so the states not named here go back to their defaults.
        myButton->button->sprites = {.highlighted =
                                         chosen ? myButton->solidObjectButtonSelected : myButton->solidObjectButton};
    }
    row.scrollingHighlighted = chosen;
    row.highlightedSprite = chosen ? solidObjectButtonSelected : solidObjectButton;
}

// Spends one gained level on the pressed trait. The order is: mark the row, announce a vote's
// winner, apply the trait, lower the counters, then either offer the next level or close the level
// end.
void ScrollingMenu::pushedTrait(Ref<ButtonHelper> myButton, Shared<ButtonData> row) {
    // Comes before the mark, so a press during the vote leaves no trace on the row.
    if (twitchCountdownOn) {
        return;
    }
    markChosen(myButton, *row, true);
    const SessionDataBig& big = *gc->sessionDataBig;
    if (gc->twitchMode || (big.twitchOn && big.twitchTraits)) {
        gc->twitchFunctions->ShowWinner(myButton->scrollingButtonUnlock->unlockName, "StatusEffect", agent->isPlayer);
    }
    Ref<Agent> player;
    if (agent == gc->playerAgent) {
        player = agent;
    } else if (gc->playerAgentList.contains(agent)) {
        player = agent;
    }
    // An agent that is neither gc->playerAgent nor in playerAgentList gets nothing: the row is
    // already marked, but no trait is given and no level is spent.
    if (!player) {
        return;
    }
    const std::string& type = myButton->scrollingButtonType;
    bool raisedStat = false;
    // The four attribute rows raise a stat by one instead of adding a trait: "SpeedTrait" with
    // speedStatMod at 2 calls SetSpeed with 3. Any other type matches nothing here and goes to
    // AddTrait below.
    for (const Attribute& attribute : kAttributes) {
        if (attribute.trait == type) {
            (agent.get()->*attribute.set)(agent.get()->*attribute.stat + 1, true);
            if (!agent->finishedLevel) {
                gc->spawnerMain->SpawnStatusText(agent, "BuffSpecial", std::string(attribute.text),
                                                 {.textDB = "BuffSpecial"});
            }
            raisedStat = true;
        }
    }
    if (!raisedStat) {
        player->statusEffects->AddTrait(type);
    }
    player->addedEndLevelTrait = true;
    // The count is held twice, on the player and in the session data under the player's number.
    // Both must drop together or they disagree about the levels still to spend.
    player->skillPoints->levelsGained--;
    gc->sessionData->levelsGained[player->isPlayer]--;
    gc->audioHandler->Play(player, "AddTrait");
    if (player == gc->playerAgent) {
        player->objectMult->SendChatAnnouncement("ChoseTrait", type, "");
    }
    canPressButtons = false;
    // With 3 levels gained, the first press leaves 2, so the rows are switched off and the list
    // opens again after kNextOfferDelay with a new choice. The press that brings the count to 0
    // goes on instead: through PersonalMenuDelay in local co-op, directly to levelEndContinuation
    // otherwise.
    if (player->skillPoints->levelsGained != 0) {
        for (const Shared<ButtonData>& each : buttonsData) {
            each->isActive = false;
        }
        callLater("OpenScrollingMenu", kNextOfferDelay, [this] { OpenScrollingMenu(); });
    } else if (gc->localCoop()) {
        start(PersonalMenuDelay(), "PersonalMenuDelay");
    } else {
        levelEndContinuation();
    }
}

// Works from general to special: main line, sprites, keyboard or gamepad layout, configuration
// lists, then the trait and floor lists. Later steps overwrite what earlier ones set, so their
// order matters.
void ScrollingMenu::SetInstructionText() {
    for (const auto& [type, key] : kInstructions) {
        if (type == menuType && instructionTextMain) {
            instructionTextMain->text = gc->nameDB->GetName(key, "Interface");
            // Players who are not the host see a red note behind the text of the challenge list.
            if (menuType == "Challenges" && !gc->isHostPlayer()) {
                instructionTextMain->text +=
                    " <color=red>(" + gc->nameDB->GetName("HostOnly", "Interface") + ")</color>";
            }
        }
    }
    const PlayerControl& control = *gc->playerControl;
    setSprite(instructionTextImage2, control.buttonA);
    setSprite(instructionTextImage3, control.buttonRT);
    setSprite(instructionTextImage4, control.buttonLT);
    // The fifth picture and the fourth text are touched only in personal lists, here and in the
    // blocks below.
    if (isPersonal) {
        setSprite(instructionTextImage5, control.buttonDPad);
    }
    setText(instructionText1, "");
    const bool keyboard = agent->controllerTypeSpecific == "Keyboard";
    if (keyboard) {
        setText(instructionText2, "");
        setText(instructionText3, "");
        for (const Ref<Image> image :
             {instructionTextImage1, instructionTextImage2, instructionTextImage3, instructionTextImage4}) {
            show(image, false);
        }
        if (isPersonal) {
            setText(instructionText4, "");
            show(instructionTextImage5, false);
        }
    } else {
        setText(instructionText2, gc->nameDB->GetName("ScrollingInstr4", "Interface"));
        setText(instructionText3, gc->nameDB->GetName("ScrollingInstr5", "Interface"));
        // Only x is set; each label keeps its own height. The shared list's 54 is replaced by 34
        // for the second label in the trait and floor lists further down.
        for (const Ref<Label> label : {instructionText1, instructionText2, instructionText3}) {
            moveTo(label, isPersonal ? 0.0f : 54.0f, {});
        }
        show(instructionTextImage1, false);
        for (const Ref<Image> image : {instructionTextImage2, instructionTextImage3, instructionTextImage4}) {
            show(image, true);
        }
        // The directional pad hint is for the character list alone; other personal lists clear it,
        // so nothing remains from an earlier list.
        if (isPersonal) {
            const bool characters = menuType == "CharacterSelect";
            setText(instructionText4, characters ? gc->nameDB->GetName("ScrollingInstr6", "Interface") : "");
            show(instructionTextImage5, characters);
        }
        // Here the A button belongs to "LoadConfigButton", where showConfigButtonImages draws it,
        // so the general hint for it is taken away.
        if (isConfigTypeName(menuType)) {
            setText(instructionText2, "");
            show(instructionTextImage2, false);
        }
    }
    // These lists drop the two trigger hints, whichever controller is in use.
    if (oneOf(menuType, {"Traits", "Floors", "UpgradeTrait", "RemoveTrait", "ChangeTraitRandom"})) {
        show(instructionTextImage3, false);
        show(instructionTextImage4, false);
        setText(instructionText3, "");
        if (isPersonal) {
            if (gc->phoneVersion) {
                moveTo(instructionText2, 0.0f, 4.0f);
                if (instructionTextImage2) {
                    instructionTextImage2->node()->setLocalPosition({-180, 4, 0});
                }
            } else {
                // Measured from the stored original position, not the present one, so repeated
                // calls do not add up: an original height of 100 gives 70 every time.
                moveTo(instructionText2, instructionText2OriginalPosition.x, instructionText2OriginalPosition.y - 30);
                if (instructionTextImage2) {
                    instructionTextImage2->node()->setLocalPosition(
                        {-180, instructionTextImage2OriginalPosition.y - 30, 0});
                }
            }
            setText(instructionText4, "");
            show(instructionTextImage5, false);
            const SessionDataBig& big = *gc->sessionDataBig;
            // When chat chooses the trait, the hint for pressing A is removed. The test matches
            // voteRunsFor for "Traits" and should change along with it.
            if (menuType == "Traits" && (gc->twitchMode || (big.twitchOn && big.twitchTraits))) {
                show(instructionTextImage2, false);
                setText(instructionText2, "");
            } else if (!keyboard) {
                show(instructionTextImage2, true);
            }
        } else {
            moveTo(instructionText2, 34.0f, {});
        }
    }
    // Writes the pool lines for the lists that have them and does nothing for the rest.
    UpdateActiveCount();
}

}  // namespace gorvanth
