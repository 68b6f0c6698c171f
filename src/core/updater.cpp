/*
 * Runs the per-frame work of agents, world objects, items, effects and interface from three engine
 * callbacks, which walk the lists held by gc in a fixed order. The update pass decides what is in
 * view and advances behaviour; the late pass applies gathered damage and updates sprites, relying
 * on the onCamera flags. Steps run inside guards almost throughout, so that one failing entry does
 * not cost the others their frame. All three callbacks do nothing while the level is in
 * transition.
 */
#include "core/updater.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/danger.h"
#include "agents/ai/goal_details.h"
#include "agents/ai/noise.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "audio/sound_helper.h"
#include "core/game_controller.h"
#include "core/timer.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/money_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/fps_counter.h"
#include "hud/widgets/health_bar.h"
#include "hud/widgets/mouse_cursor_set.h"
#include "hud/widgets/skill_bar.h"
#include "hud/world_space_gui.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/item.h"
#include "items/weapon_select_image.h"
#include "menus/lists/scrolling_menu.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "progression/stats.h"
#include "tutorial/cinematics.h"
#include "weapons/bullet.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

/// Gives each living entry its step, inside a guard. A step may change the list; what it adds is reached in this walk.
template <class T, class Step>
void stepEach(const List<Ref<T>>& list, std::string_view failure, Step step) {
    // Size and entry are read afresh on each pass. If the step at index 2 removes its own entry,
    // the old entry 3 moves to index 2 while the walk goes on at 3, so that one waits for the next
    // frame.
    for (int index = 0; index < list.size(); ++index) {
        // Empty entries are passed over but stay in the list; removing them is the job of whoever
        // owns the list. The local Ref also keeps the step independent of the list's storage,
        // which may move when the list grows.
        if (const Ref<T> entry = list[index]) {
            guarded(failure, entry, [&] { step(*entry); });
        }
    }
}

/// A body layer that is switched off and on again whenever its agent comes into view.
struct RefreshedLayer {
    int index;
    // The flag lives on the agent, so this one table serves all agents while each keeps its own
    // progress.
    bool Agent::* done;
};

// The numbers are positions in the hitbox's agentSpriteList, so a change to the order of that list
// has to be repeated here.
constexpr RefreshedLayer kRefreshedLayers[] = {
    {4, &Agent::reenabledRendererHead},  {6, &Agent::reenabledRendererArm1},  {7, &Agent::reenabledRendererArm2},
    {10, &Agent::reenabledRendererLeg1}, {11, &Agent::reenabledRendererLeg2},
};

void setBodyAnimated(AgentHitbox& body, bool animated) {
    body.headAnim->setEnabled(animated);
    body.armsAnim->setEnabled(animated);
    body.legsAnim->setEnabled(animated);
}

void refreshVisibleLayers(Agent& agent) {
    const List<Ref<SpriteRenderer>>& layers = agent.agentHitboxScript->agentSpriteList;
    for (const auto [index, done] : kRefreshedLayers) {
        // A layer that is disabled or not yet visible keeps its flag unset and is tried again at
        // the next view check. The size test comes first because a list may be short: with 8
        // sprites, layers 4, 6 and 7 are handled and 10 and 11 are passed over.
        if (index < layers.size() && !(agent.*done) && layers[index]->enabled() && layers[index]->isVisible()) {
            layers[index]->setEnabled(false);
            layers[index]->setEnabled(true);
            agent.*done = true;
        }
    }
}

/// Whether anyone sees the agent. One whose view cannot be judged, such as a body half torn down, counts as seen,
/// so that it is drawn and animated rather than left frozen; that is no fault of the frame, and nothing is logged.
void judgeView(Agent& agent) {
    try {
        agent.AgentOnCamera();
    } catch (const std::exception&) {
        agent.onCamera = true;
    }
}

