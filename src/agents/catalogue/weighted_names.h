#pragma once

#include <string>
#include <vector>

namespace gorvanth {

/// A name, or the name of another list, and how many copies of it go into the bag.
struct WeightedName {
    const char* name;
    int weight = 3;
};

using WeightedNames = std::vector<WeightedName>;

/// Makes the names a random list.
void registerWeightedNames(const std::string& listName, const std::string& category, const WeightedNames& names);

}  // namespace gorvanth
