// Two slabs side by side (or stacked, or three in a row) with a joint between each two, a wheel at
// the joint or away from it, on a solid, layered or liquid foundation: a data file for the tests and
// benchmarks of the contact of jointed slabs.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "support/unit_factors.h"

namespace pave::testing {

// Slabs of 180 x 144 in., nx x ny nodes each (evenly spaced, or at the coordinates xs and ys), 8 in. of
// 4,000,000 psi with their weight (or without it), joined at slab 1's right side (stacked: its top;
// three in a row: slab 2's right side too); 90 psi on 10 x 10 in. at the middle of slab 1's joint edge
// (away: at slab 1's middle); on a solid of 15,000 psi, on two layers (6 in. of 20,000 psi on 5,000
// psi) or on a liquid of 200 pci; NCYCLE 30.
struct JointedPair {
  enum class Joint { kDoweled, kSpring, kGap };  // dowels (SCKV 1.5E6), SPCON1 5,000, dowels with GDC .02
  Joint joint = Joint::kDoweled;
  bool layered = false;
  bool liquid = false;
  bool si = false;
  bool stacked = false;
  bool weight = true;
  bool away = false;
  int slabs = 2;
  int nx = 9, ny = 9;
  std::vector<double> xs, ys;  // the grid of each slab; evenly spaced when empty
  double thick = 8;
  std::string del = ".001";

  // The grid lines of a slab in x and y.
  std::vector<double> X() const { return Lines(xs, nx, 180); }
  std::vector<double> Y() const { return Lines(ys, ny, 144); }
  // The node of slab 1 nearest the middle of the wheel.
  int Loaded() const {
    if (away) return Nearest(X(), 90) * ny + Nearest(Y(), 72) + 1;
    return stacked ? (nx / 2 + 1) * ny : (nx - 1) * ny + (ny + 1) / 2;
  }
  // Slab 1's nodes along the joint.
  std::vector<int> Slab1Joint() const {
    std::vector<int> nodes;
    for (int k = 0; k < (stacked ? nx : ny); ++k) nodes.push_back(stacked ? (k + 1) * ny : (nx - 1) * ny + 1 + k);
    return nodes;
  }
  // Slab 2's nodes along the joint, and the one over the same point as the middle of slab 1's.
  std::vector<int> Slab2Joint() const {
    std::vector<int> nodes;
    for (int k = 0; k < (stacked ? nx : ny); ++k) nodes.push_back(nx * ny + 1 + (stacked ? k * ny : k));
    return nodes;
  }
  int Partner() const { return Slab2Joint()[static_cast<std::size_t>(stacked ? nx / 2 : ny / 2)]; }
  int Nodes() const { return slabs * nx * ny; }

  // The data file, the nodes of `notcon` listed out of contact at first.
  std::string Text(const std::vector<int>& notcon) const {
    auto num = [](double v) { return GenNum(static_cast<float>(v)); };
    auto length = [&](double in) { return num(si ? in * kInToCm : in); };
    auto stress = [&](double psi) { return num(si ? psi * kPsiToKPa : psi); };
    std::string grid;
    for (const double x : X()) grid += length(x);
    for (const double y : Y()) grid += length(y);
    const char* sides1 = stacked ? " 0  0  0  1" : " 0  1  0  0";
    const char* sides2 = stacked ? " 0  0  1  0" : slabs == 3 ? " 1  2  0  0" : " 1  0  0  0";
    std::string t = " 1  (1) NPROB\r\nTWO SLABS AND A JOINT\r\n " + std::string(liquid ? "0" : layered ? "2" : "1") +
                    "  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n " + std::to_string(slabs) + "  " + std::to_string(slabs - 1) +
                    "  (4) NSLAB NJOINT\r\n";
    for (const char* sides : {sides1, sides2})
      t += " " + std::to_string(nx) + "  " + std::to_string(ny) + sides + "  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n";
    if (slabs == 3) t += " " + std::to_string(nx) + "  " + std::to_string(ny) + " 2  0  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n";
    t += " 1 " + std::to_string(Loaded()) + " " + std::to_string(notcon.size()) + "  0  0  0  0  0 " + (weight ? "1" : "0") +
         "  30  0  0  0  0  0 " + (si ? "1" : "0") +
         "  (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT\r\n";
    t += " 0" + num(weight ? si ? 150 * kPcfToKNPerM3 : 150 : 0) + " 0" + stress(650) + " 0" +
         num(si ? 5e-6 / kFahrenheitDegreeToCelsius : 5e-6) + " " + del + length(1) +
         "  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n 0  0  0  0  (8) F1(1) F1(2) F2(1) F2(2)\r\n";
    for (int s = 0; s < slabs; ++s) t += grid + "  (9) X Y\r\n";
    t += length(thick) + " .15" + stress(4e6) + "  (10) T PR YM\r\n 1  (12) NUDL\r\n 0  (13) NCNF\r\n 0  0  (14) NNMX NNMY\r\n 1" +
         (away      ? length(85) + length(95) + length(67) + length(77)
          : stacked ? length(85) + length(95) + length(134) + length(144)
                    : length(170) + length(180) + length(67) + length(77)) +
         stress(90) + "  (15) LS XL1 XL2 YL1 YL2 QQ\r\n";
    if (!notcon.empty()) {
      for (int n : notcon) t += " " + std::to_string(n);
      t += "  (17) NODNC\r\n";
    }
    t += " 1  (22) FSAF\r\n";
    if (liquid)
      t += " 0" + num(si ? 200 * kPciToMNPerM3 : 200) + "  (24) NAS SUBMOD\r\n";
    else
      t += layered ? " 2  30  (30) NL MAXIC\r\n" + length(6) + "  (31) TH\r\n" + stress(20000) + stress(5000) +
                         "  (32) E\r\n .3  .4  (33) PRBF\r\n"
                   : stress(15000) + " .4  (28) YMS PRS\r\n";
    t += stress(29e6) + " .3  (34) YMSB PRSB\r\n";
    const std::string sckv = num(si ? 1.5e6 * kPciToMNPerM3 : 1.5e6);
    for (int j = 1; j < slabs; ++j) {
      switch (joint) {
        case Joint::kDoweled: t += " 0  0" + sckv + length(1) + length(12) + length(.25) + " 0  0"; break;
        case Joint::kSpring: t += num(si ? 5000 * kPsiToKNPerCm2 : 5000) + " 0  0  0  0  0  0  0"; break;
        case Joint::kGap: t += " 0  0" + sckv + length(.875) + length(12) + length(.25) + length(.02) + " 0"; break;
      }
      t += "  (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n";
    }
    return t;
  }

 private:
  static std::vector<double> Lines(const std::vector<double>& given, int n, double size) {
    if (!given.empty()) return given;
    std::vector<double> lines;
    for (int i = 0; i < n; ++i) lines.push_back(size * i / (n - 1));
    return lines;
  }
  static int Nearest(const std::vector<double>& lines, double v) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(lines.size()); ++i)
      if (std::abs(lines[static_cast<std::size_t>(i)] - v) < std::abs(lines[static_cast<std::size_t>(best)] - v)) best = i;
    return best;
  }
};

}  // namespace pave::testing
