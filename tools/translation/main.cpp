// The translation tool's commands. Those that change texts write them back to assets/text.
#include <CLI/CLI.hpp>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "text/translation_tool.h"

namespace {

using namespace gorvanth;

using Import = bool (TranslationTool::*)() const;

/// `importOne` is the import of the one table asked for, or null when the command works on all eight.
bool runCommand(const TranslationTool& tool, const std::string& command, Import importOne) {
    // Export and the trial import return early and never reach the saving loop at the end.
    if (command == "export") {
        makeFolder(TranslationTool::folder());
        tool.CreateCSVItemNameDB();
        logInfo("Exported to {}", TranslationTool::folder());
        return true;
    }
    if (command == "test-import") {
        // Takes the item table straight from the shared tables, so --table has no effect on this
        // command.
        TranslationTool::TestExcelRead(nameTables().ItemNames);
        return true;
    }
    bool complete = true;
    if (command == "import") {
        // Null means no single table was asked for. The result only decides the exit code: the
        // tables are saved below even after an incomplete import.
        complete = importOne != nullptr ? (tool.*importOne)() : tool.ReadExcel2Tables();
    } else if (command == "a2b") {
        tool.ReplaceA2B();
    } else {
        // Only b2a is left here, because the command line accepts no other names. A new command
        // needs a branch of its own above, or it would swap markers.
        tool.ReplaceB2A();
    }
    for (const TextTable* table : tool.fields()) {
        // With --table, the fields of the other tables are null.
        if (table != nullptr) {
            table->save(assetPath("text"));
        }
    }
    return complete;
}

/// Sets the one field of the type, and gives that table's own import; the other tables stay empty, and the export
/// passes them by.
Import takeOneTable(TranslationTool& tool, std::string_view type) {
    // Ties each name to the tool's field and to the import that belongs to it. The names must stay
    // the same as the ones --table accepts in main: one missing here would give null, which
    // `runCommand` takes as a request for every table.
    const struct {
        std::string_view type;
        TextTable* TranslationTool::* field;
        Import import;
    } tables[] = {
        {"Interface", &TranslationTool::_db_interface_name, &TranslationTool::ReadExcel2Tables_Interface},
        {"Unlock", &TranslationTool::_db_unlock_name, &TranslationTool::ReadExcel2Tables_Unlock},
        {"Agent", &TranslationTool::_db_agent_name, &TranslationTool::ReadExcel2Tables_Agent},
        {"Item", &TranslationTool::_db_item_name, &TranslationTool::ReadExcel2Tables_Item},
        {"Object", &TranslationTool::_db_object_name, &TranslationTool::ReadExcel2Tables_Object},
        {"StatusEffect", &TranslationTool::_db_status_effect_name, &TranslationTool::ReadExcel2Tables_StatusEffect},
        {"Description", &TranslationTool::_db_description_name, &TranslationTool::ReadExcel2Tables_Description},
        {"Dialogue", &TranslationTool::_db_dialogue_name, &TranslationTool::ReadExcel2Tables_Dialogue},
    };
    for (const auto& table : tables) {
        if (table.type == type) {
            // The field points at the shared table rather than at a new one.
            tool.*table.field = TranslationTool::tableOfType(nameTables(), type);
            return table.import;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Made before the options, since the markers are parsed straight into its fields and their
    // present values are shown as defaults in the help.
    TranslationTool tool;
    std::string command;
    std::string type;
    std::vector<std::pair<std::string, std::string>> replacers;

    CLI::App app("Moves texts between assets/text and Localization/Sheets in the data folder.");
    app.add_option("command", command, "Write CSV files, read workbooks, try the item workbook, or swap the markers")
        ->required()
        ->check(CLI::IsMember({"export", "import", "test-import", "a2b", "b2a"}));
    app.add_option("--table", type, "Work on one table only")
        ->check(CLI::IsMember(
            {"Interface", "Unlock", "Agent", "Item", "Object", "StatusEffect", "Description", "Dialogue"}));
    // Called while the arguments are parsed, so the folder is changed before main first asks for
    // `nameTables()`.
    app.add_option_function<std::string>("--data", setDataFolder, "Another data folder");
    // Each use takes two values, and it may be repeated: --replace A B --replace C D gives two
    // pairs.
    app.add_option("--replace", replacers, "Import: a Chinese text to find, and its replacement");
    app.add_option("--marker-a", tool._replace_flag_A, "The first marker")->capture_default_str();
    app.add_option("--marker-b", tool._replace_flag_B, "The second marker")->capture_default_str();
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    setLogLevel(LogLevel::Info);
    for (const auto& [from, to] : replacers) {
        tool.replacerList.add({from, to});
        // Stays at the tool's own setting when no pair was given.
        tool.useReplacer = true;
    }
    try {
        Import importOne = nullptr;
        // Without --table the tool gets the whole set and finds the fields itself; otherwise just
        // one field is filled, and `_tables_obj` is left alone.
        if (type.empty()) {
            tool._tables_obj = &nameTables();
            tool.FindDBScripts();
        } else {
            importOne = takeOneTable(tool, type);
        }
        // An incomplete import exits with 1, the same as an error, so scripts can notice it.
        return runCommand(tool, command, importOne) ? 0 : 1;
    } catch (const Error& error) {
        logError(error.what());
        return 1;
    }
}
