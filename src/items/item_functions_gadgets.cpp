// The items whose use reaches beyond the user: teleporters, summonings, effects on everyone around, bombs and their
// triggers, the oil can and the lighter, the haunted urn, the delivery app and the slave helmets. Online, a client
// changes only its own agent and asks the server to do the rest for it.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_functions_use.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/screens/fader.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_item.h"
#include "tutorial/tutorial.h"
#include "weapons/fire.h"
#include "weapons/gun.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth::gadget_use {

namespace {

/// Where a teleporter looks for a place far enough away, in world units.
constexpr float kFarTeleport = 20.0f;
// Used for the second pass of the quick escape, which runs only when the far pass came back with
// the zero position.
constexpr float kNearTeleport = 10.0f;
// The quick escape makes up to three passes, so it draws at most 30 places in all.
constexpr int kDrawsPerTry = 10;
/// A plain teleporter keeps drawing this many times at most, then takes the last draw.
constexpr int kTeleporterDraws = 200;

// While possessing, an agent doesn't count as an owner, whatever its name or ability. For the
// remote this decides between a tool that runs down to zero and one that is simply used up.
bool isSlaveOwner(const Agent& agent) {
    return (agent.agentName() == "Slavemaster" || agent.statusEffects->hasSpecialAbility("Enslave")) &&
           !agent.possessing;
}

// An agent without oma counts as lacking the ability, so callers need no null check of their own.
bool superSpecial(const Agent& agent) {
    return agent.oma && agent.oma->superSpecialAbility();
}

std::string helmetExplosionType(const Agent& owner) {
    const bool bigger = owner.statusEffects->hasTrait("BiggerSlaveHelmetExplosions") ||
                        (owner.agentName() == "Slavemaster" && superSpecial(owner));
    return bigger ? "Big" : "Normal";
}

// The message goes out through the local player's objectMult, not the agent's, and is dropped when
// there is none. Call it after the agent's own owner list has been changed, as both callers do.
void sendSlaveOwners(Ref<Agent> agent) {
    if (gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->ChangeSlaveOwners(agent);
    }
}

/// Two agents whose memories of each other could not be reverted, as the error names them.
struct ErasedPair {
    Ref<Agent> agent;
    Ref<Agent> other;
};

std::string describe(const ErasedPair& pair) {
    return engine::describe(pair.agent) + " - " + engine::describe(pair.other);
}

// Works in one direction only: agent comes to hate other, and other's view of agent stays as it
// was.
void turnHateful(Ref<Agent> agent, Ref<Agent> other) {
    agent->relationships->SetRel(other, "Hateful");
    agent->relationships->SetRelHate(other, Consts::defaultHate);
}

/// Ten draws of a free place, stopping at the first at least so far from the user; the last draw counts.
/// With no distance all ten are drawn.
Vec2 drawTeleportTarget(const ItemUse& use, float minDistance) {
    // Starts as the zero position, which QuickEscapeTeleporter reads as "no place found".
    Vec2 position;
    for (int i = 0; i < kDrawsPerTry; ++i) {
        position = gc->tileInfo->FindRandLocation(use.agent, false, true);
        if (minDistance > 0 && distance(position, use.agent->curPosition) >= minDistance) {
            break;
        }
    }
    return position;
}

void teleportUser(const ItemUse& use, Vec2 position) {
    // Only x and y change; the user's z is carried over.
    use.agent->Teleport(Vec3(position, use.agent->tr->position().z));
    if (use.agent->agentCamera) {
        use.agent->agentCamera->fastLerpTime = 1;
    }
}

// Returns true when the use has to stop. The line is spoken for whoever uses the item, the sound
// only for the local player. A Doctor is refused by name, with neither trait needed.
bool cantAttackRefusal(const ItemUse& use) {
    const Ref<StatusEffects> effects = use.agent->statusEffects;
    if (effects->hasTrait("CantAttack") || effects->hasTrait("CantUseWeapons") || use.agent->agentName() == "Doctor") {
        use.agent->SayDialogue("CantAttack");
        if (use.localPlayer()) {
            use.play("CantDo");
        }
        return true;
    }
    return false;
}

// The local user's machine checks the limit and drops the bomb; the ownership check belongs to the
// server. A client therefore drops first and then asks, and the server's run for that user comes
// down to the ownership check.
void remoteBomb(ItemUse& use) {
    if (cantAttackRefusal(use)) {
        return;
    }
    // Skipped for users with the trait and for a Demolitionist with the super special ability, so
    // for them placing a bomb raises no ownership check.
    const auto ownershipCheck = [&] {
        if (use.agent->statusEffects->hasTrait("NPCsDontNoticeRemoteBombs")) {
            return;
        }
        if (use.agent->agentName() == "Demolitionist" && superSpecial(*use.agent)) {
            return;
        }
        gc->OwnCheckPosition(use.agent, use.agent->tr->position(), 0);
    };
    // This return comes before the count and the drop, so a bomb is neither counted against the
    // limit nor dropped a second time for a user on another machine.
    if (!use.localPlayer()) {
        ownershipCheck();
        return;
    }
    // With 19 bombs in the world a twentieth can still be placed; with 20 the use is refused.
    if (countWorldItems("RemoteBomb") > 19) {
        use.refuse("CantUseTimeBomb");
        return;
    }
    use.dropOne();
    if (ItemUse::onServer()) {
        ownershipCheck();
    } else {
        use.askServer();
    }
}

/// Gives the world items the new owner-free state and the haunted room its danger zone.
void spawnGhosts(const ItemUse& use, int chunkID, Ref<ObjectReal> anchor) {
    const Ref<Chunk> chunk =
        gc->loadLevel->levelChunks.find([&](const Ref<Chunk>& c) { return c && c->chunkID == chunkID; });
    // A chunk that can't be found counts as shape 0, which allows two victims.
    const int shape = chunk ? chunk->shape : 0;
    // Shape 5 allows three victims, lower shapes two, and shapes from 6 up four.
    const int allowed = shape == 5 ? 3 : (shape < 6 ? 2 : 4);
    List<Ref<Agent>> candidates;
    // Takes living agents that both started in this chunk and stand indoors in it now. The flag
    // selects those with a nonzero ownerID or those with zero.
    const auto gather = [&](bool owned) {
        for (const Ref<Agent> other : gc->agentList) {
            if (!other || other->dead() || other->startingChunk() != chunkID || (other->ownerID != 0) != owned) {
                continue;
            }
            const Shared<TileData> tile = gc->tileInfo->GetTileData(other->tr->position());
            if (tile && tile->chunkID == chunkID && gc->tileInfo->IsIndoors(other->tr->position())) {
                candidates.add(other);
            }
        }
    };
    gather(true);
    // Owned agents come first in the list, and the others are added only when there are too few.
    // With three allowed and two owned, the first unowned agent becomes the third victim.
    if (candidates.size() < allowed) {
        gather(false);
    }
    List<Ref<Agent>> victims;
    for (int i = 0; i < candidates.size(); ++i) {
        // All candidates are kept awake and updated, even those past the limit who get no ghost of
        // their own.
        candidates[i]->cantSleep = true;
        candidates[i]->brainUpdate->activeNextUpdate = true;
        if (i < allowed) {
            victims.add(candidates[i]);
        }
    }
    const auto spawnGhost = [&](Ref<Agent> near) {
        guarded("BooUrn ghost", near, [&] {
            const Vec2 position = gc->tileInfo->FindLocationNearLocation(near->tr->position(), near, 0.96f, 1.28f,
                                                                         {.accountForObstacles = true});
            const Ref<Agent> ghost = gc->spawnerMain->SpawnAgent(position, use.agent, "Ghost",
                                                                 {.spawnType = "BooUrn", .cameFromAgent = near});
            if (ghost) {
                if (gc->percentChance(66)) {
                    ghost->inventory->FillAgent();
                }
                // Zero is what the gathering above takes for unowned, so the ghost doesn't pass
                // for an owner of the place.
                ghost->ownerID = 0;
                ghost->initialOwnerID = 0;
            }
        });
    };
    for (const Ref<Agent> victim : victims) {
        spawnGhost(victim);
    }
    // An empty room still gets one ghost, next to the user.
    if (victims.empty()) {
        spawnGhost(use.agent);
    }
    if (const Ref<Danger> danger = gc->spawnerMain->SpawnDanger(anchor, "Haunting", "ChunkSizePlus")) {
        if (chunk) {
            // The danger is spawned on the anchor object and then moved to the chunk's position.
            // Transform and curPosition are set together so that they agree; without a chunk it
            // stays where it was spawned.
            danger->tr->setPosition(Vec3(chunk->chunkPos, danger->tr->position().z));
            danger->curPosition = chunk->chunkPos;
        }
    }
}

// Goes by where the ghost started, not where it is now, and doesn't ask whether it is dead: a
// ghost that has wandered off still blocks a second urn for this chunk.
bool ghostHaunts(int chunkID) {
    return gc->agentList.any(
        [&](const Ref<Agent>& other) { return other && other->startingChunk() == chunkID && other->ghost; });
}

// Returns the first indoor object of the chunk that has no danger attached yet, or null. Without
// such an object the urn can't be used, since the danger needs something to be spawned on.
Ref<ObjectReal> hauntingAnchor(int chunkID) {
    return gc->objectRealList.find([&](const Ref<ObjectReal>& object) {
        return object && object->startingChunk() == chunkID && !object->hasDanger && !object->dangerHelper &&
               object->hasStartingChunkReal && gc->tileInfo->IsIndoors(object->tr->position());
    });
}

// A player on another machine loses the health through a message; everyone else, the local player
// included, loses it directly.
void loseHelmetHealth(Ref<Agent> slave) {
    if (gc->multiplayerMode && slave->isPlayer != 0 && !slave->localPlayer) {
        slave->objectMult->RpcChangeHealthFromServer(-200);
    } else {
        slave->statusEffects->ChangeHealth(-200);
    }
}

/// Sets off the helmets of this user's slaves, when no world item carries the tied helmet; tells whether any went.
bool detonateWornHelmets(const ItemUse& use) {
    bool found = false;
    for (const Ref<Agent> slave : gc->agentList) {
        // Having the helmet in the inventory is enough, worn or not, but the user has to be among
        // this slave's owners.
        if (!slave || !slave->inventory->HasItem("SlaveHelmet") || !slave->slaveOwners.contains(use.agent)) {
            continue;
        }
        found = true;
        const Shared<InvItem> head = slave->inventory->equippedArmorHead;
        // Has to be worked out before the helmet is unequipped and the owners are cleared below,
        // since both would change the answer.
        const bool wearing = head && head->invItemName == "SlaveHelmet" && !slave->slaveOwners.empty();
        const bool resurrects = slave->statusEffects->hasStatusEffect("Resurrection");
        // A slave with the Resurrection effect is prepared before the blow: it turns on the user,
        // a worn helmet comes off, and an agent named Slave who wore it gets a new goal.
        if (resurrects) {
            turnHateful(slave, use.agent);
            if (wearing && slave->agentName() == "Slave") {
                slave->SetDefaultGoal("WanderFar");
            }
            slave->inventory->UnequipArmorHead();
        }
        slave->inventory->DestroyItem(slave->inventory->FindItem("SlaveHelmet"));
        // The user is recorded as the killer before the health is taken, so that whatever handles
        // the death already finds the names in place.
        slave->lastHitByAgent = use.agent;
        slave->justHitByAgent2 = use.agent;
        slave->deathKiller = use.agent->agentName();
        slave->zombieWhenDead = false;
        logInfo(fmt::format("{}{} - {}", wearing ? "Slave Helmet Explosion 3: " : "Slave Helmet Explosion 4: ",
                            describe(use.agent), describe(slave)));
        loseHelmetHealth(slave);
        // Only a helmet that is carried but not worn gets its explosion here; for a worn one just
        // the health loss is applied.
        if (!wearing) {
            gc->spawnerMain->SpawnExplosion(use.agent, slave->tr->position(), helmetExplosionType(*use.agent),
                                            {.immediateHit = true, .mustSpawnOnClients = true});
        }
        // Cleared last, because the owner list chose this slave at the top of the loop. The new
        // list is sent only after that.
        slave->ClearSlaveOwners();
        sendSlaveOwners(slave);
    }
    return found;
}

}  // namespace

