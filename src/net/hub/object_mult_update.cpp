// The hub's pass of one agent each frame online. The peer that decides the agent's state writes it into the
// synchronized fields and sends what has no field of its own; the server decides when a fight is handed to a
// client; every other peer applies what has arrived since it last looked. Every transfer is guarded by a
// comparison, so an unchanged agent sends nothing.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/movement.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/save_character_data.h"
#include "net/network_transform.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

using Packed = ObjectMultAgent;

constexpr float kHandOverReach = 5.0f;  ///< units between the replicated and the real position
constexpr float kLongDead = 1.5f;       ///< seconds after death when a handed-over agent is taken back
constexpr int kGhostLayer = 17;
constexpr int kAgentLayer = 20;
// Applied to x and y alone when an agent turns diminutive; z keeps its value, since it is not part
// of the figure's visible size in this flat world.
constexpr float kDiminutiveScale = 0.666666f;
// When the agent's goal byte moves off this value or the next one, applyReceivedState cancels the
// search indicator over it.
constexpr int kNoiseReactGoalByte = 8;
constexpr int kFollowGoalByte = 4;

// The name alone does not promise that customCharacterData is set, so callers test that pointer as
// well before they read it.
bool isCustom(const Agent& agent) {
    return agent.agentName() == "Custom";
}

// The new names and colours must already be stored when this runs. It marks the sprite's colours
// as stale, forces the hitbox to refresh and then updates the animation, so callers make all their
// changes first and call it once.
void refreshBody(Agent& agent) {
    agent.objectSprite->agentColorDirty = true;
    agent.agentHitboxScript->MustRefresh();
    agent.agentHitboxScript->UpdateAnim();
}

/// Whether the tile under the agent holds a wall that still stands.
bool standsOnWall(const Agent& agent) {
    // Both halves are needed because a destroyed wall can still have its material on the tile;
    // such a tile counts as open ground.
    const Shared<TileData> tile = gc->tileInfo->GetTileData(agent.tr->position().xy());
    return tile->wallMaterial != wallMaterialType::None && !tile->destroyedWall;
}

// Not the opposite of aliveOrLongDead. Dead for 1.0 seconds, an agent fails both tests; dead for
// 2.0 seconds, it passes both; alive, it passes just the other one.
bool longDead(const Agent& agent) {
    return agent.oma->dead() && agent.deadTime >= kLongDead;
}

// The condition for taking a fight back in the ordinary way. Within the first 1.5 seconds after
// death it is false, so the client that ran the fight keeps the body for that time.
bool aliveOrLongDead(const Agent& agent) {
    return !agent.oma->dead() || agent.deadTime >= kLongDead;
}

/// One look of step 1: a name lane that follows a name of the body or record.
struct LookLane {
    // Number of the look in the text channel, sent along by sendLook. Numbers 5 and 10 have no
    // lane here, because body type and character name travel as plain strings through sendText.
    int index;
    // The lane stores an integer code, so each look needs a setter and getter for the code and a
    // pair of converters between code and name.
    void (Packed::*set)(int);
    int (Packed::*get)() const;
    int (*toCode)(std::string_view);
    const std::string& (*toName)(int);
};

const LookLane kSkinColor{0, &Packed::setSkinColor, &Packed::skinColor, &Packed::convertColorToInt,
                          &Packed::convertIntToColor};
const LookLane kHairColor{1, &Packed::setHairColor, &Packed::hairColor, &Packed::convertColorToInt,
                          &Packed::convertIntToColor};
const LookLane kHairType{2, &Packed::setHairType, &Packed::hairType, &Packed::convertHairTypeToInt,
                         &Packed::convertIntToHairType};
const LookLane kFacialHairType{3, &Packed::setFacialHairType, &Packed::facialHairType,
                               &Packed::convertFacialHairTypeToInt, &Packed::convertIntToFacialHairType};
const LookLane kBodyColor{4, &Packed::setBodyColor, &Packed::bodyColor, &Packed::convertColorToInt,
                          &Packed::convertIntToColor};
const LookLane kLegsColor{6, &Packed::setLegsColor, &Packed::legsColor, &Packed::convertColorToInt,
                          &Packed::convertIntToColor};
const LookLane kEyesType{7, &Packed::setEyesType, &Packed::eyesType, &Packed::convertEyesTypeToInt,
                         &Packed::convertIntToEyesType};
const LookLane kEyesColor{8, &Packed::setEyesColor, &Packed::eyesColor, &Packed::convertColorToInt,
                          &Packed::convertIntToColor};
const LookLane kHeadPiece{9, &Packed::setStartingHeadPiece, &Packed::startingHeadPiece, &Packed::convertArmorHeadToInt,
                          &Packed::convertIntToArmorHead};

