// The player's own teleports: whether it may go, where it lands, and the next objective that it jumps to.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/widgets/player_indicator.h"
#include "input/player_control.h"
#include "level/chunk.h"
#include "level/content/level_data.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/starting_point.h"
#include "menus/menu_gui.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "tutorial/tutorial.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Reaches are compared with the plain distance between two positions, and strictly: a pursuer at
// exactly 13.44 from the player no longer counts as close.
constexpr float kHostileReach = Consts::canTeleportDistance;
constexpr float kMuggerReach = 13.44F;
constexpr float kTooCloseObject = 7;
constexpr float kPartnerFar = 13.44F;
constexpr float kExitTooClose = 6;
// Each try can go through four distance bands, so one landing search may ask the tile map up to
// 200 times before it settles for the last spot.
constexpr int kLocationTries = 50;
constexpr std::uint64_t kReservedUserId = 100000000000001ULL;
constexpr Vec2 kTutorialGenerator{47.3F, 66.2F};

const NearLocationOptions kTeleportSpot{.accountForObstacles = true, .notInside = true, .teleporting = true};
// Used when an agent jumps to another player, who may be inside a building. It differs from the
// options above only in not asking for notInside.
const NearLocationOptions kTeleportSpotInside{.accountForObstacles = true, .teleporting = true};

bool questOpen(const Quest& quest) {
    return quest.questStatus != "Done" && quest.questStatus != "Failed";
}

// The rescued agent must be employed by the player and not be away on a job. When it carries a
// quest, that quest decides, so a follower whose quest is done or failed no longer holds the
// player back.
bool beingRescuedBy(const Agent& rescued, const Agent& player) {
    const bool followsPlayer =
        rescued.employer == Ref<Agent>(const_cast<Agent*>(&player)) && rescued.mostRecentGoalCode != goalType::DoJob;
    if (rescued.rescueForQuest && followsPlayer) {
        return questOpen(*rescued.rescueForQuest);
    }
    // Without rescueForQuest, a machine that is not the server goes by the flag in oma, while the
    // server answers false.
    return !gc->serverPlayer && rescued.oma->rescuingForQuest() && followsPlayer;
}

// Each feeling named here has its own end condition, and a feeling that is not named never counts
// as cleared. The tests that look for living agents pass when there are none left.
bool levelFeelingCleared(const Agent& player) {
    const std::string& feeling = gc->levelFeeling;
    const auto noneAlive = [](auto&& test) {
        for (const Ref<Agent>& agent : gc->agentList) {
            if (test(*agent) && !agent->dead()) {
                return false;
            }
        }
        return true;
    };
    if (feeling == "Killer") {
        return noneAlive([](const Agent& agent) { return agent.agentName() == "Robot"; });
    }
    // A player with the Zombify trait passes even while zombified agents are still alive.
    if (feeling == "Zombies") {
        return noneAlive([](const Agent& agent) { return agent.zombified; }) ||
               player.statusEffects->hasTrait("Zombify");
    }
    if (feeling == "Lockdown") {
        return noneAlive([](const Agent& agent) { return agent.enforcer; });
    }
    if (feeling == "FindBombs") {
        return gc->quests->mainQuestList.empty();
    }
    return false;
}

// The relationship is read from the other agent towards the player, so the player's own feelings
// do not matter. A hateful agent blocks only while it is also busy with one of the listed goals or
// tripped; one that stands idle does not.
bool hatefulCloseBy(Agent& player) {
    for (const Ref<Agent>& other : gc->agentList) {
        if (other->dead() || other->relationships->GetRel(Ref<Agent>(&player)) != "Hateful") {
            continue;
        }
        // In the tutorial the distance is ignored, so a hateful and busy agent anywhere on the
        // level blocks the teleport.
        const bool near = distance(other->tr->position().xy(), player.tr->position().xy()) < kHostileReach ||
                          gc->levelType == "Tutorial";
        const bool busy =
            oneOf(other->mostRecentGoal, {"Battle", "Flee", "FleeDanger", "Follow", "DoJob", "NoiseReact",
                                          "WaitForDangerEnd", "Investigate", "Trip", "RobotFollow", "RobotClean"});
        if (near && (busy || other->Tripped())) {
            return true;
        }
    }
    return false;
}

