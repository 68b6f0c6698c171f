// What a network client does when the host spawns or removes one of the pooled things. No host is reached here: the
// handlers are called as the networking layer would call them.
#include "core/game_resources.h"
#include "core/pools_scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/item.h"
#include "level/load_level.h"
#include "net/network_client.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Calls the spawn and unspawn handlers of PoolsScene directly and checks the asset ids they are
// registered under. Ids run from template to id by position in objectRealAssetId, and back from id
// to name through objectRealAssetIDDic. The spawn handlers depend on gc->multiplayerMode: with it
// off they return nothing and log an error, with it on they return a node.
class ClientSpawnTest : public GameTest {
protected:
    static PoolsScene& pools() { return *PoolsScene::poolsScene; }
};

TEST_F(ClientSpawnTest, EveryWorldObjectTemplateHasItsSlotAndTheThingsTheirAssetIds) {
    startInArena();
    const PoolsScene& scene = pools();
    const List<std::string>& templates = gc->gameResources->objectPrefabList;
    ASSERT_GT(templates.size(), 0);
    // The two lists are parallel, so one index serves both in the loop below; a template without
    // an identity still fills its slot, with an empty id.
    ASSERT_EQ(scene.objectRealAssetId.size(), templates.size());
    // A name that no template answers to has no network identity, and no handler.
    int withoutIdentity = 0;
    for (int index = 0; index < templates.size(); ++index) {
        SCOPED_TRACE(templates[index]);
        const std::string& id = scene.objectRealAssetId[index];
        const bool known = Template::find(templates[index]) != nullptr;
        EXPECT_EQ(id.empty(), !known);
        if (known) {
            EXPECT_EQ(scene.objectRealAssetIDDic[id], templates[index]);
        }
        withoutIdentity += known ? 0 : 1;
    }
    // Catches two templates sharing an id: with 100 templates, 2 of them without identity, the map
    // must hold 98 entries, and a shared id would leave 97.
    EXPECT_EQ(scene.objectRealAssetIDDic.size(), templates.size() - withoutIdentity);
    for (const std::string& id :
         {scene.agentAssetId, scene.itemAssetID, scene.factoryObjectAssetID, scene.fireAssetID, scene.gasAssetID}) {
        EXPECT_FALSE(id.empty());
    }
    // The handlers go to the network client.
    EXPECT_NE(NetworkClient::spawnHandler(scene.agentAssetId), nullptr);
    EXPECT_NE(NetworkClient::unspawnHandler(scene.objectRealAssetId.first()), nullptr);
}

// Nothing here turns multiplayerMode on, which is the state a client is in once it has left.
TEST_F(ClientSpawnTest, ASpawnAfterLeavingTheGameMakesNothing) {
    startInArena();
    const LoggedErrors logged;
    EXPECT_FALSE(pools().SpawnItemClient(at(2), pools().itemAssetID));
    EXPECT_FALSE(pools().SpawnAgentClient(at(2), pools().agentAssetId));
    EXPECT_FALSE(pools().SpawnObjectRealClient(at(2), pools().objectRealAssetId[0]));
    // Compares the whole list, so an extra message or a different order fails too.
    EXPECT_EQ(logged.errors,
              (List<std::string>{"Tried to spawn Item after disconnect", "Tried to spawn Agent after disconnect",
                                 "Tried to spawn ObjectReal after disconnect"}));
}

TEST_F(ClientSpawnTest, AnItemShowsNothingUntilItsStateComesAndAnInactiveOneIsNotTakenBack) {
    startInArena();
    // On just for the spawn call, which would otherwise be refused as in the test above.
    gc->multiplayerMode = true;
    const Ref<Node> node = pools().SpawnItemClient(at(2), pools().itemAssetID);
    gc->multiplayerMode = false;
    ASSERT_TRUE(node);
    const Ref<Item> item = node->get<Item>();
    EXPECT_EQ(item->itemImage->spriteName(), "Clear");
    EXPECT_TRUE(item->itemCollider->enabled()) << "the client's own reuse step waits for the end of the frame";
    // Lets the deferred reuse step run, which switches the collider off.
    runFrames(1);
    EXPECT_FALSE(item->itemCollider->enabled());

    // The inactive case has to come first: the accepted unspawn sets destroySafeguard, after which
    // a refused one could no longer be told apart.
    node->setActive(false);
    pools().UnSpawnItemClient(node);
    EXPECT_FALSE(item->destroySafeguard) << "an inactive item is left alone";
    node->setActive(true);
    pools().UnSpawnItemClient(node);
    EXPECT_TRUE(item->destroySafeguard);
}

}  // namespace
}  // namespace gorvanth
