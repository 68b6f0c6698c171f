// Draws one chunk of the library, or a whole generated floor, as the game draws it, into a picture.
//
//     gorvanth-chunk-preview --chunk Foundry --turn 3 --png foundry.png
//     gorvanth-chunk-preview --seed readme --floor 7 --png floor7.png
//     gorvanth-chunk-preview --seed readme --floor 7 --climb --png floor7.png
//     gorvanth-chunk-preview --seed readme --floor 7 --view 30,20,25.6,14.4 --size 640 --lit \
//         --png view.png --spr view.spr --sprite Street
//
// A chunk stands alone on a hand-made level, turned and mirrored as --turn says (bit 0 turns it, bits 1 and 2 mirror
// it along x and y), in the district that --theme names. The picture shows the level after it has played for a moment,
// without the interface.
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>

#include <CLI/CLI.hpp>

#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/sprites/sprite_palette.h"
#include "engine/ui/canvas.h"
#include "engine/window/screen.h"
#include "level/chunk.h"
#include "level/chunks/chunk_library.h"
#include "level/content/chunk_data.h"
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "level/load_level.h"
#include "level/walkable_area.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr int kLongestLoad = 3600;
/// The chunk's main cell, and the way in and out, as a level's file counts cells.
constexpr Vec2i kChunkCell{4, 4};
constexpr Vec2i kStartCell{0, 0};
constexpr Vec2i kExitCell{9, 9};
/// The home base's map spreads over three cells beside its four by four.
constexpr float kFixedMapHalfWidth = 3 * LoadLevel::chunkSize;
constexpr float kFixedMapHalfHeight = 2 * LoadLevel::chunkSize;
/// Around what is shown, in world units.
constexpr float kMargin = 0.64f;

struct Options {
    std::string chunk;
    std::string seed = "preview";
    int floor = 1;
    int turn = 0;
    int theme = 0;
    int size = 1024;
    int frames = 30;
    bool lit = false;
    /// Reaches the floor by the elevators from the first, as a run does, so that it is the floor that run would see.
    bool climb = false;
    bool list = false;
    bool walk = false;
    std::string picture;
    /// In world units: left, bottom, width and height. Empty: the chunk or the whole floor.
    std::vector<float> view;
    /// Also writes the picture as a sprite source, in the palette's symbols, under this name.
    std::string spriteFile;
    std::string spriteName = "View";
    std::string collection = "Title";
    /// The command line, which the sprite source keeps so that it can be made again.
    std::string command;
};

void addTile(LevelData& level, const ChunkData& chunk, Vec2i cell, bool main, int turn) {
    const auto tile = makeShared<LevelEditorTileChunk>();
    tile->tileFilled = true;
    tile->chunkMainTile = main;
    tile->posX = static_cast<float>(cell.x);
    tile->posY = static_cast<float>(cell.y);
    tile->tileName = chunk.chunkName;
    tile->chunkShape = chunk.shape;
    tile->description = chunk.description;
    tile->rotation = turn & 1;
    tile->directionX = (turn >> 1) & 1;
    tile->directionY = (turn >> 2) & 1;
    level.chunkTiles.add(tile);
}

Shared<ChunkData> libraryChunk(std::string_view name) {
    const auto found = builtInChunks().find([&](const Shared<ChunkData>& chunk) { return chunk->chunkName == name; });
    if (!found) {
        fail(fmt::format("there is no chunk named {} in the library", name));
    }
    return found;
}

/// A level that holds the chunk alone, with the start and the exit in far corners.
Shared<LevelData> levelAround(const ChunkData& chunk, int turn) {
    const auto level = makeShared<LevelData>();
    level->levelName = "Preview";
    addTile(*level, *libraryChunk("Start"), kStartCell, true, 0);
    addTile(*level, *libraryChunk("Exit"), kExitCell, true, 0);
    List<Vec2i> cells{{0, 0}};
    if (chunk.shape == 6) {
        cells.addAll({{1, 0}, {0, 1}, {1, 1}});
    } else if (chunk.shape == 5) {
        cells.add((turn & 1) == 1 ? Vec2i{1, 0} : Vec2i{0, 1});
    }
    for (const Vec2i step : cells) {
        addTile(*level, chunk, kChunkCell + step, step == Vec2i{0, 0}, turn);
    }
    return level;
}

/// What a placed chunk covers, in world units.
Rect boundsOf(const Chunk& chunk) {
    constexpr float kHalf = LoadLevel::halfChunkSize;
    Vec2 half(kHalf, kHalf);
    if (chunk.shape == 6) {
        half = {2 * kHalf, 2 * kHalf};
    } else if (chunk.shape == 5) {
        half = chunk.chunkRotate == 1 ? Vec2(2 * kHalf, kHalf) : Vec2(kHalf, 2 * kHalf);
    }
    return Rect{chunk.chunkPos.x - half.x, chunk.chunkPos.y - half.y, 2 * half.x, 2 * half.y};
}

