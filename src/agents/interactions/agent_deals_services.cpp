// Services bought from people and favours done for them: blood drawn and given, treatment, oil for a mech, drinks and
// gifts, a round for the bar, bad music, money for research or a home, and the tampering with a hacked robot.
#include <string>

#include "agents/agent.h"
#include "agents/interactions/agent_deals_steps.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item_functions.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "world/objects/machines/turntables.h"

namespace gorvanth {
namespace {

/// How far around a ghost the ground must be clear for it to come back, in world units.
constexpr float kReviveClearance = 0.16F;
/// Blood is drawn this many times at most, unless limits are off.
constexpr int kMostBloodDraws = 2;
// Serves both as the amount taken and as the health the player must exceed to be allowed to give
// it.
constexpr float kBloodDrawn = 20;
// Replaces the usual amount in GiveBlood under the LowHealth challenge; blood bags keep the usual
// one.
constexpr float kBloodDrawnWeak = 10;
constexpr int kBloodMoney = 20;
constexpr int kWildAim = -90;

// Picks out the relations that a gift or a round of drinks must leave as they are. Without it,
// SetRel would overwrite them with Friendly.
bool hostileOrCommandable(relStatus relation) {
    return relation == relStatus::Hostile || deals::commandable(relation);
}

/// A gift wins over whoever is not already hostile or on the giver's side.
void befriendOverGift(const Ref<Agent>& agent, const Ref<Agent>& player) {
    if (!hostileOrCommandable(agent->relationships->GetRelCode(player))) {
        agent->relationships->SetRel(player, "Friendly");
    }
}

/// Whether the agent may draw the player's blood now; says why not when it may not.
bool canDrawBlood(const Ref<Agent>& agent, const Ref<Agent>& player, float limit, const Shared<InvItem>& reward) {
    // The tests run in a fixed order and the first that fails gives the one reason the player
    // hears. Nothing is taken or counted here, so a refusal costs nothing.
    if (player->shapeShifter) {
        agent->SayDialogue("CantGiveBloodPossessing");
        return false;
    }
    if (player->gaveBlood > kMostBloodDraws && !gc->challenges->contains("NoLimits")) {
        agent->SayDialogue("GaveEnoughBlood");
        return false;
    }
    // Equality is refused too: with a limit of 20, a player at 20 is turned away, while one at 21
    // may give and would be left with 1.
    if (player->health <= limit) {
        agent->SayDialogue("CantGiveBlood");
        return false;
    }
    // The room test uses the very item that drawBlood will hand over, so the answer fits its kind
    // and count.
    if (!player->inventory->hasEmptySlotForItem(reward)) {
        player->inventory->PlayerFullResponse(player);
        return false;
    }
    return true;
}

// Makes no checks of its own: callers must have had a yes from canDrawBlood for the same amount
// and reward.
void drawBlood(const Ref<Agent>& agent, const Ref<Agent>& player, float amount, const Shared<InvItem>& reward,
               std::string line) {
    // Set before the health is taken, so the cause is already in place while ChangeHealth runs.
    player->deathMethod = "GaveBlood";
    player->statusEffects->ChangeHealth(-amount);
    player->gaveBlood++;
    player->inventory->AddItem(reward);
    agent->SayDialogue(std::move(line));
    gc->audioHandler->Play(agent, "UseSyringe");
}

Shared<InvItem> rewardItem(std::string name, int count) {
    const Shared<InvItem> item = makeShared<InvItem>();
    item->invItemName = std::move(name);
    item->ItemSetup(true);
    // The count is written after the setup, so the requested number stands whatever the setup put
    // there.
    item->invItemCount = count;
    return item;
}

/// The turntables of the agent's chunk that can still play.
List<Ref<Turntables>> workingTurntables(const Ref<Agent>& agent) {
    List<Ref<Turntables>> found;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<Turntables> decks = object.as<Turntables>();
        // The cast is null for other objects, so it is tested first. The decks must be whole and
        // working and their speakers must work too, or PlayBadMusic passes them over.
        if (decks && decks->objectName() == "Turntables" && decks->startingChunk() == agent->startingChunk() &&
            !decks->destroyed() && decks->functional() && decks->SpeakersFunctional()) {
            found.add(decks);
        }
    }
    return found;
}

// True means the request has gone to the server and the caller must stop; false means this is the
// server and the caller should do the work. It serves actions that carry a number or a string
// along with their name.
bool forwardedWith(const Ref<Agent>& agent, const Ref<Agent>& player, std::string action, ObjectActionExtras extras) {
    if (gc->serverPlayer) {
        return false;
    }
    player->objectMult->ObjectAction(agent->objectNetID, std::move(action), std::move(extras));
    return true;
}

}  // namespace

