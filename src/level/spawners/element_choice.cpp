// Whether an element spawns, and as what. The first member of a group to be decided settles it for the others.
// The draws also advance the shared random lists, so none may be added, dropped or moved.
#include <cstring>
#include <unordered_map>
#include <vector>

#include "agents/agent.h"
#include "agents/ai/patrol_point.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/content/spawner_basic.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/one_of_each_tracker.h"
#include "level/spawners/basic_spawn.h"
#include "level/spawners/element.h"
#include "level/spawners/spawner.h"
#include "level/streaming/streaming_world.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// The states of a group's flag
constexpr int kUndecided = 0;
// The settling steps write a verdict only over kUndecided, so the first one given to a member
// stands.
constexpr int kYes = 1;
constexpr int kNo = 2;

// Bounds the redraws in pickAndSpawn: a one-of-each group whose names are all taken would
// otherwise loop forever.
constexpr int kMaxPicks = 100;
// Counts the first draw too. If none of the 100 scenarios is in the chunk, the last one drawn is
// used.
constexpr int kMaxScenarioDraws = 100;
constexpr const char* kDifficultyList = "ScenarioDifficulty";

/// Residents who would be out of place in a district give way to its own, unless they are held there.
struct ResidentSwap {
    // The views own no text. The table below fills them from literals, which live as long as the
    // program; a temporary string would leave them dangling.
    std::string_view type;
    List<int> themes;
    std::string_view becomes;
    // Chunk descriptions in which the row does not apply.
    List<std::string_view> exceptIn;
};

// Searched from the top, and the first row that fits wins. A SlumsAgent in an Uptown "Zoo" is held
// back by the first row's exception, finds no other row for that theme and stays a SlumsAgent.
const List<ResidentSwap> kResidentSwaps = {
    {"SlumsAgent", {LevelTheme::Uptown, LevelTheme::MayorVillage}, "UptownAgent", {"DeportationCenter", "Zoo"}},
    {"SlumsAgent", {LevelTheme::Downtown}, "DowntownAgent", {}},
    {"DowntownAgent", {LevelTheme::Uptown, LevelTheme::MayorVillage}, "UptownAgent", {}},
    {"DowntownAgent", {LevelTheme::Industrial}, "SlumsAgent", {}},
    {"UptownAgent", {LevelTheme::Downtown}, "DowntownAgent", {}},
    {"UptownAgent", {LevelTheme::Industrial}, "SlumsAgent", {}},
    {"Hooligans",
     {LevelTheme::Uptown, LevelTheme::MayorVillage},
     "UptownAgent",
     {"DeportationCenter", "Zoo", "PoliceStation"}},
};

// Looks at the quests kept in the session's five slots as well as those on the player agents, and
// one match in either is enough.
bool someoneFreesGorillas() {
    for (int slot = 0; slot <= 4; slot++) {
        if (gc->sessionData->bigQuest[slot] == "Gorilla") {
            return true;
        }
    }
    return gc->playerAgentList.any([](Ref<Agent> player) { return player->bigQuest == "Gorilla"; });
}

/// A record that only has a chance at the harder difficulties belongs to the difficulty scenarios.
void fileUnderDifficulty(SpawnerBasic& record) {
    // Chances of 0, 40 and 70 file the record here; 10, 40 and 70 leave it alone, because it has a
    // chance at the base difficulty. Running this again on a filed record changes nothing.
    if (record.spawnChance == 0 && (record.spawnChance2 != 0 || record.spawnChance3 != 0)) {
        record.scenarioChunk = kDifficultyList;
    }
}

bool joinsScenario(Spawner& spawner, const std::string& scenario) {
    return spawner.scenarioChoice == scenario;
}

// Has a side effect: joining through a harder difficulty replaces spawnChance, which decide()
// reads after the scenarios are settled. With chances 0, 40 and 70, "ScenarioDifficulty3" joins
// the record and sets its chance to 70.
bool joinsScenario(SpawnerBasic& record, const std::string& scenario) {
    if (record.spawnChance2 != 0 && scenario == "ScenarioDifficulty2") {
        record.spawnChance = record.spawnChance2;
        return true;
    }
    if (record.spawnChance3 != 0 && scenario == "ScenarioDifficulty3") {
        record.spawnChance = record.spawnChance3;
        return true;
    }
    return record.scenarioChoice == scenario;
}

