// Special abilities as the network hub passes them on. A client asks the server for a step of its player's ability;
// the server runs it when that player really has the ability, and the steps it runs announce their stages to every
// client, which replays them on its copy of the agent.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

struct Step {
    ObjectMult& hub;
    Agent& user;
    StatusEffects& effects;
    Ref<PlayfieldObject> target;

    Ref<Agent> targetAgent() const { return target.as<Agent>(); }
    bool holds(std::string_view ability) const { return effects.hasSpecialAbility(ability); }
    bool beingArrestedOrBitten(const Agent& victim) const {
        return victim.gettingArrestedByAgent || victim.objectMult->gettingBitByAgent;
    }
    void announce(std::string action, bool withTarget = false) const {
        hub.SpecialAbility(std::move(action), withTarget ? target : Ref<PlayfieldObject>());
    }
};

/// Whom the server lets ask for a step: the holder of the ability it comes from, or an agent in the state it ends.
using Allowed = bool (*)(const Step&);
using Run = void (*)(const Step&);

bool anyone(const Step&) {
    return true;
}
bool mechPilot(const Step& s) {
    return s.holds("MechTransform");
}
bool inMech(const Step& s) {
    return s.user.mechFilled;
}
bool werewolfHolder(const Step& s) {
    return s.holds("WerewolfTransform");
}
bool inWerewolfForm(const Step& s) {
    return s.user.agentName() == "WerewolfB";
}
bool possessing(const Step& s) {
    return s.user.possessing;
}

/// How far from the player the toss's search picks an object: the reach of its interactions.
constexpr float kTossReach = 2.0F;
/// The server sees a client's player where it stood a few sends ago, so a toss that the client made at the edge of
/// its reach may name an object this much farther from the server's copy.
constexpr float kTossLagAllowance = 2.0F;

/// A client's toss lifts the object, makes it useless and lets it be thrown and broken, so the object must be one
/// that the toss's own search could have picked there: a world object that may be picked up, is neither burning nor
/// going nor closed to interactions, is in play, and stands within the player's reach, give or take the lag.
bool mayToss(const Step& s) {
    const Ref<ObjectReal> object = s.target.as<ObjectReal>();
    const char* refusal = nullptr;
    if (!object) {
        refusal = "no world object";
    } else if (!object->pickUppable || object->fire || object->destroying || object->tempNoInteractions ||
               !object->node()->activeInHierarchy()) {
        refusal = "nothing it may lift";
    } else if (distance(s.user.tr->position().xy(), object->tr->position().xy()) > kTossReach + kTossLagAllowance) {
        refusal = "out of its reach";
    }
    if (refusal != nullptr) {
        logWarning("CmdSpecialAbility \"Toss\" from {} names {}, which is {}; it is dropped.", describe(&s.user),
                   describe(s.target), refusal);
        return false;
    }
    return true;
}

/// Boarding takes the mech's health and ends the mech as an agent of its own, so what a client names to board must be
/// what the pilot's own search picks: an empty mech.
bool mayBoard(const Step& s) {
    const Ref<Agent> mech = s.targetAgent();
    if (!s.target || (mech && mech->mechEmpty && !mech->dead())) {
        return true;
    }
    logWarning("CmdSpecialAbility from {} would board {}, which is no empty mech; it is dropped.", describe(&s.user),
               describe(s.target));
    return false;
}

/// Possession takes over a person for good or until it ends, so the host takes over only a person that the possessor's
/// own search could pick at some moment: whatever it sees or reaches then, it never picks the dead, ghosts,
/// holograms, the inhuman, those that resist mind control, one being bitten, a werewolf, a shape-shifter or a person
/// that someone guards.
bool mayPossess(const Step& s) {
    const Ref<Agent> body = s.targetAgent();
    const bool takesOver = body && !body->dead() && !body->ghost && !body->hologram && !body->inhuman &&
                           !body->preventsMindControl && !body->hasBitingAgent && body->agentName() != "WerewolfB" &&
                           !(body->agentName() == "Gorilla" && body->statusEffects->hasTrait("Diminutive")) &&
                           !body->shapeShifter && !body->oma->bodyGuarded();
    if (!takesOver) {
        logWarning(
            "CmdSpecialAbility \"PossessStart\" from {} names {}, whom possession cannot take over; it is "
            "dropped.",
            describe(&s.user), describe(s.target));
    }
    return takesOver;
}

struct ServerRow {
    std::string_view action;
    Allowed allowed;
    bool needsTarget = false;
    Run run;
};

