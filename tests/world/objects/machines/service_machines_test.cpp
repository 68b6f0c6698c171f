/*
 * Drives the machines of a floor through their public calls, in an arena with a player, and checks
 * what each does to cash, inventory, status effects, noises and its own state. A typical test
 * spawns a machine, runs a few frames so that it can set itself up, and has `useNear` or `hack`
 * bring its `buttons` up to date for the player. It then presses a button or uses an item on the
 * machine and compares the result with values taken beforehand. Buttons depend on the state at
 * that moment, so they are asked for again after each change that matters. Some state outlives a
 * single machine, such as the static play counters of `SlotMachine` and the lists and counters of
 * `gc`, so several checks compare differences instead of absolute numbers.
 */
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "hud/quests/quest_marker.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "menus/screens/ending.h"
#include "support/game_test.h"
#include "world/objects/machines/ammo_dispenser.h"
#include "world/objects/machines/arcade_game.h"
#include "world/objects/machines/barbecue.h"
#include "world/objects/machines/clone_machine.h"
#include "world/objects/machines/fountain.h"
#include "world/objects/machines/jukebox.h"
#include "world/objects/machines/movie_screen.h"
#include "world/objects/machines/podium.h"
#include "world/objects/machines/refrigerator.h"
#include "world/objects/machines/safe.h"
#include "world/objects/machines/security_cam.h"
#include "world/objects/machines/slot_machine.h"
#include "world/objects/machines/toilet.h"
#include "world/objects/machines/turntables.h"
#include "world/objects/machines/well.h"
#include "world/tiles/hole.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class ServiceMachinesTest : public GameTest {
protected:
    // Overwrites the count of a stack the agent already holds, and gives a new one only if there
    // is none. Amount 0 therefore leaves an existing stack in place with count 0, and adds nothing
    // to an agent without money.
    static void setCash(Ref<Agent> agent, int amount) {
        if (const Shared<InvItem> money = agent->inventory->FindItem("Money")) {
            money->invItemCount = amount;
        } else if (amount > 0) {
            give(agent, "Money", amount);
        }
    }

    // Stands in for a hack from afar: it marks the interaction as far, makes the agent the
    // machine's user, and only then has the machine work out its buttons. The distance of the two
    // does not matter here, and the far flag is still set when the helper returns.
    static void hack(Ref<Agent> agent, Ref<ObjectReal> machine) {
        agent->interactionHelper->interactingFar = true;
        machine->interactingAgent = agent;
        machine->DetermineButtons();
    }

    /// Placed as the floor's builder places it, with no frame passing, so that its neighbours are there when it looks.
    static Ref<MovieScreen> placeScreen(Vec2 position) {
        return gc->spawnerMain->spawnObjectReal(Vec3(position.x, position.y, 0), {}, "MovieScreen").as<MovieScreen>();
    }

    /// A gun of value 40 with 20 bullets to a magazine, holding `loaded`.
    static Shared<InvItem> gun(Ref<Agent> agent, int loaded) {
        const Shared<InvItem> pistol = give(agent, "Pistol", loaded);
        pistol->itemValue = 40;
        pistol->maxAmmo = 20;
        // Written again after `give`, so the magazine holds exactly `loaded` rounds whatever
        // `give` makes of its amount.
        pistol->invItemCount = loaded;
        return pistol;
    }
};