// A gangMugging of 0 and a copBotAccosting of -1 mean that nobody is after the player. They are
// ruled out first, since otherwise agents without a gang would match a player without a mugging.
bool pursuerCloseBy(const Agent& player) {
    for (const Ref<Agent>& other : gc->agentList) {
        const bool pursuer = (player.gangMugging != 0 && other->gang == player.gangMugging) ||
                             (player.copBotAccosting != -1 && other->agentID == player.copBotAccosting);
        if (pursuer && distance(other->curPosition, player.curPosition) < kMuggerReach) {
            return true;
        }
    }
    return false;
}

bool livingCopBot() {
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->copBot && !agent->dead()) {
            return true;
        }
    }
    return false;
}

/// The level's own reasons against teleporting, first match first; "Yes" when there is none. `said` is the line
/// that goes with the refusal, empty for none.
std::string levelRefusal(Agent& player, std::string& said) {
    // The trait lifts each reason in this function but the last: a hateful agent close by still
    // refuses.
    const bool anytime = player.statusEffects->hasTrait("TeleportAnytime");
    // The one branch where the spoken key and the returned key differ, so callers must not take
    // the answer for the line to say.
    if (player.bigQuest == "Hacker" && player.objectMult->bigQuestObjectCount() >= 1 && !anytime && livingCopBot()) {
        said = "CantTeleportDangerousLevel";
        return "CantTeleportDangerousLevel2";
    }
    std::string answer = "Yes";
    // The chain stops at its first match: a player who is indoors during a lockdown is told about
    // being indoors, not about the lockdown.
    if (!gc->levelFeeling.empty() && !levelFeelingCleared(player) && !anytime) {
        answer = "CantTeleportDangerousLevel";
    } else if (gc->tileInfo->IsIndoors(player.tr->position().xy(), false) && !anytime) {
        answer = "CantTeleportIndoors";
    } else if (gc->lockdown && !anytime) {
        answer = "CantTeleportLockdown";
    } else if (gc->loadLevel->LevelContainsMayor() && !anytime) {
        answer = "CantTeleportMayor";
    } else if (hatefulCloseBy(player)) {
        answer = "CantTeleportHatefulClose";
    }
    said = answer == "Yes" ? "" : answer;
    return answer;
}

// For refusals that concern the destination, found after CanTeleport has already passed and so has
// said nothing itself.
void refuse(Agent& agent, std::string key) {
    gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "CantDo");
    agent.SayDialogue(std::move(key));
}

// A partner in the middle of a teleport is aimed at by its recorded landing place rather than by
// where it stands now. With requireLocation, a zero location counts as not recorded and the
// current position is used.
Vec2 pointOf(const Agent& partner, bool requireLocation) {
    if (partner.teleporting && (!requireLocation || partner.lastTeleportedLocation != Vec2())) {
        return partner.lastTeleportedLocation;
    }
    return partner.tr->position().xy();
}

}  // namespace

