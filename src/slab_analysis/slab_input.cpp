// Slab and load input: records (5) to (21) of a problem, with their checks, unit conversions,
// report echo and graph lines.
#include "slab_analysis/slab_input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "common/element_shape.h"
#include "common/joint_coordinates.h"
#include "common/list_checks.h"
#include "common/number_format.h"
#include "common/slab_codes.h"
#include "common/text_compare.h"
#include "slab_analysis/report_helpers.h"

namespace pave::slab {

namespace {

// Every refusal in this file ends here. The message goes to the host, ISTOP is set to 1, and
// EndPath is thrown, so nothing after a Stop call runs. That is why later code can rely on any
// value that an earlier Stop would have refused.
[[noreturn]] void Stop(SlabRun& r, const std::string& message) {
  r.host.Message(message);
  r.s.ISTOP = 1;
  throw EndPath{};
}

}  // namespace

namespace {

// "<item> IS v <unit> <verdict>, SO COMPUTATION STOPS."
std::string Verdict(const std::string& item, double value, const std::string& verdict, const std::string& unit) {
  // A value held in single precision is shown with the digits it has there.
  const bool single = std::fabs(value) <= std::numeric_limits<float>::max() &&
                      static_cast<double>(static_cast<float>(value)) == value;
  // The fabs test keeps a double beyond float range from being narrowed to float, which is
  // undefined. Take a value read as 0.1f and widened: it narrows back to itself, so it is shown
  // with float digits rather than the long double expansion of that float.
  const std::string shown = single ? BareStr(static_cast<float>(value)) : BareStr(value);
  return item + " IS " + shown + (unit.empty() ? "" : " " + unit) + " " + verdict + ", SO COMPUTATION STOPS.";
}

}  // namespace

// Builds a message of the form item IS value WHICH SHOULD rule, then the unit if one is given,
// then SO COMPUTATION STOPS. An empty unit adds no extra space.
std::string ValueMessage(const std::string& item, double value, const std::string& rule, const std::string& unit) {
  return Verdict(item, value, "WHICH SHOULD " + rule, unit);
}

// Uses the same message form as ValueMessage, but the verdict text comes from BeyondSingleVerdict
// instead of a rule.
void StopBeyondSingle(SlabRun& r, const std::string& item, double value, const std::string& unit) {
  Stop(r, Verdict(item, value, BeyondSingleVerdict(), unit));
}

// LineOf looks up the input line of a field by its address. A result of 0 or less means no line is
// known, and the item is then returned without a place.
std::string PlacedItem(SlabRun& r, const std::string& item, const void* value) {
  const int line = r.In().LineOf(value);
  return line > 0 ? item + " (LINE " + std::to_string(line) + ")" : item;
}

void StopWithValue(SlabRun& r, const std::string& item, double value, const std::string& rule, const std::string& unit) {
  Stop(r, ValueMessage(item, value, rule, unit));
}

// The stored int16 holds only the whole part. When FractionOf returns a value, that typed number
// is what gets reported, so the user sees what they wrote and not the truncated value.
void CheckWhole(SlabRun& r, const std::string& item, const std::int16_t& value) {
  if (const std::optional<double> typed = r.In().FractionOf(value))
    StopWithValue(r, PlacedItem(r, item, &value), *typed, "BE A WHOLE NUMBER", "");
}

std::string ArrangementLines(SlabRun& r) {
  // Names the input lines of record (5), taken from the NX fields of the first and last slab. It
  // gives one line when all slabs share a line and a range otherwise.
  const int first = r.In().LineOf(&r.s.NX(1)), last = r.In().LineOf(&r.s.NX(Count(r.s.NSLAB)));
  return first == last ? "(LINE " + std::to_string(first) + ")"
                       : "(LINES " + std::to_string(first) + " TO " + std::to_string(last) + ")";
}

void CheckNode(SlabRun& r, double node, const std::string& record, int line) {
  const int nnode = Count(r.s.NNODE);
  if (!(node >= 0.5 && node < nnode + 0.5)) {
    const std::string shown = std::fabs(node) < 32767.5 ? Str(static_cast<int>(std::lround(node))) : Str(node);
    Stop(r, "NODE" + shown + " OF RECORD " + record + " (LINE " + std::to_string(line > 0 ? line : r.In().LastLine()) +
                ") IS OUTSIDE THE NODES 1 TO" + Str(nnode) + " OF THE SLABS OF RECORD (5) " + ArrangementLines(r) +
                ", SO COMPUTATION STOPS.");
  }
}

// Copies the n listed nodes into doubles for FirstRepeat. The Repeat it returns holds two list
// positions: both appear in the message, and the second one supplies the value and line that are
// named.
void CheckNodesOnce(SlabRun& r, int n, const std::function<const std::int16_t&(int)>& node,
                    const std::string& record) {
  std::vector<double> nodes;
  for (int i = 1; i <= n; ++i) nodes.push_back(node(i));
  const std::optional<Repeat> twice = FirstRepeat(nodes);
  if (!twice) return;
  const std::int16_t& named = node(twice->second);
  Stop(r, "NODE" + Str(named) + " OF RECORD " + record + " (LINE " + std::to_string(r.In().LineOf(&named)) +
              ") STANDS TWICE IN ITS LIST, AS NO." + Str(twice->first) + " AND NO." + Str(twice->second) +
              ": A NODE NAMED TWICE LEAVES ANOTHER OUT, SO COMPUTATION STOPS.");
}

void CheckListedNode(SlabRun& r, const std::int16_t& node, const std::string& record) {
  CheckWhole(r, "A NODE OF RECORD " + record, node);
  CheckNode(r, node, record, r.In().LineOf(&node));
}

// Reads count pairs of node and value into NLIST and a local buffer. No target value is written
// until every node has passed its whole-number, range, value and duplicate checks, so a refused
// record leaves the targets untouched.
void ReadNodeValues(SlabRun& r, int n, int number, const std::string& record, const std::function<float&(int)>& value,
                    const std::function<std::string(int)>& item, const ValueRange* range) {
  SlabState& s = r.s;
  r.BeginRecord(number);
  // Clamping to 0 stops a negative n from turning into a huge size_t length.
  std::vector<float> read(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 1; i <= n; ++i) {
    r.ReadInt16(s.NLIST(i));
    r.ReadSingle(read[static_cast<std::size_t>(i - 1)]);
  }
  r.EndRecord(number);
  for (int i = 1; i <= n; ++i) {
    CheckListedNode(r, s.NLIST(i), record);
    // The item text is built from the node number only when a range is given. Record (21) passes
    // no range, so its item function is never called.
    if (range) CheckRange(r, item(s.NLIST(i)), read[static_cast<std::size_t>(i - 1)], *range);
  }
  CheckNodesOnce(r, n, [&s](int i) -> const std::int16_t& { return s.NLIST(i); }, record);
  for (int i = 1; i <= n; ++i) {
    float& to = value(s.NLIST(i));
    to = read[static_cast<std::size_t>(i - 1)];
    // LineOf works by address. KeepMoved is given each value's buffer slot and its destination, so
    // later line lookups are made through the stored field.
    r.In().KeepMoved(&read[static_cast<std::size_t>(i - 1)], &to);
  }
}

namespace {

std::string LimitTail(int limit) {
  return " WHICH IS GREATER THAN THE LIMIT OF" + Str(limit) + ", SO COMPUTATION STOPS.";
}

// Echoes one report line: a fixed label followed by a number.
void Label(SlabRun& r, const char* label, double v) { r.Rep().Text(label).Num(v).End(); }
// The echo of a yes-or-no code: a code but 0 and 1 as typed, and that it is taken as 1 (yes).
void YesLabel(SlabRun& r, const char* label, double v) {
  // With v = 2 the line shows the 2 followed by (TAKEN AS 1). A 0 or a 1 is echoed bare.
  LineWriter& w = r.Rep().Text(label).Num(v);
  if (v != 0 && v != 1) w.Text("(TAKEN AS 1)");
  w.End();
}

// Reads a node list of count n into NLIST (or the given array), checking every node.
template <class A>
void ReadNodeList(SlabRun& r, A& list, int n, int number, const std::string& record) {
  // A is any callable that maps a 1-based position to an int16 reference, such as the NLIST, NP,
  // NODSX or NODSY arrays. All values are read first, then each node is checked, then duplicates
  // are refused.
  r.BeginRecord(number);
  for (int i = 1; i <= n; ++i) r.ReadInt16(list(i));
  r.EndRecord(number);
  for (int i = 1; i <= n; ++i) CheckListedNode(r, list(i), record);
  CheckNodesOnce(r, n, [&list](int i) -> const std::int16_t& { return list(i); }, record);
}

// Starts with a blank line, then the heading, then the values. start is the heading's width: NODES
// NOT IN CONTACT ARE: is 26 characters, so the first value follows it. The list wraps by width at
// column 78.
template <class A>
void WriteWrapped(SlabRun& r, const char* heading, A& list, int n, int start) {
  r.Rep().End();
  r.Rep().Text(heading);
  ListWriter wl(r.Rep(), start, 78, ListWriter::Rule::Width);
  for (int i = 1; i <= n; ++i) wl.Add(list(i));
  r.Rep().End();
}

// kind selects the column of NN and FF: 1 for vertical forces, 2 for moments about X, 3 for
// moments about Y. It also indexes the record and count names, so it must be 1 to 3.
void ReadNodalLoads(SlabRun& r, int kind, int count) {
  SlabState& s = r.s;
  static const char* idents[] = {"", "(16) NN FF", "(16) NNX FMX", "(16) NNY FMY"};
  static const char* counts[] = {"", "NCNF", "NNMX", "NNMY"};
  // Registers the count of record (16) pairs against the input line of the matching NCNF, NCMX or
  // NCMY field.
  r.In().Counts().List(16, counts[kind], count, r.In().LineOf(kind == 1 ? &s.NCNF : kind == 2 ? &s.NCMX : &s.NCMY), 2);
  r.BeginRecord(16);
  for (int i = 1; i <= count; ++i) {
    r.ReadInt16(s.NN(i, kind));
    r.ReadSingle(s.FF(i, kind));
  }
  r.EndRecord(16);
  // Any force and any moment, up or down by its sign.
  for (int i = 1; i <= count; ++i) CheckListedNode(r, s.NN(i, kind), idents[kind]);
  LineWriter& w = r.Rep();
  w.End();
  // The force heading is not closed, so the first pairs share its line. The moment headings end
  // their line.
  if (kind == 1) {
    w.Text("NODAL NUMBER AND ASSIGNED VERTICAL FORCES ARE:");
  } else {
    w.Text(kind == 2 ? "NODAL NUMBER AND ASSIGNED MOMENTS ABOUT X AXIS ARE:"
                     : "NODAL NUMBER AND ASSIGNED MOMENTS ABOUT Y AXIS ARE:")
        .End();
  }
  for (int i = 1; i <= count; ++i) {
    w.Text(LnUp(s.NN(i, kind), 4, "##0")).Text(LnUp(s.FF(i, kind), 11, "0.000E+00"));
    // Forces break after pairs 2, 7, 12 and so on: two pairs follow the heading, then five per
    // line. Moments break every five. With 9 forces the breaks fall after pairs 2 and 7. No break
    // is made after the last pair, which the End below closes.
    bool brk = kind == 1 ? ((i == 2 || (i > 2 && (i - 2) % 5 == 0)) && i != count) : (i % 5 == 0 && i != count);
    if (brk) w.End();
  }
  w.End();
  // The graph file gets one line holding every node and load pair of this kind.
  for (int i = 1; i <= count; ++i) r.Gra().Num(s.NN(i, kind)).Num(s.FF(i, kind));
  r.Gra().End();
}

// Refuses an element of slab k whose width over its height lies outside 0.2 to 5, naming the slab,
// the line of its coordinates and the ratio.
void CheckElementShapes(SlabRun& r, int k) {
  SlabState& s = r.s;
  // Element i spans grid lines i and i+1 of the slab, so i runs from NXX+1 to NXX+NX-1. With NX =
  // 5 and NXX = 0, that is elements 1 to 4.
  for (int i = s.NXX(k) + 1; i < s.NXX(k) + s.NX(k); ++i) {
    for (int j = s.NYY(k) + 1; j < s.NYY(k) + s.NY(k); ++j) {
      // The ratio is worked out before the shape test, only so that a refused element can show it.
      const float ratio = static_cast<float>(Div(s.X(i + 1) - s.X(i), s.Y(j + 1) - s.Y(j)));
      if (ElementShapeTaken(s.X(i), s.X(i + 1), s.Y(j), s.Y(j + 1))) continue;
      // The lines named are those of the far x and y coordinates of the first refused element.
      const int xLine = r.In().LineOf(&s.X(i + 1)), yLine = r.In().LineOf(&s.Y(j + 1));
      const std::string lines = xLine == yLine ? "(LINE " + std::to_string(xLine) + ")"
                                               : "(LINES " + std::to_string(xLine) + " AND " + std::to_string(yLine) + ")";
      Stop(r, "Some elements of slab" + Str(k) + " " + lines + " are too oblong with an aspect ratio of " + BareStr(ratio) +
                  " (it should be from 0.2 to 5) so the computation is terminated.  Please change the grid size.");
    }
  }
}

// Stops on a joint whose two sides have different coordinates along it: the joint pairs their nodes
// one for one. A joint not named by two sides is left to the numbering, which stops on it.
void CheckJointCoordinates(SlabRun& r, int nslab, int njoint) {
  // For each joint J, every slab side whose JONO equals J is counted. Only the first two sides
  // found are kept for comparison.
  SlabState& s = r.s;
  for (int J = 1; J <= njoint; ++J) {
    JointSide sides[2];
    int lines[2] = {};
    int named = 0;
    for (int k = 1; k <= nslab; ++k)
      for (int K = 1; K <= 4; ++K) {
        if (s.JONO(K, k) != J) continue;
        if (named < 2) {
          // AxisAlong gives the axis that side K runs along. The side's coordinates are then that
          // slab's run of X or Y values, starting at its offset.
          const char axis = AxisAlong(K);
          const float* first = axis == 'y' ? s.Y.data() + s.NYY(k) + 1 : s.X.data() + s.NXX(k) + 1;
          sides[named] = {k, axis, {first, static_cast<std::size_t>(axis == 'y' ? s.NY(k) : s.NX(k))}};
          lines[named] = r.In().LineOf(first);
        }
        ++named;
      }
    // A joint named by one side, or by three or more, is skipped here.
    if (named != 2) continue;
    const std::optional<std::string> difference = JointCoordinatesDiffer(sides[0], sides[1]);
    if (!difference) continue;
    std::string told = *difference;
    // The difference text is upper-cased to match the other stop messages.
    for (char& c : told) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto slab = [&](int i) { return "SLAB" + Str(sides[i].slab) + " (LINE " + std::to_string(lines[i]) + ")"; };
    Stop(r, "JOINT NO." + Str(J) + " JOINS " + slab(0) + " AND " + slab(1) + ", WHOSE COORDINATES ALONG IT DIFFER: " +
                told + ", SO COMPUTATION STOPS.");
  }
}

}  // namespace

void SlaInp(SlabRun& r) {
  SlabState& s = r.s;
  LineWriter& w = r.Rep();
  LineWriter& g = r.Gra();

  // 1. Slab and joint counts.
  g.Num(s.NSLAB).Num(s.NJOINT).End();
  // The counts are echoed, and sent to the graph file, before they are checked. A refused NSLAB or
  // NJOINT therefore still appears in both outputs.
  w.Text("TOTAL NUMBER OF SLABS (NSLAB)           =               ").Num(s.NSLAB).End();
  w.Text("TOTAL NUMBER OF JOINTS (NJOINT)         =               ").Num(s.NJOINT).End();
  // NSLAB and NJOINT are held as doubles, so a whole number is tested with floor. NaN fails the
  // floor test and is refused.
  if (s.NSLAB < 1 || s.NSLAB != std::floor(s.NSLAB))
    RefuseValue(r, "THE TOTAL NUMBER OF SLABS (NSLAB)", s.NSLAB, "BE A WHOLE NUMBER OF AT LEAST 1");
  if (s.NSLAB > kMaxSlabs) Stop(r, PlacedItem(r, "THE TOTAL NUMBER OF SLABS (NSLAB)", &s.NSLAB) + " IS" + Str(s.NSLAB) + LimitTail(kMaxSlabs));
  if (s.NJOINT < 0 || s.NJOINT != std::floor(s.NJOINT))
    RefuseValue(r, "THE TOTAL NUMBER OF JOINTS (NJOINT)", s.NJOINT, "BE A WHOLE NUMBER OF AT LEAST 0");
  if (s.NJOINT > kMaxJoints) Stop(r, PlacedItem(r, "THE TOTAL NUMBER OF JOINTS (NJOINT)", &s.NJOINT) + " IS" + Str(s.NJOINT) + LimitTail(kMaxJoints));
  const int nslab = Count(s.NSLAB);
  const int njoint = Count(s.NJOINT);

  // 2. Record (5).
  r.RepeatCount(5, "NSLAB", s.NSLAB);
  // Record (5) gives each slab's node counts and the joint number on each of its four sides, in
  // the order left, right, bottom, top that the table below uses. Every field is read before any
  // check, so the graph line is complete even for a refused slab.
  for (int k = 1; k <= nslab; ++k) {
    r.BeginRecord(5);
    r.ReadInt16(s.NX(k));
    r.ReadInt16(s.NY(k));
    g.Num(s.NX(k)).Num(s.NY(k));
    for (int K = 1; K <= 4; ++K) {
      r.ReadInt16(s.JONO(K, k));
      g.Num(s.JONO(K, k));
    }
    r.EndRecord(5);
    g.End();
    CheckWhole(r, "THE NUMBER OF NODES IN X DIRECTION (NX) OF SLAB" + Str(k), s.NX(k));
    CheckWhole(r, "THE NUMBER OF NODES IN Y DIRECTION (NY) OF SLAB" + Str(k), s.NY(k));
    for (int K = 1; K <= 4; ++K) CheckWhole(r, "JOINT NO." + Str(K) + " OF SLAB" + Str(k), s.JONO(K, k));
  }
  // 3. Offsets.
  s.NXX(1) = 0;
  s.NYY(1) = 0;
  // NXX(k) and NYY(k) count the grid lines of all earlier slabs. With NX = 5, 4, 6 they are 0, 5
  // and 9, so slab 3's x coordinates sit at X(10) to X(15). Records (9) and (15) and the shape and
  // joint checks all index through these offsets.
  for (int k = 2; k <= nslab; ++k) {
    s.NXX(k) = static_cast<std::int16_t>(s.NXX(k - 1) + s.NX(k - 1));
    s.NYY(k) = static_cast<std::int16_t>(s.NYY(k - 1) + s.NY(k - 1));
  }
  // 4. Coordinate limits, summed in full width (the 16-bit offsets may have wrapped).
  long xt = 0, yt = 0;
  for (int k = 1; k <= nslab; ++k) {
    xt += s.NX(k);
    yt += s.NY(k);
  }
  if (xt > kMaxCoords)
    Stop(r, PlacedItem(r, "THE TOTAL NUMBER OF X COORDINATES", &s.NX(nslab)) + " IS " + Str(xt) +
                " WHICH IS GREATER THAN THE MAXIMUM OF 60, SO COMPUTATION STOPS.");
  if (yt > kMaxCoords)
    Stop(r, PlacedItem(r, "THE TOTAL NUMBER OF Y COORDINATE", &s.NY(nslab)) + " IS " + Str(yt) +
                " WHICH IS GREATER THAN THE MAXIMUM OF 60, SO COMPUTATION STOPS.");
  // A slab needs two grid lines each way; joint numbers must name joints of the problem.
  for (int k = 1; k <= nslab; ++k) {
    if (s.NX(k) < 2 || s.NY(k) < 2)
      Stop(r, PlacedItem(r, "SLAB NO." + Str(k) + " OF RECORD (5)", &s.NX(k)) + " HAS NX =" + Str(s.NX(k)) + " AND NY =" + Str(s.NY(k)) +
                  "; BOTH MUST BE AT LEAST 2, SO COMPUTATION STOPS.");
    // A joint number is accepted from 0 to NJOINT, so 0 is allowed on any side.
    for (int K = 1; K <= 4; ++K)
      if (s.JONO(K, k) < 0 || s.JONO(K, k) > njoint)
        Stop(r, PlacedItem(r, "JOINT NO." + Str(s.JONO(K, k)) + " OF SLAB" + Str(k) + " IN RECORD (5)", &s.JONO(K, k)) +
                    " IS NOT A JOINT 0 TO" + Str(njoint) + ": NJOINT (LINE " + std::to_string(r.In().LineOf(&s.NJOINT)) +
                    ") IS" + Str(njoint) + ", SO COMPUTATION STOPS.");
  }

  // 5. Slab table.
  w.End();
  w.Text("ARRANGEMENT OF SLABS").End();
  w.Text("SLAB   NO. NODES (NX)   NO. NODES (NY)    JOINT NO. AT FOUR SIDES (JONO)").End();
  w.Text(" NO.   IN X DIRECTION   IN Y DIRECTION        LEFT  RIGHT  BOTTOM   TOP").End();
  for (int k = 1; k <= nslab; ++k) {
    w.Text(LnUp(k, 3, "#0")).Text(LnUp(s.NX(k), 12, "#0")).Text(LnUp(s.NY(k), 17, "#0")).Text(LnUp(s.JONO(1, k), 17, "#0"));
    for (int K = 2; K <= 4; ++K) w.Text(LnUp(s.JONO(K, k), 7, "#0"));
    w.End();
  }
  // 6. Nodes and equations.
  long nnode = 0;
  // Each slab has NX times NY nodes, summed in long. For slabs of 5 by 4 and 6 by 3 that gives 38
  // nodes, and NEQ is 114, three equations per node.
  for (int k = 1; k <= nslab; ++k) nnode += static_cast<long>(s.NX(k)) * s.NY(k);
  s.NNODE = static_cast<double>(nnode);
  s.NEQ = 3 * s.NNODE;
  if (nnode > kMaxNodes)
    Stop(r, "THE TOTAL NUMBER OF NODES IS " + Str(nnode) +
                " WHICH IS GREATER THAN THE LIMIT OF 420 FOR SOLID OR LAYER FOUNDATION, SO COMPUTATION STOPS.");
  // nn is used below as the node count for every per-node array: THK, FL, NCON and CURL.
  const int nn = static_cast<int>(nnode);

  // 7. Record (6).
  r.BeginRecord(6);
  // The fields of record (6) are read in a fixed order. Only NAT1 and NAT2 are read as int16, the
  // rest as numbers.
  r.ReadNumber(s.NLAYER);
  r.ReadNumber(s.NNCK);
  r.ReadNumber(s.NOTCON);
  r.ReadNumber(s.NGAP);
  r.ReadNumber(s.NPRINT);
  r.ReadNumber(s.INPUT);
  r.ReadNumber(s.NBOND);
  r.ReadNumber(s.NTEMP);
  r.ReadNumber(s.NWT);
  r.ReadNumber(s.NCYCLE);
  r.ReadInt16(s.NAT(1));
  r.ReadInt16(s.NAT(2));
  r.ReadNumber(s.NSX);
  r.ReadNumber(s.NSY);
  r.ReadNumber(s.MDPO);
  r.ReadNumber(s.NUNIT);
  // UL, TC and CL, the editor's own codes, stand before the identifier: the program leaves them.
  r.In().EndRecord(6, 3);
  // Only NLAYER, NSX, NSY and NUNIT of record (6) go to the graph file, and they are written
  // before the checks below.
  g.Num(s.NLAYER).Num(s.NSX).Num(s.NSY).Num(s.NUNIT).End();

  // 8. Checks of record (6).
  if (s.NSX > 50)
    Stop(r, PlacedItem(r, "THE TOTAL NUMBER OF NODES ON THE X AXIS OF SYMMETRY (NSX)", &s.NSX) + " IS " + Str(s.NSX) +
                " WHICH IS GREATER THAN THE LIMIT OF 50, SO COMPUTATION STOPS.");
  if (s.NSY > 50)
    Stop(r, PlacedItem(r, "THE TOTAL NUMBER OF NODES ON THE Y AXIS OF SYMMETRY (NSY)", &s.NSY) + " IS " + Str(s.NSY) +
                " WHICH IS GREATER THAN THE LIMIT OF 50, SO COMPUTATION STOPS.");
  // NDAMA is already set when this runs. NDAMATYPED keeps the value as typed, and when the two
  // differ the message says what it was taken as.
  if ((s.NDAMA == 2 || s.NDAMA == 3) && s.NPRINT != 3) {
    const std::string taken = s.NDAMATYPED == s.NDAMA ? "" : " (NDAMA" + Str(s.NDAMATYPED) + " IS TAKEN AS 2)";
    Stop(r, "WHEN NDAMA = 2 or 3" + taken + ", NPRINT MUST BE EQUAL TO 3.  " + PlacedItem(r, "YOUR NPRINT", &s.NPRINT) +
                " IS " + Str(s.NPRINT) + " SO THE PROGRAM IS STOPPED.");
  }
  if (s.NLAYER != 1 && s.NLAYER != 2)
    Stop(r, PlacedItem(r, "THE NUMBER OF LAYERS (NLAYER) OF RECORD (6)", &s.NLAYER) + " IS" + Str(s.NLAYER) + "; IT MUST BE 1 OR 2, SO COMPUTATION STOPS.");
  // NNCK must be a whole number and also one of the slab nodes counted above.
  if (s.NNCK != std::floor(s.NNCK))
    RefuseValue(r, "THE NODAL NUMBER USED TO CHECK CONVERGENCE (NNCK)", s.NNCK, "BE A WHOLE NUMBER");
  CheckNode(r, s.NNCK, "(6) NNCK", r.In().LineOf(&s.NNCK));
  CheckCount(r, "THE NUMBER OF NODES NOT IN CONTACT (NOTCON)", s.NOTCON, 0, kMaxNodes);
  CheckCount(r, "THE NUMBER OF GAPS (NGAP)", s.NGAP, 0, kMaxNodes);
  CheckCount(r, "THE NUMBER OF POINTS FOR PRINTOUT (NPRINT)", s.NPRINT, 0, kMaxNodes);
  CheckCount(r, "THE NUMBER OF POINTS ON X AXIS OF SYMMETRY (NSX)", s.NSX, 0, kMaxNodes);
  CheckCount(r, "THE NUMBER OF POINTS ON Y AXIS OF SYMMETRY (NSY)", s.NSY, 0, kMaxNodes);
  // NAT1 and NAT2 are stored as int16. CheckWhole reports a typed fraction first, then CheckCount
  // checks the range.
  CheckWhole(r, "THE NUMBER OF ADDITIONAL THICKNESSES FOR SLAB LAYER 1 (NAT1)", s.NAT(1));
  CheckWhole(r, "THE NUMBER OF ADDITIONAL THICKNESSES FOR SLAB LAYER 2 (NAT2)", s.NAT(2));
  CheckCount(r, "THE NUMBER OF ADDITIONAL THICKNESSES FOR SLAB LAYER 1 (NAT1)", s.NAT(1), 0, kMaxNodes);
  CheckCount(r, "THE NUMBER OF ADDITIONAL THICKNESSES FOR SLAB LAYER 2 (NAT2)", s.NAT(2), 0, kMaxNodes);
  // A single layer has no thicknesses of a second one: the editor writes a list of NAT2 entries
  // whatever NLAYER, which the analysis of one layer would not read.
  if (s.NLAYER == 1 && s.NAT(2) != 0)
    RefuseValue(r, "THE NUMBER OF ADDITIONAL THICKNESSES FOR SLAB LAYER 2 (NAT2)", s.NAT(2),
                "BE 0 WHEN NLAYER = 1: A SINGLE LAYER HAS NO SECOND ONE");
  // NCYCLE = 0 sets no limit on the contact cycles.
  CheckCount(r, "THE MAX NO. OF CYCLES FOR CHECKING CONTACT (NCYCLE)", s.NCYCLE, 0, 32767);
  // Codes that the analysis takes as 0 in one place and as 1 in another have no other value; the
  // message says where the analysis would part.
  for (auto [item, v, why] : {std::tuple<const char*, const double*, const char*>{
                                  "THE CODE FOR INPUT OF GAPS OR PRECOMPRESSIONS (INPUT)", &s.INPUT, slab_code::kInputParts},
                              {"THE BOND BETWEEN TWO LAYERS (NBOND)", &s.NBOND, slab_code::kBondParts},
                              {"THE SYSTEM OF UNITS (NUNIT)", &s.NUNIT, slab_code::kUnitsPart}})
    if (*v != 0 && *v != 1) RefuseValue(r, item, *v, "BE 0 OR 1: " + UpperCase(why));
  // Curling and the slab weight: any code but 0 says yes. More detailed printout: any code but 0
  // prints it, 1 with the types of the nodes. MDPO is a whole number, as the editor holds it.
  if (!slab_code::HeldWhole(s.MDPO))
    RefuseValue(r, "THE MORE DETAILED PRINTOUT CODE (MDPO)", s.MDPO, "BE A WHOLE NUMBER FROM -32768 TO 32767");
  // nlayer is 1 or 2 from here on, since any other NLAYER has been refused.
  const int nlayer = Count(s.NLAYER);

  // 9. One layer has no bond.
  if (s.NLAYER == 1) s.NBOND = 0;

  // 10. Echo of record (6).
  w.End();
  Label(r, "NUMBER OF LAYERS (NLAYER)-------------------------------------= ", s.NLAYER);
  Label(r, "NODAL NUMBER USED TO CHECK CONVERGENCE (NNCK)-----------------= ", s.NNCK);
  Label(r, "NUMBER OF NODES NOT IN CONTACT (NOTCON)-----------------------= ", s.NOTCON);
  Label(r, "NUMBER OF GAPS (NGAP)-----------------------------------------= ", s.NGAP);
  Label(r, "NUMBER OF POINTS FOR PRINTOUT (NPRINT)------------------------= ", s.NPRINT);
  Label(r, "CODE FOR INPUT OF GAPS OR PRECOMPRESSIONS (INPUT)- -----------= ", s.INPUT);
  Label(r, "BOND BETWEEN TWO LAYERS (NBOND)-------------------------------= ", s.NBOND);
  YesLabel(r, "CONDITION OF WARPING (NTEMP)----------------------------------= ", s.NTEMP);
  YesLabel(r, "CODE INDICATING WHETHER SLAB WEIGHT IS CONSIDERED (NWT)-------= ", s.NWT);
  Label(r, "MAX NO. OF CYCLES FOR CHECKING CONTACT (NCYCLE)---------------= ", s.NCYCLE);
  w.Text("NUMBER OF ADDITIONAL THICKNESSES FOR SLAB LAYER 1 (NAT1)------= ").Num(s.NAT(1)).End();
  w.Text("NUMBER OF ADDITIONAL THICKNESSES FOR SLAB LAYER 2 (NAT2)------= ").Num(s.NAT(2)).End();
  Label(r, "NUMBER OF POINTS ON X AXIS OF SYMMETRY (NSX)------------------= ", s.NSX);
  Label(r, "NUMBER OF POINTS ON Y AXIS OF SYMMETRY (NSY)------------------= ", s.NSY);
  Label(r, "MORE DETAILED PRINTOUT FOR EACH CONTACT CYCLE (MDPO)----------= ", s.MDPO);

  // 11. Records (7) and (8).
  r.BeginRecord(7);
  // Record (7) gives the temperature difference, the unit weight and modulus of rupture of each
  // layer, then CT, DEL and FMAX. Record (8) gives the fatigue coefficients F1 and F2 of each
  // layer.
  r.ReadSingle(s.TEMP);
  r.ReadSingle(s.GAMA(1));
  r.ReadSingle(s.GAMA(2));
  r.ReadSingle(s.PMR(1));
  r.ReadSingle(s.PMR(2));
  r.ReadNumber(s.CT);
  r.ReadNumber(s.DEL);
  r.ReadNumber(s.FMAX);
  r.EndRecord(7);
  r.BeginRecord(8);
  r.ReadSingle(s.F1(1));
  r.ReadSingle(s.F1(2));
  r.ReadSingle(s.F2(1));
  r.ReadSingle(s.F2(2));
  r.EndRecord(8);
  // The values of record (7) are checked whatever the codes that use them, so that both builds take a
  // file alike: DEL and FMAX too, which only the deflection iteration uses, and which build iterates
  // depends on the size of its work array.
  CheckRange(r, "THE TOLERANCE FOR ITERATIONS (DEL)", s.DEL, range::kTolerance);
  CheckRange(r, "THE MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX)", s.FMAX, range::kDisplacementLimit);
  // Any TEMP and CT; the unit weight and the modulus of rupture of a second layer that a single
  // layer does not have, any value.
  for (int L = 1; L <= nlayer; ++L) {
    CheckRange(r, "THE UNIT WEIGHT OF LAYER" + Str(L) + " (GAMA)", s.GAMA(L), range::kUnitWeight);
    // The modulus of rupture is checked only when NDAMA is not 0, the same condition under which
    // it is echoed below.
    if (s.NDAMA != 0) CheckRange(r, "THE MODULUS OF RUPTURE OF LAYER" + Str(L) + " (PMR)", s.PMR(L), range::kStrength);
  }

  // 12.
  Label(r, "TOLERANCE FOR ITERATIONS (DEL)--------------------------------= ", s.DEL);
  Label(r, "MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX)----------------= ", s.FMAX);
  // DEL0 keeps the tolerance as read, separate from DEL.
  s.DEL0 = s.DEL;
  // TEMP and CT are echoed only when warping is on.
  if (s.NTEMP != 0) {
    w.Text("DIFFERENCE IN TEMP. BETWEEN TOP AND BOTTOM OF SLAB (TEMP)-----= ").Num(s.TEMP).End();
    Label(r, "COEFFICIENT OF THERMAL EXPANSION (CT)-------------------------= ", s.CT);
  }
  w.End();
  Label(r, "SYSTEM OF UNITS (NUNIT)---------------------------------------= ", s.NUNIT);
  if (s.NUNIT == 0) {
    w.Text("    (Length in in., force in lb, stress in psi, unit weigh in pcf").End();
    w.Text("     subgrade and dowel K value in pci, and temperature in F)").End();
  } else {
    w.Text("Length in cm, force in kN, stress in kPa, unit weight in kN/m^3").End();
    w.Text("subgrade and dowel K value in MN/m^3, and temperature in C").End();
  }
  // 13.
  if (s.NWT != 0) {
    w.End();
    w.Text("UNIT WEIGHT OF LAYER 1 (GAMA(1))------------------------------= ").Num(s.GAMA(1)).End();
    w.Text("UNIT WEIGHT OF LAYER 2 (GAMA(2))------------------------------= ").Num(s.GAMA(2)).End();
  }
  // 14. Unit weights to internal units.
  for (int L = 1; L <= nlayer; ++L) s.GAMA(L) = static_cast<float>(s.GAMA(L) / (s.NUNIT == 0 ? 1728.0 : 1000000.0));
  // 15.
  if (s.NDAMA != 0) {
    w.End();
    w.Text("MODULUS OF RUPTURE OF LAYER 1 (PMR(1))------------------------= ").Num(s.PMR(1)).End();
    w.Text("MODULUS OF RUPTURE OF LAYER 2 (PMR(2))------------------------= ").Num(s.PMR(2)).End();
    if (s.NDAMA == 2)
      for (int L = 1; L <= 2; ++L)
        w.Text("FOR LAYER ").Num(L).Text(" FATIGUE COEFFICIENTS:   F1 = ").Num(s.F1(L)).Text("   F2 = ").Num(s.F2(L)).End();
  }
  // 16.
  s.THK(2, 1) = 0;
  s.T(2) = 0;
  // 17, 18. Record (9) and its echo.
  r.RepeatCount(9, "NSLAB", s.NSLAB);
  for (int k = 1; k <= nslab; ++k) {
    // Each slab's record (9) holds NX x values followed by NY y values, and the count is tied to
    // the line of that slab's NX.
    r.In().Counts().List(9, "NX AND NY OF SLAB " + std::to_string(k), s.NX(k) + s.NY(k), r.In().LineOf(&s.NX(k)));
    r.BeginRecord(9);
    // Coordinates are stored after those of the earlier slabs, at the offsets set in step 3.
    for (int i = 1; i <= s.NX(k); ++i) r.ReadSingle(s.X(s.NXX(k) + i));
    for (int i = 1; i <= s.NY(k); ++i) r.ReadSingle(s.Y(s.NYY(k) + i));
    r.EndRecord(9);
  }
  // The echo runs only after every slab's coordinates have been read. The report and the graph
  // file each get one x line and one y line per slab.
  for (int k = 1; k <= nslab; ++k) {
    w.End();
    w.Text("FOR SLAB NO.").Num(k).Text("COORDINATES OF FINITE ELEMENT GRID ARE:").End();
    w.Text("X = ");
    {
      // The list starts at column 4, just after the X = prefix. The braces end the ListWriter
      // before the line is closed.
      ListWriter wl(w, 4, 78, ListWriter::Rule::Width);
      for (int i = 1; i <= s.NX(k); ++i) {
        wl.Add(s.X(s.NXX(k) + i));
        g.Num(s.X(s.NXX(k) + i));
      }
    }
    w.End();
    g.End();
    w.Text("Y = ");
    {
      ListWriter wl(w, 4, 78, ListWriter::Rule::Width);
      for (int i = 1; i <= s.NY(k); ++i) {
        wl.Add(s.Y(s.NYY(k) + i));
        g.Num(s.Y(s.NYY(k) + i));
      }
    }
    w.End();
    g.End();
  }
  // Grid lines must increase within every slab (a zero or negative element size has no stiffness).
  auto notIncreasing = [&r](const char* axis, int k, int i, const float& a, const float& b) {
    return DataError("line " + std::to_string(r.In().LineOf(&b)) + ": the " + axis + " coordinates of slab " +
                     std::to_string(k) + " do not increase (no. " + std::to_string(i) + " is " + BareStr(a) + ", no. " +
                     std::to_string(i + 1) + " is " + BareStr(b) + ")");
  };
  for (int k = 1; k <= nslab; ++k) {
    for (int i = 1; i < s.NX(k); ++i) {
      const int at = s.NXX(k) + i;
      // Written as not-greater-than so that a NaN coordinate also fails.
      if (!(s.X(at + 1) > s.X(at))) throw notIncreasing("x", k, i, s.X(at), s.X(at + 1));
    }
    for (int i = 1; i < s.NY(k); ++i) {
      const int at = s.NYY(k) + i;
      if (!(s.Y(at + 1) > s.Y(at))) throw notIncreasing("y", k, i, s.Y(at), s.Y(at + 1));
    }
  }
  // 19. Element shape, on the elements of slab 1; those of the other slabs are taken as they are.
  CheckElementShapes(r, 1);
  // Runs after the increase check, so each side's coordinate run is already ordered when the two
  // sides of a joint are compared.
  CheckJointCoordinates(r, nslab, njoint);
  // 20, 21. Record (10) and its echo.
  r.ListCount(10, "NLAYER", s.NLAYER, 3);  // T, PR, YM of each layer
  r.BeginRecord(10);
  // Each layer gives T, PR and YM in that order, and each layer also gets its own graph line.
  for (int L = 1; L <= nlayer; ++L) {
    r.ReadSingle(s.T(L));
    r.ReadSingle(s.PR(L));
    r.ReadSingle(s.YM(L));
    g.Num(s.T(L)).Num(s.PR(L)).Num(s.YM(L)).End();
  }
  r.EndRecord(10);
  for (int L = 1; L <= nlayer; ++L) {
    CheckRange(r, "THE THICKNESS (T) OF SLAB LAYER" + Str(L), s.T(L), range::kThickness);
    CheckPoisson(r, "THE POISSON'S RATIO (PR) OF SLAB LAYER" + Str(L), s.PR(L));
    CheckRange(r, "THE YOUNG'S MODULUS (YM) OF SLAB LAYER" + Str(L), s.YM(L), range::kSlabModulus);
  }
  w.End();
  w.Text("LAYER        THICKNESS (T)        POISSON'S          YOUNG'S").End();
  w.Text(" NO.                              RATIO (PR)       MODULUS (YM)").End();
  for (int L = 1; L <= nlayer; ++L) {
    w.Text(LnUp(L, 2, "#0")).Text(LnUp(s.T(L), 20, "###0.00000")).Text(LnUp(s.PR(L), 20, "0.00000"))
        .Text(LnUp(s.YM(L), 19, "0.000E+00")).End();
    // This converts kPa to kN/cm^2 (1 kN/cm^2 = 10000 kPa). For example, 30,000,000 kPa becomes
    // 3000. It happens after the value is printed, so the table shows the typed modulus.
    if (s.NUNIT == 1) s.YM(L) = s.YM(L) / 10000.0f;
  }
  // 22. Record (11).
  for (int L = 1; L <= nlayer; ++L) {
    // Every node starts at the layer's uniform thickness. Record (11) then overrides only the
    // nodes it lists.
    for (int n = 1; n <= nn; ++n) s.THK(L, n) = s.T(L);
    if (s.NAT(L) != 0) {
      r.ListCount(11, L == 1 ? "NAT1" : "NAT2", s.NAT(L), 2);  // node, thickness
      ReadNodeValues(
          r, s.NAT(L), 11, "(11) NT T", [&s, L](int node) -> float& { return s.THK(L, node); },
          [L](int node) { return "THE THICKNESS OF SLAB LAYER" + Str(L) + " AT NODE" + Str(node) + " (RECORD (11))"; },
          &range::kThickness);
      w.End();
      w.Text("FOR LAYER NO.").Num(L).Text("NODAL NO. AND THICKNESS ARE: ");
      // count estimates the report column: the heading takes about 40, and each pair adds its two
      // printed widths plus 2. The line is ended once this estimate passes 75.
      int count = 40;
      for (int i = 1; i <= s.NAT(L); ++i) {
        count += 2 + static_cast<int>(Str(s.NLIST(i)).size() + Str(s.THK(L, s.NLIST(i))).size());
        if (count > 75) {
          w.End();
          count = 0;
        }
        // NLIST still holds record (11)'s node order from ReadNodeValues, so each printed
        // thickness is the one read for that node.
        w.Num(s.NLIST(i)).Num(s.THK(L, s.NLIST(i)));
      }
    }
  }
  // 23. Record (12).
  const int nlg = Count(s.NLG);
  r.ListCount(12, "NLG", s.NLG);
  r.BeginRecord(12);
  // NLG is already set when this runs. Each group's NUDL must be whole and not negative, because
  // NUDLS and the loop of record (15) count with it.
  for (int k = 1; k <= nlg; ++k) {
    r.ReadInt16(s.NUDL(k));
    CheckWhole(r, "THE NUMBER OF LOADED AREAS (NUDL) OF LOAD GROUP" + Str(k), s.NUDL(k));
    if (s.NUDL(k) < 0) RefuseValue(r, "THE NUMBER OF LOADED AREAS (NUDL) OF LOAD GROUP" + Str(k), s.NUDL(k), "NOT BE NEGATIVE");
    g.Num(s.NUDL(k));
  }
  r.EndRecord(12);
  g.End();
  w.End();
  w.Text("No. OF LOADED AREAS (NUDL) FOR EACH LOAD GROUP ARE: ");
  {
    // The list starts at column 52, the width of the heading before it.
    ListWriter wl(w, 52, 78, ListWriter::Rule::Width);
    for (int k = 1; k <= nlg; ++k) wl.Add(s.NUDL(k));
  }
  w.End();
  // 24. Records (13) and (14).
  r.BeginRecord(13);
  r.ReadNumber(s.NCNF);
  r.EndRecord(13);
  r.BeginRecord(14);
  r.ReadNumber(s.NCMX);
  r.ReadNumber(s.NCMY);
  r.EndRecord(14);
  w.Text("NO. OF NODAL FORCES (NCNF) AND MOMENTS (NCMX AND NCMY) ARE:").Num(s.NCNF).Num(s.NCMX).Num(s.NCMY).End();
  // OUTMODE is 2 whenever print points are listed, else 1 when any nodal moment is given, else 0.
  // For example, NPRINT = 0 with NCMX = 3 gives 1.
  s.OUTMODE = s.NPRINT != 0 ? 2 : ((s.NCMX != 0 || s.NCMY != 0) ? 1 : 0);
  g.Num(s.NCNF).Num(s.NCMX).Num(s.NCMY).Num(s.OUTMODE).End();
  // 25. Area offsets.
  s.NUDLS(1) = 0;
  // Area offsets work like NXX. With NUDL = 3, 0, 2, NUDLS is 0, 3, 3 and the total is 5. Group
  // gr's areas take the global indices NUDLS(gr)+1 to NUDLS(gr)+NUDL(gr).
  for (int k = 2; k <= nlg; ++k) s.NUDLS(k) = static_cast<std::int16_t>(s.NUDLS(k - 1) + s.NUDL(k - 1));
  if (nlg >= 1) {
    int total = s.NUDLS(nlg) + s.NUDL(nlg);
    if (total > kMaxAreasRead)
      Stop(r, PlacedItem(r, "THE TOTAL NUMBER OF LOADED AREAS (NUDL)", &s.NUDL(nlg)) + " IS " + Str(total) +
                  " WHICH IS GREATER THAN THE MAXIMUM OF 24, SO COMPUTATION STOPS.");
  }
  // The nodal load counts are checked only after their echo and graph line. Their limit is
  // kMaxNodalLoads.
  for (auto [item, c] : {std::pair<const char*, const double*>{"THE NUMBER OF NODAL FORCES (NCNF)", &s.NCNF},
                         {"THE NUMBER OF NODAL MOMENTS ABOUT THE X AXIS (NNMX)", &s.NCMX},
                         {"THE NUMBER OF NODAL MOMENTS ABOUT THE Y AXIS (NNMY)", &s.NCMY}}) {
    if (*c < 0 || *c != std::floor(*c)) RefuseValue(r, item, *c, "BE A WHOLE NUMBER OF AT LEAST 0");
    if (*c > kMaxNodalLoads) Stop(r, PlacedItem(r, item, c) + " IS" + Str(*c) + LimitTail(kMaxNodalLoads));
  }
  // 26. Record (15).
  for (int gr = 1; gr <= nlg; ++gr) {
    s.LG = gr;
    // FL holds one block of nn loads per group, group gr at (gr-1)*nn+1 onward. The block is
    // cleared even for a group with no loaded areas.
    for (int n = 1; n <= nn; ++n) s.FL((gr - 1) * nn + n) = 0;
    if (s.NUDL(gr) == 0) continue;
    r.RepeatCount(15, "NUDL OF LOAD GROUP " + std::to_string(gr), s.NUDL(gr));
    for (int i = 1; i <= s.NUDL(gr); ++i) {
      int k = s.NUDLS(gr) + i;
      r.BeginRecord(15);
      r.ReadInt16(s.LS(k));
      r.ReadSingle(s.XL(1, k));
      r.ReadSingle(s.XL(2, k));
      r.ReadSingle(s.YL(1, k));
      r.ReadSingle(s.YL(2, k));
      r.ReadSingle(s.QQ(k));
      r.EndRecord(15);
      g.Num(s.LS(k)).Num(s.XL(1, k)).Num(s.XL(2, k)).Num(s.YL(1, k)).Num(s.YL(2, k)).Num(s.QQ(k)).End();
      CheckRange(r, "THE INTENSITY (QQ) OF LOADED AREA" + Str(i) + " OF LOAD GROUP" + Str(gr), s.QQ(k), range::kAreaPressure);
      // The area must lie on a slab of the problem, within its grid.
      CheckWhole(r, "THE SLAB NO. (LS) OF LOADED AREA" + Str(i) + " OF LOAD GROUP" + Str(gr), s.LS(k));
      // LS has passed CheckWhole, and the range test below stops before ls is used as a slab
      // index.
      const int ls = s.LS(k);
      if (ls < 1 || ls > nslab)
        Stop(r, PlacedItem(r, "SLAB NO." + Str(ls) + " OF LOADED AREA" + Str(i) + " OF LOAD GROUP" + Str(gr) + " IN RECORD (15)",
                           &s.LS(k)) +
                    " IS NOT A SLAB 1 TO" + Str(nslab) + ", SO COMPUTATION STOPS.");
      // A slab's extent runs from its first to its last grid line each way. On a slab spanning x 0
      // to 120, an area from 100 to 130 is refused.
      const float x0 = s.X(s.NXX(ls) + 1), x1 = s.X(s.NXX(ls) + s.NX(ls));
      const float y0 = s.Y(s.NYY(ls) + 1), y1 = s.Y(s.NYY(ls) + s.NY(ls));
      const std::string area = PlacedItem(r, "LOADED AREA" + Str(i) + " OF LOAD GROUP" + Str(gr) + " IN RECORD (15)",
                                          &s.XL(1, k)) +
                               " (X FROM" + Str(s.XL(1, k)) + " TO" + Str(s.XL(2, k)) + ", Y FROM" + Str(s.YL(1, k)) +
                               " TO" + Str(s.YL(2, k)) + ")";
      // An area without width or length has no load to spread, wherever it lies.
      if (!(s.XL(1, k) < s.XL(2, k)))
        Stop(r, area + " HAS NO WIDTH: XL2 SHOULD BE GREATER THAN XL1, SO COMPUTATION STOPS.");
      if (!(s.YL(1, k) < s.YL(2, k)))
        Stop(r, area + " HAS NO LENGTH: YL2 SHOULD BE GREATER THAN YL1, SO COMPUTATION STOPS.");
      if (!(s.XL(1, k) >= x0 && s.XL(2, k) <= x1 && s.YL(1, k) >= y0 && s.YL(2, k) <= y1))
        Stop(r, area + " DOES NOT LIE WITHIN SLAB NO." + Str(ls) + ", SO COMPUTATION STOPS.");
    }
    w.End();
    w.Text("FOR LOAD GROUP NO.").Num(gr).Text("LOADS ARE APPLIED AS FOLLOWS:").End();
    w.Text("SLAB NO.    X COORDINATES           Y COORDINATES       INTENSITY").End();
    w.Text("   (LS)    (XL1)       (XL2)       (YL1)       (YL2)        (QQ)").End();
    for (int i = 1; i <= s.NUDL(gr); ++i) {
      int k = s.NUDLS(gr) + i;
      w.Text(LnUp(s.LS(k), 5, "#0"));
      for (float v : {s.XL(1, k), s.XL(2, k), s.YL(1, k), s.YL(2, k), s.QQ(k)}) w.Text(LnUp(v, 12, "####0.00000"));
      w.End();
      // This converts the intensity from kPa to kN/cm^2 with the same factor as YM, and only after
      // the echo line.
      if (s.NUNIT == 1) s.QQ(k) = s.QQ(k) / 10000.0f;
    }
  }
  // 27. Record (16).
  if (s.NCNF != 0) ReadNodalLoads(r, 1, Count(s.NCNF));
  if (s.NCMX != 0) ReadNodalLoads(r, 2, Count(s.NCMX));
  if (s.NCMY != 0) ReadNodalLoads(r, 3, Count(s.NCMY));
  // 28. Record (17).
  const int notcon = Count(s.NOTCON);
  // NCON is 1 for a node listed as not in contact and 0 for every other node.
  if (notcon == 0) {
    for (int n = 1; n <= nn; ++n) s.NCON(n) = 0;
  } else {
    r.ListCount(17, "NOTCON", s.NOTCON);
    ReadNodeList(r, s.NLIST, notcon, 17, "(17) NODNC");
    WriteWrapped(r, "NODES NOT IN CONTACT ARE: ", s.NLIST, notcon, 26);
    for (int n = 1; n <= nn; ++n) s.NCON(n) = 0;
    // NLIST keeps record (17)'s nodes until the gap echo below reprints them. Record (21)
    // overwrites NLIST only after that echo.
    for (int i = 1; i <= notcon; ++i) s.NCON(s.NLIST(i)) = 1;
  }
  // 29. Record (18).
  if (s.NPRINT != 0) {
    r.ListCount(18, "NPRINT", s.NPRINT);
    ReadNodeList(r, s.NP, Count(s.NPRINT), 18, "(18) NP");
    WriteWrapped(r, "NODES FOR STRESS PRINTOUT (NP) ARE: ", s.NP, Count(s.NPRINT), 36);
  }
  // 30. Records (19) and (20).
  if (s.NSX != 0) {
    r.ListCount(19, "NSX", s.NSX);
    ReadNodeList(r, s.NODSX, Count(s.NSX), 19, "(19) NODSX");
    WriteWrapped(r, "NODES ON X AXIS OF SYMMETRY (NODSX) ARE: ", s.NODSX, Count(s.NSX), 41);
  }
  if (s.NSY != 0) {
    r.ListCount(20, "NSY", s.NSY);
    ReadNodeList(r, s.NODSY, Count(s.NSY), 20, "(20) NODSY");
    WriteWrapped(r, "NODES ON Y AXIS OF SYMMETRY (NODSY) ARE:", s.NODSY, Count(s.NSY), 41);
  }
  // 31. Initial gaps.
  if (s.INPUT == 0) {
    // CURL starts as 0, or as GAP when INPUT is 1. Record (21) then overrides the nodes it lists.
    for (int n = 1; n <= nn; ++n) s.CURL(n) = 0;
  } else {
    for (int n = 1; n <= nn; ++n) s.CURL(n) = s.GAP(n);
    w.End();
    w.Text("NODAL NUMBERS AND GAPS (GAP) OR PRECOMPRESSIONS (SUMP) ARE:").End();
    // Each node shows its GAP when NCONP is positive, otherwise its SUMP. Five nodes go on each
    // line.
    for (int n = 1; n <= nn; ++n) {
      w.Text(LnUp(n, 5, "###0"));
      if (s.NCONP(n) > 0)
        w.Text(LnUp(s.GAP(n), 10, "##0.00000"));
      else
        w.Text(LnUp(s.SUMP(n), 10, "######0.0"));
      if (n % 5 == 0 && n != nn) w.End();
    }
    w.End();
    if (notcon != 0) WriteWrapped(r, "NODES NOT IN CONTACT ARE: ", s.NLIST, notcon, 26);
  }
  // 32. Record (21).
  const int ngap = Count(s.NGAP);
  // Without gaps the function ends here, so the steps below run only when NGAP is positive.
  if (ngap == 0) return;
  r.ListCount(21, "NGAP", s.NGAP, 2);  // node, gap
  // The gap values of record (21) go straight into CURL at their nodes. Since no range is given,
  // any value is accepted.
  ReadNodeValues(
      r, ngap, 21, "(21) NG CURL", [&s](int node) -> float& { return s.CURL(node); },
      {}, nullptr);  // any gap
  w.End();
  w.Text("NODAL NUMBERS AND INITIAL GAPS (GAP) ARE TABULATED AS FOLLOWS:").End();
  for (int i = 1; i <= ngap; ++i) {
    w.Text(LnUp(s.NLIST(i), 4, "###")).Text(LnUp(s.CURL(s.NLIST(i)), 8, "0.00000"));
    // Six pairs go on each report line, with no break after the last pair.
    if (i % 6 == 0 && i != ngap) w.End();
  }
  w.End();
  // Only when TEMP is positive, each node given a gap in record (21) also gets the not-in-contact
  // flag in NCON.
  if (s.TEMP > 0)
    for (int i = 1; i <= ngap; ++i) s.NCON(s.NLIST(i)) = 1;
}

}  // namespace pave::slab
