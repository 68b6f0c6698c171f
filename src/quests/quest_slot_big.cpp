// The big quest's panel on the quest sheet: its header, its description and its lines for the run, the area and the
// floor, written from the counts kept on the player and the run.
#include "quests/quest_slot_big.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "engine/base/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/quests/quest_sheet.h"
#include "level/load_level.h"
#include "menus/characters/character_select_scroll_view.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "quests/quests.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// The panel is drawn at this opacity while the quest sheet has an otherAgent; 0 hides it and 1
// shows it in full.
constexpr float kDimmed = 0.25F;
// These three values arrive in place of a real floor total, so a writer has to test for them
// before printing the total. Otherwise a line would read "2/255" or "2/99".
constexpr int kUnreachable = 255;
constexpr int kGuardFailed = 88;
constexpr int kGuardNoSequence = 99;
constexpr const char* kMoneySprite = "<sprite=\"Icon\" name=\"Money\">";

/// The panel fills the column's room between the third mission slot and the optional one below it.
constexpr Vec2 kBigQuestPanelSize{660, 340};
constexpr float kBigQuestTextSize = 20;
/// Big quests are gold on the maps; their panel takes the hue.
constexpr Color kBigQuestBackground = Color::bytes(40, 28, 0, 180);
constexpr Color kBigQuestEdge = Color::bytes(255, 176, 46);

// Looks a key up in the name database. The status words kept in the session go through here too,
// so they are lookup keys as well as states.
std::string T(std::string_view key, std::string_view table = "Interface") {
    return gc->nameDB->GetName(key, table);
}

std::string green(const std::string& text) {
    return "<color=#00ff00>" + text + "</color>";
}

std::string red(const std::string& text) {
    return "<color=red>" + text + "</color>";
}

std::string yellow(const std::string& text) {
    return "<color=yellow>" + text + "</color>";
}

std::string num(int value) {
    return std::to_string(value);
}

/// The two numbers that a run or area line reads: quick game first, then a normal one.
struct Totals {
    int quick;
    int normal;

    // The choice is made on each call from the active challenges. {15, 20} gives 15 in a quick
    // game and 20 otherwise.
    int pick() const { return gc->challenges->contains("QuickGame") ? quick : normal; }
};

/// What a row of the table of characters writes for the floor, with the numbers it reads.
struct Floor {
    // The fields are filled by position in writeCharacterLines, so their order matters. n is the
    // count on this floor, t its total or one of the special values above, met the verdict of
    // gc->quests, and F the translated floor label with its separator.
    QuestSlotBig& slot;
    Agent& agent;
    int n;
    int t;
    bool met;
    std::string F;

    std::string target1() const { return agent.objectMult->bigQuestTarget1(); }
    std::string target2() const { return agent.objectMult->bigQuestTarget2(); }
    bool chinese() const { return gameInChinese(); }

    std::string clear() const { return green(T("FloorClear2")); }
    std::string noOptions() const { return red(F + T("OutOfOptions")); }
    // Colour depends on met alone, not on n reaching t, so the line agrees with what gc->quests
    // has decided.
    std::string marked(const std::string& text) const { return met ? green(text) : text; }

    // With n = 3 and t = 5 this gives the floor label, then "3/5 " and the translated word, all
    // green once met.
    std::string count(std::string_view word, std::string_view sep = "/") const {
        return marked(F + num(n) + std::string(sep) + num(t) + " " + T(word));
    }
    // The verb stands before the numbers and the unit follows the total directly, so no spaces are
    // added. The wording is passed in as literal text and not looked up.
    std::string chineseCount(std::string_view verb, std::string_view unit, std::string_view sep = "/") const {
        return marked(F + std::string(verb) + num(n) + std::string(sep) + num(t) + std::string(unit));
    }
    /// The count, or its Chinese wording on that edition.
    std::string count(std::string_view word, std::string_view verb, std::string_view unit,
                      std::string_view sep = "/") const {
        // The word key is read only on the second path; the verb and unit only on the first.
        return chinese() ? chineseCount(verb, unit, sep) : count(word, sep);
    }
    // A total of 0 means the floor has nothing to count, so it reads as cleared instead of "0/0".
    std::string countOrClear(std::string_view word) const { return t == 0 ? clear() : count(word); }
    std::string countOrClear(std::string_view word, std::string_view verb, std::string_view unit) const {
        return t == 0 ? clear() : count(word, verb, unit);
    }
    /// A goal kept low or reached by points: green when met, else red or plain.
    std::string fixedGoal(const std::string& text, bool redWhenNotMet) const {
        // The text already carries its own goal, such as "1/2", because these quests do not take
        // it from t.
        return met ? green(text) : (redWhenNotMet ? red(text) : text);
    }
    std::string agentName(const std::string& key) const { return T(key, "Agent"); }
    // A met line is wrapped in green as a whole, so the name gets no colour of its own there. In
    // an unmet line it stands out in yellow.
    std::string named(const std::string& name) const { return met ? name : yellow(name); }
};

