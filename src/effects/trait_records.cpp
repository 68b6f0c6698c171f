/*
 * Keeps the name mask, the count of empty handles and the stamp in step with the list, by redoing
 * them after each change made through these methods.
 */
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
    restamp();
}

void TraitRecords::insert(int index, Shared<Trait> trait) {
    Base::insert(index, std::move(trait));
    noteAll();
}

void TraitRecords::removeAt(int index) {
    Base::removeAt(index);
    noteAll();
}

void TraitRecords::clear() {
    Base::clear();
    noteAll();
}

void TraitRecords::restamp() {
    static std::uint64_t lastStamp = 0;
    stamp_ = ++lastStamp;
}

// Several names can share one bit, so a removal cannot simply clear its trait's bit; the mask is
// rebuilt from what is left. add() only sets a bit and needs no walk.
void TraitRecords::noteAll() {
    restamp();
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
