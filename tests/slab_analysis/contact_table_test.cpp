// The contact of slabs is one answer: single slabs, pairs, rows of three and four slabs meeting at a
// corner, doweled, aggregate and gap joints, on a solid, on layers and on a liquid, in English and SI
// units, with their weight and without, each from several first guesses of contact (NOTCON: none
// out, all out, each slab's joint nodes out, random sets) and with the same mesh numbered as made,
// mirrored and transposed, in both builds. Every run ends normally and settled, no node in contact
// pulls by more than the nil force, no node out of contact lies below the subgrade, and SMAX, the
// largest deflection and the largest joint shear are those of the problem's run from full contact.
// Where the answer leaves a slab carrying nothing, free within its dowels' gaps, every run stops
// instead, naming a slab that does not carry the wheel.
//
// Cases known to be open are listed with what is wrong with them and skipped by name; they run all
// the same when PAVE_OPEN_CONTACT_CASES is set.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/element_shape.h"
#include "slab_analysis/slab_state.h"
#include "slab_analysis/solution_check.h"
#include "slab_run_support.h"
#include "weightless_outcome.h"
#include "support/slab_layout.h"

namespace pave::slab::testing {
namespace {

using pave::testing::SlabLayout;
using Joint = SlabLayout::Joint;
using Foundation = SlabLayout::Foundation;
using Numbering = SlabLayout::Numbering;

struct Problem {
  std::string name;
  SlabLayout layout;
};

Problem Make(int cols, int rows, Joint joint, Foundation foundation, bool si, bool weight, double gdc = .02) {
  SlabLayout l;
  l.cols = cols, l.rows = rows, l.joint = joint, l.foundation = foundation, l.si = si, l.weight = weight, l.gdc = gdc;
  const char* layouts = l.Slabs() == 1 ? "Single" : rows == 2 ? "Corner" : cols == 3 ? "Row" : "Pair";
  const char* joints[] = {"Doweled", "Aggregate", "Gap"};
  const char* foundations[] = {"Solid", "Layers", "Liquid"};
  std::string name = std::string(layouts) + (l.Slabs() == 1 ? "" : joints[static_cast<int>(joint)]) +
                     foundations[static_cast<int>(foundation)] + (weight ? "Weight" : "Weightless") + (si ? "SI" : "");
  return {name, l};
}

// 7 x 7 nodes graded towards the edges, 9 in. of concrete, .875 in. dowels, a solid of 5,000 psi and .45.
Problem Swept(Problem p) {
  p.name += "7x7";
  p.layout.xs = {0, 20, 50, 90, 130, 160, 180};
  p.layout.ys = {0, 24, 48, 72, 96, 120, 144};
  p.layout.thick = 9;
  p.layout.yms = 5000;
  p.layout.prs = .45;
  p.layout.dowel = .875;
  return p;
}

// nx x ny nodes evenly spaced.
Problem Even(Problem p, int nx, int ny) {
  p.name += std::to_string(nx) + "x" + std::to_string(ny);
  p.layout.xs = SlabLayout::Even(nx, 180);
  p.layout.ys = SlabLayout::Even(ny, 144);
  return p;
}

// Few contact cycles (NCYCLE): the contact still changes at the last of them.
Problem Cycles(Problem p, int ncycle) {
  p.name += "Ncycle" + std::to_string(ncycle);
  p.layout.ncycle = ncycle;
  return p;
}

// The wheel on the slab's edge, halfway along x.
Problem OnTheEdge(Problem p) {
  p.name += "WheelOnTheEdge";
  const double x = p.layout.xs.back() / 2;
  p.layout.wheelAt = {{0, 0, x - 5, x + 5, 0, 10}};
  return p;
}

// A weightless row of three 180 x 96 in. slabs of 5 x 6 nodes, 12 in. thick, on a stiff solid
// (100,000 psi, .45): the slabs beyond the loaded one rest on nodes at nil reaction.
Problem OnAStiffSolid(Problem p) {
  p.name += "OnAStiffSolid";
  p.layout.xs = SlabLayout::Even(5, 180);
  p.layout.ys = SlabLayout::Even(6, 96);
  p.layout.thick = 12;
  p.layout.yms = 1e5;
  p.layout.prs = .45;
  p.layout.wheelAt = {{0, 0, 170, 180, 43, 53}};
  return p;
}

// Slabs of 3 x 5 nodes, 180 x 96 in., on 6 in. of 100,000 psi over 1,000 psi, the wheel at the first
// slab's corner, 8 contact cycles: on long elements a top layer a hundred times stiffer than the one
// below spreads a node's force so far that the terms over the nodes' areas draw energy.
Problem OnAStiffTopLayer(Problem p) {
  p.name += "OnAStiffTopLayer";
  p.layout.xs = SlabLayout::Even(3, 180);
  p.layout.ys = SlabLayout::Even(5, 96);
  p.layout.thick = 6;
  p.layout.e1 = 1e5;
  p.layout.e2 = 1e3;
  p.layout.ncycle = 8;
  p.layout.wheelAt = {{0, 0, 0, 10, 0, 10}};
  return p;
}

// Weightless slabs of 180 x 96 in. meshed 9 x 8 nodes, 8 in. thick, on a soft foundation (a solid of
// 1,000 psi and .45, or layers), loaded at the corner of slab 1 away from its joints: the slabs turn up
// about the few nodes near the wheel, and the rounding of their solution decides those nodes' reactions
// as far as the mesh is numbered.
Problem AtTheCorner(Problem p) {
  p.name += "9x8WheelAtTheCorner";
  p.layout.xs = SlabLayout::Even(9, 180);
  p.layout.ys = SlabLayout::Even(8, 96);
  p.layout.yms = 1000;
  p.layout.prs = .45;
  p.layout.e1 = 3000;
  p.layout.e2 = 1000;
  p.layout.wheelAt = {{0, 0, 0, 10, 0, 10}};
  return p;
}

// The same on a slab of 180 x 144 in. meshed 8 x 5 nodes, 12 in. thick, on soft layers over a stiff
// subgrade (3,000 over 20,000 psi): it rests on the three nodes nearest the wheel, whose reactions the
// statics fixes, and the rounding moved its bending alone, SMAX by 2 %.
Problem OnThreeNodes(Problem p) {
  const std::string name = p.name + "8x5WheelAtTheCornerOnThreeNodes";
  p = AtTheCorner(p);
  p.name = name;
  p.layout.xs = SlabLayout::Even(8, 180);
  p.layout.ys = SlabLayout::Even(5, 144);
  p.layout.thick = 12;
  p.layout.e1 = 3000;
  p.layout.e2 = 20000;
  return p;
}

// A weightless row of three 240 x 180 in. slabs of 6 x 4 nodes, 8 in. over a bonded second layer, on
// a soft liquid (25 pci), loaded at the far corner of slab 1: the row turns up about the few nodes near
// the wheel, and the rounding moved SMAX by half as far as the mesh was numbered.
Problem RowOnASoftLiquid(Problem p) {
  p.name += "6x4WheelAtTheCornerOnASoftLiquidNcycle8";
  p.layout.xs = SlabLayout::Even(6, 240);
  p.layout.ys = SlabLayout::Even(4, 180);
  p.layout.k = 25;
  p.layout.nlayer = 2;
  p.layout.nbond = 1;
  p.layout.ncycle = 8;
  p.layout.wheelAt = {{0, 0, 0, 10, 0, 10}};
  return p;
}

// A problem of the sweep below, by its number.
SlabLayout Neighbour(int id, std::string& description);
Problem FromTheSweep(int id) {
  std::string description;
  return {"Sweep" + std::to_string(id), Neighbour(id, description)};
}

// The wheel on slab 1's corner at its joints, the point it shares with the nodes of the slabs beyond.
Problem AtTheSharedCorner(Problem p) {
  p.name += "WheelAtTheSharedCorner";
  const double x = p.layout.xs.back(), y = p.layout.ys.back();
  p.layout.wheelAt = {{0, 0, x - 10, x, p.layout.rows == 2 ? y - 10 : 0, p.layout.rows == 2 ? y : 10}};
  return p;
}

// Dowels whose gap the loaded slab's joint edge closes.
Problem ClosedGap(Problem p) {
  p.name += "GapClosed";
  return p;
}

// A weightless pair of 5 x 8 nodes (240 x 180 in.), 12 in. thick, on a stiff solid (100,000 psi, .45),
// few contact cycles: slab 2 hangs on the joint's springs and rests on its points shared with slab 1.
Problem OnAStiffSolidHanging(Problem p) {
  p.name += "5x8OnAStiffSolid";
  p.layout.xs = SlabLayout::Even(5, 240);
  p.layout.ys = SlabLayout::Even(8, 180);
  p.layout.thick = 12;
  p.layout.yms = 1e5;
  p.layout.prs = .45;
  p.layout.ncycle = 8;
  p.layout.wheelAt = {{0, 0, 230, 240, 170, 180}};
  return p;
}

std::vector<Problem> Problems() {
  return {
      Make(2, 1, Joint::kDoweled, Foundation::kSolid, false, false),
      Make(2, 1, Joint::kSpring, Foundation::kLayered, true, false),
      Make(2, 1, Joint::kGap, Foundation::kLiquid, true, true),
      Make(2, 1, Joint::kDoweled, Foundation::kLayered, false, true),
      Make(2, 1, Joint::kSpring, Foundation::kLiquid, false, false),
      Make(2, 1, Joint::kGap, Foundation::kSolid, false, true),
      Make(3, 1, Joint::kSpring, Foundation::kSolid, false, false),
      Make(3, 1, Joint::kDoweled, Foundation::kLayered, true, false),
      Make(3, 1, Joint::kGap, Foundation::kLiquid, false, true),
      Make(3, 1, Joint::kDoweled, Foundation::kLiquid, false, false),
      Make(3, 1, Joint::kSpring, Foundation::kLayered, true, true),
      // Slab 1 carries the wheel alone, on the three nodes nearest it (the statics of a plate on three
      // points), and slabs 2 to 4 rest within their dowels' gaps, carrying nothing.
      Make(2, 2, Joint::kGap, Foundation::kSolid, false, false, .005),
      Make(2, 2, Joint::kDoweled, Foundation::kLayered, false, false),
      Make(2, 2, Joint::kSpring, Foundation::kLiquid, true, true),
      Make(2, 2, Joint::kDoweled, Foundation::kSolid, true, true),
      Make(2, 2, Joint::kGap, Foundation::kLayered, false, true),
      Make(1, 1, Joint::kDoweled, Foundation::kLayered, false, false),
      // Weightless slabs beyond dowels with a gap on a liquid: slab 2 rests on its joint with slab 1,
      // turning up from it until a node of its next grid line touches at nil reaction. The row of three
      // in SI, whose third slab the cycles left following slab 2 within its dowels' gap (a stop), goes
      // on from the answer of its complementarity problem to one answer from every start.
      Make(2, 1, Joint::kGap, Foundation::kLiquid, false, false),
      Make(3, 1, Joint::kGap, Foundation::kLiquid, true, false),
      Make(1, 1, Joint::kDoweled, Foundation::kSolid, true, true),
      // Finer meshes of the weightless slabs that rest on little.
      Swept(Make(3, 1, Joint::kSpring, Foundation::kSolid, false, false)),
      Swept(Make(3, 1, Joint::kDoweled, Foundation::kLayered, true, false)),
      Even(Make(2, 1, Joint::kDoweled, Foundation::kLayered, false, false), 9, 9),
      Even(Make(1, 1, Joint::kDoweled, Foundation::kLayered, false, false), 7, 10),
      Even(Make(2, 1, Joint::kGap, Foundation::kLiquid, true, true), 7, 7),
      Cycles(Make(3, 1, Joint::kDoweled, Foundation::kLiquid, false, false), 3),
      // Its edges out at first, the slab rests on one line of nodes, free to turn about it.
      OnTheEdge(Even(Make(1, 1, Joint::kDoweled, Foundation::kSolid, false, false), 6, 3)),
      Cycles(OnAStiffSolid(Make(3, 1, Joint::kSpring, Foundation::kSolid, true, false)), 8),
      OnAStiffTopLayer(Make(2, 1, Joint::kDoweled, Foundation::kLayered, false, true)),
      OnAStiffTopLayer(Make(2, 1, Joint::kSpring, Foundation::kLayered, false, false)),
      OnAStiffTopLayer(Make(3, 1, Joint::kDoweled, Foundation::kLayered, true, false)),
      OnAStiffTopLayer(Make(3, 1, Joint::kSpring, Foundation::kLayered, false, true)),
      // A pair stacked along y when transposed, on layers: BRUNTOLA's cut band diverges there.
      FromTheSweep(531),
      // A curled pair on a stiff solid: BRUNTOLA's cut band converges where its reactions still miss
      // the loads by 0.6 %.
      FromTheSweep(1142),
      // Weightless rows of three on long elements (5:1 and 4.7:1) over layers only three times softer
      // than the top one: spread over a node's area, what they add draws energy, and the cycles went round.
      FromTheSweep(397),
      FromTheSweep(724),
      // Four slabs on a stiff top layer, numbered stack by stack: BRUNTOLA's first pass, the cut band
      // without the couplings beyond it, put the check node past FMAX.
      FromTheSweep(655),
      // Weightless quarter slabs on a solid whose elements are nearly five times as long as wide (120 x
      // 25.7 in. of 3 x 8 nodes, 60 x 12 in. of 4 x 9): taken at a point, the neighbours' terms draw
      // energy from the foundation.
      FromTheSweep(622),
      FromTheSweep(904),
      // A weightless curled quarter slab (10 x 6 nodes, 120 x 180 in.) held by its symmetry restraints,
      // resting on three nodes at its far edges with the wheel at its middle.
      FromTheSweep(223),
      // A weightless 4 x 3 slab on a stiff solid (1E6 psi) with the wheel at its corner: its deflections
      // are small against the tables' last digit, and a node left 0.0000009 cm below the subgrade moved
      // SMAX by 1.4 %.
      FromTheSweep(887),
      // Slabs with weight joined by dowels with a gap, on layers and on a solid: where slabs are held
      // softly across the joint, the iteration on the dowels' gap crept short of its limit (10117,
      // 10356) or turned away from it as a divergence (10425).
      FromTheSweep(10117),
      FromTheSweep(10356),
      FromTheSweep(10425),
      AtTheCorner(Make(1, 1, Joint::kDoweled, Foundation::kSolid, false, false)),
      AtTheCorner(Make(1, 1, Joint::kDoweled, Foundation::kLayered, true, false)),
      OnThreeNodes(Make(1, 1, Joint::kDoweled, Foundation::kLayered, false, false)),
      RowOnASoftLiquid(Make(3, 1, Joint::kSpring, Foundation::kLiquid, true, false)),
      // Nodes of two or four slabs over the loaded point: where they are in contact, they lie on the
      // point's one surface.
      OnAStiffSolidHanging(Make(2, 1, Joint::kSpring, Foundation::kSolid, false, false)),
      AtTheSharedCorner(Make(2, 2, Joint::kDoweled, Foundation::kSolid, false, true)),
      AtTheSharedCorner(Make(2, 2, Joint::kDoweled, Foundation::kSolid, false, false)),
      AtTheSharedCorner(Make(2, 2, Joint::kSpring, Foundation::kSolid, false, true)),
      AtTheSharedCorner(Make(2, 2, Joint::kSpring, Foundation::kSolid, false, false)),
      AtTheSharedCorner(Make(2, 2, Joint::kDoweled, Foundation::kLayered, false, true)),
      // Weightless slabs beyond dowels with a gap on a solid or layers: those that carry nothing rest
      // against the surface the loaded slab makes, and the loaded slab bends as it does alone.
      Make(2, 2, Joint::kGap, Foundation::kLayered, true, false, .005),
      Make(2, 1, Joint::kGap, Foundation::kSolid, true, false),
      Make(2, 1, Joint::kGap, Foundation::kLayered, false, false),
      // A gap of .001 in. that the loaded slab's joint edge closes: no rest keeps slab 2 within it, its
      // dowels bear and it is solved with slab 1.
      ClosedGap(Make(2, 1, Joint::kGap, Foundation::kSolid, false, false, .001)),
      // Weightless rows on a liquid that only nodes at nil reaction hold along a motion: curled rows of
      // three balanced on the line under the wheel, doweled in SI and aggregate in English (the
      // mirrored numbering rested them 6 % and 7 % higher), and a pair whose slab beyond the joint
      // rests on its joint line (mirrored, its far edge 0.6 % apart).
      FromTheSweep(1069),
      FromTheSweep(106),
      FromTheSweep(144),
      // A weightless row on a liquid, the wheel at its far corner, few contact cycles: the last of them
      // ended on the single-precision solution of slab 1 on three nodes (SMAX 1.6 % apart).
      FromTheSweep(792),
      // Curled weightless rows and corners on a liquid whose loaded slab balanced on three nodes, one of
      // them held in contact, pulling by the statics (5,250 lb in a row of three, 28 kN in a corner of
      // four in SI): the slabs tip until a node of the slab beyond touches.
      FromTheSweep(3502),
      FromTheSweep(2385),
      // A curled row balanced on the middle of its loaded slab, whose contact the conditions alone
      // settled before the rest: numbered as made, mirrored and transposed, 2.6 % apart.
      FromTheSweep(5494),
      // Weightless slabs on a solid whose cycles settle with the nodes of a shared point apart from its
      // surface, from most starts with a slab's joint nodes out: a 2x2 doweled in SI, a 2x2 with
      // aggregate joints in SI, a curled row of three doweled slabs, and a pair whose cycles' solution
      // drifts from the answer where a slab turns up off the foundation.
      FromTheSweep(324),
      FromTheSweep(1000),
      FromTheSweep(443),
      FromTheSweep(512),
      // Weightless slabs on a liquid joined by dowels with a gap: the cycles carried a dowel's bearing
      // from pass to pass and kept the slab beyond the joint on a node that pulled (1,086 lb at the
      // corner wheel with 3 contact cycles; in SI with 8; curled up on two bonded layers at a 2x2
      // corner; curled down), where in the answer the dowels of the unloaded slab bear nothing.
      FromTheSweep(10167),
      FromTheSweep(10829),
      FromTheSweep(10323),
      FromTheSweep(10491),
      // In SI with 3 contact cycles: the answer leaves slab 2 carrying nothing, and cycles that judged
      // its nodes lifted it off a node a cycle until it stood on a line.
      FromTheSweep(10853),
  };
}

// Each node with a chance of 3 in 10, by a generator of our own (the same sets on every platform).
std::vector<int> RandomSet(int nodes, std::uint32_t seed) {
  std::vector<int> set;
  for (int n = 1; n <= nodes; ++n) {
    seed = seed * 1664525u + 1013904223u;
    if ((seed >> 8) % 10 < 3) set.push_back(n);
  }
  return set;
}

struct Start {
  std::string name;
  std::vector<int> notcon;  // as made
};

std::vector<Start> StartsOf(const SlabLayout& l) {
  std::vector<Start> starts = {{"AllIn", {}}, {"AllOut", {}}};
  for (int n = 1; n <= l.Nodes(); ++n) starts[1].notcon.push_back(n);
  if (l.Slabs() == 1) starts.push_back({"EdgesOut", l.EdgeNodes()});
  for (int c = 0; c < l.cols; ++c)
    for (int r = 0; r < l.rows; ++r)
      if (l.Slabs() > 1) starts.push_back({"Slab" + std::to_string(c * l.rows + r + 1) + "JointOut", l.JointNodes(c, r)});
  for (std::uint32_t k = 1; k <= (l.Slabs() == 1 ? 3u : 2u); ++k)
    starts.push_back({"Random" + std::to_string(k), RandomSet(l.Nodes(), 7919u * k + static_cast<std::uint32_t>(l.Nodes()))});
  return starts;
}

struct TableCase {
  Problem problem;
  Start start;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.problem.name << "_" << c.start.name; }

std::vector<TableCase> Cases() {
  std::vector<TableCase> cases;
  for (const Problem& p : Problems())
    for (const Start& s : StartsOf(p.layout)) cases.push_back({p, s});
  return cases;
}

// What a run ended in, and what is wrong with it.
struct Answer {
  bool ok = false;  // a normal end, settled: the figures below mean something
  double smax = 0, deflection = 0, shear = 0;
  std::vector<std::string> faults;
  std::string stop;  // the message of a run that stopped
};

// The largest |FAJ1| in the last tables of the joints, over every row.
double LargestShear(const std::string& report, int joints) {
  double largest = 0;
  for (const auto& [node, shear] : JointShearRows(report, joints)) largest = std::max(largest, std::fabs(shear));
  return largest;
}

std::string Fixed(double v, int digits) {
  std::ostringstream o;
  o.setf(std::ios::fixed);
  o.precision(digits);
  o << v;
  return o.str();
}

Answer RunOnce(const SlabLayout& l, const std::vector<int>& notcon, const SlabVariant& variant) {
  // The contact flags and reactions the run ends with: the last contact step's on a solid or layers,
  // the joints' output after the load group (which follows the last gap table on a liquid).
  SlabExtensions ext = DefaultSlabExtensions();
  std::vector<int> flags;
  std::vector<double> reactions;
  double nil = 0;
  auto capture = [&](SlabRun& r) {
    const int nodes = static_cast<int>(r.s.NNODE);
    flags.assign(static_cast<std::size_t>(nodes) + 1, 1);
    reactions.assign(static_cast<std::size_t>(nodes) + 1, 0.0);
    for (int n = 1; n <= nodes; ++n) {
      flags[static_cast<std::size_t>(n)] = r.s.NCON(n);
      reactions[static_cast<std::size_t>(n)] = r.s.NFOUND == 0 ? r.s.SUBR(n) : r.s.SUMP(n);
    }
    nil = NilForce(r.s);
  };
  const SlabExtensions::Step contact = ext.SolCon, joints = ext.DowOut;
  ext.SolCon = [&](SlabRun& r) {
    contact(r);
    capture(r);
  };
  ext.DowOut = [&](SlabRun& r) {
    joints(r);
    capture(r);
  };
  const RunResult run = RunText(l.Text(notcon), "TABLE", variant, "TABLE.DAT", ext);
  Answer a;
  if (run.end != RunEnd::Normal) {
    a.stop = run.host.messages.empty() ? std::string("?") : run.host.messages.front();
    a.faults.push_back("stops: " + a.stop.substr(0, 90));
    return a;
  }
  if (run.report.find("HAD NOT SETTLED") != std::string::npos) a.faults.push_back("HAD NOT SETTLED");
  if (run.host.messages != std::vector<std::string>{kExitText}) a.faults.push_back("messages: " + run.host.messages.front().substr(0, 90));
  const auto smax = MaxStresses(run.report);
  const std::map<int, double> w = NodeTable(run.report, "DEFLECTIONS OF SLABS (F) ARE:");
  const std::map<int, double> subd = NodeTable(run.report, "DEFLECTIONS OF SUBGRADE (SUBD) ARE:");
  if (smax.empty() || w.size() != static_cast<std::size_t>(l.Nodes()) || flags.empty()) {
    a.faults.push_back("no answer printed");
    return a;
  }
  a.ok = a.faults.empty();
  a.smax = smax.back().first;
  for (const auto& [n, v] : w) a.deflection = std::max(a.deflection, std::fabs(v));
  a.shear = LargestShear(run.report, l.Joints());
  double pull = 0, below = 0;
  int puller = 0, under = 0;
  for (int n = 1; n <= l.Nodes(); ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (flags[i] == 0 && -reactions[i] > pull) pull = -reactions[i], puller = n;
    if (flags[i] != 0) {
      const double pen = w.at(n) - (subd.empty() ? 0.0 : subd.at(n));
      if (pen > below) below = pen, under = n;
    }
  }
  if (pull > nil) a.faults.push_back("node " + std::to_string(puller) + " in contact pulls " + Fixed(pull, 4));
  // The tables show deflections to 1E-5: a node that shows below the subgrade by more than their rounding.
  if (below > 1.01e-5) a.faults.push_back("node " + std::to_string(under) + " out of contact " + Fixed(below, 5) + " below");
  return a;
}

// The problem's answer from full contact, numbered as made, in BRUNTOLA: what every run must meet.
const Answer& Reference(const Problem& p) {
  static std::map<std::string, Answer> answers;
  auto at = answers.find(p.name);
  if (at == answers.end()) at = answers.emplace(p.name, RunOnce(p.layout, {}, kBruntola)).first;
  return at->second;
}

// Cases that do not meet the table yet, and how they fail in the six runs of each (two builds, three
// numberings).
const std::map<std::string, std::string>& KnownOpen() {
  static const std::map<std::string, std::string> open = {};
  return open;
}

// The faults of run `a` (`what` names it) against the problem's answer `ref`.
void Judge(const Answer& a, const Answer& ref, const std::string& what, std::vector<std::string>& faults) {
  for (const std::string& f : a.faults) faults.push_back(what + ": " + f);
  if (!a.ok || !ref.ok) return;
  // The tables print a stress to 1E-3: a stress that statics makes nil (a weightless slab curling
  // freely) prints its rounding, up to a unit either side of nil.
  if (std::fabs(a.smax - ref.smax) > 0.005 * std::fabs(ref.smax) + 0.002 + 1e-9)
    faults.push_back(what + ": SMAX " + Fixed(a.smax, 3) + " against " + Fixed(ref.smax, 3));
  // They print a deflection to 1E-5: the same deflection near a half unit prints a unit apart.
  if (std::fabs(a.deflection - ref.deflection) > 0.005 * ref.deflection + 1e-5 + 1e-12)
    faults.push_back(what + ": deflection " + Fixed(a.deflection, 5) + " against " + Fixed(ref.deflection, 5));
  // The tables print a shear to a tenth: the same shear near a half tenth prints a tenth apart.
  if (std::fabs(a.shear - ref.shear) > 0.01 * ref.shear + 0.1 + 1e-9)
    faults.push_back(what + ": shear " + Fixed(a.shear, 1) + " against " + Fixed(ref.shear, 1));
}

class ContactTable : public ::testing::TestWithParam<TableCase> {};

// A trial taken back in the last contact cycle allowed (slab 2's joint nodes out at first, a node of
// its shared points back on trial, pulling): the settled contact it went back to meets every condition
// and stands, where the load group ended unsettled.
TEST(ContactLastCycle, ATrialUndoneThereLeavesTheSettledContact) {
  const Problem p = OnAStiffSolidHanging(Make(2, 1, Joint::kSpring, Foundation::kSolid, false, false));
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    const Answer a = RunOnce(p.layout, p.layout.JointNodes(1, 0), variant);
    std::string all;
    for (const std::string& f : a.faults) all += "\n  " + f;
    EXPECT_TRUE(a.ok && a.faults.empty()) << (variant.large ? "large" : "BRUNTOLA") << ":" << all;
  }
}

TEST_P(ContactTable, OneAnswerWhateverTheStartTheNumberingOrTheBuild) {
  const TableCase& c = GetParam();
  const std::string name = c.problem.name + "_" + c.start.name;
  const auto open = KnownOpen().find(name);
  if (open != KnownOpen().end() && !std::getenv("PAVE_OPEN_CONTACT_CASES")) GTEST_SKIP() << "open: " << open->second;
  const Answer& ref = Reference(c.problem);
  std::vector<std::string> faults;
  for (const Numbering numbering : {Numbering::kAsMade, Numbering::kMirrored, Numbering::kTransposed})
    for (const SlabVariant& variant : {kBruntola, kLarge}) {
      SlabLayout l = c.problem.layout;
      l.numbering = numbering;
      const char* numberings[] = {"as made", "mirrored", "transposed"};
      const std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", " + numberings[static_cast<int>(numbering)];
      const Answer a = RunOnce(l, c.start.notcon, variant);
      Judge(a, ref, what, faults);
    }
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << name << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(Slabs, ContactTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                           return info.param.problem.name + "_" + info.param.start.name;
                         });

// Weightless slabs beyond dowels with a gap that do not bear, on a solid and on layers, English and SI:
// the loaded slab's answer is its answer alone (its joints carry nothing, so they are open), the same
// SMAX printed as a run of that slab by itself with the same wheel (to the last printed unit), whatever
// the dowels' diameter, and every joint shear printed is nil.
TEST(RestingSlabs, TheLoadedSlabBendsAsItDoesAlone) {
  struct Case {
    int cols, rows;
    Foundation foundation;
    bool si;
    double gdc;
  };
  for (const Case& c : {Case{2, 2, Foundation::kSolid, false, .005}, Case{2, 2, Foundation::kLayered, true, .005},
                        Case{2, 1, Foundation::kSolid, true, .02}, Case{2, 1, Foundation::kLayered, false, .02}}) {
    const Problem p = Make(c.cols, c.rows, Joint::kGap, c.foundation, c.si, false, c.gdc);
    SlabLayout alone = p.layout;
    alone.cols = alone.rows = 1;
    alone.wheelAt = {p.layout.Wheel()};
    for (const SlabVariant& variant : {kBruntola, kLarge}) {
      const RunResult single = RunText(alone.Text({}), "ALONE", variant, "ALONE.DAT");
      ASSERT_FALSE(MaxStresses(single.report).empty()) << p.name;
      for (const double dowel : {.875, .001, 2.0}) {
        SlabLayout l = p.layout;
        l.dowel = dowel;
        const std::string what = p.name + (variant.large ? ", large" : ", BRUNTOLA") + ", BD " + Fixed(dowel, 3);
        const RunResult run = RunText(l.Text({}), "RESTING", variant, "RESTING.DAT");
        ASSERT_EQ(run.end, RunEnd::Normal) << what << ": " << (run.host.messages.empty() ? "" : run.host.messages.front());
        EXPECT_NE(run.report.find("THE LOADS DO NOT FIX THE POSITION OF SLAB NO. 2:"), std::string::npos) << what;
        ASSERT_FALSE(MaxStresses(run.report).empty()) << what;
        // Within the rounding of single precision: one printed unit.
        EXPECT_NEAR(MaxStresses(run.report).back().first, MaxStresses(single.report).back().first, 0.001 + 1e-9) << what;
        for (const auto& [node, shear] : JointShearRows(run.report, l.Joints())) EXPECT_EQ(shear, 0.0) << what << ": node " << node;
      }
    }
  }
}

// The weightless slab loaded at its corner, on a solid and on layers, in every numbering and both
// builds: its reactions (the last table of SUMP) hold the wheel, 9,000 lb at (5, 5) in., by statics,
// its force and its moments about both axes, to a share of the wheel's that the table's rounding
// leaves. A solution rounded in single precision missed the force by up to 0.6 % and the moments by
// up to 12 %.
TEST(CornerLoadedWeightlessSlab, ReactionsHoldTheWheelByStaticsInEveryNumbering) {
  for (const Foundation foundation : {Foundation::kSolid, Foundation::kLayered})
    for (const Numbering numbering : {Numbering::kAsMade, Numbering::kMirrored, Numbering::kTransposed})
      for (const SlabVariant& variant : {kBruntola, kLarge}) {
        SlabLayout l = AtTheCorner(Make(1, 1, Joint::kDoweled, foundation, false, false)).layout;
        l.numbering = numbering;
        const RunResult run = RunText(l.Text({}), "CORNER", variant, "CORNER.DAT");
        const std::string what = std::string(foundation == Foundation::kSolid ? "solid" : "layers") + ", numbering " +
                                 std::to_string(static_cast<int>(numbering)) + (variant.large ? ", large" : ", BRUNTOLA");
        ASSERT_EQ(run.end, RunEnd::Normal) << what;
        const std::map<int, double> sump = NodeTable(run.report, "SUM OF REACTION FORCE AND PRECOMPRESSION (SUMP) IS:");
        ASSERT_EQ(sump.size(), static_cast<std::size_t>(l.Nodes())) << what;
        double force = 0, aboutY = 0, aboutX = 0;
        for (int made = 1; made <= l.Nodes(); ++made) {
          const SlabLayout::Place p = l.PlaceOf(made);
          const double r = sump.at(l.Map(made));
          force += r;
          aboutY += r * l.xs[static_cast<std::size_t>(p.i)];
          aboutX += r * l.ys[static_cast<std::size_t>(p.j)];
        }
        EXPECT_NEAR(force, 9000, 1) << what;
        EXPECT_NEAR(aboutY, 45000, 9) << what;
        EXPECT_NEAR(aboutX, 45000, 9) << what;
      }
}

// The neighbours of the table, drawn at random as a new user would make them: one slab, a pair, a row
// of three or four at a corner, 3 to 10 nodes a side over slabs of 120 to 240 in., doweled or
// aggregate joints, a solid of 1,000 to 1E6 psi, layers, or a liquid of 25 to 2,000 pci, with weight or
// without, warping, 3 to 30 contact cycles, a second slab layer bonded or not, a quarter slab on its two
// axes of symmetry, the wheel at the joint, in the middle, at a corner, on an edge or off the joint;
// each from up to five first guesses of the table, in its three numberings and both builds, judged as
// the table judges. It prints one line a problem, and its faults. Some minutes for a thousand
// problems in an optimised build, so it runs only when asked for, over problems FIRST to FIRST+COUNT-1:
//   PAVE_CONTACT_SWEEP=FIRST:COUNT slab_analysis_tests --gtest_filter='ContactSweep.*'
// With PAVE_CONTACT_SWEEP_FILES=DIR it writes each run's data file to DIR as well, to run it alone.
// Problems 10000 to 11199 are problems 0 to 1199 with gap dowels in their joints.
// Problems from 10000 on are those below 10000 with dowels that have a gap (GDC) in their joints.
constexpr int kGapProblems = 10000;
SlabLayout Neighbour(int id, std::string& description) {
  const bool gaps = id >= kGapProblems;
  std::uint32_t seed = 2654435761u * static_cast<std::uint32_t>(id % kGapProblems + 1);
  auto pick = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  auto one = [&](const std::vector<double>& of) { return of[static_cast<std::size_t>(pick(static_cast<int>(of.size())))]; };
  SlabLayout l;
  const int kind = pick(4);
  l.cols = kind == 0 ? 1 : kind == 2 ? 3 : 2;
  l.rows = kind == 3 ? 2 : 1;
  const int most = l.Slabs() >= 3 ? 6 : l.Slabs() == 2 ? 8 : 10;
  const int nx = 3 + pick(most - 2), ny = 3 + pick(most - 2);
  const double sx = one({120, 180, 240}), sy = one({96, 144, 180});
  l.xs = SlabLayout::Even(nx, sx);
  l.ys = SlabLayout::Even(ny, sy);
  l.joint = pick(2) == 0 ? Joint::kDoweled : Joint::kSpring;
  l.foundation = static_cast<Foundation>(pick(3));
  // A single slab on a liquid has no step after its contact that the runs are read at.
  if (l.Slabs() == 1 && l.foundation == Foundation::kLiquid) l.foundation = Foundation::kSolid;
  l.yms = one({1e3, 5e3, 2e4, 1e5, 1e6});
  l.prs = pick(2) ? .45 : .3;
  l.k = one({25, 100, 400, 2000});
  l.e1 = one({3e3, 2e4, 1e5, 1e6});
  l.e2 = one({1e3, 5e3, 2e4});
  l.si = pick(2);
  l.weight = pick(2);
  l.temp = one({0, 0, 0, -30, 20});
  l.ncycle = static_cast<int>(one({30, 30, 3, 8}));
  if (pick(5) == 0) l.nlayer = 2, l.nbond = pick(2);
  l.thick = one({6, 8, 12});
  const int where = pick(6);
  if (l.Slabs() == 1 && pick(3) == 0) {
    l.symmetric = true;
    l.wheelAt = {{0, 0, 0, 10, 0, 10}};
  } else {
    const std::vector<SlabLayout::Area> wheels = {{0, 0, sx - 10, sx, sy / 2 - 5, sy / 2 + 5},
                                                  {0, 0, sx / 2 - 5, sx / 2 + 5, sy / 2 - 5, sy / 2 + 5},
                                                  {0, 0, 0, 10, 0, 10},
                                                  {0, 0, sx / 2 - 5, sx / 2 + 5, 0, 10},
                                                  {0, 0, sx - 30, sx - 20, sy / 2 - 5, sy / 2 + 5},
                                                  {0, 0, sx - 10, sx, sy - 10, sy}};
    l.wheelAt = {wheels[static_cast<std::size_t>(where)]};
  }
  if (gaps) {
    l.joint = Joint::kGap;
    l.gdc = one({.001, .005, .02, .1});
  }
  const SlabLayout::Area w = l.Wheel();
  const std::string joints[] = {"doweled", "aggregate", "gap dowels (GDC " + Fixed(l.gdc, 3) + ")"};
  const char* foundations[] = {"solid", "layers", "liquid"};
  std::ostringstream o;
  o << "#" << id << " " << l.cols << "x" << l.rows << " slabs of " << nx << "x" << ny << " nodes, " << sx << "x" << sy << " in., "
    << joints[static_cast<int>(l.joint)] << ", " << foundations[static_cast<int>(l.foundation)] << " (E " << l.yms << " nu " << l.prs
    << "; k " << l.k << "; layers " << l.e1 << "/" << l.e2 << "), " << (l.si ? "SI" : "English") << ", "
    << (l.weight ? "weight" : "weightless") << ", TEMP " << l.temp << ", NCYCLE " << l.ncycle << ", NLAYER " << l.nlayer
    << (l.nlayer == 2 ? l.nbond ? " bonded" : " unbonded" : "") << ", T " << l.thick << (l.symmetric ? ", quarter slab" : "")
    << ", wheel " << w.x1 << "-" << w.x2 << " x " << w.y1 << "-" << w.y2;
  description = o.str();
  return l;
}

// Whether every element of the layout's slabs has a shape the programs take.
bool ElementsTaken(const SlabLayout& l) {
  for (std::size_t i = 0; i + 1 < l.xs.size(); ++i)
    for (std::size_t j = 0; j + 1 < l.ys.size(); ++j)
      if (!ElementShapeTaken(static_cast<float>(l.xs[i]), static_cast<float>(l.xs[i + 1]), static_cast<float>(l.ys[j]),
                             static_cast<float>(l.ys[j + 1])))
        return false;
  return true;
}

TEST(ContactSweep, NeighboursOfTheTable) {
  const char* range = std::getenv("PAVE_CONTACT_SWEEP");
  if (!range) GTEST_SKIP() << "the sweep runs when PAVE_CONTACT_SWEEP=FIRST:COUNT is set";
  const char* files = std::getenv("PAVE_CONTACT_SWEEP_FILES");
  int first = 0, count = 0;
  ASSERT_EQ(std::sscanf(range, "%d:%d", &first, &count), 2) << "PAVE_CONTACT_SWEEP=FIRST:COUNT";
  int failing = 0;
  for (int id = first; id < first + count; ++id) {
    std::string description;
    const SlabLayout l = Neighbour(id, description);
    if (!ElementsTaken(l)) {
      std::printf("REFUSED %s: elements too oblong, as the input check refuses them\n", description.c_str());
      continue;
    }
    std::vector<Start> starts = StartsOf(l);
    if (starts.size() > 5) starts.resize(5);
    const Answer ref = RunOnce(l, {}, kBruntola);
    std::vector<std::string> faults;
    for (const Start& start : starts)
      for (const Numbering numbering : {Numbering::kAsMade, Numbering::kMirrored, Numbering::kTransposed}) {
        SlabLayout m = l;
        m.numbering = numbering;
        const char* numberings[] = {"as made", "mirrored", "transposed"};
        if (files) {
          const std::string name = std::string(files) + "/S" + std::to_string(id) + "_" + start.name + "_" + std::to_string(static_cast<int>(numbering)) + ".DAT";
          std::ofstream(name, std::ios::binary) << m.Text(start.notcon);
        }
        for (const SlabVariant& variant : {kBruntola, kLarge}) {
          const std::string what = start.name + ", " + (variant.large ? "large" : "BRUNTOLA") + ", " + numberings[static_cast<int>(numbering)];
          Judge(RunOnce(m, start.notcon, variant), ref, what, faults);
        }
      }
    failing += faults.empty() ? 0 : 1;
    std::printf("%s %s: %zu faults\n", faults.empty() ? "OK  " : "FAIL", description.c_str(), faults.size());
    for (std::size_t i = 0; i < faults.size() && i < 12; ++i) std::printf("    %s\n", faults[i].c_str());
    std::fflush(stdout);
  }
  std::printf("%d of %d problems with faults (inputs refused not counted)\n", failing, count);
}

}  // namespace
}  // namespace pave::slab::testing
