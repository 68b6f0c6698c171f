#include "engine/scene/node.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/scene_tree.h"

namespace gorvanth::engine {

namespace {

/// Counts components joining nodes and nodes changing parent, the only ways that a subtree gains a component.
std::uint64_t treeGrowth = 0;

/// Takes a node out of its siblings, where it stands once. Nests and pools hold thousands of children, and a node that
/// moves has mostly just been made there, so the search starts at the end and stops at the node.
void leave(NodeList& siblings, Node* node) {
    if (const auto place = std::find(siblings.rbegin(), siblings.rend(), node); place != siblings.rend()) {
        siblings.erase(std::next(place).base());
    }
}

/// How many children ahead a walk of the tree asks for. A floor's walks pass tens of thousands of nodes, few of them in
/// the cache, and a miss that is waited for alone costs more than the walk's work at a node; asked for together, the
/// misses of siblings overlap.
constexpr std::size_t kChildrenAhead = 4;

/// What a walk reads of a node lies in its first 88 bytes (see the front of Node), which stand on two or three lines of
/// memory.
void fetchFront(const Node* node) {
    constexpr int kFrontBytes = 88;
    const char* const front = reinterpret_cast<const char*>(node);
    __builtin_prefetch(front);
    __builtin_prefetch(front + 64);
    __builtin_prefetch(front + kFrontBytes - 1);
}

/// What the walks read of a component lies in its first 48 bytes.
void fetchFronts(const ComponentList& components) {
    for (const Component* component : components) {
        __builtin_prefetch(component);
        __builtin_prefetch(reinterpret_cast<const char*>(component) + 40);
    }
}

/// Visits the children in order, asking for the next few while one is visited. Like a range-for, it reads where the
/// list stands once: the walks that use it do not change the tree.
template <class Visit>
void visitChildren(const NodeList& children, const Visit& visit) {
    Node* const* const items = children.data();
    const std::size_t count = children.size();
    for (std::size_t i = 0; i < count && i < kChildrenAhead; ++i) {
        fetchFront(items[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kChildrenAhead < count) {
            fetchFront(items[i + kChildrenAhead]);
        }
        visit(items[i]);
    }
}

}  // namespace

constinit std::vector<int> detail::activeComponents;
constinit signed char detail::noVerdicts[kMostComponentClasses] = {};

int detail::newComponentClass() {
    if (std::ssize(activeComponents) == kMostComponentClasses) {
        fail("too many classes of component");
    }
    activeComponents.push_back(0);
    return static_cast<int>(activeComponents.size()) - 1;
}

void detail::ClassVerdicts::add(int index, bool verdict) {
    if (known_ == noVerdicts) {
        known_ = new signed char[kMostComponentClasses]();
    }
    known_[index] = static_cast<signed char>(verdict ? 2 : 1);
}

int detail::componentClass(const Component& component) {
    return component.class_;
}

const std::type_info& detail::typeOf(const Component& component) {
    return typeid(component);
}

Node::Node(std::string name, Node* parent) : parent_(parent), name(std::move(name)) {
    siblings().push_back(this);
}

Ref<Node> Node::create(std::string name) {
    auto* node = new Node(std::move(name), nullptr);
    node->underConstruction_ = SceneTree::buildingScene();
    node->activeInHierarchy_ = !node->underConstruction_;
    return node;
}

Ref<Node> Node::addChild(std::string name, Vec3 localPosition) {
    if (isDestroyed()) {
        fail("a destroyed node cannot take a child");
    }
    auto* child = new Node(std::move(name), this);
    child->localPosition_ = localPosition;
    child->layer_ = layer_;
    child->activeInHierarchy_ = activeInHierarchy_;
    return child;
}

void Node::setLayer(int layer) {
    layer = static_cast<int>(detail::checkedIndex(layer, 32));
    if (std::exchange(layer_, layer) != layer && !isDestroyed()) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            components_[i]->onLayerChanged();
        }
    }
}

void Node::setLayerRecursively(int layer) {
    setLayer(layer);
    for (Node* child : children_) {
        child->setLayerRecursively(layer);
    }
}

