#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// An invisible source of a chunk's background sound.
class AmbientObject : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    Routine WaitForAmbientAudio();

    const std::string& ambientAudioForObject() const;
    void setAmbientAudioForObject(std::string value);
};

}  // namespace gorvanth