// Comparisons are made on names, so the stored code is turned back into its name first. A body
// that already shows that name counts as unchanged.
const std::string& laneName(const Packed& packed, const LookLane& lane) {
    return lane.toName((packed.*lane.get)());
}

/// The steps of one agent's pass, in the order in which it runs them.
struct Pass {
    // The pass holds references and owns nothing. It is built inside UpdateObjectMult and must not
    // outlive that call.
    ObjectMult& hub;
    // Resolved once for the whole pass, which reads them dozens of times.
    GameController& game;
    Agent& self;
    Packed& packed;

    // Step 1: the flags of the flag channel, then the looks of the text channel.
    void sendDecidedState() {
        // What is stored and sent is read only once the flag has changed: most frames, nothing has.
        const auto sendFlag = [&](std::uint8_t index, bool& previous, bool current, auto sent) {
            // The result tells the caller whether anything was sent, which the knocked-out flag
            // uses to rebuild its sprites on a change and not every frame.
            if (current == previous) {
                return false;
            }
            const bool value = sent();
            previous = value;
            // The server tells the clients directly, while a client deciding for its own player
            // has to ask the server by command.
            if (game.serverPlayer) {
                hub.RpcSetBool(index, value);
            } else {
                hub.CmdSetBool(index, value);
            }
            return true;
        };
        sendFlag(0, hub.previousChargingSpecialLunge, hub.chargingSpecialLunge,
                 [&] { return hub.chargingSpecialLunge; });
        sendFlag(1, hub.previousChargingSpecialCharge, hub.chargingSpecialCharge,
                 [&] { return hub.chargingSpecialCharge; });
        sendFlag(2, hub.previousTripped, self.Tripped(), [&] { return self.tripped(); });
        sendFlag(3, hub.previousFellInHole, self.FellInHole(), [&] { return self.FellInHole(); });
        // Going down or getting up changes the whole-body sprites, so the mode is set back to 0
        // before they are chosen again. Other clients do the same for their copies in
        // applyOtherAgentState.
        if (sendFlag(4, hub.previousKnockedOut, self.KnockedOut(), [&] { return self.knockedOut(); })) {
            self.agentHitboxScript->wholeBodyMode = 0;
            self.agentHitboxScript->SetWBSprites();
        }
        const AgentHitbox& body = *self.agentHitboxScript;
        sendLook(kSkinColor, body.skinColorName, false);
        sendLook(kHairColor, body.hairColorName, false);
        sendLook(kHairType, body.hairType, false);
        sendLook(kFacialHairType, body.facialHairType, false);
        // A custom character's further looks are kept in its save data and not on the hitbox, so
        // they are sent from there and only while that data exists.
        if (isCustom(self) && self.customCharacterData) {
            const SaveCharacterData& data = *self.customCharacterData;
            sendLook(kBodyColor, data.bodyColorName, false);
            sendText(5, data.bodyType, hub.bodyType(), &ObjectMult::NetworkbodyType);
            sendLook(kLegsColor, data.legsColorName, false);
            sendLook(kEyesType, data.eyesType, false);
            sendLook(kEyesColor, data.eyesColorName, false);
            // An empty head piece is a real state, a bare head, and has to be sent. For the other
            // looks an empty name means that nothing has been set yet.
            sendLook(kHeadPiece, data.startingHeadPiece, true);
            sendText(10, data.characterName, hub.realName(), &ObjectMult::NetworkrealName);
        } else if (self.shapeShifter) {
            // A shape shifter without custom data takes its head piece from the body it wears at
            // the moment.
            sendLook(kHeadPiece, body.headPieceType, true);
        }
    }

    // The lane itself remembers what was sent, so no separate previous value is kept. Once the
    // stored code decodes to the current name, the next frame returns here at once.
    void sendLook(const LookLane& lane, const std::string& current, bool emptyCounts) {
        if ((current.empty() && !emptyCounts) || current == laneName(packed, lane)) {
            return;
        }
        (packed.*lane.set)(lane.toCode(current));
        // The name is read back from the lane after the write, so the server receives what the
        // stored code stands for. On the server the write to the lane is enough and no command
        // follows.
        if (!game.serverPlayer) {
            hub.CmdSetString(static_cast<std::uint8_t>(lane.index), laneName(packed, lane));
        }
    }

    // Counterpart of sendLook for texts that have no code. The setter is passed as a member
    // pointer so that body type and character name share the same test, and an empty text is not
    // sent.
    void sendText(std::uint8_t index, const std::string& current, const std::string& synced,
                  void (ObjectMult::*set)(std::string)) {
        if (current.empty() || current == synced) {
            return;
        }
        (hub.*set)(current);
        if (!game.serverPlayer) {
            hub.CmdSetString(index, current);
        }
    }

