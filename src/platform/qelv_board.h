// The main menu's announcement board button, with its unread badge and its opening once per app version, and the
// share panel whose buttons lead to the game's pages and the policy pages.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class Qelv_Board : public Component {
public:
    /// The unread badge.
    Ref<Node> imageContent;
    RoutineHandle _tryOpenBillboardCoroutine;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    /// The button's click.
    void OnClick();
    void RefreshReadState();
    void OpenBillboard();
    Routine TryOpenBillboardCoroutine();

private:
    bool shown() const;
};

class ShareFunc : public Component {
public:
    Ref<Node> GL;
    Ref<Node> FM;
    Ref<Node> QQ;

    void onStart() override;

    void OpenPrivacy();
    void OpenUserAgreement();
    void OpenThirdPart();
    void OpenGongLue();
    void JoinQQGroup();
    void OpenComment();
    void OpenAppointment();
    void OpenForum();
    /// Whether the phone can launch that app; this build has no package manager to ask.
    static bool IsInstallApp(std::string packageName);
};

}  // namespace gorvanth
