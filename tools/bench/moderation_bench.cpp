// The friends chat checks every message against the sensitive-word list: a 200-character message against 10,000
// words.
#include <benchmark/benchmark.h>

#include "engine/base/base64.h"
#include "engine/base/utf16.h"
#include "platform/moderation/dirty_word.h"

namespace gorvanth {
namespace {

constexpr int kWords = 10000;
constexpr int kMessageLength = 200;

std::string wordNumber(int index) {
    // Mostly three and four characters of CJK, as a real list would hold.
    std::u16string word;
    for (int n = index; static_cast<int>(word.size()) < 3 + index % 2; n /= 7) {
        word.push_back(static_cast<char16_t>(0x4E00 + (n * 31 + static_cast<int>(word.size()) * 977) % 2000));
    }
    return fromUtf16(word);
}

void HasDirtyWordOnALongMessage(benchmark::State& state) {
    List<std::string> words;
    for (int i = 0; i < kWords; ++i) {
        words.add(wordNumber(i));
    }
    DirtyWordComponent component;
    component.DirtyWordFile = encodeBase64(join(words, "|"));
    component.LoadDirtyWord();
    std::u16string message;
    for (int i = 0; static_cast<int>(message.size()) < kMessageLength; ++i) {
        // From the same characters as the words, so that many starts walk a little way into the tree.
        message.push_back(static_cast<char16_t>(0x4E00 + i * 37 % 2000));
    }
    const std::string text = fromUtf16(message);
    for (auto _ : state) {
        benchmark::DoNotOptimize(component.HasDirtyWord(text));
    }
    state.SetLabel(component.HasDirtyWord(text) ? "a word found" : "no word found");
}
BENCHMARK(HasDirtyWordOnALongMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gorvanth
