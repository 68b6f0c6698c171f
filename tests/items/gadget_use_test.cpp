// Gadgets whose use reaches beyond the user, used from the inventory in the running game.
#include <functional>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/widgets/talk_text.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "weapons/fire.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// The lighter is used first on a dry floor, so the fire found at the end can only come from the
// poured oil. Both uses go through the same lighter record, and it must still be held after each,
// since lighting costs nothing.
TEST_F(GameTest, PouredOilCatchesFromALighterThatIsKeptAndADryFloorRefusesIt) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> lighter = give(player, "CigaretteLighter");
    lighter->UseItem();
    runFrames(2);
    EXPECT_TRUE(gc->firesList.empty());
    EXPECT_TRUE(player->inventory->HasItem("CigaretteLighter"));

    // One pour takes one unit, so 50 becomes 49.
    const Shared<InvItem> can = give(player, "OilContainer", 50);
    can->UseItem();
    runFrames(2);
    EXPECT_EQ(can->invItemCount, 49);
    // Read before the player is moved, because the next position is measured from the oiled tile
    // and not from wherever the player ends up.
    const Vec2 oil = player->tr->position();
    EXPECT_TRUE(gc->tileInfo->GetTileData(oil)->spillOil);
    // The lighter reaches the floor a little way off, not the spot it is held over.
    place(player, oil + Vec2(0, 0.96f));

    lighter->UseItem();
    runFrames(2);
    EXPECT_FALSE(gc->firesList.empty());
    EXPECT_TRUE(player->inventory->HasItem("CigaretteLighter"));
}

// The same body is tried at two distances, so only the reach differs between the refused use and
// the accepted one. A refusal leaves the count at 2; success takes one and marks the body both
// vanished and disappeared.
TEST_F(GameTest, ABodyVanisherTakesOnlyABodyWithinReach) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> vanisher = give(player, "BodyVanisher", 2);
    // With ten tiles making 6.4 units, as the barrels further down have it, two tiles are 1.28
    // units, which is already out of reach.
    const Ref<Agent> far = spawnAgent("Thief", at(2));
    // A small last blow leaves a whole body rather than bursting it.
    far->health = 5;
    far->statusEffects->ChangeHealth(-5);
    runFrames(2);
    // A thief still alive would also be refused, and the distance would then prove nothing, so the
    // test stops here in that case.
    ASSERT_TRUE(far->dead());
    vanisher->UseItem();
    runFrames(2);
    EXPECT_EQ(vanisher->invItemCount, 2);
    EXPECT_FALSE(far->bodyVanished);

    // The body is moved to the user, 0.3 units away, rather than a second one killed, which leaves
    // everything else about it unchanged.
    place(far, Vec2(player->tr->position()) + Vec2(0.3f, 0));
    vanisher->UseItem();
    runFrames(2);
    EXPECT_EQ(vanisher->invItemCount, 1);
    EXPECT_TRUE(far->bodyVanished);
    EXPECT_TRUE(far->disappeared());
}

// The player is started as a Soldier, so the helpers that arrive must be Soldiers as well. The
// count taken beforehand includes the player, and comparing with before + 2 leaves only the
// newcomers to be judged.
TEST_F(GameTest, AFriendPhoneCallsTwoOfTheUsersOwnKind) {
    const Ref<Agent> player = startInArena("Soldier");
    // Counts afresh from the agent list at each call, so the same lambda serves before and after
    // the phone is used.
    const auto soldiers = [] {
        return gc->agentList.count([](const Ref<Agent>& agent) { return agent->agentName() == "Soldier"; });
    };
    const int before = soldiers();
    const Shared<InvItem> phone = give(player, "FriendPhone", 2);
    phone->UseItem();
    runFrames(5);
    EXPECT_EQ(phone->invItemCount, 1);
    EXPECT_EQ(soldiers(), before + 2);
}

