// The stand-in store's overlay keyboard: the window in which a player on a pad types one line of a field, as the
// store's overlay offers its gamepad text input. It shows the entry's title and text and a board of keys; the arrows,
// a pad's d-pad or stick step between the keys and Return or a pad's confirm presses one. A pad's X deletes, its Y
// shifts, its Start is Done, and its back or Escape cancels. Either way the store hears how it closed.
#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class StoreKeyboard : public Component {
public:
    std::string text;
    std::uint32_t maxCharacters = 0;
    /// Letters in capitals.
    bool shifted = false;

    Ref<Label> textLine;
    Ref<Node> board;

    /// Puts the window over everything; it closes, and its node goes, once the store hears the answer.
    static Ref<StoreKeyboard> Open(std::string title, std::uint32_t maxCharacters, std::string text);
    /// Takes the window away, when one is open.
    static void Close();
    static bool isOpen();

    /// A key of the board by its name: a character, or "Shift", "Space", "Delete", "Cancel" or "Done".
    void Press(std::string_view key);
    void onUpdate() override;

private:
    void showText();
    void showCaptions();

    Vec2 padHeld;
    /// The press that raised the window types nothing.
    bool started = false;
};

}  // namespace gorvanth
