/*
 * Sends input events in at one end and reads keys, touches, pads and player actions at the other.
 * Most tests post engine events directly through frameWith; the later ones push SDL events, which
 * SdlInput's pump turns into engine events. In both cases nothing can be read until a frame has
 * run, so the order is post or pump, then runFrames, then look. The bindings between elements and
 * actions come from the maps that the fixture gives every player.
 */
#include <utility>

#include <SDL.h>

#include "engine/input/input_player.h"
#include "engine/window/screen.h"
#include "engine/window/sdl_input.h"
#include "engine/window/x11_key_text.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Does nothing itself; it is the component that a callback is registered for.
class Bystander : public Component {};

class InputTest : public EngineTest {
protected:
    InputTest() {
        for (int index = 0; index < InputMapper::kPlayerCount; ++index) {
            // Every player has the same bindings, so the tests tell players apart by the devices
            // they hold. The true at the end of the "A" binding turns its direction, giving -1 on
            // MoveX. The Negative range lets the lower half of a stick act as a button.
            InputMapper::player(index).setDefaultMaps({
                {.type = ControllerType::Keyboard,
                 .category = "Keyboard",
                 .bindings = {{"Interact", "E"}, {"MoveX", "D"}, {"MoveX", "A", AxisRange::Full, true}}},
                {.type = ControllerType::Mouse, .bindings = {{"Next", "Mouse Wheel Down"}}},
                {.type = ControllerType::Joystick,
                 .category = "Gamepad",
                 .bindings = {{"Interact", "A"},
                              {"MoveY", "Left Stick Y"},
                              {"Down", "Left Stick Y", AxisRange::Negative}}},
                {.type = ControllerType::Custom, .bindings = {{"Attack", "BtnAttack"}, {"AimX", "RightStickX"}}},
            });
        }
    }

    // Posts all events before the frame, so they arrive together in one.
    void frameWith(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            Input::post(event);
        }
        runFrames(1);
    }

    InputPlayer& first = InputMapper::player(0);
    InputPlayer& second = InputMapper::player(1);
};

TEST_F(InputTest, ATapWithinOneFrameGoesDownThenUp) {
    // The press and the release are posted together, yet a reader that looks once a frame must see
    // both. The release is held back to the next frame, and until then the button counts as held.
    frameWith({KeyEvent{Key::E}, KeyEvent{Key::E, false}});
    EXPECT_TRUE(Input::keyDown(Key::E) && Input::anyKeyDown());
    EXPECT_TRUE(first.buttonDown("Interact") && first.buttonHeld("Interact"));
    EXPECT_FALSE(second.buttonHeld("Interact")) << "only the first player has the keyboard";
    runFrames(1);
    EXPECT_TRUE(first.buttonUp("Interact") && !first.buttonHeld("Interact"));
    runFrames(1);
    EXPECT_FALSE(first.buttonUp("Interact"));
}

TEST_F(InputTest, KeysDriveAxesUntilTheMapIsOffOrTheFocusIsLost) {
    frameWith({KeyEvent{Key::A}, KeyEvent{Key::Escape}});
    // A drives the player's own axis through its map and the general axis without one, and Escape
    // is the general Menu button.
    EXPECT_EQ(first.axis("MoveX"), -1);
    EXPECT_EQ(Input::axis("Horizontal"), -1);
    EXPECT_TRUE(Input::buttonDown("Menu"));
    // Key A is never released, so the axis falls to 0 only because the map is off.
    first.setMapsEnabled(false, ControllerType::Keyboard, "Keyboard");
    // The second true marks a repeat sent by a held key: it counts for typing but is no new press.
    frameWith({KeyEvent{Key::A, true, true}});
    EXPECT_EQ(first.axis("MoveX"), 0);
    EXPECT_TRUE(Input::keyTyped(Key::A) && !Input::keyDown(Key::A));

    bool focused = true;
    Input::onFocusChange(Node::create("Owner")->add<Bystander>(), [&](bool now) { focused = now; });
    // No release arrives once the window has lost the keyboard, so losing the focus must let go of
    // A by itself.
    frameWith({FocusEvent{false}});
    EXPECT_FALSE(focused);
    EXPECT_TRUE(Input::keyUp(Key::A));
}

