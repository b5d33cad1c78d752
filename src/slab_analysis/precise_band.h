// The band system assembled once more in double precision, beside the single-precision band in SK.
// In single precision the plate terms of a slab far stiffer than its foundation no longer add up to
// nothing for a rigid movement, and against them the small foundation terms are lost, and with them
// the balance of forces; against the double-precision band the single-precision solution is
// corrected, and where the single-precision factor cannot correct it, the band is solved itself.
#pragma once

#include <vector>

namespace pave::slab {

class PreciseBand {
 public:
  // Starts the assembly of a band of zeros in the layout of SK: position (r - 1) nb + (c - r) + 1
  // holds the entry of row r and column c.
  void Start(long neq, long nb);
  // Gives the band's memory back.
  void Release();
  // The entry at a position of that layout (1-based); data()[pos] is the same.
  double& At(long pos);
  double* data() { return a_.data(); }
  // Whether the band started is one of neq rows of nb values.
  bool Holds(long neq, long nb) const { return neq_ == neq && nb_ == nb; }
  // Whether it holds any memory.
  bool Allocated() const { return a_.capacity() != 0; }
  bool Factored() const { return factored_; }
  // y[1 .. neq] = A x, in double precision, with the band not yet factored.
  void Multiply(const double* x, double* y) const;
  // res[1 .. neq] = b - A x, the same way.
  void Residual(const double* x, const float* b, double* res) const;
  // Solves the kept system for f[1 .. neq] in place (the factor is formed at the first solution,
  // after which the band no longer holds the matrix). A zero or overflowing pivot is an
  // ArithmeticError.
  void Solve(float* f);

 private:
  void Factor();

  std::vector<double> a_;  // the band, then its factor: pivots and the rows divided by them
  long neq_ = 0, nb_ = 0;
  bool factored_ = false;
};

}  // namespace pave::slab