Rect unite(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

/// The chunk asked for, or every chunk of the floor, or the home base's whole map.
Rect shownArea(const Options& options) {
    std::optional<Rect> area;
    if (const Ref<Chunk> map = gc->loadLevel->staticChunk; map && gc->loadLevel->levelChunks.empty()) {
        const Vec2 middle = map->node()->position().xy();
        area = Rect{middle.x - kFixedMapHalfWidth, middle.y - kFixedMapHalfHeight, 2 * kFixedMapHalfWidth,
                    2 * kFixedMapHalfHeight};
    }
    for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
        const std::string_view name = chunk->node()->name;
        if (options.chunk.empty() || name.substr(0, name.find('.')) == options.chunk) {
            area = area ? unite(*area, boundsOf(*chunk)) : boundsOf(*chunk);
        }
    }
    if (!area) {
        fail("the level holds nothing to show");
    }
    return {area->x - kMargin, area->y - kMargin, area->width + 2 * kMargin, area->height + 2 * kMargin};
}

/// Marks green where player 1 can walk to, through doors, bushes and water but around walls, furniture and pits, and
/// red where nobody can stand.
void overlayWalks(Ref<Camera> camera) {
    const Shared<PathGrid> grid = PathFinder::active()->grid(0);
    const WalkableArea area = walkableFrom(*grid, gc->playerAgent->tr->position().xy());
    Renderer::addOverlay(0, [grid, area, camera](Painter& painter) {
        constexpr Color kReached{0, 1, 0, 0.25f};
        constexpr Color kBlocked{1, 0, 0, 0.35f};
        const float side = kPathNodeSize * camera->pixelsPerUnit();
        for (int x = 0; x < grid->width(); x++) {
            for (int y = 0; y < grid->height(); y++) {
                const bool open = area.reached(x, y) != 0;
                if (open || !area.standable(*grid, {x, y})) {
                    const Vec2 centre = camera->worldToScreen(grid->positionOf({x, y}));
                    painter.fillRect({centre.x - side / 2, centre.y - side / 2, side, side},
                                     open ? kReached : kBlocked);
                }
            }
        }
    });
}

/// The opaque colours of the palette, by symbol.
List<std::pair<char, Rgba>> paletteColours() {
    SpritePalette palette;
    std::istringstream lines(readFile(assetPath("sprites/palette.txt")));
    for (std::string line; std::getline(lines, line);) {
        palette.addRamp(line.substr(0, line.find("//")));
    }
    List<std::pair<char, Rgba>> colours;
    for (char symbol = '!'; symbol <= '~'; symbol++) {
        if (symbol == '.' || symbol == '!') {
            continue;
        }
        try {
            const Rgba colour = palette.color(symbol);
            if (colour.a == 255) {
                colours.add({symbol, colour});
            }
        } catch (const SpriteSourceError&) {
        }
    }
    return colours;
}

char nearestSymbol(const List<std::pair<char, Rgba>>& colours, Rgba pixel) {
    char best = '.';
    int bestDistance = std::numeric_limits<int>::max();
    if (pixel.a == 0) {
        return best;
    }
    for (const auto& [symbol, colour] : colours) {
        const int r = colour.r - pixel.r;
        const int g = colour.g - pixel.g;
        const int b = colour.b - pixel.b;
        // Weighted as the eye weighs the channels.
        const int distance = 3 * r * r + 4 * g * g + 2 * b * b;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = symbol;
        }
    }
    return best;
}

/// Writes the picture as one sprite of a grid, each pixel the nearest symbol of the palette, runs written `s12`.
void writeSprite(const Texture& picture, const Options& options) {
    const List<std::pair<char, Rgba>> colours = paletteColours();
    std::string text = fmt::format(
        "// {} x {} pixels of a floor as the game draws it, made again by\n//     {}\n@collection {}\n@outline "
        "off\n\n{} = [",
        picture.width(), picture.height(), options.command, options.collection, options.spriteName);
    for (int y = 0; y < picture.height(); y++) {
        text += "\n  ";
        int x = 0;
        while (x < picture.width()) {
            const char symbol = nearestSymbol(colours, picture.pixel(x, y));
            int run = 1;
            while (x + run < picture.width() && nearestSymbol(colours, picture.pixel(x + run, y)) == symbol) {
                run++;
            }
            text += symbol;
            if (run > 1) {
                text += std::to_string(run);
            }
            x += run;
        }
    }
    text += "]\n";
    writeFile(options.spriteFile, text);
}

/// Hides the interface and every camera of the game, and looks at the area with a camera of its own.
void frame(const Rect& area, const Options& options) {
    for (const Ref<Canvas> canvas : findAllOfType<Canvas>()) {
        canvas->setEnabled(false);
    }
    for (const Ref<Camera> camera : Camera::all()) {
        camera->setEnabled(false);
    }
    const int height = std::max(1, static_cast<int>(static_cast<float>(options.size) * area.height / area.width));
    Screen::setResolution(options.size, height, false);
    const Ref<Node> node = Node::create("PreviewCamera");
    node->setPosition({area.x + area.width / 2, area.y + area.height / 2, -10});
    const Ref<Camera> camera = node->add<Camera>();
    camera->orthographicSize = area.height / 2;
    camera->lighting = options.lit;
    camera->depth = 100;
    if (options.walk) {
        overlayWalks(camera);
    }
}

