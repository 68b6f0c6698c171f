// The phone edition's preset characters: custom characters that are written into given custom slots, and into their
// files, each time character select has read the custom slots, so that they always stand there as authored.
#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One preset: the custom slot it stands in, its name (also its file name) and the character.
struct Replacement {
    int index = 0;
    std::string name;
    Shared<SaveCharacterData> data;
};

class SaveCharacterReplacement : public Component {
public:
    /// The one of the scene, while it exists.
    static inline Ref<SaveCharacterReplacement> Instance;

    // Authored
    /// The presets, in the order they are written; none at all leaves the slots alone.
    std::optional<List<Replacement>> _replacements;
    /// The custom slot that `DoCache` copies from.
    int _catch_index = 0;
    /// The preset that `DoCache` fills.
    int _cache_index = 0;

    void onCreate() override;
    void onDestroy() override;

    /// For authoring presets: copies custom slot `_catch_index` into preset `_cache_index`, lengthening the table.
    void DoCache();
    /// Puts every preset into its slot and writes its file, then the unlock file.
    void DoReplacement();
};

}  // namespace gorvanth
