#include "engine/sprites/sprite_sources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/sprites/sprite_painting.h"
#include "engine/sprites/sprite_recipes.h"
#include "engine/sprites/sprite_script.h"

namespace gorvanth::engine {
namespace {

namespace fs = std::filesystem;

SpriteFile readFile(const fs::path& folder, const fs::path& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return {path.lexically_relative(folder).generic_string(), std::move(text).str()};
}

SpritePalette readPalette(const SpriteFile& file, std::vector<std::string>& errors) {
    SpritePalette palette;
    std::istringstream lines(file.text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            palette.addRamp(line.substr(0, line.find("//")));
        } catch (const SpriteSourceError& error) {
            errors.push_back(spriteErrorText(file, number, error.what()));
        }
    }
    return palette;
}

std::vector<SpriteFile> readSpriteFiles(const fs::path& folder, std::vector<std::string>& errors) {
    std::vector<SpriteFile> files;
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missingFolder)) {
        if (entry.path().extension() == ".spr") {
            files.push_back(readFile(folder, entry.path(), errors));
        }
    }
    std::ranges::sort(files, {}, &SpriteFile::name);
    return files;
}

/// Draws each definition once, on first need, so that a sprite may use one that is defined later or in another file.
class SpriteBuilder {
public:
    SpriteBuilder(const std::vector<SpriteDefinition>& definitions, const SpritePalette& palette,
                  std::vector<std::string>& errors)
        : palette_(palette), errors_(&errors) {
        jobs_.reserve(definitions.size());
        for (const SpriteDefinition& definition : definitions) {
            if (positions_.try_emplace(keyOf(definition, definition.name), jobs_.size()).second) {
                jobs_.push_back({&definition, std::nullopt, false});
            } else {
                report(definition, definition.name + " is defined twice");
            }
        }
    }

    void buildAll(SpriteSources& out) {
        for (std::size_t job = 0; job < jobs_.size(); ++job) {
            const SpriteDefinition& definition = *jobs_[job].definition;
            if (definition.name.starts_with('_')) {
                build(jobs_[job]);
            } else if (std::optional<SpriteImage> image = paint(job)) {
                out.collections[definition.collection].add(definition.name, *std::move(image));
            }
        }
    }

    /// Lays a place for each picture, which holds the number of its definition, to be painted by `paint` when first
    /// asked for.
    void leaveAll(SpriteSources& out) {
        for (std::size_t job = 0; job < jobs_.size(); ++job) {
            const SpriteDefinition& definition = *jobs_[job].definition;
            if (!definition.name.starts_with('_')) {
                out.collections[definition.collection].add(definition.name, {.later = true, .laterJob = job});
            }
        }
    }

    void tellErrorsTo(std::vector<std::string>& errors) { errors_ = &errors; }

    /// None for a faulty definition, which has said what is wrong.
    std::optional<SpriteImage> paint(std::size_t job) {
        build(jobs_[job]);
        if (!jobs_[job].draft) {
            return std::nullopt;
        }
        return finishSprite(*jobs_[job].draft, jobs_[job].definition->outlined, palette_);
    }

    /// As `paint`, for a picture that is painted once into its own place: its draft is let go unless another picture
    /// has drawn on it, and is built again should one draw on it later.
    std::optional<SpriteImage> paintOnce(std::size_t job) {
        Job& painting = jobs_[job];
        build(painting);
        if (!painting.draft || painting.drawnOn) {
            return paint(job);
        }
        SpriteDraft draft = *std::move(painting.draft);
        painting.draft.reset();
        painting.started = false;
        return finishSprite(std::move(draft), painting.definition->outlined, palette_);
    }

private:
    struct Job {
        const SpriteDefinition* definition;
        std::optional<SpriteDraft> draft;
        bool started;
        /// Another picture's recipe has used this one's draft, which is then kept.
        bool drawnOn = false;
    };

    /// Names that begin with `_` belong to their file, the others to their collection.
    static std::string keyOf(const SpriteDefinition& user, std::string_view name) {
        if (const auto slash = name.find('/'); slash != std::string_view::npos) {
            return std::string(name.substr(0, slash + 1)) + plainSpriteName(name.substr(slash + 1));
        }
        return (name.starts_with('_') ? user.file->name : user.collection) + "/" + plainSpriteName(name);
    }

    void build(Job& job) {
        if (job.started) {
            return;
        }
        job.started = true;
        const SpriteDefinition& definition = *job.definition;
        try {
            job.draft = followSpriteRecipe(
                definition.words, palette_,
                [&](std::string_view name) -> const SpriteDraft& { return draftOf(definition, name); });
        } catch (const SpriteSourceError& error) {
            report(definition, definition.name + ": " + error.what());
        }
    }

