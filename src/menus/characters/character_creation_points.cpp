// The price of a custom character against its budget, and the tally beside the editor that lists it.
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/scroll_view.h"
#include "items/inv_item.h"
#include "menus/characters/character_creation.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// Prices the character and writes the result as coloured text. CreatePointTallyText reads the
// chosen attributes, ability, traits and items, stores usedPoints, traitCount and itemCount, and
// then builds the tally from those numbers with the small text helpers. It starts from nothing on
// each call, so it has to be called again after a choice changes. Separately, two restartable
// routines ease the width of the tally and of the load list's details when a scroll bar comes or
// goes, both through easeWidth.
constexpr std::string_view kYellow = "<color=yellow>";
constexpr std::string_view kRed = "<color=red>";
constexpr std::string_view kWhite = "<color=white>";
constexpr std::string_view kCost = "<color=#ffa500>";
constexpr std::string_view kRefund = "<color=#00ff00>";
constexpr std::string_view kEnd = "</color>";
// Charged for each level above the first: a stored level of 3 costs 6 points.
constexpr int kPointsPerLevel = 2;
// Only the figure after the slash in the tally; nothing here holds an attribute to it.
constexpr int kLevels = 4;

// Traits that make an attribute free, in the order in which the tally names them.
constexpr std::string_view kFreeSpeed[] = {"Rechargeable", "RollerSkates", "BigCollider"};
// One trait from this table frees strength and accuracy together, while the table above frees
// speed alone.
constexpr std::string_view kFreeStrengthAndAccuracy[] = {"Rechargeable", "CantAttack", "AttacksOneDamage"};

/// Panel widths of the tally and of the load list's details, with and without their scroll bar.
constexpr float kWidthWithBar = 422;
constexpr float kWidthWithoutBar = 400;
constexpr float kPanelHeight = 821;
constexpr float kWidthSmoothTime = 0.2f;
// The easing closes in on its target ever more slowly, so it counts as arrived within this
// distance.
constexpr float kWidthTolerance = 0.1f;

std::string text(std::string_view key, std::string_view table = "Interface") {
    return gc->nameDB->GetName(std::string(key), std::string(table));
}

std::string separator() {
    return labelColon();
}

// The outer loop runs over the names, so the table's order decides and not the order of choosing:
// with BigCollider chosen before RollerSkates, the answer is RollerSkates. No match gives nullopt,
// which means that the attribute is paid for.
template <std::size_t N>
std::optional<std::string> firstChosen(const List<Shared<Unlock>>& traits, const std::string_view (&names)[N]) {
    for (const std::string_view name : names) {
        if (traits.any([&](const Shared<Unlock>& trait) { return trait->unlockName == name; })) {
            return std::string(name);
        }
    }
    return std::nullopt;
}

/// "Points: 12 / 20", red past the limit.
std::string countLine(std::string_view key, int count, int limit) {
    const std::string line = text(key) + separator() + std::to_string(count) + " / " + std::to_string(limit);
    // Reaching the limit is still allowed: 20 / 20 stays plain and 21 / 20 turns red.
    return count > limit ? std::string(kRed) + line + std::string(kEnd) + "\n" : line + "\n";
}

std::string heading(std::string_view key) {
    return "\n" + std::string(kYellow) + "- " + text(key) + " -" + std::string(kEnd) + "\n";
}

// The plus sign is fixed, so this suits costs of zero or more. Traits, which can give points back,
// go through pointsText instead.
std::string costText(int cost) {
    return "  " + std::string(kCost) + "+" + std::to_string(cost) + std::string(kEnd);
}

/// An item shows how many come with it, unless it comes alone or is worn or swung.
bool showsCount(const InvItem& item) {
    return !(item.rewardCount == 1 || item.isArmor || item.isArmorHead || item.itemType == "WeaponMelee");
}

}  // namespace

// Sets up a temporary InvItem from the unlock's name just to learn its count and kind. A count of
// 3 at a cost of 2 gives the name followed by "(3)" and "+2"; a melee weapon gets no count.
std::string CharacterCreation::itemLabel(const Unlock& unlock) {
    InvItem item;
    item.invItemName = unlock.unlockName;
    item.SetupDetails(false);
    const std::string name = text(unlock.unlockName, "Item");
    if (!showsCount(item)) {
        return name + costText(unlock.cost3);
    }
    return name + " (" + std::to_string(item.rewardCount) + ")" + costText(unlock.cost3);
}

