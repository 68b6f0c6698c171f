// Places one of a chunk's own people.
#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "core/session_data_big.h"
#include "engine/tiles/tile_map.h"
#include "level/chunk.h"
#include "level/content/spawner_basic.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/spawners/basic_agent.h"
#include "level/spawners/element.h"
#include "level/spawners/spawner_agent.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "menus/characters/save_character_data.h"
#include "net/network_server.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Percent chance of switching sides once a rival is found in the same chunk.
constexpr int kJoinRivalGangChance = 66;
constexpr int kMaxDealers = 2;
constexpr int kNeutralOnNetwork = 4;
/// How many tiles ahead someone likes to see.
constexpr int kClearView = 2;

// Degrees counterclockwise from east. The keys also tell drawFacing which strings are already a
// single direction.
const Map<std::string, int> kFacingAngles = {{"N", 90}, {"S", 270}, {"E", 0}, {"W", 180}};

bool isGangMember(std::string_view name) {
    return name == "Gangbanger" || name == "GangbangerB";
}

/// In the home base every peer has its own people.
bool placesAgents() {
    return gc->serverPlayer || gc->levelType == "HomeBase";
}

// Only the Bouncer may stand on dangerous ground; holes and tracks refuse everyone, the Bouncer
// included.
bool groundHolds(std::string_view name, Vec2 position) {
    const Shared<TileData> tile = gc->tileInfo->GetTileData(position);
    return !(tile->dangerousToWalk && name != "Bouncer") && !tile->hole && !tile->tracks;
}

// With one gang banned the other is returned whatever came in; with both banned a civilian is
// drawn, and a drawn DrugDealer still has to pass the dealer limit in adjustName.
std::string gangAllowedByChallenges(std::string gang) {
    const bool noFirst = gc->hasChallenge("NoGangbangers");
    const bool noSecond = gc->hasChallenge("NoGangbangersB");
    if (noFirst && noSecond) {
        return gc->Choose("Hobo", "DrugDealer", "Thief");
    }
    if (noFirst || noSecond) {
        return noFirst ? "GangbangerB" : "Gangbanger";
    }
    return gang;
}

/// The letters of the sides that are free of walls for so many tiles.
std::string openSides(Vec2 position, int tiles) {
    // Letters are gathered in the order N, S, E, W, which is the spelling drawFacing recognises:
    // open north, south and east gives "NSE". Walls on every side give an empty string.
    std::string sides;
    for (const char* side : {"N", "S", "E", "W"}) {
        bool open = true;
        for (int i = 1; i <= tiles; i++) {
            const Vec2 probe = position + tileToward(side) * static_cast<float>(i);
            open = open && gc->tileInfo->GetTileData(probe)->wallMaterial == wallMaterialType::None;
        }
        if (open) {
            sides += side;
        }
    }
    return sides;
}

// A single letter is kept, a known combination yields one of its letters, and anything else, the
// empty string included, draws from all four.
std::string drawFacing(const std::string& letters) {
    if (kFacingAngles.contains(letters)) {
        return letters;
    }
    const bool known = oneOf(letters, {"NS", "NE", "NW", "SE", "SW", "EW", "NSE", "NSW", "NEW", "SEW"});
    const std::string choices = known ? letters : "NSEW";
    return choices.substr(rng::range(0, static_cast<int>(choices.size())), 1);
}

void announceAgent(Ref<Agent> agent) {
    const Ref<ObjectMult> hub = agent->objectMult;
    const Array<bool, 3> alreadySet{hub->didSetRelPlayer2, hub->didSetRelPlayer3, hub->didSetRelPlayer4};
    for (int i = 0; i < alreadySet.size(); i++) {
        if (!alreadySet[i]) {
            // Index 0 stands for player 2, hence the offset. Relations already set are left as
            // they are.
            hub->SetRelPlayer(i + 2, kNeutralOnNetwork);
        }
    }
    if (gc->levelType != "HomeBase") {
        NetworkServer::Spawn(agent->node());
    }
}

// Carries one placement from name to finished agent. It works for live spawners and for stored
// records, with kIsRecord choosing the differences at compile time. It keeps a reference to the
// element, which must outlive it.
template <class Element>
class AgentPlacement {
public:
    AgentPlacement(Element& element, std::string name, const ElementSite& site, Ref<TileMap> walls)
        : element_(element), name_(std::move(name)), site_(site), walls_(walls) {}