    const SpriteDraft& draftOf(const SpriteDefinition& user, std::string_view name) {
        const auto position = positions_.find(keyOf(user, name));
        if (position == positions_.end()) {
            throw SpriteSourceError("no sprite is called '" + std::string(name) + "'");
        }
        Job& job = jobs_[position->second];
        job.drawnOn = true;
        build(job);
        if (!job.draft) {
            throw SpriteSourceError("'" + std::string(name) + "' is faulty or depends on itself");
        }
        return *job.draft;
    }

    void report(const SpriteDefinition& definition, const std::string& problem) {
        errors_->push_back(spriteErrorText(*definition.file, definition.line, problem));
    }

    const SpritePalette& palette_;
    std::vector<std::string>* errors_;
    std::vector<Job> jobs_;
    std::unordered_map<std::string, std::size_t> positions_;
};

bool isTileSheet(const SpriteSheet& sheet) {
    return std::isdigit(static_cast<unsigned char>(sheet.entries().front().name.front())) != 0;
}

}  // namespace

const SpriteImage* SpriteSheet::find(std::string_view name) const {
    const auto position = positions_.find(name);
    return position == positions_.end() ? nullptr : &entries_[position->second].image;
}

void SpriteSheet::shrinkToFit() {
    entries_.shrink_to_fit();
}

bool SpriteSheet::add(std::string name, SpriteImage image) {
    if (!positions_.try_emplace(name, entries_.size()).second) {
        return false;
    }
    entries_.push_back({std::move(name), std::move(image)});
    return true;
}

/// The sources of the pictures not yet painted, kept for as long as the pictures.
struct SpriteSources::Later {
    std::vector<SpriteFile> files;
    std::vector<SpriteDefinition> definitions;
    SpritePalette palette;
    /// What painting finds wrong, told in the log as it is found.
    std::vector<std::string> errors;
    std::optional<SpriteBuilder> builder;
};

SpriteSources SpriteSources::load(const fs::path& folder) {
    SpriteSources sources;
    SpritePalette palette = readPalette(readFile(folder, folder / "palette.txt", sources.errors), sources.errors);
    if (!sources.errors.empty()) {
        return sources;
    }
    std::vector<SpriteFile> files = readSpriteFiles(folder, sources.errors);
    if (paintOnFirstUse) {
        auto later = std::make_shared<Later>();
        // The definitions point into the files, whose places a move keeps.
        later->files = std::move(files);
        later->definitions = readSpriteDefinitions(later->files, sources.errors);
        // Kept for as long as the program runs, they take no more room than they need; the builder points into them.
        later->definitions.shrink_to_fit();
        later->palette = std::move(palette);
        later->builder.emplace(later->definitions, later->palette, sources.errors).leaveAll(sources);
        sources.later_ = std::move(later);
    } else {
        const std::vector<SpriteDefinition> definitions = readSpriteDefinitions(files, sources.errors);
        SpriteBuilder(definitions, palette, sources.errors).buildAll(sources);
    }
    for (auto& [name, sheet] : sources.collections) {
        if (!isTileSheet(sheet)) {
            sheet.add("Clear", painting::box(1, 1));
        }
        sheet.shrinkToFit();
    }
    return sources;
}

const SpriteImage& SpriteSources::painted(const SpriteImage& image) const {
    if (!image.later || !later_) {
        return image;
    }
    Later& later = *later_;
    // The builder now tells its own mistakes, which come after those of the load.
    later.builder->tellErrorsTo(later.errors);
    std::optional<SpriteImage> made = later.builder->paintOnce(image.laterJob);
    for (const std::string& error : later.errors) {
        logWarning("{}", error);
    }
    later.errors.clear();
    // The sources are the one store of these pictures, and each is painted once, in its own place.
    auto& place = const_cast<SpriteImage&>(image);
    if (made) {
        place = *std::move(made);
    } else {
        place = missingSpriteImage();
    }
    place.later = false;
    return image;
}

const SpriteSheet* SpriteSources::collection(std::string_view name) const {
    const auto found = collections.find(name);
    return found == collections.end() ? nullptr : &found->second;
}

const SpriteImage* SpriteSources::find(std::string_view collectionName, std::string_view name) const {
    const SpriteSheet* sheet = collection(collectionName);
    return sheet ? sheet->find(name) : nullptr;
}

const SpriteImage* SpriteSources::tile(std::string_view sheetName, int index) const {
    return find(sheetName, std::to_string(index));
}

const SpriteImage& missingSpriteImage() {
    static const SpriteImage marker = [] {
        SpriteImage chequer = painting::box(2, 2, {255, 0, 255, 255});
        chequer.at(1, 0) = chequer.at(0, 1) = {0, 0, 0, 255};
        return painting::repeat(painting::enlarge(chequer, 4), 0, 0, kSourcePixelsPerTile, kSourcePixelsPerTile);
    }();
    return marker;
}

}  // namespace gorvanth::engine
