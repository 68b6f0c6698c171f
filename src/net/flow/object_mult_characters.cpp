// Choosing characters online: a player's choice travels to the server, which records it for the coming floor and has
// every peer rebuild that player's agent as the chosen character. Also the restore of a client's saved run, the
// over-the-limit check of custom characters, the character select that the home base opens on every peer, the last
// check before the scene changes, and the host's list of challenges.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/scrolling_menu.h"
#include "net/chat/chat_lines.h"
#include "net/items/item_wire.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

bool initialSelectRuns() {
    return gc->mainGUI && gc->mainGUI->doingInitialCharacterSelect;
}

bool restartRuns() {
    return gc->loadLevel && gc->loadLevel->restartingGame;
}

/// The server's record of each player's choice, by colour.
void recordNextCharacter(const Agent& player, const std::string& characterName, std::optional<bool> superSpecial) {
    if (!gc->networkManagerB) {
        return;
    }
    NetworkManagerB& manager = *gc->networkManagerB;
    const int index = player.playerColor() - 1;
    if (index >= 0 && index < manager.nextCharacter.size()) {
        manager.nextCharacter[index] = characterName;
    }
    if (superSpecial && index >= 0 && index < manager.nextCharacterSuperSpecial.size()) {
        manager.nextCharacterSuperSpecial[index] = *superSpecial;
    }
}

/// A choice that reaches the server once a restart has begun changes nothing of the floor being left. But the restart
/// took the next character of each player from its body, and the body of a player whose first choice had not come in
/// yet had none: without this choice the server would rebuild that player nameless on the next floor, and its peer
/// would wait for the name for ever. So it fills an entry that is still empty, and nothing else; a withdrawn choice,
/// the empty text, fills nothing. Whether it filled the entry.
bool keepLateChoice(const Agent& player, const std::string& characterName, std::optional<bool> superSpecial) {
    if (!gc->networkManagerB || characterName.empty()) {
        return false;
    }
    const int index = player.playerColor() - 1;
    const List<std::string>& next = gc->networkManagerB->nextCharacter;
    if (index >= 0 && index < next.size() && next[index].empty()) {
        logInfo("A choice after the restart began: {} for player {}", characterName, index + 1);
        recordNextCharacter(player, characterName, superSpecial);
        return true;
    }
    return false;
}

/// The record that a custom choice builds on every peer: the looks, the stats and the name that travelled, and no
/// special ability, description or items.
Shared<SaveCharacterData> customRecord(const std::string& realName, const std::string& bodyType,
                                       const std::string& bodyColorName, const std::string& hairType,
                                       const std::string& hairColorName, const std::string& facialHair,
                                       const std::string& skinColorName, const std::string& legsColorName,
                                       const std::string& eyesType, const std::string& eyesColorName,
                                       const std::string& startingHeadPiece, bool exceededPoints, int strength,
                                       int endurance, int accuracy, int speed, const std::string& bigQuest) {
    const Shared<SaveCharacterData> record = makeShared<SaveCharacterData>();
    record->facialHair = "None";
    record->characterName = realName;
    record->bodyType = bodyType;
    record->bodyColorName = bodyColorName;
    record->hairType = hairType;
    record->hairColorName = hairColorName;
    record->facialHair = facialHair;
    record->skinColorName = skinColorName;
    record->legsColorName = legsColorName;
    record->eyesType = eyesType;
    record->eyesColorName = eyesColorName;
    record->startingHeadPiece = startingHeadPiece;
    record->exceededPoints = exceededPoints;
    record->bigQuest = bigQuest;
    record->strength = strength;
    record->endurance = endurance;
    record->accuracy = accuracy;
    record->speed = speed;
    return record;
}

/// Whether a restart to the home base has already taken each player's custom character for it, as it does once the
/// screen has gone dark.
bool homeBaseCharactersTaken() {
    const SessionDataBig& session = *gc->sessionDataBig;
    return session.curLevel == 0 && session.nextLevelType == "HomeBase";
}

