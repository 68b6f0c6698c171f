// A scene object: a named place in the transform tree that carries components. Rotation is about z only, in degrees,
// counter-clockwise; under a mirrored parent a local rotation turns the other way.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/block_store.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/short_list.h"

namespace gorvanth::engine {

class Component;
class Node;

/// The lists inside the tree: short for most nodes, and made and freed with them. A node's first two children and
/// first two components stand inside it, so that a walk of the tree finds them beside the node's other fields.
using NodeList = ShortList<Node*, 2>;
using ComponentList = ShortList<Component*, 2>;
using WatcherList = std::vector<Component*, blockStore::Allocator<Component*>>;
using ComponentRefs = std::vector<Ref<Component>, blockStore::Allocator<Ref<Component>>>;

namespace detail {

using ComponentTest = bool (*)(Component*);

/// Each class of component gets a small number the first time one is added to a node.
int newComponentClass();
/// By class number, how many components stand on nodes active in the hierarchy. The tree keeps the counts as nodes
/// change activity, gain components and go, so that a search of the scene for a class none of whose kinds stands
/// active can answer without walking it.
extern constinit std::vector<int> activeComponents;
template <class T>
int componentClassOf() {
    static const int index = newComponentClass();
    return index;
}
int componentClass(const Component& component);
const std::type_info& typeOf(const Component& component);

/// The classes of component that the program may number. Every table of verdicts has room for all of them, so that a
/// look-up, which the scene's searches make for every component that they pass, needs no test of the index.
inline constexpr int kMostComponentClasses = 2048;
/// The verdicts of a table that has none yet: all unknown. Never written.
extern constinit signed char noVerdicts[kMostComponentClasses];

/// What is known of each class of component, by its number: whether it is of one class. Constant-initialised, so
/// that a thread-local one costs no check of its own on each use.
class ClassVerdicts {
public:
    /// 1 or 0, or -1 for a class not met yet.
    int find(int index) const { return known_[index] - 1; }
    void add(int index, bool verdict);

private:
    /// 0 while unknown, then 1 plus the verdict. Held for the life of the thread once the first verdict is in.
    signed char* known_ = noVerdicts;
};

/// Out of line, so that the search for a known verdict stays a few instructions long.
template <class T>
[[gnu::noinline]] bool classify(Component* component, int index, ClassVerdicts& verdicts) {
    const bool verdict = dynamic_cast<T*>(component) != nullptr;
    verdicts.add(index, verdict);
    return verdict;
}

/// What is known of each class about whether it is a T.
template <class T>
ClassVerdicts& verdictsOf() {
    thread_local ClassVerdicts verdicts;
    return verdicts;
}

/// Casts once for each class: a cast that fails compares the names of types, and the scene's searches ask this of
/// every component that they pass.
template <class T>
bool isComponent(Component* component) {
    if (component == nullptr) {
        return false;
    }
    ClassVerdicts& verdicts = verdictsOf<T>();
    const int index = componentClass(*component);
    if (const int known = verdicts.find(index); known >= 0) {
        return known == 1;
    }
    return classify<T>(component, index, verdicts);
}

template <class T>
List<Ref<T>> castComponents(const std::vector<Component*>& components) {
    List<Ref<T>> refs;
    refs.items().reserve(components.size());
    for (Component* component : components) {
        refs.add(static_cast<T*>(component));
    }
    return refs;
}

/// The per-frame hooks that a class overrides. Only those are ever called.
struct FrameHooks {
    bool start = false;
    bool update = false;
    bool fixedUpdate = false;
    bool lateUpdate = false;

    template <class T>
    static constexpr FrameHooks of() {
        using Inherited = void (Component::*)();
        return {!requires {requires std::is_same_v<decltype(&T::onStart), Inherited>;
    }
    , !requires { requires std::is_same_v<decltype(&T::onUpdate), Inherited>; }, !requires {
        requires std::is_same_v<decltype(&T::onFixedUpdate), Inherited>;
    }, !requires { requires std::is_same_v<decltype(&T::onLateUpdate), Inherited>; },
};
}  // namespace detail
};  // namespace gorvanth::engine

}  // namespace detail

/// What stays the same when a node changes parents.
enum class Keep { World, Local };
/// Whether a search goes into inactive children.
enum class Inactive { Skip, Include };

class Node final : public Object {
    // What every walk of the tree reads of each node it passes, kept together at the front, beside the handle: a
    // floor's build walks tens of thousands of nodes, and each line of memory that a walk needs of a node costs more
    // than the walk's own work there. The walks ask for the first 88 bytes ahead of their visit.
    Node* parent_ = nullptr;
    NodeList children_;
    ComponentList components_;
    int layer_ = 0;
    mutable bool worldStale_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool underConstruction_ = false;
    bool tearingDown_ = false;
    bool persistent_ = false;
    /// Set when a component first asks to watch the transform: a node without it has none, and a walk need not read
    /// the list at the back of the node.
    bool watched_ = false;

public:
    /// A new active root node.
    static Ref<Node> create(std::string name);
    /// A new active last child, on this node's layer.
    Ref<Node> addChild(std::string name, Vec3 localPosition = {});

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    /// Only this node, not its children.
    void setLayer(int layer);
    void setLayerRecursively(int layer);