// Both calls append to the description at once, so the run line comes before the area line.
void basic(QuestSlotBig& slot) {
    slot.DisplayBasicRunMessage();
    slot.DisplayBasicThemeMessage();
}

/// The run and area lines of a quest whose target may run out, and the floor line it writes otherwise.
std::string fallible(Floor& f, const std::function<std::string()>& floorLine) {
    // Here the run and area lines are forced to failure and floorLine is never called, so the
    // callbacks need not handle 255 themselves.
    if (f.t == kUnreachable) {
        f.slot.DisplayRunFail();
        f.slot.DisplayThemeFail();
        return f.noOptions();
    }
    // The run and area lines are appended before the floor line is built and returned, which keeps
    // the three in order.
    basic(f.slot);
    return floorLine();
}

// Only this floor's count is passed on; the display methods add what the session has stored for
// the run and the area. Each pair of totals is resolved here, so the methods receive a single
// number.
void counter(Floor& f, Totals run, Totals area, std::string_view word, bool useRed, bool useWait) {
    f.slot.DisplayCounterRunMessage(f.n, run.pick(), word, useRed, useWait);
    f.slot.DisplayCounterThemeMessage(f.n, area.pick(), word, useRed, useWait);
}

using RowWriter = std::string (*)(Floor&);

std::string alien(Floor& f) {
    basic(f.slot);
    return f.countOrClear("PartsCollected");
}

std::string assassin(Floor& f) {
    basic(f.slot);
    return f.countOrClear("Neutralized", "已击败", "个目标。");
}

// The pattern has two placeholders. With n = 2 and t = 5, [p] becomes "2/5" and [item] the
// object's name, yellow until the goal is met.
std::string athlete(Floor& f) {
    basic(f.slot);
    if (f.t == 0) {
        return f.clear();
    }
    const std::string name = T(f.target1(), "Object");
    const std::string x =
        replaceAll(replaceAll(T("DestroyProgress"), "[item]", f.named(name)), "[p]", num(f.n) + "/" + num(f.t));
    return f.marked(f.F + x);
}

std::string bartender(Floor& f) {
    basic(f.slot);
    return f.count("DrinksServed", "已服务", "人次。");
}

// The floor line shows the score without a goal beside it, in red until gc->quests reports the
// floor as complete.
std::string bouncer(Floor& f) {
    counter(f, {15, 20}, {3, 4}, "BouncerScroe", true, true);
    return f.fixedGoal(f.F + num(f.n) + " " + T("BouncerScroe"), true);
}

// A "Custom" agent without the Addict trait skips the counts: its floor line is a red failure, and
// its run and area lines come from the variants that ignore the floor total.
std::string businessman(Floor& f) {
    if (f.agent.agentName() != "Custom" || f.agent.statusEffects->hasTrait("Addict")) {
        counter(f, {15, 20}, {3, 4}, "Withdrawals", true, true);
        return f.fixedGoal(f.F + num(f.n) + "/2 " + T("Withdrawals"), true);
    }
    f.slot.DisplayBasicRunMessageIgnoreFloor();
    f.slot.DisplayBasicThemeMessageIgnoreFloor();
    return red(f.F + T("QuestFailed"));
}

// The target's name is looked up only after the total of 0 is ruled out, so a cleared floor needs
// no target.
std::string cannibal(Floor& f) {
    return fallible(f, [&] {
        if (f.t == 0) {
            return f.clear();
        }
        return f.marked(f.F + replaceAll(T("CannibalQuest"), "[target]", f.named(f.agentName(f.target1()))));
    });
}

// A total of 0 reads as cleared only when the quest is also met; until then the line shows the
// count, as in "0 / 0".
std::string comedian(Floor& f) {
    basic(f.slot);
    if (f.met && f.t == 0) {
        return f.clear();
    }
    return f.count("Entertained", " / ");
}

// The 10 in these lines is only text, since met comes from gc->quests. The run totals are 10 and
// 15 times that goal and the area totals 2 and 3 times, so a new goal means changing all of them
// together.
std::string cop(Floor& f) {
    counter(f, {100, 150}, {20, 30}, "CopPoints", false, false);
    if (f.chinese()) {
        return f.marked(f.F + "已获得" + num(f.n) + "/10枚勋章。");
    }
    return f.fixedGoal(f.F + num(f.n) + "/10 " + T("CopPoints"), false);
}