// The price follows the missing share of the magazine: 5 of 20 rounds are worth 10 of the gun's
// 40, so 30 is charged before the factor. Fractions are cut off, not rounded: 22.5 costs 22 and
// 16.875 costs 16.
TEST_F(ServiceMachinesTest, AnAmmoDispenserChargesForTheMissingBulletsAndSellsWhatTheMoneyAllows) {
    const Ref<Agent> player = startInArena("Hacker");
    const Ref<AmmoDispenser> dispenser = spawnObject("AmmoDispenser", at(0, 2), "S").as<AmmoDispenser>();
    place(player, at(0, 1));
    runFrames(3);
    const Shared<InvItem> pistol = gun(player, 5);
    useNear(player, dispenser);
    ASSERT_TRUE(dispenser->buttons.contains("RefillGun"));

    // Level 1, no challenges: (40 - 10) x 0.75, and x 0.5625 once hacked.
    setCash(player, 100);
    // Asked first with an empty action, then with "Combine". Between them the two calls may charge
    // for one refill only, which leaves 78.
    EXPECT_TRUE(dispenser->UseItemOnObject(pistol, 0, "", "RefillGun"));
    EXPECT_TRUE(dispenser->UseItemOnObject(pistol, 0, "Combine", "RefillGun"));
    EXPECT_EQ(pistol->invItemCount, 20);
    EXPECT_EQ(cash(player), 100 - 22);
    // Full: refused, and nothing is paid.
    EXPECT_TRUE(dispenser->UseItemOnObject(pistol, 0, "Combine", "RefillGun"));
    EXPECT_EQ(cash(player), 78);

    dispenser->ReduceAmmoPrices(player);
    EXPECT_EQ(dispenser->hacked(), 1);
    // Back to 5 rounds, so the hacked price is for the same 15 missing bullets as before and only
    // the factor differs: 78 - 16 leaves 62.
    pistol->invItemCount = 5;
    EXPECT_TRUE(dispenser->UseItemOnObject(pistol, 0, "Combine", "RefillGun"));
    EXPECT_EQ(cash(player), 78 - 16);

    // An empty gun at full price 30 and money 10: trunc(10 / 30 x 20) bullets, and all the money.
    dispenser->setHacked(0);
    pistol->invItemCount = 0;
    setCash(player, 10);
    EXPECT_TRUE(dispenser->UseItemOnObject(pistol, 0, "Combine", "RefillGun"));
    // 10 / 30 x 20 is 6.67, cut to 6. The customer pays all 10 although 6 bullets are slightly
    // less than that money's worth.
    EXPECT_EQ(pistol->invItemCount, 6);
    EXPECT_EQ(cash(player), 0);

    // Melee weapons and guns that cannot be refilled are not offered.
    EXPECT_FALSE(dispenser->UseItemOnObject(give(player, "Wrench", 10), 0, "", "RefillGun"));
    // The pistol stands at 6 of 20 rounds here, so it is the flag and not a full magazine that has
    // it refused.
    pistol->noRefills = true;
    EXPECT_FALSE(dispenser->UseItemOnObject(pistol, 0, "", "RefillGun"));
    expectGuards(0);
}

/// The money machines mark themselves on the minimap on their first frame; the slot machine and the arcade cabinet do
/// not.
TEST_F(ServiceMachinesTest, TheMoneyMachinesShowOnTheMinimapButTheGamesDoNot) {
    startInArena("Soldier");
    const struct {
        const char* kind;
        bool marked;
    } cases[] = {{"ATMMachine", true},    {"CapsuleMachine", true}, {"PawnShopMachine", true}, {"LoadoutMachine", true},
                 {"AmmoDispenser", true}, {"SlotMachine", false},   {"ArcadeGame", false}};
    // Seven machines, three tiles apart, run from -9 to 9 and so stay centred on the arena.
    float east = -9;
    for (const auto& [kind, marked] : cases) {
        const Ref<ObjectReal> machine = spawnObject(kind, at(east, 2));
        east += 3;
        ASSERT_TRUE(machine) << kind;
        runFrames(2);
        // Looks for a marker that belongs to this very machine. Markers of the machines spawned in
        // earlier rounds may still be in the list, so its size would prove nothing. Empty entries
        // are skipped before they are read.
        const bool found = gc->questMarkerList.any([&](const Ref<QuestMarker>& marker) {
            return marker && marker->myObject == Ref<PlayfieldObject>(machine);
        });
        EXPECT_EQ(found, marked) << kind;
    }
    expectGuards(0);
}

// The counters are static, so plays on either machine add up. All plays but the last go to the
// first machine and the last goes to the second, which shows both that the budget is common and
// that spending it breaks the machine that was not in use.
TEST_F(ServiceMachinesTest, TheSlotMachinesOfAFloorShareOneBudgetAndBreakTogetherWhenItIsSpent) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<SlotMachine> first = spawnObject("SlotMachine", at(0, 2)).as<SlotMachine>();
    const Ref<SlotMachine> second = spawnObject("SlotMachine", at(3, 2)).as<SlotMachine>();
    place(player, at(0, 1));
    runFrames(3);
    // Read after the frames have run, and kept in a local because the static may change when a
    // further machine is spawned below.
    const int budget = SlotMachine::numPlaysPossible;
    EXPECT_GE(budget, 7);
    EXPECT_LE(budget, 10);
    setCash(player, 1000);
    // Stops one short of the budget: with a budget of 8, plays 1 to 7 happen here and the eighth
    // on the second machine. The 1000 in cash covers even a run of losses.
    for (int play = 1; play < budget; ++play) {
        useNear(player, first);
        ASSERT_TRUE(first->buttons.contains("Play5")) << play;
        const int before = cash(player);
        first->PressedButton("Play5", 5);
        // A stake of 5 is lost, or comes back doubled.
        EXPECT_TRUE(cash(player) == before - 5 || cash(player) == before + 5) << play;
        EXPECT_TRUE(second->functional()) << play;
    }
    useNear(player, second);
    second->PressedButton("Play20", 20);
    EXPECT_EQ(SlotMachine::numPlays, budget);
    EXPECT_FALSE(first->functional());
    EXPECT_FALSE(second->functional());

    // Without the money, nothing is played or counted.
    const Ref<SlotMachine> third = spawnObject("SlotMachine", at(6, 2)).as<SlotMachine>();
    runFrames(3);
    setCash(player, 3);
    place(player, at(6, 1));
    useNear(player, third);
    third->PressedButton("Play5", 5);
    // The count stood at the full budget before the third machine came, so it has started again
    // from 0, and the refused play has not raised it.
    EXPECT_EQ(SlotMachine::numPlays, 0);
    EXPECT_EQ(cash(player), 3);

    // The hack raises the odds by 15 points, once.
    hack(player, third);
    ASSERT_TRUE(third->buttons.contains("IncreaseSlotMachineOdds"));
    third->PressedButton("IncreaseSlotMachineOdds", 0);
    EXPECT_EQ(third->advantage(), 15);
    // The buttons are worked out anew, since the list from before the press would still hold the
    // hack.
    hack(player, third);
    EXPECT_FALSE(third->buttons.contains("IncreaseSlotMachineOdds"));
    expectGuards(0);
}