// Both area effects, blindness and blocked hearing, must reach other agents whatever their
// distance and leave the user alone.
TEST_F(GameTest, ABlindenizerBlindsEveryoneButThePlayers) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> near = spawnAgent("Thief", at(3));
    // Twelve tiles one way and ten the other, well beyond the thief, so an effect limited to the
    // user's surroundings would miss the cop.
    const Ref<Agent> far = spawnAgent("Cop", at(-12, 10));
    const Shared<InvItem> blindenizer = give(player, "Blindenizer", 2);
    blindenizer->UseItem();
    runFrames(2);
    EXPECT_EQ(blindenizer->invItemCount, 1);
    EXPECT_TRUE(near->statusEffects->hasStatusEffect("BadVision"));
    EXPECT_TRUE(far->statusEffects->hasStatusEffect("BadVision"));
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("BadVision"));

    // This one is given without a count and is used up by its single use, so its absence is
    // checked instead of a remaining count.
    give(player, "HearingBlocker")->UseItem();
    runFrames(2);
    EXPECT_TRUE(far->statusEffects->hasStatusEffect("HearingBlocked"));
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("HearingBlocked"));
    EXPECT_FALSE(player->inventory->HasItem("HearingBlocker"));
}

// The bypasser lands the player where agentHelperTr points. The first use has free floor there and
// costs one item, 3 to 2; the second is blocked by a table and must change neither the count nor
// the position.
TEST_F(GameTest, AWallBypasserStepsAheadOnlyOntoFreeFloor) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> bypasser = give(player, "WallBypasser", 3);
    // An offset of 1.28 is two tiles of 0.64. The world position is read before the use, because
    // it is the fixed point the landing is measured against.
    player->agentHelperTr->setLocalPosition({1.28f, 0, 0});
    const Vec2 ahead = player->agentHelperTr->position();
    bypasser->UseItem();
    runFrames(2);
    EXPECT_EQ(bypasser->invItemCount, 2);
    EXPECT_LT(distance(player->tr->position(), ahead), 0.05f);

    // Something standing where it would land keeps the user where it is, and the item too.
    player->agentHelperTr->setLocalPosition({1.28f, 0, 0});
    // The player has moved since the first use, so the point ahead is worked out again from the
    // new place before the table is put on it.
    const Vec2 blocked = player->agentHelperTr->position();
    spawnObject("Table", blocked);
    const Vec2 before = player->tr->position();
    bypasser->UseItem();
    runFrames(2);
    EXPECT_EQ(bypasser->invItemCount, 2);
    EXPECT_LT(distance(player->tr->position(), before), 0.05f);
}

// Forgetting means going back to the earlier feeling, not to some fixed neutral one, so the
// feelings are recorded first and compared afterwards.
TEST_F(GameTest, AMemoryEraserMakesEveryoneForgetWhatTheyFelt) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> thief = spawnAgent("Thief", at(3));
    const Ref<Agent> cop = spawnAgent("Cop", at(-3));
    const std::string thiefFelt = thief->relationships->GetRel(player);
    const std::string copFelt = cop->relationships->GetRel(thief);
    // If either had started out as Hateful, setting Hateful and restoring it would look the same,
    // and the last two checks would pass without the eraser doing anything.
    ASSERT_NE(thiefFelt, "Hateful");
    ASSERT_NE(copFelt, "Hateful");
    thief->relationships->SetRel(player, "Hateful");
    // This hatred is between two agents, neither of them the player, which shows the eraser
    // reaches relationships its user has no part in.
    cop->relationships->SetRel(thief, "Hateful");
    const Shared<InvItem> eraser = give(player, "MemoryEraser", 2);
    eraser->UseItem();
    runFrames(3);
    EXPECT_EQ(eraser->invItemCount, 1);
    EXPECT_EQ(thief->relationships->GetRel(player), thiefFelt);
    EXPECT_EQ(cop->relationships->GetRel(thief), copFelt);
}

