// The search of the library for a chunk that fits a cell.
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "level/chunk.h"
#include "level/content/chunk_data.h"
#include "level/content/level_data.h"
#include "level/layout/cell_plan.h"
#include "level/layout/landmarks.h"
#include "level/load_level.h"

namespace gorvanth {
namespace {

/// A game on chunk packs alone falls back on the built-in chunks after this many tries.
constexpr int kPackOnlyTries = 51;
/// After this many, chunks of earlier floors and kinds at their limit will do.
constexpr int kChoosyTries = 500;
// Also handed on as a try number after the loops, where it lies past both limits above and so
// gives the loosest rules.
constexpr int kMaxTries = 3000;

using Records = List<Shared<ChunkData>>;

// These two overloads let fits() and lastResort() treat records and templates alike. Both types
// must offer shape, functionType and description.
const ChunkData& traitsOf(const Shared<ChunkData>& record) {
    return *record;
}

const Chunk& traitsOf(Ref<Node> chunkTemplate) {
    return *chunkTemplate->get<Chunk>();
}

// One search for one plan. It looks first for a landmark that the theme is due, then draws at
// random, then walks the library in order. It may change the plan's orientation, and it refers to
// the loader's cell, so the grid must not be reset meanwhile.
class ChunkSearch {
public:
    ChunkSearch(LoadLevel& loader, CellPlan& plan)
        : loader_(loader), plan_(plan), cell_(*loader.mapChunkArray(plan.at.x, plan.at.y)) {}

    // Looks in the loader's list, then in the custom level's own. An unknown name yields the
    // loader's first record, and null only if that list is empty. No draw is made.
    Shared<ChunkData> findNamedRecord() const {
        const auto named = [&](const Shared<ChunkData>& record) {
            return record && record->chunkName == cell_.chunkName;
        };
        if (const Shared<ChunkData> record = loader_.chunkListBasic.find(named)) {
            return record;
        }
        if (const Shared<ChunkData> record = loader_.customLevel->chunkList.find(named)) {
            return record;
        }
        return loader_.chunkListBasic.empty() ? nullptr : loader_.chunkListBasic.first();
    }

    Shared<ChunkData> findRecord() {
        for (int tries = 0; tries < kMaxTries; tries++) {
            // Looked up anew on each try, because the list can change to the backup on the way.
            const Records& library = recordsAt(tries);
            // Drawn before the test for an empty library, so a try costs a draw either way.
            const int index = rng::range(0, library.size());
            if (library.empty()) {
                // Goes on instead of giving up: with chunk packs alone and an empty list, tries 0
                // to 50 find nothing, and try 51 reads the backup.
                continue;
            }
            // Landmarks are looked for on the first try only, and one that is found skips the
            // tests of fits().
            if (const Shared<ChunkData> landmark = tries == 0 ? forcedRecord(library) : nullptr) {
                return take(landmark, index);
            }
            if (fits(library[index], index, tries)) {
                return take(library[index], index);
            }
        }
        return lastResort(recordsAt(kMaxTries));
    }

    Ref<Node> findTemplate() {
        const List<Ref<Node>>& library = loader_.chunkList;
        const Ref<Node> landmark = forcedTemplate();
        for (int tries = 0; tries < kMaxTries && !library.empty(); tries++) {
            const int index = rng::range(0, library.size());
            // A landmark stands in for the drawn candidate on every try, yet the index is still
            // drawn. Unlike a forced record, it has to pass fits().
            const Ref<Node> candidate = landmark ? landmark : library[index];
            if (fits(candidate, index, tries)) {
                return take(candidate, index);
            }
        }
        return lastResort(library);
    }

private:
    const Records& recordsAt(int tries) const {
        const bool useBackup = gc->sessionDataBig->useOnlyChunkPackChunks && tries >= kPackOnlyTries;
        // An empty backup is never chosen, so the search then stays with the normal list.
        return useBackup && !loader_.chunkListBasicBackup.empty() ? loader_.chunkListBasicBackup
                                                                  : loader_.chunkListBasic;
    }

    // Due when the level has the landmark's theme and the loader has not marked it as placed. The
    // mayor's village also needs a mayor in the level.
    bool isDue(const Landmark& landmark) const {
        return gc->levelTheme == landmark.theme && !(loader_.*landmark.placed) &&
               (landmark.theme != LevelTheme::MayorVillage || loader_.LevelContainsMayor());
    }

    void faceAsDrawn() {
        // A long chunk has to keep lying along its two cells.
        const bool square = plan_.shape == ChunkShape::Open || plan_.shape == ChunkShape::Huge;
        // Clears both mirrors in every case and the turn only for square shapes.
        plan_.orientation = {.rotate = square ? 0 : plan_.orientation.rotate};
    }

