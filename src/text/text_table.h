// The eight name tables, which hold every text of the game by key, in every language. They are read from assets/text.
// The game asks NameDB for a text; only the translation tool works on the tables themselves.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/map.h"
#include "engine/fwd.h"

namespace gorvanth {

/// One key's text in every language.
struct NameRow {
    /// The number of text columns.
    static constexpr int Length = 9;

    std::string _English;
    std::string _Translation;  // a translator's working column; no language selects it
    std::string _Spanish;
    std::string _Chinese;
    std::string _German;
    std::string _Brazilian;
    std::string _French;
    std::string _Russian;
    std::string _Korean;

    /// From a key, which is not kept, and the nine texts, which are trimmed. Throws if there are fewer.
    static NameRow fromCells(const List<std::string>& cells);

    // An unknown column gives the empty text. A column's id is the name of its field.
    std::string_view GetStringDataByIndex(int index) const;
    std::string_view GetStringData(std::string_view colID) const;
    std::string_view operator[](int index) const { return GetStringDataByIndex(index); }

    std::string ToString() const;
};

/// A list of keys, and the row of each key at the same position.
class TextTable {
public:
    static constexpr std::string_view kCsvHeader =
        "STRING_ID,English,Translation,Spanish,Chinese,German,Brazilian,French,Russian,Korean";

    List<NameRow> Rows;

    /// Has no rows yet. A repeated key throws.
    TextTable(std::string className, List<std::string> keys);

    /// Reads keys and rows from the file in the folder that is named after the table.
    static TextTable load(const std::string& folder, std::string className);
    void save(const std::string& folder) const;

    /// Such as "ItemNameDB". The table's files are named after it.
    const std::string& className() const { return className_; }
    const List<std::string>& rowNames() const { return rowNames_; }
    /// The position of a key, or -1.
    int rowId(std::string_view key) const { return rowIds_.getOr(key, -1); }

    /// Null when there is no such row.
    const NameRow* findRow(std::string_view key) const { return rowAt(rowId(key)); }
    const NameRow* rowAt(int id) const { return id >= 0 && id < Rows.size() ? &Rows[id] : nullptr; }
    // The same, but a miss is logged.
    const NameRow* GetRow(std::string_view key) const;
    const NameRow* GetRow(int id) const;

    /// Appends a row. Its position decides which key it serves, not the key in the first cell.
    void AddRowGeneric(const List<std::string>& input) { Rows.add(NameRow::fromCells(input)); }
    void Clear() { Rows.clear(); }

private:
    std::string className_;
    List<std::string> rowNames_;
    Map<std::string, int> rowIds_;
};

struct NameTables {
    TextTable InterfaceNames;
    TextTable UnlockNames;
    TextTable AgentNames;
    TextTable ItemNames;
    TextTable ObjectNames;
    TextTable StatusEffectNames;
    TextTable DescriptionNames;
    TextTable DialogueNames;

    explicit NameTables(const std::string& folder);

    std::array<TextTable*, 8> all();
};

/// The game's own tables. They are read at the first call, and outlive the scenes.
NameTables& nameTables();

}  // namespace gorvanth
