// The safe: its combination, the tools that crack it, the hack, and the chest that it becomes once open.
#include "world/objects/machines/safe.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "progression/skill_points.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Safe> kSafe("Safe", {.inventory = true, .animator = true});

constexpr int kDamageThreshold = 100;
constexpr int kBusterSurvivesBetter = 80;  // percent, before luck
constexpr int kBusterSurvives = 40;

void setSafeVars(Safe& safe) {
    safe.distributedKey = {};
    safe.shiftTowardWalls = true;
    safe.faceAwayFromWalls = true;
    safe.fourDirection = true;
    safe.shiftAmountN = 0.36f;
    safe.chestReal = true;
    safe.chestType = "Treasure";
    safe.chestMoneyTier = 3;
    safe.setFireProof(true);
    // With accumulation off, hits do not add up: DamagedObject compares each one with 100 by
    // itself, so two of 60 do not reach the threshold there.
    safe.setDamageAccumulates(false);
    safe.setCantMakeFollowersAttack(true);
    safe.setDamageThreshold(kDamageThreshold);
    safe.setHackable(true);
    safe.customShadow = true;
    safe.electronic = true;
    // Runs on reuse as well as on creation, so a safe that was opened in its last use comes back
    // locked.
    safe.setLocked(true);
}

/// A combination opens this safe when it names the safe's chunk.
bool opensThis(const InvItem& item, const Safe& safe) {
    return item.invItemName == "SafeCombination" && item.chunks.contains(safe.startingChunk());
}

}  // namespace

void Safe::onCreate() {
    ObjectReal::onCreate();
    setSafeVars(*this);
}

void Safe::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setSafeVars(*this);
}

void Safe::RevertAllVars() {
    ObjectReal::RevertAllVars();
    setLocked(true);
    distributedKey = {};
}

void Safe::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
}

// Use

void Safe::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (locked()) {
        ShowObjectButtons();
    } else {
        ShowChest();
    }
}

void Safe::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void Safe::DetermineButtons() {
    ObjectReal::DetermineButtons();
    if (machines::usingFar(*this)) {
        machines::addButton(*this, "HackSafe");
        machines::addHackExplode(*this);
        return;
    }
    // Ways in are offered by rank: a matching combination, then the cracking tool, then the
    // buster. An agent with both tools sees the cracking tool, which FinishedOperating does not
    // use up, and so saves the buster.
    const Ref<Agent> user = interactingAgent;
    for (const Shared<InvItem>& item : user->inventory->InvItemList) {
        if (item && opensThis(*item, *this)) {
            machines::addButton(*this, "UseSafeCombination");
        }
    }
    // A button added by the base call counts here too and keeps the tools from being offered.
    if (buttons.empty()) {
        if (user->inventory->HasItem("SafeCrackingTool")) {
            machines::addButton(*this, "UseSafeCrackingTool");
        } else if (const Shared<InvItem> buster = user->inventory->FindItem("SafeBuster")) {
            machines::addButton(*this, "UseSafeBuster", " (" + std::to_string(buster->invItemCount) + ")");
        }
    }
    if (buttons.empty() && locked()) {
        user->SayDialogue("CantOpenSafe");
    }
}

void Safe::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> user = interactingAgent;
    if (!user) {
        return;
    }
    if (buttonText == "UseSafeCombination") {
        // UnlockSafe also spends the combination. The return matters: falling through to
        // StopInteraction would end the interaction just as the chest opens.
        UnlockSafe();
        ShowChest();
        return;
    }
    if (buttonText == "UseSafeCrackingTool" || buttonText == "UseSafeBuster") {
        const std::string tool = buttonText == "UseSafeCrackingTool" ? "SafeCrackingTool" : "SafeBuster";
        // The item found here is what FinishedOperating reads as operatingItem after the two
        // seconds; its name decides what is used up.
        start(Operating(user, user->inventory->FindItem(tool), kCrackTime, true, "Unlocking"));
        return;
    }
    if (buttonText == "HackSafe") {
        gc->audioHandler->Play(user, "Success");
        // A hack unlocks without showing the chest; the interaction is closed below, and the next
        // agent to interact finds it open.
        UnlockSafe();
    }
    StopInteraction();
}

