// Which traits a character may be offered, what a level-up offers, and the character's own traits at the booth.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/lists/button_data.h"
#include "menus/lists/scrolling_menu.h"
#include "net/object_mult_agent.h"
#include "platform/twitch_functions.h"
#include "progression/skill_points.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// A stage stops after the pass made with its counter at this number, and a draw ends at this attempt.
constexpr int kLastTry = 499;
/// Draws up to this attempt avoid traits that the player was already offered in the run.
constexpr int kFreshTries = 28;
/// A stage that starts with the special draw keeps it while its counter is below this.
constexpr int kSpecialDrawPasses = 10;
/// Every player's traits have their own vote numbers: player 1 has 1-5, player 2 6-10 and so on.
constexpr int kVoteOptionsPerPlayer = 5;

// The attribute traits get two kinds of special handling: choose() does not record them as shown,
// so they stay open to the early tries of later draws, and RefreshButtonText() gives them their
// own colour.
const List<std::string> kAttributeTraits = {"AccuracyTrait", "StrengthTrait", "EnduranceTrait", "SpeedTrait"};

// One rule of the table below: while applies() is true for the agent, none of the listed traits
// may be offered. The predicate is a plain function pointer, so the lambdas cannot capture and
// must read everything from the agent or from gc.
struct Exclusion {
    List<std::string> traits;
    bool (*applies)(const Agent& agent);
};

// True as soon as one of the names is held, so an empty list gives false. Rules that need a
// combination call it twice, as the NoFollowers rule does.
bool has(const Agent& agent, std::initializer_list<std::string_view> traits) {
    for (const std::string_view trait : traits) {
        if (agent.statusEffects->hasTrait(trait)) {
            return true;
        }
    }
    return false;
}

bool challenge(std::string_view name) {
    return gc->challenges->contains(std::string(name));
}