// Follows the same proportions as the cop's row: a goal of 4 gives 40 and 60 for the run, 8 and 12
// for the area. With useRed off, an unfinished count stays plain.
std::string courier(Floor& f) {
    counter(f, {40, 60}, {8, 12}, "Delivered", false, false);
    return f.fixedGoal(f.F + num(f.n) + "/4 " + T("Delivered"), false);
}

std::string demolitionist(Floor& f) {
    basic(f.slot);
    return f.count("Destroyed");
}

// Both flags are on, so unfinished run and area counts turn red, and a waiting status replaces the
// count altogether.
std::string doctor(Floor& f) {
    counter(f, {20, 30}, {4, 6}, "UsedKilling", true, true);
    if (f.chinese()) {
        return f.fixedGoal(f.F + "已击败" + num(f.n) + "/2位NPC。", true);
    }
    return f.fixedGoal(f.F + num(f.n) + "/2 " + T("UsedKilling"), true);
}

std::string firefighter(Floor& f) {
    counter(f, {30, 45}, {6, 9}, "ObjectsBurnt", true, true);
    return f.fixedGoal(f.F + num(f.n) + "/3 " + T("ObjectsBurnt"), true);
}

std::string gangbanger(Floor& f) {
    basic(f.slot);
    return f.countOrClear("Neutralized", "已击败", "名血帮。");
}

std::string gangbangerB(Floor& f) {
    basic(f.slot);
    return f.countOrClear("Neutralized", "已击败", "名瘸帮。");
}

std::string gorilla(Floor& f) {
    basic(f.slot);
    return f.countOrClear("Freed", "已解救", "只大猩猩。");
}

std::string guard(Floor& f) {
    basic(f.slot);
    if (f.t == 0) {
        return f.clear();
    }
    if (f.met) {
        return f.count("Neutralized");
    }
    if (f.t == kGuardFailed || f.target1().empty()) {
        return f.noOptions();
    }
    if (f.t == kGuardNoSequence) {
        return f.F + num(f.n) + "/?? " + T("Neutralized");
    }
    return f.count("Neutralized");
}

// Does not go through fallible because the floor has its own words when no computers are left. The
// run and area lines still turn to failure, since the basic messages test the total for 255
// themselves.
std::string hacker(Floor& f) {
    basic(f.slot);
    if (f.t == 0) {
        return f.clear();
    }
    if (f.met) {
        return green(f.F + T("InstalledMalware"));
    }
    return f.t == kUnreachable ? red(f.F + T("NoComputersLeft")) : f.F + T("ToInstallMalware");
}

// Money lines need the dollar methods because the currency sign goes before each number, or a
// picture after them. The English floor line therefore builds its own label with ": $" instead of
// using F.
std::string hobo(Floor& f) {
    f.slot.DisplayDollarRunMessage(f.n, Totals{500, 750}.pick(), false, false);
    f.slot.DisplayDollarThemeMessage(f.n, Totals{100, 150}.pick(), false, false);
    if (f.chinese()) {
        return f.marked(f.F + num(f.n) + "/50" + kMoneySprite);
    }
    return f.marked(T("CurFloor") + ": $" + num(f.n) + "/$50");
}

std::string mafia(Floor& f) {
    // Theme 2 has the smaller area totals. The run totals match four areas at the larger number
    // and one at the smaller: 4 * 6 + 4 = 28 and 4 * 9 + 6 = 42. The floor's own total comes from
    // t.
    const Totals area = gc->levelTheme == 2 ? Totals{4, 6} : Totals{6, 9};
    counter(f, {28, 42}, area, "ShakenDown", false, false);
    return f.count("ShakenDown");
}

std::string mechPilot(Floor& f) {
    basic(f.slot);
    return f.countOrClear("Neutralized");
}

std::string robotPlayer(Floor& f) {
    basic(f.slot);
    return f.countOrClear("Deactivated");
}

/// A line naming two targets, green when met and with the names in yellow otherwise.
std::string twoTargets(Floor& f, std::string_view key, std::string_view first, const std::string& firstName,
                       std::string_view second, const std::string& secondName) {
    // The caller passes the names already translated, since the second one may come from a
    // different table.
    return fallible(f, [&] {
        if (f.t == 0) {
            return f.clear();
        }
        // A missing target counts as out of options only while the quest is unmet, so a finished
        // quest keeps its green line.
        if (!f.met && f.target1().empty()) {
            return f.noOptions();
        }
        return f.marked(f.F + replaceAll(replaceAll(T(key), first, f.named(firstName)), second, f.named(secondName)));
    });
}

