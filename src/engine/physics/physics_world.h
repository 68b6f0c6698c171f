// The inside of physics; only its own sources include this. Box2D moves the bodies and keeps solids apart. Triggers
// never enter it: they and the queries use an index of our own, one tree to a layer, so that layers which do not meet
// cost nothing. The area queries that ask about most layers at once look in a grid of every collider instead, which
// is cheap to keep up to date and to search near a spot; a tree of every collider cost as much to keep as it saved.
#pragma once

#include <optional>
#include <unordered_map>

#include <box2d/box2d.h>

#include "engine/base/block_store.h"
#include "engine/physics/box2d_clock.h"
#include "engine/physics/convex.h"
#include "engine/physics/physics.h"

namespace gorvanth::engine {

inline b2Vec2 toBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 fromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline b2AABB toBox2d(Bounds bounds) {
    return {toBox2d(bounds.min()), toBox2d(bounds.max())};
}

/// Box2D aborts on numbers that are not finite, and loses its way on huge ones.
inline bool isSane(Vec2 vector) {
    constexpr float kLimit = 1e9F;
    return std::abs(vector.x) < kLimit && std::abs(vector.y) < kLimit;
}

/// Adds the time of its life to physics::timeInBox2d().
class InBox2d {
public:
    InBox2d() = default;
    InBox2d(const InBox2d&) = delete;
    InBox2d& operator=(const InBox2d&) = delete;
    ~InBox2d();

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A collider for as long as it stays switched on. Contacts keep it beyond that, to report their end.
struct ColliderProxy : std::enable_shared_from_this<ColliderProxy> {
    Ref<Collider> collider;
    /// Counts up with each collider that is switched on.
    std::uint32_t id = 0;
    bool trigger = false;
    bool retired = false;

    // As of the last refresh
    Ref<Node> node;
    Ref<RigidBody> body;
    int layer = 0;
    std::vector<ConvexShape, blockStore::Allocator<ConvexShape>> shapes;
    /// For each of `shapes`, its upright box if it is one, found here once rather than by every search that meets it.
    std::vector<std::optional<UprightBox>, blockStore::Allocator<std::optional<UprightBox>>> uprightBoxes;
    Bounds bounds;
    /// Its leaf in the layer's tree; none while it is out of the simulation.
    int leaf = b2_nullNode;
    /// Where the grid of every layer holds it: the cells it covers, both corners included, among the small cells or,
    /// for a large one, the coarse ones. Only the grid itself reads these.
    int lowCellX = 0;
    int lowCellY = 0;
    int highCellX = -1;
    int highCellY = -1;
    bool large = false;
    /// The grid's search from the middle outwards that last listed it, so that one spread over several cells is listed
    /// once.
    mutable std::uint64_t listedBy = 0;

    // What the next refresh and the next step have to see to
    bool stale = false;
    bool rulesChanged = true;
    bool needsPartners = false;
    bool needsFixtures = false;
    bool mustRebuildFixtures = false;
    /// The step whose contacts last had to take a change into account, and how far that step carried it.
    std::uint64_t changedInStep = 0;
    Vec2 travel;

    // A solid's presence in Box2D
    std::vector<b2Fixture*> fixtures;
    std::vector<ConvexShape> fixtureShapes;
    /// For a collider that has no RigidBody.
    b2Body* standingBody = nullptr;

    bool inWorld() const { return leaf != b2_nullNode; }
};

/// The colliders of every layer by where they lie: small ones in the square cells that their box covers, the few
/// large ones in the same way in coarser cells of their own.
class CollidersGrid {
public:
    /// How near an area a collider's box has to come to be listed: far more than the distance at which shapes count as
    /// touching, far less than a cell.
    static constexpr float kMargin = 0.01F;

