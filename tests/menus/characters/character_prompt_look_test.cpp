// What the character editor's questions show of the answer that the keys or a pad would press.
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "support/button_look.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// The band astride a button's edge, where its caption never is: the bevel inside, and the selection's outline, which
/// stands a little out from the button.
constexpr EdgeBand kEdge{.outside = 6, .inside = 6};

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
        const int yesAside = edgeBrightness(*onNo, yes, kEdge);
        const int noAside = edgeBrightness(*onYes, no, kEdge);
        EXPECT_NEAR(yesAside, noAside, kSameLook) << "Yes aside " << yesAside << ", No aside " << noAside;
        for (const auto& [on, picture, chosen, aside] :
             {std::tuple{"on No", &*onNo, no, yes}, std::tuple{"on Yes", &*onYes, yes, no}}) {
            const int lit = edgeBrightness(*picture, chosen, kEdge);
            const int other = edgeBrightness(*picture, aside, kEdge);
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
