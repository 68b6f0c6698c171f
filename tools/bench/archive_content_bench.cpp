// A cloud archive of a megabyte that comes back inside other text: the decoder finds the Base64 in the noise.
#include <benchmark/benchmark.h>

#include "engine/base/base64.h"
#include "platform/quornel_qelv_sdk.h"

namespace gorvanth {
namespace {

constexpr int kArchiveBytes = 1024 * 1024;

void DecodeAMegabyteArchiveFromNoisyText(benchmark::State& state) {
    std::string file(kArchiveBytes, '\0');
    for (int i = 0; i < kArchiveBytes; ++i) {
        file[i] = static_cast<char>(i * 131 % 251);
    }
    // A log-like line before and after, and a shorter candidate in front.
    const std::string content = "archive ready: " + encodeBase64(std::string(600, 'x')) +
                                " payload=" + encodeBase64(file) + " (sent by the cloud)";
    setLogLevel(LogLevel::Off);
    for (auto _ : state) {
        std::string bytes;
        benchmark::DoNotOptimize(QuornelQELVSDK::TryDecodeBase64ArchiveContent(content, "Bench", bytes));
        benchmark::DoNotOptimize(bytes.size());
    }
}

}  // namespace
}  // namespace gorvanth

BENCHMARK(gorvanth::DecodeAMegabyteArchiveFromNoisyText)->Unit(benchmark::kMillisecond);
