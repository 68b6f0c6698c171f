// What becomes of a guest's player and of the floor's things between real processes: a host that is the game in a
// process of its own, a guest in this process, and where it matters a second guest in a process of its own.
#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/input/input.h"
#include "hud/quests/quest_notification.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/host_process_fixture.h"
#include "net/object_mult.h"
#include "support/lan_host_test.h"
#include "support/wall_clock.h"
#include "weapons/gun.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_button.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class AgentStateProcess : public HostProcessTest {};

int timesIn(const nlohmann::json& list, const std::string& name) {
    int found = 0;
    for (const nlohmann::json& entry : list) {
        found += entry == name;
    }
    return found;
}

TEST_F(AgentStateProcess, ATraitThatTheGuestsPlayerGainsShowsOnceOnTheHostAndOnceAtHome) {
    ASSERT_FALSE(me->statusEffects->hasTrait("MedicalProfessional"));
    me->statusEffects->AddTrait("MedicalProfessional");
    runFor(2s);
    int own = 0;
    for (const Shared<Trait> trait : me->statusEffects->TraitList) {
        own += trait && trait->traitName == "MedicalProfessional";
    }
    EXPECT_EQ(own, 1) << "the echo does not give the sender the trait twice";
    const nlohmann::json there = agentOn(hostReport(), me->objectNetID);
    ASSERT_FALSE(there.is_null());
    EXPECT_EQ(timesIn(there["traits"], "MedicalProfessional"), 1) << there["traits"];
}

TEST_F(AgentStateProcess, AGuestsPlayerWhoDiesSpillsItsItemsOnTheHostAndComesBackAsAGhost) {
    me->inventory->DestroyAllItems();
    for (const char* item : {"Banana", "Beer", "Cigarettes", "Wrench", "Knife", "Fud"}) {
        give(me, item);
    }
    runFor(0.5s);
    me->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runFramesUntil([&] { return me->dead(); }, wallClockLimit(5s)));
    ASSERT_TRUE(runFramesUntil([&] { return me->ghost; }, wallClockLimit(10s)));
    runFor(1s);

    const nlohmann::json host = hostReport();
    const nlohmann::json there = agentOn(host, me->objectNetID);
    ASSERT_FALSE(there.is_null());
    EXPECT_TRUE(there["ghost"].get<bool>());
    EXPECT_EQ(there["layer"], 17);
    EXPECT_EQ(timesIn(there["effects"], "Ghost"), 1) << there["effects"];
    int spilled = 0;
    for (const nlohmann::json& item : host["guest"]["items"]) {
        spilled += item["dontStealFromGround"].get<bool>();
    }
    EXPECT_EQ(spilled, 6) << host["guest"]["items"];
    const std::string log = games.log("host");
    EXPECT_TRUE(contains(log, "CmdSetupDeath")) << log;
    EXPECT_EQ(host["errors"], 0);
}

/// The closed door nearest to this guest's player that nobody has locked.
Ref<Door> nearestClosedDoor(const Ref<Agent>& player) {
    Ref<Door> nearest;
    float best = 1e9F;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        const Ref<Door> door = object ? object.as<Door>() : Ref<Door>();
        if (!door || door->open() || door->locked() || door->destroyed() || door->objectNetID == 0) {
            continue;
        }
        const float away = distance(door->curPosition, player->curPosition);
        if (away < best) {
            best = away;
            nearest = door;
        }
    }
    return nearest;
}

TEST_F(AgentStateProcess, ADoorThatAGuestOpensStandsOpenOnTheHostAndOnTheOtherGuest) {
    startWatcher("Bo");
    ASSERT_TRUE(runFramesUntil([] { return gc->playerAgentList.size() >= 3; }, wallClockLimit(60s)));
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Bo"), "LoadLevel.Fade"); }, wallClockLimit(60s)));
    const Ref<Door> door = nearestClosedDoor(me);
    ASSERT_TRUE(door);
    place(me, door->curPosition + Vec2(0, -0.7F));
    runFor(0.3s);
    door->OpenDoor(me, false);
    ASSERT_TRUE(runFramesUntil([&] { return door->open(); }, wallClockLimit(5s)));
    runFor(1s);

    // The other guest reports first: a guest whose host has gone is back at the title at once.
    const nlohmann::json onBo = objectOn(reportOf("Bo"), door->objectNetID);
    const nlohmann::json onHost = objectOn(hostReport(), door->objectNetID);
    ASSERT_FALSE(onHost.is_null());
    ASSERT_FALSE(onBo.is_null());
    EXPECT_TRUE(onHost["open"].get<bool>());
    EXPECT_TRUE(onBo["open"].get<bool>());
}

