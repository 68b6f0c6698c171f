// The set-up of starting relations: every agent of a new floor meets every other, each way, and is handed to the rule
// book. Most pairings of a floor are of two agents that no rule is about, so each agent's kind is read once, as a
// number, and what it brings to a pairing is worked out once a memo; the pairings that can come to nothing are left
// before the rule book is asked.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "agents/relationships/starting_rule_book.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using relations::applyRuleBook;
using relations::hasQuestLink;
using relations::kHatred;
using relations::Kind;
using relations::PairedAgent;
using relations::trait;

Kind kindByName(std::string_view name) {
    static const Map<std::string, Kind> kByName{
        {"Alien", Kind::Alien},
        {"Assassin", Kind::Assassin},
        {"Bartender", Kind::Bartender},
        {"Bouncer", Kind::Bouncer},
        {"ButlerBot", Kind::ButlerBot},
        {"Cannibal", Kind::Cannibal},
        {"Clerk", Kind::Clerk},
        {"Cop", Kind::Cop},
        {"Cop2", Kind::Cop2},
        {"CopBot", Kind::CopBot},
        {"Custom", Kind::Custom},
        {"DrugDealer", Kind::DrugDealer},
        {"Firefighter", Kind::Firefighter},
        {"Gangbanger", Kind::Gangbanger},
        {"GangbangerB", Kind::GangbangerB},
        {"Gorilla", Kind::Gorilla},
        {"Guard", Kind::Guard},
        {"Guard2", Kind::Guard2},
        {"Hobo", Kind::Hobo},
        {"Hologram", Kind::Hologram},
        {"Mafia", Kind::Mafia},
        {"Mayor", Kind::Mayor},
        {"MechEmpty", Kind::MechEmpty},
        {"ObjectAgent", Kind::ObjectAgent},
        {"OfficeDrone", Kind::OfficeDrone},
        {"Robot", Kind::Robot},
        {"RobotPlayer", Kind::RobotPlayer},
        {"Scientist", Kind::Scientist},
        {"Shopkeeper", Kind::Shopkeeper},
        {"Slave", Kind::Slave},
        {"Slavemaster", Kind::Slavemaster},
        {"Soldier", Kind::Soldier},
        {"Thief", Kind::Thief},
        {"UpperCruster", Kind::UpperCruster},
        {"Vampire", Kind::Vampire},
        {"WerewolfB", Kind::WerewolfB},
        {"Zombie", Kind::Zombie},
    };
    const Kind* found = kByName.find(name);
    return found ? *found : Kind::Other;
}

/// Counts the memos: the one open now, or 0 while none is. An agent's relations keep the number of the memo in which
/// its roles were last worked out, so an open memo knows them with two reads and a closed one forgets them all at once.
struct RolesMemory {
    int openMemos = 0;
    std::uint32_t current = 0;
    std::uint32_t opened = 0;
};

RolesMemory rolesMemory;

using KindSet = std::uint64_t;
static_assert(static_cast<int>(Kind::Count) <= 64);

constexpr KindSet kindSet(std::initializer_list<Kind> kinds) {
    KindSet set = 0;
    for (const Kind kind : kinds) {
        set |= KindSet{1} << static_cast<int>(kind);
    }
    return set;
}

constexpr KindSet kAnyKind = ~KindSet{0};

// What an agent brings to a pairing, whatever the other one is. Most pairings of a floor are of two agents that no
// rule is about: neither brings anything, their kinds meet in no rule, and they work for different owners. Those are
// told apart from the rest by these roles and the table of kinds below, and are left as they are.
struct Roles {
    bool actsFirst = false;  ///< some rule acts for it as the first of a pairing, whoever the second is
    KindSet noticedBy = 0;   ///< the kinds of first whose rules notice a look or a feud of it as the second

    Roles& operator|=(const Roles& more) {
        actsFirst = actsFirst || more.actsFirst;
        noticedBy |= more.noticedBy;
        return *this;
    }
};