// Returns "Yes" or the key of the refusal, so callers compare with "Yes". The checks up to the
// rescue overwrite one another and the later one wins: a dead player with a rescued follower gets
// "CantTeleportRescuing". The level's reasons are asked only when nothing has refused yet.
std::string Agent::CanTeleport(bool sayDialogue) {
    std::string answer = "Yes";
    std::string line;  // what the agent says with the refusal, if anything
    // The key is copied into the line before it is moved into the answer; the other way round the
    // line would read a moved-from string.
    const auto setAnswer = [&](std::string key, bool said) {
        line = said ? key : std::string();
        answer = std::move(key);
    };
    if (statusEffects->hasTrait("CantTeleport") && !oma->superSpecialAbility()) {
        setAnswer("CantTeleportTrait", false);
    }
    const Ref<PlayerControl> control = gc->playerControl;
    // Player numbers count from 1 and these arrays from 0, so player 1 reads entry 0. The method
    // therefore expects a player: an isPlayer of 0 would give index -1.
    const int index = isPlayer - 1;
    if (dead() || FellInHole() || (gc->menuGUI && gc->menuGUI->onMenu) ||
        control->cantPressGameplayButtonsP[index] != 0 || control->cantPressGameplayButtonsPB[index] != 0) {
        setAnswer("CantTeleportWhileIncapacitated", false);
    }
    if (gc->customLevel && gc->loadLevel->customLevel && gc->loadLevel->customLevel->allowTeleport) {
        setAnswer("CantTeleportCustom", true);
    }
    if (!statusEffects->hasTrait("TeleportAnytime")) {
        for (const Ref<Agent>& other : gc->agentList) {
            if (beingRescuedBy(*other, *this)) {
                setAnswer("CantTeleportRescuing", true);
                break;
            }
        }
    }
    // Ghosts skip the level's reasons altogether.
    if (answer == "Yes" && !ghost) {
        std::string said;
        const std::string refusal = levelRefusal(*this, said);
        if (refusal != "Yes") {
            answer = refusal;
            line = said;
        }
    }
    // Runs last and replaces an earlier answer. It also holds for ghosts and for players with
    // TeleportAnytime, whom other checks let through.
    if (pursuerCloseBy(*this)) {
        setAnswer("CantTeleportHatefulClose", true);
    }
    if (answer != "Yes" && sayDialogue) {
        // The trait and the incapacitated refusals leave the line empty, so they give the sound
        // without words.
        if (!line.empty()) {
            SayDialogue(line);
        }
        gc->audioHandler->Play(this, "CantDo");
    }
    return answer;
}

std::string Agent::CanTeleportToObject(Ref<PlayfieldObject> myObject, bool sayDialogue) {
    // Without an object there is nothing to measure, and the answer is no objection.
    if (!myObject) {
        return "Yes";
    }
    std::string answer = "Yes";
    if (myObject == Ref<PlayfieldObject>(this)) {
        answer = "CantTeleportToSelf";
    } else if (distance(myObject->tr->position().xy(), tr->position().xy()) < kTooCloseObject) {
        answer = "CantTeleportTooCloseObject";
    }
    if (answer != "Yes" && sayDialogue) {
        SayDialogue(answer);
    }
    // Tested after the line is spoken, so a ghost as target refuses with the sound alone, unless
    // one of the reasons above has already spoken.
    if (myObject->playfieldObjectType == "Agent" && myObject->playfieldObjectAgent &&
        myObject->playfieldObjectAgent->ghost) {
        answer = "CantTeleportGhost";
    }
    if (answer != "Yes" && sayDialogue) {
        gc->audioHandler->Play(this, "CantDo");
    }
    return answer;
}

// Looks for a landing spot around a point, nearest band first. An empty direction takes the first
// result; "S" and "N" ask for a spot below or above the point and search again until one fits.
Vec2 Agent::FindTeleportLocation(Vec3 myLocation, std::string myDir) {
    const Vec2 around = myLocation.xy();
    constexpr std::pair<float, float> kBands[] = {{0.32F, 3}, {3, 7}, {7, 11}, {11, 15}};
    Vec2 spot = around;
    for (int attempt = 0; attempt < kLocationTries; ++attempt) {
        for (const auto& [near, far] : kBands) {
            spot = gc->tileInfo->FindLocationNearLocation(around, {}, near, far, kTeleportSpot);
            // A result equal to the centre is read as nothing found in this band, so the next
            // wider one is tried.
            if (spot.x != around.x || spot.y != around.y) {
                break;
            }
        }
        // For a centre of (10, 10), "S" accepts (11, 8.5) but not (12.5, 8), which is too far to
        // the side, nor (10, 9.5), which is not far enough down.
        const bool alongside = std::abs(spot.x - around.x) < 2;
        if (myDir.empty() || (myDir == "S" && alongside && spot.y < around.y - 1) ||
            (myDir == "N" && alongside && spot.y > around.y + 1)) {
            return spot;
        }
    }
    // After the last try the latest spot is returned even though it misses the wanted direction,
    // and it may be the centre itself.
    return spot;
}

