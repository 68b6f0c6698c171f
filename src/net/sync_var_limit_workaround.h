#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "net/network_component.h"

namespace gorvanth {

/// Marks a field of a network component that travels in the lists of `SyncVarLimitWorkaround`, beyond the 64 of its
/// own. It has no members; a class names its marked fields in its row of `markedFields`.
struct SyncVar_Attribute {};

/// A marked field of one class: what it holds, and how to read and write it on an instance.
struct MarkedField {
    std::string description;
    const std::type_info* type = nullptr;
    std::function<void*(NetworkComponent& owner)> address;
};

/// A marked field and the component that owns it.
struct FieldInfoAndObject {
    FieldInfoAndObject(MarkedField field, Ref<NetworkComponent> obj) : field(std::move(field)), obj(std::move(obj)) {}

    MarkedField field;
    Ref<NetworkComponent> obj;
};

/// The synchronized list of 64-bit values, each travelling as one `LongWrapper`.
using SyncListLongWrapper = List<LongWrapper>;

/// Carries marked fields of the network components on its object, as entries of six synchronized lists, one per
/// type. No field of the game is marked, so the lists stay empty; they travel all the same.
class SyncVarLimitWorkaround : public NetworkComponent {
public:
    List<FieldInfoAndObject> stringFields;
    SYNCED_LIST(0, List<std::string>, strings, setStrings)
    List<FieldInfoAndObject> floatFields;
    SYNCED_LIST(1, List<float>, floats, setFloats)
    List<FieldInfoAndObject> intFields;
    SYNCED_LIST(2, List<int>, ints, setInts)
    List<FieldInfoAndObject> uintFields;
    SYNCED_LIST(3, List<std::uint32_t>, uints, setUints)
    List<FieldInfoAndObject> longFields;
    SYNCED_LIST(4, SyncListLongWrapper, longs, setLongs)
    List<FieldInfoAndObject> boolFields;
    SYNCED_LIST(5, List<bool>, bools, setBools)
    Ref<Agent> agent;

    /// The class's marked fields and its bases', the most derived class first.
    static List<MarkedField> GetFieldsWithAttribute(const std::type_info& type, const std::type_info& marker);

    void onCreate() override;
    void OnStartServer();
    void onUpdate() override;
    void OnStartClient();
    /// Each writes the list's entry at the index into its field.
    void OnStringsChanged(int index);
    void OnFloatsChanged(int index);
    void OnIntsChanged(int index);
    void OnUIntsChanged(int index);
    void OnLongsChanged(int index);
    void OnBoolsChanged(int index);

    void DeserializeSynchronizedFields(WireReader& reader, bool initialState) override;

private:
    void sortField(const MarkedField& field, const Ref<NetworkComponent>& owner);
    /// Calls the handler for each entry of the list that arrived that is new or differs from the one before.
    template <class T>
    void applyChanged(const List<T>& before, const List<T>& now, void (SyncVarLimitWorkaround::*handler)(int));
};

}  // namespace gorvanth