/// The traits that give a role. An agent holds few traits, so its roles are read from its own list of them rather
/// than by asking it for each of these. A look is noticed by every kind; a feud only by the kind it is with.
const Map<std::string, Roles>& traitRolesByName() {
    static const Map<std::string, Roles> kRoles = [] {
        Map<std::string, Roles> roles;
        for (const char* acting :
             {"Naked", "MustPayCops", "GenericAgentsAligned", "MafiaAligned", "DontHitOwnKind", "RandomPeopleAligned",
              "RandomPeopleAligned2", "MechHateTrait", "RandomPeopleSecretHate", "EveryoneHatesZombie"}) {
            roles.getOrAdd(acting) |= {.actsFirst = true};
        }
        for (const char* look : {"Likeable", "Likeable2", "Unlikeable", "Naked", "Suspicious"}) {
            roles.getOrAdd(look) |= {.noticedBy = kAnyKind};
        }
        const std::pair<const char*, Kind> feuds[] = {{"HatesScientist", Kind::Scientist},
                                                      {"HatesGorilla", Kind::Gorilla},
                                                      {"HatesCrepes", Kind::Gangbanger},
                                                      {"HatesBlahds", Kind::GangbangerB},
                                                      {"CannibalsNeutral", Kind::Cannibal}};
        for (const auto& [feud, kind] : feuds) {
            roles.getOrAdd(feud) |= {.noticedBy = kindSet({kind})};
        }
        return roles;
    }();
    return kRoles;
}

/// The roles that an agent's traits give. A floor's agents meet every newcomer, and their traits seldom change in
/// between, so the roles are read again only once the list of traits has changed.
Roles traitRolesOf(const StatusEffects& effects, Relationships& relations) {
    if (effects.TraitList.stamp() != relations.startingTraitStamp) {
        Roles roles;
        for (int index = 0; index < effects.TraitList.size(); ++index) {
            if (const Roles* traitRoles = traitRolesByName().find(effects.TraitList[index]->traitName)) {
                roles |= *traitRoles;
            }
        }
        relations.startingTraitsActFirst = roles.actsFirst;
        relations.startingTraitsNoticedBy = roles.noticedBy;
        relations.startingTraitStamp = effects.TraitList.stamp();
    }
    return {.actsFirst = relations.startingTraitsActFirst, .noticedBy = relations.startingTraitsNoticedBy};
}

/// The roles that do not change while a memo is open: traits, which no rule gives, a debt toward the police, which
/// only a player's rule changes, and flags and saved relations that the rules only read.
Roles rolesOf(const Agent& someone, Relationships& relations) {
    const StatusEffects& effects = *someone.statusEffects;
    Roles roles = traitRolesOf(effects, relations);
    const bool savedRelations = !relations.alignedStreamingList.empty() || !relations.loyalStreamingList.empty() ||
                                !relations.friendlyStreamingList.empty() ||
                                !relations.submissiveStreamingList.empty() || !relations.neutralStreamingList.empty() ||
                                !relations.annoyedStreamingList.empty() || !relations.hostileStreamingList.empty();
    if (someone.arenaBattler || someone.killerRobot || someone.objectMultAgent->rioter() || savedRelations ||
        effects.hasStatusEffect("OweCops2")) {
        roles.actsFirst = true;
    }
    return roles;
}

/// The kind of an agent, worked out again only when its name has changed, and while a memo is open, its roles.
[[gnu::noinline]] Kind workOutKind(const Agent& someone, Relationships& relations) {
    const std::string& name = someone.agentName();
    if (name != relations.startingKindName) {
        relations.startingKind = static_cast<std::uint8_t>(kindByName(name));
        relations.startingKindName = name;
    }
    if (rolesMemory.current != 0) {
        const Roles roles = rolesOf(someone, relations);
        relations.startingActsFirst = roles.actsFirst;
        relations.startingNoticedBy = roles.noticedBy;
        relations.startingRolesMemo = rolesMemory.current;
    }
    return static_cast<Kind>(relations.startingKind);
}

/// An agent's kind, worked out once in an open memo. A newcomer meets every agent of the floor, each of them twice,
/// so what the memo knows is read in place.
Kind kindOf(const Agent& someone, Relationships& relations) {
    if (rolesMemory.current != 0 && relations.startingRolesMemo == rolesMemory.current) {
        return static_cast<Kind>(relations.startingKind);
    }
    return workOutKind(someone, relations);
}