/// The level's element records by the chunk that they start in, in the order of their list: found by one walk and
/// kept while the list holds the same records. An element that shares its pick with its chunk asks for the chunk's
/// members, and walking a level's thousands of records for a few dozen took most of the time of the choice. A
/// record's chunk is set when it is made. While a pass of the build places the records, nothing adds or takes any:
/// the kept list is then compared with the level's once as the pass ends, where each question would compare all of it
/// again.
class RecordsByChunk {
public:
    // The reference stays good until the index is next rebuilt, so callers should use it at once.
    // A chunk without records gets the shared empty list.
    const std::vector<SpawnerBasic*>& of(const List<Shared<SpawnerBasic>>& records, int chunk) {
        // Outside a pass, each question compares the whole list. Inside one, the first question
        // does so and the later ones trust the result, which is why the list must hold still
        // meanwhile.
        if (!(passes_ > 0 && heldInPass_) && !sameRecords(records.items())) {
            listed_ = records.items();
            byChunk_.clear();
            for (const Shared<SpawnerBasic>& record : listed_) {
                // Raw pointers suffice because listed_ shares ownership of the same records. A
                // later change to a record's startingChunk would go unnoticed, since the
                // comparison sees which records are listed and not what they contain.
                byChunk_[record->startingChunk].push_back(record.get());
            }
        }
        heldInPass_ = passes_ > 0;
        const auto found = byChunk_.find(chunk);
        return found != byChunk_.end() ? found->second : kNone;
    }

    /// Each pass asks afresh at its first question: a floor left during its build drops its pass only as the frame
    /// ends, and the next floor's build may have opened its own by then.
    void openPass() {
        ++passes_;
        heldInPass_ = false;
    }

    /// A pass that ends early, with its floor, checks nothing.
    void closePass() {
        // When an older pass closes while a newer one is open, the count drops from 2 to 1 and the
        // flag, which belongs to the newer pass, is left alone.
        if (--passes_ == 0) {
            heldInPass_ = false;
        }
    }

    // A pass that asked nothing relied on nothing, so it counts as unchanged.
    bool unchangedInPass(const List<Shared<SpawnerBasic>>& records) const {
        return !heldInPass_ || sameRecords(records.items());
    }

private:
    // The kept copy holds the records, so the same bytes are the same records.
    static_assert(sizeof(Shared<SpawnerBasic>) == 2 * sizeof(void*));

    // Order matters as well as membership: two swapped records count as a change. The size is
    // compared first so that memcmp stays within both buffers, and empty lists skip it because
    // their data pointers may be null.
    bool sameRecords(const std::vector<Shared<SpawnerBasic>>& records) const {
        return records.size() == listed_.size() &&
               (records.empty() ||
                std::memcmp(static_cast<const void*>(records.data()), static_cast<const void*>(listed_.data()),
                            records.size() * sizeof(records[0])) == 0);
    }

    static inline const std::vector<SpawnerBasic*> kNone;
    std::vector<Shared<SpawnerBasic>> listed_;
    std::unordered_map<int, std::vector<SpawnerBasic*>> byChunk_;
    // A count and not a flag, since two passes can overlap for a while.
    int passes_ = 0;
    /// Whether the kept list has served a question of the pass opened last.
    bool heldInPass_ = false;
};

RecordsByChunk recordsByChunk;

// In the streaming world the records live with its controller; otherwise they are in the game
// controller's own list.
const List<Shared<SpawnerBasic>>& levelRecords(bool records) {
    return records && gc->streamingWorld ? gc->streamingWorldController->spawnersBasic : gc->spawnerBasicList;
}

// Makes the choice for one element and writes its effects onto the others that share a group with
// it. Flags, mustSpawn and spawnChance on the elements carry the results from one decision to the
// next, so the order in which elements are decided affects what spawns. It holds references, so
// the element, name and chunk must outlive it.
template <class Element>
class ElementChoice {
public:
    ElementChoice(Element& element, std::string& name, Chunk& chunk) : self_(element), name_(name), chunk_(chunk) {}

