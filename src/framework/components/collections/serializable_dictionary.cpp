/*
 * Supplies the prime capacities for the dictionary's tables: growth goes from ExpandPrime to
 * GetPrime, which tries the fixed list before searching with IsPrime.
 */
#include "framework/components/collections/serializable_dictionary.h"

#include <climits>

namespace Lumora::PrimeHelper {

const std::vector<int>& Primes() {
  static const std::vector<int> primes = {
      3,       7,       11,      17,      23,      29,      37,      47,      59,
      71,      89,      107,     131,     163,     197,     239,     293,     353,
      431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
      2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
      12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
      62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
      324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
      1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
  return primes;
}

bool IsPrime(int candidate) {
  if ((candidate & 1) == 0) return candidate == 2;
  // A composite number has a factor no greater than its square root, so larger divisors need no
  // test.
  const int limit = static_cast<int>(std::sqrt(static_cast<double>(candidate)));
  for (int divisor = 3; divisor <= limit; divisor += 2)
    if (candidate % divisor == 0) return false;
  return true;
}

// A min of 0 gives 3, so even an empty table has buckets to take a remainder by.
int GetPrime(int min) {
  if (min < 0) throw ArgumentError("min < 0");
  for (int prime : Primes())
    if (prime >= min) return prime;
  for (int n = min | 1; n < INT_MAX; n += 2) {
    if (IsPrime(n) && (n - 1) % 101 != 0) return n;
    // Leaves before n += 2 could overflow int.
    if (n > INT_MAX - 2) break;
  }
  return min;
}

int ExpandPrime(int oldSize) {
  // Doubled in 64 bits, as an int would overflow for large sizes; an oldSize of 3 asks for 6 and
  // gets 7.
  const long long doubled = 2LL * oldSize;
  if (doubled >= 2146435070LL) return 2146435069;
  return GetPrime(static_cast<int>(doubled));
}

}  // namespace Lumora::PrimeHelper