// The second target is a status effect here, whereas the shape shifter's two targets are both
// agents.
std::string scientist(Floor& f) {
    return twoTargets(f, "ResearchBigQuest", "[target]", f.agentName(f.target1()), "[effect]",
                      T(f.target2(), "StatusEffect"));
}

std::string shapeShifter(Floor& f) {
    return twoTargets(f, "ShapeShifterQuest", "[agent]", f.agentName(f.target1()), "[target]",
                      f.agentName(f.target2()));
}

// There is no case for a total of 0 here; the line depends on the target item and on met. The
// Chinese wording takes no space before the name and ends with a full stop.
std::string shopkeeper(Floor& f) {
    return fallible(f, [&] {
        if (!f.met && f.target1().empty()) {
            return f.noOptions();
        }
        const std::string gap = f.chinese() ? "" : " ";
        const std::string stop = f.chinese() ? "。" : "";
        return f.marked(f.F + T("Sell") + gap + f.named(T(f.target1(), "Item")) + stop);
    });
}

// The met case uses a different sentence and is tested before the empty target, so a completed
// quest never falls through to out of options.
std::string slavemaster(Floor& f) {
    return fallible(f, [&] {
        if (f.met) {
            return green(f.F + replaceAll(T("SlavemasterQuest2"), "[target]", f.agentName(f.target1())));
        }
        if (f.target1().empty()) {
            return f.noOptions();
        }
        return f.F + replaceAll(T("SlavemasterQuest"), "[target]", yellow(f.agentName(f.target1())));
    });
}

std::string soldier(Floor& f) {
    basic(f.slot);
    return f.countOrClear("Destroyed", "已摧毁", "台发电机。");
}

std::string thief(Floor& f) {
    basic(f.slot);
    return f.countOrClear("Robbed", "已探索", "个箱子。");
}

// The ManyWerewolf challenge needs a count; without it there is a single opponent to report, so a
// sentence without numbers is enough.
std::string vampire(Floor& f) {
    basic(f.slot);
    if (f.t == 0) {
        return f.clear();
    }
    if (gc->challenges->contains("ManyWerewolf")) {
        return f.count("StatsKilled");
    }
    return f.met ? green(f.F + T("KilledWerewolf")) : f.F + T("KillWerewolf");
}

// This quest has no count to show: the line reads accepted until met and done afterwards, whatever
// n and t hold.
std::string werewolf(Floor& f) {
    basic(f.slot);
    return f.met ? green(f.F + T("QuestDone")) : f.F + T("QuestAccepted");
}

// Being met is tested before the empty target, as in the slavemaster's row, but a total of 0 comes
// before both and reads as cleared.
std::string wrestler(Floor& f) {
    return fallible(f, [&] {
        if (f.t == 0) {
            return f.clear();
        }
        if (f.met) {
            return green(f.F + replaceAll(T("HaveDefeat"), "[agent]", f.agentName(f.target1())));
        }
        if (f.target1().empty()) {
            return f.noOptions();
        }
        return f.F + replaceAll(T("ToDefeat"), "[agent]", yellow(f.agentName(f.target1())));
    });
}

// The same spaced separator goes into the English and the Chinese wording.
std::string zombie(Floor& f) {
    basic(f.slot);
    if (f.t == 0) {
        return f.clear();
    }
    return f.count("Zombified", "已邀请", "人参加游戏。", " / ");
}

// A writer appends the run and area lines through the slot itself and returns the floor line
// without a newline, which writeCharacterLines then appends.
struct CharacterRow {
    std::string_view bigQuest;
    RowWriter write;
};

// Searched from the top for an exact match with the player's bigQuest. A quest without a row here
// gets an empty description and a log entry, so a new one needs both a writer and a row.
const CharacterRow kCharacterRows[] = {
    {"Alien", alien},
    {"Assassin", assassin},
    {"Athlete", athlete},
    {"Bartender", bartender},
    {"Bouncer", bouncer},
    {"Businessman", businessman},
    {"Cannibal", cannibal},
    {"Comedian", comedian},
    {"Cop", cop},
    {"Courier", courier},
    {"Demolitionist", demolitionist},
    {"Doctor", doctor},
    {"Firefighter", firefighter},
    {"Gangbanger", gangbanger},
    {"GangbangerB", gangbangerB},
    {"Gorilla", gorilla},
    {"Guard", guard},
    {"Hacker", hacker},
    {"Hobo", hobo},
    {"Mafia", mafia},
    {"MechPilot", mechPilot},
    {"RobotPlayer", robotPlayer},
    {"Scientist", scientist},
    {"ShapeShifter", shapeShifter},
    {"Shopkeeper", shopkeeper},
    {"Slavemaster", slavemaster},
    {"Soldier", soldier},
    {"Thief", thief},
    {"Vampire", vampire},
    {"Werewolf", werewolf},
    {"Wrestler", wrestler},
    {"Zombie", zombie},
};

