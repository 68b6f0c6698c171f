// What it takes to unlock a challenge, a floor or a character, with the progress made toward it so far.
#include <functional>

#include "core/game_controller.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Builds the text that tells a player how to earn an unlock: the name picks a row from a fixed
// table, and that row's function puts the sentence together from looked-up words. Rows with
// counted progress add a block read from the entry passed in, while the others ignore the entry.
// The goals written here are only shown; UnlockProgressCompleted decides completion from its own
// list, so a changed goal has to be changed in both places.
constexpr std::string_view kMoneyIcon = "<sprite=\"Icon\" name=\"Money\">";

// Reads through gc at each call, so the name database must be there before any row's text is
// built.
std::string N(std::string_view key, std::string_view table) {
    return gc->nameDB->GetName(key, table);
}

// Looks the sentence up first and then fills its slot. A translation that lacks the slot text
// comes back unchanged, so the inserted words do not appear at all.
std::string withReplaced(std::string_view key, std::string_view table, std::string_view from, std::string_view to) {
    return replaceAll(N(key, table), from, to);
}

/// "Finish any floor with [with]": every language places the condition in its own slot, so it goes there rather
/// than on a line after a sentence that would still hold the bare slot.
std::string anyFloorWith(const std::string& condition) {
    return withReplaced("CompleteAnyFloorWith", "Unlock", "[with]", condition);
}

// Takes the amount as text, so a caller can pass a literal goal such as "1500" or the digits that
// count() returns.
std::string money(std::string_view amount) {
    return withReplaced("NumMoney", "Interface", "[Num]", amount);
}

/// The progress block: its heading, then the progress made and the goal. `blank` puts one space before them.
std::string progress(const std::string& made, const std::string& goal, bool blank = false) {
    // The goal brings its own separator: made "2" with goal " / 5" gives the line "2 / 5" under
    // the heading. The colour tag closes before the line break, so only the heading is coloured.
    return "\n\n<color=#00ffff>" + N("CurrentProgress", "Unlock") + (blank ? "</color>\n " : "</color>\n") + made +
           goal;
}

// For entries whose progress is a running total; those that collect different characters use
// names() instead.
std::string count(const Unlock& entry) {
    return std::to_string(entry.progressCount);
}

// DoUnlockProgress adds a name only when the list does not hold it yet, so the size is the number
// of distinct names.
std::string names(const Unlock& entry) {
    return std::to_string(entry.progressList.size());
}

/// The characters counted so far, one a line; a floor shows a name the table lacks as it is.
std::string nameList(const Unlock& entry, bool keepUnknown) {
    std::string list;
    for (const std::string& name : entry.progressList) {
        const std::string shown = N(name, "Agent");
        // Each name brings its own leading line break, so the list can directly follow the
        // progress line and an empty list adds nothing. A looked-up text with "E_" anywhere in it
        // is taken as a missing name, and the stored name is shown in its place when keepUnknown
        // is set.
        list += "\n" + (keepUnknown && shown.find("E_") != std::string::npos ? name : shown);
    }
    return list;
}

// k is the floor to be completed, one below the floor being unlocked: the row for "Floor2" passes
// 1, which leads to the keys "Floor1Name" and "CompleteFloor1With".
std::string floorInfo(const Unlock& entry, int k) {
    const std::string block = progress(names(entry), " / 5") + nameList(entry, true);
    // The floor rows leave their chineseText empty, so the Chinese wording is chosen here instead
    // of in GetSpecialUnlockInfo.
    if (gc->chineseVersion) {
        return "使用5个不同的非超能力角色通关" + N("Floor" + std::to_string(k) + "Name", "Interface") + "。" + block;
    }
    // The inner call fills [Agent] and the outer one then works on the result, so a [Count] slot
    // is filled whether it stands in the sentence or in the inserted words.
    const std::string characters =
        replaceAll(replaceAll(N("WithAgentNameS", "Interface"), "[Agent]", N("NonOverpoweredCharacters", "Unlock")),
                   "[Count]", "5");
    return N("CompleteFloor" + std::to_string(k) + "With", "Unlock") + "\n" + characters + block;
}

using Info = std::function<std::string(const Unlock&)>;

