// A table of a product p(r), smooth in the distance r and 0 at r = 0, read by quadratic interpolation
// and refined by halving its intervals until it reads to a relative tolerance; built lazily, only
// where it is read.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace pave {

// The table reads p to within this fraction of (scale + |p|), where it has been refined.
inline constexpr double kRefinedTableTolerance = 1e-5;

// The table starts from 0 and the given distances and is halved pass by pass. In the first pass every
// interval is halved; in every later pass, each half of an interval halved in the pass before whose
// midpoint the table before that pass did not read to the tolerance. The table reads a distance q by
// the quadratic through three of its points: the two ends of the interval holding q (the interval
// ending at q when q is a point) and the next point beyond, or, in the last interval and beyond it, the
// point before. So is a midpoint read when its interval is judged.
//
// Value(q) gives what the finished table reads at q; it evaluates p only at the points that reading
// depends on (the intervals round q, their ancestors, and the points that judged them), each once, and
// keeps them for later readings. An interval is halved at most kMaxDepth times, and not where its
// midpoint in single precision would fall on one of its ends. A distance near one read before is
// read by the finished interval found for that one, where that interval holds it, without the search.
class RefinedTable {
 public:
  using Product = std::function<double(float)>;

  RefinedTable() = default;
  // start: the distances beside 0, increasing and positive (std::domain_error if not, or if fewer than
  // two); p: the product at a distance; scale: the tolerance's part that does not grow with p.
  RefinedTable(const std::vector<float>& start, Product p, double scale);

  // p at q > 0 as the finished table reads it, divided by q (std::domain_error for q <= 0, for an
  // empty table, or when p is not finite).
  float Value(float q) {
    const std::size_t bucket = BucketOf(q);
    if (bucket < buckets_.size() && buckets_[bucket] >= 0) {
      const Leaf& leaf = leaves_[static_cast<std::size_t>(buckets_[bucket])];
      if (q > leaf.from && q <= leaf.to) return Read(q, leaf.reading);
    }
    return Searched(q);
  }

  // The points at which p has been evaluated so far.
  std::size_t Evaluations() const { return evaluations_; }

  static constexpr int kMaxDepth = 40;

 private:
  // A point of the table: a starting distance (index s >= 0 as -(s + 1)) or the midpoint of a node.
  using PointRef = std::int32_t;

  // An interval of some pass; its two halves, once made, are the nodes child and child + 1.
  struct Node {
    PointRef l, r;
    float mid;
    std::int32_t parent, child = -1, root;
    std::int16_t depth;
    bool isLeft;
    std::int8_t split = -1, off = -1;  // -1 not yet known
    std::int32_t leaf = -1;            // of the finished table, once a distance in it has been read
  };

  // The three points through which the finished table reads the distances of an interval, and the
  // denominators of the quadratic's weights, which depend on the points alone.
  struct Reading {
    double r1, r2, r3;
    double v1, v2, v3;
    double d1, d2, d3;
  };

  // An interval of the finished table: its reading and the distances (from, to] it reads (to is
  // infinite for the last interval, which reads every distance beyond the table too).
  struct Leaf {
    Reading reading;
    float from, to;
  };

  struct Point {
    float at;
    float value = 0;  // p in single precision, as the table holds it
    double exact = 0;
    bool known = false;
  };

  float At(PointRef p) const { return p < 0 ? start_[static_cast<std::size_t>(-p - 1)].at : nodes_[static_cast<std::size_t>(p)].mid; }
  Point& PointOf(PointRef p);
  const Point& Evaluated(PointRef p);
  bool Split(std::int32_t n);
  bool Off(std::int32_t n);
  std::int32_t NodeFrom(std::int32_t n) const;  // the shallowest node starting where node n ends
  std::int32_t NodeUpTo(std::int32_t n) const;  // the shallowest node ending where node n starts
  PointRef After(std::int32_t n, int depth);    // the point after node n's end in the table of pass depth
  PointRef Before(std::int32_t n, int depth);   // the point before node n's start in that table
  Reading ReadingOf(std::int32_t n, int depth);  // the points that read node n in the table of pass depth
  // The quadratic through them at q.
  static double Quadratic(double q, const Reading& t) {
    const double w1 = (q - t.r3) * (q - t.r2) / t.d1;
    const double w2 = (q - t.r3) * (q - t.r1) / t.d2;
    const double w3 = (q - t.r2) * (q - t.r1) / t.d3;
    return w2 * t.v2 + w1 * t.v1 + w3 * t.v3;
  }
  // The reading at q divided by q, in single precision (std::domain_error where it is not finite).
  static float Read(float q, const Reading& t) {
    const float f = static_cast<float>(Quadratic(q, t) / q);
    if (!std::isfinite(f)) throw std::domain_error("refined table: arithmetic fault");
    return f;
  }
  float Searched(float q);  // Value, the finished interval searched for
  // The bucket of q, buckets_.size() where it has none (a distance of zero or less, or below the
  // first bucket, wraps beyond the last one).
  std::size_t BucketOf(float q) const {
    return std::min<std::size_t>((std::bit_cast<std::uint32_t>(q) >> (23 - kBucketBits)) - firstBucket_, buckets_.size());
  }

  std::vector<Point> start_;
  std::vector<Node> nodes_;
  std::vector<Point> mids_;  // the midpoint of node n, once evaluated
  std::vector<Leaf> leaves_;
  // The buckets of distances (the single-precision values of one exponent and one value of the first
  // kBucketBits bits of the fraction, from a sixteenth of the first distance to 16 times the last, at
  // most kMaxBuckets of them) and the leaf last found for a distance of each, or -1.
  static constexpr int kBucketBits = 9;
  static constexpr std::size_t kMaxBuckets = std::size_t{1} << 15;
  std::vector<std::int32_t> buckets_;
  std::uint32_t firstBucket_ = 0;
  Product p_;
  double scale_ = 0;
  std::size_t evaluations_ = 0;
};

}  // namespace pave
