/*
 * Runs the title's intro and puts the menu's parts where they belong when it ends or does not
 * play. onStart finds the parts and either uncovers the buttons at once or starts LogoAnimation2,
 * which waits for the menu, moves the parts aside, then shrinks and shakes the logo. It hands over
 * to FinishAnimation2, which gives the buttons back and starts the slides to the rest places.
 * finishedAnimation, settling and slides tell onDisable whether anything is still under way. The
 * static members outlast a single menu, so a later one knows that the first launch is over.
 */
#include "menus/screens/logo_menu.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/audio/audio_source.h"
#include "engine/io/preferences.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "menus/menu_gui.h"
#include "menus/screens/pro_tip.h"

namespace gorvanth {

namespace {

constexpr const char* kTotalTimeKey = "total_time";
/// The title's music is this entry of the track list.
constexpr int kTitleTrack = 23;
constexpr float kLogoStartScale = 3;
constexpr float kShrinkTime = 0.5F;
constexpr float kShakeTime = 0.75F;
constexpr Vec2 kShakeReach{30, 20};
constexpr float kLogoRestY = -150;
// Where the title's corners rest once the intro has slid them in
constexpr Vec2 kCreditsRest{-940, -50};
constexpr Vec2 kPublisherLogoRest{-308, -362};
constexpr Vec2 kCopyrightRest{-12, 12};
constexpr Vec3 kFollowButtonsRest{-656, -99, 0};
constexpr Vec3 kInstructionsRest{-630, -480, 0};
/// Slides of the scaled clock move this share of the way in a sixtieth of a second; those of the real clock 12 times
/// the frame time.
constexpr float kScaledSlide = 0.2F * 60;
constexpr float kRealSlide = 12;
constexpr float kFirstBlackSmoothing = 0.2F;

// The group is added on first use, so a part needs none of its own to be faded. An empty part is
// passed over.
void setGroupAlpha(Ref<Node> node, float alpha) {
    if (node) {
        node->getOrAdd<CanvasGroup>()->alpha = alpha;
    }
}

template <class T>
Ref<Node> nodeOrNone(Ref<T> component) {
    return component ? component->node() : Ref<Node>();
}

// While it covers, the image is opaque black and takes the raycasts, so clicks end there and not
// on the buttons. Uncovering switches its node off and leaves the colour as it was.
void coverButtons(Ref<Image> cover, bool covers) {
    if (!cover) {
        return;
    }
    cover->raycastTarget = covers;
    cover->node()->setActive(covers);
    if (covers) {
        cover->color = Color(0, 0, 0, 1);
    }
}

void startTitleMusic() {
    AudioHandler& audio = *gc->audioHandler;
    // The list needs at least 24 entries for index 23 to exist. With a shorter list or no music
    // player, whatever is playing stays as it is.
    if (audio.musicTrackRealList.size() > kTitleTrack && gc->musicPlayer) {
        gc->musicPlayer->clip = audio.musicTrackRealList[kTitleTrack];
        audio.MusicPlay();
    }
}

/// Adds the time since the last entry to the total kept between runs.
void countTimeSinceLastEntry() {
    const auto now = std::chrono::system_clock::now();
    // The first entry of a run has nothing to measure from and only sets the date. An entry 30
    // minutes after the last adds 1800 seconds, whatever was done in between, and saves the total
    // at once.
    if (LogoMenu::lastEnterDate) {
        LogoMenu::currentTotalPlayedGameSeconds += std::chrono::duration<float>(now - *LogoMenu::lastEnterDate).count();
        prefs::setFloat(kTotalTimeKey, LogoMenu::currentTotalPlayedGameSeconds);
        prefs::save();
    }
    LogoMenu::lastEnterDate = now;
}

/// Moves toward the target each frame by the share that `factor` gives, until `done`, then snaps there.
Routine slideAnchored(Ref<RectNode> part, Vec2 target, bool realTime, std::function<bool(Vec2)> done) {
    // Each frame covers a share of what is left, so the part slows down and only nears its target;
    // that is why the caller gives an end test and the last step sets the exact place. At 60
    // frames a second the share is 12 / 60 = 0.2: a distance of 100 becomes 80, then 64.
    while (part && !done(part->anchoredPosition())) {
        const float step = realTime ? Time::unscaledDeltaTime() * kRealSlide : Time::deltaTime() * kScaledSlide;
        part->setAnchoredPosition(lerp(part->anchoredPosition(), target, step));
        co_await nextFrame();
    }
    if (part) {
        part->setAnchoredPosition(target);
    }
}

Routine slideLocal(Ref<Node> part, Vec3 target, float endX) {
    // Works only for moves to the right, as it goes on while x is less than endX. A part already
    // at or past endX is put in place at once. It follows the scaled clock, so it stands still
    // while the time scale is zero.
    while (part && part->localPosition().x < endX) {
        part->setLocalPosition(lerp(part->localPosition(), target, Time::deltaTime() * kScaledSlide));
        co_await nextFrame();
    }
    if (part) {
        part->setLocalPosition(target);
    }
}

Routine uncoverButtons(Ref<Image> cover) {
    if (!cover) {
        co_return;
    }
    float alpha = 255;
    // Alpha counts from 255 down and is divided for the colour. The lerp never quite gets to zero,
    // so the loop stops at 1, after about 25 frames at 60 a second, and the line after it sets
    // full transparency.
    while (cover && alpha > 1) {
        alpha = lerp(alpha, 0.0F, Time::deltaTime() * kScaledSlide);
        cover->color = Color(0, 0, 0, alpha / 255);
        co_await nextFrame();
    }
    if (cover) {
        cover->color = Color(0, 0, 0, 0);
    }
}

Ref<RectNode> rectBelow(Ref<Node> parent, std::string_view path) {
    return componentOf<RectNode>(parent ? parent->find(path) : Ref<Node>());
}

}  // namespace

void LogoMenu::onStart() {
    const Ref<Node> menu = gc->menuGUI->node();
    tr = node()->get<RectNode>();
    logoBlockerTr = menu->find("LogoBlocker");
    creditsTr = rectBelow(menu, "Credits");
    brindleworkLogoTr = rectBelow(menu, "brindleworkLogo");
    followButtonsTr = menu->find("FollowButtons");
    copyrightTr = rectBelow(menu, "SafeArea/CopyrightText");
    versionNumberTr = gc->versionText2 ? gc->versionText2->node() : Ref<Node>();
    instructionTextTr = menu->find("InstructionText");
    mainButtonsCover = componentOf<Image>(menu->find("MainButtonsCover"));
    ageWarning = componentOf<Image>(menu->find("SafeArea/AgeWarning"));
    currentTotalPlayedGameSeconds = prefs::getFloat(kTotalTimeKey, 0);

    // A run started straight from the command line first shows the menu as its pause: no title, so no intro.
    const bool noIntro =
        (!FirstTimeLaunch && gc->sessionDataBig->startedGame) || !gc->logoAnimationOn || !gc->menuGUI->titleScreen;
    // Without an intro nothing will set finishedAnimation later, so it is set here, or pad
    // navigation would go on waiting. Time is counted for the title alone: a menu opened as a
    // pause leaves lastEnterDate untouched.
    if (noIntro) {
        if (gc->menuGUI->titleScreen) {
            countTimeSinceLastEntry();
        }
        coverButtons(mainButtonsCover, false);
        finishedAnimation = true;
        if (firstBlackImage) {
            start(FadeFirstBlack(false));
        }
        return;
    }
    logInfo("{} - {} - {}", FirstTimeLaunch, gc->sessionDataBig->startedGame, gc->logoAnimationOn);
    // This path only notes the time of entry; the next title entry without an intro adds the
    // seconds since then.
    lastEnterDate = std::chrono::system_clock::now();
    // The buttons stand covered from here until the intro ends, or until it turns out not to play: uncovered for
    // the half second before the logo drops in, they took a first click and then the cover came down over the next.
    coverButtons(mainButtonsCover, true);
    start(LogoAnimation2(), "LogoAnimation2");
}

/// An intro that the menu's closing or hiding cuts short, as a first start that goes straight into the tutorial does,
/// would stay as it stood, with the logo large and the buttons covered, or the logo and the credits halfway to their
/// places, at the next opening of the menu. It ends at once instead, as it would have ended.
void LogoMenu::onDisable() {
    // Must be read before slides is cleared. finishedAnimation is already true while the parts
    // slide, so it cannot show by itself that they have arrived.
    const bool sliding = settling || std::any_of(slides.begin(), slides.end(),
                                                 [](const RoutineHandle& slide) { return slide.running(); });
    slides.clear();
    // The scene's first black would stay over the title as far as its fade had come.
    HideBlack();
    if ((finishedAnimation && !sliding) || !gc) {
        return;
    }
    finishedAnimation = true;
    settling = false;
    // The intro turned this on, and when it is cut short FinishAnimation2 does not get to turn it
    // off.
    gc->hideCursor = false;
    setActiveIfPresent(logoBlockerTr, false);
    coverButtons(mainButtonsCover, false);
    node()->setLocalScale({1, 1, 1});
    // Comes before the anchored height is set below, since both move the same node: the other way
    // round, this reset would undo the resting height of -150.
    node()->setLocalPosition({});
    if (tr) {
        tr->setAnchoredPosition({tr->anchoredPosition().x, kLogoRestY});
    }
    for (const Ref<Node> part : {nodeOrNone(creditsTr), nodeOrNone(brindleworkLogoTr), followButtonsTr,
                                 nodeOrNone(copyrightTr), versionNumberTr, instructionTextTr}) {
        setGroupAlpha(part, 1);
    }
    for (const auto& [part, rest] :
         {std::pair{creditsTr, kCreditsRest}, std::pair{brindleworkLogoTr, kPublisherLogoRest},
          std::pair{copyrightTr, kCopyrightRest}}) {
        if (part) {
            part->setAnchoredPosition(rest);
        }
    }
    for (const auto& [part, rest] :
         {std::pair{followButtonsTr, kFollowButtonsRest}, std::pair{instructionTextTr, kInstructionsRest}}) {
        if (part) {
            part->setLocalPosition(rest);
        }
    }
    if (ageWarning) {
        ageWarning->color.a = 1;
    }
}

void LogoMenu::LogoAnimation() {
    start(LogoAnimation2(), "LogoAnimation2");
}

Routine LogoMenu::LogoAnimation2() {
    setActiveIfPresent(logoBlockerTr, true);
    co_await until([] { return gc->menuGUI->onMenu; });
    SessionDataBig& session = *gc->sessionDataBig;
    // The first launch plays the intro even in debug mode. Afterwards it plays only outside debug
    // mode and only while the session has not yet shown it.
    const bool intro = FirstTimeLaunch || (!gc->debugMode && !session.playedLogoMenuAnimation);
    if (intro) {
        session.playedLogoMenuAnimation = true;
    } else {
        setActiveIfPresent(logoBlockerTr, false);
        gc->mainGUI->proTip->ClearProTip();
        finishedAnimation = true;
        coverButtons(mainButtonsCover, false);
        const MenuGUI& menu = *gc->menuGUI;
        // With the intro, the music waits until the shake is over. Without it, the music starts
        // here, unless the menu asks for none, debug mode is on, or the level editor is or was in
        // use.
        if (!menu.noTitleMusic && !gc->debugMode && !gc->levelEditing && !gc->wasLevelEditing) {
            startTitleMusic();
            gc->menuGUI->FadeIn();
        }
    }
    logInfo("COME BACK!!!");
    // With an intro the fade holds for the same half second as this routine does below, so the
    // black starts to clear as the logo appears. With usingGalaxy the logo comes 1.5 seconds after
    // that.
    if (firstBlackImage) {
        start(FadeFirstBlack(intro));
    }
    if (!intro) {
        co_return;
    }

    FirstTimeLaunch = false;
    gc->SetCursorVisible(false);
    gc->hideCursor = true;
    gc->mainGUI->proTip->ClearProTip();
    co_await seconds(0.5F);
    if (gc->usingGalaxy) {
        co_await seconds(1.5F);
    }

    // LogoAnimation can start this again after an earlier pass left the flag true, so it is
    // cleared before the parts are moved aside.
    finishedAnimation = false;
    gc->audioHandler->PlayMust(gc->playerAgent, "TitleScreenLogo");
    setActiveIfPresent(logoBlockerTr, false);
    node()->setLocalScale({kLogoStartScale, kLogoStartScale, 1});
    node()->setLocalPosition({});
    for (const Ref<Node> part : {nodeOrNone(creditsTr), nodeOrNone(brindleworkLogoTr), followButtonsTr,
                                 nodeOrNone(copyrightTr), versionNumberTr, instructionTextTr}) {
        setGroupAlpha(part, 0);
    }
    // The starting places must suit the end tests of the slides. The credits start at -400 and
    // move left to -940, ending once x is at most -939.5; the follow buttons start at -1296 and
    // move right to -656. A start on the wrong side would end the slide at once, and the part
    // would jump.
    if (creditsTr) {
        creditsTr->setAnchoredPosition({-400, -50});
    }
    if (brindleworkLogoTr) {
        brindleworkLogoTr->setAnchoredPosition({540, -362});
    }
    if (followButtonsTr) {
        followButtonsTr->setLocalPosition({-1296, -99, 0});
    }
    if (copyrightTr) {
        copyrightTr->setAnchoredPosition({2 * copyrightTr->width() + 12, 12});
    }
    if (instructionTextTr) {
        instructionTextTr->setLocalPosition({-1020, -480, 0});
    }
    if (ageWarning) {
        ageWarning->color = Color(1, 1, 1, 0);
    }
    coverButtons(mainButtonsCover, true);

    // From three times its size to its own in half a second
    for (float shrink = kShrinkTime; shrink > 0; shrink -= Time::deltaTime()) {
        // Half a second left gives 3, a quarter gives 2. The loop ends before drawing exactly 1,
        // so the scale is set once more after it.
        const float scale = 1 + 4 * shrink;
        node()->setLocalScale({scale, scale, 1});
        co_await nextFrame();
    }
    node()->setLocalScale({1, 1, 1});
    for (float shake = kShakeTime; shake > 0;) {
        // At a time scale of zero the countdown would not advance, yet new random offsets would
        // keep the logo shaking through a pause. This test holds it still instead.
        if (Time::timeScale() != 0) {
            // The reach shrinks with the time left: at most 22.5 across and 15 in height at the
            // start, 10 and about 6.7 with a third of a second to go.
            const float x = rng::range(0.0F, kShakeReach.x * shake);
            const float y = rng::range(0.0F, kShakeReach.y * shake);
            node()->setLocalPosition({x, y, 0});
            shake -= Time::deltaTime();
        }
        co_await nextFrame();
    }
    node()->setLocalPosition({});

    co_await seconds(0.5F);
    startTitleMusic();
    start(FinishAnimation2(), "FinishAnimation2");
    co_await seconds(1);
}

void LogoMenu::HideBlack() {
    if (firstBlackImage) {
        firstBlackImage->node()->setActive(false);
    }
}

void LogoMenu::FinishAnimation() {
    start(FinishAnimation2(), "FinishAnimation2");
}

Routine LogoMenu::FinishAnimation2() {
    // Set at the start, so pad navigation does not wait for the slides; settling marks the logo's
    // own move until the end of this routine.
    finishedAnimation = true;
    settling = true;
    coverButtons(mainButtonsCover, false);
    gc->SetCursorVisible(true);
    gc->hideCursor = false;
    for (const Ref<Node> part : {nodeOrNone(creditsTr), nodeOrNone(brindleworkLogoTr), followButtonsTr,
                                 nodeOrNone(copyrightTr), versionNumberTr, instructionTextTr}) {
        setGroupAlpha(part, 1);
    }
    // The handles are kept for onDisable to ask which slides still run. The first three follow the
    // real clock and go on while the game clock stands; the others follow the scaled clock.
    slides = {
        start(slideAnchored(creditsTr, kCreditsRest, true, [](Vec2 at) { return at.x <= kCreditsRest.x + 0.5F; })),
        start(MoveBrindleworkLogo()),
        start(
            slideAnchored(copyrightTr, kCopyrightRest, true, [](Vec2 at) { return at.x <= kCopyrightRest.x - 0.5F; })),
        start(slideLocal(followButtonsTr, kFollowButtonsRest, kFollowButtonsRest.x - 1)),
        start(slideLocal(instructionTextTr, kInstructionsRest, kInstructionsRest.x - 1)),
        start(uncoverButtons(mainButtonsCover)),
    };
    if (ageWarning) {
        start(RevealAgeWarning());
    }
    // A logo whose y is already -150 or more skips the loop and is set in place at once.
    while (tr && tr->anchoredPosition().y < kLogoRestY) {
        const Vec2 at = tr->anchoredPosition();
        tr->setAnchoredPosition({at.x, lerp(at.y, kLogoRestY, Time::deltaTime() * kScaledSlide)});
        co_await nextFrame();
    }
    if (tr) {
        tr->setAnchoredPosition({0, kLogoRestY});
    }
    settling = false;
}

Routine LogoMenu::MoveBrindleworkLogo() {
    co_await slideAnchored(brindleworkLogoTr, kPublisherLogoRest, true,
                           [](Vec2 at) { return at.x <= kPublisherLogoRest.x + 0.5F; });
}

Routine LogoMenu::RevealAgeWarning() {
    // Reads the image before testing it, so the caller must make sure there is one. The share runs
    // from 0 to 1 whatever the starting alpha: from 0.5, a share of 0.2 gives 0.6.
    const float from = ageWarning->color.a;
    float share = 0;
    while (ageWarning && share < 0.99F) {
        share = lerp(share, 1.0F, Time::unscaledDeltaTime() * kRealSlide);
        ageWarning->color.a = lerp(from, 1.0F, share);
        co_await nextFrame();
    }
    if (ageWarning) {
        ageWarning->color.a = 1;
    }
}

// Goes straight to the closing slides without LogoAnimation2, and plays its own sound instead of
// starting the title music.
void LogoMenu::FinishAnimationConsole() {
    setActiveIfPresent(gc->menuGUI->pressInteractConsole, false);
    gc->audioHandler->PlayMust(gc->playerAgent, "OpenMenu");
    start(FinishAnimation2(), "FinishAnimation2");
}

Routine LogoMenu::RevealPressInteract() {
    const Ref<Node> prompt = gc->menuGUI->pressInteractConsole;
    if (!prompt) {
        co_return;
    }
    prompt->setActive(true);
    const Ref<CanvasGroup> group = prompt->getOrAdd<CanvasGroup>();
    group->alpha = 0;
    while (group->alpha < 1) {
        // Two per second takes the prompt from nothing to full in half a second. The cap at 1 ends
        // the loop on an exact value, and the unscaled clock keeps it going while the game is
        // paused.
        group->alpha = std::min(1.0F, group->alpha + 2 * Time::unscaledDeltaTime());
        co_await nextFrame();
    }
}

Routine LogoMenu::FadeFirstBlack(bool withIntro) {
    const Ref<Image> black = firstBlackImage;
    // Needs an image to be there, which both places that start this routine test first.
    Color color = black->color;
    if (withIntro) {
        co_await seconds(0.5F);
    }
    // smoothDamp keeps its velocity here from frame to frame, so it has to live outside the loop.
    // As the alpha only creeps toward zero, 0.01 counts as gone and the node is switched off.
    float speed = 0;
    while (black && color.a > 0.01F) {
        color.a = smoothDamp(color.a, 0, speed, kFirstBlackSmoothing, Time::unscaledDeltaTime());
        black->color = color;
        co_await nextFrame();
    }
    if (black) {
        black->node()->setActive(false);
    }
}

}  // namespace gorvanth
