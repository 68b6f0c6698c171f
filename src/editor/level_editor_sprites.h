// The pictures that the editor's maps show, one collection per kind of element. The editor names its pictures
// ("Extras/3", "T_WoodFloor/1", "HoboS") and keeps them as tile sheets, so that a map's cell holds a picture's index.
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class LevelEditorSprites {
public:
    /// Null for a name that is none of the six.
    static const LevelEditorSprites* named(std::string_view name);
    static const LevelEditorSprites& objects();
    static const LevelEditorSprites& items();
    static const LevelEditorSprites& floors();
    static const LevelEditorSprites& walls();
    static const LevelEditorSprites& agents();
    static const LevelEditorSprites& interface();

    LevelEditorSprites(std::string name, const SpriteCollection* sheet, Map<std::string, int> indexes);

    const std::string name;
    /// The tile sheet that the maps draw from: picture i is named by the number i.
    const SpriteCollection* const sheet;

    /// The picture's index, and 0 for a name that the collection lacks.
    int spriteIdByName(std::string_view spriteName) const;
    bool has(std::string_view spriteName) const { return indexes_.contains(spriteName); }
    /// The first name of the picture at that index; empty for none.
    std::string nameOf(int index) const;
    int count() const { return indexes_.size(); }

private:
    Map<std::string, int> indexes_;
};

}  // namespace gorvanth
