#include "slab_editor/slab_save_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/data_set_title.h"
#include "common/element_shape.h"
#include "common/entry_rules.h"
#include "common/joint_coordinates.h"
#include "common/list_checks.h"
#include "common/number_format.h"
#include "common/numeric_value.h"
#include "common/slab_columns.h"
#include "common/slab_codes.h"
#include "common/value_ranges.h"
#include "shell/program_state.h"
#include "slab_editor/slab_data_set.h"
#include "slab_editor/slab_limits.h"

namespace pave {

namespace {
// A joint whose line of the Joint table holds anything but zeros was entered: one of zeros is
// forgotten (an entry that is no number counts as entered, for the value checks to name).
bool JointEntered(int s, int j) {
  for (int k = 1; k <= 8; ++k)
    if (gSlabJoints(s, j, k).AsNumber().value_or(1) != 0) return true;
  return false;
}
}  // namespace

std::vector<std::string> ErrCheckMessages() {
  // A list is forgotten when its count asks for entries; a count below 0 is no list, which the checks
  // of the data sets name.
  constexpr int s = 1;
  const auto G = [](int k) { return gSlabGeneral(s, k); };
  std::vector<std::string> shown;
  const char* first = nullptr;
  if (gSlabArrangement(s, 1, 1) == 0 || gSlabArrangement(s, 1, 2) == 0)
    first = "You forgot to enter NX or NY by clicking Slab\\Arrangement menu.";
  else if (gSlabLayerProps(s, 1, 1) == 0)
    first = "You forgot to enter slab thickness (T) by clicking Slab\\Properties menu.";
  else if (G(gen::kNJOINT) != 0 && !JointEntered(s, 1))
    first = "You forgot to enter the Joint Information by clicking the Joint menu.";
  else if (G(gen::kNPRINT) > 0 && gSlabNP(s, 1) == 0)
    first = "You forgot to enter the nodal numbers for printout (NP) by clicking Optional\\Node Printout menu.";
  else if (G(gen::kNSX) > 0 && gSlabNODSX(s, 1) == 0)
    first = "You forgot to enter the nodal numbers on x axis of symmetry (NODSX) by clicking Optional\\Node X SYMMETRY "
            "menu.";
  else if (G(gen::kNSY) > 0 && gSlabNODSY(s, 1) == 0)
    first = "You forgot to enter the nodal numbers on y axis of symmetry (NODSY) by clicking Optional\\Node Y SYMMETRY "
            "menu.";
  else if (gSlabCurling(s, curl::kNOTCON).Number() > 0 && gSlabNODNC(s, 1) == 0)
    first = "You forgot to enter the nodal numbers not in contact (NODNC) by clicking Optional\\Node Not Contact menu";
  else if (gSlabCurling(s, curl::kNGAP).Number() > 0 && gSlabGaps(s, 1, 1).Number() == 0)
    first = "You forgot to enter the amount of gaps (GAP) by clicking Optional\\Gaps menu";
  else if (G(gen::kNAT1) > 0 && gSlabAddT1(s, 1, 1).Number() == 0)
    first = "You forgot to enter the additional thicknesses (T1) by clicking Optional\\Add.T.Layer1 menu.";
  else if (G(gen::kNAT2) > 0 && gSlabAddT2(s, 1, 1).Number() == 0)
    first = "You forgot to enter the additional thicknesses (T2) by clicking Optional\\Add.T.Layer2 menu.";
  if (first) return {first};
  if (gSlabRaftCounts(s, 1) != 0 || gSlabRaftCounts(s, 2) != 0 || gSlabRaftCounts(s, 3) != 0) {
    if (G(gen::kNDAMA) != 0)
      shown.push_back(
          "Raft foundation doesn't need damage analysis, please change NDAMA to 0 by clicking the General menu.");
    if (G(gen::kNPY) != 1)
      shown.push_back("Raft foundation limits only to one period, please change NPY to 1 by clicking the General menu.");
    if (G(gen::kNLG) != 1)
      shown.push_back(
          "Raft foundation limits only to one load group, please change NLG to 1 by clicking the General menu.");
  }
  return shown;
}

namespace {

// A refusal: thrown by the checks of one data set, caught by AnalysisRefusal (which shows the
// message) and by SlabEntriesRefusal (which gives the text alone, for the form that holds the item).
struct Refusal {
  std::string message;
  std::string text;
  bool unentered = false;   // an entry never made (which a form of another entry does not ask for)
};

// The menus through which each kind of item is entered, for the messages.
namespace menu {
constexpr const char* kGeneral = "the General menu";
constexpr const char* kCurling = "the Curling menu";
constexpr const char* kArrangement = "Slab\\Arrangement menu";
constexpr const char* kXcoord = "Slab\\X-coordinate menu";
constexpr const char* kYcoord = "Slab\\Y-coordinate menu";
constexpr const char* kProperties = "Slab\\Properties menu";
constexpr const char* kUniform = "the Uniform menu";
constexpr const char* kRaft = "the Raft menu";
constexpr const char* kFoundation = "the Foundation menu";
constexpr const char* kAdjust = "the Adjust menu";
constexpr const char* kJoint = "the Joint menu";
constexpr const char* kDamage = "the Damage menu";
constexpr const char* kDowel = "Optional\\Dowel menu";
constexpr const char* kNat1 = "Optional\\Add.T.Layer1 menu";
constexpr const char* kNat2 = "Optional\\Add.T.Layer2 menu";
constexpr const char* kNotcon = "Optional\\Node Not Contact menu";
constexpr const char* kNprint = "Optional\\Node Printout menu";
constexpr const char* kNsx = "Optional\\Node X SYMMETRY menu";
constexpr const char* kNsy = "Optional\\Node Y SYMMETRY menu";
constexpr const char* kGaps = "Optional\\Gaps menu";
}  // namespace menu

// "When NDAMA = 2 or 3", and for a code taken as 2 the code itself too.
std::string DamageCodeName(int ndama) {
  const std::string name = "When NDAMA = 2 or 3";
  if (ndama == 2 || ndama == 3) return name;
  return name + " (NDAMA " + std::to_string(ndama) + " is taken as 2)";
}

// How the analysis program reads a value.
enum class Read { Number, Single, Integer };


class DataSetCheck {
 public:
  explicit DataSetCheck(int s) : s_(s) {}
  void Run();
  // The checks of the entries of one form or table, on the counts the data set holds.
  void RunEntries(SlabEntries entries, int slab);