// Each entry opens a colour tag and a bracket that GetQuestInfo closes after the player's label.
// The order follows the player number, so player 2 gets the second colour.
const char* const kPlayerTags[] = {" <color=#00ffff>(", " <color=#00ff00>(", " <color=#ff00ff>(", " <color=yellow>("};

// Player numbers start at 1 and the session's arrays at 0. An agent whose isPlayer is 0 would give
// -1, so this is only for agents that are players.
int slotOf(const Agent& agent) {
    return agent.isPlayer - 1;
}

// Returns a reference into the session data, so a caller sees the stored word itself and not a
// copy.
const std::string& runStatus(const Agent& agent) {
    return gc->sessionData->bigQuestStatusGame[slotOf(agent)];
}

const std::string& areaStatus(const Agent& agent) {
    return gc->sessionData->bigQuestStatusTheme[slotOf(agent)];
}

int floorTotal(const Agent& agent) {
    return agent.oma->bigQuestObjectCountTotal();
}

/// The amount after a label, in dollars or, on the Chinese edition, with the money's picture. Without a label (the
/// last floor's area has no name) the amount stands alone, with no separator before it.
std::string dollars(const std::string& colon, int value, int total, bool afterLabel = true) {
    // For 120 of 500 the dollar form is ": $120/$500" after a label and "$120/$500" without one.
    if (gc->chineseVersion) {
        return (afterLabel ? colon : std::string()) + num(value) + "/" + num(total) + kMoneySprite;
    }
    return (afterLabel ? ": $" : "$") + num(value) + "/$" + num(total);
}

/// A label and its separator, or nothing for a label that is empty.
std::string labelled(const std::string& label, const std::string& colon) {
    // Keeps a nameless area's line from starting with a stray colon.
    return label.empty() ? std::string() : label + colon;
}

/// The cases that the counter and dollar lines share, for the run or for the area.
std::string countLine(const std::string& label, const std::string& amount, bool complete, bool useRed, bool useWait,
                      const std::string& waitLine) {
    // Completion wins over every other state, so a finished quest stays green even if its status
    // still says to wait.
    if (complete) {
        return "<color=#00ff00>" + label + amount + "</color>\n";
    }
    if (!useRed) {
        return label + amount + "\n";
    }
    // A red count is the fallback when waiting is not asked for or no waiting status is set.
    // Otherwise waitLine replaces the count entirely, and it must bring its own colour and
    // newline.
    if (!useWait || waitLine.empty()) {
        return "<color=red>" + label + amount + "</color>\n";
    }
    return waitLine;
}

}  // namespace

// The sheet is taken from the direct parent and the parts are found by name, so the names must
// match those given in buildQuestSlotBig. questDescriptionPro is not looked up here, and users of
// it test it first.
void QuestSlotBig::onStart() {
    questSheet = node()->parent()->get<QuestSheet>();
    questBackground = node()->find("QuestBackground")->get<Image>();
    questTitle = node()->find("QuestTitle")->get<Label>();
    questDescription = node()->find("QuestDescription")->get<Label>();
    optionalText = node()->find("OptionalText")->get<Label>();
    questColorIndicatorTr = node()->find("QuestColorIndicator");
    questColorIndicator = questColorIndicatorTr->get<Image>();
    canvasGroup = node()->get<CanvasGroup>();
    colonTxt = labelColon();
}

std::string QuestSlotBig::GetLevelName() const {
    static const char* const kAreaNames[] = {"Floor1Name", "Floor2Name", "Floor3Name", "Floor4Name", "Floor5Name"};
    // Themes 0 to 4 have names. Any other value gives an empty string, which the area lines handle
    // by leaving out the separator.
    const int theme = gc->levelTheme;
    return theme >= 0 && theme < 5 ? T(kAreaNames[theme]) : std::string();
}

// Adds the text exactly as given; line breaks are up to the caller.
void QuestSlotBig::append(const std::string& line) {
    questDescription->text += line;
}