    // Settles the scenarios, rolls the chance, works out the type, and then either picks a name
    // for `spawn` or closes the element's groups. The scenarios come first because joining one can
    // replace the chance that the roll is compared with.
    void decide(const auto& spawn) {
        if constexpr (kIsRecord<Element>) {
            fileUnderDifficulty(self_);
        }
        if (self_.scenarioYes == kUndecided && !self_.scenarioChunk.empty()) {
            settleChunkScenario();
        }
        if (self_.scenarioYes2 == kUndecided && !self_.scenarioScene.empty()) {
            settleLevelScenario();
        }
        const bool fake = name_ == "FakeObject";
        // Rolled even when the verdict is already certain, which keeps the shared random sequence
        // in step.
        const bool passed = rng::range(0, 101) <= self_.spawnChance;
        const bool excluded = self_.scenarioYes == kNo || self_.scenarioYes2 == kNo;
        const bool closed = self_.allOrNothingYes == kNo || self_.allOrNothingYes2 == kNo;
        const bool opened = self_.allOrNothingYes == kYes || self_.allOrNothingYes2 == kYes;
        // An opened group makes up for a failed roll, but neither a lost scenario nor a closed
        // group can be made up for by a good one.
        bool spawns = (passed || opened) && !excluded && !closed && !fake;

        // Runs for elements that won't spawn too: it marks the chunk's chest as used, and the
        // check below needs the type.
        workOutType();
        // Overrides everything above, including a lost scenario or a closed group.
        if (self_.type == "Kidnapped" && !gc->loadLevel->LevelContainsMayor() && someoneFreesGorillas()) {
            self_.type = "Gorilla";
            spawns = true;
        }
        if (spawns) {
            // An element that failed its roll and also lost its scenario leaves its groups
            // undecided, for another member to settle. With a good roll, or without a lost
            // scenario, not spawning closes them.
            pickAndSpawn(spawn);
        } else if (!fake && (passed || !excluded)) {
            settleGroups(kNo, self_.allOrNothingChunk != 0, !self_.allOrNothingScene.empty());
        }
    }

private:
    static bool streamed() { return kIsRecord<Element> && gc->streamingWorld; }

    static const List<Shared<SpawnerBasic>>& records() { return levelRecords(kIsRecord<Element>); }

    /// Visits every element of the level, this one included.
    static void forEachElement(const auto& visit) {
        if constexpr (kIsRecord<Element>) {
            for (const Shared<SpawnerBasic>& record : records().items()) {
                visit(*record);
            }
        } else {
            for (int i = 0; i < gc->spawnerDic.size(); i++) {
                visit(*gc->spawnerDic.valueAt(i));
            }
        }
    }

    static void forEachWaiting(const auto& visit) {
        forEachElement([&](Element& other) {
            if (!other.spawned) {
                visit(other);
            }
        });
    }

    bool sameChunk(const Element& other) const { return other.startingChunk == self_.startingChunk; }

    /// Visits the elements of this one's chunk that have not spawned, this one included.
    void forEachWaitingInChunk(const auto& visit) const {
        if constexpr (kIsRecord<Element>) {
            // Records come from the index; Spawner components have none and are filtered from a
            // walk of the level.
            for (SpawnerBasic* other : recordsByChunk.of(records(), self_.startingChunk)) {
                if (!other->spawned) {
                    visit(*other);
                }
            }
        } else {
            forEachWaiting([&](Element& other) {
                if (sameChunk(other)) {
                    visit(other);
                }
            });
        }
    }

    // For records, some element of the chunk must name the scenario, and ones that have spawned
    // count too. For Spawner components, the chunk's node must find something by that name.
    bool chunkHasScenario(const std::string& scenario) const {
        if constexpr (kIsRecord<Element>) {
            bool found = false;
            forEachElement(
                [&](Element& other) { found = found || (sameChunk(other) && other.scenarioChoice == scenario); });
            return found;
        } else {
            return !scenario.empty() && chunk_.node()->find(scenario);
        }
    }