// Gives the outside door of the chunk that lies nearest to the position, or the position itself
// when the chunk has no such door. Callers can use the result without a test.
Vec2 Agent::FindClosestDoor(int chunkID, Vec2 position) {
    if (gc->levelType == "Tutorial") {
        return position;
    }
    Ref<ObjectReal> closest;
    float best = 0;
    // The list that includes destroyed objects is used so that a broken door still marks the way
    // in.
    for (const Ref<ObjectReal>& object : gc->objectRealListWithDestroyed) {
        const Ref<Door> door = object->get<Door>();
        if (object->objectName() != "Door" || object->startingChunk() != chunkID || !door || !door->outsideDoor) {
            continue;
        }
        const float away = distance(object->tr->position().xy(), position);
        if (!closest || away < best) {
            best = away;
            closest = object;
        }
    }
    return closest ? closest->tr->position().xy() : position;
}

// The player, then a partner who will be carried along, then the target must all pass before a
// spot is searched for. Each check speaks its own refusal, so this method just returns.
void Agent::TeleportToObject(Ref<PlayfieldObject> myObject) {
    if (CanTeleport(true) != "Yes") {
        return;
    }
    // With a full shared screen the partner is carried along at the end, so it has to be allowed
    // to teleport too.
    if (gc->coopMode && gc->splitScreenMode == "Full") {
        const Ref<Agent> partner = isPlayer == 2 ? gc->playerAgent : gc->playerAgent2;
        if (partner && partner->CanTeleport(true) != "Yes") {
            return;
        }
    }
    if (CanTeleportToObject(myObject, true) != "Yes") {
        return;
    }
    const Ref<ObjectReal> object = myObject->playfieldObjectReal;
    // An object's starting position is preferred to its present one; a zero starting position
    // counts as none.
    Vec2 target =
        object && object->startingPosition() != Vec2() ? object->startingPosition() : myObject->tr->position().xy();
    std::string direction;
    // The player lands above the starting point and below the exit point. Other targets take a
    // spot on any side.
    if (object && object == Ref<ObjectReal>(gc->startingPoint)) {
        direction = "N";
    } else if (object && object == Ref<ObjectReal>(gc->exitPoint)) {
        direction = "S";
    }
    // An indoor target is swapped for the nearest outside door of its chunk, so the search starts
    // from the entrance. Without tile data the chunk is taken as 0.
    if (gc->tileInfo->IsIndoors(target)) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(target);
        target = FindClosestDoor(tile ? tile->chunkID : 0, target);
    }
    Vec2 spot = FindTeleportLocation(Vec3(target), direction);
    if (gc->levelType != "Tutorial") {
        // In these cases a fixed offset from the object replaces the searched spot: 0.96 above the
        // starting point, or 0.96 below the machine in a mayor's chunk.
        const bool themedStart = gc->levelTheme == 5 && (!gc->customLevel || gc->customRandomLevel);
        if (themedStart && object && object == Ref<ObjectReal>(gc->startingPoint)) {
            spot = object->tr->position().xy() + Vec2(0, 0.96F);
        } else if (object && object->objectName() == "PawnShopMachine" && object->startingChunkReal &&
                   object->startingChunkReal->node()->name.find("MayorChunkStart") != std::string::npos) {
            spot = object->tr->position().xy() - Vec2(0, 0.96F);
        }
    } else if (object && object->objectName() == "Generator") {
        spot = kTutorialGenerator;
    }
    Teleport(Vec3(spot), true, false);
    if (gc->localCoop()) {
        TeleportMultiple(spot);
    }
}

