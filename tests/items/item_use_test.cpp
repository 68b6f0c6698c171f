// Items used, combined and aimed in the running game.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_functions.h"
#include "items/item_functions_use.h"
#include "level/load_level.h"
#include "menus/screens/end_stats.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// Tiles per world unit, for placing things so many units away.
constexpr float kTilesPerUnit = 1 / kTileSize;

// Full health refuses the use outright, so the stack stays at 2 and no peel appears. Thirty below
// the maximum, one banana gives ten back and leaves its peel in the inventory.
TEST_F(GameTest, ABananaHealsTenAndLeavesItsPeelButNotAtFullHealth) {
    const Ref<Agent> player = startInArena();
    give(player, "Banana", 2);
    player->health = player->healthMax;
    player->inventory->FindItem("Banana")->UseItem();
    EXPECT_EQ(player->inventory->FindItem("Banana")->invItemCount, 2);
    EXPECT_EQ(player->health, player->healthMax);
    EXPECT_FALSE(player->inventory->HasItem("BananaPeel"));

    player->health = player->healthMax - 30;
    player->inventory->FindItem("Banana")->UseItem();
    runFrames(2);
    EXPECT_EQ(player->health, player->healthMax - 20);
    EXPECT_EQ(player->inventory->FindItem("Banana")->invItemCount, 1);
    EXPECT_TRUE(player->inventory->HasItem("BananaPeel"));
}

// With an empty action name CombineItems tells whether the pair fits and changes nothing; with
// "Combine" it carries the change out. The maximum therefore still reads 12 after the first call
// and 16 after the second.
TEST_F(GameTest, AnAmmoCapacityModRaisesAShotgunsMaximumOnce) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> shotgun = give(player, "Shotgun", 12);
    give(player, "AmmoCapacityMod", 2);
    const Shared<InvItem> mod = player->inventory->FindItem("AmmoCapacityMod");
    EXPECT_TRUE(mod->CombineItems(shotgun, shotgun->slotNum, "", player));
    EXPECT_EQ(shotgun->maxAmmo, 12);

    EXPECT_TRUE(mod->CombineItems(shotgun, shotgun->slotNum, "Combine", player));
    EXPECT_EQ(shotgun->maxAmmo, 16);
    EXPECT_EQ(shotgun->itemValue, 98);
    EXPECT_EQ(player->inventory->FindItem("AmmoCapacityMod")->invItemCount, 1);

    const Shared<InvItem> second = player->inventory->FindItem("AmmoCapacityMod");
    EXPECT_FALSE(second->CombineItems(shotgun, shotgun->slotNum, "Combine", player));
    EXPECT_EQ(shotgun->maxAmmo, 16);
    EXPECT_EQ(second->invItemCount, 1);
    // Only the mod applied to the gun combines, not the gun dragged onto the mod.
    EXPECT_FALSE(shotgun->CombineItems(second, second->slotNum, "", player));
}

// Traits and challenges pile up from one expectation to the next, so their order matters. The
// banana goes from 40 with both traits to 48 with the fridge, a fifth more, then to 24 under
// LowHealth, half of that, and to 9 once DoctorsMoreImportant is added.
TEST_F(GameTest, HealingAmountsFollowTraitsTheFridgeAndChallenges) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> banana = InvItem::Create("Banana", 1);
    const Shared<InvItem> beer = InvItem::Create("Beer", 1);
    player->statusEffects->AddTrait("BananaLover");
    player->statusEffects->AddTrait("BananaLover2");
    EXPECT_EQ(ItemFunctions::DetermineHealthChange(banana, player), 40);
    give(player, "MiniFridge");
    EXPECT_EQ(ItemFunctions::DetermineHealthChange(banana, player), 48);
    EXPECT_EQ(ItemFunctions::DetermineHealthChange(beer, player), 10);
    gc->challenges->add("LowHealth");
    EXPECT_EQ(ItemFunctions::DetermineHealthChange(banana, player), 24);
    gc->challenges->add("DoctorsMoreImportant");
    EXPECT_EQ(ItemFunctions::DetermineHealthChange(banana, player), 9);
}

