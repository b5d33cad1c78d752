// The whole state of one problem of the layered analysis: the data of the layered data file, the
// wheel layout, the nonlinear, viscoelastic and damage data, the results and the run driver's own
// counters. Codes and counts are 16-bit integers, measures single precision, tables fixed-size and
// used from index 1 (element 0 present, never used). Names are those of the data file and report.
//
// The problem state is overwritten problem by problem; nothing is cleared between problems. It is
// made cleared once, by ProblemState::New: its own initialisers clear the small values and tables,
// and the large tables (Cleared1 .. Cleared4) live in a block of memory that comes cleared, so that
// a run touches only the pages of them it uses (most of their 370 KB are tables a problem does not).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "common/layered_limits.h"
#include "layered_analysis/fixed_table.h"

namespace pave::layered {

using i16 = std::int16_t;

// Bounds of the tables.
inline constexpr int kMaxLayers = 19;          // NL
inline constexpr int kMaxDepths = 19;          // NZ, damage depths
inline constexpr int kMaxPeriods = 12;         // NPY
inline constexpr int kMaxLoadGroups = 12;      // NLG
inline constexpr int kMaxPoints = 25;          // NR (single wheel) and NPT
inline constexpr int kMaxWheels = 10;          // wheel positions, halfway wheels included
inline constexpr int kMaxNonlinear = 12;       // NOLAY
inline constexpr int kMaxVisco = kMostViscoelasticLayerNumber;  // NVL, viscoelastic layer numbers (temperatures by layer)
inline constexpr int kMaxTimes = 15;           // NTYME, NDIR
inline constexpr int kMaxDamageAllowable = kMostDamageDepths;  // NLBT + NLTC (allowable repetitions)
inline constexpr int kMaxModulusWheels = 6;    // wheels at the modulus points
inline constexpr int kSolverElements = 5476;   // coefficient matrix of the equation solver (74 x 74)
inline constexpr int kMaxEquations = 74;
inline constexpr int kRespTElements = 25650;   // responses collected at the creep times
inline constexpr int kDcoefElements = 5103;    // Dirichlet-series coefficients
inline constexpr int kResponses = 9;           // responses per point

// Working state of one integration, shared by the response integration, the layer constants and the
// stresses at the modulus points; overwritten at every call.
struct IntegrationWork {
  Table1<float, kMaxLayers - 1> DN;    // depth of interface i / H
  Table1<i16, kMaxDepths> LAY;         // layer of each depth point
  float RM = 0;                        // m * H at the current Gauss point
  double CC[5] = {0, 0, 0, 0, 0};      // constants A, B, C, D of a layer (from 1)
  // 1 where the responses of radial point or wheel J at depth point I did not converge to DEL within
  // ICL cycles, and how many such pairs the last integration left.
  Table2<i16, kMaxPoints, kMaxDepths> OPEN;
  int openPairs = 0;
  // 1 where radial point or wheel J has no responses at all: the layer constants of the frictionless
  // interfaces have no result at some value of m H its integration met; how many such points.
  Table1<i16, kMaxPoints> LOST;
  int lostPoints = 0;
  // 1 where the stresses of a wheel at the modulus point of nonlinear layer i did not converge.
  Table1<i16, kMaxNonlinear> OPENNOL;
  int openModulusPoints = 0;
};

struct ProblemState {
  // A state with every value 0 but those given below, made by its own initialisers (the memory is
  // not cleared beforehand as well).
  static std::unique_ptr<ProblemState> New() { return std::unique_ptr<ProblemState>(new ProblemState); }
  static void* operator new(std::size_t size) {
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
  }
  static void operator delete(void* memory) { std::free(memory); }

  // Memory of the large tables below, cleared: room for every Cleared table of the state. Declared
  // first, so that it is made before them and freed after them.
  ClearedBlock cleared{ClearedBytes()};

  // --- Run level ---
  i16 NPROB = 0;

