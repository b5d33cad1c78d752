#include "layered_analysis/constants_store.h"

#include <algorithm>
#include <cstring>

#include "layered_analysis/layered_responses.h"
#include "layered_analysis/point_integrands.h"

namespace pave::layered {

// Where each value of RM stands in the store: open addressing on the bits of RM, in a table at least
// twice as large as the places the store uses.
class ConstantsStore::Index {
 public:
  explicit Index(int places)
      : bits_(BitsFor(places)), key_(new float[Slots()]), place_(new int[Slots()]),
        taken_(new int[static_cast<std::size_t>(places)]) {
    std::fill_n(place_.get(), Slots(), -1);
  }
  // The place of RM; where it has none, `next` becomes its place.
  int Find(float RM, int next) {
    const unsigned last = static_cast<unsigned>(Slots()) - 1;
    unsigned k = Start(RM);
    for (; place_[k] >= 0; k = (k + 1) & last)
      if (key_[k] == RM) return place_[k];
    key_[k] = RM;
    place_[k] = next;
    taken_[count_++] = static_cast<int>(k);
    return next;
  }
  void Clear() {
    for (int k = 0; k < count_; ++k) place_[taken_[k]] = -1;
    count_ = 0;
  }

 private:
  static int BitsFor(int places) {
    int bits = 1;
    while ((1 << bits) < 2 * places) ++bits;
    return bits;
  }
  std::size_t Slots() const { return std::size_t{1} << bits_; }
  unsigned Start(float RM) const {
    std::uint32_t bits;
    std::memcpy(&bits, &RM, sizeof bits);
    return (bits * 2654435761u) >> (32 - bits_);
  }
  int bits_;
  std::unique_ptr<float[]> key_;
  std::unique_ptr<int[]> place_;
  std::unique_ptr<int[]> taken_;
  int count_ = 0;
};

namespace {

std::uint32_t Bit(int k) { return std::uint32_t{1} << k; }
static_assert(kMaxDepths < 32 && kMaxLayers < 32);

}  // namespace

ConstantsStore::ConstantsStore() : index_(std::make_unique<Index>(kFirst)) {}
ConstantsStore::~ConstantsStore() = default;

void ConstantsStore::Keep(const LayerSystem& m, int nz, const double* lam, const int* lay, const bool* surface) {
  bool same = count_ > 0 && m.SameAs(m_) && nz == nz_;
  for (int i = 1; i <= nz && same; ++i) same = lam[i] == lam_[i] && lay[i] == lay_[i] && surface[i] == surface_[i];
  if (same) return;
  Forget();
  m_ = m;
  nz_ = nz;
  held_ = 0;
  for (int i = 1; i <= nz; ++i) {
    lam_[i] = lam[i];
    lay_[i] = lay[i];
    surface_[i] = surface[i];
    int h = 0;
    while (h < held_ && heldLayer_[h] != lay[i]) ++h;
    if (h == held_) heldLayer_[held_++] = lay[i];
    heldOf_[i] = h;
  }
  // Default-initialised: nothing is cleared, and the system gives the pages as they are used.
  if (!meta_) meta_.reset(new Meta[kMost]);
  if (held_ > roomHeld_) CC_.reset(new std::array<double, 5>[static_cast<std::size_t>(kMost) * (roomHeld_ = held_)]);
  if (nz > roomDepths_) F_.reset(new IntegrandFactors[static_cast<std::size_t>(kMost) * (roomDepths_ = nz)]);
}

void ConstantsStore::Forget() {
  solved_ = false;
  count_ = 0;
  metAgain_ = 0;
  index_->Clear();
}

void ConstantsStore::Grow(int places) {
  capacity_ = places;
  // The index of the larger store, each RM at the place it has.
  index_ = std::make_unique<Index>(places);
  for (int place = 0; place < count_; ++place) index_->Find(meta_[place].RM, place);
}

bool ConstantsStore::Solve(float RM) {
  solved_ = false;
  if (m_.bonded) {
    bonded_.SOL(m_, RM);
  } else if (!frictionless_.NOFRIC(m_, RM)) {
    return false;
  }
  solved_ = true;
  solvedRM_ = RM;
  return true;
}

int ConstantsStore::Place(float RM) {
  if (count_ >= capacity_) {
    if (capacity_ < kMost && 4 * metAgain_ >= capacity_) {
      Grow(2 * capacity_);
    } else {
      Forget();
    }
  }
  const int place = index_->Find(RM, count_);
  if (place < count_) {
    Meta& meta = meta_[place];
    // Only a value met again from far back says that a larger store would keep more of them: one
    // met again within a few places (by the points of one Gauss point) is kept at any size.
    if (!meta.metAgain && count_ - place >= capacity_ / kFarBack) {
      meta.metAgain = true;
      ++metAgain_;
    }
    return place;
  }
  bool solved;
  try {
    solved = Solve(RM);
  } catch (...) {
    Forget();  // the place taken for RM holds nothing
    throw;
  }
  ++count_;
  meta_[place] = Meta{RM, 0, 0, !solved, false};
  return place;
}

const IntegrandFactors& ConstantsStore::Form(int place, int i) {
  Meta& meta = meta_[place];
  IntegrandFactors& f = F_[static_cast<std::size_t>(place) * nz_ + i - 1];
  const int h = heldOf_[i], L = lay_[i];
  std::array<double, 5>& CC = CC_[static_cast<std::size_t>(place) * held_ + h];
  if (!(meta.haveCC & Bit(h))) {
    // A kept RM may come back for a layer its first use did not need: the system is solved again.
    if ((!solved_ || solvedRM_ != meta.RM) && !Solve(meta.RM))
      throw SingularSolve("no result for the frictionless layer constants");
    if (m_.bonded) {
      bonded_.COEF(m_, L, CC.data());
    } else {
      frictionless_.Copy(L, CC.data());
    }
    meta.haveCC |= Bit(h);
  }
  // The thickness exponentials of the bonded solver serve where it stands at this RM.
  const bool exponentials = m_.bonded && solved_ && solvedRM_ == meta.RM;
  f = Integrands(m_, L, lam_[i], meta.RM, CC.data(), exponentials ? bonded_.ThicknessExponentials() : nullptr);
  if (surface_[i]) LessHalfSpace(f, m_.PR[1]);
  meta.haveF |= Bit(i);
  return f;
}

}  // namespace pave::layered
