// A friend's invitation that comes in while the phone's title shows: its question rests between the logo and the menu.
#include "core/scene_lookup.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "social/biz_message.h"
#include "social/core_entry.h"
#include "social/manager_component.h"
#include "social/ui_chat.h"
#include "social/ui_component.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// Brighter than this, a pixel belongs to the logo's letters, which stand light on the black under the title.
constexpr int kLetterBrightness = 450;
/// The least gap, in pixels, that keeps the question's frame from reading as a line through the logo or the menu.
constexpr float kClearGap = 8;

/// The screen height, counted from the bottom, of the lowest row that holds a letter of the logo.
float lowestLetterRow(const engine::Texture& picture, const Rect& logo) {
    const int height = engine::Screen::height();
    for (int row = toInt(logo.y); row < toInt(logo.max().y); ++row) {
        for (int x = toInt(logo.x); x < toInt(logo.max().x); ++x) {
            const engine::Rgba pixel = picture.pixel(x, height - 1 - row);
            if (pixel.r + pixel.g + pixel.b > kLetterBrightness) {
                return static_cast<float>(row);
            }
        }
    }
    return logo.max().y;
}

class InvitationOnTitleTest : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(InvitationOnTitleTest, TheQuestionRestsBetweenTheLogoAndTheMenu) {
    startOnTitle({.edition = Edition::Phone, .chinese = GetParam()});
    CoreEntry::ensureRoot();
    runFor(3s);  // the logo's drop and the corners' slides are over
    const Rect logo = findInScene("GameLogo")->get<RectNode>()->screenRect();
    // The letters are told from the views of the city behind them by taking those away for the picture.
    const Ref<Node> slideshow = findInScene("LoopingBackground");
    ASSERT_TRUE(slideshow);
    slideshow->setActive(false);
    const float letters = lowestLetterRow(engine::Renderer::capture(), logo);
    slideshow->setActive(true);
    ASSERT_LT(letters, logo.max().y) << "the logo shows";

    const auto invitation = makeShared<SendInviteMessage>("b", "Bob", "room", "", 0, "me");
    CoreEntry::Manager->BizMessageMgr->receiveInviteMessages.push_back(invitation);
    ASSERT_TRUE(runUntil([] { return CoreEntry::UI->GetWindowVisible(UIWindowId::UIAcceptInviteWindow); }, 2s));
    runFor(0.5s);  // it has slid down into its place
    const Ref<UIAcceptInviteWindow> window =
        CoreEntry::UI->GetWindow(UIWindowId::UIAcceptInviteWindow).as<UIAcceptInviteWindow>();
    const Rect question = window->WindowTrans->screenRect();
    EXPECT_LE(question.max().y, letters - kClearGap) << "it covers none of the logo";
    const Rect menuTop = findInScene("ResumeGame")->get<RectNode>()->screenRect();
    EXPECT_GE(question.y, menuTop.max().y + kClearGap) << "nor the menu's first entry";
    EXPECT_GE(question.y, 0);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, InvitationOnTitleTest, testing::Bool());

}  // namespace
}  // namespace gorvanth
