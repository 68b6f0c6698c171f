// Positions around close combat and knock-back. The server publishes a precise position for what is fighting or
// flying; a client that hit something eases it toward that position over ten steps and then hands it back to the
// network transform. A client may also drive an NPC, and the server then follows what that client reports.
#include "agents/agent.h"
#include "agents/combat.h"
#include "core/game_controller.h"
#include "items/item.h"
#include "net/network_transform.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_item.h"
#include "net/object_mult_playfield.h"

namespace gorvanth {

namespace {

constexpr int kSteps = 10;
constexpr float kShortStep = 0.02f;
constexpr float kLongStep = 0.1f;
constexpr float kControlStep = 0.1f;
constexpr float kClientPull = 0.3f;
constexpr float kServerPullWhileRamping = 0.3f;
constexpr float kServerPull = 0.1f;
constexpr float kDeadReportInterval = 0.1f;
/// What the hub keeps as the melee opponent number of an opponent that is no player; a lane reads -1 as 255.
constexpr int kOpponentNoPlayer = 255;
constexpr int kLastRunId = 10000;
constexpr int kRunIdSeed = 1;

float distance2D(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// Run ids only tell runs apart, so they come from a generator of their own. The server starts a run when a
/// client's report arrives, and a draw from the game's shared generator then would move every later number of the
/// game's rules with the network's timing.
Random& runIds() {
    static Random generator(kRunIdSeed);
    return generator;
}

}  // namespace

int ObjectMultPlayfield::drawRunId() const {
    return gc->loadComplete ? runIds().range(0, kLastRunId) : 0;
}

Vec2 ObjectMultPlayfield::blended(Vec2 current, Vec2 published) const {
    return {(static_cast<float>(lerpingA) * current.x + static_cast<float>(lerpingB) * published.x) / kSteps,
            (static_cast<float>(lerpingA) * current.y + static_cast<float>(lerpingB) * published.y) / kSteps};
}

void ObjectMultPlayfield::setNetworkTransform(bool on) {
    if (const Ref<NetworkTransform> transform = get<NetworkTransform>()) {
        transform->setEnabled(on);
    }
}

void ObjectMultPlayfield::pullToward(Vec2 target, float factor) {
    const Vec3 position = node()->position();
    node()->setPosition(lerp(position, Vec3(target, position.z), factor));
}

// Only agents and floor items have this step; the frame loop's world-object pass therefore leaves it out, and a step
// for world objects would have to be called from there again.
void ObjectMultPlayfield::UpdateObjectMultPlayfield() {
    if (!gc->multiplayerMode || !(isAgent || isItem)) {
        return;
    }
    if (gc->serverPlayer) {
        serverPositionStep();
    } else {
        clientPositionStep();
    }
}

bool ObjectMultPlayfield::wantsToPublish() const {
    if (isItem) {
        return playfieldObject->recentlyKnockedBack > 0;
    }
    bool wish = false;
    if (const Ref<Agent> opponent = agent->opponent) {
        const auto otherThanHost = [](const Ref<Agent>& controller) {
            return controller && controller != gc->playerAgent;
        };
        if (opponent->isPlayer != 0 || otherThanHost(opponent->mindControlAgent) ||
            otherThanHost(agent->mindControlAgent)) {
            wish = !agent->localPlayer;
        }
    }
    if (agent->isPlayer == 0 && agent->recentlyKnockedBack > 0) {
        wish = true;
    }
    return wish && !clientHasControl;
}

// Most things neither publish nor are driven by a client, so their position is read only when one of the two applies.
void ObjectMultPlayfield::serverPositionStep() {
    if (wantsToPublish()) {
        const Vec3 position = node()->position();
        if (isAgent) {
            oma->NetworkmultPos(position.xy());
        } else {
            objectMultItem->NetworkmultPos(position);
        }
    }
    if (!clientHasControl || !isAgent) {
        return;
    }
    const Vec3 position = node()->position();
    const float factor = agent->dead() || lerpingA <= 0 ? kServerPull : kServerPullWhileRamping;
    if (oma->mindControlled()) {
        agent->previousPositionMindControlled = position;
    }
    // A knock that this server carries out, with the numbers that the client reported, goes its whole way: the
    // client's reports come a round trip behind the body, and pulled toward them it stopped short of where the blow
    // sent it, as at a pit's edge once its bounce was over. The pull takes up again when the knock has ended.
    if (agent->bouncy) {
        return;
    }
    pullToward(blended(position.xy(), oma->multPos()), factor);
}

void ObjectMultPlayfield::clientPositionStep() {
    if (justGotKnockedBackTimer > 0) {
        justGotKnockedBackTimer -= Time::deltaTime();
        if (justGotKnockedBackTimer <= 0 && node()->activeInHierarchy()) {
            start(StartLerpingPosition(false), "StartLerpingPosition");
        }
    }
    if (!lerpingPosition) {
        return;
    }
    const Vec2 position = node()->position().xy();
    const Vec2 published = isAgent ? oma->multPos() : objectMultItem->multPos().xy();
    if (distance2D(published, position) > kLostDistance) {
        if (!(isAgent && agent->combat->clientBattle)) {
            setNetworkTransform(true);
        }
        stopRoutine("StartLerpingPosition");
        lerpingPosition = false;
        return;
    }
    pullToward(blended(position, published), kClientPull);
}

Routine ObjectMultPlayfield::StartLerpingPosition(bool shortTime) {
    if (isAgent) {
        const int opponent = oma->combatMeleeOpponentNum();
        const bool fightsHere = opponent == gc->playerAgent->playerColor() || opponent == kOpponentNoPlayer;
        if (fightsHere && !shortTime && agent->mostRecentGoalCode == goalType::Battle && !agent->dead()) {
            co_return;
        }
        if (!agent->dead()) {
            lerpingPosition = true;
        }
    }
    lerpingA = kSteps;
    lerpingB = 0;
    const int run = drawRunId();
    currentLerp = run;
    const float step = shortTime ? kShortStep : kLongStep;
    if (isAgent && agent->dead()) {
        start(DeadSetPos(), "DeadSetPos");
    }
    bool stoppedEarly = false;
    if (!(isAgent && agent->mindControlAgent && agent->mindControlAgent == gc->playerAgent)) {
        while (lerpingA > 0) {
            if (stoppingLerp.contains(run)) {
                stoppingLerp.remove(run);
                stoppedEarly = true;
                break;
            }
            --lerpingA;
            ++lerpingB;
            if (lerpingA > 0) {
                co_await seconds(step);
            }
        }
    }
    deadSetPosOn = false;
    if (stoppedEarly) {
        co_return;
    }
    lerpingPosition = false;
    const bool keepsTransformOff =
        isAgent && !agent->dead() &&
        (agent->combat->clientBattle || (agent->mindControlAgent && agent->mindControlAgent == gc->playerAgent));
    if (!keepsTransformOff) {
        setNetworkTransform(true);
    }
}

void ObjectMultPlayfield::StopLerpingPosition() {
    stoppingLerp.add(currentLerp);
}

void ObjectMultPlayfield::TempDisableNetworkTransform(Ref<PlayfieldObject> myObject) {
    if (!gc->multiplayerMode || gc->serverPlayer || (agent && agent->combat->clientBattle) || !myObject) {
        return;
    }
    const Ref<Agent> hit = myObject->playfieldObjectAgent;
    if (hit && hit->localPlayer) {
        return;
    }
    const Ref<ObjectMultPlayfield> other = myObject->objectMultPlayfield;
    if (!other) {
        return;
    }
    other->justGotKnockedBackTimer = static_cast<float>(gc->playerAgent->clientPing) / 800 + 0.3f;
    other->setNetworkTransform(false);
    other->StopLerpingPosition();
    other->lerpingPosition = false;
}

Routine ObjectMultPlayfield::DeadSetPos() {
    deadSetPosOn = true;
    float sinceReport = 0;
    while (deadSetPosOn) {
        sinceReport += Time::deltaTime();
        if (sinceReport >= kDeadReportInterval) {
            sinceReport = 0;
            reportDeadPosition();
        }
        if (!deadSetPosOn) {
            break;
        }
        co_await nextFrame();
    }
}

void ObjectMultPlayfield::reportDeadPosition() {
    if (gc->serverPlayer) {
        return;
    }
    if (agent->isPlayer == 0 || agent->localPlayer) {
        gc->playerAgent->objectMultPlayfield->CmdSetMultPos(agent->objectNetID, node()->position().xy());
        return;
    }
    deadSetPosOn = false;
    stopRoutine("StartLerpingPosition");
    logError("DeadSetPos Error: {}", describe(agent));
}

Routine ObjectMultPlayfield::GiveClientControl(Ref<Agent> myClient) {
    givingClientControl = true;
    StopGiveClientControl(true);
    logInfo("GiveClientControl: {} - {} - {} - {}", describe(agent), describe(myClient), describe(agent->opponent),
            Time::sinceSceneLoad());
    co_await until([this] { return distance2D(oma->multPos(), node()->position().xy()) <= kLostDistance; });
    givingClientControl = false;
    giveClientControlCoroutine = nullptr;
    clientHasControl = true;
    lerpingA = kSteps;
    lerpingB = 0;
    clientWithControl = myClient;
    const int run = drawRunId();
    currentLerp = run;
    while (lerpingA > 0) {
        if (stoppingGiveClientControl.contains(run)) {
            stoppingGiveClientControl.remove(run);
            co_return;
        }
        --lerpingA;
        ++lerpingB;
        if (lerpingA > 0) {
            co_await seconds(kControlStep);
        }
    }
}

void ObjectMultPlayfield::StopGiveClientControl(bool givingControl) {
    clientHasControl = false;
    stoppingGiveClientControl.add(currentLerp);
    if (!givingControl) {
        if (giveClientControlCoroutine) {
            stopRoutine(giveClientControlCoroutine);
        }
        giveClientControlCoroutine = nullptr;
    }
}

}  // namespace gorvanth