TEST_F(InputTest, EveryNotchOfTheWheelIsAPress) {
    // The notches come in frames next to each other. Each must be a fresh press although the frame
    // before also had one, and since a wheel sends no release, the button is up as soon as a frame
    // brings no notch.
    for (int notch = 0; notch < 2; ++notch) {
        frameWith({MouseWheelEvent{-1}});
        EXPECT_TRUE(first.buttonDown("Next"));
    }
    runFrames(1);
    EXPECT_FALSE(first.buttonHeld("Next"));
}

TEST_F(InputTest, FingersKeepTheirNumbersAndTheFirstOneIsTheMouse) {
    // The system's numbers 70 and 80 become fingers 0 and 1 in order of arrival, and the mouse
    // follows finger 0.
    frameWith({TouchEvent{70, TouchPhase::Began, {10, 10}}, TouchEvent{80, TouchPhase::Began, {90, 90}}});
    EXPECT_TRUE(Input::mouseDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));
    frameWith({TouchEvent{70, TouchPhase::Ended, {10, 10}}, TouchEvent{80, TouchPhase::Moved, {95, 90}}});
    // A lifted finger stays in the list for the frame in which it ended, so its end can be seen.
    ASSERT_EQ(Input::touches().size(), 2U);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches()[1].delta, Vec2(5, 0));
    EXPECT_TRUE(Input::mouseUp(0));
    runFrames(1);
    ASSERT_EQ(Input::touches().size(), 1U);
    // The finger left over moves to the front of the list but keeps its number 1, so callers must
    // go by fingerId and not by index.
    EXPECT_EQ(Input::touches()[0].fingerId, 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(InputTest, TheMouseIsAFingerOnlyWhenAskedTo) {
    frameWith({MouseButtonEvent{0}});
    EXPECT_TRUE(Input::touches().empty());
    // The button is let go before the setting changes, so the press made without it does not carry
    // over.
    frameWith({MouseButtonEvent{0, false}});
    Input::setMouseActsAsFinger(true);
    // A whole drag fits into one frame. The touch begins where the button went down, at x 5, and
    // its end waits for the next frame with the last place, x 9.
    frameWith({MouseMoveEvent{{5, 5}}, MouseButtonEvent{0}, MouseMoveEvent{{9, 5}}, MouseButtonEvent{0, false}});
    ASSERT_EQ(Input::touches().size(), 1U);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].position, Vec2(5, 5));
    runFrames(1);
    EXPECT_EQ(Input::touches().at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches().at(0).position, Vec2(9, 5));
}

TEST_F(InputTest, TheVirtualPadFeedsActionsAndLosesNoPress) {
    // The button is down and up again before any frame runs, and the press must still be seen,
    // with its release a frame later.
    first.virtualPad().setButton("BtnAttack", true);
    first.virtualPad().setButton("BtnAttack", false);
    first.virtualPad().setAxis("RightStickX", 0.25f);
    runFrames(1);
    EXPECT_TRUE(first.buttonDown("Attack"));
    runFrames(1);
    EXPECT_TRUE(first.buttonUp("Attack"));
    EXPECT_EQ(first.axis("AimX"), 0.25f);
}

