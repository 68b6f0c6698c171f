// The arcade panel's choice of a character: the chosen type is put into play beside the player nearest to the
// camera, as a fresh body that keeps only the traits earned in play, and its player is in the game again.
#include <limits>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "camera/light_real.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "hud/main_gui.h"
#include "hud/widgets/player_indicator.h"
#include "items/inv_database.h"
#include "level/spawner_main.h"
#include "tutorial/arcade_gui.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Also a limit: a player this far from the view or farther is never picked.
constexpr float kNearestStart = 10000;
constexpr float kPlaceNear = 0.32f;
constexpr float kPlaceFar = 1.28f;
constexpr float kIndicatorSeconds = 2;
constexpr float kIndicatorHeight = 0.64f;
constexpr float kQuickGlide = 1;

// Has the same four conditions as the isLive beside the join code. Change both together, or the
// two files will disagree on who is in play.
bool isLive(const Agent& agent) {
    return !agent.dead() && !agent.ghost && !agent.disappearedArcade && !agent.finishedLevel;
}

void setActive(Ref<Node> node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

/// The player in play nearest to the middle of the view, the panel's own among them.
Ref<Agent> nearestToTheCamera() {
    const Vec2 view = gc->cameraScript->node()->position().xy();
    Ref<Agent> nearest;
    float best = kNearestStart;
    // There is no isLive test here. The choosing player was put on the list by AddPlayer, so
    // somebody joining alone can be placed near their own old position.
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player) {
            continue;
        }
        const float distance = (player->node()->position().xy() - view).length();
        if (distance < best) {
            best = distance;
            nearest = player;
        }
    }
    return nearest;
}

/// A bare body: no effects, traits, things or armour, and the fist in hand.
void stripToTheBody(Agent& agent) {
    agent.RevertAllVars();
    agent.statusEffects->RemoveAllStatusEffects(false);
    agent.statusEffects->RemoveAllTraits();
    InvDatabase& inventory = *agent.inventory;
    // In debug mode the things carried survive the change of character.
    if (!gc->debugMode) {
        inventory.ClearInventory(true);
    }
    // This comes after the clearing, so that the body is not left holding a weapon it no longer
    // has.
    inventory.EquipWeapon(inventory.fist, false);
    inventory.equippedSpecialAbility = {};
    inventory.equippedArmor = {};
    inventory.equippedArmorHead = {};
    inventory.defaultArmorHead = {};
    inventory.startingHeadPiece.clear();
    if (const Ref<BuffDisplay> buffs = inventory.buffDisplay) {
        buffs->RemoveArmor("Armor");
        buffs->RemoveArmor("ArmorHead");
        buffs->RemoveSpecialAbility();
    }
}

/// Back in play: visible, solid, able to fight, and standing up.
void bringBack(Agent& agent) {
    agent.statusEffects->Reappear();
    agent.gun->setEnabled(true);
    agent.melee->setEnabled(true);
    agent.bulletsCanPass = false;
    agent.meleeCanPass = false;
    agent.FindSpeed();
    // A body that ended in a hole still carries that state, and it has to be cleared before the
    // new character is shown standing.
    if (agent.fellInHole()) {
        agent.SetOverHole(false);
        agent.setFellInHole(false);
        agent.fellInHoleLocal = false;
        agent.agentHitboxScript->PlayWholeBodyAnim("Dead");
    }
    agent.cantShowHealthBar = 1;
    agent.objectSprite->SetRenderer("Off");
    gc->spawnerMain->SpawnStateIndicator(Ref<PlayfieldObject>(&agent), "NoAnim");
    if (agent.lightReal) {
        agent.lightReal->node()->setLocalPosition({0, 0, 1});
    }
    agent.EnableBody();
    setActive(agent.agentSpriteContainer, true);
    setActive(agent.agentHitboxScript->shadowGO, true);
    if (agent.lightReal) {
        agent.lightReal->node()->setActive(true);
    }
    setActive(agent.playerIdentifier, true);
    if (agent.interactionHelper) {
        agent.interactionHelper->node()->setActive(true);
    }
    agent.setKnockedOut(false);
    agent.knockedOutLocal = false;
    gc->tileInfo->DirtyWalls();
    agent.agentHitboxScript->wholeBodyMode = 1;
    // The routine is started on the agent and not on the panel.
    agent.start(agent.JustSpawnedFourPlayer(), "JustSpawnedFourPlayer");
}

/// Nobody in the level thinks anything of the new body yet.
void freshRelationships(Agent& agent) {
    Relationships& relationships = *agent.relationships;
    relationships.RelList.clear();
    relationships.RelList2.clear();
    // Each slot below Consts::agentIDLimit gets its own Relationship object, so a change to one
    // cannot show up in another. The list is full before the reset and setup calls run.
    for (int slot = 0; slot < Consts::agentIDLimit; ++slot) {
        relationships.RelList2.add(makeShared<Relationship>());
    }
    relationships.ResetAllRelationships();
    relationships.SetupRelationshipList();
    relationships.hateList.clear();
    relationships.loyalList.clear();
    relationships.alignedList.clear();
    relationships.alignedLoyalList.clear();
}

}  // namespace

