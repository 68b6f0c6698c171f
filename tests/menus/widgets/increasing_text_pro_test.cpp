// The typing label, the loading cover that types its text over and over, and the speech bubble that types its line.
#include "menus/widgets/increasing_text_pro.h"

#include <fmt/ranges.h>

#include "agents/agent.h"
#include "engine/ui/canvas.h"
#include "hud/widgets/talk_text.h"
#include "menus/screens/loading_mask.h"
#include "save/archives_manage.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

bool contains(const std::vector<int>& shown, int count) {
    return std::ranges::find(shown, count) != shown.end();
}

// The text is put in after the component is added and no typing is started, so each test begins
// from the state of a fresh label.
Ref<IncreasingTextPro> typingLabel(std::string text) {
    const Ref<IncreasingTextPro> label = Node::create("Typing")->add<IncreasingTextPro>();
    label->text = std::move(text);
    return label;
}

TEST_F(GameTest, ATypingLabelShowsItsCountUntilTheWholeTextAndCountsEmptyTextsAsNotShown) {
    startInArena();
    const Ref<IncreasingTextPro> label = typingLabel("Hello");
    EXPECT_TRUE(label->DisplayFully()) << "a new label shows everything";
    EXPECT_EQ(label->visibleCharacters, -1);
    label->setDisplayCount(2);
    EXPECT_TRUE(label->DisplayFully()) << "a count below the text leaves the flag as it was";
    // Going to zero is what clears the flag; the single steps after it count 1, 2 of the five
    // characters and leave it cleared.
    label->DisplayCountZero();
    EXPECT_FALSE(label->DisplayFully());
    EXPECT_EQ(label->visibleCharacters, 0);
    label->DisplayCountAddOne();
    label->DisplayCountAddOne();
    EXPECT_EQ(label->visibleCharacters, 2);
    EXPECT_FALSE(label->DisplayFully());
    // Five is the length of "Hello", so the label reports -1, its value for no limit, and not 5.
    label->setDisplayCount(5);
    EXPECT_TRUE(label->DisplayFully()) << "the whole count shows the text fully";
    EXPECT_EQ(label->visibleCharacters, -1);

    const Ref<IncreasingTextPro> empty = typingLabel("");
    // Here a count of zero equals the length of the text, and it must still read as not shown.
    empty->DisplayCountZero();
    EXPECT_FALSE(empty->DisplayFully());
    EXPECT_EQ(empty->visibleCharacters, 0);
}

TEST_F(GameTest, TypingRunsOnTheRealClockThroughAPauseAndStartsOverWhenAskedAgain) {
    startInArena();
    const Ref<IncreasingTextPro> label = typingLabel("Typewriter");
    // A time scale of zero stands for the pause: typing that ran on scaled time would never leave
    // zero. The scale is set for the whole program, so the test puts it back at its end.
    Time::setTimeScale(0);
    label->IncreasingDisplay(0.1F);
    EXPECT_EQ(label->DisplayCount(), 0);
    // At 0.1 s a character, 0.35 s holds three whole intervals; the range below leaves room for
    // one more.
    runFor(0.35s);
    EXPECT_GE(label->DisplayCount(), 3);
    EXPECT_LE(label->DisplayCount(), 4);
    EXPECT_FALSE(label->DisplayFully());

    label->IncreasingDisplay(0.1F);
    EXPECT_EQ(label->DisplayCount(), 0) << "a new call starts from the first character";
    // The first typing's fourth character was due about 0.05 s after the restart, so a run still
    // alive would make this count 2.
    runFor(0.15s);
    EXPECT_EQ(label->DisplayCount(), 1) << "and the earlier typing no longer counts";
    runFor(1s);
    EXPECT_TRUE(label->DisplayFully());
    EXPECT_EQ(label->visibleCharacters, -1);
    Time::setTimeScale(1);
}