// The table is built once, on the first call, but its predicates run at each check, so they follow
// traits and challenges that change during play. A trait may stand in several rules and one match
// is enough to refuse it: MoreFollowers is blocked by ZombieArmy in one rule and by NoFollowers in
// another.
const List<Exclusion>& exclusions() {
    static const List<Exclusion> rules = {
        {{"ChanceToKnockWeapons"}, [](const Agent& a) { return has(a, {"KnockWeapons"}); }},
        {{"KnockbackLess"}, [](const Agent& a) { return has(a, {"KnockbackLess2"}); }},
        {{"MoreSkillPoints"}, [](const Agent& a) { return has(a, {"MoreSkillPoints2"}); }},
        {{"MoreFollowers"}, [](const Agent& a) { return has(a, {"ZombieArmy"}); }},
        {{"BloodyMess"},
         [](const Agent& a) { return has(a, {"CannibalizeRestoresHealth"}) || a.zombified || !gc->bloodEnabled; }},
        {{"GenericAgentsAligned", "RandomPeopleAligned", "RandomPeopleAligned2", "MafiaAligned", "CannibalsNeutral"},
         [](const Agent& a) { return has(a, {"EveryoneHatesZombie"}); }},
        {{"CannibalsNeutral"}, [](const Agent& a) { return a.agentName() == "Cannibal"; }},
        {{"TeleportAnytime"}, [](const Agent& a) { return has(a, {"CantTeleport"}); }},
        {{"FastWhenHealthLow"},
         [](const Agent& a) { return has(a, {"RollerSkates", "RollerSkates2", "BigCollider"}); }},
        {{"BigBullets", "MoreAmmoInDroppedWeapons", "MoreAmmoInDroppedWeapons2", "ReloadWeaponsNewLevel",
          "BulletsCauseFire", "BulletsPassThroughObjects", "BulletsDestroyOtherBullets"},
         [](const Agent& a) {
             // CantUseGuns blocks the bullet and ammo traits here but is left out of the melee
             // rule that follows, since a character without guns can still use melee traits.
             return has(a, {"CantUseWeapons", "CantUseWeapons2", "CantAttack", "CantUseGuns", "AttacksOneDamage"});
         }},
        {{"MeleeLastLonger", "MeleeHoldDeflectsBullets", "MeleeHoldDeflectsBullets2"},
         [](const Agent& a) {
             return has(a, {"CantUseWeapons", "CantUseWeapons2", "CantAttack", "AttacksOneDamage"});
         }},
        {{"StrongFists", "StrongFists2"}, [](const Agent& a) { return has(a, {"AttacksOneDamage"}); }},
        {{"MoreFollowers", "FollowersExtraHealth", "MoreFollowersLessDamageToPlayer", "MoreFollowersCauseMoreDamage",
          "HealthItemsGiveFollowersExtraHealth", "MedicalProfessional", "ZombieArmy"},
         [](const Agent& a) {
             // Starting followers lift the ban: an agent with NoFollowers and StartWithFollowers
             // still has followers for these traits to act on.
             return has(a, {"NoFollowers"}) && !has(a, {"StartWithFollowers", "StartWithFollowers2"});
         }},
        {{"LessArrestXPLoss", "NoArrestXPLoss"}, [](const Agent& a) { return !has(a, {"TheLaw"}); }},
        {{"GenericAgentsAligned", "RandomPeopleAligned"}, [](const Agent& a) { return has(a, {"TheLaw"}); }},
        {{"AgentsFollowToNextLevel"}, [](const Agent& a) { return a.statusEffects->hasSpecialAbility("Enslave"); }},
        {{"HardToShoot", "HardToShoot2", "MeleeDestroysBullets", "MeleeDestroysBullets2", "MeleeHoldDeflectsBullets",
          "MeleeHoldDeflectsBullets2", "ReloadWeaponsNewLevel", "BigBullets", "BulletsCauseFire",
          "BulletsPassThroughObjects", "BulletsDestroyOtherBullets", "MoreAmmoInDroppedWeapons"},
         [](const Agent&) { return challenge("NoGuns"); }},
        {{"MeleeLastLonger", "MeleeLastLonger2"},
         [](const Agent&) { return challenge("NoMelee") || challenge("InfiniteMeleeDurability"); }},
        {{"ChanceToKnockWeapons", "ChanceToKnockWeapons2"},
         [](const Agent&) { return challenge("NoMelee") && challenge("NoGuns"); }},
        {{"GenericAgentsAligned", "MafiaAligned", "CannibalsNeutral"},
         [](const Agent&) { return challenge("EveryoneHatesYou"); }},
        {{"MapFilled"},
         [](const Agent&) {
             // Outside multiplayer one player holding MapFilled blocks it for the others on the
             // list too. In multiplayer this rule never blocks it. Null entries in the player list
             // are skipped.
             if (gc->multiplayerMode) {
                 return false;
             }
             for (const Ref<Agent> player : gc->playerAgentList) {
                 if (player && player->statusEffects->hasTrait("MapFilled")) {
                     return true;
                 }
             }
             return false;
         }},
    };
    return rules;
}

// Empty names are skipped before the lookup. FindTrait() blanks a category that was already used,
// and a blanked one must match nothing.
bool holdsAny(const List<std::string>& names, std::initializer_list<const std::string*> wanted) {
    for (const std::string* name : wanted) {
        if (!name->empty() && names.contains(*name)) {
            return true;
        }
    }
    return false;
}

// In these modes TraitOK() ignores whether the player has unlocked a trait or switched it off, and
// relies on CanHaveTrait() instead.
bool fixedTraitPool() {
    return gc->customCampaign || gc->wasLevelEditing || gc->sessionDataBig->dailyRun || challenge("SpeedRun2");
}

}  // namespace

