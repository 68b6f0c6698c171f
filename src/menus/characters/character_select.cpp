// The screen's life in a scene: its built-in list as it is created, the loading of the custom characters, the set-up
// of its slots once the level's interface wakes, the first instruction texts, and the timers of its showing.
#include "menus/characters/character_select.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/save_character_data.h"
#include "menus/characters/save_character_replacement.h"

namespace gorvanth {

namespace {

constexpr float kSetupDelay = 0.1F;
/// A finger entering a slot counts as a press only once the screen has been shown this long, in unscaled seconds.
constexpr float kOpenedForAWhile = 0.2F;

// At the start of a run (level 0 or the home base) the background also needs a forced choice; the
// initial character select wants it on any level.
bool blackBackgroundWanted() {
    const bool runStart = gc->sessionDataBig->curLevel == 0 || gc->levelType == "HomeBase";
    const bool mustChoose = gc->alphasMode || gc->sessionDataBig->mustSelectCharacter;
    return (runStart && mustChoose) || gc->mainGUI->doingInitialCharacterSelect;
}

// Falls back to a search by name while the controller holds no dummy agent; the result may still
// be empty.
Ref<Agent> sceneDummyAgent() {
    if (gc->dummyAgent) {
        return gc->dummyAgent;
    }
    const Ref<Node> node = findInScene("DummyAgent");
    return node ? node->get<Agent>() : Ref<Agent>();
}

}  // namespace

CharacterSelect::CharacterSelect() = default;

CharacterSelect::~CharacterSelect() = default;

void CharacterSelect::onCreate() {
    // The demo drops "Zombie", leaving 31 of the 32 names, so each later character moves up one
    // slot and one more slot is free for custom characters.
    for (const std::string_view name : kBuiltInCharacters) {
        if (name != "Zombie" || !gc->demoMode) {
            slotAgentTypes.add(std::string(name));
        }
    }
    // Counted from the slot list alone: the alternates join only the complete list, as they have
    // no slots of their own.
    agentCount = slotAgentTypes.size();
    slotAgentTypesComplete = slotAgentTypes;
    for (const std::string_view name : kAlternateCharacters) {
        slotAgentTypesComplete.add(std::string(name));
    }
    canvas = get<Canvas>();
    characterLoaded = {};
    attemptedCharacterLoad = {};
    awoken = true;
}

void CharacterSelect::onStart() {
    dummyAgent = sceneDummyAgent();
}

void CharacterSelect::onEnable() {
    _enable_start_time = Time::realTime();
    gamePadTimer = 0;
}

void CharacterSelect::onDisable() {
    // Infinity keeps OpenedForAWhile false while the screen is hidden.
    _enable_start_time = kInfinity;
    gamePadTimer = 0;
}

// Shown at 10.0, the screen answers false at 10.1 and true at 10.3.
bool CharacterSelect::OpenedForAWhile() const {
    return _enable_start_time < Time::realTime() - kOpenedForAWhile;
}

void CharacterSelect::RealStart() {
    callLater("SetupCharacters", kSetupDelay, [this] { SetupCharacters(); });
    if (blackBackgroundWanted()) {
        if (const Ref<Node> black = node()->find("BlackBackground")) {
            black->setActive(true);
        }
    }
}

void CharacterSelect::RealStartB() {
    callLater("RealStartB2", kSetupDelay, [this] { RealStartB2(); });
}

// Looks both agents up again, as those found at onStart may be missing or out of date by now.
void CharacterSelect::RealStartB2() {
    agent = gc->playerAgent;
    dummyAgent = sceneDummyAgent();
}

// Started on the main GUI, whereas LoadCharacters starts its routine on this screen.
void CharacterSelect::SetupCharacters() {
    gc->mainGUI->start(gc->mainGUI->SetupCharacters(), "SetupCharacters");
}

void CharacterSelect::LoadCharacters() {
    start(LoadCharacters2(), "LoadCharacters2");
}

// Gives every custom slot a list entry, settles those with nothing to read, starts a load for the
// others and waits until each has been tried.
Routine CharacterSelect::LoadCharacters2() {
    co_await nextFrame();
    const Ref<Node> creationNode = findInScene("CharacterCreation");
    const Ref<CharacterCreation> creation =
        creationNode ? creationNode->get<CharacterCreation>() : Ref<CharacterCreation>();
    SessionDataBig& session = *gc->sessionDataBig;
    // Custom slots fill what the built-in ones leave: 48 - 32 = 16, or 17 in the demo. The loops
    // below count them from 0, not by grid slot.
    const int customSlots = AgentDisplayCount - slotAgentTypes.size();
    // Both lists are only ever lengthened, so names and records kept from before stay at their
    // index and the loop below can index either list.
    while (session.customCharacterSlots.size() < customSlots) {
        session.customCharacterSlots.add("");
    }
    while (session.customCharacterSlotsDetails.size() < customSlots) {
        session.customCharacterSlotsDetails.add(makeShared<SaveCharacterData>());
    }
    for (int custom = 0; custom < customSlots; ++custom) {
        const Shared<SaveCharacterData>& record = session.customCharacterSlotsDetails[custom];
        const bool loadedBefore = record && !record->characterName.empty();
        // An unnamed slot, a record already in the session or a scene without the creation screen
        // needs no read. Such a slot must still be marked as attempted, or the wait below would
        // never end; characterLoaded stays false even where the session already holds the record.
        if (session.customCharacterSlots[custom].empty() || loadedBefore || !creation) {
            characterLoaded[custom] = false;
            attemptedCharacterLoad[custom] = true;
        } else {
            // This branch leaves the attempted mark to the call, and the wait below depends on it.
            creation->LoadCharacterLight(custom, false);
        }
    }
    // Tests attempts, not successes, so a character that fails to load doesn't hold up the others.
    const auto allTried = [this, customSlots] {
        for (int custom = 0; custom < customSlots; ++custom) {
            if (!attemptedCharacterLoad[custom]) {
                return false;
            }
        }
        return true;
    };
    co_await until(allTried);
    // Means that every slot has been tried; characterLoaded tells the slots apart.
    allSlotsLoaded = true;
    // Comes after the wait, so the replacement finds no slot still untried.
    if (gc->phoneVersion && SaveCharacterReplacement::Instance) {
        SaveCharacterReplacement::Instance->DoReplacement();
    }
}

// Waits for the level to finish loading, then writes the hints of the players taking part, by
// index from 0.
Routine CharacterSelect::SetInstructionTextWhenPossible() {
    co_await until([] { return gc->loadComplete; });
    settingInitialInstructionText = true;
    try {
        SetInstructionText(0);
        if (gc->localCoop()) {
            SetInstructionText(1);
        }
        if (gc->fourPlayerMode) {
            SetInstructionText(2);
            // Three players also run in fourPlayerMode, so index 3 is skipped for them.
            if (!gc->sessionDataBig->threePlayer) {
                SetInstructionText(3);
            }
        }
    } catch (const std::exception&) {
        // The first texts are a courtesy: the update writes them again every frame the screen takes input.
    }
    // Reached after a caught exception too, so a failed text doesn't leave the flag set.
    settingInitialInstructionText = false;
}

}  // namespace gorvanth
