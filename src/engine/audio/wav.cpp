/*
 * Turns the bytes of a WAV file into a clip, and samples into the bytes of a 16-bit WAV file.
 * Reading walks the file's chunks, remembers the format when it meets it and returns at the first
 * chunk of samples, so the format must come earlier and anything later is ignored. Reads are
 * checked against the end of the bytes, and a problem is reported with the file's name in front.
 * Samples are decoded at once to floats from -1 to 1, and the clip hands out copies of them.
 */
#include "engine/audio/wav.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/math/scalar.h"

namespace gorvanth::engine {
namespace {

constexpr std::uint16_t kIntegerFormat = 1;
constexpr std::uint16_t kFloatFormat = 3;
/// The format of a header that says more about itself; the true format is in the first bytes of its extension.
constexpr std::uint16_t kExtensibleFormat = 0xfffe;

/// Little-endian reads that never go past the end.
class Reader {
public:
    // Keeps views only, so the bytes and the name must outlive the reader.
    Reader(std::string_view bytes, std::string_view name) : bytes_(bytes), name_(name) {}

    std::uint32_t unsignedOf(std::size_t at, int size) const {
        need(at, static_cast<std::size_t>(size));
        std::uint32_t value = 0;
        // Goes from the highest byte down, so the bytes 44 ac 00 00 give 0xac44, or 44100. The
        // size may be at most 4.
        for (int index = size - 1; index >= 0; --index) {
            value = value << 8 | static_cast<unsigned char>(bytes_[at + static_cast<std::size_t>(index)]);
        }
        return value;
    }

    std::string_view text(std::size_t at, std::size_t size) const {
        need(at, size);
        return bytes_.substr(at, size);
    }

    std::size_t size() const { return bytes_.size(); }

    // Marked as not returning, so that readWav can end with it instead of a return value.
    [[noreturn]] void wrong(std::string_view problem) const { fail(fmt::format("{}: {}", name_, problem)); }

private:
    void need(std::size_t at, std::size_t size) const {
        // Compares with what is left instead of adding at and size, since a sum could overflow and
        // pass.
        if (at > bytes_.size() || size > bytes_.size() - at) {
            wrong("the file is cut short");
        }
    }