/// Only agents that somebody can see are animated.
void cullAgent(Agent& agent) {
    judgeView(agent);
    // Comparing with wasOnCamera makes the switch happen once per change of view, and not on each
    // check.
    if (agent.onCamera && !agent.wasOnCamera) {
        agent.wasOnCamera = true;
        setBodyAnimated(*agent.agentHitboxScript, true);
        // Sets up the redraw for the same frame: updateAgent runs straight after this and animates
        // an agent in view.
        agent.agentHitboxScript->MustRefresh();
        if (!agent.onCameraOnce) {
            agent.OnCameraFirstTime();
        }
    } else if (!agent.onCamera && agent.wasOnCamera) {
        agent.wasOnCamera = false;
        setBodyAnimated(*agent.agentHitboxScript, false);
        for (const RefreshedLayer& layer : kRefreshedLayers) {
            // Cleared on leaving view, so that the layers are refreshed again the next time the
            // agent is seen.
            agent.*layer.done = false;
        }
    }
    if (agent.onCamera) {
        refreshVisibleLayers(agent);
    }
}

// Both conditions are needed: this peer's level has loaded, and the agent's network side no longer
// holds it back. Weapons are not stepped before that, in the update pass or in the late pass.
bool hasEnteredLevel(Agent& agent) {
    return gc->loadComplete && !agent.objectMultAgent->notReadyToEnterLevel();
}

void updateThinkingAgent(Agent& agent) {
    agent.relationships->UpdateRelationships();
    if (hasEnteredLevel(agent)) {
        guarded("Error in GunUpdate: ", &agent, [&] { agent.gun->GunUpdate(); });
    }
    if (!agent.objectAgent) {
        agent.pathfindingAI->UpdatePathfindingAI();
    }
    // Guarded on its own, so that a failure in combat still lets the goal details below be
    // updated.
    guarded("Error in UpdateCombat: ", &agent, [&] { agent.combat->UpdateCombat(); });
    agent.goalDetails->UpdateGoalDetails();
}

void updateAgentOnline(Agent& agent) {
    guarded("Error in UpdateObjectMult: ", &agent, [&] { agent.objectMult->UpdateObjectMult(); });
    guarded("Error in UpdateObjectMultPlayfield: ", &agent,
            [&] { agent.objectMultPlayfield->UpdateObjectMultPlayfield(); });
    if (agent.updateNetworkVisibilityPlayer) {
        agent.objectMultAgent->UpdateNetworkVisibilityPlayer();
    }
}

void updateAgent(Agent& agent) {
    guarded("Error in StatusEffectsUpdate: ", &agent, [&] { agent.statusEffects->StatusEffectsUpdate(); });
    // On the server a living agent whose brain is inactive skips AgentUpdate and its melee hitbox,
    // and gets only status effects, health bar, animation and network steps. On a client each
    // agent takes this branch, whatever its brain does.
    if (agent.brain->active || agent.dead() || !gc->serverPlayer) {
        guarded("Error in AgentUpdate: ", &agent, [&] { agent.AgentUpdate(); });
        if (hasEnteredLevel(agent) && agent.melee->meleeHitbox) {
            guarded("Error in MeleeHitboxUpdate: ", &agent, [&] { agent.melee->meleeHitbox->MeleeHitboxUpdate(); });
        }
    }
    if (agent.brain->active) {
        updateThinkingAgent(agent);
    }
    if (agent.agentHealthBarIsActive) {
        guarded("Error in UpdateAgentHealthBar: ", &agent, [&] { agent.agentHealthBar->UpdateAgentHealthBar(); });
    }
    // A pending refresh is carried out even out of view, so the body does not keep an outdated
    // look until somebody sees it.
    if ((agent.onCamera || agent.agentHitboxScript->mustRefresh) && !agent.objectAgent) {
        guarded("Error in UpdateAnim: ", &agent, [&] { agent.agentHitboxScript->UpdateAnim(); });
    }
    if (gc->multiplayerMode) {
        updateAgentOnline(agent);
    }
}

bool needsLateUpdate(Agent& agent) {
    // The test for a hitbox must stay ahead of mustRefresh, which is read through it. An agent
    // without a hitbox counts as needing the late step.
    return agent.brain->active || agent.dead() || agent.frozen || agent.objectMultAgent->mindControlled() ||
           !agent.agentHitboxScript || agent.agentHitboxScript->mustRefresh || !gc->serverPlayer;
}

