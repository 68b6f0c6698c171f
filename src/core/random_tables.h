// The fillers of the random lists that levels are built from. Those of items and agents lie with their catalogues.
#pragma once

namespace gorvanth {

struct RandomFloorsWalls {
    static void fillFloorsWalls();
};

struct RandomScenarios {
    static void fillScenarios();
};

struct RandomWalls {
    static void fillWalls();
};

struct RandomObjects {
    static void fillObjects();
};

struct RandomQuests {
    static void fillQuests();
};

struct RandomLights {
    static void fillLights();
};

struct RandomOther {
    static void fillOther();
};

}  // namespace gorvanth
