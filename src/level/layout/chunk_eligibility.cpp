// Which kinds of chunk each district may hold, and how many of them.
#include <functional>

#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "level/chunk.h"
#include "level/content/chunk_data.h"
#include "level/layout/cells.h"
#include "level/level_theme.h"
#include "level/load_level.h"

namespace gorvanth {
namespace {

using Kinds = List<std::string_view>;

// One ceiling shared by several kinds but counted per kind: a limit of 3 over "Shack" and "House"
// allows three of each, not three together.
struct KindLimit {
    int most;
    Kinds kinds;
};

// The two lists work differently. A kind in never is refused outright, while a kind in limits is
// refused once the level holds enough of it. A kind found in neither, such as "Generic" in the
// Slums, is not restricted by the district.
struct District {
    Kinds never;
    List<KindLimit> limits;
    /// A square map has too many cells to fill for limits of one.
    bool squareMapLiftsSingles = false;
};

// The sum grows in the by-value left operand, so adding to a named constant leaves that constant
// as it was. A kind that appears twice does no harm, since the lists are only searched with
// contains.
Kinds operator+(Kinds kinds, const Kinds& more) {
    kinds.addAll(more);
    return kinds;
}

// These lists must stay above kDistricts. Globals in one source file are initialised from top to
// bottom, and the table reads the lists while it is being built.
const Kinds kWilderness = {"Island", "Lake", "Cabin", "HedgeMaze", "MilitaryOutpost", "Cave", "Farm"};
const Kinds kPoorQuarter = {"Shack", "Prison", "Armory", "Apartments", "OfficeBuilding", "DrugDen", "House"};
const Kinds kEntertainment = {"Arena",   "DanceClub", "MusicHall",    "Arcade",   "Hotel",
                              "IceRink", "Mall",      "MovieTheater", "CityPark", "Church"};
const Kinds kRichQuarter = {"TVStation",   "GatedCommunity",     "Mansion",           "Bathhouse",     "Zoo",
                            "PrivateClub", "ConfiscationCenter", "DeportationCenter", "PoliceOutpost", "HouseUptown",
                            "Pit"};
const Kinds kMayors = {"PodiumPark", "MayorOffice", "MayorHouse"};

// CanUseChunk indexes this table with the level's theme, so the order of the entries must match
// the theme numbers. Swapping two entries swaps the rules of two districts without any error.
const PerTheme<District> kDistricts = {
    // Slums
    District{
        .never = kWilderness + kEntertainment + kRichQuarter + kMayors + Kinds{"Greenhouse", "FireStation"},
        .limits = {{3, {"Apartments", "DrugDen", "House", "OfficeBuilding", "Shack"}},
                   {2, {"Armory", "Bar", "Casino", "Lab"}},
                   {1,
                    {"Bank", "Bathroom", "Graveyard", "Hideout", "Hospital", "PoliceStation", "Prison", "Shop",
                     "SlaveShop"}}},
    },
    // Industrial
    District{
        .never = kWilderness + kEntertainment + kRichQuarter + kMayors + Kinds{"Greenhouse"},
        .limits = {{3, {"Apartments", "DrugDen", "House", "OfficeBuilding", "Shack"}},
                   {2, {"Armory", "Bar", "Casino", "Hideout", "Factory", "Lab"}},
                   {1,
                    {"Bank", "Bathroom", "Graveyard", "Hospital", "PoliceStation", "Prison", "Shop", "SlaveShop",
                     "FireStation"}}},
    },
    // Park
    District{
        .never = kEntertainment + kRichQuarter + kMayors + Kinds{"FireStation"},
        .limits = {{3, {"Cave", "Cabin", "Farm", "Greenhouse"}},
                   {2, {"MilitaryOutpost"}},
                   {1, {"HedgeMaze", "Hideout", "Graveyard"}}},
    },
    // Downtown
    District{
        .never = kWilderness + kPoorQuarter + kRichQuarter + kMayors + Kinds{"Greenhouse", "Lab", "Hospital", "Bank"},
        .limits = {{3, {"Temp"}},
                   {2, {"Bar", "Casino", "Hotel"}},
                   {1,
                    {"Bathroom", "Graveyard", "Hideout", "PoliceStation", "Shop", "SlaveShop", "Arena", "DanceClub",
                     "MusicHall", "Arcade", "IceRink", "MovieTheater", "Church", "CityPark", "Mall", "FireStation"}}},
    },
    // Uptown
    District{
        .never = kWilderness + kPoorQuarter + kMayors +
                 Kinds{"Casino", "Bar", "Arcade", "MovieTheater", "Arena", "DanceClub", "Hotel", "Hideout"},
        .limits = {{5, {"HouseUptown"}},
                   {3, {"PoliceOutpost"}},
                   {2, {"MusicHall", "GatedCommunity", "PrivateClub", "Bathroom"}},
                   {1,
                    {"Bank", "Graveyard", "Shop", "SlaveShop", "IceRink", "TVStation", "Church", "CityPark", "Mall",
                     "Mansion", "Bathhouse", "Zoo", "DeportationCenter", "PoliceStation", "ConfiscationCenter", "Pit",
                     "FireStation"}}},
        .squareMapLiftsSingles = true,
    },
    // The mayor's village
    District{
        .never = kWilderness + kPoorQuarter +
                 Kinds{"Greenhouse", "Lab", "Casino", "Arcade", "MovieTheater", "Arena", "Hotel", "Hideout",
                       "ConfiscationCenter", "DeportationCenter", "Bathroom", "SlaveShop", "TVStation", "CityPark",
                       "IceRink", "Mall", "Mansion", "PoliceStation", "Graveyard"},
        .limits = {{2, {"HouseUptown"}},
                   {1, kMayors + Kinds{"Bank", "Shop", "Church", "Bathhouse", "Zoo", "Pit", "FireStation", "DanceClub",
                                       "Bar", "MusicHall", "PoliceOutpost", "Hospital", "PrivateClub"}}},
        .squareMapLiftsSingles = true,
    },
};

const Kinds kLargeInPark = {"Hideout", "Graveyard", "MilitaryOutpost", "Cabin", "Greenhouse",
                            "Cave",    "Farm",      "HedgeMaze"};
// Built from kLargeInPark, so a kind added there is also admitted to single cells in a park.
const Kinds kSmallInPark = kLargeInPark + Kinds{"Generic", "Lake", "Shop", "Bathroom"};

// A distance between chunk centres. For single cells, a neighbour two cells away in a straight
// line counts as near, and so does a diagonal one at about 1.41 cells, but one that is two across
// and one down, at about 2.24, does not.
constexpr float kParkSpacing = 2 * LoadLevel::chunkSize;
/// Cells two apart count as near, however their positions were rounded.
constexpr float kSpacingTolerance = 0.001f;

/// Open land may repeat within a level, and may lie next to a park's buildings.
bool isOpenLand(std::string_view kind) {
    return kind == "Generic" || kind == "Lake";
}

// Returns a reference because CanUseChunk keeps a string_view of the result. Returning the string
// by value would leave that view pointing at a destroyed temporary. The overload for nodes follows
// the same rule.
const std::string& kindOf(const Shared<ChunkData>& record) {
    return record->description;
}

const std::string& kindOf(Ref<Node> chunkTemplate) {
    return chunkTemplate->get<Chunk>()->description;
}

// sameKind counts the chunks already placed, without the candidate. With a limit of 3, counts of
// 0, 1 and 2 pass and 3 is refused. A kind that no limit names passes at any count.
bool withinLimits(const District& district, std::string_view kind, int sameKind, bool squareMap) {
    return !district.limits.any([&](const KindLimit& limit) {
        // Only limits of exactly one are lifted. On a square Uptown map "Bank" may repeat, while
        // "PoliceOutpost" still stops at three.
        const bool lifted = limit.most == 1 && squareMap && district.squareMapLiftsSingles;
        return sameKind >= limit.most && !lifted && limit.kinds.contains(kind);
    });
}

// The order of the tests matters: spacing comes first, then the shapes that take any kind, then
// the lists. Moving the shape test up would let it bypass the spacing rule.
bool fitsInPark(const LoadLevel& loader, std::string_view kind, int shape, Vec2 position) {
    const auto anyNear = [&](const auto& isKind) {
        // Looks at the chunks placed so far, so the outcome depends on the order in which cells
        // are filled.
        return loader.levelChunks.any([&](Ref<Chunk> chunk) {
            return isKind(chunk->description) &&
                   distance(chunk->chunkPos, position) <= kParkSpacing + kSpacingTolerance;
        });
    };
    // Keeps buildings on single cells apart from every other building, large ones included. Open
    // land is exempt both as the candidate and as the neighbour.
    if (shape <= ChunkShape::DeadEnd && !isOpenLand(kind) && anyNear(std::not_fn(isOpenLand))) {
        return false;
    }
    if (oneOf(shape, {ChunkShape::ThreeWay, ChunkShape::Straight, ChunkShape::Corner})) {
        return true;
    }
    if (shape == ChunkShape::Huge) {
        // Drawn anew for each candidate that gets this far. A draw of "Hideout" refuses all other
        // kinds, "NotHideout" refuses "Hideout", and any other result leaves the decision to the
        // list below.
        const std::string wanted = gc->rnd->RandomSelect("Level3ChunkHuge", "RandomScenarios");
        if (wanted == (kind == "Hideout" ? "NotHideout" : "Hideout")) {
            return false;
        }
    }
    if (shape == ChunkShape::Long || shape == ChunkShape::Huge) {
        return kLargeInPark.contains(kind);
    }
    // A lake is decided here, by its distance from other water alone.
    if (kind == "Lake") {
        return !anyNear([](std::string_view other) { return other == "Lake" || other == "Island"; });
    }
    return kSmallInPark.contains(kind);
}

/// How many of the candidate's kind the level has; empty when it already has this very building.
template <class Design>
std::optional<int> countSameKind(const List<Design>& used, const Design& candidate) {
    // Works for records and templates alike through the two kindOf overloads. Open land skips the
    // duplicate test, so the same design may come back, but it is still counted.
    const std::string& kind = kindOf(candidate);
    if (!isOpenLand(kind) && used.contains(candidate)) {
        return std::nullopt;
    }
    return used.count([&](const Design& other) { return kindOf(other) == kind; });
}

}  // namespace

bool LoadLevel::CanUseChunk(Ref<Node> myChunkGo, Shared<ChunkData> myChunkBasic, bool checkSessionData,
                            int randChunkNum, int chunkShape, Vec3 myNewPos) {
    // The conditional reads just the argument that matches the current build mode, so the other
    // one is not touched.
    const std::string_view kind = gc->basicSpawns ? kindOf(myChunkBasic) : kindOf(myChunkGo);
    // checkSessionData relaxes two rules when it is false: this one about numbers already used,
    // and the district limits further down. The duplicate test, the never list and the park rules
    // still apply.
    if (checkSessionData && gc->sessionData->usedChunks.contains(randChunkNum)) {
        return false;
    }
    const std::optional<int> sameKind = gc->basicSpawns ? countSameKind(usedChunksThisLevelBasic, myChunkBasic)
                                                        : countSameKind(usedChunksThisLevel, myChunkGo);
    if (!sameKind) {
        return false;
    }
    const int theme = gc->levelTheme;
    // Must come before the table is indexed. A theme outside the table has no district rules, so
    // the candidate is accepted at this point.
    if (theme < 0 || theme >= LevelTheme::Count) {
        return true;
    }
    // On floor 1 the Slums refuse a police station altogether, although their table would allow
    // one.
    if (theme == LevelTheme::Slums && gc->sessionDataBig->curLevelEndless == 1 && kind == "PoliceStation") {
        return false;
    }
    const District& district = kDistricts[theme];
    // sameKind can be dereferenced here because the empty case has already returned.
    if (district.never.contains(kind) || (checkSessionData && !withinLimits(district, kind, *sameKind, squareMap))) {
        return false;
    }
    return theme != LevelTheme::Park || fitsInPark(*this, kind, chunkShape, myNewPos);
}

}  // namespace gorvanth
