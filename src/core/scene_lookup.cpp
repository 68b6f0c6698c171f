/*
 * Looks nodes up by name in two steps, the nearest level first and whole subtrees only when that
 * fails, so a root or direct child wins over a deeper namesake.
 */
#include "core/scene_lookup.h"

namespace gorvanth {

Ref<Node> findInScene(std::string_view name) {
    const List<Ref<Node>> roots = rootNodes();
    if (const Ref<Node> found = roots.find([&](Ref<Node> root) { return root->name == name; })) {
        return found;
    }
    // Roots are tried in list order, so the earlier root's descendant wins.
    for (const Ref<Node> root : roots) {
        if (const Ref<Node> found = root->findDeep(name)) {
            return found;
        }
    }
    return {};
}

Ref<Node> findBelow(Ref<Node> parent, std::string_view name) {
    if (!parent) {
        return {};
    }
    const Ref<Node> child = parent->find(name);
    return child ? child : parent->findDeep(name);
}

}  // namespace gorvanth