    std::string drawUntilInChunk(const auto& draw) const {
        std::string scenario = draw();
        for (int draws = 1; draws < kMaxScenarioDraws && !chunkHasScenario(scenario); draws++) {
            scenario = draw();
        }
        return scenario;
    }

    static std::string drawScenario(const std::string& list) { return gc->rnd->RandomSelect(list, "Scenarios", list); }

    // Takes the drawn scenario as an argument, so the draw has happened, and advanced the lists,
    // even when a forced scenario replaces it.
    static std::string unlessForced(const std::string& drawn) { return gc->scenario.empty() ? drawn : gc->scenario; }

    void settleChunkScenario() {
        const auto draw = [&] {
            return self_.scenarioChunk == kDifficultyList ? drawAndAnnounceDifficulty()
                                                          : drawScenario(self_.scenarioChunk);
        };
        if constexpr (kIsRecord<Element>) {
            // First, or the announcement would count these records into whichever difficulty is drawn.
            forEachElement(fileUnderDifficulty);
        }
        // Records draw once; Spawner components redraw until the chunk has the scenario.
        const std::string scenario = unlessForced(kIsRecord<Element> ? draw() : drawUntilInChunk(draw));
        forEachWaiting([&](Element& other) {
            // The flag goes to those waiting members that name the same scenarioChunk, this
            // element among them, and decide() then reads its own. Another chunk with the same
            // list draws for itself.
            if (other.scenarioYes == kUndecided && sameChunk(other) && other.scenarioChunk == self_.scenarioChunk) {
                other.scenarioYes = joinsScenario(other, scenario) ? kYes : kNo;
            }
        });
    }

    // The draw is checked against this element's chunk, but the verdict reaches each waiting
    // element of the level with the same scenarioScene.
    void settleLevelScenario() {
        const std::string scenario = unlessForced(drawUntilInChunk([&] { return drawScenario(self_.scenarioScene); }));
        forEachWaiting([&](Element& other) {
            if (other.scenarioYes2 == kUndecided && other.scenarioScene == self_.scenarioScene) {
                other.scenarioYes2 = joinsScenario(other, scenario) ? kYes : kNo;
            }
        });
    }

    // A chunk with a quest comes first, then a fixed chunk's set difficulty, which needs no draw,
    // then the level's list. Difficulty 3 and giveQuest 2 select from
    // "ScenarioDifficultyLevel3Quest_2".
    std::string drawDifficulty() const {
        const int difficulty = gc->loadLevel->settleDifficulty(gc->loadLevel->baseDifficulty());
        if (chunk_.giveQuest >= 1) {
            return gc->rnd->RandomSelect(fmt::format("ScenarioDifficultyLevel{}Quest_{}", difficulty, chunk_.giveQuest),
                                         "Scenarios");
        }
        if (!gc->staticChunk.empty() && !streamed()) {
            logInfo("Scenario Difficulty: {}", gc->staticChunkDifficulty);
            return fmt::format("ScenarioDifficulty{}", gc->staticChunkDifficulty);
        }
        // Records at difficulty 0 draw from the list for level 1.
        const int level = kIsRecord<Element> && difficulty == 0 ? 1 : difficulty;
        return gc->rnd->RandomSelect(fmt::format("ScenarioDifficultyLevel{}", level), "Scenarios");
    }

    /// Everything in the chunk learns the result, since loot and equipment depend on it.
    std::string drawAndAnnounceDifficulty() const {
        std::string scenario = drawDifficulty();
        // Caps the result at 3, the highest difficulty for which a record has a chance of its own.
        if (oneOf(scenario, {"ScenarioDifficulty4", "ScenarioDifficulty5"})) {
            scenario = "ScenarioDifficulty3";
        }
        const auto tell = [&](const auto& things) {
            for (const auto thing : things) {
                if (thing && thing->startingChunk() == self_.startingChunk) {
                    thing->scenarioChoice = scenario;
                }
            }
        };
        tell(gc->agentList);
        tell(gc->objectRealList);
        tell(gc->itemList);
        tell(gc->patrolPointList);
        forEachElement([&](Element& other) {
            // Elements with a scenario list of their own keep their scenarioChoice, because
            // joinsScenario compares it with the draw.
            if (sameChunk(other) && other.scenarioChunk.empty()) {
                other.scenarioChoice = scenario;
            }
        });
        return scenario;
    }

