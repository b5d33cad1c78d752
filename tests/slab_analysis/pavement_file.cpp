/*
 * Writes a Pavement as the cards of a slab data file, each line ending in CRLF and tagged with its
 * card number and field names, and multiplies every value with a unit by a fixed factor when `si`
 * is set. UnitsOf gives the matching factors for the printed report. NodalAreas gives each node's
 * tributary area from the grid lines.
 */
#include "pavement_file.h"

#include <sstream>

#include "common/number_format.h"
#include "support/unit_factors.h"

namespace pave::slab::testing {

namespace u = pave::testing;

ReportUnits UnitsOf(bool si) {
  // In English units every factor is 1, so callers can scale report values without a branch.
  if (!si) return {1, 1, 1, 1};
  return {u::kInToCm, u::kPsiToKPa, u::kLbToKN, u::kLbToKN};
}

std::string Pavement::Text(bool si) const {
  const double len = si ? u::kInToCm : 1, psi = si ? u::kPsiToKPa : 1, lb = si ? u::kLbToKN : 1;
  const double inLb = si ? u::kInLbToCmKN : 1;
  std::ostringstream o;
  auto n = [](double v) { return GenNum(v); };
  // Each (node, value) goes out as two fields on one line, with the value scaled by `factor`.
  auto pairs = [&](const std::vector<std::pair<int, double>>& v, double factor) {
    for (auto [node, value] : v) o << " " << node << " " << n(value * factor);
  };
  o << " 1  (1) NPROB\r\n" << title << "\r\n";
  o << " " << nfound << n(ndama) << " 1  1  (3) NFOUND NDAMA NPY NLG\r\n";
  o << " 1  0  (4) NSLAB NJOINT\r\n";
  o << " " << xs.size() << " " << ys.size() << "  0  0  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n";
  // The counts come from the vectors' sizes, so they always match the lists written later; NUNIT
  // is 1 only for SI.
  o << " 1 " << nnck << " 0 " << gaps.size() << " " << np.size() << " 0  0 " << ntemp << " " << nwt << " " << ncycle
    << " 0  0 " << nodsx.size() << " " << nodsy.size() << " " << mdpo << (si ? "  1" : "  0")
    << " (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT\r\n";
  // `ct` is per degree, so it is divided by the degree factor where `temp` is multiplied.
  o << n(si ? temp * u::kFahrenheitDegreeToCelsius : temp) << n(gama * (si ? u::kPcfToKNPerM3 : 1)) << " 0"
    << n(pmr * psi) << " 0" << n(si ? ct / u::kFahrenheitDegreeToCelsius : ct) << n(del) << n(fmax * len)
    << " (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n";
  o << n(f1) << " 0" << n(f2) << " 0  (8) F1(1) F1(2) F2(1) F2(2)\r\n";
  for (double x : xs) o << n(x * len);
  for (double y : ys) o << n(y * len);
  o << " (9) X's and then Y's\r\n";
  o << n(thick * len) << n(pr) << n(ym * psi) << " (10) T PR YM\r\n";
  o << " " << areas.size() << " (12) NUDL\r\n";
  o << " " << forces.size() << " (13) NCNF\r\n " << momentsX.size() << " " << momentsY.size() << " (14) NNMX NNMY\r\n";
  for (const Area& a : areas)
    o << " 1" << n(a.x1 * len) << n(a.x2 * len) << n(a.y1 * len) << n(a.y2 * len) << n(a.q * psi)
      << " (15) LS XL1 XL2 YL1 YL2 QQ\r\n";
  if (!forces.empty()) {
    pairs(forces, lb);
    o << " (16) NN FF\r\n";
  }
  if (!momentsX.empty()) {
    pairs(momentsX, inLb);
    o << " (16) NNX FMX\r\n";
  }
  if (!momentsY.empty()) {
    pairs(momentsY, inLb);
    o << " (16) NNY FMY\r\n";
  }
  auto list = [&](const std::vector<int>& v, const char* id) {
    if (v.empty()) return;
    for (int x : v) o << " " << x;
    o << " " << id << "\r\n";
  };
  list(np, "(18) NP");
  list(nodsx, "(19) NODSX");
  list(nodsy, "(20) NODSY");
  if (!gaps.empty()) {
    pairs(gaps, len);
    o << " (21) NG CURL\r\n";
  }
  o << " 1 (22) FSAF\r\n";
  // Card 24 is written for the liquid (`nfound` 0), and card 28 for any other foundation.
  if (nfound == 0)
    o << " 0" << n(k * (si ? u::kPciToMNPerM3 : 1)) << " (24) NAS SUBMOD\r\n";
  else
    o << n(yms * psi) << n(prs) << " (28) YMS PRS\r\n";
  if (ndama != 0) o << n(tnlr) << " (37) TNLR\r\n";
  return o.str();
}

std::map<int, double> NodalAreas(const std::vector<double>& xs, const std::vector<double>& ys) {
  auto half = [](const std::vector<double>& v, std::size_t i) {
    // An end line has one neighbour, so for xs {0, 10, 30} the halves are 5, 10 and 10.
    return ((i + 1 < v.size() ? v[i + 1] - v[i] : 0) + (i > 0 ? v[i] - v[i - 1] : 0)) / 2;
  };
  std::map<int, double> areas;
  for (std::size_t i = 0; i < xs.size(); ++i)
    for (std::size_t j = 0; j < ys.size(); ++j)
      areas[static_cast<int>(i * ys.size() + j + 1)] = half(xs, i) * half(ys, j);
  return areas;
}

}  // namespace pave::slab::testing
