/*
 * Checks how replicated properties are packed into shared words, marked as changed, read back and
 * reset, all on objects built in memory. Setters write a bit or byte into a word and set that
 * word's bit in `changeMask`; getters decode the word, or on a client may answer with a value held
 * locally. Several tests assign a word's `value` directly to stand for data arriving from the
 * server, which bypasses the setters. The fixture starts as a server, and tests of client
 * behaviour switch `gc->serverPlayer` off first. The last test needs no fixture, since it checks
 * only the static tables that turn names into byte codes and back.
 */
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/network_connection.h"
#include "net/network_server.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_hole.h"
#include "net/object_mult_item.h"
#include "net/object_mult_object.h"
#include "support/engine_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// The components sit on inactive nodes: storage needs no running level.
class ReplicatedStateTest : public EngineTest {
protected:
    // The agent and its network component have to point at each other: calls such as
    // `agent->setObjectName` reach the component through `oma`, and the component's getters
    // consult the agent for cases such as the local player.
    void SetUp() override {
        gc = dormant<GameController>();
        // Several setters behave differently on a client, where some writes stay out of the word,
        // so the layout tests need the server role.
        gc->serverPlayer = true;
        agent = dormant<Agent>();
        oma = agent->node()->add<ObjectMultAgent>();
        agent->isAgent = true;
        agent->oma = oma;
        oma->agent = agent;
    }

    // Makes a component of any type on a node of its own. The node is switched off before the
    // component is added, so the component never sits on an active node.
    template <class T>
    static Ref<T> dormant() {
        const auto node = Node::create("Dormant");
        node->setActive(false);
        return node->add<T>();
    }

    Ref<Agent> agent;
    Ref<ObjectMultAgent> oma;
};

// One row of a layout table: a getter and setter pair held as member pointers, so that a single
// routine can drive every property of any owner type. `Value` is bool for a flag and int for a
// byte.
template <class Owner, class Value>
struct Property {
    // Shown in the trace of a failure, to tell which row of a long table broke.
    const char* name;
    Value (Owner::*get)() const;
    void (Owner::*set)(Value);
};

// Expands against whatever `Owner` means at the place of use, so each test that lists properties
// needs its own `using Owner` line. The getter's name doubles as the row's label.
#define PROPERTY(getter, setter) {#getter, &Owner::getter, &Owner::setter}

/// Each property, in order, must own the next bit or byte of the word, and mark that word alone as changed.
template <class Value, class Owner, class Bits>
void expectLayout(Owner& owner, PackedWord<Bits>& word, int position,
                  const std::vector<Property<Owner, Value>>& properties) {
    // The value type alone decides the width: a flag takes one bit and holds 0 or 1, a number
    // takes eight bits and holds 0 to 255.
    constexpr bool kFlag = std::is_same_v<Value, bool>;
    constexpr int kMax = kFlag ? 1 : 255;
    int shift = 0;
    for (const auto& property : properties) {
        SCOPED_TRACE(property.name);
        // Over a word of zeros a stray bit set in a neighbour shows up; over a word of ones a
        // stray bit cleared does. Both are needed to prove that a setter touches its own bits
        // only.
        for (const Bits background : {Bits{0}, static_cast<Bits>(~Bits{0})}) {
            for (int value = 0; value <= kMax; value++) {
                word.value = background;
                // Cleared before each write, so that the mask seen afterwards comes from this one
                // write and the read that follows it.
                owner.changeMask = 0;
                (owner.*property.set)(static_cast<Value>(value));

                // Cuts the property's own bits out of the background and puts the value there. For
                // the third number of a 64-bit word the shift is 16, so writing 5 over all ones
                // must give 0xFFFFFFFFFF05FFFF.
                const Bits expected = (background & ~(Bits{kMax} << shift)) | (static_cast<Bits>(value) << shift);
                // A failed ASSERT leaves only this function, not the test that called it, so the
                // tables after it are still checked.
                ASSERT_EQ(word.value, expected);
                ASSERT_EQ((owner.*property.get)(), static_cast<Value>(value));
                // Writing what the word already holds must mark nothing: 0 over zeros, or 255 over
                // ones for a byte. Any other write marks one bit, so a word at position 10 gives
                // 0x400. The read above must leave the mask alone too.
                ASSERT_EQ(owner.changeMask, expected == background ? 0 : std::uint64_t{1} << position);
            }
        }
        // The position of a row in its table is therefore its place in the word. Swapping two
        // rows, or inserting one in the middle, makes every row that moved fail.
        shift += kFlag ? 1 : 8;
    }
}

