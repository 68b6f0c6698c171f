#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

struct GameEventSO;

/// A testers' panel that shows the time windows of the live events against the server's clock and lets them be
/// retyped. Saving changes the event definitions in memory only.
class SimpleTimeEditor : public Component {
public:
    void onStart() override;
    void onUpdate() override;

    List<Shared<GameEventSO>> targetEvent;
    int index = 0;
    Ref<Label> statusText;
    Ref<Label> timeRangeText;
    Ref<Label> remainingTimeText;
    Ref<Label> indexText;
    Ref<InputField> startYearInput;
    Ref<InputField> startMonthInput;
    Ref<InputField> startDayInput;
    Ref<InputField> startHourInput;
    Ref<InputField> startMinuteInput;
    Ref<InputField> startSecondInput;
    Ref<InputField> endYearInput;
    Ref<InputField> endMonthInput;
    Ref<InputField> endDayInput;
    Ref<InputField> endHourInput;
    Ref<InputField> endMinuteInput;
    Ref<InputField> endSecondInput;
    Ref<Button> saveButton;
    Ref<Button> refreshButton;
    Ref<Button> NextButton;

    void LoadCurrentTime();
    void RefreshDisplay();
    void SaveTimeChanges();
    void NextEvent();

    /// The state of an event against the server time `now` (milliseconds, 0 when unknown): its status and remaining
    /// texts.
    static std::pair<std::string, std::string> describeState(const GameEventSO& event, std::int64_t now);

private:
    void refreshState();
};

}  // namespace gorvanth
