/*
 * Keeps the register of templates by name and searches the live scene. A Template enters the
 * register when constructed and leaves it when destroyed; instantiate looks one up if given a name
 * and hands its builder to SceneTree::build. The searches by name and tag share visitActive, a
 * depth-first walk from the roots that skips everything below an inactive node, while the search
 * by component type has each root collect its own matches.
 */
#include "engine/scene/scene.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/base/map.h"
#include "engine/scene/scene_tree.h"

namespace gorvanth::engine {

namespace {

// A local static, so that it exists when the first template at namespace scope registers, whatever
// the order in which source files are initialized. Being complete before that template is, it is
// also destroyed after it, and the destructor can still remove the name.
Map<std::string, const Template*>& templates() {
    static Map<std::string, const Template*> all;
    return all;
}

/// How many nodes ahead a search of the scene asks for. The scene holds tens of thousands of nodes, few of them in the
/// cache, and the misses of siblings asked for together overlap rather than come one after the other.
constexpr std::size_t kNodesAhead = 4;

/// A search reads a node's front and its name or tag, which end within its first 152 bytes.
void fetchForSearch(const Node* node) {
    constexpr int kSearchedBytes = 152;
    const char* const start = reinterpret_cast<const char*>(node);
    __builtin_prefetch(start);
    __builtin_prefetch(start + 64);
    __builtin_prefetch(start + 128);
    // A node need not start on a cache line. If it starts 48 bytes into one, byte 128 falls in the
    // third line but byte 151 in the fourth, which the three fetches above would miss.
    __builtin_prefetch(start + kSearchedBytes - 1);
}

/// Depth first through the active nodes, until the visitor returns true.
template <class Visitor>
bool visitActive(const NodeList& nodes, const Visitor& visit) {
    // The list is read through a pointer and count taken once, so a visitor must not add, remove
    // or move nodes. With six siblings, the first loop fetches 0 to 3, and the second fetches 4
    // and 5 while visiting 0 and 1.
    Node* const* const items = nodes.data();
    const std::size_t count = nodes.size();
    for (std::size_t i = 0; i < count && i < kNodesAhead; ++i) {
        fetchForSearch(items[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kNodesAhead < count) {
            fetchForSearch(items[i + kNodesAhead]);
        }
        Node* const node = items[i];
        if (node->activeInHierarchy() && (visit(*node) || visitActive(node->rawChildren(), visit))) {
            return true;
        }
    }
    return false;
}

}  // namespace

Template::Template(std::string name, Builder builder)
    : name_(std::move(name)), cloneName_(name_ + "(Clone)"), builder_(std::move(builder)) {
    // When the name is taken, the constructor throws and the destructor never runs, so the earlier
    // template stays registered.
    if (!templates().add(name_, this)) {
        fail(fmt::format("two templates are named \"{}\"", name_));
    }
}

Template::~Template() {
    templates().remove(name_);
}

const Template& Template::define(std::string name, Builder builder) {
    if (const Template* existing = find(name)) {
        return *existing;
    }
    // Held by pointer because the register and callers keep template addresses, which must survive
    // the growth of the vector.
    static std::vector<std::unique_ptr<Template>> generated;
    return *generated.emplace_back(std::make_unique<Template>(std::move(name), std::move(builder)));
}

const Template* Template::find(std::string_view name) {
    return templates().getOr(name);
}

const Template& Template::named(std::string_view name) {
    const Template* found = find(name);
    if (found == nullptr) {
        fail(fmt::format("no template is named \"{}\"", name));
    }
    return *found;
}

List<std::string> Template::names() {
    List<std::string> names = templates().keys();
    names.sort();
    return names;
}

Ref<Node> instantiate(const Template& source, const Placement& placement) {
    return buildNode(source.cloneName(), [&](Ref<Node> root) { source.buildInto(root); }, placement);
}

Ref<Node> instantiate(std::string_view templateName, const Placement& placement) {
    return instantiate(Template::named(templateName), placement);
}

Ref<Node> buildNode(std::string name, const Template::Builder& builder, const Placement& placement) {
    return SceneTree::build(std::move(name), builder, placement);
}

Ref<Node> findNode(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Ref<Node> found;
    const auto matches = [&](Node& node) {
        if (node.name == first) {
            // For "Canvas/Panel", a node named Canvas without a Panel leaves found empty, and the
            // search goes on to the next Canvas.
            found = slash == std::string_view::npos ? Ref<Node>(&node) : node.find(path.substr(slash + 1));
        }
        return static_cast<bool>(found);
    };
    // Most searches are for a root, so those come before the descent.
    if (!std::ranges::any_of(SceneTree::roots(), [&](Node* root) { return root->activeSelf() && matches(*root); })) {
        visitActive(SceneTree::roots(), matches);
    }
    return found;
}

Ref<Node> findWithTag(std::string_view tag) {
    Ref<Node> found;
    visitActive(SceneTree::roots(), [&](Node& node) {
        // Assigned at every visit, so a mismatch leaves it empty and the walk continues.
        found = node.tag == tag ? &node : nullptr;
        return static_cast<bool>(found);
    });
    return found;
}

List<Ref<Node>> findAllWithTag(std::string_view tag) {
    List<Ref<Node>> found;
    visitActive(SceneTree::roots(), [&](Node& node) {
        if (node.tag == tag) {
            found.add(&node);
        }
        return false;
    });
    return found;
}

List<Ref<Node>> rootNodes() {
    // A copy, so that a caller can destroy roots while walking the result, as SceneTree::load
    // does.
    return List<Ref<Node>>(std::vector<Ref<Node>>(SceneTree::roots().begin(), SceneTree::roots().end()));
}

std::vector<Component*> detail::collectInScene(ComponentTest test, Inactive inactive) {
    std::vector<Component*> found;
    for (const Node* root : SceneTree::roots()) {
        if (inactive == Inactive::Include || root->activeSelf()) {
            root->collectInChildren(test, inactive, found);
        }
    }
    return found;
}

bool detail::anyActive(const ClassVerdicts& verdicts) {
    if (SceneTree::buildingAnything()) {
        return true;
    }
    for (int index = 0; index < std::ssize(activeComponents); ++index) {
        // Only a verdict of 0 rules a class out. An undecided class counts as a possible match: a
        // needless walk costs time, but a wrong false would hide components.
        if (activeComponents[index] > 0 && verdicts.find(index) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace gorvanth::engine
