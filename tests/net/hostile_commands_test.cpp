// Commands of a guest that name what is not its own, as the host takes them from that guest's connection: another
// player's agent to move, hit, rob or free, items it does not hold or that do not exist, a gas of nothing and a clip
// past the list. Each is refused with a line, and the same command about the guest's own things still runs.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/base/log.h"
#include "engine/net/wire.h"
#include "engine/scene/frame.h"
#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"
#include "hud/widgets/chatlog.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/exit_point.h"
#include "level/spawner_main.h"
#include "menus/characters/save_character_data.h"
#include "net/combat/combat_online_fixture.h"
#include "net/multi_play_manager.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "net/remote_call.h"
#include "net/room_server.h"
#include "progression/skin_quests.h"
#include "quests/quests.h"
#include "weapons/bullet.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

/// The ten contents, chunks and sectors of an item as it travels, all empty.
const List<std::optional<std::string>> kNoContents = List<std::optional<std::string>>::filled(10, std::nullopt);
const List<int> kNoPlaces = List<int>::filled(10, 0);

/// The item list of the item calls, for one item of that name and count.
std::string itemArguments(const std::string& name, int count, int itemNetID = 7) {
    return argumentsOf(itemNetID, name, count, kNoContents, kNoPlaces, kNoPlaces, -1, true, false, std::string(), false,
                       0, false, 0, 0);
}

const std::string kDropItem =
    "ObjectMult.CmdDropItem(int,int,bool,int,string,int,string[],int[],int[],int,bool,bool,string,bool,int,bool,int,"
    "int,Vector2,bool)";

/// One row of the tables of a guest's place reports: a state of the cop that `set` puts on (true) and takes off
/// (false), how far from where the host has the cop the guest reports it, and whether the host takes that report.
struct PlaceReportRow {
    const char* state;
    std::function<void(bool)> set;
    float away;
    bool taken;
};

class HostileCommandsTest : public GuestCommandsTest {
protected:
    void SetUp() override {
        GuestCommandsTest::SetUp();
        gc->pvp = false;
    }

    static bool holds(const Ref<Agent>& agent, std::string_view item) {
        return agent->inventory->InvItemList.any(
            [&](const Shared<InvItem>& held) { return held && held->invItemName == item; });
    }

    /// The guest's names of its player's starting things, in the call's 25 places, each with an id of its own.
    void announceStartingItems(const List<std::string>& names) {
        List<std::string> all = List<std::string>::filled(25, "");
        List<int> ids = List<int>::filled(25, 0);
        for (int i = 0; i < names.size(); ++i) {
            all[i] = names[i];
            ids[i] = 100 + i;
        }
        command(*other->objectMult, "ObjectMult.CmdAddItemsPlayerStart(string[],int[])", argumentsOf(all, ids));
    }

    /// How many of that item the guest's player holds on the host; -1 for none.
    int heldCount(std::string_view name) const {
        const Shared<InvItem> stack = other->inventory->FindItem(name);
        return stack ? stack->invItemCount : -1;
    }

    /// A second guest's player, colour 3, whose client is on connection 43.
    Ref<Agent> secondGuestsPlayer() {
        other->oma->setPlayerColor(2);
        const Ref<Agent> third = spawnAgent("Hobo", at(0, 3));
        runFrames(1);
        third->isPlayer = 3;
        third->oma->setPlayerColor(3);
        secondGuest = connectionOf(third, 43);
        return third;
    }

    Shared<NetworkConnection> secondGuest;
};

TEST_F(HostileCommandsTest, AGuestPlacesTurnsAndCalmsOnlyItsOwnPlayerAndNonPlayers) {
    // A third player, whose client is elsewhere too.
    const Ref<Agent> third = spawnAgent("Hobo", at(0, 3));
    third->isPlayer = 3;
    const Vec2 thirdsPlace = third->oma->multPos();
    const Vec2 hostsPlace = player->oma->multPos();
    command(*other->objectMultPlayfield, "ObjectMultPlayfield.CmdSetMultPos(uint,Vector2)",
            argumentsOf(third->objectNetID, Vec2{9, 9}));
    EXPECT_EQ(third->oma->multPos(), thirdsPlace);
    EXPECT_TRUE(loggedWith("Command CmdSetMultPos from connection 42 names another player's agent"));

    // Place and facing together come only from the client whose player mind-controls the agent.
    const auto turn = [&](const Ref<Agent>& agent) {
        command(*other->objectMultPlayfield, "ObjectMultPlayfield.CmdSetMultPosAndAngle(uint,Vector2,float)",
                argumentsOf(agent->objectNetID, Vec2{9, 9}, 90.0F));
    };
    const Vec2 copsPlace = cop->oma->multPos();
    const float copsFacing = cop->node()->rotation();
    turn(player);
    turn(cop);
    EXPECT_EQ(player->oma->multPos(), hostsPlace);
    EXPECT_EQ(cop->oma->multPos(), copsPlace);
    EXPECT_EQ(cop->node()->rotation(), copsFacing);
    EXPECT_TRUE(loggedWith("Command CmdSetMultPosAndAngle on"));
    EXPECT_TRUE(loggedWith("it names no agent that is not a player"));
    // The refusal names the person and whose close fight it is, so that the host's log tells which one was asked for.
    EXPECT_TRUE(
        loggedWith(fmt::format("its player does not drive {}, whose close fight the host runs", cop->debugName())));
    cop->mindControlAgent = other;
    turn(cop);
    EXPECT_EQ(cop->oma->multPos(), (Vec2{9, 9}));
    EXPECT_EQ(cop->node()->rotation(), 90.0F);
    cop->mindControlAgent = {};

    command(*other->objectMultPlayfield, "ObjectMultPlayfield.CmdSetMultPos(uint,Vector2)",
            argumentsOf(other->objectNetID, Vec2{9, 9}));
    EXPECT_EQ(other->oma->multPos(), (Vec2{9, 9})) << "its own player";
}

// A client reports the place of a person that its player drives, of a body that it knocked down and of a fight that
// it was handed; only the driver may set it far from where the host has it.
TEST_F(HostileCommandsTest, AGuestPlacesAPersonFarOnlyWhenItsPlayerDrivesIt) {
    const Vec2 stands = cop->node()->position().xy();
    const PlaceReportRow rows[] = {
        {"alive", [](bool) {}, 3, true},
        {"alive", [](bool) {}, 30, false},
        {"dead", [&](bool on) { cop->setDead(on); }, 3, true},
        {"dead", [&](bool on) { cop->setDead(on); }, 30, false},
        {"mind-controlled by the guest's player", [&](bool on) { cop->mindControlAgent = on ? other : Ref<Agent>(); },
         30, true},
        {"mind-controlled by the host's player", [&](bool on) { cop->mindControlAgent = on ? player : Ref<Agent>(); },
         30, false},
    };
    for (const auto& row : rows) {
        cop->oma->NetworkmultPos(stands);
        row.set(true);
        const Vec2 reported = stands + Vec2{row.away, 0};
        command(*other->objectMultPlayfield, "ObjectMultPlayfield.CmdSetMultPos(uint,Vector2)",
                argumentsOf(cop->objectNetID, reported));
        EXPECT_EQ(cop->oma->multPos(), row.taken ? reported : stands) << row.state << " " << row.away;
        row.set(false);
    }
    EXPECT_TRUE(loggedWith("Command CmdSetMultPos from connection 42 places Cop"));
    EXPECT_TRUE(loggedWith("units from where it is, and is dropped"));
}

// The host follows one peer's word of where a person stands: the peer that drives it. Of a person that another peer
// drives, a guest's report is refused however near; of the people that nobody else drives, its own player's
// followers and the host's among them, it is taken near where the host has them.
TEST_F(HostileCommandsTest, AGuestReportsNoPlaceOfAPersonThatAnotherPeerDrives) {
    const Ref<Agent> third = secondGuestsPlayer();
    const Ref<ObjectMultPlayfield> copsPlayfield = cop->objectMultPlayfield;
    const auto giveTo = [&](const Ref<Agent>& client) {
        return [&, client](bool on) {
            copsPlayfield->clientHasControl = on;
            copsPlayfield->clientWithControl = on ? client : Ref<Agent>();
        };
    };
    const Vec2 stands = cop->node()->position().xy();
    const PlaceReportRow rows[] = {
        {"mind-controlled by the host's player", [&](bool on) { cop->mindControlAgent = on ? player : Ref<Agent>(); },
         3, false},
        {"mind-controlled by the second guest's player",
         [&](bool on) { cop->mindControlAgent = on ? third : Ref<Agent>(); }, 3, false},
        {"moved by the second guest's client", giveTo(third), 3, false},
        {"fighting the second guest's player", [&](bool on) { cop->oma->setCombatMeleeOpponentNum(on ? 3 : 0); }, 3,
         false},
        {"moved by the guest's own client", giveTo(other), 30, true},
        {"fighting the guest's own player", [&](bool on) { cop->oma->setCombatMeleeOpponentNum(on ? 2 : 0); }, 30,
         true},
        {"following the guest's player", [&](bool on) { cop->employer = on ? other : Ref<Agent>(); }, 3, true},
        {"following the host's player", [&](bool on) { cop->employer = on ? player : Ref<Agent>(); }, 3, true},
    };
    for (const auto& row : rows) {
        cop->oma->NetworkmultPos(stands);
        row.set(true);
        logged.lines.clear();
        const Vec2 reported = stands + Vec2{row.away, 0};
        command(*other->objectMultPlayfield, "ObjectMultPlayfield.CmdSetMultPos(uint,Vector2)",
                argumentsOf(cop->objectNetID, reported));
        EXPECT_EQ(cop->oma->multPos(), row.taken ? reported : stands) << row.state;
        EXPECT_EQ(loggedWith(fmt::format("Command CmdSetMultPos from connection 42 places {}, whom another player "
                                         "drives, and is dropped.",
                                         cop->debugName())),
                  !row.taken)
            << row.state;
        row.set(false);
    }
}

