#include "engine/window/sdl_input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/ui/text/utf8.h"
#include "engine/window/screen.h"
#include "engine/window/x11_key_text.h"
#include "engine/window/x11_pointer.h"

namespace gorvanth::engine {
namespace {

/// SDL wants a duration; the game stops the motors itself.
constexpr Uint32 kRumbleMilliseconds = 60000;

/// Keys that follow each other both in SDL's numbering and in ours.
struct KeyRun {
    SDL_Scancode first;
    SDL_Scancode last;
    Key firstKey;
};

constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Alpha1},
    {SDL_SCANCODE_0, SDL_SCANCODE_0, Key::Alpha0},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Keypad1},
    {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
    {SDL_SCANCODE_RETURN, SDL_SCANCODE_BACKSLASH, Key::Return},
    {SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_CAPSLOCK, Key::Semicolon},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_UP, Key::Insert},
    {SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_KP_ENTER, Key::KeypadDivide},
    {SDL_SCANCODE_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RGUI, Key::LeftControl},
    {SDL_SCANCODE_AC_BACK, SDL_SCANCODE_AC_BACK, Key::Escape},
};

constexpr std::pair<SDL_GameControllerButton, PadControl> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadControl::A},
    {SDL_CONTROLLER_BUTTON_B, PadControl::B},
    {SDL_CONTROLLER_BUTTON_X, PadControl::X},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadControl::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, PadControl::Back},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadControl::LeftStickButton},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadControl::RightStickButton},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::DPadRight},
};

struct PadAxis {
    SDL_GameControllerAxis axis;
    PadControl control;
    float sign;
};

constexpr PadAxis kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadControl::LeftStickX, 1},
    {SDL_CONTROLLER_AXIS_LEFTY, PadControl::LeftStickY, -1},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadControl::RightStickX, 1},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadControl::RightStickY, -1},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadControl::LeftTrigger, 1},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadControl::RightTrigger, 1},
};

std::optional<Key> keyOf(SDL_Scancode code) {
    for (const KeyRun& run : kKeyRuns) {
        if (code >= run.first && code <= run.last) {
            return static_cast<Key>(static_cast<int>(run.firstKey) + code - run.first);
        }
    }
    return std::nullopt;
}

int mouseButtonOf(Uint8 button) {
    if (button == SDL_BUTTON_RIGHT) {
        return 1;
    }
    return button == SDL_BUTTON_MIDDLE ? 2 : button - 1;
}

void postFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // A trackpad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        Input::post(TouchEvent{finger.fingerId, phase, Vec2{finger.x, 1 - finger.y} * Screen::size()});
    }
}

std::string readClipboard() {
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
}

