// The loading panel's texts: the headline, the progress in load steps and the tip drawn for this floor.
#include "menus/screens/pro_tip.h"

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/maingui/hud_layout.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/load_level.h"
#include "menus/screens/big_loading.h"
#include "menus/screens/loading_mask.h"
#include "net/network_manager_b.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// The count runs in eight steps unless a caller says otherwise.
constexpr float kDefaultLoadTotal = 8;
/// Tip keys are numbered from 1 up to this, with gaps.
constexpr int kLastTipNumber = 999;
/// Over the black of the fader, the curtains that close over a floor and the menu.
constexpr int kProTipSortingOrder = hud_order::kLoadingScreen;
/// Frames between the press that leaves the game and leaving it.
constexpr int kLeaveDelayFrames = 4;
constexpr Vec2 kHeadlineSize{1600, 160};
constexpr float kHeadlineTextSize = 60;
constexpr Vec2 kTipSize{1500, 200};
constexpr float kTipTextSize = 44;
constexpr Vec2 kEscSize{500, 50};
constexpr float kEscTextSize = 34;
constexpr float kEscImageSize = 50;
constexpr float kSpinnerSize = 56;
constexpr std::string_view kDotsSprite = "<sprite=\"ProTip\" name=\"e6\">";

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

/// The "……" of a text becomes the loading screen's animated dots.
std::string withDotsSprite(std::string text) {
    return replaceAll(std::move(text), "……", std::string(kDotsSprite));
}

std::string loadingText() {
    return withDotsSprite(interfaceText("Loading"));
}

/// The percentage behind a headline, with a blank between them: "Slums 1" at 25 % must not read as "Slums 125%",
/// nor "Mayor's Hill" as "Mayor's Hill25%". A headline that already ends in a blank, or in the closing bracket
/// around a Chinese floor name, needs none.
std::string withPercentBehind(std::string headline, int percent) {
    if (!headline.empty() && !headline.ends_with(' ') && !headline.ends_with("》")) {
        headline += ' ';
    }
    return headline + ProTip::PercentText(percent);
}

bool editorInUse() {
    return gc->levelEditing || gc->wasLevelEditing;
}

/// A key whose text the tables lack is no tip.
bool tipExists(const std::string& key) {
    // The lookup answers a key it lacks with a text that contains "E_", so a real tip must not
    // contain these characters or it would be left out.
    return gc->nameDB->GetName(key, "Dialogue").find("E_") == std::string::npos;
}

// Tries each number up to the last instead of stopping at the first miss, since the numbering has
// gaps. consoleSkips holds whole keys, prefix included, and applies on consoles alone: there
// Protip_Early_4 is passed over, elsewhere it is added if its text exists.
void addTips(List<std::string>& list, std::string_view prefix, std::initializer_list<std::string_view> consoleSkips) {
    for (int number = 1; number <= kLastTipNumber; ++number) {
        const std::string key = fmt::format("{}{}", prefix, number);
        const bool skipped = gc->consoleVersion && std::ranges::find(consoleSkips, key) != consoleSkips.end();
        if (!skipped && tipExists(key)) {
            list.add(key);
        }
    }
}

}  // namespace

