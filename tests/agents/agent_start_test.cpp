// Agents as they start on a floor.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/agent_hitbox.h"
#include "agents/catalogue/agent_types.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/furniture/bed.h"
#include "world/objects/operating_bar.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {
namespace {

// Follows agents from their spawn into a running floor. The first tests check what a player and a
// person own once started, that the catalogue's types can be spawned, and that the parts an agent
// holds are the ones in its body. The later ones change something, let game time run and read the
// result: health bars, ooze damage and the choice of a bed. Each test calls startInArena first, as
// spawning and the lists of the game controller need a running session.
TEST_F(GameTest, ASoldierStartsFloorOneArmedAndAwake) {
    const Ref<Agent> player = startInArena("Soldier");
    EXPECT_FLOAT_EQ(player->health, 100);
    EXPECT_FLOAT_EQ(player->healthMax, 100);
    const Shared<InvItem> grenades = player->inventory->FindItem("Grenade");
    ASSERT_TRUE(grenades);
    EXPECT_EQ(grenades->invItemCount, 5);
    EXPECT_TRUE(player->inventory->FindItem("MachineGun"));
    EXPECT_TRUE(player->brain->active);
    // Being awake takes more than the brain's own flag: the agent must also stand in the list that
    // is walked for fixed updates.
    EXPECT_TRUE(gc->agentFixedUpdateList.contains(player));
    EXPECT_TRUE(player->didStartReal);
    EXPECT_TRUE(player->operatingBar);
    EXPECT_EQ(player->justHitByAgent, gc->dummyAgent);
    // The reference points to the dummy agent even when nobody has struck, so whether there was an
    // attacker has to be read from this flag.
    EXPECT_FALSE(player->hasJustHitByAgent);
}

TEST_F(GameTest, APersonStartsWithAHealthBarAndThinks) {
    startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    EXPECT_TRUE(npc->didStartReal);
    EXPECT_TRUE(npc->agentHealthBar);
    EXPECT_TRUE(npc->brain->active);
    EXPECT_TRUE(gc->activeBrainAgentList.contains(npc));
    EXPECT_FALSE(npc->description.empty());
    // Switching the brain off must leave the agent in neither list, or it would go on being
    // updated.
    npc->SetBrainActive(false);
    EXPECT_FALSE(gc->activeBrainAgentList.contains(npc));
    EXPECT_FALSE(gc->agentFixedUpdateList.contains(npc));
}

TEST_F(GameTest, EveryAgentTypeSpawnsAndStartsAsAPerson) {
    startInArena("Soldier");
    int spawned = 0;
    for (const AgentType& type : agentTypes()) {
        // This type is neither spawned nor counted, as the checks below are about people.
        if (type.name == "ObjectAgent") {
            continue;
        }
        // The places run from x = -4 to 4 and then repeat: the first type stands at -4, the ninth
        // at 4 and the tenth at -4 again, all at y = 5.
        const Ref<Agent> agent = spawnAgent(std::string(type.name), at(static_cast<float>(spawned % 9 - 4), 5));
        ASSERT_TRUE(agent) << type.name;
        EXPECT_TRUE(agent->didStartReal) << type.name;
        EXPECT_EQ(agent->agentName(), type.name);
        EXPECT_GT(agent->healthMax, 0) << type.name;
        // Removed within its own round, because its place comes up again nine types later.
        agent->DestroyMe(true);
        ++spawned;
    }
    // A few frames after so many removals give anything that still holds on to a removed agent the
    // chance to show itself.
    runFrames(3);
    // A short or empty catalogue would let the loop pass with little or nothing checked, so at
    // least 41 types must have gone through it.
    EXPECT_GT(spawned, 40);
}

// The template hands over the parts deep in the body, and each body layer's highlight twin is matched by name in
// place: both must be what a search of the whole body finds.
TEST_F(GameTest, AnAgentTakesTheSamePartsAsASearchOfItsBodyFinds) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Cop", at(3));
    // A player and a person are both looked at, since each must hold the parts of its own body and
    // not those of another agent.
    for (const Ref<Agent> agent : {player, npc}) {
        const Ref<Node> root = agent->node();
        ASSERT_TRUE(agent->gun);
        // Inactive nodes are searched too, as a part that is switched off at this moment would
        // otherwise be missed.
        EXPECT_EQ(agent->gun, root->getInChildren<Gun>(Inactive::Include));
        ASSERT_TRUE(agent->melee);
        EXPECT_EQ(agent->melee, root->getInChildren<Melee>(Inactive::Include));
        ASSERT_TRUE(agent->wallDestroyDetector);
        EXPECT_EQ(agent->wallDestroyDetector, root->getInChildren<WallDestroyDetector>(Inactive::Include));

        const AgentHitbox& body = *agent->agentHitboxScript;
        // A plain layer, a leg with its footwear added after the twin, a hand holding an item, a whole-body layer and
        // the weapons' arms.
        using SpriteAndTwin = std::pair<Ref<SpriteRenderer>, Ref<SpriteRenderer>>;
        for (const auto& [sprite, twin] : List<SpriteAndTwin>{{body.hair, body.hairH},
                                                              {body.leg1, body.leg1H},
                                                              {body.arm2, body.arm2H},
                                                              {body.footwear2WB, body.footwear2WBH},
                                                              {body.gunArm1, body.gunArm1H},
                                                              {body.meleeWeapon, body.meleeWeaponH}}) {
            const Ref<Node> layer = sprite->node();
            // A twin sits below its layer under the layer's name with an H added, so a layer
            // called Arm would need an ArmH. Renaming one without the other breaks the match.
            EXPECT_EQ(twin->node(), layer->find(layer->name + "H")) << layer->name;
        }
    }
}