// Turns oil into health at 1.5 points a unit, or 3 with the stronger oil. A mech at 70 of 100
// lacks 30 and needs 20 units: from 25 units it is filled and 5 remain, while 12 units give 18
// health and are used up.
void AgentInteractions::GiveMechOil(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    const Ref<Agent> mech = agent;
    const Ref<Agent> player = interactingAgent;
    const Shared<InvItem> oil = player->inventory->FindItem("OilContainer");
    // The cast drops fractions, so a mech lacking less than one point counts as full and no oil is
    // spent.
    const int missing = static_cast<int>(mech->healthMax - mech->health);
    if (missing < 1) {
        gc->audioHandler->Play(player, "CantDo");
        return;
    }
    // A stack may be present with a count of zero, since the code below empties it without
    // removing it; both cases are treated as having no oil.
    if (!oil || oil->invItemCount < 1) {
        player->SayDialogue("NeedMoreOilForMech");
        gc->audioHandler->Play(player, "CantDo");
        return;
    }
    const bool strongOil =
        player->statusEffects->hasTrait("OilRestoresMoreHealth") || (player->oma && player->oma->superSpecialAbility());
    const float perUnit = strongOil ? 3.0F : 1.5F;
    const int need = static_cast<int>(static_cast<float>(missing) / perUnit);
    if (mech->health <= 1) {
        mech->health = 0;
    }
    // When the oil exactly matches the need, the other branch runs: 20 units at 1.5 restore the
    // missing 30 and the stack ends at zero. This branch is for having oil to spare.
    if (oil->invItemCount > need) {
        mech->statusEffects->ChangeHealth(mech->healthMax);
        oil->invItemCount -= need;
    } else {
        mech->statusEffects->ChangeHealth(perUnit * static_cast<float>(oil->invItemCount));
        oil->invItemCount = 0;
    }
    gc->audioHandler->Play(player, "OilChangeHealth");
}

// The bag is made before the checks because canDrawBlood needs it to look for room. If the draw is
// refused, the bag is simply dropped.
void AgentInteractions::AdministerBloodBag(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    const Shared<InvItem> bag = rewardItem("BloodBag", 1);
    if (canDrawBlood(agent, interactingAgent, kBloodDrawn, bag)) {
        drawBlood(agent, interactingAgent, kBloodDrawn, bag, "GaveBloodBag");
    }
}

void AgentInteractions::GiveBlood(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    const Shared<InvItem> money = rewardItem("Money", kBloodMoney);
    // The same figure is the amount drawn and the limit checked. Under LowHealth a player at 15
    // can therefore sell blood, as 15 is above 10, but cannot fill a blood bag, which takes 20.
    const float amount = gc->challenges->contains("LowHealth") ? kBloodDrawnWeak : kBloodDrawn;
    if (canDrawBlood(agent, interactingAgent, amount, money)) {
        drawBlood(agent, interactingAgent, amount, money, "GaveBlood");
    }
}

// Treatment works once for each agent, as remembered in gotAdministerTreatment. The flag is set
// when healing happens, so trying it on someone at full health does not use up the chance.
void AgentInteractions::AdministerTreatment(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "AdministerTreatment")) {
        return;
    }
    if (agent->gotAdministerTreatment) {
        interactingAgent->SayDialogue("WontAdministerTreatment");
        // This runs on the server, so a player on another machine has to be sent the line as well.
        if (!interactingAgent->localPlayer) {
            interactingAgent->objectMult->RpcSayDialogue("WontAdministerTreatment", false, 0);
        }
    } else if (agent->health == agent->healthMax) {
        agent->SayDialogue("HealthFullCantUseItem");
    } else {
        // ChangeHealth takes a difference; the whole of healthMax is passed so that it covers any
        // amount missing.
        agent->statusEffects->ChangeHealth(agent->healthMax);
        agent->gotAdministerTreatment = true;
    }
}

void AgentInteractions::ReviveBodyguard(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "ReviveBodyguard")) {
        return;
    }
    agent->statusEffects->Resurrect(false);
}