// Tests whether the trait fits this character at all, apart from what the player has unlocked and
// what the menu already offers. TraitOK() adds those checks, while fromQueue() calls this directly
// to decide whether a queued trait should keep waiting.
bool ScrollingMenu::CanHaveTrait(Shared<Unlock> myUnlock) {
    const Unlock& entry = *myUnlock;
    if (entry.unavailable || (entry.notOnClient && !gc->serverPlayer)) {
        return false;
    }
    for (const Exclusion& rule : exclusions()) {
        if (rule.traits.contains(entry.unlockName) && rule.applies(*agent)) {
            return false;
        }
    }
    // A character that holds the upgraded form is refused the base trait, which would be a step
    // down.
    return entry.upgrade.empty() || !agent->statusEffects->hasTrait(entry.upgrade);
}

// Looks at the cancellations listed by the given unlock, not at those of the traits already held,
// so a conflict has to be listed on this side to be found. CanHaveTrait() and TraitOK() do not
// call it. An agent without traits passes.
bool ScrollingMenu::HasNoCancellations(Shared<Unlock> myUnlock) {
    for (const Shared<Trait>& trait : agent->statusEffects->TraitList) {
        if (myUnlock->cancellations.contains(trait->traitName)) {
            return false;
        }
    }
    return true;
}

// The full test for a row of the offer: not yet in smallTraitList, not held, open to the player
// and fitting the character. Because it reads smallTraitList, its answer changes as rows are
// filled, so a candidate list is valid only for the row it was built for.
bool ScrollingMenu::TraitOK(Shared<Unlock> myUnlock) {
    const Unlock& entry = *myUnlock;
    for (const Shared<Unlock>& offered : smallTraitList) {
        if (offered->unlockName == entry.unlockName) {
            return false;
        }
    }
    if (agent->statusEffects->hasTrait(entry.unlockName)) {
        return false;
    }
    if (fixedTraitPool()) {
        if (!CanHaveTrait(myUnlock)) {
            return false;
        }
    } else {
        // An unavailable entry counts as owned here and skips CanHaveTrait(), which would refuse
        // it at its first check. The exclusion rules are therefore not applied to it. In the fixed
        // pool above, the same entry is refused.
        const bool owned = entry.unlocked || entry.unavailable;
        if (!owned || entry.notActive || (!entry.unavailable && !CanHaveTrait(myUnlock))) {
            return false;
        }
    }
    // CanHaveTrait() has already tested this for most paths, but an unavailable entry skipped that
    // call and gets its upgrade check here.
    return entry.upgrade.empty() || !agent->statusEffects->hasTrait(entry.upgrade);
}

// Turns a tier into the cost that scan() compares with cost3. Tier 1 and anything outside 2 to 5,
// including the 0 that stands for unreadable text, give 2.
int ScrollingMenu::FindRealTraitCost(int traitTier) {
    switch (traitTier) {
        case 2:
            return 3;
        case 3:
            return 5;
        case 4:
            return 7;
        case 5:
            return 10;
        default:
            return 2;
    }
}

// Returns a cost, not a tier. The level picks a random table: up to 3 uses TraitTier1, 4 to 6
// TraitTier2, 7 to 9 TraitTier3, 10 to 12 TraitTier4, and higher levels TraitTier5. At level 8,
// for example, a draw of "4" from TraitTier3 returns 7.
int ScrollingMenu::FindTraitTier(int myLevel) {
    const int band = myLevel > 12 ? 5 : (myLevel > 9 ? 4 : (myLevel > 6 ? 3 : (myLevel >= 4 ? 2 : 1)));
    return FindRealTraitCost(parseInt(gc->rnd->RandomSelect(fmt::format("TraitTier{}", band), "Others")).value_or(0));
}

namespace {

/// One level-up offer: the scans, stages and the draw that every row of it uses.
struct TraitOffer {
    // Both references are borrowed from the menu that runs FindTrait(), and the offer lives no
    // longer than that call. Anything that must last from one row to the next is kept on the menu
    // or in the session data.
    ScrollingMenu& menu;
    Agent& agent;
    int level = 1;
    std::string c1;
    // This and c3 are empty when the agent's category was already used by an earlier row; c1 is
    // never blanked.
    std::string c2;
    std::string c3;
    List<Shared<Unlock>> list;
    // Counts passes and may run on from one stage into the next, so it limits the total work of a
    // row and also decides when the special draw ends.
    int counter = 0;
    // Kept for the log line that draw() writes when there are no candidates.
    int lastValue = 0;