void buildProTip(Ref<ProTip> proTip) {
    const Ref<Node> root = proTip->node();
    engine::Widget(root).canvas(kProTipSortingOrder);
    root->add<RectNode>();
    // The whole screen, so that the menu hint stands in its corner rather than about the middle.
    engine::Widget(root).fill();
    // showPanel switches the first child of tr, so the Panel node added next must stay the first
    // child of this root.
    proTip->tr = root;
    // The headline and its count sit just above the middle of the black screen, the tip under them, and the menu
    // hint in the lower right corner.
    const engine::Widget panel = engine::Widget(root->addChild("Panel")).fill();
    const engine::Widget headline =
        panel.label("ProTipHeadline").size(kHeadlineSize).at(engine::Align::Center, {0, 70});
    headline.fontSize(kHeadlineTextSize).bold().align(engine::Align::Center).outlined().passive();
    const engine::Widget spinner =
        panel.image("LoadingSpinner", Sprites::get("ProTip", "Spinner"), {kSpinnerSize, kSpinnerSize})
            .at(engine::Align::Center, {0, 190});
    spinner.color(engine::theme::kAccent).passive();
    spinner.node()->add<LoadingSpinner>();
    const engine::Widget tip = panel.label("ProTipText").size(kTipSize).at(engine::Align::Center, {0, -110});
    // Grey as a hint, but at its own size: the hint style would shrink it.
    tip.dim().fontSize(kTipTextSize).align(engine::Align::Center).outlined().passive();
    const engine::Widget esc = panel.label("ProTipEscText").size(kEscSize).at(engine::Align::BottomRight, {-40, 40});
    esc.fontSize(kEscTextSize).align(engine::Align::Right).outlined().passive();
    // Shifted left by the 50 of the button image and a gap of 12, to -102, so that the text ends
    // before the image.
    const engine::Widget escPad =
        panel.label("ProTipEscTextJ").size(kEscSize).at(engine::Align::BottomRight, {-40 - kEscImageSize - 12, 40});
    escPad.fontSize(kEscTextSize).align(engine::Align::Right).outlined().passive();
    const engine::Widget escImage = panel.image("ProTipEscImage", nullptr, {kEscImageSize, kEscImageSize})
                                        .at(engine::Align::BottomRight, {-40, 40})
                                        .passive();
    proTip->myText = headline.get<Label>();
    proTip->protipText = tip.get<Label>();
    proTip->protipEscText = esc.get<Label>();
    proTip->protipEscTextJ = escPad.get<Label>();
    proTip->protipEscImage = escImage.get<Image>();
    for (const Ref<Node> hint :
         {proTip->protipEscText->node(), proTip->protipEscTextJ->node(), proTip->protipEscImage->node()}) {
        hint->setActive(false);
    }
    buildBigLoading(panel.node());
    panel.node()->setActive(false);
}

std::string ProTip::text() const {
    return myText ? myText->text : std::string();
}

void ProTip::setText(std::string headline) {
    if (myText) {
        myText->text = std::move(headline);
    }
}

std::string ProTip::PercentText(int percent) {
    return fmt::format("<size=120%>{}%</size>", percent);
}

// Picks the session's list once per panel and keeps to it, so finishing the early tips midway does
// not change the list under a running panel. The reference leads into the session, and what is
// added or removed there outlasts this panel.
List<std::string>& ProTip::tipList() {
    SessionDataBig& session = *gc->sessionDataBig;
    if (!tipListChosen_) {
        tipListChosen_ = true;
        usesEarlyTips_ = !session.finishedEarlyProTips && !gc->debugMode;
    }
    return usesEarlyTips_ ? session.earlyProTips : session.proTips;
}

void ProTip::showPanel(bool shown) {
    node()->setActive(true);
    setEnabled(shown);
    if (tr && tr->childCount() > 0) {
        tr->childAt(0)->setActive(shown);
    }
}

// Refills a list that has run out and leaves one with tips alone. Early tips come first; if they
// are finished, or none exist, the ordinary tips go into whichever list tipList has chosen, even
// the early one.
void ProTip::SetupProtips() {
    List<std::string>& list = tipList();
    if (list.empty() && !gc->sessionDataBig->finishedEarlyProTips && !gc->debugMode) {
        addTips(list, "Protip_Early_", {"Protip_Early_4"});
    }
    if (list.empty()) {
        addTips(list, "Protip_", {"Protip_4", "Protip_31"});
    }
}

namespace {

/// The headline and the stored tip text of a floor's loading screen; writes the tip line on the way.
struct FloorScreen {
    ProTip& panel;
    List<std::string>& list;

    std::string headline() {
        if (gc->noSceneChanges) {
            panel.SetupProtips();
        }
        // The list can be empty, and the choice is then no valid index; writeTipLine and the
        // removal below both test for that.
        const int choice = rng::range(0, list.size());
        gc->findFloorName();
        const std::string generating = interfaceText("GeneratingFloor");
        const std::string headline =
            gc->chineseVersion ? generating + "《" + gc->floorName + "》" : generating + " " + gc->floorName;
        if (!gc->debugMode) {
            writeTipLine(choice);
        }
        if (choice < list.size()) {
            list.removeAt(choice);
        }
        // The last tip has been used up, which makes the panels that choose later take the
        // ordinary tips. Demo and debug runs do not count.
        if (list.empty() && !gc->demoMode && !gc->debugMode) {
            gc->sessionDataBig->finishedEarlyProTips = true;
        }
        return headline;
    }