// The server applies the effect and the user's own machine pays for it. On a host both blocks run;
// for a client each side runs one, so the item is used up once.
void AreaEffect(ItemUse& use) {
    const bool blindenizer = use.item->invItemName == "Blindenizer";
    if (ItemUse::onServer()) {
        const std::string effect = blindenizer ? "BadVision" : "HearingBlocked";
        for (const Ref<Agent> other : gc->agentList) {
            // Agents with a nonzero isPlayer are spared, the user among them.
            if (other && other->isPlayer == 0) {
                other->statusEffects->AddStatusEffect(effect);
            }
        }
        use.play(blindenizer ? "UseBlindenizer" : "UseEarwarpWhistle");
    } else {
        use.askServer();
    }
    if (use.localPlayer()) {
        use.consumeOne();
        if (blindenizer) {
            use.agent->mainGUI->faderReal->FadeSplit();
            gc->playerAgent->objectMult->SpawnScreenEffect("Blindenizer");
        }
        use.animate();
    }
}

// Erasing takes two passes on the server: first each erasable agent forgets everything, then the
// relationships are rebuilt pair by pair. As with the area effects, payment and screen effects
// stay with the user's own machine.
void MemoryEraser(ItemUse& use) {
    if (ItemUse::onServer()) {
        // Players, hired agents and those under bodyguard or mind control keep their memories, so
        // such bonds outlast the eraser.
        const auto erasable = [](const Ref<Agent>& other) {
            return other && other->isPlayer == 0 && !other->hasEmployer &&
                   !(other->oma && (other->oma->bodyGuarded() || other->oma->mindControlled()));
        };
        // All resets come before the first pair is rebuilt, so the second pass never sets up a
        // relationship that a later reset would wipe out.
        for (const Ref<Agent> other : gc->agentList) {
            if (erasable(other)) {
                guarded("MemoryEraser Error 1: ", other, [&] { other->relationships->ResetAllRelationships(); });
            }
        }
        for (const Ref<Agent> a : gc->agentList) {
            if (!erasable(a)) {
                continue;
            }
            guarded("MemoryEraser Error 2: ", a, [&] {
                // Only the first of the pair has to be erasable, so players and hired agents are
                // also reverted towards it. Two erasable agents meet twice, once from each side.
                for (const Ref<Agent> b : gc->agentList) {
                    if (!b || b == a) {
                        continue;
                    }
                    const Shared<Relationship> aToB = a->relationships->GetRelationship(b);
                    const Shared<Relationship> bToA = b->relationships->GetRelationship(a);
                    // Both directions have to exist, because both are reverted and set up
                    // together.
                    if (!aToB || !bToA) {
                        continue;
                    }
                    // The flags mark both agents while their pair is rebuilt. They are lowered
                    // after the guarded block, not inside it, so that lowering them isn't one of
                    // the steps an error there can cut short.
                    a->memoryErasing = true;
                    b->memoryErasing = true;
                    guarded("MemoryEraser Error 3: ", ErasedPair{a, b}, [&] {
                        // Both sides are reverted before either is set up again, so neither setup
                        // meets the other's old state.
                        aToB->RevertRelationship(true);
                        bToA->RevertRelationship(true);
                        b->relationships->SetupRelationshipOriginal(a);
                        a->relationships->SetupRelationshipOriginal(b);
                    });
                    a->memoryErasing = false;
                    b->memoryErasing = false;
                }
                // A shapeshifter's hate towards the players is put back once all its pairs have
                // been rebuilt, or the rebuilding could overwrite it.
                if (a->shapeShifter) {
                    for (const Ref<Agent> player : gc->playerAgentList) {
                        a->relationships->SetRelHate(player, Consts::defaultHate);
                    }
                }
            });
        }
        // The effect on others lived in the relationships just erased, so it is applied again once
        // they are all rebuilt.
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player && player->statusEffects->hasStatusEffect("NiceSmelling")) {
                player->statusEffects->ApplyNiceSmelling();
            }
        }
        use.play("UseMemoryEraser");
    } else {
        use.askServer();
    }
    if (use.localPlayer()) {
        use.consumeOne();
        use.agent->mainGUI->faderReal->FadeSplit();
        gc->playerAgent->objectMult->SpawnScreenEffect("Blindenizer");
        use.animate();
    }
}