// The two tables hold 32 flags each, which fills bits 0 to 31. The third argument is the word's
// own bit in `changeMask`, 2 for the first word and 10 for the second.
TEST_F(ReplicatedStateTest, AgentFlagsOwnOneBitEach) {
    using Owner = ObjectMultAgent;
    expectLayout<bool>(*oma, oma->boolsPack2, 2,
                       {PROPERTY(functional, setFunctional),
                        PROPERTY(hackable, setHackable),
                        PROPERTY(interactable, setInteractable),
                        PROPERTY(someoneInteracting, setSomeoneInteracting),
                        PROPERTY(noHighlighting, setNoHighlighting),
                        PROPERTY(assassinTargetExtra, setAssassinTargetExtra),
                        PROPERTY(offeredOfficeDrone, setOfferedOfficeDrone),
                        PROPERTY(cantDoMoreTasks, setCantDoMoreTasks),
                        PROPERTY(hasTracks, setHasTracks),
                        PROPERTY(quickGame, setQuickGame),
                        PROPERTY(pvp, setPvp),
                        PROPERTY(serverInitiallyFull, setServerInitiallyFull),
                        PROPERTY(notReadyToEnterLevel, setNotReadyToEnterLevel),
                        PROPERTY(finishedLevel, setFinishedLevel),
                        PROPERTY(hostPlayer, setHostPlayer),
                        PROPERTY(combatInGunRange, setCombatInGunRange),
                        PROPERTY(combatCanSee, setCombatCanSee),
                        PROPERTY(combatTookDrugs, setCombatTookDrugs),
                        PROPERTY(secretWerewolf, setSecretWerewolf),
                        PROPERTY(assassinTarget, setAssassinTarget),
                        PROPERTY(ghost, setGhost),
                        PROPERTY(offeredDrink, setOfferedDrink),
                        PROPERTY(defaultSwimming, setDefaultSwimming),
                        PROPERTY(networkTransformOff, setNetworkTransformOff),
                        PROPERTY(secretShapeShifter, setSecretShapeShifter),
                        PROPERTY(explosiveStimulatorRunning, setExplosiveStimulatorRunning),
                        PROPERTY(emptyInventoryPickpocket, setEmptyInventoryPickpocket),
                        PROPERTY(shookDown, setShookDown),
                        PROPERTY(bodyGuarded, setBodyGuarded),
                        PROPERTY(hasCourierPackage, setHasCourierPackage),
                        PROPERTY(previouslyHadCourierPackage, setPreviouslyHadCourierPackage),
                        PROPERTY(guardTarget, setGuardTarget)});
    expectLayout<bool>(*oma, oma->boolsPack, 10,
                       {PROPERTY(frozen, setFrozen),
                        PROPERTY(mindControlled, setMindControlled),
                        PROPERTY(burnt, setBurnt),
                        PROPERTY(shrunk, setShrunk),
                        PROPERTY(hasMayorBadge, setHasMayorBadge),
                        PROPERTY(dancing, setDancing),
                        PROPERTY(arrested, setArrested),
                        PROPERTY(disappeared, setDisappeared),
                        PROPERTY(underWater, setUnderWater),
                        PROPERTY(sleeping, setSleeping),
                        PROPERTY(knockedOut, setKnockedOut),
                        PROPERTY(multWalking, setMultWalking),
                        PROPERTY(dead, setDead),
                        PROPERTY(isOperating, setIsOperating),
                        PROPERTY(tripped, setTripped),
                        PROPERTY(fellInHole, setFellInHole),
                        PROPERTY(hasKey, setHasKey),
                        PROPERTY(hasSafeCombination, setHasSafeCombination),
                        PROPERTY(hasQuestItem, setHasQuestItem),
                        PROPERTY(hasAttacked, setHasAttacked),
                        PROPERTY(rescuingForQuest, setRescuingForQuest),
                        PROPERTY(mustBeGuilty, setMustBeGuilty),
                        PROPERTY(mustBeInnocent, setMustBeInnocent),
                        PROPERTY(rioter, setRioter),
                        PROPERTY(effectsOnSpawn, setEffectsOnSpawn),
                        PROPERTY(hidden, setHidden),
                        PROPERTY(didAsk, setDidAsk),
                        PROPERTY(superSpecialAbility, setSuperSpecialAbility),
                        PROPERTY(diminutive, setDiminutive),
                        PROPERTY(shirtless, setShirtless),
                        PROPERTY(pantsless, setPantsless),
                        PROPERTY(beamsEnabled, setBeamsEnabled)});
}

