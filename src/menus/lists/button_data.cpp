#include "menus/lists/button_data.h"

#include <locale>

namespace gorvanth {

int ButtonData::CompareTo(const ButtonData& otherData) const {
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    const int order =
        collate.compare(buttonText.data(), buttonText.data() + buttonText.size(), otherData.buttonText.data(),
                        otherData.buttonText.data() + otherData.buttonText.size());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace gorvanth