// Serves two items: the trigger sets off planted remote bombs wherever they are, the stimulator
// nearby objects. Both gather their targets first, and the server then starts the routine that
// works through them.
void ExplosiveStimulator(ItemUse& use) {
    const bool trigger = use.item->invItemName == "BombTrigger";
    // One run at a time for all players together: a second user has to wait, and this holds for
    // the trigger too.
    const bool running = gc->playerAgentList.any(
        [](const Ref<Agent>& player) { return player && player->oma && player->oma->explosiveStimulatorRunning(); });
    if (running) {
        use.refuse("CantUseExplosiveStimulator");
        return;
    }
    List<Ref<PlayfieldObject>> targets;
    if (trigger) {
        for (const Ref<Item> bomb : gc->itemList) {
            // Only bombs that can't be picked up count as planted. There is no test of who placed
            // them, so one trigger sets off everybody's.
            if (bomb && bomb->oia && bomb->oia->itemName() == "RemoteBomb" && bomb->oia->cantPickUp()) {
                targets.add(bomb);
            }
        }
    } else {
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object && object->canExplosiveStimulate &&
                distance(object->tr->position(), use.agent->tr->position()) < 10) {
                targets.add(object);
            }
        }
    }
    for (int i = 0; i < targets.size(); ++i) {
        // Shuffles by swapping each target with itself or a later one. With three targets the
        // first draws from 0 to 2, the second from 1 to 2; the index has to stay below the size.
        const int j = rng::range(i, targets.size());
        std::swap(targets[i], targets[j]);
    }
    // Ends quietly on the server when the user is on another machine, which has run the same test
    // itself.
    if (targets.empty()) {
        if (use.localPlayer()) {
            use.refuse(trigger ? "CantUseBombTrigger" : "CantUseExplosiveStimulator2");
        }
        return;
    }
    if (ItemUse::onServer()) {
        const Shared<AgentInteractions> interactions = use.agent->agentInteractions;
        use.agent->start(trigger ? interactions->UseBombTrigger(use.agent, targets)
                                 : interactions->UseExplosiveStimulator(use.agent, targets),
                         trigger ? RoutineName("UseBombTrigger") : RoutineName("UseExplosiveStimulator"));
    } else {
        use.askServer();
    }
    if (use.localPlayer()) {
        // The trigger isn't used up, so it can set off later bombs as well.
        if (!trigger) {
            use.consumeOne();
            use.animate();
        }
        use.play("UseExplosiveStimulator");
    }
}

