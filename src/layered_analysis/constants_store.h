// The layer constants and the integrand factors of the depths of a call at each value of RM = m*H
// met, kept while the layers and the depths stay the same: the radial points inside the loaded area
// share the Gauss point's RM, and the wheels of a group, its response points and the groups of the
// same contact radius meet the same values of RM again and again, call after call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "layered_analysis/bonded_constants.h"
#include "layered_analysis/frictionless_constants.h"

namespace pave::layered {

class ConstantsStore {
 public:
  // The store takes up to kFirst values of RM at first. Full, it doubles, up to kMost, where a quarter
  // of its places or more were met again since it was last emptied, each from at least 1/kFarBack of
  // the store's places back (the problem comes back to the values it met, and a larger store keeps
  // more of them); else it starts again at its size. A problem that seldom meets a value again, or
  // meets it again only a few places on, uses, and so touches, no more room than that.
  static constexpr int kFirst = 256;
  static constexpr int kMost = 4096;
  static constexpr int kFarBack = 8;

  ConstantsStore();
  ~ConstantsStore();

  // Keeps what is stored where the layers m and the depths (normalised depth, layer and whether a
  // surface point, each from 1) are those it was filled for; empties it otherwise.
  void Keep(const LayerSystem& m, int nz, const double* lam, const int* lay, const bool* surface);
  // The place of RM: the layer constants solved (SOL or NOFRIC) where it is new. Throws
  // NumericFault. Frictionless constants without a result keep a place of their own, which holds
  // nothing (Solved is false): the RM is not solved again.
  int Place(float RM);
  float RM(int place) const { return meta_[place].RM; }
  bool Solved(int place) const { return !meta_[place].noResult; }
  // The factors of depth i at the place, formed from the constants of its layer when first asked
  // for. Valid until the next Place.
  const IntegrandFactors& Factors(int place, int i) {
    const IntegrandFactors& f = F_[static_cast<std::size_t>(place) * nz_ + i - 1];
    return (meta_[place].haveF & (std::uint32_t{1} << i)) != 0 ? f : Form(place, i);
  }

 private:
  struct Meta {
    float RM;
    std::uint32_t haveCC, haveF;  // bit h: the constants of held layer h; bit i: the factors of depth i
    bool noResult;                // the frictionless constants have no result at RM
    bool metAgain;                // asked for again from far back since it was stored
  };
  class Index;
  // Solves the layer constants at RM; false where the frictionless constants have no result.
  bool Solve(float RM);
  void Forget();
  // Takes `places` places, the places stored kept.
  void Grow(int places);
  const IntegrandFactors& Form(int place, int i);

  LayerSystem m_;
  int nz_ = 0, held_ = 0;
  double lam_[kMaxDepths + 1] = {};
  int lay_[kMaxDepths + 1] = {};
  bool surface_[kMaxDepths + 1] = {};
  // The layers that hold a depth, numbered 0..held_-1, and each depth's number.
  int heldLayer_[kMaxDepths] = {};
  int heldOf_[kMaxDepths + 1] = {};

  // Room for kMost places, taken from the system only as the places are used (nothing is cleared),
  // of which capacity_ are used; metAgain_ of the count_ places stored were asked for again.
  int capacity_ = kFirst, count_ = 0, metAgain_ = 0, roomHeld_ = 0, roomDepths_ = 0;
  std::unique_ptr<Meta[]> meta_;
  std::unique_ptr<std::array<double, 5>[]> CC_;  // held_ a place, A..D from index 1
  std::unique_ptr<IntegrandFactors[]> F_;        // nz_ a place
  std::unique_ptr<Index> index_;
  BondedConstants bonded_;
  FrictionlessConstants frictionless_;
  // The RM the solvers' constants stand at.
  bool solved_ = false;
  float solvedRM_ = 0;
};

}  // namespace pave::layered