/// The letter that a key types on its own, in UTF-8: the sign that the window system's layout gave the press when it
/// told one, else as far as the key's code tells it: a letter with Shift or Caps Lock as a capital, any other sign
/// only without Shift. Nothing with Control, Alt or the system key.
std::string letterOf(const SDL_Keysym& key, std::optional<char32_t> layoutSign) {
    const Uint16 mods = key.mod;
    const SDL_Keycode code = key.sym;
    if ((mods & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return {};
    }
    if (layoutSign) {
        return encodeUtf8(std::u32string(1, *layoutSign));
    }
    if (code < SDLK_SPACE || code == SDLK_DELETE || (code & SDLK_SCANCODE_MASK) != 0 || code > 0x10FFFF) {
        return {};
    }
    const bool shift = (mods & KMOD_SHIFT) != 0;
    if (code >= SDLK_a && code <= SDLK_z) {
        const bool capital = shift != ((mods & KMOD_CAPS) != 0);
        return std::string(1, static_cast<char>(capital ? code - SDLK_a + 'A' : code));
    }
    if (shift) {
        return {};
    }
    return encodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
}

/// A report that a window moved or changed size.
bool placesWindow(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_RESIZED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

/// Whether a report that a window moved or changed size waits to be read, whatever stands before it.
bool windowPlacementWaits() {
    std::array<SDL_Event, 64> waiting{};
    const int count = SDL_PeepEvents(waiting.data(), static_cast<int>(waiting.size()), SDL_PEEKEVENT, SDL_WINDOWEVENT,
                                     SDL_WINDOWEVENT);
    return std::any_of(waiting.begin(), waiting.begin() + std::max(count, 0), placesWindow);
}

/// The pumps in which a still pointer's motions count as placements after a window moved or changed size.
constexpr int kPlacedPumps = 2;

}  // namespace

struct SdlInput::OpenPad {
    explicit OpenPad(SDL_GameController* opened) : controller(opened) {}
    OpenPad(const OpenPad&) = delete;
    ~OpenPad() { SDL_GameControllerClose(controller); }

    SDL_GameController* controller;
};

SdlInput::SdlInput(ScreenPointer screenPointer)
    : screenPointer_(screenPointer ? std::move(screenPointer) : ScreenPointer(x11PointerOnScreen)) {
    // Input makes the first finger the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logWarning("Pads cannot be used: {}", SDL_GetError());
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        Input::setSystemClipboard(readClipboard,
                                  [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    }
    // The window system's own message for each key press comes just before SDL's report of it, and tells what the
    // keyboard's layout types with the key, which SDL tells only while the system's text input is on.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

SdlInput::~SdlInput() {
    for (const auto& [id, pad] : pads_) {
        Input::post(PadDisconnectedEvent{id});
    }
    pads_.clear();
    Input::setSystemClipboard({}, {});
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlInput::pump(float pixelsPerPoint) {
    // The reports that wait are read first, so that a move of the mouse that they hold has moved the pointer on the
    // screen by the time it is asked where it is.
    SDL_PumpEvents();
    const std::optional<std::pair<int, int>> onScreen =
        pointerWindow_ != 0 ? screenPointer_(pointerWindow_) : std::nullopt;
    pointerStill_ = onScreen && onScreen == pointerOnScreen_;
    pointerOnScreen_ = onScreen;
    if (windowPlacementWaits()) {
        windowPlaced();
    }
    bool goOn = true;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        goOn = goOn && event.type != SDL_QUIT;
        translate(event, pixelsPerPoint);
    }
    placedPumps_ = std::max(placedPumps_ - 1, 0);
    return goOn;
}

void SdlInput::windowPlaced() {
    placedPumps_ = kPlacedPumps;
}

void SdlInput::translate(const SDL_Event& event, float pixelsPerPoint) {
    const auto moveMouse = [&](int x, int y, bool placed = false) {
        Input::post(MouseMoveEvent{.position = {x * pixelsPerPoint, Screen::height() - 1 - y * pixelsPerPoint},
                                   .placed = placed});
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = keyOf(event.key.keysym.scancode)) {
                Input::post(KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
            }
            // The system's text input is off until a field takes the keyboard, at the end of that frame; the keys
            // already waiting then would lose their letters.
            if (event.type == SDL_KEYDOWN && SDL_IsTextInputActive() == SDL_FALSE) {
                if (std::string text = letterOf(event.key.keysym, pressedSign_); !text.empty()) {
                    Input::post(TextEvent{.text = std::move(text), .fromKey = true});
                }
            }
            pressedSign_.reset();
            break;
        case SDL_SYSWMEVENT:
            // Any message but a key press's own leaves no sign for the next key.
            pressedSign_ = event.syswm.msg != nullptr ? x11KeyText(*event.syswm.msg) : std::nullopt;
            break;
        case SDL_TEXTINPUT:
            Input::post(TextEvent{event.text.text});
            break;
        case SDL_TEXTEDITING:
            Input::post(TextEvent{.text = event.edit.text, .composing = true});
            break;
        case SDL_MOUSEMOTION:
            // A report that the pointer has not moved comes when it enters the window or the window changes size
            // under it, and one with a distance when the window moves under it; the pointer's new place counts, but
            // no movement of the mouse.
            pointerWindow_ = event.motion.windowID;
            moveMouse(event.motion.x, event.motion.y,
                      (pointerStill_ && placedPumps_ > 0) || (event.motion.xrel == 0 && event.motion.yrel == 0));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            Input::post(MouseButtonEvent{mouseButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
            break;
        case SDL_MOUSEWHEEL:
            Input::post(MouseWheelEvent{static_cast<float>(event.wheel.y)});
            break;
        case SDL_FINGERDOWN:
            postFinger(event.tfinger, TouchPhase::Began);
            break;
        case SDL_FINGERMOTION:
            postFinger(event.tfinger, TouchPhase::Moved);
            break;
        case SDL_FINGERUP:
            postFinger(event.tfinger, TouchPhase::Ended);
            break;
        case SDL_WINDOWEVENT:
            if (placesWindow(event)) {
                windowPlaced();
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::post(FocusEvent{event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
            }
            break;
        default:
            translatePad(event);
    }
}

void SdlInput::translatePad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            openPad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            pads_.erase(event.cdevice.which);
            Input::post(PadDisconnectedEvent{event.cdevice.which});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            for (const auto& [button, control] : kPadButtons) {
                if (button == event.cbutton.button) {
                    Input::post(PadControlEvent{event.cbutton.which, control, event.cbutton.state != 0 ? 1.0f : 0.0f});
                }
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            for (const auto& [axis, control, sign] : kPadAxes) {
                if (axis == event.caxis.axis) {
                    Input::post(
                        PadControlEvent{event.caxis.which, control, sign * event.caxis.value / SDL_JOYSTICK_AXIS_MAX});
                }
            }
            break;
        default:
            break;
    }
}

void SdlInput::openPad(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        logWarning("A pad cannot be opened: {}", SDL_GetError());
        return;
    }
    const auto pad = std::make_shared<OpenPad>(controller);
    PadConnectedEvent connected{.padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))};
    if (!pads_.emplace(connected.padId, pad).second) {
        return;
    }
    if (const char* name = SDL_GameControllerName(controller)) {
        connected.name = name;
    }
    if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
        connected.setMotors = [weak = std::weak_ptr(pad)](float left, float right) {
            if (const auto open = weak.lock()) {
                SDL_GameControllerRumble(open->controller, static_cast<Uint16>(toInt(left * UINT16_MAX)),
                                         static_cast<Uint16>(toInt(right * UINT16_MAX)), kRumbleMilliseconds);
            }
        };
    }
    Input::post(std::move(connected));
}

}  // namespace gorvanth::engine