void QuestSlotBig::GetQuestInfo() {
    // An unset questSheet shows that the parts have not been looked up yet, so a refresh that
    // comes before onStart still works.
    if (!questSheet) {
        onStart();
    }
    agent = questSheet->openedByPlayer;
    if (!agent) {
        return;
    }
    // The panel is hidden through its opacity and its old text stays in place, so the texts are
    // only current while alpha is above 0.
    if (!gc->quests->CanHaveBigQuest(agent) || agent->bigQuest.empty()) {
        canvasGroup->alpha = 0;
        return;
    }
    canvasGroup->alpha = questSheet->otherAgent ? kDimmed : 1;
    // Has to be set before the character lines are written, because the run methods read it to
    // decide whether to write anything.
    endlessMode = gc->challenges->contains("Endless");
    optionalText->text = T("BigQuest") + " (" + T("Optional") + ")";
    // Only local co-op needs to tell the players apart. The range check also protects the index
    // into the four tags.
    if (gc->localCoop() && agent->isPlayer >= 1 && agent->isPlayer <= 4) {
        optionalText->text += kPlayerTags[agent->isPlayer - 1] + T("P" + num(agent->isPlayer)) + ")</color>";
    }
    questTitle->setEnabled(false);
    questTitle->text = T(agent->bigQuest + "_BQ", "Unlock");
    // Assigned and not appended, so repeated refreshes do not pile up text. For the quest "Thief"
    // the key is "D2_Thief_BQ"; the extra newline after it leaves a blank line before the
    // progress.
    questDescription->text = T("D2_" + agent->bigQuest + "_BQ", "Unlock") + "\n";
    append("\n");
    guarded("Error getting BigQuest info", agent, [&] { writeCharacterLines(); });
    // Comes after the character lines because it copies the finished description into the other
    // label.
    if (questDescriptionPro) {
        writeSkinQuest();
    }
}

void QuestSlotBig::writeCharacterLines() {
    Agent& player = *agent;
    for (const CharacterRow& row : kCharacterRows) {
        if (row.bigQuest == player.bigQuest) {
            Floor floor{*this,
                        player,
                        player.objectMult->bigQuestObjectCount(),
                        floorTotal(player),
                        gc->quests->CheckIfBigQuestCompleteFloor(agent),
                        T("CurFloor") + colonTxt};
            // The writer has returned before append runs, so its run and area lines are already in
            // the description when the floor line is added.
            append(row.write(floor));
            return;
        }
    }
    // Reached only when no row matched. The description was already filled by GetQuestInfo, so it
    // is cleared again.
    questTitle->setEnabled(true);
    questTitle->text.clear();
    questDescription->text.clear();
    logInfo("ComingSoon? {} - {}", player.debugName(), player.bigQuest);
}

void QuestSlotBig::writeSkinQuest() {
    Agent& player = *agent;
    // The quest is also stored on the player, so a refresh updates the agent as well as the panel.
    player.skinQuest = SkinQuests::Instance()->GetQuest(player.bigQuest);
    const Shared<SkinQuest> quest = player.skinQuest;
    const bool mayor = gc->loadLevel->LevelContainsMayor();
    const bool customMech =
        player.realName() == "机甲" && gc->backupAgent1 && gc->backupAgent1->agentOriginalName == "Custom";
    // Skin progress is left out when there is no quest, when it is already unlocked, and for
    // custom characters, levels and campaigns. The label then carries just the big quest's text.
    if (!quest || quest->UnlockState || player.agentName() == "Custom" || gc->customLevel || gc->customCampaign ||
        gc->customRandomLevel || customMech) {
        questDescriptionPro->text = questDescription->text;
        // A level with the mayor shows only the skin's part, so without one the whole panel is
        // hidden.
        if (mayor) {
            canvasGroup->alpha = 0;
        }
    } else {
        const int current[] = {quest->Currentunlockcount, quest->Currentunlockcount1, quest->Currentunlockcount2};
        const int most[] = {quest->MaxUnlockCount, quest->MaxUnlockCount1, quest->MaxUnlockCount2};
        std::string lines[3];
        for (int i = 0; i < 3; ++i) {
            // A step whose maximum is below 1, or that has no description, stays an empty string;
            // its newline is still written below.
            if (most[i] >= 1 && quest->LittleQuestDescriptions.size() > i) {
                // The shown count is capped at the maximum: 7 of 5 reads "5/5" in green, and 3 of
                // 5 reads "3/5" in white.
                lines[i] = fmt::format("<color={0}>{1} {2}/{3}</color>", current[i] < most[i] ? "white" : "green",
                                       skinQuestWords(quest->LittleQuestDescriptions[i]), std::min(current[i], most[i]),
                                       most[i]);
            }
        }
        const std::string skin =
            fixedText("SkinQuestUnlockHeader", {CharacterSelectScrollView::SkinTitleShown(
                                                   CharacterSelectScrollView::PellwynSkinCNNameFilter(quest->Name))}) +
            "\n" + skinQuestWords(quest->QuestDescription) + "\n" + lines[0] + "\n" + lines[1] + "\n" + lines[2];
        questDescriptionPro->text = mayor ? skin : questDescription->text + "\n\n" + skin;
    }
    // The other label now holds this text too, so leaving both enabled would show it twice.
    questDescription->setEnabled(false);
}