    // The two AnyValue kinds ignore the cost, which is why their callers pass 0. OwnCategory and
    // UpTo look at all three categories, FirstTwo at c1 and c2.
    enum class Scan { Value, OwnCategory, FirstTwo, OtherCategory, UpTo, AnyValue, AnyValueOther };
    enum class Draw { Level, SpecialFirst };

    int drawValue(Draw draw) {
        // The counter may be carried over from an earlier stage. If that stage ended with it at 3,
        // the next one makes seven special draws, for 3 to 9, and then uses the level table.
        if (draw == Draw::SpecialFirst && counter < kSpecialDrawPasses) {
            lastValue = ScrollingMenu::FindRealTraitCost(
                parseInt(gc->rnd->RandomSelect("TraitTierSpecial", "Others")).value_or(0));
        } else {
            lastValue = menu.FindTraitTier(level);
        }
        return lastValue;
    }

    bool inCategories(const Unlock& entry, bool third) const {
        return third ? holdsAny(entry.categories, {&c1, &c2, &c3}) : holdsAny(entry.categories, {&c1, &c2});
    }

    void scan(Scan kind, int value) {
        // The list is rebuilt from nothing, so a further scan replaces the earlier candidates and
        // does not add to them.
        list.clear();
        for (const Shared<Unlock>& entry : gc->sessionDataBig->traitUnlocks) {
            // Ability traits and upgrades are left out here because abilityPass() and
            // upgradeStage() gather them by their own rules.
            if (!entry->specialAbilities.empty() || entry->isUpgrade || !menu.TraitOK(entry)) {
                continue;
            }
            const bool ownCategory = inCategories(*entry, true);
            bool taken = false;
            switch (kind) {
                case Scan::Value:
                    taken = entry->cost3 == value;
                    break;
                case Scan::OwnCategory:
                    taken = entry->cost3 == value && ownCategory;
                    break;
                case Scan::FirstTwo:
                    taken = entry->cost3 == value && inCategories(*entry, false);
                    break;
                case Scan::OtherCategory:
                    taken = entry->cost3 == value && !ownCategory;
                    break;
                case Scan::UpTo:
                    taken = entry->cost3 <= value && ownCategory;
                    break;
                case Scan::AnyValue:
                    taken = true;
                    break;
                case Scan::AnyValueOther:
                    taken = !ownCategory;
                    break;
            }
            if (taken) {
                list.add(entry);
            }
        }
    }

    /// Passes until one leaves candidates, or until the pass made with the counter at the last try.
    void stage(Scan kind, Draw draw, bool fromZero) {
        // Without a reset the stage uses what is left of the previous one's passes. From zero it
        // can make 500, with the counter at 0 to 499. After a stage that used them all the counter
        // is 500, so the next makes exactly one pass, and even that one takes the level draw.
        if (fromZero) {
            counter = 0;
        }
        while (true) {
            const int value = drawValue(draw);
            scan(kind, value);
            // The limit is tested against the value before the increment, so a stage always makes
            // at least one pass, whatever counter it inherits.
            const int made = counter;
            counter++;
            if (!list.empty() || made >= kLastTry) {
                return;
            }
        }
    }

    // Gathers the next form of each held trait that has one and passes TraitOK(). The drawn value
    // does not filter anything here, so when no upgrade is open the passes all come up empty and
    // the counter ends at 500, which the stages after it inherit.
    void upgradeStage() {
        counter = 0;
        while (true) {
            drawValue(Draw::SpecialFirst);
            list.clear();
            for (const Shared<Trait>& trait : agent.statusEffects->TraitList) {
                const Shared<Unlock> entry = gc->unlocks->GetUnlock(trait->traitName, "Trait");
                if (!entry || !entry->specialAbilities.empty() || entry->upgrade.empty()) {
                    continue;
                }
                // The upgrade is looked up by name and may not be found, so it is tested before
                // use.
                const Shared<Unlock> upgrade = gc->unlocks->GetUnlock(entry->upgrade, "Trait");
                if (upgrade && menu.TraitOK(upgrade)) {
                    list.add(upgrade);
                }
            }
            const int made = counter;
            counter++;
            if (!list.empty() || made >= kLastTry) {
                return;
            }
        }
    }