// Brings the other local players to within 0.32 to 1.28 of the landing spot. They come along when
// all share one full screen, and ghosts come along in split screen as well.
void Agent::TeleportMultiple(Vec2 position) {
    const auto carry = [&](const Ref<Agent>& player) {
        const Vec2 spot = gc->tileInfo->FindLocationNearLocation(position, {}, 0.32F, 1.28F, kTeleportSpot);
        player->Teleport(Vec3(spot), true, false);
    };
    if (gc->coopMode) {
        const Ref<Agent> partner = isPlayer == 2 ? gc->playerAgent : gc->playerAgent2;
        if (partner && (gc->splitScreenMode == "Full" || partner->ghost)) {
            carry(partner);
        }
        // Two-player games end here, so the four-player loop cannot carry the partner a second
        // time.
        return;
    }
    if (gc->fourPlayerMode) {
        for (const Ref<Agent>& player : gc->playerAgentList) {
            if (player != Ref<Agent>(this) && (gc->splitScreenModeFourPlayer == "Full" || player->ghost)) {
                carry(player);
            }
        }
    }
}

// Tries the destinations in order: an online ghost goes to a player, local partners come next, and
// only then the quests and the exit. TeleportToNextObjective calls this again when a quest is too
// close, so the checks are repeated on each retry.
void Agent::TeleportToObjective() {
    if (gc->levelType == "HomeBase" || CanTeleport(true) != "Yes") {
        return;
    }
    if (gc->multiplayerMode && ghost) {
        TeleportGhostToPlayer();
        return;
    }
    if (gc->coopMode || (gc->fourPlayerMode && gc->splitScreenModeFourPlayer == "Split")) {
        if (TeleportToPartner()) {
            return;
        }
    }
    if (gc->localCoop() && playerIndicator) {
        playerIndicator->tr->setPosition(tr->position() + Vec3(0, 0.64F, 0));
    }
    TeleportToNextObjective();
}

// Makes this quest the next stop of the objective teleport. A quest that is not in the main list
// changes nothing.
void Agent::SetTeleportQuest(Shared<Quest> quest) {
    const int index = gc->quests->mainQuestList.indexOf(quest);
    if (index < 0) {
        return;
    }
    teleportQuestNum = index;
    if (quest->hasQuestGiver) {
        // TeleportToNextObjective flips this flag before reading it, so true here becomes false
        // there and the next jump goes to the quest instead of the exit.
        teleportToOptionalQuest = true;
    }
}

void Agent::ResetTeleportQuest() {
    teleportQuestNum = 0;
}

/// An online ghost jumps to the first living player far enough away.
void Agent::TeleportGhostToPlayer() {
    const Vec2 here = tr->position().xy();
    // Returns the first player in the list who is far enough away, not the nearest. The first pass
    // wants a living player, and the second accepts a dead one or a ghost.
    const auto pick = [&](bool mustBeAlive) {
        for (const Ref<Agent>& player : gc->playerAgentList) {
            if (player == Ref<Agent>(this) || player->steamID == kReservedUserId ||
                distance(player->tr->position().xy(), here) <= kPartnerFar) {
                continue;
            }
            if (!mustBeAlive || (!player->dead() && !player->ghost)) {
                return player;
            }
        }
        return Ref<Agent>();
    };
    Ref<Agent> partner = pick(true);
    if (!partner) {
        partner = pick(false);
    }
    if (!partner) {
        refuse(*this, "CantTeleportTooCloseObject");
        return;
    }
    const Vec2 point = partner->teleporting ? partner->lastTeleportedLocation : partner->tr->position().xy();
    // The distance is tested again because the point may be the partner's landing place, which can
    // be close even when the partner's position was far.
    if (distance(point, here) <= kPartnerFar) {
        refuse(*this, "CantTeleportTooCloseObject");
        return;
    }
    Teleport(Vec3(gc->tileInfo->FindLocationNearLocation(point, {}, 0.32F, 1.28F, kTeleportSpotInside)), true, false);
    teleportFailTries = 0;
}

