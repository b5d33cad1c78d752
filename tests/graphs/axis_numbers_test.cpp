// Which coordinates of an axis are numbered: the first and the last always, one between unless its
// coordinate lies within the least distance of its neighbours' (the last one numbered before it and
// the last coordinate) or its ink would come within `apart` of theirs, each measured to those
// neighbours whatever the width of the other numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphs/axis_labels.h"

namespace pave::graphs {
namespace {

struct AxisCase {
  const char* name;
  std::vector<AxisNumber> numbers;
  float gap, apart;
  std::vector<bool> numbered;
};
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

// A number of four characters 400 twips wide starting 160 left of its coordinate, of five 500 wide
// starting 240 left.
AxisNumber Four(float at) { return {at, at - 160, at + 240}; }
AxisNumber Five(float at) { return {at, at - 240, at + 260}; }

class AxisNumbers : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisNumbers, LeaveOutOnlyWhatWouldCrowdItsNeighbours) {
  const AxisCase& c = GetParam();
  EXPECT_EQ(NumberedCoordinates(c.numbers, c.gap, c.apart), c.numbered);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, AxisNumbers,
    ::testing::Values(
        // Four-character numbers 650 apart leave 250 between their texts: all fit beside each
        // other, though the five-character numbers further on would not.
        AxisCase{"NarrowNumbersBesideWideOnes", {Four(0), Four(650), Four(1300), Five(2600), Five(4200)}, 400, 200,
                 {true, true, true, true, true}},
        AxisCase{"CoordinateWithinTheLeastDistance", {Four(0), Four(400), Four(1300)}, 400, 0, {true, false, true}},
        AxisCase{"CoordinateJustBeyondIt", {Four(0), Four(401), Four(1300)}, 400, 0, {true, true, true}},
        // 590 apart leaves 190 between the texts, less than 200.
        AxisCase{"TextsTooCloseToTheOneBefore", {Four(0), Four(590), Four(1300), Four(2000)}, 400, 200,
                 {true, false, true, true}},
        // 600 apart leaves exactly 200: that is apart enough.
        AxisCase{"TextsJustApartEnough", {Four(0), Four(600), Four(1300), Four(2000)}, 400, 200,
                 {true, true, true, true}},
        // After one left out, the next is measured to the last one numbered.
        AxisCase{"MeasuredToTheLastNumbered", {Four(0), Four(300), Four(600), Four(900), Four(2000)}, 400, 0,
                 {true, false, true, false, true}},
        AxisCase{"TooCloseToTheLastCoordinate", {Four(0), Four(1000), Four(1350)}, 400, 0, {true, false, true}},
        AxisCase{"TextTooCloseToTheLastOnesText", {Four(0), Four(1000), Five(1590)}, 400, 200, {true, false, true}},
        // A falling axis (window y of rising coordinates), numbers one line high.
        AxisCase{"FallingAxis", {{3000, 3000, 3000}, {2900, 2900, 2900}, {2700, 2700, 2700}, {2000, 2000, 2000}}, 180, 0,
                 {true, false, true, true}},
        AxisCase{"OneCoordinate", {Four(0)}, 400, 200, {true}},
        AxisCase{"None", {}, 400, 200, {}}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::graphs
