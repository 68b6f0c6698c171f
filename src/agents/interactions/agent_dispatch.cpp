// What a pressed menu button does: the checks and the payment on the pressing peer, then the handler, which forwards
// itself to the server from a client. Keys that open screens, cost health or change the game's mode are in the other
// dispatch files; a key that nobody knows names a player of the kick or ban list.
#include "agents/interactions/agent_dispatch.h"

#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "world/objects/object_real.h"

namespace gorvanth {

// The shared steps

bool Press::pay(bool countTowardStats) const {
    // A failed payment closes the menu here, so callers simply return on false and must not close
    // again or run the handler.
    if (agent->moneySuccess(price, countTowardStats)) {
        return true;
    }
    close();
    return false;
}

bool Press::roomFor(int slots) const {
    // Concerns the presser's inventory, not the agent's. When there's no room the player gets the
    // usual full-inventory response and the menu closes, so false needs no further handling.
    InvDatabase& inventory = *interactingAgent->inventory;
    if (slots == 1 ? inventory.hasEmptySlot() : inventory.hasEmptySlots(slots)) {
        return true;
    }
    inventory.PlayerFullResponse(interactingAgent);
    close();
    return false;
}

bool Press::roomForItem(Shared<InvItem> item) const {
    // Asks about one particular item instead of counting free slots. A null item gets the same
    // answer as a full inventory.
    InvDatabase& inventory = *interactingAgent->inventory;
    if (item && inventory.hasEmptySlotForItem(item)) {
        return true;
    }
    inventory.PlayerFullResponse(interactingAgent);
    close();
    return false;
}

bool Press::roomForQuestItem() const {
    // A client checks only for one free slot; the server looks up the agent's quest item and tests
    // room for that very item.
    if (!gc->serverPlayer) {
        return roomFor(1);
    }
    return roomForItem(agent->inventory->FindQuestItem());
}

bool Press::helmetWorn() const {
    // Looks at the agent being talked to, not at the presser. An empty head slot is null, so it's
    // tested before the name.
    const Shared<InvItem> head = agent->inventory->equippedArmorHead;
    return head && head->invItemName == "SlaveHelmet";
}

void Press::votes() const {
    agent->SetChangeElectionPoints(interactingAgent);
}

void Press::say(std::string type) const {
    agent->SayDialogue(std::move(type));
}

void Press::playerSays(std::string type) const {
    interactingAgent->SayDialogue(std::move(type));
}

void Press::cantDo(const Ref<Agent>& at) const {
    gc->audioHandler->Play(at, "CantDo");
}

void Press::close() const {
    agent->StopInteraction();
}

bool Press::lowHealthChallenge() const {
    return gc->challenges->contains("LowHealth");
}

namespace {

/// The presser's follower limit for an assistant: one, three with "MoreFollowers", five with "ZombieArmy".
bool assistantMayJoin(const Press& p) {
    const int followers = p.agent->FindNumFollowing(p.interactingAgent);
    const StatusEffects& traits = *p.interactingAgent->statusEffects;
    // The raised limits are tested first and so override "Unlikeable" and "NoFollowers". With
    // "MoreFollowers", 2 followers pass here; with 3 the test fails and the ordinary limit of one
    // further down refuses with "WontJoinB".
    if ((followers <= 2 && traits.hasTrait("MoreFollowers")) || (followers <= 4 && traits.hasTrait("ZombieArmy"))) {
        return true;
    }
    const bool likeable =
        traits.hasTrait("Likeable") || traits.hasTrait("Likeable2") || traits.hasTrait("NiceSmelling");
    if ((traits.hasTrait("Unlikeable") && !likeable) || traits.hasTrait("NoFollowers")) {
        p.say("WontJoinA");
        p.close();
        return false;
    }
    if (followers >= 1) {
        p.say("WontJoinB");
        p.close();
        return false;
    }
    return true;
}

/// Debt of the presser, kept by player number less one.
int& debtOf(const Press& p) {
    // Returns a reference, so callers change the stored debt through it. The presser must have a
    // player number of at least 1.
    return gc->sessionData->debtAmount[p.interactingAgent->isPlayer - 1];
}

constexpr int kLoanStep = 50;
// The limit is tested before a loan is added. Starting from no debt, loans bring it to 50, 100,
// 150 and 200; at 200 the next request is refused.
constexpr int kLoanLimit = 200;

void borrowMoney(const Press& p) {
    Agent& player = *p.interactingAgent;
    // On level themes 4 and 5 no loan is given, unless the "Endless" challenge is on.
    if (!gc->sessionDataBig->challenges->contains("Endless") && oneOf(gc->levelTheme, {4, 5})) {
        p.say("CantBorrowHighFloor");
        p.cantDo(p.interactingAgent);
        p.close();
        return;
    }
    if (debtOf(p) >= kLoanLimit) {
        p.say("CantBorrowAnyMore");
        p.cantDo(p.interactingAgent);
        p.close();
        return;
    }
    // The money is made first because the room test needs the actual item. Until that test passes
    // nothing has been given and no debt written down, so returning there leaves the player
    // unchanged.
    const Shared<InvItem> money = InvItem::Create("Money", kLoanStep);
    money->ItemSetup(true);
    money->invItemCount = kLoanStep;
    if (!p.roomForItem(money)) {
        return;
    }
    player.inventory->AddItem(money);
    debtOf(p) += kLoanStep;
    StatusEffects& effects = *player.statusEffects;
    // The first debt effect is added only when none of the three is present, so a second loan
    // neither stacks it nor puts a later stage back to the first.
    if (!effects.hasStatusEffect("InDebt") && !effects.hasStatusEffect("InDebt2") &&
        !effects.hasStatusEffect("InDebt3")) {
        effects.AddStatusEffect("InDebt", {.showText = true, .dontPrevent = true});
    }
    p.menu.BorrowMoney(p.agent, p.interactingAgent);
    // The text is refreshed after the debt and the effect have changed, so it is rebuilt from the
    // new state. There may be no display.
    if (effects.myStatusEffectDisplay) {
        effects.myStatusEffectDisplay->RefreshStatusEffectText();
    }
    p.close();
}

void payBackDebt(const Press& p) {
    if (!p.pay()) {
        return;
    }
    StatusEffects& effects = *p.interactingAgent->statusEffects;
    // All three effects are removed since the presser may carry whichever one the debt has
    // reached. The debt then goes to zero in one step; the price paid isn't compared with it here.
    for (const char* debt : {"InDebt", "InDebt2", "InDebt3"}) {
        effects.RemoveStatusEffect(debt);
    }
    debtOf(p) = 0;
    p.menu.PayBackDebt(p.agent, p.interactingAgent);
    p.close();
}

void investMoney(const Press& p) {
    // "InvestMoney" buys 50 shares, "InvestMoney2" 100 and the remaining key, "InvestMoney3", 200.
    // The share count comes from the key alone, while the amount charged is the button's price.
    const int shares = p.key == "InvestMoney" ? 50 : (p.key == "InvestMoney2" ? 100 : 200);
    if (!p.pay(false)) {
        return;
    }
    p.menu.InvestMoney(p.agent, p.interactingAgent, shares);
    p.close();
}

void runForOffice(const Press& p) {
    // The first "Computer" that started in the "MayorOffice" chunk is the one that matters. Having
    // none at all counts as broken.
    Ref<ObjectReal> computer;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object && object->objectName() == "Computer" && object->startingChunkRealDescription() == "MayorOffice") {
            computer = object;
            break;
        }
    }
    const bool computerBroken = !computer || computer->destroyed();
    // Reasons are tried in order: dead, hat missing, hostile to the presser. The first that holds
    // is spoken and ends the attempt. A mayor with no objection leaves the loop by the break, and
    // without a mayor the loop simply runs out.
    for (const Ref<Agent>& mayor : gc->agentList) {
        if (!mayor || !mayor->isMayor) {
            continue;
        }
        const Shared<InvItem> hat = mayor->inventory->equippedArmorHead;
        // A mayor who is teleporting isn't taken for dead.
        if (mayor->dead() && !mayor->teleporting) {
            p.say("MayorDeadNoElection");
        } else if (!hat || hat->invItemName != "MayorHat") {
            p.say("MayorLostHat");
        } else if (mayor->relationships->GetRelCode(p.interactingAgent) == relStatus::Hostile) {
            p.say("MayorHatesPlayer");
        } else {
            break;
        }
        p.close();
        return;
    }
    // Tested after the mayor, so when both stand in the way the player hears the mayor's reason.
    if (computerBroken) {
        p.say("MayorComputerBroken");
        p.close();
        return;
    }
    p.menu.RunForOffice(p.agent, p.interactingAgent, gc->sessionData->electionScore[p.interactingAgent->isPlayer]);
    p.close();
}

