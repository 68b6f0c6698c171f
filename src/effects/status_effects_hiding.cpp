// Out of sight: hiding in objects, the graphics of invisibility and its limited form, and the cardboard box.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_text.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "world/objects/furniture/bush.h"
#include "world/objects/machines/security_cam.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Added to the y of the hiding object to place the agent. The agent keeps its own z.
constexpr float kHidingRise = 0.24F;
constexpr float kUnhideSpotRise = 0.16F;
// Compared with a spot kUnhideSpotRise above the agent's resting place, so the free room is
// uneven: 0.48 toward larger y, 0.16 toward smaller y and about 0.28 sideways.
constexpr float kUnhideDistance = 0.32F;
constexpr float kBoxBlink = 0.1F;
constexpr Vec3 kBoxPosition{0, -0.08F, 0};
constexpr int kInvisibleLimitedCharge = 15;

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

// Switches the renderer only. setShadowShown switches the whole node, a separate state, so turning
// one back on does not undo the other.
void setShadowRenderer(Agent& agent, bool on) {
    if (agent.agentHitboxScript && agent.agentHitboxScript->shadow) {
        agent.agentHitboxScript->shadow->setEnabled(on);
    }
}

void setShadowShown(Agent& agent, bool shown) {
    if (agent.agentHitboxScript && agent.agentHitboxScript->shadow) {
        agent.agentHitboxScript->shadow->node()->setActive(shown);
    }
}

void hideMarker(const Ref<QuestMarker>& marker) {
    if (!marker) {
        return;
    }
    if (marker->mySprite) {
        marker->mySprite->setEnabled(false);
    }
    if (marker->questMarkerText) {
        marker->questMarkerText->node()->setActive(false);
    }
}

/// Someone who would give the game away if the agent vanished in front of it; empty when nobody sees it.
Ref<Agent> watcher(const Ref<Agent>& agent) {
    // Entries without a live, thinking agent behind them are skipped: empty ones, the agent
    // itself, the dead and object agents.
    for (int i = 0; i < gc->activeBrainAgentList.size(); i++) {
        const Ref<Agent> other = gc->activeBrainAgentList[i];
        if (!other || other == agent || other->dead() || other->objectAgent) {
            continue;
        }
        // A higher hardToSeeFromDistance shortens the reach of the watcher: an LOSRange of 10 with
        // a factor of 2 counts only up to 5. A distance exactly equal to the range still counts.
        const float range = other->LOSRange / agent->hardToSeeFromDistance;
        const std::string relation = other->relationships->GetRel(agent);
        // Friends (Aligned, Loyal), anyone employed by the agent, and watchers who are hidden
        // themselves do not stand in the way. The line-of-sight check comes last, so it runs only
        // for those who pass all the other tests.
        if (distance(other->curPosition, agent->curPosition) <= range && relation != "Aligned" && relation != "Loyal" &&
            other->employer != agent && !other->oma->hidden() && other->movement->HasLOSAgent(agent)) {
            // Fetched for the log alone. It may be empty, hence the test before each field read
            // from it.
            const Shared<Relationship> rel = other->relationships->GetRelationship(agent);
            logInfo("Can't Go Invisible: {} - {} - {} - {} - {} - {} - {} - {}", describe(other),
                    rel && rel->HasLOS(""), relation, describe(other->employer), rel && rel->checkedLOS,
                    rel && rel->hasLOS, rel && rel->hasLOS360, other->brain && other->brain->active);
            return other;
        }
    }
    return {};
}

// The cast gives an empty reference for objects of other types, which the loop passes over. A
// camera counts only while it works and already lists the agent in its view; no distance is
// measured here.
Ref<ObjectReal> watchingCamera(const Ref<Agent>& agent) {
    for (int i = 0; i < gc->objectRealList.size(); i++) {
        const Ref<SecurityCam> camera = gc->objectRealList[i].as<SecurityCam>();
        if (camera && camera->objectName() == "SecurityCam" && camera->agentsInView.contains(agent) &&
            !camera->destroyed() && camera->functional()) {
            logInfo("Can't Go Invisible 2: {} - {}", describe(camera), camera->functional());
            return camera;
        }
    }
    return {};
}

}  // namespace

