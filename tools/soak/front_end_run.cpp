// The front end played as a new player meets it, by the mouse and keys on the desktop and by a finger on the phone:
// the first start at the title, the tutorial left for the home base, a custom character made in the editor and picked
// in character select, a run, its podium and credits, and the home base again. Each screen is a stage that the player
// answers until its way out is reached; one that input cannot leave in its time is reported as a hang.
#include <cstdlib>
#include <optional>
#include <utility>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "app/start.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/elevator.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/ending.h"
#include "menus/widgets/button_joy_selector.h"
#include "platform/account_screens.h"
#include "platform/qelv_login.h"
#include "progression/unlock.h"
#include "save/archives_manage.h"
#include "scripted_player.h"
#include "soak.h"
#include "world/objects/machines/podium.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth::soak {

namespace {

using engine::Input;
using engine::Key;

/// Frames between two answers to the same screen, so that what an answer opens has come up before the next.
constexpr int kFramesBetweenAnswers = 20;
/// Frames that a finger stays on the glass for a tap.
constexpr int kTapFrames = 4;
constexpr long long kFinger = 7;
constexpr long long kHoldFinger = 8;
/// Frames between two renewals of the player's invincibility, which lasts 15 s.
constexpr int kFramesBetweenShields = 600;
/// Presses on the trait list and its tab before the character is saved without one.
constexpr int kTraitTries = 6;
constexpr int kTraitsTab = 3;
/// The custom character's name, typed into the editor.
constexpr const char* kCharacterName = "Soakling";
/// Player 2's pad, in a run of two.
constexpr int kSecondPad = 2;
/// Answers while a list or screen is looked at before it is left: a second.
constexpr int kAnswersInList = 3;
/// Pictures of the credits that two players see before they leave them.
constexpr int kCreditsPicturesBeforeLeaving = 2;
/// Answers at the podium before the speech, while the camera comes after the player: two seconds.
constexpr int kAnswersBeforeSpeech = 6;
/// Frames on the last floor before its picture, once it has faded in.
constexpr int kFramesBeforeLastFloorPicture = 90;
/// Frames between two pictures of the ending's scene while no line of the dialogue box waits to be read.
constexpr int kFramesBetweenScenePictures = 300;
/// How far the credits have rolled, from their first line's coming in to their last one's going, at each picture of
/// them; the last picture is taken while the last lines still show.
constexpr float kCreditsPictures[] = {0.05F, 0.5F, 0.93F};

/// Presses what the screen shows: with the mouse and keys on the desktop, with a finger on the phone.
class Hands {
public:
    explicit Hands(Edition edition) : phone_(edition == Edition::Phone) {}

    bool phone() const { return phone_; }
    bool busy() const { return tapFrames_ > 0; }

    /// Lifts the finger once its tap has lasted. Called before each frame.
    void frame() {
        if (tapFrames_ > 0 && --tapFrames_ == 0) {
            Input::post(engine::TouchEvent{.finger = kFinger, .phase = engine::TouchPhase::Ended, .position = at_});
        }
    }

    /// A click or tap on the middle of `target`. Tells whether it could be reached.
    bool press(const Ref<Node>& target) {
        const Ref<RectNode> rect = target ? target->get<RectNode>() : Ref<RectNode>();
        if (!rect || !target->activeInHierarchy() || busy()) {
            return false;
        }
        // What lies under the black of the opening takes no press until the screen has faded in; the player waits
        // for it as a player would.
        const List<engine::UiHit> hits = engine::UiEvents::raycast(rect->screenRect().center());
        if (gc && gc->mainGUI && !hits.empty() && hits.first().node == gc->mainGUI->fader) {
            return false;
        }
        at_ = rect->screenRect().center();
        if (std::getenv("GORVANTH_SOAK_TRACE") != nullptr) {
            fmt::print(stderr, "  press {} at ({:.0f}, {:.0f})\n", target->name, at_.x, at_.y);
        }
        if (phone_) {
            Input::post(engine::TouchEvent{.finger = kFinger, .phase = engine::TouchPhase::Began, .position = at_});
            tapFrames_ = kTapFrames;
        } else {
            Input::post(engine::MouseMoveEvent{.position = at_});
            Input::post(engine::MouseButtonEvent{.button = 0, .down = true});
            Input::post(engine::MouseButtonEvent{.button = 0, .down = false});
        }
        return true;
    }

    void key(Key key) {
        Input::post(engine::KeyEvent{.key = key, .down = true});
        Input::post(engine::KeyEvent{.key = key, .down = false});
    }

    void hold(Key key, bool down) { Input::post(engine::KeyEvent{.key = key, .down = down}); }

    void type(std::string text) { Input::post(engine::TextEvent{.text = std::move(text)}); }

    /// A finger held on a button of the phone's touch layout, or lifted from it. Tells whether the button shows.
    bool holdTouch(std::string_view control, bool down) {
        const Ref<MobileControllerManager> layout = MobileControllerManager::Instance();
        const Ref<Node> button = layout ? layout->node()->findDeep(control) : Ref<Node>();
        const Ref<RectNode> rect = button ? button->get<RectNode>() : Ref<RectNode>();
        if (down && (!rect || !button->activeInHierarchy())) {
            return false;
        }
        const Vec2 at = rect ? rect->screenRect().center() : Vec2();
        Input::post(engine::TouchEvent{.finger = kHoldFinger,
                                       .phase = down ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
                                       .position = at});
        return true;
    }