/// A late custom choice that named its player's next character also leaves that player's agent the record that a
/// timely choice would have left: the restart keeps a custom character for the home base from that record, and a name
/// with nothing behind it would come up there without its looks, traits or stats. A choice that comes after the
/// restart took the home base's characters goes there itself. The body being left is not rebuilt; the traits go
/// straight into the record, where the late routine would have put them.
void keepLateCustomRecord(Agent& player, Shared<SaveCharacterData> record, const List<std::string>& traits) {
    for (const std::string& trait : traits) {
        if (!trait.empty() && !record->traits.contains(trait)) {
            record->traits.add(trait);
        }
    }
    auto& homeBase = gc->sessionDataBig->homeBaseCustomCharacter;
    if (homeBaseCharactersTaken() && player.isPlayer >= 0 && player.isPlayer < homeBase.size()) {
        homeBase[player.isPlayer] = record;
    }
    player.customCharacterData = std::move(record);
}

/// The shown name of a character, or the key itself when the agent table has no row for it.
std::string shownCharacterName(const std::string& characterName) {
    std::string shown = gc->nameDB->GetName(characterName, "Agent");
    return contains(shown, "E_") ? characterName : shown;
}

/// An agent whose floor is not built far enough, or that lies dead without having finished, keeps its body.
bool mayTransform(const Agent& agent) {
    if (!gc->loadCompleteEarly) {
        return false;
    }
    return !agent.dead() || agent.finishedLevel || agent.finishedLevelImmediate;
}

bool isPlayerOne(const Ref<Agent>& agent) {
    return gc->playerAgent && agent == gc->playerAgent;
}

/// The custom character that this peer's player 1 chose, as it travels.
struct CustomArguments {
    std::string realName, bodyType, bodyColorName, hairType, hairColorName, facialHair, skinColorName, legsColorName,
        eyesType, eyesColorName, startingHeadPiece, bigQuest;
    bool exceededPoints = false;
    int strength = 0, endurance = 0, accuracy = 0, speed = 0;
    List<std::string> traits;
};

CustomArguments customArguments(const Shared<SaveCharacterData>& record) {
    CustomArguments sent;
    if (!record) {
        return sent;
    }
    const SaveCharacterData& data = *record;
    sent.realName = data.characterName;
    sent.bodyType = data.bodyType;
    sent.bodyColorName = data.bodyColorName;
    sent.hairType = data.hairType;
    sent.hairColorName = data.hairColorName;
    sent.facialHair = data.facialHair;
    sent.skinColorName = data.skinColorName;
    sent.legsColorName = data.legsColorName;
    sent.eyesType = data.eyesType;
    sent.eyesColorName = data.eyesColorName;
    sent.startingHeadPiece = data.startingHeadPiece;
    sent.bigQuest = data.bigQuest;
    sent.exceededPoints = data.exceededPoints;
    sent.strength = data.strength;
    sent.endurance = data.endurance;
    sent.accuracy = data.accuracy;
    sent.speed = data.speed;
    sent.traits = data.traits;
    return sent;
}

}  // namespace

// Announcing a choice -----------------------------------------------------------------------------------------------