TEST_F(ReplicatedStateTest, AgentNumbersOwnOneByteEach) {
    using Owner = ObjectMultAgent;
    // Eight numbers of eight bits fill the 64-bit word, the first in the lowest byte.
    // `playerColor` is sixth, so it sits at bit 40, which a later test relies on.
    expectLayout<int>(*oma, oma->intsPack, 0,
                      {PROPERTY(sittingDir, setSittingDir), PROPERTY(healthMax, setHealthMax),
                       PROPERTY(continues, setContinues), PROPERTY(syncAngle, setSyncAngle),
                       PROPERTY(mostRecentGoalByte, setMostRecentGoalByte), PROPERTY(playerColor, setPlayerColor),
                       PROPERTY(clockTime, setClockTime), PROPERTY(defaultGoalCode, setDefaultGoalCode)});
    expectLayout<int>(*oma, oma->intsPack5, 1,
                      {PROPERTY(questNum, setQuestNum), PROPERTY(startingChunk, setStartingChunk),
                       PROPERTY(startingSector, setStartingSector), PROPERTY(hazardDamage, setHazardDamage),
                       PROPERTY(securityTargets, setSecurityTargets), PROPERTY(securityType, setSecurityType),
                       PROPERTY(levelType, setLevelType), PROPERTY(levelFeeling, setLevelFeeling)});
    expectLayout<int>(
        *oma, oma->intsPack2, 6,
        {PROPERTY(relPlayer2, setRelPlayer2), PROPERTY(relPlayer3, setRelPlayer3), PROPERTY(relPlayer4, setRelPlayer4),
         PROPERTY(levelTheme, setLevelTheme), PROPERTY(bigQuestObjectCountTotal, setBigQuestObjectCountTotal),
         PROPERTY(endingCrowdAgent, setEndingCrowdAgent), PROPERTY(clientDifficulty, setClientDifficulty),
         PROPERTY(curLevel, setCurLevel)});
    expectLayout<int>(
        *oma, oma->intsPack3, 7,
        {PROPERTY(curLevelEndless, setCurLevelEndless), PROPERTY(modProtectsProperty, setModProtectsProperty),
         PROPERTY(influenceAngle, setInfluenceAngle), PROPERTY(skinColor, setSkinColor),
         PROPERTY(hairColor, setHairColor), PROPERTY(facialHairType, setFacialHairType),
         PROPERTY(hairType, setHairType), PROPERTY(questStatus1, setQuestStatus1)});
    expectLayout<int>(*oma, oma->intsPack4, 8,
                      {PROPERTY(questStatus2, setQuestStatus2), PROPERTY(questStatus3, setQuestStatus3),
                       PROPERTY(questStatus4, setQuestStatus4), PROPERTY(bodyColor, setBodyColor),
                       PROPERTY(legsColor, setLegsColor), PROPERTY(eyesColor, setEyesColor),
                       PROPERTY(eyesType, setEyesType), PROPERTY(mayorTurnover, setMayorTurnover)});
    expectLayout<int>(
        *oma, oma->intsPack6, 9,
        {PROPERTY(prisoner, setPrisoner), PROPERTY(combatMeleeOpponentNum, setCombatMeleeOpponentNum),
         PROPERTY(ownerID, setOwnerID), PROPERTY(job, setJob), PROPERTY(equippedArmorHead, setEquippedArmorHead),
         PROPERTY(startingHeadPiece, setStartingHeadPiece), PROPERTY(equippedArmor, setEquippedArmor),
         PROPERTY(equippedSpecialAbility, setEquippedSpecialAbility)});
}