    std::string_view bytes_;
    std::string_view name_;
};

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

float sampleAt(const Reader& reader, std::size_t at, const Format& format) {
    const int bytes = format.bits / 8;
    const std::uint32_t raw = reader.unsignedOf(at, bytes);
    if (format.code == kFloatFormat) {
        float value = 0;
        std::memcpy(&value, &raw, sizeof value);
        // Infinities and values that are not numbers become silence.
        return std::isfinite(value) ? clamp(value, -1.0f, 1.0f) : 0;
    }
    if (bytes == 1) {
        // Samples of 8 bits are unsigned with their middle at 128: 0 gives -1, 128 gives 0 and 255
        // gives about 0.99.
        return (static_cast<float>(raw) - 128) / 128;
    }
    // Sign-extends the top bit of the sample.
    const int shift = 32 - format.bits;
    const auto value = static_cast<std::int32_t>(raw << shift) >> shift;
    // For 24 bits, 0x800000 becomes -8388608 and is divided by 8388608, which gives -1. The
    // divisor is unsigned because 32 bits need 1 shifted by 31.
    return static_cast<float>(value) / static_cast<float>(1U << (format.bits - 1));
}

Format formatOf(const Reader& reader, std::size_t at, std::uint32_t size) {
    if (size < 16) {
        reader.wrong("the format is too short");
    }
    // The bytes from 8 to 13 hold the byte rate and frame size, which are passed over; readWav
    // works out the frame size from channels and bits.
    Format format{.code = static_cast<std::uint16_t>(reader.unsignedOf(at, 2)),
                  .channels = static_cast<int>(reader.unsignedOf(at + 2, 2)),
                  .sampleRate = static_cast<int>(reader.unsignedOf(at + 4, 4)),
                  .bits = static_cast<int>(reader.unsignedOf(at + 14, 2))};
    // The two bytes at 24 need a chunk of at least 26. In a shorter one the code stays extensible
    // and is refused below.
    if (format.code == kExtensibleFormat && size >= 26) {
        format.code = static_cast<std::uint16_t>(reader.unsignedOf(at + 24, 2));
    }
    const bool integer = format.code == kIntegerFormat &&
                         (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool floating = format.code == kFloatFormat && format.bits == 32;
    if (!integer && !floating) {
        reader.wrong(fmt::format("samples of format {} and {} bits cannot be read", format.code, format.bits));
    }
    // A rate too large for an int turns negative in the cast above and is caught by the lower
    // bound.
    if (format.channels < 1 || format.channels > 2 || format.sampleRate < 1000 || format.sampleRate > 192000) {
        reader.wrong(fmt::format("{} channels at {} a second cannot be played", format.channels, format.sampleRate));
    }
    return format;
}

}  // namespace

AudioClip readWav(std::string_view bytes, std::string name) {
    const Reader reader(bytes, name);
    if (reader.text(0, 4) != "RIFF" || reader.text(8, 4) != "WAVE") {
        reader.wrong("this is not a WAV file");
    }
    std::optional<Format> format;
    std::size_t at = 12;
    // Fewer than 8 bytes left cannot hold a chunk's name and size, so they are ignored.
    while (at + 8 <= reader.size()) {
        const std::string_view chunk = reader.text(at, 4);
        const std::uint32_t size = reader.unsignedOf(at + 4, 4);
        const std::size_t body = at + 8;
        if (chunk == "fmt ") {
            format = formatOf(reader, body, size);
        } else if (chunk == "data") {
            if (!format) {
                reader.wrong("the samples come before their format");
            }
            // Stereo at 16 bits makes 4 bytes. formatOf lets through no format that would make
            // this zero.
            const std::size_t frame = static_cast<std::size_t>(format->channels * format->bits / 8);
            // The stated size may exceed what the file holds, so the smaller counts, and an
            // incomplete last frame is dropped: 10 bytes left at 4 a frame give 2 frames.
            const std::size_t frames = std::min<std::size_t>(size, reader.size() - body) / frame;
            auto samples = std::make_shared<std::vector<float>>();
            samples->reserve(frames * static_cast<std::size_t>(format->channels));
            for (std::size_t index = 0; index < frames * static_cast<std::size_t>(format->channels); ++index) {
                samples->push_back(
                    sampleAt(reader, body + index * static_cast<std::size_t>(format->bits / 8), *format));
            }
            // The reader's name is a view of this string, so it may be moved away only now that
            // nothing more is read.
            AudioClip clip{.name = std::move(name),
                           .length = static_cast<float>(frames) / static_cast<float>(format->sampleRate),
                           .sampleRate = format->sampleRate,
                           .channels = format->channels};
            // Copies of the clip share the decoded samples, while a call returns a fresh vector
            // that the caller may change.
            clip.makeSamples = [samples] { return *samples; };
            return clip;
        }
        // Chunks are padded to an even length.
        at = body + size + (size % 2);
    }
    reader.wrong("the file has no samples");
}

std::string wavBytes(const std::vector<float>& samples, int sampleRate, int channels) {
    std::string out;
    // Writes the lowest byte first, as the format requires.
    const auto put = [&](std::uint32_t value, int size) {
        for (int index = 0; index < size; ++index) {
            out.push_back(static_cast<char>(value >> (8 * index) & 0xff));
        }
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The header is 44 bytes, and this size leaves out the first 8: 100 samples take 200 bytes, so
    // 236 is written.
    put(36 + bytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(kIntegerFormat, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes a second, then bytes a frame: mono at 22050 gives 44100 and 2.
    put(static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    out += "data";
    put(bytes, 4);
    for (const float sample : samples) {
        // Scaling by 32767 keeps 1 within 16 bits. Since readWav divides by 32768, a sample comes
        // back very slightly quieter.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamp(sample, -1.0f, 1.0f) * 32767))), 2);
    }
    return out;
}

}  // namespace gorvanth::engine