// A guest's blow, shot, touch or blast that strikes another player, the host's or a second guest's, puts it where the
// guest saw it only near where the host has it: a forged report cannot carry that player across the floor.
TEST_F(HostileCommandsTest, AGuestsHitsMoveAnotherPlayerOnlyNearWhereTheHostHasIt) {
    gc->pvp = true;
    const Ref<Agent> third = secondGuestsPlayer();
    static constexpr int kExplosionNetID = 4343;
    other->objectMult->OnCmdSpawnExplosion(other->objectNetID, other->node()->position().xy() + Vec2{30, 30}, 1, true,
                                           kExplosionNetID, false);
    int bulletNetID = 9200;
    const auto bullet = [&] {
        const Ref<Bullet> shot =
            gc->spawnerMain->SpawnBullet(other->node()->position(), bulletStatus::Normal, other, ++bulletNetID);
        shot->bulletNetID = bulletNetID;
        return bulletNetID;
    };
    const std::uint32_t copID = cop->objectNetID;
    const struct {
        const char* signature;
        std::function<std::string(std::uint32_t, Vec2)> arguments;
    } reports[] = {
        {"ObjectMult.CmdMeleeHitAgent(uint,Vector2,int,Vector2,Vector2)",
         [](std::uint32_t id, Vec2 at) { return argumentsOf(id, Vec2{}, 0, at, Vec2{}); }},
        {"ObjectMult.CmdMeleeHitMelee(uint,Vector2,int,Vector2,Vector2)",
         [](std::uint32_t id, Vec2 at) { return argumentsOf(id, Vec2{}, 0, at, Vec2{}); }},
        {"ObjectMult.CmdBulletHitAgent(uint,int,Vector2,int,Vector2,Vector2)",
         [&](std::uint32_t id, Vec2 at) { return argumentsOf(id, bullet(), Vec2{}, 1, at, Vec2{}); }},
        {"ObjectMult.CmdBulletHitAgentTickEnd(uint,int,int,Vector2,int,Vector2)",
         [](std::uint32_t id, Vec2 at) { return argumentsOf(id, 0, 0, at + Vec2{1, 0}, 0, at); }},
        {"ObjectMult.CmdAgentTouchAgent2(uint,Vector2,int,Vector2,Vector2)",
         [](std::uint32_t id, Vec2 at) { return argumentsOf(id, Vec2{}, 0, at, Vec2{}); }},
        {"ObjectMult.CmdExplosionHitObject2(uint,int,Vector3,int,Vector3,Vector2)",
         [](std::uint32_t id, Vec2 at) { return argumentsOf(id, kExplosionNetID, Vec3{}, 0, Vec3{at, 0}, Vec2{}); }},
        // The person that the guest's player mind-controls strikes.
        {"ObjectMult.CmdMeleeHitAgentNPC(uint,uint,Vector2,int,Vector2,Vector2)",
         [=](std::uint32_t id, Vec2 at) { return argumentsOf(copID, id, Vec2{}, 0, at, Vec2{}); }},
        {"ObjectMult.CmdBulletHitAgentNPC(uint,uint,int,Vector2,int,Vector2,Vector2)",
         [&, copID](std::uint32_t id, Vec2 at) { return argumentsOf(copID, id, bullet(), Vec2{}, 1, at, Vec2{}); }},
    };
    cop->mindControlAgent = other;
    for (const Ref<Agent>& struck : {player, third}) {
        for (const auto& report : reports) {
            SCOPED_TRACE(fmt::format("{} on {}", report.signature, struck->debugName()));
            const auto send = [&](Vec2 at) {
                struck->health = struck->healthMax;
                command(*other->objectMult, report.signature, report.arguments(struck->objectNetID, at));
            };
            const Vec2 stands = struck->node()->position().xy();
            logged.lines.clear();
            send(stands + Vec2{20, 0});
            EXPECT_LT(distance(struck->node()->position().xy(), stands), 0.01F) << "twenty units away";
            EXPECT_TRUE(loggedWith(fmt::format("from connection 42 places {} 20 units from where it is, and is dropped",
                                               struck->debugName())));
            const Vec2 near = stands + Vec2{0, 0.5F};
            send(near);
            EXPECT_LT(distance(struck->node()->position().xy(), near), 0.01F) << "half a unit away";
            struck->node()->setPosition(Vec3{stands, 0});
        }
    }
    cop->mindControlAgent = {};
}

// A guest's swing for a person whose fight with its player the host has just taken back crosses that change on the
// way: the host takes it until the change can have reached that guest, and never takes it from another guest.
TEST_F(HostileCommandsTest, AGuestsSwingForAFightJustTakenBackLandsOnlyUntilTheGuestCanKnow) {
    const Ref<Agent> third = secondGuestsPlayer();
    const auto swingFrom = [&](const Ref<Agent>& sender, const Shared<NetworkConnection>& from) {
        const int dropped = callCounts().dropped;
        receive(from, *sender->objectMult, "ObjectMult.CmdNPCAttackMeleeObject(uint,uint,bool)",
                argumentsOf(cop->objectNetID, sender->objectNetID, false));
        return callCounts().dropped == dropped;
    };
    // The host hands the cop's fight to the guest's colour; the cop stands far from where the guests see it, so no
    // client is given its movement and only the fight says who drives it.
    cop->inventory->EquipWeapon(cop->inventory->fist, false);
    cop->objectMult->NetworkmultPos(cop->tr->position().xy() + Vec2{20, 0});
    const auto fight = [&](const Ref<Agent>& foe) {
        cop->opponent = foe;
        cop->mostRecentGoalCode = goalType::Battle;
        cop->combat->onSearch = false;
        cop->objectMult->UpdateObjectMult();
    };
    fight(other);
    ASSERT_EQ(cop->oma->combatMeleeOpponentNum(), 2);
    ASSERT_FALSE(cop->objectMultPlayfield->clientWithControl);
    EXPECT_TRUE(swingFrom(other, guest));
    EXPECT_FALSE(swingFrom(third, secondGuest)) << "a fight handed to another";

    fight({});
    ASSERT_EQ(cop->oma->combatMeleeOpponentNum(), 0);
    EXPECT_TRUE(swingFrom(other, guest)) << "sent before the guest heard that its fight was taken back";
    EXPECT_FALSE(swingFrom(third, secondGuest));
    passRealTime(1.0F);
    EXPECT_FALSE(swingFrom(other, guest)) << "the change has reached the guest by now";
    EXPECT_TRUE(loggedWith("its player does not drive "));

    // Handed on to the third player: the guest's late swing still lands for a moment, the third's at once.
    fight(other);
    fight(third);
    ASSERT_EQ(cop->oma->combatMeleeOpponentNum(), 3);
    EXPECT_TRUE(swingFrom(other, guest));
    EXPECT_TRUE(swingFrom(third, secondGuest));
    passRealTime(1.0F);
    EXPECT_FALSE(swingFrom(other, guest));
}

TEST_F(HostileCommandsTest, AGuestsHitsOnAnotherPlayerLandOnlyWhilePlayersMayFight) {
    const Vec2 seen = player->node()->position().xy() + Vec2{0.5F, 0};
    // The guest's own explosion, well away from everyone, whose hits only its reports could bring.
    constexpr int kExplosionNetID = 4242;
    other->objectMult->OnCmdSpawnExplosion(other->objectNetID, seen + Vec2{30, 30}, 1, true, kExplosionNetID, false);
    const auto hit = [&] {
        command(*other->objectMult, "ObjectMult.CmdMeleeHitAgent(uint,Vector2,int,Vector2,Vector2)",
                argumentsOf(player->objectNetID, Vec2{}, 400, seen, Vec2{50, 0}));
        command(*other->objectMult, "ObjectMult.CmdAgentTouchAgent2(uint,Vector2,int,Vector2,Vector2)",
                argumentsOf(player->objectNetID, Vec2{}, 400, seen, Vec2{50, 0}));
        command(*other->objectMult, "ObjectMult.CmdBulletHitAgentTickEnd(uint,int,int,Vector2,int,Vector2)",
                argumentsOf(player->objectNetID, 0, 5, Vec2{}, 400, seen));
        command(
            *other->objectMult, "ObjectMult.CmdExplosionHitObject2(uint,int,Vector3,int,Vector3,Vector2)",
            argumentsOf(player->objectNetID, kExplosionNetID, Vec3{}, 400, Vec3{seen + Vec2{2, 0}, 0}, Vec2{50, 0}));
    };
    const Vec3 stands = player->node()->position();
    hit();
    runFrames(2);
    EXPECT_EQ(player->node()->position(), stands);
    for (const char* name :
         {"CmdMeleeHitAgent", "CmdAgentTouchAgent2", "CmdBulletHitAgentTickEnd", "CmdExplosionHitObject2"}) {
        EXPECT_TRUE(loggedWith(fmt::format("Command {} from connection 42 hits another player's agent", name))) << name;
    }

    gc->pvp = true;
    hit();
    EXPECT_EQ(player->lastHitByAgent, other);
    EXPECT_NE(player->node()->position(), stands);
}

TEST_F(HostileCommandsTest, AGuestNamesAnotherPlayerOnlyAsTheShooterOfARocketThatStruckItsOwnPlayer) {
    const auto blasts = [](int id) {
        return gc->explosionList.any(
            [&](const Ref<Explosion>& explosion) { return explosion && explosion->explosionNetID == id; });
    };
    const Vec2 where = other->node()->position().xy();
    // A rocket ("Normal", 1) or a mind-control shot ("MindControl", 13) of the host's player, reported with no hit
    // asked of the host, is the blast that struck the guest's own player.
    const auto report = [&](std::uint8_t type, int id, bool mustHitOnServer) {
        command(*other->objectMult, "ObjectMult.CmdSpawnExplosion(uint,Vector2,byte,bool,int,bool)",
                argumentsOf(player->objectNetID, where, type, false, id, mustHitOnServer));
    };
    report(1, 7001, false);
    report(13, 7002, false);
    EXPECT_TRUE(blasts(7001));
    EXPECT_TRUE(blasts(7002));
    EXPECT_FALSE(loggedWith("in the name of"));

    // Any other blast in another player's name, or one that asks the host to hit with it, is not the guest's own.
    report(3, 7003, false);
    report(1, 7004, true);
    EXPECT_FALSE(blasts(7003)) << "a huge explosion is no rocket";
    EXPECT_FALSE(blasts(7004)) << "the host's hits would be the guest's to ask for";
    EXPECT_TRUE(loggedWith("in the name of"));
    runFrames(30);
}

// A guest's blast in anyone's name but its own player's is a rocket or a mind-control shot that struck that player.
TEST_F(HostileCommandsTest, AGuestBlastsInAPersonsNameOnlyWithTheShotThatStruckItsOwnPlayer) {
    // The host's line of each blast that it spawns for a guest.
    const auto blasts = [&](int id) { return loggedWith(fmt::format("CmdSpawnExplosion {} - ", id)); };
    const Vec2 guestAt = other->node()->position().xy();
    const auto report = [&](const Ref<Agent>& causer, Vec2 where, std::uint8_t type, int id, bool mustHitOnServer) {
        command(*other->objectMult, "ObjectMult.CmdSpawnExplosion(uint,Vector2,byte,bool,int,bool)",
                argumentsOf(causer->objectNetID, where, type, false, id, mustHitOnServer));
    };
    const struct {
        const char* what;
        Ref<Agent> causer;
        Vec2 where;
        std::uint8_t type;
        bool mustHitOnServer;
        bool spawns;
    } rows[] = {
        {"the cop's rocket that struck the guest", cop, guestAt, 1, false, true},
        {"the cop's mind-control shot at the guest", cop, guestAt + Vec2{0.5F, 0}, 13, false, true},
        {"a huge blast in the cop's name at the host's player", cop, player->node()->position().xy(), 3, true, false},
        {"the cop's rocket, asking the host to hit", cop, guestAt, 1, true, false},
        {"the cop's rocket far from the guest", cop, guestAt + Vec2{20, 0}, 1, false, false},
        {"the host's player's rocket far from the guest", player, guestAt + Vec2{20, 0}, 1, false, false},
    };
    int id = 7100;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        report(row.causer, row.where, row.type, ++id, row.mustHitOnServer);
        EXPECT_EQ(blasts(id), row.spawns);
    }
    EXPECT_TRUE(loggedWith("in the name of"));
}