TEST_F(InputTest, AssigningAPadTakesItFromItsHolderAndAReplacementGoesToWhoLostOne) {
    // A pad that connects goes to the first player, who has none yet. Handing it to the second
    // takes it away from the first.
    frameWith({PadConnectedEvent{7}});
    ASSERT_EQ(first.pads().size(), 1U);
    second.assignPad(Input::pads()[0]);
    // A push of 0.1 must read as exactly 0, so that a stick at rest moves nobody.
    frameWith({PadControlEvent{7, PadControl::LeftStickY, 0.1f}});
    EXPECT_EQ(second.axis("MoveY"), 0) << "inside the dead zone";
    frameWith({PadControlEvent{7, PadControl::LeftStickY, -1}});
    EXPECT_TRUE(second.buttonDown("Down"));
    EXPECT_FALSE(first.buttonDown("Down"));
    // Polling names the half of the axis that was pushed, as a screen for setting keys would need
    // it.
    EXPECT_EQ(InputMapper::pollElement(second, ControllerType::Joystick).value().elementName(), "Left Stick Y -");
    // One pad goes and another comes within a frame. Both players are without one then, but the
    // new pad must go to the second, who just lost his.
    frameWith({PadDisconnectedEvent{7}, PadConnectedEvent{8}});
    EXPECT_TRUE(first.pads().empty());
    EXPECT_EQ(second.pads().size(), 1U);
}

TEST_F(InputTest, EachPadsTriggersShareOneAxisNamedByItsPlaceInThePlugOrder) {
    frameWith({PadConnectedEvent{4}, PadConnectedEvent{9}});
    // The pads carry the numbers 4 and 9 but are read as Joy1 and Joy2. The left trigger pushes
    // the shared axis up and the right one down, so 0.5 on both gives 0.
    frameWith({PadControlEvent{4, PadControl::RightTrigger, 1}, PadControlEvent{9, PadControl::LeftTrigger, 0.5f},
               PadControlEvent{9, PadControl::RightTrigger, 0.5f}});
    EXPECT_LT(Input::axis("Joy1 Axis 3"), -0.9f) << "the right trigger pulls it down";
    EXPECT_EQ(Input::axis("Joy2 Axis 3"), 0) << "both triggers at once cancel out";
    frameWith({PadControlEvent{9, PadControl::RightTrigger, 0}});
    EXPECT_GT(Input::axis("Joy2 Axis 3"), 0.3f);
    EXPECT_EQ(Input::axis("Joy3 Axis 3"), 0) << "no third pad";
    // Joy3 is a known name with no pad behind it and reads 0, while Joy5 is not a known name and
    // throws.
    EXPECT_THROW(Input::axis("Joy5 Axis 3"), Error);
}

TEST_F(InputTest, ChangedBindingsAreStoredAndBadTextChangesNothing) {
    // The change is made straight in the map and saved, and then the defaults are put back, so
    // Space can return only from the stored text.
    first.map(ControllerType::Keyboard)->bindings[0].element = "Space";
    InputMapper::saveBindings();
    first.loadDefaultMaps(ControllerType::Keyboard);
    // The first text is cut short, the second is valid but of the wrong kind, and the third lacks
    // its fields. Each must be refused with E still bound.
    for (const char* bad : {"{", "3", R"([{"player": 0}])"}) {
        EXPECT_FALSE(InputMapper::applyBindings(bad)) << bad;
    }
    EXPECT_EQ(first.map(ControllerType::Keyboard)->firstBinding("Interact")->element, "E");
    InputMapper::loadBindings();
    frameWith({KeyEvent{Key::Space}});
    EXPECT_TRUE(first.buttonDown("Interact"));
}

TEST_F(InputTest, SdlKeysArriveUnderTheirNames) {
    SdlInput devices;
    const std::pair<SDL_Scancode, std::string_view> cases[] = {
        {SDL_SCANCODE_Z, "Z"},
        {SDL_SCANCODE_9, "Alpha9"},
        {SDL_SCANCODE_0, "Alpha0"},
        {SDL_SCANCODE_BACKSLASH, "Backslash"},
        {SDL_SCANCODE_CAPSLOCK, "CapsLock"},
        {SDL_SCANCODE_UP, "UpArrow"},
        {SDL_SCANCODE_KP_ENTER, "KeypadEnter"},
        {SDL_SCANCODE_RSHIFT, "RightShift"},
    };
    for (const auto& [code, name] : cases) {
        // No release is ever sent, so the earlier keys stay held while the next one comes. Polling
        // must therefore name the key that was just pressed.
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}};
        SDL_PushEvent(&event);
        devices.pump();
        runFrames(1);
        EXPECT_EQ(InputMapper::pollElement(first, ControllerType::Keyboard).value().element, name);
    }
}

