#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A street manhole. Its cover comes off once, for good, and leaves a hole down to the sewers.
class Manhole : public ObjectReal {
public:
    void RevertAllVars() override;
    void onCreate() override;
    void RecycleAwake() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void onStart() override;
    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    /// Takes the cover off; a second call does nothing.
    void HoleAppear();
    Routine HoleAppearAfterLoad();
    Routine SetLightingLater();

    // Replicated state
    bool opened() const;
    void setOpened(bool value);
    /// Shown as a plain hole, in a war zone.
    bool normalHole() const;
    void setNormalHole(bool value);

    Ref<Hole> hole;
};

}  // namespace gorvanth