    void writeTipLine(int choice) {
        if (choice >= list.size()) {
            panel.protipText->text.clear();
            list.clear();
            return;
        }
        const std::string tip = gc->nameDB->GetName(list[choice], "Dialogue");
        const std::string label = interfaceText("Protip");
        panel.protipText->text =
            gc->chineseVersion ? "<size=78%>- " + label + " -\n" + tip + "</size>"
                               : "<size=78%>" + label + labelColon({.fullWidthInChinese = false}) + tip + "</size>";
    }
};

// The order decides: the demo's text wins over a switch message, a switch message over the
// tutorial, and the plain text comes last. For "CoopMode" the result is the text of
// GeneratingHomeCoop followed by the loading text.
std::string homeBaseHeadline(ProTip& panel) {
    if (gc->demoMode) {
        return "Get Psyched!";
    }
    static constexpr std::pair<std::string_view, std::string_view> kMessages[] = {
        {"CoopMode", "GeneratingHomeCoop"},
        {"NoCoop", "GeneratingHomeNoCoop"},
        {"SwitchedToKeyboard", "GeneratingHomeKeyboard"},
        {"SwitchedToGamepad", "GeneratingHomeGamepad"},
    };
    const std::string& message = gc->loadLevel->switchLevelMessage;
    for (const auto& [key, textKey] : kMessages) {
        if (message == key) {
            return interfaceText(textKey) + loadingText();
        }
    }
    if (gc->levelType == "Tutorial") {
        return loadingText();
    }
    // This headline stands without a count: IncreaseLoadAmount leaves out the percentage and the
    // tip text while this is set.
    panel.noPercentage = true;
    return interfaceText("GeneratingHome");
}

}  // namespace

// Writes the headline and the tip line for the level about to load, and stores the headline in the
// session, from where SetProTipLevelStart takes it up. If a step fails, the headline on screen is
// emptied.
void ProTip::SetActualText() {
    const bool written = guarded("SetActualText Error", [&] {
        showPanel(true);
        protipOnScreen = true;
        // Reset before the branches, because homeBaseHeadline may set it again.
        noPercentage = false;
        SessionDataBig& session = *gc->sessionDataBig;
        const std::string& next = session.nextLevelType;
        const bool quitting = gc->loadLevel->quittingToMainMenu;
        std::string headline;
        std::string stored;
        if (next == "HomeBase") {
            headline = homeBaseHeadline(*this);
            protipText->text.clear();
        } else if (next == "Attract") {
            protipText->text.clear();
            headline = "Get Psyched!";
        } else if (next == "Tutorial" || quitting) {
            headline = loadingText();
            protipText->text.clear();
        } else if (session.startedGame || gc->debugMode) {
            headline = FloorScreen{*this, tipList()}.headline();
            // The single blank is a marker: IncreaseLoadAmount and SetProTipLevelStart take a
            // proTipText that is not empty as the sign that the count should run.
            stored = " ";
        } else {
            protipText->text.clear();
        }
        std::string shown = headline;
        if (next != "HomeBase" && next != "Tutorial" && !quitting) {
            shown = editorInUse() ? PercentText(0) + shown : withPercentBehind(shown, 0);
        }
        setText(shown + stored);
        // The headline is stored without its percentage, so that each later step can put its own
        // behind it.
        session.generatingFloorText = headline;
        session.proTipText = stored;
        node()->get<Canvas>()->sortingOrder = kProTipSortingOrder;
        if (gc->multiplayerMode) {
            SetupEscText();
        }
    });
    if (!written) {
        setText({});
    }
}

