// The toilet: flushing a small agent to another toilet, purging status effects, and the water burst when it breaks.
#include "world/objects/machines/toilet.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "level/spawner_main.h"
#include "weapons/explosion.h"
#include "world/objects/furniture/furniture_family.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Toilet> kToilet("Toilet", {.animator = true});

constexpr int kDamageThreshold = 15;
constexpr float kSouthBurstDrop = 0.08f;

// clang-format off
constexpr std::string_view kKeptEffects[] = {
    "Withdrawal", "FeelingGood", "WerwolfEffect", "InDebt", "InDebt2", "InDebt3", "ExtraLife", "AboveTheLaw",
    "ResistDamageSmall", "StrengthSmall", "ResistBullets", "ResistFire", "ResistGas", "Revenue", "OweCops1", "OweCops2",
    "DeliverPackage", "ChargeLevel1", "ChargeLevel2", "ChargeLevel3", "ChargeLevel4",
};
// clang-format on

void setToiletVars(Toilet& toilet) {
    toilet.setDamageThreshold(kDamageThreshold);
    toilet.pickUppable = true;
    toilet.customShadow = true;
    toilet.setNoLight(true);
    toilet.shiftTowardWalls = true;
    toilet.faceAwayFromWalls = true;
    toilet.fourDirection = true;
    toilet.shiftAmountEW = 0.2f;
    toilet.shiftAmountN = 0.36f;
    // In the home base the toilet can't be used at all. DetermineButtons checks the level type as
    // well, so no button would appear there either.
    if (gc->levelType == "HomeBase") {
        toilet.setInteractable(false);
    }
    toilet.itemObjectStatusEffect = "Poisoned";
}

// Giant overrules both ways of being small: a Diminutive agent who is also Giant can't be flushed.
bool canFlush(const Agent& agent) {
    const StatusEffects& effects = *agent.statusEffects;
    return (effects.hasTrait("Diminutive") || effects.hasStatusEffect("Shrunk")) && !effects.hasStatusEffect("Giant");
}

/// The toilets a flush may come out of: those of other chunks, else any other, else this one.
List<Ref<ObjectReal>> flushTargets(Toilet& from) {
    List<Ref<ObjectReal>> elsewhere;
    List<Ref<ObjectReal>> others;
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> object = gc->objectRealList[index];
        if (!object || object.get() == &from || object->objectName() != "Toilet" || object->destroyed()) {
            continue;
        }
        others.add(object);
        if (object->startingChunk() != from.startingChunk()) {
            elsewhere.add(object);
        }
    }
    if (!elsewhere.empty()) {
        return elsewhere;
    }
    if (!others.empty()) {
        return others;
    }
    // Falling back on this toilet means the list is never empty, which FlushYourself needs because
    // it picks an entry without checking.
    return {Ref<ObjectReal>(&from)};
}

}  // namespace

void Toilet::onCreate() {
    ObjectReal::onCreate();
    setToiletVars(*this);
}

void Toilet::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setToiletVars(*this);
}

// Use

void Toilet::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowObjectButtons();
}

void Toilet::DetermineButtons() {
    ObjectReal::DetermineButtons();
    const Ref<Agent> agent = interactingAgent;
    if (gc->levelType != "HomeBase") {
        // Needs interactingAgent to be set, as it is used without a check.
        if (canFlush(*agent)) {
            machines::addButton(*this, "FlushYourself");
        }
        if (hasPurgeStatusEffects()) {
            machines::addButton(*this, "PurgeStatusEffects");
        }
    }
    // Rather than opening an empty menu in silence, the agent remarks on it.
    if (buttons.empty()) {
        agent->SayDialogue("ToiletWontGo");
    }
}

void Toilet::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "FlushYourself") {
        FlushYourself();
    } else if (buttonText == "PurgeStatusEffects") {
        PurgeStatusEffects();
    }
    // PurgeStatusEffects ends the interaction itself, so this closes it only if somebody is still
    // using the toilet.
    if (interactingAgent) {
        StopInteraction();
    }
}

void Toilet::FlushYourself() {
    const Ref<Agent> agent = interactingAgent;
    // Tested again although the button was only offered to a small agent: the shrinking may have
    // worn off while the menu was open.
    if (!agent || !canFlush(*agent)) {
        return;
    }
    const List<Ref<ObjectReal>> targets = flushTargets(*this);
    // When this is the only toilet left, the target is this one and the agent comes out in front
    // of it.
    const Ref<ObjectReal> target = targets[rng::range(0, targets.size())];
    Vec3 exit = machines::inFrontOf(*target, kExitDistance);
    // Takes the depth from the target toilet itself, so only the sideways position comes from
    // inFrontOf.
    exit.z = target->tr->position().z;
    gc->audioHandler->Play(this, "ToiletTeleportIn");
    // Raised before Teleport, so that whatever runs during the move can tell a flush from an
    // ordinary teleport.
    agent->toiletTeleporting = true;
    agent->Teleport(exit, false, false);
}

void Toilet::PurgeStatusEffects() {
    const Ref<Agent> agent = interactingAgent;
    if (!agent) {
        return;
    }
    // A reference to the agent's live list, not a copy, so it shrinks while the loops below walk
    // it.
    List<Shared<StatusEffect>>& effects = agent->statusEffects->StatusEffectList;
    bool removed = true;
    // Removing shifts the later effects down, so one pass can pass one over; a few passes catch them all.
    for (int pass = 0; pass < kMostPurgePasses && removed; ++pass) {
        removed = false;
        for (int index = 0; index < effects.size(); ++index) {
            // Copied, because the entry it comes from may be gone once the effect is removed.
            const std::string name = effects[index]->statusEffectName;
            if (isStatusEffectPurgeable(name)) {
                agent->statusEffects->RemoveStatusEffect(name);
                removed = true;
            }
        }
    }
    gc->audioHandler->Play(this, "ToiletPurge");
    StopInteraction();
}

// Uses the same test as the purge, so the button appears only when there is something to remove.
bool Toilet::hasPurgeStatusEffects() {
    const Ref<Agent> agent = interactingAgent;
    if (!agent) {
        return false;
    }
    for (const Shared<StatusEffect>& effect : agent->statusEffects->StatusEffectList) {
        if (effect && isStatusEffectPurgeable(effect->statusEffectName)) {
            return true;
        }
    }
    return false;
}

// Everything not on the kept list can be purged: "Poisoned" gives true, "InDebt2" gives false.
// Names must match exactly, so a new effect that should survive a purge has to be added to the
// list.
bool Toilet::isStatusEffectPurgeable(std::string_view statusEffectName) {
    for (const std::string_view kept : kKeptEffects) {
        if (statusEffectName == kept) {
            return false;
        }
    }
    return true;
}

// Breaking

void Toilet::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void Toilet::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    // The burst belongs to the host and happens once. It is spawned before the base class takes
    // the toilet down, while position and direction can still be read.
    if (gc->serverPlayer && !spawnedExplosion) {
        spawnedExplosion = true;
        Vec3 burst = tr->position();
        if (direction() == "S") {
            // Facing S the burst starts a little lower: from a y of 5 it goes to 4.92.
            burst.y -= kSouthBurstDrop;
        }
        gc->spawnerMain->SpawnExplosion(damagerObject, burst, "Water",
                                        {.mustSpawnOnClients = FindMustSpawnExplosionOnClients(damagerObject)});
    }
    ObjectReal::DestroyMe(damagerObject);
}

}  // namespace gorvanth
