// The mark of trait names kept beside an agent's traits: it may only ever rule out a name that no listed trait has.
#include "effects/trait_records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "effects/trait.h"

namespace gorvanth {
namespace {

// Each call makes a new record, so two traits of one name are still two handles; removal by handle
// and removal by name can therefore differ.
Shared<Trait> named(const std::string& name) {
    const Shared<Trait> trait = makeShared<Trait>();
    trait->traitName = name;
    return trait;
}

TEST(TraitRecordsTest, ANameIsRuledOutOnlyWhenNoListedTraitHasItThroughEveryChange) {
    // Names of one length and ends share a mark, so some answers must come from the walk.
    const std::vector<std::string> names = {"Likeable",   "Likeable2", "Unlikeable",    "Naked",
                                            "Suspicious", "LikeabXe",  "MafiaAligned",  "Bodyguard",
                                            "",           "B",         "DontHitOwnKind"};
    TraitRecords traits;
    // The check is one-sided. A listed name must pass mayHold, while an unlisted one may pass too,
    // as the mark can be shared. Only an empty list has to rule out every name.
    const auto expectHonest = [&](const std::string& step) {
        for (const std::string& name : names) {
            const bool listed = traits.any([&](const Shared<Trait>& trait) { return trait->traitName == name; });
            if (listed) {
                EXPECT_TRUE(traits.mayHold(name)) << step << ": " << name;
            }
            if (traits.empty()) {
                EXPECT_FALSE(traits.mayHold(name)) << step << ": " << name;
            }
        }
    };
    // A fixed start gives the same 300 steps on every run, so a failing step number can be found
    // again.
    std::uint32_t state = 11;
    // Returns 0 to below - 1, and below must be above zero. The low eight bits are dropped because
    // they repeat soonest in this kind of generator.
    const auto roll = [&](int below) {
        state = state * 1664525U + 1013904223U;
        return static_cast<int>((state >> 8U) % static_cast<std::uint32_t>(below));
    };
    int ruledOut = 0;
    for (int step = 0; step < 300; ++step) {
        const std::string& name = names[static_cast<std::size_t>(roll(std::ssize(names)))];
        const int kind = roll(8);
        // Three kinds in eight add, and an empty list always adds, so the removals never roll over
        // a size of zero.
        if (kind < 3 || traits.empty()) {
            traits.add(named(name));
        } else if (kind == 3) {
            // One more than the size lets the roll also choose the place after the last trait.
            traits.insert(roll(traits.size() + 1), named(name));
        } else if (kind == 4) {
            traits.removeAt(roll(traits.size()));
        } else if (kind == 5) {
            traits.removeIf([&](const Shared<Trait>& trait) { return trait->traitName == name; });
        } else if (kind == 6) {
            traits.remove(traits[roll(traits.size())]);
        } else {
            // Assigning a whole list must replace the mark as well, leaving one for the single new
            // name.
            List<Shared<Trait>> other;
            other.add(named(name));
            traits = other;
        }
        expectHonest("step " + std::to_string(step));
        // A mayHold that said yes to all but an empty list would pass every check above, so this
        // counts the steps where it says no.
        ruledOut += traits.mayHold("Likeable") ? 0 : 1;
    }
    EXPECT_GT(ruledOut, 0) << "the mark must also rule names out";
    traits.clear();
    expectHonest("cleared");
    // An empty handle has no name to mark, so from here mayHold may not say no.
    traits.add({});
    EXPECT_TRUE(traits.mayHold("Naked")) << "with an empty handle listed, the walk decides";
}

}  // namespace
}  // namespace gorvanth