void lateUpdateAgent(Agent& agent) {
    // Damage is settled before needsLateUpdate is asked. That function tests dead(), so an agent
    // killed by this call still gets its AgentLateUpdate in the same frame.
    if (agent.tickEndDamage >= 1) {
        agent.TickEndDamage();
    }
    if (agent.useQuickEscapeTeleporter) {
        agent.statusEffects->UseQuickEscapeTeleporter(true);
        // Cleared after use, so one request leads to one teleport.
        agent.useQuickEscapeTeleporter = false;
    }
    if (needsLateUpdate(agent)) {
        agent.AgentLateUpdate();
    }
    // Object agents reach this pass although UpdateAgents skips them. They have their damage and
    // AgentLateUpdate handled above, and leave before weapons, combat and sprites.
    if (agent.objectAgent) {
        return;
    }
    // Offline, an agent out of view skips the late weapon steps. Online, they run for it as well.
    if ((agent.onCamera || gc->multiplayerMode) && hasEnteredLevel(agent)) {
        agent.melee->MeleeLateUpdate();
        agent.gun->GunLateUpdate();
    }
    if (agent.onCamera) {
        agent.combat->LateUpdateCombat();
        agent.objectSprite->LateUpdateObjectSprite();
    }
    if (agent.agentHealthBarIsActive) {
        agent.agentHealthBar->LateUpdateAgentHealthBar();
    }
}

void lateUpdateSlots(Agent& player) {
    BuffDisplay& display = *player.inventory->buffDisplay;
    display.LateUpdateBuffDisplay();
    display.weaponSlot->LateUpdateEquippedItemSlot();
    display.moneySlot->LateUpdateMoneySlot();
    // The open personal menu has a money slot of its own, apart from the one in the buff display,
    // and it is stepped only while its node is active.
    if (player.mainGUI->openedScrollingMenuPersonal) {
        const Ref<MoneySlot> menuMoney = player.mainGUI->scrollingMenuPersonalScript->moneySlot;
        if (menuMoney && menuMoney->node()->activeSelf()) {
            menuMoney->LateUpdateMoneySlot();
        }
    }
    constexpr int kArmorSlots = 2;
    // Limits the walk to the first two armours: an empty list does nothing, one armour gives one
    // step, and three still give two.
    for (int index = 0; index < std::min(display.myArmors.size(), kArmorSlots); ++index) {
        display.myArmors[index]->LateUpdateEquippedItemSlot();
    }
    if (display.hasSpecialAbility) {
        display.specialAbilitySlot->LateUpdateEquippedItemSlot();
    }
}

}  // namespace

void Updater::onUpdate() {
    // offlineGameStarting holds back only this callback; the fixed and late ones test
    // levelTransitioning alone.
    if (gc->levelTransitioning || gc->offlineGameStarting) {
        return;
    }
    // Each stage has its own guard, so an error that escapes from the agents still leaves objects,
    // items and interface to run.
    guarded("Error in UpdateAgents", [&] { UpdateAgents(); });
    guarded("Error in UpdateObjectReals", [&] { UpdateObjectReals(); });
    guarded("Error in UpdateItems", [&] { UpdateItems(); });
    guarded("Error in UpdateOther", [&] { UpdateOther(); });
    guarded("Error in UpdateInterface", [&] { UpdateInterface(); });
}

void Updater::onFixedUpdate() {
    if (!gc->levelTransitioning) {
        FixedUpdateAgents();
    }
}

void Updater::onLateUpdate() {
    if (gc->levelTransitioning) {
        return;
    }
    LateUpdateInterface();
    LateUpdateAgents();
    LateUpdateObjectReals();
    LateUpdateItems();
    LateUpdateOther();
}

void Updater::UpdateAgents() {
    // Flips between 0 and 1, so views are judged every second frame. In the frames between, the
    // steps work with onCamera flags that are one frame old.
    onCameraFrame = onCameraFrame == 0 ? 1 : 0;
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> agent = gc->agentList[index];
        if (!agent) {
            start(RemoveAgentLate(agent));
        } else if (!agent->objectAgent) {
            // This guard covers both calls, so an agent whose view check fails misses its update
            // for the frame, while the agents after it go on.
            guarded("Error in Update Agents: ", agent, [&] {
                if (onCameraFrame == 1) {
                    cullAgent(*agent);
                }
                updateAgent(*agent);
            });
        }
    }
}

