// Every sprite that the game asks for by name is drawn.
#include <gtest/gtest.h>

#include "core/resource_names.h"
#include "engine/io/files.h"
#include "engine/render/sprite.h"
#include "engine/sprites/sprite_sources.h"

namespace gorvanth {
namespace {

using engine::SpriteSources;

const SpriteSources& art() {
    static const SpriteSources sources = SpriteSources::load(engine::assetPath("sprites"));
    return sources;
}

/// The names of `names` that the collection lacks, each with `suffix`.
template <typename Names>
std::vector<std::string> missing(std::string_view collection, const Names& names, std::string_view suffix = "") {
    std::vector<std::string> absent;
    for (const std::string_view name : names) {
        const std::string full = fmt::format("{}{}", name, suffix);
        if (art().find(collection, full) == nullptr) {
            absent.push_back(full);
        }
    }
    return absent;
}

using List = std::vector<std::string_view>;

TEST(SpriteNames, EveryNameOfTheResourceListsIsDrawn) {
    using namespace resource_names;
    const std::pair<std::string_view, std::span<const std::string_view>> lists[] = {
        {"Walls", kWalls},           {"Floors", kFloors}, {"Items", kItems},           {"Bodies", kBodies},
        {"Bodies", kGreyBodies},     {"Hair", kHair},     {"FacialHair", kFacialHair}, {"Agents", kEyes},
        {"HeadPieces", kHeadPieces}, {"Agents", kHeads},
    };
    for (const auto& [collection, names] : lists) {
        EXPECT_EQ(missing(collection, names), std::vector<std::string>{}) << collection;
    }
    const List chinese{"MoneySign_Chinese"};
    EXPECT_EQ(missing("Items", chinese), std::vector<std::string>{});
}

TEST(SpriteNames, TheCatalogueFindsItsOtherIcons) {
    // Catalogue entries that are not in the resource list but load an icon of their own name, and the icons that
    // entries borrow.
    const List icons{"Cop2Hat",
                     "CopHat",
                     "DoctorHeadLamp",
                     "Fedora",
                     "HackerGlasses",
                     "HatBlue",
                     "HatRed",
                     "Headphones",
                     "Jackhammer",
                     "LaserBlazer",
                     "Matches",
                     "PowerDrill",
                     "ProtectiveShell",
                     "Sunglasses",
                     "ThiefHat",
                     "NoImage",
                     "BaseballBatSleepBat",
                     "Wreckage1",
                     "Note",
                     "RemoteControl",
                     "Giblet1"};
    EXPECT_EQ(missing("Items", icons), std::vector<std::string>{});
}

TEST(SpriteNames, AMissingSpriteShowsTheMarkerUnderItsName) {
    const engine::Sprite* sprite = engine::Sprites::get("Items", "NoSuchThingAtAll");
    EXPECT_TRUE(sprite->missing());
    EXPECT_EQ(sprite->name, "NoSuchThingAtAll");
    EXPECT_EQ(engine::Sprites::get("Items", "NoSuchThingAtAll"), sprite);
    EXPECT_FALSE(engine::Sprites::get("Items", "Pistol")->missing());
    const auto names = engine::Sprites::missingNames();
    EXPECT_EQ(std::ranges::count(names, "Items/NoSuchThingAtAll"), 1);
}

}  // namespace
}  // namespace gorvanth
