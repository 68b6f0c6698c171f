/*
 * Runs the translation tool on a two-key item table in memory and on the files it writes and reads
 * in its folder. The fixture fills one row, hands the tool a pointer to the table and can write a
 * tiny Excel workbook for it, so a test sets the few fields it needs and calls an export, an
 * import or a marker swap. Exports are compared as CSV text, imports by the cells that end up in
 * the table. The save round trip and part of the export use the game's own tables instead.
 */
#include "text/translation_tool.h"

#include <zip.h>

#include "engine/io/files.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

class TranslationToolTest : public EngineTest {
protected:
    // The ten values are the key, then English, Translation, Spanish, Chinese, German, Brazilian,
    // French, Russian and Korean, so "REPLACE_FLAG_A!" is the Chinese cell and "k" the Korean one.
    TranslationToolTest() {
        items.AddRowGeneric(
            {"Banana", "\u3000 a \"ripe\", long\none \n", "", "", "REPLACE_FLAG_A!", "", "", "", "", "k"});
        tool._db_item_name = &items;
        makeFolder(TranslationTool::folder());
    }

    // A reader finds the rows by a chain: the workbook gives the sheet the id "b", the
    // relationships lead from "b" to s.xml, and that holds the rows. The file name does not depend
    // on sheetName, so a test can offer the right file with a wrong sheet in it.
    static void writeWorkbook(std::string_view sheetName, std::string_view rows) {
        // libzip gets these buffers without a copy and reads them in zip_close, so the array must
        // live until then.
        const std::pair<const char*, std::string> documents[] = {
            {"xl/workbook.xml",
             fmt::format(R"(<workbook><sheets><sheet name="{}" r:id="b"/></sheets></workbook>)", sheetName)},
            {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="b" Target="s.xml"/></Relationships>)"},
            {"xl/sharedStrings.xml", "<sst><si><t>Beer</t></si><si><r><t> A</t></r><r><t>le </t></r></si></sst>"},
            {"xl/s.xml", fmt::format("<worksheet><sheetData>{}</sheetData></worksheet>", rows)},
        };
        const std::string path = TranslationTool::folder() + "/gorvanth.ItemNameDB.xlsx";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, text] : documents) {
            zip_file_add(archive, name, zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }

    // A cell of type s holds an index into the shared strings: A1 is 0, "Beer", and B1 is 1, whose
    // two runs join to " Ale ". Columns E and J are Chinese and Korean. The second row repeats the
    // key and must lose to the first.
    static constexpr std::string_view kBeerRows = R"(
        <row><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>
             <c r="E1" t="inlineStr"><is><t>x</t></is></c><c r="J1"><v>7</v></c></row>
        <row><c r="A2" t="s"><v>0</v></c><c r="B2"><v>2</v></c></row>)";

    // "Beer" is a known key that has no row yet, which the lookup, the export and the import each
    // have to cope with.
    TextTable items{"ItemNameDB", {"Banana", "Beer"}};
    TranslationTool tool;
};

TEST_F(TranslationToolTest, RowsAreFoundByPositionAndColumnsByIdOrIndex) {
    const NameRow& banana = *items.GetRow("Banana");
    EXPECT_EQ(banana.GetStringData("_Korean"), "k");
    EXPECT_EQ(banana.GetStringData("Korean"), "");
    // The Korean "k" was the tenth value given for the row, yet index 9 does not reach it: the
    // index does not count the key as a column.
    EXPECT_EQ(banana[9], "");
    EXPECT_TRUE(banana.ToString().ends_with("{_Russian : } {_Korean : k} "));
    items.AddRowGeneric({"Beer", "too", "few"});
    EXPECT_EQ(items.Rows.size(), 1) << "a short row is refused";
    EXPECT_EQ(items.GetRow("Beer"), nullptr);
    EXPECT_EQ(items.GetRow(-1), nullptr);
}

TEST_F(TranslationToolTest, TheExportQuotesTextsAndWritesAFileForEachTable) {
    tool.CreateCSVItemNameDB();
    // The blanks around the English text are gone, the wide one included, while its inner line
    // break stays and its quotes are doubled. The key without a row still gets a line, with the
    // same ten commas.
    EXPECT_EQ(readFile(TranslationTool::folder() + "/gorvanth.ItemNameDB.csv"),
              "STRING_ID,English,Translation,Spanish,Chinese,German,Brazilian,French,Russian,Korean\n"
              R"(Banana,"a ""ripe"", long)"
              "\n"
              R"(one","","","REPLACE_FLAG_A!","","","","","k",)"
              "\nBeer,,,,,,,,,,\n");
    EXPECT_EQ(listFiles(TranslationTool::folder(), ".csv").size(), 1);
    tool._tables_obj = &nameTables();
    tool.FindDBScripts();
    EXPECT_EQ(tool._db_item_name, &nameTables().ItemNames);
    tool.CreateCSVItemNameDB();
    EXPECT_EQ(listFiles(TranslationTool::folder(), ".csv").size(), 8);
}

