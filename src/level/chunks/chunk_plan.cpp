/*
 * Reads the text of a chunk drawing into a ChunkPlan in one forward pass. Lines before the word
 * "map" are legend entries or settings, which change the plan passed in as defaults; the lines
 * after it are the drawing, checked against the legend gathered so far. Shape, size, kind and
 * symbols therefore have to come before the map. The position line_ is shared by the readers and
 * by reject, which makes the error's line number from it, so it must stand on the offending line
 * whenever a check can fail.
 */
#include "level/chunks/chunk_plan.h"

#include <utility>

#include "core/consts.h"

namespace gorvanth {
namespace {

using Words = List<std::string>;

// Shape 5 is one cell across and two down, shape 6 two by two; readMap takes any other code as a
// single cell.
constexpr int kLongShape = 5;
constexpr int kHugeShape = 6;
// Values of protectsProperty behind the flags hostile and annoyed. Both flags write the same
// field, so the later one in a piece wins.
constexpr int kHostileToTrespassers = 1;
constexpr int kAnnoyedByTrespassers = 2;

// Both "agent" and "owner" give an Agent; readPiece looks at the word itself to tell a resident
// from the rest.
const Map<std::string, std::string> kElementTypes = {
    {"wall", "Wall"},   {"floor", "Floor"}, {"object", "Object"}, {"agent", "Agent"},
    {"owner", "Agent"}, {"item", "Item"},   {"light", "Light"},   {"patrol", "PatrolPoint"},
};

// Options whose value is a whole number, each with the int field it sets. readOption writes
// through the member pointer, so another int option of SpawnerBasic needs no more than an entry
// here.
const Map<std::string, int SpawnerBasic::*> kNumberOptions = {
    {"var", &SpawnerBasic::extraVar},         {"chance", &SpawnerBasic::spawnChance},
    {"same", &SpawnerBasic::multipleInChunk}, {"together", &SpawnerBasic::allOrNothingChunk},
    {"each", &SpawnerBasic::oneOfEachChunk},  {"prison", &SpawnerBasic::prison},
    {"layer", &SpawnerBasic::floorLayer},     {"route", &SpawnerBasic::patrolNum},
    {"point", &SpawnerBasic::pointNum},       {"count", &SpawnerBasic::itemCount},
    {"size", &SpawnerBasic::lightSize},
};

// Splitting at single spaces leaves empty words where spaces run together or stand at the ends;
// they are dropped so that words can be counted and taken by position.
Words wordsOf(std::string_view text) {
    Words words = split(text, ' ');
    words.removeIf([](const std::string& word) { return word.empty(); });
    return words;
}

// Needs the finished element, since floorLayer comes from the option "layer": a floor with layer=0
// is Ground, with layer=1 Overlay. Doors and windows are told by name, as their type is that of
// other things.
ChunkSymbolRole roleOf(const SpawnerBasic& element) {
    if (element.spawnerType == "Wall") {
        return ChunkSymbolRole::Wall;
    }
    if (element.spawnerType == "Floor") {
        return element.floorLayer == 0 ? ChunkSymbolRole::Ground : ChunkSymbolRole::Overlay;
    }
    return oneOf(element.spawnerName, {"Door", "Window"}) ? ChunkSymbolRole::Opening : ChunkSymbolRole::Thing;
}

class Parser {
public:
    Parser(const std::string& fileName, std::string_view text, ChunkPlan defaults)
        : fileName_(fileName), lines_(split(text, '\n')), plan_(std::move(defaults)) {
        // Trailing empty lines would otherwise count as rows of the map and fail its width check.
        // A line of spaces stays, because a space is the symbol of the main floor.
        while (!lines_.empty() && lines_.last().empty()) {
            lines_.removeAt(lines_.size() - 1);
        }
    }

