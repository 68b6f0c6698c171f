// A kept answer to a question that a level's build asks again and again of its thousands of objects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

/// Counts up each time a thing's name changes from one that was not empty, so that a count kept by name can tell
/// when it may have gone out of date.
std::uint64_t objectRenamesSoFar();

/// How many of the level's objects bear a name, and the first of them, as a walk over `gc->objectRealList` would tell,
/// destroyed ones that can still be read among them. A build asks before each of its thousands of placements, while
/// the list only grows at its end, so the answers are kept and only the newcomers are counted; any other change of the
/// list, or any object that gives up a name it had, has everything counted again. An object often joins the list
/// first and is named just after, so one that had no name yet when it was counted is asked again each time.
class ObjectNameCounts {
public:
    struct Named {
        int count = 0;
        /// Empty when there are none.
        Ref<ObjectReal> first;
    };

    Named of(std::string_view name);

private:
    struct Kind {
        int count = 0;
        /// Its place in `listed_`.
        std::size_t first = 0;
    };

    /// Counts the object at that place in `listed_` under its name; false if it has none yet.
    bool tally(std::size_t index);

    std::vector<Ref<ObjectReal>> listed_;
    Map<std::string, Kind> kinds_;
    /// Where in `listed_` the objects are that had no name when they were counted.
    std::vector<std::size_t> unnamed_;
    std::uint64_t renames_ = 0;
};

}  // namespace gorvanth