TEST_F(GameTest, AnAgentFindsEveryComponentAndEveryPartOfItsBody) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> agent = spawnAgent("Slum", at(3));
    for (const Ref<Agent>& who : {player, agent}) {
        const Agent& a = *who;
        // Each reference is reduced to found or not found next to its name, so that a failure can
        // say which part is absent. A new part has to be added here by hand to be covered.
        const std::pair<const char*, bool> parts[] = {
            {"statusEffects", bool(a.statusEffects)},
            {"relationships", bool(a.relationships)},
            {"inventory", bool(a.inventory)},
            {"movement", bool(a.movement)},
            {"skillPoints", bool(a.skillPoints)},
            {"brain", bool(a.brain)},
            {"brainUpdate", bool(a.brainUpdate)},
            {"goalDetails", bool(a.goalDetails)},
            {"pathfindingAI", bool(a.pathfindingAI)},
            {"combat", bool(a.combat)},
            {"gun", bool(a.gun)},
            {"melee", bool(a.melee)},
            {"agentSecurityBeams", bool(a.agentSecurityBeams)},
            {"networkVisibility2", bool(a.networkVisibility2)},
            {"rigidBody2D", bool(a.rigidBody2D)},
            {"agentCollider", bool(a.agentCollider)},
            {"myCollider2D", bool(a.myCollider2D)},
            {"pathSeeker", bool(a.pathSeeker)},
            {"interactionHelper", bool(a.interactionHelper)},
            {"objectMult", bool(a.objectMult)},
            {"agentHitboxScript", bool(a.agentHitboxScript)},
            {"agentSpriteContainer", bool(a.agentSpriteContainer)},
            {"agentHitboxGo", bool(a.agentHitboxGo)},
            {"agentSpriteTransform", bool(a.agentSpriteTransform)},
            {"agentHeadTransform", bool(a.agentHeadTransform)},
            {"agentHeadTransformWB", bool(a.agentHeadTransformWB)},
            {"agentSpriteAnimator", bool(a.agentSpriteAnimator)},
            {"wholeBody", bool(a.wholeBody)},
            {"agentColliderNormalGo", bool(a.agentColliderNormalGo)},
            {"agentColliderDeadGo", bool(a.agentColliderDeadGo)},
            {"agentColliderNormal", bool(a.agentColliderNormal)},
            {"agentColliderDead", bool(a.agentColliderDead)},
            {"agentColliderNormalRb", bool(a.agentColliderNormalRb)},
            {"agentColliderDeadRb", bool(a.agentColliderDeadRb)},
            {"agentMouseBoxTr", bool(a.agentMouseBoxTr)},
            {"agentMouseBoxNormal", bool(a.agentMouseBoxNormal)},
            {"agentMouseBoxDead", bool(a.agentMouseBoxDead)},
            {"agentMouseBoxNormalRb", bool(a.agentMouseBoxNormalRb)},
            {"agentMouseBoxDeadRb", bool(a.agentMouseBoxDeadRb)},
            {"agentItemCollider", bool(a.agentItemCollider)},
            {"agentItemColliderRb", bool(a.agentItemColliderRb)},
            {"agentItemColliderTr", bool(a.agentItemColliderTr)},
            {"dangerDetector", bool(a.dangerDetector)},
            {"wallDestroyDetector", bool(a.wallDestroyDetector)},
            {"wallDestroyDetectorCollider", bool(a.wallDestroyDetectorCollider)},
            {"veskLight", bool(a.veskLight)},
            {"depthMask", bool(a.depthMask)},
            {"agentHelperTr", bool(a.agentHelperTr)},
            {"playerIdentifier", bool(a.playerIdentifier)},
            {"playerIdentifierTr", bool(a.playerIdentifierTr)},
        };
        for (const auto& [name, found] : parts) {
            // An expectation and not an assertion, so one run reports every absent part of both
            // agents.
            EXPECT_TRUE(found) << a.debugName() << " has no " << name;
        }
    }
    EXPECT_TRUE(agent->agentHealthBar) << "everyone but a local player has a floating health bar";
    EXPECT_FALSE(player->agentHealthBar);
}

