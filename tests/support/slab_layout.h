// Slabs laid out in a grid (one, a pair, a row of three, two by two meeting at a corner) and the same
// mesh numbered another way: mirrored left to right, or transposed (a row becomes a column stacked
// bottom to top, each slab's nodes taken row by row). A node is known by where it lies (its place, as
// the slabs are made) and by its number in the data file of a numbering; the data file of every
// numbering describes the same physical problem.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/number_format.h"
#include "support/unit_factors.h"

namespace pave::testing {

struct SlabLayout {
  enum class Joint { kDoweled, kSpring, kGap };  // dowels (SCKV 1.5E6), SPCON1 5,000, dowels with a gap GDC
  enum class Foundation { kSolid, kLayered, kLiquid };
  enum class Numbering { kAsMade, kMirrored, kTransposed };

  int cols = 2, rows = 1;  // slabs of 180 x 144 in. side by side in x (cols) and stacked in y (rows)
  Joint joint = Joint::kDoweled;
  Foundation foundation = Foundation::kSolid;
  bool si = false;
  bool weight = true;
  double gdc = .02;
  bool away = false;  // the wheel in the middle of slab (0, 0), away from its joints
  double thick = 8;
  double yms = 15000, prs = .4;  // the solid foundation
  double dowel = 0;              // the dowels' diameter; 0: 1 in., .875 in. where they have a gap
  double k = 200;                // the liquid's modulus (pci)
  double e1 = 20000, e2 = 5000;  // the layers' moduli (psi): 6 in. over the subgrade
  int ncycle = 30;
  double temp = 0;               // the warping's difference in temperature (F); 0: none
  int nlayer = 1, nbond = 1;     // a second layer of the slab: 4 in. of 1E6 psi, bonded or not
  bool symmetric = false;        // a single slab: its x = 0 and y = 0 lines are axes of symmetry
  // Each slab's grid lines as made, symmetric about its middle (mirroring keeps them).
  static std::vector<double> Even(int n, double size) {
    std::vector<double> lines;
    for (int i = 0; i < n; ++i) lines.push_back(size * i / (n - 1));
    return lines;
  }
  std::vector<double> xs = {0, 20, 90, 160, 180}, ys = {0, 24, 72, 120, 144};
  Numbering numbering = Numbering::kAsMade;

  // A place: the slab (c, r) and its node (i along x, j along y), as made.
  struct Place {
    int c, r, i, j;
  };
  int Slabs() const { return cols * rows; }
  int Nodes() const { return Slabs() * static_cast<int>(xs.size() * ys.size()); }
  int Joints() const { return cols == 2 && rows == 2 ? 4 : Slabs() - 1; }

  // The place of node `made` (numbered as made, from 1).
  Place PlaceOf(int made) const {
    const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size()), per = nx * ny;
    const int slab = (made - 1) / per, local = (made - 1) % per;
    return {slab / rows, slab % rows, local / ny, local % ny};
  }
  // The number of the node at place p in this numbering.
  int Number(const Place& p) const {
    const Frame f = DataFrame();
    int c = p.c, r = p.r, i = p.i, j = p.j;
    if (numbering == Numbering::kMirrored) c = cols - 1 - c, i = static_cast<int>(xs.size()) - 1 - i;
    if (numbering == Numbering::kTransposed) std::swap(c, r), std::swap(i, j);
    const int nx = static_cast<int>(f.xs.size()), ny = static_cast<int>(f.ys.size());
    return (c * f.rows + r) * nx * ny + i * ny + j + 1;
  }
  // The number in this numbering of node `made`.
  int Map(int made) const { return Number(PlaceOf(made)); }
  std::vector<int> Map(const std::vector<int>& made) const {
    std::vector<int> out;
    for (const int n : made) out.push_back(Map(n));
    return out;
  }

