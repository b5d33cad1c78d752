// What a line of a table stands for, when the same index runs through several arrays of a data set.
#pragma once

#include <cstdint>

namespace pave {

enum class LineIndex : std::uint8_t {
  None,
  // Layered data sets.
  Period, LoadGroup, NonlinearSequence, ViscoSequence, Time,
  // Slab data sets.
  SlabPeriod, SlabLoadGroup, Joint, Slab,
};

}  // namespace pave