// Works with an empty object too: the agent then hides where it stands, with no link, move or
// manhole handling. The hidden flag is set before the routine at the end starts, because that
// routine runs only as long as the flag is set.
void StatusEffects::BecomeHidden(Ref<ObjectReal> hiddenInObject) {
    agent->oma->setHidden(true);
    if (hiddenInObject) {
        // The link goes both ways, and BecomeNotHidden clears both ends. Setting just one would
        // leave an object that seems occupied, or an agent that cannot release it.
        agent->hiddenInObject = hiddenInObject;
        hiddenInObject->agentHiding = agent;
        const Vec3 spot = hiddenInObject->tr->position();
        agent->tr->setPosition({spot.x, spot.y + kHidingRise, agent->tr->position().z});
        // Speed left over from walking would carry the agent off the hiding spot, and for a local
        // player enough drift ends the hiding.
        if (agent->rb) {
            agent->rb->setVelocity({});
        }
        // In a manhole the agent can neither be hit nor touch items. BecomeNotHidden restores the
        // hitboxes for this object name only, so the two name tests must stay the same.
        if (hiddenInObject->objectName() == "Manhole") {
            agent->EnableHitboxes(false);
            setActive(agent->agentItemColliderTr, false);
        }
    }
    if (!gc->consoleVersion) {
        agent->EnableMouseboxes(false);
    }
    setShadowRenderer(*agent, false);
    // The same switch serves the invisibility effects, which is why BecomeNotHidden looks for
    // those before turning it off.
    agent->SetInvisible(true);
    agent->objectSprite->RefreshRenderer();
    agent->objectMult->BecomeHidden();
    gc->audioHandler->Play(agent, "Hide");
    // Witnesses are those who have line of sight at this moment. The mark stays on their
    // relationship until BecomeNotHidden clears it.
    if (gc->loadComplete) {
        for (int i = 0; i < gc->activeBrainAgentList.size(); i++) {
            const Ref<Agent> other = gc->activeBrainAgentList[i];
            if (other == agent) {
                continue;
            }
            const Shared<Relationship> rel = other->relationships->GetRelationship(agent);
            if (rel && rel->HasLOS("")) {
                rel->sawBecomeHidden = true;
            }
        }
    }
    // Only a local player gets the routine that ends hiding by movement. Other agents stay hidden
    // until something calls BecomeNotHidden or ExitBox.
    if (agent->isPlayer != 0 && agent->localPlayer) {
        agent->blockWalking = true;
        start(WaitForAgentUnhide(), "WaitForAgentUnhide");
    }
}

// Ends hiding once the agent has moved far enough from where it was when the routine began. With a
// start at y 1.00 the spot is y 1.16, so hiding ends below 0.84 or above 1.48. If something else
// reveals the agent first, the loop condition fails and the routine finishes without a second
// reveal.
Routine StatusEffects::WaitForAgentUnhide() {
    const Ref<Agent> me = agent;
    const Vec2 spot = me->tr->position().xy() + Vec2{0, kUnhideSpotRise};
    while (me->oma->hidden()) {
        if (distance(me->tr->position().xy(), spot) > kUnhideDistance) {
            BecomeNotHidden();
            co_return;
        }
        co_await nextFrame();
    }
}