// Objects have their own positions: `boolsPack2` is marked at 7 here and at 2 on an agent,
// `intsPack5` at 5 and not 1. The first five flags and the first four numbers of those words are
// the same properties in the same places on both.
TEST_F(ReplicatedStateTest, ObjectPropertiesOwnOneBitOrByteEach) {
    using Owner = ObjectMultObject;
    const auto ora = dormant<ObjectMultObject>();
    expectLayout<bool>(*ora, ora->boolsPack2, 7,
                       {PROPERTY(functional, setFunctional),
                        PROPERTY(hackable, setHackable),
                        PROPERTY(interactable, setInteractable),
                        PROPERTY(someoneInteracting, setSomeoneInteracting),
                        PROPERTY(noHighlighting, setNoHighlighting),
                        PROPERTY(bool5, setBool5),
                        PROPERTY(usedObject, setUsedObject),
                        PROPERTY(questChest, setQuestChest),
                        PROPERTY(noLight, setNoLight),
                        PROPERTY(fireProof, setFireProof),
                        PROPERTY(damageAccumulates, setDamageAccumulates),
                        PROPERTY(hasParticleEffect, setHasParticleEffect),
                        PROPERTY(onFire, setOnFire),
                        PROPERTY(destroyed, setDestroyed),
                        PROPERTY(cantMakeFollowersAttack, setCantMakeFollowersAttack),
                        PROPERTY(bool1, setBool1),
                        PROPERTY(bool2, setBool2),
                        PROPERTY(bool3, setBool3),
                        PROPERTY(bool4, setBool4),
                        PROPERTY(shiftedS, setShiftedS)});
    expectLayout<int>(*ora, ora->intsPack5, 5,
                      {PROPERTY(questNum, setQuestNum), PROPERTY(startingChunk, setStartingChunk),
                       PROPERTY(startingSector, setStartingSector), PROPERTY(hazardDamage, setHazardDamage),
                       PROPERTY(damageThreshold, setDamageThreshold), PROPERTY(prisonObject, setPrisonObject),
                       PROPERTY(owner, setOwner), PROPERTY(direction, setDirection)});
    expectLayout<int>(
        *ora, ora->intsPack6, 6,
        {PROPERTY(objectInt1, setObjectInt1), PROPERTY(objectInt2, setObjectInt2), PROPERTY(objectInt3, setObjectInt3),
         PROPERTY(objectInt4, setObjectInt4), PROPERTY(objectInt5, setObjectInt5), PROPERTY(objectInt6, setObjectInt6),
         PROPERTY(objectInt7, setObjectInt7), PROPERTY(objectInt8, setObjectInt8)});
}

// `levelTheme` is the fourth byte of its word. The setter keeps the low eight bits: -1 becomes
// 0xFF, and 300, which is 0x12C, becomes 0x2C. The other seven bytes stay zero.
TEST_F(ReplicatedStateTest, ANumberOutOfRangeDoesNotSpillIntoItsNeighbours) {
    oma->setLevelTheme(-1);
    EXPECT_EQ(oma->intsPack2.value, 0xFF000000u);
    oma->setLevelTheme(300);
    EXPECT_EQ(oma->intsPack2.value, 0x2C000000u);
}