// A guest's blast in its own player's name is one that its own game sets off: a rocket that it fired, a land mine
// that it laid, its special ability where it stands. Anything else (a huge blast at another player across the floor)
// the host never spawns, so it hits no one there.
TEST_F(HostileCommandsTest, AGuestBlastsInItsOwnNameOnlyWhatItsThingsSetOff) {
    const auto blasts = [&](int id) { return loggedWith(fmt::format("CmdSpawnExplosion {} - ", id)); };
    const Vec2 guestAt = other->node()->position().xy();
    const Vec2 farAway = guestAt + Vec2{20, 0};
    const Ref<Item> mine = spawnItem("LandMine", guestAt + Vec2{16, 0});
    mine->owner = player;
    const auto report = [&](Vec2 where, std::uint8_t type, int id) {
        command(*other->objectMult, "ObjectMult.CmdSpawnExplosion(uint,Vector2,byte,bool,int,bool)",
                argumentsOf(other->objectNetID, where, type, false, id, true));
    };
    constexpr std::uint8_t kNormal = 1;
    constexpr std::uint8_t kHuge = 3;
    constexpr std::uint8_t kPowerSap = 12;
    const struct {
        const char* what;
        std::function<void()> arm;
        Vec2 where;
        std::uint8_t type;
        bool spawns;
    } rows[] = {
        {"a huge blast at the host's player", [] {}, player->node()->position().xy(), kHuge, false},
        {"a rocket with no launcher", [] {}, farAway, kNormal, false},
        {"a rocket from its launcher, far off", [&] { give(other, "RocketLauncher"); }, farAway, kNormal, true},
        {"still no huge blast", [] {}, farAway, kHuge, false},
        {"a power sap without the ability", [] {}, guestAt, kPowerSap, false},
        {"its power sap across the floor", [&] { other->statusEffects->GiveSpecialAbility("PowerSap"); }, farAway,
         kPowerSap, false},
        {"its power sap where it stands", [] {}, guestAt + Vec2{0.5F, 0}, kPowerSap, true},
    };
    int id = 7300;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.arm();
        report(row.where, row.type, ++id);
        EXPECT_EQ(blasts(id), row.spawns);
    }
    // Without its launcher, only the guest's own mine goes off in its name where the mine lies.
    other->inventory->DestroyAllItems();
    ASSERT_FALSE(other->inventory->FindItem("RocketLauncher"));
    report(mine->node()->position().xy(), kNormal, ++id);
    EXPECT_FALSE(blasts(id)) << "the mine is the host's player's";
    mine->owner = other;
    report(mine->node()->position().xy(), kNormal, ++id);
    EXPECT_TRUE(blasts(id)) << "its own mine";
    EXPECT_TRUE(loggedWith("in its own player's name is dropped"));
    runFrames(30);
}

// The host works out the hits of its own blasts and shows a guest's without hits until the guest reports them, so a
// guest reports hits of its own player's blasts alone, and of things where it could have seen them.
TEST_F(HostileCommandsTest, AGuestReportsHitsOfItsOwnBlastsAloneAndPlacesWhatTheyStrikeNearWhereTheHostHasIt) {
    const Vec2 copAt = cop->node()->position().xy();
    const Ref<Item> banana = spawnItem("Banana", copAt + Vec2{0, -1});
    const Vec2 bananaAt = banana->node()->position().xy();
    gc->spawnerMain->SpawnExplosion(player, Vec3{copAt + Vec2{0, 1}, 0}, "Normal", {.explosionNetID = 8101});
    // The guest's blast is its rocket's.
    give(other, "RocketLauncher");
    command(*other->objectMult, "ObjectMult.CmdSpawnExplosion(uint,Vector2,byte,bool,int,bool)",
            argumentsOf(other->objectNetID, copAt + Vec2{0, 1}, std::uint8_t{1}, false, 8102, false));
    const auto report = [&](const Ref<PlayfieldObject>& thing, int blast, Vec2 seenAt) {
        command(*other->objectMult, "ObjectMult.CmdExplosionHitObject2(uint,int,Vector3,int,Vector3,Vector2)",
                argumentsOf(thing->objectNetID, blast, Vec3{seenAt + Vec2{10, 0}, 0}, 150, Vec3{seenAt, 0}, Vec2{}));
    };
    // The guest's copy stands where its report places it; the host's copy, hit, is put there.
    const auto movedTo = [](const Ref<PlayfieldObject>& thing, Vec2 place) {
        return distance(thing->node()->position().xy(), place) < 0.1F;
    };
    const Vec2 near = copAt + Vec2{0.5F, 0};
    report(cop, 8101, near);
    EXPECT_TRUE(movedTo(cop, copAt)) << "the host's own blast";
    EXPECT_TRUE(loggedWith("which is not its player's"));
    report(cop, 8102, copAt + Vec2{20, 0});
    report(banana, 8102, bananaAt + Vec2{20, 0});
    EXPECT_TRUE(movedTo(cop, copAt)) << "twenty units from where the host has it";
    EXPECT_TRUE(movedTo(banana, bananaAt));

    report(cop, 8102, near);
    report(banana, 8102, bananaAt + Vec2{0, -0.5F});
    EXPECT_TRUE(movedTo(cop, near));
    EXPECT_TRUE(movedTo(banana, bananaAt + Vec2{0, -0.5F}));
    runFrames(30);
}

// A guest's bullet and blow reports put what they struck where the guest saw it: near where the host has it, never
// across the floor.
TEST_F(HostileCommandsTest, AGuestsBulletAndBlowReportsPlaceWhatTheyStrikeOnlyNearWhereTheHostHasIt) {
    const Ref<Item> banana = spawnItem("Banana", cop->node()->position().xy() + Vec2{0, -1});
    runFrames(1);
    int bulletNetID = 9100;
    struct Report {
        const char* name;
        bool item;
        std::function<std::string(std::uint32_t, Vec2)> arguments;
    };
    const List<Report> reports = {
        {"CmdMeleeHitAgent", false, [](std::uint32_t id, Vec2 at) { return argumentsOf(id, Vec2{}, 0, at, Vec2{}); }},
        {"CmdMeleeHitMelee", false, [](std::uint32_t id, Vec2 at) { return argumentsOf(id, Vec2{}, 0, at, Vec2{}); }},
        {"CmdMeleeHitItem", true, [](std::uint32_t id, Vec2 at) { return argumentsOf(id, Vec2{}, 0, at, Vec2{}); }},
        {"CmdBulletHitAgent", false,
         [&](std::uint32_t id, Vec2 at) { return argumentsOf(id, bulletNetID, Vec2{}, 1, at, Vec2{}); }},
        {"CmdBulletHitAgentTickEnd", false,
         [](std::uint32_t id, Vec2 at) { return argumentsOf(id, 0, 0, at + Vec2{1, 0}, 0, at); }},
        {"CmdAgentTouchAgent2", false,
         [](std::uint32_t id, Vec2 at) { return argumentsOf(id, Vec2{}, 0, at, Vec2{}); }},
    };
    const std::map<std::string, std::string> signatures = {
        {"CmdMeleeHitAgent", "ObjectMult.CmdMeleeHitAgent(uint,Vector2,int,Vector2,Vector2)"},
        {"CmdMeleeHitMelee", "ObjectMult.CmdMeleeHitMelee(uint,Vector2,int,Vector2,Vector2)"},
        {"CmdMeleeHitItem", "ObjectMult.CmdMeleeHitItem(uint,Vector2,int,Vector2,Vector2)"},
        {"CmdBulletHitAgent", "ObjectMult.CmdBulletHitAgent(uint,int,Vector2,int,Vector2,Vector2)"},
        {"CmdBulletHitAgentTickEnd", "ObjectMult.CmdBulletHitAgentTickEnd(uint,int,int,Vector2,int,Vector2)"},
        {"CmdAgentTouchAgent2", "ObjectMult.CmdAgentTouchAgent2(uint,Vector2,int,Vector2,Vector2)"},
    };
    for (const Report& report : reports) {
        const Ref<PlayfieldObject> thing = report.item ? Ref<PlayfieldObject>(banana) : Ref<PlayfieldObject>(cop);
        const auto send = [&](Vec2 at) {
            const Ref<Bullet> bullet =
                gc->spawnerMain->SpawnBullet(other->node()->position(), bulletStatus::Normal, other, ++bulletNetID);
            bullet->bulletNetID = bulletNetID;
            command(*other->objectMult, signatures.at(report.name), report.arguments(thing->objectNetID, at));
        };
        const Vec2 stands = thing->node()->position().xy();
        logged.lines.clear();
        send(stands + Vec2{20, 0});
        EXPECT_LT(distance(thing->node()->position().xy(), stands), 0.01F) << report.name << ": twenty units away";
        EXPECT_TRUE(loggedWith(fmt::format("Command {} ", report.name)) &&
                    loggedWith("units from where it is, and is dropped"))
            << report.name;
        const Vec2 near = stands + Vec2{0, 0.5F};
        send(near);
        EXPECT_LT(distance(thing->node()->position().xy(), near), 0.01F) << report.name << ": half a unit away";
    }
}

// A guest's teleport brings its followers along on the host; it lands on the floor, or nobody goes.
TEST_F(HostileCommandsTest, AGuestsTeleportBringsItsFollowersOnlyToAPlaceOnTheFloor) {
    const Ref<Agent> follower = spawnAgent("Hobo", other->node()->position().xy() + Vec2{1, 0});
    runFrames(1);
    follower->SetEmployer(other);
    const Vec2 followerAt = follower->node()->position().xy();
    const auto teleport = [&](Vec2 to) {
        command(*other->objectMult, "ObjectMult.CmdTeleport(Vector3,Vector3,bool,bool)",
                argumentsOf(Vec3{to, 0}, other->node()->position(), true, false));
        runFor(2s);
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Vec2 off : {Vec2{nan, nan}, Vec2{1e6F, 1e6F}}) {
        teleport(off);
        const Vec2 now = follower->node()->position().xy();
        EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y));
        EXPECT_LT(distance(now, followerAt), 3.0F) << "the follower stays where it was";
    }
    EXPECT_TRUE(loggedWith("lies outside the floor"));

    const Vec2 near = followerAt + Vec2{0, 3};
    teleport(near);
    EXPECT_LT(distance(follower->node()->position().xy(), near), 2.0F) << "a place on the floor";
}

TEST_F(HostileCommandsTest, AGuestSetsAnotherPlayerAlightOnlyWhilePlayersMayFight) {
    int fireNetID = 500;
    const auto light = [&](const Ref<Agent>& burning) {
        command(*other->objectMult, "ObjectMult.CmdSpawnFire(Vector2,uint,bool,int,bool,bool)",
                argumentsOf(burning->node()->position().xy(), burning->objectNetID, false, ++fireNetID, false, false));
    };
    const auto burns = [](const Ref<Agent>& agent) {
        return gc->firesList.any([&](const Ref<Fire>& fire) { return fire && fire->burningObject == agent->node(); });
    };
    light(player);
    EXPECT_FALSE(burns(player));
    EXPECT_TRUE(loggedWith("Command CmdSpawnFire from connection 42 hits another player's agent"));

    // A person of the level, and then the other player once players may fight, catch fire.
    light(cop);
    EXPECT_TRUE(burns(cop));
    gc->pvp = true;
    light(player);
    EXPECT_TRUE(burns(player));
}

TEST_F(HostileCommandsTest, AGuestCanNeitherFreeNorRobAnotherPlayer) {
    const int effects = player->statusEffects->StatusEffectList.size();
    command(*other->objectMult, "ObjectMult.CmdFreeSlave(uint)", argumentsOf(player->objectNetID));
    EXPECT_EQ(player->statusEffects->StatusEffectList.size(), effects);
    EXPECT_TRUE(loggedWith("which is no one's slave, and is dropped"));

    give(player, "Banana");
    command(*other->objectMult, "ObjectMult.CmdTakeItemFromAgent(uint,string)",
            argumentsOf(player->objectNetID, std::string("Banana")));
    EXPECT_TRUE(holds(player, "Banana"));
    EXPECT_TRUE(loggedWith("Command CmdTakeItemFromAgent from connection 42 names another player's agent"));
    command(*other->objectMult, "ObjectMult.CmdTakeItemFromPlayerFail(uint)", argumentsOf(player->objectNetID));
    EXPECT_TRUE(loggedWith("Command CmdTakeItemFromPlayerFail from connection 42 names another player's agent"));
}

