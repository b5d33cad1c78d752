// Values at the edges of the arithmetic give the answer their neighbours converge to, or the mirror
// image the problem has, in both builds alike: a slab far stiffer than its foundation (the rigid
// plate's stresses, whatever its modulus or thickness beyond), joints far stiffer than the slab (the
// rigid joint's shears, mirror-equal), a limp slab, a load far beyond any pavement's (the stresses in
// proportion). The values beyond, where the solution cannot resolve them, stop by name (the stop
// tables of the slab programs).
#include <cmath>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_run_support.h"
#include "support/file_text.h"

namespace pave::slab::testing {
namespace {

using pave::testing::ExampleText;

// Field `field` (from 0) of every line that holds `identifier`, set to `value`.
struct Edit {
  const char* identifier;
  int field;
  const char* value;
};

std::string Edited(const std::string& example, const std::vector<Edit>& edits) {
  std::istringstream in(ExampleText(example));
  std::string out, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (const Edit& e : edits) {
      const std::size_t at = line.find(e.identifier);
      if (at == std::string::npos) continue;
      std::istringstream items(line.substr(0, at));
      std::vector<std::string> fields;
      for (std::string item; items >> item;) fields.push_back(item);
      fields.at(static_cast<std::size_t>(e.field)) = e.value;
      std::string joined;
      for (const std::string& f : fields) joined += " " + f + "  ";
      line = joined + line.substr(at);
    }
    out += line + "\r\n";
  }
  return out;
}

// The figures a case compares: the largest stress of every load group and layer; the reactive
// pressure of every node in every table of them; or the shears along SLA5's joint 2 (nodes 16, 17, 18)
// and along its mirror, joint 4 (nodes 9, 8, 7), in the second step.
enum class Figure { Stresses, Reactions, MirrorShears };

std::vector<double> Reactions(const std::string& report) {
  std::vector<double> v;
  const std::string heading = "NODAL NUMBER AND REACTIVE PRESSURE (SUBR) ARE:";
  for (std::size_t at = report.find(heading); at != std::string::npos; at = report.find(heading, at + 1)) {
    std::istringstream lines(report.substr(at + heading.size()));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.find_first_not_of(" \r") != std::string::npos) {
      std::istringstream pairs(line);
      for (double node, pressure; pairs >> node >> pressure;) v.push_back(pressure);
    }
  }
  return v;
}

// Edits of record (9) that set every coordinate of SLA1's slab (both problems) to `factor` times its own.
std::vector<Edit> GridTimes(int factor) {
  static std::deque<std::string> held;  // the values' texts, which the edits point into
  const int sla1[14] = {0, 12, 24, 48, 72, 111, 150, 0, 12, 24, 36, 48, 60, 72};
  std::vector<Edit> edits;
  for (int i = 0; i < 14; ++i) {
    held.push_back(std::to_string(sla1[i] * factor));
    edits.push_back({"(9) X's", i, held.back().c_str()});
  }
  return edits;
}

std::vector<double> Figures(const std::string& report, Figure figure) {
  std::vector<double> v;
  if (figure == Figure::Stresses) {
    for (const auto& [value, node] : MaxStresses(report)) v.push_back(value);
    return v;
  }
  if (figure == Figure::Reactions) return Reactions(report);
  for (const auto& [joint, node] : {std::pair{2, 16}, {2, 17}, {2, 18}, {4, 9}, {4, 8}, {4, 7}})
    v.push_back(JointShear(report, joint, node));
  return v;
}