/// A handler called with the two agents, after the row's checks, then the close unless the row leaves it open.
using Handler = void (AgentInteractions::*)(Ref<Agent>, Ref<Agent>);

// Names with both Room and Pay test the room first and charge last, so a player with a full
// inventory loses no money.
enum class Check { None, Pay, Room1, Room2, RoomQuest, Room1Pay, Room2Pay, RoomQuestPay, HelmetWorn };
// StaysOpen means only that the row doesn't close the menu; the handler decides what happens to
// it.
enum class After { Close, VotesClose, StaysOpen };

// One button: the key, the method it calls, what must hold beforehand and how it ends. The
// defaults suit a free action that needs no room and closes the menu.
struct HandlerRow {
    const char* key;
    Handler handler;
    Check check = Check::None;
    After after = After::Close;
};

// Keys are searched from the top and the first match wins, so each must be unique. A handler fits
// here only if it takes just the two agents; those that need a price or a flag belong in
// pressSpecialHandlerKey.
const HandlerRow kHandlerRows[] = {
    {"AlignWithMe", &AgentInteractions::AlignWithMe, Check::Pay},
    {"FollowMe", &AgentInteractions::FollowMe},
    {"AllFollow", &AgentInteractions::AllFollow},
    {"YouCanGo", &AgentInteractions::YouCanGo},
    {"YoureFree", &AgentInteractions::YoureFree},
    {"MugSlave", &AgentInteractions::MugSlave},
    {"DeactivateHelmet", &AgentInteractions::RemoveSlaveHelmetHack, Check::HelmetWorn, After::StaysOpen},
    {"BlowUpHelmet", &AgentInteractions::BlowUpHelmet, Check::HelmetWorn, After::StaysOpen},
    {"WithdrawInvestment", &AgentInteractions::WithdrawInvestment},
    {"GiveMeQuestItem", &AgentInteractions::GiveMeQuestItem, Check::RoomQuest},
    {"GiveMeKey", &AgentInteractions::GiveMeKey, Check::Room1},
    {"GiveMeSafeCombination", &AgentInteractions::GiveMeSafeCombination, Check::Room1},
    {"GiveMeKeyAndSafeCombination", &AgentInteractions::GiveMeKeyAndSafeCombination, Check::Room2},
    {"BuyKey", &AgentInteractions::BuyKey, Check::Room1Pay, After::VotesClose},
    {"BuySafeCombination", &AgentInteractions::BuySafeCombination, Check::Room1Pay, After::VotesClose},
    {"BuyKeyAndSafeCombination", &AgentInteractions::BuyKeyAndSafeCombination, Check::Room2Pay, After::VotesClose},
    {"ThreatenKey", &AgentInteractions::ThreatenKey, Check::Room1},
    {"ThreatenSafeCombination", &AgentInteractions::ThreatenSafeCombination, Check::Room1},
    {"ThreatenKeyAndSafeCombination", &AgentInteractions::ThreatenKeyAndSafeCombination, Check::Room2},
    {"BribeQuestMoney", &AgentInteractions::BribeQuestMoney, Check::RoomQuestPay, After::VotesClose},
    {"BribeMayorBadgeMoney", &AgentInteractions::BribeMayorBadgeMoney, Check::Room1Pay},
    {"BribeMayorElevator", &AgentInteractions::BribeMayorElevator, Check::Pay},
    {"PayCops", &AgentInteractions::PayCops, Check::Pay},
    {"MugMoney", &AgentInteractions::MugMoney, Check::Pay},
    {"MugDrugsAlcohol", &AgentInteractions::MugDrugsAlcohol},
    {"MugWeapons", &AgentInteractions::MugWeapons},
    {"MugID", &AgentInteractions::MugID},
    {"Threaten", &AgentInteractions::Threaten, Check::RoomQuest},
    {"ThreatenLeaveTown", &AgentInteractions::ThreatenLeaveTown},
    {"AskLeaveTown", &AgentInteractions::AskLeaveTown},
    {"Shakedown", &AgentInteractions::Shakedown},
    {"ElectionBribe", &AgentInteractions::ElectionBribe, Check::Pay},
    {"PlayMayorEvidence", &AgentInteractions::PlayMayorEvidence, Check::Pay},
    {"GetElectionResults", &AgentInteractions::GetElectionResults},
    {"GiveMeMayorBadge", &AgentInteractions::GiveMeMayorBadge, Check::Room1},
    {"ThreatenMayorBadge", &AgentInteractions::ThreatenMayorBadge, Check::Room1},
    {"ThreatenMayor", &AgentInteractions::ThreatenMayor, Check::Room1},
    {"MayorGiveHat", &AgentInteractions::MayorGiveHat, Check::Room1},
    {"AskMayorHat", &AgentInteractions::AskMayorHat, Check::Room1},
    {"BecomeUpperCruster", &AgentInteractions::BecomeUpperCruster, Check::Pay},
    {"FundResearch", &AgentInteractions::FundResearch, Check::Pay},
    {"BuyRound", &AgentInteractions::BuyRound, Check::Pay},
    {"PlayBadMusic", &AgentInteractions::PlayBadMusic, Check::Pay, After::VotesClose},
    {"AdministerTreatment", &AgentInteractions::AdministerTreatment},
    {"PromoteMeToSupercop", &AgentInteractions::PromoteMeToSupercop},
    {"GiveMechOil", &AgentInteractions::GiveMechOil},
    {"CureAddiction", &AgentInteractions::CureAddiction},
    {"SignUpToFight", &AgentInteractions::SignUpToFight},
    {"PayOutFight", &AgentInteractions::PayOutFight},
    {"ChallengeToFight", &AgentInteractions::ChallengeToFight},
};

