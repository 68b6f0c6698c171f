// The preparations that a floor's feeling makes while the floor is built.
#include "agents/agent.h"
#include "agents/ai/interest.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "hud/quests/quest_marker.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/content/level_data.h"
#include "level/level_feelings.h"
#include "level/load_level.h"
#include "level/population/scatter.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "quests/quests.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

/// Rioters and zombies keep this far from the player.
constexpr float kCrowdAwayFromPlayer = 20;
constexpr float kCrowdClearance = 0.32f;
/// Tries for each rioter's or zombie's spot; the last one drawn is used when none is far enough.
constexpr int kCrowdTries = 300;

Vec2 position(const Ref<Agent>& agent) {
    return agent->tr->position().xy();
}

// A position without tile data counts as outside the prison.
bool onPrisonTile(const Ref<Agent>& agent) {
    const auto tile = gc->tileInfo->GetTileData(position(agent));
    return tile && tile->prison > 0;
}

bool poolOrParkFloor(const Ref<Agent>& agent) {
    const auto tile = gc->tileInfo->GetTileData(position(agent));
    if (!tile) {
        return false;
    }
    const auto parkOrPool = [](floorMaterialType material) {
        return material == floorMaterialType::Pool || material == floorMaterialType::CityParkFloor;
    };
    // Either of the two material fields is enough to count.
    return parkOrPool(tile->floorMaterial) || parkOrPool(tile->floorMaterial3);
}

bool isPlayerAgent(const Ref<Agent>& agent) {
    return agent->isPlayer > 0;
}

// Clears the streets, makes owners guard their property more strictly, settles them with the
// visitors indoors, and has the outer doors locked.
void setUpLockdown(LevelFeelings& feelings) {
    gc->policeLockdown = true;
    feelings.RemoveOutdoorAgents("Lockdown");
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> owner = gc->agentList[i];
        if (owner->ownerID < 1) {
            continue;
        }
        // Only an unset value is raised; an owner that already protects its property keeps its own
        // setting.
        if (owner->oma->modProtectsProperty() == 0) {
            owner->oma->setModProtectsProperty(2);
        }
        if (owner->modVigilant == 1) {
            owner->modVigilant = 2;
        }
        for (int j = 0; j < gc->agentList.size(); ++j) {
            const Ref<Agent> other = gc->agentList[j];
            // Leaves the agents without an owner number who are indoors in the owner's chunk.
            if (other == owner || other->ownerID != 0 || other->startingChunk() != owner->startingChunk() ||
                !gc->tileInfo->IsIndoors(position(other))) {
                continue;
            }
            // Only the owner's view of the visitor changes, and only from Neutral or Annoyed, so
            // real enemies stay enemies.
            if (oneOf(owner->relationships->GetRel(other), {"Neutral", "Annoyed"})) {
                owner->relationships->SetRel(other, "Friendly");
            }
        }
    }
    // A separate pass after the owners, so that a cop who was given 2 above still ends at 1.
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        if (oneOf(agent->agentName(), {"Cop", "Cop2"})) {
            agent->oma->setModProtectsProperty(1);
        }
    }
    // LockDoors waits for loading to finish by itself, so it can be started this early.
    feelings.start(feelings.LockDoors(), "LockDoors");
}

void setUpZombies() {
    // The upper bound is left out, so this gives 25 to 35 zombies. A failed placement is not made
    // up for, and the floor then has fewer.
    const int count = rng::range(25, 36);
    const Scatter scatter{.radius = kCrowdClearance, .awayFromPlayer = kCrowdAwayFromPlayer, .tries = kCrowdTries};
    for (int i = 0; i < count; ++i) {
        const auto zombie = placeAgent(scatter.find(), "Zombie");
        if (!zombie) {
            continue;
        }
        zombie->lowerItemChance = true;
        if (zombie->nonQuestObjectMarker) {
            destroy(zombie->nonQuestObjectMarker->node());
        }
    }
}

// Places a single robot far from the player, relaxing the distance when the floor offers no such
// place.
void setUpKiller() {
    constexpr int kTries = 300;
    constexpr int kStrictTries = 100;
    Vec2 spot;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        spot = gc->tileInfo->FindRandLocationGeneral(kCrowdClearance);
        // Attempts 1 to 100 ask for a distance of 40; from attempt 101 on, 20 is enough. If none
        // passes, the last spot drawn is used.
        const float away = attempt <= kStrictTries ? 40 : 20;
        if (spot != kNowhere && distanceToPlayer(spot) >= away) {
            break;
        }
    }
    gc->spawnerMain->SpawnAgent(spot, {}, "Robot");
}