    // Searches the full unlock list by name alone and returns null when nothing matches.
    Shared<Unlock> firstUnlockNamed(std::string_view name) const {
        for (const Shared<Unlock>& entry : gc->sessionDataBig->unlocks) {
            if (entry->unlockName == name) {
                return entry;
            }
        }
        return {};
    }

    // Records the choice as well as returning it. The used categories are kept on the menu, so the
    // next FindTrait() call blanks them and later rows turn to other categories. The shown list
    // belongs to the player's slot in the session data and steers later draws towards fresh
    // traits.
    Shared<Unlock> choose(const Shared<Unlock>& trait) {
        List<std::string>& shown = gc->sessionData->shownTraits[agent.isPlayer];
        if (!c2.empty() && trait->categories.contains(c2)) {
            menu.usedCategory2 = c2;
        }
        if (!c3.empty() && trait->categories.contains(c3)) {
            menu.usedCategory3 = c3;
        }
        if (!kAttributeTraits.contains(trait->unlockName) && !shown.contains(trait->unlockName)) {
            shown.add(trait->unlockName);
        }
        return trait;
    }

    // Picks at random from the candidates and returns null when there are none or the tries run
    // out. An entry that stands in the list twice has twice the chance.
    Shared<Unlock> draw(int label) {
        if (list.empty()) {
            // The first normal row names no value.
            logInfo(label == 5 ? std::string("5: Trait null") : fmt::format("{}: Trait null {}", label, lastValue));
            return {};
        }
        const List<std::string>& shown = gc->sessionData->shownTraits[agent.isPlayer];
        for (int attempt = 0;; attempt++) {
            const Shared<Unlock> entry = list[rng::range(0, list.size())];
            // Attempts 0 to 498 can succeed; attempt 499 gives up whatever it drew, which keeps
            // the loop from running forever when no candidate passes.
            if (attempt >= kLastTry) {
                logInfo(fmt::format("{}: tries >= 500: {}", label, entry->unlockName));
                return {};
            }
            // Needed even though scan() has filtered its candidates: attributeDraw() adds its
            // entry without this test.
            if (!menu.TraitOK(entry)) {
                continue;
            }
            // The first 29 attempts, 0 to 28, pass over traits shown before. From attempt 29 on a
            // repeat is accepted, so a player who has seen all the candidates still gets an offer.
            if (attempt <= kFreshTries && shown.contains(entry->unlockName)) {
                continue;
            }
            logInfo(fmt::format("{}: {}", label, entry->unlockName));
            return choose(entry);
        }
    }

    // Names the attributes that may still be raised: those whose modifier is at most 2 and that
    // the character's traits and the challenges leave useful. Rechargeable in either form closes
    // all four. An empty result sends row 1 of a special offer to the ordinary candidates.
    List<std::string> attributeList() const {
        List<std::string> names;
        if (has(agent, {"Rechargeable", "Rechargeable2"})) {
            return names;
        }
        if (agent.accuracyStatMod <= 2 && !challenge("NoGuns") &&
            !has(agent, {"CantUseWeapons", "CantUseWeapons2", "CantUseGuns", "CantAttack", "AttacksOneDamage"})) {
            names.add("AccuracyTrait");
        }
        if (agent.strengthStatMod <= 2 && !has(agent, {"CantAttack", "AttacksOneDamage"})) {
            names.add("StrengthTrait");
        }
        if (agent.enduranceStatMod <= 2) {
            names.add("EnduranceTrait");
        }
        if (agent.speedStatMod <= 2 && !has(agent, {"RollerSkates", "RollerSkates2", "BigCollider"})) {
            names.add("SpeedTrait");
        }
        return names;
    }