  // The nodes (as made) of slab (c, r) along its joints.
  std::vector<int> JointNodes(int c, int r) const {
    const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
    std::vector<int> nodes;
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j) {
        const bool along = (i == 0 && c > 0) || (i == nx - 1 && c < cols - 1) || (j == 0 && r > 0) || (j == ny - 1 && r < rows - 1);
        if (along) nodes.push_back(((c * rows + r) * nx + i) * ny + j + 1);
      }
    return nodes;
  }
  // The nodes (as made) along the slabs' outer edges.
  std::vector<int> EdgeNodes() const {
    std::vector<int> nodes;
    for (int n = 1; n <= Nodes(); ++n) {
      const Place p = PlaceOf(n);
      const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
      if ((p.i == 0 && p.c == 0) || (p.i == nx - 1 && p.c == cols - 1) || (p.j == 0 && p.r == 0) || (p.j == ny - 1 && p.r == rows - 1))
        nodes.push_back(n);
    }
    return nodes;
  }

  // The wheel, 90 psi on 10 x 10 in., on slab (0, 0) as made: at the middle of its joint with the slab
  // to its right; at the corner where four slabs meet; in the middle of a single slab, or away.
  struct Area {
    int c, r;
    double x1, x2, y1, y2;
  };
  std::vector<Area> wheelAt;  // where the wheel is, as made, when not where Wheel() puts it
  Area Wheel() const {
    if (!wheelAt.empty()) return wheelAt.front();
    if (Slabs() == 1 || away) return {0, 0, 85, 95, 67, 77};
    if (rows == 2) return {0, 0, 170, 180, 134, 144};
    return {0, 0, 170, 180, 67, 77};
  }

  // The wheel as the data file of this numbering has it, and the number of its slab there.
  Area DataWheel() const {
    Area w = Wheel();
    if (numbering == Numbering::kMirrored) w = {cols - 1 - w.c, w.r, xs.back() - w.x2, xs.back() - w.x1, w.y1, w.y2};
    if (numbering == Numbering::kTransposed) w = {w.r, w.c, w.y1, w.y2, w.x1, w.x2};
    return w;
  }
  int WheelSlab() const { return DataWheel().c * DataFrame().rows + DataWheel().r + 1; }

  // The data file in this numbering, the nodes `notcon` (as made) listed out of contact at first.
  std::string Text(const std::vector<int>& notcon) const {
    auto num = [](double v) { return GenNum(static_cast<float>(v)); };
    auto length = [&](double in) { return num(si ? in * kInToCm : in); };
    auto stress = [&](double psi) { return num(si ? psi * kPsiToKPa : psi); };
    const Frame f = DataFrame();
    const Area w = DataWheel();
    const int slab = WheelSlab();
    // The node nearest the middle of the wheel checks the iteration.
    const int nx = static_cast<int>(f.xs.size()), ny = static_cast<int>(f.ys.size());
    auto nearest = [](const std::vector<double>& lines, double v) {
      int best = 0;
      for (int k = 1; k < static_cast<int>(lines.size()); ++k)
        if (std::abs(lines[static_cast<std::size_t>(k)] - v) < std::abs(lines[static_cast<std::size_t>(best)] - v)) best = k;
      return best;
    };
    const int check = (slab - 1) * nx * ny + nearest(f.xs, (w.x1 + w.x2) / 2) * ny + nearest(f.ys, (w.y1 + w.y2) / 2) + 1;
    const char* found = foundation == Foundation::kLiquid ? "0" : foundation == Foundation::kLayered ? "2" : "1";
    std::string t = " 1  (1) NPROB\r\nSLABS LAID OUT\r\n " + std::string(found) + "  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n " +
                    std::to_string(Slabs()) + "  " + std::to_string(Joints()) + "  (4) NSLAB NJOINT\r\n";
    for (int s = 0; s < Slabs(); ++s) {
      const std::vector<int> sides = Sides(f, s);
      t += " " + std::to_string(nx) + "  " + std::to_string(ny);
      for (const int side : sides) t += "  " + std::to_string(side);
      t += "  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n";
    }
    std::vector<int> nodsx, nodsy;  // as made
    for (int n = 1; symmetric && n <= Nodes(); ++n) {
      if (PlaceOf(n).j == 0) nodsx.push_back(n);
      if (PlaceOf(n).i == 0) nodsy.push_back(n);
    }
    // Transposed, the y = 0 line of symmetry is the data's y axis, and the x = 0 line its x axis.
    if (numbering == Numbering::kTransposed) std::swap(nodsx, nodsy);
    t += " " + std::to_string(nlayer) + " " + std::to_string(check) + " " + std::to_string(notcon.size()) + "  0  0  0 " +
         (nlayer == 2 ? std::to_string(nbond) : "0") + (temp != 0 ? "  1 " : "  0 ") + (weight ? "1" : "0") + "  " +
         std::to_string(ncycle) + "  0  0 " + std::to_string(nodsx.size()) + " " + std::to_string(nodsy.size()) + "  0 " +
         (si ? "1" : "0") +
         "  (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT\r\n";
    const std::string gama = num(weight ? si ? 150 * kPcfToKNPerM3 : 150 : 0);
    t += num(si ? temp * kFahrenheitDegreeToCelsius : temp) + gama + (nlayer == 2 ? gama : " 0") + stress(650) + " 0" +
         num(si ? 5e-6 / kFahrenheitDegreeToCelsius : 5e-6) + " .001" + length(1) +
         "  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n 0  0  0  0  (8) F1(1) F1(2) F2(1) F2(2)\r\n";
    std::string grid;
    for (const double x : f.xs) grid += length(x);
    for (const double y : f.ys) grid += length(y);
    for (int s = 0; s < Slabs(); ++s) t += grid + "  (9) X Y\r\n";
    t += length(thick) + " .15" + stress(4e6) + (nlayer == 2 ? length(4) + " .2" + stress(1e6) : "") + "  (10) T PR YM\r\n 1  (12) NUDL\r\n 0  (13) NCNF\r\n 0  0  (14) NNMX NNMY\r\n " +
         std::to_string(slab) + length(w.x1) + length(w.x2) + length(w.y1) + length(w.y2) + stress(90) +
         "  (15) LS XL1 XL2 YL1 YL2 QQ\r\n";
    if (!notcon.empty()) {
      for (const int n : notcon) t += " " + std::to_string(Map(n));
      t += "  (17) NODNC\r\n";
    }
    for (const auto& [nodes, record] : {std::pair{&nodsx, "  (19) NODSX"}, std::pair{&nodsy, "  (20) NODSY"}}) {
      if (nodes->empty()) continue;
      for (const int n : *nodes) t += " " + std::to_string(Map(n));
      t += std::string(record) + "\r\n";
    }
    t += " 1  (22) FSAF\r\n";
    if (foundation == Foundation::kLiquid)
      t += " 0" + num(si ? k * kPciToMNPerM3 : k) + "  (24) NAS SUBMOD\r\n";
    else if (foundation == Foundation::kLayered)
      t += " 2  30  (30) NL MAXIC\r\n" + length(6) + "  (31) TH\r\n" + stress(e1) + stress(e2) +
           "  (32) E\r\n .3  .4  (33) PRBF\r\n";
    else
      t += stress(yms) + num(prs) + "  (28) YMS PRS\r\n";
    if (Joints() > 0) t += stress(29e6) + " .3  (34) YMSB PRSB\r\n";
    const std::string sckv = num(si ? 1.5e6 * kPciToMNPerM3 : 1.5e6);
    for (int j = 1; j <= Joints(); ++j) {
      switch (joint) {
        case Joint::kDoweled: t += " 0  0" + sckv + length(dowel != 0 ? dowel : 1) + length(12) + length(.25) + " 0  0"; break;
        case Joint::kSpring: t += num(si ? 5000 * kPsiToKNPerCm2 : 5000) + " 0  0  0  0  0  0  0"; break;
        case Joint::kGap: t += " 0  0" + sckv + length(dowel != 0 ? dowel : .875) + length(12) + length(.25) + length(gdc) + " 0"; break;
      }
      t += "  (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n";
    }
    return t;
  }

 private:
  // The slabs and grid lines as the data file has them.
  struct Frame {
    int cols, rows;
    std::vector<double> xs, ys;
  };
  Frame DataFrame() const {
    if (numbering == Numbering::kTransposed) return {rows, cols, ys, xs};
    return {cols, rows, xs, ys};
  }
  // The joint numbers at the four sides (left, right, bottom, top) of data slab s (0-based): the slabs
  // are numbered a column at a time, bottom up; two by two as slab 1's top, slab 2's right, slab 3's
  // top and slab 1's right.
  static std::vector<int> Sides(const Frame& f, int s) {
    if (f.cols == 2 && f.rows == 2) {
      static const std::vector<std::vector<int>> kCorner = {{0, 4, 0, 1}, {0, 2, 1, 0}, {4, 0, 0, 3}, {2, 0, 3, 0}};
      return kCorner[static_cast<std::size_t>(s)];
    }
    if (f.rows == 1) return {s > 0 ? s : 0, s < f.cols - 1 ? s + 1 : 0, 0, 0};
    return {0, 0, s > 0 ? s : 0, s < f.rows - 1 ? s + 1 : 0};
  }
};

}  // namespace pave::testing