// Undoes BecomeHidden and also releases a bush. The flag is cleared first, which lets a running
// WaitForAgentUnhide stop by itself.
void StatusEffects::BecomeNotHidden() {
    agent->oma->setHidden(false);
    agent->objectMult->BecomeNotHidden();
    if (gc->levelTheme == 2) {
        gc->audioHandler->Play(agent, "UnHide");
    }
    // A copy of the reference is held here, so the object stays reachable while both ends of the
    // link are cleared.
    if (const Ref<ObjectReal> object = agent->hiddenInObject) {
        if (object->objectName() == "Manhole") {
            agent->EnableHitboxes(true);
        }
        object->agentHiding = {};
        agent->hiddenInObject = {};
    }
    // The bush has a field of its own, apart from hiddenInObject. The field is emptied even when
    // the cast to Bush fails; only the shaking needs the real type.
    if (const Ref<ObjectReal> bush = agent->hiddenInBush) {
        if (const Ref<Bush> shaking = bush.as<Bush>()) {
            shaking->TurnOffShake();
        }
        agent->hiddenInBush = {};
    }
    if (!gc->consoleVersion) {
        agent->EnableMouseboxes(true);
    }
    setActive(agent->agentItemColliderTr, true);
    setShadowRenderer(*agent, true);
    // An agent that hid while one of these effects was running must stay invisible after stepping
    // out.
    if (!hasStatusEffect("Invisible") && !hasStatusEffect("InvisibleLimited") &&
        !hasStatusEffect("InvisiblePermanent")) {
        agent->SetInvisible(false);
    }
    if (agent->lightReal) {
        agent->lightReal->node()->setActive(true);
    }
    agent->SetDefaultGoal("WanderFar");
    if (const Ref<AgentHitbox> hitbox = agent->agentHitboxScript) {
        hitbox->MustRefresh();
        hitbox->UpdateAnim();
    }
    agent->objectSprite->SetRenderer("Off");
    agent->objectSprite->RefreshRenderer();
    // Goes through the full agentList, not just active brains as BecomeHidden does, so a witness
    // whose brain has gone inactive since then loses its mark as well.
    if (gc->loadComplete) {
        for (int i = 0; i < gc->agentList.size(); i++) {
            const Ref<Agent> other = gc->agentList[i];
            if (other == agent) {
                continue;
            }
            if (const Shared<Relationship> rel = other->relationships->GetRelationship(agent)) {
                rel->sawBecomeHidden = false;
            }
        }
    }
}

// An agent that is not a player loses its light, shadow and markers. A player keeps a shadow with
// a different sprite. Every part has its own label, so a logged error tells which one failed.
void StatusEffects::SetInvisibleGraphics() {
    if (agent->isPlayer == 0) {
        guarded("Error in SetInvisibleGraphics 1", agent, [&] {
            if (agent->lightReal) {
                agent->lightReal->node()->setActive(false);
            }
            setShadowShown(*agent, false);
        });
        guarded("Error in SetInvisibleGraphics 2", agent, [&] { hideMarker(agent->questObjectMarker); });
        guarded("Error in SetInvisibleGraphics 3", agent, [&] { hideMarker(agent->nonQuestObjectMarker); });
    } else {
        guarded("Error in SetInvisibleGraphics 4", agent, [&] {
            if (agent->agentHitboxScript && agent->agentHitboxScript->shadow) {
                agent->agentHitboxScript->shadow->setSprite("Shadow14-Invis");
            }
        });
    }
    agent->objectSprite->RefreshRenderer();
}

// Cameras are checked only when no agent is watching. For a player who is not local, the verdict
// is sent through objectMult, since CanGoInvisible and CantGoInvisible return at once for such an
// agent.
void StatusEffects::StartInvisibleLimited() {
    const bool seen = watcher(agent) || watchingCamera(agent);
    if (agent->isPlayer > 0 && !agent->localPlayer) {
        agent->objectMult->SpecialAbility(seen ? "CantGoInvisible" : "CanGoInvisible", {});
    } else if (seen) {
        CantGoInvisible();
    } else {
        CanGoInvisible();
    }
}

void StatusEffects::CanGoInvisible() {
    if (agent->isPlayer > 0 && !agent->localPlayer) {
        return;
    }
    AddStatusEffect("InvisibleLimited", {.showText = true, .dontPrevent = true});
    const Ref<InvDatabase> inventory = agent->inventory;
    // Each successful start sets the ability's count to 15, whatever it was before.
    if (inventory->equippedSpecialAbility) {
        inventory->equippedSpecialAbility->invItemCount = kInvisibleLimitedCharge;
    }
    if (agent->isPlayer > 0 && agent->localPlayer && inventory->buffDisplay &&
        inventory->buffDisplay->specialAbilitySlot) {
        inventory->buffDisplay->specialAbilitySlot->MakeNotUsable();
    }
}