// A guest frees a slave with its own player's power sap, which it announces before it reports the hit.
TEST_F(HostileCommandsTest, AGuestFreesOnlyASlaveThatItsOwnPlayersPowerSapReaches) {
    const Ref<Agent> slave = spawnAgent("Hobo", at(0, 4));
    slave->slaveOwners.add(cop);
    const Vec2 slavePlace = slave->node()->position().xy();
    const auto free = [&] {
        command(*other->objectMult, "ObjectMult.CmdFreeSlave(uint)", argumentsOf(slave->objectNetID));
    };
    constexpr std::uint8_t kPowerSap = 12;  // its byte on the wire
    int sapNetID = 9100;
    const auto sapOfGuest = [&](Vec2 where) {
        command(*other->objectMult, "ObjectMult.CmdSpawnExplosion(uint,Vector2,byte,bool,int,bool)",
                argumentsOf(other->objectNetID, where, kPowerSap, false, ++sapNetID, false));
    };
    const auto stillASlave = [&] { return slave->slaveOwners.contains(cop); };
    other->statusEffects->GiveSpecialAbility("PowerSap");

    free();
    EXPECT_TRUE(stillASlave()) << "no blast at all";
    EXPECT_TRUE(loggedWith("which no power sap of its player reaches, and is dropped"));

    sapOfGuest(slavePlace + Vec2{6, 0});
    free();
    EXPECT_TRUE(stillASlave()) << "the guest's sap goes off too far away";

    const Ref<Agent> third = spawnAgent("Hobo", at(0, 7));
    third->isPlayer = 3;
    gc->spawnerMain->SpawnExplosion(third, Vec3{slavePlace, 0}, "PowerSap");
    free();
    EXPECT_TRUE(stillASlave()) << "the sap is another player's";

    sapOfGuest(slavePlace + Vec2{1.5F, 0});
    ASSERT_TRUE(stillASlave()) << "the host's copy of a guest's sap frees no one by itself";
    free();
    EXPECT_FALSE(stillASlave());
    EXPECT_TRUE(loggedWith("CmdFreeSlave "));

    // Once the sap has gone off, it frees no one more.
    slave->slaveOwners.add(cop);
    runFor(3s);
    free();
    EXPECT_TRUE(stillASlave());
}

TEST_F(HostileCommandsTest, AGuestsEnduranceStaysWithinWhatTheStatCanBe) {
    const auto endure = [&](int endurance) {
        command(*other->objectMult, "ObjectMult.CmdSetEndurance(int)", argumentsOf(endurance));
    };
    endure(2);
    ASSERT_EQ(other->healthMax, 120);
    for (const int forged : {INT_MAX, INT_MIN, 91, 107374190, -4}) {
        endure(forged);
        EXPECT_EQ(other->enduranceStatMod, 2) << forged;
        EXPECT_EQ(other->healthMax, 120) << forged;
        EXPECT_TRUE(loggedWith(fmt::format("CmdSetEndurance from {} is dropped: the endurance {} lies outside",
                                           other->debugName(), forged)))
            << forged;
    }
    // The ends of the range, from a body with hardly any health to a robot's.
    const struct {
        int endurance;
        float healthMax;
    } kept[] = {{-3, 20}, {90, 3000}, {7, 220}};
    for (const auto& row : kept) {
        endure(row.endurance);
        EXPECT_EQ(other->healthMax, row.healthMax) << row.endurance;
    }
}

// A guest tells of a fight of its player so that the host turns the followers against the other side; while players
// may not fight, no fight of its player is with another player, and a word of one turns nobody against that player.
TEST_F(HostileCommandsTest, AGuestsFollowersTurnOnAnotherPlayerOnlyWhilePlayersMayFight) {
    place(cop, other->tr->position().xy() + Vec2{1, 0});
    cop->employer = other;
    cop->hasEmployer = true;
    runFrames(2);
    ASSERT_TRUE(gc->activeBrainAgentList.contains(cop));
    ASSERT_NE(cop->relationships->GetRel(player), "Hateful");
    const auto alert = [&] {
        command(*other->objectMult, "ObjectMult.CmdFollowerAlert(uint)", argumentsOf(player->objectNetID));
    };
    alert();
    EXPECT_NE(cop->relationships->GetRel(player), "Hateful");
    EXPECT_TRUE(loggedWith("Command CmdFollowerAlert from connection 42 hits another player's agent"));

    gc->pvp = true;
    alert();
    EXPECT_EQ(cop->relationships->GetRel(player), "Hateful") << "players may fight";
}

TEST_F(HostileCommandsTest, AGuestsAbilitiesTakeHoldOfPeopleButNotOfAnotherPlayer) {
    const auto ask = [&](const std::string& action, const Ref<Agent>& target) {
        command(*other->objectMult, "ObjectMult.CmdSpecialAbility(string,uint)",
                argumentsOf(action, target->objectNetID));
    };
    other->statusEffects->GiveSpecialAbility("Possess");
    ask("PossessStart", player);
    EXPECT_FALSE(other->possessing);
    EXPECT_FALSE(player->possessingAndDestroying);
    EXPECT_TRUE(loggedWith("Command CmdSpecialAbility from connection 42 names another player's agent"));

    other->statusEffects->GiveSpecialAbility("Bite");
    other->health = other->healthMax - 20;
    ask("Bite", player);
    EXPECT_FALSE(player->objectMult->gettingBitByAgent);
    EXPECT_TRUE(loggedWith("Command CmdSpecialAbility from connection 42 hits another player's agent"));
    gc->pvp = true;
    ask("Bite", player);
    EXPECT_EQ(player->objectMult->gettingBitByAgent, other) << "players may fight";
    other->SetBitingAgent({});
    player->objectMult->gettingBitByAgent = {};

    other->statusEffects->GiveSpecialAbility("Handcuffs");
    ask("Arrest", player);
    EXPECT_FALSE(player->gettingArrestedByAgent) << "not even while players may fight";
    ask("Arrest", cop);
    EXPECT_EQ(cop->gettingArrestedByAgent, other);
    runFrames(2);
}

TEST_F(HostileCommandsTest, AGuestsActionsOnPeopleLeaveAnotherPlayersAgentAlone) {
    const auto swapWith = [&](const Ref<Agent>& target) {
        command(*other->objectMult, "ObjectMult.CmdObjectAction(uint,string)",
                argumentsOf(target->objectNetID, std::string("UseBodySwapper")));
    };
    const Vec3 stands = player->tr->position();
    swapWith(player);
    EXPECT_EQ(player->tr->position(), stands);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Dizzy"));
    EXPECT_TRUE(loggedWith("Command CmdObjectAction from connection 42 names another player's agent"));

    const Vec3 guestStands = other->tr->position();
    swapWith(cop);
    EXPECT_FLOAT_EQ(cop->tr->position().x, guestStands.x);
    EXPECT_TRUE(cop->statusEffects->hasStatusEffect("Dizzy"));
}

TEST_F(HostileCommandsTest, AGuestAddsOnlyCatalogueItemsAndGivesNoMoreThanItHolds) {
    const std::string giveItem =
        "ObjectMult.CmdGiveItem(int,int,string,int,string[],int[],int[],int,bool,bool,"
        "string,bool,int,bool,int,int,uint,bool)";
    command(*other->objectMult,
            "ObjectMult.CmdAddItem(int,string,int,string[],int[],int[],int,bool,bool,string,bool,"
            "int,bool,int,int,bool)",
            itemArguments("NoSuchThing", 1) + argumentsOf(false));
    EXPECT_FALSE(holds(other, "NoSuchThing"));
    EXPECT_TRUE(loggedWith("names the item \"NoSuchThing\", which is none of the catalogue's"));

    // The gifts go to a follower of the guest's player, as an honest gift does.
    cop->employer = other;
    command(*other->objectMult, giveItem,
            argumentsOf(0) + itemArguments("Banana", 5) + argumentsOf(cop->objectNetID, false));
    EXPECT_FALSE(holds(cop, "Banana"));
    EXPECT_TRUE(loggedWith("gives Banana, which it does not hold"));

    give(other, "Banana", 2);
    command(*other->objectMult, giveItem,
            argumentsOf(0) + itemArguments("Banana", 1000) + argumentsOf(cop->objectNetID, false));
    ASSERT_TRUE(holds(cop, "Banana"));
    int given = 0;
    for (const Shared<InvItem>& held : cop->inventory->InvItemList) {
        given += held && held->invItemName == "Banana" ? held->invItemCount : 0;
    }
    EXPECT_GE(given, 1);
    EXPECT_LE(given, 2) << "no more than the giver held";
}

TEST_F(HostileCommandsTest, AGuestLetsFallNoStackOfLessThanNothingForOthersToPickUp) {
    const auto belowZero = [] {
        return gc->itemList.any(
            [](const Ref<Item>& item) { return item && item->invItem && item->invItem->invItemCount < 0; });
    };
    const int money = give(other, "Money", 50)->itemNetID;
    command(*other->objectMult, kDropItem,
            argumentsOf(-40, 90, false) + itemArguments("Money", 50, money) + argumentsOf(Vec2{}, false));
    command(*other->objectMult,
            "ObjectMult.CmdSpillItem(int,string,int,string[],int[],int[],int,bool,bool,string,bool,int,bool,int,int,"
            "bool)",
            itemArguments("Money", -40) + argumentsOf(false));
    command(
        *other->objectMult,
        "ObjectMult.CmdAddItem(int,string,int,string[],int[],int[],int,bool,bool,string,bool,int,bool,int,int,bool)",
        itemArguments("Cigarettes", -40, 5) + argumentsOf(false));
    command(*other->objectMult, kDropItem,
            argumentsOf(0, 0, false) + itemArguments("Cigarettes", 0, 5) + argumentsOf(Vec2{}, false));
    runFrames(1);
    EXPECT_FALSE(belowZero());
    EXPECT_FALSE(holds(other, "Cigarettes"));
    EXPECT_TRUE(loggedWith("CmdAddItem from " + other->debugName() + " is dropped: the count -40 is below zero"));
    EXPECT_TRUE(loggedWith("CmdDropItem from " + other->debugName() + " is dropped: the count -40 is below zero"));
    EXPECT_TRUE(loggedWith("CmdSpillItem from " + other->debugName() + " is dropped: the count -40 is below zero"));

    // A stack of what the guest really holds still falls.
    command(*other->objectMult, kDropItem,
            argumentsOf(20, 30, false) + itemArguments("Money", 50, money) + argumentsOf(Vec2{}, false));
    runFrames(1);
    EXPECT_TRUE(gc->itemList.any([](const Ref<Item>& item) {
        return item && item->invItem && item->invItem->invItemName == "Money" && item->invItem->invItemCount == 20;
    }));
}

/// What lies on the floor of that name, in all.
int onFloor(std::string_view name) {
    int count = 0;
    for (const Ref<Item>& item : gc->itemList) {
        if (item && item->invItem && item->invItem->invItemName == name && item->node()->activeInHierarchy()) {
            count += item->invItem->invItemCount;
        }
    }
    return count;
}

