#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

/// Presses as the button bubble does: it counts its close button, and keeps the menu open while more are left.
void press(Ref<ObjectReal> object, const std::string& key) {
    object->buttonsBeforePush = object->buttons.size() + (object->buttons.contains("Done") ? 0 : 1);
    object->PressedButton(key);
}

class MachineSweepTest : public GameTest {
protected:
    /// Uses the machine up close and from afar with every button it offers, as the player standing beside it.
    void useEveryButton(Ref<Agent> player, Ref<ObjectReal> object) {
        for (const bool far : {false, true}) {
            if (!gc->objectRealList.contains(object) || object->destroyed()) {
                return;
            }
            player->interactionHelper->TriggerList.addOnce(object->objectSprite->go);
            if (far) {
                // A finished hack shows these.
                player->interactionHelper->interactingFar = true;
                object->interactingAgent = player;
                object->DetermineButtons();
            } else if (object->interactable()) {
                object->Interact(player);
            }
            const List<std::string> keys = object->buttons;
            for (const std::string& key : keys) {
                if (key == "Done" || key == "HackExplode") {
                    continue;
                }
                if (!object->interactingAgent) {
                    player->interactionHelper->interactingFar = far;
                    object->interactingAgent = player;
                }
                press(object, key);
                runFor(2.5s);
            }
            if (object->interactingAgent) {
                object->StopInteraction();
            }
            player->interactionHelper->interactingFar = false;
        }
    }

    void equip(Ref<Agent> player) {
        player->statusEffects->AddTrait("TechExpert");
        player->statusEffects->AddTrait("HackImmediate");
        give(player, "Wrench", 100);
        give(player, "Money", 1000);
    }
};

// clang-format off
constexpr const char* kMachineKinds[] = {
    "SecurityCam", "AlarmButton", "PoliceBox", "SwitchBasic", "PowerBox", "Computer", "SatelliteDish", "Television",
    "Turntables", "Speaker", "ATMMachine", "CapsuleMachine", "PawnShopMachine", "LoadoutMachine", "FreeItemMachine",
    "AmmoDispenser", "SlotMachine", "ArcadeGame", "CloneMachine", "Jukebox", "MovieScreen", "Refrigerator", "Barbecue",
    "Safe", "AugmentationBooth", "Transmogrifier", "Toilet", "Well", "Fountain", "Podium", "Altar",
};
// clang-format on

/// Each machine is used up close and from afar with every button it offers, then broken.
TEST_F(MachineSweepTest, EveryMachineOffersItsButtonsNearAndFarTakesThemAllAndBreaks) {
    const Ref<Agent> player = startInArena("Hacker");
    gc->levelType = "Tutorial";  // keeps the mission switch that no mission uses
    equip(player);
    // Eight to a row, in rows six tiles apart, all within the arena.
    constexpr int kPerRow = 8;
    int placed = 0;
    for (const char* kind : kMachineKinds) {
        const float east = static_cast<float>(-10 + 3 * (placed % kPerRow));
        const float north = static_cast<float>(-9 + 6 * (placed / kPerRow));
        ++placed;
        const Ref<ObjectReal> object = spawnObject(kind, at(east, north), "S");
        ASSERT_TRUE(object) << kind;
        place(player, at(east, north - 1));
        runFrames(3);
        useEveryButton(player, object);
        if (!gc->objectRealList.contains(object)) {
            continue;
        }
        object->DamagedObject(player, 200);
        runFor(0.5s);
        EXPECT_EQ(object->destroyed() || object->destroying, !object->cantBeDestroyed) << kind;
        expectGuards(0);
        object->DestroyMe(true);
        runFrames(2);
    }
}

/// The same on the machines that a real floor places, each where it stands.
TEST_F(MachineSweepTest, TheMachinesOfARealFloorTakeEveryButtonWhereTheyStand) {
    const Ref<Agent> player = startGame({.character = "Hacker", .seed = "ma1"});
    equip(player);
    List<std::string> used;
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> object = gc->objectRealList[index];
        const std::string kind = object ? object->objectName() : "";
        const bool machine = std::ranges::find(kMachineKinds, kind) != std::end(kMachineKinds);
        if (!machine || used.contains(kind)) {
            continue;
        }
        used.add(kind);
        place(player, object->tr->position().xy() + Vec2(0, -0.64f));
        runFrames(3);
        useEveryButton(player, object);
        expectGuards(0);
    }
    // Floor 1 of this city has at least its cameras, computers and cash machines.
    for (const char* kind : {"SecurityCam", "Computer", "ATMMachine"}) {
        EXPECT_TRUE(used.contains(kind)) << kind;
    }
}

/// The machines that stand against a wall: beside the north wall they move up to it, the ones with a light lose it
/// when they are broken, and one hit of their threshold destroys them where any number of smaller hits do not.
TEST_F(MachineSweepTest, TheWallMachinesStandAgainstTheWallGoDarkAndBreakOnlyInOneHeavyHit) {
    const Ref<Agent> player = startInArena("Soldier");
    const struct {
        const char* kind;
        int threshold;
        bool goesDark;
    } cases[] = {{"ChallengeSetter", 15, false}, {"Unlocker", 15, false},    {"Transmogrifier", 30, true},
                 {"ATMMachine", 30, true},       {"CloneMachine", 15, true}, {"AugmentationBooth", 30, true}};
    constexpr float kBelowNorthWall = 14;
    float east = -10;
    int lit = 0;
    for (const auto& [kind, threshold, goesDark] : cases) {
        const Vec2 tile = at(east, kBelowNorthWall);
        east += 3;
        const Ref<ObjectReal> object = spawnObject(kind, tile);
        ASSERT_TRUE(object) << kind;
        object->tr->setPositionXY(tile);
        object->ShiftTowardWalls("");
        EXPECT_NEAR(object->tr->position().y - tile.y, 0.36f, 1e-4f) << kind;
        if (goesDark) {
            ASSERT_TRUE(object->functional()) << kind;
            const Ref<LightReal> light = object->lightReal;
            object->MakeNonFunctional(player);
            EXPECT_FALSE(object->functional()) << kind;
            if (light) {
                EXPECT_FALSE(light->node()->activeSelf()) << kind;
                ++lit;
            }
        }
        EXPECT_EQ(object->damageThreshold(), threshold) << kind;
        object->DamagedObject(player, threshold - 1);
        object->DamagedObject(player, threshold - 1);
        runFrames(2);
        EXPECT_FALSE(object->destroying || object->destroyed()) << kind;
        object->DamagedObject(player, threshold);
        runFrames(2);
        EXPECT_TRUE(object->destroying || object->destroyed()) << kind;
    }
    EXPECT_GT(lit, 0);
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
