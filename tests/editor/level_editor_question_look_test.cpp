// What the editor's question shows of the answer that the keys or a pad would press.
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "hud/main_gui.h"
#include "level_editor_test.h"
#include "support/button_look.h"

namespace gorvanth {
namespace {

/// The band just inside a button's edge: the line round it and its bevel. The plain No's selection changes its mean
/// brightness by about 50.
constexpr EdgeBand kFrame{.outside = 0, .inside = 6};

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
        const int selected = edgeBrightness(*lit, button, kFrame);
        const int other = edgeBrightness(*unlit, button, kFrame);
        EXPECT_GT(std::abs(selected - other), kLitChange)
            << name << ": selected " << selected << ", unselected " << other;
    }
}

/// Only the selection marks an answer: the one that the keys are not on looks the same whichever of the two it is,
/// and the one they are on stands out from it, so that a Yes that is not selected never passes for the choice.
TEST_F(LevelEditorQuestionLook, TheAnswerThatIsNotSelectedLooksAlikeForYesAndNo) {
    const int yesAside = edgeBrightness(*onNo, yes, kFrame);
    const int noAside = edgeBrightness(*onYes, no, kFrame);
    EXPECT_NEAR(yesAside, noAside, kSameLook) << "Yes aside " << yesAside << ", No aside " << noAside;
    for (const auto& [name, picture, selected, aside] :
         {std::tuple{"on No", &*onNo, no, yes}, std::tuple{"on Yes", &*onYes, yes, no}}) {
        EXPECT_GT(edgeBrightness(*picture, selected, kFrame), edgeBrightness(*picture, aside, kFrame) + kLitChange)
            << name;
    }
}

}  // namespace
}  // namespace gorvanth
