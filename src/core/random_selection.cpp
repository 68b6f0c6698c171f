#include "core/random_selection.h"

#include "agents/catalogue/random_agent_items.h"
#include "agents/catalogue/random_agent_weapons.h"
#include "agents/catalogue/random_agents.h"
#include "agents/catalogue/random_skin_hair.h"
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/random_tables.h"
#include "core/session_data.h"
#include "items/random_items.h"
#include "items/random_object_items.h"

namespace gorvanth {

namespace {

bool sessionCarriesTables() {
    return gc->sessionData->gotData && !gc->sessionData->randomListTable.empty();
}

/// Inserting at random places, one by one, leaves the bag evenly shuffled.
void putInBag(RandomList& list, const Shared<RandomElement>& element) {
    for (int i = 0; i < element->rChance; ++i) {
        list.elementList.insert(rng::range(0, list.elementList.size() + 1), element);
    }
}

const RandomElement& randomEntry(const RandomList& list) {
    return *list.elementList[rng::range(0, list.elementList.size())];
}

/// Fills an empty bag as `putInBag` would for each element in turn, with the same draws: the inserts are made into a
/// list of the elements' numbers, whose entries move by the block, and the bag is then filled once in that order.
void refillBag(RandomList& list) {
    const std::vector<Shared<RandomElement>>& elements = list.elementListDefinition.items();
    std::vector<int> order;
    for (int element = 0; element < static_cast<int>(elements.size()); ++element) {
        for (int i = 0; i < elements[static_cast<std::size_t>(element)]->rChance; ++i) {
            const int place = rng::range(0, static_cast<int>(order.size()) + 1);
            order.insert(order.begin() + place, element);
        }
    }
    list.elementList.items().reserve(order.size());
    for (const int element : order) {
        list.elementList.add(elements[static_cast<std::size_t>(element)]);
    }
}

std::string takeFromBag(RandomList& list) {
    std::string name = list.elementList.first()->rName;
    list.elementList.removeAt(0);
    if (list.elementList.empty()) {
        refillBag(list);
    }
    return name;
}

}  // namespace

int RandomList::GetFastRandom() const {
    return randomEntry(*this).fastRNameNumber;
}

void RandomSelection::LoadRandomnessEarly() {
    loadedRandomnessEarly = true;
    RandomFloorsWalls::fillFloorsWalls();
    RandomScenarios::fillScenarios();
    RandomWalls::fillWalls();
    fillObjects();
}

void RandomSelection::LoadRandomness() {
    loadedRandomness = true;
    if (sessionCarriesTables() && !(gc->multiplayerMode && setupRandomness)) {
        // The lists themselves are shared, so the session's bags empty along with ours.
        randomListTable = gc->sessionData->randomListTable;
        randomListTableStatic = gc->sessionData->randomListTableStatic;
        if (!gc->multiplayerMode) {
            return;
        }
        // Online the fill still runs, for its draws: a peer that has just joined makes them too.
        dontAddToStatic = true;
    }
    if (setupRandomness) {
        return;
    }
    RandomItems::fillItems();
    RandomObjectItems::fillObjectItems();
    RandomAgentItems().fillAgentItems();
    RandomAgentWeapons().fillAgentWeapons();
    RandomAgents().fillAgents();
    RandomObjects::fillObjects();
    RandomQuests::fillQuests();
    RandomSkinHair().fillSkinHair();
    RandomLights::fillLights();
    RandomOther::fillOther();
    setupRandomness = true;
}

Shared<RandomList> RandomSelection::CreateRandomList(std::string rName, std::string rCategory,
                                                     std::string rObjectType) {
    const bool early = oneOf(rCategory, {"RandomFloorWall", "Scenarios", "Walls", "Basic"});
    const Shared<RandomList> list = makeShared<RandomList>();
    list->rName = std::move(rName);
    list->rCategory = std::move(rCategory);
    list->rObjectType = std::move(rObjectType);
    if (early || !gc->multiplayerMode || !sessionCarriesTables()) {
        if (!randomListTable.add(list->rName, list)) {
            fail(fmt::format("two random lists are named \"{}\"", list->rName));
        }
        randomListTableStatic.add(list->rName, makeShared<RandomList>(*list));
    }
    return list;
}

Shared<RandomElement> RandomSelection::CreateRandomElement(Shared<RandomList> rList, std::string rName, int rChance) {
    const Shared<RandomElement> element = makeShared<RandomElement>();
    element->fastRNameNumber = parseInt(rName).value_or(-1);
    element->rName = std::move(rName);
    element->rChance = rChance;
    rList->elementListDefinition.add(element);
    putInBag(*rList, element);
    if (!dontAddToStatic) {
        randomListTableStatic[rList->rName]->elementList.add(element);
    }
    return element;
}

void RandomSelection::addLists(std::string_view category, std::string_view objectType,
                               std::initializer_list<RandomListRow> rows) {
    for (const RandomListRow& row : rows) {
        const Shared<RandomList> list =
            CreateRandomList(std::string(row.name), std::string(category), std::string(objectType));
        for (const auto& [name, weight] : row.elements) {
            CreateRandomElement(list, std::string(name), weight);
        }
    }
}

std::string RandomSelection::RandomSelect(std::string rName, std::string rCategory, std::string valueIfNotExist) {
    const Shared<RandomList> list = randomListTable.getOr(rName);
    if (!list) {
        return valueIfNotExist;
    }
    // The list of what a container holds has the container's name; only those who ask for items draw from it.
    if (rCategory != "Items" && list->rCategory == "Items" && list->rObjectType != "Item") {
        return rName;
    }
    // Streamed chunks load in any order, so there a draw must not depend on the earlier ones.
    const std::string taken = gc->streamingWorld ? randomEntry(*list).rName : takeFromBag(*list);
    const std::string resolved = RandomSelect(taken, std::move(rCategory), taken);
    return taken.empty() ? rName : resolved;
}

std::string RandomSelection::RandomSelectWith(Random& random, const std::string& rName,
                                              const std::string& rCategory) const {
    const Shared<RandomList> list = randomListTable.getOr(rName);
    if (!list || (rCategory != "Items" && list->rCategory == "Items" && list->rObjectType != "Item")) {
        return rName;
    }
    int total = 0;
    for (const Shared<RandomElement>& element : list->elementListDefinition) {
        total += std::max(element->rChance, 0);
    }
    if (total == 0) {
        return rName;
    }
    int draw = random.range(0, total);
    for (const Shared<RandomElement>& element : list->elementListDefinition) {
        draw -= std::max(element->rChance, 0);
        if (draw < 0) {
            return element->rName.empty() ? rName : RandomSelectWith(random, element->rName, rCategory);
        }
    }
    return rName;
}

int RandomSelection::RandomSelectNumber(std::string_view rName, std::string_view rCategory, int fallback) {
    // The list is read where the table keeps it: a handle copied for each of thousands of draws costs more than the
    // look-up itself.
    const Shared<RandomList>* found = randomListTable.find(rName);
    RandomList* list = found != nullptr ? found->get() : nullptr;
    const bool itemsOnly =
        list != nullptr && rCategory != "Items" && list->rCategory == "Items" && list->rObjectType != "Item";
    if (list == nullptr || itemsOnly || gc->streamingWorld) {
        return parseInt(RandomSelect(std::string(rName), std::string(rCategory))).value_or(fallback);
    }
    const std::string taken = takeFromBag(*list);
    // What is taken is followed down only when it names a list itself; a plain name is its own answer.
    if (randomListTable.contains(taken)) {
        const std::string resolved = RandomSelect(taken, std::string(rCategory), taken);
        return parseInt(taken.empty() ? rName : std::string_view(resolved)).value_or(fallback);
    }
    return parseInt(taken.empty() ? rName : std::string_view(taken)).value_or(fallback);
}

Shared<RandomList> RandomSelection::RandomSelectPartial(std::string_view rName, std::string_view /*rCategory*/) {
    return randomListTable[rName];
}

bool RandomSelection::staticListHolds(std::string_view rName, std::string_view name) const {
    const Shared<RandomList> list = randomListTableStatic.getOr(rName);
    return list && list->elementList.any([&](const Shared<RandomElement>& element) { return element->rName == name; });
}

}  // namespace gorvanth
