// The augmentation booth's three lists of the character's own traits: which traits they hold, their prices, and
// the upgrade, removal or random swap that a press pays for.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "hud/main_gui.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scrolling_menu.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

/// The lowest value of a bad trait that can be removed, and the range of values that can be swapped.
constexpr int kRemovableFrom = -4;
constexpr int kSwappableFrom = -5;
constexpr int kSwappableTo = 10;

// Takes a view but looks up an owned string, so each call makes a copy; the removal test calls it
// once for every entry it is given.
bool challenge(std::string_view name) {
    return gc->challenges->contains(std::string(name));
}

}  // namespace

/// Each of the character's traits, in its order, brings every trait entry of its name that passes the test.
void ScrollingMenu::fillCustomTraitList(bool (*test)(const Unlock&)) {
    // The list is rebuilt from nothing, so calling this again never doubles rows. A trait with no
    // matching entry, or whose entry fails the test, simply leaves no row.
    customTraitList.clear();
    for (const Shared<Trait>& trait : agent->statusEffects->TraitList) {
        for (const Shared<Unlock>& entry : gc->sessionDataBig->unlocks) {
            // The type is compared as well as the name, because the unlock list is filtered down
            // to traits here. What is added is the shared entry itself, not a copy, so the price
            // methods and the press read the same values as the list.
            if (entry->unlockName == trait->traitName && entry->unlockType == "Trait" && test(*entry)) {
                customTraitList.add(entry);
            }
        }
    }
}

void ScrollingMenu::GetTraitsUpgradeTrait() {
    // The upgrade field names the trait to be gained. An entry without one is left out, since both
    // upgradePrice and the press use that name.
    fillCustomTraitList([](const Unlock& entry) { return !entry.upgrade.empty(); });
}

void ScrollingMenu::GetTraitsRemoveTrait() {
    fillCustomTraitList([](const Unlock& entry) {
        // The NoLimits challenge lifts the lower bound and the cantLose mark, but not the demand
        // for a negative value. A trait of value -4 passes without the challenge, -5 passes only
        // with it, and 0 or 3 never passes.
        const bool noLimits = challenge("NoLimits");
        return entry.cost3 < 0 && (entry.cost3 >= kRemovableFrom || noLimits) && (!entry.cantLose || noLimits);
    });
}

void ScrollingMenu::GetTraitsChangeTraitRandom() {
    fillCustomTraitList([](const Unlock& entry) {
        // Both ends are included, so -5 and 10 can be swapped while -6 and 11 cannot. NoLimits
        // plays no part here: cantSwap and removal exclude an entry whatever its value.
        return entry.cost3 >= kSwappableFrom && entry.cost3 <= kSwappableTo && !entry.cantSwap && !entry.removal;
    });
}

int ScrollingMenu::upgradePrice(const Unlock& entry) const {
    // The price follows the value of the trait to be gained, not of the one held. If no entry
    // bears the upgrade's name, the held trait's own value is used instead.
    const Shared<Unlock> upgraded = gc->unlocks->GetUnlock(entry.upgrade, "Trait");
    return std::abs((upgraded ? upgraded->cost3 : entry.cost3) * upgradeTraitAdjust);
}

int ScrollingMenu::removePrice(const Unlock& entry) const {
    // Removable traits have negative values, so the product is made positive: with a factor of 50,
    // a value of -3 costs 150.
    return std::abs(entry.cost3 * removeTraitAdjust);
}

int ScrollingMenu::swapPrice(const Unlock& entry) const {
    // Bad and good traits have separate factors. A value of 0 takes the positive one and gives a
    // price of 0.
    const int factor = entry.cost3 < 0 ? changeTraitRandomAdjustNegativeTrait : changeTraitRandomAdjustPositiveTrait;
    return std::abs(entry.cost3 * factor);
}

// Shared by the three kinds of row. The press works out its price again with the same price method
// instead of reading it from the row, so a change to a price belongs in that method, where it
// reaches both the text and the payment.
void ScrollingMenu::setupTraitChangeRow(ButtonData& row, Shared<Unlock> myUnlock, int price) {
    const std::string name = gc->nameDB->GetName(myUnlock->unlockName, "StatusEffect");
    row.buttonText =
        gc->phoneVersion ? fmt::format("{} | {}{}", name, price, coinProMoney) : fmt::format("{} | ${}", name, price);
    // This keeps the untranslated name as a key; the translated one appears only in buttonText.
    row.scrollingButtonType = myUnlock->unlockName;
    row.scrollingHighlighted = false;
    row.scrollingHighlighted2 = false;
    row.scrollingHighlighted3 = false;
    row.scrollingHighlighted4 = false;
    row.interactable = true;
    row.highlightedSprite = solidObjectButton;
    row.scrollingButtonUnlock = myUnlock;
}

void ScrollingMenu::SetupUpgradeTraits(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    setupTraitChangeRow(*myButtonData, myUnlock, upgradePrice(*myUnlock));
}

void ScrollingMenu::SetupRemoveTraits(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    setupTraitChangeRow(*myButtonData, myUnlock, removePrice(*myUnlock));
}