// Remote bombs have their own path because they involve the server. The other toys only pass their
// limits, if they have any, and are then dropped.
void DroppedToy(ItemUse& use) {
    const std::string& name = use.item->invItemName;
    if (name == "RemoteBomb") {
        remoteBomb(use);
        return;
    }
    if (name == "MonkeyBarrel") {
        const int gorillas = gc->agentList.count([](const Ref<Agent>& other) {
            return other && !other->dead() && other->agentName() == "Gorilla" &&
                   other->statusEffects->hasTrait("Diminutive");
        });
        // A barrel counts as three gorillas. Four barrels and two living small gorillas make 14
        // and allow another barrel; one more gorilla makes 15 and the use is refused.
        if (3 * countWorldItems("MonkeyBarrel") + gorillas > 14) {
            use.refuse("CantUseMonkeyBarrel");
            return;
        }
    } else if (name == "TimeBomb") {
        if (cantAttackRefusal(use)) {
            return;
        }
        // Nine bombs in the world allow a tenth; with ten the use is refused.
        if (countWorldItems("TimeBomb") > 9) {
            use.refuse("CantUseTimeBomb");
            return;
        }
    }
    use.dropOne();
}

void QuickEscapeTeleporter(ItemUse& use) {
    Vec2 position = drawTeleportTarget(use, kFarTeleport);
    // Only the zero position leads to another pass. If all ten draws land 5 units away, the last
    // one is taken and the near pass never runs.
    if (position == Vec2()) {
        position = drawTeleportTarget(use, kNearTeleport);
    }
    if (position == Vec2()) {
        position = drawTeleportTarget(use, 0);
    }
    if (position == Vec2()) {
        // With no place found at all the user stays put, and the item is still used up.
        position = use.agent->tr->position();
    }
    teleportUser(use, position);
    use.consumeOne();
    use.play("Spawn");
    gc->spawnerMain->SpawnStatusText(use.agent, "UseItem", use.item->invItemName, {.textDB = "Item"});
    use.animate();
}