void setUpPlanetOfApes() {
    // Agents already on the floor choose their looks again by name; the gorilla is spawned after
    // this and is not touched by it.
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        const auto hitbox = agent->agentHitboxScript;
        hitbox->skinColor = hitbox->chooseSkinColor(agent->agentName());
        hitbox->hairType = hitbox->chooseHairType(agent->agentName());
        hitbox->hairColor = hitbox->chooseHairColor(agent->agentName(), true);
        hitbox->facialHairType = hitbox->chooseFacialHairType(agent->agentName());
    }
    const auto gorilla = gc->spawnerMain->SpawnAgent(Vec3(47.41f, 59.1f, 0), {}, "Gorilla");
    // Only the gorilla's own setup is skipped when the spawn fails.
    if (!gorilla) {
        return;
    }
    gorilla->movement->RotateToAngleTransform(270);
    gorilla->statusEffects->AddTrait("ActualGiant");
    gorilla->statusEffects->AddStatusEffect("Giant");
    gorilla->health = 1000;
    gorilla->healthMax = 1000;
    // Without speed and with an idle goal, the gorilla holds its place.
    gorilla->SetSpeed(0);
    gorilla->SetDefaultGoal("Idle");
    // A room server's own player hides out of play: the gorilla has no quarrel with it.
    for (const Ref<Agent> player : RoomServer::PlayersInPlay()) {
        gorilla->relationships->SetRelHate(player, Consts::defaultHate);
        // Each side keeps its own relationships, so the hatred is set in both directions.
        player->relationships->SetRelHate(gorilla, Consts::defaultHate);
    }
}

// One hostile player is enough, whatever the agent thinks of the others.
bool hostileToAPlayer(const Ref<Agent>& agent) {
    return gc->playerAgentList.any(
        [&](Ref<Agent> player) { return agent->relationships->GetRelCode(player) == relStatus::Hostile; });
}

// Whoever passes may be given a weapon and a secret hatred of the players, so quest agents,
// prisoners, gang members, enforcers and open enemies are kept out.
bool bountyCandidate(const Ref<Agent>& agent) {
    return !isPlayerAgent(agent) && !agent->QuestInvolvementFull() && agent->oma->modProtectsProperty() != 1 &&
           !onPrisonTile(agent) && !agent->ghost && agent->gang == 0 &&
           !oneOf(agent->agentName(), {"UpperCruster", "ButlerBot", "CopBot", "RobotPlayer", "Alien", "Slavemaster"}) &&
           !agent->enforcer && !agent->cantBeBountyHunter && !agent->arenaBattler && !hostileToAPlayer(agent);
}

/// A bodyguard's employers and their chunk-mates may not hunt the bodyguard.
void spareTheBodyguardsEmployers(List<Ref<Agent>>& candidates) {
    // The candidates stay as they are unless some player has the Bodyguard trait.
    if (!gc->playerAgentList.any([](Ref<Agent> player) { return player->statusEffects->hasTrait("Bodyguard"); })) {
        return;
    }
    // Walks from the end, so that removing an entry doesn't make the walk skip its neighbour.
    for (int i = candidates.size() - 1; i >= 0; --i) {
        const Ref<Agent> employer = candidates[i];
        if (!oneOf(employer->agentName(), {"Shopkeeper", "DrugDealer", "Bartender"})) {
            continue;
        }
        candidates.removeAt(i);
        // An employer in chunk 0 is taken out alone; nobody else is marked on its account.
        if (employer->startingChunk() == 0) {
            continue;
        }
        for (int j = 0; j < gc->agentList.size(); ++j) {
            const Ref<Agent> other = gc->agentList[j];
            // The owner number must match as well as the chunk, so others who share only the chunk
            // can still hunt.
            if (other->startingChunk() == employer->startingChunk() && other->ownerID == employer->ownerID) {
                other->cantBeBountyHunter = true;
            }
        }
    }
    // A second walk is needed, because the first may mark agents that it has already passed.
    for (int i = candidates.size() - 1; i >= 0; --i) {
        if (candidates[i]->cantBeBountyHunter) {
            candidates.removeAt(i);
        }
    }
}

void setUpBounty() {
    // The fraction is cut off: a size modifier of 0.7 gives 11.2, so 11 hunters.
    const int target = static_cast<int>(16 * gc->loadLevel->levelSizeModifier);
    List<Ref<Agent>> candidates;
    for (int i = 0; i < gc->agentList.size(); ++i) {
        if (bountyCandidate(gc->agentList[i])) {
            candidates.add(gc->agentList[i]);
        }
    }
    spareTheBodyguardsEmployers(candidates);
    // With fewer candidates than wanted, all of them become hunters; with none, the loop doesn't
    // run.
    const int hunters = std::min(target, candidates.size());
    for (int i = 0; i < hunters; ++i) {
        const int pick = rng::range(0, candidates.size());
        const Ref<Agent> hunter = candidates[pick];
        // Taken out of the list at once, so that nobody is picked twice.
        candidates.removeAt(pick);
        hunter->bountyHunter = true;
        // Muted only while the weapon is handed over; the sounds must be turned on again
        // afterwards, or later pickups stay silent.
        hunter->inventory->DontPlayPickupSounds(true);
        const auto weapon = hunter->inventory->AddRandWeapon();
        hunter->inventory->DontPlayPickupSounds(false);
        // Puts the fists in hand, so that the new weapon doesn't give the hunter away.
        hunter->inventory->EquipWeapon(hunter->inventory->fist, false);
        if (weapon && weapon->itemType == "WeaponProjectile") {
            hunter->bountyHunterProjectileWeapon = true;
        }
        for (int p = 0; p < gc->playerAgentList.size(); ++p) {
            hunter->relationships->SetSecretHate(gc->playerAgentList[p], true);
        }
    }
}