bool runUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kLongestLoad; frame++) {
        runFrame();
        if (done()) {
            return true;
        }
    }
    return false;
}

bool climbTo(int floor) {
    for (int reached = 1; reached < floor; reached++) {
        gc->loadLevel->NextLevel();
        if (!runUntil([] { return !levelIsPlayable(); }) || !runUntil(levelIsPlayable)) {
            return false;
        }
    }
    return true;
}

int preview(const Options& options) {
    setDataFolder((std::filesystem::temp_directory_path() / "gorvanth-chunk-preview").string());
    setLogLevel(std::getenv("GORVANTH_LOG") != nullptr ? LogLevel::Info : LogLevel::Error);
    setBackgroundInStep(true);
    struct Shutdown {
        ~Shutdown() {
            setLogLevel(LogLevel::Error);
            resetEngine();
        }
    } const shutdown;

    const bool climbs = options.climb && options.chunk.empty();
    launchGame({.seed = options.seed, .floor = options.chunk.empty() && !climbs ? options.floor : 1});
    if (!options.chunk.empty()) {
        gc->customLevel = true;
        gc->loadLevel->customLevel = levelAround(*libraryChunk(options.chunk), options.turn);
        gc->loadLevel->customLevel->levelTheme = options.theme;
    }
    if (!runUntil(levelIsPlayable) || (climbs && !climbTo(options.floor))) {
        fmt::print(stderr, "gorvanth-chunk-preview: the level did not finish loading\n");
        return EXIT_FAILURE;
    }
    for (int played = 0; played < options.frames; played++) {
        runFrame();
    }
    if (options.list) {
        for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
            const Rect area = boundsOf(*chunk);
            fmt::print("{} from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f})\n", chunk->node()->name, area.x, area.y,
                       area.x + area.width, area.y + area.height);
        }
    }
    const Rect area = options.view.size() == 4
                          ? Rect{options.view[0], options.view[1], options.view[2], options.view[3]}
                          : shownArea(options);
    frame(area, options);
    const Texture picture = Renderer::capture();
    const bool saved = options.picture.empty() || picture.savePng(options.picture);
    if (!options.spriteFile.empty()) {
        writeSprite(picture, options);
    }
    fmt::print("errors={}\n", guardsTripped());
    return saved && guardsTripped() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace gorvanth

int main(int argc, char** argv) {
    using namespace gorvanth;
    Options options;
    CLI::App app("Draws a chunk of the library, or a whole generated floor, into a picture.");
    app.add_option("--chunk", options.chunk, "A chunk of the library, shown alone");
    app.add_option("--seed", options.seed, "The floor's seed");
    app.add_option("--floor", options.floor, "The floor to show when no chunk is named; 0 is the home base")
        ->check(CLI::Range(0, 16));
    app.add_option("--turn", options.turn, "0 to 7: bit 0 turns the chunk, bits 1 and 2 mirror it")
        ->check(CLI::Range(0, 7));
    app.add_option("--theme", options.theme, "The district a chunk stands in: 0 slums to 5 the mayor's village")
        ->check(CLI::Range(0, 5));
    app.add_option("--size", options.size, "The picture's width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--frames", options.frames, "Frames to play before the picture")->check(CLI::Range(0, 100000));
    app.add_flag("--climb", options.climb, "Reach the floor from the first, by the elevators, as a run does");
    app.add_flag("--list", options.list, "Print the chunks of the level with their cells and bounds");
    app.add_flag("--walk", options.walk, "Mark where player 1 can walk to, and where nobody can stand");
    app.add_flag("--lit", options.lit, "Light the level as the game does, instead of in its own colours");
    app.add_option("--png", options.picture, "Where to save the picture");
    app.add_option("--view", options.view, "Only this area, in world units: left, bottom, width, height")
        ->expected(4)
        ->delimiter(',');
    app.add_option("--spr", options.spriteFile, "Also write the picture as a sprite source in the palette's colours");
    app.add_option("--sprite", options.spriteName, "The sprite's name in that source");
    app.add_option("--collection", options.collection, "The sprite's collection in that source");
    CLI11_PARSE(app, argc, argv);
    if (options.picture.empty() && options.spriteFile.empty()) {
        fmt::print(stderr, "gorvanth-chunk-preview: --png or --spr says where the picture goes\n");
        return EXIT_FAILURE;
    }
    for (int word = 1; word < argc; word++) {
        options.command += (word > 1 ? " " : "gorvanth-chunk-preview ") + std::string(argv[word]);
    }
    try {
        return preview(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gorvanth-chunk-preview: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
