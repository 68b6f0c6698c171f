// The phone edition's first scene: it shows the health advisory, lets the scene show the age rating, starts the
// analytics in two stages and loads the main scene in the background. The main scene takes over only once the
// start-up login is ready and the platform SDK has started.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/scene/scene_load.h"
#include "engine/ui/signal.h"

namespace gorvanth {

class MobileStartScreen : public Component {
public:
    static constexpr const char* kAnalyticsChannel = "QELV-R-Android";

    std::string sceneToLoad = "MainGame";
    Ref<Label> mainText;
    Ref<Label> progress;
    /// Covers everything, opaque at start, until the advisory has gone.
    Ref<Image> blackImage;
    Ref<CanvasGroup> startInfo;
    Ref<CanvasGroup> ageInfo;
    bool allowSceneActivation = false;
    /// Raised once the advisory and the cover have faded out.
    Signal<> onHealthyFinished;

    bool AllowSceneActivation() const { return allowSceneActivation; }
    void setAllowSceneActivation(bool allow) { allowSceneActivation = allow; }

    void onCreate() override;
    void onStart() override;

    /// For the scene's events: fades the age rating in.
    void DisplayAge(float smoothTime);
    /// For the scene's events: shows an active age rating at full opacity at once.
    void CheckAgeAlpha();
    /// Makes the status line pulse while the main scene is held.
    Routine SharkMainText();

private:
    Routine HealthyFade();
    Routine LoadScene2();
    Routine AgeAlphaUp(float smoothTime);

    Shared<SceneLoadOperation> async;
};

}  // namespace gorvanth
