/*
 * Four listeners write into one string as a trigger's node is switched and the program loses and
 * regains focus, so a single comparison checks both which events fired and in what order.
 */
#include "menus/widgets/mono_trigger.h"

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

TEST_F(EngineTest, ATriggerPassesOnItsObjectsSwitchesAndTheProgramsPausesAndCanSwapItsSenses) {
    const Ref<Node> node = Node::create("Trigger");
    const Ref<MonoTrigger> trigger = node->add<MonoTrigger>();
    std::string heard;
    trigger->_on_enabled.add([&] { heard += "on "; });
    trigger->_on_disabled.add([&] { heard += "off "; });
    trigger->_on_application_pause.add([&] { heard += "pause "; });
    trigger->_on_application_resume.add([&] { heard += "resume "; });
    node->setActive(false);
    node->setActive(true);
    engine::Input::post(engine::FocusEvent{false});
    runFrames(1);
    engine::Input::post(engine::FocusEvent{true});
    runFrames(1);
    // After the swap, switching the node off runs the listener added for enabling, hence the final
    // "on".
    trigger->ExchangeEvents();
    node->setActive(false);
    EXPECT_EQ(heard, "off on pause resume on ");
}

}  // namespace
}  // namespace gorvanth