/// Local partners first: a ghost goes to its partner, and a split screen keeps the players together. True when the
/// objective teleport ends here.
bool Agent::TeleportToPartner() {
    const Vec2 here = tr->position().xy();
    for (const Ref<Agent>& partner : gc->playerAgentList) {
        if (partner == Ref<Agent>(this)) {
            continue;
        }
        // A ghost is settled by the first other player in the list: it jumps there or is refused,
        // and either way the objective teleport ends.
        if (ghost) {
            const Vec2 point = pointOf(*partner, false);
            if (distance(point, here) > 2) {
                Teleport(Vec3(gc->tileInfo->FindLocationNearLocation(point, {}, 0.32F, 1.28F, kTeleportSpotInside)),
                         true, true);
                teleportFailTries = 0;
            } else {
                refuse(*this, "CantTeleportTooCloseObject");
            }
            return true;
        }
        // Dead and ghost partners are passed over, unless they are in the middle of a teleport and
        // so have a place to join.
        if ((partner->dead() || partner->ghost) && !partner->teleporting) {
            continue;
        }
        const Vec2 point = pointOf(*partner, true);
        const bool far = distance(point, here) > kPartnerFar;
        // "FullAndSplit" joins the partner at any distance, while "Split" does so only beyond
        // 13.44; closer than that the player goes on to the objectives.
        if ((gc->splitScreen && gc->splitScreenMode == "FullAndSplit") ||
            (gc->splitScreen && gc->splitScreenMode == "Split" && gc->localCoop() && far)) {
            Teleport(Vec3(gc->tileInfo->FindLocationNearLocation(point, partner, 0.32F, 1.28F, kTeleportSpotInside)),
                     true, false);
            teleportFailTries = 0;
            return true;
        }
        if ((gc->coopMode && gc->splitScreenMode == "Full") ||
            (gc->fourPlayerMode && gc->splitScreenModeFourPlayer == "Full")) {
            // A partner who may not teleport stops the whole jump, since everyone on a full screen
            // moves together. Returning true ends it without moving anyone.
            if (partner->CanTeleport(true) != "Yes") {
                return true;
            }
        }
    }
    return false;
}

