// Moves texts between the name tables and translators: out as CSV files, back in from spreadsheets.
// The game never uses it; the program gorvanth-translation does.
#pragma once

#include <array>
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

    /// Carries the eight tables; `FindDBScripts` takes them from it.
    NameTables* _tables_obj = nullptr;
    // The tables that the commands work on. One left empty is skipped by the import and the export.
    TextTable* _db_interface_name = nullptr;
    TextTable* _db_unlock_name = nullptr;
    TextTable* _db_agent_name = nullptr;
    TextTable* _db_item_name = nullptr;
    TextTable* _db_object_name = nullptr;
    TextTable* _db_status_effect_name = nullptr;
    TextTable* _db_description_name = nullptr;
    TextTable* _db_dialogue_name = nullptr;

    // Changes to the Chinese column
    std::string _replace_flag_A = "REPLACE_FLAG_A";
    std::string _replace_flag_B = "REPLACE_FLAG_B";
    List<Replacer> replacerList;
    bool useReplacer = false;

    /// Holds the CSV files and the workbooks. The tool does not make it.
    static std::string folder();
    /// Names a table's files, and the sheet in its workbook. Sheet names end after 31 characters.
    static std::string tableName(const TextTable& table) { return "gorvanth." + table.className(); }

    /// Takes the eight tables of `_tables_obj`, when it is set.
    void FindDBScripts();
    /// The table of a type such as "Item", or null for a type that has none.
    static TextTable* tableOfType(NameTables& source, std::string_view type);
    /// The eight fields, in the order in which every command takes the tables: Interface, Unlock, Agent, Item,
    /// Object, StatusEffect, Description, Dialogue.
    std::array<TextTable*, 8> fields() const;

    /// Exports every table, whatever its name suggests.
    void CreateCSVItemNameDB() const;
    static void CreateCSV(const TextTable& table);

    /// Imports every table, and tells whether each had a workbook.
    bool ReadExcel2Tables() const;
    // Each imports its one table, when it is set.
    bool ReadExcel2Tables_Interface() const { return importInto(_db_interface_name); }
    bool ReadExcel2Tables_Unlock() const { return importInto(_db_unlock_name); }
    bool ReadExcel2Tables_Agent() const { return importInto(_db_agent_name); }
    bool ReadExcel2Tables_Item() const { return importInto(_db_item_name); }
    bool ReadExcel2Tables_Object() const { return importInto(_db_object_name); }
    bool ReadExcel2Tables_StatusEffect() const { return importInto(_db_status_effect_name); }
    bool ReadExcel2Tables_Description() const { return importInto(_db_description_name); }
    bool ReadExcel2Tables_Dialogue() const { return importInto(_db_dialogue_name); }
    /// Gives the table one row for each key. Without a workbook it returns false and with a bad one it throws; either
    /// way the table stays as it was.
    bool ReadFromExcel(TextTable& table) const;
    /// A plain import that logs every key of the sheet.
    static void TestExcelRead(TextTable& itemNames);

    /// What the import does to each Chinese text.
    std::string DealText(std::string input) const;
    /// Both need all eight tables: at the first one missing they stop with an error, and the tables before it stay
    /// changed.
    void ReplaceA2B() const { replaceInChinese(_replace_flag_A, _replace_flag_B); }
    void ReplaceB2A() const { replaceInChinese(_replace_flag_B, _replace_flag_A); }

private:
    bool importInto(TextTable* table) const { return table == nullptr || ReadFromExcel(*table); }
    void replaceInChinese(std::string_view from, std::string_view to) const;
};

}  // namespace gorvanth
