#pragma once

#include <chrono>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The title's intro, on the menu's game logo: the first time in a run of the app the logo drops in from three
/// times its size with a sound, shakes, and the title's corners slide into place as its music starts. Later entries
/// show everything at once.
class LogoMenu : public Component {
public:
    // The parts that the intro moves, all below the menu
    Ref<RectNode> tr;
    Ref<Node> logoBlockerTr;
    Ref<RectNode> creditsTr;
    Ref<RectNode> brindleworkLogoTr;
    Ref<Node> followButtonsTr;
    Ref<RectNode> copyrightTr;
    Ref<Node> versionNumberTr;
    Ref<Node> instructionTextTr;
    Ref<Image> mainButtonsCover;
    Ref<Image> ageWarning;
    /// The black that covers the scene's first frames, where the scene has one.
    Ref<Image> firstBlackImage;

    /// The intro is over; pad navigation waits for it.
    bool finishedAnimation = false;
    /// The intro's logo is still sliding into its place.
    bool settling = false;
    /// The intro's other parts sliding into their places.
    std::vector<RoutineHandle> slides;

    /// Seconds between entries to the title, kept in the preference "total_time".
    static inline float currentTotalPlayedGameSeconds = 0;
    /// When the title was last entered in this run of the app; none before the first.
    static inline std::optional<std::chrono::system_clock::time_point> lastEnterDate;
    static inline bool FirstTimeLaunch = true;

    void onStart() override;
    void onDisable() override;

    void LogoAnimation();
    Routine LogoAnimation2();
    void HideBlack();
    void FinishAnimation();
    Routine FinishAnimation2();
    void FinishAnimationConsole();
    Routine RevealPressInteract();
    Routine FadeFirstBlack(bool withIntro);
    Routine MoveBrindleworkLogo();
    Routine RevealAgeWarning();
};

}  // namespace gorvanth
