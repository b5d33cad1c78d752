// How far the solution of a load group can be trusted: whether its reactions balance its loads, and
// how far the deflection iteration of a cut band still is from its limit when it ends.
#pragma once

#include <string>
#include <vector>

#include "slab_analysis/band_assembly.h"
#include "slab_analysis/contact_cycles.h"
#include "slab_analysis/iteration_extrapolation.h"
#include "slab_analysis/precise_band.h"
#include "slab_analysis/resolution.h"

namespace pave::slab {

class SlabRun;
struct SlabState;

// The largest share of the reactive forces by which the reactions of a load group may miss its loads:
// what the examples explain as the error of single-precision arithmetic (up to 0.45 %, for full
// contact without weight on a solid foundation).
inline constexpr double kBalanceTolerance = 0.005;
// Half a unit of the last decimal of the deflection tables: a change below it cannot show.
inline constexpr double kUnseenDeflection = 0.000005;
// The share of the slabs' largest deflection below which a node out of contact may lie under the
// subgrade, where that is less than kUnseenDeflection (a stiff foundation's small deflections).
inline constexpr double kUnseenShareOfTheDeflection = 0.001;
// How near the subgrade a node at rest touches it: half of what the tables could show. A node that the
// balance puts there, as the mirror image of a node that holds the slab, is parted from it by the
// rounding of the solution alone; one pressed there from farther would bear by the slab's bending.
inline constexpr double kTouchingAtRest = 0.5 * kUnseenDeflection;
// Half a unit of the last decimal of the table of reactions (SUMP): a force below it cannot show.
inline constexpr double kShownForce = 0.05;
// A reaction at a node that counts as nil, in the problem's force unit: what the table of reactions in
// English units could not show. The table in kN shows a tenth of a kN, some 22 lb: a slab's bending may
// part a pull of that size from a node's neighbours by more than the deflection tables show, so in SI
// units the nil reaction stays the English one, converted.
double NilForce(const SlabState& s);

// The end of the deflection iteration, judged from the change of the check-node deflection between
// the passes that are compared: a change that shrinks by the ratio q per comparison leaves about
// change x q / (1 - q) still to come; q is the slowest contraction seen in the load group.
struct IterationWatch {
  bool started = false;
  float last = 0;      // the previous change
  float best = 0;      // the smallest change so far
  double ratio = -1;   // the largest ratio of two changes below 1 (-1 while none)
  int stale = 0;       // comparisons since the change last reached a new smallest value
  double shortBy = 0;  // when the iteration stopped short: what is still to come at the check node
  int gapSettles = 0;  // the times the dowels with a gap were put at their fixed point (gap_dowel_settle.h)
};

enum class IterationEnd { Continue, Converged, StoppedShort };

// The verdict on a comparison of the deflection iteration: `change` the change of the check-node
// deflection `w`, `small` whether the convergence test of the change accepts it, `del` the tolerance
// now and `del0` the tolerance as read, `pass` the iteration counter. A change the test does not
// accept only goes into the history. Sets watch.shortBy when the iteration cannot get any nearer.
IterationEnd JudgeIteration(IterationWatch& watch, float change, bool small, float w, double del, double del0,
                            int pass);

// Whether the changes of the check-node deflection at the comparisons of the iteration (oldest first,
// the change just made last; none of them the first change of the iteration or of a switch of
// precision) show it diverging, rather than a change that grew for a few comparisons on its way
// down: the last change beyond the limit of the deflection (FMAX); or a change that kept its sign and
// is the largest of all, at least kTrendKnown changes known before it: the iteration has not
// contracted since it started.
inline constexpr std::size_t kTrendKnown = 3;
bool Diverging(const std::vector<float>& changes, double fmax);

// Added to the messages about the iteration where the large build would not iterate.
inline constexpr const char* kLargeSolvesWhole = " BRUNTOLA WITH LARGE RAM SOLVES THIS PROBLEM WITHOUT ITERATION.";

// Passes after which an iteration still short of its tolerance is stopped and said to be short.
inline constexpr int kIterationBudget = 800;

// The checks of a run's solutions and what they found.
struct SolutionCheck {
  PreciseBand band;              // the system of a contact cycle in double precision, where needed
  int cycle = 0;                 // contact cycles of the problem so far
  int bandCycle = -1;            // the cycle the double band was assembled for
  BandTarget target;             // where the assembly steps of the cycle add their terms
  bool precise = false;          // single precision lost the balance: correct in double from now on
  std::vector<double> last;      // the solution of the last pass (equation order, 1-based)
  // What the foundation's terms of the right-hand side in F lost to single precision (equation
  // order, 1-based; empty where none): under a stiff foundation the gap forces are large beside the
  // reactions they leave, and a double-precision solution takes them whole.
  std::vector<double> rhsRounding;
  bool wholeRhs = false;         // the double-precision solutions take those terms whole from now on
  std::vector<double> solution;  // the same in double precision where the pass solved in double; else empty
  bool resolve = false;          // solved in double precision only, the joint forces and stresses
                                 // taken from that solution
  bool wholeBand = false;        // the cut band's iteration could not reach its limit: the system is
                                 // solved whole in double precision (with resolve) from now on
  PlateDiagonals plate;          // the plate's own stiffness at each node, for the resolution
  bool restartDivergence = false;  // the next comparison of the divergence test starts afresh
  Extrapolation extrapolation;   // of the deflection iteration of the load group
  bool extrapolated = false;     // the iteration of the load group has been carried on
  std::vector<double> compared;  // the solution at the last comparison of the iteration
  bool largeSolvesWhole = false; // the large build would solve this problem without iteration
  bool indefiniteFoundation = false;  // the flexibility over the nodes in contact of the cycle is not
                                      // positive definite
  std::vector<double> rhs;       // right-hand side of the solution under way
  IterationWatch iteration;      // the deflection iteration of the load group
  std::vector<float> changes;    // its check node's changes since it started or changed precision
  ContactWatch contact;          // the contact cycles of the period
  bool restedLoose = false;      // the load group's slabs held by nothing were put at rest
  std::vector<std::string> notes;  // warnings of the load group, for the report
};

// The half band width of the system the solutions solve: the band of SK (NB), or the whole system once
// the cut band's iteration could not reach its limit. A coupling beyond it enters the right-hand side
// with the solution of the pass before.
long SolvedBand(const SlabRun& r);

// Whether a load group is judged against its loads: it has loads (|FOSUM| at least 1). Curling alone
// is judged against its reactions, which balance among themselves.
bool JudgedAgainstLoads(const SlabState& s);
// The share of the loads (or, without loads, of the sum of the reactions' magnitudes) by which SUBSUM
// misses FOSUM; 0 when there is no force to speak of. SUBR holds forces.
double Imbalance(const SlabState& s);
// The double-precision solution the reactions are taken from: the pass's own once the right-hand
// side is taken whole, else none (the reactions of F).
const std::vector<double>& ReactionSolution(const SolutionCheck& c);
// Reactions and sums of the deflections in F (the contact step's own), and whether they balance.
bool BalanceHolds(SlabRun& r);

// Degree d of node n of the solution of the load group (equation order until the driver restores
// the node order, after which `nodeOrder`): in double precision where the joint forces and the
// stresses need it and the solution was solved so, else as F holds it.
double Displacement(const SlabRun& r, int n, int d, bool nodeOrder);

// Stops the run at a slab that nothing holds (see FirstFreeSlab), naming what holds it as far as it is held.
struct FreeSlab;
struct LooseSlab;
[[noreturn]] void FreeSlabStop(SlabRun& r, const FreeSlab& free);

// Solves the system for the right-hand side in F: single precision as long as it balances the loads
// (a cut band's iteration is judged once it has converged), double precision after.
void SolvePass(SlabRun& r);
// The cut band's iteration diverges (its change grows, or the check node passes FMAX): where the band
// leaves couplings of a solid or layered foundation out, the equations are solved whole in double
// precision from now on, and the load group's iteration starts again from nothing; the run goes on.
// So does a first pass that puts the check node beyond FMAX: it solved the band without the couplings
// beyond it, not the problem, and the whole solve's first pass is the load group's first again.
// False where the band holds every coupling, or is solved whole already: the divergence is the run's
// to stop.
bool SolveWholeWhereItDiverges(SlabRun& r);
// The contact step needs every coupling in the system it condenses: where the cut band leaves
// couplings out, the equations are solved whole in double precision from the next cycle on, for the
// reason `why`; false where the band holds every coupling, or is solved whole already.
bool SolveWholeFromTheNextCycle(SlabRun& r, const std::string& why);
// At the end of the deflection iteration: an iteration that stopped short or misses the balance in
// single precision goes on in double precision, and one that misses it in double precision goes on
// with the band solved whole. Returns false when it goes on.
bool IterationEnds(SlabRun& r);

// Where the iteration does not settle on the dowels of joints with a gap: the pass's solution is put
// at their fixed point (gap_dowel_settle.h), a few times at most in a load group, and the iteration
// goes on in double precision from it. Returns whether it did.
bool GoOnFromSettledGapDowels(SlabRun& r);
// The contact step of a load group found a node whose contact hangs on the rounding of single
// precision (it stays in contact and pulls by what the tables can show): the problem is solved in
// double precision from here on. Refined: the solution of the pass in F is corrected at once (direct
// solutions); PassesAgain: the cut band's iteration goes on in double precision (ITFLAG = 1);
// AlreadyDouble: nothing to do.
enum class Precision { AlreadyDouble, Refined, PassesAgain };
Precision ContactInDoublePrecision(SlabRun& r);
// At the end of a load group: a message and a note for the report for each doubt about its results.
void CheckLoadGroup(SlabRun& r);
// At the end of a load group, before its results: the run stops, naming why, where a slab is held by
// nothing (free_slabs.h), for its place and contact would be the rounding's and the first guess's.
void StopWhereASlabIsHeldByNothing(SlabRun& r);
// The same for the slab `loose` (none where its slab is 0).
void StopWhereASlabIsHeldByNothing(SlabRun& r, const LooseSlab& loose);
// The notes of the load group, after its sums in the report.
void WriteNotes(SlabRun& r);

}  // namespace pave::slab