// The lines of the run

void QuestSlotBig::DisplayBasicRunMessage() {
    // An endless game gets no run line here, though the area line is still written.
    if (endlessMode) {
        return;
    }
    const std::string label = T("CurrentRun") + colonTxt;
    const std::string& status = runStatus(*agent);
    // The order decides which state wins: completion first, then a stored failure or waiting
    // status, then a floor total of 255, which reads as failed even though the stored status does
    // not say so.
    if (gc->quests->CheckIfBigQuestCompleteRun(agent, false)) {
        append("<color=#00ff00>" + label + T("QuestCompleted") + "\n</color>");
    } else if (oneOf(status, {"QuestFailed", "QuestWaitForNextGame", "QuestStartFromBeginning"})) {
        append("<color=red>" + label + T(status) + "\n</color>");
    } else if (floorTotal(*agent) == kUnreachable) {
        append("<color=red>" + label + T("QuestFailed") + "\n</color>");
    } else {
        append(label + T(status) + "\n");
    }
}

void QuestSlotBig::DisplayCounterRunMessage(int objectCount, int myTotal, std::string_view pointsType, bool useRed,
                                            bool useWaitForNextGame) {
    if (endlessMode) {
        return;
    }
    // The stored count does not yet include this floor's objects, so they are added for display
    // only: 12 stored and 3 on this floor read "15/20" against a total of 20.
    const int value = gc->sessionData->bigQuestCountGame[slotOf(*agent)] + objectCount;
    const std::string label = T("CurrentRun");
    const std::string amount = colonTxt + num(value) + "/" + num(myTotal) + " " + T(pointsType);
    const std::string& status = runStatus(*agent);
    // Built only for the two waiting statuses. An empty string makes countLine fall back to the
    // red count.
    const std::string wait = oneOf(status, {"QuestWaitForNextGame", "QuestStartFromBeginning"})
                                 ? "<color=red>" + label + colonTxt + T(status) + "\n</color>"
                                 : std::string();
    append(countLine(label, amount, gc->quests->CheckIfBigQuestCompleteRun(agent, false), useRed, useWaitForNextGame,
                     wait));
}

void QuestSlotBig::DisplayDollarRunMessage(int objectCount, int myTotal, bool useRed, bool useWaitForNextGame) {
    if (endlessMode) {
        return;
    }
    // Adds up like the counter line and differs only in how the amount is written; the label is
    // never empty here, so the separator is always wanted.
    const int value = gc->sessionData->bigQuestCountGame[slotOf(*agent)] + objectCount;
    const std::string label = T("CurrentRun");
    const std::string& status = runStatus(*agent);
    const std::string wait = oneOf(status, {"QuestWaitForNextGame", "QuestStartFromBeginning"})
                                 ? "<color=red>" + label + colonTxt + T(status) + "\n</color>"
                                 : std::string();
    append(countLine(label, dollars(colonTxt, value, myTotal), gc->quests->CheckIfBigQuestCompleteRun(agent, false),
                     useRed, useWaitForNextGame, wait));
}

// There are just two outcomes: completed or failed. Neither the stored status nor the floor total
// is looked at.
void QuestSlotBig::DisplayBasicRunMessageIgnoreFloor() {
    if (endlessMode) {
        return;
    }
    const std::string label = T("CurrentRun") + colonTxt;
    if (gc->quests->CheckIfBigQuestCompleteRun(agent, false)) {
        append("<color=#00ff00>" + label + T("QuestCompleted") + "</color>\n");
    } else {
        append("<color=red>" + label + T("QuestFailed") + "\n</color>");
    }
}

void QuestSlotBig::DisplayRunFail() {
    const std::string label = T("CurrentRun") + colonTxt;
    const std::string& status = runStatus(*agent);
    // A waiting status says more than a plain failure, so it is kept; any other stored status is
    // shown as failed.
    const bool waiting = oneOf(status, {"QuestWaitForNextGame", "QuestStartFromBeginning"});
    append("<color=red>" + label + T(waiting ? std::string_view(status) : "QuestFailed") + "\n</color>");
}

// The lines of the area

void QuestSlotBig::DisplayBasicThemeMessage() {
    // The area's name may be empty, and then the line starts directly with the status.
    const std::string label = labelled(GetLevelName(), colonTxt);
    const std::string& status = areaStatus(*agent);
    if (gc->quests->CheckIfBigQuestCompleteTheme(agent, false)) {
        append("<color=#00ff00>" + label + T("QuestCompleted") + "\n</color>");
    } else if (oneOf(status, {"QuestFailed", "QuestWaitForNextArea"})) {
        append("<color=red>" + label + T(status) + "\n</color>");
    } else if (floorTotal(*agent) == kUnreachable) {
        append("<color=red>" + label + T("QuestFailed") + "\n</color>");
    } else {
        append(label + T(status) + "\n");
    }
}

