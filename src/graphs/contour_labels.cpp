#include "graphs/contour_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "common/number_format.h"
#include "graphs/contour_segment_index.h"

namespace pave::graphs {

namespace {

// Two blanks of the widest font a page's texts are set in, Courier New of 10 points.
constexpr float kTwoBlanks = 240;

float Length(const ContourSegment& s) { return std::hypot(s.to.x - s.from.x, s.to.y - s.from.y); }

// Where a line comes too near a number: the box of its text grown by a line's gap and half a pen.
PageBox NearBox(const PageBox& box) { return Widened(box, kLineGapSide + kHalfPen, kLineGapOver + kHalfPen); }

float DistanceToSegment(float x, float y, const ContourSegment& s) {
  const float dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const float length2 = dx * dx + dy * dy;
  const float t = length2 > 0 ? std::clamp(((x - s.from.x) * dx + (y - s.from.y) * dy) / length2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(s.from.x + t * dx - x, s.from.y + t * dy - y);
}

// The segments from a to b and from c to d cross (or touch).
bool Cross(WindowPos a, WindowPos b, WindowPos c, WindowPos d) {
  auto side = [](WindowPos p, WindowPos q, WindowPos r) {
    const float turn = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    return turn > 0 ? 1 : turn < 0 ? -1 : 0;
  };
  return side(a, b, c) * side(a, b, d) <= 0 && side(c, d, a) * side(c, d, b) <= 0;
}

// The box that holds every line.
PageBox Bounds(const std::vector<ContourSegment>& lines) {
  if (lines.empty()) return {};
  PageBox b{lines[0].from.x, lines[0].from.y, lines[0].from.x, lines[0].from.y};
  for (const ContourSegment& s : lines) {
    b.left = std::min({b.left, s.from.x, s.to.x}), b.right = std::max({b.right, s.from.x, s.to.x});
    b.top = std::min({b.top, s.from.y, s.to.y}), b.bottom = std::max({b.bottom, s.from.y, s.to.y});
  }
  return b;
}

bool Inside(const PageBox& box, const PageBox& within) {
  return box.left >= within.left && box.right <= within.right && box.top >= within.top && box.bottom <= within.bottom;
}

class Placer {
 public:
  // `lines`: the segments and the plan's lines.
  Placer(const DrawingSurface& surface, const std::vector<ContourSegment>& segments,
         const std::vector<ContourSegment>& lines, const ContourLevels& levels, const PageRoom& room)
      : surface_(surface), segments_(segments), levels_(levels), index_(lines), taken_(room),
        height_(static_cast<float>(surface.TextHeight())), plan_(Bounds(lines)) {}

  // Numbers at places clear of every other line: first on pieces long enough to hold a number of
  // their own (more than 300 twips), some way apart along the page; then, for a level still without
  // one, on any of its pieces.
  void PlaceClear() {
    for (const float least : {300.0f, 0.0f}) {
      for (const ContourSegment& s : segments_) {
        if (!Major(s.level) || Length(s) <= least) continue;
        if (least == 0 && Numbered(s.level)) continue;
        const std::string text = ContourLabelText(Level(s.level));
        const float width = static_cast<float>(surface_.TextWidth(text));
        for (const float t : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
          const float x = s.from.x + t * (s.to.x - s.from.x), y = s.from.y + t * (s.to.y - s.from.y);
          if (Crowded(s.level, x, y)) break;
          const PageBox box{x - width / 2, y - height_ / 2, x + width / 2, y + height_ / 2};
          if (!Free(box) || !ClearOfOtherLevels(box, s.level)) continue;
          Add(s.level, text, box);
          break;
        }
      }
    }
  }

  // A number for every solid level drawn that has none yet, where the fewest other lines come near.
  // The shortest lines go first: a small ring around a load has few places, a long line many.
  void PlaceCrowded() {
    for (const auto& [length, k] : UnnumberedByLength()) PlaceOnLeastCrowded(k, length);
  }

  // A level whose line has no place for a number at all (a ring closing around a load's mark, within
  // the room the mark keeps) is numbered beside its line, a short leader from the number to it.
  void PlaceBeside() {
    for (const auto& [length, k] : UnnumberedByLength()) PlaceWithLeader(k, length);
  }

  std::vector<ContourLabel> Labels() && { return std::move(labels_); }

 private:
  // The solid levels drawn and not yet numbered, shortest line first: (length of the line, level).
  std::vector<std::pair<float, int>> UnnumberedByLength() const {
    std::vector<std::pair<float, int>> unnumbered;
    for (int k = 1; k <= levels_.count; ++k) {
      if (!Major(k) || Numbered(k)) continue;
      float length = 0;
      for (const ContourSegment& s : segments_) length += s.level == k && !Hidden(s) ? Length(s) : 0;
      if (length > 0) unnumbered.emplace_back(length, k);
    }
    std::stable_sort(unnumbered.begin(), unnumbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return unnumbered;
  }

  // Points along a level's line some `step` twips apart (at most some 400 on a piece), each given to
  // `visit(x, y)`.
  template <typename Visit>
  void PointsAlong(int k, float step, Visit visit) const {
    for (const ContourSegment& s : segments_) {
      if (s.level != k || Hidden(s)) continue;
      const float wanted = std::ceil(Length(s) / step);   // not a number for a piece off the page
      const int points = wanted > 400 ? 400 : wanted >= 1 ? static_cast<int>(wanted) : 1;
      for (int m = 0; m < points; ++m) {
        const float t = (static_cast<float>(m) + 0.5f) / static_cast<float>(points);
        visit(s.from.x + t * (s.to.x - s.from.x), s.from.y + t * (s.to.y - s.from.y));
      }
    }
  }

  // The level's number where the fewest other lines come near: at points along its line some 40
  // twips apart (at most some 400 of them), the box centred on each or moved off it, up to nearly
  // half its width and height, its line still running through it. Of places that break as many
  // lines, the one whose middle lies farthest from the nearest solid line of another level; the
  // first of equals.
  void PlaceOnLeastCrowded(int k, float length) {
    const std::string text = ContourLabelText(Level(k));
    const float width = static_cast<float>(surface_.TextWidth(text));
    struct Best {
      Breaks breaks;
      float nearest;
      PageBox box;
    };
    std::optional<Best> best;
    std::vector<const ContourSegment*> nearby;
    PointsAlong(k, std::max(40.0f, length / 400), [&](float x, float y) {
      auto box_at = [&](float along, float across) {
        const float dx = along * width, dy = across * height_;
        return PageBox{x + dx - width / 2, y + dy - height_ / 2, x + dx + width / 2, y + dy + height_ / 2};
      };
      // The lines of other levels near any of the boxes about the point, asked of the index once:
      // the boxes moved farthest up and left and farthest down and right bound them all.
      static_assert(std::ranges::min(kShifts) == kShifts[3] && std::ranges::max(kShifts) == kShifts[4]);
      const PageBox first = box_at(kShifts[3], kShifts[3]), last = box_at(kShifts[4], kShifts[4]);
      const PageBox all = NearBox({first.left, first.top, last.right, last.bottom});
      nearby.clear();
      index_.Near(all, [&](const ContourSegment& s) {
        if (s.level != k && SpanInBox(s.from.x, s.from.y, s.to.x, s.to.y, all)) nearby.push_back(&s);
      });
      for (const float along : kShifts) {
        for (const float across : kShifts) {
          const PageBox box = box_at(along, across);
          const Breaks* limit = best ? &best->breaks : nullptr;
          const Breaks breaks =
              BreaksAmong(box, k, Shift(along) + Shift(across), limit, [&](const PageBox&, auto visit) {
                for (const ContourSegment* s : nearby)
                  if (visit(*s)) return;
              });
          if (best && breaks > best->breaks) continue;
          // As many broken: farther from the nearest solid line than the best so far, or no better.
          const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
          if (best && breaks == best->breaks && (best->nearest >= kFar || SolidWithin(cx, cy, k, best->nearest)))
            continue;
          if (!Free(box)) continue;
          best = Best{breaks, NearestSolid(cx, cy, k), box};
        }
      }
    });
    if (best) Add(k, text, best->box);
  }

  // The level's number off its line, in sixteen directions from points along it and at a few
  // lengths of leader: where the number breaks the fewest solid lines of other levels, then where its
  // leader crosses the fewest lines, then as the numbers on a line are chosen, then with the shortest
  // leader. The leader runs from the line to a line's gap short of the number and passes no text.
  void PlaceWithLeader(int k, float length) {
    const std::string text = ContourLabelText(Level(k));
    const float width = static_cast<float>(surface_.TextWidth(text));
    const float gap = kLineGapSide + kHalfPen;
    using LeaderCost = std::tuple<int, int, int, int, float>;
    std::optional<std::pair<LeaderCost, ContourLabel>> best;
    PointsAlong(k, std::max(40.0f, length / 24), [&](float x, float y) {
      for (int d = 0; d < 16; ++d) {
        const float angle = static_cast<float>(d) * 3.14159265f / 8;
        const float ux = std::cos(angle), uy = std::sin(angle);
        // From the box's middle to its edge along the direction.
        const float edge = std::min(std::fabs(ux) > 1e-3f ? width / 2 / std::fabs(ux) : 1e9f,
                                    std::fabs(uy) > 1e-3f ? height_ / 2 / std::fabs(uy) : 1e9f);
        for (const float leader : kLeaders) {
          const float cx = x + (leader + gap + edge) * ux, cy = y + (leader + gap + edge) * uy;
          const PageBox box{cx - width / 2, cy - height_ / 2, cx + width / 2, cy + height_ / 2};
          const WindowPos to{x + leader * ux, y + leader * uy};
          if (!Inside(box, plan_) || !Free(box) || !taken_.LineClearOfTexts(x, y, to.x, to.y)) continue;
          const auto [solid, plan, dotted, shift] = BreaksAt(box, k, 0);
          const LeaderCost cost{solid, Crossings(k, {x, y}, to), plan, dotted, leader};
          if (!best || cost < best->first) best = std::pair{cost, ContourLabel{k, text, box, true, {x, y}, to}};
        }
      }
    });
    if (best) Add(best->second);
  }

  // The shifts of a number off its point on the line, in parts of its width or height, and the
  // step of a shift's size.
  static constexpr float kShifts[] = {0, -0.25f, 0.25f, -0.45f, 0.45f};
  static int Shift(float part) { return part == 0 ? 0 : std::fabs(part) < 0.3f ? 1 : 2; }
  // The lengths of a leader tried, shortest first.
  static constexpr float kLeaders[] = {60, 120, 200, 300, 450};

  // The box keeps clear of what the page holds and of the numbers placed so far; a number beside
  // another text in a row keeps two blanks from it, or they read as one.
  bool Free(const PageBox& box) const {
    if (!taken_.Clear(box)) return false;
    return std::none_of(taken_.Texts().begin(), taken_.Texts().end(), [&](const PageBox& t) {
      const bool row = box.top < t.bottom && t.top < box.bottom;
      return row && box.left < t.right + kTwoBlanks && t.left < box.right + kTwoBlanks;
    });
  }

  // No line of another level comes near the box.
  bool ClearOfOtherLevels(const PageBox& box, int level) const {
    const PageBox near = NearBox(box);
    bool clear = true;
    index_.Near(near, [&](const ContourSegment& s) {
      if (clear && s.level != level && SpanInBox(s.from.x, s.from.y, s.to.x, s.to.y, near)) clear = false;
    });
    return clear;
  }

  // What a place breaks: the solid lines of other levels, the lines of the plan and the dotted lines
  // it breaks, and how far it is moved off its point on the line, the fewer the better in this order.
  using Breaks = std::tuple<int, int, int, int>;

  Breaks BreaksAt(const PageBox& box, int level, int shift) const {
    return BreaksAmong(box, level, shift, nullptr,
                       [&](const PageBox& near, auto visit) { index_.Any(near, visit); });
  }
  // The same among the lines `among(near, visit)` gives to `visit` (until it returns true), of those
  // that may come near. Where it breaks more than `limit` the count stops there: what is returned is
  // then more than `limit`, less than it all.
  template <typename Among>
  Breaks BreaksAmong(const PageBox& box, int level, int shift, const Breaks* limit, Among among) const {
    const PageBox near = NearBox(box);
    std::vector<int>& solid = solid_, &dotted = dotted_;
    solid.clear(), dotted.clear();
    int plan = 0;
    auto counted = [&] { return Breaks{static_cast<int>(solid.size()), plan, static_cast<int>(dotted.size()), shift}; };
    if (limit && counted() > *limit) return counted();
    among(near, [&](const ContourSegment& s) {
      if (s.level == level || !SpanInBox(s.from.x, s.from.y, s.to.x, s.to.y, near)) return false;
      if (s.level == 0) {
        ++plan;
      } else {
        std::vector<int>& broken = Major(s.level) ? solid : dotted;
        if (std::find(broken.begin(), broken.end(), s.level) == broken.end()) broken.push_back(s.level);
      }
      return limit && counted() > *limit;
    });
    return counted();
  }

  // How near the nearest solid line of another level than `level` comes to (x, y), up to kFar.
  static constexpr float kFar = 1000;
  bool Solid(const ContourSegment& s, int level) const { return s.level != level && s.level != 0 && Major(s.level); }
  float NearestSolid(float x, float y, int level) const {
    float nearest = kFar;
    index_.Near(PageBox{x - kFar, y - kFar, x + kFar, y + kFar}, [&](const ContourSegment& s) {
      if (Solid(s, level)) nearest = std::min(nearest, DistanceToSegment(x, y, s));
    });
    return nearest;
  }
  // A solid line of another level comes within `d` of (x, y).
  bool SolidWithin(float x, float y, int level, float d) const {
    // A twip more each way: a line whose nearest point lies on the box's edge is asked of too.
    return index_.Any(PageBox{x - d - 1, y - d - 1, x + d + 1, y + d + 1},
                      [&](const ContourSegment& s) { return Solid(s, level) && DistanceToSegment(x, y, s) <= d; });
  }

  // The lines of other levels and of the plan that the line from `a` to `b` crosses.
  int Crossings(int level, WindowPos a, WindowPos b) const {
    int n = 0;
    const PageBox span{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    index_.Near(span, [&](const ContourSegment& s) {
      if (s.level != level && Cross(a, b, s.from, s.to)) ++n;
    });
    return n;
  }

  // A piece of line under a filled mark (a load's or the largest value's) does not show.
  bool Hidden(const ContourSegment& s) const { return taken_.Hides(s.from.x, s.from.y, s.to.x, s.to.y); }
  bool Major(int level) const { return levels_.major[static_cast<std::size_t>(level)] == 1; }
  float Level(int level) const { return levels_.level[static_cast<std::size_t>(level)]; }
  bool Numbered(int level) const {
    return std::any_of(labels_.begin(), labels_.end(), [&](const ContourLabel& l) { return l.level == level; });
  }
  // A number of the level stands nearer than the spacing.
  bool Crowded(int level, float x, float y) const {
    return std::any_of(labels_.begin(), labels_.end(), [&](const ContourLabel& l) {
      const float cx = (l.box.left + l.box.right) / 2, cy = (l.box.top + l.box.bottom) / 2;
      return l.level == level && std::hypot(cx - x, cy - y) < kContourLabelSpacing;
    });
  }
  void Add(int level, const std::string& text, const PageBox& box) { Add(ContourLabel{level, text, box, false, {}, {}}); }
  void Add(const ContourLabel& label) {
    labels_.push_back(label);
    taken_.AddText(label.box);
  }

  const DrawingSurface& surface_;
  const std::vector<ContourSegment>& segments_;
  const ContourLevels& levels_;
  ContourSegmentIndex index_;
  PageRoom taken_;   // the page and the numbers placed so far
  float height_;
  PageBox plan_;     // the lines' bounds: a number off its line stays on the plan they cover
  std::vector<ContourLabel> labels_;
  mutable std::vector<int> solid_, dotted_;   // the levels a place breaks, kept to be used again
};

}  // namespace

std::string ContourLabelText(float level) { return Formatted(level, "#0.##"); }

std::vector<ContourLabel> PlaceContourLabels(const DrawingSurface& surface, const std::vector<ContourSegment>& segments,
                                             const ContourLevels& levels, const PageRoom& room,
                                             const std::vector<ContourSegment>& plan_lines) {
  std::vector<ContourSegment> lines = segments;
  lines.insert(lines.end(), plan_lines.begin(), plan_lines.end());
  Placer placer(surface, segments, lines, levels, room);
  placer.PlaceClear();
  placer.PlaceCrowded();
  placer.PlaceBeside();
  return std::move(placer).Labels();
}

}  // namespace pave::graphs