    /// A button of the phone's touch layout.
    bool touch(std::string_view control) {
        const Ref<MobileControllerManager> layout = MobileControllerManager::Instance();
        return layout && press(layout->node()->findDeep(control));
    }

    /// Interact: E on the desktop, the touch layout's button on the phone.
    void interact() {
        if (phone_) {
            touch("ButtonInteract");
        } else {
            key(Key::E);
        }
    }

private:
    bool phone_;
    int tapFrames_ = 0;
    Vec2 at_;
};

bool shown(const Ref<Node>& node) {
    return node && node->activeInHierarchy();
}

/// Whether a press on the middle of `target` meets the target itself, or one of its parts, before anything over it.
bool uncovered(const Ref<Node>& target) {
    const Ref<RectNode> rect = target ? target->get<RectNode>() : Ref<RectNode>();
    if (!rect) {
        return false;
    }
    const List<engine::UiHit> hits = engine::UiEvents::raycast(rect->screenRect().center());
    return !hits.empty() && hits.first().node && hits.first().node->isChildOf(target);
}

MenuGUI* menu() {
    return gc && gc->menuGUI ? &*gc->menuGUI : nullptr;
}

MainGUI* gui() {
    return gc && gc->mainGUI ? &*gc->mainGUI : nullptr;
}

/// A button of the title's menus, shown, by its name.
Ref<Node> menuButton(std::string_view name) {
    MenuGUI* const title = menu();
    const Ref<Node> found = title ? findBelow(title->node(), name) : Ref<Node>();
    return shown(found) ? found : Ref<Node>();
}

bool yesNoAsks(std::string_view type) {
    MenuGUI* const title = menu();
    return title && shown(title->yesNoScreen) && title->yesNoType == type;
}

bool onFloorOfType(std::string_view type) {
    return gc && gc->levelType == type && levelIsPlayable();
}

bool atHomeBase() {
    return onFloorOfType("HomeBase") && !gc->cinematic && (!gc->ending || gc->ending->endingState == 0);
}

/// The custom slot that the run's own character takes: the first after the built-in ones.
int customSlot() {
    return CharacterSelect::AgentCount();
}

Ref<Node> slotNode(int slot) {
    MainGUI* const main = gui();
    const Ref<CharacterSelect> select = main ? main->characterSelectScript : Ref<CharacterSelect>();
    if (!select || slot >= select->slotAgent.size() || !select->slotAgent[slot]) {
        return {};
    }
    return select->slotAgent[slot]->parent();
}

/// What the player sees, for the report of a screen it could not leave.
std::string whatShows() {
    if (!gc) {
        return "no game";
    }
    std::string text = fmt::format("level {} floor {} playable {} cinematic {}", gc->levelType, currentFloor(),
                                   levelIsPlayable(), gc->cinematic);
    if (MenuGUI* const title = menu()) {
        text += fmt::format(" title {} question \"{}\"", title->titleScreen,
                            shown(title->yesNoScreen) ? title->yesNoType : "");
    }
    if (MainGUI* const main = gui()) {
        text += fmt::format(" select {} editor {} credits {} inventory {} target {}", main->openedCharacterSelect,
                            main->openedCharacterCreation, main->openedCreditsList, main->openedInventory,
                            main->invInterface && main->invInterface->showingTarget);
        if (const Ref<CharacterSelect> select = main->characterSelectScript) {
            text += fmt::format(" accepted {} {} players {}", select->choiceAccepted[0], select->choiceAccepted[1],
                                gc->playerAgentList.size());
            if (const Ref<Agent> second = gc->player(2); second && second->mainGUI) {
                text += fmt::format(" second's cursor {}", static_cast<bool>(second->mainGUI->curSelected));
            }
        }
    }
    if (gc->ending) {
        text += fmt::format(" ending {}", gc->ending->endingState);
    }
    if (const Ref<Agent> self = gc->playerAgent) {
        text += fmt::format(" player {} dead {} ghost {}", self->agentRealName, self->dead(), self->ghost);
    }
    if (gc->worldSpaceGUI) {
        text += fmt::format(" buttons {}", gc->worldSpaceGUI->openedObjectButtons);
    }
    if (const Ref<MobileControllerManager> layout = MobileControllerManager::Instance()) {
        text += fmt::format(" interact {} touches {}", shown(layout->node()->findDeep("ButtonInteract")),
                            Input::touches().size());
    }
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->objectName() == "Podium") {
            const Vec3 at = object->node()->position();
            text += fmt::format(" podium at ({:.2f}, {:.2f}) broken {}", at.x, at.y, object->isBroken());
        }
    }
    return text;
}

class FrontEnd {
public:
    FrontEnd(const Run& run, Outcome& outcome)
        : run_(run),
          outcome_(outcome),
          hands_(run.edition),
          player_(1, playerDevice(run), run.seed * 31 + 1),
          player2_(2, ScriptedPlayer::Device::Pad, run.seed * 31 + 2) {}

