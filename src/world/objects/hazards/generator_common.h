// What the two generators share: their flags, their wrench button, the countdown display and the two idle frames.
// The generators keep their shared fields on their base class, which these work on.
#pragma once

#include <string>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "progression/skill_points.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_real.h"

namespace gorvanth::generators {

inline constexpr float kTamperSeconds = 2;
inline constexpr int kWrenchCost = 30;
inline constexpr float kFrameSeconds = 0.5f;
inline constexpr float kFirstCount = 0.01f;
inline constexpr float kCountInterval = 1;
inline constexpr int kWrenchCountdown = 10;
inline constexpr std::string_view kCountdownCall = "Countdown";

inline void setCommonVars(ObjectReal& generator, int damageThreshold, std::string ambience) {
    generator.setDamageThreshold(damageThreshold);
    generator.ambientAudio = std::move(ambience);
    generator.noDestroySound = true;
    generator.customShadow = true;
    generator.setFireProof(true);
    generator.electronic = true;
    generator.canChargeRobot = true;
    generator.canExplosiveStimulate = true;
    generator.dontDestroyImmediateOnClient = true;
    generator.animates = true;
    generator.aimAtObject = true;
    generator.hasUpdate = true;
    generator.setInteractable(gc->levelType != "HomeBase");
}

inline bool busy(const ObjectReal& generator) {
    return generator.timer > 0 || generator.startedFlashing;
}

inline void interact(ObjectReal& generator) {
    if (busy(generator)) {
        generator.StopInteraction();
        return;
    }
    generator.ShowObjectButtons();
}

inline void determineButtons(ObjectReal& generator) {
    const Shared<InvItem> wrench = generator.interactingAgent->inventory->FindItem("Wrench");
    if (!wrench) {
        generator.interactingAgent->SayDialogue("CantOperateGenerator");
        return;
    }
    if (generator.startedFlashing) {
        return;
    }
    machines::addButton(generator, "UseWrenchToDetonate",
                        " (" + std::to_string(wrench->invItemCount) + ") -" + std::to_string(kWrenchCost));
}

/// Whether the button started the tampering; otherwise the interaction has to stop.
inline bool startTampering(ObjectReal& generator, const std::string& buttonText) {
    if (buttonText != "UseWrenchToDetonate") {
        return false;
    }
    const Ref<Agent> agent = generator.interactingAgent;
    generator.start(
        generator.Operating(agent, agent->inventory->FindItem("Wrench"), kTamperSeconds, true, "Tampering"));
    return true;
}

inline bool usableItem(const ObjectReal& generator, const Shared<InvItem>& item) {
    // An idle generator has no time on its clock, which a reset leaves below 0.
    return item->invItemName == "Wrench" && generator.timer <= 0 && !generator.startedFlashing;
}

/// The host's part of the wrench: the countdown starts, and the wrench pays for it.
inline void payForWrench(ObjectReal& generator, Ref<Agent> agent) {
    if (!agent) {
        return;
    }
    if (const Shared<InvItem> wrench = agent->inventory->FindItem("Wrench")) {
        agent->inventory->SubtractFromItemCount(wrench, kWrenchCost);
    }
    agent->skillPoints->AddPoints("TamperGeneratorPoints");
    gc->playerAgent->SetCheckUseWithItemsAgain(&generator);
}

/// A client only marks the generator for itself and asks the host.
inline void askHostToDetonate(ObjectReal& generator) {
    generator.setFunctional(false);
    gc->playerAgent->SetCheckUseWithItemsAgain(&generator);
    machines::askHost(generator, generator.interactingAgent, "UseWrenchToDetonate");
}

/// One step of the shown countdown; false once it has to stop.
inline bool countdownStep(ObjectReal& generator) {
    if (gc->cinematic) {
        return true;
    }
    const int shown = generator.timeCountdownClock;
    if (shown > 0 && !generator.destroyed() && !generator.destroying) {
        gc->spawnerMain->SpawnStatusText(&generator, "Countdown", std::to_string(shown));
    }
    generator.timeCountdownClock -= 1;
    return shown > 1 && !generator.destroyed();
}

template <class G>
void startCountdown(G& generator, Ref<PlayfieldObject> damagerObject) {
    generator.callRepeating(kCountdownCall, kFirstCount, kCountInterval, [&generator] { generator.Countdown(); });
    generator.setInteractable(false);
    generator.savedDamagerObject = damagerObject;
}

template <class G>
void animate(G& generator) {
    if (generator.destroying || !generator.activeObject || generator.notInOriginalLocation ||
        !generator.spawnedShadow || !generator.onCamera) {
        return;
    }
    generator.animationCountdown -= Time::deltaTime();
    if (generator.animationCountdown > 0) {
        return;
    }
    if (generator.animationFrame == 1) {
        generator.ChangeSpriteByID(generator.animateSpriteID);
        generator.animationFrame = 0;
    } else {
        generator.ChangeSpriteByID(generator.animateSpriteID2);
        generator.animationFrame = 1;
    }
    generator.animationCountdown = kFrameSeconds;
}

template <class G>
void findFrames(G& generator, std::string_view first, std::string_view second) {
    if (generator.spr) {
        generator.animateSpriteID = generator.spr->spriteIdOf(first);
        generator.animateSpriteID2 = generator.spr->spriteIdOf(second);
    }
}

template <class G>
void revert(G& generator) {
    generator.animateSpriteID = 0;
    generator.animateSpriteID2 = 0;
    generator.savedDamagerObject = {};
    machines::putBackRealSprite(generator);
    generator.cancelAllCalls();
}

/// The noise and the owners' anger at whoever hit it last.
inline void alertOwners(ObjectReal& generator) {
    const Ref<Agent> hitter = generator.lastHitByAgent;
    if (!hitter) {
        return;
    }
    gc->spawnerMain->SpawnNoise(generator.tr->position(), 1, {}, "", {.searchAgentSource = hitter});
    gc->OwnCheck(hitter, generator.go, "Normal", 0);
}

}  // namespace gorvanth::generators