 private:
  std::string Prefix() const { return "Data Set " + std::to_string(s_) + ": "; }
  [[noreturn]] void Refuse(const std::string& text, const char* where) const {
    throw Refusal{Prefix() + text + (where ? std::string(" Please correct it by clicking ") + where + "." : ""), text};
  }
  // What a table holds when it was never entered.
  [[noreturn]] void Forgot(const std::string& what, const char* where) const {
    throw Refusal{Prefix() + "You forgot to enter " + what + " by clicking " + where + ".",
                  "You forgot to enter " + what + ".", true};
  }
  [[noreturn]] void Limit(const std::string& what, double n, int limit, const char* where) const {
    Refuse(what + " is " + BareStr(n) + ", which is greater than the limit of " + std::to_string(limit) + ".", where);
  }
  // A count within 0..limit (or lower..limit).
  void Count(const std::string& item, double n, int limit, const char* where, int lower = 0) const {
    if (!std::isfinite(n) || n != std::floor(n)) Refuse(item + " = " + BareStr(n) + " is not a whole number.", where);
    if (n < lower) Refuse(CountBelowRefusal(item, n, lower), where);
    if (n > limit) Limit(item, n, limit, where);
  }
  // A value beyond single precision, which the program cannot hold.
  template <class T>
  [[noreturn]] void TooLargeForSingle(T v, const std::string& item, const char* where) const {
    Refuse(item + " is " + BareStr(v) + ", " + BeyondSingleVerdict(false) + ".", where);
  }
  // A value the program reads as a number: it must hold one (or a text that spells one, as a
  // number typed into a grid is held, blanks around it allowed) of the kind read.
  double Value(const pave::Value& v, const std::string& item, const char* where, Read read = Read::Single) const {
    if (v.IsEmpty() || (v.IsText() && v.Text().find_first_not_of(' ') == std::string::npos))
      throw Refusal{Prefix() + item + " has no value." + std::string(" Please correct it by clicking ") + where + ".",
                    item + " has no value.", true};
    const std::optional<double> number = v.AsNumber();
    if (!number) Refuse(item + " = \"" + v.Text() + "\" is not a number.", where);
    const double n = *number;
    if (!std::isfinite(n)) Refuse(item + " is not a number.", where);
    if (read == Read::Single && BeyondSingle(n)) TooLargeForSingle(n, item, where);
    if (read == Read::Integer && (std::nearbyint(n) < -32768 || std::nearbyint(n) > 32767))
      Refuse(item + " = " + BareStr(n) + " is beyond the range of -32768 to 32767.", where);
    return n;
  }
  int Whole(const pave::Value& v, const std::string& item, const char* where, int lower, int upper) const {
    const double n = Value(v, item, where, Read::Number);
    Count(item, n, upper, where, lower);
    return static_cast<int>(n);
  }
  // NL of the layered foundation, in the words of its table for none and for too many.
  int FoundationLayerCount() const {
    const double n = Value(gSlabLayered(s_, 2), "NL", menu::kFoundation, Read::Number);
    if (n == 0) Refuse(NotZeroRule("NL") + ".", menu::kFoundation);
    if (n > slab_cap::kFoundationLayers)
      Refuse(NotAboveRule("NL", slab_cap::kFoundationLayers) + ".", menu::kFoundation);
    return Whole(gSlabLayered(s_, 2), "NL", menu::kFoundation, 1, slab_cap::kFoundationLayers);
  }
  // A node number: a whole number (the program refuses one typed with a fraction) and one of the
  // nodes of the problem.
  void Node(double node, const std::string& item, const char* where) const {
    const double n = WholeNumber(node, item, where);
    if (n < 1 || n > nnode_)
      Refuse(item + " is node " + BareStr(n) + ", which is not one of the nodes 1 to " + std::to_string(nnode_) + ".", where);
  }
  void NodeValue(const pave::Value& v, const std::string& item, const char* where) const {
    Node(Value(v, item, where, Read::Integer), item, where);
  }
  // A number the program reads as a 16-bit whole number (a node or slab number): one typed with a
  // fraction is refused, not rounded.
  double WholeNumber(double n, const std::string& item, const char* where) const {
    if (n != std::floor(n)) Refuse(item + " = " + BareStr(n) + " is not a whole number.", where);
    return n;
  }
  double WholeValue(const pave::Value& v, const std::string& item, const char* where) const {
    return WholeNumber(Value(v, item, where, Read::Integer), item, where);
  }
  // A value with no physical or counting sense: a size or modulus not above 0, a Poisson's ratio
  // outside 0 to 0.5, a negative count or amount.
  template <class T>
  void Positive(T v, const std::string& item, const char* where) const {
    if (!(v > 0)) Refuse(item + " is " + BareStr(v) + ", which should be greater than 0.", where);
  }
  template <class T>
  void NotNegative(T v, const std::string& item, const char* where) const {
    if (!(v >= 0)) Refuse(item + " is " + BareStr(v) + ", which should not be negative.", where);
  }
  template <class T>
  void Poisson(T v, const std::string& item, const char* where) const {
    if (!(v >= 0 && v <= 0.5)) Refuse(item + " is " + BareStr(v) + ", which should be from 0 to 0.5.", where);
  }
  // A value outside the range of its kind, as the analysis program refuses it.
  template <class T>
  void Within(T v, const std::string& item, const ValueRange& r, const char* where) const {
    if (AboveSingle(static_cast<double>(v))) TooLargeForSingle(v, item, where);
    const bool si = G(gen::kNUNIT) != 0;
    const std::string unit = UnitName(r, si, false);
    if (!r.Holds(static_cast<double>(v), si)) {
      const std::string rule = RangeRule(r, si, false);
      Refuse(item + " is " + BareStr(v) + (unit.empty() ? "" : " " + unit) + ", which should be " + rule +
                 (rule.back() == '.' ? "" : "."),
             where);
    }
  }
  // A code the analysis tests both as "not 0" and as "= 1": `why` no other value stands.
  void ZeroOrOne(double v, const std::string& item, const char* where, const char* why) const {
    if (v != 0 && v != 1) Refuse(item + " should be 0 or 1: " + why + ".", where);
  }

