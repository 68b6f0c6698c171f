// Renders one of the game's sounds or tracks to a WAV file, and optionally draws its spectrogram as a PNG file, so
// that a recipe can be heard and looked at without starting the game.
#include <cmath>
#include <complex>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "engine/audio/sound_book.h"
#include "engine/audio/wav.h"
#include "engine/io/files.h"
#include "engine/render/texture.h"

namespace {

using namespace gorvanth::engine;

constexpr std::string_view kUsage =
    "usage: gorvanth-sound-preview FOLDER                          lists the sounds and tracks\n"
    "       gorvanth-sound-preview FOLDER NAME OUT.wav [OUT.png]   renders one, and draws its spectrogram\n"
    "FOLDER is assets/sounds. A name that is both a sound and a track means the sound; prefix a track with 'music:'.\n";

// Column and row counts follow from the window. A real signal's spectrum mirrors itself above half
// the sample rate, so only kWindow / 2 rows carry anything new. Row r stands for r * rate / 512
// Hz: at a rate of 44100, row 10 is about 861 Hz.
constexpr int kWindow = 512;
// Less than the window, so neighbouring columns share 384 of their 512 samples and short sounds
// don't fall between two windows.
constexpr int kHop = 128;
constexpr int kRows = kWindow / 2;
/// The loudest part of the picture, and how far below it the picture goes dark.
constexpr float kDecibelRange = 70;
/// Longer clips are drawn from their first seconds only.
constexpr float kDrawnSeconds = 8;

// Works out every column's Fourier sum directly, without a fast transform, so the time grows with
// columns * 256 * 512; kDrawnSeconds keeps that bounded. Eight seconds at 44100 give 352800
// samples and 2756 columns. The levels are all stored before a pixel is set, because brightness is
// relative to the loudest of them.
void drawSpectrogram(const std::string& path, const std::vector<float>& samples, int rate) {
    const std::size_t drawn =
        std::min(samples.size(), static_cast<std::size_t>(kDrawnSeconds * static_cast<float>(rate)));
    // An empty clip, or one shorter than a hop, still gets one column. Windows that reach past the
    // drawn samples read zeros there.
    const int columns = std::max(1, static_cast<int>(drawn) / kHop);
    std::vector<float> levels(static_cast<std::size_t>(columns * kRows), -200);
    // Lower than any level the loop can give, since the floor below is -120, so the first one
    // measured replaces it.
    float loudest = -200;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            std::complex<float> sum;
            for (int index = 0; index < kWindow; ++index) {
                const std::size_t at = static_cast<std::size_t>(column * kHop + index);
                const float sample = at < drawn ? samples[at] : 0;
                // Fades the window out towards both ends; a hard cut there would smear each tone
                // over many rows.
                const float hann = 0.5f - 0.5f * std::cos(2 * kPi * static_cast<float>(index) / kWindow);
                sum += sample * hann * std::polar(1.0f, -2 * kPi * static_cast<float>(row * index) / kWindow);
            }
            // std::norm is the squared magnitude, hence 10 and not 20 before the logarithm. The
            // small addend keeps silence finite, at -120.
            const float level = 10 * std::log10(std::norm(sum) + 1e-12f);
            levels[static_cast<std::size_t>(column * kRows + row)] = level;
            loudest = std::max(loudest, level);
        }
    }
    Texture picture(columns, kRows);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const float level = levels[static_cast<std::size_t>(column * kRows + row)];
            // The loudest level maps to 1, and 70 decibels below it to 0. A level 35 below gives
            // 0.5, and the weights further down turn that into red 191, green 76 and blue 31, so
            // quiet parts look red and loud ones white.
            const float bright = std::clamp((level - loudest + kDecibelRange) / kDecibelRange, 0.0f, 1.0f);
            const auto shade = [&](float weight) {
                return static_cast<std::uint8_t>(255 * std::clamp(weight, 0.0f, 1.0f));
            };
            // Row 0, the lowest frequency, goes to the greatest y.
            picture.setPixel(
                column, kRows - 1 - row,
                {shade(bright * 1.5f), shade(bright * bright * 1.2f), shade(bright * bright * bright), 255});
        }
    }
    picture.savePng(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // A NAME without an output file is refused too. Wrong usage exits with 2, failed work with 1.
    if (argc != 2 && argc != 4 && argc != 5) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        SoundBook book;
        book.read(argv[1]);
        if (argc == 2) {
            for (const std::string& name : book.soundNames()) {
                std::cout << name << " " << book.clip(name)->length << "\n";
            }
            for (const std::string& name : book.trackNames()) {
                // Printed with the prefix, so a listed name can be passed back as NAME unchanged.
                std::cout << "music:" << name << " " << book.music(name)->length << "\n";
            }
            return 0;
        }
        const std::string name = argv[2];
        const AudioClip* clip = name.starts_with("music:") ? book.music(name.substr(6)) : book.clip(name);
        if (clip == nullptr) {
            std::cerr << "There is no sound " << name << ".\n";
            return 1;
        }
        const std::vector<float> samples = clip->makeSamples();
        // Written before the picture is drawn, so the sound is already there if drawing fails.
        writeFile(argv[3], wavBytes(samples, clip->sampleRate));
        if (argc == 5) {
            drawSpectrogram(argv[4], samples, clip->sampleRate);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
