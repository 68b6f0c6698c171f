/*
 * Turns a word into its place in the list, counted from 1, by a linear search, and a number back
 * into its word by a checked index.
 */
#include "net/name_table.h"

namespace gorvanth {

int NameTable::codeOf(std::string_view name) const {
    for (int i = 0; i < names_.size(); i++) {
        if (names_[i] == name) {
            return i + 1;
        }
    }
    return 0;
}

const std::string& NameTable::nameOf(int code) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kNoName;
    return nameOf(code, kNoName);
}

const std::string& NameTable::nameOf(int code, const std::string& fallback) const {
    return code >= 1 && code <= names_.size() ? names_[code - 1] : fallback;
}

}  // namespace gorvanth
