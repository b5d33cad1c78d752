/*
 * Builds the upper-case phrases that name input items, with their place in the data file through
 * PlacedItem, and their values in the data file's own units, for the messages that stop a run.
 * Each function reads the run's SlabState and returns text; none of them changes the state.
 * LargestLoadOf weighs every kind of load against the others through the local Load candidate. It
 * then names only the candidate that pushes hardest, so the text is built for the winner alone.
 * FreeSlabItems combines a list of holding nodes with FoundationItems and the slab's joints and
 * axes of symmetry.
 */
#include "slab_analysis/stop_items.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "common/number_format.h"
#include "common/value_ranges.h"
#include "slab_analysis/free_slabs.h"
#include "slab_analysis/slab_input.h"
#include "slab_analysis/slab_run.h"

namespace pave::slab {

namespace {

// A value held by the analysis as the data file gave it: `factor` undoes the analysis's own units.
std::string Typed(double held, double factor, const ValueRange& range, bool si) {
  // The held value is scaled back by `factor`, printed in single precision, and followed by the
  // range's unit name only when that name is not empty. For example, 0.25 with factor 10000 prints
  // as 2500 and its unit.
  const std::string unit = UnitName(range, si);
  return BareStr(static_cast<float>(held * factor)) + (unit.empty() ? "" : " " + unit);
}

std::string ForceUnit(bool si) { return si ? "KN" : "LB"; }

// A candidate for the load that pushes hardest: its force and how the message names it.
struct Load {
  double force = -1;
  std::string item;
  // Keeps a candidate only if its force is above every earlier one, so ties keep the first offer
  // and a NaN is never kept. The starting force of -1 lets a first offer of 0 win. The name is
  // built only for a new largest force, so the losing candidates' message text is never assembled.
  void Offer(double f, const std::function<std::string()>& name) {
    if (std::isnan(f) || f <= force) return;
    force = f;
    item = name();
  }
};

}  // namespace

std::string SlabLayerItems(SlabRun& r, int layer, int node) {
  SlabState& s = r.s;
  const bool si = s.NUNIT != 0;
  // The factor of 10000 applies only when NUNIT is 1; any other nonzero NUNIT still gets the SI
  // unit name but keeps a factor of 1.
  const std::string modulus = PlacedItem(r, "THE YOUNG'S MODULUS (YM) OF SLAB LAYER" + Str(layer), &s.YM(layer)) +
                              " IS " + Typed(s.YM(layer), s.NUNIT == 1 ? 10000 : 1, range::kSlabModulus, si);
  // The thickness is named by its node entry of record (11) only where that entry has a line in
  // the data file; otherwise it is named by the uniform T.
  const bool atNode = r.In().LineOf(&s.THK(layer, node)) > 0;
  const std::string thickness =
      atNode ? PlacedItem(r, "ITS THICKNESS AT NODE" + Str(node) + " (RECORD (11))", &s.THK(layer, node))
             : PlacedItem(r, "ITS THICKNESS (T)", &s.T(layer));
  return modulus + " AND " + thickness + " IS " + Typed(s.THK(layer, node), 1, range::kThickness, si);
}

std::string FoundationItems(SlabRun& r) {
  SlabState& s = r.s;
  const bool si = s.NUNIT != 0;
  std::string found;
  if (s.NFOUND == 0) {
    const double factor = s.NUNIT == 1 ? 1000 : 1;
    if (s.NAS == 0) {
      found = PlacedItem(r, "THE SUBGRADE MODULUS (SUBMOD)", &s.SUBMOD(1)) + " OF " +
              Typed(s.SUBMOD(1), factor, range::kSubgradeModulus, si);
    } else {
      // The uniform modulus of a node of record (25) is that node's own.
      float least = s.SUBMOD(1), most = least;
      // Record (25) can give nodes their own moduli, so the message gives the range over all
      // nodes. The lower end is printed without a unit, the upper end with it.
      for (int n = 2; n <= Count(s.NNODE); ++n) least = std::min(least, s.SUBMOD(n)), most = std::max(most, s.SUBMOD(n));
      found = "THE SUBGRADE MODULI (SUBMOD) OF RECORDS (24) AND (25) FROM " + BareStr(static_cast<float>(least * factor)) +
              " TO " + Typed(most, factor, range::kSubgradeModulus, si);
    }
  } else if (s.NFOUND == 1) {
    found = PlacedItem(r, "THE YOUNG'S MODULUS OF FOUNDATION (YMS)", &s.YMS) + " OF " +
            Typed(s.YMS, si ? 10000 : 1, range::kSlabModulus, si);
  } else {
    found = PlacedItem(r, "THE YOUNG MODULI (E) OF THE FOUNDATION LAYERS", &s.E(1)) + " FROM " +
            Typed(s.E(1), si ? 10000 : 1, range::kSlabModulus, si);
  }
  // The adjustment factor is named only within a period and only where it scales the foundation,
  // that is, where it differs from 1.
  if (s.IPER >= 1 && s.FSAF(s.IPER) != 1.0f)
    found += " TIMES " +
             PlacedItem(r, "THE FOUNDATION ADJUSTMENT FACTOR (FSAF) OF PERIOD" + Str(s.IPER), &s.FSAF(s.IPER)) + " OF " +
             BareStr(s.FSAF(s.IPER));
  return found;
}

std::string DowelItems(SlabRun& r, int J) {
  SlabState& s = r.s;
  const bool si = s.NUNIT != 0;
  return PlacedItem(r, "THE MODULUS OF DOWEL SUPPORT (SCKV) OF JOINT" + Str(J), &s.SCKV(J)) + " IS " +
         Typed(s.SCKV(J), si ? 1000 : 1, range::kDowelSupport, si) + ", ITS DOWEL DIAMETER (BD) " +
         Typed(s.BD(J), 1, range::kThickness, si) + ", ITS JOINT WIDTH (WJ) " + Typed(s.WJ(J), 1, range::kLength, si) +
         " AND ITS DOWEL SPACING (BS) " + Typed(s.BS(J), 1, range::kLength, si) + ", AND " +
         PlacedItem(r, "THE YOUNG MODULUS OF DOWEL BAR (YMSB)", &s.YMSB) + " IS " +
         Typed(s.YMSB, si ? 10000 : 1, range::kSlabModulus, si);
}

std::string CurlingItems(SlabRun& r) {
  SlabState& s = r.s;
  return PlacedItem(r, "THE TEMPERATURE DIFFERENCE (TEMP)", &s.TEMP) + " IS " + BareStr(s.TEMP) +
         (s.NUNIT != 0 ? " C" : " F") + " AND " + PlacedItem(r, "THE COEFFICIENT OF THERMAL EXPANSION (CT)", &s.CT) +
         " IS " + BareStr(static_cast<float>(s.CT));
}

std::string WeightItems(SlabRun& r) {
  SlabState& s = r.s;
  const bool si = s.NUNIT != 0;
  const double factor = si ? 1000000.0 : 1728.0;
  std::string items;
  for (int L = 1; L <= Count(s.NLAYER); ++L) {
    if (L > 1) items += " AND ";
    items += PlacedItem(r, "THE UNIT WEIGHT OF LAYER" + Str(L) + " (GAMA)", &s.GAMA(L)) + " IS " +
             Typed(s.GAMA(L), factor, range::kUnitWeight, si);
  }
  return items;
}

ElongatedElement MostElongatedElement(SlabRun& r) {
  SlabState& s = r.s;
  ElongatedElement most;
  double aspect = 0;
  // e counts elements slab by slab in the loop order below, so it numbers each element across the
  // whole mesh. Each slab has NX-1 by NY-1 elements.
  int e = 0;
  for (int k = 1; k <= Count(s.NSLAB); ++k)
    for (int i = s.NXX(k) + 1; i < s.NXX(k) + s.NX(k); ++i)
      for (int j = s.NYY(k) + 1; j < s.NYY(k) + s.NY(k); ++j) {
        ++e;
        const double w = static_cast<double>(s.X(i + 1)) - s.X(i), h = static_cast<double>(s.Y(j + 1)) - s.Y(j);
        // The aspect is the longer side over the shorter, so a 2 by 8 element has 4. The test
        // below lets a later element replace the current one only when its aspect is strictly
        // larger.
        const double a = std::max(w / h, h / w);
        if (!(a <= aspect)) {
          aspect = a;
          most = {e, k, static_cast<float>(w), static_cast<float>(h), r.In().LineOf(&s.X(i + 1))};
        }
      }
  return most;
}

std::string AreaLoadItem(SlabRun& r, int g) {
  SlabState& s = r.s;
  int most = 0;
  for (int i = 1; i <= s.NUDL(g); ++i)
    if (most == 0 || !(std::fabs(s.QQ(s.NUDLS(g) + i)) <= std::fabs(s.QQ(s.NUDLS(g) + most)))) most = i;
  // A load group without loaded areas can only be named as a whole.
  if (most == 0) return "THE LOADED AREAS OF LOAD GROUP" + Str(g);
  const int k = s.NUDLS(g) + most;
  return PlacedItem(r, "THE INTENSITY (QQ) OF LOADED AREA" + Str(most) + " OF LOAD GROUP" + Str(g), &s.QQ(k)) + " IS " +
         Typed(s.QQ(k), s.NUNIT == 1 ? 10000 : 1, range::kAreaPressure, s.NUNIT != 0);
}

std::string LargestLoadItem(SlabRun& r) { return LargestLoadOf(r).item; }

LargestLoad LargestLoadOf(SlabRun& r) {
  SlabState& s = r.s;
  const bool si = s.NUNIT != 0;
  const int nnode = Count(s.NNODE);
  Load largest;
  // The slab's weight at each node, which the nodal loads of the loaded areas hold besides their own
  // (the weight of the layers at the first node, as the loads take it).
  std::vector<double> weight(static_cast<std::size_t>(nnode) + 1, 0.0);
  if (s.NWT != 0) {
    // The weight per unit area comes from layers 1 and 2 at node 1. It is spread to each node by
    // that node's AREA, so it can be taken out of the loaded areas' nodal forces.
    const double W = static_cast<double>(s.GAMA(1)) * s.THK(1, 1) + static_cast<double>(s.GAMA(2)) * s.THK(2, 1);
    for (int n = 1; n <= nnode; ++n) weight[static_cast<std::size_t>(n)] = W * s.AREA(n);
  }
  // Loaded areas: their nodal forces, the weight taken out.
  if (s.LG >= 1 && s.LG <= Count(s.NLG) && s.NUDL(s.LG) != 0) {
    double total = 0;
    for (int n = 1; n <= nnode; ++n)
      total += std::fabs(static_cast<double>(s.FL((s.LG - 1) * nnode + n)) - weight[static_cast<std::size_t>(n)]);
    largest.Offer(total, [&] { return AreaLoadItem(r, s.LG); });
  }
  // Nodal forces, and moments over the smallest element side they could turn.
  double side = std::numeric_limits<double>::infinity();
  // The side is the smallest nonzero x or y step between nodes that follow each other in node
  // order. A moment is divided by it so it can be compared as a force. For example, x at 0, 10 and
  // 25 gives a side of 10, and a moment of 500 then counts as 50.
  for (int n = 2; n <= nnode; ++n) {
    const double dx = std::fabs(static_cast<double>(s.XN(n)) - s.XN(n - 1)),
                 dy = std::fabs(static_cast<double>(s.YN(n)) - s.YN(n - 1));
    if (dx > 0) side = std::min(side, dx);
    if (dy > 0) side = std::min(side, dy);
  }
  // With a single node, or all nodes at one point, no step is found and moments are compared
  // unscaled.
  if (!std::isfinite(side)) side = 1;
  static const char* const kNames[4] = {"", "THE NODAL FORCE (FF)", "THE NODAL MOMENT ABOUT THE X AXIS (FMX)",
                                        "THE NODAL MOMENT ABOUT THE Y AXIS (FMY)"};
  const double counts[4] = {0, s.NCNF, s.NCMX, s.NCMY};
  for (int kind = 1; kind <= 3; ++kind)
    for (int i = 1; i <= Count(counts[kind]); ++i) {
      const double f = std::fabs(static_cast<double>(s.FF(i, kind))) / (kind == 1 ? 1.0 : side);
      largest.Offer(f, [&] {
        return PlacedItem(r, std::string(kNames[kind]) + " AT NODE" + Str(s.NN(i, kind)), &s.FF(i, kind)) + " IS " +
               BareStr(s.FF(i, kind)) + (kind == 1 ? " " + ForceUnit(si) : si ? " CM-KN" : " IN.-LB");
      });
    }
  // The slab's weight, all of it as the loaded areas are.
  if (s.NWT != 0) {
    double total = 0;
    for (int n = 1; n <= nnode; ++n) total += std::fabs(weight[static_cast<std::size_t>(n)]);
    largest.Offer(total, [&] { return WeightItems(r); });
  }
  // Curling and initial gaps, against the foundation under the node.
  int gapNode = 0;
  for (int n = 1; n <= nnode; ++n) {
    // A Winkler foundation's spring is its modulus times the node's area and the adjustment
    // factor; the factor of period 1 is used outside any period. Otherwise the term is taken from
    // sk at AVAIL plus n(n+1)/2. The curling or gap times this stiffness gives the force it makes.
    const double k = s.NFOUND == 0 ? static_cast<double>(s.SUBMOD(n)) * s.AREA(n) * s.FSAF(std::max(s.IPER, 1))
                                   : s.sk(static_cast<long>(s.AVAIL) + static_cast<long>(n) * (n + 1) / 2);
    largest.Offer(std::fabs(k * s.CURL(n)), [&] {
      // The curling candidates are offered after every other kind of load. gapNode is therefore
      // nonzero only when the largest load is a node's curling or gap, and it names that node.
      gapNode = n;
      // A node of record (21) is named by its gap, any other by the curling.
      if (r.In().LineOf(&s.CURL(n)) == 0) return CurlingItems(r);
      return PlacedItem(r, "THE INITIAL GAP (CURL) AT NODE" + Str(n), &s.CURL(n)) + " IS " +
             Typed(s.CURL(n), 1, range::kLength, si);
    });
  }
  // Nothing was kept only when no candidate was offered or every force offered was NaN.
  if (largest.item.empty()) return {"THE LOADS OF LOAD GROUP" + Str(s.LG), 0};
  return {largest.item, gapNode};
}

std::string SlabSpanItem(SlabRun& r, int n) {
  SlabState& s = r.s;
  int k = 1;
  while (k < Count(s.NSLAB) && n > s.LASTNP(k)) ++k;
  const int x0 = s.NXX(k) + 1, x1 = s.NXX(k) + s.NX(k), y0 = s.NYY(k) + 1, y1 = s.NYY(k) + s.NY(k);
  const std::string unit = s.NUNIT != 0 ? " CM" : " IN.";
  return "THE COORDINATES OF SLAB" + Str(k) + " (RECORD (9), LINE " + std::to_string(r.In().LineOf(&s.X(x1))) +
         ") SPAN " + BareStr(static_cast<float>(static_cast<double>(s.X(x1)) - s.X(x0))) + unit + " BY " +
         BareStr(static_cast<float>(static_cast<double>(s.Y(y1)) - s.Y(y0))) + unit;
}

std::string FreeSlabItems(SlabRun& r, const FreeSlab& free) {
  // At most eight holding nodes are listed, and the rest are only counted.
  constexpr std::size_t kListed = 8;
  const std::vector<int>& nodes = free.holding;
  std::string where;
  if (nodes.empty()) {
    where = "AT NO NODE";
  } else {
    where = nodes.size() == 1 ? "ONLY AT NODE" : "ONLY AT NODES";
    const std::size_t shown = std::min(nodes.size(), kListed);
    for (std::size_t i = 0; i < shown; ++i) {
      // "AND" joins the last two nodes only when the whole list is shown. For example, ten nodes
      // print eight separated by commas, followed by "AND" and a count of 2 "MORE".
      if (i > 0) where += i + 1 == nodes.size() ? " AND" : ",";
      where += Str(nodes[i]);
    }
    if (nodes.size() > shown) where += " AND" + Str(static_cast<int>(nodes.size() - shown)) + " MORE";
  }
  const SlabState& s = r.s;
  // Joints are mentioned only where there is more than one slab and the problem has joints. Axes
  // of symmetry are mentioned where NSX or NSY exceeds 1.
  const bool joints = s.NSLAB != 1 && s.NJOINT != 0, axes = s.NSX > 1 || s.NSY > 1;
  const std::string others = joints && axes ? ", AND BY ITS JOINTS AND AXES OF SYMMETRY"
                             : joints       ? ", AND BY ITS JOINTS"
                             : axes         ? ", AND BY ITS AXES OF SYMMETRY"
                                            : "";
  return "SLAB" + Str(free.slab) + " IS HELD " + where + ", WHERE ITS FOUNDATION BEARS (" + FoundationItems(r) + ")" +
         others + ", SO IT IS FREE TO LIFT OR TURN AS A RIGID PLATE";
}

}  // namespace pave::slab