TEST_F(AgentStateProcess, AForgedUseOfAnItemTheGuestLacksDoesNothingOnTheHost) {
    ASSERT_FALSE(me->inventory->HasItem("ResurrectionShampoo"));
    me->objectMult->CmdClientUseItem(0, "ResurrectionShampoo");
    runFor(2s);
    const nlohmann::json host = hostReport();
    const nlohmann::json there = agentOn(host, me->objectNetID);
    ASSERT_FALSE(there.is_null());
    EXPECT_EQ(timesIn(there["effects"], "Resurrection"), 0) << there["effects"];
    EXPECT_TRUE(contains(games.log("host"), "CmdClientUseItem refused: the server does not use ResurrectionShampoo"));
    EXPECT_EQ(host["errors"], 0);
}

TEST_F(AgentStateProcess, ABiteFromAGuestWhoseCharacterCannotBiteChangesNothing) {
    ASSERT_FALSE(me->statusEffects->hasSpecialAbility("Bite"));
    const Ref<Agent> victim = nearestPerson();
    ASSERT_TRUE(victim);
    const float before = victim->health;
    me->objectMult->SpecialAbility("Bite", victim);
    runFor(2s);
    const nlohmann::json host = hostReport();
    EXPECT_FLOAT_EQ(agentOn(host, victim->objectNetID)["health"].get<float>(), before);
    EXPECT_EQ(agentOn(host, me->objectNetID)["biting"], 0);
    EXPECT_TRUE(contains(games.log("host"), "CmdSpecialAbility \"Bite\" from "));
    EXPECT_TRUE(contains(games.log("host"), "whose ability does not allow it; it is dropped."));
}

class VampireProcess : public HostProcessTest {
protected:
    std::string ownCharacter() const override { return "Vampire"; }
};

TEST_F(VampireProcess, AGuestsBiteRunsOnTheHostWhichPassesItsStartOnToTheOthers) {
    ASSERT_TRUE(me->statusEffects->hasSpecialAbility("Bite"));
    const Ref<Agent> near = nearestPerson();
    ASSERT_TRUE(near);
    me->health = me->healthMax / 2;
    // A bite comes from where the victim does not look: the player tries each side of it in turn.
    const Vec2 sides[] = {{-0.6F, 0}, {0.6F, 0}, {0, -0.6F}, {0, 0.6F}};
    int frame = 0;
    ASSERT_TRUE(runFramesUntil(
        [&] {
            if (!me->bitingAgent) {
                const int step = frame++;
                if (step % 20 == 0) {
                    const Vec2 side = sides[(step / 20) % 4];
                    place(me, near->curPosition + side);
                    me->tr->setRotation(std::atan2(-side.y, -side.x) * 57.29578F - 90);
                } else if (step % 20 == 10) {
                    me->statusEffects->PressedSpecialAbility();
                }
            }
            return static_cast<bool>(me->bitingAgent);
        },
        wallClockLimit(10s)));
    const Ref<Agent> victim = me->bitingAgent;
    const float before = victim->health;
    runFor(0.5s);
    const nlohmann::json host = hostReport();
    EXPECT_LT(agentOn(host, victim->objectNetID)["health"].get<float>(), before) << "the host runs the bite";
    EXPECT_TRUE(contains(games.log("host"), "SpecialAbility StartBiting")) << "the other guests' copies start it";
    EXPECT_EQ(host["errors"], 0);
}

/// The guest's player uses its ability the way a player does: the ability's mouse button, facing a person in reach.
class AbilityKeyProcess : public HostProcessTest {
protected:
    /// A press made while the floor's opening banner may be skipped goes to the banner, and the hold that follows it
    /// uses no ability until the button is let go; a slow start can bring the press into that time.
    void SetUp() override {
        HostProcessTest::SetUp();
        ASSERT_TRUE(runFramesUntil(
            [] {
                const Ref<QuestNotification> banner = gc->questNotification;
                return !banner || (banner->showedLevelStart && !banner->messageOnScreen);
            },
            wallClockLimit(20s)))
            << "the floor's opening banner ends";
    }

    static void abilityButton(bool down) { engine::Input::post(engine::MouseButtonEvent{.button = 1, .down = down}); }

    /// Stands below the person at that distance, facing it.
    void faceFromBeside(const Ref<Agent>& person, float away = 0.6F) {
        const Vec2 side{0, -away};
        place(me, person->curPosition + side);
        me->tr->setRotation(std::atan2(-side.y, -side.x) * 57.29578F - 90);
        runFrames(2);
    }
};

class SlavemasterProcess : public AbilityKeyProcess {
protected:
    std::string ownCharacter() const override { return "Slavemaster"; }
};