void Teleporter(ItemUse& use) {
    // The search is bounded, so that a floor with no place far enough away cannot hang the game.
    Vec2 position;
    // Unlike the quick escape this has no fallback: after 200 draws the last place counts, however
    // near it is.
    for (int i = 0; i < kTeleporterDraws; ++i) {
        position = gc->tileInfo->FindRandLocation(use.agent);
        if (distance(position, use.agent->curPosition) >= kFarTeleport) {
            break;
        }
    }
    teleportUser(use, position);
    use.consumeOne();
    gc->spawnerMain->SpawnParticleEffect("Spawn", Vec3(position, 0));
    use.play("Spawn");
    use.animate();
}

// Moves the user a fixed step ahead, whatever stands between. Only the landing point is tested,
// which is what lets the tool pass a wall.
void WallBypasser(ItemUse& use) {
    const Ref<Agent> agent = use.agent;
    // The offset is set in the helper's local space and read back in world space, so the target
    // turns with whatever the helper is attached to.
    agent->agentHelperTr->setLocalPosition({1.28f, 0.0f, 0.0f});
    const Vec2 target = agent->agentHelperTr->position();
    const Shared<TileData> tile = gc->tileInfo->GetTileData(target);
    // The landing point has to be free of objects and of wall. A missing tile counts as having no
    // wall.
    if (gc->tileInfo->IsOverlapping(target, "Anything") || (tile && tile->wallMaterial != wallMaterialType::None)) {
        // Nothing happens; only the tutorial, whose lesson hangs on this tool, says so.
        if (gc->levelType == "Tutorial" && agent->localPlayer) {
            use.play("CantDo");
            gc->tutorial->WallBypasserBlocked();
        }
        return;
    }
    // Played at the old place, so it has to come before the teleport; the same effect follows at
    // the new place.
    gc->spawnerMain->SpawnParticleEffect("Spawn", agent->tr->position());
    agent->Teleport(Vec3(target, agent->tr->position().z), false, true);
    if (agent->rigidBody2D) {
        // Stops the motion from before the jump, which would otherwise carry the user on from the
        // landing point.
        agent->rigidBody2D->setVelocity({});
    }
    const Ref<StatusEffects> effects = agent->statusEffects;
    // The stronger trait is tested first, so an agent with both gets 80 and not 40.
    const int luck = effects->hasTrait("ThiefToolsMayNotSubtract2")  ? 80
                     : effects->hasTrait("ThiefToolsMayNotSubtract") ? 40
                                                                     : 0;
    // A successful roll keeps the item. Without either trait no roll is made and the item is
    // always used up.
    if (luck == 0 || !gc->percentChance(agent->DetermineLuck(luck, "ThiefToolsMayNotSubtract", true))) {
        use.consumeOne();
    }
    gc->spawnerMain->SpawnParticleEffect("Spawn", agent->tr->position());
    use.play("Spawn");
    use.animate();
    // Runs after every successful use in the tutorial; no remaining count is checked here.
    if (gc->levelType == "Tutorial") {
        gc->tutorial->OutOfWallBypassers();
    }
}

// Takes the local players out of the level and then starts the next one. Input is blocked first,
// so nobody can act while vanished.
void WarpZoner(ItemUse& use) {
    gc->playerControl->SetCantPressGameplayButtons("All", 1, 0);
    const int players = gc->fourPlayerMode ? 4 : (gc->coopMode ? 2 : 1);
    for (int number = 1; number <= players; ++number) {
        // The first player is taken directly and the others by their isPlayer number. A missing
        // one is skipped and doesn't stop the warp.
        const Ref<Agent> player =
            number == 1 ? gc->playerAgent
                        : gc->playerAgentList.find([&](const Ref<Agent>& p) { return p && p->isPlayer == number; });
        if (!player) {
            continue;
        }
        gc->spawnerMain->SpawnParticleEffect("Spawn", player->tr->position());
        use.play("Spawn");
        player->statusEffects->Disappear();
        // Also keeps BodyVanisher from taking the vanished player for a corpse.
        player->fakeDead = true;
    }
    use.consumeOne();
    use.animate();
    gc->loadLevel->start(gc->loadLevel->NextLevelDelayed(), "NextLevelDelayed");
}