    void workOutType() {
        if (name_ == "ImportantObject") {
            // exchange returns the old value, so the chunk's first ImportantObject becomes
            // "ChestGood" and later ones "ImportantObjectNoChests". name_ is a reference, so the
            // new name stays on the element.
            name_ = std::exchange(chunk_.chestAdded, true) ? "ImportantObjectNoChests" : "ChestGood";
        }
        self_.type = typeInTheme();
        for (const ResidentSwap& swap : kResidentSwaps.items()) {
            if (swap.type == self_.type && swap.themes.contains(gc->levelTheme) &&
                !swap.exceptIn.contains(chunk_.description)) {
                self_.type = swap.becomes;
                // Stops at the first fitting row, so an element is swapped at most once.
                break;
            }
        }
    }

    // Exact names only, and the rules differ by kind: a Bartender in MayorVillage becomes a Clerk
    // as a record but not as a Spawner component.
    std::string typeInTheme() const {
        const int theme = gc->levelTheme;
        if (oneOf(name_, {"SpawnerAgent", "SpawnerFloor", "SpawnerItem", "SpawnerObject", "SpawnerPatrolPoint",
                          "SpawnerWall", "SpawnerLight"})) {
            return {};
        }
        if (name_ == "Bartender" &&
            (theme == LevelTheme::Uptown || (kIsRecord<Element> && theme == LevelTheme::MayorVillage))) {
            return "Clerk";
        }
        if (name_ == "ShadyInteriorLight" && theme == LevelTheme::Park &&
            oneOf(chunk_.description, {"Hideout", "Factory"})) {
            return "ShadyInteriorLightLevel3";
        }
        if (name_ == "HideoutAgent" && theme == LevelTheme::Industrial && chunk_.description == "Hideout") {
            return "HideoutAgentIndustrial";
        }
        return name_;
    }

    // For records, "Cop2" and "Guard2" are final names and skip the random lists, while
    // "LawWorkers" is a choice between two.
    std::string drawName() const {
        if (kIsRecord<Element> && oneOf(self_.type, {"Cop2", "Guard2"})) {
            return self_.type;
        }
        if (kIsRecord<Element> && self_.type == "LawWorkers") {
            return gc->Choose("Cop", "Cop2");
        }
        return gc->rnd->RandomSelect(self_.type, "Basic", self_.type);
    }

    /// Takes the name for the element's one-of-each groups, unless another member has it.
    bool claim(const std::string& pick) const {
        const bool inChunk = self_.oneOfEachChunk != 0;
        // Level-wide groups are ignored for records of the streaming world; chunk groups still
        // hold there.
        const bool inLevel = !self_.oneOfEachScene.empty() && !streamed();
        if (!inChunk && !inLevel) {
            return true;
        }
        List<Shared<OneOfEachTracker>>& trackers = gc->loadLevel->oneOfEachList;
        const bool taken = trackers.any([&](const Shared<OneOfEachTracker>& tracker) {
            return tracker->ObjectName == pick && ((inChunk && tracker->startingChunk == self_.startingChunk &&
                                                    tracker->chunkOOE == self_.oneOfEachChunk) ||
                                                   (inLevel && tracker->sceneOOE == self_.oneOfEachScene));
        });
        if (taken) {
            return false;
        }
        // One tracker serves both groups, so later claims can match it by chunk or by scene.
        const auto tracker = makeShared<OneOfEachTracker>();
        tracker->ObjectName = pick;
        tracker->chunkOOE = self_.oneOfEachChunk;
        tracker->sceneOOE = self_.oneOfEachScene;
        tracker->startingChunk = self_.startingChunk;
        trackers.add(tracker);
        return true;
    }