    /// Draws an attribute whether or not it is used; it joins the candidates only when there are none.
    std::string attributeDraw(const List<std::string>& attributes, bool& added) {
        if (attributes.empty()) {
            return {};
        }
        // The name is returned even if other candidates already fill the list, because the caller
        // compares it with the trait finally chosen.
        const std::string name = attributes[rng::range(0, attributes.size())];
        if (list.empty()) {
            if (const Shared<Unlock> entry = firstUnlockNamed(name)) {
                list.add(entry);
                added = true;
            }
        }
        return name;
    }

    // Adds traits tied to the agent's ability, traits, items or big quest, at one drawn cost for
    // the whole pass. It neither clears the list nor moves the counter, so the caller must clear
    // first. An entry is added once per match: one that fits the ability and two held items takes
    // three places and is three times as likely to be drawn.
    void abilityPass() {
        const int value = drawValue(Draw::Level);
        for (const Shared<Unlock>& entry : gc->sessionDataBig->unlocks) {
            if (entry->cost3 != value || agent.oma->superSpecialAbility() || !menu.TraitOK(entry)) {
                continue;
            }
            // Just the first listed ability is compared, and the empty test has to come before
            // first().
            if (!entry->specialAbilities.empty() && entry->specialAbilities.first() == agent.specialAbility) {
                list.add(entry);
            }
            for (const std::string& name : entry->leadingTraits) {
                if (agent.statusEffects->hasTrait(name) || agent.inventory->HasItem(name)) {
                    list.add(entry);
                }
            }
            for (const std::string& name : entry->leadingItems) {
                if (agent.inventory->HasItem(name)) {
                    list.add(entry);
                }
            }
            for (const std::string& name : entry->leadingBigQuests) {
                if (name == agent.bigQuest) {
                    list.add(entry);
                }
            }
        }
    }

    // Offers the first queued trait that this character can have. Entries that are unknown,
    // already held or ruled out by CanHaveTrait() stay in the queue for another time.
    Shared<Unlock> fromQueue() {
        List<std::string>& queue = gc->sessionDataBig->newTraitQueue;
        // Read before the loop, since taking out the last entry would leave the queue empty and
        // hide the log line below.
        const bool hadQueue = !queue.empty();
        for (int i = 0; i < queue.size(); i++) {
            const Shared<Unlock> entry = gc->unlocks->GetUnlock(queue[i], "Trait");
            if (!entry || agent.statusEffects->hasTrait(entry->unlockName) || !menu.CanHaveTrait(entry)) {
                continue;
            }
            // The entry leaves the queue before the last test. If it is switched off or fails
            // TraitOK(), it is gone and the search stops, so a call removes at most one entry.
            // Both ways out also end the loop, so the shifted indexes are never used.
            queue.removeAt(i);
            if (!entry->notActive && menu.TraitOK(entry)) {
                logInfo("7: " + entry->unlockName);
                return choose(entry);
            }
            break;
        }
        if (hadQueue) {
            logInfo("7: Trait null 0");
        }
        return {};
    }

    // Each row widens its search in steps: row 0 starts with the first two categories, row 1 with
    // all three, and later rows try the queue and then look outside the agent's categories. The
    // last step of each ignores the cost.
    Shared<Unlock> normal(int row) {
        if (row == 0) {
            stage(Scan::FirstTwo, Draw::Level, true);
            // One or two matches are too few to keep: the next stage clears them and takes traits
            // of the drawn cost from any category, going on with the same counter.
            if (list.size() <= 2) {
                stage(Scan::Value, Draw::Level, false);
            }
            if (list.empty()) {
                scan(Scan::AnyValue, 0);
            }
            return draw(5);
        }
        if (row == 1) {
            stage(Scan::OwnCategory, Draw::Level, true);
            if (list.empty()) {
                stage(Scan::Value, Draw::Level, false);
            }
            if (list.empty()) {
                scan(Scan::AnyValue, 0);
            }
            return draw(6);
        }
        if (const Shared<Unlock> fresh = fromQueue()) {
            return fresh;
        }
        stage(Scan::OtherCategory, Draw::Level, true);
        if (list.empty()) {
            // The scan that follows ignores cost, so this draw only sets the value shown in the
            // log if no candidate is found.
            drawValue(Draw::Level);
            scan(Scan::AnyValueOther, 0);
        }
        return draw(8);
    }

