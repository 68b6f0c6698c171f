#include "menus/lists/challenge_setter.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<ChallengeSetter> kChallengeSetter("ChallengeSetter", {.animator = true});

constexpr int kDamageThreshold = 15;

}  // namespace

void ChallengeSetter::onCreate() {
    ObjectReal::onCreate();
    shiftTowardWalls = true;
    faceAwayFromWalls = true;
    fourDirection = true;
    shiftAmountEW = 0.2f;
    shiftAmountN = 0.36f;
    setDamageThreshold(kDamageThreshold);
}

void ChallengeSetter::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
}

void ChallengeSetter::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowScrollingMenu("Challenges");
}

void ChallengeSetter::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
    }
}

}  // namespace gorvanth