// Advances the count by one step and rewrites the headline from the session's text. A step that
// counts ends in one of three ways: leaving for the main menu, waiting for the host, or showing
// the headline with its percentage.
void ProTip::IncreaseLoadAmount() {
    // WaitingForHost loops without end and keeps rewriting the headline, so it has to be stopped
    // before this step writes its own.
    if (waitingForHostRoutine) {
        waitingForHostRoutine.stop();
        waitingForHostRoutine = nullptr;
    }
    SessionDataBig& session = *gc->sessionDataBig;
    const bool homeBase = gc->levelType == "HomeBase";
    // Outside multiplayer, and in the home base, an empty proTipText means that no count is
    // wanted; with the editor in use the count runs regardless.
    if ((!gc->multiplayerMode || homeBase) && session.proTipText.empty() && !editorInUse()) {
        return;
    }
    loadAmount += 1;
    const bool wideGlyphs = oneOf(session.gameLanguage, {"schinese", "koreana"}) || session.specialCharacterSizeFitting;
    std::string headline = wideGlyphs && editorInUse() ? std::string() : session.generatingFloorText;
    if (loadTotal == 0) {
        loadTotal = kDefaultLoadTotal;
    }
    // With a total of 8, the second step gives 2 / 8 * 100 = 25.
    const int percent = static_cast<int>(loadAmount / loadTotal * 100);
    const bool rebuildWait = gc->loadLevel->waitingForCompletedRebuildChangedObjectsOverTime;
    const bool client = gc->multiplayerMode && !gc->serverPlayer;
    // A full count of 100 is still in order. More steps than the total, such as 9 of 8 for 112,
    // lead back to the main menu as disconnected, unless the level is waiting for a rebuild to
    // complete.
    if (percent >= 101 && !rebuildWait) {
        setText(std::move(headline));
        gc->loadLevel->QuitToMainMenu("Disconnected");
    } else if (loadAmount <= 2 && (client || (gc->serverPlayer && startingClient))) {
        setText(std::move(headline));
        // startingClient is read into joining and cleared before the routine starts, so a host's
        // next step goes on to the percentage.
        const bool joining = startingClient;
        startingClient = false;
        waitingForHostRoutine = start(WaitingForHost(joining), "WaitingForHost");
    } else {
        if (!noPercentage) {
            headline = rebuildWait ? headline + "\n" + withDotsSprite(interfaceText("WaitingForHost"))
                                   : withPercentBehind(std::move(headline), percent);
            headline += session.proTipText;
        }
        setText(std::move(headline));
    }
    logInfo("{}%", percent);
}

Routine ProTip::WaitingForHost(bool isInitial) {
    SessionDataBig& session = *gc->sessionDataBig;
    int numDots = 1;
    while (true) {
        std::string headline = isInitial ? withDotsSprite(interfaceText("WaitingForHost"))
                                         : session.generatingFloorText + interfaceText("WaitingForHostGenerateFloor");
        if (gc->chineseVersion) {
            // numDots runs from 1 to 9 and the frame is capped at 6, so e0 to e6 play and e6 holds
            // for two more steps. Nine steps of 0.067 seconds take about 0.6 seconds, as do the
            // three steps of 0.2 in the other languages.
            const int frame = std::min(numDots, 7) - 1;
            headline = replaceAll(headline, "……", fmt::format("<sprite=\"ProTip\" name=\"e{}\">", frame));
            numDots = numDots % 9 + 1;
        } else {
            headline += std::string(numDots, '.');
            numDots = numDots % 3 + 1;
        }
        if (isInitial) {
            // Sets the text for the steps after the wait, since IncreaseLoadAmount builds its
            // headline from generatingFloorText.
            session.generatingFloorText = loadingText();
        } else if (!session.proTipText.empty()) {
            headline += session.proTipText;
        }
        setText(std::move(headline));
        co_await realSeconds(gc->chineseVersion ? 0.067f : 0.2f);
    }
}

// Hides the panel and empties the stored texts, so a panel that starts afterwards finds no
// headline to restore. A hint may be missing, hence the test in the loop.
void ProTip::ClearProTip() {
    showPanel(false);
    gc->sessionDataBig->proTipText.clear();
    gc->sessionDataBig->generatingFloorText.clear();
    for (const Ref<Component> hint :
         {Ref<Component>(protipEscText), Ref<Component>(protipEscTextJ), Ref<Component>(protipEscImage)}) {
        if (hint) {
            hint->node()->setActive(false);
        }
    }
    protipOnScreen = false;
}

void ProTip::ShowForTheStart() {
    showPanel(true);
    protipOnScreen = true;
}

// Stores the hint in the session, from where SetupEscText reads it, so this has to run first. With
// the keyboard it reads like "Esc - Menu", with other controllers just "Menu".
void ProTip::SetProTipEscText() {
    const std::string menu = interfaceText("Menu");
    gc->sessionDataBig->proTipEscText =
        gc->sessionDataBig->player1Controller == "Keyboard" ? interfaceText("Esc") + " - " + menu : menu;
}