    void play() {
        openTitle({.edition = run_.edition, .chinese = run_.chinese});
        stage("the first start", &FrontEnd::reachedTutorial, &FrontEnd::answerFirstStart, 120);
        if (!run_.language.empty()) {
            languagePicked = false;
            stage("the language page", languageIsPicked, &FrontEnd::pickLanguage, 60);
        }
        stage("the tutorial", atHomeBase, &FrontEnd::leaveTutorial, 120);
        if (run_.players == 2) {
            // A second player plugs a pad in, and the two go back to the title for a quick start of two. The phone's
            // title starts one player alone, whom the pad then plays.
            engine::Input::post(engine::PadConnectedEvent{.padId = kSecondPad});
            stage("the pause menu's way to the title", titleIsShowing, &FrontEnd::leaveForTitle, 60);
            stage("the title's quick start for two", selectIsOpen, &FrontEnd::startForTwo, 60);
        } else {
            stage("the home base's elevator", selectIsOpen, &FrontEnd::rideElevator, 30);
        }
        stage("character select", editorIsOpen, &FrontEnd::openEditor, 30);
        stage("the character editor", characterIsSaved, &FrontEnd::makeCharacter, 60);
        stage("character select", homeBaseIsLeft, &FrontEnd::pickCharacter, 60);
        stage("the way to the first floor", firstFloorIsUp, nullptr, 60);
        playRun();
        stage("the podium", creditsRoll, &FrontEnd::makeSpeech, 240);
        stage("the credits", atHomeBase, &FrontEnd::watchCredits, 300);
        // The run's unlocks show at the home base: the hacker's list of mutators holds what the run won.
        stage("the hacker at the home base", mutatorsShow, &FrontEnd::askForMutators, 30);
        stage("the list of mutators", listClosed, &FrontEnd::closeMutators, 30);
        // The home base after a won run offers the next one: its elevator opens character select again, which the
        // player leaves.
        stage("the home base after the credits", selectIsOpen, &FrontEnd::rideElevator, 30);
        stage("character select after the credits", selectIsClosed, &FrontEnd::leaveSelect, 30);
        if (!run_.language.empty()) {
            // The title in the picked language, and its language page, which now shows that language too.
            stage("the way back to the title", titleHasComeIn, &FrontEnd::leaveForTitle, 60);
            stage("the title's language page", languagePageShows, &FrontEnd::openTitlesLanguagePage, 30);
            stage("the title again", titleMenuShows, &FrontEnd::closeTitlesLanguagePage, 30);
        }
    }

private:
    using Goal = bool (*)();
    using Answer = void (FrontEnd::*)();

    static ScriptedPlayer::Device playerDevice(const Run& run) {
        return run.edition == Edition::Phone ? ScriptedPlayer::Device::Touch : ScriptedPlayer::Device::Keyboard;
    }

    bool stopped() const { return outcome_.hangs > 0 || outcome_.errors > 0; }

    /// Answers the screen until `goal` holds, within `seconds` of game time. Without an answer it only waits.
    void stage(std::string_view name, Goal goal, Answer answer, int seconds) {
        if (stopped()) {
            return;
        }
        const int frames = seconds * 60;
        int frame = 0;
        for (; !goal(); ++frame) {
            if (frame == frames) {
                ++outcome_.hangs;
                outcome_.failures.add(
                    fmt::format("hang: input did not leave {} in {} s ({})", name, seconds, whatShows()));
                return;
            }
            if (answer != nullptr && !hands_.busy() && frame % kFramesBetweenAnswers == 0) {
                (this->*answer)();
            }
            nextFrame();
        }
        if (std::getenv("GORVANTH_SOAK_TRACE") != nullptr) {
            fmt::print(stderr, "left {} after {} frames: {}\n", name, frame, whatShows());
        }
        picture(fmt::format("left {}", name));
    }

    /// Keeps what the screen shows now, when the run keeps pictures, under a name that says what it is, and notes
    /// it with the music that plays.
    void picture(std::string_view what) {
        if (run_.pictures.empty()) {
            return;
        }
        std::string name(what);
        std::ranges::replace(name, ' ', '-');
        std::erase_if(name, [](char c) { return c == '\'' || c == ','; });
        const std::string file =
            fmt::format("{}/{}-{}-{}p-{:02}-{}.png", run_.pictures, hands_.phone() ? "phone" : "desktop",
                        !run_.language.empty() ? run_.language
                        : run_.chinese         ? "zh"
                                               : "en",
                        run_.players, ++pictures_, name);
        const Ref<AudioSource> music = gc ? gc->musicPlayer : Ref<AudioSource>();
        const std::string track =
            music && music->clip != nullptr && music->isPlaying() ? music->clip->name : std::string("none");
        fmt::print(stderr, "picture {} (music {})\n", file, track);
        makeFolder(run_.pictures);
        if (!takePicture(file)) {
            outcome_.failures.add("cannot keep the picture " + file);
            ++outcome_.errors;
        }
    }

    void nextFrame() {
        hands_.frame();
        if (secondPadHeld_) {
            Input::post(engine::PadControlEvent{.padId = kSecondPad, .control = *secondPadHeld_, .value = 0});
            secondPadHeld_.reset();
        }
        if (run_.players == 2 && inRun_) {
            player2_.act();
        }
        countedFrame();
    }

    // The first start

    /// Its opening is told on a dark floor, before it fades in.
    static bool reachedTutorial() { return gc && gc->levelType == "Tutorial" && gc->loadComplete; }