  // Refuses a node that a list names twice.
  void Once(const std::vector<double>& nodes, const std::string& item, const char* where,
            const std::string& of = "") const;
  void Title() const;
  void General();
  // When NCYCLE is not 1 the data set has one period and one load group.
  void Cycles() const;
  void Curling() const;
  void Slabs();
  // The counts and joints of a slab on the Arrangement table, and the totals of all slabs.
  void ArrangementOf(int slab) const;
  void ArrangementTotals();
  // The x (or y) coordinates of `slab` rise from node to node.
  void Coordinates(int slab, bool x) const;
  void SlabLayers() const;
  void Joints() const;
  // The values of joint `j` on the Joint table and its dowel bars (`nodes` the nodes of the joint,
  // 0 while the arrangement does not say); true when its shear spring comes from dowels.
  bool JointValues(int j, int nodes) const;
  // The counts the checks of one form's entries work with, as the data set holds them (General
  // and Slabs check them for Save), each within its array.
  void Prepare();
  struct SlabSide {
    int slab, side;
  };
  // Refuses a joint whose two sides have different coordinates along it.
  void JointCoordinates(int joint, SlabSide a, SlabSide b) const;
  void Lists() const;
  // The additional thicknesses of slab layer L.
  void AddedThicknesses(int L) const;
  // One list of nodes (SlabNodeList's order: not in contact, printed, on the x and y axes, gaps).
  static constexpr int kNodeLists = 5;
  void NodeList(int list) const;
  void Adjustments() const;
  // YMSB and PRSB where a joint takes its shear spring from dowels.
  void DowelBars(bool dowels) const;
  void Loads() const;
  void Areas() const;
  // The numbers of loaded areas (NUDL), and the loaded areas of load group g.
  void AreaCounts() const;
  void AreasOf(int g) const;
  void Raft() const;
  // The count of forces or moments of one kind (1 to 3) and, with `entries`, their nodes and values.
  void RaftOf(int kind, bool entries) const;
  // The foundation's forms and tables; `auxiliary`: the values of an auxiliary table alone (the
  // layers of a layered foundation, the additional moduli of a liquid one), without the counts and
  // values of the table that opened it.
  void Foundation(bool auxiliary = false) const;
  // The numbers of dowel bars at the nodes of joint `j` (the Joint table's auxiliary table).
  void DowelCounts(int j) const;
  // The repetitions and the moduli of rupture are held where the data set has a damage analysis
  // (NDAMA not 0): elsewhere nothing reads them, so any value stands.
  bool DamageAnalysed() const { return G(gen::kNDAMA) != 0; }
  void Damage() const;
  // The load repetitions of period `p`.
  void Repetitions(int p) const;
  void RuptureModuli() const;

  int G(int k) const { return gSlabGeneral(s_, k); }
  const pave::Value& C(int k) const { return gSlabCurling(s_, k); }