    CollidersGrid();
    /// Enters a collider, or follows it to its new bounds.
    void place(ColliderProxy& proxy);
    void remove(ColliderProxy& proxy);
    /// Those on the layers of the mask whose box comes within a small margin of the area, in no order.
    void collect(Bounds area, LayerMask mask, std::vector<ColliderProxy*>& found) const;
    /// At least as many as `collect` would list for the area.
    int mostListed(Bounds area) const;
    /// Whether `wanted` holds for any that `collect` would list, asked of them one by one until one does.
    /// Those of the cell at the area's centre are asked first, then those of the cells around it, ring by ring.
    bool anyListed(Bounds area, LayerMask mask, const std::function<bool(ColliderProxy&)>& wanted) const;
    /// How many `collect` would list, counted only up to one more than `atMost`.
    int countListed(Bounds area, LayerMask mask, int atMost) const;

private:
    /// A collider as a cell holds it, with what a search compares, so that a search reads no collider that it does not
    /// list: the cells are read in order, the colliders from all over the memory.
    struct Entry {
        ColliderProxy* proxy;
        /// The corners of its bounds.
        Vec2 low;
        Vec2 high;
        /// The first of the cells that hold it, its column in the low byte and its row in the high one, so that a
        /// search that meets it in several lists it once.
        std::uint32_t firstCell;
        std::uint8_t layer;
    };
    struct CellRange {
        int lowX;
        int lowY;
        int highX;
        int highY;
        bool operator==(const CellRange&) const = default;
    };
    using Cells = std::vector<std::vector<Entry>>;
    static CellRange cellsOf(Bounds bounds);
    static CellRange coarseCellsOf(const CellRange& range);
    static void addTo(Cells& cells, int across, const CellRange& range, ColliderProxy& proxy);
    static void removeFrom(Cells& cells, int across, const CellRange& range, const ColliderProxy& proxy);
    /// Gives the entries of a collider that stays in the same cells its new corners.
    static void follow(Cells& cells, int across, const CellRange& range, const ColliderProxy& proxy);
    /// Calls `visit` with each collider of the cells that `collect` lists, once each, until it answers true.
    template <class Visit>
    bool visitFrom(const Cells& cells, int across, const CellRange& range, Bounds area, LayerMask mask,
                   Visit visit) const;
    /// As `visitFrom`, with the cells taken from the one at the area's centre outwards.
    template <class Visit>
    bool visitOutwardFrom(const Cells& cells, int across, const CellRange& range, Bounds area, LayerMask mask,
                          Visit visit) const;

    Cells cells_;
    Cells coarseCells_;
    mutable std::uint64_t searches_ = 0;
};

class PhysicsWorld : b2ContactListener, b2ContactFilter {
public:
    static PhysicsWorld& instance();
    static void reset();

    bool autoStep = true;

    void add(Collider& collider);
    void remove(Collider& collider);
    void noteMoved(Collider& collider);
    /// For a change of layer, body, material or ignored pairs.
    void noteRulesChanged(Collider& collider);
    void ignore(Ref<Collider> one, Ref<Collider> other, bool ignore);
    void forgetIgnored(Collider& collider);

    /// Makes or removes the Box2D body, as the component's state asks.
    void updateBody(RigidBody& body, bool wanted);

    void step();

    /// Brings the index up to date; every query begins with it.
    void refresh();
    /// The colliders that may reach into the area.
    void collect(Bounds area, LayerMask mask, std::vector<ColliderProxy*>& found) const;
    /// The colliders that may lie on the line.
    void collect(Vec2 from, Vec2 to, LayerMask mask, std::vector<ColliderProxy*>& found) const;
    /// Whether `wanted` holds for any collider that `collect` would list for the area, asked of them in no order and
    /// perhaps not of all: none when that list could be longer than the limit.
    std::optional<bool> anyListed(Bounds area, LayerMask mask, int limit,
                                  const std::function<bool(ColliderProxy&)>& wanted);
    /// Whether `collect` for the area would have listed the collider, which it found for an area around that one.
    bool mayReach(const ColliderProxy& proxy, Bounds area) const;
    /// Brings the index up to date and tells how often it has changed, counting the worlds before this one.
    std::uint64_t revision();
    bool changesSince(std::uint64_t revision, const std::function<void(Bounds)>& changed);

private:
    using ProxyPtr = std::shared_ptr<ColliderProxy>;

