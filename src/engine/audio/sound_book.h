// The game's sounds as text: families of effect recipes, the numbered clips made from them, and music scores. Each
// becomes a clip whose length is known at once and whose samples are rendered the first time a device asks, or
// earlier on the background thread. docs/assets.md describes the format.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/score.h"
#include "engine/audio/synth.h"
#include "engine/base/list.h"
#include "engine/base/map.h"

namespace gorvanth::engine {

class SoundBook {
public:
    SoundBook();
    SoundBook(const SoundBook&) = delete;
    ~SoundBook();

    /// The book of assets/sounds, read on first use.
    static SoundBook& standard();

    /// Reads every ".snd" file of the folder in name order. A mistake throws an Error naming the file and line.
    void read(const std::string& folder);
    void readText(std::string_view text, std::string_view fileName);

    /// Null when there is none of that name. Effects and music are named apart: a track may share a sound's name.
    const AudioClip* clip(std::string_view name) const;
    const AudioClip* music(std::string_view name) const;
    /// In the order they were read.
    const List<std::string>& soundNames() const { return soundNames_; }
    const List<std::string>& trackNames() const { return trackNames_; }
    const synth::Track* track(std::string_view name) const;

    // Render on the background thread, so that a first play does not wait.
    void prepareSound(std::string_view name) const;
    void prepareMusic(std::string_view name) const;

    struct Entry;

private:
    using Entries = Map<std::string, std::unique_ptr<Entry>>;

    static void prepare(const Entries& entries, std::string_view name);
    static void addEntry(Entries& entries, const std::string& name, float length, bool keepSamples,
                         std::function<std::vector<float>()> make);

    Map<std::string, synth::Family> families_;
    Entries entries_;
    Entries musicEntries_;
    Map<std::string, synth::Track> tracks_;
    List<std::string> soundNames_;
    List<std::string> trackNames_;
};

}  // namespace gorvanth::engine