void ScrollingMenu::SetupChangeTraitsRandom(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    setupTraitChangeRow(*myButtonData, myUnlock, swapPrice(*myUnlock));
}

/// The traits of the same value that a swap may give the character.
List<Shared<Unlock>> ScrollingMenu::swapCandidates(const Unlock& traded) {
    const SessionDataBig& big = *gc->sessionDataBig;
    StatusEffects& effects = *agent->statusEffects;
    const auto abilityFits = [&effects](const Unlock& entry) {
        // An entry tied to no ability suits everyone. Otherwise holding one of the listed
        // abilities is enough; the character need not have them all.
        if (entry.specialAbilities.empty()) {
            return true;
        }
        for (const std::string& ability : entry.specialAbilities) {
            if (effects.hasSpecialAbility(ability)) {
                return true;
            }
        }
        return false;
    };
    List<Shared<Unlock>> candidates;
    // The upgrade mark is tested before the value, so an upgrade draws on the full unlock list
    // even if its value is negative. Other bad traits draw on the character creation list, the
    // rest on the ordinary trait list.
    const List<Shared<Unlock>>& source =
        traded.isUpgrade ? big.unlocks : (traded.cost3 < 0 ? big.traitUnlocksCharacterCreation : big.traitUnlocks);
    for (const Shared<Unlock>& entry : source) {
        const Unlock& t = *entry;
        if (t.cantSwap || t.removal || !abilityFits(t)) {
            continue;
        }
        bool fits = false;
        if (traded.isUpgrade) {
            // Upgrades are matched by kind alone and their values are not compared. The hasTrait
            // test also keeps the traded upgrade itself out while the character holds it.
            fits = t.isUpgrade && !effects.hasTrait(t.unlockName);
        } else {
            // A trait of value -3 can only become another of value -3. For negative values an
            // entry with recommendations is refused as well; for 0 and above they do not matter.
            fits = t.cost3 == traded.cost3 && TraitOK(entry) && HasNoCancellations(entry) &&
                   (traded.cost3 >= 0 || t.recommendations.empty());
        }
        if (fits) {
            candidates.add(entry);
        }
    }
    return candidates;
}

/// Pays the booth; false when the character could not pay, and the refusal has been heard.
bool ScrollingMenu::paidBooth(int price) {
    const Ref<ObjectReal> booth = agent->interactionHelper->interactionObjectReal;
    // With no booth object in the interaction, the press is refused in the same way as for lack of
    // money.
    if (booth && booth->moneySuccess(price)) {
        return true;
    }
    gc->audioHandler->Play(agent, "CantDo");
    return false;
}

// A menu type other than the two named ones is handled as a random swap. Each branch must pay
// before it touches a trait, and a refused payment returns with the list still open and nothing
// changed.
void ScrollingMenu::pushedTraitChange(Ref<ButtonHelper> myButton, Shared<ButtonData> /*row*/) {
    // A shared handle of its own keeps the entry alive for the whole method, since traded is a
    // plain reference that is still read after traits have changed.
    const Shared<Unlock> entry = myButton->scrollingButtonUnlock;
    const Unlock& traded = *entry;
    if (menuType == "UpgradeTrait") {
        if (!paidBooth(upgradePrice(traded))) {
            return;
        }
        // Raised only once payment has gone through and lowered at the end, so the early returns
        // have nothing to undo. It stays set through the trait change and the closing of the list.
        agent->usingAugmentationBooth = true;
        agent->statusEffects->AddTrait(traded.upgrade);
        logInfo("UpgradeTrait: " + traded.unlockName + " - " + traded.upgrade);
        gc->audioHandler->Play(agent, "AddTrait");
    } else if (menuType == "RemoveTrait") {
        if (!paidBooth(removePrice(traded))) {
            return;
        }
        agent->usingAugmentationBooth = true;
        agent->statusEffects->RemoveTrait(traded.unlockName);
        logInfo("RemoveTrait: " + traded.unlockName);
    } else {
        const List<Shared<Unlock>> candidates = swapCandidates(traded);
        // Checked before payment, so a character for whom no equivalent exists is not charged.
        if (candidates.empty()) {
            agent->SayDialogue("CantChangeTraitRandomEquivalent");
            gc->audioHandler->Play(agent, "CantDo");
            return;
        }
        if (!paidBooth(swapPrice(traded))) {
            return;
        }
        agent->usingAugmentationBooth = true;
        const Shared<Unlock> pick = candidates[rng::range(0, candidates.size())];
        agent->statusEffects->RemoveTrait(traded.unlockName);
        agent->statusEffects->AddTrait(pick->unlockName);
        logInfo("ChangeTrait: " + traded.unlockName + " - " + pick->unlockName);
        gc->audioHandler->Play(agent, "AddTrait");
    }
    // The list closes after one change. Its rows and prices were built from the traits held
    // before, so leaving it open would offer stale entries.
    agent->mainGUI->HideScrollingMenuPersonal();
    agent->usingAugmentationBooth = false;
}

}  // namespace gorvanth
