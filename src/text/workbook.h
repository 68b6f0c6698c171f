// Reads the cells of an Office Open XML spreadsheet (.xlsx) as text.
#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/fwd.h"

namespace gorvanth {

using Sheet = List<List<std::string>>;

/// The first `columns` cells of every row. Throws if the file or the sheet is missing, or the sheet is narrower.
Sheet readSheet(const std::string& path, const std::string& sheetName, int columns);

}  // namespace gorvanth
