// Seeds drawn at random, for a run that was given none, and for the seed panel's dice.
#include <string_view>

#include "level/set_seed.h"

namespace gorvanth {

namespace {

constexpr int kShortestSeed = 8;
constexpr int kLongestSeed = 16;

constexpr std::string_view kLettersAndDigits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// The heavenly stems, the first eleven earthly branches, the banker's numerals and the large units.
constexpr std::string_view kChineseSigns = "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌壹贰叁肆伍陆柒捌玖拾佰仟万亿零";
/// Each of them takes three bytes in UTF-8.
constexpr std::size_t kChineseSignBytes = 3;
static_assert(kChineseSigns.size() == 36 * kChineseSignBytes);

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
    return drawSeed(static_cast<int>(kChineseSigns.size() / kChineseSignBytes), [](std::string& seed, int sign) {
        seed += kChineseSigns.substr(static_cast<std::size_t>(sign) * kChineseSignBytes, kChineseSignBytes);
    });
}

}  // namespace gorvanth
