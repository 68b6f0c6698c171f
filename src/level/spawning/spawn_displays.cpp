// Particle effects, interface animations, speech bubbles, name labels and state icons.
#include "agents/agent.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/state_indicator.h"
#include "audio/audio_handler.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hud/widgets/talk_text.h"
#include "hud/world_space_gui.h"
#include "level/spawner_main.h"
#include "level/spawning/particle_effects.h"
#include "level/spawning/spawn_support.h"
#include "menus/widgets/ui_anim.h"
#include "world/objects/object_info.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using namespace spawning;

namespace {

// Puts short-lived visuals into the world and the interface. Each spawn method first decides
// whether the request is wanted, then takes an instance from its prefab, resets the state an
// earlier use could have left, and links it to its owner. Those links are read back on later
// requests: they let a speaker reuse its bubble, keep a viewer from getting a second label for the
// same agent, and decide whether a new state icon may replace the current one. Several methods
// return an empty reference when they refuse.
constexpr Vec3 kScaledDown{0.666f, 0.666f, 1};
constexpr float kUIAnimDepth = 1;
constexpr float kUseItemSpeed = 4;
constexpr float kEquipItemSpeed = 5;
/// A bubble with so little time left closes at its next update.
constexpr float kLastMoment = 0.0001f;

// An Upright effect ignores the requested angle. Other poses are turned by it.
Ref<Node> takeEffect(const EffectKind& kind, Vec2 position, float angle, Ref<Node> parent) {
    const Placement placement{
        .position = Vec3(position), .rotation = kind.pose == EffectPose::Upright ? 0 : angle, .parent = parent};
    // The pools are the spawn service's: an effect without one is made for its one use.
    return take(&effectTemplate(kind), placement);
}

// Meant for a speaker without a bubble: it links both ways and overwrites the speaker's talkText.
// SpawnTalkText fills in the text, timer and importance afterwards.
Ref<TalkText> takeBubble(Ref<PlayfieldObject> speaker) {
    const Ref<TalkText> bubble = take<TalkText>(gc->spawnerMain->talkTextPrefab, {}, gc->worldSpaceGUI->talkTextNest);
    bubble->node()->setLocalScale({1, 1, 1});
    bubble->hasSetParent = true;
    if (bubble->canvas) {
        bubble->canvas->setEnabled(true);
    }
    bubble->fakeActive = true;
    bubble->setTalkTextTime = false;
    bubble->playfieldObject = speaker;
    speaker->talkText = bubble;
    speaker->hasTalkText = true;
    return bubble;
}

// The viewer must be a player, since isPlayer - 1 picks the slot. Player 1 never gets a label, and
// other players get one only in multiplayer. Invisibility hides only agents that are not players.
// A filled slot means this viewer already has a label for the agent, which keeps repeated calls
// from adding more.
bool wantsLabel(Ref<Agent> agent, Ref<Agent> viewer) {
    const bool ownSide = agent->isPlayer == 1 || (agent->isPlayer > 0 && !gc->multiplayerMode);
    const bool unseen = agent->isPlayer == 0 && (agent->invisible || agent->veskVisionInvisible);
    return !agent->dead() && !ownSide && !agent->objectInfo[viewer->isPlayer - 1] && !agent->objectAgent && !unseen &&
           agent->onCamera;
}

std::string_view labelErrorMessage() {
    if (gc->coopMode && !gc->splitScreen) {
        return "Error in SpawnObjectInfo: ";
    }
    return gc->fourPlayerMode && !gc->splitScreen ? "Error in SpawnObjectInfo2: " : "Error in SpawnObjectInfo3: ";
}

/// Empty for a player who has no view of their own.
Ref<Node> labelNestOf(int player) {
    const Array<Ref<Node>, kMaxPlayers> nests{gc->objectInfoNestP1, gc->objectInfoNestP2, gc->objectInfoNestP3,
                                              gc->objectInfoNestP4};
    // Players count from 1. Players 1 and 2 always have a nest, while 3 and 4 have one only in
    // four-player mode.
    return player <= 2 || gc->fourPlayerMode ? nests[player - 1] : nullptr;
}

void showInNest(Ref<ObjectInfo> label, Ref<Node> nest, int player) {
    label->currentlyOnPlayer = player;
    label->node()->setLocalScale({1, 1, 1});
    label->node()->setLayerRecursively(nest->layer());
    label->hasSetParent = true;
    if (label->canvas) {
        label->canvas->setEnabled(true);
    }
    label->isActive = true;
    label->fakeActive = true;
}

bool isNoIndicator(std::string_view name) {
    return oneOf(name, {"", "NoAnim"});
}

// With no icon yet, any real name is accepted, and an empty one or "NoAnim" has nothing to clear.
// Search does not restart itself or interrupt SearchStatic or StartBattle. DizzyStarsHigh and
// Electrocuted only fill a blank icon. Any other name, including "NoAnim", replaces what is there.
bool mayReplace(Ref<StateIndicator> current, std::string_view name) {
    if (!current) {
        return !isNoIndicator(name);
    }
    if (name == "Search") {
        return !oneOf(current->curAnim, {"Search", "SearchStatic", "StartBattle"});
    }
    return isNoIndicator(current->curAnim) || !oneOf(name, {"DizzyStarsHigh", "Electrocuted"});
}

bool isOnlyForTheLiving(std::string_view name) {
    return oneOf(name, {"StartBattle", "Flee", "Search", "SearchStatic", "WerewolfAwareness", "Electrocuted"});
}

void playIndicatorSound(Ref<Agent> agent, std::string_view name) {
    if (name == "StartBattle") {
        gc->audioHandler->Play(agent, "AgentAlert");
    } else if (name == "Search") {
        gc->audioHandler->Play(agent, "AgentInvestigate");
    }
}

// Refuses an icon that would reveal an invisible, conscious agent who is not a player, one whose
// dizzy or electrocuted state has already ended, and a battle or flee icon off camera outside
// multiplayer.
bool showsIndicator(Ref<Agent> agent, std::string_view name) {
    const bool givesAway =
        agent->invisible && agent->isPlayer == 0 && !agent->knockedOut() && !isNoIndicator(name) && name != "Sleep";
    const bool outdated =
        (name == "DizzyStarsHigh" && !agent->dizzy) || (name == "Electrocuted" && !agent->electrocuted);
    const bool unwatched = oneOf(name, {"StartBattle", "Flee"}) && !agent->onCamera && !gc->multiplayerMode;
    return !givesAway && !outdated && !unwatched;
}

}  // namespace