// Covers three uses: outdoors, which is refused and keeps both urns; the first in a room, which
// costs one and brings ghosts; and the second in that same room, which is refused again.
TEST_F(GameTest, ABooUrnHauntsARoomOnceAndNeverOutdoors) {
    const Ref<Agent> outside = startInArena();
    ASSERT_FALSE(gc->tileInfo->IsIndoors(outside->tr->position()));
    const Shared<InvItem> spare = give(outside, "BooUrn", 2);
    spare->UseItem();
    runFrames(2);
    EXPECT_EQ(spare->invItemCount, 2);

    const Ref<Agent> player = startGame();
    // Picks a living non-player with an owner who stands indoors. The player is then put on the
    // same spot, so the urn is used in that resident's room.
    const Ref<Agent> resident = gc->agentList.find([](const Ref<Agent>& agent) {
        return agent->isPlayer == 0 && !agent->dead() && agent->ownerID != 0 &&
               gc->tileInfo->IsIndoors(agent->tr->position());
    });
    ASSERT_TRUE(resident);
    place(player, resident->tr->position());
    const auto ghosts = [] {
        return gc->agentList.count([](const Ref<Agent>& agent) { return agent->agentName() == "Ghost"; });
    };
    const Shared<InvItem> urn = give(player, "BooUrn", 2);
    urn->UseItem();
    runFrames(5);
    EXPECT_EQ(urn->invItemCount, 1);
    // The number of ghosts is not fixed, so only its range of one to four is checked.
    EXPECT_GE(ghosts(), 1);
    EXPECT_LE(ghosts(), 4);
    EXPECT_TRUE(resident->cantSleep);

    // The ghosts already there are counted first; a refused second use must leave that number as
    // it was and the urn count at 1.
    const int haunting = ghosts();
    urn->UseItem();
    runFrames(5);
    EXPECT_EQ(urn->invItemCount, 1);
    EXPECT_EQ(ghosts(), haunting);
}

// Leaving by warp is recorded as a faked death: the player is marked fakeDead and disappeared, and
// one of the two items is spent.
TEST_F(GameTest, AWarpZonerTakesThePlayerAwayAndUsesItself) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> warp = give(player, "WarpZoner", 2);
    warp->UseItem();
    runFrames(3);
    EXPECT_EQ(warp->invItemCount, 1);
    EXPECT_TRUE(player->fakeDead);
    EXPECT_TRUE(player->disappeared());
}

TEST_F(GameTest, AnExplosiveStimulatorSetsOffWhatStandsWithinTenUnitsOneSequenceAtATime) {
    const Ref<Agent> player = startInArena();
    // Ten tiles is 6.4 units; twenty is 12.8.
    const Ref<ObjectReal> near = spawnObject("ExplodingBarrel", at(10));
    // The barrels stand on opposite sides, 6.4 + 12.8 = 19.2 units apart, so the near one going
    // off should not be what decides the fate of the far one.
    const Ref<ObjectReal> far = spawnObject("ExplodingBarrel", at(-20));
    const Shared<InvItem> stimulator = give(player, "ExplosiveStimulator", 3);
    stimulator->UseItem();
    // A single frame starts the sequence but does not let it finish, which the second use needs in
    // order to meet one still running.
    runFrames(1);
    EXPECT_EQ(stimulator->invItemCount, 2);
    ASSERT_TRUE(player->oma->explosiveStimulatorRunning());
    // Checked without running a frame, so the refusal has to take effect inside UseItem itself.
    stimulator->UseItem();
    EXPECT_EQ(stimulator->invItemCount, 2) << "one sequence at a time";
    runFor(3s);
    EXPECT_TRUE(near->destroyed());
    EXPECT_FALSE(far->destroyed());
}

