// Fixed-size tables of the layered analysis: the shared fixed tables under the names the analysis
// uses (Table1 .. Table4).
#pragma once

#include "common/fixed_table.h"

namespace pave::layered {

using pave::CheckIndex;
using pave::TableIndexError;
using pave::ThrowIndex;

// The tables of the problem state, which comes from cleared memory (ProblemState::New): constructed
// without clearing them again, so that only the pages a problem uses are ever touched.
template <typename T, int... Bounds>
class StateTable : public FixedTable<T, Bounds...> {
 public:
  StateTable() : FixedTable<T, Bounds...>(typename FixedTable<T, Bounds...>::Uncleared{}) {}
};

template <typename T, int B1>
using Table1 = StateTable<T, B1>;
template <typename T, int B1, int B2>
using Table2 = StateTable<T, B1, B2>;
template <typename T, int B1, int B2, int B3>
using Table3 = StateTable<T, B1, B2, B3>;
template <typename T, int B1, int B2, int B3, int B4>
using Table4 = StateTable<T, B1, B2, B3, B4>;

}  // namespace pave::layered