  // --- General values, records (2) to (5) ---
  std::string TITLE;
  i16 MATL = 0;     // 1 linear, 2 nonlinear, 3 viscoelastic, 4 viscoelastic and nonlinear
  i16 NDAMA = 0;    // 0 none, 1 summary, 2 detailed
  i16 NPY = 0;
  i16 NLG = 0;
  float DEL = 0;    // integration tolerance
  i16 NL = 0;
  i16 NZ = 0;       // NLBT + NLTC when NDAMA > 0
  i16 NZRead = 0;   // NZ as read in record (5), for the echo and the layer graph file
  i16 ICL = 0;      // limit of integration cycles
  i16 NSTD = 0;     // 1, 5 or 9
  i16 NUNIT = 0;    // 0 English, otherwise SI

  // --- Layers, records (6) to (11) ---
  Table1<float, kMaxLayers - 1> TH;        // thickness of layers 1..NL-1
  Table1<float, kMaxLayers> PR;            // Poisson's ratio
  Table1<float, kMaxDepths> ZC;            // depth points (damage depths when NDAMA > 0)
  i16 NBOND = 1;                           // 0: INT read; 1: all bonded
  Table1<i16, kMaxLayers - 1> INT;         // 1 bonded, 0 frictionless
  Table2<float, kMaxLayers, kMaxPeriods> EPY;  // modulus of layer in period, as read
  Table1<float, kMaxLayers> E;             // current modulus

  // --- Load groups, records (13) to (20) ---
  Table1<i16, kMaxLoadGroups> LOAD;        // 0 single, 1 dual, 2 tandem, 3 tridem
  Table1<float, kMaxLoadGroups> CR;
  Table1<float, kMaxLoadGroups> CP;
  Table1<i16, kMaxLoadGroups> NR;          // radial coordinates (LOAD 0) or wheels of the group
  Table1<i16, kMaxLoadGroups> NPT;         // response points (LOAD not 0)
  Table1<float, kMaxLoadGroups> XW;
  Table1<float, kMaxLoadGroups> YW;
  Cleared3<float, kMaxPoints, kMaxPoints, kMaxLoadGroups> RC{cleared};        // RC(J, IPT, LG)
  Cleared4<float, kMaxWheels, 2, kMaxPoints, kMaxLoadGroups> DCPT{cleared};   // DCPT(J, m, IPT, LG)
  Table1<float, kMaxPoints> XPT;           // points of the load group being read
  Table1<float, kMaxPoints> YPT;
  Table1<float, kMaxWheels> WX;            // wheel centres of the load group being read
  Table1<float, kMaxWheels> WY;

  // --- Nonlinear layers, records (25) to (33) ---
  i16 NOLAY = 0;
  i16 ITENOL = 0;
  Table1<i16, kMaxNonlinear> LAYNO;
  Table1<i16, kMaxNonlinear> NCLAY;
  Table1<float, kMaxNonlinear> ZCNOL;
  float RCNOL = 0, XPTNOL = 0, YPTNOL = 0, SLD = 0, DELNOL = 0;
  Table1<float, kMaxPeriods> RELAX;
  Table1<float, kMaxLayers> GAM;           // converted to stress per unit depth after the echo
  Table1<float, kMaxLayers> GAMRead;       // as read, for the layer graph file
  Table1<float, kMaxNonlinear> K0, K2, K3, K4;
  Table2<float, kMaxNonlinear, kMaxPeriods> K1, PHI, EMIN, EMAX, KA, KP;
  Table1<float, kMaxNonlinear> GEOS;
  Table1<float, kMaxLayers> ZTOP;
  Table1<float, kMaxNonlinear> XNOL, YNOL;
  Cleared3<float, kMaxModulusWheels, kMaxNonlinear, kMaxLoadGroups> RNOL{cleared};     // RNOL(k, i, g)
  Cleared4<float, kMaxModulusWheels, 2, kMaxLayers, kMaxLoadGroups> DCNOL{cleared};    // DCNOL(k, m, i, g)