// Half of 15 is 7.5 and the fraction is dropped, so the near follower goes from 20 to 27.
TEST_F(GameTest, FollowersNearbyShareHalfTheHealing) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> near = spawnAgent("Thief", at(3));
    // One tile beyond 10.24 units. A tile is 0.64 units, so the limit lies at 16 tiles and this
    // follower stands 17 away, about 10.88 units, while the near one is at 1.92.
    const Ref<Agent> far = spawnAgent("Thief", at(0, 10.24f * kTilesPerUnit + 1));
    for (const Ref<Agent> follower : {near, far}) {
        follower->employer = player;
        follower->health = 20;
    }
    ItemFunctions::GiveFollowersHealth(player, 15);
    EXPECT_EQ(near->health, 27);
    EXPECT_EQ(far->health, 20);
}

// Four units give six health, so a unit is worth one and a half. Ten missing health would take
// 6.67 units and six are charged, which leaves 44 of 50.
TEST_F(GameTest, TheOilCanHealsOilDrinkersByTheUnit) {
    const Ref<Agent> player = startInArena();
    player->statusEffects->AddTrait("OilRestoresHealth");
    const Shared<InvItem> can = give(player, "OilContainer", 4);
    player->health = player->healthMax - 10;
    can->UseItem();
    EXPECT_EQ(player->health, player->healthMax - 4);
    EXPECT_EQ(can->invItemCount, 0);

    // The emptied can is refilled in place. A player can use only what it holds, so this relies on
    // the can staying in the inventory at a count of zero.
    can->invItemCount = 50;
    player->health = player->healthMax - 10;
    can->UseItem();
    EXPECT_EQ(player->health, player->healthMax);
    EXPECT_EQ(can->invItemCount, 44);
}

TEST_F(GameTest, AnAmmoProcessorWithoutAGunKeepsBothItems) {
    const Ref<Agent> player = startInArena();
    for (const Shared<InvItem> item : player->inventory->InvItemList) {
        if (item->itemType == "WeaponProjectile") {
            player->inventory->DestroyItem(item);
        }
    }
    const Shared<InvItem> processor = give(player, "AmmoProcessor", 20);
    const Shared<InvItem> lockpick = give(player, "Lockpick", 1);
    // True means that the combination was taken on, not that anything was spent. With no gun to
    // load, the charge has to stay at 20 and the lockpick has to survive.
    EXPECT_TRUE(processor->CombineItems(lockpick, lockpick->slotNum, "Combine", player));
    EXPECT_EQ(processor->invItemCount, 20);
    EXPECT_TRUE(player->inventory->HasItem("Lockpick"));
}

TEST_F(GameTest, RefusedUsesLeaveTheItemAndAllowedOnesTakeIt) {
    const Ref<Agent> player = startInArena();
    player->health = player->healthMax - 30;
    // FindItem yields null once a stack is gone. That counts as zero here, so the helper can be
    // asked about items that may have been used up.
    const auto countOf = [&](std::string_view name) {
        const Shared<InvItem> item = player->inventory->FindItem(name);
        return item ? item->invItemCount : 0;
    };
    give(player, "Fud", 3);
    give(player, "FirstAidKit", 1);
    give(player, "Cigarettes", 2);

    player->ghost = true;
    player->inventory->FindItem("Fud")->UseItem();
    EXPECT_EQ(countOf("Fud"), 3);
    player->ghost = false;

    // CantInteract holds back the first aid kit but not food: under the same trait the Fud still
    // goes from 3 to 2.
    player->statusEffects->AddTrait("CantInteract");
    player->inventory->FindItem("FirstAidKit")->UseItem();
    EXPECT_EQ(countOf("FirstAidKit"), 1);
    player->inventory->FindItem("Fud")->UseItem();
    EXPECT_EQ(countOf("Fud"), 2);
    player->statusEffects->RemoveTrait("CantInteract");

    // A player uses only what it holds.
    const float healthBefore = player->health;
    const Shared<InvItem> notHeld = InvItem::Create("Fud", 1);
    // With the agent set, absence from the inventory is the one thing left to refuse the use. The
    // held Fud is destroyed next, so that no stack of the same name can stand in for this one.
    notHeld->agent = player;
    player->inventory->DestroyItem(player->inventory->FindItem("Fud"));
    notHeld->UseItem();
    EXPECT_EQ(notHeld->invItemCount, 1);
    EXPECT_EQ(player->health, healthBefore);
    give(player, "Fud", 2);
    EXPECT_EQ(countOf("Fud"), 2);

    player->inventory->FindItem("Cigarettes")->UseItem();
    EXPECT_EQ(countOf("Cigarettes"), 2);
    give(player, "CigaretteLighter");
    player->inventory->FindItem("Cigarettes")->UseItem();
    EXPECT_EQ(countOf("Cigarettes"), 1);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Nicotine"));
    EXPECT_EQ(countOf("CigaretteLighter"), 1);
}