// The host arms a guest's player with a copy of what it names, and throws what it names: each must be something that
// the host's copy of that player holds, and the last one of a stack, which the guest has had destroyed first, flies
// once.
TEST_F(HostileCommandsTest, AGuestEquipsAndThrowsOnlyWhatItsPlayerHolds) {
    const std::string equip = "ObjectMult.CmdEquipItem(string,bool)";
    const std::string throwItem = "ObjectMult.CmdThrowItem(string,Vector2,int,bool,float)";
    const Vec2 ahead = other->node()->position().xy() + Vec2{1.5F, 0};
    command(*other->objectMult, equip, argumentsOf(std::string("RocketLauncher"), false));
    command(*other->objectMult, "ObjectMult.CmdEquipItemWithContent(string,string[],bool)",
            argumentsOf(std::string("Shotgun"), kNoContents, false));
    EXPECT_FALSE(other->inventory->equippedWeapon && other->inventory->equippedWeapon->invItemName != "Fist");
    EXPECT_TRUE(loggedWith("CmdEquipItem of RocketLauncher from " + other->debugName() + ", who holds none"));
    EXPECT_TRUE(loggedWith("CmdEquipItemWithContent of Shotgun from " + other->debugName() + ", who holds none"));
    command(*other->objectMult, throwItem, argumentsOf(std::string("RocketLauncher"), ahead, 0, false, 2.0F));
    runFrames(1);
    EXPECT_EQ(onFloor("RocketLauncher"), 0);

    // The last one of a stack, which the guest has had destroyed before the throw, flies once, however often the
    // guest throws it; so does the last one of a stack taken in hand, whose copy in hand stays behind.
    const auto throwLast = [&](const std::string& name, bool inHand) {
        const Shared<InvItem> stack = give(other, name, 1);
        if (inHand) {
            command(*other->objectMult, equip, argumentsOf(name, false));
            EXPECT_EQ(other->inventory->equippedWeapon->invItemName, name);
        }
        command(*other->objectMult, "ObjectMult.CmdDestroyInvItem(int)", argumentsOf(stack->itemNetID));
        EXPECT_FALSE(holds(other, name));
        for (int i = 0; i < 3; ++i) {
            other->weaponCooldown = 0;
            command(*other->objectMult, throwItem, argumentsOf(name, ahead, stack->itemNetID, true, 2.0F));
            runFrames(1);
        }
        EXPECT_EQ(onFloor(name), 1) << name;
        EXPECT_TRUE(loggedWith("CmdThrowItem of " + name + " from " + other->debugName() + ", who holds none"));
    };
    throwLast("Rock", false);
    throwLast("Shuriken", true);
}

// A guest's drop lets fall what the host's copy of its player holds and no more of it; a drop of what it does not
// hold falls only as the new item that found no room with the guest.
TEST_F(HostileCommandsTest, AGuestDropsOnlyWhatItsPlayerHoldsAndNoMoreOfIt) {
    const Shared<InvItem> bananas = give(other, "Banana", 3);
    command(*other->objectMult, kDropItem,
            argumentsOf(10, -7, false) + itemArguments("Banana", 10, bananas->itemNetID) + argumentsOf(Vec2{}, false));
    const Shared<InvItem> pistol = give(other, "Pistol", 20);
    command(*other->objectMult, kDropItem,
            argumentsOf(0, 0, false) + itemArguments("Pistol", 500, pistol->itemNetID) + argumentsOf(Vec2{}, false));
    runFrames(1);
    EXPECT_EQ(onFloor("Banana"), 3);
    EXPECT_EQ(onFloor("Pistol"), 20);
    EXPECT_FALSE(holds(other, "Banana"));
    EXPECT_FALSE(holds(other, "Pistol"));
    EXPECT_TRUE(loggedWith("CmdDropItem from " + other->debugName() + " lets fall 10 of Banana"));

    // Part of a stack that is not held, or a drop placed away from the guest, names nothing of its own.
    const Vec2 away = other->node()->position().xy() + Vec2{2, 0};
    command(*other->objectMult, kDropItem,
            argumentsOf(1, 0, false) + itemArguments("Axe", 1, 999) + argumentsOf(Vec2{}, false));
    command(*other->objectMult, kDropItem,
            argumentsOf(0, 0, false) + itemArguments("Sword", 1, 998) + argumentsOf(away, false));
    runFrames(1);
    EXPECT_EQ(onFloor("Axe"), 0);
    EXPECT_EQ(onFloor("Sword"), 0);
    EXPECT_TRUE(loggedWith("CmdDropItem from " + other->debugName() + " lets fall Axe 999, which it does not hold"));

    command(*other->objectMult, kDropItem,
            argumentsOf(0, 0, false) + itemArguments("Whiskey", 1, 997) + argumentsOf(Vec2{}, false));
    runFrames(1);
    EXPECT_EQ(onFloor("Whiskey"), 1) << "a new item that found no room with the guest";

    // What spills at a death is bounded the same way.
    const std::string spillItem =
        "ObjectMult.CmdSpillItem(int,string,int,string[],int[],int[],int,bool,bool,string,bool,int,bool,int,int,bool)";
    const Shared<InvItem> beer = give(other, "Beer", 2);
    command(*other->objectMult, spillItem, itemArguments("Beer", 9, beer->itemNetID) + argumentsOf(false));
    command(*other->objectMult, spillItem, itemArguments("Axe", 1, 996) + argumentsOf(false));
    runFrames(1);
    EXPECT_EQ(onFloor("Beer"), 2);
    EXPECT_EQ(onFloor("Axe"), 0);
    EXPECT_TRUE(loggedWith("CmdSpillItem from " + other->debugName() + " lets fall Axe 996, which it does not hold"));
}

// What the host's copy holds beyond the slots, the mission item that found no room and a remote player's overflow,
// leaves that copy as it falls, whole or in part.
TEST_F(HostileCommandsTest, AGuestsDropOfWhatItHoldsBeyondItsSlotsLeavesTheHostsCopy) {
    InvDatabase& inventory = *other->inventory;
    inventory.tempSlot = InvItem::Create("Whiskey", 1);
    inventory.tempSlot->itemNetID = 7001;
    const Shared<InvItem> beer = InvItem::Create("Beer", 4);
    beer->itemNetID = 7002;
    inventory.failsafeItemList.add(beer);
    command(*other->objectMult, kDropItem,
            argumentsOf(0, 0, false) + itemArguments("Whiskey", 1, 7001) + argumentsOf(Vec2{}, false));
    command(*other->objectMult, kDropItem,
            argumentsOf(3, 1, false) + itemArguments("Beer", 4, 7002) + argumentsOf(Vec2{}, false));
    runFrames(1);
    EXPECT_EQ(onFloor("Whiskey"), 1);
    EXPECT_EQ(onFloor("Beer"), 3);
    EXPECT_FALSE(inventory.tempSlot && !inventory.tempSlot->IsEmpty()) << inventory.tempSlot->invItemName;
    ASSERT_EQ(inventory.failsafeItemList.size(), 1);
    EXPECT_EQ(beer->invItemCount, 1);

    command(*other->objectMult, kDropItem,
            argumentsOf(0, 0, false) + itemArguments("Beer", 1, 7002) + argumentsOf(Vec2{}, false));
    runFrames(1);
    EXPECT_EQ(onFloor("Beer"), 4);
    EXPECT_TRUE(inventory.failsafeItemList.empty());
}

// Only the names of a guest's starting things travel: the host's copy takes the counts that the player's kit gives,
// whether the host runs that kit before or after the names arrive.
TEST_F(HostileCommandsTest, AGuestsStartingStacksTakeTheCountsOfItsKitOnTheHost) {
    announceStartingItems({"Grenade", "LandMine", "Pistol"});
    other->inventory->AddItemPlayerStart("Grenade", 5);
    other->inventory->AddItemPlayerStart("LandMine", 3);
    other->inventory->AddItemPlayerStart("Pistol", 0);
    EXPECT_EQ(heldCount("Grenade"), 5);
    EXPECT_EQ(heldCount("LandMine"), 3);
    EXPECT_EQ(heldCount("Pistol"), other->inventory->FindItem("Pistol")->initCount);

    // A kit's item that comes before the names is counted as they arrive.
    other->inventory->AddItemPlayerStart("Banana", 2);
    announceStartingItems({"Grenade", "LandMine", "Pistol", "Banana"});
    EXPECT_EQ(heldCount("Banana"), 2);
    EXPECT_EQ(heldCount("Grenade"), 5);

    // Under the challenge of no guns the client's kit gives a long-lasting sword for the machine gun.
    gc->challenges->add("NoGuns");
    other->inventory->AddItemPlayerStart("MachineGun", 0);
    announceStartingItems({"Grenade", "LandMine", "Pistol", "Banana", "Sword"});
    EXPECT_EQ(heldCount("Sword"), 200);
}

// A custom character's own items do not travel: its client gives each at its reward count, a slave helmet's remote
// three charges and a bomb maker one bomb, and what its ability, big quest or traits bring along at their starting
// count.
TEST_F(HostileCommandsTest, ACustomGuestsOwnStartingItemsTakeTheCountsOfItsKitOnTheHost) {
    other->setAgentName("Custom");
    announceStartingItems({"Grenade", "SlaveHelmetRemote", "BombMaker", "RemoteBomb", "BodyguardTether"});
    EXPECT_EQ(heldCount("Grenade"), 3);
    EXPECT_EQ(heldCount("SlaveHelmetRemote"), 3);
    EXPECT_EQ(heldCount("RemoteBomb"), 1);
    EXPECT_EQ(heldCount("BodyguardTether"), InvItem::Create("BodyguardTether", 1)->initCount);
}

/// The stacks that the host's own player holds as the custom character with these items, and their counts.
std::map<std::string, int> startAsCustom(const Ref<Agent>& player, const List<std::string>& items) {
    const Shared<SaveCharacterData> record = makeShared<SaveCharacterData>();
    record->characterName = "Vel Orrin";
    record->items = items;
    gc->sessionDataBig->customData1 = record;
    player->inventory->DestroyAllItems();
    gc->spawnerMain->TransformAgent(player, "Custom", {});
    std::map<std::string, int> held;
    for (const Shared<InvItem>& stack : player->inventory->InvItemList) {
        if (stack && !stack->IsEmpty()) {
            held[stack->invItemName] += stack->invItemCount;
        }
    }
    return held;
}

// A bomb maker brings one remote bomb, which joins the character's own remote bombs whichever comes first in its
// list, where a bomb maker chosen first left a stack of none.
TEST_F(HostileCommandsTest, ACustomCharactersOwnRemoteBombsAndItsBombMakersBombMakeOneStackInEitherOrder) {
    const int reward = InvItem::Create("RemoteBomb", 1)->rewardCount;
    for (const List<std::string>& items :
         List<List<std::string>>{{"RemoteBomb", "BombMaker"}, {"BombMaker", "RemoteBomb"}}) {
        SCOPED_TRACE(join(items, ", "));
        EXPECT_EQ(startAsCustom(player, items)["RemoteBomb"], reward + 1);
    }
}

// A custom guest's own items do not travel: the host's copy counts the stacks that the guest names by the rule that
// the character's own game gives them by, and a possessing player's kit brings no charges and no bomb.
TEST_F(HostileCommandsTest, ACustomGuestsStacksCountOnTheHostAsTheCharactersOwnGameGivesThem) {
    other->setAgentName("Custom");
    for (const List<std::string>& items :
         List<List<std::string>>{{"Grenade", "SlaveHelmetRemote", "BombMaker"}, {"RemoteBomb", "SlaveHelmetRemote"}}) {
        SCOPED_TRACE(join(items, ", "));
        const std::map<std::string, int> own = startAsCustom(player, items);
        List<std::string> names;
        for (const Shared<InvItem>& stack : player->inventory->InvItemList) {
            if (stack && !stack->IsEmpty()) {
                names.add(stack->invItemName);
            }
        }
        announceStartingItems(names);
        std::map<std::string, int> onHost;
        for (const std::string& name : names) {
            onHost[name] = heldCount(name);
        }
        EXPECT_EQ(onHost, own);
    }

    other->possessing = true;
    announceStartingItems({"SlaveHelmetRemote", "BombMaker", "BombTrigger", "RemoteBomb"});
    EXPECT_EQ(heldCount("SlaveHelmetRemote"), InvItem::Create("SlaveHelmetRemote", 1)->rewardCount);
    EXPECT_EQ(heldCount("RemoteBomb"), InvItem::Create("RemoteBomb", 1)->rewardCount);
}

