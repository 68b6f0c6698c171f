#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One list of a table that fills random lists.
struct RandomListRow {
    struct Element {
        std::string_view name;
        int weight = 0;
    };

    std::string_view name;
    std::initializer_list<Element> elements;
};

/// The named weighted random lists from which levels, loot and looks are drawn.
class RandomSelection : public Component {
public:
    // Standard weights of the item and agent tables
    static constexpr int tier1Standard = 10;
    static constexpr int tier2Standard = 7;
    static constexpr int tier3Standard = 3;
    static constexpr int emptyStandard2 = 5;
    static constexpr int emptyStandard3 = 8;

    Map<std::string, Shared<RandomList>> randomListTable;
    Map<std::string, Shared<RandomList>> randomListTableStatic;  // each list's members, once; never drawn from
    bool setupRandomness = false;
    bool loadedRandomnessEarly = false;
    bool loadedRandomness = false;
    bool dontAddToStatic = false;

    void LoadRandomnessEarly();
    void LoadRandomness();
    void fillObjects();
    Shared<RandomList> CreateRandomList(std::string rName, std::string rCategory, std::string rObjectType);
    Shared<RandomElement> CreateRandomElement(Shared<RandomList> rList, std::string rName, int rChance);
    /// Makes the lists and their elements in the order given.
    void addLists(std::string_view category, std::string_view objectType, std::initializer_list<RandomListRow> rows);

    /// One draw from the named list, following nested lists down to a plain name.
    std::string RandomSelect(std::string rName, std::string rCategory, std::string valueIfNotExist = "");
    /// One draw from the named list by its weights alone, following nested lists down as `RandomSelect` does, with the
    /// given generator, leaving every bag and the shared generator as they are: peers that draw with the same seed
    /// draw the same, whatever each drew before.
    std::string RandomSelectWith(Random& random, const std::string& rName, const std::string& rCategory) const;
    /// `parseInt(RandomSelect(rName, rCategory)).value_or(fallback)`, with the same draws, for the painters, which draw
    /// a picture for each of thousands of tiles: a bag of plain names is drawn from without the copies of the names
    /// and the second look-up that a draw by name makes.
    int RandomSelectNumber(std::string_view rName, std::string_view rCategory, int fallback);

    /// The working list itself.
    Shared<RandomList> RandomSelectPartial(std::string_view rName, std::string_view rCategory);

    /// Whether the list of that name holds the name, as its static copy, which has each member once in its bag, tells;
    /// false when there is no such list. Drawing from the working list changes nothing here.
    bool staticListHolds(std::string_view rName, std::string_view name) const;
};

}  // namespace gorvanth
