// Moves texts between the name tables and translators: out as CSV files, back in from spreadsheets.
// The game never uses it; the program gorvanth-translation does.
#pragma once

#include <string>
#include <string_view>

#include "text/text_table.h"

namespace gorvanth {

class TranslationTool {
public:
    struct Replacer {
        std::string textA;  // what to find
        std::string textB;  // what to put there
    };

    /// The tables that the commands work on.
    List<TextTable*> tables;

    // Changes to the Chinese column
    std::string _replace_flag_A = "REPLACE_FLAG_A";
    std::string _replace_flag_B = "REPLACE_FLAG_B";
    List<Replacer> replacerList;
    bool useReplacer = false;

    /// Holds the CSV files and the workbooks. The tool does not make it.
    static std::string folder();
    /// Names a table's files, and the sheet in its workbook. Sheet names end after 31 characters.
    static std::string tableName(const TextTable& table) { return "gorvanth." + table.className(); }

    /// Takes all eight tables, or just the one of a type such as "Item".
    void FindDBScripts(NameTables& source, std::string_view type = {});

    /// Exports every table, whatever its name suggests.
    void CreateCSVItemNameDB() const;
    static void CreateCSV(const TextTable& table);

    /// Imports every table, and tells whether each had a workbook.
    bool ReadExcel2Tables() const;
    /// Gives the table one row for each key. Without a workbook it returns false and with a bad one it throws; either
    /// way the table stays as it was.
    bool ReadFromExcel(TextTable& table) const;
    /// A plain import that logs every key of the sheet.
    static void TestExcelRead(TextTable& itemNames);

    /// What the import does to each Chinese text.
    std::string DealText(std::string input) const;
    void ReplaceA2B() const { replaceInChinese(_replace_flag_A, _replace_flag_B); }
    void ReplaceB2A() const { replaceInChinese(_replace_flag_B, _replace_flag_A); }

private:
    void replaceInChinese(std::string_view from, std::string_view to) const;
};

}  // namespace gorvanth