    // Step 2: lanes from the server's hub.agent, and the close-combat hand-over.
    void writeServerState() {
        // These lanes carry values the server holds for players and other agents alike, so they
        // are written before the player return below.
        if (packed.ownerID() != self.ownerID) {
            packed.setOwnerID(self.ownerID);
        }
        if (packed.frozen() != self.frozen) {
            packed.setFrozen(self.frozen);
        }
        if (packed.ghost() != self.ghost) {
            packed.setGhost(self.ghost);
        }
        if (packed.job() != static_cast<int>(self.jobCode)) {
            packed.setJob(static_cast<int>(self.jobCode));
        }
        if (packed.burnt() != self.objectSprite->burnt) {
            packed.setBurnt(self.objectSprite->burnt);
        }
        if (packed.shrunk() != self.shrunk) {
            packed.setShrunk(self.shrunk);
        }
        // Players are not handed over, as they have a peer of their own. The counter rises by 1
        // for each pass, so it counts frames and not seconds.
        if (self.isPlayer != 0) {
            if (hub.destroyingWallsEndOfFrame) {
                hub.timeDestroyingWallsEndOfFrame += 1.0f;
            }
            return;
        }
        handOverCloseCombat();
    }

    // Decides on the server which client, if any, runs this agent's close fight. A mind controller
    // comes first, then the melee opponent; without either, an earlier hand-over is withdrawn.
    void handOverCloseCombat() {
        // Most agents are in no fight that could be handed over, so the distance is only measured when asked.
        const auto near = [&] { return (hub.multPos() - self.tr->position().xy()).length() < kHandOverReach; };
        bool controlled = false;
        // The host's own player is left out because its agents already run on the server, so there
        // is no client to give them to.
        if (packed.mindControlled() && self.mindControlAgent != game.playerAgent && near()) {
            // Both flags are tested because the coroutine may still be under way: a second start
            // while control is being given would run two hand-overs at once.
            if (!hub.clientHasControl && !hub.givingClientControl) {
                hub.giveClientControlCoroutine =
                    hub.start(hub.GiveClientControl(self.mindControlAgent), "hub.GiveClientControl");
            }
            // Set even when control was given in an earlier frame, so that the opponent logic
            // below cannot take the agent away from its mind controller.
            controlled = true;
        }
        const Ref<Agent> opponent = self.opponent;
        if (!opponent || controlled) {
            // No opponent is left, so the hand-over ends, unless the agent is mind controlled or
            // has died less than 1.5 seconds ago.
            if (packed.combatMeleeOpponentNum() != 0 && !controlled && aliveOrLongDead(self)) {
                releaseHandOver();
            }
        } else {
            // Holds the mind-controlled opponent itself, not the player who controls it; that
            // player is reached through its mindControlAgent. It stays empty for an ordinary
            // opponent.
            Ref<Agent> controller;
            if (opponent->oma->mindControlled() && opponent->mindControlAgent &&
                opponent->mindControlAgent != game.playerAgent) {
                controller = opponent;
            }
            const Shared<InvItem>& weapon = self.inventory->equippedWeapon;
            // A fight is worth handing over when its other side is run by a client: a player other
            // than the host's, or an agent such a player controls. It also needs a melee weapon in
            // hand, no search going on and an opponent that can be seen.
            const bool eligible = opponent != game.playerAgent && (opponent->isPlayer != 0 || controller) && weapon &&
                                  weapon->itemType == "WeaponMelee" && !self.combat->onSearch && !opponent->invisible;
            if (!eligible) {
                if (packed.combatMeleeOpponentNum() != 0 && aliveOrLongDead(self)) {
                    releaseHandOver();
                }
            } else {
                // A player is named by colour. The value -1 stands for a mind-controlled opponent:
                // it is not 0, so the release tests still see a hand-over, and the clients find
                // their part through mindControlOpponent instead.
                handMeleeTo(opponent->isPlayer != 0 ? opponent->oma->playerColor() : -1);
                const bool battling = self.mostRecentGoalCode == goalType::Battle;
                if (hub.clientHasControl) {
                    // Control ends here but the colour stays, since the opponent is still
                    // eligible; a new battle goal can then start the hand-over again. An agent
                    // dead for 0.5 seconds is left alone, and at 1.5 seconds it is taken back even
                    // if its goal still reads battle.
                    if ((!battling && aliveOrLongDead(self)) || longDead(self)) {
                        stopHandOver();
                    }
                } else if (!hub.givingClientControl && (battling || (packed.dead() && self.deadTime < kLongDead)) &&
                           near()) {
                    if (controller) {
                        // The clients learn the mind-controlled opponent first, and the server
                        // keeps it as well so that stopHandOver knows there is something to clear.
                        // Control itself goes to the player behind that opponent.
                        hub.RpcSetMindControlOpponent(controller->objectNetID);
                        hub.mindControlOpponent = controller;
                        hub.giveClientControlCoroutine =
                            hub.start(hub.GiveClientControl(controller->mindControlAgent), "hub.GiveClientControl");
                    } else {
                        hub.giveClientControlCoroutine =
                            hub.start(hub.GiveClientControl(opponent), "hub.GiveClientControl");
                    }
                }
            }
        }
        // Reached from every branch above. It matters most for a mind-controlled agent, which
        // skips the release tests and would otherwise stay with its client after death.
        if (longDead(self) && hub.clientHasControl) {
            stopHandOver();
        }
    }