// Rows are matched by name alone, without the unlock's kind, so two kinds that share a name share
// a text. `text` must be set in every row, since it is the fallback and calling an empty
// std::function throws.
struct InfoRow {
    std::string_view unlockName;
    Info text;
    Info chineseText;  // a Chinese game's own wording; empty when the text is the same
};

// Turns the Unlocks constants into text, so that the shown goals follow them.
std::string amount(int value) {
    return std::to_string(value);
}

const std::vector<InfoRow>& infoRows() {
    // Built once, at the first call, and then kept. The functions capture nothing and look their
    // words up when they run, so the table holds no translated text that could go stale.
    static const std::vector<InfoRow> rows = {
        {"Shopkeeper",
         [](const Unlock& e) {
             // Both sides of the progress line go through money(): a count of 300 is shown as 300
             // / 1500, each number in the money format. The 1500 is a literal that has to match
             // the Shopkeeper goal in kProgressGoals.
             return N("Spend", "Unlock") + " " + money("1500") + progress(money(count(e)), " / " + money("1500"));
         },
         [](const Unlock& e) {
             // Here the icon is attached by hand and only to the goal; the count stands as a bare
             // number.
             return "累计消费1500" + std::string(kMoneyIcon) + "。" +
                    progress(count(e), "/1500" + std::string(kMoneyIcon));
         }},
        {"NewCharacterEveryLevel",
         [](const Unlock& e) {
             return N("Unlock", "Unlock") + " " + N("Characters", "Unlock") + " x5" + progress(count(e), " / 5", true);
         },
         [](const Unlock& e) { return "累计解锁5个角色。" + progress(count(e), " / 5", true); }},
        {"Gorilla", [](const Unlock&) { return N("FreeFromCage", "Unlock"); }, {}},
        {"TimeLimitQuestsGiveMoreTime",
         [](const Unlock&) {
             return withReplaced("CompleteAnyFloorWith", "Unlock", "[with]", N("TimeLimit", "Unlock"));
         },
         {}},
        {"GorillaTown",
         [](const Unlock&) { return withReplaced("CompleteGameWith", "Unlock", "[with]", N("Gorilla", "Agent")); },
         {}},
        {"Vampire",
         [](const Unlock&) {
             // Only this wording follows gravestoneUnlockAmount. The Chinese sentence below spells
             // out its 20, so a new amount needs an edit there too.
             return N("Destroy", "Unlock") + "\n" + N("Gravestone", "Object") + " x" +
                    amount(Unlocks::gravestoneUnlockAmount) + "\n" + N("InSingleGame", "Unlock");
         },
         [](const Unlock&) { return std::string("在单次游戏中累计摧毁20个石碑。"); }},
        {"NoIndustrial", [](const Unlock&) { return N("CompleteFloor2", "Unlock"); }, {}},
        {"Businessman",
         [](const Unlock&) { return N("Find", "Unlock") + ":\n" + money("500") + "\n" + N("InSingleGame", "Unlock"); },
         [](const Unlock&) { return "在一次游戏中想方设法凑齐500" + std::string(kMoneyIcon) + "。"; }},
        {"ManyWerewolf",
         [](const Unlock& e) {
             // Taken once for both the sentence and the progress line, so the two cannot differ;
             // kProgressGoals uses the same constant.
             const std::string goal = amount(Unlocks::werewolfUnlockAmount);
             return N("Kill", "Interface") + "\n" + N("Werewolf", "Agent") + " x" + goal +
                    progress(count(e), " / " + goal, true);
         },
         [](const Unlock& e) {
             const std::string goal = amount(Unlocks::werewolfUnlockAmount);
             return "在游戏中击败" + goal + "个<b><color=yellow>" + N("Werewolf", "Agent") + "</b></color>。" +
                    progress(count(e), " / " + goal, true);
         }},
        {"Mafia", [](const Unlock&) { return N("HireMafiaElection", "Unlock"); }, {}},
        {"NoSlums", [](const Unlock&) { return N("CompleteFloor1", "Unlock"); }, {}},
        {"Assassin",
         [](const Unlock&) {
             return N("CompleteAnyFloor", "Unlock") + "\n" + N("WithoutKillingAnyone", "Unlock") + "\n" +
                    N("WithoutAlertingAnyone", "Unlock");
         },
         [](const Unlock&) { return std::string("静悄悄地通关任意楼层。\n不要被发现！\n也不要袭击他人！"); }},
        {"GangbangerB",
         [](const Unlock&) {
             // The Chinese sentence has its 10 written out and does not follow this constant.
             return N("Kill", "Interface") + "\n" + N("Gangbanger", "Agent") + " x" +
                    amount(Unlocks::gangbangerUnlockAmount) + "\n" + N("InSingleGame", "Unlock");
         },
         [](const Unlock&) { return std::string("在一次游戏中累计击败10名蓝衫靓仔。"); }},
        {"RobotPlayer",
         [](const Unlock&) {
             return N("VerbHackingTool", "Interface") + " " + N("CopBot", "Agent") + "/" + N("Robot", "Agent");
         },
         [](const Unlock&) { return std::string("对机器人成功实施遥控。"); }},
        {"ShapeShifter",
         [](const Unlock& e) {
             // Progress here is distinct characters: with two names stored it shows "2 / 5" and
             // then the two names, one a line. Passing false shows whatever the lookup returns,
             // even for an unknown name. The Chinese wording gives the number without the list.
             return anyFloorWith("5 " + N("NonCustomCharacters", "Unlock")) + progress(names(e), " / 5") +
                    nameList(e, false);
         },
         [](const Unlock& e) { return "以5个不同角色通关任意楼层。" + progress(names(e), " / 5"); }},
        {"Athlete", [](const Unlock&) { return anyFloorWith(N("StatsDestruction", "Interface") + " 75"); },
         [](const Unlock&) { return std::string("毁坏任一楼层的75个单位的物品或建筑。"); }},
        {"Cop",
         [](const Unlock& e) {
             // The 3 appears in the sentence, in the progress line and in the Cop goal of
             // kProgressGoals; all of them are literals and must be changed together.
             return N("Bribe", "Interface") + " " + N("Cop", "Agent") + " x3" + progress(count(e), " / 3");
         },
         [](const Unlock& e) { return "与治安官进行3次友好沟通。" + progress(count(e), " / 3"); }},
        {"Firefighter",
         [](const Unlock&) {
             return N("Extinguish", "Unlock") + "\n" + N("Fire", "Object") + " x" + amount(Unlocks::fireUnlockAmount) +
                    "\n" + N("WithFireExtinguisher", "Interface") + "\n" + N("InSingleGame", "Unlock");
         },
         [](const Unlock&) { return std::string("在一次游戏中使用灭火器灭火5次。"); }},
        {"NoDowntown", [](const Unlock&) { return N("CompleteFloor4", "Unlock"); }, {}},
        {"Slavemaster",
         [](const Unlock& e) {
             const std::string goal = amount(Unlocks::slavemasterUnlockAmount);
             return N("Purchase", "Unlock") + "\n" + N("Slave", "Agent") + " x" + goal +
                    progress(count(e), " / " + goal);
         },
         [](const Unlock& e) {
             // The Chinese sentence names no number, so the goal is seen only in the progress
             // block.
             return "招聘一定数量的打工人。" + progress(count(e), " / " + amount(Unlocks::slavemasterUnlockAmount));
         }},
        {"QuickGame",
         [](const Unlock&) { return withReplaced("CompleteLevel", "Unlock", "[level]", gc->FloorName(5, 1)); },
         {}},
        {"Comedian",
         [](const Unlock&) { return N("KillWithYourselfIncluded", "Unlock") + " " + N("BananaPeel", "Item"); },
         [](const Unlock&) { return std::string("用香蕉皮击败他人5次。把自己摔倒了也算数！"); }},
        {"EveryoneHatesYou", [](const Unlock&) { return N("MakeEveryoneHateYou", "Unlock"); }, {}},
        {"Cannibal", [](const Unlock&) { return anyFloorWith("20 " + N("StatsKilled", "Interface")); },
         [](const Unlock&) { return std::string("在任意楼层正面击倒20个敌人。"); }},
        {"Zombie",
         [](const Unlock&) {
             // Shares its first line's key with the text for unlocking Floor2, and then names one
             // character as the condition instead of a number of them.
             return N("CompleteFloor1With", "Unlock") + "\n" +
                    withReplaced("WithAgentName", "Interface", "[Agent]", N("Vampire", "Agent"));
         },
         [](const Unlock&) { return std::string("使用德古拉通关平民区。"); }},
        {"Floor2", [](const Unlock& e) { return floorInfo(e, 1); }, {}},
        {"Floor3", [](const Unlock& e) { return floorInfo(e, 2); }, {}},
        {"Floor4", [](const Unlock& e) { return floorInfo(e, 3); }, {}},
        {"Floor5", [](const Unlock& e) { return floorInfo(e, 4); }, {}},
        {"SupercopsReplaceCops",
         [](const Unlock&) { return N("UseObject", "Interface") + " " + N("AlarmButton", "Object"); },
         [](const Unlock&) { return "在游戏中使用<b><color=yellow>" + N("AlarmButton", "Object") + "</b></color>。"; }},
        {"MixedUpLevels",
         [](const Unlock&) { return withReplaced("CompleteLevel", "Unlock", "[level]", gc->FloorName(4, 2)); },
         {}},
        {"RocketLaunchers",
         [](const Unlock&) { return withReplaced("CompleteGameWith", "Unlock", "[with]", N("NoMelee", "Unlock")); },
         {}},
        {"Bartender",
         [](const Unlock&) {
             // The amount follows the constant here, but the Chinese sentence holds a written 10.
             return N("Drink", "Unlock") + "\n" + N("AlcoholicBeverages", "Unlock") + " x" +
                    amount(Unlocks::bartenderUnlockAmount) + "\n" + N("InSingleGame", "Unlock");
         },
         [](const Unlock&) { return std::string("在一次游戏中累计饮下10瓶苏打水或者盐汽水！"); }},
        {"Werewolf", [](const Unlock&) { return N("D_KillGhost", "Unlock"); }, {}},
        {"NoUptown", [](const Unlock&) { return N("CompleteFloor5", "Unlock"); }, {}},
        {"NoPark", [](const Unlock&) { return N("CompleteFloor3", "Unlock"); }, {}},
        {"RandomLevelThemes",
         [](const Unlock&) { return withReplaced("CompleteLevel", "Unlock", "[level]", gc->FloorName(5, 2)); },
         {}},
        {"Scientist",
         [](const Unlock& e) {
             // Only this wording shows progress; the Chinese one is a fixed sentence that ignores
             // the entry.
             return N("Poison", "Unlock") + "\n" + N("AirConditioner", "Object") + " x5" + progress(count(e), " / 5");
         },
         [](const Unlock&) { return std::string("使用空气过滤系统进行5次道具挥发实验。"); }},
        {"AssassinsEveryLevel", [](const Unlock&) { return N("Kill", "Interface") + " " + N("Assassin", "Agent"); },
         [](const Unlock&) { return "在游戏中击败<b><color=yellow>" + N("Assassin", "Agent") + "</b></color>。"; }},
        {"Wrestler", [](const Unlock&) { return N("CompleteFloor1", "Unlock") + "\n" + N("UsingOnlyFists", "Unlock"); },
         [](const Unlock&) { return std::string("赤手空拳地通关平民区。"); }},
        {"TimeLimit2",
         [](const Unlock&) { return withReplaced("CompleteGameWith", "Unlock", "[with]", N("TimeLimit", "Unlock")); },
         {}},
        {"Endless", [](const Unlock&) { return N("CompleteGame", "Unlock"); }, {}},
    };
    return rows;
}

}  // namespace

// Walks the rows in order and answers with the first whose name matches, so a second row of the
// same name would never be reached.
std::string Unlocks::GetSpecialUnlockInfo(std::string_view unlockName, Shared<Unlock> myUnlock) {
    for (const InfoRow& row : infoRows()) {
        if (row.unlockName != unlockName) {
            continue;
        }
        // Stands in when the caller has no entry, so that rows with progress can read a
        // default-made Unlock instead of dereferencing an empty handle.
        const Unlock empty;
        // Binds to one of the two without copying. Both outlive the call below, as the handle was
        // passed by value and `empty` is a local.
        const Unlock& entry = myUnlock ? *myUnlock : empty;
        return gameInChinese() && row.chineseText ? row.chineseText(entry) : row.text(entry);
    }
    // A name without a row gives an empty string, not an error.
    return {};
}

}  // namespace gorvanth