/// For each kind as the first of a pairing, the kinds of the second that one of its kind rules names, or every kind
/// where a rule of that kind asks more of the second than its kind. The kinds whose rules are only about people under
/// one roof are left to `kUnderOneRoof`, and looks and feuds of the second to its roles.
constexpr std::array<KindSet, static_cast<int>(Kind::Count)> kKindsMet = [] {
    std::array<KindSet, static_cast<int>(Kind::Count)> rows{};
    const auto row = [&](Kind first, KindSet seconds) { rows[static_cast<int>(first)] = seconds; };
    row(Kind::Cop, kindSet({Kind::Cop, Kind::Cop2, Kind::CopBot, Kind::Custom, Kind::UpperCruster}));
    row(Kind::Cop2, kindSet({Kind::Cop, Kind::Cop2, Kind::CopBot, Kind::Custom, Kind::UpperCruster, Kind::Mayor}));
    row(Kind::CopBot, kindSet({Kind::Cop, Kind::Cop2, Kind::CopBot, Kind::UpperCruster, Kind::Mayor}));
    row(Kind::Firefighter, kindSet({Kind::Firefighter}));
    row(Kind::Gorilla, kindSet({Kind::Gorilla}));
    row(Kind::Vampire, kindSet({Kind::WerewolfB}));
    row(Kind::WerewolfB, kindSet({Kind::Vampire}));
    row(Kind::Slave, kindSet({Kind::Slave, Kind::Slavemaster}));
    row(Kind::Slavemaster, kindSet({Kind::Slave}));
    row(Kind::Gangbanger, kindSet({Kind::Gangbanger}));
    row(Kind::GangbangerB, kindSet({Kind::GangbangerB}));
    row(Kind::Mafia, kindSet({Kind::Mafia}));
    row(Kind::Soldier, kindSet({Kind::Soldier, Kind::Cannibal}));
    for (const Kind anyone : {Kind::Robot, Kind::Cannibal, Kind::Hologram, Kind::ObjectAgent}) {
        row(anyone, kAnyKind);
    }
    return rows;
}();

/// The kinds of the first of a pairing whose rules are all about someone in the same building, whatever the second
/// is: doormen and guards, and a drug dealer, whose rule is the same with the dealer as the second.
constexpr KindSet kUnderOneRoof = kindSet({Kind::Bouncer, Kind::Guard, Kind::Guard2, Kind::DrugDealer});

bool inKindSet(KindSet set, Kind kind) {
    return ((set >> static_cast<int>(kind)) & 1U) != 0;
}

bool kindsMeetInARule(const Agent& A, Kind kindA, const Agent& B, Kind kindB) {
    if (inKindSet(kKindsMet[static_cast<int>(kindA)], kindB)) {
        return true;
    }
    const bool underOneRoof = inKindSet(kUnderOneRoof, kindA) || kindB == Kind::DrugDealer;
    return underOneRoof && B.startingChunk() == A.startingChunk() && A.startingChunk() != 0;
}

bool isKind(const Agent& someone, std::string_view kind) {
    return someone.agentName() == kind;
}

/// Whether no gate and no rule can act on the pairing of `first` with `second`, from the marks of an open memo and
/// what the first one's gates ask of it: a player, a party, and coworkers are asked each time, since rules may change
/// them.
bool noRuleApplies(const PairedAgent& first, const PairedAgent& second) {
    const Agent& A = first.agent;
    const Agent& B = second.agent;
    const Relationships& ra = first.relations;
    return rolesMemory.current != 0 && !ra.startingActsFirst &&
           !inKindSet(second.relations.startingNoticedBy, first.kind) && A.isPlayer == 0 && A.playerColor() == 0 &&
           !A.employer && !ra.joiningParty && !(A.ownerID >= 1 && A.ownerID == B.ownerID) &&
           !kindsMeetInARule(A, first.kind, B, second.kind);
}

/// The holder of `relations` as the first of its pairings, its kind found once for all of them.
PairedAgent holderOf(Relationships& relations) {
    Agent& holder = *relations.agent;
    return {.ref = relations.agent, .agent = holder, .relations = relations, .kind = kindOf(holder, relations)};
}

enum class Ways { One, Both };

