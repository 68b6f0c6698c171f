#include "effects/trait_records.h"

#include "effects/trait.h"

namespace gorvanth {

TraitRecords& TraitRecords::operator=(Base traits) {
    Base::operator=(std::move(traits));
    noteAll();
    return *this;
}

void TraitRecords::add(Shared<Trait> trait) {
    if (trait) {
        names_ |= bitOf(trait->traitName);
    } else {
        ++emptyHandles_;
    }
    Base::add(std::move(trait));
}

bool TraitRecords::addOnce(Shared<Trait> trait) {
    if (contains(trait)) {
        return false;
    }
    add(std::move(trait));
    return true;
}

void TraitRecords::addAll(List<Shared<Trait>> traits) {
    for (int index = 0; index < traits.size(); ++index) {
        add(traits[index]);
    }
}

void TraitRecords::insert(int index, Shared<Trait> trait) {
    Base::insert(index, std::move(trait));
    noteAll();
}

void TraitRecords::removeAt(int index) {
    Base::removeAt(index);
    noteAll();
}

bool TraitRecords::remove(const Shared<Trait>& trait) {
    const int index = indexOf(trait);
    if (index >= 0) {
        removeAt(index);
    }
    return index >= 0;
}

void TraitRecords::clear() {
    Base::clear();
    noteAll();
}

void TraitRecords::noteAll() {
    names_ = 0;
    emptyHandles_ = 0;
    for (const Shared<Trait>& trait : items()) {
        if (trait) {
            names_ |= bitOf(trait->traitName);
        } else {
            ++emptyHandles_;
        }
    }
}

}  // namespace gorvanth
