// The one text lookup: a key and the name of a table give the text in the player's language, or in a fan translation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "text/text_table.h"

namespace gorvanth {

class NameDB : public Component {
public:
    /// What a dialogue key without a line gives.
    static constexpr std::string_view kNoDialog = "E_NoDialog";

    std::string language;
    bool setupNameDB = false;  // menus wait for it before they look up their captions

    /// A fan-translation file past this size is not read; the largest table comes nowhere near it.
    static constexpr std::size_t kMaxFanFileBytes = 8 << 20;

    // Fan translations outlive the scenes.
    static inline bool gotFanTranslations = false;  // the loading has begun; it ends a frame later
    static inline Map<std::string, std::string> fanAgent;
    static inline Map<std::string, std::string> fanItem;
    static inline Map<std::string, std::string> fanObject;
    static inline Map<std::string, std::string> fanStatusEffect;
    static inline Map<std::string, std::string> fanInterface;
    static inline Map<std::string, std::string> fanDialogue;
    static inline Map<std::string, std::string> fanDescription;
    static inline Map<std::string, std::string> fanUnlock;

    void RealAwake();
    /// Reads the eight fan-translation files anew.
    void GetTranslations();

    /// For a host that nobody sees, which never changes its language: the tables keep the texts of the language in
    /// use, of English, which stands in where that has none, and of Chinese, which the Chinese edition's fixed texts
    /// read. The other columns are emptied.
    void KeepOnlyTheLanguageInUse() const;

    /// What decides the words of every text: the language, and whether the players' translations stand in for it.
    std::string wording() const;

    /// The tables are "Agent", "Item", "Object", "StatusEffect", "Interface", "Dialogue", "Description" and "Unlock".
    /// Never fails: an unknown key gives "E_" and the key, or "E_NoDialog" in the dialogue table.
    std::string GetName(std::string_view myName, std::string_view type) const;

    // The row of a key, or null when the table has none
    const NameRow* GetRowAgent(std::string_view key) const { return nameTables().AgentNames.findRow(key); }
    const NameRow* GetRowItem(std::string_view key) const { return nameTables().ItemNames.findRow(key); }
    const NameRow* GetRowObject(std::string_view key) const { return nameTables().ObjectNames.findRow(key); }
    const NameRow* GetRowStatusEffect(std::string_view key) const {
        return nameTables().StatusEffectNames.findRow(key);
    }
    const NameRow* GetRowInterface(std::string_view key) const { return nameTables().InterfaceNames.findRow(key); }
    const NameRow* GetRowDialogue(std::string_view key) const { return nameTables().DialogueNames.findRow(key); }
    const NameRow* GetRowDescription(std::string_view key) const { return nameTables().DescriptionNames.findRow(key); }
    const NameRow* GetRowUnlock(std::string_view key) const { return nameTables().UnlockNames.findRow(key); }
    /// As above, but also tells why there is no row: `errorMessage` becomes "E_NoDialog" then, and empty otherwise.
    const NameRow* GetRowDialogue(std::string_view key, std::string& errorMessage) const;

    // The key under which the Chinese desktop edition keeps its own wording of a text; any other edition keeps the key
    std::string ChineseOnlyAgent(std::string_view myName) const;
    std::string ChineseOnlyItem(std::string_view myName) const;
    std::string ChineseOnlyObject(std::string_view myName) const;
    std::string ChineseOnlyStatusEffect(std::string_view myName) const;
    std::string ChineseOnlyInterface(std::string_view myName) const;
    std::string ChineseOnlyDescription(std::string_view myName) const;

    // Agent types by row number, as the titles of cloud archives name them (in the game's language); -1 is none
    int GetRowIndexAgent(std::string_view key) const;
    std::string GetNameAgent(int rowIndex) const;

private:
    Routine GetCSV(std::string csvFileName, Map<std::string, std::string>* dictionary);
    /// Once the files that the start-up began to read are in, the menus write again what they wrote before.
    Routine ShowFanTextsOnceRead();

    List<RoutineHandle> fanFileReads;  // the reads of the last `GetTranslations`
};

}  // namespace gorvanth