    void place() {
        if (!groundHolds(name_, site_.position)) {
            return;
        }
        if constexpr (kIsRecord<Element>) {
            findCustomCharacter();
        }
        // The name must be final before create, which uses it for the pool request and the node
        // name.
        adjustName();
        create();
        setUp();
        // Probing happens only when the element brings no direction of its own.
        if (element_.direction.empty() && !lookAround()) {
            dropOutOfBounds();
            return;
        }
        face();
        // The flag is cleared as it is read, so RecycleStart runs once per reuse, after the agent
        // has its data and facing.
        if (std::exchange(agent_->recyclingAgent, false)) {
            agent_->RecycleStart();
        }
        if (gc->multiplayerMode) {
            announceAgent(agent_);
        }
    }

private:
    // A match turns the name into "Custom", which none of the replacements in adjustName touch.
    // Without a match character_ stays empty.
    void findCustomCharacter() {
        for (const Shared<SaveCharacterData>& character : site_.chunk->customCharacterList) {
            if (character && character->characterName == name_) {
                character_ = character;
                name_ = "Custom";
            }
        }
    }

    // The order matters because each step sees the previous result: a CopB becomes Cop2, then
    // perhaps Gangbanger, then with both gangs banned perhaps DrugDealer, and finally Hobo if
    // there are too many dealers. User-made chunks skip only the local gang and dealer limits.
    void adjustName() {
        const bool userMade = site_.chunk->userCreated;
        if (isGangMember(name_) && !userMade) {
            mostlyJoinLocalGang();
        } else if (name_ == "CopB" || (name_ == "Cop" && onlySupercops())) {
            name_ = "Cop2";
        }
        if (name_ == "Cop2" && gc->loadLevel->replaceCopWithGangbanger) {
            name_ = "Gangbanger";
        }
        if (isGangMember(name_)) {
            name_ = gangAllowedByChallenges(name_);
        }
        if (name_ == "DrugDealer" && !userMade && isDealerTooMany()) {
            name_ = "Hobo";
        }
        // Guards are upgraded from level 10, or from level 7 in a quick game.
        if (name_ == "Guard" && gc->sessionDataBig->curLevelEndless > (gc->hasChallenge("QuickGame") ? 6 : 9)) {
            name_ = "Guard2";
        }
    }

    static bool onlySupercops() {
        return oneOf(gc->levelTheme, {LevelTheme::Uptown, LevelTheme::MayorVillage}) ||
               gc->hasChallenge("SupercopsReplaceCops");
    }

    // Compares with agents already in the list, so those placed earlier in a chunk sway those who
    // follow.
    void mostlyJoinLocalGang() {
        const std::string rival = name_ == "Gangbanger" ? "GangbangerB" : "Gangbanger";
        const bool rivalHere = gc->agentList.any([&](Ref<Agent> other) {
            return other->agentName() == rival && other->startingChunk() == element_.startingChunk;
        });
        if (rivalHere && gc->percentChance(kJoinRivalGangChance)) {
            name_ = rival;
        }
    }

    // The agent being placed is not created yet, so with two dealers present the third is refused,
    // unless it belongs to an owned DrugDen.
    bool isDealerTooMany() const {
        const int dealers = gc->agentList.count(
            [](Ref<Agent> other) { return other->isPlayer == 0 && other->agentName() == "DrugDealer"; });
        const bool runsDen = element_.ownerID != 0 && site_.chunk->description == "DrugDen";
        return dealers >= kMaxDealers && !runsDen;
    }

    void create() {
        const Ref<Node> node =
            gc->agentPools ? gc->poolsScene->SpawnAgent(name_, position_)
                           : instantiate(gc->loadLevel->agentPrefab, {.position = Vec3(position_), .rotation = 0});
        agent_ = node->get<Agent>();
        node->name = fmt::format("{} ({})", name_, agent_->UID);
    }

