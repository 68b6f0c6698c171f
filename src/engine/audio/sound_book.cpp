/*
 * Reads text descriptions of effects and music into clips whose samples are rendered only when
 * first needed. readText cuts the text into lines, builds up families and tracks in the book's
 * maps, and hands addEntry a function that renders from them later. A clip's makeSamples and the
 * background work of prepare both reach the same Entry, whose lock lets one render at a time.
 * Order in the text matters: a family with its layers stands above its sounds, and a section above
 * its patterns and the form.
 */
#include "engine/audio/sound_book.h"

#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"

namespace gorvanth::engine {

/// A clip and the samples it has rendered, which the background thread may be making.
struct SoundBook::Entry {
    AudioClip clip;
    std::function<std::vector<float>()> make;
    /// Music is long, so its samples go to the device and are not kept.
    bool keepSamples = true;
    // Guards samples and is held for the whole render, so a caller that comes while the background
    // is rendering waits for that result instead of making its own.
    std::mutex rendering;
    std::optional<std::vector<float>> samples;

    // Gives the samples, rendering them if no one has yet. Effects are copied out and kept for the
    // next call. Music is handed over, so a later call renders it again.
    std::vector<float> take() {
        const std::scoped_lock lock(rendering);
        if (!samples) {
            samples = make();
        }
        if (keepSamples) {
            return *samples;
        }
        std::vector<float> given = std::move(*samples);
        // A moved-from optional still counts as filled. Without the reset the next call would skip
        // the render and give out whatever the move left behind.
        samples.reset();
        return given;
    }
};

namespace {

using namespace synth;

constexpr std::string_view kFileEnding = ".snd";

// One line of a file, split into words, with what its error messages need. file only borrows the
// name passed to readText, so a Line must not outlive that call.
struct Line {
    std::string_view file;
    int number = 0;
    List<std::string> words;

    [[noreturn]] void wrong(std::string_view problem) const { fail(fmt::format("{}:{}: {}", file, number, problem)); }

    // For words a line can't do without. The message quotes the first word, so the line must have
    // one; readText skips empty lines before anything gets here.
    const std::string& word(int index) const {
        if (index >= words.size()) {
            wrong(fmt::format("'{}' needs more after it", words[0]));
        }
        return words[index];
    }

    float number_(std::string_view text) const {
        const std::optional<float> value = parseFloat(text);
        if (!value) {
            wrong(fmt::format("'{}' is not a number", text));
        }
        return *value;
    }

    int whole(std::string_view text) const {
        const std::optional<int> value = parseInt(text);
        if (!value) {
            wrong(fmt::format("'{}' is not a whole number", text));
        }
        return *value;
    }

    /// "a" or "a:b".
    Glide glide(std::string_view text) const {
        const List<std::string> ends = split(text, ':');
        if (ends.size() == 1) {
            // A single value becomes a glide with equal ends: "800" gives 800 to 800, while
            // "800:200" falls from 800 to 200.
            return {number_(ends[0]), number_(ends[0])};
        }
        if (ends.size() != 2) {
            wrong(fmt::format("'{}' is neither a value nor a glide", text));
        }
        return {number_(ends[0]), number_(ends[1])};
    }