void Node::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active && !isDestroyed()) {
        refreshActivity();
    }
}

void Node::refreshActivity() {
    // All flags change before any hook runs, so that hooks see the final state and may change it again.
    ComponentRefs affected;
    updateActiveFlags(affected);
    for (const Ref<Component> component : affected) {
        component->refresh();
    }
}

void Node::updateActiveFlags(ComponentRefs& affected) {
    const bool active = activeSelf_ && !underConstruction_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (std::exchange(activeInHierarchy_, active) == active) {
        return;
    }
    // Most changes reach a whole body or machine of nodes; room for them at once spares the vector's first growths.
    constexpr std::size_t kFirstAffected = 32;
    if (affected.capacity() < kFirstAffected) {
        affected.reserve(kFirstAffected);
    }
    fetchFronts(components_);
    for (Component* component : components_) {
        affected.emplace_back(component);
        detail::activeComponents[component->class_] += active ? 1 : -1;
        if (!active) {
            component->stopAllRoutines();
        }
    }
    visitChildren(children_, [&](Node* child) { child->updateActiveFlags(affected); });
}

NodeList& Node::siblings() const {
    return parent_ != nullptr ? parent_->children_ : SceneTree::roots();
}

Ref<Node> Node::root() {
    return parent_ != nullptr ? parent_->root() : this;
}

void Node::setParent(Ref<Node> parent, Keep keep) {
    Node* const newParent = parent.get();
    if (isDestroyed() || newParent == parent_) {
        return;
    }
    if (newParent != nullptr && newParent->isChildOf(this)) {
        fail("a node cannot become its own descendant");
    }
    const World before = world();
    leave(siblings(), this);
    const Ref<Node> oldParent = std::exchange(parent_, newParent);
    siblings().push_back(this);
    ++treeGrowth;
    // A root that waited for its scene now waits through its parent.
    underConstruction_ = underConstruction_ && !(SceneTree::buildingScene() && parent_ != nullptr);
    invalidateWorld();
    if (keep == Keep::World) {
        const Vec3 outer = parent_ != nullptr ? parent_->worldScale() : Vec3(1, 1, 1);
        const auto ratio = [](float scale, float by) { return by != 0 ? scale / by : scale; };
        setLocalScale({ratio(before.scale.x, outer.x), ratio(before.scale.y, outer.y), ratio(before.scale.z, outer.z)});
        setRotation(before.rotation);
        setPosition(before.position);
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->onReparented(oldParent, keep);
    }
    notifyParentChanged();
    refreshActivity();
}

void Node::notifyParentChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->onParentChanged();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->notifyParentChanged();
    }
}

List<Ref<Node>> Node::children() const {
    return List<Ref<Node>>(std::vector<Ref<Node>>(children_.begin(), children_.end()));
}

Ref<Node> Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : children_) {
        if (child->name != path.substr(0, slash)) {
            continue;
        }
        if (const Ref<Node> found = slash == std::string_view::npos ? child : child->find(path.substr(slash + 1))) {
            return found;
        }
    }
    return {};
}

Ref<Node> Node::findDeep(std::string_view descendantName) const {
    for (Node* child : children_) {
        if (const Ref<Node> found = child->name == descendantName ? child : child->findDeep(descendantName)) {
            return found;
        }
    }
    return {};
}

bool Node::isChildOf(Ref<Node> ancestor) const {
    return ancestor == this || (parent_ != nullptr && parent_->isChildOf(ancestor));
}

int Node::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Node::setSiblingIndex(int index) {
    if (isDestroyed()) {
        return;
    }
    NodeList& nodes = siblings();
    leave(nodes, this);
    nodes.insert(nodes.begin() + clamp(index, 0, static_cast<int>(nodes.size())), this);
}

void Node::setAsLastSibling() {
    setSiblingIndex(static_cast<int>(siblings().size()));
}