// Picks the next open quest in turn, works out where it leads and teleports there, or to the exit
// when that is due. The flags set on the way decide at the end between a retry, a refusal and
// carrying the other players along.
void Agent::TeleportToNextObjective() {
    const List<Shared<Quest>>& quests = gc->quests->mainQuestList;
    bool openWithoutGiver = false;
    for (const Shared<Quest>& quest : quests) {
        // While a quest without a giver is still open, the exit is not offered.
        openWithoutGiver = openWithoutGiver || (!quest->hasQuestGiver && questOpen(*quest));
    }
    Shared<Quest> chosen;
    const int count = quests.size();
    for (int step = 0; step < count && !chosen; ++step) {
        if (teleportQuestNum >= count || teleportQuestNum < 0) {
            teleportQuestNum = 0;
        }
        const Shared<Quest> quest = quests[teleportQuestNum];
        // The number moves on even past quests that are skipped, so the next call starts after the
        // last one looked at. With three quests, 2 is followed by 0.
        teleportQuestNum = (teleportQuestNum + 1) % count;
        if (quest->discovered && questOpen(*quest)) {
            chosen = quest;
        }
    }

    Vec2 spot;
    bool teleported = false;
    bool tooClose = false;
    bool noDiscoveries = false;
    bool toExit = false;
    if (!chosen) {
        noDiscoveries = openWithoutGiver;
        toExit = !openWithoutGiver;
    } else if (chosen->chosenChunk) {
        const float radius = chosen->chosenChunk->shape == 6 ? 11.0F : 7.0F;
        // With only quests from givers left, successive calls take turns between the exit and a
        // quest.
        if (!openWithoutGiver) {
            teleportToOptionalQuest = !teleportToOptionalQuest;
            toExit = teleportToOptionalQuest;
        }
        if (!toExit) {
            Vec2 target;
            // A giver is the destination while there is a quest to accept or a finished one to
            // hand in. Otherwise the player goes to the quest's chunk.
            const bool toGiver = chosen->hasQuestGiver && chosen->questGiver &&
                                 (chosen->questStatus == "NotAccepted" || chosen->questStatus == "Completed");
            if (toGiver) {
                target = chosen->questGiver->tr->position().xy();
                // Too close means nearer than 14 for a chunk of shape 6 and nearer than 10 for the
                // others.
                tooClose = distance(target, tr->position().xy()) < radius + 3;
                if (!tooClose && gc->tileInfo->IsIndoors(target)) {
                    const Shared<TileData> tile = gc->tileInfo->GetTileData(target);
                    target = FindClosestDoor(tile ? tile->chunkID : 0, target);
                }
            } else {
                const Vec2 chunkAt = chosen->chosenChunk->node()->position().xy();
                tooClose = distance(chunkAt, tr->position().xy()) < radius + 3;
                target = FindClosestDoor(chosen->chosenChunkID, chunkAt);
            }
            if (!tooClose) {
                lastTeleportedQuest = chosen;
                spot = FindTeleportLocation(Vec3(target), "");
                lastTeleportedLocation = spot;
                Teleport(Vec3(spot), true, false);
                teleported = true;
            }
        }
    } else if (gc->loadLevel->LevelContainsMayor() && chosen->questTarget1) {
        // On a level with the mayor, a quest without a chunk leads to its target, and here there
        // is no test for being too close.
        lastTeleportedQuest = chosen;
        Vec2 target = chosen->questTarget1->tr->position().xy();
        if (gc->tileInfo->IsIndoors(target)) {
            const Shared<TileData> tile = gc->tileInfo->GetTileData(target);
            target = FindClosestDoor(tile ? tile->chunkID : 0, target);
        }
        spot = FindTeleportLocation(Vec3(target), "");
        lastTeleportedLocation = spot;
        Teleport(Vec3(spot), true, false);
        teleported = true;
    } else {
        noDiscoveries = true;
    }

    if (toExit && !tooClose) {
        if (gc->levelType == "Tutorial" || gc->levelType == "HomeBase" || !gc->exitPoint) {
            noDiscoveries = true;
        } else if (distance(gc->exitPoint->tr->position().xy(), tr->position().xy()) < kExitTooClose) {
            tooClose = true;
        } else {
            lastTeleportedQuest = nullptr;
            spot = FindTeleportLocation(gc->exitPoint->tr->position(), "S");
            lastTeleportedLocation = spot;
            Teleport(Vec3(spot), true, false);
            teleported = true;
        }
    }
    if (tooClose) {
        // A quest that is too close is skipped by starting over with the next one. The counter
        // limits this: with two quests, both too close, the third pass resets it and refuses.
        if (!quests.empty() && teleportFailTries < quests.size()) {
            teleportFailTries += 1;
            TeleportToObjective();
        } else {
            teleportFailTries = 0;
            refuse(*this, "CantTeleportTooCloseObject");
        }
        return;
    }

    teleportFailTries = 0;
    if (gc->levelType == "Tutorial") {
        if (oneOf(gc->tutorial->tutorialPart, {"QuickTeleport", "CompleteMission"}) && GeneratorFarAway()) {
            Teleport(Vec3(kTutorialGenerator), false, false);
        } else {
            gc->audioHandler->Play(this, "CantDo");
        }
        return;
    }
    if (noDiscoveries) {
        refuse(*this, "CantTeleportNoDiscoveries");
        return;
    }
    // The others are carried only after a real jump, as the spot stays zero when no destination
    // was reached.
    if (teleported && gc->localCoop() && spot != Vec2()) {
        TeleportMultiple(spot);
    }
}

bool Agent::GeneratorFarAway() const {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() == "Generator" && distance(object->tr->position().xy(), tr->position().xy()) > 8) {
            return true;
        }
    }
    return false;
}

}  // namespace gorvanth
