/*
 * Assembles the picture collections of the editor's maps from the game's sprites, copied as they
 * are, tinted or layered, and from plain framed squares. Each make function fills a SheetMaker,
 * which numbers pictures in the order they arrive, so the sheet's picture "3" is the one whose
 * name maps to 3. The first picture given to a name keeps it, which makes the order of the calls
 * decide both the indexes and the winner of a clash. An accessor builds its collection on the
 * first call and hands out the same one from then on.
 */
#include "editor/level_editor_sprites.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/sprites/sprite_sources.h"

namespace gorvanth {
namespace {

using engine::Rgba;
using engine::SpriteImage;
using engine::SpriteSheet;

/// An editor picture taken from one of the game's own.
struct Borrowed {
    std::string_view name;
    std::string_view collection;
    std::string_view source;
};

constexpr int kCell = engine::kSourcePixelsPerTile;

// The result points into the game's own sprite, so callers copy the image before they change it.
// Null means that the collection has no such picture.
const SpriteImage* imageOf(std::string_view collection, std::string_view source) {
    const Sprite* sprite = Sprites::collection(collection)->find(source);
    return sprite != nullptr ? &sprite->image() : nullptr;
}

SpriteImage filled(int side, Rgba fill, Rgba edge) {
    SpriteImage image{.width = side, .height = side, .pivotX = side / 2.0F, .pivotY = side / 2.0F};
    image.pixels.assign(static_cast<std::size_t>(side * side), fill);
    // One pass draws all four sides, one pixel wide. The corners are written twice with the same
    // colour.
    for (int along = 0; along < side; ++along) {
        image.at(along, 0) = edge;
        image.at(along, side - 1) = edge;
        image.at(0, along) = edge;
        image.at(side - 1, along) = edge;
    }
    return image;
}

/// Multiplies every pixel by a colour, keeping its alpha.
SpriteImage tinted(SpriteImage image, Rgba tint) {
    for (Rgba& pixel : image.pixels) {
        // The product is worked out as an int, so it can't overflow a byte before the division:
        // 200 under a tint of 210 gives 42000 / 255 = 164, rounded down. A tint of 255 leaves the
        // channel as it was.
        pixel.r = static_cast<std::uint8_t>(pixel.r * tint.r / 255);
        pixel.g = static_cast<std::uint8_t>(pixel.g * tint.g / 255);
        pixel.b = static_cast<std::uint8_t>(pixel.b * tint.b / 255);
    }
    return image;
}

/// Lays `top` over `bottom`, both centred on one canvas as large as the larger of the two.
SpriteImage layered(const SpriteImage& bottom, const SpriteImage& top, int topShiftY) {
    const int width = std::max(bottom.width, top.width);
    const int height = std::max(bottom.height, top.height);
    SpriteImage image{.width = width, .height = height, .pivotX = width / 2.0F, .pivotY = height / 2.0F};
    image.pixels.assign(static_cast<std::size_t>(width * height), Rgba{});
    const auto stamp = [&](const SpriteImage& part, int shiftY) {
        // Centres the part on the canvas: a part 20 wide on a canvas 64 wide starts at column 22.
        // The shift is added to the row alone, so -5 moves the part five rows towards row 0.
        const int left = (width - part.width) / 2;
        const int upper = (height - part.height) / 2 + shiftY;
        for (int y = 0; y < part.height; ++y) {
            for (int x = 0; x < part.width; ++x) {
                const Rgba pixel = part.get(x, y);
                // Clear pixels are skipped so that the layer below stays visible; any other pixel
                // replaces what is there, without blending. The canvas doesn't grow for the shift,
                // so rows pushed past its edge are dropped by the contains test.
                if (pixel.a > 0 && image.contains(left + x, upper + y)) {
                    image.at(left + x, upper + y) = pixel;
                }
            }
        }
    };
    stamp(bottom, 0);
    stamp(top, topShiftY);
    return image;
}

/// Builds a collection from its pictures in order; the first is index 0, which every missing name answers.
class SheetMaker {
public:
    explicit SheetMaker(std::string name) : name_(std::move(name)) {}

