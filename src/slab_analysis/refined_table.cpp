/*
 * Builds the refined table lazily. A query starts at the root interval that holds the distance and
 * descends through the halvings Split allows. Split asks Off whether the parent's midpoint was
 * misread, and Off reads that midpoint through ReadingOf, whose After and Before may split
 * neighbours in turn. Any of these calls can append nodes, so node references are read again after
 * them. Each point is evaluated once and kept; a finished interval becomes a Leaf when it is first
 * read, and its index is left in the query's bucket for Value's shortcut.
 */
#include "slab_analysis/refined_table.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace pave {

namespace {

// A value that is not finite once narrowed to single precision throws, so no such value enters the
// table.
float Single(double v) {
  const float f = static_cast<float>(v);
  if (!std::isfinite(f)) throw std::domain_error("refined table: arithmetic fault");
  return f;
}

// The bucket's number of a positive distance: its exponent and the first bits of its fraction.
std::uint32_t BucketNumber(float d, int bits) { return std::bit_cast<std::uint32_t>(d) >> (23 - bits); }

}  // namespace

// Index 0 of start_ is the distance 0, with p already known to be 0, so it is never evaluated.
// Root node j spans start_[j] to start_[j + 1], so a root's node index equals its root number;
// NodeFrom and NodeUpTo rely on that.
RefinedTable::RefinedTable(const std::vector<float>& start, Product p, double scale) : p_(std::move(p)), scale_(scale) {
  if (start.size() < 2) throw std::domain_error("refined table: fewer than three distances");
  start_.push_back(Point{0, 0, 0, true});
  for (float d : start) {
    // The negated test also refuses NaN, which compares false.
    if (!(d > start_.back().at) || !std::isfinite(d)) throw std::domain_error("refined table: distances not increasing");
    start_.push_back(Point{d});
  }
  const std::int32_t roots = static_cast<std::int32_t>(start_.size()) - 1;
  for (std::int32_t j = 0; j < roots; ++j) {
    const float l = start_[static_cast<std::size_t>(j)].at, r = start_[static_cast<std::size_t>(j) + 1].at;
    nodes_.push_back(Node{-(j + 1), -(j + 2), static_cast<float>((static_cast<double>(l) + r) / 2), -1, -1, j, 0, false});
  }
  mids_.resize(nodes_.size());
  // Example: distances 1 to 100 give buckets from 1/16 (biased exponent 123, fraction 0, bucket
  // 62976) to 1600 (exponent 137, first nine fraction bits 288, bucket 70432), which makes 7457
  // buckets, below the cap.
  firstBucket_ = BucketNumber(start_[1].at / 16, kBucketBits);
  const std::uint32_t lastBucket = BucketNumber(start_.back().at * 16, kBucketBits);
  buckets_.assign(std::min<std::size_t>(lastBucket - firstBucket_ + 1, kMaxBuckets), -1);
}

RefinedTable::Point& RefinedTable::PointOf(PointRef p) {
  return p < 0 ? start_[static_cast<std::size_t>(-p - 1)] : mids_[static_cast<std::size_t>(p)];
}

// The double result is kept for Off's comparison; the single-precision value is what readings use.
const RefinedTable::Point& RefinedTable::Evaluated(PointRef p) {
  Point& point = PointOf(p);
  if (!point.known) {
    point.at = At(p);
    point.exact = p_(point.at);
    point.value = Single(point.exact);
    point.known = true;
    ++evaluations_;
  }
  return point;
}

// Works on a copy because Off may append nodes and move nodes_; self is taken only after that
// call. A root always splits (the first pass), and a deeper node splits only where its parent was
// off. The halves are appended as a pair at child and child + 1, meeting at this node's midpoint,
// whose PointRef is n itself.
bool RefinedTable::Split(std::int32_t n) {
  const Node node = nodes_[static_cast<std::size_t>(n)];
  if (node.split >= 0) return node.split != 0;
  const bool open = node.parent < 0 || Off(node.parent);
  const bool split = open && node.depth < kMaxDepth && node.mid > At(node.l) && node.mid < At(node.r);
  Node& self = nodes_[static_cast<std::size_t>(n)];
  self.split = split ? 1 : 0;
  if (split) {
    self.child = static_cast<std::int32_t>(nodes_.size());
    const auto depth = static_cast<std::int16_t>(node.depth + 1);
    const float m = node.mid;
    const float lm = static_cast<float>((static_cast<double>(At(node.l)) + m) / 2);
    const float mr = static_cast<float>((static_cast<double>(m) + At(node.r)) / 2);
    nodes_.push_back(Node{node.l, n, lm, n, -1, node.root, depth, true});
    nodes_.push_back(Node{n, node.r, mr, n, -1, node.root, depth, false});
    mids_.resize(nodes_.size());
  }
  return split;
}

// The reading uses the table of pass node.depth, in which node n is still whole. With scale 1 and
// p = 2, a miss above 3E-05 marks the node off.
bool RefinedTable::Off(std::int32_t n) {
  if (nodes_[static_cast<std::size_t>(n)].off >= 0) return nodes_[static_cast<std::size_t>(n)].off != 0;
  const double exact = Evaluated(n).exact;
  const Node node = nodes_[static_cast<std::size_t>(n)];  // a copy: reading it may add nodes
  const double read = Quadratic(node.mid, ReadingOf(n, node.depth));
  const bool off = std::fabs(read - exact) > kRefinedTableTolerance * (scale_ + std::fabs(exact));
  nodes_[static_cast<std::size_t>(n)].off = off ? 1 : 0;
  return off;
}

