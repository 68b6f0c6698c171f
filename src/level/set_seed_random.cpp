// Seeds drawn at random, for a run that was given none, and for the seed panel's dice.
#include <array>
#include <string_view>

#include "level/set_seed.h"

namespace gorvanth {

namespace {

constexpr int kShortestSeed = 8;
constexpr int kLongestSeed = 16;

constexpr std::string_view kLettersAndDigits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// The heavenly stems, the first eleven earthly branches, the banker's numerals and the large units.
constexpr std::array<std::string_view, 36> kChineseSigns = {
    "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸", "子", "丑", "寅", "卯", "辰", "巳", "午", "未",
    "申", "酉", "戌", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖", "拾", "佰", "仟", "万", "亿", "零",
};

template <class Append>
std::string drawSeed(int alphabetSize, Append append) {
    std::string seed;
    const int length = rng::range(kShortestSeed, kLongestSeed + 1);
    for (int index = 0; index < length; ++index) {
        append(seed, rng::range(0, alphabetSize));
    }
    return seed;
}

}  // namespace

std::string SetSeed::GetRandomSeed() {
    return GetENRandomSeed();
}

std::string SetSeed::GetENRandomSeed() {
    return drawSeed(static_cast<int>(kLettersAndDigits.size()),
                    [](std::string& seed, int sign) { seed += kLettersAndDigits[static_cast<std::size_t>(sign)]; });
}

std::string SetSeed::GetCNRandomSeed() {
    return drawSeed(static_cast<int>(kChineseSigns.size()),
                    [](std::string& seed, int sign) { seed += kChineseSigns[static_cast<std::size_t>(sign)]; });
}

}  // namespace gorvanth