// The quest's name is stored under the character's name plus "_BQ". The two listed characters also
// get their own name in brackets, looked up with "_N" in the Agent table.
std::string CharacterCreation::bigQuestLine(const std::string& bigQuest) {
    std::string line = std::string(kWhite) + text(bigQuest + "_BQ", "Unlock") + std::string(kEnd);
    if (oneOf(bigQuest, {"Gangbanger", "GangbangerB"})) {
        line += " (" + text(bigQuest + "_N", "Agent") + ")";
    }
    return line + "\n";
}

void CharacterCreation::CreatePointTallyText() {
    const std::optional<std::string> freeSpeed = firstChosen(traitsChosen, kFreeSpeed);
    const std::optional<std::string> freeArms = firstChosen(traitsChosen, kFreeStrengthAndAccuracy);
    const int enduranceCost = endurance * kPointsPerLevel;
    // A freed attribute keeps its level and only its price drops to 0, so removing the trait
    // brings the cost back on the next call.
    const int speedCost = freeSpeed ? 0 : speed * kPointsPerLevel;
    const int strengthCost = freeArms ? 0 : strength * kPointsPerLevel;
    const int accuracyCost = freeArms ? 0 : accuracy * kPointsPerLevel;
    // Assigned, not added to, so repeated calls do not pile up. Endurance 3 and speed 2 make 10
    // points, or 6 once RollerSkates is chosen.
    usedPoints = enduranceCost + speedCost + strengthCost + accuracyCost;
    traitCount = 0;
    itemCount = 0;
    const Shared<Unlock> ability =
        abilityChosen.empty() ? Shared<Unlock>() : gc->unlocks->GetUnlock(abilityChosen, "Ability");
    // With no ability chosen, or no unlock found for it, nothing is added.
    if (ability) {
        usedPoints += ability->cost3;
    }
    for (const Shared<Unlock>& trait : traitsChosen) {
        // A trait with a negative cost lowers the sum, which makes room for other choices.
        usedPoints += trait->cost3;
        traitCount++;
    }
    for (const Shared<Unlock>& item : itemsChosen) {
        usedPoints += item->cost3;
        itemCount++;
    }
    // The label is tested only after the counting, so the totals are up to date even when there is
    // nothing to write them to.
    if (!pointTallyText) {
        return;
    }
    guarded("Error scrolling the point tally: ", this, [&] {
        const Ref<ScrollView> view = pointTally ? pointTally->find("ScrollView")->get<ScrollView>() : Ref<ScrollView>();
        if (view) {
            view->setVerticalPosition(1);
        }
    });
    std::string tally;
    tally += std::string(kYellow) + (nameChosen.empty() ? "(" + text("Unnamed") + ")" : nameChosen) +
             std::string(kEnd) + "\n\n";
    tally += countLine("TotalPoints", usedPoints, totalPoints);
    tally += countLine("TraitUnlocks", traitCount, traitLimit);
    tally += countLine("ItemUnlocks", itemCount, itemLimit);
    // One breach is enough for the warning. It is text only; the choices stay as they are.
    if (usedPoints > totalPoints || traitCount > traitLimit || itemCount > itemLimit) {
        tally += std::string(kRed) + text("ExceededPoints") + std::string(kEnd) + "\n";
    }
    tally += "\n" + std::string(kYellow) + "- " + text("Stats") + " - " + std::string(kEnd) + "\n";
    const auto attributeLine = [&](std::string_view key, int level, int cost, const std::optional<std::string>& by) {
        // The trait's name takes the place of the level, so the player sees why the cost is +0.
        if (by) {
            return text(key) + separator() + text(*by, "StatusEffect") + costText(0) + "\n";
        }
        // Levels are stored from 0 and shown from 1: strength 2 reads 3/4 and costs +4.
        return text(key) + separator() + std::to_string(level + 1) + "/" + std::to_string(kLevels) + costText(cost) +
               "\n";
    };
    tally += attributeLine("Endurance", endurance, enduranceCost, std::nullopt);
    tally += attributeLine("Speed", speed, speedCost, freeSpeed);
    tally += attributeLine("Strength", strength, strengthCost, freeArms);
    tally += attributeLine("Accuracy", accuracy, accuracyCost, freeArms);
    if (!abilityChosen.empty()) {
        tally += heading("SpecialAbility");
        // The heading stands even if the unlock was not found, but the line needs its price.
        if (ability) {
            tally +=
                std::string(kWhite) + text(abilityChosen, "Item") + std::string(kEnd) + costText(ability->cost3) + "\n";
        }
    }
    if (!traitsChosen.empty()) {
        tally += heading("Traits");
        for (const Shared<Unlock>& trait : traitsChosen) {
            // The closing tag is added here because pointsText leaves its colour open; costText
            // closes its own.
            tally += text(trait->unlockName, "StatusEffect") + pointsText(trait->cost3) + std::string(kEnd) + "\n";
        }
    }
    if (!itemsChosen.empty()) {
        tally += heading("StartingItems");
        for (const Shared<Unlock>& item : itemsChosen) {
            tally += itemLabel(*item) + "\n";
        }
    }
    if (!bigQuestChosen.empty()) {
        tally += heading("BigQuestCaps") + bigQuestLine(bigQuestChosen);
    }
    pointTallyText->text = tally;
}

