// Fixed-size tables of the layered analysis: the shared fixed tables under the names the analysis
// uses (Table1 .. Table4, and Cleared1 .. Cleared4 for those kept in a block of cleared memory).
#pragma once

#include "common/cleared_table.h"
#include "common/fixed_table.h"

namespace pave::layered {

using pave::CheckIndex;
using pave::TableIndexError;
using pave::ThrowIndex;

template <typename T, int B1>
using Table1 = FixedTable<T, B1>;
template <typename T, int B1, int B2>
using Table2 = FixedTable<T, B1, B2>;
template <typename T, int B1, int B2, int B3>
using Table3 = FixedTable<T, B1, B2, B3>;
template <typename T, int B1, int B2, int B3, int B4>
using Table4 = FixedTable<T, B1, B2, B3, B4>;

// Large tables of the problem state, in its block of cleared memory.
using pave::ClearedBlock;
template <typename T, int B1>
using Cleared1 = ClearedTable<T, B1>;
template <typename T, int B1, int B2, int B3>
using Cleared3 = ClearedTable<T, B1, B2, B3>;
template <typename T, int B1, int B2, int B3, int B4>
using Cleared4 = ClearedTable<T, B1, B2, B3, B4>;

}  // namespace pave::layered
