/*
 * Prefixes one fixed number with the program name, giving "Gorvanth 0.1.0".
 */
#include "app/version.h"

namespace gorvanth {

std::string_view versionNumber() {
    return "0.1.0";
}

std::string programVersion() {
    return "Gorvanth " + std::string(versionNumber());
}

}  // namespace gorvanth
