/*
 * Sets up the one record that outlasts scene loads and moves looks and bans in and out of it.
 * RealAwake claims the static sessionDataBig reference and gives the containers their sizes and
 * the options their first values. RetrieveInitialStats copies a player's chosen look onto the
 * agent's body, while GetSaveSlotText and the ban list methods turn stored fields into the forms
 * used for file names and peers.
 */
#include "core/session_data_big.h"

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult_agent.h"

namespace gorvanth {

namespace {

constexpr int kSelectablePlayers = 4;
constexpr int kSelectableCharacters = 50;
constexpr int kCustomCharacterSlots = 48;
constexpr int kLoadoutChoices = 5;
constexpr int kNoPad = 5;

// Needs agent.customCharacterData to be set, as it is dereferenced at once. The look goes to two
// places: the body gets colours looked up by name, and agent.oma gets the same names as integers.
void takeCustomLooks(Agent& agent) {
    const SaveCharacterData& custom = *agent.customCharacterData;
    AgentHitbox& body = *agent.agentHitboxScript;
    body.hairColor = body.GetColorFromString(custom.hairColorName, "Hair");
    body.skinColor = body.GetColorFromString(custom.skinColorName, "Skin");
    body.hairColorName = custom.hairColorName;
    body.skinColorName = custom.skinColorName;
    // Facial hair follows the hair's colour, so body.hairColor has to be set before this line.
    body.facialHairColor = body.hairColor;
    body.hairType = custom.hairType;
    body.facialHairType = custom.facialHair;
    agent.oma->setHairColor(ObjectMultAgent::convertColorToInt(custom.hairColorName));
    agent.oma->setSkinColor(ObjectMultAgent::convertColorToInt(custom.skinColorName));
}

}  // namespace

SessionDataBig::SessionDataBig() = default;

SessionDataBig::~SessionDataBig() = default;

void SessionDataBig::onCreate() {
    // The reference is empty until RealAwake fills it, so the first record stays. A later one
    // finds another record there and destroys its own node.
    if (sessionDataBig && sessionDataBig != this) {
        destroy(node());
    }
}

void SessionDataBig::RealAwake() {
    // Set before the early return, so a repeated call still marks the record as loaded but resets
    // nothing.
    loaded = true;
    if (sessionDataBig) {
        return;
    }
    node()->keepAcrossScenes();
    sessionDataBig = this;

    ResetCharSelect();
    for (List<Shared<Unlock>>& choices : loadoutList) {
        // Gives each list entries 0 to 4, so a choice can be stored by index.
        choices.resize(kLoadoutChoices);
    }
    // Both lists grow together, so a slot's name and its details share one index, 0 to 47. Slots
    // that already exist are kept.
    if (customCharacterSlots.empty()) {
        for (int slot = 0; slot < kCustomCharacterSlots; ++slot) {
            customCharacterSlots.add("");
            customCharacterSlotsDetails.add(makeShared<SaveCharacterData>());
        }
    }
    // Reads player1Controller, which must have its value by now: "Keyboard" gives 0, 0, 1, 2, 3
    // and anything else gives 0, 1, 2, 3, 5. Debug mode replaces even a list that was filled
    // before.
    if (joystickAssignments.empty() || gc->debugMode) {
        joystickAssignments =
            player1Controller == "Keyboard" ? List<int>{0, 0, 1, 2, 3} : List<int>{0, 1, 2, 3, kNoPad};
    }
    if (gc->debugMode) {
        pvp = true;
        slowMotionMenus = true;
        slowMotionCinematic = true;
        autoEquipWeapons = true;
        minimapSetting = "AlwaysOn";
    } else {
        musicOn = true;
    }
}

void SessionDataBig::ResetCharacterLooks() {
    hairType = hairColor = facialHairColor = facialHairType = skinColor = {};
    hairColor32 = facialHairColor32 = skinColor32 = {};
}

// Assigning new grids both sizes them and drops the looks held so far.
void SessionDataBig::ResetCharSelect() {
    CShairType = CShairColor = CSfacialHairColor = CSfacialHairType = CSskinColor =
        Grid<std::string>(kSelectablePlayers, kSelectableCharacters);
    CShairColor32 = CSfacialHairColor32 = CSskinColor32 =
        Grid<Color>(kSelectablePlayers, kSelectableCharacters, Color::clear());
    CSarmorBehindHair = CScantShowHair = {};
}

void SessionDataBig::ClearLoadouts() {
    // Pointers are listed so that the members themselves are emptied, not copies. The storedItem
    // fields are left as they are.
    for (List<std::string>* list :
         {&loadouts1, &loadouts2, &loadouts3, &loadouts4, &loadoutsForMachine1, &loadoutsForMachine2,
          &loadoutsForMachine3, &loadoutsForMachine4, &characterStartingItems1, &characterStartingItems2,
          &characterStartingItems3, &characterStartingItems4}) {
        list->clear();
    }
}

void SessionDataBig::Store() {
    gotData = true;
}

void SessionDataBig::RetrieveInitialStats(int playerNum) {
    // Players 3 and 4 are set up in four-player mode alone; otherwise the call does nothing.
    if (playerNum > 2 && !gc->fourPlayerMode) {
        return;
    }
    Agent& agent = *gc->player(playerNum);
    AgentHitbox& body = *agent.agentHitboxScript;
    if (agent.agentName() == "Custom") {
        takeCustomLooks(agent);
    } else {
        body.skinColorName = skinColor[playerNum];
        body.hairColorName = hairColor[playerNum];
        body.facialHairColorName = hairColor[playerNum];
        body.skinColor = skinColor32[playerNum];
        body.hairColor = hairColor32[playerNum];
        body.facialHairColor = facialHairColor32[playerNum];
        body.hairType = hairType[playerNum];
        body.facialHairType = facialHairType[playerNum];
    }
    body.hasSetup = true;
    agent.inventory->ChooseWeapon();
}

std::string SessionDataBig::GetSaveSlotText() const {
    if (gc->usingUWP || gc->usingGDK) {
        // Slot 0 counts as slot 1 here: 0 and 1 both give "playerSlot_1", and 3 gives
        // "playerSlot_3".
        return fmt::format("playerSlot_{}", saveSlot == 0 ? 1 : saveSlot);
    }
    // Slots 0 and 1 share the empty prefix; slot 3 gives "3_".
    return saveSlot <= 1 ? "" : fmt::format("{}_", saveSlot);
}

List<BannedPlayerInfo> SessionDataBig::BannedPlayerList() const {
    List<BannedPlayerInfo> banned;
    for (const auto [uid, nick] : banDictionary) {
        banned.add({uid, nick});
    }
    return banned;
}

void SessionDataBig::setBannedPlayerList(List<BannedPlayerInfo> value) {
    // The given list replaces the old one instead of being merged into it. bannedLogins is not
    // touched.
    banDictionary.clear();
    for (const BannedPlayerInfo& player : value) {
        banDictionary.set(player.uid, player.nick);
    }
}

void SessionDataBig::setCustomData1(Shared<SaveCharacterData> value) {
    logInfo("CustomData Trigger there");
    customData1 = std::move(value);
}

}  // namespace gorvanth
