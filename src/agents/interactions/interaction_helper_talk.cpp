// Whether an agent can be talked to: when the key is pressed, across a counter, and for the highlight. The three
// checks share one table of rules; the first rule that applies decides, and a rule may leave a check untested.
#include <optional>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/interactions/interaction_targets.h"
#include "agents/relationships/relationships.h"
#include "effects/status_effects.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// How far the agent behind a counter may stand from it and still serve across it.
constexpr float kCounterReach = 0.84F;

enum class TalkCheck { Start, Counter, Highlight };

struct TalkCase {
    const Agent& self;
    Ref<Agent> selfRef;
    const Agent& other;
    relStatus rel;
};

/// One row: when it applies, and the answer of each check, or none where the row does not test that check.
struct TalkRule {
    bool (*applies)(const TalkCase&);
    std::optional<bool> start;
    std::optional<bool> counter;
    std::optional<bool> highlight;
};

bool hasMuggerTrait(const Agent& agent) {
    return agent.statusEffects->hasTrait("Mugger") || agent.statusEffects->hasTrait("Mugger2");
}

bool goalIs(const Agent& agent, std::initializer_list<goalType> goals) {
    return std::find(goals.begin(), goals.end(), agent.mostRecentGoalCode) != goals.end();
}

constexpr std::nullopt_t kUntested = std::nullopt;

const TalkRule kTalkRules[] = {
    {.applies = [](const TalkCase& c) { return c.other.isPlayer != 0 && c.other.ghost && !c.other.interactingAgent; },
     .start = true,
     .counter = kUntested,
     .highlight = kUntested},
    {.applies =
         [](const TalkCase& c) {
             return c.other.oma->bodyGuarded() && c.other.dead() && c.self.statusEffects->hasTrait("Bodyguard");
         },
     .start = true,
     .counter = kUntested,
     .highlight = true},
    {.applies = [](const TalkCase& c) { return c.other.dead(); }, .start = false, .counter = false, .highlight = false},
    {.applies = [](const TalkCase& c) { return c.other.brain->Goals.empty() && !c.other.oma->mindControlled(); },
     .start = false,
     .counter = kUntested,
     .highlight = false},
    {.applies = [](const TalkCase& c) { return goalIs(c.other, {goalType::WalkToExit}); },
     .start = false,
     .counter = false,
     .highlight = false},
    {.applies = [](const TalkCase& c) { return goalIs(c.other, {goalType::Battle}) && !c.other.questGiverQuest; },
     .start = false,
     .counter = false,
     .highlight = false},
    {.applies =
         [](const TalkCase& c) {
             return goalIs(c.other, {goalType::Flee, goalType::FleeDanger}) && !c.other.questGiverQuest &&
                    c.rel != relStatus::Aligned;
         },
     .start = false,
     .counter = false,
     .highlight = false},
    {.applies =
         [](const TalkCase& c) { return c.rel == relStatus::Hostile && c.other.isPlayer == 0 && !c.other.mechEmpty; },
     .start = false,
     .counter = false,
     .highlight = false},
    {.applies = [](const TalkCase& c) { return c.other.jobCode == jobType::Ruckus; },
     .start = false,
     .counter = false,
     .highlight = kUntested},
    {.applies =
         [](const TalkCase& c) {
             return c.other.canWarn && !c.other.gangLeader && !c.other.copBot && !hasMuggerTrait(c.self);
         },
     .start = false,
     .counter = false,
     .highlight = false},
    {.applies =
         [](const TalkCase& c) {
             return c.other.frozen || c.other.dizzy || c.other.electrocuted || c.other.listeningToAgentsJoke ||
                    c.other.isOperating() || c.other.disappeared();
         },
     .start = false,
     .counter = false,
     .highlight = false},
    {.applies = [](const TalkCase& c) { return c.other.oma->hidden(); },
     .start = false,
     .counter = kUntested,
     .highlight = false},
    {.applies = [](const TalkCase& c) { return static_cast<bool>(c.other.interactingAgent); },
     .start = false,
     .counter = false,
     .highlight = kUntested},
    {.applies = [](const TalkCase& c) { return c.other.commander && c.other.commander != c.selfRef; },
     .start = false,
     .counter = kUntested,
     .highlight = kUntested},
    // Across a counter any player is refused; face to face only one who is not a ghost.
    {.applies = [](const TalkCase& c) { return c.other.isPlayer >= 1 && !c.other.ghost; },
     .start = false,
     .counter = kUntested,
     .highlight = kUntested},
    {.applies = [](const TalkCase& c) { return c.other.isPlayer >= 1; },
     .start = kUntested,
     .counter = false,
     .highlight = kUntested},
    {.applies = [](const TalkCase& c) { return c.other.challengedToFight != 0; },
     .start = false,
     .counter = false,
     .highlight = false},
};

std::optional<bool> answerOf(const TalkRule& rule, TalkCheck check) {
    switch (check) {
        case TalkCheck::Start:
            return rule.start;
        case TalkCheck::Counter:
            return rule.counter;
        case TalkCheck::Highlight:
            return rule.highlight;
    }
    return std::nullopt;
}

bool talkRules(Agent& self, Ref<Agent> other, TalkCheck check) {
    const TalkCase c{.self = self,
                     .selfRef = Ref<Agent>(&self),
                     .other = *other,
                     .rel = other->relationships->GetRelCode(Ref<Agent>(&self))};
    for (const TalkRule& rule : kTalkRules) {
        const std::optional<bool> answer = answerOf(rule, check);
        if (answer && rule.applies(c)) {
            return *answer;
        }
    }
    if (check != TalkCheck::Start) {
        return true;
    }
    if (!self.CanUnderstandEachOther(other, true, true)) {
        self.SayDialogue("CantSpeakEnglish");
        return false;
    }
    // Only a talk face to face needs the other one in play; across a counter and for the highlight the rules suffice.
    return other->isActiveAndEnabled();
}

}  // namespace

bool InteractionHelper::CanInteractWithAgent(Ref<Agent> other) {
    return talkRules(*agent, other, TalkCheck::Start);
}

bool InteractionHelper::canInteractCounter(Ref<Node> myObject) {
    const Ref<ObjectReal> object = reach::objectOf(myObject);
    if (!object) {
        return false;
    }
    const Ref<Agent> behind = object->counterAgent;
    if (!behind || distance(behind->tr->position().xy(), object->tr->position().xy()) >= kCounterReach) {
        return false;
    }
    return talkRules(*agent, behind, TalkCheck::Counter);
}

bool InteractionHelper::mayHighlightAgent(Ref<Agent> other) {
    return talkRules(*agent, other, TalkCheck::Highlight);
}

}  // namespace gorvanth
