// The typing label: it keeps the count of drawn characters, and its typing routine raises the count on the real clock.
#include "menus/widgets/increasing_text_pro.h"

#include <cmath>

namespace gorvanth {

namespace {

/// Seconds per character of the plain typing call.
constexpr float kDefaultInterval = 0.1F;

}  // namespace

void IncreasingTextPro::syncVisibleCharacters() {
    // While the text is full the limit is -1, whatever the count; otherwise a negative count is
    // drawn as 0.
    visibleCharacters = _display_fully ? -1 : std::max(_display_count, 0);
}

void IncreasingTextPro::setDisplayCount(int count) {
    _display_count = count;
    // The flag is raised here but not lowered: a smaller count given to a full text leaves it full
    // until the flag is cleared.
    if (count >= characterCount()) {
        _display_fully = true;
    }
    syncVisibleCharacters();
}

void IncreasingTextPro::setDisplayFully(bool fully) {
    _display_fully = fully;
    syncVisibleCharacters();
}

void IncreasingTextPro::SetDirty() {
    syncVisibleCharacters();
}

void IncreasingTextPro::DisplayCountZero() {
    _display_count = 0;
    _display_fully = false;
    syncVisibleCharacters();
}

void IncreasingTextPro::DisplayCountAddOne() {
    setDisplayCount(_display_count + 1);
}

void IncreasingTextPro::DisplayCountFull() {
    setDisplayFully(true);
}

void IncreasingTextPro::DoIncreasingDisplay() {
    IncreasingDisplay(kDefaultInterval);
}

void IncreasingTextPro::IncreasingDisplay(float interval) {
    // The flag must be cleared before the routine starts, or its first pass would find the text
    // full and end.
    DisplayCountZero();
    if (_increasing_coroutine) {
        stopRoutine(_increasing_coroutine);
        _increasing_coroutine = {};
    }
    _increasing_coroutine = start(Increasing(interval), "IncreasingDisplay");
}

Routine IncreasingTextPro::Increasing(float interval) {
    const float from = Time::realTime();
    while (true) {
        // Showing the text fully from outside also ends the typing, on the next pass.
        if (_display_fully) {
            _increasing_coroutine = {};
            co_return;
        }
        if (interval > 0) {
            // The count comes from the time since the start, so a slow frame catches up: 0.35
            // seconds at 0.1 per character gives 3. A count already raised further is not pulled
            // back.
            const int reached = static_cast<int>(std::floor((Time::realTime() - from) / interval));
            if (_display_count < reached) {
                setDisplayCount(reached);
            }
        } else {
            setDisplayFully(true);
        }
        co_await nextFrame();
    }
}

}  // namespace gorvanth
