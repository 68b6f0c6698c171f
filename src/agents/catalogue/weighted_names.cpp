/*
 * Builds one random list through gc->rnd: the list is made first, because each weighted name is
 * then added to it in the order given.
 */
#include "agents/catalogue/weighted_names.h"

#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/random_selection.h"

namespace gorvanth {

void registerWeightedNames(const std::string& listName, const std::string& category, const WeightedNames& names) {
    const Shared<RandomList> list = gc->rnd->CreateRandomList(listName, category, "");
    for (const WeightedName& entry : names) {
        gc->rnd->CreateRandomElement(list, entry.name, entry.weight);
    }
}

}  // namespace gorvanth