    void pickAndSpawn(const auto& spawn) {
        // A name handed over by another member is used as it stands, without a draw or a claim.
        std::string pick = self_.mustSpawn;
        bool found = !pick.empty();
        for (int picks = 0; picks < kMaxPicks && !found; picks++) {
            pick = drawName();
            found = claim(pick);
        }
        // Opens the groups before spawning, while this element still counts as waiting. This
        // happens even if no free name was found.
        settleGroups(kYes, self_.allOrNothingChunk != 0 || self_.allOrNothingYes != kUndecided,
                     !self_.allOrNothingScene.empty() || self_.allOrNothingYes2 != kUndecided);
        if (found) {
            // Comes before spawn() so that the chunk's other members have the name by the time
            // this one is made.
            shareInChunk(pick);
            spawn(pick);
        }
        shareInLevel(pick);
    }

    void shareInChunk(const std::string& pick) const {
        if (self_.multipleInChunk == 0) {
            return;
        }
        forEachWaitingInChunk([&](Element& other) {
            // The ID check leaves this element out. The type must match too, so an Object and an
            // Agent with the same group number don't exchange names.
            if (other.spawnerID != self_.spawnerID && other.multipleInChunk == self_.multipleInChunk &&
                other.spawnerType == self_.spawnerType) {
                other.mustSpawn = pick;
            }
        });
    }

    void shareInLevel(const std::string& pick) const {
        // The group is text here, and both an empty one and "0" mean none.
        if (oneOf(self_.multipleInScene, {"", "0"})) {
            return;
        }
        forEachWaiting([&](Element& other) {
            if (other.multipleInScene == self_.multipleInScene && other.spawnerType == self_.spawnerType) {
                other.mustSpawn = pick;
            }
        });
    }

    // Chunk group numbers count within one chunk, so group 1 in chunk 3 and group 1 in chunk 4 are
    // settled apart; scene groups span the level. One walk serves both, and each has its own flag.
    void settleGroups(int verdict, bool inChunk, bool inLevel) const {
        if (!inChunk && !inLevel) {
            return;
        }
        forEachWaiting([&](Element& other) {
            if (inChunk && other.allOrNothingYes == kUndecided && sameChunk(other) &&
                other.allOrNothingChunk == self_.allOrNothingChunk) {
                other.allOrNothingYes = verdict;
            }
            if (inLevel && other.allOrNothingYes2 == kUndecided && other.allOrNothingScene == self_.allOrNothingScene) {
                other.allOrNothingYes2 = verdict;
            }
        });
    }

    Element& self_;
    std::string& name_;
    Chunk& chunk_;
};

}  // namespace

// The node must sit under a Chunk, since the result of the lookup is dereferenced at once. The
// node's name is passed by reference and may be rewritten by the choice.
void Spawner::DetermineSpawnType() {
    ElementChoice(*this, node()->name, *node()->getInParent<Chunk>()).decide([&](const std::string& pick) {
        spawn(pick);
    });
    // Comes last because the choice works on this component and its node. The node goes whether or
    // not something spawned.
    destroy(node());
}

// The pass object holds no state of its own; it adds to the count in the shared index, and the
// destructor takes that away again. Copies are deleted because a copy would close a pass that it
// never opened.
RecordsPass::RecordsPass() {
    recordsByChunk.openPass();
}

RecordsPass::~RecordsPass() {
    recordsByChunk.closePass();
}

// Must be called while the pass is still open: once the last pass closes, the flag is cleared and
// the comparison would be skipped. The destructor doesn't check, so the code that runs the pass
// has to.
void RecordsPass::checkUnchanged() const {
    if (!recordsByChunk.unchangedInPass(levelRecords(true))) {
        fail("the level's element records changed while a pass placed them");
    }
}

// Unlike a Spawner, the record stays in its list after the decision, and its spawned flag is what
// takes it out of later walks over waiting elements. The picked name goes to Spawn, while
// spawnerType still selects the placer.
void BasicSpawn::DetermineSpawnType(Shared<SpawnerBasic> spawnerBasic, Ref<Chunk> startingChunkReal) {
    ElementChoice(*spawnerBasic, spawnerBasic->spawnerName, *startingChunkReal).decide([&](const std::string& pick) {
        Spawn(spawnerBasic, pick, startingChunkReal);
    });
}

}  // namespace gorvanth