TEST_F(GameTest, DrugsGiveTheirEffectsAndAFlaskEmptiesOnce) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> flask = give(player, "Flask");
    flask->contents.add("Fast");
    flask->UseItem();
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Fast"));
    EXPECT_TRUE(flask->contents.empty());
    EXPECT_TRUE(player->inventory->HasItem("Flask"));

    // Withdrawal is put on first so that its removal by the next use can be seen; without it the
    // check below would hold whatever the drug did.
    player->statusEffects->AddStatusEffect("Withdrawal");
    give(player, "Cocaine")->UseItem();
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Withdrawal"));
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("FeelingGood"));
    EXPECT_FALSE(player->inventory->HasItem("Cocaine"));

    give(player, "Giantizer")->UseItem();
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Giant"));

    // A syringe gives what it holds and makes it known; a wand makes known what another one holds.
    const Shared<InvItem> syringe = give(player, "Syringe");
    syringe->contents = {"Strength"};
    syringe->UseItem();
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Strength"));
    EXPECT_TRUE(gc->syringesIdentified.contains("Strength"));
    const Shared<InvItem> unknown = give(player, "Syringe");
    unknown->contents = {"Weak"};
    // The wand makes the contents known without giving them: "Weak" joins the identified set and
    // the wand is spent, but the player must not get the effect, which tells this apart from using
    // the syringe.
    const Shared<InvItem> wand = give(player, "IdentifyWand");
    ASSERT_TRUE(wand->CombineItems(unknown, unknown->slotNum, "Combine", player));
    EXPECT_TRUE(gc->syringesIdentified.contains("Weak"));
    EXPECT_FALSE(player->inventory->HasItem("IdentifyWand"));
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Weak"));
}

// The machines keep their charge in invItemCount, but run in opposite directions: the bomb maker
// counts up towards 100 by the price of its feed, while the food processor goes down by one for
// the item it turns into Fud.
TEST_F(GameTest, MachineItemsTurnWhatTheyAreFedIntoBombsAndFood) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> maker = give(player, "BombMaker", 1);
    maker->invItemCount = 80;
    const Shared<InvItem> tool = give(player, "HackingTool", 1);
    // The price has to be asked for before combining, because the tool is gone afterwards.
    const int price = player->determineMoneyCost(tool, tool->itemValue, "BombMaker");
    ASSERT_TRUE(maker->CombineItems(tool, tool->slotNum, "Combine", player));
    // Reaching 100 yields a bomb and leaves the remainder. A price of 15 would give 95 and no
    // bomb; a price of 30 would give 110, hence a bomb and 10 left. The price is not fixed here,
    // so both outcomes are provided for.
    EXPECT_EQ(maker->invItemCount, (80 + price) >= 100 ? (80 + price - 100) % 100 : 80 + price);
    EXPECT_EQ(player->inventory->HasItem("RemoteBomb"), 80 + price >= 100);
    EXPECT_FALSE(player->inventory->HasItem("HackingTool"));

    const Shared<InvItem> processor = give(player, "FoodProcessor", 20);
    const Shared<InvItem> rock = give(player, "Lockpick", 1);
    EXPECT_FALSE(processor->CombineItems(give(player, "Banana"), 0, "", player));
    ASSERT_TRUE(processor->CombineItems(rock, rock->slotNum, "Combine", player));
    EXPECT_EQ(processor->invItemCount, 19);
    EXPECT_TRUE(player->inventory->HasItem("Fud"));

    const Shared<InvItem> doubler = give(player, "ArmorDurabilityDoubler", 1);
    EXPECT_FALSE(doubler->CombineItems(give(player, "MoodRing"), 0, "", player));
    const Shared<InvItem> vest = give(player, "BulletproofVest", 40);
    // The vest goes from 40 to 200, so the result is not simply twice the count it had before.
    ASSERT_TRUE(doubler->CombineItems(vest, vest->slotNum, "Combine", player));
    EXPECT_EQ(vest->invItemCount, 200);
}