TEST_F(GameTest, TheLoadingCoverTypesItsTextAndStartsOverOnceItIsWhole) {
    startInArena();
    const Ref<Node> cover = Node::create("Cover");
    // The node stays off until canvasGroup and text are set, so that the mask finds both when it
    // is switched on.
    cover->setActive(false);
    const Ref<LoadingMask> mask = cover->add<LoadingMask>();
    mask->canvasGroup = cover->add<CanvasGroup>();
    mask->text = cover->addChild("Text")->add<IncreasingTextPro>();
    mask->text->text = "abc";
    cover->setActive(true);
    std::vector<int> shown;
    // A round of "abc" reads 0, 1, 2, -1, so twelve steps hold about three rounds, wherever in a
    // round the sampling starts.
    for (int step = 0; step < 12; ++step) {
        runFor(0.1s);
        shown.push_back(mask->text->visibleCharacters);
    }
    // One more character each tenth of a second; the whole text shows for one step, then it starts over.
    ASSERT_TRUE(contains(shown, -1)) << fmt::format("{}", fmt::join(shown, " "));
    const int whole = static_cast<int>(std::ranges::find(shown, -1) - shown.begin());
    ASSERT_GE(whole, 1);
    EXPECT_EQ(shown[whole - 1], 2);
    // The three steps after the whole text are read below, so they must exist; with the first -1
    // at index 3, those are indexes 4 to 6.
    ASSERT_LT(whole + 3, static_cast<int>(shown.size()));
    EXPECT_EQ(shown[whole + 1], 0);
    EXPECT_EQ(shown[whole + 2], 1);
    EXPECT_EQ(shown[whole + 3], 2);
}

TEST_F(GameTest, TheArchivePanelsLoadingCoverFadesInAndTypesWhileATransferRuns) {
    startInArena();
    ASSERT_TRUE(ArchivesManage::instance);
    ArchivesManage& panel = *ArchivesManage::instance;
    // The cover can only be active in the hierarchy if the panel above it is.
    panel.node()->setActive(true);
    panel.SetLoadingMask(true);
    const Ref<LoadingMask> mask = panel.loadingMask->get<LoadingMask>();
    ASSERT_TRUE(mask);
    ASSERT_TRUE(mask->text);
    EXPECT_TRUE(mask->text->node()->activeInHierarchy());
    std::vector<int> shown;
    for (int step = 0; step < 10; ++step) {
        runFor(0.1s);
        shown.push_back(mask->text->visibleCharacters);
    }
    EXPECT_EQ(mask->canvasGroup->alpha, 1);
    EXPECT_TRUE(contains(shown, 0) && contains(shown, 3)) << fmt::format("{}", fmt::join(shown, " "));
    panel.SetLoadingMask(false);
    EXPECT_FALSE(panel.loadingMask->activeSelf());
}

TEST_F(GameTest, ASpeechBubbleTypesItsLineOut) {
    startInArena("Soldier");
    const Ref<Agent> speaker = spawnAgent("Soldier", at(2));
    const std::string line = "A line long enough to be typed out over several frames.";
    speaker->Say(line);
    // About ten of the line's 55 characters are out by now, at 0.02 s each; the whole line takes
    // 1.1 s.
    runFor(0.2s);
    ASSERT_TRUE(speaker->talkText);
    const Ref<IncreasingTextPro> text = speaker->talkText->myTextPro;
    ASSERT_TRUE(text);
    // The full line is held from the start; only the number of visible characters grows.
    EXPECT_EQ(speaker->talkText->TextString(), line);
    // Being above zero also rules out -1, the value of a label that shows everything.
    EXPECT_GT(text->visibleCharacters, 0);
    EXPECT_LT(text->visibleCharacters, static_cast<int>(line.size()));
    runFor(1.5s);
    EXPECT_EQ(text->visibleCharacters, -1) << "at 0.02 s a character the line is whole within a second and a half";
}

}  // namespace
}  // namespace gorvanth
