// The game's only map. It keeps insertion order, looks texts up by string_view and throws on a missing key. Like a
// List it may be changed while it is walked: `for (auto [key, value] : map)` yields copies.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/base/list.h"

namespace gorvanth::engine {

namespace detail {

// Transparent, together with the map's equal_to<>, so that a string key is found by string_view
// without building a string.
struct KeyHash {
    using is_transparent = void;

    template <class K>
    std::size_t operator()(const K& key) const {
        // Strings and views go through the same hash, as a stored string and the view that looks
        // for it must land in the same bucket.
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            return std::hash<std::string_view>{}(key);
        } else if constexpr (requires { key.second; }) {
            // Only the first half is multiplied, so that (1, 2) and (2, 1) do not simply add up to
            // the same hash. The recursion takes pairs of texts or of pairs too.
            return (*this)(key.first) * 0x9E3779B1U + (*this)(key.second);
        } else {
            return std::hash<K>{}(key);
        }
    }
};

[[noreturn]] void failKey(std::string_view key);

}  // namespace detail

// The hash table owns the entries, and `order_` lists pointers to them in insertion order. This
// works because an unordered_map does not move its entries when it rehashes. Both members must
// change together: each entry has exactly one pointer in `order_`.
template <class K, class V>
class Map {
    using Entry = std::pair<const K, V>;
    using Key = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;
    using Order = List<Entry*>;

public:
    struct Cursor : Order::Cursor {
        using Order::Cursor::Cursor;
        // Copies the entry, so the loop body may remove the very key it was given and still use
        // the pair.
        std::pair<K, V> operator*() const { return *Order::Cursor::operator*(); }
    };

    Map() = default;
    // With a repeated key the last value wins in the first one's place: {1, a}, {2, b}, {1, c}
    // gives 1: c, then 2: b.
    Map(std::initializer_list<std::pair<K, V>> entries) {
        for (const auto& [key, value] : entries) {
            set(key, value);
        }
    }
    // Not defaulted: copied pointers in `order_` would still point at the other map's entries. A
    // move takes the entries over where they are, so the default serves there.
    Map(const Map& other) { copyFrom(other); }
    Map(Map&&) = default;
    Map& operator=(const Map& other) {
        // Without this check, clear() would empty the source before it is copied.
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }
    Map& operator=(Map&&) = default;

    int size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    bool contains(Key key) const { return find(key) != nullptr; }

    /// Null when the key is missing. The pointer holds until that key is removed.
    const V* find(Key key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : &found->second;
    }
    V* find(Key key) { return const_cast<V*>(std::as_const(*this).find(key)); }

    /// Never adds: use set() for that.
    const V& operator[](Key key) const {
        const V* value = find(key);
        if (value == nullptr) [[unlikely]] {
            // Only a text key can be handed to failKey as it is.
            if constexpr (std::is_same_v<K, std::string>) {
                detail::failKey(key);
            } else {
                detail::failKey({});
            }
        }
        return *value;
    }
    V& operator[](Key key) { return const_cast<V&>(std::as_const(*this)[key]); }

    // Returns a copy, of the fallback too, so the result does not depend on the entry staying in
    // the map.
    V getOr(Key key, V fallback = {}) const {
        const V* value = find(key);
        return value ? *value : fallback;
    }
    // A new value is value-initialised, so a number starts at 0 and can be counted up directly.
    // Only a new key is appended to `order_`, which is why set() keeps a replaced key's place.
    V& getOrAdd(K key) {
        const auto [entry, added] = entries_.try_emplace(std::move(key));
        if (added) {
            order_.add(&*entry);
        }
        return entry->second;
    }
    /// Adds or replaces. A replaced key keeps its place.
    void set(K key, V value) { getOrAdd(std::move(key)) = std::move(value); }
    /// Leaves a key that is there alone, and then returns false.
    bool add(K key, V value) {
        if (contains(key)) {
            return false;
        }
        set(std::move(key), std::move(value));
        return true;
    }
    bool remove(Key key) {
        const auto found = entries_.find(key);
        if (found == entries_.end()) {
            return false;
        }
        // Must come before the erase, which frees the entry that this pointer refers to.
        order_.remove(&*found);
        entries_.erase(found);
        return true;
    }
    void clear() {
        order_.clear();
        entries_.clear();
    }

    // Indices count from 0 in insertion order. Removing a key shifts those after it, so an index
    // is no lasting name for an entry.
    const K& keyAt(int index) const { return order_[index]->first; }
    V& valueAt(int index) { return order_[index]->second; }
    const V& valueAt(int index) const { return order_[index]->second; }
    List<K> keys() const {
        List<K> keys;
        for (const Entry* entry : order_.items()) {
            keys.add(entry->first);
        }
        return keys;
    }
    // Copies, independent of the map: the caller may change the map while walking them.
    List<V> values() const {
        List<V> values;
        for (const Entry* entry : order_.items()) {
            values.add(entry->second);
        }
        return values;
    }

    Cursor begin() const { return Cursor(order_); }
    typename Order::End end() const { return {}; }

private:
    // Goes by the other map's order, not its hash table's. This map must be empty, or keys already
    // in it would keep their old places.
    void copyFrom(const Map& other) {
        for (const Entry* entry : other.order_.items()) {
            set(entry->first, entry->second);
        }
    }

    std::unordered_map<K, V, detail::KeyHash, std::equal_to<>> entries_;
    Order order_;
};

}  // namespace gorvanth::engine