/// One use that the game refuses, with what the user says and how many of the item are left.
struct Refusal {
    std::string item;
    // Runs after the item has been given and just before it is used, and its changes to the player
    // stay in place for the rows that follow.
    std::function<void(Ref<Agent>)> setUp;
    // The key of the line, which lineOf turns into the words this player would say; it is not the
    // spoken text itself.
    std::string_view said;
};

// All rows share one player, so their order matters. RemoteBomb has no set-up of its own and
// relies on the CantAttack trait added by the TimeBomb row, and OilContainer relies on
// OilRestoresHealth from the second Fud row, which BloodBag then removes.
TEST_F(GameTest, RefusedGadgetsSayWhyAndKeepTheirItem) {
    const Ref<Agent> player = startInArena();
    const auto nothing = [](Ref<Agent>) {};
    const Refusal rows[] = {
        {"DeliveryApp", [](Ref<Agent> p) { p->deliveriesMade = 6; }, "DeliveriesDone"},
        {"DeliveryApp",
         [](Ref<Agent> p) {
             // Overwrites the 6 left by the first row; otherwise that row's refusal could be given
             // again in place of this one.
             p->deliveriesMade = 2;
             p->startedDeliveries = true;
         },
         "DeliveriesDone2"},
        {"DeliveryApp", [](Ref<Agent> p) { p->startedDeliveries = false; }, "NoDeliveryATMDestroyed"},
        {"SlaveHelmetRemover", nothing, "CantRemoveSlaveHelmet"},
        {"CigaretteLighter", nothing, "CantUseCigaretteLighter"},
        {"ExplosiveStimulator", nothing, "CantUseExplosiveStimulator2"},
        {"BombTrigger", nothing, "CantUseBombTrigger"},
        {"Necronomicon", nothing, "CantUseNecronomicon"},
        {"TimeBomb", [](Ref<Agent> p) { p->statusEffects->AddTrait("CantAttack"); }, "CantAttack"},
        {"RemoteBomb", nothing, "CantAttack"},
        {"HackingTool", [](Ref<Agent> p) { p->statusEffects->AddTrait("NoTechSkill"); }, "CantUseTech"},
        {"CyanidePill", nothing, "WontEatCyanide"},
        {"Fud", [](Ref<Agent> p) { p->health = p->healthMax; }, "HealthFullCantUseItem"},
        {"Fud",
         [](Ref<Agent> p) {
             // Ten points are missing so that full health cannot be the reason for refusing, which
             // leaves the trait as the cause.
             p->health = p->healthMax - 10;
             p->statusEffects->AddTrait("OilRestoresHealth");
         },
         "OnlyOilGivesHealth"},
        // Oil heals one and a half a unit: a single point missing needs no whole unit.
        {"OilContainer", [](Ref<Agent> p) { p->health = p->healthMax - 1; }, "HealthFullCantUseItem"},
        {"BloodBag", [](Ref<Agent> p) { p->statusEffects->RemoveTrait("OilRestoresHealth"); }, "NeedDoctorForBloodBag"},
        {"FirstAidKit", [](Ref<Agent> p) { p->electronic = true; }, "CantHealFirstAid"},
    };
    for (const Refusal& row : rows) {
        const Shared<InvItem> item = give(player, row.item, 2);
        row.setUp(player);
        item->UseItem();
        runFrames(2);
        // Falls back to an empty string when nothing is being said, so a silent refusal fails the
        // next check instead of reading a missing talk text.
        const std::string said = player->hasTalkText && player->talkText ? player->talkText->TextString() : "";
        EXPECT_FALSE(said.empty()) << row.item;
        EXPECT_EQ(said, lineOf(player, row.said)) << row.item;
        EXPECT_EQ(item->invItemCount, 2) << row.item;
        // DeliveryApp and Fud come up in several rows; removing the record keeps a leftover from
        // mixing with the two given next.
        player->inventory->DestroyItem(item);
    }
}

}  // namespace
}  // namespace gorvanth
