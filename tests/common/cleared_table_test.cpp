#include "common/cleared_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace pave {
namespace {

// Tables of several element types and ranks side by side in one block: each starts at 0, keeps its
// own elements (no overlap with its neighbours), indexes as the fixed table of the same bounds and
// refuses an index outside them.
TEST(ClearedTableTest, TablesShareABlockStartClearedAndIndexAsFixedTables) {
  using Small = ClearedTable<std::int16_t, 2>;  // 6 bytes: the next table starts past an odd place
  using Wide = ClearedTable<double, 7>;
  using Grid = ClearedTable<float, 4, 2, 5>;
  ClearedBlock block(Small::kBytes + Grid::kBytes + Wide::kBytes);
  Small small(block);
  Wide wide(block);
  Grid grid(block);

  for (int i = 0; i <= 2; ++i) EXPECT_EQ(small(i), 0);
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 2; ++j)
      for (int k = 0; k <= 5; ++k) EXPECT_EQ(grid(i, j, k), 0.0f);
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(wide(i), 0.0);

  FixedTable<float, 4, 2, 5> fixed;
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 2; ++j)
      for (int k = 0; k <= 5; ++k) grid(i, j, k) = fixed(i, j, k) = static_cast<float>(100 * i + 10 * j + k);
  for (int i = 0; i <= 2; ++i) small(i) = static_cast<std::int16_t>(-1 - i);
  for (int i = 0; i <= 7; ++i) wide(i) = 0.5 * i;

  for (std::size_t n = 0; n < Grid::kSize; ++n) EXPECT_EQ(grid.data()[n], fixed.data()[n]) << "element " << n;
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(small(i), -1 - i);
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(wide(i), 0.5 * i);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.data()) % alignof(double), 0u);

  EXPECT_THROW(grid(5, 0, 0), TableIndexError);
  EXPECT_THROW(grid(0, 3, 0), TableIndexError);
  EXPECT_THROW(grid(0, 0, -1), TableIndexError);
  EXPECT_THROW(small(3), TableIndexError);
}

// A block sized short of its tables refuses the table that does not fit instead of handing out
// memory beyond its end.
TEST(ClearedTableTest, ABlockTooSmallForItsTablesRefusesTheOneThatDoesNotFit) {
  using Table = ClearedTable<double, 9>;
  ClearedBlock block(Table::kBytes + 5 * sizeof(double));
  Table first(block);
  EXPECT_THROW(Table second(block), std::logic_error);
}

}  // namespace
}  // namespace pave