void ObjectMult::CharacterSelected(std::string characterName) {
    if (!gc->multiplayerMode) {
        return;
    }
    const bool initial = initialSelectRuns();
    const bool custom = characterName == "Custom";
    const bool bigQuestDone = gc->unlocks->isBigQuestCompleted(characterName);
    const CustomArguments sent = custom ? customArguments(gc->sessionDataBig->customData1) : CustomArguments{};
    if (gc->serverPlayer) {
        if (!initial) {
            agent->multNextCharacter = characterName;
        }
        recordNextCharacter(*agent, characterName, bigQuestDone);
        if (!custom) {
            RpcCharacterSelected(characterName, bigQuestDone, agentSkinName());
            return;
        }
        RpcCharacterSelectedCustom(characterName, sent.realName, sent.bodyType, sent.bodyColorName, sent.hairType,
                                   sent.hairColorName, sent.facialHair, sent.skinColorName, sent.legsColorName,
                                   sent.eyesType, sent.eyesColorName, sent.startingHeadPiece, sent.exceededPoints,
                                   sent.traits, std::nullopt, sent.strength, sent.endurance, sent.accuracy, sent.speed,
                                   sent.bigQuest);
        return;
    }
    if (!custom) {
        if (initial) {
            CmdCharacterSelectedInitial(characterName, bigQuestDone);
        } else {
            CmdCharacterSelected(characterName, bigQuestDone);
        }
        return;
    }
    if (initial) {
        CmdCharacterSelectedInitialCustom(characterName, sent.realName, sent.bodyType, sent.bodyColorName,
                                          sent.hairType, sent.hairColorName, sent.facialHair, sent.skinColorName,
                                          sent.legsColorName, sent.eyesType, sent.eyesColorName, sent.startingHeadPiece,
                                          sent.exceededPoints, sent.traits, sent.strength, sent.endurance,
                                          sent.accuracy, sent.speed, sent.bigQuest);
    } else {
        CmdCharacterSelectedCustom(characterName, sent.realName, sent.bodyType, sent.bodyColorName, sent.hairType,
                                   sent.hairColorName, sent.facialHair, sent.skinColorName, sent.legsColorName,
                                   sent.eyesType, sent.eyesColorName, sent.startingHeadPiece, sent.exceededPoints,
                                   sent.traits, std::nullopt, sent.strength, sent.endurance, sent.accuracy, sent.speed,
                                   sent.bigQuest);
    }
}

void ObjectMult::OnCmdCharacterSelected(std::string characterName, bool finishedBigQuest) {
    if (restartRuns()) {
        keepLateChoice(*agent, characterName, finishedBigQuest);
        return;
    }
    agent->multNextCharacter = characterName;
    recordNextCharacter(*agent, characterName, finishedBigQuest);
    RpcCharacterSelected(characterName, finishedBigQuest, agentSkinName());
    SendPlayerInventory();
}

void ObjectMult::OnCmdCharacterSelectedInitial(std::string characterName, bool finishedBigQuest) {
    if (restartRuns()) {
        keepLateChoice(*agent, characterName, finishedBigQuest);
        return;
    }
    recordNextCharacter(*agent, characterName, finishedBigQuest);
    RpcCharacterSelected(characterName, finishedBigQuest, agentSkinName());
    SendPlayerInventory();
}

void ObjectMult::OnCmdCharacterSelectedCustom(
    std::string characterName, std::string realName, std::string bodyType, std::string bodyColorName,
    std::string myHairType, std::string hairColorName, std::string facialHair, std::string skinColorName,
    std::string legsColorName, std::string eyesType, std::string eyesColorName, std::string startingHeadPiece,
    bool exceededPoints, List<std::string> traitArray, std::optional<List<std::string>> statusEffectArray, int strength,
    int endurance, int accuracy, int speed, std::string bigQuest) {
    if (restartRuns()) {
        if (keepLateChoice(*agent, characterName, std::nullopt) && characterName == "Custom") {
            keepLateCustomRecord(
                *agent,
                customRecord(withoutTags(realName), bodyType, bodyColorName, myHairType, hairColorName, facialHair,
                             skinColorName, legsColorName, eyesType, eyesColorName, startingHeadPiece, exceededPoints,
                             strength, endurance, accuracy, speed, bigQuest),
                traitArray);
        }
        return;
    }
    agent->multNextCharacter = characterName;
    recordNextCharacter(*agent, characterName, std::nullopt);
    RpcCharacterSelectedCustom(characterName, withoutTags(realName), bodyType, bodyColorName, myHairType, hairColorName,
                               facialHair, skinColorName, legsColorName, eyesType, eyesColorName, startingHeadPiece,
                               exceededPoints, traitArray, statusEffectArray, strength, endurance, accuracy, speed,
                               bigQuest);
    SendPlayerInventory();
}