    /// Whose client runs the agent's close fight; the colour that loses it is remembered with the time.
    void handMeleeTo(int colour) {
        // The old colour is read before the write, and only a loss is recorded. From 3 to 0 or
        // from 3 to 2 stores 3 and the time; from 0 to 3, or 3 again, stores nothing.
        const int was = packed.combatMeleeOpponentNum();
        packed.setCombatMeleeOpponentNum(colour);
        if (was != 0 && packed.combatMeleeOpponentNum() != was) {
            packed.handedBackFrom = was;
            packed.handedBackAt = Time::realTime();
        }
    }

    // Full withdrawal: the colour goes to 0 so that clients stop matching it, and control is
    // stopped if it had been given. Callers have checked that a colour was set.
    void releaseHandOver() {
        handMeleeTo(0);
        if (hub.clientHasControl) {
            stopHandOver();
        }
    }

    void stopHandOver() {
        // Clients are told to forget the opponent only if one was announced, so ending a fight
        // against a player sends no extra call.
        if (hub.mindControlOpponent) {
            hub.RpcSetMindControlOpponentNull();
            hub.mindControlOpponent = {};
        }
        hub.StopGiveClientControl(false);
    }

    // Step 3: a client runs what the server handed to it.
    void followHandOver() {
        // May still be empty while the client has no player yet, which is why both blocks below
        // test it.
        const Ref<Agent> own = game.playerAgent;
        if (packed.mindControlled() && own && self.mindControlAgent == own) {
            // A living agent inside a standing wall gets its collider back but sends no position,
            // so the server is not given a place within the wall.
            if (!packed.dead() && standsOnWall(self)) {
                self.agentCollider->setEnabled(true);
            } else {
                // While this client moves the agent, its network transform is switched off so that
                // arriving positions do not pull against the local movement. A dead agent keeps
                // the setting it has, though its position is still sent.
                if (!packed.dead()) {
                    self.networkTransform->setEnabled(false);
                }
                // Sent through the player's own playfield object, with the agent named by its
                // objectNetID.
                own->objectMultPlayfield->CmdSetMultPosAndAngle(self.objectNetID, self.curPosLateUpdate,
                                                                self.movement->mostRecentTargetRot);
                self.agentCollider->setEnabled(true);
            }
        }
        if (own && game.loadComplete) {
            // 0 hands the agent to nobody, even before this client's player has its colour.
            const int handedTo = packed.combatMeleeOpponentNum();
            if (handedTo != 0 && handedTo == own->oma->playerColor()) {
                // A mind-controlled agent is driven by the block above, so it is not given this
                // player as its opponent even when the colour matches.
                if (!packed.mindControlled()) {
                    self.SetOpponent(own);
                    self.combat->ClientMelee();
                    // ClientMelee runs first because clientBattle is read after it; the collider
                    // is switched on only if a battle is really going on.
                    if (self.combat->clientBattle) {
                        self.agentCollider->setEnabled(true);
                    }
                }
            } else if (self.opponent == own) {
                self.SetOpponent({});
                self.agentCollider->setEnabled(false);
            } else if (hub.mindControlOpponent) {
                self.SetOpponent(hub.mindControlOpponent);
                self.combat->ClientMelee();
                if (self.combat->clientBattle) {
                    self.agentCollider->setEnabled(true);
                }
            }
            // A fight that the host handed on or took back is no longer this client's to run. The agent's opponent
            // follows the host's, and when it names the fight's new side in the same update as the hand-over, the
            // fight would not end by itself: a fleeing agent's copy here would go on swinging at that side.
            const bool ours = (handedTo != 0 && handedTo == own->oma->playerColor()) || hub.mindControlOpponent;
            if (!ours) {
                self.combat->EndClientMelee();
            }
        }
        if (packed.networkTransformOff() != hub.previousNetworkTransformOff && game.loadComplete &&
            self.isPlayer == 0) {
            // The previous value is stored only when the change is applied. A request to switch
            // off that meets a standing wall is therefore tried again each pass until the agent is
            // off the wall, while switching on is not held back.
            if (!standsOnWall(self) || !packed.networkTransformOff()) {
                hub.previousNetworkTransformOff = packed.networkTransformOff();
                self.networkTransform->setEnabled(!packed.networkTransformOff());
            }
        }
    }

