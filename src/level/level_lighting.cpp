// The level's two colours: the ambient tint of everything lit, and the overlay that sets how dark it is between lamps.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/render/light.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

struct ThemeColors {
    Color ambient;
    Array<Color, 3> overlay;  ///< by floor of the district
};

constexpr Color rgb(int r, int g, int b) {
    return Color::bytes(r, g, b);
}

// The row index is the theme number, so the rows must keep the order of the LevelTheme values.
constexpr Array<ThemeColors, 6> kThemeColors = {{
    {rgb(255, 240, 255), {{rgb(45, 42, 45), rgb(31, 28, 54), rgb(77, 45, 74)}}},
    {rgb(255, 240, 250), {{rgb(66, 50, 59), rgb(60, 31, 77), rgb(79, 23, 55)}}},
    {rgb(240, 240, 255), {{rgb(50, 45, 83), rgb(15, 42, 99), rgb(86, 40, 90)}}},
    {rgb(255, 240, 255), {{rgb(45, 42, 45), rgb(35, 33, 54), rgb(62, 23, 47)}}},
    {rgb(255, 240, 255), {{rgb(45, 42, 45), rgb(31, 28, 54), rgb(49, 23, 62)}}},
    {rgb(255, 240, 255), {{rgb(62, 59, 24), rgb(62, 59, 24), rgb(62, 59, 24)}}},
}};
// Used when levelTheme is outside the table, such as None, which is -1.
constexpr ThemeColors kPlainColors = {Color::white(), {{rgb(45, 45, 45), rgb(45, 45, 45), rgb(45, 45, 45)}}};

constexpr float kVeskVisionOverlayAlpha = 0.5F;
constexpr float kFadeSnap = 0.01F;
// Passed in all four channels, this asks SetNewLightingAmbient for the remembered overlay, so 99,
// 99, 99, 99 cannot be set as a colour.
constexpr int kOwnOverlay = 99;

bool lightingOff() {
    return gc->lightingType == "None";
}

bool nearlyEqual(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= kFadeSnap;
}

// The names cross over: the "renderer" colour holds the ambient tint and the "ambient" colour
// holds the overlay. These are the values that later restores go back to.
void rememberColors(LoadLevel& level) {
    level.originalLightingRendererColor = Lighting::ambient;
    level.originalLightingAmbientColor = Lighting::overlay;
}

}  // namespace

void LoadLevel::SetNormalLighting() {
    if (lightingOff()) {
        Lighting::ambient = Color::white();
    } else {
        const bool knownTheme = gc->levelTheme >= 0 && gc->levelTheme < kThemeColors.size();
        const ThemeColors& colors = knownTheme ? kThemeColors[gc->levelTheme] : kPlainColors;
        const int floor = DistrictFloor::of(gc->sessionDataBig->curLevel, quickGame).floor;
        Lighting::ambient = gc->levelFeeling == "HarmAtIntervals" ? Color::white() : colors.ambient;
        // Floor 5 of a normal run is the second of its district and takes entry 1. Outside the
        // districts floor is -1, and the clamp turns that into entry 0.
        Lighting::overlay = colors.overlay[std::max(floor, 0)];
        // The routine waits a frame before it touches anything, so the normal colours are
        // remembered below before the overlay can change.
        start(SetVeskVisionLighting());
    }
    rememberColors(*this);
}

/// A client learns the challenges from the server, so it waits for the end of the load.
Routine LoadLevel::SetVeskVisionLighting() {
    co_await nextFrame();
    co_await until([] { return gc->loadComplete || (gc->serverPlayer && gc->hasChallenge("VeskVision")); });
    if (!gc->hasChallenge("VeskVision") || gc->lightingType != "Full") {
        co_return;
    }

    // In the home base the player's light is switched off and the overlay keeps its normal alpha.
    const bool limitedVision = gc->levelType != "HomeBase";
    for (const auto player : gc->playerAgentList) {
        if (player->localPlayer) {
            player->veskLight->node()->setActive(limitedVision);
        }
    }
    if (limitedVision) {
        Lighting::overlay.a = kVeskVisionOverlayAlpha;
        // Remembered again so that a later restore brings back the overlay with this alpha, not
        // the one from SetNormalLighting.
        rememberColors(*this);
    }
}

void LoadLevel::SetNewLightingRenderer(float r, float g, float b, float a, float lerpTime) {
    // Only r is tested: -1 there means the remembered tint, and the other channels are then
    // ignored.
    const Color target = r == -1 ? originalLightingRendererColor : Color{r, g, b, a};
    if (!lightingOff()) {
        start(SetNewLightingRenderer2(target.r, target.g, target.b, target.a, lerpTime));
    }
}

/// A fade that is already running takes the new target and keeps its own pace.
Routine LoadLevel::SetNewLightingRenderer2(float r, float g, float b, float a, float lerpTime) {
    // Stored before the check, because a running loop reads this field again at every step.
    newLightingRendererColor = {r, g, b, a};
    if (settingNewLightingRenderer) {
        co_return;
    }
    settingNewLightingRenderer = true;
    while (Lighting::ambient != newLightingRendererColor) {
        // lerpTime is the share of the remaining gap closed per fixed step, not a duration. At 0.5
        // a gap of 0.06 shrinks to 0.03, 0.015 and 0.0075, where the snap below sets the exact
        // target and lets the loop end.
        Lighting::ambient = lerp(Lighting::ambient, newLightingRendererColor, lerpTime);
        if (nearlyEqual(Lighting::ambient, newLightingRendererColor)) {
            Lighting::ambient = newLightingRendererColor;
        }
        co_await fixedStep();
    }
    settingNewLightingRenderer = false;
}

void LoadLevel::SetNewLightingAmbient(int r, int g, int b, int a) {
    if (lightingOff()) {
        return;
    }
    const bool restore = r == kOwnOverlay && g == kOwnOverlay && b == kOwnOverlay && a == kOwnOverlay;
    Lighting::overlay = restore ? originalLightingAmbientColor : Color::bytes(r, g, b, a);
}

Routine LoadLevel::ColorCorrectAgent(Ref<Agent> newAgent) {
    co_await seconds(0.1F);
    // The agent may be gone after the wait, so it is checked again.
    if (newAgent) {
        newAgent->objectSprite->SetRenderer("Off");
    }
}

}  // namespace gorvanth
