// What the editor's question shows of the answer that the keys or a pad would press.
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "level_editor_test.h"

namespace gorvanth {
namespace {

/// How far in from a button's edge its frame is read, in pixels: the line round it and its bevel.
constexpr int kFrameBand = 6;
/// The least change of the frame's mean brightness that a player sees at a glance; the plain No's selection changes
/// it by about 50.
constexpr int kLitChange = 40;
/// How far apart two frames drawn alike may read, from the rounding of their edges to the pixels.
constexpr int kSameLook = 8;

/// The mean brightness, 0 to 765, of the band of pixels just inside the edge of the button.
int frameBrightness(const engine::Texture& picture, const Ref<Node>& button) {
    const Rect box = button->get<RectNode>()->screenRect();
    const int left = toInt(box.x);
    const int right = toInt(box.x + box.width) - 1;
    const int bottom = toInt(box.y);
    const int top = toInt(box.y + box.height) - 1;
    long sum = 0;
    int count = 0;
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const bool inBand =
                x < left + kFrameBand || x > right - kFrameBand || y < bottom + kFrameBand || y > top - kFrameBand;
            if (!inBand) {
                continue;
            }
            const engine::Rgba pixel = picture.pixel(x, engine::Screen::height() - 1 - y);
            sum += pixel.r + pixel.g + pixel.b;
            ++count;
        }
    }
    return count > 0 ? static_cast<int>(sum / count) : 0;
}

/// The question asked, with a picture of it while the keys are on No and one while they are on Yes.
class LevelEditorQuestionLook : public LevelEditorTest {
protected:
    void SetUp() override {
        LevelEditorTest::SetUp();
        // The editor opens behind the parting curtains and a fade, which would cover and darken both pictures.
        waitForFadeIn();
        ASSERT_TRUE(runUntil([] { return !gc->mainGUI->curtains->get<engine::Canvas>()->enabled(); }, 5s));
        editor->PressedChunksButton();
        runFrames(3);
        ASSERT_TRUE(editor->yesNoSelection->activeInHierarchy());
        no = editor->yesNoSelection->findDeep("NoButton");
        yes = editor->yesNoSelection->findDeep("YesButton");
        ASSERT_TRUE(no && yes);
        ASSERT_EQ(engine::UiEvents::selected(), no);
        onNo = engine::Renderer::capture();
        press(engine::Key::RightArrow);
        runFrames(2);
        ASSERT_EQ(engine::UiEvents::selected(), yes);
        onYes = engine::Renderer::capture();
    }

    Ref<Node> no;
    Ref<Node> yes;
    std::optional<engine::Texture> onNo;
    std::optional<engine::Texture> onYes;
};

/// Each answer's frame lights up when the keys step onto it, so that a player on the keys or a pad sees which one
/// Return or the confirm will press.
TEST_F(LevelEditorQuestionLook, TheSelectedAnswerStandsOutFromItselfUnselected) {
    for (const auto& [name, button, lit, unlit] :
         {std::tuple{"No", no, &*onNo, &*onYes}, std::tuple{"Yes", yes, &*onYes, &*onNo}}) {
        const int selected = frameBrightness(*lit, button);
        const int other = frameBrightness(*unlit, button);
        EXPECT_GT(std::abs(selected - other), kLitChange)
            << name << ": selected " << selected << ", unselected " << other;
    }
}

/// Only the selection marks an answer: the one that the keys are not on looks the same whichever of the two it is,
/// and the one they are on stands out from it, so that a Yes that is not selected never passes for the choice.
TEST_F(LevelEditorQuestionLook, TheAnswerThatIsNotSelectedLooksAlikeForYesAndNo) {
    const int yesAside = frameBrightness(*onNo, yes);
    const int noAside = frameBrightness(*onYes, no);
    EXPECT_NEAR(yesAside, noAside, kSameLook) << "Yes aside " << yesAside << ", No aside " << noAside;
    for (const auto& [name, picture, selected, aside] :
         {std::tuple{"on No", &*onNo, no, yes}, std::tuple{"on Yes", &*onYes, yes, no}}) {
        EXPECT_GT(frameBrightness(*picture, selected), frameBrightness(*picture, aside) + kLitChange) << name;
    }
}

}  // namespace
}  // namespace gorvanth
