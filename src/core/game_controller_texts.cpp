// The fonts of each language, and the version and run descriptions on the title screen.
#include "app/version.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/non_clickable_gui.h"
#include "progression/unlocks.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr int kDailyRunSortingOrder = 15;
/// The line under the title names this many things about the run, and then trails off.
constexpr int kMostSummaryItems = 3;

// Fan translations count here whatever the language, so a Chinese or Korean game with them on
// satisfies both this test and isEastAsianLanguage. ChangeFontProtip asks this one first, and
// SetFont does not ask it at all.
bool needsExtendedAlphabet() {
    return oneOf(gc->sessionDataBig->gameLanguage, {"brazilian", "spanish", "french", "russian", "german"}) ||
           gc->sessionDataBig->fanTranslationsOn;
}

bool isEastAsianLanguage() {
    return oneOf(gc->sessionDataBig->gameLanguage, {"schinese", "koreana"});
}

/// The game's name over the title is lettering that stands for its logo, a picture: it keeps its own letters in
/// every language and with either font.
bool isLogoLettering(const Ref<Label>& label) {
    const Ref<Node> parent = label->node()->parent();
    // Looks at the direct parent only: a label nested deeper under GameLogo changes its font like
    // the rest. A label without a parent is not lettering of the logo.
    return parent && parent->name == "GameLogo";
}

// The trees that ChangeFont searches for labels, gathered for each player number up to
// kMaxPlayers, whether or not that player's interface exists.
List<Ref<Node>> interfaceRoots() {
    List<Ref<Node>> roots;
    for (int number = 1; number <= kMaxPlayers; ++number) {
        roots.addAll({nodeOf(gc->mainGUIOf(number)), nodeOf(gc->worldSpaceGUIOf(number)),
                      nodeOf(gc->nonClickableGUIOf(number))});
    }
    roots.addAll({findInScene("WorldSpaceGUIZoom"), gc->worldSpaceGUIP1Tr, gc->worldSpaceGUIP2Tr, gc->worldSpaceGUIP3Tr,
                  gc->worldSpaceGUIP4Tr, gc->worldSpaceGUIAltTr});
    // Drops the empty references, since ChangeFont uses each root without testing it.
    roots.removeIf([](Ref<Node> root) { return !root; });
    return roots;
}

Ref<Node> firstChildOf(Ref<Node> node) {
    return node && node->childCount() > 0 ? node->childAt(0) : Ref<Node>();
}

