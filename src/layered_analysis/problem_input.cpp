#include "layered_analysis/problem_input.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/axle_spacing.h"
#include "common/data_set_title.h"
#include "common/layered_limits.h"
#include "common/list_checks.h"
#include "common/number_format.h"
#include "common/text_compare.h"
#include "common/value_ranges.h"
#include "layered_analysis/run_driver.h"

namespace pave::layered {

namespace {

std::string Ends(const std::string& s, std::size_t n) { return s.size() >= n ? s.substr(s.size() - n) : s; }

// Whether a stop is needed because a count is outside 1..limit (or 0..limit). The message follows the
// style of the limit stops.
bool CountStop(RunContext& c, const std::string& what, const i16& value, int limit, int minimum) {
  if (value > limit) {
    LimitStop(c, what, value, limit, c.in.LineOf(&value));
    return true;
  }
  if (value < minimum) {
    StopLine().Text(what).Is(c.in.LineOf(&value)).Num(static_cast<long>(value)).Stop(
        c, "WHICH IS LESS THAN " + std::to_string(minimum) + ", SO COMPUTATION STOPS.");
    return true;
  }
  return false;
}

// The format stop of record (5), which begins on line `first`: `found` (on line `at`) stands where
// NUNIT or the identifier ending in NUNIT should. On a later line, the record fell short of a value.
std::string WrongFormat(int first, int at, const std::string& found) {
  const std::string record = "RECORD (5) " + LineMark(first);
  const std::string shown = QuotedItem(found) + " " + LineMark(at);
  if (at > first) {
    return std::string(kWrongFormatText) + ": " + record +
           " FALLS SHORT OF ITS VALUES NL NZ ICL NSTD NUNIT AND ITS IDENTIFIER ENDING IN NUNIT; THE READING RAN ON TO " +
           shown + ".";
  }
  return std::string(kWrongFormatText) + ": " + record +
         " SHOULD HOLD NL NZ ICL NSTD NUNIT AND AN IDENTIFIER ENDING IN NUNIT, NOT " + shown + ".";
}

const char* const kOverPointLimit = "WHICH IS GREATER THAN THE LIMIT OF 25, SO COMPUTATION STOPS.";

// The rule of a point that a list names twice (a point meant is then missing).
std::string PointNotTwice(const std::string& before) { return NotTwice(before, "A POINT NAMED TWICE LEAVES ANOTHER OUT"); }

// The stop of a count of the points of load group lg: "<what> (LINE n) IS" count, `group` and lg (the
// report gives them as items), then the tail on a line of its own.
void GroupCountStop(RunContext& c, const std::string& what, const i16& count, const std::string& group, i16 lg,
                    const std::string& tail) {
  const int line = c.in.LineOf(&count);
  const std::string is = what + (line > 0 ? " " + LineMark(line) : std::string()) + " IS";
  Stop(c, {{{is, GenNum(count), group, GenNum(lg)}}, {{tail}}}, is + " " + Str(count) + " " + group + Str(lg) + " " + tail);
}

// The stop of a wheel spacing that a load code cannot take: the rule as its report line and message
// have it, then the spacing named by `name` with its line, value and unit and, when given, the least
// spacing taken: "XW (LINE 14) IS -48 IN. WHICH SHOULD BE AT LEAST .0001 IN., SO COMPUTATION STOPS.".
void SpacingStop(RunContext& c, const ReportLine& rule, const std::string& ruleMessage, const std::string& name,
                 const float& spacing, const std::string& least) {
  const std::string unit = UnitName(range::kDepth, c.s.NUNIT != 0);
  const std::string tail = least.empty() ? std::string() : " " + least + " " + unit;
  const std::string told = name + " " + LineMark(c.in.LineOf(&spacing)) + " IS " + BareStr(spacing) + " " + unit + tail +
                           ", SO COMPUTATION STOPS.";
  Stop(c, {rule, {{told}}}, ruleMessage + ": " + told);
}

void ModulusPairs(LineWriter& w, int i, float e, int NL) {
  w.Text(LnUp(i, 4, "##")).Text(LnUp(e, 11, "0.000E+00"));
  if ((i == 2 || (i - 2) % 5 == 0) && i != NL) w.End();
}

void GraphList(LineWriter& g, const std::vector<float>& v) {
  for (float x : v) g.Num(x);
  g.End();
}

// Stops when the modulus of layer i in period p lies outside its range: 0 is taken besides it where
// the layer may take its modulus from elsewhere, a nonlinear or viscoelastic analysis
// (CheckGivenModuli decides); true when it stopped.
bool ModulusStop(RunContext& c, int i, int p) {
  const ProblemState& s = c.s;
  const bool elsewhere = s.MATL >= 2 && s.MATL <= 4;
  return RangeStop(c, StopLine().Text("THE MODULUS (E) OF LAYER").Num(static_cast<i16>(i)).Text("IN PERIOD").Num(static_cast<i16>(p)),
                   s.EPY(i, p), elsewhere ? range::kModulusOrZero : range::kModulus);
}

}  // namespace

ContactRadius SmallestContactRadius(const ProblemState& s) {
  ContactRadius smallest{s.CR(1), 1};
  for (int LG = 2; LG <= s.NLG; ++LG)
    if (s.CR(LG) < smallest.cr) smallest = {s.CR(LG), LG};
  return smallest;
}

bool ReachStop(RunContext& c, StopLine what, const float& value, float depth, double radii, const std::string& rule) {
  const ContactRadius a = SmallestContactRadius(c.s);
  if (depth <= ReachLimit(radii, a.cr)) return false;
  const std::string unit = UnitName(range::kDepth, c.s.NUNIT != 0);
  what.Is(c.in.LineOf(&value)).Num(value).Text(unit).Stop(
      c, "WHICH SHOULD " + rule + " AT MOST " + BareStr(static_cast<float>(radii)) +
             " TIMES THE CONTACT RADIUS (CR) OF LOAD GROUP" + Str(static_cast<i16>(a.group)) + "," + Str(a.cr) + " " + unit +
             " DEEP: DEEPER THE INTEGRATION LOSES THE RESPONSES, SO COMPUTATION STOPS.");
  return true;
}

std::string ReadGeneralRecords(RunContext& c) {
  ProblemState& s = c.s;
  // The counts of the problem before hold no more; that of the problems themselves does.
  c.in.Counts().Forget(2);
  c.in.BeginRecord(2);
  const TitleRecord title = ReadTitleRecord(c.in);
  s.TITLE = title.title;
  if (!title.refusal.empty()) return title.refusal;
  c.in.BeginRecord(3, "MATL NDAMA NPY NLG");
  c.in.Read(s.MATL);
  c.in.Read(s.NDAMA);
  c.in.Read(s.NPY);
  c.in.Read(s.NLG);
  c.in.EndRecord(3);
  c.in.BeginRecord(4, "DEL");
  c.in.Read(s.DEL);
  c.in.EndRecord(4);
  c.in.BeginRecord(5, "NL NZ ICL NSTD NUNIT");
  c.in.Read(s.NL);
  c.in.Read(s.NZ);
  s.NZRead = s.NZ;
  c.in.Read(s.ICL);
  c.in.Read(s.NSTD);
  // An old file has no NUNIT: its identifier stands where NUNIT is expected.
  const Value nunit = c.in.ReadValue();
  if (!nunit.IsNumber()) return WrongFormat(c.in.LineOf(&s.NL), c.in.LastLine(), nunit.Text());
  const double whole = std::nearbyint(nunit.Number());
  if (!(whole >= -32768.0 && whole <= 32767.0)) {
    throw DataError("line " + std::to_string(c.in.LastLine()) + ": NUNIT " + QuotedItem(c.in.LastItem()) +
                    " is outside -32768..32767");
  }
  s.NUNIT = static_cast<i16>(whole);
  c.in.KeepWhole(s.NUNIT, nunit.Number());
  const std::string id = c.in.ReadText();
  if (Ends(id, 5) != "NUNIT") return WrongFormat(c.in.LineOf(&s.NL), c.in.LastLine(), id);
  c.in.CheckIdentifier(id, 0, 5);
  return std::string();
}

void EchoGeneralRecords(RunContext& c) {
  ProblemState& s = c.s;
  LineWriter& r = c.report;
  r.End();
  r.Text("TITLE -").Text(s.TITLE).End();
  r.End();
  switch (s.MATL) {
    case 1: r.Text("MATL = 1 FOR LINEAR ELASTIC LAYERED SYSTEM").End(); break;
    case 2: r.Text("MATL = 2 FOR NONLINEAR ELASTIC LAYERED SYSTEM").End(); break;
    case 3: r.Text("MATL = 3 FOR VISCOELASTIC LAYERED SYSTEM").End(); break;
    case 4: r.Text("MATL = 4 FOR VISCOELASTIC AND NONLINEAR ELASTIC LAYERED SYSTEMS").End(); break;
    // Any other code reads no layer records and computes nothing: the code as typed, and so.
    default:
      r.Text("MATL = " + BareStr(static_cast<long>(s.MATL)) + ", NONE OF 1 TO 4, SO THE LAYERED SYSTEM WILL NOT BE ANALYSED")
          .End();
      break;
  }
  if (s.NDAMA == 0)
    r.Text("NDAMA = 0, SO DAMAGE ANALYSIS WILL NOT BE PERFORMED").End();
  else if (s.NDAMA == 1)
    r.Text("NDAMA=1, SO DAMAGE ANALYSIS WITH SUMMARY PRINTOUT WILL BE PERFORMED").End();
  else
    r.Text("NDAMA=2, SO DAMAGE ANALYSIS WITH DETAILED PRINTOUT WILL BE PERFORMED").End();
  r.Text("NUMBER OF PERIODS PER YEAR (NPY) = ").Num(s.NPY).End();
  r.Text("NUMBER OF LOAD GROUPS (NLG) = ").Num(s.NLG).End();
  r.Text("TOLERANCE FOR INTEGRATION (DEL) -- = ").Num(s.DEL).End();
  r.Text("NUMBER OF LAYERS (NL)------------- = ").Num(s.NL).End();
  r.Text("NUMBER OF Z COORDINATES (NZ)------ = ").Num(s.NZRead).End();
  r.Text("LIMIT OF INTEGRATION CYCLES (ICL)- = ").Num(s.ICL).End();
  r.Text("COMPUTING CODE (NSTD)------------- = ").Num(s.NSTD).End();
  r.Text("SYSTEM OF UNITS (NUNIT)------------= ").Num(s.NUNIT).End();
  r.End();
  if (s.NUNIT == 0) {
    r.Text("Length and displacement in in., stress and modulus in psi").End();
    r.Text("unit weight in pcf, and temperature in F").End();
  } else {
    r.Text("Length and displacement in cm, stress and modulus in kPa").End();
    r.Text("unit weight in kN/m^3, and temperature in C").End();
  }
  r.End();

  LineWriter& g = c.graph;
  g.Text(s.TITLE).End();
  g.Num(s.MATL).Num(s.NDAMA).Num(s.NPY).Num(s.NLG).End();
  g.Num(s.NL).Num(s.NZRead).Num(s.NUNIT).End();
}

void WheelGeometry(ProblemState& s, int LG, int first, int last) {
  for (int IPT = 1; IPT <= s.NPT(LG); ++IPT) {
    for (int J = first; J <= last; ++J) {
      const double dy = static_cast<double>(s.YPT(IPT)) - s.WY(J);
      const double dx = static_cast<double>(s.XPT(IPT)) - s.WX(J);
      const float d = SingleDistance(WheelDistance(dx, dy));
      s.RC(J, IPT, LG) = d;
      if (d >= 0.0001f) {
        s.DCPT(J, 1, IPT, LG) = static_cast<float>((s.XPT(IPT) - s.WX(J)) / d);
        s.DCPT(J, 2, IPT, LG) = static_cast<float>((s.YPT(IPT) - s.WY(J)) / d);
      }
    }
  }
}

namespace {

// Stops when a response point of load group LG lies so far from one of its wheels, in contact radii,
// that its radial coordinate under that wheel has none in single precision; true when it stopped. A
// contact radius outside its range is left to its own stop.
bool FarPointStop(RunContext& c, int LG, const std::vector<WheelSpot>& own, const std::vector<WheelSpot>& halfway) {
  ProblemState& s = c.s;
  const bool si = s.NUNIT != 0;
  if (OutsideRange("CR", s.CR(LG), range::kLayerThickness, si)) return false;
  std::vector<WheelSpot> wheels = own;
  wheels.insert(wheels.end(), halfway.begin(), halfway.end());
  for (int IPT = 1; IPT <= s.NPT(LG); ++IPT) {
    FarWheel far;
    if (!FirstFarWheel(s.XPT(IPT), s.YPT(IPT), wheels, s.CR(LG), far)) continue;
    const float& v = far.alongY ? s.YPT(IPT) : s.XPT(IPT);
    const std::string unit = UnitName(range::kDepth, si);
    StopLine()
        .Text(far.alongY ? "THE Y COORDINATE (YPT) OF RESPONSE POINT NO." : "THE X COORDINATE (XPT) OF RESPONSE POINT NO.")
        .Num(static_cast<i16>(IPT)).Text("OF LOAD GROUP").Num(static_cast<i16>(LG))
        .Is(c.in.LineOf(&v)).Num(v).Text(unit)
        .Stop(c, "WHICH SHOULD BE " + UpperCase(kRadialReachRule) + Str(static_cast<i16>(LG)) + "," + Str(s.CR(LG)) + " " +
                     unit + " (LINE " + std::to_string(c.in.LineOf(&s.CR(LG))) + "), FROM WHEEL" +
                     Str(static_cast<i16>(far.wheel)) + " AT (" + BareStr(far.at.x) + "," + Str(far.at.y) + "): " +
                     UpperCase(kWheelReachWhy) + ", SO COMPUTATION STOPS.");
    return true;
  }
  return false;
}

}  // namespace

void ELAINP(RunContext& c) {
  ProblemState& s = c.s;
  LineWriter& r = c.report;
  LineWriter& g = c.graph;
  FreeFormatReader& in = c.in;

  // The codes and counts of records (3) and (5) are whole numbers; then the counts that size the
  // tables are checked before any list is read.
  for (const auto& [what, value] : {std::pair<const char*, const i16*>{"THE MATERIAL CODE (MATL)", &s.MATL},
                                    {"THE DAMAGE CODE (NDAMA)", &s.NDAMA},
                                    {"THE NUMBER OF PERIODS PER YEAR (NPY)", &s.NPY},
                                    {"THE NUMBER OF LOAD GROUPS (NLG)", &s.NLG},
                                    {"THE NUMBER OF LAYERS (NL)", &s.NL},
                                    {"THE NUMBER OF Z COORDINATES (NZ)", &s.NZ},
                                    {"THE LIMIT OF INTEGRATION CYCLES (ICL)", &s.ICL},
                                    {"THE COMPUTING CODE (NSTD)", &s.NSTD},
                                    {"THE SYSTEM OF UNITS (NUNIT)", &s.NUNIT}})
    if (FractionStop(c, StopLine().Text(what), *value)) return;
  if (CountStop(c, "THE NUMBER OF LAYERS (NL)", s.NL, kMaxLayers, 1)) return;
  if (s.NDAMA == 0 && CountStop(c, "THE NUMBER OF Z COORDINATES (NZ)", s.NZ, kMaxDepths, 0)) return;
  if (CountStop(c, "THE NUMBER OF PERIODS PER YEAR (NPY)", s.NPY, kMaxPeriods, 1)) return;
  if (CountStop(c, "THE NUMBER OF LOAD GROUPS (NLG)", s.NLG, kMaxLoadGroups, 1)) return;
  // Records (6) and (10) list the layers but the last.
  for (const int record : {6, 10}) in.Counts().List(record, "NL - 1", s.NL - 1, in.LineOf(&s.NL));
  for (const int record : {7, 11}) ListCount(c, record, "NL", s.NL);
  ListCount(c, 8, "NZ", s.NZ);
  RepeatCount(c, 11, "NPY", s.NPY);
  RepeatCount(c, 13, "NLG", s.NLG);

  // Thicknesses; a list with no entry has no record (and no identifier) in the file.
  std::vector<float> th;
  in.BeginRecord(6, "* TH");
  for (int i = 1; i <= s.NL - 1; ++i) {
    in.Read(s.TH(i));
    th.push_back(s.TH(i));
  }
  if (s.NL - 1 >= 1) in.EndRecord(6);
  WriteList(r, "THICKNESSES OF LAYERS (TH) ARE :", th, 32);
  GraphList(g, th);

  std::vector<float> pr;
  in.BeginRecord(7, "* PR");
  for (int i = 1; i <= s.NL; ++i) {
    in.Read(s.PR(i));
    pr.push_back(s.PR(i));
  }
  in.EndRecord(7);
  WriteList(r, "POISSON'S RATIOS OF LAYERS (PR) ARE :", pr, 37);
  GraphList(g, pr);

  if (s.NDAMA == 0) {
    std::vector<float> zc;
    in.BeginRecord(8, "* ZC");
    for (int i = 1; i <= s.NZ; ++i) {
      in.Read(s.ZC(i));
      zc.push_back(s.ZC(i));
    }
    if (s.NZ >= 1) in.EndRecord(8);
    WriteList(r, "VERTICAL COORDINATES OF POINTS (ZC) ARE: ", zc, 41);
    GraphList(g, zc);
  }

  in.BeginRecord(9, "NBOND");
  in.Read(s.NBOND);
  in.EndRecord(9);
  if (FractionStop(c, StopLine().Text("THE INTERFACE CODE (NBOND)"), s.NBOND)) return;
  if (s.NBOND == 0) {
    std::vector<i16> ints;
    in.BeginRecord(10, "* INT");
    for (int i = 1; i <= s.NL - 1; ++i) {
      in.Read(s.INT(i));
      ints.push_back(s.INT(i));
    }
    if (s.NL - 1 >= 1) in.EndRecord(10);
    for (int i = 1; i <= s.NL - 1; ++i)
      if (FractionStop(c, StopLine().Text("THE CONDITION (INT) OF INTERFACE").Num(static_cast<i16>(i)), s.INT(i))) return;
    WriteIntegerList(r, "CONDITIONS OF INTERFACES (INT) ARE : ", ints, 37);
  } else {
    // Any code but 0 bonds every interface.
    r.Text("ALL INTERFACES ARE FULLY BONDED").End();
  }

  for (int p = 1; p <= s.NPY; ++p) {
    r.End();
    r.Text("FOR PERIOD NO.").Num(static_cast<i16>(p)).Text("LAYER NO. AND MODULUS ARE : ");
    std::vector<float> e;
    in.BeginRecord(11, "* E");
    for (int i = 1; i <= s.NL; ++i) {
      in.Read(s.EPY(i, p));
      e.push_back(s.EPY(i, p));
      ModulusPairs(r, i, s.EPY(i, p), s.NL);
    }
    r.End();
    in.EndRecord(11);
    GraphList(g, e);
  }
  r.End();

  for (int LG = 1; LG <= s.NLG; ++LG) {
    in.BeginRecord(13, "LOAD");
    in.Read(s.LOAD(LG));
    in.EndRecord(13);
    in.BeginRecord(14, "CR CP");
    in.Read(s.CR(LG));
    in.Read(s.CP(LG));
    in.EndRecord(14);
    // The code stays as read: its wheels are laid out by it (any code other than 0, 1 and 3 as tandem
    // axles), and a code above 1 takes the halfway pass (HalfwayPassOf).
    g.Num(s.LOAD(LG)).End();
    g.Num(s.CR(LG)).Num(s.CP(LG)).End();
    const i16 lg = static_cast<i16>(LG);
    if (FractionStop(c, StopLine().Text("THE LOAD CODE (LOAD) OF LOAD GROUP").Num(lg), s.LOAD(LG))) return;

    if (s.LOAD(LG) == 0) {
      r.Text("LOAD GROUP NO.").Num(lg).Text("HAS").Num(static_cast<i16>(1)).Text("CONTACT AREA").End();
      r.Text("CONTACT RADIUS (CR)--------------- = ").Num(s.CR(LG)).End();
      r.Text("CONTACT PRESSURE (CP)------------- = ").Num(s.CP(LG)).End();
      in.BeginRecord(16, "NR");
      in.Read(s.NR(LG));
      in.EndRecord(16);
      r.Text("RADIAL COORDINATES OF ").Num(s.NR(LG)).Text(" POINT(S) (RC) ARE : ");
      g.Num(s.NR(LG)).End();
      if (FractionStop(c, StopLine().Text("THE NUMBER OF RADIAL COORDINATE (RC) OF LOAD GROUP").Num(lg), s.NR(LG)))
        return;
      if (s.NR(LG) > kMaxPoints || s.NR(LG) < 0) {
        GroupCountStop(c, "THE NUMBER OF RADIAL COORDINATE (RC)", s.NR(LG), "FOR LOAD GROUP ", lg,
                       s.NR(LG) > kMaxPoints ? kOverPointLimit : "WHICH SHOULD NOT BE NEGATIVE, SO COMPUTATION STOPS.");
        return;
      }
      std::vector<float> rc;
      ListCount(c, 17, "NR", s.NR(LG));
      in.BeginRecord(17, "* RC");
      for (int J = 1; J <= s.NR(LG); ++J) {
        in.Read(s.RC(J, 1, LG));
        rc.push_back(s.RC(J, 1, LG));
      }
      if (s.NR(LG) >= 1) in.EndRecord(17);
      WriteList(r, "", rc, 44);
      GraphList(g, rc);
      continue;
    }

    in.BeginRecord(19, "NPT");
    in.Read(s.NPT(LG));
    in.EndRecord(19);
    g.Num(s.NPT(LG)).End();
    if (FractionStop(c, StopLine().Text("THE NUMBER OF X AND Y COORDINATES (NPT) OF LOAD GROUP").Num(lg), s.NPT(LG)))
      return;
    // A multiple-wheel group needs at least one response point; without one its record (20) has no
    // defined end.
    if (s.NPT(LG) > kMaxPoints || s.NPT(LG) < 1) {
      GroupCountStop(c, "THE NUMBER OF X AND Y COORDINATES (NPT)", s.NPT(LG), "FOR LOAD GROUP", lg,
                     s.NPT(LG) > kMaxPoints ? kOverPointLimit : "WHICH IS LESS THAN 1, SO COMPUTATION STOPS.");
      return;
    }
    ListCount(c, 20, "NPT", s.NPT(LG), 2, 2);  // XW, YW, then the points' pairs
    in.BeginRecord(20, "XW YW * XPT YPT");
    in.Read(s.XW(LG));
    in.Read(s.YW(LG));
    for (int IPT = 1; IPT <= s.NPT(LG); ++IPT) {
      in.Read(s.XPT(IPT));
      in.Read(s.YPT(IPT));
    }
    in.EndRecord(20);
    g.Num(s.XW(LG)).Num(s.YW(LG));
    for (int IPT = 1; IPT <= s.NPT(LG); ++IPT) g.Num(s.XPT(IPT)).Num(s.YPT(IPT));
    g.End();

    const i16 load = s.LOAD(LG);
    if (load == 1 && s.YW(LG) == 0) {
      SpacingStop(c, {{"FOR LOAD GROUP", GenNum(lg), "WITH LOAD = 1, YW SHOULD SHOULD NOT BE 0"}},
                  "FOR LOAD GROUP " + Str(lg) + " WITH LOAD = 1, YW SHOULD SHOULD NOT BE 0", "YW", s.YW(LG), "");
      return;
    }
    if (load != 1 && s.XW(LG) < kLeastAxleSpacing) {
      SpacingStop(c, {{"FOR LOAD GROUP", GenNum(lg), "WITH LOAD =", GenNum(load), "XW SHOULD NOT BE 0."}},
                  "FOR LOAD GROUP " + Str(lg) + " WITH LOAD = " + Str(load) + " XW SHOULD NOT BE 0", "XW", s.XW(LG),
                  "WHICH SHOULD BE AT LEAST " + BareStr(kLeastAxleSpacing));
      return;
    }
    // Any spacing and any point: the responses at a point however far are those of its distances.
    const std::string group = "OF LOAD GROUP";
    std::vector<std::pair<double, double>> points;
    for (int IPT = 1; IPT <= s.NPT(LG); ++IPT) points.emplace_back(s.XPT(IPT), s.YPT(IPT));
    if (const std::optional<Repeat> twice = FirstRepeat(points)) {
      const int pt = twice->second;
      StopLine()
          .Text("THE RESPONSE POINT (XPT, YPT) NO.").Num(static_cast<i16>(pt)).Text(group).Num(lg)
          .Is(in.LineOf(&s.XPT(pt)))
          .Text("(" + BareStr(s.XPT(pt)) + "," + Str(s.YPT(pt)) + ") " + UnitName(range::kDepth, s.NUNIT != 0))
          .Stop(c, "WHICH SHOULD " + PointNotTwice("POINT NO." + Str(static_cast<i16>(twice->first))) +
                       ", SO COMPUTATION STOPS.");
      return;
    }

    // Wheel layout: the axle group, then (damage analysis of multiple axles) the halfway wheels.
    const std::vector<WheelSpot> own = WheelsOf(load, s.XW(LG), s.YW(LG));
    const std::vector<WheelSpot> halfway = HalfwayWheelsOf(load, s.XW(LG), s.YW(LG), s.XPT(1), s.NDAMA != 0);
    if (FarPointStop(c, LG, own, halfway)) return;
    const int nr = static_cast<int>(own.size());
    const int halfwayCount = static_cast<int>(halfway.size());
    for (int J = 1; J <= nr + halfwayCount; ++J) {
      const WheelSpot& w = J <= nr ? own[static_cast<std::size_t>(J - 1)] : halfway[static_cast<std::size_t>(J - nr - 1)];
      s.WX(J) = w.x;
      s.WY(J) = w.y;
    }
    s.NR(LG) = static_cast<i16>(nr);
    WheelGeometry(s, LG, 1, nr);

    if (LG != 1) r.End();
    r.Text("LOAD GROUP NO.").Num(lg).Text(" HAS").Num(s.NR(LG)).Text(" CONTACT AREAS").End();
    r.Text("CONTACT RADIUS (CR)--------------- = ").Num(s.CR(LG)).End();
    r.Text("CONTACT PRESSURE (CP)------------- = ").Num(s.CP(LG)).End();
    r.Text("NO. OF POINTS AT WHICH RESULTS ARE DESIRED (NPT)-- = ").Num(s.NPT(LG)).End();
    r.Text("WHEEL SPACING ALONG X-AXIS (XW)------------------- = ").Num(s.XW(LG)).End();
    r.Text("WHEEL SPACING ALONG Y-AXIS (YW)------------------- = ").Num(s.YW(LG)).End();
    r.End();
    r.Text("RESPONSE PT. NO. AND (XPT, YPT) ARE:");
    for (int IPT = 1; IPT <= s.NPT(LG); ++IPT) {
      r.Text(LnUp(IPT, 3, "##")).Text(LnUp(s.XPT(IPT), 8, "##0.000")).Text(LnUp(s.YPT(IPT), 8, "##0.000"));
      if ((IPT - 2) % 4 == 0 && IPT != s.NPT(LG)) r.End();
    }
    r.End();

    if (halfwayCount > 0) WheelGeometry(s, LG, nr + 1, nr + halfwayCount);
  }
}

void CheckBeforeAnalysis(RunContext& c) {
  ProblemState& s = c.s;
  if (s.NSTD != 1 && s.NSTD != 5 && s.NSTD != 9) {
    ValueStop(c, "THE COMPUTING CODE (NSTD)", s.NSTD, "BE 1, 5 OR 9");
    return;
  }
  // Any tolerance and any limit of cycles: the integration makes two cycles at least, and stops
  // after two under a very large tolerance; at 0 or below it makes every cycle up to the limit.
  if (s.NBOND == 0) {
    for (int i = 1; i <= s.NL - 1; ++i)
      if (s.INT(i) != 0 && s.INT(i) != 1)
        return ValueStop(c, "THE CONDITION (INT) OF INTERFACE" + Str(static_cast<i16>(i)), s.INT(i), "BE 0 OR 1");
  }
  for (int i = 1; i <= s.NL - 1; ++i) {
    if (RangeStop(c, StopLine().Text("THE THICKNESS (TH) OF LAYER").Num(static_cast<i16>(i)), s.TH(i),
                  range::kLayerThickness))
      return;
  }
  if (s.NDAMA == 0) {
    const auto item = [](int i) { return StopLine().Text("THE VERTICAL COORDINATE (ZC) OF POINT").Num(static_cast<i16>(i)); };
    for (int i = 1; i <= s.NZ; ++i)
      if (RangeStop(c, item(i), s.ZC(i), range::kDepth)) return;
    if (const std::optional<Repeat> twice = FirstRepeat(Listed(s.NZ, [&](int i) { return s.ZC(i); })))
      return RuleStop(c, item(twice->second), s.ZC(twice->second), range::kDepth,
                      PointNotTwice("POINT" + Str(static_cast<i16>(twice->first))));
  }
  for (int LG = 1; LG <= s.NLG; ++LG) {
    if (s.LOAD(LG) != 0) continue;
    const auto item = [LG](int J) {
      return StopLine()
          .Text("THE RADIAL COORDINATE (RC) NO.").Num(static_cast<i16>(J))
          .Text("OF LOAD GROUP").Num(static_cast<i16>(LG));
    };
    for (int J = 1; J <= s.NR(LG); ++J)
      if (RangeStop(c, item(J), s.RC(J, 1, LG), range::kDepth)) return;
    if (const std::optional<Repeat> twice = FirstRepeat(Listed(s.NR(LG), [&](int J) { return s.RC(J, 1, LG); })))
      return RuleStop(c, item(twice->second), s.RC(twice->second, 1, LG), range::kDepth,
                      PointNotTwice("NO." + Str(static_cast<i16>(twice->first))));
  }
  for (int LG = 1; LG <= s.NLG; ++LG) {
    if (RangeStop(c, StopLine().Text("THE CONTACT RADIUS (CR) OF LOAD GROUP").Num(static_cast<i16>(LG)),
                  s.CR(LG), range::kLayerThickness) ||
        RangeStop(c, StopLine().Text("THE CONTACT PRESSURE (CP) OF LOAD GROUP").Num(static_cast<i16>(LG)),
                  s.CP(LG), range::kPressure))
      return;
  }
  for (int LG = 1; LG <= s.NLG; ++LG) {
    if (s.LOAD(LG) != 0) continue;
    for (int J = 1; J <= s.NR(LG); ++J) {
      if (RadialReachHolds(s.RC(J, 1, LG), s.CR(LG))) continue;
      const std::string unit = UnitName(range::kDepth, s.NUNIT != 0);
      StopLine()
          .Text("THE RADIAL COORDINATE (RC) NO.").Num(static_cast<i16>(J))
          .Text("OF LOAD GROUP").Num(static_cast<i16>(LG))
          .Is(c.in.LineOf(&s.RC(J, 1, LG))).Num(s.RC(J, 1, LG)).Text(unit)
          .Stop(c, "WHICH SHOULD BE " + UpperCase(kRadialReachRule) + Str(static_cast<i16>(LG)) + "," + Str(s.CR(LG)) + " " +
                       unit + " (LINE " + std::to_string(c.in.LineOf(&s.CR(LG))) + "): " + UpperCase(kRadialReachWhy) +
                       ", SO COMPUTATION STOPS.");
      return;
    }
  }
  // How deep the layers and the points reach, in contact radii: in a damage analysis the responses
  // are taken at the interfaces, down to the top of the lowest layer.
  float top = 0;
  for (int i = 1; i <= s.NL - 1; ++i) {
    top += s.TH(i);
    const i16 below = static_cast<i16>(i + 1);
    if (ReachStop(c, StopLine().Text("THE THICKNESS (TH) OF LAYER").Num(static_cast<i16>(i)), s.TH(i), top,
                  s.NDAMA != 0 ? kDepthReach : kThicknessReach, "PUT THE TOP OF LAYER" + Str(below)))
      return;
  }
  if (s.NDAMA == 0)
    for (int i = 1; i <= s.NZ; ++i)
      if (ReachStop(c, StopLine().Text("THE VERTICAL COORDINATE (ZC) OF POINT").Num(static_cast<i16>(i)), s.ZC(i), s.ZC(i),
                    kDepthReach))
        return;
  // With viscoelastic layers the moduli are checked once the layers are known (CheckGivenModuli).
  if (s.MATL != 3 && s.MATL != 4)
    for (int p = 1; p <= s.NPY; ++p)
      for (int i = 1; i <= s.NL; ++i)
        if (ModulusStop(c, i, p)) return;
  for (int i = 1; i <= s.NL; ++i) {
    if (!(s.PR(i) <= 0.5f && s.PR(i) >= 0.0f)) {
      ValueStop(c, StopLine().Text("THE POISSON'S RATIO (PR) OF LAYER").Num(static_cast<i16>(i)), s.PR(i),
                "BE BETWEEN 0 AND 0.5");
      return;
    }
  }
}

void CheckGivenModuli(RunContext& c) {
  ProblemState& s = c.s;
  for (int p = 1; p <= s.NPY; ++p)
    for (int i = 1; i <= s.NL; ++i) {
      bool viscoelastic = false;
      if (s.MATL == 3 || s.MATL == 4)
        for (int j = 1; j <= s.NVL; ++j) viscoelastic = viscoelastic || s.LNV(j) == i;
      // A viscoelastic layer takes its moduli from its creep compliances: whatever stands here is
      // never used.
      if (viscoelastic) continue;
      if ((s.MATL == 3 || s.MATL == 4) && ModulusStop(c, i, p)) return;
      if (s.EPY(i, p) != 0) continue;  // -0 too
      ValueStop(c, StopLine().Text("THE MODULUS (E) OF LAYER").Num(static_cast<i16>(i)).Text("IN PERIOD").Num(static_cast<i16>(p)),
                s.EPY(i, p), "BE GREATER THAN 0 FOR A LAYER THAT IS NOT VISCOELASTIC");
      return;
    }
}

}  // namespace pave::layered