// Both pieces give ResistBullets, the hat through its added content. Taking the hat off has to
// respect what is still worn: ResistBullets stays because of the vest, while ResistDamageSmall,
// which the vest does not give, must be absent.
TEST_F(GameTest, TakingOffOneArmourPieceKeepsWhatTheOtherAlsoGives) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> vest = give(player, "BulletproofVest", 100);
    const Shared<InvItem> hat = give(player, "HardHat", 75);
    hat->contents.add("ResistBullets");
    player->inventory->EquipArmor(vest);
    player->inventory->EquipArmorHead(hat);
    ASSERT_TRUE(player->statusEffects->hasStatusEffect("ResistBullets"));
    ItemFunctions::UnequipArmor(hat, player);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("ResistBullets"));
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("ResistDamageSmall"));

    // Read after the armour changes above, so that a difference could come from the shoes alone.
    // They are equipped without being held, and their speedMod of -1 must leave speedStatMod as it
    // was.
    const int speed = player->speedStatMod;
    const Shared<InvItem> shoes = InvItem::Create("BalletShoes", 1);
    shoes->speedMod = -1;
    ItemFunctions::EquipArmor(shoes, player);
    EXPECT_EQ(player->speedStatMod, speed);
}

// A fill brings the count to 5, from 0 the first time and from 2 the second, where adding five
// would give 7. The contents do pile up, in the order they were put in.
TEST_F(GameTest, AWaterPistolTakesADrugAndASecondFillAddsToIt) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> pistol = give(player, "WaterPistol", 0);
    const Shared<InvItem> drug = give(player, "Giantizer", 2);
    ASSERT_TRUE(pistol->CombineItems(drug, drug->slotNum, "Combine", player));
    const Shared<InvItem> loaded = player->inventory->FindItem("WaterPistol");
    EXPECT_EQ(loaded->contents, (List<std::string>{"Giant"}));
    EXPECT_EQ(loaded->invItemCount, 5);
    EXPECT_EQ(loaded->itemType, "WeaponProjectile");
    EXPECT_EQ(player->inventory->FindItem("Giantizer")->invItemCount, 1);

    loaded->invItemCount = 2;
    ItemFunctions::AddToWaterPistol(loaded, player, "Slow", true, true);
    EXPECT_EQ(loaded->contents, (List<std::string>{"Giant", "Slow"}));
    EXPECT_EQ(loaded->invItemCount, 5);
}

TEST_F(GameTest, ItemsAreAimedOnlyAtOthersWithinReach) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> stranger = spawnAgent("Thief", at(3));
    place(stranger, at(3));
    const Shared<InvItem> hypnotizer = give(player, "Hypnotizer2");
    EXPECT_TRUE(hypnotizer->TargetObject(stranger, ""));
    EXPECT_FALSE(hypnotizer->TargetObject(player, ""));
    EXPECT_FALSE(give(player, "Banana")->TargetObject(stranger, ""));

    // Dividing by the tile size turns 15.5 units into about 24.2 tiles, the measure at() takes.
    // The stranger stood at 3 tiles, or 1.92 units, before, so distance is what turns the answer.
    place(stranger, at(15.5f / kTileSize));
    EXPECT_FALSE(hypnotizer->TargetObject(stranger, ""));
}

TEST_F(GameTest, PressingASlotEquipsUsesOrDoesNothing) {
    const Ref<Agent> player = startInArena();
    // With automatic equipping on, the knife could already be in hand after give, and the first
    // press would then put it away instead of equipping it.
    changeSettings([](SettingsSaveData& settings) { settings.autoEquipWeapons = false; });
    const Shared<InvItem> knife = give(player, "Knife", 100);
    knife->OperateItem();
    EXPECT_TRUE(knife->equipped);
    EXPECT_EQ(player->inventory->equippedWeapon, knife);
    knife->OperateItem();
    EXPECT_FALSE(knife->equipped);

    player->health = player->healthMax - 10;
    const Shared<InvItem> fud = give(player, "Fud", 2);
    // The same stack is pressed again once hoisting ends, which shows that the refusal came from
    // hoisting and not from the food. Ten missing health rule out full health as the reason.
    player->isHoisting = true;
    fud->OperateItem();
    EXPECT_EQ(fud->invItemCount, 2);
    player->isHoisting = false;
    fud->OperateItem();
    EXPECT_EQ(fud->invItemCount, 1);

    const Shared<InvItem> note = give(player, "Note");
    note->OperateItem();
    runFrames(2);
    EXPECT_TRUE(player->inventory->HasItem("Note"));
}