// SDL measures a motion from the pointer's last place in the window, so a window that the game moves under a still
// pointer, as a screen size taken back does, has it reported with a distance; the pointer's place on the screen tells.
TEST_F(InputTest, AWindowThatMovesUnderAStillPointerMovesNoMouse) {
    // What the window system would answer when asked for the pointer's place on the screen. The
    // tests change it only when the mouse itself is meant to move.
    std::pair<int, int> onScreen{640, 580};
    SdlInput devices([&](std::uint32_t) { return std::optional(onScreen); });
    // Sends one motion with a place in the window and a distance, and if asked, the window's own
    // move after it in the same pump.
    const auto report = [&](int x, int y, int xrel, int yrel, bool windowMoved = false) {
        SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .windowID = 1, .x = x, .y = y, .xrel = xrel, .yrel = yrel}};
        SDL_PushEvent(&event);
        if (windowMoved) {
            SDL_Event moved{.window = {.type = SDL_WINDOWEVENT, .windowID = 1, .event = SDL_WINDOWEVENT_MOVED}};
            SDL_PushEvent(&moved);
        }
        devices.pump();
        runFrames(1);
    };
    // SDL counts y down from the top and the engine up from the bottom, so a place is turned over;
    // distances only change their sign.
    const auto inWindow = [](float x, float y) { return Vec2(x, engine::Screen::height() - 1 - y); };
    // There is no earlier screen place to compare with, so the first motion counts as movement.
    report(640, 580, 0, 220);
    EXPECT_EQ(Input::mousePosition(), inWindow(640, 580));
    EXPECT_NE(Input::mouseDelta(), Vec2()) << "the mouse moved";

    // Full screen at the top left, then a smaller window placed at (768, 336), which leaves the pointer left of it:
    // SDL holds its place inside the window but measures the distance from where it stood. Its report that the
    // window moved may come just after the motion.
    report(640, 580, 0, 0);
    // The pointer at (640, 580) is at (-128, 244) from the new corner, and SDL holds that x at 0.
    // Its distance of -768 still comes from -128 - 640. The screen place has not changed, so the
    // position is taken over and the distance is dropped.
    report(0, 244, -768, -336, true);
    EXPECT_EQ(Input::mousePosition(), inWindow(0, 244));
    EXPECT_EQ(Input::mouseDelta(), Vec2()) << "the pointer stood still on the screen";

    // Now the screen place changes too, and 772 - 768 = 4 and 582 - 336 = 246 give the place in
    // the window. Two down in SDL becomes -2.
    onScreen = {772, 582};
    report(4, 246, 4, 2);
    EXPECT_EQ(Input::mousePosition(), inWindow(4, 246));
    EXPECT_EQ(Input::mouseDelta(), Vec2(4, -2)) << "the mouse moved again";
}

