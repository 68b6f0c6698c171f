// What the character editor's questions show of the answer that the keys or a pad would press.
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// How far in from a button's edge and out past it its edge is read, in pixels: the bevel inside, and the selection's
/// outline, which stands a little out from the button.
constexpr int kEdgeBand = 6;
/// The least change of an edge's mean brightness that a player sees at a glance.
constexpr int kLitChange = 40;
/// How far apart two edges drawn alike may read, from the rounding of their sides to the pixels.
constexpr int kSameLook = 8;

/// The mean brightness, 0 to 765, of the band of pixels astride the button's edge, where its caption never is.
int edgeBrightness(const engine::Texture& picture, const Ref<Node>& button) {
    const Rect box = button->get<RectNode>()->screenRect();
    const int left = toInt(box.x) - kEdgeBand;
    const int right = toInt(box.x + box.width) - 1 + kEdgeBand;
    const int bottom = toInt(box.y) - kEdgeBand;
    const int top = toInt(box.y + box.height) - 1 + kEdgeBand;
    long sum = 0;
    int count = 0;
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const int in = 2 * kEdgeBand;
            if (x >= left + in && x <= right - in && y >= bottom + in && y <= top - in) {
                continue;
            }
            const engine::Rgba pixel = picture.pixel(x, engine::Screen::height() - 1 - y);
            sum += pixel.r + pixel.g + pixel.b;
            ++count;
        }
    }
    return count > 0 ? static_cast<int>(sum / count) : 0;
}

/// A question of the editor asked, with a picture of it while the keys are on No and one while they are on Yes.
class CharacterPromptLook : public GameTest {
protected:
    void ask(const std::function<void(CharacterCreation&)>& open, Ref<Node> prompt) {
        open(*gc->mainGUI->characterCreationScript);
        runFrames(3);
        ASSERT_TRUE(prompt->activeInHierarchy());
        no = prompt->findDeep("NoButton");
        yes = prompt->findDeep("YesButton");
        ASSERT_TRUE(no && yes);
        ASSERT_EQ(selected(), "NoButton") << "No is the answer a question comes up on";
        onNo = engine::Renderer::capture();
        tapKey(engine::Key::LeftArrow);
        ASSERT_EQ(selected(), "YesButton");
        runFrames(2);
        onYes = engine::Renderer::capture();
    }

    Ref<Node> no;
    Ref<Node> yes;
    std::optional<engine::Texture> onNo;
    std::optional<engine::Texture> onYes;
};

/// Only the selection marks an answer: the one that the keys are not on looks the same whichever of the two it is,
/// and the one they are on stands out from it, so that a Yes that is not selected never passes for the choice that
/// Return would give. Every question of the editor is built alike; the save, clear and leave questions stand for them.
TEST_F(CharacterPromptLook, OnlyTheSelectionMarksAnAnswer) {
    CharacterCreation& editor = openCharacterEditor("Keyboard");
    waitForFadeIn();
    for (const auto& [name, open, prompt] :
         {std::tuple{"save", std::function<void(CharacterCreation&)>(&CharacterCreation::OpenSavePrompt),
                     editor.savePrompt},
          std::tuple{"clear", std::function<void(CharacterCreation&)>(&CharacterCreation::OpenClearCharacterPrompt),
                     editor.clearCharacterPrompt},
          std::tuple{"leave", std::function<void(CharacterCreation&)>(&CharacterCreation::OpenCancelPrompt),
                     editor.cancelPrompt}}) {
        SCOPED_TRACE(name);
        ask(open, prompt);
        if (HasFatalFailure()) {
            return;
        }
        const int yesAside = edgeBrightness(*onNo, yes);
        const int noAside = edgeBrightness(*onYes, no);
        EXPECT_NEAR(yesAside, noAside, kSameLook) << "Yes aside " << yesAside << ", No aside " << noAside;
        for (const auto& [on, picture, chosen, aside] :
             {std::tuple{"on No", &*onNo, no, yes}, std::tuple{"on Yes", &*onYes, yes, no}}) {
            const int lit = edgeBrightness(*picture, chosen);
            const int other = edgeBrightness(*picture, aside);
            EXPECT_GT(std::abs(lit - other), kLitChange) << on << ": chosen " << lit << ", aside " << other;
        }
        tapKey(engine::Key::RightArrow);
        ASSERT_EQ(selected(), "NoButton");
        tapKey(engine::Key::Return);
        runFrames(2);
        ASSERT_FALSE(prompt->activeInHierarchy()) << "No put the question away";
    }
}

}  // namespace
}  // namespace gorvanth