/// Waits a frame, so that the list does not shrink under the walk that found the destroyed agent.
Routine Updater::RemoveAgentLate(Ref<Agent> agent) {
    // The Ref is taken by value and so lives in the coroutine across this wait, when the loop
    // variable it came from is long gone.
    co_await nextFrame();
    gc->agentList.remove(agent);
    gc->playerAgentList.remove(agent);
}

void Updater::UpdateObjectReals() {
    stepEach(gc->objectRealListUpdate,
             "Error in Update ObjectReals (1): ", [](ObjectReal& object) { object.ObjectUpdate(); });
    // Online, every world object's network component would have its per-frame position step here too. That step
    // moves only agents and floor items and returns at once for a world object, whose state travels in the slots of
    // its ObjectMultObject instead, so the walk over all of them is left out: it only cost a visit to each one's
    // memory every frame.
}

void Updater::UpdateItems() {
    if (!gc->loadComplete) {
        return;
    }
    stepEach(gc->itemList, "Error in Update Items: ", [](Item& item) {
        // The view check goes before the item's own step, and LateUpdateItems later reads onCamera
        // to decide whether to update the sprite.
        item.ItemOnCamera();
        item.UpdateItem();
        if (gc->multiplayerMode) {
            item.objectMultPlayfield->UpdateObjectMultPlayfield();
        }
    });
    // Wreckage gets the same two steps as an item but no network step, even online.
    stepEach(gc->wreckageList, "Error in Update Wreckage: ", [](Item& piece) {
        piece.ItemOnCamera();
        piece.UpdateItem();
    });
}

void Updater::UpdateOther() {
    // The order decides when new entries start: a gas added by a fire's step is reached in this
    // same frame, while a noise added by it waits for the next one.
    stepEach(gc->soundHelperList,
             "Error in Update Sound Helpers: ", [](SoundHelper& sound) { sound.UpdateSoundHelper(); });
    stepEach(gc->dangerList, "Error in Update Dangers: ", [](Danger& danger) { danger.UpdateDanger(); });
    stepEach(gc->noiseList, "Error in Update Noises: ", [](Noise& noise) { noise.UpdateNoise(); });
    stepEach(gc->firesList, "Error in Update Fires: ", [](Fire& fire) { fire.UpdateFire(); });
    stepEach(gc->gasesList, "Error in Update Gases: ", [](Gas& gas) { gas.UpdateGas(); });
}

void Updater::UpdateInterface() {
    for (const Ref<Agent> player : gc->playerAgentList) {
        // The list can hold empty entries and remote players. Only a local player has its
        // interface updated here.
        if (player && player->localPlayer) {
            player->worldSpaceGUI->WorldSpaceGUIUpdate();
            player->mainGUI->MainGUIUpdate();
            player->interactionHelper->UpdateInteractionHelper();
            player->healthBar->UpdateHealthBar();
            player->skillBar->UpdateSkillBar();
        }
    }
    for (const Ref<WeaponSelectImage> image : gc->weaponSelectImageList) {
        image->UpdateWeaponSelectImage();
    }
    gc->stats->UpdateStats();
    gc->fpsCounter->UpdateFPSCounter();
    gc->cinematics->CinematicsUpdate();
    // Comes after the statistics, whose timeTakenTotal it reads. Its time limit may kill the
    // player, and the late pass of the same frame then finds the agent dead.
    gc->timer->UpdateTimer();
}

void Updater::FixedUpdateAgents() {
    stepEach(gc->agentFixedUpdateList, "[EDITOR ONLY] Error in FixedUpdate Agents: ", [](Agent& agent) {
        if (!agent.objectAgent) {
            agent.AgentFixedUpdate();
            agent.combat->FixedUpdateCombat();
            agent.pathfindingAI->FixedUpdatePathfindingAI();
        }
    });
}