    ChunkPlan parse() {
        for (; line_ < lines_.size(); line_++) {
            const std::string& text = lines_[line_];
            if (text == "map") {
                readMap();
                break;
            }
            // Tested before blank lines and comments, so that a space can be defined too: its line
            // starts with two spaces and an equals sign. The key is one char, and at least one
            // character must follow the second space.
            if (text.size() > 4 && text.substr(1, 3) == " = ") {
                define(text[0], text.substr(4));
            } else if (!trim(text).empty() && !text.starts_with("//")) {
                readSetting(wordsOf(text));
            }
        }
        // A member is not moved from implicitly on return. The plan is handed over here, so a
        // Parser is good for one call of parse.
        return std::move(plan_);
    }

private:
    // line_ counts from 0, the message from 1. Because it does not return, number may dereference
    // its value right after the check.
    [[noreturn]] void reject(std::string_view reason) const {
        fail(fmt::format("{}:{}: {}", fileName_, line_ + 1, reason));
    }

    int number(std::string_view text) const {
        const std::optional<int> value = parseInt(text);
        if (!value) {
            reject(fmt::format("'{}' is not a whole number", text));
        }
        return *value;
    }

    void readSetting(Words words) {
        const std::string key = words.first();
        words.removeAt(0);
        if (words.empty()) {
            reject(fmt::format("'{}' needs a value", key));
        }
        // Joined with single spaces, so a kind or function may have several words, but runs of
        // spaces within it shrink to one.
        const std::string value = join(words, " ");
        if (key == "kind") {
            plan_.kind = value;
        } else if (key == "function") {
            plan_.function = value;
        } else if (key == "shape") {
            plan_.shape = number(value);
        } else if (key == "size" && words.size() == 2) {
            size_ = {number(words[0]), number(words[1])};
        } else if (key == "light") {
            // "none" is stored as the empty string, which also clears a light that the defaults
            // brought along.
            plan_.roomLight = value == "none" ? "" : value;
        } else if (key == "wall") {
            // Shorthand for a legend line: "wall Brick" does the same as "# = wall Brick".
            define(ChunkPlan::kMainWall, "wall " + value);
        } else if (key == "floor") {
            define(ChunkPlan::kMainFloor, "floor " + value);
        } else if (key == "people") {
            definePeople(words);
        } else {
            reject(fmt::format("unknown setting '{}'", key));
        }
    }

    /// The residents are all of one type, or rival gangs might have to share a house.
    void definePeople(Words words) {
        const std::string who = "owner " + words.first() + " same=1 ";
        words.removeAt(0);
        const std::string options = join(words, " ");
        define('A', who + "important " + options);
        define('B', who + "goal=CuriousObject " + options);
        define('I', who + options);
    }

    void define(char key, const std::string& text) {
        ChunkSymbol symbol;
        for (const std::string& part : split(text, '+')) {
            const ChunkPiece piece = readPiece(wordsOf(part));
            // The first piece decides the symbol's role and the others must match it: two objects
            // can share a symbol, but a floor of layer 0 and one of layer 1 cannot, being Ground
            // and Overlay.
            if (symbol.pieces.empty()) {
                symbol.role = roleOf(piece.element);
            } else if (roleOf(piece.element) != symbol.role) {
                reject("one symbol cannot mix walls, floors, openings and things");
            }
            symbol.pieces.add(piece);
        }
        plan_.legend.set(key, symbol);
    }

    ChunkPiece readPiece(const Words& words) const {
        // The count is tested first, so words[0] is not touched in an empty list. A name is a
        // single word; whatever follows it is read as an option.
        if (words.size() < 2 || !kElementTypes.contains(words[0])) {
            reject("expected an element's type and its name");
        }
        ChunkPiece piece;
        piece.element.spawnerType = kElementTypes[words[0]];
        piece.element.spawnerName = words[1];
        piece.resident = words[0] == "owner";
        for (int i = 2; i < words.size(); i++) {
            const Words pair = split(words[i], '=');
            if (pair.size() == 2) {
                readOption(piece, pair[0], pair[1]);
            } else {
                readFlag(piece.element, words[i]);
            }
        }
        // Done after the loop, so that "chance" and "from" may come in either order. With
        // chance=40, from=2 gives the three chances 0, 40, 40 and from=3 gives 0, 0, 40; without
        // "from" the second and third keep their defaults.
        if (piece.fromDifficulty > 1) {
            const int chance = std::exchange(piece.element.spawnChance, 0);
            piece.element.spawnChance2 = piece.fromDifficulty == 2 ? chance : 0;
            piece.element.spawnChance3 = chance;
        }
        return piece;
    }

