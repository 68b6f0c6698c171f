/*
 * Checks the ground the engine stands on: containers that may change while they are walked,
 * handles, number conversions, random draws, the block store, files, background jobs and
 * preferences. The tests do not build on each other. Those that need the data folder or running
 * frames use the EngineTest fixture, and the rest are plain tests.
 */
#include <cstring>
#include <filesystem>

#include "engine/base/block_store.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

TEST(List, AWalkReachesAdditionsAndSkipsNothingOnRemoval) {
    List<int> list{1, 2, 3, 4, 5};
    std::vector<int> seen;
    for (const int value : list) {
        seen.push_back(value);
        // At 2 the list becomes 3, 5, 6. Losing elements before and at the current place must not
        // make the walk miss 3, and the added 6 is still reached.
        if (value == 2) {
            list.remove(1);
            list.remove(2);
            list.remove(4);
            list.add(6);
        } else if (value == 5) {
            // Inserting in front shifts the current element, which must not be visited twice, and
            // the 9 lies behind the walk. The list ends as 9, 3, 5, 6, so index 4 is the first one
            // past its end.
            list.insert(0, 9);
        }
    }
    EXPECT_EQ(seen, (std::vector{1, 2, 3, 5, 6}));
    EXPECT_THROW(list[4], Error);
    EXPECT_THROW(list[-1], Error);
}

TEST(List, AWalkEndsWithItsList) {
    auto list = std::make_unique<List<std::string>>(List<std::string>{"a", "b"});
    int steps = 0;
    for (const std::string& value : *list) {
        // The list dies during the first step. The element must stay readable until that step is
        // over, and the walk must then end before "b".
        list.reset();
        steps += static_cast<int>(value.size());
    }
    EXPECT_EQ(steps, 1);
}

TEST(Map, KeepsInsertionOrderThroughChangesAndCopies) {
    Map<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    for (const auto [key, value] : map) {
        // The entry is removed under the walk, and its value is still used afterwards for the new
        // key.
        if (key == "a") {
            map.remove("a");
            map.set("d", value);
        }
    }
    // Setting a key that exists changes the value but keeps its place, so the order is c, b, d.
    map.set("c", 7);
    const Map<std::string, int> copy = map;
    map.clear();
    EXPECT_EQ(join(copy.keys(), ""), "cbd");
    EXPECT_EQ(copy["c"], 7);
    // Reading a missing key throws and does not add it.
    EXPECT_THROW(copy["a"], Error);
}

TEST(Shared, IsMadeFromThisAndWeakLetsGo) {
    struct Goal : Record {
        // A handle made from this must join the owners that already exist, or the object would be
        // destroyed twice.
        Shared<Goal> self() { return this; }
    };
    Shared<Goal> goal = makeShared<Goal>();
    const Weak<Goal> weak = goal;
    EXPECT_TRUE(weak->self() == goal);
    goal = nullptr;
    EXPECT_FALSE(weak);
    // A weak handle whose object is gone throws when used, where a plain pointer would be followed
    // into freed memory.
    EXPECT_THROW(weak->self(), Error);
}

TEST(Numbers, ConversionsAreDefinedEverywhere) {
    // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2, while toInt cuts towards
    // zero.
    EXPECT_EQ(roundToInt(0.5F), 0);
    EXPECT_EQ(roundToInt(1.5F), 2);
    EXPECT_EQ(roundToInt(-2.5F), -2);
    EXPECT_EQ(toInt(-1.9F), -1);
    // None of these fits an int, and a plain cast would be undefined. All give the smallest int
    // instead.
    for (const float wild : {kInfinity, -kInfinity, 3e9F, std::nanf("")}) {
        EXPECT_EQ(toInt(wild), std::numeric_limits<int>::min());
    }
}

TEST(Random, HasAFixedSequenceAndEveryRangeTakesOneDraw) {
    // Pins the first draw, so any change to the generator shows here.
    EXPECT_EQ(Random(0).next(), 0xE220A839U);

    Random ranges(7);
    Random plain(7);
    // A range with one possible value still uses a draw, and a reversed one counts down from its
    // first bound, leaving out the second: 5 or 4. The two draws skipped on plain bring both back
    // in step.
    EXPECT_EQ(ranges.range(3, 3), 3);
    EXPECT_TRUE(oneOf(ranges.range(5, 3), {4, 5}));
    plain.next();
    plain.next();
    EXPECT_EQ(ranges.next(), plain.next());

    Array<int, 3> hits;
    for (int i = 0; i < 3000; ++i) {
        // The upper bound is left out, so -1, 0 and 1 come up and the added one makes them
        // indexes.
        ++hits[ranges.range(-1, 2) + 1];
    }
    for (const int count : hits) {
        EXPECT_NEAR(count, 1000, 100);
    }
}

