// Small components of the phone edition's scenes: links, a web view's place, the platform's log-out button and a
// developer's test bench.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Hides its own object as it starts.
class QELVLogOut : public Component {
public:
    Ref<Node> logOutButton;

    void onStart() override;
};

/// Opens its address from a button.
class OpenURL : public Component {
public:
    std::string _url;

    void OpenUrl();
};

class IOSOpenURLSDKWrapper {
public:
    /// There is no iOS here: it says so and opens nothing.
    static bool OpenUrl(std::string url);
};

/// The place of a web view, which shows nothing in this build.
class WebView : public Component {
public:
    void onStart() override {}
    void onUpdate() override {}
};

class SDKManager : public Component {};

namespace Game::Test {

/// Writes a number's integer forms and a stable hash to the log.
class Test : public Component {
public:
    double a = 0;

    void DoTest();
    void DoTest2();
};

}  // namespace Game::Test

}  // namespace gorvanth