TEST_F(GameTest, ATeleporterTakesTheUserFarAway) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> teleporter = give(player, "Teleporter", 2);
    teleporter->UseItem();
    // The move gets a second to finish before the position is measured. This teleporter has to
    // carry the user at least 20 units, against 5 for the quick escape one.
    runFor(1s);
    EXPECT_EQ(teleporter->invItemCount, 1);
    EXPECT_GE(distance(player->tr->position(), at(0)), 20);
}

// The limit includes fifteen itself. The first loss takes health from 30 to 20 and nothing
// happens; the second takes it to exactly 15 and one teleporter is spent.
TEST_F(GameTest, AQuickEscapeTeleporterTakesAHurtPlayerAwayAtFifteenHealthOrLess) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> teleporter = give(player, "QuickEscapeTeleporter", 2);
    player->health = 30;
    player->statusEffects->ChangeHealth(-10);
    runFrames(2);
    EXPECT_EQ(teleporter->invItemCount, 2) << "still above fifteen";

    player->statusEffects->ChangeHealth(-5);
    runFor(1s);
    EXPECT_EQ(teleporter->invItemCount, 1);
    EXPECT_FALSE(player->useQuickEscapeTeleporter);
    EXPECT_GE(distance(player->tr->position(), at(0)), 5);
}

TEST_F(GameTest, AQuickEscapeTeleporterPackedAtTheFloorsEndStaysPackedForTheNext) {
    const Ref<Agent> player = startGame();
    give(player, "QuickEscapeTeleporter");
    player->health = 20;
    // The belongings are packed as the floor ends, while the old floor still runs for a few frames.
    gc->loadLevel->NextLevel();
    // Health falls from 20 to 10, well inside the range that sets the teleporter off. With the
    // belongings already packed it must not be spent, or the next floor would start without it.
    player->statusEffects->ChangeHealth(-10);
    runFrames(3);

    const Ref<Agent> next = goToNextFloor();
    const Shared<InvItem> carried = next->inventory->FindItem("QuickEscapeTeleporter");
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->invItemCount, 1);
}

// A refusal costs no charge, whichever condition is missing. The room asked for is not room for
// four: a single follower already fills the player's company here, yet four zombies rise at the
// end.
TEST_F(GameTest, TheNecronomiconRaisesFourZombiesOnlyNearAGravestoneAndWithRoomForFollowers) {
    const Ref<Agent> player = startInArena();
    const auto zombies = [] {
        return gc->agentList.count([](const Ref<Agent> agent) { return agent->agentName() == "Zombie"; });
    };
    const Shared<InvItem> book = give(player, "Necronomicon", 2);
    // Ten tiles is 6.4 units: too far.
    spawnObject("Gravestone", at(10));
    book->UseItem();
    runFrames(3);
    EXPECT_EQ(book->invItemCount, 2);
    EXPECT_EQ(zombies(), 0);

    // With no room for another follower the book does nothing, even near a grave.
    spawnObject("Gravestone", at(0, 9));
    const Ref<Agent> follower = spawnAgent("Thief", at(-3));
    // The follower is made by hand through these two fields. The assertion below confirms that it
    // fills the limit; otherwise the refusal after it would prove nothing.
    follower->hasFollowing = true;
    follower->following = player;
    ASSERT_FALSE(player->CanHaveMoreFollowers(false));
    book->UseItem();
    runFrames(3);
    EXPECT_EQ(book->invItemCount, 2);
    EXPECT_EQ(zombies(), 0);
    follower->hasFollowing = false;
    follower->following = {};

    // Nine tiles is 5.76 units.
    book->UseItem();
    runFrames(5);
    EXPECT_EQ(book->invItemCount, 1);
    EXPECT_EQ(zombies(), 4);
}

// The relation is set on the stranger towards the player, so it is the target's view that is
// tested. "Friendly" stops a Hypnotizer but not a Hypnotizer2; "Aligned" stops the latter too.
TEST_F(GameTest, HypnotizersChooseTheirTargetsByRelation) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> stranger = spawnAgent("Thief", at(3));
    place(stranger, at(3));
    stranger->relationships->SetRel(player, "Friendly");
    EXPECT_FALSE(give(player, "Hypnotizer")->TargetObject(stranger, ""));
    EXPECT_TRUE(give(player, "Hypnotizer2")->TargetObject(stranger, ""));
    stranger->relationships->SetRel(player, "Aligned");
    EXPECT_FALSE(player->inventory->FindItem("Hypnotizer2")->TargetObject(stranger, ""));
}