/// The steps that a client may ask for, and what the server does for each.
const ServerRow kServerSteps[] = {
    {"MechTransformStart", mechPilot, true,
     [](const Step& s) {
         if (!s.user.transforming && mayBoard(s)) {
             s.effects.MechTransformStart(s.targetAgent());
         }
     }},
    {"MechTransform", mechPilot, false,
     [](const Step& s) {
         if (!mayBoard(s)) {
             return;
         }
         s.effects.MechTransform(s.targetAgent());
         s.announce("MechTransform");
     }},
    {"MechTransformBack", inMech, false,
     [](const Step& s) {
         s.effects.MechTransformBack(false);
         s.announce("MechTransformBack");
     }},
    {"MechTransformBackDead", inMech, false,
     [](const Step& s) {
         s.effects.MechTransformBack(true);
         s.announce("MechTransformBackDead");
     }},
    {"MechTransformBackStart", inMech, false,
     [](const Step& s) {
         s.effects.MechTransformBackStart(false);
         s.announce("MechTransformBack");
     }},
    {"MechTransformBackStartDead", inMech, false,
     [](const Step& s) {
         s.effects.MechTransformBackStart(true);
         s.announce("MechTransformBackDead");
     }},
    {"MechTransformBackStartExit", inMech, false,
     [](const Step& s) {
         s.user.finishedLevelImmediate = true;
         s.effects.MechTransformBackStart(false);
         s.announce("MechTransformBack");
     }},
    {"WerewolfTransformStart", werewolfHolder, false,
     [](const Step& s) {
         if (!s.user.transforming) {
             s.effects.WerewolfTransformStart();
         }
     }},
    {"WerewolfTransform", werewolfHolder, false,
     [](const Step& s) {
         s.effects.WerewolfTransform();
         s.announce("WerewolfTransform");
     }},
    {"WerewolfTransformBack", inWerewolfForm, false,
     [](const Step& s) {
         s.effects.WerewolfTransformBack(false);
         s.announce("WerewolfTransformBack");
     }},
    {"WerewolfTransformBackDead", inWerewolfForm, false,
     [](const Step& s) {
         s.effects.WerewolfTransformBack(true);
         s.announce("WerewolfTransformBackDead");
     }},
    {"WerewolfTransformBackStart", inWerewolfForm, false,
     [](const Step& s) {
         s.effects.WerewolfTransformBackStart(false);
         s.announce("WerewolfTransformBack");
     }},
    {"WerewolfTransformBackStartDead", inWerewolfForm, false,
     [](const Step& s) {
         s.effects.WerewolfTransformBackStart(true);
         s.announce("WerewolfTransformBackDead");
     }},
    // A promotion through an interaction sends these; no ability stands behind them.
    {"SupercopTransformStart", anyone, false,
     [](const Step& s) {
         if (!s.user.transforming) {
             s.effects.SupercopTransformStart();
         }
     }},
    {"SupercopTransform", anyone, false,
     [](const Step& s) {
         s.effects.SupercopTransform();
         s.announce("SupercopTransform");
     }},
    {"PossessStart", [](const Step& s) { return s.holds("Possess"); }, true,
     [](const Step& s) {
         if (!s.user.possessing && mayPossess(s)) {
             s.effects.PossessStart(s.targetAgent());
         }
     }},
    {"DepossessStart", possessing, false,
     [](const Step& s) {
         s.effects.DepossessStart({}, false);
         s.announce("Depossess", true);
     }},
    {"DepossessStartDead", possessing, false,
     [](const Step& s) {
         s.effects.DepossessStart({}, true);
         s.announce("DepossessDead", true);
     }},
    {"DepossessDead", possessing, false,
     [](const Step& s) {
         s.effects.Depossess({}, true);
         s.announce("DepossessDead", true);
     }},
    // No press of an ability leads here, so no ability gates it; the switch ends the body it moves into, which
    // therefore must be a person of the floor and never a player's agent.
    {"ZombieSwitchStart", anyone, true,
     [](const Step& s) {
         const Ref<Agent> body = s.targetAgent();
         if (!body || body->isPlayer != 0 || body == Ref<Agent>(&s.user)) {
             logWarning("CmdSpecialAbility \"ZombieSwitchStart\" from {} may not switch into {}; it is dropped.",
                        describe(&s.user), describe(s.target));
             return;
         }
         s.effects.ZombieSwitchStart(body);
     }},
    {"InvisibleLimited", [](const Step& s) { return s.holds("InvisibleLimitedItem"); }, false,
     [](const Step& s) {
         if (!s.user.invisible) {
             s.effects.StartInvisibleLimited();
         }
     }},
    {"Joke", [](const Step& s) { return s.holds("Joke"); }, false,
     [](const Step& s) {
         if (!s.effects.makingJoke) {
             s.effects.start(s.effects.Joke(), "Joke");
         }
     }},
    {"Toss", [](const Step& s) { return s.holds("Toss") || s.holds("Joke"); }, true,
     [](const Step& s) {
         if (s.user.hoistingObject || !mayToss(s)) {
             return;
         }
         s.effects.Toss(s.target.as<ObjectReal>());
     }},
    {"Bite", [](const Step& s) { return s.holds("Bite"); }, true,
     [](const Step& s) {
         const Ref<Agent> victim = s.targetAgent();
         if (s.user.bitingAgent || !victim) {
             return;
         }
         if (victim->dead() || s.beingArrestedOrBitten(*victim)) {
             s.hub.RpcStopSpecialAbility("Bite");
             return;
         }
         s.effects.StartBiting(victim);
         s.effects.start(s.effects.Bite(victim), "Bite");
     }},
    {"Cannibalize", [](const Step& s) { return s.holds("Cannibalize"); }, true,
     [](const Step& s) {
         const Ref<Agent> body = s.targetAgent();
         if (s.user.bitingAgent || !body) {
             return;
         }
         if (body->disappeared()) {
             s.hub.RpcStopSpecialAbility("Cannibalize");
             return;
         }
         s.effects.StartCannibalizing(body);
         s.effects.start(s.effects.Cannibalize(body), "Cannibalize");
     }},
    {"Arrest", [](const Step& s) { return s.holds("Handcuffs"); }, true,
     [](const Step& s) {
         const Ref<Agent> suspect = s.targetAgent();
         if (s.user.arrestingAgent || !suspect) {
             return;
         }
         if (suspect->arrested() || s.beingArrestedOrBitten(*suspect)) {
             s.hub.RpcStopSpecialAbility("Arrest");
             return;
         }
         s.effects.StartArrest(suspect);
         s.effects.start(s.effects.Arrest(), "Arrest");
     }},
    {"Enslave", [](const Step& s) { return s.holds("Enslave"); }, true,
     [](const Step& s) {
         const Ref<Agent> victim = s.targetAgent();
         if (s.user.arrestingAgent || !victim || !victim->slaveOwners.empty()) {
             return;
         }
         if (s.beingArrestedOrBitten(*victim)) {
             s.hub.RpcStopSpecialAbility("Enslave");
             return;
         }
         s.effects.StartEnslave(victim);
         s.effects.start(s.effects.Enslave(), "Enslave");
     }},
};

