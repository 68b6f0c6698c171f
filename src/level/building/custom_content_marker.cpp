/*
 * Splits the server's version text at the separator and reads the campaign or chunk pack fields
 * from fixed positions.
 */
#include "level/building/custom_content_marker.h"

namespace gorvanth {

CustomContentMarker CustomContentMarker::parse(std::string_view serverVersion, char separator) {
    constexpr int kMaxPacks = 498;
    const List<std::string> elements = split(serverVersion, separator);
    const auto element = [&](int index) { return index < elements.size() ? elements[index] : std::string(); };

    CustomContentMarker marker;
    marker.kind = element(1);
    if (contains(serverVersion, "Cpk^") || contains(serverVersion, "Cpk#")) {
        marker.useOnlyChunkPackChunks = element(2) == "Y";
        // Names and versions pair up from index 3: "1.0^Cpk^Y^Docks^2^Slums" yields only Docks
        // with 2, since a name without a version is dropped.
        for (int i = 3; i + 1 < elements.size() && marker.packs.size() < kMaxPacks; i += 2) {
            marker.packs.add({elements[i], elements[i + 1]});
        }
    } else {
        marker.campaign = {element(2), element(3)};
    }
    return marker;
}

}  // namespace gorvanth
