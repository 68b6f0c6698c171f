// The lighting effects: which events may change the lights, and the flash, the blink and the steady colours.
#include "platform/alien_fx.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "platform/lighting_device.h"

namespace gorvanth {
namespace {

/// Real seconds of each step of a flash or of the blink.
constexpr float kStep = 0.05F;
constexpr int kBlinkSteps = 10;

struct NamedColor {
    std::string_view name;
    std::uint32_t color;
};

// "Normal" is blue at 127 of 255. "Off" has a zero top byte but keeps its colour bytes, so it is
// not the same value as kDark.
constexpr NamedColor kColors[] = {
    {"Normal", 0xFF00007F}, {"Red", 0xFFFF0000},   {"Green", 0xFF00FF00}, {"Blue", 0xFF0000FF},
    {"Yellow", 0xFF7F8000}, {"White", 0xFFFFFFFF}, {"Off", 0x00BF00FF},
};
// Both flash colours are pure blue, 224 and 192 of 255, and so stand out against the 127 of
// "Normal".
constexpr std::uint32_t kPulseHigh = 0xFF0000E0;
constexpr std::uint32_t kPulse = 0xFF0000C0;
constexpr std::uint32_t kDark = 0x00000000;

}  // namespace

void AlienFX::onStart() {
    if (gc->consoleVersion) {
        return;
    }
    InitializeAlienFX();
    ReturnToNormal();
}

// The flag is set only on success, so a failed start can be tried again, and until then
// CanDoEffect refuses the effects.
void AlienFX::InitializeAlienFX() {
    if (initializedAlienFX) {
        return;
    }
    LightingDevice& device = LightingDevice::current();
    if (device.initialize() == kLightingSuccess) {
        initializedAlienFX = true;
        device.reset();
    }
}

void AlienFX::ReleaseAlienFX() {
    if (initializedAlienFX) {
        LightingDevice::current().release();
    }
}

void AlienFX::ReturnToNormal() {
    if (initializedAlienFX) {
        ChangeColor("Normal");
    }
}

// An empty agent passes the first test: level-up and death name no agent and depend on the setting
// and the device alone.
bool AlienFX::CanDoEffect(Ref<Agent> agent) const {
    return (!agent || agent->isPlayer == 1) && gc->sessionDataBig->alienFXEnabled && initializedAlienFX;
}

// "Pulse" is resolved before the table because it depends on lightSetting. A name found nowhere
// gives kDark.
std::uint32_t AlienFX::ColorOf(std::string_view colorName) const {
    if (colorName == "Pulse") {
        return lightSetting == "High" ? kPulseHigh : kPulse;
    }
    for (const NamedColor& named : kColors) {
        if (named.name == colorName) {
            return named.color;
        }
    }
    return kDark;
}

// The colour is set first and then sent with update().
void AlienFX::ChangeColor(std::string_view colorName) {
    LightingDevice& device = LightingDevice::current();
    device.light(kAllLights, ColorOf(colorName));
    device.update();
}

// A flash that comes during the level-up blink is dropped and not made up for later.
void AlienFX::flashFor(Ref<Agent> agent) {
    if (CanDoEffect(agent) && !importantEffect) {
        start(Flash(), "Flash");
    }
}

void AlienFX::PlayerHurt(Ref<Agent> agent) {
    flashFor(agent);
}

void AlienFX::GainHealth(Ref<Agent> agent) {
    flashFor(agent);
}

void AlienFX::PlayerHitEnemy(Ref<Agent> agent) {
    flashFor(agent);
}

void AlienFX::BlockAttack(Ref<Agent> agent) {
    flashFor(agent);
}

void AlienFX::HitObject(Ref<Agent> agent) {
    flashFor(agent);
}

void AlienFX::FireGun(Ref<Agent> agent) {
    flashFor(agent);
}

void AlienFX::ExplosionHit(Ref<Agent> agent) {
    flashFor(agent);
}

void AlienFX::GainLevel() {
    if (CanDoEffect({})) {
        start(LevelUpBlink(), "LevelUpBlink");
    }
}

void AlienFX::Death() {
    if (CanDoEffect({})) {
        ChangeColor("Red");
    }
}

Routine AlienFX::Flash() {
    ChangeColor("Pulse");
    co_await engine::realSeconds(kStep);
    ChangeColor("Normal");
}

// Even steps are yellow and odd ones off, so the tenth, step 9, is off. Nine waits between the
// steps and one after them make 10 x 0.05 = 0.5 seconds, during which importantEffect keeps new
// flashes out.
Routine AlienFX::LevelUpBlink() {
    importantEffect = true;
    for (int step = 0; step < kBlinkSteps; ++step) {
        if (step > 0) {
            co_await engine::realSeconds(kStep);
        }
        ChangeColor(step % 2 == 0 ? "Yellow" : "Off");
    }
    co_await engine::realSeconds(kStep);
    importantEffect = false;
}

}  // namespace gorvanth