    void add(std::string_view pictureName, SpriteImage image) {
        // A name that is already taken is passed over without a new index. The make functions rely
        // on this when they add chosen pictures first and then borrow a whole collection that
        // yields some of the same names.
        if (indexes_.contains(pictureName)) {
            return;
        }
        // Read before the map grows, so the first picture gets 0 and the indexes have no gaps. The
        // sheet gets the same number as the picture's name, and that keeps the map and the sheet
        // in step.
        const int index = indexes_.size();
        indexes_.set(std::string(pictureName), index);
        sheet_.add(std::to_string(index), std::move(image));
    }
    // A source that isn't found is left out and takes no index, so the pictures after it move down
    // by one. A row's place in its table is therefore no promise of its index; go through the
    // name.
    void borrow(const Borrowed& row) {
        if (const SpriteImage* image = imageOf(row.collection, row.source)) {
            add(row.name, *image);
        }
    }
    /// Every picture of a game collection under its own name, or under a name made from it.
    template <class Rename>
    void borrowAll(std::string_view collection, Rename rename) {
        const SpriteCollection* source = Sprites::collection(collection);
        // Starts at 1, so the source collection's picture 0 is not borrowed.
        for (int id = 1; id < source->count(); ++id) {
            const Sprite* sprite = source->byId(id);
            // A rename that gives an empty string leaves the sprite out, and so does a sprite
            // without a picture.
            if (const std::string renamed = rename(sprite->name); !renamed.empty() && !sprite->empty()) {
                add(renamed, sprite->image());
            }
        }
    }
    // The last call on a maker, and good for one time only: the sheet and the name map are moved
    // out. The prefix registers the sheet as "LevelEditorWalls", apart from the game's own "Walls"
    // that it was filled from.
    const LevelEditorSprites* finish() {
        const SpriteCollection* sheet = Sprites::add("LevelEditor" + name_, std::move(sheet_));
        return new LevelEditorSprites(name_, sheet, std::move(indexes_));
    }

private:
    std::string name_;
    SpriteSheet sheet_;
    Map<std::string, int> indexes_;
};

constexpr Rgba kBackdrop{58, 62, 70, 255};
constexpr Rgba kBackdropEdge{66, 70, 79, 255};
constexpr Rgba kOutside{30, 31, 36, 255};
constexpr Rgba kGridLine{12, 12, 16, 110};
// With an alpha of 0 as the fill, a square from filled() shows nothing but its frame.
constexpr Rgba kClear{0, 0, 0, 0};

// The first row whose source is found gets index 0, so it is also what spriteIdByName gives for an
// unknown wall name. Keep the plain wall at the top.
constexpr Borrowed kWallPictures[] = {
    {.name = "WallTileMap1-Alt-Large-Desat/1", .collection = "Walls", .source = "Normal"},
    {.name = "NewWallsWood/1", .collection = "Walls", .source = "Wood"},
    {.name = "NewWallsBorder/1", .collection = "Walls", .source = "Border"},
    {.name = "WallsGlass/1", .collection = "Walls", .source = "Glass"},
    {.name = "WallTilesSteel/1", .collection = "Walls", .source = "Steel"},
    {.name = "WallsCave/1", .collection = "Walls", .source = "Cave"},
    {.name = "WallsHedge/1", .collection = "Walls", .source = "Hedge"},
};

/// The wall kinds that have no material of their own are shown as a material in a colour of their own.
struct TintedWall {
    std::string_view name;
    std::string_view source;
    Rgba tint;
};

constexpr TintedWall kTintedWalls[] = {
    {.name = "WallsNormalDowntown/0", .source = "Normal", .tint = {210, 200, 230, 255}},
    {.name = "Extras/0", .source = "Steel", .tint = {200, 140, 120, 255}},
    {.name = "Extras/1", .source = "Steel", .tint = {150, 160, 200, 255}},
    {.name = "Extras/2", .source = "Normal", .tint = {170, 150, 120, 255}},
    {.name = "Extras/3", .source = "Normal", .tint = {230, 200, 170, 255}},
    {.name = "Extras/4", .source = "Steel", .tint = {120, 200, 140, 255}},
};

// These rows take their names before makeFloors borrows the rest. "T_OfficeFloor/1" shows it: the
// table gives that name to CasinoFloor, and the later pass makes the same name from OfficeFloor
// and is turned away, so OfficeFloor is reached as "T_OfficeFloor2/1".
constexpr Borrowed kFloorPictures[] = {
    {.name = "GreyTile/1", .collection = "Floors", .source = "GreyTile"},
    {.name = "T_WoodFloor/1", .collection = "Floors", .source = "Normal"},
    {.name = "T_HideoutFloor/1", .collection = "Floors", .source = "HideoutFloor"},
    {.name = "T_OfficeFloor/1", .collection = "Floors", .source = "CasinoFloor"},
    {.name = "T_OfficeFloor2/1", .collection = "Floors", .source = "OfficeFloor"},
    {.name = "T_DrugDen_Floor/1", .collection = "Floors", .source = "DrugDenFloor"},
    {.name = "T_Factory_Floor/1", .collection = "Floors", .source = "FactoryFloor"},
    {.name = "T_Hospital_Floor/1", .collection = "Floors", .source = "HospitalFloor"},
    {.name = "T_Prison_Floor/1", .collection = "Floors", .source = "PrisonFloor"},
    {.name = "T_MetalFloor/1", .collection = "Floors", .source = "MetalFloor"},
    {.name = "T_ConveyorBelt/1", .collection = "Floors", .source = "ConveyorBelt"},
    {.name = "T_Industrial/2", .collection = "Floors", .source = "FlamePit"},
    {.name = "T_Hole1/2", .collection = "Floors", .source = "Hole"},
    {.name = "T_IceLake/15", .collection = "Floors", .source = "Ice"},
    {.name = "T_Lake/16", .collection = "Floors", .source = "Water"},
    {.name = "WoodSlats/1", .collection = "Floors", .source = "WoodSlats"},
    {.name = "Extras/0", .collection = "Floors", .source = "BlueRug"},
    {.name = "Extras/2", .collection = "Floors", .source = "ClearFloor"},
};

constexpr Borrowed kInterfacePictures[] = {
    {.name = "SelectionBoxSmall", .collection = "Interface", .source = "SelectionBoxSmall"},
    {.name = "PlayerIdentifier1", .collection = "Agents", .source = "PlayerIdentifier1"},
};

/// The pictures of the people of the agent groups, beside those named after a body.
constexpr Borrowed kAgentPictures[] = {
    {.name = "G_ResistanceLeaderS", .collection = "Bodies", .source = "ResistanceLeaderS"},
    {.name = "Cop2", .collection = "Bodies", .source = "Cop2S"},
};

const LevelEditorSprites* makeWalls() {
    SheetMaker maker("Walls");
    for (const Borrowed& row : kWallPictures) {
        maker.borrow(row);
    }
    for (const TintedWall& row : kTintedWalls) {
        if (const SpriteImage* image = imageOf("Walls", row.source)) {
            maker.add(row.name, tinted(*image, row.tint));
        }
    }
    return maker.finish();
}

const LevelEditorSprites* makeFloors() {
    SheetMaker maker("Floors");
    for (const Borrowed& row : kFloorPictures) {
        maker.borrow(row);
    }
    maker.add("Extras/1", tinted(*imageOf("Floors", "MetalPlates"), {150, 200, 150, 255}));
    maker.add("Extras/3", filled(kCell, kBackdrop, kBackdropEdge));
    // Fill and edge are the same colour, which gives a plain square without a visible frame.
    maker.add("GreyTile/0", filled(kCell, kOutside, kOutside));
    // Gives the floors that the table doesn't name a name of the same pattern: "Ice" becomes
    // "T_Ice/1", beside the "T_IceLake/15" of the table.
    maker.borrowAll("Floors", [](const std::string& source) { return "T_" + source + "/1"; });
    return maker.finish();
}

/// "Safe" comes first: index 0 is what the object layer shows for a name it lacks.
const LevelEditorSprites* makeObjects() {
    SheetMaker maker("Objects");
    maker.borrow({.name = "Safe", .collection = "Objects", .source = "Safe"});
    // Meets "Safe" again, but the name is taken by then, so it keeps index 0.
    maker.borrowAll("Objects", [](const std::string& source) { return source; });
    // What a name that has no picture shows.
    maker.borrow({.name = "TrashCan-Old", .collection = "Objects", .source = "TrashCan"});
    return maker.finish();
}

const LevelEditorSprites* makeItems() {
    SheetMaker maker("Items");
    // Nothing is put in front here, so index 0 falls to the first item that has a picture.
    maker.borrowAll("Items", [](const std::string& source) { return source; });
    return maker.finish();
}

/// A person is a body facing south with a head over it.
const LevelEditorSprites* makeAgents() {
    SheetMaker maker("Agents");
    const SpriteImage* head = imageOf("Agents", "HeadS");
    // Without a head picture the body is used alone, so the collection is still filled. The head
    // goes on top, five rows nearer to row 0 than the centre.
    const auto person = [&](const SpriteImage& body) { return head != nullptr ? layered(body, *head, -5) : body; };
    for (const Borrowed& row : kAgentPictures) {
        if (const SpriteImage* body = imageOf(row.collection, row.source)) {
            maker.add(row.name, person(*body));
        }
    }
    const SpriteCollection* bodies = Sprites::collection("Bodies");
    for (int id = 1; id < bodies->count(); ++id) {
        const Sprite* body = bodies->byId(id);
        // Takes the bodies whose name ends in a single "S": "HoboS" passes, a name ending in "SS"
        // doesn't. "Cop2S" is added here under its own name as well, beside the "Cop2" made from
        // the same body above.
        if (body->name.ends_with("S") && !body->name.ends_with("SS") && !body->empty()) {
            maker.add(body->name, person(body->image()));
        }
    }
    return maker.finish();
}

/// The grid line of a cell, and the mark of where a light stands.
const LevelEditorSprites* makeInterface() {
    SheetMaker maker("Interface");
    for (const Borrowed& row : kInterfacePictures) {
        maker.borrow(row);
    }
    SpriteImage grid = filled(kCell, kClear, kGridLine);
    maker.add("SelectionBoxBlackSmall", std::move(grid));
    // Half a cell wide, so the mark leaves the rest of its cell free.
    SpriteImage light = filled(kCell / 2, Rgba{255, 226, 92, 255}, Rgba{120, 88, 20, 255});
    maker.add("PlayerPosition4", std::move(light));
    maker.add("ChunkBox", filled(kCell, kClear, Rgba{255, 214, 64, 255}));
    return maker.finish();
}

}  // namespace

LevelEditorSprites::LevelEditorSprites(std::string name, const SpriteCollection* sheet, Map<std::string, int> indexes)
    : name(std::move(name)), sheet(sheet), indexes_(std::move(indexes)) {}

int LevelEditorSprites::spriteIdByName(std::string_view spriteName) const {
    // The 0 for a missing name is also the index of a real picture. Ask has() first where the
    // difference matters.
    return indexes_.getOr(spriteName, 0);
}

std::string LevelEditorSprites::nameOf(int index) const {
    // The map leads only from name to index, so the way back is a walk through the names. An index
    // outside the collection matches none of them.
    for (const std::string& key : indexes_.keys()) {
        if (indexes_[key] == index) {
            return key;
        }
    }
    return {};
}

// Made once and kept for the whole run, as the game's own sprites are.
const LevelEditorSprites& LevelEditorSprites::objects() {
    // Built on the first call, so the game's sprite collections have to be loaded by then; sprites
    // added to them later don't reach the finished collection. The other accessors work the same
    // way.
    static const LevelEditorSprites* const made = makeObjects();
    return *made;
}

const LevelEditorSprites& LevelEditorSprites::items() {
    static const LevelEditorSprites* const made = makeItems();
    return *made;
}

const LevelEditorSprites& LevelEditorSprites::floors() {
    static const LevelEditorSprites* const made = makeFloors();
    return *made;
}

const LevelEditorSprites& LevelEditorSprites::walls() {
    static const LevelEditorSprites* const made = makeWalls();
    return *made;
}

const LevelEditorSprites& LevelEditorSprites::agents() {
    static const LevelEditorSprites* const made = makeAgents();
    return *made;
}

const LevelEditorSprites& LevelEditorSprites::interface() {
    static const LevelEditorSprites* const made = makeInterface();
    return *made;
}

const LevelEditorSprites* LevelEditorSprites::named(std::string_view name) {
    // Holds the accessors themselves and not their results, so a lookup builds only the collection
    // that was asked for. The names are compared exactly, including case.
    static const std::pair<std::string_view, const LevelEditorSprites& (*)()> kByName[] = {
        {"Objects", &objects}, {"Items", &items},   {"Floors", &floors},
        {"Walls", &walls},     {"Agents", &agents}, {"Interface", &interface},
    };
    for (const auto& [collectionName, make] : kByName) {
        if (collectionName == name) {
            return &make();
        }
    }
    return nullptr;
}

}  // namespace gorvanth
