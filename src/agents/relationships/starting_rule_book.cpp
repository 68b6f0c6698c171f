// The rule book of starting relations: how two agents regard each other when they first meet on a floor. One call
// writes in both directions and later rules overwrite earlier ones, so the rules run strictly in their order. Every
// roll comes from the shared generator, which the level reseeds between agents.
//
// Each rule asks its cheapest question first: only questions that change nothing are put in another order, and the
// rules themselves keep theirs.
#include "agents/relationships/starting_rule_book.h"

#include <utility>

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth::relations {

bool trait(const StatusEffects& effects, std::string_view name) {
    return effects.hasTrait(name);
}

bool trait(const Agent& someone, std::string_view name) {
    return trait(*someone.statusEffects, name);
}

bool hasQuestLink(const Agent& someone) {
    return someone.questGiverQuest || someone.questEnderQuest || someone.rescueForQuest;
}

namespace {

/// An owner of 99 stands for every owner of its building.
constexpr int kEveryOwner = 99;
constexpr int kDeepHatred = 25;

// An agent with isPlayer 0 counts too if it has a player colour, so this is wider than the plain
// isPlayer tests in many rules.
bool countsAsPlayer(const Agent& someone) {
    return someone.isPlayer > 0 || someone.playerColor() != 0;
}

bool likeable(const StatusEffects& effects) {
    return trait(effects, "Likeable") || trait(effects, "Likeable2");
}

// Liking outweighs dislike: someone both Naked and Likeable gives false.
bool dislikedLook(const StatusEffects& effects) {
    return (trait(effects, "Unlikeable") || trait(effects, "Naked")) && !likeable(effects);
}

// The three kinds count wherever they start. An office drone counts just in an OfficeBuilding, and
// in a Mall anyone with an owner number does, whatever the kind.
bool shopWorker(const Agent& someone, Kind kind) {
    if (oneOf(kind, {Kind::Shopkeeper, Kind::Bartender, Kind::Clerk})) {
        return true;
    }
    const std::string& place = someone.startingChunkRealDescription();
    return (kind == Kind::OfficeDrone && place == "OfficeBuilding") || (place == "Mall" && someone.ownerID != 0);
}

// Keeps the random rules away from a slave master's own circle: other masters, those with the
// Enslave ability, and slaves. For a first agent of another kind it is false.
bool enslaves(Kind master, const Agent& other, Kind otherKind) {
    return master == Kind::Slavemaster &&
           (otherKind == Kind::Slavemaster || other.specialAbility == "Enslave" || otherKind == Kind::Slave);
}

bool wearsSlaveHelmet(const Agent& someone) {
    const Shared<InvItem> helmet = someone.inventory ? someone.inventory->equippedArmorHead : Shared<InvItem>();
    return helmet && helmet->invItemName == "SlaveHelmet";
}

bool challenge(std::string_view name) {
    return gc->challenges->any([&](const std::string& active) { return active == name; });
}

/// The two agents of one pairing and the notation of the rule tables.
struct Pairing {
    // The lower-case references are what the relation calls take as arguments, the upper-case ones
    // give direct access to the same agents' fields. ra holds A's view of others and rb holds B's,
    // so a relation from B to A is written through rb.
    Ref<Agent> a;
    Ref<Agent> b;
    Agent& A;
    Agent& B;
    Relationships& ra;
    Relationships& rb;
    /// Where the traits are asked, found once for the many questions of the rules.
    const StatusEffects& effectsA;
    const StatusEffects& effectsB;
    /// No rule changes what kind an agent is.
    Kind kindA;
    Kind kindB;
    bool ownKind = false;  ///< set by the own-kind rule, read by the zombie rules

    // Members are initialised in the order of their declaration, so A and B are already bound when
    // effectsA and effectsB are read through them. Both agents must have status effects, as the
    // pointers are followed untested.
    Pairing(const PairedAgent& first, const PairedAgent& second)
        : a(first.ref),
          b(second.ref),
          A(first.agent),
          B(second.agent),
          ra(first.relations),
          rb(second.relations),
          effectsA(*A.statusEffects),
          effectsB(*B.statusEffects),
          kindA(first.kind),
          kindB(second.kind) {}

    bool aIs(Kind kind) const { return kindA == kind; }
    bool bIs(Kind kind) const { return kindB == kind; }

    // Asked afresh on each call, so a rule sees what earlier rules of the same run have written.
    std::string ab() const { return ra.GetRel(b); }
    std::string ba() const { return rb.GetRel(a); }
    void setAB(std::string rel, bool send = false) const { ra.SetRelInitial(b, std::move(rel), send); }
    void setBA(std::string rel) const { rb.SetRelInitial(a, std::move(rel)); }
    // The first call must take a copy, because the second moves the string away.
    void both(std::string rel) const {
        setAB(rel);
        setBA(std::move(rel));
    }
    void hateAB(int hate) const { ra.SetRelHate(b, hate); }
    void hateBA(int hate) const { rb.SetRelHate(a, hate); }
    void aHatesB(int hate) const {
        setAB("Hateful");
        hateAB(hate);
    }
    void mutualHate(int hate) const {
        setAB("Hateful");
        setBA("Hateful");
        hateAB(hate);
        hateBA(hate);
    }
    void strikes(int count) const { ra.SetStrikes(b, count); }
    // Asks about the pair through A's relations, whereas aQuestInvolved looks at A's own quest
    // links and leaves B out.
    bool questInvolved() const { return ra.QuestInvolvement(b); }
    bool aQuestInvolved() const { return hasQuestLink(A); }
    // Chunk 0 is no building, so two agents who both start at 0 do not share one.
    bool sameBuilding() const { return B.startingChunk() == A.startingChunk() && A.startingChunk() != 0; }
    bool bSettled() const { return !B.transforming && !B.objectMultAgent->notReadyToEnterLevel(); }

    /// The full relation change both ways, after clearing hate, as party members get it.
    void makeBoth(const std::string& rel) const {
        hateAB(0);
        hateBA(0);
        ra.SetRel(b, rel);
        rb.SetRel(a, rel);
    }
};

/// Gate 3: in a streaming world a relation saved with the agent decides alone. Tells whether it did.
bool restoredFromStream(const Pairing& p) {
    // Only A's view of B is restored, found by B's saved ID. B's view of A needs the call with the
    // two agents exchanged.
    const int id = p.B.streamingChunkObjectID;
    const std::pair<const List<int>*, const char*> kinds[] = {
        {&p.ra.alignedStreamingList, "Aligned"},   {&p.ra.loyalStreamingList, "Loyal"},
        {&p.ra.friendlyStreamingList, "Friendly"}, {&p.ra.submissiveStreamingList, "Submissive"},
        {&p.ra.neutralStreamingList, "Neutral"},   {&p.ra.annoyedStreamingList, "Annoyed"},
        {&p.ra.hostileStreamingList, "Hateful"},
    };
    // The lists are searched in the order given and the first that holds the ID wins, so Aligned
    // would prevail over Hateful if both held it.
    for (const auto& [list, rel] : kinds) {
        if (!list->contains(id)) {
            continue;
        }
        if (std::string_view(rel) == "Hateful") {
            p.aHatesB(kHatred);
        } else {
            p.setAB(rel);
        }
        return true;
    }
    return false;
}

/// Gate 4: party members keep or share their loyalty. Tells whether the pairing is settled.
bool partyMembers(const Pairing& p) {
    // A player who employs A does not count as a party member here unless employed as well. A
    // hired agent and its own employer therefore go on to the rules, while two agents hired by the
    // same player are settled at this gate.
    const bool aInParty = p.A.employer || p.ra.joiningParty || p.A.isPlayer != 0;
    const bool bInParty = p.B.employer || (p.B.isPlayer != 0 && p.b != p.A.employer);
    if (!aInParty || !bInParty || p.ab() == "Aligned" || p.ba() == "Aligned") {
        return false;
    }
    // Toward a player, A's Loyal or Submissive is copied to both sides. Another relation is left
    // as it is, but the pairing still counts as settled and no rule runs.
    if (p.B.isPlayer != 0) {
        const std::string rel = p.ab();
        if (rel == "Loyal" || rel == "Submissive") {
            p.makeBoth(rel);
        }
        return true;
    }
    // B is no player here, so it passed the gate by having an employer and the reference is not
    // null. B's bond to that employer decides: Submissive gives Submissive both ways, while Loyal
    // and Aligned both give Loyal.
    const std::string toEmployer = p.rb.GetRel(p.B.employer);
    if (toEmployer == "Submissive") {
        p.makeBoth("Submissive");
    } else if (toEmployer == "Loyal" || toEmployer == "Aligned") {
        p.makeBoth("Loyal");
    }
    return true;
}

// Kind rules

void bartender(Pairing& p) {
    // Two strikes against B take the place of a named relation, so what they lead to is decided by
    // the strike handling and not here.
    if (p.aIs(Kind::Bartender) && dislikedLook(p.effectsB) && p.bSettled() && !p.questInvolved()) {
        p.strikes(2);
    }
}

// The kind alone is not enough: a Cop who is no enforcer is passed over, and so is a partner who
// is a Cop, Cop2 or Custom without being one. The UpperCruster branch writes A's side alone and
// asks nothing of B's feelings.
void cop(Pairing& p) {
    if (!p.aIs(Kind::Cop) || !p.A.enforcer) {
        return;
    }
    if (p.bIs(Kind::Cop) && p.B.enforcer) {
        p.both("Aligned");
    } else if (p.bIs(Kind::Cop2) && p.B.enforcer) {
        // supercop holds the mirror of this branch and tests its second agent there. For a Cop
        // player and a Cop2, both orders of the pair therefore give Friendly.
        p.both(p.A.isPlayer != 0 || p.A.canGoBetweenLevels ? "Friendly" : "Aligned");
    } else if ((p.bIs(Kind::CopBot) && p.A.isPlayer == 0) || (p.B.enforcer && p.bIs(Kind::Custom))) {
        p.both("Aligned");
    } else if (p.bIs(Kind::UpperCruster) && p.A.isPlayer == 0) {
        p.setAB("Loyal");
    }
}

void supercop(Pairing& p) {
    if (!p.aIs(Kind::Cop2) || !p.A.enforcer) {
        return;
    }
    if (p.bIs(Kind::Cop2) && p.B.enforcer) {
        p.both("Aligned");
    } else if (p.bIs(Kind::Cop) && p.B.enforcer) {
        p.both(p.B.isPlayer != 0 || p.B.canGoBetweenLevels ? "Friendly" : "Aligned");
    } else if (p.bIs(Kind::CopBot)) {
        p.both("Aligned");
    } else if (p.B.enforcer && p.bIs(Kind::Custom)) {
        p.both("Friendly");
    } else if (p.bIs(Kind::UpperCruster) && p.A.isPlayer == 0) {
        p.setAB("Loyal");
    } else if (p.bIs(Kind::Mayor)) {
        p.both("Aligned");
    }
}

void copBot(Pairing& p) {
    if (!p.aIs(Kind::CopBot)) {
        return;
    }
    // A Cop who is a player or can go between levels gets nothing from this rule, while a Cop2
    // enforcer is Aligned in either case.
    if ((p.bIs(Kind::Cop2) && p.B.enforcer) ||
        (p.bIs(Kind::Cop) && p.B.enforcer && p.B.isPlayer == 0 && !p.B.canGoBetweenLevels) || p.bIs(Kind::CopBot)) {
        p.both("Aligned");
    } else if (p.bIs(Kind::UpperCruster) && p.A.isPlayer == 0) {
        p.setAB("Loyal");
    } else if (p.bIs(Kind::Mayor)) {
        p.both("Aligned");
    }
}

void firefighters(Pairing& p) {
    if (p.aIs(Kind::Firefighter) && p.bIs(Kind::Firefighter)) {
        p.both("Aligned");
    }
}

void shopkeeper(Pairing& p) {
    // Anyone with an owner number in a Mall keeps shop, whatever the kind. This is why kindRules
    // calls the rule for every first agent and not from its switch.
    const bool keepsShop =
        p.aIs(Kind::Shopkeeper) || (p.A.ownerID != 0 && p.A.startingChunkRealDescription() == "Mall");
    if (keepsShop && dislikedLook(p.effectsB) && !p.B.transforming && !p.questInvolved()) {
        p.strikes(2);
    }
}

void officeDrone(Pairing& p) {
    if (p.aIs(Kind::OfficeDrone) && p.A.ownerID != 0 && dislikedLook(p.effectsB) && p.bSettled() &&
        !p.questInvolved()) {
        p.strikes(2);
    }
}

void clerk(Pairing& p) {
    // A clerk does not mind the looks of someone with its own owner number, and none of this
    // applies in a DeportationCenter.
    if (p.aIs(Kind::Clerk) && p.A.ownerID != p.B.ownerID && dislikedLook(p.effectsB) &&
        p.A.startingChunkRealDescription() != "DeportationCenter" && p.bSettled() && !p.questInvolved()) {
        p.strikes(2);
    }
}

void scientist(Pairing& p) {
    if (p.aIs(Kind::Scientist) && trait(p.effectsB, "HatesScientist") && !p.B.transforming && !p.questInvolved()) {
        p.aHatesB(kHatred);
    }
}

void gorilla(Pairing& p) {
    if (!p.aIs(Kind::Gorilla)) {
        return;
    }
    if (p.bIs(Kind::Gorilla)) {
        p.both("Aligned");
    }
    // Runs after the Aligned above and can overwrite A's side, so the two tests must keep this
    // order.
    if (trait(p.effectsB, "HatesGorilla") && !p.B.transforming && !p.questInvolved()) {
        p.aHatesB(kHatred);
    }
}

void vampireAndWerewolf(Pairing& p) {
    const bool feud =
        (p.aIs(Kind::Vampire) && p.bIs(Kind::WerewolfB)) || (p.aIs(Kind::WerewolfB) && p.bIs(Kind::Vampire));
    if (feud && !p.B.transforming && !p.questInvolved()) {
        p.mutualHate(kHatred);
    }
}

void slaves(Pairing& p) {
    // Every branch wants a slave or a slave master first, which is cheaper to ask than the building.
    if (!(p.aIs(Kind::Slave) || p.aIs(Kind::Slavemaster)) || !p.sameBuilding()) {
        return;
    }
    if (p.aIs(Kind::Slave) && p.bIs(Kind::Slave)) {
        p.both("Aligned");
    }
    // The server alone keeps the lists of owners and slaves. Since the same pair also comes in the
    // other order, the contains test keeps the master and the slave from being entered a second
    // time.
    const auto enslave = [&](Agent& slave, const Ref<Agent>& slaveRef, Agent& master, const Ref<Agent>& masterRef) {
        if (gc->serverPlayer && !slave.slaveOwners.contains(masterRef)) {
            slave.slaveOwners.add(masterRef);
            master.slavesOwned.add(slaveRef);
        }
    };
    // The helmet decides: a slave without one gets no relation to the master from this rule. The
    // views differ on purpose of direction, the slave being Submissive and the master Aligned.
    if (p.aIs(Kind::Slave) && p.bIs(Kind::Slavemaster) && wearsSlaveHelmet(p.A)) {
        p.setAB("Submissive");
        p.setBA("Aligned");
        enslave(p.A, p.a, p.B, p.b);
    }
    if (p.aIs(Kind::Slavemaster) && p.bIs(Kind::Slave) && wearsSlaveHelmet(p.B)) {
        p.setAB("Aligned");
        p.setBA("Submissive");
        enslave(p.B, p.b, p.A, p.a);
    }
}

// The feud is tested after the alliance, so it has the last word on A's side. If either agent has
// its super special ability, the feud turns into Friendly both ways instead of A hating B.
void gang(Pairing& p, Kind kind, std::string_view feudTrait) {
    if (!p.aIs(kind)) {
        return;
    }
    if (p.bIs(kind)) {
        p.both("Aligned");
    }
    if (trait(p.effectsB, feudTrait) && !p.B.transforming && !p.questInvolved()) {
        if (p.B.objectMultAgent->superSpecialAbility() || p.A.objectMultAgent->superSpecialAbility()) {
            p.both("Friendly");
        } else {
            p.aHatesB(kHatred);
        }
    }
}

void gangs(Pairing& p) {
    gang(p, Kind::Gangbanger, "HatesCrepes");
    gang(p, Kind::GangbangerB, "HatesBlahds");
    if (p.aIs(Kind::Mafia) && p.bIs(Kind::Mafia)) {
        p.both("Aligned");
    }
}

void guards(Pairing& p) {
    const bool bouncer = p.aIs(Kind::Bouncer);
    const bool guard = p.aIs(Kind::Guard) || p.aIs(Kind::Guard2);
    if (!(bouncer || guard) || !p.sameBuilding()) {
        return;
    }
    // Owner 0 is nobody, so two agents without an owner are not allies here. A guard with owner 99
    // and a resident with owner 3 fail this test, and the guard alone becomes Aligned.
    const bool sameOwner = p.B.ownerID != 0 && p.B.ownerID == p.A.ownerID;
    if (bouncer) {
        if (sameOwner) {
            p.both("Aligned");
        } else if (p.B.ownerID != 0 && p.A.ownerID == kEveryOwner) {
            p.setAB("Aligned");
        } else if (p.B.prisoner == 0 && !gc->tileInfo->IsIndoors(p.A.curPosition)) {
            p.both("Friendly");
        }
    }
    if (guard) {
        if (sameOwner) {
            p.both("Aligned");
        } else if (p.A.ownerID == kEveryOwner && p.B.ownerID != 0) {
            p.setAB("Aligned");
        }
    }
}

void robot(Pairing& p) {
    if (p.aIs(Kind::Robot) && p.B.isPlayer >= 1) {
        p.mutualHate(kHatred);
    }
}

void cannibal(Pairing& p) {
    if (!p.aIs(Kind::Cannibal)) {
        return;
    }
    if (p.bIs(Kind::Cannibal)) {
        // The trait comes before the attack branch and so shields even a player. Hate is cleared
        // before Neutral is written, and A's side is sent on, the one place where setAB is asked
        // to send.
        p.both("Aligned");
    } else if (trait(p.effectsB, "CannibalsNeutral")) {
        p.hateAB(0);
        p.setAB("Neutral", true);
        p.hateBA(0);
        // B's side is made Neutral as well, so a player with the trait starts without hate of its
        // own toward the cannibal.
        p.setBA("Neutral");
    } else if ((p.B.isPlayer > 0 || (p.A.warZoneAgent && !p.B.objectAgent) ||
                (p.B.canGoBetweenLevels && p.B.startingChunk() == 0)) &&
               !challenge("CannibalsDontAttack")) {
        p.aHatesB(kHatred);
    }
}

void soldier(Pairing& p) {
    if (!p.aIs(Kind::Soldier)) {
        return;
    }
    if (p.bIs(Kind::Soldier)) {
        p.both("Aligned");
    }
    // The trait is asked of the soldier and the likeable looks of the cannibal, so one exemption
    // on either side is enough to stop the mutual hate.
    if (p.bIs(Kind::Cannibal) && !challenge("CannibalsDontAttack") && !trait(p.effectsA, "CannibalsNeutral") &&
        !likeable(p.effectsB) && !p.B.transforming && !p.questInvolved()) {
        p.mutualHate(kHatred);
    }
}

void drugDealer(Pairing& p) {
    // Either agent may be the dealer, so the rule stands outside the switches on the first agent's
    // kind. It marks those who share the dealer's owner number and building, and changes no
    // relation.
    if (!(p.aIs(Kind::DrugDealer) || p.bIs(Kind::DrugDealer)) || !p.sameBuilding()) {
        return;
    }
    if (p.aIs(Kind::DrugDealer) && p.B.ownerID != 0 && p.B.ownerID == p.A.ownerID) {
        p.B.objectMultAgent->setMustBeGuilty(true);
    }
    if (p.bIs(Kind::DrugDealer) && p.A.ownerID != 0 && p.A.ownerID == p.B.ownerID) {
        p.A.objectMultAgent->setMustBeGuilty(true);
    }
}

// Trait, status and condition rules

bool seenByThisPeer(const Pairing& p) {
    // For a first agent who is not the local player, the rule goes on only if B has no player
    // colour.
    return p.A.localPlayer || p.B.playerColor() == 0;
}

void naked(Pairing& p) {
    if (p.B.enforcer && trait(p.effectsA, "Naked") && !likeable(p.effectsA) && !p.A.transforming && seenByThisPeer(p) &&
        !p.questInvolved()) {
        p.mutualHate(kHatred);
    }
}

void copyCopDebt(Pairing& p) {
    if (p.A.isPlayer == 0 || p.A.localPlayer || !gc->serverPlayer || !trait(p.effectsA, "MustPayCops")) {
        return;
    }
    // Takes the first other player with the trait, told apart by the isPlayer number. Without one,
    // A keeps the debt it has.
    const Ref<Agent> debtor = gc->playerAgentList.find(
        [&](const Ref<Agent>& player) { return trait(*player, "MustPayCops") && player->isPlayer != p.A.isPlayer; });
    if (!debtor) {
        return;
    }
    StatusEffects& effects = *p.A.statusEffects;
    // The opposite debt is dropped before the wanted one is added, so A does not keep both. An
    // effect it already has is not added again.
    const auto owe = [&](const char* kept, const char* dropped) {
        effects.RemoveStatusEffect(dropped, {.showText = false, .playSound = false});
        if (!effects.hasStatusEffect(kept)) {
            effects.AddStatusEffect(kept, {.showText = false, .dontPrevent = true});
        }
    };
    if (debtor->statusEffects->hasStatusEffect("OweCops1")) {
        owe("OweCops1", "OweCops2");
    } else if (debtor->statusEffects->hasStatusEffect("OweCops2")) {
        owe("OweCops2", "OweCops1");
    } else {
        // The other player owes nothing, so both kinds of debt are removed from A. copDebt runs
        // next and reads the result, which is why the copying must come first.
        effects.RemoveStatusEffect("OweCops1", {.showText = false, .playSound = false});
        effects.RemoveStatusEffect("OweCops2", {.showText = false, .playSound = false});
    }
}

void copDebt(Pairing& p) {
    if (p.B.enforcer && !p.A.transforming && p.effectsA.hasStatusEffect("OweCops2") && seenByThisPeer(p) &&
        !p.questInvolved()) {
        p.mutualHate(kHatred);
    }
}

void hologram(Pairing& p) {
    if (!p.aIs(Kind::Hologram) || p.B.isPlayer != 0) {
        return;
    }
    // One player whom B sides with is enough to spare it. With no players in the list the answer
    // is false and the hologram and B hate each other with 25.
    const bool sidesWithAPlayer = gc->playerAgentList.any(
        [&](const Ref<Agent>& player) { return oneOf(p.rb.GetRel(player), {"Aligned", "Loyal", "Submissive"}); });
    if (!sidesWithAPlayer) {
        p.mutualHate(kDeepHatred);
    }
}

void objectAgentOwner(Pairing& p) {
    if (!p.aIs(Kind::ObjectAgent)) {
        return;
    }
    const Ref<ObjectReal> object = p.A.assignedObjectReal;
    // An object on fire breaks the bond, and owner 0 matches nobody.
    if (object && object->owner() == p.B.ownerID && p.B.ownerID != 0 && !object->fire) {
        p.both("Aligned");
    }
}

void coworkers(Pairing& p) {
    if (p.A.ownerID < 1 || p.A.ownerID != p.B.ownerID || p.A.zombified || p.B.zombified || p.A.ghost != p.B.ghost) {
        return;
    }
    // A shared sector other than 0 also counts, so coworkers need not start in the same building.
    const bool sameGround =
        p.sameBuilding() || (p.B.startingSector() == p.A.startingSector() && p.A.startingSector() != 0);
    // A hatred written by an earlier rule survives, since this exit comes before the alliance is
    // set.
    if (!sameGround || p.ab() == "Hateful") {
        return;
    }
    p.both("Aligned");
    if (p.A.wasPossessed) {
        return;
    }
    for (int index = 0; index < gc->playerAgentList.size(); ++index) {
        const Ref<Agent> player = gc->playerAgentList[index];
        const std::string toPlayer = p.rb.GetRel(player);
        // B takes over A's opinion of a player just where it has none of its own or is Neutral. If
        // A is Hostile to the player, B becomes Annoyed; if A is Aligned, B does too.
        if (!toPlayer.empty() && toPlayer != "Neutral") {
            continue;
        }
        const Shared<Relationship> mine = p.ra.GetRelationship(player);
        if (mine->relTypeCode == relStatus::Hostile) {
            // The hostility is passed on in a weaker form, so a coworker does not start out
            // attacking.
            p.rb.SetRelInitial(player, "Annoyed");
        } else if (mine->relTypeCode == relStatus::Aligned && !mine->randomPeopleAligned) {
            // An alliance that came from the random roll stays with the one who rolled it and does
            // not spread through the workplace.
            p.rb.SetRelInitial(player, "Aligned");
        }
    }
}

void arenaBattlers(Pairing& p) {
    if (p.A.arenaBattler && p.B.arenaBattler) {
        p.both("Aligned");
    }
}

void leaderTraits(Pairing& p) {
    // Both branches write B's view of A alone, the follower's side; A's own view of B is left as
    // it was.
    if (p.bIs(Kind::Hobo) && !p.B.guardSequence && trait(p.effectsA, "GenericAgentsAligned")) {
        p.setBA("Loyal");
    }
    if (p.bIs(Kind::Mafia) && trait(p.effectsA, "MafiaAligned")) {
        p.setBA("Aligned");
    }
}

void ownKind(Pairing& p) {
    // Custom agents share one kind, so two of them are held to be alike only when their
    // agentRealName matches.
    if (p.aIs(Kind::Custom) && p.A.agentRealName != p.B.agentRealName) {
        return;
    }
    // B must still be Neutral, so a feud or friendship from an earlier rule stays. The flag set
    // here later keeps the zombie rule from making the pair Neutral again.
    if (trait(p.effectsA, "DontHitOwnKind") && p.B.agentName() == p.A.agentName() &&
        p.rb.GetRelCode(p.a) == relStatus::Neutral) {
        p.setBA("Friendly");
        p.ownKind = true;
    }
}

void likingAndSuspicion(Pairing& p) {
    // Each branch wants one of these looks of B, which are cheaper to ask than A's relation.
    const bool liked = likeable(p.effectsB);
    const bool unliked = trait(p.effectsB, "Unlikeable");
    const bool suspicious = trait(p.effectsB, "Suspicious");
    if (!liked && !unliked && !suspicious) {
        return;
    }
    const bool feeling = !p.A.inhuman && !p.A.zombified;
    const bool playerBeforeQuestGiver = p.aQuestInvolved() && p.B.isPlayer != 0;
    // Asked once: nothing below changes it before a branch is taken.
    const bool neutral = p.ab() == "Neutral";
    // An agent whose modProtectsProperty is 1 does not warm to a likeable B unless it also has
    // dontLeavePost; it then falls through to the dislike and suspicion branches.
    if (neutral && !(p.A.objectMultAgent->modProtectsProperty() == 1 && !p.A.dontLeavePost) && liked && feeling) {
        const bool loyal =
            trait(p.effectsB, "Likeable2") || (p.bIs(Kind::Bartender) && p.B.objectMultAgent->superSpecialAbility());
        p.setAB(loyal ? "Loyal" : "Friendly");
    } else if (neutral && unliked && feeling && !playerBeforeQuestGiver) {
        // The branches exclude each other: a B who is Unlikeable and Suspicious gets this one
        // strike from an agent with feeling and no longer the two below, unless A is linked to a
        // quest and B is a player.
        p.strikes(1);
    } else if (suspicious && neutral && p.A.ownerID >= 1 && !playerBeforeQuestGiver && shopWorker(p.A, p.kindA) &&
               p.A.startingChunkRealDescription() != "DeportationCenter") {
        p.strikes(2);
    }
}

void bountyHunter(Pairing& p) {
    if (p.B.bountyHunter && countsAsPlayer(p.A)) {
        p.rb.SetSecretHate(p.a, true);
    }
}

void rioter(Pairing& p) {
    // Relations stronger than Friendly are spared, as are those already Hateful. So are the groups
    // that leaderTraits or the cannibal rule may have won over for a player with the matching
    // trait.
    if (p.B.isPlayer == 0 || !p.A.objectMultAgent->rioter() || p.b == p.a ||
        !oneOf(p.ab(), {"Neutral", "Annoyed", "Friendly"}) || p.aIs(Kind::Slave) ||
        (p.aIs(Kind::Hobo) && trait(p.effectsB, "GenericAgentsAligned")) ||
        (p.aIs(Kind::Mafia) && trait(p.effectsB, "MafiaAligned")) ||
        (p.aIs(Kind::Cannibal) && trait(p.effectsB, "CannibalsNeutral"))) {
        return;
    }
    p.mutualHate(kHatred);
}

void randomPeopleAligned(Pairing& p) {
    const bool strong = trait(p.effectsA, "RandomPeopleAligned2");
    if (!(strong || trait(p.effectsA, "RandomPeopleAligned")) || gc->levelType != "Normal" || !countsAsPlayer(p.A) ||
        p.B.choseRandomAligned || p.B.noRandomPeopleAligned || p.B.guardSequence || p.A.wasPossessing) {
        return;
    }
    // Set before the roll, so B has its one chance with the first agent that gets this far,
    // whatever the outcome.
    p.B.choseRandomAligned = true;
    // The roll comes before the exclusions, so an excluded B still uses up a number of the shared
    // generator. Asking them first would shift the rolls that follow.
    const bool rolled = gc->percentChance(strong ? 14 : 7);
    if (!rolled || p.B.isPlayer != 0 || hasQuestLink(p.B) || p.ba() == "Aligned" ||
        oneOf(p.kindB, {Kind::ButlerBot, Kind::MechEmpty, Kind::Assassin}) || p.B.arenaBattler ||
        p.B.objectMultAgent->hidden() || enslaves(p.kindA, p.B, p.kindB)) {
        return;
    }
    // A player gets no relation written for itself, just B's view of it; an agent that merely has
    // a player colour is Aligned from its own side as well.
    if (p.A.isPlayer == 0) {
        p.setAB("Aligned");
    }
    p.setBA("Aligned");
    p.rb.GetRelationship(p.a)->randomPeopleAligned = true;
}

void mechHate(Pairing& p) {
    if (trait(p.effectsA, "MechHateTrait") && gc->levelType == "Normal" &&
        oneOf(p.kindB, {Kind::Gangbanger, Kind::GangbangerB, Kind::Mafia, Kind::DrugDealer, Kind::Cannibal,
                        Kind::Slavemaster, Kind::Thief, Kind::Vampire}) &&
        !p.B.cannotSecretHate && !p.B.warZoneAgent) {
        p.rb.GetRelationship(p.a)->mechHate = true;
        p.B.objectMultAgent->setMustBeGuilty(true);
    }
}

void randomSecretHate(Pairing& p) {
    if (!trait(p.effectsA, "RandomPeopleSecretHate") || gc->levelType != "Normal" || !countsAsPlayer(p.A)) {
        return;
    }
    bool chosen = false;
    // A B that has already chosen keeps its answer and draws no number; otherwise the chance is 7
    // in 100, again drawn before the exclusions.
    if (p.B.choseSecretHate) {
        chosen = p.B.hasSecretHate;
    } else {
        chosen = gc->percentChance(7);
    }
    if (!chosen || p.B.cannotSecretHate || p.B.isPlayer != 0 || hasQuestLink(p.B) ||
        oneOf(p.ba(), {"Aligned", "Loyal", "Friendly"}) || p.B.ghost || p.B.gang != 0 ||
        oneOf(p.kindB, {Kind::UpperCruster, Kind::ButlerBot, Kind::CopBot, Kind::RobotPlayer, Kind::Alien}) ||
        p.B.enforcer || p.B.cantBeBountyHunter || p.B.arenaBattler || enslaves(p.kindA, p.B, p.kindB)) {
        return;
    }
    // Instead of hating in secret, B's coworkers of the same building and owner are barred from
    // becoming bounty hunters. B matches itself in that search, so the cantBeBountyHunter test
    // above stops it next time.
    if (trait(p.effectsA, "Bodyguard") && oneOf(p.kindB, {Kind::Shopkeeper, Kind::DrugDealer, Kind::Bartender})) {
        for (const Ref<Agent>& coworker : gc->agentList) {
            if (coworker->startingChunk() == p.B.startingChunk() && p.B.startingChunk() != 0 &&
                coworker->ownerID == p.B.ownerID) {
                coworker->cantBeBountyHunter = true;
            }
        }
        return;
    }
    p.rb.SetSecretHate(p.a, true);
    p.B.hasSecretHate = true;
    p.B.choseSecretHate = true;
}

/// A stored reaction of a bystander toward an agent that everyone hates as a zombie, or a new roll.
std::string zombieReactionOf(Agent& bystander, bool heroStaysNeutral) {
    // Scared and Hateful are given back as stored, and another stored text becomes DontCare. The
    // roll below happens only while nothing is stored, and its result is not stored here.
    if (bystander.zombieReaction == "Scared" || bystander.zombieReaction == "Hateful") {
        return bystander.zombieReaction;
    }
    if (!bystander.zombieReaction.empty()) {
        return "DontCare";
    }
    if (heroStaysNeutral && bystander.warZoneHero) {
        return "Neutral";
    }
    const bool calm = gc->percentChance(80);
    // Two in ten bystanders hate through the roll alone. Whoever is calm hates nonetheless if
    // marked: by killForQuest when heroes stay neutral, otherwise by warZoneHero.
    if (!calm || (heroStaysNeutral ? static_cast<bool>(bystander.killForQuest) : bystander.warZoneHero)) {
        return "Hateful";
    }
    return "Scared";
}

void everyoneHatesZombie(Pairing& p) {
    if (!trait(p.effectsA, "EveryoneHatesZombie") || gc->levelType != "Normal" || p.B.objectAgent) {
        return;
    }
    const bool zombieA = p.aIs(Kind::Zombie) || p.A.zombified;
    const bool zombieB = p.bIs(Kind::Zombie) || p.B.zombified;
    // Two agents who both carry the trait do not set each other off while neither is a zombie.
    if (trait(p.effectsB, "EveryoneHatesZombie") && !zombieA && !zombieB) {
        return;
    }
    if (p.A.isPlayer != 0 || (!p.B.zombified && p.bIs(Kind::Zombie))) {
        std::string reaction = zombieReactionOf(p.B, true);
        // Overrules even a Neutral or DontCare answer. The roll has already been made by then, so
        // the generator moves on the same way.
        if (p.B.cannotSecretHate) {
            reaction = "Scared";
        }
        if (reaction == "Hateful" || reaction == "Scared") {
            p.ra.SetupZombieReaction(reaction, p.b);
        }
        return;
    }
    if (p.B.zombified) {
        // Fellow zombies are calmed: hate is cleared after Neutral is written. A pair that ownKind
        // made friends keeps that friendship.
        if (!p.ownKind) {
            p.both("Neutral");
            p.hateAB(0);
            p.hateBA(0);
        }
        return;
    }
    // Asked ahead of the exemptions below because it may roll; moving it behind them would change
    // the later rolls of the shared generator.
    const std::string reaction = zombieReactionOf(p.B, false);
    if (p.B.mechEmpty || p.B.ghost || p.B.inhuman || (p.B.rescueForQuest && gc->levelFeeling != "Zombies")) {
        if (!p.ownKind) {
            p.both("Neutral");
        }
        return;
    }
    // The zombie hates with 25 whatever the bystander feels. A Hateful bystander answers with 5,
    // while a Scared one is written as Neutral unless the pair is of its own kind.
    p.setAB("Hateful");
    p.hateAB(kDeepHatred);
    if (reaction == "Hateful") {
        p.setBA("Hateful");
        p.hateBA(kHatred);
    } else if (!p.ownKind) {
        p.setBA("Neutral");
    }
}

void everyoneHatesYou(Pairing& p) {
    if (!challenge("EveryoneHatesYou") || gc->levelType != "Normal" || !countsAsPlayer(p.A) || p.B.isPlayer != 0 ||
        hasQuestLink(p.B) || oneOf(p.ba(), {"Aligned", "Loyal"}) || p.B.zombified || p.B.mechEmpty || p.B.butlerBot ||
        p.B.ghost) {
        return;
    }
    // Just B's view is changed; the player-side agent A keeps its own. Since this comes after the
    // friendly rules, only Aligned and Loyal toward A hold it off.
    p.setBA("Hateful");
    p.hateBA(kHatred);
    p.B.objectMultAgent->setMustBeGuilty(true);
}

void killerRobot(Pairing& p) {
    if (!p.A.killerRobot) {
        return;
    }
    // As the last rule this overwrites A's side whatever came before. B hates back through this
    // rule only if it is a killer robot too.
    p.aHatesB(kHatred);
    if (p.B.killerRobot) {
        p.setBA("Hateful");
        p.hateBA(kHatred);
    }
}

/// Rules 1 to 18. All but the shop keeper's and the drug dealer's are each about one kind of first agent and do
/// nothing for any other, so of those only the first agent's own kind is asked, in its place among the rest.
void kindRules(Pairing& p) {
    switch (p.kindA) {
        case Kind::Bartender:
            bartender(p);
            break;
        case Kind::Cop:
            cop(p);
            break;
        case Kind::Cop2:
            supercop(p);
            break;
        case Kind::CopBot:
            copBot(p);
            break;
        case Kind::Firefighter:
            firefighters(p);
            break;
        default:
            break;
    }
    // Stands between the two switches to keep its place in the order: it comes after the police
    // and firefighters and before the office drones.
    shopkeeper(p);
    switch (p.kindA) {
        case Kind::OfficeDrone:
            officeDrone(p);
            break;
        case Kind::Clerk:
            clerk(p);
            break;
        case Kind::Scientist:
            scientist(p);
            break;
        case Kind::Gorilla:
            gorilla(p);
            break;
        case Kind::Vampire:
        case Kind::WerewolfB:
            vampireAndWerewolf(p);
            break;
        case Kind::Slave:
        case Kind::Slavemaster:
            slaves(p);
            break;
        case Kind::Gangbanger:
        case Kind::GangbangerB:
        case Kind::Mafia:
            gangs(p);
            break;
        case Kind::Bouncer:
        case Kind::Guard:
        case Kind::Guard2:
            guards(p);
            break;
        case Kind::Robot:
            robot(p);
            break;
        case Kind::Cannibal:
            cannibal(p);
            break;
        case Kind::Soldier:
            soldier(p);
            break;
        default:
            break;
    }
    drugDealer(p);
}

/// The gates and the rules, for a pairing that one of them may be about. The caller has found both agents, their
/// relations and kinds, and hands them on: every pair of a floor's agents is asked, twice.
}  // namespace

// Settles one pairing seen from its first agent. Three gates come first, and a pairing that one of
// them settles gets none of the rules; otherwise the rules run in turn and a later one may
// overwrite an earlier. Many rules look at the first agent alone, so the pair must also be handed
// in the other way round.
void applyRuleBook(const PairedAgent& first, const PairedAgent& second) {
    Pairing pairing(first, second);
    // Comes before the streaming gate, so two players are Aligned even if a saved relation says
    // otherwise.
    if (countsAsPlayer(pairing.A) && countsAsPlayer(pairing.B)) {
        pairing.both("Aligned");
        return;
    }
    if (gc->streamingWorld && restoredFromStream(pairing)) {
        return;
    }
    if (partyMembers(pairing)) {
        return;
    }
    // Rules 1 to 44 of the rule book, in the order in which they must run. Called one by one rather than from a
    // table, so that the many that do not apply cost a test each and no call.
    kindRules(pairing);
    naked(pairing);
    copyCopDebt(pairing);
    copDebt(pairing);
    hologram(pairing);
    objectAgentOwner(pairing);
    // Must follow the feuds of kindRules, whose hatred it respects, and come before the liking
    // rules, which want a Neutral relation and so pass over coworkers.
    coworkers(pairing);
    arenaBattlers(pairing);
    leaderTraits(pairing);
    ownKind(pairing);
    likingAndSuspicion(pairing);
    bountyHunter(pairing);
    rioter(pairing);
    randomPeopleAligned(pairing);
    mechHate(pairing);
    randomSecretHate(pairing);
    everyoneHatesZombie(pairing);
    everyoneHatesYou(pairing);
    killerRobot(pairing);
}

}  // namespace gorvanth::relations