// Shows the way to the menu in one of three forms: nothing on a phone, one line for the keyboard,
// or a text beside the picture of the back button for other controllers. In debug mode that
// picture is not turned on.
void ProTip::SetupEscText() {
    if (gc->phoneVersion) {
        protipEscText->node()->setActive(false);
        return;
    }
    const std::string& hint = gc->sessionDataBig->proTipEscText;
    if (gc->sessionDataBig->player1Controller == "Keyboard") {
        protipEscText->text = hint;
        protipEscText->node()->setActive(true);
        return;
    }
    protipEscTextJ->text = hint;
    protipEscTextJ->node()->setActive(true);
    if (!gc->debugMode) {
        protipEscImage->sprite = gc->playerControl->buttonBack;
        protipEscImage->node()->setActive(true);
    }
}

void ProTip::onStart() {
    start(SetProTipLevelStart(), "SetProTipLevelStart");
}

namespace {

/// The touch controls step aside while a loading screen is up, and come back with the floor.
void tellTouchControls(bool loadingScreenUp) {
    // Only the phone has them; asking for them elsewhere, or while a scene is let go, would make a layer.
    if (!gc || !gc->phoneVersion) {
        return;
    }
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
        touch->setProTipOn(loadingScreenUp);
    }
}

}  // namespace

void ProTip::onEnable() {
    if (blackText) {
        blackText->setActive(false);
    }
    tellTouchControls(true);
}

void ProTip::onDisable() {
    if (blackText) {
        blackText->setActive(true);
    }
    tellTouchControls(false);
}

void ProTip::startCount() {
    // The count is set to 1 and stepped at once, so with the total of 8 the first step already
    // stands at 25 %.
    loadTotal = kDefaultLoadTotal;
    loadAmount = 1;
    IncreaseLoadAmount();
}

// Takes up the headline that SetActualText left in the session and goes on with the count. Where
// there is nothing to take up, a console with its language set shows the loading text, and
// otherwise the panel is hidden.
Routine ProTip::SetProTipLevelStart() {
    SessionDataBig& session = *gc->sessionDataBig;
    // SetupProtips keeps the tips whose text can be looked up, so with fan translations on and an
    // empty list it has to wait until these have arrived.
    if (session.fanTranslationsOn && tipList().empty()) {
        while (!NameDB::gotFanTranslations) {
            co_await nextFrame();
        }
        co_await nextFrame();
    }
    protipOnScreen = true;
    SetupProtips();
    const bool stored = !session.generatingFloorText.empty();
    const bool homeBase = gc->levelType == "HomeBase";
    if ((stored && session.startedGame) || gc->debugMode || editorInUse()) {
        showPanel(true);
        setText(session.generatingFloorText);
        // A multiplayer floor counts even when proTipText is empty, and sets its menu hint here
        // because co_return skips the call at the end.
        if (gc->multiplayerMode && !homeBase) {
            startCount();
            SetupEscText();
            co_return;
        }
        if (!session.proTipText.empty()) {
            startCount();
        }
    } else if (gc->consoleVersion && !session.gameLanguage.empty() && !stored) {
        showPanel(true);
        setText(loadingText());
    } else {
        showPanel(false);
    }
    if (gc->multiplayerMode) {
        SetupEscText();
    }
}

void ProTip::onUpdate() {
    if (textTimer > 0) {
        textTimer -= Time::deltaTime();
        if (textTimer <= 0) {
            showPanel(false);
        }
    }
    // leaving_ blocks a second press while LeaveFromLoadingScreen waits its frames.
    if (!protipOnScreen || !gc->multiplayerMode || leaving_) {
        return;
    }
    if (engine::Input::keyDown(engine::Key::Escape) || engine::InputMapper::player(0).buttonDown("StatsJ")) {
        leaving_ = true;
        start(LeaveFromLoadingScreen(), "LeaveFromLoadingScreen");
    }
}

Routine ProTip::LeaveFromLoadingScreen() {
    for (int frame = 0; frame < kLeaveDelayFrames; ++frame) {
        co_await nextFrame();
    }
    if (gc->serverPlayer) {
        gc->networkManagerB->DisconnectEveryone();
    }
    // LAN is tested first, so a LAN host gets the LAN reason and not the host's.
    const char* reason = gc->sessionDataBig->multGameType == "LAN" ? "CancelFromCharacterSelectMultLAN"
                         : gc->serverPlayer                        ? "CancelFromCharacterSelectMultHost"
                                                                   : "CancelFromCharacterSelectMultJoin";
    leaving_ = false;
    gc->loadLevel->QuitToMainMenu(reason);
}

}  // namespace gorvanth
