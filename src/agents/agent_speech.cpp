// What agents say: the catalogue of stock lines per class, the choice of a line for an occasion, plain speech,
// and whether two agents understand each other at all.
#include <array>
#include <string_view>

#include "agents/agent.h"
#include "agents/interactions/dialogue_type.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/widgets/talk_text.h"
#include "items/inv_database.h"
#include "level/spawner_main.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Stands for a key without text and is not meant to be spoken: RefreshDialogue leaves it out of
// the lists, and SayDialogue moves on to its next key.
constexpr std::string_view kNoDialog = "E_NoDialog";
constexpr int kLinesPerKind = 9;
// Percent chance that an occasion other than the plain ones is answered with a line at all.
constexpr int kUsualLineChance = 20;
constexpr int kGenericFleeChance = 10;

/// Every class with lines of its own, in the order the catalogue is built.
constexpr std::array<std::string_view, 67> kDialogueClasses = {
    "Actor",         "Alien",       "Artist",     "Athlete",          "Bartender",    "Bouncer",
    "Businessman",   "Cannibal",    "Caveman",    "Celebrity",        "Cop",          "Cop2",
    "Doctor",        "DrugDealer",  "Farmer",     "Firefighter",      "Gangbanger",   "GangbangerB",
    "Ghost",         "Gorilla",     "Guard",      "Hacker",           "Hobo",         "Janitor",
    "Judge",         "Lawyer",      "Magician",   "Mortician",        "Musician",     "OfficeDrone",
    "Pastor",        "Pimp",        "Politician", "Prostitute",       "Reporter",     "Robot",
    "Scientist",     "Shopkeeper",  "Slave",      "Slavemaster",      "Soldier",      "Thief",
    "Vampire",       "Worker",      "Zombie",     "Wrestler",         "ShapeShifter", "Assassin",
    "Comedian",      "Werewolf",    "WerewolfB",  "ResistanceLeader", "UpperCruster", "Mafia",
    "Clerk",         "ButlerBot",   "CopBot",     "Cultist",          "Mayor",        "Guard2",
    "Generic",       "RobotPlayer", "Courier",    "MechPilot",        "MechFilled",   "MechEmpty",
    "Demolitionist",
};

/// The occasions that have lists of their own, in the order each class's lists are filled.
constexpr std::array<std::string_view, 9> kDialogueKinds = {
    "StartBattle", "FleeBattle", "FleeDanger", "Interact", "InteractB", "InteractC", "InteractHB", "NoiseReact", "Idle",
};

std::string dialogueText(std::string_view key) {
    return gc->nameDB->GetName(key, "Dialogue");
}

/// The class's list for one of the nine occasions, or null for any other.
List<std::string>* kindList(DialogueType& dialogue, std::string_view kind) {
    // Holds a pointer to a member, so one constant table serves every DialogueType object.
    struct Row {
        std::string_view kind;
        List<std::string> DialogueType::* list;
    };
    // Has to name the same nine kinds as kDialogueKinds. A kind listed there but not here would
    // pass as known, yet have no list to draw from.
    static constexpr Row kRows[] = {
        {"StartBattle", &DialogueType::dialogueStartBattle},
        {"FleeBattle", &DialogueType::dialogueFleeBattle},
        {"FleeDanger", &DialogueType::dialogueFleeDanger},
        {"Interact", &DialogueType::dialogueInteract},
        {"InteractB", &DialogueType::dialogueInteractB},
        {"InteractC", &DialogueType::dialogueInteractC},
        {"InteractHB", &DialogueType::dialogueInteractHB},
        {"NoiseReact", &DialogueType::dialogueNoiseReact},
        {"Idle", &DialogueType::dialogueIdle},
    };
    for (const Row& row : kRows) {
        if (row.kind == kind) {
            return &(dialogue.*row.list);
        }
    }
    return nullptr;
}

// Gives null for a name outside the catalogue. Such an agent can still speak through free-form
// keys or the shared flight lines.
Shared<DialogueType> findDialogueClass(std::string_view className) {
    for (const Shared<DialogueType>& dialogue : gc->sessionDataBig->dialogueTypes) {
        if (dialogue->className == className) {
            return dialogue;
        }
    }
    return {};
}

// Separates the occasions drawn from a list from free-form ones, whose type is turned straight
// into a text key.
bool isDialogueKind(std::string_view kind) {
    for (std::string_view known : kDialogueKinds) {
        if (known == kind) {
            return true;
        }
    }
    return false;
}

// These kinds are exempt from the chance roll, so the class's list is used whenever there is one.
bool isPlainKind(std::string_view kind) {
    return oneOf(kind, {"Interact", "InteractB", "InteractC", "InteractHB", "Idle"});
}