TEST_F(SlavemasterProcess, AGuestsEnslavingOfAPersonItTaseredRunsOnTheHost) {
    ASSERT_TRUE(me->statusEffects->hasSpecialAbility("Enslave"));
    const Ref<Agent> victim = nearestPerson();
    ASSERT_TRUE(victim);
    // Only a stunned person can be enslaved: the Slavemaster tasers it first, with the taser it starts with.
    const Shared<InvItem> taser = me->inventory->FindItem("Taser");
    ASSERT_TRUE(taser);
    me->inventory->EquipWeapon(taser, false);
    gc->sessionDataBig->autoAim = "Off";
    faceFromBeside(victim);
    abilityButton(true);
    runFrames(2);
    abilityButton(false);
    runFrames(2);
    EXPECT_FALSE(me->arrestingAgent) << "a person who is not stunned cannot be enslaved";
    int frame = 0;
    ASSERT_TRUE(runFramesUntil(
        [&] {
            if (frame++ % 10 == 0) {
                faceFromBeside(victim, 1.1F);
                me->gun->gunContainerTr->setRotation(90);
                gc->playerControl->heldAxisX[0] = 0;
                gc->playerControl->heldAxisY[0] = 1;
                me->accuracyStatMod = 4;
                me->weaponCooldown = 0;
                me->gun->CheckAttack(false);
            }
            return victim->statusEffects->hasStatusEffect("Electrocuted");
        },
        wallClockLimit(10s)))
        << "the host's stun reaches this guest's copy of the person";
    faceFromBeside(victim);
    abilityButton(true);
    runFrames(2);
    abilityButton(false);
    EXPECT_EQ(me->arrestingAgent.get(), victim.get());
    ASSERT_TRUE(
        runFramesUntil([&] { return contains(games.log("host"), "SpecialAbility StartEnslave"); }, wallClockLimit(10s)))
        << "the host starts the enslaving and passes it on";
    EXPECT_EQ(hostReport()["errors"], 0);
}

class ZombieProcess : public AbilityKeyProcess {
protected:
    std::string ownCharacter() const override { return "Zombie"; }
};

TEST_F(ZombieProcess, AGuestsSpitHeldOnTheAbilityButtonFliesOnTheHost) {
    ASSERT_TRUE(me->statusEffects->hasSpecialAbility("ZombieSpit"));
    const Ref<Agent> victim = nearestPerson();
    ASSERT_TRUE(victim);
    faceFromBeside(victim);
    // The spit goes as a bullet from this guest, not as an ability request, once the button is held past its charge.
    abilityButton(true);
    runFor(1.5s);
    abilityButton(false);
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("host"), "CmdAttackProjectile"); }, wallClockLimit(10s)))
        << "the spit's bullets reach the host";
    EXPECT_EQ(hostReport()["errors"], 0);
}

class HostHereProcess : public LanHostTest {};

/// The host here kills a guest's player, which comes back as a ghost, and its own player brings the ghost back for
/// half of its health: the guest's player lives again with that health on the guest and on the host.
TEST_F(HostHereProcess, AGuestsGhostThatTheHostsPlayerRevivesLivesAgainOnBothPeersWithHalfTheHostsHealth) {
    const Ref<Agent> host = startGame({.character = "Soldier", .seed = "ghosts", .hostLan = 0});
    ASSERT_TRUE(host);
    games.startGuest("Bo", joiningHere("Bo", "72000", {"--quit-when", games.folder("Bo") + "/done"}));
    ASSERT_TRUE(arrives(2));
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Bo"), "The floor faded in"); }, wallClockLimit(60s)));
    const Ref<Agent> bo = playerOfColour(2);
    ASSERT_TRUE(bo);
    runFor(1s);

    bo->objectMult->RpcChangeHealthFromServer(-200);
    ASSERT_TRUE(runFramesUntil([&] { return bo->ghost; }, wallClockLimit(15s))) << "the guest's player turns ghost";
    place(host, bo->curPosition + Vec2(0.5F, 0));
    host->health = 80;
    runFor(0.5s);
    bo->Interact(host);
    runFor(0.5s);
    WorldSpaceGUI& bubble = *host->worldSpaceGUI;
    int button = 0;
    for (int i = 0; i < bubble.ObjectButtonList.size(); ++i) {
        if (bubble.ObjectButtonList[i]->buttonName == "ReviveTakeHealth") {
            button = i + 1;
        }
    }
    ASSERT_GT(button, 0) << "the ghost offers a revival for health";
    bubble.PressedButton(button);
    runFor(2s);
    EXPECT_FALSE(bo->ghost);
    EXPECT_FLOAT_EQ(host->health, 40);
    EXPECT_FLOAT_EQ(bo->health, 40) << "the host's copy";

    writeFile(games.folder("Bo") + "/done", "done\n");
    ASSERT_TRUE(runFramesUntil([&] { return !games.report("Bo").is_null(); }, wallClockLimit(30s)));
    const nlohmann::json report = games.report("Bo");
    nlohmann::json own;
    for (const nlohmann::json& agent : report["guest"]["agents"]) {
        if (agent["netId"] == bo->objectNetID) {
            own = agent;
        }
    }
    ASSERT_FALSE(own.is_null());
    EXPECT_FALSE(own["ghost"].get<bool>());
    EXPECT_FALSE(own["dead"].get<bool>());
    EXPECT_FLOAT_EQ(own["health"].get<float>(), 40);
    EXPECT_EQ(timesIn(own["effects"], "Ghost"), 0) << own["effects"];
    EXPECT_EQ(report["errors"], 0) << games.log("Bo");
}

}  // namespace
}  // namespace gorvanth