    // Step 4: the server for every hub.agent, a client for every hub.agent but its own player.
    void applyReceivedState() {
        // On the server this reads the lane that writeServerState has just filled, so the layer
        // change follows the same path on every peer.
        if (packed.ghost() != hub.previousGhost) {
            hub.previousGhost = packed.ghost();
            self.ghost = packed.ghost();
            self.node()->setLayer(self.ghost ? kGhostLayer : kAgentLayer);
        }
        // Puts a ghost back on its layer if something else has moved it since, which the
        // comparison above would not notice.
        if (packed.ghost() && self.node()->layer() != kGhostLayer) {
            self.node()->setLayer(kGhostLayer);
        }
        const bool early = !game.loadComplete;
        const float laneHealthMax = static_cast<float>(packed.healthMax());
        // After loading, a client no longer takes the maximum from the lane, except for an agent
        // streamed in whose maximum is still 0. Killer robots and giants are left with the maximum
        // they have locally.
        if (laneHealthMax != hub.previousHealthMax && (early || (game.streamingWorld && self.healthMax == 0.0f)) &&
            !game.serverPlayer && !self.killerRobot && !self.statusEffects->hasTrait("ActualGiant")) {
            hub.previousHealthMax = laneHealthMax;
            self.healthMax = laneHealthMax;
            showHealth(self);
        }
        const float syncedHealth = static_cast<float>(hub.currentHealth());
        // Players follow the synced health at any time; other agents do so while loading or when
        // streamed in at 0. Taking the value also sets previousHealth, so the block below does not
        // handle the same change twice.
        if (syncedHealth != hub.previousHealth &&
            (early || self.isPlayer != 0 || (game.streamingWorld && self.health == 0.0f)) && !game.serverPlayer) {
            hub.previousHealth = syncedHealth;
            self.health = syncedHealth;
            showHealth(self);
        }
        // A change made on this peer. If a client's copy of another player drops from 50 to 40
        // while the synced value stays 50, this pass records 40 and the next one sees the
        // difference and returns to 50.
        if (self.health != hub.previousHealth) {
            if (game.serverPlayer) {
                hub.NetworkcurrentHealth(toInt(self.health));
            }
            hub.previousHealth = self.health;
            showHealth(self);
            if (self.localPlayer || (game.serverPlayer && self.isPlayer == 0)) {
                hub.ChangePlayerHealthBar();
            }
        } else if (game.serverPlayer && hub.currentHealth() != toInt(self.health)) {
            // The agent's set-up on a floor writes the synced health from its maximum, which a player carried over
            // has not got back yet; its health then comes back to the very value compared last frame, so only the
            // synced field itself shows that the clients were sent something else.
            hub.NetworkcurrentHealth(toInt(self.health));
        }
        // The agent's own flag is set first, so the red eyes are given once, during loading.
        if (early && packed.secretShapeShifter() && !self.secretShapeShifter) {
            self.secretShapeShifter = true;
            self.agentHitboxScript->GetColorFromString("Red", "Eyes");
        }
        // On a client the changes of an agent out of view wait: its previous values stay as they
        // were, so they still differ and are applied when it comes on camera.
        if (self.onCamera || game.serverPlayer) {
            applyVisibleState();
        }
        if (game.serverPlayer) {
            // Here the direction turns round: the server writes the lane from the agent, while
            // clients below read the lane into the agent.
            if (packed.prisoner() != self.prisoner) {
                packed.setPrisoner(self.prisoner);
            }
            return;
        }
        // The lane holds a number, from which the job name is found first and then the job code
        // from that name, so both fields agree.
        if (packed.job() != static_cast<int>(hub.previousJob)) {
            hub.previousJob = static_cast<jobType>(packed.job());
            self.job = Agent::GetCodeFromJob(packed.job());
            self.jobCode = Agent::GetJobCode(self.job);
        }
        if (packed.prisoner() != hub.previousPrisoner) {
            hub.previousPrisoner = packed.prisoner();
            self.prisoner = packed.prisoner();
        }
        if (packed.mostRecentGoalByte() != self.previousMostRecentGoalByte) {
            // The old byte is tested before it is overwritten. A change from 4 to 8 cancels the
            // indicator too, since only the goal being left counts.
            if (oneOf(self.previousMostRecentGoalByte, {kNoiseReactGoalByte, kFollowGoalByte})) {
                self.brainUpdate->CancelSearchStaticStateIndicator();
            }
            self.previousMostRecentGoalByte = packed.mostRecentGoalByte();
            self.brainUpdate->RetrieveMostRecentGoalByte();
        }
    }

    static void showHealth(Agent& self) {
        if (self.agentHealthBar) {
            self.agentHealthBar->ChangeHealth();
        }
    }