// A move of the mouse that reaches SDL just after the window system was asked where the pointer stands is read in
// that pump while the answer still says the old place; it is movement unless the window has just moved.
TEST_F(InputTest, AMoveThatComesJustAfterThePointerWasAskedForMovesTheMouse) {
    // The pointer's place in the window, which motion keeps in step with the distances it reports.
    std::pair<int, int> inside{100, 200};
    bool moveAfterAsking = false;
    const auto motion = [&](int xrel, int yrel) {
        inside = {inside.first + xrel, inside.second + yrel};
        SDL_Event event{.motion = {
                            .type = SDL_MOUSEMOTION,
                            .windowID = 1,
                            .x = inside.first,
                            .y = inside.second,
                            .xrel = xrel,
                            .yrel = yrel,
                        }};
        SDL_PushEvent(&event);
    };
    // Pushes a motion while the pump is asking, once for each time the flag is set. The answer
    // stays the same throughout, so going by the screen place alone, the pointer would never seem
    // to move.
    SdlInput devices([&](std::uint32_t) {
        if (std::exchange(moveAfterAsking, false)) {
            motion(5, 3);
        }
        return std::optional(std::pair(300, 400));
    });
    const auto pumpFrame = [&] {
        devices.pump();
        runFrames(1);
    };
    // Gives the input a first place to compare with, and the second pump runs without motion, so
    // the trial starts from rest.
    motion(10, 10);
    pumpFrame();
    pumpFrame();

    moveAfterAsking = true;
    pumpFrame();
    EXPECT_EQ(Input::mousePosition(), Vec2(inside.first, engine::Screen::height() - 1 - inside.second));
    EXPECT_EQ(Input::mouseDelta(), Vec2(5, -3)) << "the mouse moved after the question";

    // Once the game has moved its window, the same report is a placement in that pump and the next, and then a
    // movement again.
    for (const auto& [pump, delta] : {std::pair(1, Vec2()), std::pair(2, Vec2()), std::pair(3, Vec2(5, -3))}) {
        // Each round announces the move of the window anew, so the count of pumps starts again.
        devices.windowPlaced();
        for (int before = 1; before < pump; ++before) {
            pumpFrame();
        }
        moveAfterAsking = true;
        pumpFrame();
        EXPECT_EQ(Input::mouseDelta(), delta) << "in pump " << pump << " after the window moved";
    }
}

TEST_F(InputTest, LettersTypedInTheFrameThatOpensAFieldReachItButNotTheOpeningKeysOwn) {
    SdlInput devices;
    // Pushes a key's press and release but no text event, so any letter that appears has been
    // worked out from the key and its modifiers.
    const auto press = [](SDL_Scancode code, SDL_Keycode sym, Uint16 mods = KMOD_NONE) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{.key = {.type = type, .keysym = {.scancode = code, .sym = sym, .mod = mods}}};
            SDL_PushEvent(&event);
        }
    };
    // typedText holds one frame's text, and the letters may be spread over several frames, so they
    // are gathered frame by frame.
    const auto typedOver = [this](int frames) {
        std::string typed;
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            typed += Input::typedText();
        }
        return typed;
    };
    // As the window has it while no field holds the keyboard: one pump brings the key that opens a field and the
    // letters typed right after it.
    SDL_StopTextInput();
    press(SDL_SCANCODE_T, SDLK_t);
    press(SDL_SCANCODE_A, SDLK_a);
    press(SDL_SCANCODE_B, SDLK_b, KMOD_LSHIFT);
    // What Shift makes of 1 depends on the layout, so the key gives nothing here, while letters
    // simply change case. The same holds for Caps Lock with C, and Control makes D a command.
    press(SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT);
    press(SDL_SCANCODE_C, SDLK_c, KMOD_CAPS);
    press(SDL_SCANCODE_D, SDLK_d, KMOD_LCTRL);
    press(SDL_SCANCODE_SPACE, SDLK_SPACE);
    // A key code of a sign outside ASCII is its code point, which is ö here.
    press(SDL_SCANCODE_SEMICOLON, 0xF6);
    // All keys are pumped before any field is open. The letters after T have to wait for the next
    // frame, when text entry is on, and T itself must not appear.
    devices.pump();
    runFrames(1);
    EXPECT_EQ(Input::typedText(), "") << "no field has the keyboard in the frame of the opening key";
    Input::setTextEntry(true);
    EXPECT_EQ(typedOver(10), "aBC ö") << "with no word of the layout, Shift+1 and Control+D type nothing";

    // While the system gives the text, a key brings no letter of its own besides.
    SDL_StartTextInput();
    press(SDL_SCANCODE_E, SDLK_e);
    devices.pump();
    EXPECT_EQ(typedOver(3), "");
    Input::setTextEntry(false);
}

