#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A loudspeaker of the turntables of its chunk. It shows music notes while the club plays, and the last one to go
/// ends the dancing.
class Speaker : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void SpeakerPlay();
    void TurnOffMusicNotes();
    Routine StartSpeakerPlayLate();
    void CheckMusicOff();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
};

}  // namespace gorvanth