TEST(Random, APairIsTwoRangesInTurnAndAGeneratorCanBeWoundBack) {
    Random pairs(11);
    Random singles(11);
    // The last pair of bounds has no width, yet it must use up two draws like the others, as the
    // comparison after the loop shows.
    for (const auto [low, high] : {std::pair{0.0F, 1.0F}, {1.28F, 101.12F}, {-5.0F, 3.5F}, {2.0F, 2.0F}}) {
        const Vec2 pair = pairs.rangePair(low, high);
        const float first = singles.range(low, high);
        const float second = singles.range(low, high);
        EXPECT_EQ(pair, Vec2(first, second)) << low << " " << high;
    }
    EXPECT_EQ(pairs.next(), singles.next());

    const Random start(3);
    Random moved = start;
    for (int i = 0; i < 37; ++i) {
        moved.next();
    }
    // Gives a generator as it stood 37 draws ago, which must continue like the one that never
    // moved.
    Random back = moved.before(37);
    Random fresh = start;
    EXPECT_EQ(back.next(), fresh.next());
    EXPECT_EQ(moved.before(0).next(), Random(moved).next());
}
TEST(BlockStore, BlocksOfAnySizeStayApartThroughReuse) {
    // Sizes on both sides of each rounding step and of the largest pooled size; every live block keeps its own bytes.
    struct Block {
        unsigned char* bytes;
        std::size_t size;
        unsigned char mark;
    };
    Random random(7);
    std::vector<Block> live;
    // Takes a block, checks that it is aligned for any type, and fills all of it, so a neighbour
    // that overlaps it would spoil the mark.
    const auto takeOne = [&](unsigned char mark) {
        // The upper bound is left out, so sizes run from 1 to 2099.
        const auto size = static_cast<std::size_t>(random.range(1, 2100));
        auto* bytes = static_cast<unsigned char*>(blockStore::take(size));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignof(std::max_align_t), 0U);
        std::memset(bytes, mark, size);
        live.push_back({bytes, size, mark});
    };
    for (int round = 0; round < 4000; ++round) {
        takeOne(static_cast<unsigned char>(round));
        // About one round in three gives a block back, so freed blocks are reused while some 2700
        // stay live. The list cannot be empty here, as a block was just taken.
        if (random.range(0, 2) == 0) {
            const auto gone = live.begin() + random.range(0, static_cast<int>(live.size()));
            // The store is told the size again, and it must be the one the block was taken with.
            blockStore::giveBack(gone->bytes, gone->size);
            live.erase(gone);
        }
    }
    for (const Block& block : live) {
        EXPECT_TRUE(
            std::all_of(block.bytes, block.bytes + block.size, [&](unsigned char b) { return b == block.mark; }));
        blockStore::giveBack(block.bytes, block.size);
    }
}

TEST_F(EngineTest, AFailedWriteLeavesNoTemporaryFile) {
    const std::string folder = dataFolder() + "/saves";
    writeFile(folder + "/run", "old");
    writeFile(folder + "/run", "new");
    // A folder under the target's name makes the write fail at its end, and no leftover may show
    // beside "run".
    makeFolder(folder + "/taken");
    EXPECT_THROW(writeFile(folder + "/taken", "x"), Error);
    EXPECT_EQ(readFile(folder + "/run"), "new");
    EXPECT_EQ(join(listFiles(folder), " "), "run");
}

TEST_F(EngineTest, OnlyTheStaleTemporaryFilesOfUnfinishedWritesAreRemoved) {
    const std::string folder = dataFolder() + "/user";
    // Writes the file first and then sets its time back, since writing would make it new again.
    const auto age = [&](const std::string& name, std::chrono::minutes old) {
        writeFile(folder + "/" + name, "x");
        std::filesystem::last_write_time(folder + "/" + name, std::filesystem::file_time_type::clock::now() - old);
    };
    age("CloudData/SavedGame.dat.tmp-a1B2c3", std::chrono::minutes(5));
    age("GameUnlocks.dat.tmp-Zz9Yy8", std::chrono::minutes(5));
    // Another program's write going on now, a kept file, and names that only look alike.
    age("GameSettings.dat.tmp-Qq1Ww2", std::chrono::minutes(0));
    age("CloudData/SavedGame.dat", std::chrono::minutes(5));
    age("notes.tmp-toolong", std::chrono::minutes(5));
    age(".tmp-abcdef", std::chrono::minutes(5));

    // The limit is in seconds, so five minutes is old enough. Of the old files, "notes" has seven
    // signs after the mark where six are expected, and the last has no name before it, so both
    // stay.
    EXPECT_EQ(removeStaleTemporaryFiles(dataFolder(), 60), 2);
    EXPECT_EQ(join(listFiles(folder), " "), ".tmp-abcdef GameSettings.dat.tmp-Qq1Ww2 notes.tmp-toolong");
    EXPECT_EQ(join(listFiles(folder + "/CloudData"), " "), "SavedGame.dat");
    EXPECT_EQ(removeStaleTemporaryFiles(dataFolder() + "/missing", 60), 0);
}

TEST_F(EngineTest, BackgroundJobsReportOnTheMainThreadInOrder) {
    std::string reports;
    const auto report = [&](const std::string& error) { reports += "[" + error + "]"; };
    runInBackground([] { fail("disk full"); }, report);
    runInBackground([] {}, report);
    // Both jobs may have finished by now, but reports wait for a frame. A job that went well
    // reports an empty text, and the order is that of the starts.
    EXPECT_EQ(reports, "");
    runFrames(1);
    EXPECT_EQ(reports, "[disk full][]");
}

TEST_F(EngineTest, PreferencesSurviveARestartAndADamagedFile) {
    prefs::setInt("count", 2);
    prefs::setFloat("size", 3);
    resetEngine();
    EXPECT_EQ(prefs::getInt("count"), 2);
    EXPECT_EQ(prefs::getFloat("size"), 3);
    EXPECT_EQ(prefs::getString("count", "none"), "none");

    // The reset drops the values held in memory, so the next read has to take the broken file. It
    // then falls back to -1 instead of the 2 stored before.
    resetEngine();
    writeFile(dataFolder() + "/preferences.json", "{\"count\": ");
    EXPECT_EQ(prefs::getInt("count", -1), -1);
}

}  // namespace
}  // namespace gorvanth