void Necronomicon(ItemUse& use) {
    // Asked once for the whole group of four, before anything is spent.
    if (!use.agent->CanHaveMoreFollowers(true)) {
        return;
    }
    Ref<ObjectReal> gravestone;
    float nearest = 9999;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->objectName() == "Gravestone") {
            const float d = distance(object->curPosition, use.agent->curPosition);
            if (d < nearest) {
                nearest = d;
                gravestone = object;
            }
        }
    }
    // The nearest gravestone has to be less than 6 units away; at exactly 6 the use is refused.
    if (!gravestone || nearest >= 6) {
        use.refuse("CantUseNecronomicon");
        return;
    }
    use.consumeOne();
    for (int i = 0; i < 4; ++i) {
        // The zombies rise around the gravestone, not around the user, between 1.28 and 2.56 units
        // from it.
        const Vec2 position = gc->tileInfo->FindLocationNearLocation(gravestone->curPosition, use.agent, 1.28f, 2.56f,
                                                                     {.accountForObstacles = true});
        gc->spawnerMain->SpawnAgent(position, use.agent, "Zombie",
                                    {.spawnType = "Necronomicon", .cameFromAgent = use.agent});
    }
    use.animate();
    use.play("UseNecronomicon");
}

void FriendPhone(ItemUse& use) {
    if (!use.agent->CanHaveMoreFollowers(true)) {
        return;
    }
    use.consumeOne();
    // In a filled mech the user's own name isn't used; the agent recorded as sitting inside
    // decides what kind of friends arrive.
    const std::string type =
        use.agent->mechFilled ? use.agent->statusEffects->agentInMech : std::string(use.agent->agentName());
    for (int i = 0; i < 2; ++i) {
        const Vec2 position = gc->tileInfo->FindLocationNearLocation(use.agent->tr->position(), use.agent, 0.32f, 0.96f,
                                                                     {.accountForObstacles = true});
        gc->spawnerMain->SpawnAgent(position, use.agent, type,
                                    {.spawnType = "FriendPhone", .cameFromAgent = use.agent});
    }
    use.animate();
}

void BodyVanisher(ItemUse& use) {
    Ref<Agent> body;
    // Doubles as the reach: only a body nearer than 0.64 can replace it, and each hit tightens the
    // limit, so the closest one wins.
    float nearest = 0.64f;
    for (const Ref<Agent> other : gc->agentList) {
        // Bodies that have already vanished, fallen into a hole or only appear dead are left out,
        // so the item isn't spent on them.
        if (!other || !other->dead() || other->disappeared() || other->fellInHole() || other->fakeDead) {
            continue;
        }
        const float d = distance(other->tr->position(), use.agent->tr->position());
        if (d < nearest) {
            nearest = d;
            body = other;
        }
    }
    // With no body in reach nothing is said and nothing is used up.
    if (!body) {
        return;
    }
    if (ItemUse::onServer()) {
        body->statusEffects->Disappear();
        body->bodyVanished = true;
        gc->spawnerMain->SpawnStateIndicator(body, "NoAnim");
        gc->spawnerMain->SpawnParticleEffect("Spawn", body->tr->position());
        if (gc->multiplayerMode) {
            body->objectMult->Disappear();
        }
        use.play("SpawnOnClients");
    } else {
        use.askServer();
    }
    if (use.localPlayer()) {
        use.consumeOne();
        use.animate();
    }
}

// Everything happens on the server; the client only asks. The lighter is never used up here.
void CigaretteLighter(ItemUse& use) {
    if (!ItemUse::onServer()) {
        use.askServer();
        return;
    }
    const Vec2 at = use.agent->tr->position();
    bool caught = false;
    // The outer ring is tried first, the inner one only if the outer lit nothing. All eight points
    // of a ring are tried, so several patches can catch at once.
    for (const float d : {0.96f, 0.48f}) {
        const Vec2 points[] = {{at.x, at.y + d},     {at.x, at.y - d},     {at.x + d, at.y},     {at.x - d, at.y},
                               {at.x + d, at.y + d}, {at.x + d, at.y - d}, {at.x - d, at.y + d}, {at.x - d, at.y - d}};
        for (const Vec2 point : points) {
            // Sight is tested first, so oil the user has no clear line to isn't lit.
            if (use.agent->movement->HasLOSPosition360(Vec3(point, 0)) &&
                gc->tileInfo->FireSpreadOil(gc->tileInfo->GetTileData(point), use.agent)) {
                caught = true;
            }
        }
        if (caught) {
            break;
        }
    }
    if (!caught) {
        use.refuse("CantUseCigaretteLighter");
        return;
    }
    // Noise and ownership check follow only once something burns; a failed try stays unnoticed.
    gc->spawnerMain->SpawnNoise(use.agent->tr->position(), 0, {}, "", {.searchAgentSource = use.agent});
    gc->OwnCheckPosition(use.agent, at, 0);
    use.play("UseCigaretteLighter");
}