    void setUp() const {
        agent_->setAgentName(name_);
        agent_->setObjectName(name_);
        if (kIsRecord<Element> && name_ == "Custom") {
            agent_->customCharacterData = character_;
        }
        agent_->mult_NotPlayer = false;
        // An ownerID of 0 counts as unset and falls back to ownedByID.
        agent_->ownerID = element_.ownerID != 0 ? element_.ownerID : element_.ownedByID;
        agent_->SetDefaultGoal(element_.defaultGoal);
        agent_->patrolNum = element_.patrolNum;
        stampOrigin(*agent_, element_.startingChunk, site_.chunk, position_);
        agent_->curChunk = element_.startingChunk;
        if constexpr (kIsRecord<Element>) {
            agent_->originalPosReal = position_;
        }
        agent_->scenarioChoice = element_.scenarioChoice;
        copyExtraVars(element_, *agent_);
        agent_->oma->setModProtectsProperty(element_.protectsProperty);
        agent_->spawnedInChunk = true;
        agent_->SetTraversable("Normal");
        if (gc->scaledDown) {
            agent_->node()->setLocalScale(kScaledDownSize);
        }
    }

    /// Notes the ways worth facing. False too near the edge of the level.
    bool lookAround() {
        element_.skipRotations = true;
        const Vec2i tile = walls_->cellAt(position_);
        // Both kinds are checked against the far edges, but only live spawners against the near
        // ones: a tile at x = 1 is refused because 1 < 2.
        if (!clearOfFarEdges(*walls_, position_) || (!kIsRecord<Element> && std::min(tile.x, tile.y) < kClearView)) {
            return false;
        }
        // Two clear tiles are preferred; one is accepted if no side offers two. The result is
        // written to the element, so a record keeps it for a later placement.
        element_.direction = openSides(position_, kClearView);
        if (element_.direction.empty()) {
            element_.direction = openSides(position_, 1);
        }
        return true;
    }

    void dropOutOfBounds() const {
        logError("{} out of bounds in {}", describe(agent_), describe(site_.chunk));
        if constexpr (!kIsRecord<Element>) {
            logError("DESTROY2");
        }
        agent_->DestroyMe(true);
    }

    void face() const {
        const std::string facing =
            directionInLevel(drawFacing(element_.direction), element_.skipRotations, *site_.chunk);
        // A dead agent from a record keeps its present rotation in a streaming world.
        if (kIsRecord<Element> && gc->streamingWorld && agent_->dead()) {
            return;
        }
        agent_->startingDir = facing;
        agent_->movement->RotateToAngleTransform(static_cast<float>(kFacingAngles[facing]));
        agent_->startingAngle = kFacingAngles[facing];
    }

    Element& element_;
    std::string name_;
    ElementSite site_;
    Ref<TileMap> walls_;
    // Initialised from site_, which must therefore stay declared above it.
    Vec2 position_ = kIsRecord<Element> ? streamingShifted(site_.position) : site_.position;
    Shared<SaveCharacterData> character_;
    Ref<Agent> agent_;
};

}  // namespace

void SpawnerAgent::onCreate() {
    Spawner::onCreate();
    spawnerType = "Agent";
    if (!placesAgents()) {
        standDown();
    }
}

// The node is destroyed last because the placement refers to this spawner. It goes even if the
// ground refused the agent.
void SpawnerAgent::spawn(std::string agentName) {
    AgentPlacement(*this, std::move(agentName), ElementSite::ofSpawner(this), gc->tileInfo->tilemapWalls).place();
    spawned = true;
    destroy(node());
}

// Outside streaming worlds Spawn relies on the walls stored here, so this has to run first.
void BasicAgent::GetInfo() {
    tilemapWalls = gc->tileInfo->tilemapWalls;
}

void BasicAgent::Spawn(Shared<SpawnerBasic> spawner, std::string agentName, Vec2 myPos, Vec2 myScale,
                       Ref<Chunk> startingChunkReal) {
    if (placesAgents()) {
        if (gc->streamingWorld) {
            tilemapWalls = gc->streamingWorldController->curStreamingTilemaps->tilemapWalls;
        }
        AgentPlacement(*spawner, std::move(agentName), ElementSite::ofRecord(this, myPos, myScale, startingChunkReal),
                       tilemapWalls)
            .place();
    }
    // Set even when this peer places nobody or the ground refuses.
    spawner->spawned = true;
}

}  // namespace gorvanth
