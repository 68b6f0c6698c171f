// The big message: a text in front of the game, an optional picture above it and the prompt that says how to go on.
#include "menus/screens/big_message.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using engine::Align;
namespace theme = engine::theme;

constexpr Vec2 kPictureSize{260, 260};
constexpr Vec2 kTextSize{820, 300};
constexpr Vec2 kPromptSize{420, 40};
/// Where the prompt stands: left of the middle for a key's name, in the middle beside the pad's button.
constexpr float kKeyboardPromptX = -40;
constexpr float kPadPromptX = 0;

void setPromptX(Ref<Label> prompt, float x) {
    const Vec3 place = prompt->node()->localPosition();
    prompt->node()->setLocalPosition({x, place.y, place.z});
}

}  // namespace

void buildBigMessage(Ref<Node> panel) {
    BigMessage& message = *panel->get<BigMessage>();
    const engine::Widget root(panel);
    const engine::Widget picture = root.image("Image", nullptr, kPictureSize).passive();
    picture.rect()->setAnchoredPosition({0, 110});
    picture.get<Image>()->preserveAspect = true;
    const engine::Widget text = root.label("Text").size(kTextSize).fontSize(theme::kHeadingSize).align(Align::Center);
    text.rect()->setAnchoredPosition({0, -40});
    text.passive();
    const engine::Widget instructions = root.group("InstructionText").size({kPromptSize.x + 60, kPromptSize.y});
    instructions.rect()->setAnchoredPosition({0, -230});
    instructions.label("InstructionText1").size(kPromptSize).fontSize(theme::kTextSize).dim().passive();
    instructions.image("InstructionTextImage1", nullptr, {36, 36}).at(Align::Left).passive();
    instructions.node()->setActive(false);

    message.myImage = picture.get<Image>();
    message.myText = text.get<Label>();
    message.myText->text.clear();
    message.instructionText = instructions.node();
    message.instructionText1 = instructions["InstructionText1"].get<Label>();
    message.instructionTextImage1 = instructions["InstructionTextImage1"].get<Image>();
}

void BigMessage::RealStart() {
    if (!instructionText || !instructionText1) {
        return;
    }
    const bool keyboard = gc->playerAgent && gc->playerAgent->controllerType == "Keyboard";
    if (keyboard) {
        const engine::ControllerMap* keys =
            engine::InputMapper::player(0).map(engine::ControllerType::Keyboard, "Keyboard");
        instructionText->setActive(true);
        if (const engine::Binding* interact = keys ? keys->firstBinding("InteractK") : nullptr) {
            instructionText1->text =
                gc->menuGUI->FixText(interact->elementName()) + " - " + gc->nameDB->GetName("Continue", "Interface");
        }
        setPromptX(instructionText1, kKeyboardPromptX);
        if (instructionTextImage1) {
            instructionTextImage1->node()->setActive(false);
        }
        return;
    }
    guarded("Failed to load buttons", node(), [&] {
        if (instructionTextImage1) {
            instructionTextImage1->sprite = gc->playerControl->buttonA;
        }
    });
    instructionText->setActive(true);
    instructionText1->text = gc->nameDB->GetName("Continue", "Interface");
    setPromptX(instructionText1, kPadPromptX);
    // The phone has no pad icons: a glyph without a picture would stand as a blank square beside the prompt.
    if (instructionTextImage1) {
        instructionTextImage1->node()->setActive(instructionTextImage1->sprite != nullptr);
    }
}

void BigMessage::RealStartB() {
    // The prompt set up at the first start still holds.
}

void BigMessage::onPointerDown(const engine::PointerEvent& /*event*/) {
    if (gc->phoneVersion && gc->mainGUI && gc->mainGUI->openedBigMessage) {
        submitPress_.press();
    }
}

void BigMessage::onPointerUp(const engine::PointerEvent& /*event*/) {
    submitPress_.release();
}

void BigMessage::onDisable() {
    submitPress_.release();
}

}  // namespace gorvanth