// The first label sits on the first grandchild of the tip's node, the other two are found by name.
// Nodes without a label are left out, so the list may be shorter than three.
List<Ref<Label>> proTipLabels() {
    const Ref<Node> panel = firstChildOf(nodeOf(gc->proTip));
    List<Ref<Label>> labels;
    for (const Ref<Node> node :
         {firstChildOf(panel), findBelow(panel, "ProTipEscText"), findBelow(panel, "ProTipEscTextJ")}) {
        if (const Ref<Label> label = componentOf<Label>(node)) {
            labels.add(label);
        }
    }
    return labels;
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

std::string seedText(const std::string& seed) {
    return interfaceText("Seed") + labelColon() + seed;
}

// A party of custom campaign characters is exempt from the limit.
bool partyIsOverLimit() {
    return gc->sessionData->charactersExceed && !gc->usingCustomCampaignCharacters;
}

// Builds the one-line form for dailyRunText. The seed and the party notice use up places that
// challenges would get: with both present and challenges A, B and C, A is the third item, B turns
// into the dots and C adds nothing.
std::string runSummary() {
    const SessionDataBig& session = *gc->sessionDataBig;
    const char* comma = gc->chineseVersion ? "，" : ", ";
    std::string line;
    int items = 0;
    if (session.dailyRun) {
        // This prefix is not counted as an item, so a first challenge after the dash gets no
        // comma.
        line =
            interfaceText("DailyRunButton") + " " + session.dailyRunDate + (session.challenges->empty() ? "" : " - ");
    }
    if (!session.userSetSeed.empty()) {
        line += seedText(session.userSetSeed) + (gc->sessionData->charactersExceed ? comma : "");
        ++items;
    }
    if (partyIsOverLimit()) {
        line += interfaceText("CharacterExceeded");
        ++items;
    }
    for (const std::string challenge : *session.challenges) {
        if (items < kMostSummaryItems) {
            line += (items > 0 ? comma : "") + gc->unlocks->GetChallengeName(challenge);
        } else if (items == kMostSummaryItems) {
            line += gc->chineseVersion ? "……" : "...";
        }
        // Counts challenges that were not written too. Otherwise the count would stay at the limit
        // and every further challenge would add its own dots.
        ++items;
    }
    return line;
}

// The long form for the menu's mutatorList: one entry to a line, with no limit on challenges. With
// nothing to report it is a single line break.
std::string runDetails() {
    const std::string& typedSeed = gc->sessionDataBig->userSetSeed;
    std::string text;
    // A typed seed is shown everywhere, a generated one only outside HomeBase and Tutorial.
    if (!typedSeed.empty() || !oneOf(gc->levelType, {"HomeBase", "Tutorial"})) {
        text = seedText(typedSeed.empty() ? gc->loadLevel->randomSeedLetter : typedSeed) + "\n";
        if (gc->phoneVersion) {
            text += interfaceText("CopySeedTip") + "\n\n";
        }
    }
    if (partyIsOverLimit()) {
        text += interfaceText("CharacterExceeded") + "\n";
    }
    for (const std::string challenge : *gc->sessionDataBig->challenges) {
        text += gc->unlocks->GetChallengeName(challenge) + "\n";
    }
    return text + "\n";
}

void setTextIfPresent(Ref<Label> label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

}  // namespace

// Records the choice in the session data only; labels keep their fonts until SetFont runs on them.
void GameController::ChangeLanguage(std::string myLanguage) {
    sessionDataBig->gameLanguage = std::move(myLanguage);
    sessionDataBig->chosenLanguage.reset();
    sessionDataBig->newLanguageNextLevel = true;
}

// Russian is tested first, so it gets russianFont whatever fontSelection says. For Chinese and
// Korean the label keeps the font it has, except on consoles.
void GameController::SetFont(Ref<Label> myText) {
    if (sessionDataBig->gameLanguage == "russian") {
        myText->font = russianFont;
    } else if (!isEastAsianLanguage()) {
        myText->font = sessionDataBig->fontSelection == "AlternateFont" ? russianFont : pixelExpandedFont;
    } else if (consoleVersion) {
        myText->font = pixelFont;
    }
}

void GameController::ChangeFont() {
    ChangeFontProtip();
    // English with the default font ends here, leaving the labels and changeFont as they are.
    // English with AlternateFont goes on, and SetFont gives its labels russianFont.
    if (!needsExtendedAlphabet() && !isEastAsianLanguage() && sessionDataBig->fontSelection != "AlternateFont") {
        return;
    }
    changeFont = true;
    for (const Ref<Node> root : interfaceRoots()) {
        // Includes inactive labels, so that menus which are closed now open in the right font
        // later.
        for (const Ref<Label> label : root->getAllInChildren<Label>(Inactive::Include)) {
            if (!isLogoLettering(label)) {
                SetFont(label);
            }
        }
    }
}

void GameController::ChangeFontProtip() {
    if (needsExtendedAlphabet()) {
        changeFont = true;
        for (const Ref<Label> label : proTipLabels()) {
            SetFont(label);
        }
    } else if (!phoneVersion && isEastAsianLanguage()) {
        for (const Ref<Label> label : proTipLabels()) {
            // Set directly, because SetFont would leave these languages unchanged outside
            // consoles.
            label->font = pixelFont;
        }
    }
}

// Removes the listed letters without putting anything in their place: "dağ" becomes "da". The
// entity "&Euml;" goes as a whole.
std::string GameController::linuxFixString(std::string_view originalString) const {
    std::string text(originalString);
    for (const char* missing : {"İ", "į", "Ĳ", "ı", "Ĵ", "Ě", "ě", "Ĝ", "ĝ", "Ğ",      "ğ", "Ġ",
                                "ġ", "Ģ", "ģ", "Ĥ", "ĥ", "Ę", "ę", "ĕ", "Ĭ", "&Euml;", "Ķ"}) {
        text = replaceAll(text, missing, "");
    }
    return text;
}

// Hides versionText in every edition. versionText2 gets its text even while it is hidden.
void GameController::SetVersionText() {
    setActiveIfPresent(nodeOf(versionText), false);
    setActiveIfPresent(nodeOf(versionText2), !contains(version, "special") && !consoleVersion && !demoMode);
    setTextIfPresent(versionText2, std::string(versionNumber()));
}

void GameController::SetDailyRunText() {
    if (contains(version, "special")) {
        return;
    }
    // Cleared before the checks below, so that a demo, or a return without a run, does not leave
    // an earlier summary standing.
    setTextIfPresent(dailyRunText, "");
    if (demoMode) {
        return;
    }
    // Looked up once and kept in menuGUI. While the search finds nothing it is repeated on each
    // call, and setTextIfPresent passes over the empty reference.
    if (!menuGUI->mutatorList) {
        menuGUI->mutatorList = componentOf<Label>(findBelow(menuGUI->node(), "MutatorList"));
    }
    setTextIfPresent(menuGUI->mutatorList, "");
    // Levels under test from the level editor count as runs even when startedGame is not set.
    if (!sessionDataBig->startedGame && !wasLevelEditingLevel && !wasLevelEditingCampaign) {
        return;
    }
    setActiveIfPresent(nodeOf(dailyRunText), true);
    if (const Ref<Canvas> canvas = componentOf<Canvas>(nodeOf(dailyRunText))) {
        canvas->sortingOrder = kDailyRunSortingOrder;
    }
    setTextIfPresent(dailyRunText, runSummary());
    setTextIfPresent(menuGUI->mutatorList, runDetails());
}

}  // namespace gorvanth