TEST_F(TranslationToolTest, SavedTablesLoadBackUnchanged) {
    for (const TextTable* table : nameTables().all()) {
        table->save(dataFolder());
        const TextTable loaded = TextTable::load(dataFolder(), table->className());
        ASSERT_EQ(loaded.Rows.size(), table->Rows.size());
        for (const std::string key : table->rowNames()) {
            EXPECT_EQ(loaded.findRow(key)->ToString(), table->findRow(key)->ToString());
        }
    }
}

TEST_F(TranslationToolTest, TheImportTakesEachKeysUppermostRowAndFiltersTheChineseCell) {
    writeWorkbook("gorvanth.ItemNameDB", kBeerRows);
    tool.useReplacer = true;
    tool.replacerList = {{"x", "y"}, {"y", "z"}};
    // The one-table import of a table that is not set passes it by.
    EXPECT_TRUE(tool.ReadExcel2Tables_Object());
    ASSERT_EQ(items.Rows.size(), 1);
    EXPECT_TRUE(tool.ReadExcel2Tables_Item());
    ASSERT_EQ(items.Rows.size(), 2);
    // The workbook has no Banana, so its row stays in place but is emptied; Beer keeps the second
    // position that its key has.
    EXPECT_EQ(items.Rows[0]._English, "");
    EXPECT_EQ(items.Rows[1]._English, "Ale");
    // The replacements run in list order, each on the result of the one before: x becomes y, then
    // y becomes z.
    EXPECT_EQ(items.Rows[1]._Chinese, "z");
    EXPECT_EQ(items.Rows[1]._Korean, "7");
    TranslationTool::TestExcelRead(items);
    EXPECT_EQ(items.Rows[1]._Chinese, "x");
}

TEST_F(TranslationToolTest, AFailedImportLeavesTheTableAlone) {
    // Has to come before the first writeWorkbook: no workbook at all gives false, while a bad one
    // throws.
    EXPECT_FALSE(tool.ReadExcel2Tables());
    writeWorkbook("Sheet1", kBeerRows);
    EXPECT_THROW(tool.ReadExcel2Tables(), Error);
    writeWorkbook("gorvanth.ItemNameDB", R"(<row><c r="A1" t="s"><v>0</v></c></row>)");
    EXPECT_THROW(tool.ReadExcel2Tables(), Error);
    writeWorkbook("gorvanth.ItemNameDB", kBeerRows);
    tool.useReplacer = true;
    tool.replacerList = {{"", "y"}};
    EXPECT_THROW(tool.ReadExcel2Tables(), Error);
    ASSERT_EQ(items.Rows.size(), 1);
    EXPECT_EQ(items.Rows[0]._Korean, "k");
}

TEST_F(TranslationToolTest, MarkersAreSwappedBothWaysAndOnlyWithAllEightTables) {
    TextTable tables[8] = {{"InterfaceNameDB", {}},   {"UnlockNameDB", {}},  {"AgentNameDB", {}},
                           {"ItemNameDB", {}},        {"ObjectNameDB", {}},  {"StatusEffectNameDB", {}},
                           {"DescriptionNameDB", {}}, {"DialogueNameDB", {}}};
    TextTable* TranslationTool::* const fields[] = {
        &TranslationTool::_db_interface_name,   &TranslationTool::_db_unlock_name,
        &TranslationTool::_db_agent_name,       &TranslationTool::_db_item_name,
        &TranslationTool::_db_object_name,      &TranslationTool::_db_status_effect_name,
        &TranslationTool::_db_description_name, &TranslationTool::_db_dialogue_name};
    for (int index = 0; index < 8; ++index) {
        tool.*fields[index] = &tables[index];
    }
    tool._db_item_name = &items;
    tables[0].AddRowGeneric({"Go", "", "", "", "REPLACE_FLAG_A", "", "", "", "", "REPLACE_FLAG_A"});
    tool.ReplaceA2B();
    EXPECT_EQ(items.Rows[0]._Chinese, "REPLACE_FLAG_B!");
    EXPECT_EQ(tables[0].Rows[0]._Chinese, "REPLACE_FLAG_B");
    EXPECT_EQ(tables[0].Rows[0]._Korean, "REPLACE_FLAG_A");
    tool.ReplaceB2A();
    EXPECT_EQ(items.Rows[0]._Chinese, "REPLACE_FLAG_A!");
    // A missing table stops the swap there, after the tables before it were changed.
    tool._db_agent_name = nullptr;
    // The interface table comes before the missing agent table and is already changed; the item
    // table comes after it and keeps its marker.
    EXPECT_THROW(tool.ReplaceA2B(), Error);
    EXPECT_EQ(tables[0].Rows[0]._Chinese, "REPLACE_FLAG_B");
    EXPECT_EQ(items.Rows[0]._Chinese, "REPLACE_FLAG_A!");
}

}  // namespace
}  // namespace gorvanth
