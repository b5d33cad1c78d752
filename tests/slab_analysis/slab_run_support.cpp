/*
 * Builds slab-program input from a SlabFile, runs the program in a fresh directory per test
 * process, and parses the report it writes: nodal tables, stress tables, maximum stresses and
 * joint shears, each found by its heading. Replace and ReplaceAll are how tests change example
 * data before a run. SquareLoadCentre gives a reference deflection and moment at the centre of a
 * square load on a plate by numerical Hankel integrals, for comparison with a run. RunText expects
 * a file name whose last four characters are its extension.
 */
#include "slab_run_support.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "common/bessel.h"
#include "common/number_format.h"
#include "slab_analysis/slab_driver.h"
#include "support/file_text.h"

namespace pave::slab::testing {

namespace fs = std::filesystem;

std::string SlabFile::Text() const {
  std::ostringstream o;
  auto list = [&](const auto& v) {
    for (auto x : v) o << GenNum(x) << " ";
  };
  o << " 1  (1) NPROB\r\n" << title << "\r\n";
  // With no elastic layers NFOUND is 0 and the subgrade is a single modulus k in record 24;
  // otherwise it is 2 and records 30 to 33 describe the layers.
  o << (layers.empty() ? " 0 " : " 2 ") << GenNum(ndama) << " 1  1  (3) NFOUND NDAMA NPY NLG\r\n";
  o << " 1  0  (4) NSLAB NJOINT\r\n";
  o << " " << xs.size() << " " << ys.size() << " 0 0 0 0 (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n";
  // NOTCON, NGAP, NPRINT, NSX and NSY are the sizes of the lists written further down, so each
  // count always matches its list.
  o << " 1 " << nnck << " " << notcon.size() << " " << gaps.size() << " " << np.size() << " 0 0 " << ntemp << " " << nwt
    << " " << ncycle << " 0 0 " << nodsx.size() << " " << nodsy.size() << " " << mdpo << " " << nunit
    << " (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT\r\n";
  o << GenNum(temp) << GenNum(gama) << " 0 600 0 " << GenNum(ct) << GenNum(del) << GenNum(fmax)
    << " (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n";
  o << " 0 0 0 0 (8) F1(1) F1(2) F2(1) F2(2)\r\n";
  list(xs);
  list(ys);
  o << " (9) X's and then Y's\r\n";
  o << GenNum(thick) << GenNum(pr) << GenNum(ym) << " (10) T PR YM\r\n";
  o << " " << areas.size() << " (12) NUDL\r\n";
  o << " " << (forces.empty() ? 0 : forces.size()) << " (13) NCNF\r\n 0 0 (14) NNMX NNMY\r\n";
  for (const Area& a : areas)
    o << " " << a.ls << GenNum(a.x1) << GenNum(a.x2) << GenNum(a.y1) << GenNum(a.y2) << GenNum(a.q)
      << " (15) LS XL1 XL2 YL1 YL2 QQ\r\n";
  // Records 16 to 21 are written only when their lists are non-empty, in the order the program
  // reads them.
  if (!forces.empty()) {
    for (auto [n, f] : forces) o << " " << n << GenNum(f);
    o << " (16) NN FF\r\n";
  }
  if (!notcon.empty()) {
    list(notcon);
    o << " (17) NODNC\r\n";
  }
  if (!np.empty()) {
    list(np);
    o << " (18) NP\r\n";
  }
  if (!nodsx.empty()) {
    list(nodsx);
    o << " (19) NODSX\r\n";
  }
  if (!nodsy.empty()) {
    list(nodsy);
    o << " (20) NODSY\r\n";
  }
  if (!gaps.empty()) {
    for (auto [n, g] : gaps) o << " " << n << GenNum(g);
    o << " (21) NG CURL\r\n";
  }
  o << " 1 (22) FSAF\r\n";
  if (layers.empty()) {
    o << " 0 " << GenNum(k) << " (24) NAS SUBMOD\r\n";
  } else {
    o << " " << layers.size() << " " << maxic << " (30) NL MAXIC\r\n";
    if (layers.size() > 1) {
      // Only the thicknesses of all but the last layer are written; the last layer's h is never
      // used.
      for (std::size_t i = 0; i + 1 < layers.size(); ++i) o << GenNum(layers[i].h);
      o << " (31) TH\r\n";
    }
    for (const ElasticLayer& L : layers) o << GenNum(L.E);
    o << " (32) E\r\n";
    for (const ElasticLayer& L : layers) o << GenNum(L.nu);
    o << " (33) PRBF\r\n";
  }
  // The TNLR record follows only when NDAMA is non-zero, matching the NDAMA written in record 3.
  if (ndama != 0) o << " 1000 (37) TNLR\r\n";
  return o.str();
}

// One tree per test process, so parallel runs (and other worktrees) never share a directory; it goes
// when the process ends.
const fs::path& ProcessTree() {
  // A function-local static, so the directory is named once with the process id and removed by its
  // destructor at exit; errors are ignored so removal never throws during shutdown.
  struct Tree {
    fs::path path = fs::temp_directory_path() / ("pave_slab_tests_" + std::to_string(::getpid()));
    ~Tree() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const Tree tree;
  return tree.path;
}

fs::path TestDir(const std::string& name) {
  fs::path dir = ProcessTree() / name;
  // Clearing a directory left by an earlier run of the same name keeps a stale report from being
  // read if the program writes none.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

RunResult RunText(const std::string& text, const std::string& name, const SlabVariant& v, const std::string& fileName,
                  const SlabExtensions& ext) {
  const fs::path dir = TestDir(name);
  {
    std::ofstream out(dir / fileName, std::ios::binary);
    out << text;
  }
  RunResult r;
  // Drops the extension: "REST.DAT" gives the base dir/REST, whose REST.TXT and REST.SLA are read
  // back.
  const std::string base = (dir / fileName.substr(0, fileName.size() - 4)).string();
  r.end = RunSlabProgram(base, v, r.host, ext);
  r.report = pave::testing::FileText(base + ".TXT");
  r.graph = pave::testing::FileText(base + ".SLA");
  return r;
}

SlabReportRun RunSlabText(const std::string& name, const std::string& data, const SlabVariant& variant) {
  RunResult run = RunText(data, name, variant, name + ".DAT");
  return {run.end, run.report, run.host.messages};
}

namespace {

// The lines after the last line holding `heading`, up to the first blank line (line ends dropped).
std::vector<std::string> LinesAfter(const std::string& report, const std::string& heading) {
  std::vector<std::string> lines;
  // rfind picks the last table with this heading, so in a report of several problems the last
  // problem's values are returned.
  const std::size_t at = report.rfind(heading);
  if (at == std::string::npos) return lines;
  std::istringstream in(report.substr(report.find('\n', at) + 1));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A blank or all-space line ends the table.
    if (line.find_first_not_of(' ') == std::string::npos) break;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::map<int, double> NodeTable(const std::string& report, const std::string& heading) {
  std::map<int, double> out;
  for (const std::string& line : LinesAfter(report, heading)) {
    std::istringstream ls(line);
    int n;
    // Several node and value pairs may share a line; a node seen twice keeps its last value.
    double v;
    while (ls >> n >> v) out[n] = v;
  }
  return out;
}

std::map<int, std::vector<double>> StressTable(const std::string& report) {
  std::map<int, std::vector<double>> out;
  for (const std::string& line : LinesAfter(report, "NODE LAYER STRESS X")) {
    std::istringstream ls(line);
    int n, L;
    std::vector<double> v(6);
    // The first row that does not parse ends the table; only layer 1 rows are kept, so a two-layer
    // report gives the upper layer's stresses.
    if (!(ls >> n >> L >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5])) break;
    if (L == 1) out[n] = v;
  }
  return out;
}

std::vector<std::pair<double, int>> MaxStresses(const std::string& report) {
  std::vector<std::pair<double, int>> out;
  const std::string key = "MAXIMUM STRESS (SMAX) IN LAYER";
  // Every occurrence in report order; the value is read after " IS" and the node number after the
  // following "NODE".
  for (std::size_t p = report.find(key); p != std::string::npos; p = report.find(key, p + 1)) {
    std::size_t is = report.find(" IS", p);
    std::size_t node = report.find("NODE", is);
    out.emplace_back(std::strtod(report.c_str() + is + 3, nullptr), std::atoi(report.c_str() + node + 4));
  }
  return out;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes past the inserted text, so a replacement containing `from` is not replaced
  // again and the loop ends.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

double NumberAfter(const std::string& text, const std::string& label) {
  // Last occurrence wins; std::stod throws if no number follows the label.
  const std::size_t at = text.rfind(label);
  if (at == std::string::npos) return NAN;
  return std::stod(text.substr(at + label.size()));
}

double JointShear(const std::string& report, int joint, int node) {
  const std::string heading = "FOR JOINT NO. " + std::to_string(joint) + " SHEAR (FAJ1) AND MOMENT (FAJ2) AT THE NODES ARE:";
  const std::size_t at = report.rfind(heading);
  if (at == std::string::npos) return NAN;
  // The rows run from the heading to the first blank line; each row is read as node, shear,
  // moment, and NAN is returned when the node is absent.
  std::istringstream rows(report.substr(at + heading.size(), report.find("\r\n\r\n", at) - at - heading.size()));
  int n = 0;
  double shear = 0, moment = 0;
  while (rows >> n >> shear >> moment)
    if (n == node) return shear;
  return NAN;
}

namespace {

// Integral over xi of xi^power J1(xi R) / (D xi^4 + reaction(xi)) by Simpson's rule up to where it
// has decayed.
double HankelTerm(double D, const std::function<double(double)>& reaction, double l, double R, int power) {
  // The integrand varies on the scale 1/l near the origin and oscillates with period 2 pi / R: Simpson
  // pieces with steps fine for both, up to where it has decayed. At xi = 0 it takes its limit, reached
  // from a step's millionth (a solid's reaction vanishes there with J1).
  auto f = [&](double xi) {
    return std::pow(xi, power) * BesselJ(1, xi * R) / (D * xi * xi * xi * xi + reaction(xi));
  };
  auto simpson = [&](double a, double b, double step) {
    // Simpson needs an even count of at least two intervals: (b - a) / step = 5 gives n = 4.
    const int n = 2 * std::max(1, static_cast<int>((b - a) / step / 2));
    const double h = (b - a) / n;
    double sum = f(a == 0 ? h * 1e-6 : a) + f(b);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * f(a + i * h);
    return sum * h / 3;
  };
  // Example: l = 30, R = 10 gives split 0.667 and top 40; the first piece's step is 1/30/100, so n
  // = 2000, the second's 0.0025, so n = 15732.
  const double split = 20 / l, top = std::max(split, 400 / R);
  return simpson(0, split, std::min(1 / l, 1 / R) / 100) + simpson(split, top, 1 / R / 40);
}

}  // namespace

void SquareLoadCentre(double D, const std::function<double(double)>& reaction, double l, double nu, double q,
                      double c, double& w0, double& m0) {
  // w(0) = q / (2 pi) * integral over theta of R I0(R), R(theta) = c / cos(theta) on the square;
  // laplacian w(0) = -q / (2 pi) * integral of R I2(R). Eight symmetric pieces of [0, pi/4].
  const int m = 24;
  const double pi = std::acos(-1.0);
  double sw = 0, sl = 0;
  // Simpson's rule over theta with 24 intervals, weights 1, 4, 2, ..., 4, 1.
  for (int i = 0; i <= m; ++i) {
    const double th = (pi / 4) * i / m;
    // The distance from the load's centre to its edge at angle theta, c being the centre-to-edge
    // distance.
    const double R = c / std::cos(th);
    const double wgt = (i == 0 || i == m) ? 1 : (i % 2 ? 4 : 2);
    sw += wgt * R * HankelTerm(D, reaction, l, R, 0);
    sl += wgt * R * HankelTerm(D, reaction, l, R, 2);
  }
  const double dth = (pi / 4) / m / 3;
  // The factor 8 covers the eight symmetric pieces; dth already holds Simpson's 1/3.
  w0 = q / (2 * pi) * 8 * sw * dth;
  const double lap = -q / (2 * pi) * 8 * sl * dth;
  // At the centre symmetry makes wxx = wyy = lap / 2, so Mx = -D (wxx + nu wyy) = -D (1 + nu) lap
  // / 2.
  m0 = -D * (1 + nu) / 2 * lap;
}

void SquareLoadCentre(double D, double k, double nu, double q, double c, double& w0, double& m0) {
  // A dense-liquid subgrade reacts with the constant k, and l is the radius of relative stiffness
  // (D / k)^(1/4): D = 16e6 and k = 100 give l = 20.
  SquareLoadCentre(D, [k](double) { return k; }, std::pow(D / k, 0.25), nu, q, c, w0, m0);
}

}  // namespace pave::slab::testing