// The refusal line is spoken by any agent that gets here, but the sound is kept for players.
void StatusEffects::CantGoInvisible() {
    if (agent->isPlayer > 0 && !agent->localPlayer) {
        return;
    }
    if (agent->isPlayer > 0) {
        gc->audioHandler->Play(agent, "CantDo");
    }
    agent->SayDialogue("CantGoInvisible");
}

void StatusEffects::RemoveInvisibleLimited() {
    if (agent->invisible) {
        RemoveStatusEffect("InvisibleLimited");
    }
}

// A second call while under the box does nothing, so the witnesses below are judged only at the
// moment of entering.
void StatusEffects::EnterBox() {
    if (agent->underBox) {
        return;
    }
    agent->objectMult->EnterBox();
    agent->underBox = true;
    if (const Ref<AgentHitbox> hitbox = agent->agentHitboxScript; hitbox && hitbox->attachmentImage) {
        const Ref<SpriteRenderer> box = hitbox->attachmentImage;
        box->setSprite("CardboardBox");
        box->node()->setLocalPosition(kBoxPosition);
        const float scale = hasTrait("Diminutive") ? 1.5F : 1.0F;
        box->node()->setLocalScale({scale, scale, 1});
        box->setEnabled(true);
    }
    if (agent->gun && agent->gun->visibleGun) {
        agent->gun->HideGun();
    }
    // Only hostile onlookers remember the trick: Hateful ones, or Annoyed ones whose latest goal
    // is Follow. They also need line of sight right now.
    for (int i = 0; i < gc->activeBrainAgentList.size(); i++) {
        const Ref<Agent> other = gc->activeBrainAgentList[i];
        if (other == agent) {
            continue;
        }
        const Shared<Relationship> rel = other->relationships->GetRelationship(agent);
        if (rel && rel->HasLOS("") &&
            (rel->relType == "Hateful" || (rel->relType == "Annoyed" && other->mostRecentGoal == "Follow"))) {
            rel->sawUnderBox = true;
        }
    }
}

// Hiding ends even when no box is worn. During a short TempExitBox underBox is false although the
// box is still in use, so justTempExitedBox lets the exit go through then too.
void StatusEffects::ExitBox(bool destroyBox) {
    if (agent->oma->hidden()) {
        BecomeNotHidden();
    }
    if (!agent->underBox && !justTempExitedBox) {
        return;
    }
    agent->objectMult->ExitBox();
    agent->underBox = false;
    if (agent->agentHitboxScript && agent->agentHitboxScript->attachmentImage) {
        agent->agentHitboxScript->attachmentImage->setEnabled(false);
    }
    // Uses up one box from the inventory; if none is found, the exit still completes.
    if (destroyBox) {
        if (const Shared<InvItem> box = agent->inventory->FindItem("CardboardBox")) {
            agent->inventory->SubtractFromItemCount(box, 1);
        }
    }
    start(ExitBox2(), "ExitBox2");
}

// Keeps justExitedBox up long enough for a pending TempExitBox2 to notice it. With a temporary
// exit at 0 s and a real one at 0.05 s, the flag lasts until 0.15 s and the check at 0.1 s finds
// it.
Routine StatusEffects::ExitBox2() {
    justExitedBox = true;
    co_await seconds(kBoxBlink);
    justExitedBox = false;
}

void StatusEffects::TempExitBox() {
    if (agent->underBox) {
        start(TempExitBox2(), "TempExitBox2");
    }
}

// Drops only the underBox flag for 0.1 s; the box sprite stays as it is. Afterwards the flag
// returns, unless ExitBox ran in the meantime, which would otherwise put the agent back under a
// box it has left.
Routine StatusEffects::TempExitBox2() {
    agent->underBox = false;
    justTempExitedBox = true;
    co_await seconds(kBoxBlink);
    if (!justExitedBox) {
        agent->underBox = true;
    }
    justTempExitedBox = false;
}

// Waits for the end of the frame, then looks up the hitbox, so a hitbox that is gone by then is
// skipped.
Routine StatusEffects::UpdateAnim() {
    co_await endOfFrame();
    if (const Ref<AgentHitbox> hitbox = agent->agentHitboxScript) {
        hitbox->MustRefresh();
        hitbox->UpdateAnim();
    }
}

}  // namespace gorvanth