/// The player's own luck moves the odds: feeling lucky with a four-leaf clover on a hacked machine gives a chance of
/// at least 82 in a hundred, where the hack alone gives 63.
TEST_F(ServiceMachinesTest, ALuckyPlayerWinsMoreOftenAtTheSlotMachine) {
    const Ref<Agent> player = startInArena("Soldier");
    // 200 plays go far beyond the 7 to 10 that a floor otherwise allows. Without the challenge the
    // machine would break early and the check for `Play5` would fail.
    gc->challenges->add("NoLimits");
    const Ref<SlotMachine> machine = spawnObject("SlotMachine", at(0, 2)).as<SlotMachine>();
    place(player, at(0, 1));
    runFrames(3);
    // Sets the hack's bonus directly, so that the odds are those of a hacked machine without going
    // through its button.
    machine->setAdvantage(SlotMachine::kHackAdvantage);
    player->statusEffects->AddStatusEffect("FeelingLucky");
    give(player, "FourLeafClover", 1);
    constexpr int kPlays = 200;
    int wins = 0;
    for (int play = 0; play < kPlays; ++play) {
        // Cash goes back to 100 before each play, so a win is simply more than 100 afterwards: 105
        // for a win, 95 for a loss.
        setCash(player, 100);
        useNear(player, machine);
        ASSERT_TRUE(machine->buttons.contains("Play5")) << play;
        machine->PressedButton("Play5", 5);
        wins += cash(player) > 100 ? 1 : 0;
    }
    // The bar is 152 wins. At 82 in a hundred about 164 are expected and at 63 about 126, so it
    // lies between the two with room for chance, nearer to the lucky figure.
    EXPECT_GE(wins, kPlays * 76 / 100);
    gc->challenges->remove("NoLimits");
    expectGuards(0);
}

