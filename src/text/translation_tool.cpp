/*
 * Exports the name tables to CSV files for translators and imports their workbooks again. The
 * commands reach the tables through the eight pointers that fields() gathers, so these must be set
 * first, by FindDBScripts or by hand. An import goes through a table's keys in order, looks each
 * one up in the sheet and builds a row at the same position. Changes are made to the tables in
 * memory; nothing here writes them back to the game's own files.
 */
#include "text/translation_tool.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "text/csv.h"
#include "text/workbook.h"

namespace gorvanth {

namespace {

constexpr int kSheetColumns = 1 + NameRow::Length;
// Cell 0 is the key, which puts Chinese, the fourth text column, at 4.
constexpr int kChineseCell = 4;

std::string pathOf(const TextTable& table, std::string_view extension) {
    return fmt::format("{}/{}{}", TranslationTool::folder(), TranslationTool::tableName(table), extension);
}

Sheet sheetOf(const TextTable& table) {
    return readSheet(pathOf(table, ".xlsx"), TranslationTool::tableName(table), kSheetColumns);
}

/// The uppermost row of a key, or null.
const List<std::string>* findCells(const Sheet& sheet, std::string_view key) {
    for (const List<std::string>& cells : sheet.items()) {
        if (cells[0] == key) {
            return &cells;
        }
    }
    return nullptr;
}

}  // namespace

std::string TranslationTool::folder() {
    return dataFolder() + "/Localization/Sheets";
}

void TranslationTool::FindDBScripts() {
    // Without a source the eight pointers keep what they had.
    if (_tables_obj == nullptr) {
        return;
    }
    _db_interface_name = &_tables_obj->InterfaceNames;
    _db_unlock_name = &_tables_obj->UnlockNames;
    _db_agent_name = &_tables_obj->AgentNames;
    _db_item_name = &_tables_obj->ItemNames;
    _db_object_name = &_tables_obj->ObjectNames;
    _db_status_effect_name = &_tables_obj->StatusEffectNames;
    _db_description_name = &_tables_obj->DescriptionNames;
    _db_dialogue_name = &_tables_obj->DialogueNames;
}

TextTable* TranslationTool::tableOfType(NameTables& source, std::string_view type) {
    for (TextTable* table : source.all()) {
        // "Item" finds "ItemNameDB", while "item" finds nothing.
        if (table->className() == fmt::format("{}NameDB", type)) {
            return table;
        }
    }
    return nullptr;
}

std::array<TextTable*, 8> TranslationTool::fields() const {
    return {_db_interface_name, _db_unlock_name,        _db_agent_name,       _db_item_name,
            _db_object_name,    _db_status_effect_name, _db_description_name, _db_dialogue_name};
}

void TranslationTool::CreateCSVItemNameDB() const {
    for (const TextTable* table : fields()) {
        if (table != nullptr) {
            CreateCSV(*table);
        }
    }
}

void TranslationTool::CreateCSV(const TextTable& table) {
    if (!folderExists(folder())) {
        fail(fmt::format("There is no folder {}", folder()));
    }
    std::string text = fmt::format("{}\n", TextTable::kCsvHeader);
    for (int id = 0; id < table.rowNames().size(); ++id) {
        text += table.rowNames()[id];
        const NameRow* row = table.rowAt(id);
        for (int column = 0; column < NameRow::Length; ++column) {
            // A key without a row still gets its nine commas, which keeps the columns aligned.
            text += row != nullptr ? ',' + csv::quote((*row)[column]) : ",";
        }
        // The last comma opens an eleventh, empty cell. NameRow::fromCells reads no further than
        // the tenth.
        text += ",\n";
    }
    writeFile(pathOf(table, ".csv"), text);
}

bool TranslationTool::ReadExcel2Tables() const {
    bool foundAll = true;
    for (TextTable* table : fields()) {
        // importInto stands before the && so that it runs for each table, even after one had no
        // workbook.
        foundAll = importInto(table) && foundAll;
    }
    return foundAll;
}

bool TranslationTool::ReadFromExcel(TextTable& table) const {
    const std::string path = pathOf(table, ".xlsx");
    if (!fileExists(path)) {
        logInfo("Failed to open Excel: {}", path);
        return false;
    }
    const Sheet sheet = sheetOf(table);
    // The rows are gathered apart from the table, so an error halfway leaves its old rows
    // untouched.
    List<NameRow> rows;
    for (const std::string& key : table.rowNames().items()) {
        logInfo(key);
        if (const List<std::string>* found = findCells(sheet, key)) {
            List<std::string> cells = *found;
            // Replacement comes before fromCells trims, so spaces that a replacer leaves at the
            // ends are removed as well.
            cells[kChineseCell] = DealText(cells[kChineseCell]);
            rows.add(NameRow::fromCells(cells));
        } else {
            logWarning("Raw Not Exists: {} in {}", key, tableName(table));
            // The empty row holds the key's place. With keys A, B and C and no B in the sheet,
            // leaving it out would give B the texts of C.
            rows.add(NameRow{});
        }
    }
    table.Rows = std::move(rows);
    logInfo("Loaded Excel: {}", path);
    return true;
}

void TranslationTool::TestExcelRead(TextTable& itemNames) {
    const Sheet sheet = sheetOf(itemNames);
    for (const List<std::string>& cells : sheet.items()) {
        logInfo(cells[0]);
    }
    // The sheet is read before the rows are cleared, so an error in reading it leaves them in
    // place. Unlike ReadFromExcel, this import does not pass Chinese texts through DealText.
    itemNames.Clear();
    for (const std::string& key : itemNames.rowNames().items()) {
        if (const List<std::string>* cells = findCells(sheet, key)) {
            itemNames.AddRowGeneric(*cells);
        } else {
            logInfo("Raw Not Exists: {}", key);
            itemNames.Rows.add(NameRow{});
        }
    }
}

std::string TranslationTool::DealText(std::string input) const {
    if (!useReplacer) {
        return input;
    }
    // Each replacer works on the result of the one before, so order matters: a to b, then b to c,
    // turns "a" into "c".
    for (const Replacer& replacer : replacerList.items()) {
        if (replacer.textA.empty()) {
            fail("A replacer has no text to find");
        }
        input = replaceAll(input, replacer.textA, replacer.textB);
    }
    return input;
}

void TranslationTool::replaceInChinese(std::string_view from, std::string_view to) const {
    // These names serve the error message and must follow the order of fields().
    constexpr std::string_view kTypes[] = {"Interface", "Unlock",       "Agent",       "Item",
                                           "Object",    "StatusEffect", "Description", "Dialogue"};
    const std::array<TextTable*, 8> tables = fields();
    for (int index = 0; index < 8; ++index) {
        TextTable* table = tables[index];
        if (table == nullptr) {
            fail(fmt::format("The tool has no {} table", kTypes[index]));
        }
        for (int id = 0; id < table->Rows.size(); ++id) {
            std::string& text = table->Rows[id]._Chinese;
            text = replaceAll(text, from, to);
        }
    }
}

}  // namespace gorvanth