// Climbs through right halves, which end where their parent ends, until it reaches a left half,
// whose sibling starts at its end. Among the roots it takes the next root, or -1 after the last.
std::int32_t RefinedTable::NodeFrom(std::int32_t n) const {
  const Node& node = nodes_[static_cast<std::size_t>(n)];
  if (node.parent < 0) return node.root + 2 < static_cast<std::int32_t>(start_.size()) ? node.root + 1 : -1;
  if (node.isLeft) return nodes_[static_cast<std::size_t>(node.parent)].child + 1;
  return NodeFrom(node.parent);
}

std::int32_t RefinedTable::NodeUpTo(std::int32_t n) const {
  const Node& node = nodes_[static_cast<std::size_t>(n)];
  if (node.parent < 0) return node.root > 0 ? node.root - 1 : -1;
  if (!node.isLeft) return nodes_[static_cast<std::size_t>(node.parent)].child;
  return NodeUpTo(node.parent);
}

// Descends the left halves of the node after n, down to the pass's depth or to an unsplit node,
// and returns that interval's right end. It needs n not to end at the last distance, which
// ReadingOf tests first.
RefinedTable::PointRef RefinedTable::After(std::int32_t n, int depth) {
  std::int32_t c = NodeFrom(n);
  while (nodes_[static_cast<std::size_t>(c)].depth < depth && Split(c)) c = nodes_[static_cast<std::size_t>(c)].child;
  return nodes_[static_cast<std::size_t>(c)].r;
}

RefinedTable::PointRef RefinedTable::Before(std::int32_t n, int depth) {
  std::int32_t c = NodeUpTo(n);
  while (nodes_[static_cast<std::size_t>(c)].depth < depth && Split(c)) c = nodes_[static_cast<std::size_t>(c)].child + 1;
  return nodes_[static_cast<std::size_t>(c)].l;
}

// The last interval has no point beyond it, so it takes the point before it instead; distances
// past the table are read by extrapolating the same quadratic.
RefinedTable::Reading RefinedTable::ReadingOf(std::int32_t n, int depth) {
  const PointRef l = nodes_[static_cast<std::size_t>(n)].l, r = nodes_[static_cast<std::size_t>(n)].r;
  const bool last = r == -static_cast<PointRef>(start_.size());
  const PointRef a = last ? Before(n, depth) : l;
  const PointRef b = last ? l : r;
  const PointRef c = last ? r : After(n, depth);
  const float va = Evaluated(a).value, vb = Evaluated(b).value, vc = Evaluated(c).value;
  const double r1 = At(a), r2 = At(b), r3 = At(c);
  return Reading{r1, r2, r3, va, vb, vc, (r1 - r3) * (r1 - r2), (r2 - r3) * (r2 - r1), (r3 - r2) * (r3 - r1)};
}

// The root is the interval ending at the first start distance not below q, so a distance equal to
// a point, or to a midpoint below, belongs to the interval ending there. Beyond the last distance
// the root is the last one.
float RefinedTable::Searched(float q) {
  if (!(q > 0)) throw std::domain_error("refined table: distance of zero");
  if (nodes_.empty()) throw std::domain_error("refined table: no table");
  const auto first = std::lower_bound(start_.begin() + 1, start_.end(), q, [](const Point& p, float v) { return p.at < v; });
  const bool beyond = first == start_.end();
  std::int32_t c = static_cast<std::int32_t>((beyond ? start_.end() - 1 : first) - start_.begin()) - 1;
  for (;;) {
    const Node& node = nodes_[static_cast<std::size_t>(c)];
    if (node.split == 0 || (node.split < 0 && !Split(c))) break;
    // Split may have appended nodes, so the node is fetched again before its child is read.
    const Node& split = nodes_[static_cast<std::size_t>(c)];
    c = split.child + (q > split.mid ? 1 : 0);  // beyond the last point, the last half
  }
  // Each finished interval gets its leaf once, read in the finished table: a depth beyond
  // kMaxDepth sets no limit on the descent.
  if (nodes_[static_cast<std::size_t>(c)].leaf < 0) {
    const Reading reading = ReadingOf(c, kMaxDepth + 1);
    const Node& node = nodes_[static_cast<std::size_t>(c)];
    const bool last = node.r == -static_cast<PointRef>(start_.size());
    const float to = last ? std::numeric_limits<float>::infinity() : At(node.r);
    nodes_[static_cast<std::size_t>(c)].leaf = static_cast<std::int32_t>(leaves_.size());
    leaves_.push_back(Leaf{reading, At(node.l), to});
  }
  const std::int32_t leaf = nodes_[static_cast<std::size_t>(c)].leaf;
  const std::size_t bucket = BucketOf(q);
  // The bucket keeps only the latest leaf found for it; Value checks that leaf's range before
  // reading through it.
  if (bucket < buckets_.size()) buckets_[bucket] = leaf;
  return Read(q, leaves_[static_cast<std::size_t>(leaf)].reading);
}

}  // namespace pave