// For users with the healing trait the oil is medicine and nothing is spilled. For all others it
// is poured on the floor, by the server, while the user's own machine counts the ammunition.
void OilContainer(ItemUse& use) {
    const Ref<Agent> agent = use.agent;
    InvItem& can = *use.item;
    if (agent->statusEffects->hasTrait("OilRestoresHealth")) {
        const bool more = agent->statusEffects->hasTrait("OilRestoresMoreHealth") || superSpecial(*agent);
        const float perUnit = more ? 3.0f : 1.5f;
        const int missing = static_cast<int>(agent->healthMax - agent->health);
        // Rounded down to whole units: 50 missing health takes 33 units at 1.5 each, or 16 at 3.
        // With only 1 missing the result is 0, and the use is refused as if health were full.
        const int needed = static_cast<int>(static_cast<float>(missing) / perUnit);
        if (needed < 1) {
            use.refuse("HealthFullCantUseItem");
            return;
        }
        if (can.invItemCount == 0) {
            return;
        }
        // With 40 units and 33 needed, 7 stay in the can. With exactly 33 the other branch runs,
        // gives 49.5 health and empties it.
        if (can.invItemCount > needed) {
            agent->statusEffects->ChangeHealth(agent->healthMax);
            can.invItemCount -= needed;
        } else {
            agent->statusEffects->ChangeHealth(perUnit * static_cast<float>(can.invItemCount));
            can.invItemCount = 0;
        }
        use.play("OilChangeHealth");
        return;
    }
    if (!ItemUse::onServer()) {
        use.askServer();
    } else {
        // When the server can't spill here it stops before the noise and the ammunition, so a host
        // pays nothing for a failed pour.
        if (!gc->tileInfo->SpillLiquid(agent->tr->position(), "Oil", false)) {
            return;
        }
        gc->spawnerMain->SpawnNoise(agent->tr->position(), 0, {}, "", {.searchAgentSource = agent});
        gc->OwnCheckPosition(agent, agent->tr->position(), 0);
        // There is new oil on the floor, so fires that had already spread to oil are marked as not
        // having done so.
        for (const Ref<Fire> fire : gc->firesList) {
            if (fire) {
                fire->hasSpreadOil = false;
            }
        }
    }
    if (use.localPlayer()) {
        if (!gc->hasChallenge("InfiniteAmmo")) {
            agent->gun->SubtractBullets(1, use.item);
        }
        agent->mainGUI->invInterface->DirtySlots();
        use.play("PourOil");
        // An empty can is swapped for the fist, so the user isn't left holding it.
        if (can.invItemCount < 1) {
            agent->inventory->EquipWeapon(agent->inventory->fist);
        }
    }
    if (gc->multiplayerMode && ItemUse::onServer()) {
        agent->objectMult->RpcAgentSpillOil(agent->tr->position());
    }
}

// A client runs the same checks as the server before it asks, so refusals are shown at once and
// only the user's own machine speaks them.
void BooUrn(ItemUse& use) {
    const Vec2 at = use.agent->tr->position();
    if (!gc->tileInfo->IsIndoors(at)) {
        if (use.localPlayer()) {
            use.refuse("CantUseBooUrn");
        }
        return;
    }
    const Shared<TileData> tile = gc->tileInfo->GetTileData(at);
    // A position without a tile falls back to chunk 0.
    const int chunkID = tile ? tile->chunkID : 0;
    const Ref<ObjectReal> anchor = hauntingAnchor(chunkID);
    // Tested before the missing anchor, so a place that is already haunted gets its own message
    // and not just the sound.
    if (ghostHaunts(chunkID)) {
        if (use.localPlayer()) {
            use.refuse("CantUseBooUrn2");
        }
        return;
    }
    if (!anchor) {
        if (use.localPlayer()) {
            use.play("CantDo");
        }
        return;
    }
    if (ItemUse::onServer()) {
        spawnGhosts(use, chunkID, anchor);
    } else {
        use.askServer();
    }
    if (use.localPlayer()) {
        use.consumeOne();
        use.animate();
        use.play("UseBooUrn");
    }
}

// Goes through the reasons for refusal in a fixed order and then sends for a courier. The app
// itself is never used up here.
void DeliveryApp(ItemUse& use) {
    const Ref<Agent> agent = use.agent;
    const bool delivering = agent->statusEffects->hasStatusEffect("DeliverPackage");
    if (agent->deliveriesMade >= 6) {
        use.refuse("DeliveriesDone");
        return;
    }
    // Deliveries were begun but the package effect is gone, so this agent can't start again even
    // with fewer than six made.
    if (agent->startedDeliveries && !delivering) {
        use.refuse("DeliveriesDone2");
        return;
    }
    const auto refuseSoundFirst = [&](std::string key) {
        use.play("CantDo");
        agent->SayDialogue(std::move(key));
    };
    if (!agent->inventory->hasEmptySlot()) {
        refuseSoundFirst("InventoryFull");
        return;
    }
    // Only the first machine in the list is looked at; if that one is destroyed, no other is
    // tried.
    const Ref<ObjectReal> machine = gc->objectRealList.find(
        [](const Ref<ObjectReal>& object) { return object && object->objectName() == "ATMMachine"; });
    const Ref<ATMMachine> atm = machine ? machine.as<ATMMachine>() : Ref<ATMMachine>();
    if (!atm || atm->destroyed()) {
        refuseSoundFirst("NoDeliveryATMDestroyed");
        return;
    }
    if (!atm->functional()) {
        refuseSoundFirst("NoDeliveryATMBusted");
        return;
    }
    // The machine is already waiting for a package. The user's own effect tells whether it is
    // theirs or another player's.
    if (atm->readyForDelivery()) {
        refuseSoundFirst(delivering ? "NoDeliveryATMReady" : "OtherPlayerDelivering");
        return;
    }
    // If no courier is found the use ends without a word.
    if (const Ref<Agent> courier = atm->FindDeliveryAgent(agent, true, false)) {
        courier->pathfindingAI->FindPathDist(agent->tr->position(), agent, "AtATM", 0, false);
    }
}