// Behind each of these properties stands an underscored field with the last value written or read.
// It can differ from the word in two ways: it holds a written number before masking, and it lags
// behind a word that has just arrived.
TEST_F(ReplicatedStateTest, APropertyKeepsWhatItLastReadOrWroteAndThatNeverTravels) {
    oma->setLevelTheme(-1);
    EXPECT_EQ(oma->_levelTheme, -1) << "the written value, unmasked";
    oma->setPlayerColor(3);
    oma->intsPack.value = std::uint64_t{2} << 40;  // the server's next word says slot 2
    EXPECT_EQ(oma->_playerColor, 3) << "a word that arrives is not decoded until it is read";
    // The read decodes the new word and also refreshes the field, which the next line shows.
    EXPECT_EQ(oma->playerColor(), 2);
    EXPECT_EQ(oma->_playerColor, 2);
    // The byte carries no sign, so the -1 written above comes back as 255. Code that compares the
    // getter's result with -1 would not match.
    EXPECT_EQ(oma->levelTheme(), 255);

    // Serializes the same component before and after changing only the underscored fields. Equal
    // bytes prove that what is sent comes from the words and not from those fields.
    WireWriter before;
    oma->SerializeSynchronizedFields(before, true);
    oma->_questNum = 77;
    oma->_frozen = true;
    WireWriter after;
    oma->SerializeSynchronizedFields(after, true);
    EXPECT_EQ(after.bytes(), before.bytes());
}

// The client may set a flag at once, but a word from the server replaces all flags together. Here
// the word has only bit 0 on, so the client's `hackable` at bit 1 is lost even though the server
// changed another flag.
TEST_F(ReplicatedStateTest, AClientsOwnFlagOfAnObjectStandsUntilTheServerSendsItsWord) {
    gc->serverPlayer = false;
    const auto door = dormant<ObjectMultObject>();
    door->setHackable(true);
    EXPECT_TRUE(door->hackable());
    door->boolsPack2.value = 1u << 0;  // the server changes `functional` in the same word
    EXPECT_FALSE(door->hackable());
    EXPECT_TRUE(door->functional());
}

TEST_F(ReplicatedStateTest, AnItemMadeOnAnOnlineServerIsSeenByEveryClientThenConnected) {
    NetworkServer::connections.add(makeShared<NetworkConnection>());
    // An empty entry in the middle of the list: it must be passed over, so three entries give two
    // observers.
    NetworkServer::connections.add(Shared<NetworkConnection>());
    NetworkServer::connections.add(makeShared<NetworkConnection>());
    struct Row {
        bool multiplayer;
        bool server;
        int observers;
    } rows[] = {{true, true, 2}, {true, false, 0}, {false, true, 0}};
    // Observers are expected only when the game is both online and the server; either condition
    // alone gives none.
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("multiplayer {} server {}", row.multiplayer, row.server));
        gc->multiplayerMode = row.multiplayer;
        gc->serverPlayer = row.server;
        // This node stays active, unlike the dormant ones, and the item has to have its observers
        // as soon as it has been added.
        const Ref<ObjectMultItem> item = Node::create("Item")->add<ObjectMultItem>();
        EXPECT_EQ(item->playersObserving.size(), row.observers);
    }
    // The list is static and would otherwise carry these connections into later tests.
    NetworkServer::connections.clear();
}

TEST_F(ReplicatedStateTest, AnObjectKeepsALargeDamageThresholdAndItsDirection) {
    const auto crusher = dormant<ObjectReal>();
    crusher->isObjectReal = true;
    crusher->ora = crusher->node()->add<ObjectMultObject>();
    // 300 does not fit in a byte, which would hold 44, yet the object must read back 300.
    // `prisonObject` lies in the next byte and stays 0, so the excess does not spill over.
    crusher->setDamageThreshold(300);
    crusher->setDirection("SW");
    EXPECT_EQ(crusher->damageThreshold(), 300);
    EXPECT_EQ(crusher->prisonObject(), 0);
    EXPECT_EQ(crusher->direction(), "SW");
    // The direction travels as a number, and "SW" has the code 8.
    EXPECT_EQ(crusher->ora->direction(), 8);

    crusher->setDirection("ne");
    // The lower-case name is not recognised, and the earlier "SW" does not survive it: the
    // direction reads as empty.
    EXPECT_EQ(crusher->direction(), "");

    // The threshold is the fifth byte, at bit 32. Once the word brings another number, that number
    // wins over the 300 kept locally.
    crusher->ora->intsPack5.value = std::uint64_t{40} << 32;  // as received from a server
    EXPECT_EQ(crusher->damageThreshold(), 40);
}

