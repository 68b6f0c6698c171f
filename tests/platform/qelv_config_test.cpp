/*
 * Checks how the static platform configuration derives values: a number from a user id, safe forms
 * of names, and fallbacks for names not yet typed. The channel flags it also covers come from the
 * platform information, which is static too, so tests clear it before they rely on it.
 */
#include "platform/qelv_config.h"

#include "engine/base/strings.h"
#include "platform/quornel_qelv_sdk.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class QelvConfigTest : public GameTest {};

TEST_F(QelvConfigTest, TheUserIdsNumberComesFromItsDigitsItsCodesOrItsHash) {
    // The digits of x1y2 join to 12. For a store id, character codes are joined instead: a is 97
    // and b is 98, giving 9798. In the long id the fifteenth character is o, code 111, and the
    // last ten digits up to it are 8109110111; p and q leave no trace.
    const struct {
        std::string id;
        bool store;
        std::uint64_t number;
    } cases[] = {
        {"x1y2", false, 12},
        {"755903252432663", false, 755903252432663},
        {"ab", true, 9798},
        // Fifteen characters of the store's id give 30 digits of codes, of which the last ten count.
        {"abcdefghijklmnopq", true, 8109110111ULL},
    };
    for (const auto& row : cases) {
        // Otherwise a store row would leave its channel set for the next one.
        QuornelQELVSDK::PlatformInfo = {};
        if (row.store) {
            QuornelQELVSDK::ChangeToSkelgin();
        }
        QelvConfig::setUserId(row.id);
        EXPECT_EQ(QelvConfig::IntUserID(), row.number) << row.id;
    }
    QuornelQELVSDK::PlatformInfo = {};
    QelvConfig::setUserId("no digits");
    // Widening through a signed type keeps the sign, so a negative hash becomes a very large
    // unsigned number.
    EXPECT_EQ(QelvConfig::IntUserID(), static_cast<std::uint64_t>(static_cast<std::int64_t>(stableHash("no digits"))));
    QelvConfig::setUserId("123456789012345678901234");
    EXPECT_EQ(QelvConfig::IntUserID(),
              static_cast<std::uint64_t>(static_cast<std::int64_t>(stableHash("123456789012345678901234"))))
        << "too many digits for a number";
    QelvConfig::setUserId("");
    EXPECT_EQ(QelvConfig::IntUserID(), QelvConfig::LocalRandomId());
    EXPECT_EQ(QelvConfig::LocalRandomId(), QelvConfig::LocalRandomId()) << "taken once a run";
}

TEST_F(QelvConfigTest, NamesAreMadeSafeAndBlankNamesAreNotKept) {
    // The room's name comes from the name tables.
    startInArena();
    EXPECT_EQ(QelvConfig::SafeName("a(b)"), "a〔b〕");
    EXPECT_EQ(QelvConfig::SafeName("^*<>[]"), "∧※＜＞「」");
    QelvConfig::setUserNick("<Bo>");
    EXPECT_EQ(QelvConfig::userNick(), "＜Bo＞");
    EXPECT_EQ(QelvConfig::lastUsedNick(), "＜Bo＞") << "the nickname until one is typed";
    QelvConfig::setLastUsedNick("Ann");
    QelvConfig::setLastUsedNick("   ");
    EXPECT_EQ(QelvConfig::lastUsedNick(), "Ann");
    // With no room typed yet, the name is built from the last nickname.
    EXPECT_EQ(QelvConfig::lastUsedRoom(), "Ann's game");
    QelvConfig::setLastUsedRoom("Den");
    QelvConfig::setLastUsedRoom("  ");
    EXPECT_EQ(QelvConfig::lastUsedRoom(), "Den");
}

TEST_F(QelvConfigTest, TheChannelFlagsFollowThePlatformIdAndAreOffWithoutOne) {
    QuornelQELVSDK::PlatformInfo = {};
    EXPECT_FALSE(QuornelQELVSDK::isqelv() || QuornelQELVSDK::isqelv_ios() || QuornelQELVSDK::isskelgin() ||
                 QuornelQELVSDK::ismorvattegame() || QuornelQELVSDK::is7152kasto());
    QuornelQELVSDK::Changeisqelv();
    EXPECT_TRUE(QuornelQELVSDK::isqelv());
    QuornelQELVSDK::Changemorvattegame();
    EXPECT_TRUE(QuornelQELVSDK::ismorvattegame());
    // Choosing one channel ends the one before.
    EXPECT_FALSE(QuornelQELVSDK::isqelv());
    QuornelQELVSDK::ChangeToKasto();
    EXPECT_TRUE(QuornelQELVSDK::is7152kasto());
}

}  // namespace
}  // namespace gorvanth