void ArcadeGUI::CloseCharacterSelect() {
    // RealStart and the other callers may come here with no menu open. The agent and its MainGUI
    // are checked because either may be absent.
    if (agent && agent->mainGUI) {
        agent->mainGUI->HideScrollingMenuPersonal();
    }
}

// Marks the player as in play, both for isLive and, through fourPlayerActive, for
// WaitForLoadComplete on the next level. It does not add the agent to playerAgentList, and it
// gives the player a full gameTimeOut.
void ArcadeGUI::StartGame() {
    CloseCharacterSelect();
    gameState = "InGame";
    agent->disappearedArcade = false;
    gc->sessionData->fourPlayerActive[agent->isPlayer - 1] = true;
    agent->mainGUI->ShowToolbarAndOtherInfo();
    gameTimeOut = gameTimeOutStandard;
}

Ref<Agent> ArcadeGUI::CanGiveCamera() {
    return CanGiveCamera(false);
}

// With `fromHere`, an empty result means either that the followed player is still in play or that
// nobody else can take over. Without it, only the second is possible. The panel's own agent is
// never returned.
Ref<Agent> ArcadeGUI::CanGiveCamera(bool fromHere) {
    const Ref<Agent> followed = gc->cameraScript ? gc->cameraScript->playerAgent : Ref<Agent>();
    if (fromHere && followed && isLive(*followed)) {
        return {};
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player != agent && isLive(*player)) {
            return player;
        }
    }
    return {};
}

// Moves the old body to its new place first and leaves the rebuilding to SelectedCharacter2. If no
// player is near enough to the view, the body stays where it is.
void ArcadeGUI::SelectedCharacter(std::string characterClass) {
    CloseCharacterSelect();
    if (const Ref<Agent> nearest = nearestToTheCamera()) {
        const Vec2 spot = gc->tileInfo->FindLocationNearLocation(nearest->node()->position().xy(), nearest, kPlaceNear,
                                                                 kPlaceFar, {.accountForObstacles = true});
        agent->node()->setPositionXY(spot);
    }
    // The class name is passed by value, because the routine outlives this call and needs its own
    // copy after the frame it waits.
    start(SelectedCharacter2(std::move(characterClass)), "SelectedCharacter2");
}

// Reuses the same Agent for the new character. The old state is stripped before TransformAgent
// applies the class, and the saved traits come after it. Added earlier, they would be there before
// the class's own traits and the test for duplicates would mean nothing.
Routine ArcadeGUI::SelectedCharacter2(std::string characterClass) {
    co_await nextFrame();
    Agent& body = *agent;
    stripToTheBody(body);
    bringBack(body);
    freshRelationships(body);
    AgentHitbox& hitbox = *body.agentHitboxScript;
    hitbox.hasSetup = false;
    gc->spawnerMain->TransformAgent(agent, characterClass);
    setActive(body.agentSpriteContainer, true);
    // hasSetup is cleared on both sides of TransformAgent, so StartSetup2 begins with it false
    // whatever the transformation did to it.
    hitbox.hasSetup = false;
    hitbox.StartSetup2();
    hitbox.prevDir = "";
    gc->spawnerMain->SpawnParticleEffect("Spawn", body.node()->position());
    gc->audioHandler->Play(agent, "Spawn");
    if (body.playerIndicator) {
        body.playerIndicator->node()->setLocalPosition({0, kIndicatorHeight, 0});
    }
    body.start(body.DisplayPlayerIndicator(kIndicatorSeconds), "DisplayPlayerIndicator");
    body.objectSprite->agentColorDirty = true;
    for (const Shared<Trait>& saved : List(savedTraits)) {
        // A trait the new character already has is neither added again nor marked. With A and B
        // saved and a class that brings A, only B is added and marked as earned.
        if (body.statusEffects->hasTrait(saved->traitName)) {
            continue;
        }
        body.statusEffects->AddTrait(saved->traitName);
        // The new trait is looked up by name to set addedInGame. Without the mark, EndGame would
        // not save it for a second continue.
        for (const Shared<Trait>& trait : body.statusEffects->TraitList) {
            if (trait->traitName == saved->traitName) {
                trait->addedInGame = true;
            }
        }
    }
    // Emptied once handed over, so that the next EndGame starts collecting from nothing.
    savedTraits.clear();
    if (!CanGiveCamera(true)) {
        gc->cameraScript->playerAgent = agent;
        gc->cameraScript->fastLerpTime = kQuickGlide;
    }
    // This is the last step, so the player counts as in play only when the body is complete.
    StartGame();
}

}  // namespace gorvanth