// A custom guest whose own remote bombs come after its bomb maker names one stack of them, as a bomb maker alone
// does: the host counts the bomb maker's one bomb and leaves the rest to what the guest says it holds as it lets the
// first of them fall, up to the bombs of the character's own. So each of the guest's bombs falls on the host too, and
// a guest of a bomb maker alone lets fall its one bomb and no more than a kit could have given.
TEST_F(HostileCommandsTest, EveryRemoteBombOfACustomGuestsKitFallsOnTheHostAsItsGameCountsThem) {
    const int reward = InvItem::Create("RemoteBomb", 1)->rewardCount;
    ASSERT_EQ(startAsCustom(player, {"BombMaker", "RemoteBomb"})["RemoteBomb"], reward + 1);
    other->setAgentName("Custom");
    // One bomb at a time, each drop saying how many the guest held before it.
    const auto dropOne = [&](int held) {
        const Shared<InvItem> stack = other->inventory->FindItem("RemoteBomb");
        command(*other->objectMult, kDropItem,
                argumentsOf(1, held - 1, false) + itemArguments("RemoteBomb", held, stack ? stack->itemNetID : 102) +
                    argumentsOf(Vec2{}, false));
        runFrames(1);
    };
    const struct {
        const char* kit;
        int claims;  ///< what the guest says it holds as it lets the first fall
        int drops;   ///< how many it then asks to let fall, one by one
        int falls;
    } rows[] = {
        {"its own bombs after its bomb maker", reward + 1, reward + 2, reward + 1},
        {"a bomb maker alone", 1, 2, 1},
        {"a bomb maker alone, claiming more", reward + 5, reward + 5, reward + 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kit);
        const int before = onFloor("RemoteBomb");
        announceStartingItems({"BombMaker", "BombTrigger", "RemoteBomb"});
        ASSERT_EQ(heldCount("RemoteBomb"), 1) << "the names alone tell of the bomb maker's one bomb";
        for (int drop = 0; drop < row.drops; ++drop) {
            dropOne(std::max(row.claims - drop, 1));
        }
        EXPECT_EQ(onFloor("RemoteBomb") - before, row.falls);
        EXPECT_EQ(heldCount("RemoteBomb"), -1);
    }
}

// The host rebuilds a guest's player as its choice through the call that it sends to every peer, its own client
// among them; what the guest's player gains right after the choice, in the same packet, outlasts that rebuild.
TEST_F(HostileCommandsTest, WhatAGuestsPlayerGainsRightAfterItsChoiceOutlastsTheHostsRebuildOfIt) {
    command(*other->objectMult, "ObjectMult.CmdCharacterSelectedInitial(string,bool)",
            argumentsOf(std::string("Doctor"), false));
    command(*other->objectMult, "ObjectMult.CmdAddTrait(string)", argumentsOf(std::string("RegenerateHealthWhenLow")));
    runFrames(2);
    EXPECT_EQ(other->agentName(), "Doctor");
    EXPECT_TRUE(other->statusEffects->hasTrait("MedicalProfessional")) << "the rebuild gave the choice's own traits";
    EXPECT_TRUE(other->statusEffects->hasTrait("RegenerateHealthWhenLow"));
}

TEST_F(HostileCommandsTest, AGuestDestroysOnlyTheObjectThatItsPlayerCarries) {
    const Ref<ObjectReal> chest = spawnObject("TrashCan", other->node()->position().xy() + Vec2{0, -2});
    const auto drop = [&] {
        command(*other->objectMult, "ObjectMult.CmdDestroyHoistingObject(uint,bool)",
                argumentsOf(chest->objectNetID, false));
    };
    drop();
    EXPECT_FALSE(chest->destroying);
    EXPECT_TRUE(loggedWith("CmdDestroyHoistingObject from " + other->debugName() + " is dropped: it does not carry"));

    // Once the guest's own toss has lifted it here, the chest goes with the guest's fall.
    other->statusEffects->GiveSpecialAbility("Toss");
    command(*other->objectMult, "ObjectMult.CmdSpecialAbility(string,uint)",
            argumentsOf(std::string("Toss"), chest->objectNetID));
    ASSERT_EQ(other->hoistingObject, chest);
    drop();
    EXPECT_TRUE(chest->destroying);
    EXPECT_FALSE(other->hoistingObject);
}

// The object that a guest's equip of a carried thing lifts must be there, in the reach of the guest's player, and
// be one that a toss could pick up: a lifted object goes with its carrier, wherever it stood.
TEST_F(HostileCommandsTest, AGuestLiftsOnlyAnObjectInItsReachThatMayBeCarried) {
    const Vec2 stands = other->node()->position().xy();
    const Ref<ObjectReal> farCan = spawnObject("TrashCan", stands + Vec2{0, -6});
    const Ref<ObjectReal> fireplace = spawnObject("Fireplace", stands + Vec2{0.6F, 0});
    const Ref<ObjectReal> nearCan = spawnObject("TrashCan", stands + Vec2{0, -0.8F});
    runFrames(1);
    for (const Ref<ObjectReal>& reached : {fireplace, nearCan}) {
        other->interactionHelper->TriggerList.addOnce(reached->objectSprite->go);
    }
    const auto lift = [&](std::uint32_t id) {
        command(*other->objectMult, "ObjectMult.CmdEquipTossItem(string,string,uint)",
                argumentsOf(std::string("Fist"), std::string("TrashCan"), id));
    };
    const struct {
        std::uint32_t id;
        const char* refusal;
    } refused[] = {
        {farCan->objectNetID, "out of its reach"},
        {fireplace->objectNetID, "nothing it may carry"},
        {4000000000U, "no world object of this floor"},
    };
    for (const auto& row : refused) {
        lift(row.id);
        EXPECT_FALSE(other->hoistingObject) << row.refusal;
        EXPECT_FALSE(other->isHoisting) << row.refusal;
        EXPECT_TRUE(loggedWith("CmdEquipTossItem from " + other->debugName() + " lifts " + std::to_string(row.id) +
                               ", which is " + row.refusal));
    }

    lift(nearCan->objectNetID);
    EXPECT_EQ(other->hoistingObject, nearCan);
    EXPECT_TRUE(other->isHoisting);
}

// A guest's toss lifts, spoils and lets it break what it names, so the host lifts only what the toss's own search
// could have picked: a world object that may be carried, near the host's copy of the guest's player. That copy lags
// behind, so an object a little past the reach of the interactions is still lifted.
TEST_F(HostileCommandsTest, AGuestTossesOnlyAnObjectNearItsPlayerThatMayBeCarried) {
    other->statusEffects->GiveSpecialAbility("Toss");
    const Vec2 stands = other->node()->position().xy();
    const Ref<ObjectReal> farCan = spawnObject("TrashCan", stands + Vec2{0, -9});
    const Ref<ObjectReal> fireplace = spawnObject("Fireplace", stands + Vec2{0.6F, 0});
    const Ref<ObjectReal> edgeCan = spawnObject("TrashCan", stands + Vec2{0, -3.2F});
    runFrames(1);
    const auto toss = [&](std::uint32_t id) {
        command(*other->objectMult, "ObjectMult.CmdSpecialAbility(string,uint)", argumentsOf(std::string("Toss"), id));
    };
    const struct {
        std::uint32_t id;
        const char* refusal;
    } refused[] = {
        {farCan->objectNetID, "out of its reach"},
        {fireplace->objectNetID, "nothing it may lift"},
        {cop->objectNetID, "no world object"},
    };
    for (const auto& row : refused) {
        toss(row.id);
        EXPECT_FALSE(other->hoistingObject) << row.refusal;
        EXPECT_TRUE(loggedWith(", which is " + std::string(row.refusal) + "; it is dropped")) << row.refusal;
    }
    EXPECT_FALSE(farCan->objectBeingThrown);
    EXPECT_FALSE(fireplace->objectBeingThrown);

    toss(edgeCan->objectNetID);
    EXPECT_EQ(other->hoistingObject, edgeCan);
    EXPECT_TRUE(edgeCan->objectBeingThrown);
}