TEST_F(GameTest, ThingsSetDownCountWhatAlreadyLiesAroundAndATriggerSetsOffOnlyPlantedBombs) {
    const Ref<Agent> player = startInArena();
    // Lays the items out in rows of eight: i % 8 gives the column and i / 8 the row. The
    // nineteenth, with i = 18, lands at column 2 of row 2, which is at(-6, 8).
    const auto scatter = [&](std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            spawnItem(name, at(-8 + i % 8, 6 + i / 8));
        }
    };
    // Three points a barrel and one a living small gorilla: fifteen is too many, fourteen may take one more.
    scatter("MonkeyBarrel", 4);
    List<Ref<Agent>> gorillas;
    for (const int east : {6, 8, 10}) {
        gorillas.add(spawnAgent("Gorilla", at(east, -6)));
        gorillas.last()->statusEffects->AddTrait("Diminutive");
    }
    const Shared<InvItem> barrels = give(player, "MonkeyBarrel", 2);
    barrels->UseItem();
    EXPECT_EQ(barrels->invItemCount, 2);
    // Taking away exactly its health kills one gorilla. The dead do not count, so the sum drops
    // from fifteen to fourteen and one barrel can be set down.
    gorillas.last()->statusEffects->ChangeHealth(-gorillas.last()->health);
    ASSERT_TRUE(gorillas.last()->dead());
    barrels->UseItem();
    EXPECT_EQ(barrels->invItemCount, 1);

    // Bombs that merely lie about are not planted: the trigger leaves them be, and is kept.
    scatter("RemoteBomb", 19);
    give(player, "BombTrigger")->UseItem();
    runFrames(120);
    EXPECT_EQ(countWorldItems("RemoteBomb"), 19);
    EXPECT_TRUE(player->inventory->HasItem("BombTrigger"));

    // Nineteen bombs in the world still let a player plant one; twenty do not.
    const Shared<InvItem> bombs = give(player, "RemoteBomb", 3);
    // The three held bombs do not count towards the limit, as nineteen and three would already
    // make twenty-two. The first use plants the twentieth and the second is refused.
    bombs->UseItem();
    EXPECT_EQ(bombs->invItemCount, 2);
    bombs->UseItem();
    EXPECT_EQ(bombs->invItemCount, 2);

    // An empty slave helmet remote does nothing and is kept.
    const Shared<InvItem> remote = give(player, "SlaveHelmetRemote");
    remote->invItemCount = 0;
    remote->UseItem();
    EXPECT_TRUE(player->inventory->HasItem("SlaveHelmetRemote"));
}

TEST_F(GameTest, AUsableItemCountsOnceInTheRunsStatistics) {
    const Ref<Agent> player = startInArena();
    const Shared<EndStats> stats = gc->sessionData->endStats[player->isPlayer];
    ASSERT_TRUE(stats);
    const int before = stats->itemsUsed;
    const Shared<InvItem> pills = give(player, "ElectroPill", 3);
    // The statistic counts the item and not its charges: two of the three pills are taken, yet
    // itemsUsed rises by one.
    pills->UseItem();
    pills->UseItem();
    EXPECT_EQ(pills->invItemCount, 1);
    EXPECT_EQ(stats->itemsUsed, before + 1);
    // A newspaper is read, not used up, and is no usable item.
    const Shared<InvItem> paper = give(player, "Newspaper");
    paper->UseItem();
    EXPECT_TRUE(player->inventory->HasItem("Newspaper"));
    EXPECT_EQ(stats->itemsUsed, before + 1);
}

TEST_F(GameTest, ABoundItemMayBeDroppedOnlyWhenASecondCopyIsHeld) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> tether = give(player, "BodyguardTether");
    EXPECT_TRUE(tether->CantDrop(player));
    const Shared<InvItem> spare = give(player, "BodyguardTether");
    // The second tether has to be an item of its own and not join the first as a stack. With two
    // held, neither is the last copy, so both may be dropped.
    ASSERT_FALSE(spare == tether);
    EXPECT_FALSE(tether->CantDrop(player));
    EXPECT_FALSE(spare->CantDrop(player));

    // An item owned by nobody is no theft from the innocent, except for a holder that is the law.
    const Shared<InvItem> lockpick = give(player, "Lockpick");
    EXPECT_FALSE(lockpick->StealFromInnocent(player));
    player->statusEffects->AddTrait("TheLaw");
    EXPECT_TRUE(lockpick->StealFromInnocent(player));
}

}  // namespace
}  // namespace gorvanth