struct EdgeCase {
  const char* name;
  const char* example;
  std::vector<Edit> edits;      // the value at its edge
  std::vector<Edit> neighbour;  // the value it is held against
  double scale = 1;             // the edge's figures times this are the neighbour's
  double relative = 1e-4;       // within this share of the neighbour's figure
  double absolute = 0;          // or this much
  Figure figure = Figure::Stresses;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EdgeValue : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeValue, GivesTheAnswerOfItsNeighbourInBothBuilds) {
  const EdgeCase& c = GetParam();
  std::vector<double> builds[2];
  for (const SlabVariant* v : {&kBruntola, &kLarge}) {
    SCOPED_TRACE(v->large ? "large" : "BRUNTOLA");
    const SlabReportRun edge = RunSlabText("EDGE", Edited(c.example, c.edits), *v);
    const SlabReportRun near = RunSlabText("NEAR", Edited(c.example, c.neighbour), *v);
    ASSERT_EQ(edge.end, RunEnd::Normal) << (edge.messages.empty() ? "" : edge.messages.front());
    ASSERT_EQ(near.end, RunEnd::Normal) << (near.messages.empty() ? "" : near.messages.front());
    const std::vector<double> a = Figures(edge.report, c.figure), b = Figures(near.report, c.figure);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i)
      EXPECT_NEAR(a[i] * c.scale, b[i], std::max(c.absolute, c.relative * std::fabs(b[i]))) << "figure " << i + 1;
    if (c.figure == Figure::MirrorShears) {
      for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(a[i], a[i + 3], c.absolute) << "mirror of figure " << i + 1;
    }
    builds[v->large ? 1 : 0] = a;
  }
  ASSERT_EQ(builds[0].size(), builds[1].size());
  for (std::size_t i = 0; i < builds[0].size(); ++i)
    EXPECT_NEAR(builds[0][i], builds[1][i], std::max(c.absolute, 2 * c.relative * std::fabs(builds[1][i])))
        << "BRUNTOLA against large, figure " << i + 1;
}

