#include "app/version.h"

namespace gorvanth {

std::string_view programVersion() {
    return "Gorvanth 0.1.0";
}

}  // namespace gorvanth
