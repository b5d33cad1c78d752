// Responses of the layered system under one circular loaded area (contact radius and pressure of the
// current load group) at every radial point and depth point: vertical displacement, four stresses
// and, when asked, four strains, each a Hankel-transform integral taken interval by interval with
// four-point Gauss quadrature until what remains of it is within DEL (CycleIntegration).
#pragma once

#include <memory>
#include <stdexcept>

#include "layered_analysis/bonded_constants.h"
#include "layered_analysis/constants_store.h"
#include "layered_analysis/cycle_integration.h"
#include "layered_analysis/frictionless_constants.h"
#include "layered_analysis/problem_state.h"
#include "layered_analysis/table_accuracy.h"

namespace pave::layered {

// The equation solver found no result for the frictionless layer constants.
class SingularSolve : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ResponseIntegrator {
 public:
  ResponseIntegrator();
  ~ResponseIntegrator();

  // Fills RESP(J, I, 1..NstdL) of load group s.LG for response point IptL (1 for a single wheel),
  // J = 1..NR(LG), I = 1..NZ, and the working state s.work, with the pairs whose responses did not
  // converge to DEL within ICL cycles in s.work.OPEN. The responses are held to what the report
  // table prints of them (TableAccuracy): under several wheels (LOAD not 0) what the wheels give
  // together at each depth. A radial point whose frictionless layer constants have no result at
  // some value of m H gets no responses (its RESP 0) and is 1 in s.work.LOST. Returns the number of
  // integration cycles. Throws NumericFault or SingularSolve.
  int LAYERS(ProblemState& s, int IptL, int NstdL);

 private:
  class Points;
  // The printed values the responses of the call are held to.
  TableAccuracy& HeldToTable(const ProblemState& s, int IptL, int NstdL);

  ConstantsStore store_;
  std::unique_ptr<Points> points_;
  LayerSystem m_;
  CycleIntegration cycles_;
  TableAccuracy accuracy_;
};

}  // namespace pave::layered