    Shared<ChunkData> forcedRecord(const Records& library) {
        for (const Landmark& landmark : kLandmarks) {
            if (!isDue(landmark)) {
                continue;
            }
            // Works on a copy, because removeIf would otherwise strip the loader's own list.
            Records matches = library;
            matches.removeIf([&](const Shared<ChunkData>& record) {
                return record->description != landmark.kind || record->shape != plan_.shape;
            });
            // A landmark without a record of this shape is passed over without a draw, and the
            // next one in the table is tried.
            if (!matches.empty()) {
                if (landmark.facesAsDrawn) {
                    faceAsDrawn();
                }
                // An extra draw, made only when a landmark is found.
                return matches[rng::range(0, matches.size())];
            }
        }
        return nullptr;
    }

    // The first due landmark of the plan's shape settles the search, even if no template matches
    // and the result is null. Among several matches the last one wins, so no draw is made.
    Ref<Node> forcedTemplate() {
        for (const Landmark& landmark : kLandmarks) {
            if (landmark.templateShape != plan_.shape || !isDue(landmark)) {
                continue;
            }
            if (landmark.facesAsDrawn) {
                faceAsDrawn();
            }
            Ref<Node> last;
            for (const Ref<Node> chunkTemplate : loader_.chunkList) {
                if (traitsOf(chunkTemplate).description == landmark.kind) {
                    last = chunkTemplate;
                }
            }
            return last;
        }
        return nullptr;
    }

    // This overload and the next fill one of CanUseChunk's first two arguments and leave the other
    // null.
    bool allowed(const Shared<ChunkData>& record, int index, bool choosy) const {
        return loader_.CanUseChunk(nullptr, record, choosy, index, plan_.shape, plan_.centre());
    }

    bool allowed(Ref<Node> chunkTemplate, int index, bool choosy) const {
        return loader_.CanUseChunk(chunkTemplate, nullptr, choosy, index, plan_.shape, plan_.centre());
    }

    /// The district's rules may draw a number, so they are asked exactly between the two other tests.
    bool fits(const auto& candidate, int index, int tries) const {
        const auto& traits = traitsOf(candidate);
        // The shape test comes first and spares other shapes the district's rules. Choosiness ends
        // with the count: try 499 is still choosy, try 500 is not.
        return traits.shape == plan_.shape && allowed(candidate, index, tries < kChoosyTries) &&
               traits.functionType == cell_.functionType;
    }

    template <class Design>
    Design take(const Design& design, int index) {
        // Every choice made by a draw or by the last resort passes through here to be recorded;
        // records found by name do not.
        gc->sessionData->usedChunks.addOnce(index);
        // The loader keeps templates and records in lists of different types, so the branch has to
        // be settled at compile time.
        if constexpr (std::is_same_v<Design, Ref<Node>>) {
            loader_.usedChunksThisLevel.add(design);
        } else {
            loader_.usedChunksThisLevelBasic.add(design);
        }
        return design;
    }

    /// Whatever the draws missed, else a plain street of the shape, else anything of the shape.
    template <class Design>
    Design lastResort(const List<Design>& library) {
        // Walks in order without drawing an index, so a design that random tries kept missing is
        // found here.
        for (int index = 0; index < library.size(); index++) {
            if (fits(library[index], index, kMaxTries)) {
                return take(library[index], index);
            }
        }
        // Both passes skip CanUseChunk and ask for a design without a function type, whatever the
        // cell wanted. The first also insists on "Generic"; the second takes any description.
        for (const bool onlyGeneric : {true, false}) {
            const int index = library.findIndex([&](const Design& design) {
                const auto& traits = traitsOf(design);
                return traits.shape == plan_.shape && traits.functionType.empty() &&
                       (!onlyGeneric || traits.description == "Generic");
            });
            if (index >= 0) {
                return take(library[index], index);
            }
        }
        logError("No chunk has shape {}", plan_.shape);
        // The caller then gets a ChunkDesign with neither member set, which means that there is
        // nothing to place.
        return nullptr;
    }

    LoadLevel& loader_;
    CellPlan& plan_;
    const MapChunk& cell_;
};

}  // namespace

ChunkDesign chooseChunk(LoadLevel& loader, CellPlan& plan) {
    ChunkSearch search(loader, plan);
    // A chunk named by a hand-made level comes as a record even when the level otherwise builds
    // from templates.
    if (loader.mapChunkArray(plan.at.x, plan.at.y)->customLevelChunk) {
        return {.record = search.findNamedRecord()};
    }
    if (gc->basicSpawns) {
        return {.record = search.findRecord()};
    }
    return {.object = search.findTemplate()};
}

}  // namespace gorvanth