/// How `holder` regards `other` on meeting it, and with `Ways::Both` then how `other` regards `holder`. Most pairings
/// are of two agents that no rule is about: while a memo is open they are told apart from a few fields and left
/// before the pairing is made in full.
void meet(const PairedAgent& holder, const Ref<Agent>& other, Ways ways) {
    Relationships& relations = *other->relationships;
    const PairedAgent met{.ref = other, .agent = *other, .relations = relations, .kind = kindOf(*other, relations)};
    if (!noRuleApplies(holder, met)) {
        applyRuleBook(holder, met);
    }
    if (ways == Ways::Both && !noRuleApplies(met, holder)) {
        applyRuleBook(met, holder);
    }
}

}  // namespace

StartingRelationsMemo::StartingRelationsMemo() {
    if (rolesMemory.openMemos++ == 0) {
        // Never 0, which stands for no memo.
        rolesMemory.opened = rolesMemory.opened == UINT32_MAX ? 1 : rolesMemory.opened + 1;
        rolesMemory.current = rolesMemory.opened;
    }
}

StartingRelationsMemo::~StartingRelationsMemo() {
    if (--rolesMemory.openMemos == 0) {
        rolesMemory.current = 0;
    }
}

void Relationships::SetupRelationshipOriginal(Ref<Agent> otherAgent) {
    if (gc->levelType == "HomeBase") {
        return;
    }
    meet(holderOf(*this), otherAgent, Ways::One);
}

void Relationships::setUpStartingRelationsWith(const List<Ref<Agent>>& others) {
    if (gc->levelType == "HomeBase") {
        return;
    }
    const PairedAgent holder = holderOf(*this);
    for (const auto other : others) {
        if (other != agent) {
            meet(holder, other, Ways::One);
        }
    }
}

void Relationships::setUpStartingRelationsBothWays(const List<Ref<Agent>>& others) {
    if (gc->levelType == "HomeBase") {
        return;
    }
    const PairedAgent newcomer = holderOf(*this);
    for (const auto other : others) {
        if (other != agent) {
            meet(newcomer, other, Ways::Both);
        }
    }
}

void Relationships::SetupZombieReaction(std::string zombieReaction, Ref<Agent> otherAgent) {
    Agent& bystander = *otherAgent;
    if (bystander.isPlayer != 0 || hasQuestLink(bystander) ||
        oneOf(otherAgent->relationships->GetRel(agent), {"Aligned", "Loyal", "Friendly"}) || bystander.ghost ||
        bystander.inhuman || bystander.zombified || isKind(bystander, "Zombie") ||
        !trait(*agent, "EveryoneHatesZombie")) {
        return;
    }
    if (zombieReaction != "Hateful") {
        bystander.zombieReaction = "Scared";
        return;
    }
    bystander.zombieReaction = "Hateful";
    if (agent->isPlayer == 0) {
        otherAgent->relationships->SetRelInitial(agent, "Hateful");
        otherAgent->relationships->SetRelHate(agent, kHatred);
    } else {
        otherAgent->relationships->SetSecretHate(agent, true);
        bystander.hasSecretHate = true;
        bystander.choseSecretHate = true;
    }
}

bool Relationships::RelForRescueQuestOkay(Ref<Agent> otherAgent) {
    const auto feud = [](const Agent& hater, const Agent& hated) {
        return (trait(hater, "HatesBlahds") && isKind(hated, "GangbangerB")) ||
               (trait(hater, "HatesCrepes") && isKind(hated, "Gangbanger")) ||
               (trait(hater, "HatesScientist") && isKind(hated, "Scientist")) ||
               (trait(hater, "HatesGorilla") && isKind(hated, "Gorilla"));
    };
    return !feud(*agent, *otherAgent) && !feud(*otherAgent, *agent);
}

bool Relationships::RelForRescueQuestOkayMult(std::string_view otherAgentName) {
    const std::string_view mine = agent->agentName();
    const auto pair = [&](std::string_view one, std::string_view two) {
        return (mine == one && otherAgentName == two) || (mine == two && otherAgentName == one);
    };
    return !pair("Gangbanger", "GangbangerB") && !pair("Gorilla", "Scientist");
}

}  // namespace gorvanth