enum class Where { Everywhere, OwnPlayer, OthersOnly };

struct ClientRow {
    std::string_view action;
    Where where;
    Run run;
};

/// The stages that the server announces, and what each client does with them.
const ClientRow kClientSteps[] = {
    {"MechTransform", Where::Everywhere, [](const Step& s) { s.effects.MechTransform(s.targetAgent()); }},
    {"MechTransformBack", Where::Everywhere, [](const Step& s) { s.effects.MechTransformBack(false); }},
    {"MechTransformBackDead", Where::Everywhere, [](const Step& s) { s.effects.MechTransformBack(true); }},
    {"WerewolfTransform", Where::Everywhere, [](const Step& s) { s.effects.WerewolfTransform(); }},
    {"WerewolfTransformBack", Where::Everywhere, [](const Step& s) { s.effects.WerewolfTransformBack(false); }},
    {"WerewolfTransformBackDead", Where::Everywhere, [](const Step& s) { s.effects.WerewolfTransformBack(true); }},
    {"SupercopTransform", Where::Everywhere, [](const Step& s) { s.effects.SupercopTransform(); }},
    {"Possess", Where::Everywhere, [](const Step& s) { s.effects.Possess(s.targetAgent()); }},
    {"CantPossess", Where::OwnPlayer, [](const Step& s) { s.effects.CantPossess(); }},
    {"Depossess", Where::Everywhere, [](const Step& s) { s.effects.Depossess({}, false); }},
    {"DepossessDead", Where::Everywhere, [](const Step& s) { s.effects.Depossess({}, true); }},
    {"ZombieSwitch", Where::Everywhere, [](const Step& s) { s.effects.ZombieSwitch(s.targetAgent()); }},
    {"Toss", Where::Everywhere, [](const Step& s) { s.effects.Toss(s.target.as<ObjectReal>()); }},
    {"StartBiting", Where::OthersOnly, [](const Step& s) { s.effects.StartBiting(s.targetAgent()); }},
    {"StopBiting", Where::Everywhere, [](const Step& s) { s.effects.StopBiting(s.targetAgent()); }},
    {"StopCannibalizing", Where::Everywhere, [](const Step& s) { s.effects.StopCannibalizing(s.targetAgent(), true); }},
    {"StopCannibalizingNoGibs", Where::Everywhere,
     [](const Step& s) { s.effects.StopCannibalizing(s.targetAgent(), false); }},
    {"StartArrest", Where::OthersOnly, [](const Step& s) { s.effects.StartArrest(s.targetAgent()); }},
    {"StartEnslave", Where::OthersOnly, [](const Step& s) { s.effects.StartEnslave(s.targetAgent()); }},
    {"Bloodlust", Where::OwnPlayer, [](const Step& s) { s.effects.ActivateBloodlust(10); }},
    {"Bloodlust2", Where::OwnPlayer, [](const Step& s) { s.effects.ActivateBloodlust(15); }},
    {"CanGoInvisible", Where::Everywhere, [](const Step& s) { s.effects.CanGoInvisible(); }},
    {"CantGoInvisible", Where::Everywhere, [](const Step& s) { s.effects.CantGoInvisible(); }},
};

