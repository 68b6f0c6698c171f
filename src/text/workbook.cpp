/*
 * Turns one named sheet of an .xlsx file into rows of strings. readSheet opens the zip archive as
 * a Package and asks sheetDocument which XML part holds the sheet. It then loads the shared texts
 * before the sheet itself, because a cell may hold only an index into them. For each cell,
 * columnOf finds the place and cellText the content. A damaged part, an unknown sheet name or too
 * few columns ends in fail.
 */
#include "text/workbook.h"

#include <memory>

#include <fmt/core.h>
#include <pugixml.hpp>
#include <zip.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace gorvanth {

namespace {

/// A workbook is a zip archive of XML documents.
class Package {
public:
    explicit Package(const std::string& path) : path_(path), archive_(zip_open(path.c_str(), ZIP_RDONLY, nullptr)) {
        if (!archive_) {
            fail(fmt::format("{} cannot be opened as a workbook", path));
        }
    }

    bool has(const std::string& name) const { return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0; }

    // A missing entry leaves count at -1, because the loop never runs, and a read error also makes
    // it negative. An empty entry gives 0 bytes, which load_buffer rejects. All three end in the
    // same message.
    pugi::xml_document read(const std::string& name) const {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive_.get(), name.c_str(), 0),
                                                                      zip_fclose);
        std::string bytes;
        zip_int64_t count = -1;
        for (char block[1 << 14]; file && (count = zip_fread(file.get(), block, sizeof block)) > 0;) {
            bytes.append(block, static_cast<std::size_t>(count));
        }
        pugi::xml_document document;
        // Without parse_ws_pcdata_single, pugixml would drop a text made up only of blanks, and a
        // cell holding a single space would read as empty.
        constexpr unsigned kKeepBlankTexts = pugi::parse_default | pugi::parse_ws_pcdata_single;
        if (count < 0 || !document.load_buffer(bytes.data(), bytes.size(), kKeepBlankTexts)) {
            fail(fmt::format("{}: {} is missing or damaged", path_, name));
        }
        // Nodes are mere handles into this document, so a caller must keep it alive while it uses
        // them.
        return document;
    }

private:
    struct Discard {
        void operator()(zip_t* archive) const { zip_discard(archive); }
    };

    std::string path_;
    std::unique_ptr<zip_t, Discard> archive_;
};

/// Empty when the workbook has no such sheet.
std::string sheetDocument(const Package& package, const std::string& sheetName) {
    // The sheet's name leads to its r:id, and the relation with that Id leads to the Target path.
    // pugixml gives empty nodes and attributes for whatever is not found, so an unknown name runs
    // through to an empty target.
    const pugi::xml_document workbook = package.read("xl/workbook.xml");
    const pugi::xml_node sheet =
        workbook.document_element().child("sheets").find_child_by_attribute("name", sheetName.c_str());
    const pugi::xml_document relations = package.read("xl/_rels/workbook.xml.rels");
    const std::string target = relations.document_element()
                                   .find_child_by_attribute("Id", sheet.attribute("r:id").value())
                                   .attribute("Target")
                                   .value();
    if (target.empty()) {
        return {};
    }
    // A target with a leading slash counts from the archive's root, others from xl/. Both
    // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" become "xl/worksheets/sheet1.xml".
    return target.starts_with('/') ? target.substr(1) : "xl/" + target;
}

/// A text is plain, or a series of differently styled runs.
std::string joinRuns(pugi::xml_node text) {
    std::string result = text.child_value("t");
    for (const pugi::xml_node run : text.children("r")) {
        result += run.child_value("t");
    }
    // Spreadsheets escape the carriage return of a line break.
    return replaceAll(result, "_x000D_", "\r");
}

List<std::string> sharedTexts(const Package& package) {
    List<std::string> texts;
    const std::string name = "xl/sharedStrings.xml";
    // The part is optional, and read would fail on its absence.
    if (package.has(name)) {
        const pugi::xml_document document = package.read(name);
        for (const pugi::xml_node text : document.document_element().children("si")) {
            // Empty texts are added too, since cells refer to texts by position.
            texts.add(joinRuns(text));
        }
    }
    return texts;
}

std::string cellText(pugi::xml_node cell, const List<std::string>& shared) {
    const std::string_view type = cell.attribute("t").value();
    if (type == "s") {
        return shared[cell.child("v").text().as_int(-1)];
    }
    if (type == "b") {
        return cell.child("v").text().as_bool() ? "True" : "False";
    }
    return type == "inlineStr" ? joinRuns(cell.child("is")) : cell.child_value("v");
}

/// Counts from 1. Empty cells are left out of the file, so each cell says where it stands, as in "AB12".
int columnOf(pugi::xml_node cell, int previous) {
    constexpr std::size_t kMostLetters = 3;
    int column = 0;
    // "AB12" gives A = 1, then 1 * 26 + 2 = 28; the digit is skipped. Looking at three characters
    // at most keeps a malformed reference from overflowing the number.
    for (const char letter : std::string_view(cell.attribute("r").value()).substr(0, kMostLetters)) {
        if (letter >= 'A' && letter <= 'Z') {
            column = column * 26 + (letter - 'A' + 1);
        }
    }
    return column > 0 ? column : previous + 1;
}

}  // namespace

Sheet readSheet(const std::string& path, const std::string& sheetName, int columns) {
    const Package package(path);
    const std::string name = sheetDocument(package, sheetName);
    if (name.empty()) {
        fail(fmt::format("{} has no sheet named {}", path, sheetName));
    }
    const List<std::string> shared = sharedTexts(package);
    const pugi::xml_document document = package.read(name);
    Sheet sheet;
    int width = 0;
    for (const pugi::xml_node row : document.document_element().child("sheetData").children("row")) {
        // Every row starts with `columns` empty strings, so cells left out of the file stay empty.
        List<std::string> cells(std::vector<std::string>(static_cast<std::size_t>(columns)));
        int column = 0;
        for (const pugi::xml_node cell : row.children("c")) {
            column = columnOf(cell, column);
            // Cells beyond `columns` count towards the width but are not stored.
            width = std::max(width, column);
            if (column <= columns) {
                cells[column - 1] = cellText(cell, shared);
            }
        }
        sheet.add(std::move(cells));
    }
    // One row that reaches `columns` is enough, so shorter rows are accepted.
    if (width < columns) {
        fail(fmt::format("{}: the sheet {} has fewer than {} columns", path, sheetName, columns));
    }
    return sheet;
}

}  // namespace gorvanth