  int s_;
  int nslab_ = 0, njoint_ = 0, nlg_ = 0, npy_ = 0, nlayer_ = 0, nnode_ = 0;
};

// The count of an auxiliary table's lines as the table that opened it stored it (that table refuses
// one outside its lines).
int AuxiliaryLines(const pave::Value& count, int most) {
  return static_cast<int>(std::clamp(count.AsNumber().value_or(0), 0.0, static_cast<double>(most)));
}

void DataSetCheck::Title() const {
  const std::string& title = gSlabTITLE(s_);
  if (title.find(',') != std::string::npos)
    Refuse("No comma should be used in TITLE. Use colon or semicolon instead.", menu::kGeneral);
}

void DataSetCheck::General() {
  if (G(gen::kNFOUND) < 0 || G(gen::kNFOUND) > 2) Refuse("NFOUND should be 0, 1 or 2.", menu::kGeneral);
  // Any NDAMA and MDPO the data set holds: NDAMA but 0, 1 and 3 is taken as 2, any MDPO but 0 prints.
  ZeroOrOne(G(gen::kNUNIT), "NUNIT", menu::kGeneral, slab_code::kUnitsPart);
  ZeroOrOne(G(gen::kNBOND), "NBOND", menu::kGeneral, slab_code::kBondParts);
  Count("NPY", G(gen::kNPY), limit::kPeriods, menu::kGeneral, 1);
  Count("NLG", G(gen::kNLG), limit::kLoadGroups, menu::kGeneral);
  Count("NLAYER", G(gen::kNLAYER), 2, menu::kGeneral, 1);
  Count("NSLAB", G(gen::kNSLAB), limit::kSlabs, menu::kGeneral, 1);
  Count("NJOINT", G(gen::kNJOINT), limit::kJoints, menu::kGeneral);
  npy_ = G(gen::kNPY);
  nlg_ = G(gen::kNLG);
  nlayer_ = G(gen::kNLAYER);
  nslab_ = G(gen::kNSLAB);
  njoint_ = G(gen::kNJOINT);
  if (nslab_ == 1 && njoint_ != 0) Refuse("When NSLAB = 1, NJOINT should always be 0.", menu::kGeneral);
  if (nlayer_ == 1 && G(gen::kNAT2) != 0) Refuse("When NLAYER = 1, NAT2 should always be 0.", menu::kGeneral);
  Count("NPRINT", G(gen::kNPRINT), limit::kNodeList, menu::kGeneral);
  Count("NSX", G(gen::kNSX), limit::kSymmetryList, menu::kGeneral);
  Count("NSY", G(gen::kNSY), limit::kSymmetryList, menu::kGeneral);
  Count("NAT1", G(gen::kNAT1), limit::kNodeList, menu::kGeneral);
  Count("NAT2", G(gen::kNAT2), limit::kNodeList, menu::kGeneral);
  // The editor's own codes: numbers, which the programs pass over and File Old reads back as codes.
  for (const pave::Value* flag : {&gSlabUL(s_), &gSlabCL(s_)})
    if (!flag->IsNumber()) Refuse("UL, TC and CL should be 1 or 2.", menu::kGeneral);
  Cycles();
  if (slab_code::ComparesThreePoints(G(gen::kNDAMA)) && G(gen::kNPRINT) != 3)
    Refuse(DamageCodeName(G(gen::kNDAMA)) + ", NPRINT must be equal to 3.", menu::kGeneral);
}

void DataSetCheck::Cycles() const {
  if (C(curl::kNCYCLE).Number() != 1 && (npy_ != 1 || nlg_ != 1))
    Refuse("When NCYCLE is not 1, NPY and NLG should both be 1.", menu::kGeneral);
}

void DataSetCheck::Curling() const {
  Whole(C(curl::kNOTCON), "NOTCON", menu::kCurling, 0, limit::kNodeList);
  Whole(C(curl::kNGAP), "NGAP", menu::kCurling, 0, limit::kNodeList);
  // Any NTEMP and NWT: a code but 0 says yes.
  for (auto [k, item] : {std::pair{curl::kINPUT, "INPUT"}, {curl::kNTEMP, "NTEMP"}, {curl::kNWT, "NWT"}})
    Value(C(k), item, menu::kCurling, Read::Number);
  ZeroOrOne(C(curl::kINPUT).Number(), "INPUT", menu::kCurling, slab_code::kInputParts);
  Whole(C(curl::kNCYCLE), "NCYCLE", menu::kCurling, 0, 32767);
  Value(C(curl::kTEMP), "TEMP", menu::kCurling);
  for (auto [k, item] : {std::pair{curl::kCT, "CT"}, {curl::kDEL, "DEL"}, {curl::kFMAX, "FMAX"}})
    Value(C(k), item, menu::kCurling, Read::Number);
  Positive(C(curl::kDEL).Number(), "DEL", menu::kCurling);
  Within(C(curl::kDEL).Number(), "DEL", range::kTolerance, menu::kCurling);
  // Both slab programs check these whatever the codes that use them.
  Within(C(curl::kFMAX).Number(), "FMAX", range::kDisplacementLimit, menu::kCurling);
  // Any TEMP and CT: their product curls the slab, up or down by its sign.
}

void DataSetCheck::Slabs() {
  for (int slab = 1; slab <= nslab_; ++slab) {
    const std::string which = " of slab " + std::to_string(slab);
    ArrangementOf(slab);
    const int nx = gSlabArrangement(s_, slab, 1), ny = gSlabArrangement(s_, slab, 2);
    // Any coordinates, increasing from node to node; none of them entered (all 0, as a new data set
    // holds them) is told as forgotten.
    const auto none = [&](auto& table, int n) {
      for (int i = 1; i <= n; ++i)
        if (table(s_, slab, i) != 0) return false;
      return true;
    };
    if (none(gSlabX, nx)) Forgot("the x coordinates" + which, menu::kXcoord);
    if (none(gSlabY, ny)) Forgot("the y coordinates" + which, menu::kYcoord);
    Coordinates(slab, true);
    Coordinates(slab, false);
  }
  ArrangementTotals();
  SlabLayers();
  // Elements of slab 1 more oblong than 5 to 1 are refused by the program.
  const int nx1 = gSlabArrangement(s_, 1, 1), ny1 = gSlabArrangement(s_, 1, 2);
  for (int i = 1; i < nx1; ++i)
    for (int j = 1; j < ny1; ++j) {
      if (!ElementShapeTaken(gSlabX(s_, 1, i), gSlabX(s_, 1, i + 1), gSlabY(s_, 1, j), gSlabY(s_, 1, j + 1)))
        Refuse("some elements of slab 1 are too oblong, with an aspect ratio greater than 5.", menu::kXcoord);
    }
}

void DataSetCheck::ArrangementOf(int slab) const {
  const std::string which = " of slab " + std::to_string(slab);
  // No nodes, in the words of the arrangement's table.
  if (gSlabArrangement(s_, slab, 1) == 0 || gSlabArrangement(s_, slab, 2) == 0)
    Refuse(NotZeroRule("NX and NY", "slab " + std::to_string(slab)) + ".", menu::kArrangement);
  Count("NX" + which, gSlabArrangement(s_, slab, 1), slab_cap::kCoordinates, menu::kArrangement, 2);
  Count("NY" + which, gSlabArrangement(s_, slab, 2), slab_cap::kCoordinates, menu::kArrangement, 2);
  for (int k = 3; k <= 6; ++k)
    if (gSlabArrangement(s_, slab, k) < 0 || gSlabArrangement(s_, slab, k) > njoint_)
      Refuse("JONO" + std::to_string(k - 2) + which + " is " + std::to_string(gSlabArrangement(s_, slab, k)) +
                 ", which is not a joint 0 to " + std::to_string(njoint_) + ".",
             menu::kArrangement);
}

void DataSetCheck::ArrangementTotals() {
  int xs = 0, ys = 0;
  long nodes = 0, elements = 0;
  for (int slab = 1; slab <= nslab_; ++slab) {
    const int nx = gSlabArrangement(s_, slab, 1), ny = gSlabArrangement(s_, slab, 2);
    xs += nx;
    ys += ny;
    nodes += static_cast<long>(nx) * ny;
    elements += static_cast<long>(nx - 1) * (ny - 1);
  }
  if (xs > limit::kCoordinatesInAll)
    Limit("the total number of x coordinates", xs, limit::kCoordinatesInAll, menu::kArrangement);
  if (ys > limit::kCoordinatesInAll)
    Limit("the total number of y coordinates", ys, limit::kCoordinatesInAll, menu::kArrangement);
  if (nodes > limit::kNodes) Limit("the total number of nodes", static_cast<double>(nodes), limit::kNodes, menu::kArrangement);
  if (elements > limit::kElements)
    Limit("the total number of elements", static_cast<double>(elements), limit::kElements, menu::kArrangement);
  nnode_ = static_cast<int>(nodes);
}

void DataSetCheck::Coordinates(int slab, bool x) const {
  const std::string which = " of slab " + std::to_string(slab);
  const int n = std::clamp<int>(gSlabArrangement(s_, slab, x ? 1 : 2), 0, slab_cap::kCoordinates);
  auto& table = x ? gSlabX : gSlabY;
  for (int i = 1; i < n; ++i)
    if (!(table(s_, slab, i + 1) > table(s_, slab, i)))
      Refuse(std::string(x ? "the x coordinates" : "the y coordinates") + which + " do not increase from node to node.",
             x ? menu::kXcoord : menu::kYcoord);
}

void DataSetCheck::SlabLayers() const {
  // A slab layer without thickness or stiffness leaves the stiffness matrix singular.
  for (int L = 1; L <= nlayer_; ++L) {
    const std::string layer = " of slab layer " + std::to_string(L);
    if (gSlabLayerProps(s_, L, 1) == 0 && gSlabLayerProps(s_, L, 2) == 0 && gSlabLayerProps(s_, L, 3) == 0)
      Forgot("the properties (T, PR, YM)" + layer, menu::kProperties);
    if (gSlabLayerProps(s_, L, 1) == 0) Refuse("T" + layer + " should not be 0.", menu::kProperties);
    if (gSlabLayerProps(s_, L, 3) == 0) Refuse("YM" + layer + " should not be 0.", menu::kProperties);
    Positive(gSlabLayerProps(s_, L, 1), "T" + layer, menu::kProperties);
    Within(gSlabLayerProps(s_, L, 1), "T" + layer, range::kThickness, menu::kProperties);
    Poisson(gSlabLayerProps(s_, L, 2), "PR" + layer, menu::kProperties);
    Positive(gSlabLayerProps(s_, L, 3), "YM" + layer, menu::kProperties);
    Within(gSlabLayerProps(s_, L, 3), "YM" + layer, range::kSlabModulus, menu::kProperties);
    // The unit weights of the layers there are; a single layer's second is not used.
    NotNegative(gSlabLayerProps(s_, L, 4), "GAMA" + layer, menu::kProperties);
    Within(gSlabLayerProps(s_, L, 4), "GAMA" + layer, range::kUnitWeight, menu::kProperties);
  }
}

void DataSetCheck::Joints() const {
  int named[slab_cap::kJoints + 1] = {};
  int first_slab[slab_cap::kJoints + 1] = {}, first_side[slab_cap::kJoints + 1] = {};
  int second_slab[slab_cap::kJoints + 1] = {}, side[slab_cap::kJoints + 1] = {};
  for (int slab = 1; slab <= nslab_; ++slab)
    for (int k = 1; k <= 4; ++k) {
      const int j = gSlabArrangement(s_, slab, k + 2);
      if (j == 0) continue;
      if (++named[j] == 1) {
        first_slab[j] = slab;
        first_side[j] = k;
      } else if (named[j] == 2) {
        second_slab[j] = slab;
        side[j] = k;
      }
    }
  // On a solid or layered foundation each slab after the first takes its place from a joint that it
  // shares with a slab before it.
  if (G(gen::kNFOUND) != 0)
    for (int slab = 2; slab <= nslab_; ++slab)
      if (std::find(second_slab + 1, second_slab + slab_cap::kJoints + 1, slab) == second_slab + slab_cap::kJoints + 1)
        Refuse("slab " + std::to_string(slab) + " has no joint with a lower-numbered slab, so its place on the "
               "foundation is unknown. Number the slabs so that each one after the first shares a joint with a "
               "slab before it.",
               menu::kArrangement);
  int total = 0;
  bool dowels = false;
  for (int j = 1; j <= njoint_; ++j) {
    const std::string joint = "joint " + std::to_string(j);
    if (named[j] != 2)
      Refuse(joint + " is named by " + std::to_string(named[j]) + " slab sides; each joint is shared by two.",
             menu::kArrangement);
    if (side[j] != 1 && side[j] != 3)
      Refuse(joint + " lies at the right or top side of its higher-numbered slab. Number the slabs from left to "
                     "right and from bottom to top.",
             menu::kArrangement);
    JointCoordinates(j, {first_slab[j], first_side[j]}, {second_slab[j], side[j]});
    const int nodes = side[j] > 1 ? gSlabArrangement(s_, second_slab[j], 1) : gSlabArrangement(s_, second_slab[j], 2);
    if (nodes > limit::kNodesPerJoint)
      Limit("the number of nodes on " + joint, nodes, limit::kNodesPerJoint, menu::kArrangement);
    total += nodes;
    dowels = JointValues(j, nodes) || dowels;
  }
  if (total > limit::kJointNodesInAll)
    Limit("the total number of nodes on all joints", total, limit::kJointNodesInAll, menu::kArrangement);
  // On a liquid foundation the programs number the equations by columns of stacked slabs (after the
  // joints are read, as here after their checks).
  if (G(gen::kNFOUND) == 0) {
    const SlabColumns stacked = StackedColumns(
        nslab_, [this](int side, int slab) { return static_cast<int>(gSlabArrangement(s_, slab, side + 2)); },
        [this](int slab) { return static_cast<int>(gSlabArrangement(s_, slab, 1)); });
    // (Stacked slabs of other widths have a joint whose coordinates differ, refused above.)
    const std::optional<ColumnFault>& f = stacked.fault;
    if (f && f->kind == ColumnFault::Kind::NotNext)
      Refuse("the slab on top of slab " + std::to_string(f->slab) + " (joint " + std::to_string(f->other) +
                 ") is not the next slab in order. Number the slabs of a column from the bottom up.",
             menu::kArrangement);
  }
  DowelBars(dowels);
}

void DataSetCheck::DowelBars(bool dowels) const {
  if (nslab_ > 1) {
    const double ymsb = Value(gSlabDowel(s_, 1), "YMSB", menu::kDowel);
    const double prsb = Value(gSlabDowel(s_, 2), "PRSB", menu::kDowel);
    if (dowels) {
      Positive(ymsb, "YMSB", menu::kDowel);
      Within(ymsb, "YMSB", range::kSlabModulus, menu::kDowel);
      Poisson(prsb, "PRSB", menu::kDowel);
    }
  }
}

bool DataSetCheck::JointValues(int j, int nodes) const {
  const std::string joint = "joint " + std::to_string(j);
  bool dowels = false;
  if (!JointEntered(s_, j)) Forgot("the information of " + joint, menu::kJoint);
  double v[8] = {};
  for (int k = 1; k <= 7; ++k) {
    static const char* const names[] = {"", "SPCON1", "SPCON2", "SCKV", "BD", "BS", "WJ", "GDC"};
    v[k] = Value(gSlabJoints(s_, j, k), std::string(names[k]) + " of " + joint, menu::kJoint);
  }
  const int nnaj = Whole(gSlabJoints(s_, j, 8), "NNAJ of " + joint, menu::kJoint, 0, slab_cap::kJointNodes);
  if (nnaj != 0 && nodes > 0 && nnaj != nodes)
    Refuse("NNAJ of " + joint + " is " + std::to_string(nnaj) + " but the joint has " + std::to_string(nodes) +
               " nodes; the number of dowel bars must be given at every node of the joint (or NNAJ = 0).",
           menu::kJoint);
  NotNegative(v[1], "SPCON1 of " + joint, menu::kJoint);
  NotNegative(v[2], "SPCON2 of " + joint, menu::kJoint);
  Within(v[1], "SPCON1 of " + joint, range::kShearSpring, menu::kJoint);
  Within(v[2], "SPCON2 of " + joint, range::kMomentSpring, menu::kJoint);
  if (v[1] == 0) {
    // The shear spring comes from the dowels.
    dowels = true;
    Positive(v[3], "SCKV of " + joint, menu::kJoint);
    Within(v[3], "SCKV of " + joint, range::kDowelSupport, menu::kJoint);
    Positive(v[4], "BD of " + joint, menu::kJoint);
    Within(v[4], "BD of " + joint, range::kThickness, menu::kJoint);
    if (nnaj == 0) {
      Positive(v[5], "BS of " + joint, menu::kJoint);
      Within(v[5], "BS of " + joint, range::kThickness, menu::kJoint);
    }
    NotNegative(v[6], "WJ of " + joint, menu::kJoint);
    Within(v[6], "WJ of " + joint, range::kLength, menu::kJoint);
  }
  // A spring joint only shows its dowel values (SCKV, BD, BS, WJ): any value stands there.
  // The gap acts on a shear spring as it does on dowels.
  NotNegative(v[7], "GDC of " + joint, menu::kJoint);
  Within(v[7], "GDC of " + joint, range::kLength, menu::kJoint);
  DowelCounts(j);
  return dowels;
}

void DataSetCheck::DowelCounts(int j) const {
  const std::string joint = "joint " + std::to_string(j);
  const int nnaj = AuxiliaryLines(gSlabJoints(s_, j, 8), slab_cap::kJointNodes);
  for (int n = 1; n <= nnaj; ++n)
    NotNegative(Value(gSlabBARNO(s_, j, n), "BARNO " + std::to_string(n) + " of " + joint, menu::kJoint),
                "BARNO " + std::to_string(n) + " of " + joint, menu::kJoint);
}

void DataSetCheck::JointCoordinates(int joint, SlabSide a, SlabSide b) const {
  // The coordinates of a slab along one of its sides: its y coordinates along the left and right
  // sides, its x coordinates along the bottom and top.
  const auto along = [this](SlabSide side, std::vector<float>& values) {
    const char axis = AxisAlong(side.side);
    const int n = gSlabArrangement(s_, side.slab, axis == 'y' ? 2 : 1);
    for (int i = 1; i <= n; ++i) values.push_back(axis == 'y' ? gSlabY(s_, side.slab, i) : gSlabX(s_, side.slab, i));
    return JointSide{side.slab, axis, values};
  };
  std::vector<float> va, vb;
  const std::optional<std::string> difference = JointCoordinatesDiffer(along(a, va), along(b, vb));
  if (!difference) return;
  Refuse("joint " + std::to_string(joint) + " joins slab " + std::to_string(a.slab) + " and slab " +
             std::to_string(b.slab) + ", whose coordinates along it differ: " + *difference +
             ". The two sides of a joint must have the same coordinates along it.",
         AxisAlong(b.side) == 'y' ? menu::kYcoord : menu::kXcoord);
}

void DataSetCheck::Once(const std::vector<double>& nodes, const std::string& item, const char* where,
                        const std::string& of) const {
  if (const std::optional<NodeTwice> twice = RepeatedNode(nodes, item, of)) Refuse(twice->text + ".", where);
}

void DataSetCheck::Lists() const {
  Node(G(gen::kNNCK), "NNCK", menu::kGeneral);
  AddedThicknesses(1);
  AddedThicknesses(2);
  for (int list = 1; list <= kNodeLists; ++list) NodeList(list);
  Adjustments();
}

void DataSetCheck::AddedThicknesses(int L) const {
  {
    const int n = G(L == 1 ? gen::kNAT1 : gen::kNAT2);
    auto& table = L == 1 ? gSlabAddT1 : gSlabAddT2;
    const char* where = L == 1 ? menu::kNat1 : menu::kNat2;
    std::vector<double> listed;
    for (int i = 1; i <= n; ++i) {
      const std::string entry = " of additional thickness " + std::to_string(i) + " of slab layer " + std::to_string(L);
      NodeValue(table(s_, i, 1), "NT" + entry, where);
      listed.push_back(table(s_, i, 1).AsNumber().value_or(0));
      const double t = Value(table(s_, i, 2), "T" + entry, where);
      Positive(t, "T" + entry, where);
      Within(t, "T" + entry, range::kThickness, where);
    }
    Once(listed, "NT", where, " of slab layer " + std::to_string(L));
  }
}

void DataSetCheck::NodeList(int list) const {
  const auto nodes = [this](auto& table, int n, const char* item, const char* where) {
    std::vector<double> listed;
    for (int i = 1; i <= n; ++i) {
      Node(table(s_, i), std::string(item) + " " + std::to_string(i), where);
      listed.push_back(table(s_, i));
    }
    Once(listed, item, where);
  };
  switch (list) {
    case 1: return nodes(gSlabNODNC, static_cast<int>(C(curl::kNOTCON).Number()), "NODNC", menu::kNotcon);
    case 2: return nodes(gSlabNP, G(gen::kNPRINT), "NP", menu::kNprint);
    case 3: return nodes(gSlabNODSX, G(gen::kNSX), "NODSX", menu::kNsx);
    case 4: return nodes(gSlabNODSY, G(gen::kNSY), "NODSY", menu::kNsy);
    default: break;
  }
  std::vector<double> gaps;
  for (int i = 1; i <= static_cast<int>(C(curl::kNGAP).Number()); ++i) {
    NodeValue(gSlabGaps(s_, i, 1), "NG of gap " + std::to_string(i), menu::kGaps);
    gaps.push_back(gSlabGaps(s_, i, 1).AsNumber().value_or(0));
    Value(gSlabGaps(s_, i, 2), "CURL of gap " + std::to_string(i), menu::kGaps);  // any gap
  }
  Once(gaps, "NG", menu::kGaps);
}

void DataSetCheck::Adjustments() const {
  for (int p = 1; p <= npy_; ++p) {
    if (!std::isfinite(gSlabFSAF(s_, p))) Refuse("FSAF of period " + std::to_string(p) + " is not a number.", menu::kAdjust);
    Positive(gSlabFSAF(s_, p), "FSAF of period " + std::to_string(p), menu::kAdjust);
    Within(gSlabFSAF(s_, p), "FSAF of period " + std::to_string(p), range::kFactor, menu::kAdjust);
  }
}

void DataSetCheck::Loads() const {
  Areas();
  Raft();
}

void DataSetCheck::Areas() const {
  AreaCounts();
  for (int g = 1; g <= nlg_; ++g) AreasOf(g);
}

void DataSetCheck::AreaCounts() const {
  int areas = 0;
  for (int g = 1; g <= nlg_; ++g) {
    const int nudl = gSlabNUDL(s_, g);
    if (nudl > slab_cap::kAreasPerGroup)
      Refuse(NotAboveRule("NUDL", slab_cap::kAreasPerGroup, "load group " + std::to_string(g)) + ".", menu::kUniform);
    Count("NUDL of load group " + std::to_string(g), nudl, slab_cap::kAreasPerGroup, menu::kUniform);
    areas += nudl;
  }
  if (areas > limit::kLoadedAreasInAll)
    Limit("the total number of loaded areas (NUDL)", areas, limit::kLoadedAreasInAll, menu::kUniform);
}

void DataSetCheck::AreasOf(int g) const {
  for (int a = 1; a <= gSlabNUDL(s_, g); ++a) {
      const std::string area = " of loaded area " + std::to_string(a) + " of load group " + std::to_string(g);
      const int ls = static_cast<int>(WholeValue(gSlabLoadAreas(s_, g, a, 1), "LS" + area, menu::kUniform));
      if (ls < 1 || ls > nslab_)
        Refuse("LS" + area + " is " + std::to_string(ls) + ", which is not a slab 1 to " + std::to_string(nslab_) + ".",
               menu::kUniform);
      static const char* const names[] = {"", "LS", "XL1", "XL2", "YL1", "YL2", "QQ"};
      float v[7] = {};
      for (int k = 2; k <= 6; ++k)
        v[k] = static_cast<float>(Value(gSlabLoadAreas(s_, g, a, k), names[k] + area, menu::kUniform));
      Within(v[6], "QQ" + area, range::kAreaPressure, menu::kUniform);
      const int nx = gSlabArrangement(s_, ls, 1), ny = gSlabArrangement(s_, ls, 2);
      const float x0 = gSlabX(s_, ls, 1), x1 = gSlabX(s_, ls, nx), y0 = gSlabY(s_, ls, 1), y1 = gSlabY(s_, ls, ny);
      const std::string shown = "loaded area " + std::to_string(a) + " of load group " + std::to_string(g) + " (x from " +
                                BareStr(v[2]) + " to " + BareStr(v[3]) + ", y from " + BareStr(v[4]) + " to " +
                                BareStr(v[5]) + ")";
      if (!(v[2] < v[3])) Refuse(shown + " has no width: XL2 should be greater than XL1.", menu::kUniform);
      if (!(v[4] < v[5])) Refuse(shown + " has no length: YL2 should be greater than YL1.", menu::kUniform);
      // (Coordinates not entered yet, which Save has refused before, hold no area.)
      const bool laid = x1 > x0 && y1 > y0;
      if (laid && !(v[2] >= x0 && v[3] <= x1 && v[4] >= y0 && v[5] <= y1))
        Refuse(shown + " does not lie within slab " + std::to_string(ls) + ".", menu::kUniform);
    }
}

void DataSetCheck::Raft() const {
  for (int kind = 1; kind <= 3; ++kind) RaftOf(kind, true);
}

void DataSetCheck::RaftOf(int kind, bool entries) const {
  static const char* const counts[] = {"", "NCNF", "NNMX", "NNMY"};
  static const char* const nodes[] = {"", "NN", "NNX", "NNY"};
  static const char* const values[] = {"", "FF", "FMX", "FMY"};
  {
    const int n = gSlabRaftCounts(s_, kind);
    Count(counts[kind], n, limit::kNodeList, menu::kRaft);
    for (int i = 1; entries && i <= n; ++i) {
      const std::string entry = " " + std::to_string(i);
      Value(gSlabNodalLoads(s_, i, 1, kind), std::string(nodes[kind]) + entry, menu::kRaft, Read::Integer);
      Node(gSlabNodalLoads(s_, i, 1, kind), std::string(nodes[kind]) + entry, menu::kRaft);
      Value(gSlabNodalLoads(s_, i, 2, kind), std::string(values[kind]) + entry, menu::kRaft);  // any force or moment
    }
  }
}

void DataSetCheck::Foundation(bool auxiliary) const {
  const int nfound = G(gen::kNFOUND);
  if (nfound == 2) {
    const int nl = auxiliary ? AuxiliaryLines(gSlabLayered(s_, 2), slab_cap::kFoundationLayers)
                             : FoundationLayerCount();
    if (!auxiliary && Value(gSlabLayered(s_, 1), "MAXIC", menu::kFoundation, Read::Integer) < 1)
      Refuse("MAXIC is " + BareStr(gSlabLayered(s_, 1).Number()) + ", which should be at least 1.", menu::kFoundation);
    for (int L = 1; L <= nl; ++L) {
      const std::string layer = " of foundation layer " + std::to_string(L);
      if (L < nl) {
        Positive(Value(gSlabFoundLayers(s_, L, 1), "TH" + layer, menu::kFoundation), "TH" + layer, menu::kFoundation);
        Within(gSlabFoundLayers(s_, L, 1).Number(), "TH" + layer, range::kThickness, menu::kFoundation);
      }
      if (Value(gSlabFoundLayers(s_, L, 2), "E" + layer, menu::kFoundation) == 0)
        Refuse("E" + layer + " should not be 0.", menu::kFoundation);
      Positive(gSlabFoundLayers(s_, L, 2).Number(), "E" + layer, menu::kFoundation);
      Within(gSlabFoundLayers(s_, L, 2).Number(), "E" + layer, range::kSlabModulus, menu::kFoundation);
      Poisson(Value(gSlabFoundLayers(s_, L, 3), "PRBF" + layer, menu::kFoundation), "PRBF" + layer, menu::kFoundation);
    }
  } else if (nfound == 1) {
    if (Value(gSlabSolid(s_, 1), "YMS", menu::kFoundation, Read::Number) == 0)
      Refuse("YMS should not be 0.", menu::kFoundation);
    Positive(gSlabSolid(s_, 1).Number(), "YMS", menu::kFoundation);
    Within(gSlabSolid(s_, 1).Number(), "YMS", range::kSlabModulus, menu::kFoundation);
    Poisson(Value(gSlabSolid(s_, 2), "PRS", menu::kFoundation), "PRS", menu::kFoundation);
  } else {
    const int nas = auxiliary ? AuxiliaryLines(gSlabLiquid(s_, 2), limit::kNodeList)
                              : Whole(gSlabLiquid(s_, 2), "NAS", menu::kFoundation, 0, limit::kNodeList);
    if (!auxiliary) {
      NotNegative(Value(gSlabLiquid(s_, 1), "SUBMOD", menu::kFoundation), "SUBMOD", menu::kFoundation);
      Within(gSlabLiquid(s_, 1).Number(), "SUBMOD", range::kSubgradeModulus, menu::kFoundation);
    }
    std::vector<double> listed;
    bool holds = gSlabLiquid(s_, 1).Number() != 0;
    for (int i = 1; i <= nas; ++i) {
      NodeValue(gSlabAddSubmod(s_, i, 1), "NS " + std::to_string(i), menu::kFoundation);
      listed.push_back(gSlabAddSubmod(s_, i, 1).AsNumber().value_or(0));
      NotNegative(Value(gSlabAddSubmod(s_, i, 2), "SUBMOD " + std::to_string(i), menu::kFoundation),
               "SUBMOD " + std::to_string(i), menu::kFoundation);
      Within(gSlabAddSubmod(s_, i, 2).Number(), "SUBMOD " + std::to_string(i), range::kSubgradeModulus, menu::kFoundation);
      holds = holds || gSlabAddSubmod(s_, i, 2).Number() != 0;
    }
    Once(listed, "NS", menu::kFoundation);
    // The programs stop where the foundation bears nothing under the slabs.
    if (!holds)
      Refuse(LiquidFoundationRefusal(nas), menu::kFoundation);
  }
}

void DataSetCheck::Damage() const {
  if (!DamageAnalysed()) return;
  if (npy_ * nlg_ > limit::kPeriodGroups)
    Limit("NPY x NLG, the number of load groups over all periods,", npy_ * nlg_, limit::kPeriodGroups, menu::kGeneral);
  for (int p = 1; p <= npy_; ++p) Repetitions(p);
  RuptureModuli();
}

void DataSetCheck::Repetitions(int p) const {
  for (int g = 1; g <= nlg_; ++g)
    NotNegative(Value(gSlabTNLR(s_, p, g), "TNLR of load group " + std::to_string(g) + " in period " + std::to_string(p),
                      menu::kDamage),
                "TNLR of load group " + std::to_string(g) + " in period " + std::to_string(p), menu::kDamage);
}

void DataSetCheck::RuptureModuli() const {
  // The fatigue steps divide the stresses by the modulus of rupture.
  for (int L = 1; L <= nlayer_; ++L)
  {
    Positive(gSlabFatigue(s_, L, 1), "PMR of slab layer " + std::to_string(L), menu::kDamage);
    Within(gSlabFatigue(s_, L, 1), "PMR of slab layer " + std::to_string(L), range::kStrength, menu::kDamage);
  }
}

void DataSetCheck::Run() {
  Title();
  General();
  Curling();
  Slabs();
  Joints();
  Lists();
  Loads();
  Foundation();
  Damage();
}

void DataSetCheck::Prepare() {
  npy_ = std::clamp(G(gen::kNPY), 0, static_cast<int>(limit::kPeriods));
  nlg_ = std::clamp(G(gen::kNLG), 0, static_cast<int>(limit::kLoadGroups));
  nlayer_ = std::clamp(G(gen::kNLAYER), 0, 2);
  nslab_ = std::clamp(G(gen::kNSLAB), 0, static_cast<int>(slab_cap::kSlabs));
  njoint_ = std::clamp(G(gen::kNJOINT), 0, static_cast<int>(slab_cap::kJoints));
  long nodes = 0;
  for (int slab = 1; slab <= nslab_; ++slab)
    nodes += static_cast<long>(std::clamp<int>(gSlabArrangement(s_, slab, 1), 0, slab_cap::kCoordinates)) *
             std::clamp<int>(gSlabArrangement(s_, slab, 2), 0, slab_cap::kCoordinates);
  nnode_ = static_cast<int>(nodes);
}

// The nodes along joint `j` as the arrangement gives them (the x or y count of the slab on whose
// left or bottom side it lies); 0 while the arrangement does not name it twice.
int JointNodes(int s, int j, int nslab) {
  int named = 0, nodes = 0;
  for (int slab = 1; slab <= nslab; ++slab)
    for (int k = 1; k <= 4; ++k)
      if (gSlabArrangement(s, slab, k + 2) == j && ++named == 2)
        nodes = k > 1 ? gSlabArrangement(s, slab, 1) : gSlabArrangement(s, slab, 2);
  return named == 2 ? nodes : 0;
}

void DataSetCheck::RunEntries(SlabEntries entries, int slab) {
  if (entries == SlabEntries::General) {
    Title();
    General();
    return;
  }
  Prepare();
  switch (entries) {
    case SlabEntries::General: break;
    case SlabEntries::Curling: Curling(); break;
    case SlabEntries::XCoordinates: Coordinates(slab, true); break;
    case SlabEntries::YCoordinates: Coordinates(slab, false); break;
    case SlabEntries::SlabLayers: SlabLayers(); break;
    case SlabEntries::Joints:
      for (int j = 1; j <= njoint_; ++j) JointValues(j, JointNodes(s_, j, nslab_));
      break;
    case SlabEntries::Arrangement:
      for (int n = 1; n <= nslab_; ++n) ArrangementOf(n);
      ArrangementTotals();
      break;
    case SlabEntries::Areas:
      AreaCounts();
      if (slab >= 1 && slab <= nlg_) AreasOf(slab);
      break;
    case SlabEntries::Raft:
      for (int kind = 1; kind <= 3; ++kind) RaftOf(kind, kind == slab);
      break;
    case SlabEntries::Foundation: Foundation(); break;
    case SlabEntries::FoundationLayers:
      if (G(gen::kNFOUND) == 2) Foundation();
      break;
    case SlabEntries::FoundationLayerValues:
      if (G(gen::kNFOUND) == 2) Foundation(true);
      break;
    case SlabEntries::AddedSubgradeModuli:
      if (G(gen::kNFOUND) == 0) Foundation(true);
      break;
    case SlabEntries::DowelCounts:
      if (slab >= 1 && slab <= njoint_) DowelCounts(slab);
      break;
    case SlabEntries::Adjustments: Adjustments(); break;
    case SlabEntries::DowelBars: {
      bool dowels = false;
      for (int j = 1; j <= njoint_; ++j) dowels = dowels || (JointEntered(s_, j) && gSlabJoints(s_, j, 1).Number() == 0);
      DowelBars(dowels);
      break;
    }
    case SlabEntries::AddedThicknesses:
      if (slab == 1 || slab == 2) AddedThicknesses(slab);
      break;
    case SlabEntries::NodeLists:
      if (slab >= 1 && slab <= kNodeLists) NodeList(slab);
      break;
    case SlabEntries::Repetitions:
      if (DamageAnalysed() && slab >= 1 && slab <= npy_) Repetitions(slab);
      break;
    case SlabEntries::RuptureModuli:
      if (DamageAnalysed()) RuptureModuli();
      break;
  }
}

}  // namespace

std::optional<std::string> SlabEntriesRefusal(SlabEntries entries, int s, int slab) {
  try {
    DataSetCheck(s).RunEntries(entries, slab);
  } catch (const Refusal& r) {
    if (!r.unentered) return r.text;
  } catch (const std::exception&) {
    // An entry another menu has not laid out yet (a slab without coordinates): Save names it.
  }
  return std::nullopt;
}

std::optional<NodeTwice> RepeatedNode(const std::vector<double>& nodes, const std::string& item, const std::string& of) {
  const std::optional<Repeat> twice = FirstRepeat(nodes);
  if (!twice) return std::nullopt;
  const auto place = [&](int i) { return item + " " + std::to_string(i) + of; };
  return NodeTwice{place(twice->second) + " is node " + BareStr(nodes[static_cast<std::size_t>(twice->second - 1)]) +
                       ", which " + place(twice->first) + " names already: a node named twice leaves another out",
                   twice->second};
}

std::string CountBelowRefusal(const std::string& item, double n, int lower) {
  return item + " is " + BareStr(n) + ", which is less than " + std::to_string(lower) + ".";
}

std::string LiquidFoundationRefusal(int nas) {
  return (nas == 0 ? NotZeroRule("SUBMOD") : std::string("SUBMOD and every additional SUBMOD are 0")) +
         ": a liquid foundation without a modulus of subgrade reaction holds nothing up.";
}

std::optional<std::string> AnalysisRefusal() {
  const double nprob = gSlabNPROB.Number();
  if (!gSlabNPROB.IsNumber() || (nprob != 1 && nprob != 2)) return "NPROB should be 1 or 2.";
  try {
    for (int s = 1; s <= static_cast<int>(nprob); ++s) DataSetCheck(s).Run();
  } catch (const Refusal& r) {
    return r.message;
  }
  return std::nullopt;
}

}  // namespace pave
