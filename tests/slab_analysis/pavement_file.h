// A slab data file of one slab and one slab layer, one period and one load group, written from values
// in English units, in English units or converted exactly into SI units; and what its report prints.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pave::slab::testing {

struct Pavement {
  std::string title = "PAVEMENT";
  int nfound = 0;  // 0 a dense liquid of modulus k, 1 an elastic solid (yms, prs)
  int ndama = 0;
  std::vector<double> xs, ys;
  int nnck = 1, ntemp = 0, nwt = 0, ncycle = 1, mdpo = 0;
  std::vector<int> np, nodsx, nodsy;
  std::vector<std::pair<int, double>> gaps;  // node, initial gap (in.)
  double temp = 0, gama = 0, pmr = 650, ct = 0, del = .001, fmax = 10;  // F, pcf, psi, per F, -, in.
  double f1 = 0, f2 = 0;
  double thick = 8, pr = .15, ym = 4e6;  // in., -, psi
  struct Area {
    double x1, x2, y1, y2, q;  // in., psi
  };
  std::vector<Area> areas;
  std::vector<std::pair<int, double>> forces, momentsX, momentsY;  // node, lb or in.-lb
  double k = 100;                 // pci
  double yms = 15000, prs = .4;   // psi, -
  double tnlr = 1000;             // load repetitions of the load group

  // The data file; `si` converts every value with a unit into SI units.
  std::string Text(bool si) const;
};

// The unit factors of the reports: an English value times the factor is the SI value.
struct ReportUnits {
  double length, stress, force, momentPerWidth;
};
ReportUnits UnitsOf(bool si);

// The share of the slab's area that each node carries (a quarter of each element around it), by
// node number, for a slab of these grid lines numbered up its columns.
std::map<int, double> NodalAreas(const std::vector<double>& xs, const std::vector<double>& ys);

}  // namespace pave::slab::testing
