#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One key's text in every language.
struct NameRow {
    std::string _English;
    std::string _Translation;
    std::string _Spanish;
    std::string _Chinese;
    std::string _German;
    std::string _Brazilian;
    std::string _French;
    std::string _Russian;
    std::string _Korean;
};

/// The one text lookup. The tables are "Agent", "Item", "Object", "StatusEffect", "Interface", "Dialogue",
/// "Description" and "Unlock".
class NameDB : public Component {
public:
    std::string language;
    bool setupNameDB = false;  // menus wait for it before they look up their captions
    static inline bool gotFanTranslations = false;

    void RealAwake();
    void GetTranslations();

    /// Never fails: an unknown key gives "E_" and the key, or "E_NoDialog" in the dialogue table.
    std::string GetName(std::string_view myName, std::string_view type) const;

    // The row of a key, or null when the table has none
    const NameRow* GetRowAgent(std::string_view key) const;
    const NameRow* GetRowItem(std::string_view key) const;
    const NameRow* GetRowObject(std::string_view key) const;
    const NameRow* GetRowStatusEffect(std::string_view key) const;
    const NameRow* GetRowInterface(std::string_view key) const;
    const NameRow* GetRowDialogue(std::string_view key) const;
    const NameRow* GetRowDescription(std::string_view key) const;
    const NameRow* GetRowUnlock(std::string_view key) const;

    // Agent types by row number, as the titles of cloud archives name them; -1 is none
    int GetRowIndexAgent(std::string_view key) const;
    std::string GetNameAgent(int rowIndex) const;
};

}  // namespace gorvanth