/// "  +3" in orange, or a refund such as "  -2" in green; the colour is left open.
std::string CharacterCreation::pointsText(int cost) {
    // The number brings its own minus sign, so only the other branch writes a sign. A cost of 0
    // counts as a price and reads "+0".
    if (cost < 0) {
        return "  " + std::string(kRefund) + std::to_string(cost);
    }
    return "  " + std::string(kCost) + "+" + std::to_string(cost);
}

void CharacterCreation::ResetPointTallySize(bool havebar) {
    // A running ease is stopped first; otherwise two routines with different targets would set the
    // same width in turn.
    if (pointTallySizeCoroutine) {
        pointTallySizeCoroutine.stop();
    }
    pointTallySizeCoroutine = start(UptatePointTallySize(havebar));
}

void CharacterCreation::ResetPointLoadSelection(bool havebar) {
    if (loadSelectionSizeCoroutine) {
        loadSelectionSizeCoroutine.stop();
    }
    loadSelectionSizeCoroutine = start(UptatePointLoadSelection(havebar));
}

Routine CharacterCreation::UptatePointTallySize(bool haveBar) {
    // The handle's address goes along so that easeWidth can empty it at the end, after which
    // ResetPointTallySize finds nothing to stop.
    return easeWidth(pointTally, haveBar, &pointTallySizeCoroutine);
}

Routine CharacterCreation::UptatePointLoadSelection(bool haveBar) {
    return easeWidth(loadMenu ? loadMenu->find("Details") : Ref<Node>(), haveBar, &loadSelectionSizeCoroutine);
}

/// Eases the panel's width towards its target in real time, so that it also moves while the game is paused.
Routine CharacterCreation::easeWidth(Ref<Node> panel, bool haveBar, RoutineHandle* handle) {
    const Ref<RectNode> rect = panel ? panel->get<RectNode>() : Ref<RectNode>();
    if (!rect) {
        co_return;
    }
    const float target = haveBar ? kWidthWithBar : kWidthWithoutBar;
    // Starts from the width on screen, so an ease that replaces a stopped one goes on from there
    // without a jump.
    float current = rect->width();
    while (std::abs(current - target) > kWidthTolerance) {
        // The velocity lives in a member because smoothDamp needs its last value again in the next
        // frame.
        current =
            smoothDamp(current, target, pointTallySizeVelocity, kWidthSmoothTime, Time::unscaledDeltaTime(), kInfinity);
        rect->setSize({current, kPanelHeight});
        co_await nextFrame();
    }
    // Removes the remainder of up to 0.1. If the panel was already that close, the loop is skipped
    // and this is the only change.
    rect->setSize({target, kPanelHeight});
    *handle = {};
}

}  // namespace gorvanth