const char* const kSlab = "(10) T PR YM";
const char* const kSprings = "(35) SPCON1";

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeValue,
    ::testing::Values(
        // SLA3's slab far stiffer than its solid foundation: the rigid plate's stresses.
        EdgeCase{"SlabModulus1E11", "SLA3", {{kSlab, 2, "1E+11"}}, {{kSlab, 2, "1E+14"}}},
        EdgeCase{"SlabModulus1E12", "SLA3", {{kSlab, 2, "1E+12"}}, {{kSlab, 2, "1E+14"}}, 1, 5e-5},
        EdgeCase{"SlabModulus1E13", "SLA3", {{kSlab, 2, "1E+13"}}, {{kSlab, 2, "1E+14"}}, 1, 5e-5},
        EdgeCase{"SlabModulusNearTheDoubleReach", "SLA3", {{kSlab, 2, "1E+16"}}, {{kSlab, 2, "1E+14"}}, 1, 3e-4},
        EdgeCase{"DamageSlabModulus4E12", "SLA4", {{kSlab, 2, "4E+12"}}, {{kSlab, 2, "4E+13"}}, 1, 5e-5},
        // SLA1's curled quarter slabs held by their symmetry restraints, on a liquid and a solid foundation.
        EdgeCase{"SymmetricSlabModulus4E15", "SLA1", {{kSlab, 2, "4E+15"}}, {{kSlab, 2, "4E+14"}}},
        // SLA1's curled slabs on a foundation far stiffer than the slab: the reactions, small
        // differences of the foundation's forces on the curling, as the stiffer foundation's; a slab
        // 100 times as wide (the solid's reactions grow with it); the liquid's factor at 1E+8.
        EdgeCase{"StiffSolidFoundation3E9", "SLA1", {{"(28) YMS", 0, "3E+9"}}, {{"(28) YMS", 0, "1E+10"}}, 1, 2e-3,
                 0.02, Figure::Reactions},
        EdgeCase{"CurledSlabsAHundredTimesAsWide", "SLA1", GridTimes(100), GridTimes(300), 1, 1e-5},
        EdgeCase{"LiquidFoundationFactor1E8", "SLA1", {{"(22) FSAF", 0, "1E+8"}}, {{"(22) FSAF", 0, "1E+10"}}, 1, 1e-5},
        // Thick slabs: the rigid plate's moments over the section's modulus, T^2 / 6.
        EdgeCase{"SlabThickness1000", "SLA3", {{kSlab, 0, "1000"}}, {{kSlab, 0, "400"}}, 1000.0 * 1000 / (400 * 400), 0,
                 0.0006 * 6.25},
        EdgeCase{"SlabThickness2000", "SLA3", {{kSlab, 0, "2000"}}, {{kSlab, 0, "400"}}, 2000.0 * 2000 / (400 * 400), 0,
                 0.0006 * 25},
        // A slab of no stiffness to speak of carries its moments at the nodes where they are applied.
        EdgeCase{"LimpSlab", "SLA6", {{kSlab, 2, "1E-30"}}, {{kSlab, 2, "1E-20"}}, 1, 1e-5},
        EdgeCase{"LimpSlabsWithADowelJoint", "SLA3", {{kSlab, 2, "1E-30"}}, {{kSlab, 2, "1E-20"}}, 1, 0, 0.0005},
        // A load far beyond any pavement's: the stresses in proportion (full contact, no limit on the
        // deflection; BRUNTOLA's iteration of the example stops 1.5E-4 short of the limit it reaches here).
        EdgeCase{"PressureOfAHugeLoad", "SLA3", {{"(15) LS", 5, "9E+29"}, {"(7) TEMP", 7, "1E+38"}},
                 {{"(7) TEMP", 7, "1E+38"}}, 1e-28, 2e-4},
        // Rigid joints: SLA5's mirror joints carry the same shears, those of the stiffest joint that
        // single precision resolves the forces of.
        EdgeCase{"RigidJoints1E9", "SLA5", {{kSprings, 0, "1E+9"}}, {{kSprings, 0, "1E+8"}}, 1, 0, 1.0,
                 Figure::MirrorShears},
        EdgeCase{"RigidJoints1E11", "SLA5", {{kSprings, 0, "1E+11"}}, {{kSprings, 0, "1E+8"}}, 1, 0, 1.0,
                 Figure::MirrorShears},
        EdgeCase{"RigidJointsNearTheDoubleReach", "SLA5", {{kSprings, 0, "1E+14"}}, {{kSprings, 0, "1E+8"}}, 1, 0,
                 1.0, Figure::MirrorShears},
        EdgeCase{"RigidJointsSi1E9", "SLA5SI", {{kSprings, 0, "1E+9"}}, {{kSprings, 0, "1E+11"}}, 1, 0, 0.05,
                 Figure::MirrorShears},
        EdgeCase{"RigidJointsSiOf1E9Psi", "SLA5SI", {{kSprings, 0, "689476"}}, {{kSprings, 0, "1E+9"}}, 1, 0, 0.05,
                 Figure::MirrorShears}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// SLA1's first slab held by its foundation under one node only, without its axes of symmetry, and with
// no load but its curling: it lifts off the rest of its foundation free of stress, in balance, and the
// run ends normally; a free slab stops only where its loads do work along the motion it is free to make.
TEST(FreeSlab, WithoutLoadsLiftsOffFreeOfStress) {
  std::string data = ExampleText("SLA1");
  const auto replace = [&data](const std::string& from, const std::string& to) {
    data.replace(data.find(from), from.size(), to);
  };
  replace(" 0   200   (24) NAS SUBMOD", " 1   0   (24) NAS SUBMOD\r\n 25   300   (25) NS SUBMOD");
  replace("  7  7  0  0  1  2  2 (6)", "  0  0  0  0  1  2  2 (6)");
  replace(" 1   8   15   22   29   36   43   (19) NODSX\r\n", "");
  replace(" 1   2   3   4   5   6   7   (20) NODSY\r\n", "");
  for (const SlabVariant* v : {&kBruntola, &kLarge}) {
    SCOPED_TRACE(v->large ? "large" : "BRUNTOLA");
    const SlabReportRun run = RunSlabText("FREE", data, *v);
    ASSERT_EQ(run.end, RunEnd::Normal) << (run.messages.empty() ? "" : run.messages.front());
    const std::vector<std::pair<double, int>> stresses = MaxStresses(run.report);
    ASSERT_FALSE(stresses.empty());
    EXPECT_EQ(stresses.front().first, 0.0);
  }
}

}  // namespace
}  // namespace pave::slab::testing