    // Activity. The components' hooks run inside setActive.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Tree
    Ref<Node> parent() const { return parent_; }
    Ref<Node> root();
    /// An empty parent makes it a root.
    void setParent(Ref<Node> parent, Keep keep = Keep::World);
    int childCount() const { return static_cast<int>(children_.size()); }
    Ref<Node> childAt(int index) const { return children_[detail::checkedIndex(index, childCount())]; }
    /// A copy, so the tree may change during the walk.
    List<Ref<Node>> children() const;
    /// The child with that name or path ("Body/Head"), active or not; empty when there is none.
    Ref<Node> find(std::string_view path) const;
    /// The first descendant with that name, at any depth.
    Ref<Node> findDeep(std::string_view descendantName) const;
    /// Also true for the node itself.
    bool isChildOf(Ref<Node> ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // Transform, relative to the parent
    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 scale);

    // Transform, in the world. Rotations read back as 0..360.
    Vec3 position() const { return world().position; }
    float rotation() const { return world().rotation; }
    Vec3 worldScale() const { return world().scale; }
    /// A Vec2 sets z to 0; setPositionXY keeps it.
    void setPosition(Vec3 position);
    void setPositionXY(Vec2 position) { setPosition({position, this->position().z}); }
    void setRotation(float degrees);
    Vec2 right() const { return world().right; }
    Vec2 up() const { return {-world().right.y, world().right.x}; }
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    // Components. A lookup finds derived classes too and is empty when there is no match.
    template <class T>
    Ref<T> add() {
        auto* component = new T();
        attach(component, detail::FrameHooks::of<T>(), detail::componentClassOf<T>());
        return component;
    }
    template <class T>
    Ref<T> get() const {
        // The loop is written out here, so that the test of each component is inlined: an object's creation asks its
        // root for a score of classes, most of which it does not have.
        for (Component* component : components_) {
            if (detail::isComponent<T>(component)) {
                return static_cast<T*>(component);
            }
        }
        return {};
    }
    template <class T>
    Ref<T> getOrAdd() {
        const Ref<T> component = get<T>();
        return component ? component : add<T>();
    }
    template <class T>
    List<Ref<T>> getAll() const {
        return detail::castComponents<T>(collect(detail::isComponent<T>));
    }
    /// Searches this node first, then depth first.
    template <class T>
    Ref<T> getInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(findInChildren(detail::isComponent<T>, inactive));
    }
    template <class T>
    List<Ref<T>> getAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Component*> found;
        collectInChildren(detail::isComponent<T>, inactive, found);
        return detail::castComponents<T>(found);
    }
    /// Searches this node first.
    template <class T>
    Ref<T> getInParent() const {
        return static_cast<T*>(findInParents(detail::isComponent<T>));
    }

    /// The tree's own lists, for the engine's hot loops, which must not change the tree.
    const NodeList& rawChildren() const { return children_; }
    const ComponentList& rawComponents() const { return components_; }
    void collectInChildren(detail::ComponentTest test, Inactive inactive, std::vector<Component*>& found) const;

    /// Lets a root node survive scene loads.
    void keepAcrossScenes() { persistent_ = true; }

    std::string debugName() const override { return name; }

private:
    friend class Component;
    friend class SceneTree;

    struct World {
        Vec3 position;
        Vec3 scale{1, 1, 1};
        Vec2 right{1, 0};
        float rotation = 0;
    };

    Node(std::string name, Node* parent);

    const World& world() const {
        if (worldStale_) {
            updateWorld();
        }
        return world_;
    }
    void updateWorld() const;
    void invalidateWorld();
    bool mirrored() const { return world().scale.x * world().scale.y < 0; }

    NodeList& siblings() const;
    void refreshActivity();
    void updateActiveFlags(ComponentRefs& affected);
    void notifyParentChanged();
    void tearDown() override;
    /// Every component of the subtree, depth first, inactive nodes included; reads only the nodes.
    void gatherComponents(std::vector<Component*>& found) const;
    void markTreeDestroyed();

    void attach(Component* component, detail::FrameHooks hooks, int componentClass);
    Component* findComponent(detail::ComponentTest test) const;
    Component* findInChildren(detail::ComponentTest test, Inactive inactive) const;
    Component* findInParents(detail::ComponentTest test) const;
    std::vector<Component*> collect(detail::ComponentTest test) const;

    WatcherList transformWatchers_;
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    mutable World world_;
};

}  // namespace gorvanth::engine
