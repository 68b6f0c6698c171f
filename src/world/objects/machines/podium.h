#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The podium at which the new mayor's speech ends the game. Whoever wears or carries the mayor's hat may speak there;
/// damage never destroys it.
class Podium : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    /// Whether the agent may make the speech: it has the hat, or a debug flag is on.
    static bool MaySpeak(const Agent& agent);
    void MakeSpeech(Ref<Agent> speechAgent);

    Ref<Node> cameraFocus;
};

}  // namespace gorvanth
