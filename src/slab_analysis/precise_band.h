// The band system assembled once more in double precision, beside the single-precision band in SK.
// In single precision the plate terms of a slab far stiffer than its foundation no longer add up to
// nothing for a rigid movement, and against them the small foundation terms are lost, and with them
// the balance of forces; against the double-precision band the single-precision solution is
// corrected, and where the single-precision factor cannot correct it, the band is solved itself.
//
// The band is held compactly until it is factorized: the first columns of every row, as far as the
// plate and joint terms reach (widened as the terms come), in double precision; beyond them, the
// terms of a solid or layered foundation, which couple the vertical displacements (every third
// equation) and are each one single-precision value added to nothing, as single-precision values. A
// term the compact form cannot hold so (beyond the double columns, but not between two vertical
// displacements, not of single precision, or not the first at its place) widens the double columns
// to it. The factorization fills the band between its terms, and so takes the whole band in double
// precision: only a load group whose solution needs the factor allocates it.
#pragma once

#include <cstddef>
#include <vector>

namespace pave::slab {

class PreciseBand {
 public:
  // Starts the assembly of a band of zeros in the layout of SK: position (r - 1) nb + (c - r) + 1
  // holds the entry of row r and column c.
  void Start(long neq, long nb);
  // Gives the band's memory back.
  void Release();
  // Adds v to the entry at a position of that layout (1-based), or sets it to v.
  void Add(long pos, double v);
  void Set(long pos, double v);
  // Adds v to the entry of row r (1-based) and column r + j.
  void AddEntry(long r, long j, double v);
  // The entry at a position.
  double Entry(long pos) const;
  // Whether the band started is one of neq rows of nb values.
  bool Holds(long neq, long nb) const { return neq_ == neq && nb_ == nb; }
  // The half band width of its layout.
  long Width() const { return nb_; }
  // Whether it holds any memory, and how much its values take.
  bool Allocated() const { return near_.capacity() != 0 || far_.capacity() != 0; }
  std::size_t Bytes() const { return near_.size() * sizeof(double) + far_.size() * sizeof(float); }
  // The columns of each row held in double precision.
  long DoubleColumns() const { return width_; }
  bool Factored() const { return factored_; }
  // y[1 .. neq] = A x, in double precision, with the band not yet factored.
  void Multiply(const double* x, double* y) const;
  // res[1 .. neq] = b - A x, the same way.
  void Residual(const double* x, const double* b, double* res) const;
  // Solves the kept system for f[1 .. neq] in place (the factor is formed at the first solution,
  // after which the band no longer holds the matrix). A zero or overflowing pivot is an
  // ArithmeticError.
  void Solve(float* f);
  // The same into x[1 .. neq] in double precision, b left as it is.
  void Solve(const double* b, std::vector<double>& x);

 private:
  // Row r (1-based) and column offset j = c - r of a position; a CapacityError beyond the band.
  void Place(long pos, long& r, long& j) const;
  // The single-precision value of the vertical displacements' entry (r, r + j), or null where the
  // compact form keeps none there.
  float* FarEntry(long r, long j);
  // The double columns widened to hold offset j, the far values below them moved in.
  void Widen(long j);
  void Factor();

  // Rows of width_ doubles, (r - 1) width_ + j + 1 holding the entry (r, r + j) for j < width_.
  std::vector<double> near_;
  // The vertical displacements' rows (r = 3 n + 1) of farColumns_ values, n farColumns_ + t - 1
  // holding the entry (r, r + 3 t) where 3 t is at least width_; allocated at the first such entry.
  std::vector<float> far_;
  long neq_ = 0, nb_ = 0, width_ = 0, farColumns_ = 0;
  bool factored_ = false;
};

}  // namespace pave::slab
