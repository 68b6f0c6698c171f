#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/label.h"

namespace gorvanth {

/// A rich-text label that types itself out: only its first `DisplayCount` characters are drawn, each where it stands
/// in the whole text, so the words do not move while they appear. Pictures in the text count as one character.
class IncreasingTextPro : public Label {
public:
    /// The count, once it reaches the text's character count, also shows the text fully.
    int DisplayCount() const { return _display_count; }
    void setDisplayCount(int count);
    bool DisplayFully() const { return _display_fully; }
    void setDisplayFully(bool fully);

    /// The label draws from the fields anew at its next draw; there is nothing else to mark.
    void SetDirty();
    /// Nothing shows, whatever the text.
    void DisplayCountZero();
    void DisplayCountAddOne();
    void DisplayCountFull();
    void DoIncreasingDisplay();
    /// Types the text from its start, one character per `interval` seconds of real time, so that it also types
    /// during a pause. A second call starts over.
    void IncreasingDisplay(float interval);

private:
    int _display_count = 100;
    bool _display_fully = true;
    RoutineHandle _increasing_coroutine;

    /// The characters that the label draws follow the count and the flag.
    void syncVisibleCharacters();
    Routine Increasing(float interval);
};

}  // namespace gorvanth