    void applyVisibleState() {
        ObjectSprite& sprite = *self.objectSprite;
        // The server is left out here, as it does not take its hidden state from the lane.
        if (!game.serverPlayer && packed.hidden() != hub.previousHidden) {
            hub.previousHidden = packed.hidden();
            if (hub.previousHidden) {
                self.SetInvisible(true);
                // A player keeps its light while hidden; other agents lose it.
                if (self.isPlayer == 0 && self.lightReal) {
                    self.lightReal->node()->setActive(false);
                }
            } else {
                self.statusEffects->BecomeNotHidden();
            }
        }
        // The flag is kept on both the agent and its sprite. Thawing also switches the renderer
        // off, and the colours are marked stale in either direction.
        if (packed.frozen() != hub.previousFrozen) {
            hub.previousFrozen = packed.frozen();
            self.frozen = hub.previousFrozen;
            sprite.frozen = hub.previousFrozen;
            if (!hub.previousFrozen) {
                sprite.SetRenderer("Off");
            }
            sprite.agentColorDirty = true;
        }
        if (packed.burnt() != hub.previousBurnt) {
            hub.previousBurnt = packed.burnt();
            sprite.burnt = hub.previousBurnt;
            sprite.agentColorDirty = true;
        }
        if (packed.shrunk() != hub.previousShrunk) {
            hub.previousShrunk = packed.shrunk();
            self.shrunk = hub.previousShrunk;
        }
        if (packed.diminutive() != hub.previousDiminutive) {
            hub.previousDiminutive = packed.diminutive();
            self.diminutive = hub.previousDiminutive;
            Node& figure = *self.agentSpriteTransform;
            // Growing back sets all three axes to 1, so a z scale other than 1 does not survive
            // the return to normal size.
            figure.setLocalScale(self.diminutive ? Vec3{kDiminutiveScale, kDiminutiveScale, figure.localScale().z}
                                                 : Vec3{1.0f, 1.0f, 1.0f});
        }
        if (packed.shirtless() != hub.previousShirtless) {
            hub.previousShirtless = packed.shirtless();
            self.shirtless = hub.previousShirtless;
        }
        if (packed.pantsless() != hub.previousPantsless) {
            hub.previousPantsless = packed.pantsless();
            self.pantsless = hub.previousPantsless;
        }
    }

    // Step 5: a client's copies of the other agents take their equipment, links and looks.
    void applyOtherAgentState() {
        InvDatabase& inventory = *self.inventory;
        const std::string& weapon = hub.equippedWeapon();
        // An empty name leaves the held weapon as it is. A missing weapon counts as different, so
        // the first name to arrive is equipped.
        if (!weapon.empty() && (!inventory.equippedWeapon || inventory.equippedWeapon->invItemName != weapon)) {
            hub.EquipItem2(weapon, {}, "", 0, false);
        }
        const std::string& ability = Packed::convertIntToSpecialAbility(packed.equippedSpecialAbility());
        if (!ability.empty() &&
            (!inventory.equippedSpecialAbility || inventory.equippedSpecialAbility->invItemName != ability)) {
            self.statusEffects->GiveSpecialAbility(ability);
        }
        followArmor(Packed::convertIntToArmor(packed.equippedArmor()), inventory.equippedArmor, false);
        followArmor(Packed::convertIntToArmorHead(packed.equippedArmorHead()), inventory.equippedArmorHead, true);
        // The three links share one routine; each brings its own previous id and the setter that
        // applies it.
        followLink(hub.opponentID(), hub.previousOpponentID, &Agent::SetOpponent);
        followLink(hub.employerID(), hub.previousEmployerID, &Agent::SetEmployer);
        followLink(hub.followingID(), hub.previousFollowingID, &Agent::SetFollowing);
        if (packed.ownerID() != hub.previousOwnerID) {
            hub.previousOwnerID = packed.ownerID();
            self.ownerID = hub.previousOwnerID;
        }
        if (self.onCamera) {
            // Shares previousKnockedOut with the sending step without conflict, because on a
            // client that step runs for the local player and this one for the other agents.
            if (self.KnockedOut() != hub.previousKnockedOut) {
                hub.previousKnockedOut = self.knockedOut();
                self.agentHitboxScript->wholeBodyMode = 0;
                self.agentHitboxScript->SetWBSprites();
            }
            if (packed.arrested() != hub.previousArrested) {
                hub.previousArrested = packed.arrested();
                self.agentHitboxScript->wholeBodyMode = 0;
                self.agentHitboxScript->SetWBSprites();
            }
        }
        // Looks are compared with what the body shows now, so whatever is skipped here is still
        // found different when the agent comes into view.
        if (self.isBackup || !self.onCamera) {
            return;
        }
        applyOtherAgentLooks();
        followIdentity();
    }