/// The chances that a machine shows and rolls for its user are that user's luck: a lucky player disarms a camera and
/// spins records more often than the plain one in two.
TEST_F(ServiceMachinesTest, ALuckyPlayersChanceAtACameraAndTheTurntablesIsRaised) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<SecurityCam> camera = spawnObject("SecurityCam", at(-3, 2)).as<SecurityCam>();
    const Ref<Turntables> turntables = spawnObject("Turntables", at(3, 2)).as<Turntables>();
    runFrames(3);
    // The user is set by hand because no button is pressed here. The chances are worked out for
    // `interactingAgent`, so it has to be there before they are asked for.
    camera->interactingAgent = player;
    turntables->interactingAgent = player;
    // The plain value is checked first, with the same user, so that the rise below can come only
    // from the luck added in between.
    EXPECT_EQ(camera->FindDisarmPercentage(true), 50);
    EXPECT_EQ(turntables->FindSpinRecordsPercentage(true), 50);
    player->statusEffects->AddStatusEffect("FeelingLucky");
    give(player, "FourLeafClover", 1);
    EXPECT_GT(camera->FindDisarmPercentage(true), 50);
    EXPECT_GT(turntables->FindSpinRecordsPercentage(true), 50);
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, ACloneMachineCopiesThreeItemsRefusesWeaponsAndClonesItsCustomerBesideIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<CloneMachine> machine = spawnObject("CloneMachine", at(0, 2)).as<CloneMachine>();
    place(player, at(0, 1));
    runFrames(3);
    setCash(player, 2000);
    const Shared<InvItem> bananas = give(player, "Banana", 5);
    useNear(player, machine);
    ASSERT_TRUE(machine->buttons.contains("CloneItem"));
    ASSERT_TRUE(machine->buttons.contains("CloneSelf"));
    EXPECT_FALSE(machine->UseItemOnObject(give(player, "Wrench", 10), 0, "", "CloneItem"));
    // Money is refused like the weapon; otherwise the machine could be used to multiply cash.
    EXPECT_FALSE(machine->UseItemOnObject(player->inventory->FindItem("Money"), 0, "", "CloneItem"));
    EXPECT_TRUE(machine->UseItemOnObject(bananas, 0, "", "CloneItem"));
    // Four tries for three copies. The fourth call still returns true, so the return value does
    // not tell whether a copy was made; `itemsCloned` and the stack count do.
    for (int copy = 1; copy <= 4; ++copy) {
        EXPECT_TRUE(machine->UseItemOnObject(bananas, 0, "Combine", "CloneItem"));
    }
    EXPECT_EQ(machine->itemsCloned(), 3);
    // A stack copies as one: the five and three copies.
    int total = 0;
    // Adds up all banana entries, so the result is the same whether the copies join the old stack
    // or take slots of their own. Each copy adds one banana, not another five.
    for (const Shared<InvItem>& item : player->inventory->InvItemList) {
        if (item && item->invItemName == "Banana") {
            total += item->invItemCount;
        }
    }
    EXPECT_EQ(total, 8);

    const int agents = gc->agentList.size();
    const int before = cash(player);
    // The price is asked from the machine and handed to the button, as a press carries its cost
    // with it. The check below pins it to 30.
    machine->PressedButton("CloneSelf", machine->determineMoneyCost("CloneMachineAgent"));
    ASSERT_EQ(gc->agentList.size(), agents + 1);
    const Ref<Agent> clone = gc->agentList.last();
    EXPECT_EQ(clone->agentName(), "Soldier");
    EXPECT_EQ(cash(player), before - 30);
    // 0.64 is the side of one tile, so the clone stands on a tile directly next to the machine.
    EXPECT_NEAR(distance(clone->tr->position().xy(), machine->tr->position().xy()), 0.64f, 0.01f);

    // The random clone is the same kind for the same machine, floor and count, and is made once.
    const std::string next = machine->RandomPersonKind();
    EXPECT_EQ(machine->RandomPersonKind(), next);
    hack(player, machine);
    machine->CloneRandomPerson(player);
    EXPECT_EQ(gc->agentList.last()->agentName(), next);
    EXPECT_TRUE(machine->hacked());
    // Two agents have come out of the machine by now, the player's own clone and the random one,
    // yet the count is 1.
    EXPECT_EQ(machine->peopleCloned(), 1);
    hack(player, machine);
    EXPECT_FALSE(machine->buttons.contains("CloneRandomPerson"));

    // Walled in on all four sides, it puts its clone on the nearest open tile, not at the world's origin.
    const Vec2 here = machine->tr->position().xy();
    // Closes the four tiles that share a side with the machine and leaves the diagonal ones open.
    // The nearest free tile is then 0.64 x 1.414, about 0.91 away.
    for (const Vec2 side : {Vec2(0, -0.64f), Vec2(0, 0.64f), Vec2(0.64f, 0), Vec2(-0.64f, 0)}) {
        gc->tileInfo->BuildWallTileAtPosition(here.x + side.x, here.y + side.y, wallMaterialType::Normal);
    }
    // Called directly, without button or payment, because only the choice of the spot matters
    // here.
    machine->ClonePerson("Self", player);
    const Vec2 spot = gc->agentList.last()->tr->position().xy();
    EXPECT_NEAR(distance(spot, here), 0.64f * std::sqrt(2.0f), 0.01f);
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, APaidJukeboxPlaysFifteenSecondsOfNoisesAndRefusesASecondPlay) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Jukebox> jukebox = spawnObject("Jukebox", at(0, 2)).as<Jukebox>();
    place(player, at(0, 1));
    runFrames(3);
    setCash(player, 40);
    useNear(player, jukebox);
    ASSERT_TRUE(jukebox->buttons.contains("JukeboxPlay"));
    const int noises = gc->noiseCount;
    jukebox->PressedButton("JukeboxPlay", 15);
    EXPECT_TRUE(jukebox->jukeboxPlaying());
    EXPECT_EQ(cash(player), 25);
    // The player still has 25, enough for another 15, so the second press is refused because the
    // music is playing and not for want of money.
    useNear(player, jukebox);
    jukebox->PressedButton("JukeboxPlay", 15);
    EXPECT_EQ(cash(player), 25);
    // Half a second more than the music lasts, so that its end has been handled when the state is
    // checked.
    runFor(15.5s);
    EXPECT_FALSE(jukebox->jukeboxPlaying());
    // About one noise a second; whether the one at the very end still counts depends on frame
    // timing, so 14 and 15 both pass.
    EXPECT_GE(gc->noiseCount - noises, 14);
    EXPECT_LE(gc->noiseCount - noises, 15);
    EXPECT_FALSE(jukebox->jukeboxDanger);

    // Hacked, it plays bad music: a danger zone over the room and no noises, for as long.
    hack(player, jukebox);
    ASSERT_TRUE(jukebox->buttons.contains("HackJukebox"));
    const int quiet = gc->noiseCount;
    jukebox->PressedButton("HackJukebox", 0);
    EXPECT_TRUE(jukebox->jukeboxPlaying());
    EXPECT_TRUE(jukebox->jukeboxDanger);
    runFor(15.5s);
    EXPECT_EQ(gc->noiseCount, quiet);
    EXPECT_FALSE(jukebox->jukeboxPlaying());
    EXPECT_FALSE(jukebox->jukeboxDanger);
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, AnArcadeCabinetIsNotUsedUpCloseAndTurnedUpMakesFourNoisesInFrontOfIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ArcadeGame> cabinet = spawnObject("ArcadeGame", at(0, 2), "E").as<ArcadeGame>();
    place(player, at(0, 1));
    runFrames(3);
    // An ordinary interaction from close by leaves the cabinet without a user. Only the far route
    // through `hack` below gets to its button.
    cabinet->Interact(player);
    EXPECT_FALSE(cabinet->interactingAgent);
    hack(player, cabinet);
    ASSERT_TRUE(cabinet->buttons.contains("IncreaseVolume"));
    const int noises = gc->noiseCount;
    cabinet->PressedButton("IncreaseVolume", 0);
    EXPECT_TRUE(cabinet->isHighVolume());
    // The press keeps the user attached instead of ending the interaction.
    EXPECT_TRUE(cabinet->interactingAgent);
    hack(player, cabinet);
    EXPECT_FALSE(cabinet->buttons.contains("IncreaseVolume"));
    // After 3.5 seconds the four noises are out but the volume is still up; it has dropped by 4.1
    // seconds. The two steps hold the end between these times.
    runFor(3.5s);
    EXPECT_EQ(gc->noiseCount - noises, 4);
    EXPECT_TRUE(cabinet->isHighVolume());
    runFor(0.6s);
    EXPECT_FALSE(cabinet->isHighVolume());
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, EachTileOfAScreenShowsThePieceItsNeighboursCallForAndAllFlipTogether) {
    startInArena("Soldier");
    // The row runs from west to east and the column from south to north, far enough apart that
    // neither counts as a neighbour of the other. All six are placed before the first frame runs,
    // since a screen picks its piece from the neighbours it finds.
    List<Ref<MovieScreen>> row;
    for (const float east : {-1.0f, 0.0f, 1.0f}) {
        row.add(placeScreen(at(east, 4)));
    }
    List<Ref<MovieScreen>> column;
    for (const float north : {-4.0f, -3.0f, -2.0f}) {
        column.add(placeScreen(at(6, north)));
    }
    runFrames(5);
    // In the order of placing: west end, middle, east end, and south end, middle, north end.
    const char* const rowPieces[] = {"MovieScreenEWEndW", "MovieScreenEW", "MovieScreenEWEndE"};
    const char* const columnPieces[] = {"MovieScreenNSEndS", "MovieScreenNS", "MovieScreenNSEndN"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(row[index]->startingObjectSprite(), rowPieces[index]) << index;
        EXPECT_EQ(column[index]->startingObjectSprite(), columnPieces[index]) << index;
    }
    // One screen of the floor plays the projector.
    int projectors = 0;
    // Counted over both groups together: the projector belongs to the floor, not to each connected
    // screen.
    for (const Ref<MovieScreen>& screen : row) {
        projectors += screen->isFirstAnimator ? 1 : 0;
    }
    for (const Ref<MovieScreen>& screen : column) {
        projectors += screen->isFirstAnimator ? 1 : 0;
    }
    EXPECT_EQ(projectors, 1);

    // Broken, a screen stops; the others go on flipping as one.
    row[1]->MakeNonFunctional({});
    runFor(0.35s);
    const int frame = row[0]->spr->spriteId();
    // Makes sure the sprite is one of the two frames. Without this, any other sprite would be
    // taken for the second frame below.
    EXPECT_TRUE(frame == row[0]->animateSpriteID || frame == row[0]->animateSpriteID2);
    const bool first = frame == row[0]->animateSpriteID;
    // Each piece has its own pair of sprites, so the screens are compared by which of their two
    // frames they show and not by sprite number.
    EXPECT_EQ(row[2]->spr->spriteId(), first ? row[2]->animateSpriteID : row[2]->animateSpriteID2);
    EXPECT_EQ(column[0]->spr->spriteId(), first ? column[0]->animateSpriteID : column[0]->animateSpriteID2);
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, ALitGrillTurnsFivePiecesOfFoodHotThenBurnsOutForGood) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Barbecue> grill = spawnObject("Barbecue", at(0, 2)).as<Barbecue>();
    place(player, at(0, 1));
    runFrames(3);
    useNear(player, grill);
    // Without a lighter an unlit grill offers nothing.
    EXPECT_TRUE(grill->buttons.empty());
    give(player, "CigaretteLighter", 1);
    useNear(player, grill);
    ASSERT_TRUE(grill->buttons.contains("LightBarbecue"));
    grill->PressedButton("LightBarbecue", 0);
    EXPECT_TRUE(grill->lit());
    EXPECT_TRUE(player->inventory->HasItem("CigaretteLighter"));

    const Shared<InvItem> fud = give(player, "Fud", 3);
    useNear(player, grill);
    ASSERT_TRUE(grill->buttons.contains("GrillFud"));
    grill->GrilledFud();
    // The counter holds what the fire is still good for, not what has been grilled: 5 less the 3
    // pieces just turned hot leaves 2.
    EXPECT_EQ(grill->fudGrilled(), 2);
    EXPECT_EQ(player->inventory->FindItem("HotFud")->invItemCount, 3);
    give(player, "Fud", 4);
    // `GrilledFud` is called directly here, without `useNear`, so the user whose food is grilled
    // has to be set first.
    grill->interactingAgent = player;
    grill->GrilledFud();
    EXPECT_TRUE(grill->burntOut());
    EXPECT_FALSE(grill->lit());
    // Of the four new pieces the fire managed only its last 2, and the other 2 stay cold in the
    // inventory.
    EXPECT_EQ(player->inventory->FindItem("Fud")->invItemCount, 2);
    // Once burnt out, the grill ignores even a direct call to light it.
    grill->StartFireInObject();
    EXPECT_FALSE(grill->lit());
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, AHackedRefrigeratorRunsEastUntilTheArenasWallWrecksIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Barbecue> grill = spawnObject("Barbecue", at(0, 2)).as<Barbecue>();
    runFrames(3);
    grill->StartFireInObject();
    const Ref<Agent> victim = spawnAgent("Slum", at(-2, -4));
    const float health = victim->health;
    // Facing east, it runs at 6 a second, through whoever stands in its way, until the arena's wall stops it.
    const Ref<Refrigerator> fridge = spawnObject("Refrigerator", at(-6, -4), "E").as<Refrigerator>();
    runFrames(3);
    // Taken after the first frames, so that the distance is measured from where the refrigerator
    // stands when it starts.
    const float start = fridge->tr->position().x;
    hack(player, fridge);
    ASSERT_TRUE(fridge->buttons.contains("RefrigeratorRun"));
    fridge->PressedButton("RefrigeratorRun", 0);
    EXPECT_TRUE(fridge->running());
    EXPECT_FALSE(fridge->interactable());
    runFor(0.5s);
    // Half a second at 6 a second makes 3.0; the margin allows for whole frames.
    EXPECT_NEAR(fridge->tr->position().x - start, 3.0f, 0.3f);
    runFor(6s);
    EXPECT_FALSE(fridge->running());
    // Either flag will do, as the wreck may still be on its way out when the time is up.
    EXPECT_TRUE(fridge->destroyed() || fridge->destroying);
    EXPECT_LT(victim->health, health);
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, ASafeOpensToItsOwnCombinationToATheToolBeforeTheBusterAndToAHack) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Safe> safe = spawnObject("Safe", at(0, 2)).as<Safe>();
    place(player, at(0, 1));
    runFrames(3);
    ASSERT_TRUE(safe->locked());
    useNear(player, safe);
    EXPECT_TRUE(safe->buttons.empty());

    const Shared<InvItem> other = give(player, "SafeCombination", 1);
    // The neighbouring chunk number makes this a combination for some other safe. Both fields are
    // set, so that neither can match by accident.
    other->chunks = {safe->startingChunk() + 1};
    other->specificChunk = safe->startingChunk() + 1;
    useNear(player, safe);
    EXPECT_FALSE(safe->buttons.contains("UseSafeCombination"));
    EXPECT_FALSE(safe->UseItemOnObject(other, 0, "", ""));

    give(player, "SafeBuster", 2);
    give(player, "SafeCrackingTool", 1);
    useNear(player, safe);
    // With both in the inventory only the tool is offered, which spares the buster.
    EXPECT_TRUE(safe->buttons.contains("UseSafeCrackingTool"));
    EXPECT_FALSE(safe->buttons.contains("UseSafeBuster"));
    safe->PressedButton("UseSafeCrackingTool", 0);
    // Working with the tool is given time, while the combination and the hack further down are
    // checked right after the press.
    runFor(2.5s);
    EXPECT_FALSE(safe->locked());
    EXPECT_FALSE(safe->hackable());
    EXPECT_TRUE(player->inventory->HasItem("SafeCrackingTool"));

    // Its own combination opens it, and is used up.
    const Ref<Safe> opened = spawnObject("Safe", at(8, 2)).as<Safe>();
    runFrames(3);
    // The combination that did not fit has to go first. Otherwise the player would still hold a
    // `SafeCombination` at the end, and the check that the right one was used up would fail.
    player->inventory->DestroyItem(other);
    const Shared<InvItem> combination = give(player, "SafeCombination", 1);
    combination->chunks = {opened->startingChunk()};
    combination->specificChunk = opened->startingChunk();
    place(player, at(8, 1));
    useNear(player, opened);
    ASSERT_TRUE(opened->buttons.contains("UseSafeCombination"));
    opened->PressedButton("UseSafeCombination", 0);
    EXPECT_FALSE(opened->locked());
    EXPECT_FALSE(player->inventory->HasItem("SafeCombination"));

    // A hack opens another without a tool.
    const Ref<Safe> second = spawnObject("Safe", at(4, 2)).as<Safe>();
    runFrames(3);
    // The player still stands at the safe opened before, four tiles away; a hack does not need
    // them to come closer.
    hack(player, second);
    ASSERT_TRUE(second->buttons.contains("HackSafe"));
    second->PressedButton("HackSafe", 0);
    EXPECT_FALSE(second->locked());
    // And one that loses its power opens by itself.
    const Ref<Safe> third = spawnObject("Safe", at(-4, 2)).as<Safe>();
    runFrames(3);
    third->MakeNonFunctional({});
    EXPECT_FALSE(third->locked());
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, AToiletFlushesASmallAgentOutInFrontOfItAndPurgesAllButTheKeptEffects) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Toilet> toilet = spawnObject("Toilet", at(0, 3), "S").as<Toilet>();
    place(player, at(0, 2));
    runFrames(3);
    useNear(player, toilet);
    // No effects to purge and a body of normal size, so there is nothing to offer.
    EXPECT_TRUE(toilet->buttons.empty());

    player->statusEffects->AddStatusEffect("Poisoned");
    player->statusEffects->AddStatusEffect("Slow");
    player->statusEffects->AddStatusEffect("FeelingGood");
    useNear(player, toilet);
    ASSERT_TRUE(toilet->buttons.contains("PurgeStatusEffects"));
    EXPECT_FALSE(toilet->buttons.contains("FlushYourself"));
    toilet->PressedButton("PurgeStatusEffects", 0);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Poisoned"));
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Slow"));
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("FeelingGood"));
    EXPECT_FALSE(Toilet::isStatusEffectPurgeable("ChargeLevel4"));

    // The only toilet of the floor: out of it again, 0.32 in front.
    player->statusEffects->AddTrait("Diminutive");
    useNear(player, toilet);
    ASSERT_TRUE(toilet->buttons.contains("FlushYourself"));
    toilet->PressedButton("FlushYourself", 0);
    runFor(1.5s);
    // The toilet faces south, so its front is towards negative y, and 0.32 is half a tile.
    const Vec2 exit = toilet->tr->position().xy() + Vec2(0, -0.32f);
    EXPECT_NEAR(distance(player->tr->position().xy(), exit), 0, 0.05f);
    EXPECT_FALSE(player->toiletTeleporting);

    // Broken twice, it bursts once.
    toilet->DamagedObject(player, 20);
    toilet->DamagedObject(player, 20);
    EXPECT_TRUE(toilet->spawnedExplosion);
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, AWellTakesOneCoinPerAgentAndAFloorKeepsOneWell) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Well> well = spawnObject("Well", at(0, 3)).as<Well>();
    place(player, at(0, 1));
    runFrames(3);
    setCash(player, 0);
    useNear(player, well);
    well->PressedButton("TossCoin2", 30);
    // A toss that cannot be paid must not be remembered, or the agent would lose their one coin
    // without having thrown it.
    EXPECT_FALSE(well->tossedAgents.contains(player));
    // 31 leaves 30 after the cheap toss, still enough for either kind. The refusal that follows is
    // therefore due to the remembered agent and not to empty pockets.
    setCash(player, 31);
    useNear(player, well);
    well->PressedButton("TossCoin", 1);
    EXPECT_EQ(cash(player), 30);
    useNear(player, well);
    EXPECT_FALSE(well->interactingAgent);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("FeelingLucky"));

    int wells = 0;
    spawnObject("Well", at(5, 3));
    spawnObject("Well", at(-5, 3));
    runFrames(3);
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        // Surplus wells may still be in the list after they are destroyed, so only those left
        // standing are counted.
        wells += object->objectName() == "Well" && !object->destroyed() ? 1 : 0;
    }
    EXPECT_EQ(wells, 1);
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, ABrokenWellLeavesAHoleAndBadLuckAndABrokenFountainSpillsItsCoins) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Well> well = spawnObject("Well", at(0, 3)).as<Well>();
    const Ref<Fountain> fountain = spawnObject("Fountain", at(6, 3)).as<Fountain>();
    place(player, at(6, 1));
    runFrames(3);
    setCash(player, 5);
    const auto coinsIn = [&] {
        const Shared<InvItem> money = fountain->objectInvDatabase->FindItem("Money");
        return money ? money->invItemCount : 0;
    };
    // The fountain may hold coins of its own from the start, so what follows is counted from this
    // number.
    const int coinsBefore = coinsIn();
    useNear(player, fountain);
    fountain->PressedButton("TossCoin", 1);
    EXPECT_EQ(cash(player), 4);
    EXPECT_EQ(coinsIn(), coinsBefore + 1);
    // A fountain takes one coin from each agent, challenge or not.
    gc->challenges->add("NoLimits");
    useNear(player, fountain);
    EXPECT_FALSE(fountain->interactingAgent);

    fountain->DamagedObject(player, 30);
    runFrames(3);
    EXPECT_TRUE(fountain->destroyed());
    int spilled = 0;
    // Only money whose source is this fountain counts, so other coins lying on the floor cannot
    // make up the sum. What spills is the original content and the player's coin.
    for (const Ref<Item> item : gc->itemList) {
        if (item && item->invItem && item->invItem->invItemName == "Money" &&
            item->source == Ref<PlayfieldObject>(fountain)) {
            spilled += item->invItem->invItemCount;
        }
    }
    EXPECT_EQ(spilled, coinsBefore + 1);

    // Set before the blow that breaks the well, as the bad luck checked below is meant for this
    // agent.
    well->lastHitByAgent = player;
    well->DamagedObject(player, 30);
    runFrames(3);
    EXPECT_TRUE(well->destroyed());
    ASSERT_TRUE(well->hole);
    // Laid a little below the well, and lifted back by the spawner as every pit is: it opens where the well stood.
    EXPECT_LT(distance(well->hole->tr->position().xy(), well->tr->position().xy()), 0.1f);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("FeelingUnlucky"));
    expectGuards(0);
}