bool mindControlled(const Agent& agent) {
    return agent.oma && agent.oma->mindControlled();
}

bool endingShowing() {
    return gc->ending && gc->ending->endingState != 0;
}

/// The player agent that this machine runs, whose network component carries its requests.
Ref<Agent> ownPlayerAgent() {
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player && player->localPlayer) {
            return player;
        }
    }
    // Without a local player the first in the list stands in; with an empty list the result is
    // null, so callers have to check.
    return gc->playerAgentList.empty() ? Ref<Agent>() : gc->playerAgentList[0];
}

/// The list a line of the given occasion is drawn from, after its chance; empty when nothing is to be said.
struct LineSource {
    // Held together with the pointer because lines points into this object, and because a list
    // that runs out is refilled through it.
    Shared<DialogueType> dialogue;
    List<std::string>* lines = nullptr;
};

// Null lines mean that the roll failed, the tutorial suppressed the line or no class was found.
// SayDialogue treats that as silence.
LineSource chooseLineSource(const Shared<DialogueType>& own, std::string_view kind) {
    const bool tutorial = gc->levelType == "Tutorial";
    auto from = [&](const Shared<DialogueType>& dialogue) {
        return dialogue ? LineSource{dialogue, kindList(*dialogue, kind)} : LineSource{};
    };
    if (isPlainKind(kind)) {
        return from(own);
    }
    if (kind == "StartBattle") {
        const bool chance = gc->percentChance(kUsualLineChance);
        return chance && !tutorial ? from(own) : LineSource{};
    }
    if (kind == "NoiseReact" || kind == "FleeDanger") {
        return gc->percentChance(kUsualLineChance) ? from(own) : LineSource{};
    }
    // Flight lines are shared by every class and heard less often.
    Shared<DialogueType> generic = findDialogueClass("Generic");
    // With a Generic class, flight is voiced one time in ten from its shared list. Without one,
    // the agent's own list is used at the usual one in five.
    const bool chance = gc->percentChance(generic ? kGenericFleeChance : kUsualLineChance);
    if (!chance || tutorial) {
        return {};
    }
    return from(generic ? generic : own);
}

}  // namespace

// Builds 67 classes with nine lists each, looking up as many as 67 * 9 * 9 = 5427 keys. It appends
// without clearing, so a second call would add every class again.
void Agent::LoadDialogue() {
    for (std::string_view className : kDialogueClasses) {
        auto dialogue = makeShared<DialogueType>();
        gc->sessionDataBig->dialogueTypes.add(dialogue);
        // Must be set before the lists are filled, because RefreshDialogue builds its keys from
        // the class name.
        dialogue->className = std::string(className);
        for (std::string_view kind : kDialogueKinds) {
            RefreshDialogue(dialogue, std::string(kind));
        }
    }
}

// Adds the texts of one occasion to its list and shuffles it. Nothing is cleared first, so a
// refill should come only once the list is empty, or lines would appear twice.
void Agent::RefreshDialogue(Shared<DialogueType> myDialogueClass, std::string dialogueTypeName) {
    List<std::string> scratch;
    List<std::string>* lines = kindList(*myDialogueClass, dialogueTypeName);
    // An unknown occasion fills a local list that is thrown away, which spares the loop a null
    // check.
    List<std::string>& list = lines ? *lines : scratch;
    for (int n = 1; n <= kLinesPerKind; n++) {
        // Each occasion has room for nine numbered lines; a class may fill fewer of them, or none at all.
        const std::string key = myDialogueClass->className + "_" + dialogueTypeName + "_" + std::to_string(n);
        const bool fanTexts = gc->sessionDataBig && gc->sessionDataBig->fanTranslationsOn;
        // Without fan translations a key lacking a row is skipped before any lookup of its text.
        // With them, the returned text alone decides.
        if (!fanTexts && gc->nameDB->GetRowDialogue(key) == nullptr) {
            continue;
        }
        std::string text = dialogueText(key);
        if (text != kNoDialog) {
            list.add(std::move(text));
        }
    }
    // Swaps each place with a random one from itself onwards, which gives every order the same
    // chance. With three lines, place 0 draws from 0 to 2, place 1 from 1 to 2, and place 2 keeps
    // what is left.
    for (int i = 0; i < list.size(); i++) {
        const int j = engine::rng::range(i, list.size());
        std::swap(list[i], list[j]);
    }
}

