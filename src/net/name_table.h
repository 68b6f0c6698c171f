#pragma once

#include <initializer_list>

#include "engine/engine.h"

namespace gorvanth {

/// A fixed vocabulary whose words travel as numbers. They count from 1, and 0 stands for none.
class NameTable {
public:
    NameTable(std::initializer_list<std::string> names) : names_(names) {}

    int codeOf(std::string_view name) const;
    const std::string& nameOf(int code) const;
    const std::string& nameOf(int code, const std::string& fallback) const;

private:
    List<std::string> names_;
};

}  // namespace gorvanth