    // Brings a worn slot in line with the synced name: nothing named takes the piece off, another
    // name or an empty slot puts the named one on, and agreement does nothing.
    void followArmor(const std::string& name, const Shared<InvItem>& worn, bool head) {
        InvDatabase& inventory = *hub.agent->inventory;
        if (worn) {
            if (name.empty()) {
                if (head) {
                    // A slave helmet put on just now stays, even if the synced name is still
                    // empty, since that name may not have caught up yet.
                    if (!inventory.justEquippedSlaveHelmet) {
                        inventory.UnequipArmorHead();
                    }
                } else {
                    inventory.UnequipArmor();
                }
            } else if (worn->invItemName != name) {
                hub.EquipItem2(name, {}, "", 0, false);
            }
        } else if (!name.empty()) {
            hub.EquipItem2(name, {}, "", 0, false);
        }
    }

    // Ids are compared first, so the node lookup runs only on a change. An id of 0, or one that
    // finds no node, passes an empty reference to the setter and so clears the link.
    void followLink(std::uint32_t id, std::uint32_t& previous, void (Agent::*link)(Ref<Agent>)) {
        if (id == previous) {
            return;
        }
        previous = id;
        Ref<Agent> other;
        if (id != 0) {
            const Ref<Node> found = hub.FindClientLocalObject(id);
            other = found ? found->get<Agent>() : Ref<Agent>();
        }
        ((*hub.agent).*link)(other);
    }

    void applyOtherAgentLooks() {
        AgentHitbox& body = *self.agentHitboxScript;
        ObjectSprite& sprite = *self.objectSprite;
        const bool custom = isCustom(self) && self.customCharacterData;
        // Null for an agent without custom data. Each look below is then written to the body
        // alone, and the block of custom looks is skipped.
        SaveCharacterData* data = custom ? &*self.customCharacterData : nullptr;
        // Collected over all the looks so that the body is refreshed once at the end, however many
        // of them arrived together.
        bool changed = false;
        const auto differs = [](const std::string& name, const std::string& current) {
            return !name.empty() && name != current;
        };
        if (const std::string& name = laneName(packed, kSkinColor); differs(name, body.skinColorName)) {
            body.skinColorName = name;
            if (data != nullptr) {
                data->skinColorName = name;
            }
            body.GetColorFromString(name, "Skin");
            changed = true;
        }
        if (const std::string& name = laneName(packed, kHairColor); differs(name, body.hairColorName)) {
            body.hairColorName = name;
            // Facial hair has no colour lane of its own and follows the hair. The colour is copied
            // after the call for the hair, so that it takes the new value.
            body.facialHairColorName = name;
            if (data != nullptr) {
                data->hairColorName = name;
            }
            body.GetColorFromString(name, "Hair");
            body.facialHairColor = body.hairColor;
            changed = true;
        }
        if (const std::string& name = laneName(packed, kHairType); differs(name, body.hairType)) {
            body.hairType = name;
            if (data != nullptr) {
                data->hairType = name;
            }
            // The new hair type must be stored before this, as the head is chosen again and the
            // renderer is switched off and rebuilt with it.
            sprite.spriteRendererDirty = true;
            body.SetUsesNewHead();
            sprite.SetRenderer("Off");
            sprite.RefreshRenderer();
            changed = true;
        }
        if (const std::string& name = laneName(packed, kFacialHairType); differs(name, body.facialHairType)) {
            body.facialHairType = name;
            if (data != nullptr) {
                data->facialHair = name;
            }
            // The lane's code is compared with the code for no facial hair, and the result goes to
            // both the normal and the whole-body node so that they agree.
            const bool shown = packed.facialHairType() != Packed::convertFacialHairTypeToInt("None");
            body.facialHair->node()->setActive(shown);
            body.facialHairWB->node()->setActive(shown);
            changed = true;
        }
        InvDatabase& inventory = *self.inventory;
        const std::string& headPiece = laneName(packed, kHeadPiece);
        // Compared directly and not through differs, so an empty name gets through and can clear
        // the head piece.
        if (headPiece != inventory.startingHeadPiece) {
            inventory.startingHeadPiece = headPiece;
            // Keeping the data in step here also stops the later test for custom characters from
            // adding the same head piece again in this pass.
            if (data != nullptr) {
                data->startingHeadPiece = headPiece;
            }
            inventory.AddStartingHeadPiece(headPiece);
        }
        bool refreshed = false;
        if (data != nullptr) {
            if (const std::string& name = laneName(packed, kBodyColor); differs(name, data->bodyColorName)) {
                data->bodyColorName = name;
                body.GetColorFromString(name, "Body");
                changed = true;
            }
            if (differs(hub.bodyType(), data->bodyType)) {
                // Stored before the body strings are set up, since they are built from the
                // character's data.
                data->bodyType = hub.bodyType();
                body.SetupBodyStrings();
                sprite.SetRenderer("Off");
                sprite.RefreshRenderer();
                changed = true;
            }
            if (const std::string& name = laneName(packed, kLegsColor); differs(name, data->legsColorName)) {
                data->legsColorName = name;
                body.GetColorFromString(name, "Legs");
                changed = true;
            }
            if (const std::string& name = laneName(packed, kEyesType); differs(name, data->eyesType)) {
                data->eyesType = name;
                body.SetupBodyStrings();
                changed = true;
            }
            if (const std::string& name = laneName(packed, kEyesColor); differs(name, data->eyesColorName)) {
                data->eyesColorName = name;
                body.GetColorFromString(name, "Eyes");
                changed = true;
            }
            // True only if the inventory already had this head piece while the saved data did not.
            // The refresh is done on the spot, and the flag prevents a second one below.
            if (headPiece != data->startingHeadPiece) {
                data->startingHeadPiece = headPiece;
                inventory.AddStartingHeadPiece(headPiece);
                refreshBody(self);
                refreshed = true;
            }
        }
        if (changed && !refreshed) {
            refreshBody(self);
        }
    }

