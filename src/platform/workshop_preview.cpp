/*
 * Picks a folder's preview picture: the first listed file whose extension, in any letter case, is
 * .png, .jpg or .gif, or an empty string when none matches.
 */
#include <algorithm>

#include "engine/io/files.h"
#include "platform/steam_gog.h"

namespace gorvanth {

std::string workshopPreviewIn(const std::string& folder) {
    for (const std::string& file : engine::listFiles(folder)) {
        const std::size_t dot = file.rfind('.');
        if (dot == std::string::npos) {
            continue;
        }
        std::string extension = file.substr(dot);
        // std::tolower needs a value that fits unsigned char, hence the parameter type.
        std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
        if (extension == ".png" || extension == ".jpg" || extension == ".gif") {
            return file;
        }
    }
    return {};
}

}  // namespace gorvanth
