#include "world/objects/named_objects.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "core/game_controller.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

// Handles are compared as their bytes, which is what a handle's == compares: a few thousand of them a question. A
// handle is never given twice, so the same bytes are the same objects, across floors and scenes too.
static_assert(std::has_unique_object_representations_v<Ref<ObjectReal>>);

/// Whether `objects` begins with the objects of `prefix`, in the same order.
bool startsWith(const std::vector<Ref<ObjectReal>>& objects, const std::vector<Ref<ObjectReal>>& prefix) {
    return objects.size() >= prefix.size() &&
           (prefix.empty() || std::memcmp(objects.data(), prefix.data(), prefix.size() * sizeof(prefix[0])) == 0);
}

bool sameObjects(const std::vector<Ref<ObjectReal>>& a, const std::vector<Ref<ObjectReal>>& b) {
    return a.size() == b.size() && startsWith(a, b);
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

ObjectNameCounts::Named ObjectNameCounts::of(std::string_view name) {
    const std::vector<Ref<ObjectReal>>& objects = gc->objectRealList.items();
    if (!startsWith(objects, listed_) || renames_ != objectRenamesSoFar()) {
        listed_.clear();
        kinds_.clear();
        unnamed_.clear();
        renames_ = objectRenamesSoFar();
    }
    // Those that had no name may have taken one since.
    std::erase_if(unnamed_, [&](std::size_t index) { return tally(index); });
    for (std::size_t index = listed_.size(); index < objects.size(); ++index) {
        listed_.push_back(objects[index]);
        if (!tally(index)) {
            unnamed_.push_back(index);
        }
    }
    const Kind* kind = kinds_.find(name);
    return kind == nullptr ? Named() : Named{kind->count, listed_[kind->first]};
}

bool ObjectNameCounts::tally(std::size_t index) {
    const std::string& name = listed_[index]->objectName();
    if (name.empty()) {
        return false;
    }
    Kind& kind = kinds_.getOrAdd(name);
    // One named late may stand before those counted already.
    kind.first = kind.count == 0 ? index : std::min(kind.first, index);
    ++kind.count;
    return true;
}

}  // namespace gorvanth