// A guest picks up, opens, buys from and robs only what stands next to its player: the host takes each within the
// lag of its copy of that player, and leaves an item, a chest, a seller's stock and a pocket across the floor alone.
TEST_F(HostileCommandsTest, AGuestTakesOnlyFromWhatStandsNextToItsPlayer) {
    const Vec2 stands = other->node()->position().xy();
    // A person of that kind who holds a whiskey, which the command, given the person's id, asks for.
    const auto whiskeyOf = [&](const char* kind, const char* signature,
                               const std::function<std::string(std::uint32_t)>& arguments) {
        return [&, kind, signature, arguments](Vec2 place) -> std::function<int()> {
            const Ref<Agent> holder = spawnAgent(kind, place);
            runFrames(1);
            give(holder, "Whiskey", 1);
            command(*other->objectMult, signature, arguments(holder->objectNetID));
            return [holder] { return holds(holder, "Whiskey") ? 1 : 0; };
        };
    };
    const struct {
        const char* what;
        std::function<std::function<int()>(Vec2)> setUp;  ///< places the thing, sends the command, counts what is left
        const char* command;
    } rows[] = {
        {"an item on the floor",
         [&](Vec2 place) -> std::function<int()> {
             const Ref<Item> item = spawnItem("Banana", place);
             runFrames(1);
             command(*other->objectMult, "ObjectMult.CmdInteract(uint)", argumentsOf(item->objectNetID));
             return [item] { return item && !item->destroying && item->node()->activeInHierarchy() ? 1 : 0; };
         },
         "CmdInteract"},
        {"a chest",
         [&](Vec2 place) -> std::function<int()> {
             const Ref<ObjectReal> chest = spawnObject("ChestBasic", place);
             runFrames(1);
             chest->objectInvDatabase->ClearInventory(true);
             chest->objectInvDatabase->AddItem("Banana", 1);
             chest->objectInvDatabase->AddItem("Whiskey", 1);
             command(*other->objectMult, "ObjectMult.CmdTakeItemFromChest(uint,string)",
                     argumentsOf(chest->objectNetID, std::string("Whiskey")));
             return [chest] { return chest->objectInvDatabase->HasItem("Whiskey") ? 1 : 0; };
         },
         "CmdTakeItemFromChest"},
        {"a seller's stock",
         whiskeyOf("Shopkeeper", "ObjectMult.CmdTakeItemFromShop(uint,string,bool)",
                   [](std::uint32_t seller) { return argumentsOf(seller, std::string("Whiskey"), false); }),
         "CmdTakeItemFromShop"},
        {"a pocket",
         whiskeyOf("Hobo", "ObjectMult.CmdTakeItemFromAgent(uint,string)",
                   [](std::uint32_t robbed) { return argumentsOf(robbed, std::string("Whiskey")); }),
         "CmdTakeItemFromAgent"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::function<int()> farLeft = row.setUp(stands + Vec2{0, -12});
        runFrames(2);
        EXPECT_EQ(farLeft(), 1) << "across the floor";
        EXPECT_TRUE(loggedWith(fmt::format("Command {} from connection 42 reaches for", row.command)));
        const std::function<int()> nearLeft = row.setUp(stands + Vec2{0.9F, 0});
        runFrames(2);
        EXPECT_EQ(nearLeft(), 0) << "next to the guest";
    }
    EXPECT_TRUE(holds(other, "Banana")) << "the item next to it is picked up";
}

// Nothing in the game builds or tears down while it plays, so a guest's edits of walls, floors and objects, which
// could take away a chest or a door anywhere, change nothing on the host.
TEST_F(HostileCommandsTest, AGuestBuildsAndTearsDownNothing) {
    const Vec2 stands = other->node()->position().xy();
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", stands + Vec2{0, -3});
    chest->dirtyObject = true;  // handed out by its pool, as a floor's own objects are, so that a removal returns it
    runFrames(1);
    const Vec2 spot = stands + Vec2{3, 0};
    const auto floorAt = [&] { return gc->tileInfo->GetTileData(spot)->floorMaterial; };
    const floorMaterialType floorBefore = floorAt();
    ASSERT_EQ(gc->tileInfo->GetTileData(spot)->wallMaterial, wallMaterialType::None);
    ASSERT_NE(floorBefore, floorMaterialType::Normal);
    command(*other->objectMult, "ObjectMult.CmdRemoveObject(uint)", argumentsOf(chest->objectNetID));
    command(*other->objectMult, "ObjectMult.CmdBuildWall(Vector2)", argumentsOf(spot));
    command(*other->objectMult, "ObjectMult.CmdBuildFloor(Vector2)", argumentsOf(spot));
    command(*other->objectMult, "ObjectMult.CmdBuildObject(Vector2,string)",
            argumentsOf(spot + Vec2{0, 2}, std::string("TrashCan")));
    runFrames(2);
    EXPECT_TRUE(chest->node()->activeInHierarchy() && !chest->destroyed());
    EXPECT_FALSE(gc->objectRealList.any([&](const Ref<ObjectReal>& object) {
        return object && object->objectName() == "TrashCan" && object->node()->activeInHierarchy();
    }));
    EXPECT_EQ(gc->tileInfo->GetTileData(spot)->wallMaterial, wallMaterialType::None);
    EXPECT_EQ(floorAt(), floorBefore);
    for (const char* call : {"CmdRemoveObject", "CmdBuildWall", "CmdBuildFloor", "CmdBuildObject"}) {
        EXPECT_TRUE(loggedWith(fmt::format("Command {} on", call))) << call;
    }
    EXPECT_TRUE(loggedWith("is dropped: nothing in the game sends it"));
}

// A guest names by its place a simple object that its blasts and shots broke, wherever that is; a chest or any other
// object of its own network id only as one that a person whom its player mind-controls ran into, near that person.
TEST_F(HostileCommandsTest, AGuestBreaksAChestByItsPlaceOnlyWhereAPersonItDrivesStands) {
    const Vec2 stands = other->node()->position().xy();
    const Ref<ObjectReal> wire = spawnObject("BarbedWire", stands + Vec2{0, -12});
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", stands + Vec2{3, -12});
    runFrames(1);
    ASSERT_TRUE(wire->simpleObject);
    ASSERT_FALSE(chest->simpleObject);
    const auto breakAt = [&](const Ref<ObjectReal>& object) {
        command(*other->objectMult, "ObjectMult.CmdDestroyObjectSimple(Vector2,bool)",
                argumentsOf(object->tr->position().xy(), false));
        runFrames(1);
    };
    breakAt(wire);
    breakAt(chest);
    EXPECT_TRUE(wire->destroying) << "far, and simple";
    EXPECT_FALSE(chest->destroying);
    EXPECT_TRUE(loggedWith("CmdDestroyObjectSimple from " + other->debugName() + " names ChestBasic"));

    // The host's own mind control of a person there counts for nothing.
    place(cop, chest->tr->position().xy() + Vec2{0.6F, 0});
    cop->mindControlAgent = player;
    breakAt(chest);
    EXPECT_FALSE(chest->destroying);
    cop->mindControlAgent = other;
    breakAt(chest);
    EXPECT_TRUE(chest->destroying);
    cop->mindControlAgent = {};
}

TEST_F(HostileCommandsTest, AGasOfNothingAndAClipPastTheListAreDroppedWithALine) {
    const int gases = gc->gasesList.size();
    command(*other->objectMult, "ObjectMult.CmdSpawnGas(uint,Vector2,string[])",
            argumentsOf(other->objectNetID, other->node()->position().xy(), List<std::string>{"<b>Nothing</b>"}));
    runFrames(1);
    EXPECT_EQ(gc->gasesList.size(), gases);
    EXPECT_TRUE(loggedWith("is dropped: it names no status effect"));

    for (const int clip : {INT_MAX, -1}) {
        command(*other->objectMultPlayfield, "ObjectMultPlayfield.CmdPlayAudioPlayer(int,uint)", argumentsOf(clip, 0U));
        EXPECT_TRUE(loggedWith(fmt::format("CmdPlayAudioPlayer names clip {}, which is not one", clip)));
    }
}

// A forged array of thousands of entries leaves one line that counts what was refused, and the good entries still
// count; a line for each entry would let a guest fill the host's disk.
TEST_F(HostileCommandsTest, AnArrayOfManyBadEntriesIsRefusedInOneLineThatCountsThemAndTheGoodOnesStand) {
    List<std::string> traits = {"Accurate"};
    List<Vec2> walls;
    for (int i = 0; i < 4000; ++i) {
        traits.add("<b>NoSuchTrait" + std::to_string(i) + "</b>");
        walls.add({1e6F + static_cast<float>(i), -1e6F});
    }
    struct Row {
        std::string signature;
        std::string arguments;
        std::string line;
    };
    const List<Row> rows = {
        {"ObjectMult.CmdAddTraitsPlayerStart(string[],int,int,int,int)", argumentsOf(traits, 1, 2, 3, 4),
         "has 4000 of its entries refused: 4000 named no trait or effect (the first \"<b>NoSuchTrait0</b>\")"},
        {"ObjectMult.CmdDestroyWall(Vector2[],Vector2[],bool,bool,uint)",
         argumentsOf(walls, List<Vec2>(), false, false, 0U),
         "has 4000 of its entries refused: 4000 lay off the grid and were skipped (the first \"1000000, -1000000\")"},
    };
    for (const Row& row : rows) {
        logged.lines.clear();
        command(*other->objectMult, row.signature, row.arguments);
        runFrames(1);
        const std::string name = row.signature.substr(11, row.signature.find('(') - 11);
        EXPECT_EQ(logged.countHolding(name), 1) << name;
        EXPECT_TRUE(loggedWith(row.line)) << (logged.lines.empty() ? std::string() : logged.lines.last());
    }
    EXPECT_TRUE(other->statusEffects->hasTrait("Accurate"));
    EXPECT_EQ(other->strengthStatMod, 1);
}

TEST_F(HostileCommandsTest, AGuestAddsSkinQuestPointsForAnotherPlayerButTakesNoneAway) {
    // The host plays the soldier, whose skin quest the guest's events may add to; its progress is kept here.
    SkinQuests& quests = *SkinQuests::Instance();
    const Shared<SkinQuest> soldier = quests.GetQuest("Soldier");
    ASSERT_TRUE(soldier);
    const std::string title = soldier->Name;
    soldier->Currentunlockcount = 3;
    const int floorCount = quests.AddOrUpdateLevelVariable(7, 0);
    const auto points = [&](int count) {
        command(*other->objectMult, "ObjectMult.CmdHandleAddQuest(string,int,string,int)",
                argumentsOf(std::string("Soldier"), count, title, 0));
        command(*other->objectMult, "ObjectMult.CmdHandleAddQuest(string,int,int,string)",
                argumentsOf(std::string("Soldier"), 7, count, title));
        runFrames(2);
    };

    points(-2);
    EXPECT_EQ(soldier->Currentunlockcount, 3);
    EXPECT_EQ(quests.AddOrUpdateLevelVariable(7, 0), floorCount);
    EXPECT_TRUE(loggedWith("CmdHandleAddQuest from " + other->debugName() + " is dropped: the points -2"));

    points(2);
    EXPECT_EQ(soldier->Currentunlockcount, 5);
    EXPECT_EQ(quests.AddOrUpdateLevelVariable(7, 0), floorCount + 2);
    soldier->Currentunlockcount = 0;
}

TEST_F(HostileCommandsTest, AGuestSpeaksForThePeopleAndItsOwnPlayerButNotInAnotherPlayersVoice) {
    for (const Ref<Agent> speaker : {player, other, cop}) {
        speaker->lastSayingTime = -1;
        command(*other->objectMult, "ObjectMult.CmdSayDialogue(string,bool,uint)",
                argumentsOf(std::string("Joke_1"), false, speaker->objectNetID));
    }
    EXPECT_EQ(player->lastSayingTime, -1);
    EXPECT_TRUE(loggedWith("Command CmdSayDialogue from connection 42 names another player's agent"));
    EXPECT_NE(other->lastSayingTime, -1);
    EXPECT_NE(cop->lastSayingTime, -1);
}

TEST_F(HostileCommandsTest, AGuestAnnouncesOnlyItsOwnArrivalAndWin) {
    other->setPlayerUniqueID("Ana");
    player->setPlayerUniqueID("Hostess");
    for (const std::string key : {"JoinedGame", "JoinedLevel", "WonGame"}) {
        const std::string forged = "<color=#00ffff>Hostess </color>";
        const std::string own = "<color=#00ffff>Ana </color>";
        const std::string before = gc->chatLog->chatlogText->text;
        command(*other->objectMult, "ObjectMult.CmdSendChatAnnouncement(string,string,string,int)",
                argumentsOf(key, std::string("Hostess"), std::string(), 0));
        runFrames(2);
        const std::string added = gc->chatLog->chatlogText->text.substr(before.size());
        EXPECT_FALSE(contains(added, forged)) << key << ": " << added;
        EXPECT_TRUE(contains(added, own)) << key << ": " << added;
        EXPECT_TRUE(loggedWith("Announcement " + key + " from connection 42 names \"Hostess\""));
    }
}

// A guest's line that names another player shows that player's name as it stands, angle brackets and all; the other
// values of a line lose their tags.
TEST_F(HostileCommandsTest, AGuestsLineKeepsThePlayerItNamesAsTypedAndStripsTheTagsOfTheRest) {
    const std::string host = "Ho<b>st";
    player->setPlayerUniqueID(host);
    other->setPlayerUniqueID("Ana");
    const struct {
        std::string key, first, second, shown, gone;
    } rows[] = {
        {"DiedPlayer", host, "DeathMethod_<b>x", literalMarkup(host), "<b>x"},
        {"KnockedOutPlayer", host, "DeathMethod_x", literalMarkup(host), "Hobst"},
        {"RevivedAgent", host, "1", literalMarkup(host), "Hobst"},
        {"LevelUp", "<b>9", "", "b9", "<b>"},
    };
    for (const auto& row : rows) {
        const std::string before = gc->chatLog->chatlogText->text;
        command(*other->objectMult, "ObjectMult.CmdSendChatAnnouncement(string,string,string,int)",
                argumentsOf(row.key, row.first, row.second, 0));
        runFrames(2);
        const std::string added = gc->chatLog->chatlogText->text.substr(before.size());
        EXPECT_TRUE(contains(added, row.shown)) << row.key << ": " << added;
        EXPECT_FALSE(contains(added, row.gone)) << row.key << ": " << added;
    }
}

// A guest names itself by the name it typed, which the host lets it go by with the reserved characters swapped and
// cut to length: that is its own name and no forgery.
TEST_F(HostileCommandsTest, AGuestsArrivalUnderTheNameItTypedGoesOnQuietlyUnderTheNameItWasAdmittedBy) {
    const std::string typed = "Ana <3 (UK) " + std::string(40, 'a');
    const std::string admitted = ObjectMultAgent::AdmittedName(typed, other->objectMult->netId());
    ASSERT_NE(admitted, typed);
    other->setPlayerUniqueID(admitted);
    const std::string before = gc->chatLog->chatlogText->text;
    command(*other->objectMult, "ObjectMult.CmdSendChatAnnouncement(string,string,string,int)",
            argumentsOf(std::string("JoinedGame"), typed, std::string(), 0));
    runFrames(2);
    const std::string added = gc->chatLog->chatlogText->text.substr(before.size());
    EXPECT_TRUE(contains(added, ">" + admitted + " </color>")) << added;
    EXPECT_FALSE(loggedWith("Announcement JoinedGame from connection 42 names"));
}

TEST_F(HostileCommandsTest, OnlyTheRoomOwnersProvenLoginNamesTheOwnerOrSetsTheChallenges) {
    MultiPlayManager& rooms = *MultiPlayManager::Instance();
    const std::uint64_t ownerBefore = rooms.HostUserID;
    rooms.HostUserID = 0;
    other->verifiedAgent = true;
    other->steamID = 42;
    const auto nameOwner = [&] {
        command(*other->objectMult, "ObjectMult.CmdTellEveryoneHostID(ulong)", argumentsOf(std::uint64_t{42}));
        runFrames(2);
    };
    const auto addChallenge = [&] {
        command(*other->objectMult, "ObjectMult.CmdSendChatAnnouncement(string,string,string,int)",
                argumentsOf(std::string("AddedChallenge"), std::string("NoGuns"), std::string(), 0));
        runFrames(2);
    };

    nameOwner();
    EXPECT_EQ(rooms.HostUserID, 0U) << "a claimed id alone names no owner";
    rooms.HostUserID = 42;
    addChallenge();
    EXPECT_FALSE(gc->challenges->contains("NoGuns")) << "nor does it give the owner's say";
    EXPECT_TRUE(loggedWith("Announcement AddedChallenge from connection 42 is dropped"));

    struct ForgetTheRoom {
        ~ForgetTheRoom() { RoomServer::request.reset(); }
    } forget;
    // The room's server knows its owner by the whole login "dev_42"; the login "x42" makes the same number.
    RoomServer::request = RoomServerRequest{.ownerId = 42, .ownerLogin = "dev_42"};
    guest->provenUserId = 42;
    guest->provenLogin = "x42";
    addChallenge();
    EXPECT_FALSE(gc->challenges->contains("NoGuns")) << "another user whose id makes the owner's number";
    nameOwner();
    EXPECT_TRUE(loggedWith("Command CmdTellEveryoneHostID from connection 42 is dropped: a client may only name"));
    guest->provenLogin = "dev_42";
    addChallenge();
    EXPECT_TRUE(gc->challenges->contains("NoGuns"));

    RoomServer::request.reset();
    rooms.HostUserID = 0;
    nameOwner();
    EXPECT_EQ(rooms.HostUserID, 0U) << "a game that its host serves is the host's, proven login or not";
    EXPECT_TRUE(loggedWith("Command CmdTellEveryoneHostID from connection 42 is dropped: the host owns the game"));
    RoomServer::request = RoomServerRequest{};
    nameOwner();
    EXPECT_EQ(rooms.HostUserID, 42U) << "a room server's room without an owner takes the proven one";
    EXPECT_EQ(RoomServer::request->ownerLogin, "dev_42") << "and its whole login holds the owner's rights";

    gc->challenges->remove("NoGuns");
    gc->originalChallenges->remove("NoGuns");
    rooms.HostUserID = ownerBefore;
}

// The ban list holds user ids, which two users may share: a ban whose login the services proved keeps out that login
// alone, and a client that claims its id waits for the proof of its own login.
TEST_F(HostileCommandsTest, ABanKeepsOutTheBannedLoginAndNotAnotherUserWhoseIdMakesItsNumber) {
    SessionDataBig& session = *gc->sessionDataBig;
    const auto tell = [&](const char* proven) {
        other->verifiedAgent = false;
        guest->letGo = false;
        guest->provenUserId = *proven == 0 ? 0 : 42;
        guest->provenLogin = proven;
        command(*other->oma, "ObjectMultAgent.CmdTellServerMyIdentity(string,int,string,ulong,bool,string)",
                argumentsOf(other->playerUniqueID(), 2, std::string(), std::uint64_t{42}, false, std::string("d")));
        runFrames(1);
    };
    const struct {
        const char* bannedLogin;
        const char* proven;
        bool admitted;
    } cases[] = {
        {"dev_42", "x42", true},
        {"dev_42", "dev_42", false},
        {"", "x42", false},  // the ban of a player whose login was never proven keeps out its id
    };
    for (const auto& row : cases) {
        session.banDictionary = {};
        session.banDictionary.set(42, "Cheat");
        session.bannedLogins = {};
        session.bannedLogins.set(42, row.bannedLogin);
        tell(row.proven);
        EXPECT_EQ(other->verifiedAgent, row.admitted) << row.bannedLogin << " " << row.proven;
        EXPECT_EQ(guest->letGo, !row.admitted) << row.bannedLogin << " " << row.proven;
    }

    session.bannedLogins.set(42, "dev_42");
    tell("");
    EXPECT_FALSE(other->verifiedAgent);
    EXPECT_FALSE(guest->letGo) << "it waits for its proof";
    EXPECT_TRUE(guest->awaitsBanCheck);
    runFor(21s);
    EXPECT_TRUE(guest->letGo) << "no proof came: it is taken for the banned user";
    EXPECT_FALSE(other->verifiedAgent);
    EXPECT_TRUE(loggedWith("Ban Disconnect Form Linux Server  |  uid:42"));
    session.banDictionary = {};
    session.bannedLogins = {};
}

TEST_F(HostileCommandsTest, ABanLiftedWhileItsIdWaitsForAProofLetsThePlayerIn) {
    SessionDataBig& session = *gc->sessionDataBig;
    session.banDictionary = {};
    session.banDictionary.set(42, "Cheat");
    session.bannedLogins = {};
    session.bannedLogins.set(42, "dev_42");
    other->verifiedAgent = false;
    guest->letGo = false;
    guest->provenUserId = 0;
    guest->provenLogin = "";
    command(*other->oma, "ObjectMultAgent.CmdTellServerMyIdentity(string,int,string,ulong,bool,string)",
            argumentsOf(other->playerUniqueID(), 2, std::string(), std::uint64_t{42}, false, std::string("d")));
    runFrames(1);
    ASSERT_TRUE(guest->awaitsBanCheck);
    other->objectMult->OnRpcUnbanPlayerUID(42);
    ASSERT_FALSE(session.banDictionary.find(42));
    runFor(21s);
    EXPECT_FALSE(guest->letGo) << "the ban was lifted while it waited";
    EXPECT_TRUE(other->verifiedAgent) << "no ban stands when its wait ends, so it comes in";
    EXPECT_FALSE(guest->awaitsBanCheck);
    session.banDictionary = {};
    session.bannedLogins = {};
}

TEST_F(HostileCommandsTest, AnOwnerWhoseRoomWasOrderedWithoutALoginKeepsItsRightsOnceItProvesOne) {
    MultiPlayManager& rooms = *MultiPlayManager::Instance();
    const std::uint64_t ownerBefore = rooms.HostUserID;
    other->verifiedAgent = true;
    other->steamID = 42;
    rooms.HostUserID = 42;
    struct ForgetTheRoom {
        ~ForgetTheRoom() { RoomServer::request.reset(); }
    } forget;
    RoomServer::request = RoomServerRequest{.ownerId = 42, .ownerLogin = ""};
    const auto announce = [&](const char* challenge) {
        command(*other->objectMult, "ObjectMult.CmdSendChatAnnouncement(string,string,string,int)",
                argumentsOf(std::string("AddedChallenge"), std::string(challenge), std::string(), 0));
        runFrames(2);
    };
    guest->provenUserId = 42;
    guest->provenLogin = "dev_42";
    announce("NoGuns");
    EXPECT_TRUE(gc->challenges->contains("NoGuns")) << "the proven number of the owner holds the owner's rights";
    guest->provenUserId = 0;
    guest->provenLogin = "";
    announce("LowHealth");
    EXPECT_FALSE(gc->challenges->contains("LowHealth")) << "a claimed number alone holds none";
    for (const char* challenge : {"NoGuns", "LowHealth"}) {
        gc->challenges->remove(challenge);
        gc->originalChallenges->remove(challenge);
    }
    rooms.HostUserID = ownerBefore;
}

// A guest picks up an item through its command: the host puts it in the guest's player's bag, tells every peer that
// the item is gone and takes it off the network, all within the command, so the host's own client hears of it only
// after it has left. That client has nothing to drop then, and says nothing of it.
TEST_F(HostileCommandsTest, AnItemThatAGuestPicksUpLeavesTheHostWithoutAWordFromItsOwnClient) {
    const Ref<Item> banana = spawnItem("Banana", other->node()->position().xy() + Vec2{0, -0.5F});
    NetworkServer::Spawn(banana->node());
    const std::uint32_t netId = banana->networkIdentity->netId;
    logged.lines.clear();
    command(*other->objectMult, "ObjectMult.CmdInteract(uint)", argumentsOf(banana->objectNetID));
    runFrames(3);
    EXPECT_TRUE(holds(other, "Banana")) << "the pick-up ran";
    EXPECT_FALSE(NetworkServer::FindLocalObject(netId)) << "the item left the network";
    EXPECT_FALSE(loggedWith("which is not here")) << logged.lines.first();
}

// A guest finishes the floor only by the open exit, where the host has its player too: before the floor lets anyone
// out, it is refused at once; from across the floor, the host waits a few seconds for the player's steps to get there,
// and refuses it when they do not.
TEST_F(HostileCommandsTest, AGuestFinishesTheFloorOnlyAtTheOpenExit) {
    spawnObject("ExitPoint", player->tr->position().xy() + Vec2{0, 6});
    runFrames(1);
    ASSERT_TRUE(gc->exitPoint) << "the floor has an exit";
    const auto finish = [&] { command(*other->objectMult, "ObjectMult.CmdFinishLevel()", {}); };
    gc->quests->floorComplete = false;
    finish();
    EXPECT_FALSE(other->finishedLevel);
    EXPECT_TRUE(loggedWith("before the floor lets anyone out"));

    gc->quests->floorComplete = true;
    const Vec2 exit = gc->exitPoint->tr->position().xy();
    place(other, exit + Vec2{30, 0});
    finish();
    runFor(1s);
    EXPECT_FALSE(other->finishedLevel) << "not there yet";
    finish();
    runFor(4s);
    EXPECT_FALSE(other->finishedLevel);
    EXPECT_EQ(logged.lines.count([](const std::string& line) { return contains(line, "units from its player"); }), 1)
        << "the second word, held with the first, adds no line";

    finish();
    runFor(1s);
    place(other, exit + Vec2{0.5F, 0});
    runFor(1s);
    EXPECT_TRUE(other->finishedLevel) << "its steps came after its word";
}

}  // namespace
}  // namespace gorvanth