    /// The colliders of one kind, solid or trigger.
    class Index {
    public:
        /// The layer's tree, once the leaves of the colliders that have left it are out.
        const b2DynamicTree& tree(int layer) const;
        b2DynamicTree& tree(int layer);
        void enter(int layer);
        void leave(int layer, int leaf);

        std::array<int, kLayerCount> counts{};
        LayerMask used;

    private:
        mutable std::array<b2DynamicTree, kLayerCount> trees_;
        /// The leaves that are still to be taken out of each tree, oldest first.
        mutable std::array<std::vector<int>, kLayerCount> leaving_;
    };

    /// Two colliders that are near (with a trigger among them) or have touched (two solids). `first` is the older.
    struct Contact {
        ProxyPtr first;
        ProxyPtr second;
        bool touching = false;
        /// Whether the components have had the enter and not yet the exit.
        bool reported = false;
        bool finished = false;

        /// They touched during the step, whether or not they still do at its end.
        bool touchedInStep = false;

        // Solids only
        int touchingFixtures = 0;
        Vec2 point;
        /// From the first to the second.
        Vec2 normal;
        /// Of the second, as the first sees it.
        Vec2 relativeVelocity;

        bool solid() const { return !first->trigger && !second->trigger; }
    };

    /// In the order of delivery.
    enum class EventKind { Exit, Enter, Stay };

    struct Event {
        Contact* contact;
        EventKind kind;
        /// When in the step an enter came about, 0..1.
        float moment = 0;
    };

    PhysicsWorld();

    // physics_world.cpp
    void noteChange(Bounds area);
    void dropRetiredWaiting();
    void refresh(ColliderProxy& proxy, bool carriedByStep);
    void leaveIndex(ColliderProxy& proxy);
    static bool mayMeet(const ColliderProxy& one, const ColliderProxy& other);
    const b2AABB& roomOf(const ColliderProxy& proxy) const;
    void collect(const Index& index, const b2AABB& area, LayerMask mask, std::vector<ColliderProxy*>& found) const;
    /// Whether an area query of solids and triggers on these layers had better look in the grid of every layer.
    bool asksMost(LayerMask mask) const;

    // physics_bodies.cpp
    void updateFixtures(ColliderProxy& proxy);
    void destroyFixtures(ColliderProxy& proxy);
    void wakeBodiesNear(Bounds area);
    void prepare(RigidBody& body, float seconds);
    void noteRest(RigidBody& body);
    void holdIfCaught(RigidBody& body, float seconds);
    void writeBack(RigidBody& body);

    // physics_contacts.cpp
    Contact& contactOf(ColliderProxy& one, ColliderProxy& other);
    void findPartners();
    void updateContacts();
    float updateTrigger(Contact& contact) const;
    static void deliver(const Event& event);
    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override;
    void BeginContact(b2Contact* touch) override;
    void EndContact(b2Contact* touch) override;

    b2World box2d_{{0, 0}};
    Index solids_;
    Index triggers_;
    /// The last mask that `asksMost` weighed, with its answer, until the number of colliders on a layer changes: a
    /// search that tries many spots asks the same of every one.
    mutable std::optional<std::pair<LayerMask, bool>> askedMost_;
    CollidersGrid grid_;
    std::vector<RigidBody*> bodies_;
    std::uint32_t lastId_ = 0;
    std::uint64_t step_ = 1;
    /// The revision that this world began at; the areas of the latest changes, each at its revision modulo the size.
    std::uint64_t firstRevision_ = 0;
    std::vector<Bounds> changedAreas_;

    std::vector<ProxyPtr> stale_;
    std::vector<ProxyPtr> needingPartners_;
    std::vector<ProxyPtr> needingFixtures_;
    /// How many waited in both lists after those that had left were last let go of, while the world stood still.
    std::size_t keptWaiting_ = 0;

    std::unordered_map<std::uint64_t, Contact> contactsByPair_;
    /// Oldest first.
    std::vector<Contact*> contacts_;
    std::vector<Event> events_;
    std::vector<ConvexShape> scratchShapes_;
};

}  // namespace gorvanth::engine