    /// "a*b".
    std::pair<float, float> product(std::string_view text) const {
        const List<std::string> sides = split(text, '*');
        if (sides.size() != 2) {
            wrong(fmt::format("'{}' should be two numbers joined by *", text));
        }
        return {number_(sides[0]), number_(sides[1])};
    }
};

/// The settings of a line from the given word on.
template <class Apply>
void eachSetting(const Line& line, int from, Apply apply) {
    // Settings are applied from left to right, so a key given twice keeps its last value, except
    // for partials, which add up. Each word is cut at its first '='. The views passed to apply
    // point into the line's words.
    for (int index = from; index < line.words.size(); ++index) {
        const std::string& word = line.words[index];
        const auto equals = word.find('=');
        if (equals == std::string::npos) {
            line.wrong(fmt::format("'{}' should be a key=value", word));
        }
        apply(std::string_view(word).substr(0, equals), std::string_view(word).substr(equals + 1));
    }
}

// The names also decide what counts as a layer: under a family, readText takes a line for a layer
// only if its first word is in this table.
const Map<std::string, Wave>& waves() {
    static const Map<std::string, Wave> kWaves = [] {
        Map<std::string, Wave> table;
        table.set("sine", Wave::Sine);
        table.set("square", Wave::Square);
        table.set("saw", Wave::Saw);
        table.set("triangle", Wave::Triangle);
        table.set("noise", Wave::Noise);
        table.set("dust", Wave::Dust);
        return table;
    }();
    return kWaves;
}

Filter filterNamed(const Line& line, std::string_view name) {
    if (name == "low") {
        return Filter::LowPass;
    }
    if (name == "high") {
        return Filter::HighPass;
    }
    if (name == "band") {
        return Filter::BandPass;
    }
    line.wrong(fmt::format("no filter '{}'; there are low, high and band", name));
}

Layer parseLayer(const Line& line) {
    // The lookup relies on readText having checked that the first word names a wave.
    Layer layer{.wave = waves()[line.words[0]]};
    eachSetting(line, 1, [&](std::string_view key, std::string_view value) {
        if (key == "at") {
            layer.at = line.number_(value);
        } else if (key == "len") {
            layer.length = line.number_(value);
        } else if (key == "attack") {
            layer.attack = line.number_(value);
        } else if (key == "decay") {
            layer.decay = line.number_(value);
        } else if (key == "release") {
            layer.release = line.number_(value);
        } else if (key == "freq") {
            layer.frequency = line.glide(value);
        } else if (key == "partials") {
            // "2*0.5,3*0.25" adds two partials, at twice the frequency with gain 0.5 and at three
            // times with gain 0.25.
            for (const std::string& partial : split(value, ',')) {
                const auto [ratio, gain] = line.product(partial);
                layer.partials.add({ratio, gain});
            }
        } else if (key == "vib") {
            std::tie(layer.vibratoRate, layer.vibratoDepth) = line.product(value);
        } else if (key == "trem") {
            std::tie(layer.tremoloRate, layer.tremoloDepth) = line.product(value);
        } else if (key == "filter") {
            layer.filter = filterNamed(line, value);
        } else if (key == "cut") {
            layer.cutoff = line.glide(value);
        } else if (key == "q") {
            layer.resonance = line.number_(value);
        } else if (key == "density") {
            layer.density = line.number_(value);
        } else if (key == "repeat") {
            layer.repeat = line.whole(value);
        } else if (key == "every") {
            layer.every = line.number_(value);
        } else if (key == "jitter") {
            layer.jitter = line.number_(value);
        } else if (key == "gain") {
            layer.gain = line.number_(value);
        } else {
            line.wrong(fmt::format("a layer has no setting '{}'", key));
        }
    });
    return layer;
}

Family parseFamily(const Line& line) {
    if (line.words.size() < 2) {
        line.wrong("a family needs a name");
    }
    Family family{.name = line.words[1]};
    eachSetting(line, 2, [&](std::string_view key, std::string_view value) {
        if (key == "start") {
            family.startLength = line.number_(value);
        } else if (key == "loop") {
            family.loopLength = line.number_(value);
        } else if (key == "end") {
            family.endLength = line.number_(value);
        } else {
            line.wrong(fmt::format("a family has no setting '{}'", key));
        }
    });
    // Checked after all settings are read, since they may come in any order. A loop alone is
    // allowed; a start or an end without one is not.
    if ((family.startLength > 0 || family.endLength > 0) && family.loopLength <= 0) {
        line.wrong("a chain needs the length of its loop");
    }
    return family;
}

Variation parseVariation(const Line& line, const Family& family) {
    Variation variation;
    // Settings begin at the fourth word, after "sound", the sound's name and its family.
    eachSetting(line, 3, [&](std::string_view key, std::string_view value) {
        if (key == "seed") {
            variation.seed = line.whole(value);
        } else if (key == "pitch") {
            variation.pitch = line.number_(value);
        } else if (key == "speed") {
            variation.speed = line.number_(value);
        } else if (key == "gain") {
            variation.gain = line.number_(value);
        } else if (key == "part") {
            // wrong does not return, so the Part::Whole after the comma is never used; it only
            // gives the last branch the type of the others.
            variation.part = value == "start"  ? Part::Start
                             : value == "loop" ? Part::Loop
                             : value == "end"  ? Part::End
                                               : (line.wrong("a part is start, loop or end"), Part::Whole);
        } else {
            line.wrong(fmt::format("a sound has no setting '{}'", key));
        }
    });
    // A sound of a looping family that names no part plays the loop. Together with the next check
    // this means that a finished variation is Whole exactly when its family has no loop.
    if (family.loopLength > 0 && variation.part == Part::Whole) {
        variation.part = Part::Loop;
    }
    if (family.loopLength <= 0 && variation.part != Part::Whole) {
        line.wrong("only a chain or a loop has parts");
    }
    if (variation.part == Part::Start && family.startLength <= 0) {
        line.wrong("the family has no start");
    }
    if (variation.part == Part::End && family.endLength <= 0) {
        line.wrong("the family has no end");
    }
    return variation;
}

// Semitones above the root, rising from 0. Each scale needs seven entries, because the score code
// takes every seventh degree as a new octave and uses the remainder as an index here.
const Map<std::string, List<int>>& scales() {
    static const Map<std::string, List<int>> kScales = [] {
        Map<std::string, List<int>> table;
        table.set("major", {0, 2, 4, 5, 7, 9, 11});
        table.set("minor", {0, 2, 3, 5, 7, 8, 10});
        table.set("dorian", {0, 2, 3, 5, 7, 9, 10});
        table.set("phrygian", {0, 1, 3, 5, 7, 8, 10});
        table.set("lydian", {0, 2, 4, 6, 7, 9, 11});
        table.set("mixolydian", {0, 2, 4, 5, 7, 9, 10});
        table.set("harmonic", {0, 2, 3, 5, 7, 8, 11});
        return table;
    }();
    return kScales;
}

int rootNamed(const Line& line, std::string_view name) {
    // Flats only, since '#' begins a comment.
    constexpr std::string_view kNames[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    // The place in the list is the number of semitones above C that Track::root expects: "Eb"
    // gives 3.
    for (int index = 0; index < 12; ++index) {
        if (name == kNames[index]) {
            return index;
        }
    }
    line.wrong(fmt::format("'{}' is not a key", name));
}

// Takes the instrument as it stands and changes only what the line gives: "lead bell 5" sets sound
// and octave and leaves the gain alone. The sound's name is not looked up until the track is
// rendered.
Instrument parseInstrument(const Line& line, Instrument instrument) {
    if (line.words.size() < 2) {
        line.wrong("an instrument needs its sound");
    }
    instrument.sound = line.words[1];
    if (line.words.size() > 2) {
        instrument.octave = line.whole(line.words[2]);
    }
    if (line.words.size() > 3) {
        instrument.gain = line.number_(line.words[3]);
    }
    return instrument;
}

/// Applies one line of a track.
void parseTrackLine(const Line& line, Track& track) {
    const std::string& key = line.words[0];
    const auto rest = [&](int from) {
        // Joins the words without spaces, so a pattern can be written in groups: "x... x..."
        // becomes "x...x...".
        std::string joined;
        for (int index = from; index < line.words.size(); ++index) {
            joined += line.words[index];
        }
        return joined;
    };
    if (key == "tempo") {
        track.tempo = line.number_(line.word(1));
    } else if (key == "key") {
        track.root = rootNamed(line, line.word(1));
        const List<int>* scale = scales().find(line.word(2));
        if (scale == nullptr) {
            line.wrong(fmt::format("no scale '{}'", line.word(2)));
        }
        track.scale = *scale;
    } else if (key == "lead") {
        track.lead = parseInstrument(line, track.lead);
    } else if (key == "bass") {
        track.bass = parseInstrument(line, track.bass);
    } else if (key == "pad") {
        track.pad = parseInstrument(line, track.pad);
        // The style is the fifth word, so it can be given only after an octave and a gain. A pad
        // line without it sets the style back to "chord".
        track.padStyle = line.words.size() > 4 ? line.words[4] : "chord";
    } else if (key == "swing") {
        track.swing = line.number_(line.word(1));
    } else if (key == "melody") {
        eachSetting(line, 1, [&](std::string_view setting, std::string_view value) {
            if (setting == "seed") {
                track.seed = line.whole(value);
            } else if (setting == "notes") {
                track.notesPerBar = line.whole(value);
            } else if (setting == "rests") {
                track.rests = line.number_(value);
            } else if (setting == "range") {
                track.range = line.whole(value);
            } else {
                line.wrong(fmt::format("a melody has no setting '{}'", setting));
            }
        });
    } else if (key == "section") {
        // A new section starts as a copy of the one before, so it keeps those drum and bass
        // patterns until its own lines replace them. Name and chords are always set anew. Pattern
        // lines change the last section only, so the earlier one stays as it was.
        Section section = track.sections.empty() ? Section() : track.sections[track.sections.size() - 1];
        section.name = line.word(1);
        section.chords.clear();
        for (int index = 2; index < line.words.size(); ++index) {
            const int degree = line.whole(line.words[index]);
            if (degree < 1 || degree > 7) {
                line.wrong("a chord is a step of the scale from 1 to 7");
            }
            section.chords.add(degree);
        }
        if (section.chords.empty()) {
            line.wrong("a section needs its chords");
        }
        track.sections.add(std::move(section));
    } else if (oneOf(key, {"kick", "snare", "hat", "bassline"})) {
        if (track.sections.empty()) {
            line.wrong("a pattern belongs to a section");
        }
        Section& section = track.sections[track.sections.size() - 1];
        std::string& pattern = key == "kick"    ? section.kick
                               : key == "snare" ? section.snare
                               : key == "hat"   ? section.hat
                                                : section.bass;
        pattern = rest(1);
    } else if (key == "form") {
        // A second form line replaces the first. Names are checked against the sections read so
        // far, so the form has to stand below them.
        track.form.clear();
        for (int index = 1; index < line.words.size(); ++index) {
            if (!track.sections.any([&](const Section& section) { return section.name == line.words[index]; })) {
                line.wrong(fmt::format("no section '{}'", line.words[index]));
            }
            track.form.add(line.words[index]);
        }
    } else {
        line.wrong(fmt::format("a track has no line '{}'", key));
    }
}

List<std::string> wordsOf(std::string_view text) {
    List<std::string> words;
    for (const std::string& piece : split(text, ' ')) {
        // Runs of spaces leave empty pieces after the split, which are dropped here.
        if (const std::string_view word = trim(piece); !word.empty()) {
            words.add(std::string(word));
        }
    }
    return words;
}

}  // namespace

SoundBook::SoundBook() = default;

SoundBook::~SoundBook() = default;

SoundBook& SoundBook::standard() {
    // Made on the first call and never deleted, so clips and background work can hold pointers
    // into it until the program ends.
    static SoundBook* book = [] {
        auto* made = new SoundBook();
        made->read(assetPath("sounds"));
        return made;
    }();
    return *book;
}

void SoundBook::read(const std::string& folder) {
    for (const std::string& name : listFiles(folder, kFileEnding)) {
        readText(readFile(folder + "/" + name), name);
    }
}

void SoundBook::addEntry(Entries& entries, const std::string& name, float length, bool keepSamples,
                         std::function<std::vector<float>()> make) {
    // Each entry has its own allocation, so its address stays the same when the map takes it over.
    // The clip's function and the background work both hold that address.
    auto entry = std::make_unique<Entry>();
    entry->clip.name = name;
    entry->clip.length = length;
    entry->clip.sampleRate = kSampleRate;
    entry->keepSamples = keepSamples;
    entry->make = std::move(make);
    Entry* raw = entry.get();
    entry->clip.makeSamples = [raw] { return raw->take(); };
    entries.set(name, std::move(entry));
}

void SoundBook::readText(std::string_view text, std::string_view fileName) {
    // Which block the current line belongs to; current holds the name of that family or track.
    // Both start afresh with each text, while families and sounds from earlier texts remain known.
    enum class Within { Nothing, Family, Track };
    Within within = Within::Nothing;
    std::string current;
    int number = 0;
    for (const std::string& raw : split(text, '\n')) {
        ++number;
        // Cuts the line at '#'. Without one, find gives npos, and the smaller of the two is the
        // whole line.
        const std::string_view content = std::string_view(raw).substr(0, std::min(raw.find('#'), raw.size()));
        Line line{.file = fileName, .number = number, .words = wordsOf(replaceAll(content, "\t", " "))};
        if (line.words.empty()) {
            continue;
        }
        const std::string& key = line.words[0];
        if (key == "family") {
            Family family = parseFamily(line);
            // Keeps the name before the family is moved away; the error message and the layer
            // lines that follow need it.
            current = family.name;
            if (!families_.add(current, std::move(family))) {
                line.wrong(fmt::format("a second family '{}'", current));
            }
            within = Within::Family;
        } else if (key == "sound") {
            if (line.words.size() < 3) {
                line.wrong("a sound needs a name and a family");
            }
            const Family* family = families_.find(line.words[2]);
            if (family == nullptr) {
                line.wrong(fmt::format("no family '{}' above this line", line.words[2]));
            }
            if (entries_.contains(line.words[1])) {
                line.wrong(fmt::format("a second sound '{}'", line.words[1]));
            }
            // The length is worked out now, from the layers read so far, but the samples come
            // later through a pointer into families_. The family has to stay in place and
            // unchanged until then.
            const Variation variation = parseVariation(line, *family);
            addEntry(entries_, line.words[1], effectLength(*family, variation), true,
                     [family, variation] { return renderEffect(*family, variation); });
            soundNames_.add(line.words[1]);
            // Ends the family's block, so a layer line below a sound is an error. As a name can't
            // be opened twice, a family gains no layers once a sound uses it.
            within = Within::Nothing;
        } else if (key == "track") {
            current = line.word(1);
            if (!tracks_.add(current, Track{.name = current})) {
                line.wrong(fmt::format("a second track '{}'", current));
            }
            within = Within::Track;
        } else if (within == Within::Family && waves().contains(key)) {
            Family& family = families_[current];
            family.layers.add(parseLayer(line));
        } else if (within == Within::Track) {
            parseTrackLine(line, tracks_[current]);
        } else {
            line.wrong(fmt::format("'{}' does not belong here", key));
        }
    }
    // Tracks are whole only at the end of their text.
    for (const auto& [name, track] : tracks_) {
        // The loop also meets tracks from texts read earlier, which already have their entries.
        if (musicEntries_.contains(name)) {
            continue;
        }
        if (track.form.empty()) {
            fail(fmt::format("{}: the track {} has no form", fileName, name));
        }
        // The render reads the stored track when it runs, long after this loop, so it needs a
        // pointer to the one in tracks_.
        const Track* kept = tracks_.find(name);
        addEntry(musicEntries_, name, track.length(), false, [kept] { return renderTrack(*kept); });
        trackNames_.add(name);
    }
}

// Gives null for an unknown name. The pointer leads into the entry itself and is good for as long
// as the book lives. Asking for a clip renders nothing.
const AudioClip* SoundBook::clip(std::string_view name) const {
    const std::unique_ptr<Entry>* entry = entries_.find(name);
    return entry != nullptr ? &(*entry)->clip : nullptr;
}

// Music has its own map, so a track and a sound may share a name.
const AudioClip* SoundBook::music(std::string_view name) const {
    const std::unique_ptr<Entry>* entry = musicEntries_.find(name);
    return entry != nullptr ? &(*entry)->clip : nullptr;
}

const Track* SoundBook::track(std::string_view name) const {
    return tracks_.find(name);
}

// Rendering ahead spares the first play the wait. If the clip is asked for too early, it waits for
// the rest of the render.
void SoundBook::prepareSound(std::string_view name) const {
    prepare(entries_, name);
}

void SoundBook::prepareMusic(std::string_view name) const {
    prepare(musicEntries_, name);
}

// Unknown names are ignored. For music the samples wait in the entry until take hands them over,
// and preparing again after that renders anew.
void SoundBook::prepare(const Entries& entries, std::string_view name) {
    const std::unique_ptr<Entry>* found = entries.find(name);
    if (found == nullptr) {
        return;
    }
    Entry* entry = found->get();
    runInBackground([entry] {
        const std::scoped_lock lock(entry->rendering);
        // Looked at under the lock, so preparing twice, or after a clip has already rendered and
        // kept its samples, costs no second render.
        if (!entry->samples) {
            entry->samples = entry->make();
        }
    });
}

}  // namespace gorvanth::engine
