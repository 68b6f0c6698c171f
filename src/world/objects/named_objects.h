// A kept answer to a question that a level's build asks again and again of its thousands of objects.
#pragma once

#include <string>
#include <vector>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The level's objects that bear one of a few names, in the order of `gc->objectRealList`, found by one walk over
/// that list and kept while it holds the same objects. An object is named as it is spawned, in the same step that
/// lists it, so while the list is unchanged none of its objects has taken a name that it did not have; whoever
/// uses what is found still asks each object's name, since one may have lost its name since.
class NamedObjects {
public:
    explicit NamedObjects(List<std::string> names);

    /// Destroyed objects that can still be read are among them, as they are in the list.
    const List<Ref<ObjectReal>>& now();

private:
    List<std::string> names_;
    std::vector<Ref<ObjectReal>> listed_;
    List<Ref<ObjectReal>> found_;
};

}  // namespace gorvanth
