/*
 * Copies marked fields of the components on one object to and from six typed lists that travel
 * from the server to the clients. Creation sorts the fields by type, and from then on a field is
 * known only by its index in its list, so both sides must gather them in the same order. The
 * server refills the lists from the fields at its start and in its updates; a client compares
 * arriving lists with those it held and writes the changed entries back.
 */
#include "net/sync_var_limit_workaround.h"

#include "agents/agent.h"
#include "net/network_server.h"

namespace gorvanth {

namespace {

/// The marked fields of each class that has any, by class. No class of the game marks a field.
const Map<std::string, List<MarkedField>>& markedFields() {
    static const Map<std::string, List<MarkedField>> table;
    return table;
}

// The cast from void* is unchecked, so T must be the field's exact type; sortField sees to that by
// choosing the list.
template <class T>
T& fieldOf(const FieldInfoAndObject& entry) {
    return *static_cast<T*>(entry.field.address(*entry.obj));
}

/// The fields' values, in field order, as entries of their list.
template <class T>
List<T> valuesOf(const List<FieldInfoAndObject>& fields) {
    List<T> values;
    for (const FieldInfoAndObject& entry : fields.items()) {
        values.add(fieldOf<T>(entry));
    }
    return values;
}

// Long values travel inside a wrapper, so valuesOf does not fit them; OnLongsChanged unwraps them
// again.
SyncListLongWrapper wrapped(const List<FieldInfoAndObject>& fields) {
    SyncListLongWrapper values;
    for (const FieldInfoAndObject& entry : fields.items()) {
        values.add({.value = fieldOf<std::int64_t>(entry)});
    }
    return values;
}

// The list that arrived and the fields gathered here may differ in length, so an index past the
// end of either is passed over.
template <class T>
void writeBack(const List<FieldInfoAndObject>& fields, const List<T>& values, int index) {
    if (index < fields.size() && index < values.size()) {
        fieldOf<T>(fields[index]) = values[index];
    }
}

}  // namespace

// Finds the class by its type_info name, so a row's key must be the typeid name of that same
// class. Another marker, or a class without a row, gives an empty list.
List<MarkedField> SyncVarLimitWorkaround::GetFieldsWithAttribute(const std::type_info& type,
                                                                 const std::type_info& marker) {
    if (marker != typeid(SyncVar_Attribute)) {
        return {};
    }
    const List<MarkedField>* found = markedFields().find(type.name());
    return found != nullptr ? *found : List<MarkedField>();
}

void SyncVarLimitWorkaround::onCreate() {
    for (const Ref<NetworkComponent> component : node()->getAll<NetworkComponent>()) {
        // typeid names the component's real class only when applied to the object itself; applied
        // to the Ref it would name the handle's type.
        const NetworkComponent& owner = *component;
        for (const MarkedField& field : GetFieldsWithAttribute(typeid(owner), typeid(SyncVar_Attribute))) {
            sortField(field, component);
        }
    }
    agent = get<Agent>();
}

// Types must match exactly, without conversion: a double or a short finds no list, so it is logged
// and not synchronized.
void SyncVarLimitWorkaround::sortField(const MarkedField& field, const Ref<NetworkComponent>& owner) {
    const std::type_info& type = *field.type;
    List<FieldInfoAndObject>* list = type == typeid(std::string)     ? &stringFields
                                     : type == typeid(float)         ? &floatFields
                                     : type == typeid(int)           ? &intFields
                                     : type == typeid(std::uint32_t) ? &uintFields
                                     : type == typeid(std::int64_t)  ? &longFields
                                     : type == typeid(bool)          ? &boolFields
                                                                     : nullptr;
    if (list == nullptr) {
        logError("Unsupported [SyncVar_] type: {}", field.description);
        return;
    }
    list->add(FieldInfoAndObject(field, owner));
}

// Rebuilds the lists whole and in field order, so that entry 2 of the ints belongs to
// intFields[2].
void SyncVarLimitWorkaround::OnStartServer() {
    setStrings(valuesOf<std::string>(stringFields));
    setFloats(valuesOf<float>(floatFields));
    setInts(valuesOf<int>(intFields));
    setUints(valuesOf<std::uint32_t>(uintFields));
    setLongs(wrapped(longFields));
    setBools(valuesOf<bool>(boolFields));
}

/// A changed field changes its entry, which the next change set carries.
void SyncVarLimitWorkaround::onUpdate() {
    // Without the server test a client would replace the lists it received with its own field
    // values.
    if (!NetworkServer::active || !agent || agent->isDummy || agent->objectAgent) {
        return;
    }
    OnStartServer();
}

void SyncVarLimitWorkaround::OnStartClient() {
    for (int index = 0; index < strings().size(); ++index) {
        OnStringsChanged(index);
    }
    for (int index = 0; index < floats().size(); ++index) {
        OnFloatsChanged(index);
    }
    for (int index = 0; index < ints().size(); ++index) {
        OnIntsChanged(index);
    }
    for (int index = 0; index < uints().size(); ++index) {
        OnUIntsChanged(index);
    }
    for (int index = 0; index < longs().size(); ++index) {
        OnLongsChanged(index);
    }
    for (int index = 0; index < bools().size(); ++index) {
        OnBoolsChanged(index);
    }
}

// A list travels whole, so the entries that the server changed are those that differ from the ones it sent before.
// Only those are written into their fields: a client's own change of another field stands until the server changes
// that field's entry.
void SyncVarLimitWorkaround::DeserializeSynchronizedFields(WireReader& reader, bool initialState) {
    // Taken before the base class reads the message, since the accessors give the arrived values
    // afterwards.
    const List<std::string> oldStrings = strings();
    const List<float> oldFloats = floats();
    const List<int> oldInts = ints();
    const List<std::uint32_t> oldUints = uints();
    const SyncListLongWrapper oldLongs = longs();
    const List<bool> oldBools = bools();
    NetworkComponent::DeserializeSynchronizedFields(reader, initialState);
    // The first message has no earlier state to compare with, so every entry is written into its
    // field.
    if (initialState) {
        OnStartClient();
        return;
    }
    applyChanged(oldStrings, strings(), &SyncVarLimitWorkaround::OnStringsChanged);
    applyChanged(oldFloats, floats(), &SyncVarLimitWorkaround::OnFloatsChanged);
    applyChanged(oldInts, ints(), &SyncVarLimitWorkaround::OnIntsChanged);
    applyChanged(oldUints, uints(), &SyncVarLimitWorkaround::OnUIntsChanged);
    applyChanged(oldLongs, longs(), &SyncVarLimitWorkaround::OnLongsChanged);
    applyChanged(oldBools, bools(), &SyncVarLimitWorkaround::OnBoolsChanged);
}

// With {4, 5} before and {4, 6, 7} now, the handler runs for index 1, which differs, and for index
// 2, which is new. The size test comes first, so `before` is not read past its end. Entries that a
// shorter list has lost call nothing, and a NaN float, unequal to itself, counts as changed each
// time.
template <class T>
void SyncVarLimitWorkaround::applyChanged(const List<T>& before, const List<T>& now,
                                          void (SyncVarLimitWorkaround::*handler)(int)) {
    for (int index = 0; index < now.size(); ++index) {
        if (index >= before.size() || !(before[index] == now[index])) {
            (this->*handler)(index);
        }
    }
}

void SyncVarLimitWorkaround::OnStringsChanged(int index) {
    writeBack(stringFields, strings(), index);
}

void SyncVarLimitWorkaround::OnFloatsChanged(int index) {
    writeBack(floatFields, floats(), index);
}

void SyncVarLimitWorkaround::OnIntsChanged(int index) {
    writeBack(intFields, ints(), index);
}

void SyncVarLimitWorkaround::OnUIntsChanged(int index) {
    writeBack(uintFields, uints(), index);
}

void SyncVarLimitWorkaround::OnLongsChanged(int index) {
    if (index < longFields.size() && index < longs().size()) {
        fieldOf<std::int64_t>(longFields[index]) = longs()[index].value;
    }
}

void SyncVarLimitWorkaround::OnBoolsChanged(int index) {
    writeBack(boolFields, bools(), index);
}

}  // namespace gorvanth