    /// The start-up panel stands under the black of the health advisory for its first seconds: the player sees the
    /// switch and the login button only once that has gone, and taps them then.
    void answerFirstStart() {
        if (const Ref<QelvAgreement> agreement = findOfType<QelvAgreement>();
            agreement && agreement->_toggle && shown(agreement->_toggle->node()) && !agreement->_toggle->isOn()) {
            if (agreementTapped_) {
                if (!std::exchange(agreementRefused_, true)) {
                    outcome_.failures.add("the agreement's switch took no tap: it was not ticked after one");
                    ++outcome_.errors;
                }
                return;
            }
            if (uncovered(agreement->_toggle->node())) {
                agreementTapped_ = hands_.press(agreement->_toggle->node());
            }
            return;
        }
        if (const Ref<QelvAgreement> agreement = findOfType<QelvAgreement>();
            agreement && shown(agreement->qelv_button)) {
            if (uncovered(agreement->qelv_button)) {
                hands_.press(agreement->qelv_button);
            }
            return;
        }
        MenuGUI* const title = menu();
        if (!title) {
            return;
        }
        if (yesNoAsks("ResolutionRevert")) {
            hands_.press(findBelow(title->yesNoScreen, "YesButton"));
        } else if (shown(title->firstControllerSelect)) {
            hands_.press(findBelow(title->firstControllerSelect, "KeyboardButton"));
        } else if (shown(title->firstGraphicsSelect)) {
            hands_.press(findBelow(title->firstGraphicsSelect, "DoneButtonGraphics"));
        }
    }

    // The language, picked in the tutorial's pause menu: Settings, Language and the language's button. It applies
    // from the next scene on, the home base.

    static inline bool languagePicked = false;

    static bool languageIsPicked() {
        MenuGUI* const title = menu();
        return languagePicked && title && !shown(title->settingsLanguages) && !shown(title->notification) &&
               !menuButton("LanguagesButton");
    }

    static std::string_view languageButton(std::string_view language) {
        static constexpr std::pair<std::string_view, std::string_view> kButtons[] = {
            {"english", "EnglishButton"}, {"schinese", "ChineseButton"},    {"german", "GermanButton"},
            {"spanish", "SpanishButton"}, {"brazilian", "BrazilianButton"}, {"russian", "RussianButton"},
            {"french", "FrenchButton"},   {"koreana", "KoreanButton"},
        };
        for (const auto& [code, button] : kButtons) {
            if (code == language) {
                return button;
            }
        }
        return "EnglishButton";
    }

    void pickLanguage() {
        MenuGUI* const title = menu();
        if (!reachedTutorial() || !title || readLine()) {
            return;
        }
        if (shown(title->yesNoScreen)) {
            hands_.press(findBelow(title->yesNoScreen, "NoButton"));
        } else if (shown(title->notification)) {
            hands_.press(findBelow(title->notification, "OKButton"));
        } else if (shown(title->settingsLanguages)) {
            if (!languagePicked) {
                picture("the language page");
                if (const Ref<Node> button = menuButton(languageButton(run_.language))) {
                    languagePicked = hands_.press(button);
                }
            } else {
                // Done lies below the rows in view, where no click reaches it: the panel closes as Done closes it.
                title->PressedCloseSettingsLanguages();
            }
        } else if (languagePicked) {
            if (const Ref<Node> back = menuButton("DoneButtonSettings")) {
                hands_.press(back);
            } else {
                title->PressedCloseSettings();
            }
        } else if (const Ref<Node> languages = menuButton("LanguagesButton")) {
            hands_.press(languages);
        } else if (const Ref<Node> settings = menuButton("ReadThisButton")) {
            // The pause menu's way into the settings; its "SettingsButton" is the way back to the title.
            hands_.press(settings);
        } else {
            hands_.key(Key::Escape);
        }
    }

    // The title at the end of a run in a picked language

    /// Shown whole: its menu open, the logo's intro over and the fade from black done.
    static bool titleHasComeIn() {
        MenuGUI* const title = menu();
        return titleIsShowing() && !title->fadeInCoroutine.running() &&
               (!title->blackScreenCanvasGroup || title->blackScreenCanvasGroup->alpha <= 0);
    }

    static bool languagePageShows() {
        MenuGUI* const title = menu();
        return titleHasComeIn() && shown(title->settingsLanguages);
    }

    static bool titleMenuShows() {
        MenuGUI* const title = menu();
        return titleHasComeIn() && !shown(title->settings) && menuButton("SettingsButton");
    }

    void openTitlesLanguagePage() {
        // The phone's title opens its cloud archives over itself, and the player closes them.
        if (ArchivesManage::isOpen()) {
            hands_.press(ArchivesManage::Instance()->closeSelector->UIButton()->node());
            return;
        }
        for (const std::string_view name : {"LanguagesButton", "SettingsButton"}) {
            if (const Ref<Node> button = menuButton(name)) {
                hands_.press(button);
                return;
            }
        }
    }

    /// The back key closes the top panel: the language page, then the settings.
    void closeTitlesLanguagePage() { hands_.key(Key::Escape); }

    // The tutorial, left by the pause menu as a player who knows the game would

    void leaveTutorial() {
        MenuGUI* const title = menu();
        if (!reachedTutorial() || !title) {
            return;
        }
        if (readLine()) {
            return;
        }
        throughPauseMenu(*title, "StartNewGame", "SkipTutorialPrompt");
    }

    /// One step of leaving by the pause menu: a yes to its question when it asks, else a press of its button when it
    /// shows, else the way to open the menu.
    void throughPauseMenu(MenuGUI& title, std::string_view button, std::string_view question) {
        if (yesNoAsks(question)) {
            hands_.press(findBelow(title.yesNoScreen, "YesButton"));
        } else if (const Ref<Node> shownButton = menuButton(button)) {
            hands_.press(shownButton);
        } else if (hands_.phone()) {
            // The home base has a menu button of its own at the top right; the floors' pause button stands hidden
            // there.
            const Ref<MobileControllerManager> layout = MobileControllerManager::Instance();
            const bool homeBase = layout && shown(layout->node()->findDeep("ButtonHallMenu"));
            hands_.touch(homeBase ? "ButtonHallMenu" : "ButtonPause");
        } else {
            hands_.key(Key::Escape);
        }
    }