// The receiver gains twice the number passed in, so 15 heals 30. The giver's side of the exchange
// is not handled here. The number crosses to the server as a float.
void AgentInteractions::TransfuseBlood(Ref<Agent> agent, Ref<Agent> interactingAgent, int healthChangeOriginal) {
    if (forwardedWith(agent, interactingAgent, "TransfuseBlood",
                      {.extraFloat = static_cast<float>(healthChangeOriginal)})) {
        return;
    }
    agent->statusEffects->ChangeHealth(static_cast<float>(2 * healthChangeOriginal));
}

// Probes the agent's own position and one point on each of its four sides. For an agent at (2, 3)
// the side points are (2.16, 3), (1.84, 3), (2, 3.16) and (2, 2.84). One blocked point is enough
// for a no.
bool AgentInteractions::HasSpaceToRevive(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    const Vec2 here = agent->tr->position().xy();
    const Vec2 points[] = {
        here,
        here + Vec2(kReviveClearance, 0),
        here + Vec2(-kReviveClearance, 0),
        here + Vec2(0, kReviveClearance),
        here + Vec2(0, -kReviveClearance),
    };
    for (const Vec2 point : points) {
        for (const Ref<Collider>& collider : physics::overlapPoint(point)) {
            // Colliders with other tags do not count as obstacles. The null test comes first
            // because the tag is read through the collider's node.
            if (collider && oneOf(std::string_view(collider->node()->tag), {"ObjectReal", "Wall"})) {
                return false;
            }
        }
    }
    return true;
}

// The steps before the forwarding run on the machine that calls this, and the rest runs on the
// server. A client's offer thus marks the agent at once, while health, relations and quest points
// change on the server.
void AgentInteractions::OfferDrink(Ref<Agent> agent, std::string drinkContents, Ref<Agent> interactingAgent) {
    logInfo("{} - {} - {}", drinkContents, interactingAgent->agentName(), agent->agentName());
    // The unlock belongs to the person playing, so it is granted only where the giver is the local
    // player.
    if (drinkContents == "Cyanide" && interactingAgent->localPlayer) {
        gc->unlocks->DoUnlockEarly("GiveCyanideCocktail", "Extra");
    }
    agent->oma->setOfferedDrink(true);
    if (forwardedWith(agent, interactingAgent, "OfferDrink", {.extraString = drinkContents})) {
        return;
    }
    // Beer and whiskey act as plain drinks: they change health and can win the drinker over. Other
    // contents are started as a delayed status effect with the giver named as its cause, and the
    // relation is left alone.
    if (drinkContents != "Beer" && drinkContents != "Whiskey") {
        agent->statusEffects->start(agent->statusEffects->AddStatusEffectDelayed(drinkContents, interactingAgent),
                                    "AddStatusEffectDelayed");
    } else {
        const Shared<InvItem> drink = rewardItem(drinkContents, 1);
        agent->statusEffects->ChangeHealth(static_cast<float>(ItemFunctions::DetermineHealthChange(drink, agent)));
        befriendOverGift(agent, interactingAgent);
    }
    gc->audioHandler->Play(agent, "UseDrink");
    agent->SayDialogue("DrankDrink");
    gc->quests->AddBigQuestPoints(interactingAgent, "ServeDrink");
    agent->SetChangeElectionPoints(interactingAgent);
}

// As with a drink, the offer is marked before forwarding so that the client knows of it too; the
// stock price and the relation change on the server.
void AgentInteractions::OfferOfficeDrone(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    agent->oma->setOfferedOfficeDrone(true);
    if (deals::forwardedToServer(agent, interactingAgent, "OfferOfficeDrone")) {
        return;
    }
    agent->SayDialogue("OfferedOfficeDrone2");
    gc->ChangeStockPrice("Positive");
    befriendOverGift(agent, interactingAgent);
}

