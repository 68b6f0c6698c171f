#include "world/objects/named_objects.h"

#include <cstring>
#include <type_traits>

#include "core/game_controller.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

// Handles are compared as their bytes, which is what a handle's == compares: a few thousand of them a question. A
// handle is never given twice, so the same bytes are the same objects, across floors and scenes too.
static_assert(std::has_unique_object_representations_v<Ref<ObjectReal>>);

bool sameObjects(const std::vector<Ref<ObjectReal>>& a, const std::vector<Ref<ObjectReal>>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
}

}  // namespace

NamedObjects::NamedObjects(List<std::string> names) : names_(std::move(names)) {}

const List<Ref<ObjectReal>>& NamedObjects::now() {
    const std::vector<Ref<ObjectReal>>& objects = gc->objectRealList.items();
    if (sameObjects(listed_, objects)) {
        return found_;
    }
    listed_ = objects;
    found_.clear();
    for (const Ref<ObjectReal>& object : listed_) {
        // A reclaimed object can no longer be read, and nothing asks it anything.
        if (object.handle().find() != nullptr && names_.contains(object->objectName())) {
            found_.add(object);
        }
    }
    return found_;
}

}  // namespace gorvanth
