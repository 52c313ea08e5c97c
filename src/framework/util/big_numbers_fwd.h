#pragma once
// Names the big-number types in a declaration without their library. A member template written
// with BigIntegerOf<T> for a defaulted T resolves to BigInteger where big_numbers.h is included:
// the callers of such a member include it, and every other user of the header goes without.

namespace Lumora {

template <class Tag>
struct BigNumberTypes;

template <class Tag>
using BigIntegerOf = typename BigNumberTypes<Tag>::Integer;

}  // namespace Lumora
