/*
 * Holds the table of object kinds against the templates: a kind that the pools fill at the start
 * must be found by Template::find under its own name, as must a handful of names listed by hand.
 */
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "world/objects/object_vars.h"

namespace gorvanth {
namespace {

class ObjectTemplatesTest : public EngineTest {};

TEST_F(ObjectTemplatesTest, EveryKindThatThePoolsMakeHasATemplate) {
    const Ref<ObjectVars> table = Node::create("Table")->add<ObjectVars>();
    List<std::string> missing;
    for (const auto& [kind, vars] : table->objectVarDic) {
        // Kinds with zero initial spawns are passed over. Missing names are gathered instead of
        // failing at the first, so one run lists them all.
        if (vars.initialSpawns > 0 && !Template::find(kind)) {
            missing.add(kind);
        }
    }
    EXPECT_TRUE(missing.empty()) << join(missing, ", ");
}

TEST_F(ObjectTemplatesTest, TheSpawnerFindsItsLightsWaterAndChests) {
    for (const char* name : {"LightReal", "LightReal2", "Water", "ChestBasic", "LoadoutMachine", "Chair2", "DoorH"}) {
        EXPECT_TRUE(Template::find(name)) << name;
    }
}

}  // namespace
}  // namespace gorvanth