    // The stored name is updated along with the rest, so the next frame finds the two equal and
    // applyCharacterName runs once for each new name.
    void followIdentity() {
        if (!self.customCharacterData || hub.realName().empty() ||
            hub.realName() == self.customCharacterData->characterName) {
            return;
        }
        self.customCharacterData->characterName = hub.realName();
        self.agentRealName = hub.realName();
        hub.applyCharacterName(hub.realName());
    }

    // Step 6: a client's own player takes the mission states from the host's player.
    void followHostQuestStates() {
        // The host's player is searched for once and then kept in the game controller. Until it
        // turns up, the step ends early and tries again next frame.
        if (!game.hostPlayer) {
            const List<Ref<Agent>> players = game.playerAgentList;
            for (const Ref<Agent>& player : players.items()) {
                if (player && player->oma->hostPlayer()) {
                    game.hostPlayer = player;
                    break;
                }
            }
        }
        if (!game.hostPlayer) {
            return;
        }
        const Packed& host = *game.hostPlayer->oma;
        const int codes[] = {host.questStatus1(), host.questStatus2(), host.questStatus3(), host.questStatus4()};
        for (int slot = 0; slot < 4; ++slot) {
            const std::string& name = Packed::convertIntToQuestStatus(codes[slot]);
            // A code without a name is passed over, so it does not wipe out a status the quest
            // already has. The remembered name keeps the quest from being written again every
            // frame.
            if (name.empty() || name == hub.previousQuestStatus[slot]) {
                continue;
            }
            hub.previousQuestStatus[slot] = name;
            const List<Shared<Quest>>& quests = game.quests->unchangingQuestList;
            // There are four lanes but perhaps fewer quests: with two in the list, slots 2 and 3
            // have no quest to write to.
            if (slot < quests.size()) {
                quests[slot]->questStatus = name;
                quests[slot]->questStatusCode = game.quests->GetQuestStatusCode(name);
            }
        }
    }
};

}  // namespace

// Runs the steps in a fixed order. On the server the lanes must be written before
// applyReceivedState reads them, and a client settles who runs a fight before it applies what has
// arrived.
void ObjectMult::UpdateObjectMult() {
    GameController& game = *gc;
    if (!game.multiplayerMode || !isAgent || agent->isDummy) {
        return;
    }
    Agent& self = *agent;
    Pass pass{.hub = *this, .game = game, .self = self, .packed = *oma};
    // Exactly the peer that decides the agent sends it: the server for agents that are not
    // players, and the local peer for its own player, the host included.
    if ((game.serverPlayer && self.isPlayer == 0) || self.localPlayer) {
        pass.sendDecidedState();
    }
    if (game.serverPlayer) {
        pass.writeServerState();
    } else {
        pass.followHandOver();
    }
    // The server applies to all agents, its own player too, because this step also writes health
    // and prisoner state back to the synced fields.
    if (game.serverPlayer || !self.localPlayer) {
        pass.applyReceivedState();
    }
    // What follows is for clients, and it waits for the early part of loading because it touches
    // inventories, links and quests.
    if (game.serverPlayer || !game.loadCompleteEarly) {
        return;
    }
    if (!self.localPlayer) {
        TakeServersPlayerInventory();
        // While this client is controlling, agents with player colour 0 keep their local
        // equipment, links and looks, so that the synced ones do not overwrite what it is running.
        if (!(game.clientControlling && pass.packed.playerColor() == 0)) {
            pass.applyOtherAgentState();
        }
    } else {
        pass.followHostQuestStates();
    }
}

}  // namespace gorvanth