// The X server's layout names the sign of a key press by its key symbol: Latin-1 ones are their own code points, and
// the rest of Unicode comes with a mark; keys that type nothing, and control characters, give none.
TEST(X11KeyText, AKeySymbolGivesTheSignItTypes) {
    // The mark is 0x1000000 added to the code point, so 0x10020AC gives 20AC. A marked control
    // character and half of a surrogate pair give nothing, and neither does a symbol that is
    // outside Latin-1 and has no mark.
    const std::pair<std::uint32_t, std::optional<char32_t>> symbols[] = {
        {0x21, U'!'},
        {0x40, U'@'},
        {0x7E, U'~'},
        {0xE9, U'é'},
        {0xA3, U'£'},
        {0x10020AC, U'€'},
        {0x1000439, U'й'},
        {0xFF0D, std::nullopt},
        {0xFFE1, std::nullopt},
        {0x100001B, std::nullopt},
        {0x100D800, std::nullopt},
        {0x7F, std::nullopt},
        {0x6CA, std::nullopt},
    };
    for (const auto& [symbol, sign] : symbols) {
        EXPECT_EQ(signOfKeySymbol(symbol), sign) << std::hex << symbol;
    }
}

TEST_F(InputTest, AVirtualSdlPadDrivesAPlayerRumblesAndSurvivesBeingUnplugged) {
    SdlInput devices;
    const auto step = [&] {
        devices.pump();
        runFrames(1);
    };
    // The pad's Rumble function writes the strength here through userdata, so the variable has to
    // live as long as the virtual pad.
    int motor = 0;
    SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                        .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                        .naxes = SDL_CONTROLLER_AXIS_MAX,
                                        .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                        .userdata = &motor,
                                        .Rumble = [](void* level, Uint16 low, Uint16) {
                                            *static_cast<int*>(level) = low;
                                            // Zero tells SDL that the rumble succeeded.
                                            return 0;
                                        }};
    // The result is the device's index, or negative on failure. It is needed again to detach the
    // pad, while the pad's id is the separate instance number by which SDL finds the open
    // joystick.
    const int index = SDL_JoystickAttachVirtualEx(&description);
    ASSERT_GE(index, 0) << SDL_GetError();
    step();
    ASSERT_FALSE(Input::pads().empty());
    // Holding the pad by shared pointer keeps it usable after it has been unplugged.
    const std::shared_ptr<Pad> pad = Input::pads().back();
    second.assignPad(pad);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad->id());
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's smallest value means the stick is pushed up, and the player's MoveY must read that as
    // 1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    step();
    EXPECT_TRUE(second.buttonDown("Interact"));
    EXPECT_NEAR(second.axis("MoveY"), 1, 0.01f);
    // Full strength becomes the largest 16-bit value for the low motor, the one the callback
    // keeps.
    pad->setVibration(1, 1);
    EXPECT_EQ(motor, UINT16_MAX);

    bool told = false;
    Input::onPadConnection(Node::create("Owner")->add<Bystander>(),
                           [&](const Pad&, bool connected) { told = !connected; });
    // The button and the stick are still pushed when the pad goes, so the release and the return
    // to 0 must come from the disconnection itself.
    SDL_JoystickDetachVirtual(index);
    step();
    EXPECT_TRUE(told);
    EXPECT_TRUE(second.buttonUp("Interact"));
    EXPECT_EQ(second.axis("MoveY"), 0);
    EXPECT_FALSE(pad->supportsVibration());
    // The pad is gone by now, and the call only has to return without harm.
    pad->setVibration(1, 1);
}

}  // namespace
}  // namespace gorvanth
