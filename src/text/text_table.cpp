/*
 * Loads the name tables from CSV files, finds rows by key or position, and writes tables back. A
 * key leads to a position, and the row at that position in Rows holds its texts, so keys and rows
 * must stay in the same order. One ordered list of columns drives parsing, lookup by id or index,
 * printing and emptying. The game's own tables are built together at the first call of nameTables,
 * and its callers share that one object.
 */
#include "text/text_table.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "text/csv.h"

namespace gorvanth {

namespace {

struct Column {
    std::string_view id;
    std::string NameRow::* text;
};

// The order here is the order of the cells after the key: entry 3, _Chinese, is filled from cell
// 4. Moving an entry would put texts into the wrong language.
constexpr std::array<Column, NameRow::Length> kColumns{{
    {"_English", &NameRow::_English},
    {"_Translation", &NameRow::_Translation},
    {"_Spanish", &NameRow::_Spanish},
    {"_Chinese", &NameRow::_Chinese},
    {"_German", &NameRow::_German},
    {"_Brazilian", &NameRow::_Brazilian},
    {"_French", &NameRow::_French},
    {"_Russian", &NameRow::_Russian},
    {"_Korean", &NameRow::_Korean},
}};

/// Unicode's white space: translators' cells end in no-break and ideographic spaces as often as in plain ones.
constexpr std::string_view kWhiteSpace[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

// One pass strips at most one space of each kind from each end, so passes repeat until the size
// stays the same. "\t Hi" loses the tab in the first pass, the blank in the second, and the third
// changes nothing. The result is a view into the caller's text.
std::string_view trimWhiteSpace(std::string_view text) {
    for (std::size_t before = 0; before != text.size() && !text.empty();) {
        before = text.size();
        for (const std::string_view space : kWhiteSpace) {
            text.remove_prefix(text.starts_with(space) ? space.size() : 0);
            text.remove_suffix(text.ends_with(space) ? space.size() : 0);
        }
    }
    return text;
}

std::string tablePath(const std::string& folder, std::string_view className) {
    return fmt::format("{}/{}.csv", folder, className);
}

}  // namespace

NameRow::NameRow(std::string english, std::string translation, std::string spanish, std::string chinese,
                 std::string german, std::string brazilian, std::string french, std::string russian, std::string korean)
    : _English(std::move(english)),
      _Translation(std::move(translation)),
      _Spanish(std::move(spanish)),
      _Chinese(std::move(chinese)),
      _German(std::move(german)),
      _Brazilian(std::move(brazilian)),
      _French(std::move(french)),
      _Russian(std::move(russian)),
      _Korean(std::move(korean)) {}

NameRow NameRow::fromCells(const List<std::string>& cells) {
    NameRow row;
    // Cell 0 is the key, so the texts start at 1.
    int cell = 1;
    for (const Column& column : kColumns) {
        row.*column.text = trimWhiteSpace(cells[cell++]);
    }
    return row;
}

// The view points into the row, so it must not be used after that text is changed or the row is
// gone. Indexes such as -1 and 9 give an empty view.
std::string_view NameRow::GetStringDataByIndex(int index) const {
    return index >= 0 && index < Length ? std::string_view(this->*kColumns[index].text) : std::string_view();
}

std::string_view NameRow::GetStringData(std::string_view colID) const {
    const auto column = std::ranges::find(kColumns, colID, &Column::id);
    // For an unknown id the search ends at position 9, which GetStringDataByIndex turns into the
    // empty text.
    return GetStringDataByIndex(static_cast<int>(column - kColumns.begin()));
}

std::string NameRow::ToString() const {
    std::string result;
    for (const Column& column : kColumns) {
        result += fmt::format("{{{} : {}}} ", column.id, this->*column.text);
    }
    return result;
}

TextTable::TextTable(std::string className, List<std::string> keys)
    : className_(std::move(className)), rowNames_(std::move(keys)) {
    for (const std::string& key : rowNames_.items()) {
        // The map's size before the insertion is the key's position in rowNames_: 0 for the first,
        // 1 for the second. This holds because a repeated key stops the construction.
        if (!rowIds_.add(key, rowIds_.size())) {
            fail(fmt::format("{} lists the key {} twice", className_, key));
        }
    }
}

TextTable TextTable::load(const std::string& folder, std::string className) {
    const std::string path = tablePath(folder, className);
    const std::string text = readFile(path);
    // The records are views into `text`, which must therefore live until the loop is done.
    const List<std::string_view> records = csv::splitRecords(text);
    List<std::string> keys;
    List<NameRow> rows;
    // The tables stay for the whole run: each list takes as much room as its rows need, not the slack of growing.
    keys.items().reserve(static_cast<std::size_t>(records.size()));
    rows.items().reserve(static_cast<std::size_t>(records.size()));
    // Record 0 is the header line.
    for (int index = 1; index < records.size(); ++index) {
        // A blank record adds neither a key nor a row, so the two lists stay level.
        if (records[index].empty()) {
            continue;
        }
        List<std::string> cells;
        for (const std::string_view field : csv::splitFields(records[index])) {
            cells.add(csv::unquote(field));
        }
        if (cells.size() < kCellsOfARow) {
            fail(fmt::format("{}: the row {} lacks some columns", path, cells[0]));
        }
        // The key is taken untrimmed, while fromCells trims the nine texts.
        keys.add(cells[0]);
        rows.add(NameRow::fromCells(cells));
    }
    TextTable table(std::move(className), std::move(keys));
    table.Rows = std::move(rows);
    return table;
}

void TextTable::save(const std::string& folder) const {
    std::string text = fmt::format("{}\n", kCsvHeader);
    for (int id = 0; id < rowNames_.size(); ++id) {
        text += rowNames_[id];
        // A key can lack a row, for example after Clear. It is still written, followed by nine
        // empty cells, so that no key is lost from the file.
        const NameRow* row = rowAt(id);
        for (int column = 0; column < NameRow::Length; ++column) {
            text += ',';
            if (row != nullptr && !(*row)[column].empty()) {
                text += csv::quote((*row)[column]);
            }
        }
        text += '\n';
    }
    writeFile(tablePath(folder, className_), text);
}

void TextTable::keepOnlyColumns(std::span<std::string NameRow::* const> kept) {
    for (NameRow& row : Rows.items()) {
        for (const Column& column : kColumns) {
            // Pointers to members are equal when they name the same field, so callers pass fields
            // such as &NameRow::_English and need no ids.
            if (std::ranges::find(kept, column.text) == kept.end()) {
                // Assigning an empty text would keep the room it had.
                std::string().swap(row.*column.text);
            }
        }
    }
}

// A refused input leaves no gap: the next accepted row takes the position this one would have had.
void TextTable::AddRowGeneric(const List<std::string>& input) {
    if (input.size() < kCellsOfARow) {
        logError("{}: a row of {} cells is too short to add", className_, input.size());
        return;
    }
    Rows.add(NameRow::fromCells(input));
}

const NameRow* TextTable::GetRow(std::string_view key) const {
    const NameRow* row = findRow(key);
    if (row == nullptr) {
        logError("{} is not a member of the rowIds enumeration.", key);
    }
    return row;
}

const NameRow* TextTable::GetRow(int id) const {
    const NameRow* row = rowAt(id);
    if (row == nullptr) {
        // An id within the keys is logged by its key, even if Rows is too short to reach it; any
        // other id is logged as a number.
        const std::string name = id >= 0 && id < rowNames_.size() ? rowNames_[id] : std::to_string(id);
        logError("{} not found: {} has {} rows", name, className_, Rows.size());
    }
    return row;
}

NameTables::NameTables(const std::string& folder)
    : InterfaceNames(folder),
      UnlockNames(folder),
      AgentNames(folder),
      ItemNames(folder),
      ObjectNames(folder),
      StatusEffectNames(folder),
      DescriptionNames(folder),
      DialogueNames(folder) {}

// TranslationTool::fields lists its tables in this same order. The pointers are valid as long as
// this object lives.
std::array<TextTable*, 8> NameTables::all() {
    return {&InterfaceNames, &UnlockNames,       &AgentNames,       &ItemNames,
            &ObjectNames,    &StatusEffectNames, &DescriptionNames, &DialogueNames};
}

NameTables& nameTables() {
    // If loading throws, the static stays unbuilt and the next call tries again from the start.
    static NameTables tables(assetPath("text"));
    return tables;
}

}  // namespace gorvanth