void ObjectMult::OnCmdCharacterSelectedInitialCustom(std::string characterName, std::string realName,
                                                     std::string bodyType, std::string bodyColorName,
                                                     std::string myHairType, std::string hairColorName,
                                                     std::string facialHair, std::string skinColorName,
                                                     std::string legsColorName, std::string eyesType,
                                                     std::string eyesColorName, std::string startingHeadPiece,
                                                     bool exceededPoints, List<std::string> traitArray, int strength,
                                                     int endurance, int accuracy, int speed, std::string bigQuest) {
    if (restartRuns()) {
        if (keepLateChoice(*agent, characterName, std::nullopt) && characterName == "Custom") {
            keepLateCustomRecord(
                *agent,
                customRecord(withoutTags(realName), bodyType, bodyColorName, myHairType, hairColorName, facialHair,
                             skinColorName, legsColorName, eyesType, eyesColorName, startingHeadPiece, exceededPoints,
                             strength, endurance, accuracy, speed, bigQuest),
                traitArray);
        }
        return;
    }
    recordNextCharacter(*agent, characterName, std::nullopt);
    RpcCharacterSelectedCustom(characterName, withoutTags(realName), bodyType, bodyColorName, myHairType, hairColorName,
                               facialHair, skinColorName, legsColorName, eyesType, eyesColorName, startingHeadPiece,
                               exceededPoints, traitArray, std::nullopt, strength, endurance, accuracy, speed,
                               bigQuest);
    SendPlayerInventory();
}

// Rebuilding the chosen character on every peer ----------------------------------------------------------------------

void ObjectMult::OnRpcCharacterSelected(std::string characterName, bool finishedBigQuest, std::string skinName) {
    if (characterName.empty()) {
        characterName = firstCharacter;
    }
    if (!agent->localPlayer) {
        agent->agentRealName = gc->nameDB->GetName(characterName, "Agent");
    }
    if (contains(agent->agentRealName, "E_")) {
        agent->agentRealName = characterName;
    }
    if (!mayTransform(*agent) || isPlayerOne(agent)) {
        return;
    }
    agent->justStartedGameClient = true;
    agent->canHaveSuperSpecialAbility = finishedBigQuest;
    TransformOptions options;
    if (!skinName.empty()) {
        options.skin = true;
        options.agentSkinName = skinName;
    }
    gc->spawnerMain->TransformAgent(agent, characterName, options);
    agent->justStartedGameClient = false;
}

void ObjectMult::OnRpcCharacterSelectedCustom(
    std::string characterName, std::string realName, std::string bodyType, std::string bodyColorName,
    std::string myHairType, std::string hairColorName, std::string facialHair, std::string skinColorName,
    std::string legsColorName, std::string eyesType, std::string eyesColorName, std::string startingHeadPiece,
    bool exceededPoints, List<std::string> traitArray, std::optional<List<std::string>> statusEffectArray, int strength,
    int endurance, int accuracy, int speed, std::string bigQuest) {
    if (characterName.empty()) {
        characterName = firstCharacter;
    }
    realName = withoutTags(realName);
    agent->agentRealName = characterName == "Custom" ? realName : gc->nameDB->GetName(characterName, "Agent");

    const Shared<SaveCharacterData> record = customRecord(
        realName, bodyType, bodyColorName, myHairType, hairColorName, facialHair, skinColorName, legsColorName,
        eyesType, eyesColorName, startingHeadPiece, exceededPoints, strength, endurance, accuracy, speed, bigQuest);
    agent->customCharacterData = record;

    agent->SetStrength(strength);
    agent->SetEndurance(endurance);
    agent->SetAccuracy(accuracy);
    agent->SetSpeed(speed);
    if (gc->serverPlayer) {
        start(ExceedCheckLate(), "ExceedCheckLate");
    }

    if (const Ref<AgentHitbox> body = agent->agentHitboxScript) {
        body->hairColorName = record->hairColorName;
        body->skinColorName = record->skinColorName;
        body->hairColor = body->GetColorFromString(body->hairColorName, "Hair");
        body->skinColor = body->GetColorFromString(body->skinColorName, "Skin");
        body->facialHairColor = body->hairColor;
        body->hairType = record->hairType;
        body->facialHairType = record->facialHair;
    }
    if (oma) {
        oma->setSkinColor(ObjectMultAgent::convertColorToInt(skinColorName));
        oma->setHairType(ObjectMultAgent::convertHairTypeToInt(myHairType));
        oma->setHairColor(ObjectMultAgent::convertColorToInt(hairColorName));
        oma->setFacialHairType(ObjectMultAgent::convertFacialHairTypeToInt(facialHair));
        oma->setBodyColor(ObjectMultAgent::convertColorToInt(bodyColorName));
    }
    NetworkbodyType(bodyType);
    if (oma) {
        oma->setLegsColor(ObjectMultAgent::convertColorToInt(legsColorName));
        oma->setEyesType(ObjectMultAgent::convertEyesTypeToInt(eyesType));
        oma->setEyesColor(ObjectMultAgent::convertColorToInt(eyesColorName));
    }
    agent->inventory->AddStartingHeadPiece(startingHeadPiece);
    if (agent->agentHitboxScript) {
        agent->agentHitboxScript->SetUsesNewHead();
    }

    start(AddTraitsLate(traitArray), "AddTraitsLate");
    if (statusEffectArray) {
        start(AddStatusEffectsLate(*statusEffectArray), "AddStatusEffectsLate");
    }
    if (mayTransform(*agent) && !isPlayerOne(agent)) {
        gc->spawnerMain->TransformAgent(agent, characterName);
    }
    // A client's restored custom character hears here that the server has set it up. The items that the restore
    // registered left before this answer came, so what it sends from now on reaches the server after them: the weapon
    // and armour it held back go now.
    if (agent->localPlayer && !gc->serverPlayer && restoredKitUntold) {
        tellServerOfRestoredEquipment();
    }
}