TEST_F(GameTest, AHurtPersonShowsItsHealthBarForFiveSeconds) {
    startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    runFor(1.5s);  // past the grace after a spawn, in which no bar shows
    npc->statusEffects->ChangeHealth(-5);
    runFrames(2);
    EXPECT_TRUE(npc->agentHealthBar->isActive);
    // The two waits bracket the five seconds: the bar must still show about 4.5 seconds after the
    // wound and be gone after about 5.5.
    runFor(4.5s);
    EXPECT_TRUE(npc->agentHealthBar->isActive);
    runFor(1s);
    EXPECT_FALSE(npc->agentHealthBar->isActive);
}

TEST_F(GameTest, AHurtPersonWhoFightsKeepsItsHealthBarPastFiveSeconds) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Worker", at(3));
    runFor(1.5s);
    npc->node()->setRotation(180);
    // Hatred of the player gives the person a reason to fight; the wait below confirms that it
    // does, and does not take it for granted.
    npc->relationships->SetRelHate(player, 10);
    npc->statusEffects->ChangeHealth(-5);
    // Fleeing counts as being in a fight just as battling does. If neither goal comes up within
    // three seconds, the test stops and prints the goal it found.
    ASSERT_TRUE(runUntil([&] { return oneOf(npc->mostRecentGoal, {"Battle", "Flee"}); }, 3s))
        << npc->mostRecentGoal << " " << static_cast<int>(npc->mostRecentGoalCode);
    // Six seconds is past the point at which the bar of a person at peace has gone.
    runFor(6s);
    ASSERT_FALSE(npc->dead());
    // The person must be alive and still in the fight, or the bar would say nothing about
    // fighting.
    ASSERT_TRUE(oneOf(npc->mostRecentGoal, {"Battle", "Flee"})) << npc->mostRecentGoal;
    EXPECT_TRUE(npc->agentHealthBar->isActive);
}

TEST_F(GameTest, OozeUnderfootCostsThreeHealthASecond) {
    const Ref<Agent> player = startInArena("Soldier");
    const float before = player->health;
    // Only the tile under the player at this moment is marked, so the player has to stay on it for
    // the whole wait.
    gc->tileInfo->GetTileData(player->tr->position().xy())->spillOoze = true;
    // The loss comes in whole steps: at three a second a smooth loss would be 6.15 after 2.05
    // seconds, yet exactly 6 is expected. The extra 0.05 leaves room for the step due at two
    // seconds.
    runFor(2.05s);
    EXPECT_FLOAT_EQ(player->health, before - 6);
    // The cause is noted along with the damage, while the player is still alive.
    EXPECT_EQ(player->deathMethod, "Ooze");
}

TEST_F(GameTest, APersonOfAChunkSleepsInTheBedBesideItAndOnlyThere) {
    startInArena();
    struct Case {
        int chunk;
        float tilesFromBed;
        bool sleeps;
    };
    // The first row meets both conditions, a chunk other than 0 and a bed at hand. Each of the
    // others breaks just one: no chunk with the bed right there, then a chunk with the bed three
    // tiles away.
    const Case cases[] = {{1, 0, true}, {0, 0, false}, {1, 3, false}};
    float east = -9;
    for (const Case& c : cases) {
        const Ref<ObjectReal> bed = spawnObject("Bed", at(east));
        const Ref<Agent> sleeper = spawnAgent("Slum", at(east + c.tilesFromBed, 0));
        ASSERT_TRUE(bed && sleeper);
        sleeper->setStartingChunk(c.chunk);
        // The goal is cleared before the search, so a "Sleep" found afterwards must come from the
        // search.
        sleeper->SetDefaultGoal("None");
        // The search is handed to start as a routine, so its outcome is read only after the frames
        // below.
        sleeper->start(sleeper->SetBedAndChair());
        runFrames(2);
        // Comparing with the row's flag covers both directions: a sleeper has this bed and the
        // goal to sleep, or has neither.
        EXPECT_EQ(sleeper->chosenBed == bed.as<Bed>(), c.sleeps) << c.chunk << " " << c.tilesFromBed;
        EXPECT_EQ(sleeper->defaultGoal == "Sleep", c.sleeps) << c.chunk << " " << c.tilesFromBed;
        // Keeps beds of earlier rows out of reach. They stand at -9, -1 and 7, so the last
        // sleeper, at 10, is 3 tiles from its own bed and 11 from the one before.
        east += 8;
    }
}

}  // namespace
}  // namespace gorvanth