Ref<Node> SpawnerMain::SpawnParticleEffect(std::string effectType, Vec3 particleEffectPos, float angle,
                                           Ref<Node> myParent) {
    const EffectKind* kind = findEffectKind(effectType);
    // An unknown effect name and blood with blood switched off both end quietly with an empty
    // result.
    if (kind == nullptr || (kind->blood && !gc->bloodEnabled)) {
        return {};
    }
    const Ref<Node> root = takeEffect(*kind, particleEffectPos, angle, myParent ? myParent : particleEffectTransform);
    root->setLocalScale(gc->scaledDown ? kScaledDown : Vec3{1, 1, 1});
    if (kind->pose == EffectPose::Trail) {
        root->name = "BulletTrail";
    }
    if (effectType == "BulletTrailTranquilizer") {
        logError("TRANQ");
    }
    // Nothing of its last use may cling to a pooled effect.
    root->get<ParticleSystem>()->emissionEnabled = true;
    const Ref<ParticleEffect> effect = root->get<ParticleEffect>();
    // Records whether the caller gave a parent. An effect placed under the default particle nest
    // counts as having none.
    effect->hasParent = static_cast<bool>(myParent);
    effect->canRotate = false;
    effect->hasAttachedToObject = false;
    effect->attachedToObject = {};
    effect->attachedToObjectTr = {};
    gc->particleEffectsList.add(effect);
    return root;
}

Ref<UIAnim> SpawnerMain::SpawnUIAnim(std::string animType, Vec3 animPos, const Sprite* mySprite,
                                     Ref<MainGUI> /*myMainGUI*/) {
    const Ref<UIAnim> anim = take<UIAnim>(uiAnimPrefab, {animPos, kUIAnimDepth}, UIAnimTransform);
    anim->node()->setLocalScale({1, 1, 1});
    anim->hasSetParent = true;
    // Other animation types keep the image and speed that the instance came with.
    if (animType == "UseItem") {
        anim->image->sprite = mySprite;
        anim->animator->speed = kUseItemSpeed;
    } else if (animType == "EquipItem") {
        anim->image->sprite = nullptr;
        anim->animator->speed = kEquipItemSpeed;
    }
    // Started last, once the image and speed for this type are in place.
    anim->animator->play(animType, 0);
    return anim;
}