    // Row 1 is normally an attribute, taken directly without candidates or TraitOK(). It depends
    // on row 0 having been filled first, because that row sets usedAttribute if it has already
    // given an attribute.
    Shared<Unlock> special(int row) {
        const List<std::string> attributes = attributeList();
        if (row == 1 && !attributes.empty() && !menu.usedAttribute) {
            const std::string name = attributes[rng::range(0, attributes.size())];
            const Shared<Unlock> entry = firstUnlockNamed(name);
            if (!entry) {
                logInfo("3: Trait null 0");
                return {};
            }
            logInfo("3: " + name);
            return choose(entry);
        }
        if (row == 0) {
            return specialRowZero(attributes);
        }
        stage(Scan::Value, Draw::SpecialFirst, true);
        if (list.empty()) {
            scan(Scan::AnyValue, 0);
        }
        return draw(4);
    }

    // Tries the sources in order and goes on while the list is empty: ability traits, a 33 percent
    // chance of upgrades, a drawn attribute, then general scans. An open attribute whose unlock is
    // found always fills an empty list, so the scans run when no attribute could be added.
    Shared<Unlock> specialRowZero(const List<std::string>& attributes) {
        const bool withAbility = !agent.specialAbility.empty() && !challenge("NewCharacterEveryLevel");
        // Set when candidates came from the ability, upgrade or attribute steps. It protects such
        // a short list from the stage below, which would clear it.
        bool added = false;
        bool ranUpgrade = false;
        if (withAbility) {
            list.clear();
            abilityPass();
            if (list.empty()) {
                // A second pass draws a new cost, giving the ability traits another chance before
                // other sources are tried.
                abilityPass();
            }
            added = !list.empty();
        }
        if (list.empty() && gc->percentChance(33)) {
            upgradeStage();
            ranUpgrade = true;
            added = added || !list.empty();
        }
        const std::string attribute = attributeDraw(attributes, added);
        if (list.empty()) {
            if (withAbility) {
                stage(Scan::UpTo, Draw::SpecialFirst, true);
            } else {
                // If upgradeStage() ran and found nothing, the counter stands at 500 and this
                // stage makes one pass at the level's cost. If it did not run, the stage starts at
                // 0 with the special draw.
                stage(Scan::OwnCategory, Draw::SpecialFirst, !ranUpgrade);
            }
        }
        if (list.size() <= 2 && !added) {
            stage(Scan::Value, Draw::SpecialFirst, false);
        }
        if (list.empty()) {
            stage(Scan::Value, Draw::Level, false);
        }
        if (list.empty()) {
            scan(Scan::AnyValue, 0);
        }
        const Shared<Unlock> chosen = draw(withAbility ? 1 : 2);
        // Tells row 1 that an attribute has been given, so it will offer an ordinary trait.
        if (chosen && chosen->unlockName == attribute) {
            menu.usedAttribute = true;
        }
        return chosen;
    }
};

}  // namespace

