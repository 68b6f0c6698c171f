// The name tables themselves: their keys, their rows, and what a tool that knows no table gets from them.
#include "support/engine_test.h"
#include "support/logged_errors.h"
#include "text/text_table.h"

namespace gorvanth {
namespace {

TEST(NameTablesTest, EveryTableHoldsOneRowPerKeyInKeyOrder) {
    NameTables& tables = nameTables();
    for (TextTable* table : tables.all()) {
        SCOPED_TRACE(table->className());
        EXPECT_EQ(table->Rows.size(), table->rowNames().size());
        for (int id = 0; id < table->rowNames().size(); ++id) {
            // With every key leading back to its own place, no key can be listed twice: one of the
            // two places would get the other's id. ASSERT stops at the first mismatch, as a single
            // shift would repeat for all keys after it.
            ASSERT_EQ(table->rowId(table->rowNames()[id]), id);
        }
    }
    // The switches of a fan translation come first; a key may stand in two tables, each with its own row.
    EXPECT_EQ(tables.InterfaceNames.rowId("SpecialCharacterSizeFitting"), 0);
    EXPECT_EQ(tables.InterfaceNames.rowId("PolishCharacters"), 1);
    for (const std::string_view key : {"Empty", "Bullet"}) {
        EXPECT_NE(tables.ItemNames.findRow(key), nullptr) << key;
        EXPECT_NE(tables.ObjectNames.findRow(key), nullptr) << key;
    }
}

TEST(NameTablesTest, AnImporterAppendsRowsInKeyOrderAndAShortRowIsRefused) {
    // The keys are given at once, the rows are not: ids exist before there is anything to look up.
    TextTable table("ObjectNameDB", {"Door", "Window"});
    NameTableBase& importer = table;
    const LoggedErrors logged;
    // A row is its key and nine texts, ten cells in all. This one has eleven, and the last is
    // dropped.
    importer.AddRowGeneric({"Door", " a door\n", "", "", "", "", "", "", "", "Korean door", "left out"});
    // The key cell is not compared with the list: as the second row added, this one belongs to
    // Window.
    importer.AddRowGeneric({"Unlisted", "a window", "", "", "", "", "", "", "", ""});
    // Key and eight texts make nine cells, so no row is added and one error is logged.
    importer.AddRowGeneric({"Window", "", "", "", "", "", "", "", ""});
    ASSERT_EQ(table.Rows.size(), 2) << "nine cells are refused, a key not listed is not";
    EXPECT_EQ(logged.errors.size(), 1);
    const INameTable& tool = table;
    const INameTableRow* door = tool.GetGenRow("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetStringData("_English"), "a door") << "trimmed, with the blank inside kept";
    EXPECT_EQ(door->GetStringData("_Korean"), "Korean door");
    // Column names must match exactly, with underscore and case; others give an empty text, not an
    // error.
    EXPECT_EQ(door->GetStringData("_korean"), "");
    EXPECT_EQ(door->GetStringData("Korean"), "");
    EXPECT_EQ(tool.GetGenRow("Window")->GetStringData("_English"), "a window") << "the place decides the key";

    // Only the rows go. Keys and ids stay, so an importer can fill the table again in the same
    // order.
    importer.Clear();
    EXPECT_TRUE(table.Rows.empty());
    EXPECT_EQ(table.rowNames().size(), 2);
    EXPECT_EQ(table.rowId("Window"), 1);
}

TEST(NameTablesTest, ALookupThatFindsNoRowLogsWhyAndGivesNone) {
    TextTable table("ItemNameDB", {"Banana", "Beer"});
    table.AddRowGeneric({"Banana", "a banana", "", "", "", "", "", "", "", ""});
    const LoggedErrors logged;
    const INameTable& tool = table;
    EXPECT_NE(tool.GetGenRow("Banana"), nullptr);
    EXPECT_EQ(tool.GetGenRow("banana"), nullptr) << "keys are told apart by case";
    EXPECT_EQ(tool.GetGenRow("Beer"), nullptr) << "listed, but without a row";
    EXPECT_EQ(tool.GetGenRow(""), nullptr);
    // By index, 1 is Beer, which has a key but no row; this way of asking logs a message of its
    // own.
    EXPECT_EQ(table.GetGenRow(1), nullptr);
    // One error for each of the four failed lookups, none for the Banana that was found.
    ASSERT_EQ(logged.errors.size(), 4);
    EXPECT_EQ(logged.errors[0], "banana is not a member of the rowIds enumeration.");
    EXPECT_EQ(logged.errors[1], "Beer is not a member of the rowIds enumeration.");
    EXPECT_EQ(logged.errors[2], " is not a member of the rowIds enumeration.");
    EXPECT_TRUE(logged.errors[3].starts_with("Beer not found: ")) << logged.errors[3];
}

TEST(NameTablesTest, ARowHasNineColumnsByIndexAndPrintsEachWithItsLabel) {
    const NameRow blank;
    EXPECT_EQ(NameRow::Length, 9);
    EXPECT_EQ(blank.ToString(),
              "{_English : } {_Translation : } {_Spanish : } {_Chinese : } {_German : } {_Brazilian : } "
              "{_French : } {_Russian : } {_Korean : } ");
    const NameRow row("en", "tr", "es", "zh", "de", "pt", "fr", "ru", "ko");
    EXPECT_EQ(row.GetStringDataByIndex(0), "en");
    EXPECT_EQ(row[8], "ko");
    // 9 is the first index past the last column, 8.
    for (const int outside : {9, -1, 40}) {
        EXPECT_EQ(row.GetStringDataByIndex(outside), "") << outside;
        EXPECT_EQ(row[outside], "") << outside;
    }
}

}  // namespace
}  // namespace gorvanth