// On false the failing check has already closed the menu, so the caller only has to return.
bool passes(const Press& p, Check check) {
    switch (check) {
        case Check::None:
            return true;
        case Check::Pay:
            return p.pay();
        case Check::Room1:
            return p.roomFor(1);
        case Check::Room2:
            return p.roomFor(2);
        case Check::RoomQuest:
            return p.roomForQuestItem();
        case Check::Room1Pay:
            // The && stops at the first failure, so pay isn't reached when there's no room.
            return p.roomFor(1) && p.pay();
        case Check::Room2Pay:
            return p.roomFor(2) && p.pay();
        case Check::RoomQuestPay:
            return p.roomForQuestItem() && p.pay();
        case Check::HelmetWorn:
            if (p.helmetWorn()) {
                return true;
            }
            p.close();
            return false;
    }
    return false;
}

void runRow(const Press& p, const HandlerRow& row) {
    if (!passes(p, row.check)) {
        return;
    }
    (p.menu.*row.handler)(p.agent, p.interactingAgent);
    // Votes are settled after the handler and before the close, and only for the rows that ask for
    // it.
    if (row.after == After::VotesClose) {
        p.votes();
    }
    if (row.after != After::StaysOpen) {
        p.close();
    }
}

/// The keys whose handler takes other arguments or whose checks are their own.
bool pressSpecialHandlerKey(const Press& p) {
    // Returns true for each key it knows, even when a check turned the press down. False means
    // "not mine" and sends the key on to the other dispatchers.
    AgentInteractions& menu = p.menu;
    const std::string& key = p.key;
    if (key == "AlignWithMeAndFriends") {
        if (p.pay()) {
            menu.AlignWithMeAndFriends(p.agent, p.interactingAgent, true, false);
            p.close();
        }
    } else if (key == "StartGuardSequence") {
        // Here the menu is closed before the handler starts, the reverse of the usual order, so
        // the sequence begins with the interaction already ended.
        p.say("StartGuardSequence");
        p.close();
        menu.GuardSequence(p.agent, p.interactingAgent);
    } else if (key == "AssistMe") {
        // The follower limit comes before the payment, so a refused player isn't charged.
        if (assistantMayJoin(p) && p.pay()) {
            menu.AssistMe(p.agent, p.interactingAgent);
            p.votes();
            p.close();
        }
    } else if (oneOf(key, {"HireAsProtection", "JoinMe"})) {
        // Payment and closing aren't done here; the price travels with the call.
        menu.QualifyHireAsProtection(p.agent, p.interactingAgent, p.price);
    } else if (oneOf(key, {"GiveMeSlave", "PurchaseSlave", "SlaveBuyFreedom"})) {
        // The three keys share one handler: only "GiveMeSlave" is free, and the last argument is
        // true only for "SlaveBuyFreedom". The price is passed along, not charged here.
        const bool mustPay = key != "GiveMeSlave";
        menu.GiveSlave(p.agent, p.interactingAgent, mustPay, 0, p.price, false, key == "SlaveBuyFreedom");
    } else if (key == "BorrowMoney") {
        borrowMoney(p);
    } else if (key == "PayBackDebt") {
        payBackDebt(p);
    } else if (oneOf(key, {"InvestMoney", "InvestMoney2", "InvestMoney3"})) {
        investMoney(p);
    } else if (key == "BuyKeyHotel") {
        // The same handler as the "BuyKey" row, with a line of thanks added before the votes and
        // the close.
        if (p.roomFor(1) && p.pay()) {
            menu.BuyKey(p.agent, p.interactingAgent);
            p.say("BoughtHotelKey");
            p.votes();
            p.close();
        }
    } else if (oneOf(key, {"Bribe", "PayEntranceFee", "BribeDeportation"})) {
        // The handler is told what the bribe consists of. Money comes with the button's price,
        // while the drinks below are named as items with a price of 0.
        menu.Bribe(p.agent, p.interactingAgent, "Money", p.price);
    } else if (oneOf(key, {"BribeWhiskey", "BribeBeer"})) {
        menu.Bribe(p.agent, p.interactingAgent, key == "BribeWhiskey" ? "Whiskey" : "Beer", 0);
    } else if (key == "BribeCops") {
        // A player who is aboveTheLaw or upperCrusty is turned away before the payment, so nothing
        // is charged.
        if (p.interactingAgent->aboveTheLaw || p.interactingAgent->upperCrusty) {
            p.say("DontNeedMoney");
            p.close();
        } else if (p.pay()) {
            menu.BribeCops(p.agent, p.interactingAgent);
            p.close();
        }
    } else if (key == "ThreatenMoney") {
        // This record only serves the room test and is never handed over, hence the count of 0. It
        // asks about space for money in particular, where Check::Room1 would ask for an empty
        // slot.
        const Shared<InvItem> money = InvItem::Create("Money", 0);
        money->ItemSetup(true);
        if (p.roomForItem(money)) {
            menu.ThreatenMoney(p.agent, p.interactingAgent);
            p.close();
        }
    } else if (key == "RunForOffice") {
        runForOffice(p);
    } else if (key == "PutMoneyTowardHome") {
        // The limit is tested before paying: at 99 the player can still pay, at 100 the press
        // costs nothing and is refused.
        if (p.interactingAgent->objectMult->bigQuestObjectCount() >= 100) {
            p.playerSays("CantPutMoreMoneyTowardHome");
            p.close();
        } else if (p.pay()) {
            menu.PutMoneyTowardHome(p.agent, p.interactingAgent);
            p.close();
        }
    } else if (key == "RobotEnrage") {
        menu.RobotEnrage(p.agent, p.interactingAgent);
    } else if (key == "TamperRobotAim") {
        menu.TamperRobotAim(p.agent, p.interactingAgent);
    } else if (key == "GetCourierPackage") {
        // A package that another player is already delivering isn't given out again.
        for (const Ref<Agent>& player : gc->playerAgentList) {
            if (player && player != p.interactingAgent && player->statusEffects->hasStatusEffect("DeliverPackage")) {
                p.say("PackageNotForYou");
                p.close();
                // True although the request was refused: the key was recognised, and false would
                // pass it on to the remaining dispatchers.
                return true;
            }
        }
        menu.GetCourierPackage(p.agent, p.interactingAgent, 0, false);
        p.close();
    } else if (key == "Donate") {
        // No handler is called; the donation is the payment itself, answered with one of three
        // lines.
        if (p.pay()) {
            p.say(gc->Choose("Donated_1", "Donated_2", "Donated_3"));
            p.close();
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool pressHandlerKey(const Press& press) {
    // The table comes first, so a key listed there never reaches the special cases.
    for (const HandlerRow& row : kHandlerRows) {
        if (press.key == row.key) {
            runRow(press, row);
            return true;
        }
    }
    return pressSpecialHandlerKey(press);
}

void AgentInteractions::PressedButton(Ref<Agent> agent, Ref<Agent> interactingAgent, std::string buttonText,
                                      int buttonPrice) {
    // What an earlier press left in these members is cleared before any dispatcher runs, so this
    // press starts without an old target or group order.
    interactor = {};
    allAttack = false;
    allGoHere = false;
    // The key is moved out of buttonText, so from here on press.key is the one to read. Press
    // refers to this object and is used only during the call.
    const Press press{.menu = *this,
                      .agent = agent,
                      .interactingAgent = interactingAgent,
                      .key = std::move(buttonText),
                      .price = buttonPrice};
    // The dispatchers are tried from left to right and the first that returns true ends the press,
    // so a key known to two of them goes to the earlier one.
    if (pressHandlerKey(press) || pressHealthKey(press) || pressScreenKey(press) || pressHomeBaseKey(press) ||
        pressPlayerMenuKey(press)) {
        return;
    }
    // Any other key is the id of a player on the kick or ban list.
    if (agent->personalObjectButtonsType == "Kick") {
        // The last argument separates the two cases: false for a kick, true for a ban.
        agent->objectMult->KickPlayer(press.key, false);
    } else if (agent->personalObjectButtonsType == "Ban") {
        agent->objectMult->KickPlayer(press.key, true);
    }
    // Reached only by keys that no dispatcher knew. When the buttons are neither "Kick" nor "Ban",
    // closing the menu is all that happens.
    press.close();
}

}  // namespace gorvanth
