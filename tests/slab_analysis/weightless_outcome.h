// What a report of slabs without their weight says of the answer it ended in, and the first guesses of
// contact (NOTCON) that the weightless tests run each problem from.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "slab_run_support.h"
#include "support/jointed_slabs.h"

namespace pave::slab::testing {

using pave::testing::JointedPair;

// The graded grid of a slab of 180 x 144 in. that the tests use: finer at its edges, so that a slab
// without weight rests on a joint line with room to turn about it.
inline const std::vector<double> kGradedX5 = {0, 20, 90, 160, 180}, kGradedY5 = {0, 24, 72, 120, 144};
inline const std::vector<double> kGradedX7 = {0, 20, 50, 90, 130, 160, 180}, kGradedY7 = {0, 24, 48, 72, 96, 120, 144};

// Every row of the last tables of the joints as (node, shear FAJ1): a node on two joints (where four
// slabs meet) has a row in each.
inline std::vector<std::pair<int, double>> JointShearRows(const std::string& report, int joints) {
  std::vector<std::pair<int, double>> found;
  for (int joint = 1; joint <= joints; ++joint) {
    const std::string heading = "FOR JOINT NO. " + std::to_string(joint) + " SHEAR (FAJ1) AND MOMENT (FAJ2) AT THE NODES ARE:";
    const std::size_t at = report.rfind(heading);
    if (at == std::string::npos) continue;
    std::istringstream rows(report.substr(at + heading.size(), report.find("\r\n\r\n", at) - at - heading.size()));
    int node = 0;
    double shear = 0, moment = 0;
    while (rows >> node >> shear >> moment) found.emplace_back(node, shear);
  }
  return found;
}

// The shear (FAJ1) of every joint node in the last tables of the joints, by node (the last joint's
// row where a node has two).
inline std::map<int, double> JointShears(const std::string& report, int joints) {
  std::map<int, double> shears;
  for (const auto& [node, shear] : JointShearRows(report, joints)) shears[node] = shear;
  return shears;
}

// What a report says of the answer it ended in.
struct Outcome {
  double smax = 0, deflection = 0, shear = 0;
  std::map<int, double> w, sump, gap, shears;
  std::set<int> contact;  // nodes that push (solid, layered) or that the gap table shows on the subgrade (liquid)
};

inline Outcome OutcomeOf(const std::string& report, const JointedPair& p) {
  Outcome o;
  const auto smax = MaxStresses(report);
  if (!smax.empty()) o.smax = smax.back().first;
  o.w = NodeTable(report, "DEFLECTIONS OF SLABS (F) ARE:");
  for (const auto& [n, w] : o.w) o.deflection = std::max(o.deflection, std::fabs(w));
  o.shears = JointShears(report, p.slabs - 1);
  for (const auto& [n, shear] : o.shears) o.shear = std::max(o.shear, std::fabs(shear));
  if (p.liquid) {
    o.gap = NodeTable(report, "THE GAP (GAP) AT EACH NODE IS:");
    for (const auto& [n, gap] : o.gap)
      if (gap <= 0.00001) o.contact.insert(n);
  } else {
    o.sump = NodeTable(report, "SUM OF REACTION FORCE AND PRECOMPRESSION (SUMP) IS:");
    for (const auto& [n, sump] : o.sump)
      if (sump > 0) o.contact.insert(n);
  }
  return o;
}

// A run of a weightless problem, and the nodes it ended in contact with: on a solid or layered
// foundation as the last contact step left the flags (a node that touches at nil reaction shows in no
// table), on a liquid as the last gap table shows them.
struct WeightlessRun {
  RunEnd end = RunEnd::Normal;
  std::string report;
  std::vector<std::string> messages;
  std::set<int> inContact;
};

inline WeightlessRun RunWeightless(const std::string& name, const JointedPair& p, const std::vector<int>& notcon,
                                   const SlabVariant& variant) {
  SlabExtensions ext = DefaultSlabExtensions();
  const SlabExtensions::Step contact = ext.SolCon;
  std::set<int> flags;
  ext.SolCon = [&](SlabRun& r) {
    contact(r);
    flags.clear();
    for (int n = 1; n <= p.Nodes(); ++n)
      if (r.s.NCON(n) == 0) flags.insert(n);
  };
  RunResult run = RunText(p.Text(notcon), name, variant, name + ".DAT", ext);
  WeightlessRun out{run.end, std::move(run.report), std::move(run.host.messages), std::move(flags)};
  if (p.liquid) out.inContact = OutcomeOf(out.report, p).contact;
  return out;
}

inline JointedPair Weightless(JointedPair::Joint joint, bool layered, bool liquid, bool away, bool si, int slabs = 2,
                       int nodes = 5) {
  JointedPair p;
  p.joint = joint;
  p.layered = layered;
  p.liquid = liquid;
  p.away = away;
  p.si = si;
  p.slabs = slabs;
  p.weight = false;
  p.xs = nodes == 5 ? kGradedX5 : kGradedX7;
  p.ys = nodes == 5 ? kGradedY5 : kGradedY7;
  p.nx = p.ny = nodes;
  return p;
}

// The first guesses: none out; each slab's nodes along its joints; the loaded node, and with the node
// of slab 2 at the joint's middle; slab 2's far side; the corners of slab 1.
inline std::vector<std::vector<int>> Starts(const JointedPair& p) {
  const int per = p.nx * p.ny;
  std::vector<std::vector<int>> starts = {{}, p.Slab2Joint(), p.Slab1Joint(), {p.Loaded()}, {p.Loaded(), p.Partner()}};
  std::vector<int> far, corners = {1, p.ny, per - p.ny + 1, per};
  for (int k = 1; k <= p.ny; ++k) far.push_back(2 * per - p.ny + k);
  starts.push_back(far);
  starts.push_back(corners);
  if (p.slabs == 3) {
    std::vector<int> third;
    for (int k = 1; k <= p.ny; ++k) third.push_back(2 * per + k);
    starts.push_back(third);
  }
  return starts;
}

}  // namespace pave::slab::testing
