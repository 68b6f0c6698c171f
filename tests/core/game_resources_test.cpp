// The resources by name: the maps of templates and pictures, the Chinese edition's own pictures and the one instance.
#include "core/game_resources.h"

#include "core/game_controller.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Builds the resource maps on an inactive node and compares what the names lead to. SetupDics
// fills the maps once, according to the edition flag on the global gc at that moment, so a test
// sets gc->chineseVersion before the build it is meant for. The minimap markers are chosen at the
// time of asking instead. The last test calls RealAwake by hand to see which of two instances
// stays.
class GameResourcesTest : public EngineTest {
protected:
    GameResourcesTest() : node(Node::create("GameResources")) {
        node->setActive(false);
        gc = node->add<GameController>();
    }

    // Each call adds a further component to the same node and fills its maps straight away,
    // without going through RealAwake.
    Ref<GameResources> makeResources() {
        const Ref<GameResources> resources = node->add<GameResources>();
        resources->SetupDics();
        return resources;
    }

    Ref<Node> node;
};

TEST_F(GameResourcesTest, EveryNameHasItsOwnPictureAndAMechEmptyLooksLikeAMech) {
    const Ref<GameResources> resources = makeResources();
    const Map<std::string, const Sprite*>* maps[] = {
        &resources->wallDic, &resources->floorDic,      &resources->itemDic, &resources->objectDic,
        &resources->bodyDic, &resources->bodyGDic,      &resources->hairDic, &resources->facialHairDic,
        &resources->eyesDic, &resources->headPiecesDic, &resources->headDic,
    };
    // The total runs over the two template maps and the eleven picture maps. The item icons are
    // taken out again below, so the figure checked is 891 - 245 = 646, and a new icon does not
    // upset it.
    int names = resources->wallPrefabDic.size() + resources->objectPrefabDic.size();
    for (const auto* map : maps) {
        names += map->size();
        for (const auto [name, sprite] : *map) {
            EXPECT_FALSE(sprite->missing()) << name;
        }
    }
    // The item icons also cover the names that the item catalogue loads in place of an item's own.
    EXPECT_EQ(names - resources->itemDic.size(), 891 - 245);
    EXPECT_EQ(resources->objectPrefabList.size(), 161);
    // The list has an order that callers can index, so a template put in before this one would
    // shift it and fail here.
    EXPECT_EQ(resources->objectPrefabList[32], "Door");

    const std::pair<std::string_view, std::string_view> alike[] = {{"MechS", "MechEmptyS"}, {"MechSE", "MechEmptySE"}};
    for (const auto& [mech, empty] : alike) {
        // Pixels are compared, not pointers, so the two names may have sprites of their own as
        // long as the pictures are equal.
        EXPECT_EQ(resources->bodyDic[mech]->image().pixels, resources->bodyDic[empty]->image().pixels) << empty;
    }
    EXPECT_EQ(resources->bodyGDic["G_MechS"]->image().pixels, resources->bodyGDic["G_MechEmptyS"]->image().pixels);
}

TEST_F(GameResourcesTest, TheChineseEditionTakesItsOwnPicturesForElevenNamesOnly) {
    const Ref<GameResources> plain = makeResources();
    const Ref<Node> other = Node::create("Chinese");
    other->setActive(false);
    // The flag goes up between the two builds: the plain maps are already filled and keep their
    // pictures, and the second instance is built as Chinese.
    gc->chineseVersion = true;
    const Ref<GameResources> chinese = other->add<GameResources>();
    chinese->SetupDics();

    // In the order of the maps' names.
    const List<std::string> ownPictures = {"CopS",    "ThiefS",   "CopSE",    "ThiefSE",   "Cop2S",    "Cop2SE",
                                           "CopHatS", "CopHatSE", "Cop2HatS", "Cop2HatSE", "MoneySign"};
    // A name counts as changed when the two editions hold different sprite pointers. Names are
    // gathered map by map in iteration order and compared as one joined text, so a wrong order
    // fails as well as a missing or extra name.
    List<std::string> changed;
    for (const auto& [plainMap, chineseMap] :
         {std::pair{&plain->bodyDic, &chinese->bodyDic}, std::pair{&plain->headPiecesDic, &chinese->headPiecesDic},
          std::pair{&plain->itemDic, &chinese->itemDic}, std::pair{&plain->hairDic, &chinese->hairDic}}) {
        for (const auto [name, sprite] : *plainMap) {
            const Sprite* edition = (*chineseMap)[name];
            EXPECT_FALSE(edition->missing()) << name;
            if (edition != sprite) {
                changed.add(name);
            }
        }
    }
    EXPECT_EQ(join(changed, " "), join(ownPictures, " "));
}

TEST_F(GameResourcesTest, MapsAreBuiltOnceAndTheMinimapMarkersFollowTheEdition) {
    const Ref<GameResources> resources = makeResources();
    const Sprite* cop = resources->bodyDic["CopS"];
    // Flipping the flag after the first build is what gives the second SetupDics something to
    // change; the sprite must still be the old one. The edition therefore has to be known before
    // the first build.
    gc->chineseVersion = true;
    resources->SetupDics();
    EXPECT_EQ(resources->bodyDic["CopS"], cop) << "a second build changes nothing";

    // Unlike the maps, the markers follow the flag at each call, in both directions, with no new
    // build.
    EXPECT_EQ(resources->minimapImages().collection, resources->minimapImagesChs.collection);
    gc->chineseVersion = false;
    EXPECT_EQ(resources->minimapImages().collection, resources->minimapImagesOrigin.collection);
}

TEST_F(GameResourcesTest, ASecondInstanceDestroysItselfAndTheFirstKeepsItsMaps) {
    const Ref<GameResources> first = makeResources();
    // The first to wake becomes the shared instance, so the order of the two RealAwake calls
    // decides which one survives.
    first->RealAwake();
    const Ref<Node> later = Node::create("GameResources");
    const Ref<GameResources> second = later->add<GameResources>();
    second->RealAwake();
    // The destruction has taken effect after this frame, when the reference to the second instance
    // tests as false.
    runFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameResources::gameResources, first);
    // Removing the second instance must not empty the maps of the first.
    EXPECT_FALSE(first->itemDic.empty());
}

}  // namespace
}  // namespace gorvanth