// Looks for a roomy spot at least 5 from the player, and gives up first the distance and then the
// clearance.
Vec2 mineSpot() {
    const auto far = [](Vec2 spot) { return spot != kNowhere && distanceToPlayer(spot) >= 5; };
    Vec2 spot;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        spot = gc->tileInfo->FindRandLocationGeneral(1.0f);
        if (far(spot)) {
            return spot;
        }
    }
    // Here spot holds the hundredth draw. If it is a real place, it is used although it is too
    // near, say at distance 3; the tries without clearance follow only when that draw found
    // nothing.
    if (spot != kNowhere) {
        return spot;
    }
    for (int attempt = 1; attempt <= 50; ++attempt) {
        spot = gc->tileInfo->FindRandLocationGeneral(0);
        if (far(spot)) {
            return spot;
        }
    }
    return spot;
}

void setUpMines() {
    const int drawn = rng::range(50, 60);
    // Drawn is 50 to 59. With a size modifier of 0.5, a draw of 55 gives 27.5, cut to 27 mines.
    const int count = static_cast<int>(static_cast<float>(drawn) * gc->loadLevel->levelSizeModifier);
    for (int i = 0; i < count; ++i) {
        gc->spawnerMain->spawnObjectReal(Vec3(mineSpot(), 0), {}, "Mine");
    }
}

}  // namespace

// Chooses the feeling and runs what it needs before play. DropBombs, Ooze and StatusEffectChange
// have no branch here, since StartAfterNotification does all their work.
void LevelFeelings::StartLevelFeelings() {
    guarded("Error in StartLevelFeelings", [&] {
        if (!chooseFeeling()) {
            return;
        }
        const std::string feeling = gc->levelFeeling;
        // Gives a setup its own label inside the outer guard, so that an error is reported under
        // the feeling's name.
        const auto step = [&](std::string_view name, auto&& setUp) {
            guarded(fmt::format("Error in StartLevelFeelings: {}", name), setUp);
        };
        if (feeling == "Lockdown") {
            step("Lockdown", [&] { setUpLockdown(*this); });
        } else if (feeling == "Riot") {
            Riot();
        } else if (feeling == "Zombies") {
            step("Zombies", setUpZombies);
        } else if (feeling == "Killer") {
            step("Killer", setUpKiller);
        } else if (feeling == "PlanetOfApes") {
            step("PlanetOfApes", setUpPlanetOfApes);
        } else if (feeling == "Bounty") {
            step("Bounty", setUpBounty);
        } else if (feeling == "HarmAtIntervals") {
            RemoveOutdoorAgents("HarmAtIntervals");
        } else if (feeling == "FindBombs") {
            // Here the feeling works through the quests; its countdown is started later by
            // StartAfterNotification.
            gc->quests->oneQuest = "FindBombs";
        } else if (feeling == "WarZone") {
            RemoveOutdoorAgents("WarZone");
        } else if (feeling == "Mines") {
            step("Mines", setUpMines);
        }
    });
}

// Takes away agents in the open and stops those who stay from being drawn outside. The only
// removal type treated differently is "Lockdown", which lets enforcers remain on the street.
void LevelFeelings::RemoveOutdoorAgents(std::string removalType) {
    const bool lockdown = removalType == "Lockdown";
    // The agents are gathered first and destroyed after the walk, so that agentList isn't changed
    // while it is being read.
    List<Ref<Agent>> leaving;
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        if (isPlayerAgent(agent)) {
            continue;
        }
        const bool outdoors = !agent->ghost && agent->agentName() != "Soldier" &&
                              !gc->tileInfo->IsIndoors(position(agent), false) && !(lockdown && agent->enforcer);
        // Pool and park floor count by themselves, even indoors, so the exceptions above for
        // ghosts, soldiers and enforcers don't help there.
        if (poolOrParkFloor(agent) || outdoors) {
            leaving.add(agent);
            continue;
        }
        // An agent who stays loses its interests in outdoor objects. The walk runs backwards
        // because entries are removed on the way.
        for (int k = agent->interests.size() - 1; k >= 0; --k) {
            const auto object = agent->interests[k]->playfieldObject;
            if (object && !gc->tileInfo->IsIndoors(object->tr->position().xy())) {
                agent->interests.removeAt(k);
            }
        }
    }
    for (int i = 0; i < leaving.size(); ++i) {
        leaving[i]->DestroyMe(true);
    }
}

}  // namespace gorvanth