void Safe::FinishedOperating() {
    ObjectReal::FinishedOperating();
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
        return;
    }
    // The agent who did the operating comes first, so the cost and the points fall to that one.
    // The interaction may be over by now, which is why ShowChest has its own test below.
    const Ref<Agent> agent = operatingAgent ? operatingAgent : interactingAgent;
    if (!operatingItem || !agent) {
        return;
    }
    const std::string tool = operatingItem->invItemName;
    if (tool != "SafeCrackingTool" && tool != "SafeBuster") {
        return;
    }
    if (tool == "SafeBuster") {
        StatusEffects& effects = *agent->statusEffects;
        // Spent unless a trait saves it. ThiefToolsMayNotSubtract2 is tested first, so an agent
        // with both traits gets the better odds: 80 percent before luck to keep the buster,
        // against 40. A percentChance that comes up true means it is kept.
        bool usedUp = true;
        if (effects.hasTrait("ThiefToolsMayNotSubtract2")) {
            usedUp = !gc->percentChance(agent->DetermineLuck(kBusterSurvivesBetter, "ThiefToolsMayNotSubtract", true));
        } else if (effects.hasTrait("ThiefToolsMayNotSubtract")) {
            usedUp = !gc->percentChance(agent->DetermineLuck(kBusterSurvives, "ThiefToolsMayNotSubtract", true));
        }
        if (usedUp) {
            agent->inventory->SubtractFromItemCount(operatingItem, 1);
        }
    }
    UnlockSafe();
    if (interactingAgent) {
        ShowChest();
    }
    agent->skillPoints->AddPoints("UnlockSafePoints");
}

bool Safe::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) {
    if (!item) {
        return false;
    }
    const bool combination = item->invItemName == "SafeCombination" && item->specificChunk == startingChunk();
    const bool tool = oneOf(item->invItemName, {"SafeBuster", "SafeCrackingTool"});
    if (!combination && !tool) {
        return false;
    }
    // With another combineType this merely answers that the item fits, and nothing is opened or
    // spent. "Combine" carries it out, and needs an interacting agent.
    if (combineType != "Combine") {
        return true;
    }
    const Ref<Agent> user = interactingAgent;
    if (!user) {
        return false;
    }
    if (combination) {
        user->inventory->SubtractFromItemCount(item, 1);
        UnlockSafe();
        ShowChest();
    } else {
        // The same operation as the tool buttons start, so FinishedOperating handles the
        // unlocking, the buster's cost and the points.
        start(Operating(user, item, kCrackTime, true, "Unlocking"));
    }
    return true;
}

void Safe::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                        Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // The request that UnlockSafe sends from a client.
    if (!noMoreObjectActions && myAction == "Unlock") {
        UnlockSafe();
    }
    noMoreObjectActions = false;
}

void Safe::UnlockSafe() {
    DestroyKeyItem("SafeCombination");
    setLocked(false);
    setHackable(false);
    // A client unlocks its own copy at once, then asks the host, whose ObjectAction runs this
    // method again. There serverPlayer is set, so the request is not sent on.
    if (!gc->serverPlayer) {
        machines::askHost(*this, gc->playerAgent, "Unlock");
    }
}

// Breaking

void Safe::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    setFunctional(false);
    // Losing power opens the lock. The safe is marked electronic, so a power box that cuts its
    // chunk comes through here and leaves the chest open to whoever arrives.
    UnlockSafe();
}

void Safe::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // A single hit has to reach the threshold: 99 does nothing here, 100 destroys the safe. The
    // combination goes first, as it would have nothing left to open.
    if (damageAmount >= damageThreshold()) {
        DestroyKeyItem("SafeCombination");
        DestroyMe(damagerObject);
    }
}

// Streamed chunks and replicated state

void Safe::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // The two lists and their order must agree with LoadWorldData: boolList holds the lock,
    // boolList2 whether it can be hacked.
    worldData->boolList[elementPosition] = locked();
    worldData->boolList2[elementPosition] = hackable();
}

void Safe::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    // Replaces the locked and hackable defaults from setSafeVars; without this, a safe already
    // opened would be locked again when its saved state is loaded.
    setLocked(worldData->boolList[elementPosition]);
    setHackable(worldData->boolList2[elementPosition]);
}

bool Safe::locked() const {
    return ora->bool1();
}

void Safe::setLocked(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
