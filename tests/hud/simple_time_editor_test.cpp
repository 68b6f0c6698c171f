// The testers' panel for the live events' time windows.
#include "hud/widgets/simple_time_editor.h"

#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "progression/game_event_so.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Checks how an event's time window is put into words and how typed dates become its stamps. All
// times are in milliseconds, so one hour is 3,600,000. The state texts come from a static call
// that needs nothing but an event and a moment, while the saving tests use a panel with twelve
// input fields and one target event. Those tests fill the fields first, by loading or typing, then
// save and read the stamps from the event they share with the editor.
constexpr std::int64_t kHour = 3600 * 1000;
constexpr std::int64_t kDay = 24 * kHour;

TEST_F(EngineTest, AnEventReadsAsDisabledRunningComingOrOver) {
    GameEventSO event;
    event.startTimeStamp = 100 * kDay;
    event.endTimeStamp = 103 * kDay;
    // The moment lies 2 days, 3 hours and 61 seconds before the end. The 61 seconds carry over
    // into 1 minute and 1 second, hence 03:01:01 after the two days.
    const std::int64_t running = event.endTimeStamp - (2 * kDay + 3 * kHour + 61 * 1000);
    EXPECT_EQ(SimpleTimeEditor::describeState(event, running).first, "<color=#4CAF50>进行中</color>");
    EXPECT_EQ(SimpleTimeEditor::describeState(event, running).second, "剩余: 2天 03:01:01");
    // With less than a day left the day part is dropped: 5000 milliseconds read as 00:00:05.
    EXPECT_EQ(SimpleTimeEditor::describeState(event, event.endTimeStamp - 5 * 1000).second, "剩余: 00:00:05");
    // One millisecond before the start and one after the end are tried, so the window's edges are
    // held closely on both sides.
    EXPECT_EQ(SimpleTimeEditor::describeState(event, event.startTimeStamp - 1).first, "<color=#FFC107>未开始</color>");
    EXPECT_EQ(SimpleTimeEditor::describeState(event, 0).first, "<color=#FFC107>未开始</color>");
    EXPECT_EQ(SimpleTimeEditor::describeState(event, event.endTimeStamp + 1).first, "<color=#9E9E9E>已结束</color>");
    event.isEnabled = false;
    // The same moment that read as running above: being disabled goes before the window, and no
    // remaining time is given.
    const auto disabled = SimpleTimeEditor::describeState(event, running);
    EXPECT_EQ(disabled.first, "<color=#9E9E9E>已禁用</color>");
    EXPECT_EQ(disabled.second, "");
}

class SimpleTimeEditorTest : public EngineTest {
protected:
    Ref<SimpleTimeEditor> editor;
    Shared<GameEventSO> event = makeShared<GameEventSO>();

    void SetUp() override {
        EngineTest::SetUp();
        const Ref<Node> panel = Node::create("SimpleTimeEditor");
        editor = panel->add<SimpleTimeEditor>();
        // Addresses of the editor's members, so that the loop can put a new input field into each
        // of them.
        Ref<InputField>* fields[] = {&editor->startYearInput, &editor->startMonthInput,  &editor->startDayInput,
                                     &editor->startHourInput, &editor->startMinuteInput, &editor->startSecondInput,
                                     &editor->endYearInput,   &editor->endMonthInput,    &editor->endDayInput,
                                     &editor->endHourInput,   &editor->endMinuteInput,   &editor->endSecondInput};
        for (Ref<InputField>* field : fields) {
            *field = panel->addChild("Field")->add<InputField>();
        }
        editor->statusText = panel->addChild("Status")->add<Label>();
        // A whole number of seconds. The fields go no finer than seconds, so a stamp with odd
        // milliseconds could not come back unchanged from a load and a save.
        event->startTimeStamp = 1'700'000'000'000;
        event->endTimeStamp = event->startTimeStamp + kDay;
        editor->targetEvent.add(event);
    }

    // Both arrays run from year to second, in the same order as the field lists below; a shifted
    // entry would land in the wrong field.
    void type(std::array<const char*, 6> start, std::array<const char*, 6> end) {
        const Ref<InputField> starts[] = {editor->startYearInput, editor->startMonthInput,  editor->startDayInput,
                                          editor->startHourInput, editor->startMinuteInput, editor->startSecondInput};
        const Ref<InputField> ends[] = {editor->endYearInput, editor->endMonthInput,  editor->endDayInput,
                                        editor->endHourInput, editor->endMinuteInput, editor->endSecondInput};
        for (int i = 0; i < 6; ++i) {
            starts[i]->setText(start[i]);
            ends[i]->setText(end[i]);
        }
    }
};

TEST_F(SimpleTimeEditorTest, LoadingWritesTheFieldsAndSavingThemBackKeepsTheStamps) {
    editor->LoadCurrentTime();
    EXPECT_EQ(editor->startMonthInput->text().size(), 2u);
    editor->SaveTimeChanges();
    EXPECT_EQ(event->startTimeStamp, 1'700'000'000'000);
    EXPECT_EQ(event->endTimeStamp, 1'700'000'000'000 + kDay);
}

TEST_F(SimpleTimeEditorTest, AnEndNotAfterTheStartOrAnImpossibleDayChangesNothing) {
    const std::int64_t before = event->startTimeStamp;
    // Start and end are the same moment: an end equal to the start is refused, not only an earlier
    // one.
    type({"2030", "05", "01", "10", "00", "00"}, {"2030", "05", "01", "10", "00", "00"});
    editor->SaveTimeChanges();
    EXPECT_EQ(event->startTimeStamp, before);
    // The end, 1 March, is a good date and later than any day in February, so only the 30th of
    // February can be the reason for the refusal.
    type({"2030", "02", "30", "10", "00", "00"}, {"2030", "03", "01", "10", "00", "00"});
    editor->SaveTimeChanges();
    EXPECT_EQ(event->startTimeStamp, before);
    type({"2030", "x", "01", "10", "00", "00"}, {"2030", "03", "01", "10", "00", "00"});
    editor->SaveTimeChanges();
    EXPECT_EQ(event->startTimeStamp, before);
}

TEST_F(SimpleTimeEditorTest, AMonthBeyondTwelveIsTakenAsDecember) {
    type({"2030", "13", "01", "00", "00", "00"}, {"2030", "12", "02", "00", "00", "00"});
    editor->SaveTimeChanges();
    type({"2030", "12", "01", "00", "00", "00"}, {"2030", "12", "02", "00", "00", "00"});
    // Kept before the second save, which writes the same window with month 12. Had the first save
    // been refused, this would still be the fixture's stamp and the two would differ.
    const std::int64_t thirteen = event->startTimeStamp;
    editor->SaveTimeChanges();
    EXPECT_EQ(event->startTimeStamp, thirteen);
    EXPECT_EQ(event->endTimeStamp - event->startTimeStamp, kDay);
}

}  // namespace
}  // namespace gorvanth
