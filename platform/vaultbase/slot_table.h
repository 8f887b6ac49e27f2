// The process-wide table that turns references into objects.
//
// A reference holds a slot's number in its low half and the slot's generation in its high half. Freeing a slot starts
// its next generation, which makes every reference to it stale. Looking up takes no lock, and each thread takes and
// returns slots in batches.
#pragma once

#include <cstddef>

#include "tavro/vaultbase/object.h"

namespace tavro::vaultbase::slots {

TavroRef take(CTDBObject* object);
void free(TavroRef reference) noexcept;
/// Null for every value that `take` has not answered, or that has been freed since.
CTDBObject* find(TavroRef reference) noexcept;
std::size_t countTaken() noexcept;

}  // namespace tavro::vaultbase::slots