void Node::tearDown() {
    if (std::exchange(tearingDown_, true)) {
        return;
    }
    // The hooks run while the whole subtree still stands; they may add to it, so look again until none is left.
    // Only a component joining a node or a node changing parent can bring an unfinished one in: when the hooks did
    // neither, the walk that would find nothing is spared.
    // The walk gathers every component, finished or not, and reads only the nodes; each component is read once, as
    // finish() comes to it and passes over those already finished. The memory of a floor's objects is cold by now, so
    // the next few components are fetched while one finishes.
    // A floor's teardown gathers its components node by node, tens of thousands in all: one list kept from call to
    // call spares growing a new one each time. A hook that destroys another node meanwhile finds the kept list taken
    // and gathers into one of its own.
    constexpr std::size_t kFetchAhead = 8;
    static std::vector<Component*> kept;
    std::vector<Component*> components = std::move(kept);
    for (;;) {
        const std::uint64_t growthBefore = treeGrowth;
        components.clear();
        gatherComponents(components);
        bool finishedAny = false;
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (i + kFetchAhead < components.size()) {
                const Component* next = components[i + kFetchAhead];
                __builtin_prefetch(next);
                __builtin_prefetch(&next->finished_);
            }
            finishedAny = components[i]->finish() || finishedAny;
        }
        if (!finishedAny || treeGrowth == growthBefore) {
            break;
        }
    }
    components.clear();
    kept = std::move(components);
    if (isDestroyed()) {
        return;
    }
    // The place stays readable after the parent has gone.
    const World place = world();
    leave(siblings(), this);
    parent_ = nullptr;
    localPosition_ = place.position;
    localRotation_ = place.rotation;
    localScale_ = place.scale;
    markTreeDestroyed();
}

void Node::markTreeDestroyed() {
    const bool wasActive = std::exchange(activeInHierarchy_, false);
    if (watched_) {
        transformWatchers_.clear();
    }
    fetchFronts(components_);
    for (Component* component : components_) {
        detail::activeComponents[component->class_] -= wasActive ? 1 : 0;
        component->markDestroyed();
    }
    visitChildren(children_, [](Node* child) { child->markTreeDestroyed(); });
    markDestroyed();
}

void Node::gatherComponents(std::vector<Component*>& found) const {
    found.insert(found.end(), components_.begin(), components_.end());
    visitChildren(children_, [&](const Node* child) { child->gatherComponents(found); });
}

void Node::attach(Component* component, detail::FrameHooks hooks, int componentClass) {
    if (isDestroyed()) {
        delete component;
        fail("a destroyed node cannot take a component");
    }
    component->node_ = this;
    component->hooks_ = hooks;
    component->class_ = componentClass;
    components_.push_back(component);
    ++treeGrowth;
    // On a node that is not active yet, as on every node of an object being built, the component is created when the
    // node becomes active, and until then it has nothing to refresh.
    if (activeInHierarchy_) {
        ++detail::activeComponents[componentClass];
        component->refresh();
    }
}

Component* Node::findComponent(detail::ComponentTest test) const {
    const auto found = std::ranges::find_if(components_, test);
    return found != components_.end() ? *found : nullptr;
}

Component* Node::findInChildren(detail::ComponentTest test, Inactive inactive) const {
    Component* found = findComponent(test);
    for (auto child = children_.begin(); found == nullptr && child != children_.end(); ++child) {
        if (inactive == Inactive::Include || (*child)->activeSelf_) {
            found = (*child)->findInChildren(test, inactive);
        }
    }
    return found;
}

Component* Node::findInParents(detail::ComponentTest test) const {
    Component* found = findComponent(test);
    return found != nullptr || parent_ == nullptr ? found : parent_->findInParents(test);
}

std::vector<Component*> Node::collect(detail::ComponentTest test) const {
    std::vector<Component*> found;
    std::ranges::copy_if(components_, std::back_inserter(found), test);
    return found;
}

void Node::collectInChildren(detail::ComponentTest test, Inactive inactive, std::vector<Component*>& found) const {
    fetchFronts(components_);
    std::ranges::copy_if(components_, std::back_inserter(found), test);
    visitChildren(children_, [&](const Node* child) {
        if (inactive == Inactive::Include || child->activeSelf_) {
            child->collectInChildren(test, inactive, found);
        }
    });
}

}  // namespace gorvanth::engine