// Wins over the guests in the bartender's chunk, one by one, and also makes them friendly to those
// who work for the buyer.
void AgentInteractions::BuyRound(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "BuyRound")) {
        return;
    }
    const Ref<Agent> bartender = agent;
    bool anyGuest = false;
    for (const Ref<Agent>& guest : gc->agentList) {
        // A guest must be present, alive and free to drink. Those who live on blood or oil are
        // left out, as are those whose relation to the buyer should not be overwritten. The null
        // test leads because the others read the guest.
        if (!guest || guest == bartender || guest->startingChunk() != bartender->startingChunk() ||
            guest->prisoner != 0 || guest->dead() || guest->zombified ||
            hostileOrCommandable(guest->relationships->GetRelCode(interactingAgent)) ||
            guest->statusEffects->hasTrait("BloodRestoresHealth") ||
            guest->statusEffects->hasTrait("OilRestoresHealth")) {
            continue;
        }
        anyGuest = true;
        guest->relationships->SetRel(interactingAgent, "Friendly");
        guest->SayDialogue("Bought");
        // The buyer's company is judged separately: a guest who is hostile to one follower can
        // still befriend the buyer and the other followers.
        for (const Ref<Agent>& follower : gc->agentList) {
            if (follower && follower != guest && follower->hasEmployer && follower->employer == interactingAgent &&
                !hostileOrCommandable(guest->relationships->GetRelCode(follower))) {
                guest->relationships->SetRel(follower, "Friendly");
            }
        }
    }
    // The sound plays once for the whole round, and not at all if nobody qualified.
    if (anyGuest) {
        gc->audioHandler->Play(bartender, "UseDrink");
    }
}

void AgentInteractions::BecomeUpperCruster(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    // The trait is added before the forwarding so that the buyer's own machine has it without
    // waiting for the server; the spoken line is left to the server.
    interactingAgent->statusEffects->AddTrait("UpperCrusty");
    if (!deals::forwardedToServer(agent, interactingAgent, "BecomeUpperCruster")) {
        agent->SayDialogue("BecameUpperCruster");
    }
}

void AgentInteractions::PlayBadMusic(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "PlayBadMusic")) {
        return;
    }
    for (const Ref<Turntables>& decks : workingTurntables(agent)) {
        decks->PlayBadMusic();
    }
}

// Books the quest points and speaks the line. The price is not taken here.
void AgentInteractions::FundResearch(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "FundResearch")) {
        return;
    }
    gc->quests->AddBigQuestPoints(interactingAgent, "FundResearch");
    agent->SayDialogue("FundedResearch");
}

void AgentInteractions::PutMoneyTowardHome(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "PutMoneyTowardHome")) {
        return;
    }
    gc->quests->AddBigQuestPoints(interactingAgent, "PutMoneyTowardHome");
    agent->SayDialogue("PutMoneyTowardHome");
}

// The trait is removed where the player is local, and the line and sound come from the server. For
// a player who is both, one call does it all.
void AgentInteractions::CureAddiction(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (interactingAgent->localPlayer) {
        interactingAgent->statusEffects->RemoveTrait("Addict");
    }
    if (deals::forwardedToServer(agent, interactingAgent, "CureAddiction")) {
        return;
    }
    agent->SayDialogue("CuredAddiction");
    gc->audioHandler->Play(interactingAgent, "Heal");
}

void AgentInteractions::PromoteMeToSupercop(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    // A client asks for the transformation as a special ability of the player, not as an action on
    // the agent, and leaves before the line is spoken.
    if (!gc->serverPlayer) {
        interactingAgent->objectMult->SpecialAbility("SupercopTransformStart", {});
        return;
    }
    interactingAgent->statusEffects->SupercopTransformStart();
    agent->SayDialogue("PromotedToSupercop");
}

namespace {

// Shared path for tampering with a robot. A client closes the menu and sends the action's name
// without running the effect. The effect is called before this returns, which is why the callers'
// lambdas may capture by reference.
void tamper(const Ref<Agent>& robot, const std::string& action, const std::function<void()>& effect) {
    if (!gc->serverPlayer) {
        robot->StopInteraction();
        gc->playerAgent->objectMult->ObjectAction(robot->objectNetID, action);
        return;
    }
    // Hacking is switched off before the effect is applied, so the robot is no longer marked
    // hackable while the effect runs.
    robot->setHackable(false);
    effect();
    robot->StopInteraction();
}

}  // namespace

// Replaces the accuracy modifier outright with -90 instead of adding to it, so the earlier value
// is lost.
void AgentInteractions::TamperRobotAim(Ref<Agent> agent, Ref<Agent> causerAgent) {
    tamper(agent, "TamperRobotAim", [&] { agent->accuracyStatMod = kWildAim; });
}

void AgentInteractions::RobotEnrage(Ref<Agent> agent, Ref<Agent> causerAgent) {
    tamper(agent, "RobotEnrage",
           [&] { agent->statusEffects->AddStatusEffect("Enraged", {.showText = true, .dontPrevent = true}); });
}

}  // namespace gorvanth