TEST_F(ServiceMachinesTest, OnlyTheBearerOfTheMayorsHatMakesASpeechAndItStartsTheEnding) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Podium> podium = spawnObject("Podium", at(0, 2)).as<Podium>();
    place(player, at(0, 1));
    runFrames(3);
    // Debug settings are switched off, so that the missing button is due to the missing hat alone.
    gc->debugMode = false;
    gc->debugControls = false;
    useNear(player, podium);
    EXPECT_FALSE(podium->buttons.contains("MakeSpeech"));
    // A peer's word alone does not end the game.
    podium->ObjectAction("MakeSpeech", "", 0, player, {});
    EXPECT_FALSE(gc->ending->winnerAgent);

    give(player, "MayorHat", 1);
    useNear(player, podium);
    ASSERT_TRUE(podium->buttons.contains("MakeSpeech"));
    podium->PressedButton("MakeSpeech", 0);
    // The test only gives the hat; after the speech it must be in the head slot. The assertion
    // comes first because the next line reads through the pointer.
    ASSERT_TRUE(player->inventory->equippedArmorHead);
    EXPECT_EQ(player->inventory->equippedArmorHead->invItemName, "MayorHat");
    EXPECT_EQ(gc->ending->winnerAgent, player);
    EXPECT_EQ(gc->ending->endingState, 1);
}

}  // namespace
}  // namespace gorvanth