// Adjusts the occasion, picks a line source, tests whether a player understands, then chooses the
// text, shows it and passes the occasion on over the network. Returns the text, or an empty string
// when nothing was said.
std::string Agent::SayDialogue(std::string type, SayOptions options) {
    const Shared<DialogueType> dialogue = findDialogueClass(agentName());
    // The replacement is not one of the nine kinds, so from here on the line is free-form and
    // needs no list or roll.
    if (!slaveOwners.empty() && contains(type, "Interact")) {
        type = "SlaveInteraction";
    }
    if (contains(type, "Teleport") && agentName() == "WerewolfB") {
        type = "CantInteract";
    }
    // Applies only to agents not run by a player. Jokes and laughs get through even when the agent
    // is frozen.
    const bool silenced = (oneOf(agentName(), {"Custom", "Playerr"}) || frozen) && isPlayer == 0 &&
                          !contains(type, "Joke") && !contains(type, "Laugh");
    const bool freeForm = !isDialogueKind(type);

    LineSource source;
    if (!silenced && !freeForm) {
        source = chooseLineSource(dialogue, type);
    }
    // A list that exists but is empty still counts, so a class without such lines can give its
    // non-English reply.
    const bool somethingToSay = !silenced && (freeForm || source.lines);

    bool understood = true;
    if (isPlayer == 0 && statusEffects->hasTrait("CantSpeakEnglish") && !endingShowing()) {
        understood = false;
        // Counts four, two or one player by game mode, and the loop ends at the first who
        // understands. One such listener is enough for the real line.
        const int listeners = gc->fourPlayerMode ? 4 : (gc->coopMode ? 2 : 1);
        for (int i = 0; i < listeners && i < gc->playerAgentList.size() && !understood; i++) {
            understood = CanUnderstandEachOther(gc->playerAgentList[i], true, false);
        }
    }

    std::string text;
    // Comes first, so a mind-controlled agent speaks even when silenced or when its roll failed.
    if (mindControlled(*this)) {
        text = dialogueText(gc->Choose("NA_MindControlInteract", "NA_MindControlInteract2"));
    } else if (somethingToSay && !understood) {
        text = dialogueText(agentName() + "_NonEnglish");
    } else if (source.lines && !source.lines->empty()) {
        const int index = engine::rng::range(0, source.lines->size());
        text = (*source.lines)[index];
        // A spoken line leaves the list, so with three lines each is heard once before any
        // returns. The refill happens as soon as the last one is taken.
        source.lines->removeAt(index);
        if (source.lines->empty()) {
            RefreshDialogue(source.dialogue, type);
        }
    } else if (somethingToSay && freeForm) {
        // Falls back from the class to everyone to the bare key. For a Cop and CantInteract it
        // tries Cop_CantInteract, then NA_CantInteract, and at last shows E_CantInteract.
        text = dialogueText(agentName() + "_" + type);
        if (text == kNoDialog) {
            text = dialogueText("NA_" + type);
        }
        if (text == kNoDialog) {
            text = "E_" + type;
        }
    }
    if (!text.empty()) {
        Say(text, options.importantText);
    }

    // Sends the occasion and not the text. This happens even when nothing was said here, since the
    // block does not look at text.
    if (gc->multiplayerMode) {
        const bool toAll = options.playerSayToAll || (isPlayer == 0 && !gc->cinematic);
        if (gc->serverPlayer && toAll) {
            const Ref<Agent> own = ownPlayerAgent();
            const std::uint32_t id = options.myNetID != 0 ? options.myNetID : (own ? own->objectNetID : 0);
            // The server names the given id, or that of its own player when none was passed, or 0
            // if there is no such player.
            objectMult->RpcSayDialogue(type, options.importantText, id);
        } else if (!gc->serverPlayer && options.myNetID == 0 && toAll) {
            // A client asks through its own player's component and names this agent by id. A call
            // that already carries an id is not sent on.
            if (const Ref<Agent> own = ownPlayerAgent()) {
                own->objectMult->CmdSayDialogue(type, options.importantText, objectNetID);
            }
        }
    }
    return text;
}

// The time is stamped before the check for death, so LastSayingPassed starts over even for a dead
// agent that stays silent. An empty message goes through for the dead as well.
void Agent::Say(std::string myMessage, bool importantText) {
    lastSayingTime = engine::Time::realTime();
    if (dead() && !myMessage.empty()) {
        return;
    }
    gc->spawnerMain->SpawnTalkText(Ref<PlayfieldObject>(Ref<Agent>(this)), myMessage, importantText);
    // Only the server's empty, important message of an agent not run by a player is broadcast from
    // here; spoken lines travel through SayDialogue.
    if (gc->multiplayerMode && myMessage.empty() && gc->serverPlayer && isPlayer == 0 && importantText) {
        objectMult->RpcSay("", true);
    }
}