TEST_F(ReplicatedStateTest, AFieldIsMarkedAtItsOwnPositionAndOnlyWhenItChanges) {
    // The field is empty from the start, so writing an empty text is no change and marks nothing.
    oma->NetworkequippedWeapon("");
    EXPECT_EQ(oma->changeMask, 0u);
    oma->NetworkbigQuestObjectCount(1);
    agent->setObjectName("Cop");
    // Even so small a step from zero counts as a change, since positions are not compared with a
    // tolerance that would swallow it.
    oma->NetworkmultPos({1e-7f, 0});
    // Bits 3, 18 and 32, one for each of the three writes above. The agent's name is among them,
    // although it was set through the agent and not on the component.
    EXPECT_EQ(oma->changeMask, 0x100040008u);

    const auto hole = dormant<ObjectMultHole>();
    hole->setFunctional(true);
    hole->NetworkobjectName("Hole");
    // Bits 3 and 4: the flag's word and the name, each at its own position.
    EXPECT_EQ(hole->changeMask, 0x18u);
}

TEST_F(ReplicatedStateTest, AThingWithoutANetworkComponentStillHasAName) {
    const auto thing = dormant<PlayfieldObject>();
    thing->setObjectName("Bullet");
    EXPECT_EQ(thing->objectName(), "Bullet");
    // From here the kind decides the name, and the stored "Bullet" is no longer returned.
    thing->isHole = true;
    EXPECT_EQ(thing->objectName(), "Hole");
}

// Covers two exceptions to reading the word: the player this client controls, and an agent that
// the client has already seen die.
TEST_F(ReplicatedStateTest, AClientDecidesSomeFlagsOfItsOwnPlayer) {
    gc->serverPlayer = false;
    agent->localPlayer = true;
    oma->setFrozen(true);
    // The write is held locally, so the word to be replicated is untouched.
    EXPECT_EQ(oma->boolsPack.value, 0u);
    // `hidden` is bit 25. For its own player the client ignores both of the word's answers: it
    // still reads frozen, as it set itself, and not hidden.
    oma->boolsPack.value = 1u << 25;  // the server says: hidden, and not frozen
    EXPECT_TRUE(oma->frozen());
    EXPECT_FALSE(oma->hidden());

    agent->localPlayer = false;
    agent->diedOnClient = true;
    agent->setDead(true);
    // With `diedOnClient` set, the death is not written to the word either, whose bit 12 stays 0,
    // while `dead()` answers true.
    EXPECT_EQ(oma->boolsPack.value, 1u << 25);
    EXPECT_TRUE(agent->dead());
    // The agent is no longer the local player, so these two flags follow the server's word again.
    // The exception for death does not extend to them.
    EXPECT_FALSE(oma->frozen());
    EXPECT_TRUE(oma->hidden());
}

TEST_F(ReplicatedStateTest, TheHubResetSparesWhatTheAgentResetsItself) {
    // Puts 1 in every byte and turns on every flag, so that whatever the reset clears shows as
    // zero in the expected words below.
    for (NumberWord* word :
         {&oma->intsPack, &oma->intsPack2, &oma->intsPack3, &oma->intsPack4, &oma->intsPack5, &oma->intsPack6}) {
        word->value = 0x0101010101010101u;
    }
    oma->boolsPack.value = ~0u;
    oma->boolsPack2.value = ~0u;
    oma->NetworkagentName("Cop");
    oma->NetworkbigQuestTarget1("Thief");

    oma->RevertAllVars();

    // Flags 5 to 15, from `dancing` to `fellInHole`, and flag 31, `beamsEnabled`, are left on; the
    // rest are cleared.
    EXPECT_EQ(oma->boolsPack.value, 0x8000FFE0u);
    // Left on are flags 0 to 4, and flags 15 to 17, the three about combat.
    EXPECT_EQ(oma->boolsPack2.value, 0x0003801Fu);
    // The bytes that stay 1 are `healthMax`, `syncAngle`, `mostRecentGoalByte` and `playerColor`.
    EXPECT_EQ(oma->intsPack.value, 0x0000010101000100u);
    // `levelTheme` is neither spared nor zeroed: its byte ends as 0xFF, which is what writing -1
    // gives.
    EXPECT_EQ(oma->intsPack2.value, 0x00000000FF000000u);
    EXPECT_EQ(oma->intsPack3.value, 0x0000000000010000u);
    EXPECT_EQ(oma->intsPack4.value, 0u);
    // The first six numbers stay; only `levelType` and `levelFeeling` are cleared.
    EXPECT_EQ(oma->intsPack5.value, 0x0000010101010101u);
    EXPECT_EQ(oma->intsPack6.value, 0x0000000000000100u);
    EXPECT_EQ(oma->agentName(), "Cop");
    EXPECT_EQ(oma->bigQuestTarget1(), "");
    EXPECT_TRUE(oma->netAgent == agent);
}

