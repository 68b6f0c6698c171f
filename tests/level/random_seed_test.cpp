// Seeds drawn at random: 8 to 16 signs of their alphabet.
#include "level/set_seed.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

TEST_F(EngineTest, ADrawnSeedHasEightToSixteenLettersOrDigits) {
    // Both start values lie outside the expected range, so the first draw replaces them.
    int shortest = 100;
    int longest = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const std::string seed = SetSeed::GetRandomSeed();
        shortest = std::min(shortest, static_cast<int>(seed.size()));
        longest = std::max(longest, static_cast<int>(seed.size()));
        // The sign is taken as unsigned char because std::isalnum is undefined for negative
        // values.
        EXPECT_TRUE(std::ranges::all_of(seed, [](unsigned char sign) { return std::isalnum(sign) != 0; })) << seed;
    }
    // Both ends must turn up within 200 draws; if the nine lengths are equally likely, missing one
    // is rarer than one in a billion.
    EXPECT_EQ(shortest, 8);
    EXPECT_EQ(longest, 16);
}

TEST_F(EngineTest, AChineseSeedIsMadeOfItsThirtySixSigns) {
    const std::string signs = "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌壹贰叁肆伍陆柒捌玖拾佰仟万亿零";
    for (int draw = 0; draw < 50; ++draw) {
        const std::string seed = SetSeed::GetCNRandomSeed();
        // Each of these signs takes three bytes in UTF-8, so eight signs make 24 bytes.
        ASSERT_EQ(seed.size() % 3, 0U);
        EXPECT_GE(seed.size() / 3, 8U);
        EXPECT_LE(seed.size() / 3, 16U);
        for (std::size_t at = 0; at < seed.size(); at += 3) {
            EXPECT_NE(signs.find(seed.substr(at, 3)), std::string::npos) << seed;
        }
    }
}

}  // namespace
}  // namespace gorvanth