    void readFlag(SpawnerBasic& element, const std::string& flag) const {
        if (flag == "important") {
            element.important = true;
        } else if (flag == "hostile") {
            element.protectsProperty = kHostileToTrespassers;
        } else if (flag == "annoyed") {
            element.protectsProperty = kAnnoyedByTrespassers;
        } else {
            reject(fmt::format("unknown option '{}'", flag));
        }
    }

    void readOption(ChunkPiece& piece, const std::string& key, const std::string& value) const {
        SpawnerBasic& element = piece.element;
        // A known key with an unfit value, such as dir=X or from=1, matches no branch and ends in
        // the last one, which is why the message quotes the value as well.
        if (kNumberOptions.contains(key)) {
            element.*kNumberOptions[key] = number(value);
        } else if (key == "owner") {
            piece.owner = number(value);
        } else if (key == "dir" && oneOf(value, {"N", "S", "E", "W"})) {
            element.direction = value;
        } else if (key == "goal") {
            element.defaultGoal = value;
        } else if (key == "holds") {
            element.extraVarString = value;
        } else if (key == "from" && oneOf(value, {"2", "3"})) {
            piece.fromDifficulty = number(value);
        } else if (key == "east" && parseFloat(value)) {
            piece.shift.x = *parseFloat(value);
        } else if (key == "north" && parseFloat(value)) {
            piece.shift.y = *parseFloat(value);
        } else {
            reject(fmt::format("unknown option '{}={}'", key, value));
        }
    }

    /// The drawing is centred in the chunk, so the streets around a building need not be drawn.
    void readMap() {
        const int across = plan_.shape == kHugeShape ? 2 : 1;
        const int down = oneOf(plan_.shape, {kLongShape, kHugeShape}) ? 2 : 1;
        // A "size" setting takes precedence over the size that follows from the shape.
        const auto [width, height] = size_.value_or(std::pair(across * kTilesPerChunk, down * kTilesPerChunk));
        // line_ still stands on the "map" line until the loop below, so the checks on kind and
        // overall size report that line. The drawing runs to the end of the text; nothing can
        // follow it.
        const int firstLine = line_ + 1;
        const int rows = lines_.size() - firstLine;
        const int columns = rows > 0 ? static_cast<int>(lines_[firstLine].size()) : 0;
        if (plan_.kind.empty()) {
            reject("the chunk has no kind");
        }
        if (rows == 0 || rows > height || columns > width) {
            reject(fmt::format("a map of {} x {} does not fit a chunk of {} x {}", columns, rows, width, height));
        }
        // Set after the legend is read, so the street symbol has no pieces whatever the text or
        // the defaults said of it. The grid starts out full of it, which leaves the margins around
        // the drawing as street.
        plan_.legend.set(ChunkPlan::kStreet, {});
        plan_.tiles = Grid<char>(width, height, ChunkPlan::kStreet);
        // Counts with line_ itself, so that an error in a row names that row.
        for (line_ = firstLine; line_ < lines_.size(); line_++) {
            const std::string& row = lines_[line_];
            if (std::ssize(row) != columns) {
                reject(fmt::format("the row has {} tiles where the first has {}", row.size(), columns));
            }
            for (int x = 0; x < columns; x++) {
                if (!plan_.legend.contains(row[x])) {
                    reject(fmt::format("'{}' is not in the legend", row[x]));
                }
                // With "size 16 16" and a drawing of 11 x 6, the offsets are (16 - 11) / 2 = 2 and
                // (16 - 6) / 2 = 5. An odd remainder leaves the extra column on the right, an
                // extra row at the bottom.
                plan_.tiles((width - columns) / 2 + x, (height - rows) / 2 + line_ - firstLine) = row[x];
            }
        }
    }

    std::string fileName_;
    Words lines_;
    int line_ = 0;
    ChunkPlan plan_;
    std::optional<std::pair<int, int>> size_;
};

}  // namespace

ChunkPlan parseChunkPlan(const std::string& fileName, std::string_view text, ChunkPlan defaults) {
    return Parser(fileName, text, std::move(defaults)).parse();
}

}  // namespace gorvanth