// Unlike Say, this works for dead agents, leaves lastSayingTime alone and sends nothing over the
// network.
void Agent::ForceSay(std::string myMessage) {
    gc->spawnerMain->SpawnTalkText(Ref<PlayfieldObject>(Ref<Agent>(this)), std::move(myMessage), true);
}

// Tells whether an agent with the same starting chunk and owner is showing one of five stock
// lines. The key only selects a member, and any other key gives false.
bool Agent::SomeoneSaying(std::string_view myMessage) {
    struct Row {
        std::string_view message;
        std::string Agent::* line;
    };
    static constexpr Row kStockLines[] = {
        {"AnnoyedGetOut", &Agent::annoyedGetOut}, {"Strike1", &Agent::strike1},   {"Strike2", &Agent::strike2},
        {"Strike2Owner", &Agent::strike2Owner},   {"MugMayor", &Agent::mugMayor},
    };
    const Row* stock = nullptr;
    for (const Row& row : kStockLines) {
        if (row.message == myMessage) {
            stock = &row;
        }
    }
    if (!stock) {
        return false;
    }
    for (const Ref<Agent>& other : gc->activeBrainAgentList) {
        if (!other || !other->hasTalkText || !other->talkText || other->startingChunk() != startingChunk() ||
            other->ownerID != ownerID) {
            continue;
        }
        // Agents that own nothing share only the mayor's warning.
        if (ownerID == 0 && myMessage != "MugMayor") {
            continue;
        }
        // Compares with the other agent's own copy of the line, not with this agent's.
        if (other->talkText->TextString() == (*other).*(stock->line)) {
            return true;
        }
    }
    return false;
}

float Agent::LastSayingPassed() const {
    return engine::Time::realTime() - lastSayingTime;
}

// Works as a ladder in which the first matching rule decides, so the order matters. The answer can
// differ when the two agents change places, because blocked hearing is tested on this agent only.
bool Agent::CanUnderstandEachOther(Ref<Agent> otherAgent, bool nonEnglishSpeakingCheck, bool okIfQuestGiver) {
    if (gc->levelType == "HomeBase" || endingShowing()) {
        return true;
    }
    // Applies to a dead, guarded agent that is not being resurrected, and only towards its
    // employer with the Bodyguard trait.
    if (oma->bodyGuarded() && otherAgent->statusEffects->hasTrait("Bodyguard") && otherAgent == employer && dead() &&
        !resurrect) {
        return true;
    }
    if (mechEmpty || otherAgent->mechEmpty) {
        return true;
    }
    // Stands above the language rules, so neither a Translator nor a shared kind helps an agent
    // whose hearing is blocked.
    if (statusEffects->hasStatusEffect("HearingBlocked")) {
        return false;
    }
    // With the check on, as SayDialogue calls it, only this agent's trait raises a barrier. With
    // it off, the trait on either side does.
    const bool barrier = nonEnglishSpeakingCheck ? statusEffects->hasTrait("CantSpeakEnglish")
                                                 : statusEffects->hasTrait("CantSpeakEnglish") ||
                                                       otherAgent->statusEffects->hasTrait("CantSpeakEnglish");
    if (!barrier) {
        return true;
    }
    auto speaksAll = [](const Agent& agent) {
        return agent.statusEffects->hasTrait("CanSpeakAllLanguages") || agent.inventory->HasItem("Translator");
    };
    // One translator is enough for the pair, whichever of the two has it.
    if (speaksAll(*this) || speaksAll(*otherAgent)) {
        return true;
    }
    const std::string& type = agentName();
    // Both have to be the same one of these four kinds; a Gorilla and an Alien do not understand
    // each other this way.
    if (type == otherAgent->agentName() && oneOf(type, {"Gorilla", "Alien", "Zombie", "WerewolfB"})) {
        return true;
    }
    // Custom agents share one class name, so the real name has to match too.
    if ((zombified && otherAgent->zombified) ||
        (type == "Custom" && otherAgent->agentName() == "Custom" && agentRealName == otherAgent->agentRealName)) {
        return true;
    }
    // Accosting counts in both directions, so a cop robot and the player it holds can talk
    // whatever their traits.
    if (mindControlled(*this) || mindControlled(*otherAgent) || copBotAccosting == otherAgent->agentID ||
        otherAgent->copBotAccosting == agentID || (isPlayer != 0 && otherAgent->isPlayer != 0)) {
        return true;
    }
    // The last way past the barrier is a quest role on either side, and only if the caller allows
    // it.
    return okIfQuestGiver &&
           (questGiverQuest || questEnderQuest || otherAgent->questGiverQuest || otherAgent->questEnderQuest);
}

}  // namespace gorvanth
