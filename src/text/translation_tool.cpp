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

void TranslationTool::FindDBScripts(NameTables& source, std::string_view type) {
    tables.clear();
    for (TextTable* table : source.all()) {
        if (type.empty() || table->className() == fmt::format("{}NameDB", type)) {
            tables.add(table);
        }
    }
}

void TranslationTool::CreateCSVItemNameDB() const {
    for (const TextTable* table : tables) {
        CreateCSV(*table);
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
            text += row != nullptr ? ',' + csv::quote((*row)[column]) : ",";
        }
        text += ",\n";
    }
    writeFile(pathOf(table, ".csv"), text);
}

bool TranslationTool::ReadExcel2Tables() const {
    bool foundAll = true;
    for (TextTable* table : tables) {
        foundAll = ReadFromExcel(*table) && foundAll;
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
    List<NameRow> rows;
    for (const std::string& key : table.rowNames().items()) {
        logInfo(key);
        if (const List<std::string>* found = findCells(sheet, key)) {
            List<std::string> cells = *found;
            cells[kChineseCell] = DealText(cells[kChineseCell]);
            rows.add(NameRow::fromCells(cells));
        } else {
            logWarning("Raw Not Exists: {} in {}", key, tableName(table));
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
    for (const Replacer& replacer : replacerList.items()) {
        if (replacer.textA.empty()) {
            fail("A replacer has no text to find");
        }
        input = replaceAll(input, replacer.textA, replacer.textB);
    }
    return input;
}

void TranslationTool::replaceInChinese(std::string_view from, std::string_view to) const {
    for (TextTable* table : tables) {
        for (int id = 0; id < table->Rows.size(); ++id) {
            std::string& text = table->Rows[id]._Chinese;
            text = replaceAll(text, from, to);
        }
    }
}

}  // namespace gorvanth