    // The way to a run of two: the pause menu's "Main Menu", then the title's quick start for two players

    void leaveForTitle() {
        MenuGUI* const title = menu();
        // The phone's title opens its cloud archives over itself, hiding its menu, and the player closes them.
        if (title && title->titleScreen && ArchivesManage::isOpen()) {
            hands_.press(ArchivesManage::Instance()->closeSelector->UIButton()->node());
            return;
        }
        if (!title || title->titleScreen) {
            return;
        }
        throughPauseMenu(*title, "SettingsButton", "QuitToMainMenu");
    }

    void startForTwo() {
        for (const std::string_view name :
             {"TwoPlayerStartButton", "StartButton2", "QuickStartButton", "StartNewGame"}) {
            if (const Ref<Node> button = menuButton(name)) {
                hands_.press(button);
                return;
            }
        }
    }

    // The home base

    /// Open, with the cursor of a second player on its character.
    static bool selectIsOpen() {
        const Ref<Agent> second = gc ? gc->player(2) : Ref<Agent>();
        const bool secondReady = !second || !second->mainGUI || second->mainGUI->curSelected;
        return gui() && gui()->openedCharacterSelect && slotNode(customSlot()) && secondReady;
    }

    /// The soak takes the player to the start elevator's door; the player presses interact there.
    void rideElevator() {
        const Ref<Agent> self = gc->playerAgent;
        if (!self || !gc->exitPoint) {
            return;
        }
        const Vec3 door = gc->exitPoint->node()->position();
        if (distance(self->curPosition, Vec2(door.x, door.y)) > kTileSize) {
            self->node()->setPositionXY({door.x, door.y - kTileSize / 2});
            self->curPosition = {door.x, door.y - kTileSize / 2};
            return;
        }
        if (gc->worldSpaceGUI && gc->worldSpaceGUI->openedObjectButtons) {
            pressObjectButton(gc->exitPoint->node()->parent()->get<ObjectReal>(), "");
            return;
        }
        hands_.interact();
    }

    /// Presses the bubble's button for `name`, or its first one when `name` is empty.
    void pressObjectButton(const Ref<PlayfieldObject>& object, std::string_view name) {
        const Ref<WorldSpaceGUI> bubble = gc->worldSpaceGUI;
        int index = 0;
        if (object && !name.empty()) {
            index = object->buttons.indexOf(std::string(name));
        }
        if (!bubble || index < 0 || index >= bubble->ObjectButtonRealList.size()) {
            return;
        }
        if (const Ref<ButtonHelper> button = bubble->ObjectButtonRealList[index]) {
            hands_.press(button->node());
        }
    }

    // The mutators at the home base

    /// The list is the shared one alone, and player 1's own in a game of two.
    static Ref<ScrollingMenu> mutatorList() {
        const MainGUI* const main = gui();
        if (!main) {
            return {};
        }
        if (main->openedScrollingMenu) {
            return main->scrollingMenuScript;
        }
        return main->openedScrollingMenuPersonal ? main->scrollingMenuPersonalScript : Ref<ScrollingMenu>();
    }

    static bool mutatorsShow() {
        const Ref<ScrollingMenu> list = mutatorList();
        return list && list->menuType == "Challenges";
    }

    static bool listClosed() { return gui() && !mutatorList(); }