Ref<PlayfieldObject> pooledAgent(std::uint32_t id) {
    const List<Ref<Agent>>& pool = gc->poolsScene->agentList;
    for (int i = 0; i < pool.size(); i++) {
        if (pool[i] && pool[i]->objectNetID == id) {
            return pool[i];
        }
    }
    return {};
}

Ref<PlayfieldObject> thingOf(const Ref<Node>& node) {
    return node ? node->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

}  // namespace

void ObjectMult::SpecialAbility(std::string myAction, Ref<PlayfieldObject> affectedObject, std::string extraString) {
    logInfo("SpecialAbility {}", myAction);
    if (!gc->multiplayerMode) {
        return;
    }
    const std::uint32_t targetID = affectedObject ? affectedObject->objectNetID : 0;
    if (gc->serverPlayer) {
        RpcSpecialAbility(myAction, targetID, extraString);
    } else {
        CmdSpecialAbility(myAction, targetID);
    }
}

void ObjectMult::OnCmdSpecialAbility(std::string myAction, std::uint32_t affectedObjectID) {
    const auto row = std::ranges::find(kServerSteps, myAction, &ServerRow::action);
    if (row == std::end(kServerSteps)) {
        logWarning("CmdSpecialAbility \"{}\" from {} is no step a client may ask for; it is dropped.", myAction,
                   describe(agent));
        return;
    }
    Ref<PlayfieldObject> target;
    if (affectedObjectID != 0) {
        target = thingOf(FindServerLocalObject(affectedObjectID));
        if (!target) {
            return;
        }
    } else if (row->needsTarget) {
        logWarning("CmdSpecialAbility \"{}\" from {} names no target; it is dropped.", myAction, describe(agent));
        return;
    }
    // A player's agent is bitten only while players may fight, and never arrested, enslaved, eaten or possessed by
    // another: the searches that pick these targets on the asking peer pass over players likewise.
    if (target && (myAction == "Bite" ? !senderMayHit("CmdSpecialAbility", target)
                                      : !senderMayActOn("CmdSpecialAbility", target.as<Agent>()))) {
        return;
    }
    const Step step{*this, *agent, *agent->statusEffects, target};
    if (!row->allowed(step)) {
        logWarning("CmdSpecialAbility \"{}\" from {}, whose ability does not allow it; it is dropped.", myAction,
                   describe(agent));
        return;
    }
    row->run(step);
}

void ObjectMult::OnRpcSpecialAbility(std::string myAction, std::uint32_t affectedObjectID, std::string extraString) {
    if (gc->serverPlayer) {
        return;
    }
    Ref<PlayfieldObject> target;
    if (affectedObjectID != 0) {
        target = thingOf(FindClientLocalObject(affectedObjectID));
        if (!target) {
            target = pooledAgent(affectedObjectID);
        }
        if (!target) {
            if (myAction == "Possess") {
                agent->statusEffects->PossessClientLight(extraString);
            }
            return;
        }
    }
    const auto row = std::ranges::find(kClientSteps, myAction, &ClientRow::action);
    if (row == std::end(kClientSteps)) {
        return;
    }
    if ((row->where == Where::OwnPlayer && !agent->localPlayer) ||
        (row->where == Where::OthersOnly && agent->localPlayer)) {
        return;
    }
    row->run(Step{*this, *agent, *agent->statusEffects, target});
}

void ObjectMult::OnRpcStopSpecialAbility(std::string myAction) {
    if (gc->serverPlayer || !agent->localPlayer) {
        return;
    }
    if (myAction == "Bite") {
        agent->SetBitingAgent({});
    } else if (myAction == "Arrest" || myAction == "Enslave") {
        agent->start(agent->ServerSaysStopOperating(), "ServerSaysStopOperating");
        agent->SetArrestingAgent({});
    }
}

}  // namespace gorvanth