void QuestSlotBig::DisplayCounterThemeMessage(int objectCount, int myTotal, std::string_view pointsType, bool useRed,
                                              bool useWaitForNextTheme) {
    const int value = gc->sessionData->bigQuestCountTheme[slotOf(*agent)] + objectCount;
    const std::string label = GetLevelName();
    // The separator belongs to the amount here, so it has to go when there is no name before it.
    const std::string amount = (label.empty() ? "" : colonTxt) + num(value) + "/" + num(myTotal) + " " + T(pointsType);
    // The waiting line needs the separator joined to the label, since it does not use the amount.
    const std::string wait = areaStatus(*agent) == "QuestWaitForNextArea"
                                 ? "<color=red>" + labelled(label, colonTxt) + T("QuestWaitForNextArea") + "\n</color>"
                                 : std::string();
    append(countLine(label, amount, gc->quests->CheckIfBigQuestCompleteTheme(agent, false), useRed, useWaitForNextTheme,
                     wait));
}

void QuestSlotBig::DisplayDollarThemeMessage(int objectCount, int myTotal, bool useRed, bool useWaitForNextTheme) {
    const int value = gc->sessionData->bigQuestCountTheme[slotOf(*agent)] + objectCount;
    const std::string label = GetLevelName();
    const std::string wait = areaStatus(*agent) == "QuestWaitForNextArea"
                                 ? "<color=red>" + labelled(label, colonTxt) + T("QuestWaitForNextArea") + "\n</color>"
                                 : std::string();
    // The last argument of dollars says whether a name stands before the amount, which decides if
    // it opens with a separator.
    append(countLine(label, dollars(colonTxt, value, myTotal, !label.empty()),
                     gc->quests->CheckIfBigQuestCompleteTheme(agent, false), useRed, useWaitForNextTheme, wait));
}

void QuestSlotBig::DisplayBasicThemeMessageIgnoreFloor() {
    const std::string label = labelled(GetLevelName(), colonTxt);
    if (gc->quests->CheckIfBigQuestCompleteRun(agent, false)) {
        append("<color=#00ff00>" + label + T("QuestCompleted") + "</color>\n");
    } else {
        append("<color=red>" + label + T("QuestFailed") + "\n</color>");
    }
}

void QuestSlotBig::DisplayThemeFail() {
    const std::string label = labelled(GetLevelName(), colonTxt);
    // As for the run, a waiting status is kept and everything else reads as failed.
    const std::string& status = areaStatus(*agent);
    append("<color=red>" + label + T(status == "QuestWaitForNextArea" ? std::string_view(status) : "QuestFailed") +
           "\n</color>");
}

Ref<QuestSlotBig> buildQuestSlotBig(Ref<Node> sheet) {
    using engine::Align;
    using engine::Widget;
    const Ref<Node> panel = sheet->addChild("QuestSlotBig");
    const Widget slot = Widget(panel).size(kBigQuestPanelSize);
    // Hung by its upper right corner, as the mission slots are, in the column's fourth place.
    slot.rect()->setPivot({1, 1});
    panel->add<CanvasGroup>();
    // These names are the ones onStart searches for; renaming a part means changing both places.
    slot.image("QuestBackground", nullptr, kBigQuestPanelSize).fill().color(kBigQuestBackground).passive();
    slot.group("PanelEdges").fill().frame(engine::FrameStyle::Panel).color(kBigQuestEdge).passive();
    slot.image("QuestColorIndicator", nullptr, {28, 28}).at(Align::Left, {-34, 0}).passive().hidden();
    // Gives the three labels their shared size, outline and passive setting, and returns the label
    // so a call can go on to align or colour it.
    const auto text = [&](std::string name, Align place, Vec2 offset, Vec2 size) {
        return slot.label(std::move(name))
            .size(size)
            .at(place, offset)
            .fontSize(kBigQuestTextSize)
            .outlined()
            .passive();
    };
    text("QuestTitle", Align::TopLeft, {10, -4}, {400, 30});
    text("OptionalText", Align::TopRight, {-10, -4}, {400, 30}).align(Align::Right).color(kBigQuestEdge);
    // The size works out at 640 by 300. Starting 34 below the top, it ends 6 above the bottom edge
    // of the 340 high panel.
    text("QuestDescription", Align::TopLeft, {10, -34}, kBigQuestPanelSize - Vec2(20, 40)).align(Align::TopLeft);
    // Added last, when the parts that onStart looks up are already in place.
    return panel->add<QuestSlotBig>();
}

}  // namespace gorvanth