void Updater::LateUpdateInterface() {
    gc->audioHandler->AudioHandlerLateUpdate();
    gc->mouseCursorSet->LateUpdatMouseCursorSet();
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->localPlayer) {
            player->worldSpaceGUI->WorldSpaceGUILateUpdate();
            player->mainGUI->MainGUILateUpdate();
            // The slots wait for the level to finish loading, while the two interface steps above
            // run before that too.
            if (gc->loadComplete) {
                lateUpdateSlots(*player);
            }
        }
    }
    stepEach(gc->weaponSelectImageList, "Error in LateUpdate WeaponSelectImage: ", [](WeaponSelectImage& image) {
        // Images whose interface node is missing or inactive are skipped here, although
        // UpdateInterface steps every image.
        if (image.worldSpaceGUIP && image.worldSpaceGUIP->activeSelf()) {
            image.LateUpdateWeaponSelectImage();
        }
    });
}

void Updater::LateUpdateAgents() {
    // Not by index: pellets may kill, and whoever follows the victim in the list must not lose this frame.
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent) {
            guarded("Error in LateUpdate Agents: ", agent, [&] { lateUpdateAgent(*agent); });
        }
    }
}

void Updater::LateUpdateObjectReals() {
    stepEach(gc->objectRealListLateUpdate,
             "Error in LateUpdate ObjectReals (1): ", [](ObjectReal& object) { object.ObjectLateUpdate(); });
    stepEach(gc->objectRealListActive, "Error in LateUpdate ObjectReals (2):  ", [](ObjectReal& object) {
        // Refreshes the view state that the sprite test below and the walk over extra sprites
        // depend on.
        object.ObjectRealOnCamera();
        // Shotgun hits are settled even when the summed damage is 0, so the flag alone is enough
        // to trigger the call.
        if (object.tickEndDamage > 0 || object.shotgunHitsThisTick) {
            object.TickEndDamage();
        }
        // An object being destroyed has its sprite updated even out of view or when marked
        // notRealObject.
        if ((!object.notRealObject && object.onCamera) || object.destroying) {
            object.objectSprite->LateUpdateObjectSprite();
        }
    });
    stepEach(gc->extraObjectSprites, "Error in LateUpdate ObjectReals (3): ", [](ObjectSprite& sprite) {
        // An extra sprite has no view check of its own and follows its object's, so this walk must
        // stay after the one that calls ObjectRealOnCamera.
        if (sprite.objectReal->onCamera) {
            sprite.LateUpdateObjectSprite();
        }
    });
}

void Updater::LateUpdateItems() {
    stepEach(gc->itemList, "Error in LateUpdate Items: ", [](Item& item) {
        item.ItemLateUpdate();
        item.movement->LateUpdateMovement();
        if (item.onCamera) {
            item.objectSprite->LateUpdateObjectSprite();
        }
    });
    // A piece's three steps are guarded one by one: a piece that cannot move is still drawn.
    stepEach(gc->wreckageList, "Error in LateUpdate Wreckage: ", [](Item& piece) {
        guarded("Error in ItemLateUpdate of wreckage: ", &piece, [&] { piece.ItemLateUpdate(); });
        guarded("Error in LateUpdateMovement of wreckage: ", &piece, [&] { piece.movement->LateUpdateMovement(); });
        if (piece.onCamera && gc->serverPlayer) {
            guarded("Error in LateUpdateObjectSprite of wreckage: ", &piece,
                    [&] { piece.objectSprite->LateUpdateObjectSprite(); });
        }
    });
    // Done after the walk, so that removal does not shift entries under it. One destroyed piece
    // goes per frame: three of them take three frames, and stepEach passes over the rest
    // meanwhile.
    const int destroyed = gc->wreckageList.findIndex([](Ref<Item> piece) { return !piece; });
    if (destroyed >= 0) {
        gc->wreckageList.removeAt(destroyed);
    }
}

void Updater::LateUpdateOther() {
    // Bullets have no step in UpdateOther, so this is the only one Updater gives them, and it
    // comes after the agents have settled their damage for the frame.
    stepEach(gc->bulletList, "Error in LateUpdate Bullets: ", [](Bullet& bullet) { bullet.LateUpdateBullet(); });
    stepEach(gc->gasesList, "Error in LateUpdate Gases: ", [](Gas& gas) { gas.LateUpdateGas(); });
}

}  // namespace gorvanth