// Works as a switch: outside a body it acts like pressing the special ability, inside one it
// starts leaving the body.
void Depossessor(ItemUse& use) {
    const Ref<StatusEffects> effects = use.agent->statusEffects;
    if (!use.agent->possessing) {
        effects->PressedSpecialAbility();
        return;
    }
    // Ignored without any message, so the same press can't take a user in and straight out again.
    if (effects->recentlyPossessed) {
        return;
    }
    // The server starts it and then announces it; a client only sends the request, under a
    // different name, and changes nothing itself.
    if (ItemUse::onServer()) {
        effects->DepossessStart(use.item, false);
        use.agent->objectMult->SpecialAbility("Depossess", {});
    } else {
        use.agent->objectMult->SpecialAbility("DepossessStart", {});
    }
}

void SlaveHelmetRemover(ItemUse& use) {
    const Ref<Agent> agent = use.agent;
    // The helmet has to be on the head; one that is only carried doesn't count.
    const Shared<InvItem> head = agent->inventory->equippedArmorHead;
    if (!head || head->invItemName != "SlaveHelmet") {
        use.refuse("CantRemoveSlaveHelmet");
        return;
    }
    if (agent->slaveOwners.empty()) {
        agent->SayDialogue("CantRemoveSlaveHelmet2");
        return;
    }
    // Needs the owner list, so it has to run before the list is cleared. The relationship turns
    // hateful both ways, but only the owner's hate value is set.
    for (const Ref<Agent> owner : agent->slaveOwners) {
        turnHateful(owner, agent);
        agent->relationships->SetRel(owner, "Hateful");
    }
    agent->agentInteractions->FreeSlave(agent);
    agent->inventory->DestroyItem(agent->inventory->FindItem("SlaveHelmet"));
    agent->ClearSlaveOwners();
    sendSlaveOwners(agent);
}

// Looks first for the helmet tied to this remote lying in the world and only then for slaves who
// have one. Who pays, and where, depends on whether the user is a slave owner and on which machine
// runs this.
void SlaveHelmetRemote(ItemUse& use) {
    const Ref<Agent> agent = use.agent;
    InvItem& remote = *use.item;
    // An owner's remote stays in the inventory at zero. As nothing is set off, nothing is reported
    // to security either.
    if (remote.invItemCount == 0 && use.localPlayer()) {
        agent->SayDialogue("NeedsRecharge");
        use.play("CantDo");
        use.reportToSecurity = false;
        return;
    }
    const bool owner = isSlaveOwner(*agent);
    if (!ItemUse::onServer()) {
        use.askServer();
        // A user who isn't an owner pays on their own machine at once. An owner's count is left
        // alone here, because the server lowers it after a success.
        if (!owner) {
            use.consumeOne();
        }
        use.reportToSecurity = false;
        return;
    }
    // Covers only the host's own use; a client who isn't an owner has already paid on their own
    // machine.
    if (use.localPlayer() && !owner) {
        use.consumeOne();
    }
    const int code = remote.tiedToItemCode;
    Ref<Item> tiedHelmet;
    // Zero means the remote is tied to no helmet. Without this test it would match any world item
    // whose code is zero as well.
    if (code != 0) {
        for (const auto& [netID, worldItem] : gc->itemDic) {
            if (worldItem && worldItem->invItem && worldItem->invItem->tiedToItemCode == code) {
                tiedHelmet = worldItem;
                break;
            }
        }
    }
    // A tied helmet in the world takes precedence: it alone explodes, and no slave's helmet is
    // touched.
    if (tiedHelmet) {
        gc->spawnerMain->SpawnExplosion(agent, tiedHelmet->tr->position(), helmetExplosionType(*agent),
                                        {.immediateHit = true, .mustSpawnOnClients = true});
        tiedHelmet->DestroyMe(true);
    } else if (!detonateWornHelmets(use)) {
        use.play("CantDo");
        return;
    }
    if (!owner) {
        return;
    }
    if (use.localPlayer()) {
        // The last charge is taken by hand so that the remote stays at zero. From 2 consumeOne
        // leaves 1, and the next success leaves 0, after which a recharge is asked for.
        if (remote.invItemCount == 1) {
            remote.invItemCount = 0;
        } else {
            use.consumeOne();
        }
    } else {
        // The owner is on another machine, which didn't lower the count when it asked, so it is
        // told to do so now.
        agent->objectMult->RpcSubtractFromItemCount("SlaveHelmetRemote", 1);
    }
}

}  // namespace gorvanth::gadget_use