// Restoring a client's saved run --------------------------------------------------------------------------------

void ObjectMult::LoadSavedClient() {
    List<std::string> traitArray;
    for (const Shared<Trait>& trait : agent->statusEffects->TraitList) {
        traitArray.add(trait->traitName);
    }
    List<std::string> statusEffectArray;
    for (const Shared<StatusEffect>& effect : agent->statusEffects->StatusEffectList) {
        statusEffectArray.add(effect->statusEffectName);
    }
    List<std::string> invItemArray;
    for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
        if (item && !item->invItemName.empty()) {
            invItemArray.add(item->invItemName);
        }
    }
    if (agent->agentName() == "Custom") {
        const int colour = agent->playerColor();
        const Shared<SaveCharacterData> record = colour >= 0 && colour < SessionData::kSlotCount
                                                     ? gc->sessionData->customCharacterData[colour]
                                                     : Shared<SaveCharacterData>();
        const CustomArguments sent = customArguments(record);
        CmdCharacterSelectedCustom("Custom", sent.realName, sent.bodyType, sent.bodyColorName, sent.hairType,
                                   sent.hairColorName, sent.facialHair, sent.skinColorName, sent.legsColorName,
                                   sent.eyesType, sent.eyesColorName, sent.startingHeadPiece, sent.exceededPoints,
                                   traitArray, statusEffectArray, sent.strength, sent.endurance, sent.accuracy,
                                   sent.speed, sent.bigQuest);
    } else {
        CmdLoadSavedClient(agent->agentName(), traitArray, statusEffectArray, invItemArray,
                           gc->unlocks->isBigQuestCompleted(agent->agentName()));
    }
    AddItemsPlayerStart();
    // The equips held back wait for the server's answer: the custom character's set-up, or the restored run's.
    if (restoredKitUntold) {
        start(StopHoldingRestoredEquipment(), "StopHoldingRestoredEquipment");
    }
}

Routine ObjectMult::StopHoldingRestoredEquipment() {
    constexpr float kLongestWait = 10;  // seconds
    co_await realSeconds(kLongestWait);
    if (restoredKitUntold) {
        tellServerOfRestoredEquipment();
    }
}

void ObjectMult::OnCmdLoadSavedClient(std::string characterName, List<std::string> traitArray,
                                      List<std::string> statusEffectArray, List<std::string> invItemArray,
                                      bool superSpecial) {
    logInfo("CmdLoadSavedClient: {} - {} - {}", characterName, traitArray.size(), statusEffectArray.size());
    const bool over = gc->questNotification && gc->questNotification->gameIsOver;
    if (!over) {
        agent->multNextCharacter = characterName;
    }
    recordNextCharacter(*agent, characterName, superSpecial);
    const std::string* skin = gc->sessionData->skinNameDic.find(playerUniqueID());
    NetworkagentSkinName(skin != nullptr ? *skin : std::string());
    RpcLoadSavedClient(characterName, traitArray, statusEffectArray, invItemArray);
}

