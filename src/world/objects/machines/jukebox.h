#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A jukebox that plays for 15 seconds. Paid for, its music draws people every second; hacked, it plays music so bad
/// that the room's people complain and keep away.
class Jukebox : public ObjectReal {
public:
    static constexpr int kPlayPrice = 15;   ///< fixed, whatever the floor
    static constexpr float kPlayTime = 15;  ///< seconds

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void JukeboxPlay(bool isHacked);
    void HackJukebox();
    void PlayMusicClient();
    void StopMusicClient();
    Routine PlayTimer();
    Routine MakeNoises();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    bool jukeboxPlaying() const;  ///< replicated
    void setJukeboxPlaying(bool value);

    Ref<Danger> jukeboxDanger;  ///< while a hacked play runs
};

}  // namespace gorvanth