    static Ref<Agent> homeBaseHacker() {
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent && agent->agentName() == "Hacker" && !agent->isPlayer) {
                return agent;
            }
        }
        return {};
    }

    /// The soak takes the player to the hacker; the player talks and asks for the mutators.
    void askForMutators() {
        const Ref<Agent> self = gc->playerAgent;
        const Ref<Agent> hacker = homeBaseHacker();
        if (!self || !hacker) {
            return;
        }
        if (gc->worldSpaceGUI && gc->worldSpaceGUI->openedObjectButtons) {
            pressObjectButton(hacker, "Challenges");
            return;
        }
        const Vec2 spot = hacker->curPosition - Vec2(0, kTileSize);
        if (distance(self->curPosition, spot) > kTileSize / 2) {
            self->node()->setPositionXY(spot);
            self->curPosition = spot;
            return;
        }
        hands_.interact();
    }

    /// Looked at for a second, and closed: by Escape on the desktop, by its button on the phone.
    void closeMutators() {
        if (++answersInList_ < kAnswersInList) {
            return;
        }
        if (answersInList_ == kAnswersInList) {
            picture("the mutators after the run");
        }
        if (hands_.phone()) {
            hands_.press(findBelow(mutatorList()->node(), "CloseButton"));
        } else {
            hands_.key(Key::Escape);
        }
    }

    // Character select and the editor

    static bool selectIsClosed() { return atHomeBase() && gui() && !gui()->openedCharacterSelect; }

    /// After a look at the screen, as a player who changed their mind.
    void leaveSelect() {
        if (++answersInSelect_ < kAnswersInList) {
            return;
        }
        const Ref<CharacterSelect> select = gui()->characterSelectScript;
        const Ref<Node> exit =
            select && select->playerTr[0] ? select->playerTr[0]->findDeep("TouchButtonExit") : Ref<Node>();
        if (hands_.phone()) {
            hands_.press(shown(exit) ? exit : findBelow(select->node(), "TouchButtonExit"));
        } else {
            hands_.key(Key::Escape);
        }
    }

    static bool editorIsOpen() { return gui() && gui()->openedCharacterCreation; }

    /// On the phone a tap selects the slot, and the button beside the grid opens the editor for it.
    void openEditor() {
        const Ref<CharacterSelect> select = gui()->characterSelectScript;
        if (hands_.phone() && select && shown(select->mobileCreationButton)) {
            hands_.press(select->mobileCreationButton);
        } else {
            hands_.press(slotNode(customSlot()));
        }
    }

    static bool characterIsSaved() {
        const List<std::string>& slots = gc->sessionDataBig->customCharacterSlots;
        return !editorIsOpen() && !slots.empty() && slots[0] == kCharacterName;
    }

    void makeCharacter() {
        const Ref<CharacterCreation> editor = gui()->characterCreationScript;
        if (!editor || !editorIsOpen()) {
            return;
        }
        if (shown(editor->notification)) {
            hands_.press(findBelow(editor->notification, "OKButton"));
        } else if (shown(editor->savePrompt)) {
            hands_.press(findBelow(editor->savePrompt, "YesButton"));
        } else if (editor->characterNameField && editor->characterNameField->text() != kCharacterName) {
            nameCharacter(*editor);
        } else if (editor->traitsChosen.empty() && traitTries_ < kTraitTries) {
            ++traitTries_;
            chooseTrait(*editor);
        } else {
            chosenTrait_ = editor->traitsChosen.empty() ? std::string() : editor->traitsChosen[0]->unlockName;
            hands_.press(findBelow(editor->node(), "SaveCharacterButton"));
        }
    }

    /// The first row of the trait list, on its tab.
    void chooseTrait(CharacterCreation& editor) {
        if (editor.selectedSpace != "Traits") {
            hands_.press(findBelow(editor.node(), fmt::format("Tab{}", kTraitsTab)));
            return;
        }
        const std::optional<CharacterCreation::ChoiceList> traits = editor.choiceList("Traits");
        if (!traits || !traits->controller || !traits->controller->myScroller) {
            return;
        }
        if (const Ref<ListCell> row = traits->controller->myScroller->cellAt(0)) {
            hands_.press(row->node());
        }
    }

    void nameCharacter(CharacterCreation& editor) {
        InputField& field = *editor.characterNameField;
        if (!field.isFocused()) {
            hands_.press(field.node());
            return;
        }
        hands_.type(kCharacterName);
        hands_.key(Key::Return);
    }

    /// The floor number and type change while the home base still shows; the curtains close after.
    static bool homeBaseIsLeft() { return !levelIsPlayable(); }

    static bool firstFloorIsUp() { return onFloorOfType("Normal") && currentFloor() == 1; }

    void pickCharacter() {
        const Ref<CharacterSelect> select = gui() ? gui()->characterSelectScript : Ref<CharacterSelect>();
        if (!select || !gui()->openedCharacterSelect) {
            return;
        }
        if (select->choiceAccepted[0]) {
            // Player 2 takes the character that its pad's cursor starts on.
            if (run_.players == 2 && !select->choiceAccepted[1]) {
                // A pad's cursor comes up on the grid at its first move.
                const Ref<Agent> second = gc->player(2);
                const bool onGrid = second && second->mainGUI && second->mainGUI->curSelected;
                secondPadHeld_ = onGrid ? engine::PadControl::A : engine::PadControl::DPadRight;
                Input::post(engine::PadControlEvent{.padId = kSecondPad, .control = *secondPadHeld_, .value = 1});
            }
            return;
        }
        // The first press on a slot selects it; the second accepts, or on the phone the accept button beside the grid.
        const Ref<Node> accept = select->playerTr[0] ? select->playerTr[0]->findDeep("TouchButtonAccept") : Ref<Node>();
        if (hands_.phone() && select->selectedInvSlot[0] && select->selectedInvSlot[0]->slotNumber == customSlot() &&
            shown(accept)) {
            hands_.press(accept);
        } else {
            hands_.press(slotNode(customSlot()));
        }
    }

    // The run

    /// The floors of the run are played by the soak's scripted player, and the soak helps it on from floor to floor,
    /// and from the last of the floors asked for straight to the run's last, where the podium stands.
    void playRun() {
        if (stopped()) {
            return;
        }
        const Ref<Agent> self = gc->playerAgent;
        if (!self || self->agentName() != "Custom" || self->agentRealName != kCharacterName) {
            outcome_.failures.add(fmt::format("the run started with {} ({}) instead of the custom character",
                                              self ? self->agentRealName : "nobody", self ? self->agentName() : ""));
            ++outcome_.errors;
        } else if (!chosenTrait_.empty() && !self->statusEffects->hasTrait(chosenTrait_)) {
            outcome_.failures.add(fmt::format("the custom character came without its trait {}", chosenTrait_));
            ++outcome_.errors;
        }
        inRun_ = true;
        for (int floor = currentFloor(); !stopped(); floor = currentFloor()) {
            watchFloor(floor);
            playFloor();
            ++outcome_.floors;
            if (floor >= kLastFloor) {
                break;
            }
            const int next = floor >= run_.lastFloor ? kLastFloor : floor + 1;
            if (!moveOnTo(next)) {
                ++outcome_.hangs;
                outcome_.failures.add(fmt::format("hang: floor {} did not come up after floor {}", next, floor));
            }
        }
        inRun_ = false;
        player_.release();
        player2_.release();
    }

    /// The player is kept out of harm's way: a death would end the run before its podium, and deaths and the
    /// restarts after them are the floor soak's to play.
    void playFloor() {
        for (int frame = 0; frame < run_.seconds * 60 && levelIsPlayable(); ++frame) {
            if (frame % kFramesBetweenShields == 0) {
                outOfHarmsWay();
            }
            player_.act();
            nextFrame();
            if (frame == kFramesBeforeLastFloorPicture && currentFloor() == kLastFloor) {
                picture("the last floor");
            }
            // A run in a picked language also keeps the first floor's HUD and its missions sheet, opened by Tab.
            if (!run_.language.empty() && currentFloor() == 1) {
                if (frame == kFramesBeforeLastFloorPicture) {
                    picture("the first floor");
                } else if (frame == kFramesBeforeLastFloorPicture + kFramesBetweenAnswers) {
                    hands_.key(Key::Tab);
                } else if (frame == kFramesBeforeLastFloorPicture + 3 * kFramesBetweenAnswers) {
                    picture("the missions sheet");
                    hands_.key(Key::Tab);
                }
            }
        }
        player_.release();
        player2_.release();
    }

    bool moveOnTo(int floor) {
        for (int tries = 0; tries < 3 && currentFloor() < floor; ++tries) {
            if (levelIsPlayable()) {
                outOfHarmsWay();
                gc->sessionDataBig->curLevel = floor - 1;
                gc->loadLevel->NextLevel();
            }
            if (!waitFor([] { return !levelIsPlayable(); }) || !waitFor(levelIsPlayable)) {
                return false;
            }
        }
        return currentFloor() == floor;
    }

    // The end of the run

    static bool creditsRoll() { return gc->ending && gc->ending->endingState >= 2; }

    /// The soak hands the player the mayor's hat and takes it to the podium; the speech is made by input.
    void makeSpeech() {
        const Ref<Agent> self = gc->playerAgent;
        const Ref<Podium> podium = findPodium();
        if (!self || !podium) {
            return;
        }
        if (gc->ending->endingState == 0 && !gc->cinematic) {
            // The wait at the podium is play on the floor too, where the shield of the floor's play runs out.
            if (answersBeforeSpeech_++ % (kFramesBetweenShields / kFramesBetweenAnswers) == 0) {
                outOfHarmsWay();
            }
            if (closePanel()) {
                return;
            }
            // The camera is given time to follow the player to the podium, as it would on a walk there.
            if (takeToPodium(self, *podium) || ++answersAtPodium_ < kAnswersBeforeSpeech) {
                return;
            }
            const Ref<WorldSpaceGUI> bubble = gc->worldSpaceGUI;
            if (bubble && bubble->openedObjectButtons && bubble->intObject != podium->node()) {
                // Someone else who stands at the podium's foot was talked to: his buttons are closed with Done, and
                // he is sent a few steps down the lawn so that the next interact finds the podium.
                const Ref<PlayfieldObject> other =
                    bubble->intObject ? bubble->intObject->get<PlayfieldObject>() : Ref<PlayfieldObject>();
                pressObjectButton(other, "Done");
                clearPodiumFoot(self, *podium);
                return;
            }
            if (bubble && bubble->openedObjectButtons) {
                picture("the podium offers the speech");
                pressObjectButton(podium, "MakeSpeech");
            } else {
                hands_.interact();
            }
            return;
        }
        const Ref<DialogueBox> box = gc->dialogueBox;
        if (box && gc->cinematic && box->IsShowing() && !box->writingText && !box->finished &&
            !box->TextFully().empty()) {
            picture(fmt::format("the ending line {}", ++endingLines_));
        } else if (++sceneAnswers_ % (kFramesBetweenScenePictures / kFramesBetweenAnswers) == 0) {
            picture("the ending scene");
        }
        readLine();
    }

    /// A scene's line that is typed out whole is read on: with interact on the desktop, by a tap on the box on the
    /// phone. Tells whether there was one.
    bool readLine() {
        const Ref<DialogueBox> box = gc->dialogueBox;
        // A narrator's line fills the whole box; a speaker's stands beside the portrait.
        if (!gc->cinematic || !box || !box->IsShowing() || box->writingText || box->finished ||
            (box->TextFully().empty() && box->TextNormal().empty())) {
            return false;
        }
        if (hands_.phone()) {
            hands_.press(box->node());
        } else {
            hands_.key(Key::E);
        }
        return true;
    }

    /// A panel that the run left open is closed as it was opened. Tells whether there was one.
    bool closePanel() {
        MainGUI& main = *gui();
        if (main.openedInventory) {
            if (hands_.phone()) {
                hands_.touch("ButtonInventory");
            } else {
                hands_.key(Key::Q);
            }
            return true;
        }
        if (hands_.phone()) {
            return false;
        }
        if (main.openedQuestSheet) {
            hands_.key(Key::Tab);
            return true;
        }
        if (main.openedCharacterSheet) {
            hands_.key(Key::R);
            return true;
        }
        return false;
    }

    static Ref<Podium> findPodium() {
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object && object->objectName() == "Podium") {
                return object.as<Podium>();
            }
        }
        return {};
    }

    /// Moves every other person within a tile of the podium's foot three tiles further down.
    static void clearPodiumFoot(const Ref<Agent>& self, const Podium& podium) {
        const Vec3 stand = podium.node()->position();
        const Vec2 foot(stand.x, stand.y - kTileSize);
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent && agent != self && !agent->isPlayer && !agent->objectAgent &&
                distance(agent->curPosition, foot) <= kTileSize) {
                const Vec2 away(foot.x, foot.y - 3 * kTileSize);
                agent->node()->setPositionXY(away);
                agent->curPosition = away;
            }
        }
    }

    /// Tells whether the player had to be moved there.
    bool takeToPodium(const Ref<Agent>& self, Podium& podium) {
        if (!self->inventory->FindItem("MayorHat")) {
            for (const Ref<Agent> agent : gc->agentList) {
                if (agent && agent->agentName() == "Mayor" && agent->inventory) {
                    if (const Shared<InvItem> hat = agent->inventory->FindItem("MayorHat")) {
                        agent->inventory->DestroyItem(hat);
                    }
                }
            }
            self->inventory->AddItem("MayorHat", 1);
            gc->ending->SetMayorTurnover("StoleHat");
            outOfHarmsWay();
        }
        const Vec3 stand = podium.node()->position();
        const Vec2 spot(stand.x, stand.y - kTileSize);
        // A person who walks into the player can push it off the spot and out of the podium's reach; it is put back
        // on the spot, with the people who stood there sent on.
        if (distance(self->curPosition, spot) > kTileSize / 8) {
            clearPodiumFoot(self, podium);
            self->node()->setPositionXY(spot);
            self->curPosition = spot;
            answersAtPodium_ = 0;
            return true;
        }
        return false;
    }

    /// Interact hurries the credits along while it is held.
    void watchCredits() {
        const Ref<CreditsList> credits = gui() ? gui()->creditsListScript : Ref<CreditsList>();
        const bool rolling = credits && credits->rollingCredits;
        if (rolling) {
            pictureCredits(*credits);
        }
        // Two players have seen enough halfway: they cut the credits short by the pause menu.
        const bool leaving = run_.players == 2 && creditsPictures_ >= kCreditsPicturesBeforeLeaving;
        if (leaving && !holding_ && rolling) {
            leaveCredits();
            return;
        }
        if ((rolling && !leaving) == holding_) {
            return;
        }
        if (leaving) {
            hands_.hold(Key::E, false);
            holding_ = false;
            return;
        }
        if (rolling == holding_) {
            return;
        }
        if (hands_.phone()) {
            holding_ = hands_.holdTouch("ButtonInteract", rolling) && rolling;
        } else {
            holding_ = rolling;
            hands_.hold(Key::E, rolling);
        }
    }

    /// Escape, the pause menu's end of the run, which asks whether to skip the ending, and yes.
    void leaveCredits() {
        MenuGUI* const title = menu();
        if (!title) {
            return;
        }
        if (yesNoAsks("SkipEndingPrompt")) {
            picture("the pause menu asks to skip the ending");
            hands_.press(findBelow(title->yesNoScreen, "YesButton"));
        } else if (const Ref<Node> endRun = menuButton("StartNewGame")) {
            picture("the pause menu during the credits");
            hands_.press(endRun);
        } else {
            hands_.key(Key::Escape);
        }
    }

    /// The credits at their start, their middle and their end, by how far the text has risen.
    void pictureCredits(const CreditsList& credits) {
        const bool chinesePhone = gc->phoneVersion && gc->chineseVersion;
        const Ref<RectNode> rect = chinesePhone ? credits.textTrC1 : credits.textTr;
        if (!rect || creditsPictures_ >= std::ssize(kCreditsPictures)) {
            return;
        }
        // The text starts with its middle at the screen's bottom edge and is gone when its bottom passes the top.
        constexpr float kScreenHalf = 540;
        const float halfHeight = rect->height() * rect->node()->localScale().x;
        const float risen = rect->anchoredPosition().y + kScreenHalf;
        const float way = halfHeight + 2 * kScreenHalf;
        if (risen >= kCreditsPictures[creditsPictures_] * way) {
            picture(
                fmt::format("the credits at {} percent", static_cast<int>(kCreditsPictures[creditsPictures_] * 100)));
            ++creditsPictures_;
        }
    }

    const Run& run_;
    Outcome& outcome_;
    Hands hands_;
    ScriptedPlayer player_;
    ScriptedPlayer player2_;
    bool inRun_ = false;
    /// Player 2's pad holds its button down for a frame.
    std::optional<engine::PadControl> secondPadHeld_;
    bool holding_ = false;
    /// The agreement's switch was tapped where nothing covered it, and must be ticked by the next answer.
    bool agreementTapped_ = false;
    bool agreementRefused_ = false;
    int traitTries_ = 0;
    int pictures_ = 0;
    int endingLines_ = 0;
    int answersAtPodium_ = 0;
    int answersBeforeSpeech_ = 0;
    int answersInList_ = 0;
    int answersInSelect_ = 0;
    int sceneAnswers_ = 0;
    int creditsPictures_ = 0;
    std::string chosenTrait_;
};

}  // namespace

Outcome playFrontEnd(const Run& run, int report) {
    Outcome outcome;
    const std::string folder = prepareFolder();
    rng::fixFreshSeeds(run.seed);
    watchFrames(report);
    try {
        openWindow(run);
        FrontEnd(run, outcome).play();
        outcome.hash = hashState();
    } catch (const std::exception& error) {
        ++outcome.errors;
        outcome.failures.add(std::string("stopped: ") + error.what());
    }
    for (const std::string& line : guardReports()) {
        outcome.failures.add("guard: " + line);
    }
    outcome.errors += guardsTripped();
    resetGuards();
    resetEngine();
    closeWindow();
    removeFolder(folder);
    if (leftMemoryBehind()) {
        ++outcome.errors;
        outcome.failures.add("leak: the run left memory that nothing reaches (see the report above)");
    }
    return outcome;
}

}  // namespace gorvanth::soak
