#pragma once

#include <functional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/building/build_pace.h"
#include "level/population/scatter.h"

namespace gorvanth {

/// One run of the pass that fills a built level with what no chunk places: lakes, street furniture, people and police.
/// Only the server runs it. Each step decides for itself whether this level has it; the order of the steps, and of the
/// draws within them, makes the level.
class Population {
public:
    explicit Population(LoadLevel& level);

    Routine placeFeatures();
    /// Makes that many agents and hands them straight back to the pool, so that play need not make them.
    Routine growAgentPool(int count, std::string type);
    /// What is not replicated, a client makes from the server's list.
    Routine placeSimpleObjects();

private:
    /// A hand-made level lists its features instead. `usually` is worked out either way, draws and all.
    static bool wanted(std::string_view feature, bool usually);
    /// The disasters that clear the streets.
    static bool streetsEmptied();
    /// From `min` up to but without `max`, scaled to the level's size.
    int scaledCount(int min, int max) const;
    /// Starts a fresh run of draws within an item.
    void reseedAgain(int index);
    /// Places the items one by one, with a re-seed after each. A step that counts in `numObjects_` leaves it at the
    /// count.
    Routine placeEach(int count, std::function<void(int index)> place, int* counter = nullptr);
    Routine scatterObjects(int count, std::string kind, Scatter scatter, int* counter = nullptr);
    /// Re-seeds only after an agent that found a place.
    Routine scatterAgents(int count, Scatter scatter, std::function<void(Vec2 spot)> place);

    // population_lakes.cpp
    Routine placeLakes();

    // population_objects.cpp
    Routine placePowerBoxes();
    Routine placeSlimeBarrels();
    Routine placeOilSpills();
    Routine placeVendorCarts();
    Routine placePoliceBoxes();
    Routine placeAlarmButtons();
    Routine placeWarZoneManholes();
    Routine placeManholes();
    Routine placeFireHydrants();
    Routine placeExplodingBarrels();
    Routine placeFlamingBarrels();
    Routine placeFlameGrates();
    Routine placeBarbecues();
    Routine placeTrees();
    Routine placeBoulders();
    Routine placeBushes();
    Routine placeMines();
    Routine placeBearTraps();
    Routine placeLamps();
    Vec2 findOrSettle(const Scatter& scatter, int index);

    // population_wall_side.cpp
    void placeServiceMachines();
    Routine placeTrashCans();
    void placeAmbientSounds();

    // population_mayor.cpp
    Routine placeMayor();
    Routine placeWanderingMayor();

    // population_people.cpp
    Routine hideAgentsInManholes();
    Routine hideCannibalsInBushes();
    Routine placeRoamers();
    void placeRoamer(int index);
    Routine placeMusician();
    Routine placeZombies();
    Routine placeRovingGangs();
    Routine placeMafia();

    // population_police.cpp
    Routine placeCops();
    Routine placeExtraCops();
    void placeGuardCops();
    Routine placeCopBots();
    void sendAssassins();

    LoadLevel& level_;
    BuildPace pace_;
    int randomCount_ = 0;
    /// Where the last step that counts its items here left off. The musician's guards draw from a seed made with it.
    int numObjects_ = 0;
    bool hasExtraPowerBoxes = false;
    bool hasPoliceBoxes = false;
    bool hasManholesWarZone = false;
    // Which gang a player's quest has already been given to meet
    bool placedGangbangers = false;
    bool placedGangbangersB = false;
};

/// Beside a lake that is no factory's, a pump on a spot of its shore that nothing stands on.
void placeWaterPump(const TileMap& shoreLayer, Ref<Water> lake);

}  // namespace gorvanth
