// The riot: a crowd from the slums, and everyone out in the street turning on everyone else.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "effects/status_effects.h"
#include "hud/quests/quest_marker.h"
#include "level/level_feelings.h"
#include "level/population/scatter.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr int kRioters = 35;
constexpr float kRiotersAwayFromPlayer = 20;
/// Tries for each rioter's spot; the last one drawn is used when none is far enough.
constexpr int kRioterSpotTries = 300;
/// Draws for the rioter's type before the slums' first-choice type is taken as it is.
constexpr int kRioterTypeDraws = 100;
constexpr float kRiot2Delay = 0.1f;

std::string rioterType() {
    std::string type;
    for (int draw = 0; draw < kRioterTypeDraws; ++draw) {
        type = gc->rnd->RandomSelect("SlumsAgent", "Agents");
        if (!type.empty() && type != "OfficeDrone") {
            return type;
        }
    }
    return "Hobo";
}

void dropMarker(const Ref<Agent>& agent) {
    if (agent->nonQuestObjectMarker) {
        destroy(agent->nonQuestObjectMarker->node());
    }
}

bool outdoors(const Ref<Agent>& agent) {
    return !gc->tileInfo->IsIndoors(agent->tr->position().xy());
}

/// Those whom the agent's own kind leaves alone in a riot.
bool spared(const Ref<Agent>& rioter, const Ref<Agent>& other) {
    const auto& traits = *other->statusEffects;
    const std::string& type = rioter->agentName();
    return (traits.hasTrait("GenericAgentsAligned") && type == "Hobo") ||
           (traits.hasTrait("MafiaAligned") && type == "Mafia") ||
           (traits.hasTrait("CannibalsNeutral") && type == "Cannibal");
}

void turnOnEveryone(const Ref<Agent>& rioter) {
    if (rioter->agentName() == "Slave") {
        return;
    }
    const auto rels = rioter->relationships;
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> other = gc->agentList[i];
        if (other == rioter || spared(rioter, other) ||
            !oneOf(rels->GetRel(other), {"Neutral", "Annoyed", "Friendly"})) {
            continue;
        }
        rels->SetRel(other, "Hateful");
        rels->SetRelHate(other, Consts::defaultHate);
        rels->SetRelInitial(other, "Hateful");
    }
}

}  // namespace

void LevelFeelings::Riot() {
    const Scatter scatter{.radius = 0.32f, .awayFromPlayer = kRiotersAwayFromPlayer, .tries = kRioterSpotTries};
    for (int i = 0; i < kRioters; ++i) {
        const Vec2 spot = scatter.find();
        const auto rioter = placeAgent(spot, rioterType());
        if (!rioter) {
            continue;
        }
        rioter->lowerItemChance = true;
        rioter->oma->setRioter(true);
        dropMarker(rioter);
    }
    callLater("Riot2", kRiot2Delay, [this] { Riot2(); });
}

void LevelFeelings::Riot2() {
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        const bool outside = outdoors(agent);
        if (agent->ownerID == 0 && agent->isPlayer == 0 && outside && !agent->enforcer) {
            turnOnEveryone(agent);
            agent->oma->setRioter(true);
            dropMarker(agent);
        }
        if (outside) {
            agent->alwaysRun = true;
        }
    }
}

}  // namespace gorvanth