  // --- Viscoelastic layers, records (36) to (44) ---
  float DUR = 0;
  i16 NVL = 0;
  Table1<i16, kMaxVisco> LNV;
  i16 NTYME = 0;
  Table1<float, kMaxTimes> TYME;
  Table1<float, kMaxVisco> BETA, TEMREF;
  Cleared3<float, kMaxVisco, kMaxTimes, kMaxPeriods> CREEP{cleared};  // CREEP(j, i, p)
  Table2<float, kMaxPeriods, kMaxVisco> TEMP;               // TEMP(p, layer number)
  i16 NDIR = 7;
  Table1<float, kMaxTimes> DELTA;
  Cleared1<double, kDcoefElements> DCOEF{cleared};

  // --- Damage analysis, records (46) to (51) ---
  i16 NLBT = 0, NLTC = 0;
  Table1<i16, kMaxDepths> LNBT, LNTC;
  Table2<float, kMaxPeriods, kMaxLoadGroups> TNLR;  // TNLR(p, g)
  Table2<float, 5, kMaxDepths> FT;                  // FT(1..5, k)
  float TNLRC = 0;
  Table1<float, kMaxDepths> DMSTR;    // critical strain at each damage depth
  Table1<float, kMaxDepths> EMOD;     // effective modulus at each bottom-tension depth
  Table1<i16, kMaxDepths> DMPT;       // response point picked in pass 1
  Table1<double, kMaxDamageAllowable> ALR;  // beyond single precision too (damage_arithmetic.h)
  Table1<float, kMaxDepths> DR;
  Table1<float, kMaxDepths> SUMDR;
  Table1<float, kMaxDepths> DMSTR1;   // critical strains of pass 1, for the halfway pass
  Table1<i16, kMaxDepths> DMOPEN;     // 1 where the critical strain comes from a point not converged
  Table1<i16, kMaxDepths> DMOPEN1;    // the same for pass 1

  // --- Results ---
  Cleared3<float, kMaxPoints, kMaxDepths, kResponses> RESP{cleared};   // RESP(J, I, K)
  // 1 where the next report table's point (radial point J of a single wheel, J = 1 for a response
  // point of several wheels) at depth I has responses that did not converge to DEL within ICL
  // cycles: set after each integration, cleared once the table is written.
  Table2<i16, kMaxPoints, kMaxDepths> OPEN;
  // 1 where that point at depth I has no responses (IntegrationWork::LOST), set and cleared alike.
  Table2<i16, kMaxPoints, kMaxDepths> LOST;
  int runLostTablePoints = 0;  // points of the run's tables with no responses (never cleared)
  // Points of the run's tables and modulus points whose responses did not converge (never cleared).
  int runOpenTablePoints = 0;
  int runOpenModulusPoints = 0;
  Cleared1<float, kRespTElements> RESPT{cleared};

  // --- Working state of the last integration (layer of each depth point and the normalised depths) ---
  IntegrationWork work;

  // --- Equation solver's coefficient matrix, shared by its callers ---
  Cleared1<float, kSolverElements> A{cleared};

  // --- Run driver ---
  i16 IPROB = 0, IP = 0, LG = 0, IPASS = 1, IPT = 0, IT = 0;
  i16 NOCONV = 0;
  i16 NSTOP = 0;

  // Saved wheel layout (restored at the start of every later period).
  Table1<i16, kMaxLoadGroups> savedNR;
  Cleared3<float, kMaxPoints, kMaxPoints, kMaxLoadGroups> savedRC{cleared};
  Cleared4<float, kMaxWheels, 2, kMaxPoints, kMaxLoadGroups> savedDCPT{cleared};

 private:
  ProblemState() = default;

  // The room the large tables take in `cleared`.
  static constexpr std::size_t ClearedBytes() {
    return 2 * decltype(RC)::kBytes + 2 * decltype(DCPT)::kBytes + decltype(RNOL)::kBytes + decltype(DCNOL)::kBytes +
           decltype(CREEP)::kBytes + decltype(DCOEF)::kBytes + decltype(RESP)::kBytes + decltype(RESPT)::kBytes +
           decltype(A)::kBytes;
  }
};

}  // namespace pave::layered
