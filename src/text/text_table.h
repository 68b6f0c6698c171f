// The eight name tables, which hold every text of the game by key, in every language. They are read from assets/text.
// The game asks NameDB for a text; only the translation tool works on the tables themselves.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/map.h"
#include "engine/fwd.h"

namespace gorvanth {

/// A row of any of the tables, for whoever reads one without knowing which table it came from.
class INameTableRow {
public:
    /// The text of the column whose id is `colID`; an unknown id gives the empty text.
    virtual std::string_view GetStringData(std::string_view colID) const = 0;

protected:
    ~INameTableRow() = default;
};

/// One key's text in every language. Every table keeps its rows in this one form.
struct NameRow final : INameTableRow {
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

    NameRow() = default;
    /// The nine texts as they stand, in column order.
    NameRow(std::string english, std::string translation, std::string spanish, std::string chinese, std::string german,
            std::string brazilian, std::string french, std::string russian, std::string korean);
    NameRow(const NameRow&) = default;
    NameRow(NameRow&&) = default;
    NameRow& operator=(const NameRow&) = default;
    NameRow& operator=(NameRow&&) = default;
    ~NameRow() = default;

    /// From a key, which is not kept, and the nine texts, which are trimmed. Throws if there are fewer.
    static NameRow fromCells(const List<std::string>& cells);

    // An unknown column gives the empty text. A column's id is the name of its field.
    std::string_view GetStringDataByIndex(int index) const;
    std::string_view GetStringData(std::string_view colID) const override;
    std::string_view operator[](int index) const { return GetStringDataByIndex(index); }

    std::string ToString() const;
};

/// What an importer of rows needs of a table: rows appended one by one in key order, and a way to start again.
/// Neither does anything here.
class NameTableBase {
public:
    virtual void AddRowGeneric(const List<std::string>& input) {}
    virtual void Clear() {}

protected:
    NameTableBase() = default;
    NameTableBase(const NameTableBase&) = default;
    NameTableBase(NameTableBase&&) = default;
    NameTableBase& operator=(const NameTableBase&) = default;
    NameTableBase& operator=(NameTableBase&&) = default;
    ~NameTableBase() = default;
};

/// What a tool needs to reach the rows of a table without knowing which table it is.
class INameTable {
public:
    /// The row of a key; null, with an error logged, when the table has none.
    virtual const INameTableRow* GetGenRow(std::string_view in_RowString) const = 0;

protected:
    INameTable() = default;
    INameTable(const INameTable&) = default;
    INameTable(INameTable&&) = default;
    INameTable& operator=(const INameTable&) = default;
    INameTable& operator=(INameTable&&) = default;
    ~INameTable() = default;
};

/// A list of keys, and the row of each key at the same position.
class TextTable : public NameTableBase, public INameTable {
public:
    static constexpr std::string_view kCsvHeader =
        "STRING_ID,English,Translation,Spanish,Chinese,German,Brazilian,French,Russian,Korean";
    /// A key and the nine texts.
    static constexpr int kCellsOfARow = 1 + NameRow::Length;

    List<NameRow> Rows;

    /// Has no rows yet. A repeated key throws.
    TextTable(std::string className, List<std::string> keys);
    TextTable(const TextTable&) = default;
    TextTable(TextTable&&) = default;
    TextTable& operator=(const TextTable&) = default;
    TextTable& operator=(TextTable&&) = default;
    virtual ~TextTable() = default;

    /// Reads keys and rows from the file in the folder that is named after the table.
    static TextTable load(const std::string& folder, std::string className);
    void save(const std::string& folder) const;

    /// Such as "ItemNameDB". The table's files are named after it.
    const std::string& className() const { return className_; }
    const List<std::string>& rowNames() const { return rowNames_; }
    /// The position of a key, or -1. Keys are told apart by case.
    int rowId(std::string_view key) const { return rowIds_.getOr(key, -1); }

    /// Null when there is no such row.
    const NameRow* findRow(std::string_view key) const { return rowAt(rowId(key)); }
    const NameRow* rowAt(int id) const { return id >= 0 && id < Rows.size() ? &Rows[id] : nullptr; }
    // The same, but a miss is logged.
    const NameRow* GetRow(std::string_view key) const;
    const NameRow* GetRow(int id) const;
    const INameTableRow* GetGenRow(std::string_view in_RowString) const override { return GetRow(in_RowString); }
    const INameTableRow* GetGenRow(int in_RowID) const { return GetRow(in_RowID); }

    /// Appends a row made of the nine texts after the key. Its position decides which key it serves, not the key in
    /// the first cell; cells after the tenth are left out. Fewer than ten cells are refused, with an error logged.
    void AddRowGeneric(const List<std::string>& input) override;
    /// Forgets the rows and keeps the keys.
    void Clear() override { Rows.clear(); }
    /// Empties the texts of every column but the given ones, whose memory goes back, for a host that only ever reads
    /// those. Keys and rows stay, and a text that is asked for in an emptied column is empty.
    void keepOnlyColumns(std::span<std::string NameRow::* const> kept);

private:
    std::string className_;
    List<std::string> rowNames_;
    Map<std::string, int> rowIds_;
};

/// The tables, one class each, which read their file from a folder.
class InterfaceNameDB final : public TextTable {
public:
    explicit InterfaceNameDB(const std::string& folder) : TextTable(load(folder, "InterfaceNameDB")) {}
};

class UnlockNameDB final : public TextTable {
public:
    explicit UnlockNameDB(const std::string& folder) : TextTable(load(folder, "UnlockNameDB")) {}
};

class AgentNameDB final : public TextTable {
public:
    explicit AgentNameDB(const std::string& folder) : TextTable(load(folder, "AgentNameDB")) {}
};

class ItemNameDB final : public TextTable {
public:
    explicit ItemNameDB(const std::string& folder) : TextTable(load(folder, "ItemNameDB")) {}
};

class ObjectNameDB final : public TextTable {
public:
    explicit ObjectNameDB(const std::string& folder) : TextTable(load(folder, "ObjectNameDB")) {}
};

class StatusEffectNameDB final : public TextTable {
public:
    explicit StatusEffectNameDB(const std::string& folder) : TextTable(load(folder, "StatusEffectNameDB")) {}
};

class DescriptionNameDB final : public TextTable {
public:
    explicit DescriptionNameDB(const std::string& folder) : TextTable(load(folder, "DescriptionNameDB")) {}
};

class DialogueNameDB final : public TextTable {
public:
    explicit DialogueNameDB(const std::string& folder) : TextTable(load(folder, "DialogueNameDB")) {}
};

struct NameTables {
    InterfaceNameDB InterfaceNames;
    UnlockNameDB UnlockNames;
    AgentNameDB AgentNames;
    ItemNameDB ItemNames;
    ObjectNameDB ObjectNames;
    StatusEffectNameDB StatusEffectNames;
    DescriptionNameDB DescriptionNames;
    DialogueNameDB DialogueNames;

    explicit NameTables(const std::string& folder);

    std::array<TextTable*, 8> all();
};

/// The game's own tables. They are read at the first call, and outlive the scenes.
NameTables& nameTables();

}  // namespace gorvanth