TEST_F(ReplicatedStateTest, APooledThingForgetsAnUnfinishedHandOver) {
    gc->multiplayerMode = true;
    oma->isAgent = true;
    oma->oma = oma;
    oma->givingClientControl = true;
    oma->setNetworkTransformOff(true);
    // The qualified name runs the base class's reset alone, without the agent's own, so the test
    // shows that the base part already ends the hand-over and turns the transform back on.
    oma->ObjectMultPlayfield::RevertAllVars();
    EXPECT_FALSE(oma->givingClientControl);
    EXPECT_FALSE(oma->networkTransformOff());
}

// Codes start at 1, and 0 stands for a name that the table does not know. Going from code to name
// and back also proves the names distinct: if two codes shared a name, one of them could not
// return to itself.
TEST(AgentNameCodes, EveryNameSurvivesTheTripAndUnknownOnesDoNot) {
    using A = ObjectMultAgent;
    const struct {
        int (*toCode)(std::string_view);
        const std::string& (*toName)(int);
        int count;
        const char* last;
        // The answers to 0 and to codes out of range are listed apart because they can differ:
        // hair type gives an empty name for 0 but "None" beyond the end.
        const char* forZero;
        const char* pastTheEnd;
    } tables[] = {
        {A::convertColorToInt, A::convertIntToColor, 33, "MechSkin", "", ""},
        {A::convertHairTypeToInt, A::convertIntToHairType, 37, "Boy", "", "None"},
        {A::convertFacialHairTypeToInt, A::convertIntToFacialHairType, 4, "Beard", "None", "None"},
        {A::convertQuestStatusToInt, A::convertIntToQuestStatus, 5, "Completed", "", ""},
        {A::convertEyesTypeToInt, A::convertIntToEyesType, 6, "EyesDead", "", ""},
        {A::convertMayorTurnoverToInt, A::convertIntToMayorTurnover, 11, "Enslaved", "", ""},
        {A::convertSecurityTypeToInt, A::convertIntToSecurityType, 5, "MayorTrigger", "", ""},
        {A::convertLevelTypeToInt, A::convertIntToLevelType, 4, "Attract", "", ""},
        {A::convertLevelFeelingToInt, A::convertIntToLevelFeeling, 11, "StatusEffectChange", "", ""},
        {A::convertArmorHeadToInt, A::convertIntToArmorHead, 16, "ThiefHat", "", ""},
        {A::convertArmorToInt, A::convertIntToArmor, 6, "MoodRing", "", ""},
        {A::convertSpecialAbilityToInt, A::convertIntToSpecialAbility, 23, "LaserGun", "", ""},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.last);
        for (int code = 1; code <= table.count; code++) {
            EXPECT_EQ(table.toCode(table.toName(code)), code);
        }
        // Together with the check one past it, this pins the table's length, so a name added at
        // the end means a new count and a new last name in the row.
        EXPECT_EQ(table.toName(table.count), table.last);
        EXPECT_EQ(table.toName(0), table.forZero);
        EXPECT_EQ(table.toName(table.count + 1), table.pastTheEnd);
        // A negative code is treated like one past the end, not like 0.
        EXPECT_EQ(table.toName(-1), table.pastTheEnd);
        EXPECT_EQ(table.toCode(""), 0);
        EXPECT_EQ(table.toCode("orange"), 0);
    }
}

}  // namespace
}  // namespace gorvanth