Ref<TalkText> SpawnerMain::SpawnTalkText(Ref<PlayfieldObject> myPlayfieldObject, std::string myText, bool important) {
    const Ref<TalkText> current = myPlayfieldObject->talkText;
    // Comes before the empty-text check, so an unimportant request to clear the text cannot close
    // an important bubble either.
    if (current && current->importantText && !important) {
        return {};
    }
    if (myText.empty()) {
        if (current) {
            // The bubble is not removed here. Its timer is cut to almost nothing and its own
            // update does the closing.
            current->textTimer = kLastMoment;
        }
        return {};
    }
    // Reusing the current bubble keeps one per speaker, so new text replaces the old and restarts
    // the timer.
    const Ref<TalkText> bubble = current ? current : takeBubble(myPlayfieldObject);
    bubble->setTextString(std::move(myText));
    bubble->justSpawnedNewText = true;
    bubble->isActive = true;
    bubble->textTimer = gc->cinematic ? Consts::talkTextTimeLong : Consts::talkTextTime;
    bubble->importantText = important;
    return bubble;
}

void SpawnerMain::SpawnAllObjectInfo(Ref<Agent> myAgent) {
    for (const Ref<Agent> agent : gc->activeBrainAgentList) {
        if (wantsLabel(agent, myAgent)) {
            guarded(labelErrorMessage(), fmt::format("{} - {}", describe(agent), describe(myAgent)),
                    [&] { SpawnObjectInfo(agent, myAgent); });
        }
    }
}

// Does not check for an existing label: SpawnAllObjectInfo does that through wantsLabel, and a
// direct call overwrites the viewer's slot. For a player without a nest, such as player 3 outside
// four-player mode, the label is still made, linked and listed, but never switched on here.
Ref<ObjectInfo> SpawnerMain::SpawnObjectInfo(Ref<PlayfieldObject> myPlayfieldObject, Ref<Agent> myAgent) {
    const Ref<Node> nest = labelNestOf(myAgent->isPlayer);
    const Ref<ObjectInfo> label = take<ObjectInfo>(gc->spawnerMain->objectInfoPrefab, {}, nest);
    if (nest) {
        showInNest(label, nest, myAgent->isPlayer);
    }
    label->playfieldObject = myPlayfieldObject;
    label->myAgent = myAgent;
    myPlayfieldObject->objectInfo[myAgent->isPlayer - 1] = label;
    myPlayfieldObject->showingObjectInfo = true;
    gc->objectInfoList.add(label);

    const Ref<Agent> other = myPlayfieldObject.as<Agent>();
    // In split screen the health bar is refreshed only if the agent is on this viewer's camera.
    if (other && gc->levelType == "Normal" && other->agentHealthBar &&
        (!gc->splitScreen || other->AgentOnCameraQuick(myAgent))) {
        other->agentHealthBar->ChangeHealth(true, false);
    }
    label->otherAgent = other;
    label->objectReal = myPlayfieldObject.as<ObjectReal>();
    return label;
}

void SpawnerMain::RemoveAllObjectInfo(Ref<Agent> myAgent) {
    for (const Ref<ObjectInfo> label : gc->objectInfoList) {
        if (label->myAgent == myAgent) {
            // Only the flag is cleared. The list being walked is not changed, and neither is the
            // labelled object's slot.
            label->isActive = false;
        }
    }
}

// The order of checks matters. A refused replacement or a dead agent makes no sound, but the sound
// comes before the visibility check, so an agent off camera can be heard starting a battle while
// its icon is withheld. Objects that are not agents skip all but the first check.
Ref<StateIndicator> SpawnerMain::SpawnStateIndicator(Ref<PlayfieldObject> myPlayfieldObject, std::string myIndicator) {
    if (!mayReplace(myPlayfieldObject->stateIndicator, myIndicator)) {
        return {};
    }
    if (const Ref<Agent> agent = myPlayfieldObject.as<Agent>()) {
        if (agent->dead() && isOnlyForTheLiving(myIndicator)) {
            return {};
        }
        playIndicatorSound(agent, myIndicator);
        if (!showsIndicator(agent, myIndicator)) {
            return {};
        }
    }
    const Ref<StateIndicator> indicator = take<StateIndicator>(stateIndicatorPrefab, spotOverhead(myPlayfieldObject),
                                                               gc->worldSpaceGUI->stateIndicatorNest);
    indicator->DoEnable();
    indicator->hasSetParent = true;
    indicator->node()->setLocalScale({1, 1, 1});
    indicator->SetupStateIndicator();
    indicator->playfieldObject = myPlayfieldObject;
    // The old icon is switched off before the link is overwritten. The comparison guards against
    // switching off the new one, should both be the same instance.
    if (const Ref<StateIndicator> previous = myPlayfieldObject->stateIndicator; previous && previous != indicator) {
        previous->StateIndicatorOff();
    }
    myPlayfieldObject->stateIndicator = indicator;
    indicator->PlayAnim(myIndicator);
    return indicator;
}

}  // namespace gorvanth