// Finds the trait for one row of the offer, or null. Rows should be asked for in order from 0,
// since each call depends on the used categories, usedAttribute and smallTraitList left by the
// rows before it.
Shared<Unlock> ScrollingMenu::FindTrait(int traitNum) {
    const int player = agent->isPlayer;
    TraitOffer offer{.menu = *this, .agent = *agent};
    // Levels gained at once are offered one by one, oldest first. With skillLevel 8 and
    // levelsGained 3 this is level 6, a special offer as it divides by 3; with levelsGained 2 it
    // is level 7, a normal one.
    offer.level = gc->sessionData->skillLevel[player] - agent->skillPoints->levelsGained + 1;
    // Has to run before the categories are read below.
    agent->FindCategories();
    offer.c1 = agent->category1;
    const auto unlessUsed = [this](const std::string& category) {
        return category == usedCategory2 || category == usedCategory3 ? std::string() : category;
    };
    offer.c2 = unlessUsed(agent->category2);
    offer.c3 = unlessUsed(agent->category3);
    const bool special = offer.level % 3 == 0;
    logInfo(fmt::format("CATEGORIES: {} {} {} {} {}", agent->agentName(), offer.level, offer.c1, offer.c2, offer.c3));
    logInfo(fmt::format("{}{}", special ? "TRAITNUM (Special): " : "TRAITNUM (Normal): ", traitNum));
    return special ? offer.special(traitNum) : offer.normal(traitNum);
}

void ScrollingMenu::RefreshButtonText(int buttonNum, Shared<ButtonData> myButtonData) {
    RefreshButtonText(buttonNum, Ref<ButtonHelper>(), myButtonData);
}

// Writes the label for the trait, reward and level feeling menus and leaves rows of other menus
// untouched. For traits and rewards, buttonNum must index a filled entry of the matching list. The
// button helper is not used, so the shorter overload can pass an empty one.
void ScrollingMenu::RefreshButtonText(int buttonNum, Ref<ButtonHelper> /*myButtonHelper*/,
                                      Shared<ButtonData> myButtonData) {
    ButtonData& row = *myButtonData;
    const SessionDataBig& big = *gc->sessionDataBig;
    int number = buttonNum + 1;
    int votes = 0;
    if (menuType == "Traits") {
        const Unlock& trait = *smallTraitList[buttonNum];
        const std::string name = gc->nameDB->GetName(trait.unlockName, "StatusEffect");
        // The first match decides the colour: yellow for traits tied to an ability or another
        // trait, then green for upgrades, then cyan for attributes.
        if (!trait.specialAbilities.empty() || !trait.leadingTraits.empty()) {
            row.buttonText = "<color=yellow>" + name + "</color>";
        } else if (trait.isUpgrade) {
            row.buttonText = "<color=#00ff00>" + name + "</color>";
        } else if (kAttributeTraits.contains(trait.unlockName)) {
            row.buttonText = "<color=#00ffff>" + name + "</color>";
        } else {
            row.buttonText = name;
        }
        // The number shown starts at 1 and the vote slot at 0. For player 2, button 0, the number
        // is 0 + 10 - 4 = 6 and the slot is 0 + 5 = 5. Player numbers start at 1, so player 1 gets
        // slots 0 to 4.
        number = buttonNum + kVoteOptionsPerPlayer * agent->isPlayer - (kVoteOptionsPerPlayer - 1);
        votes = gc->twitchFunctions->voteCount[buttonNum + kVoteOptionsPerPlayer * (agent->isPlayer - 1)];
    } else if (menuType == "Rewards") {
        row.buttonText = smallRewardList[buttonNum]->invItemRealName;
        votes = gc->twitchFunctions->voteCount[buttonNum];
    } else if (menuType == "LevelFeelings") {
        row.buttonText = gc->nameDB->GetName("LevelFeeling" + row.scrollingButtonType + "_Name", "Interface");
        votes = gc->twitchFunctions->voteCount[buttonNum];
    } else {
        return;
    }
    const bool listSwitch = (menuType == "Traits" && big.twitchTraits) ||
                            (menuType == "Rewards" && big.twitchRewards) ||
                            (menuType == "LevelFeelings" && big.twitchLevelFeelings);
    // twitchMode adds the votes in all three menus, while twitchOn adds them only where the menu's
    // own switch is set.
    if ((gc->twitchMode || big.twitchOn) && (gc->twitchMode || listSwitch)) {
        row.buttonText += fmt::format(" <color=yellow>#{}</color> <color=#00ffff>({})</color>", number, votes);
    }
}

}  // namespace gorvanth