void ObjectMult::tellServerOfRestoredEquipment() {
    // The client's restore put its weapon in hand and its armour on before it named its character and its items to
    // the server, whose copy would have held none of them and dropped those equips: they waited, and go now that the
    // server holds them all.
    restoredKitUntold = false;
    const InvDatabase& inventory = *agent->inventory;
    for (const Shared<InvItem>& held :
         {inventory.equippedWeapon, inventory.equippedArmor, inventory.equippedArmorHead}) {
        if (held) {
            EquipItem(held, false);
        }
    }
}

void ObjectMult::OnRpcLoadSavedClient(std::string characterName, List<std::string> traitArray,
                                      List<std::string> statusEffectArray, List<std::string> invItemArray) {
    logInfo("RpcLoadSavedClient: {} - {} - {}", characterName, traitArray.size(), statusEffectArray.size());
    agent->agentRealName = shownCharacterName(characterName);
    start(AddTraitsLate(traitArray), "AddTraitsLate");
    start(AddStatusEffectsLate(statusEffectArray), "AddStatusEffectsLate");
    if (!agent->localPlayer) {
        start(AddItemsLate(invItemArray), "AddItemsLate");
    }
    if (agent->localPlayer && !gc->serverPlayer) {
        tellServerOfRestoredEquipment();
    }
    if (!mayTransform(*agent) || isPlayerOne(agent)) {
        return;
    }
    agent->justStartedGameClient = true;
    gc->spawnerMain->TransformAgent(agent, characterName);
    agent->justStartedGameClient = false;
}

// One frame late ----------------------------------------------------------------------------------------------------

Routine ObjectMult::AddTraitsLate(List<std::string> traitArray) {
    co_await nextFrame();
    for (const std::string& name : traitArray) {
        if (name.empty()) {
            continue;
        }
        if (!agent->statusEffects->hasTrait(name)) {
            agent->statusEffects->AddTrait(name);
        }
        if (agent->customCharacterData && !agent->customCharacterData->traits.contains(name)) {
            agent->customCharacterData->traits.add(name);
        }
    }
}

Routine ObjectMult::AddStatusEffectsLate(List<std::string> statusEffectArray) {
    co_await nextFrame();
    for (const std::string& name : statusEffectArray) {
        if (!name.empty() && !agent->statusEffects->hasStatusEffect(name)) {
            agent->statusEffects->AddStatusEffect(name);
        }
    }
}

Routine ObjectMult::AddItemsLate(List<std::string> invItemArray) {
    co_await nextFrame();
    InvDatabase& inventory = *agent->inventory;
    // Only the names travel: what this peer's copy held of a name, from its own records of the run or the player's
    // announcement of its stacks, keeps its count and its id.
    List<Shared<InvItem>> held = ItemWire::heldStacks(inventory);
    inventory.ClearInventory(true);
    for (int slot = 0; slot < invItemArray.size(); ++slot) {
        const std::string& name = invItemArray[slot];
        if (name.empty()) {
            continue;
        }
        try {
            const Shared<InvItem> item = makeShared<InvItem>();
            item->invItemName = name;
            item->SetupDetails(false);
            item->startingItem = true;
            const Shared<InvItem> known = ItemWire::takeHeld(*item, held);
            item->invItemCount = known ? known->invItemCount : item->initCount;
            if (known) {
                item->itemNetID = known->itemNetID;
            }
            if (slot < inventory.InvItemList.size()) {
                inventory.InvItemList[slot] = item;
            } else {
                inventory.InvItemList.add(item);
            }
        } catch (const std::exception& error) {
            logWarning("AddItemsLate skipped {}: {}", name, error.what());
        }
    }
}

Routine ObjectMult::ExceedCheckLate() {
    co_await nextFrame();
    const bool exceeds = gc->unlocks->CharactersExceed();
    if (exceeds != gc->sessionData->charactersExceed) {
        RpcCharactersExceed(exceeds);
    }
}

void ObjectMult::OnRpcCharactersExceed(bool exceeds) {
    gc->sessionData->charactersExceed = exceeds;
    gc->SetDailyRunText();
}

