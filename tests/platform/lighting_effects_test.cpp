// The lights of the player's machine, through the recording stand-in of the lighting library.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "platform/alien_fx.h"
#include "platform/lighting_device.h"
#include "progression/skill_points.h"
#include "support/game_test.h"
#include "weapons/gun.h"

namespace gorvanth {
namespace {

constexpr std::uint32_t kNormal = 0xFF00007F;
constexpr std::uint32_t kPulseHigh = 0xFF0000E0;
constexpr std::uint32_t kYellow = 0xFF7F8000;
// Not zero: the top byte is 00 but the colour bytes are set, so a comparison with 0 would not
// recognise it.
constexpr std::uint32_t kOff = 0x00BF00FF;
constexpr std::uint32_t kRed = 0xFFFF0000;

class LightingEffectsTest : public GameTest {
protected:
    /// The stand-in, switched on as the options would once the game is up.
    RecordingLightingDevice& lightsOn(int initializeResult = kLightingSuccess) {
        // install takes over the device and leaves this pointer empty, so the reference is taken
        // before the move. It holds as long as the installed device lives.
        auto device = std::make_unique<RecordingLightingDevice>(initializeResult);
        RecordingLightingDevice& kept = *device;
        LightingDevice::install(std::move(device));
        // The option goes on before InitializeAlienFX, which is called by hand because the game is
        // already up by now.
        gc->sessionDataBig->alienFXEnabled = true;
        gc->alienFX->InitializeAlienFX();
        return kept;
    }
    // A count remembered before an event, passed as from, leaves out the colours shown earlier.
    static List<std::uint32_t> colors(const RecordingLightingDevice& device, int from = 0) {
        List<std::uint32_t> shown;
        for (int index = from; index < device.shown.size(); ++index) {
            shown.add(device.shown[index].color);
        }
        return shown;
    }
    static void shoot(const Ref<Agent>& agent) {
        // With the inventory emptied the pistol is the one weapon at hand, and a cooldown of 0
        // keeps an earlier shot from holding this one back.
        agent->inventory->DestroyAllItems();
        const Shared<InvItem> pistol = give(agent, "Pistol", 10);
        agent->inventory->EquipWeapon(pistol, false);
        agent->weaponCooldown = 0;
        agent->gun->Shoot(false, false, false);
    }
};

TEST_F(LightingEffectsTest, PlayerOnesShotFlashesForATwentiethOfASecondAndPlayerTwosDoesNothing) {
    const Ref<Agent> player = startInArena("Soldier", {.players = 2});
    RecordingLightingDevice& lights = lightsOn();
    ASSERT_TRUE(gc->alienFX->initializedAlienFX);
    runFrames(2);
    // Taken after two frames, so colours from the start of the lights are not counted as the
    // shot's.
    int seen = lights.shown.size();
    shoot(player);
    runFor(0.2s);
    ASSERT_EQ(colors(lights, seen), (List<std::uint32_t>{kPulseHigh, kNormal}));
    EXPECT_NEAR(lights.shown[seen + 1].realTime - lights.shown[seen].realTime, 0.05F, 0.02F);

    seen = lights.shown.size();
    shoot(gc->playerAgent2);
    runFor(0.2s);
    EXPECT_EQ(lights.shown.size(), seen) << "only player 1's events reach the lights";

    // The flash is brighter only with the high setting.
    gc->alienFX->lightSetting = "Low";
    // The blue byte falls from E0, 224, to C0, 192. A name without a colour, such as Purple, gives
    // 0.
    EXPECT_EQ(gc->alienFX->ColorOf("Pulse"), 0xFF0000C0U);
    EXPECT_EQ(gc->alienFX->ColorOf("Purple"), 0U);
}

TEST_F(LightingEffectsTest, ALevelUpBlinksYellowAndOffFiveTimesInHalfASecondAndAFlashMeanwhileIsSkipped) {
    const Ref<Agent> player = startInArena("Soldier");
    RecordingLightingDevice& lights = lightsOn();
    runFrames(2);
    const int seen = lights.shown.size();
    player->skillPoints->GainLevel("", 0, Color(1, 1, 1), false);
    runFor(0.1s);
    // importantEffect stays set for the length of the blink, and PlayerHurt is dropped meanwhile
    // instead of being queued.
    EXPECT_TRUE(gc->alienFX->importantEffect);
    gc->alienFX->PlayerHurt(player);
    runFor(1s);
    EXPECT_FALSE(gc->alienFX->importantEffect);
    // The whole list is compared, so it also shows that the blink ends on kOff with no kNormal
    // after it.
    const List<std::uint32_t> blink = {kYellow, kOff, kYellow, kOff, kYellow, kOff, kYellow, kOff, kYellow, kOff};
    ASSERT_EQ(colors(lights, seen), blink) << "the flash during the blink is skipped";
    // Ten colours have nine gaps of 0.05 s, so the last comes 0.45 s after the first; its own 0.05
    // s completes the half second.
    EXPECT_NEAR(lights.shown[lights.shown.size() - 1].realTime - lights.shown[seen].realTime, 0.45F, 0.03F);

    // Death shows its red within the call, before another frame runs, and does not block later
    // flashes as the blink does.
    gc->alienFX->Death();
    EXPECT_EQ(lights.shown[lights.shown.size() - 1].color, kRed);
    gc->alienFX->PlayerHurt(player);
    runFor(0.2s);
    EXPECT_EQ(lights.shown[lights.shown.size() - 1].color, kNormal) << "a flash after death brings the calm blue back";
}

TEST_F(LightingEffectsTest, WithoutTheLibraryOrWithTheOptionOffNothingChanges) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    EXPECT_FALSE(gc->alienFX->initializedAlienFX) << "no lighting library is installed";
    // Any result other than kLightingSuccess, here 5, leaves the lights uninitialized. The device
    // is asked once, and as it never started, it gets no colours and no release.
    RecordingLightingDevice& failing = lightsOn(5);
    EXPECT_EQ(failing.initializeCalls, 1);
    EXPECT_FALSE(gc->alienFX->initializedAlienFX);
    gc->alienFX->Death();
    gc->alienFX->ReleaseAlienFX();
    EXPECT_TRUE(failing.shown.empty());
    EXPECT_EQ(failing.releaseCalls, 0);

    RecordingLightingDevice& lights = lightsOn();
    ASSERT_TRUE(gc->alienFX->initializedAlienFX) << "switching the option on tries again";
    // Switched off while initializedAlienFX is still true, so it is the option, not a failed
    // start, that silences the events.
    gc->sessionDataBig->alienFXEnabled = false;
    gc->alienFX->PlayerHitEnemy(player);
    gc->alienFX->GainLevel();
    gc->alienFX->Death();
    runFor(0.5s);
    EXPECT_TRUE(lights.shown.empty());
}

}  // namespace
}  // namespace gorvanth
