// What the guide does when the player strays from the lesson: a warning, something given back where the lesson
// cannot go on without it, the player or a stray item put back behind the lasers' line, and the lesson shown again.
// A warning remembers the step it saw; it is dropped if the lesson moves on before it is said, and the lesson is
// not shown again if it moved on while the warning was said.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/physics/rigid_body.h"
#include "hud/main_gui.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "tutorial/scene_script.h"
#include "tutorial/tutorial.h"
#include "world/objects/hazards/laser.h"
#include "world/objects/hazards/laser_emitter.h"

namespace gorvanth {

namespace {

/// Where the lasers' lesson puts back whoever crosses its line.
constexpr Vec2 kLaserReturn{47.4F, 61.7F};
constexpr float kReturnCameraCatchUp = 0.3F;
/// Below this the player has felt the lasers, and needs no telling that they did not hurt.
constexpr float kLaserHurtHealth = 70;

bool laserLessonStep(std::string_view step) {
    return oneOf(step, {"QuickHealth", "ThrowItemAtTarget"});
}

List<Ref<Laser>> lasers() {
    List<Ref<Laser>> found;
    for (int i = 0; i < gc->objectRealList.size(); ++i) {
        const Ref<ObjectReal> object = gc->objectRealList[i];
        if (object && object->objectName() == "Laser") {
            if (const Ref<Laser> laser = object.as<Laser>()) {
                found.add(laser);
            }
        }
    }
    return found;
}

void spawnEffectAt(Vec3 place) {
    gc->spawnerMain->SpawnParticleEffect("Spawn", place, 0);
}

}  // namespace

// The warning family

Routine Tutorial::Warn(std::string line, float firstWait, float afterLine) {
    const std::string tempTutorialPart = tutorialPart;
    co_await seconds(firstWait);
    if (tutorialPart != tempTutorialPart) {
        co_return;
    }
    showLesson(std::move(line));
    co_await seconds(afterLine);
    if (tutorialPart == tempTutorialPart) {
        StartCurrentPart();
    }
}

Routine Tutorial::TutorialRockedResistanceLeader() {
    rockedResistanceLeaderAlready = true;
    co_await Warn(dialogueText("Tut_RockedResistanceLeader"), 0.2F, 2);
}

Routine Tutorial::TutorialBananaPeeledResistanceLeader() {
    bananaPeeledResistanceLeaderAlready = true;
    co_await Warn(dialogueText("Tut_BananaPeeledResistanceLeader"), 0.2F, 2);
}

Routine Tutorial::TutorialTranquilizedResistanceLeader() {
    tranquilizedResistanceLeaderAlready = true;
    co_await Warn(dialogueText("Tut_TranquilizedResistanceLeader"), 0.6F, 2);
}

Routine Tutorial::TutorialSteppedNearLaser() {
    steppedNearLaser = true;
    steppedNearLaserAlready = true;
    co_await Warn(dialogueText("Tut_SteppedNearLaser"), 0.6F, 2);
}

Routine Tutorial::TutorialOutOfMelee() {
    co_await Warn("Broke melee!", 0.6F, 2);
}

Routine Tutorial::TutorialOutOfMeds() {
    co_await Warn("Out of meds!", 0.6F, 2);
}

Routine Tutorial::TutorialOutOfWallBypassers() {
    const std::string tempTutorialPart = tutorialPart;
    co_await seconds(0.6F);
    if (tutorialPart != tempTutorialPart) {
        co_return;
    }
    showLesson(dialogueText("Tut_OutOfWallBypassers"));
    co_await seconds(1);
    SpawnTutorialItem("WallBypasser", 1);
    co_await seconds(1);
    if (tutorialPart == tempTutorialPart) {
        StartCurrentPart();
    }
}

// The bypasser stays in the bag, so the player is told what went wrong rather than given another.
Routine Tutorial::TutorialWallBypasserBlocked() {
    co_await Warn(dialogueText("Tut_WallBypasserBlocked"), 0.3F, 3);
}

Routine Tutorial::TutorialBlewUpTV() {
    co_await seconds(0.6F);
    showLesson(dialogueText("Tut_BlewUpTV"));
    co_await seconds(2);
    tutorialPart = "OpenQuestSheet";
    if (agent && agent->tr->position().x <= 45) {
        showedOpenQuestSheetDialogue = false;
    }
    StartCurrentPart();
}

// Deaths of the cast

Routine Tutorial::TutorialKilledShopkeeper() {
    killedShopkeeper = true;
    KilledShopkeeperCinematic();
    co_await seconds(0.1F);
}

Routine Tutorial::TutorialKilledBouncer() {
    co_await nextFrame();
    TranquilizeTarget(beatUpAgent);
}

// The lasers

bool Tutorial::everyLaserIntact() const {
    for (const Ref<Laser> laser : lasers()) {
        if (laser->destroyed() || laser->destroying) {
            return false;
        }
    }
    return true;
}

void Tutorial::tripEveryLaser() {
    for (const Ref<Laser> laser : lasers()) {
        if (!laser->destroyed() && laser->laserEmitter) {
            laser->laserEmitter->TripLaser(agent, false);
        }
    }
}

Routine Tutorial::GiveUpOnLasers(std::string line, std::string lessonStep, bool mindHealth) {
    std::string tempTutorialPart = tutorialPart;
    co_await seconds(1);
    if (tutorialPart != tempTutorialPart || !everyLaserIntact()) {
        co_return;
    }
    if (mindHealth && agent && agent->health < kLaserHurtHealth) {
        co_return;
    }
    showLesson(std::move(line));
    if (tempTutorialPart == lessonStep) {
        tempTutorialPart = "UseSpecialAbility";
        tutorialPart = "UseSpecialAbility";
        tripEveryLaser();
    }
    co_await seconds(4);
    if (tutorialPart == tempTutorialPart) {
        StartCurrentPart();
    }
}

Routine Tutorial::TutorialDroppedRocks() {
    co_await GiveUpOnLasers(dialogueText("Tut_DroppedRocks"), "ThrowItemAtTarget", false);
}

Routine Tutorial::TutorialDidntTakeLaserDamage() {
    co_await GiveUpOnLasers(dialogueText("Tut_DidntTakeLaserDamage"), "LoseHealth", true);
}

void Tutorial::SteppedNearLaser() {
    if (!laserLessonStep(tutorialPart) || !agent) {
        return;
    }
    spawnEffectAt(agent->tr->position());
    agent->Teleport(Vec3(kLaserReturn, agent->tr->position().z), false, true);
    if (agent->agentCamera) {
        agent->agentCamera->fastLerpTime = kReturnCameraCatchUp;
    }
    spawnEffectAt(agent->tr->position());
    gc->audioHandler->Play(agent, "Spawn");
    if (!steppedNearLaserAlready) {
        run(TutorialSteppedNearLaser(), "TutorialSteppedNearLaser");
    }
}

void Tutorial::ItemNearLaser(Ref<Item> myItem) {
    if (!laserLessonStep(tutorialPart) || pickedUpRocks || !myItem || !agent) {
        return;
    }
    spawnEffectAt(myItem->tr->position());
    myItem->tr->setPosition(Vec3(kLaserReturn, agent->tr->position().z));
    spawnEffectAt(myItem->tr->position());
    gc->audioHandler->Play(agent, "Spawn");
    if (myItem->rb) {
        myItem->rb->setVelocity({});
    }
}

}  // namespace gorvanth