// The character select of the home base on every peer ---------------------------------------------------------------

void ObjectMult::OnCmdForceShowCharacterSelect(std::string floorName) {
    RpcForceShowCharacterSelect();
}

void ObjectMult::OnRpcForceShowCharacterSelect() {
    if (gc->mainGUI) {
        gc->mainGUI->ShowCharacterSelect();
    }
}

void ObjectMult::OnCmdForceHideCharacterSelect() {
    if (gc->mainGUI) {
        gc->mainGUI->HideCharacterSelect();
    }
    RpcForceHideCharacterSelect();
    SendChatAnnouncement("NeedsMoreTime", "", "", 0);
}

void ObjectMult::OnRpcForceHideCharacterSelect() {
    if (gc->serverPlayer || isPlayerOne(agent) || !gc->mainGUI) {
        return;
    }
    gc->mainGUI->HideCharacterSelect();
}

void ObjectMult::OnCmdCheckIfOnHomeBaseCharacterSelect() {
    if (gc->mainGUI && gc->mainGUI->openedCharacterSelect) {
        TargetCheckIfOnHomeBaseCharacterSelect(networkIdentity->connectionToClient);
    }
}

void ObjectMult::OnTargetCheckIfOnHomeBaseCharacterSelect(Shared<NetworkConnection> connection) {
    if (!gc->serverPlayer && gc->mainGUI) {
        gc->mainGUI->ShowCharacterSelect();
    }
}

// The last check before the scene changes ---------------------------------------------------------------------------

void ObjectMult::OnRpcFinalCheckBeforSceneChange() {
    if (gc->serverPlayer || !gc->mainGUI || !gc->playerAgent) {
        return;
    }
    const Ref<CharacterSelect> select = gc->mainGUI->characterSelectScript;
    if (!select || !select->choiceAccepted[0]) {
        return;
    }
    ObjectMult& own = *gc->playerAgent->objectMult;
    own.doingFinalCheckBeforeSceneChange = true;
    gc->audioHandler->PlayMust(gc->playerAgent, "ChatCommand");
    addChatLine(gc->nameDB->GetName("MultMsg_ExitingLevel", "Interface"));
    own.CmdFinalCheckBeforSceneChange();
}

void ObjectMult::OnCmdFinalCheckBeforSceneChange() {
    agent->finalCheckBeforSceneChangeMult = true;
    logInfo("FINALCHECK");
}

void ObjectMult::OnRpcCancelFinalCheckBeforeSceneChange() {
    if (gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->doingFinalCheckBeforeSceneChange = false;
    }
    logInfo("CANCELFINALCHECK");
}

// The host's challenges ---------------------------------------------------------------------------------------------

void ObjectMult::LoadedMutators() {
    const List<std::string> challengesArray = *gc->challenges;
    if (gc->isHostPlayer()) {
        CmdLoadedMutators(challengesArray);
    } else {
        RpcLoadedMutators(challengesArray);
    }
}

void ObjectMult::OnCmdLoadedMutators(List<std::string> challengesArray) {
    RpcLoadedMutators(challengesArray);
}

void ObjectMult::OnRpcLoadedMutators(List<std::string> challengesArray) {
    if (gc->isHostPlayer() && !gc->serverPlayer) {
        return;
    }
    gc->challenges->clear();
    gc->originalChallenges->clear();
    for (const std::string& name : challengesArray) {
        gc->challenges->add(name);
        gc->originalChallenges->add(name);
    }
    gc->sessionDataBig->challenges = gc->challenges;
    gc->sessionDataBig->originalChallenges = gc->originalChallenges;
    gc->SetDailyRunText();
    if (gc->mainGUI && gc->mainGUI->scrollingMenuScript) {
        gc->mainGUI->scrollingMenuScript->UpdateOtherVisibleMenus("Challenges");
    }
    try {
        if (gc->mainGUI && gc->mainGUI->characterSelectScript) {
            gc->mainGUI->characterSelectScript->RefreshSuperSpecials();
        }
    } catch (const std::exception&) {
        // The character select may not be set up yet; it reads the list when it is.
    }
}

}  // namespace gorvanth
