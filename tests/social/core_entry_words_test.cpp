// The friends' and chat's root as the game builds it: its word list is the game's own from the start.
#include "platform/moderation/dirty_word.h"
#include "social/core_entry.h"
#include "social/ui_my_info.h"
#include "support/engine_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

using CoreEntryWordsTest = EngineTest;

TEST_F(CoreEntryWordsTest, TheRootLoadsTheShippedWordListSoThatANewNameWithAListedWordIsRefused) {
    LoggedErrors errors;
    CoreEntry::ensureRoot();
    runFrames(1);
    ASSERT_TRUE(CoreEntry::DirtyWord);
    EXPECT_TRUE(CoreEntry::DirtyWord->dirtyWords) << "the list is read when the root starts";
    EXPECT_TRUE(UIRenameViewModel::HasDirtyWord("这是坏词吗"));
    EXPECT_FALSE(UIRenameViewModel::HasDirtyWord("这是好词吗"));
    EXPECT_FALSE(errors.errors.contains("敏感词库加载失败!"));
}

}  // namespace
}  // namespace gorvanth
