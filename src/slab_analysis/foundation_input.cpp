// Foundation and joint input: records (24) to (36).
#include <cmath>

#include "common/number_format.h"
#include "slab_analysis/report_helpers.h"
#include "slab_analysis/slab_input.h"

namespace pave::slab {

// Record 24 gives the count NAS and one base modulus. The checks run on the typed values, then
// every node gets the base modulus, then record 25 replaces it at the NAS listed nodes. Scaling by
// 1/1000 comes last and only when NUNIT is 1; NUNIT 2 leaves the moduli as typed.
void LiqInp(SlabRun& r) {
  SlabState& s = r.s;
  LineWriter& w = r.Rep();
  const int nn = Count(s.NNODE);
  r.BeginRecord(24);
  r.ReadInt16(s.NAS);
  r.ReadSingle(s.SUBMOD(1));
  r.EndRecord(24);
  CheckWhole(r, "THE NUMBER OF ADDITIONAL SUBGRADE MODULI (NAS)", s.NAS);
  CheckCount(r, "THE NUMBER OF ADDITIONAL SUBGRADE MODULI (NAS)", s.NAS, 0, kMaxNodes);
  const int nas = s.NAS;
  CheckRange(r, "THE SUBGRADE MODULUS (SUBMOD)", s.SUBMOD(1), range::kSubgradeModulus);
  r.Gra().Num(s.SUBMOD(1)).End();
  w.End();
  w.Text("NUMBER OF ADDITIONAL SUBGRADE MODULI (NAS) TO BE READ IN-----= ").Num(static_cast<std::int16_t>(nas)).End();
  w.Text("SUBGRADE MODULUS (SUBMOD)------------------------------------=").Num(s.SUBMOD(1)).End();
  // The fill must come before record 25 is read, or the per-node moduli read there would be
  // overwritten by the base value.
  for (int n = 1; n <= nn; ++n) s.SUBMOD(n) = s.SUBMOD(1);
  if (nas != 0) {
    r.ListCount(25, "NAS", s.NAS, 2);  // node, modulus
    ReadNodeValues(
        r, nas, 25, "(25) NS SUBMOD", [&s](int node) -> float& { return s.SUBMOD(node); },
        [](int node) { return "THE SUBGRADE MODULUS (SUBMOD) AT NODE" + Str(node); }, &range::kSubgradeModulus);
    w.End();
    w.Text("NODAL NO. AND SUBGRADE MODULUS ARE:").End();
    for (int i = 1; i <= nas; ++i) w.Num(s.NLIST(i)).Num(s.SUBMOD(s.NLIST(i)));
    w.End();
  }
  // This runs after the report lines, so the report shows the moduli as typed. A modulus typed as
  // 50 becomes 0.05 internally.
  if (s.NUNIT == 1)
    for (int n = 1; n <= nn; ++n) s.SUBMOD(n) = s.SUBMOD(n) / 1000.0f;
}

// Record 28 gives the modulus and Poisson ratio of a single-layer solid foundation. They are
// checked, written to the graphics and report streams as typed, and only then rescaled.
void BouInp(SlabRun& r) {
  SlabState& s = r.s;
  r.BeginRecord(28);
  r.ReadNumber(s.YMS);
  r.ReadSingle(s.PRS);
  r.EndRecord(28);
  CheckRange(r, "THE YOUNG'S MODULUS OF FOUNDATION (YMS)", s.YMS, range::kSlabModulus);
  CheckPoisson(r, "THE POISSON'S RATIO OF FOUNDATION (PRS)", s.PRS);
  r.Gra().Num(s.YMS).Num(s.PRS).End();
  r.Rep().Text("YOUNG'S MODULUS OF FOUNDATION (YMS) = ").Num(s.YMS).End();
  r.Rep().Text("POISSON'S RATIO OF FOUNDATION (PRS) = ").Num(s.PRS).End();
  // Any NUNIT other than 0 divides by 10000. A typed 30000 becomes 3.
  if (s.NUNIT != 0) s.YMS = s.YMS / 10000.0;
}

// Record 30 gives the layer count NL and the cycle limit MAXIC. Then come NL-1 thicknesses (record
// 31), NL moduli (record 32) and NL Poisson ratios (record 33). For NL = 3 that is two thicknesses
// and three moduli and ratios.
void BurInp(SlabRun& r) {
  SlabState& s = r.s;
  LineWriter& w = r.Rep();
  r.BeginRecord(30);
  r.ReadNumber(s.NL);
  r.ReadInt16(s.MAXIC);
  r.EndRecord(30);
  CheckWhole(r, "THE MAXIMUM NO. OF INTEGRATION CYCLES (MAXIC)", s.MAXIC);
  if (s.NL != std::floor(s.NL))
    RefuseValue(r, "THE NUMBER OF LAYERS IN BURMISTER FOUNDATION (NL)", s.NL, "BE A WHOLE NUMBER FROM 1 TO 6");
  if (s.MAXIC < 1) RefuseValue(r, "THE MAXIMUM NO. OF INTEGRATION CYCLES (MAXIC)", s.MAXIC, "BE AT LEAST 1");
  // A MAXIC above 30 is quietly lowered to 30 rather than refused.
  if (s.MAXIC > 30) s.MAXIC = 30;
  // A whole NL outside 1 to kMaxFoundLayers ends the path through EndPath. No record sized by that
  // count is read afterwards.
  if (s.NL < 1 || s.NL > kMaxFoundLayers) {
    r.host.Message(PlacedItem(r, "THE NUMBER OF LAYERS IN BURMISTER FOUNDATION (NL)", &s.NL) + " IS" + Str(s.NL) +
                   "; IT MUST BE 1 TO 6, SO COMPUTATION STOPS.");
    throw EndPath{};
  }
  w.End();
  w.Text("NUMBER OF LAYERS IN BURMISTER FOUNDATION (NL) IS :").Num(s.NL).End();
  w.Text("MAXIMUM NO. OF INTEGRATION CYCLES (MAXIC) IS     :").Num(s.MAXIC).End();
  r.Gra().Num(s.NL).End();
  // The lowest layer has no thickness. LayersOf in the flexibility code copies TH only for the
  // layers above the last one.
  s.NL1 = s.NL - 1;
  const int nl1 = Count(s.NL1), nl = Count(s.NL);
  r.In().Counts().List(31, "NL - 1", s.NL1, r.In().LineOf(&s.NL));
  for (const int record : {32, 33}) r.ListCount(record, "NL", s.NL);
  // With NL = 1, record 31 is skipped entirely, and the thickness check and report loops do
  // nothing.
  if (nl1 >= 1) {
    r.BeginRecord(31);
    for (int i = 1; i <= nl1; ++i) r.ReadSingle(s.TH(i));
    r.EndRecord(31);
  }
  for (int i = 1; i <= nl1; ++i) {
    CheckRange(r, "THE THICKNESS (TH) OF FOUNDATION LAYER" + Str(i), s.TH(i), range::kThickness);
  }
  for (int i = 1; i <= nl1; ++i) r.Gra().Num(s.TH(i));
  r.Gra().End();
  w.End();
  w.Text("THICKNESSES OF LAYERS (TH) ARE:");
  for (int i = 1; i <= nl1; ++i) w.Num(s.TH(i));
  w.End();
  r.BeginRecord(32);
  for (int i = 1; i <= nl; ++i) r.ReadSingle(s.E(i));
  r.EndRecord(32);
  for (int i = 1; i <= nl; ++i) {
    CheckRange(r, "THE YOUNG MODULUS (E) OF FOUNDATION LAYER" + Str(i), s.E(i), range::kSlabModulus);
  }
  for (int i = 1; i <= nl; ++i) r.Gra().Num(s.E(i));
  r.Gra().End();
  w.End();
  w.Text("YOUNG MODULUS OF LAYERS ARE (E): ");
  for (int i = 1; i <= nl; ++i) w.Num(s.E(i));
  w.End();
  r.BeginRecord(33);
  for (int i = 1; i <= nl; ++i) r.ReadSingle(s.PRBF(i));
  r.EndRecord(33);
  for (int i = 1; i <= nl; ++i) CheckPoisson(r, "THE POISSON RATIO (PRBF) OF FOUNDATION LAYER" + Str(i), s.PRBF(i));
  for (int i = 1; i <= nl; ++i) r.Gra().Num(s.PRBF(i));
  r.Gra().End();
  w.End();
  w.Text("POISSON RATIOS OF LAYERS (PRBF) ARE:");
  for (int i = 1; i <= nl; ++i) w.Num(s.PRBF(i));
  w.End();
  // The moduli are scaled like YMS, by 1/10000, and only after they have been checked and printed
  // as typed.
  if (s.NUNIT != 0)
    for (int i = 1; i <= nl; ++i) s.E(i) = s.E(i) / 10000.0f;
}

// Record 34 gives the dowel bar modulus and Poisson ratio. Each joint then has a record 35 with
// its springs, dowel data and node count NNAJ. Each joint with NNAJ above 0 then has a record 36
// with the bar count at each of its nodes.
void DowInp(SlabRun& r) {
  SlabState& s = r.s;
  LineWriter& w = r.Rep();
  r.BeginRecord(34);
  r.ReadSingle(s.YMSB);
  r.ReadSingle(s.PRSB);
  r.EndRecord(34);
  w.End();
  w.Text("YOUNG MODULUS OF DOWEL BAR (YMSB)   =").Text(LnUp(s.YMSB, 10, "0.000E+00")).End();
  w.Text("POISSON RATIO OF DOWEL BAR (PRSB)   =").Text(LnUp(s.PRSB, 10, "0.00000")).End();
  w.End();
  w.Text("JOINT  SPRING CONSTANT  MODULUS OF  DOWEL   DOWEL   JOINT     GAP   NODE").End();
  w.Text(" NO.  SHEAR     MOMENT   DOWEL SUP.  DIA.  SPACING  WIDTH    DOWEL  JOINT").End();
  w.Text("     (SPCON1)  (SPCON2)   (SCKV)     (BD)    (BS)    (WJ)    (GDC)  (NNAJ)").End();
  const int nj = Count(s.NJOINT);
  r.RepeatCount(35, "NJOINT", s.NJOINT);
  for (int J = 1; J <= nj; ++J) {
    // IDOW is cleared for every joint before reading, so only a zero shear spring marks the joint
    // as dowelled.
    s.IDOW(J) = 0;
    r.BeginRecord(35);
    r.ReadSingle(s.SPCON(1, J));
    r.ReadSingle(s.SPCON(2, J));
    r.ReadSingle(s.SCKV(J));
    r.ReadSingle(s.BD(J));
    r.ReadSingle(s.BS(J));
    r.ReadSingle(s.WJ(J));
    r.ReadSingle(s.GDC(J));
    r.ReadInt16(s.NNAJ(J));
    r.EndRecord(35);
    CheckWhole(r, "THE NUMBER OF JOINT NODES (NNAJ) OF JOINT" + Str(J), s.NNAJ(J));
    if (s.SPCON(1, J) == 0) s.IDOW(J) = 1;
    const std::string joint = " OF JOINT" + Str(J);
    CheckRange(r, "THE SHEAR SPRING CONSTANT (SPCON1)" + joint, s.SPCON(1, J), range::kShearSpring);
    CheckRange(r, "THE MOMENT SPRING CONSTANT (SPCON2)" + joint, s.SPCON(2, J), range::kMomentSpring);
    // Where the shear spring comes from the dowels, their support, size, spacing and the joint's
    // width must be real; on a spring joint they are only shown, and may be anything.
    if (s.IDOW(J) == 1) {
      CheckRange(r, "THE MODULUS OF DOWEL SUPPORT (SCKV)" + joint, s.SCKV(J), range::kDowelSupport);
      CheckRange(r, "THE DOWEL DIAMETER (BD)" + joint, s.BD(J), range::kThickness);
      // The allowed spacing depends on NNAJ: with no per-node bar counts it is held to the
      // thickness range, otherwise to the length range.
      CheckRange(r, "THE DOWEL SPACING (BS)" + joint, s.BS(J), s.NNAJ(J) == 0 ? range::kThickness : range::kLength);
      CheckRange(r, "THE JOINT WIDTH (WJ)" + joint, s.WJ(J), range::kLength);
    }
    // The gap acts on a shear spring as it does on dowels.
    CheckRange(r, "THE GAP BETWEEN DOWEL AND CONCRETE (GDC)" + joint, s.GDC(J), range::kLength);
    w.Text(LnUp(J, 3, "#0")).Text(LnUp(s.SPCON(1, J), 10, "0.000E+00")).Text(LnUp(s.SPCON(2, J), 10, "0.000E+00"))
        .Text(LnUp(s.SCKV(J), 10, "0.000E+00")).Text(LnUp(s.BD(J), 8, "#0.000")).Text(LnUp(s.BS(J), 9, "##0.000"))
        .Text(LnUp(s.WJ(J), 8, "#0.000")).Text(LnUp(s.GDC(J), 9, "0.00000")).Text(LnUp(s.NNAJ(J), 5, "#0")).End();
    // SCKV is scaled after the report line, so the table shows it as typed.
    if (s.NUNIT != 0) s.SCKV(J) = s.SCKV(J) / 1000.0f;
    // This check comes after the report line and the scaling, so the offending joint still appears
    // in the table before computation stops.
    if (s.NNAJ(J) < 0 || s.NNAJ(J) > kMaxNodesPerJoint) {
      r.host.Message(PlacedItem(r, "THE NUMBER OF JOINT NODES (NNAJ) OF JOINT" + Str(J), &s.NNAJ(J)) + " IS" + Str(s.NNAJ(J)) +
                     "; IT MUST BE 0 TO 15, SO COMPUTATION STOPS.");
      throw EndPath{};
    }
  }
  // The bar properties are checked only when at least one joint is dowelled. With several dowelled
  // joints the same check runs once for each of them.
  for (int J = 1; J <= nj; ++J) {
    // The dowel bars themselves matter where a shear spring comes from them.
    if (s.IDOW(J) == 1) {
      CheckRange(r, "THE YOUNG MODULUS OF DOWEL BAR (YMSB)", s.YMSB, range::kSlabModulus);
      CheckPoisson(r, "THE POISSON RATIO OF DOWEL BAR (PRSB)", s.PRSB);
    }
  }
  // Checked as typed (kPa in SI units), then taken to the internal unit.
  if (s.NUNIT != 0) s.YMSB = s.YMSB / 10000.0f;
  // Joints with NNAJ 0 have no record 36, so none is read for them.
  for (int J = 1; J <= nj; ++J) {
    if (s.NNAJ(J) == 0) continue;
    r.In().Counts().List(36, "NNAJ OF JOINT " + std::to_string(J), s.NNAJ(J), r.In().LineOf(&s.NNAJ(J)));
    r.BeginRecord(36);
    // The counts go into JNT(1, NJN(J)+K) for K from 1 to NNAJ, so each joint fills its own run of
    // slots starting after NJN(J).
    for (int K = 1; K <= s.NNAJ(J); ++K) r.ReadSingle(s.JNT(1, s.NJN(J) + K));
    r.EndRecord(36);
    // The test is written as a negated "not below zero", so a NaN count fails the comparison and
    // is refused along with negative counts.
    for (int K = 1; K <= s.NNAJ(J); ++K)
      if (!(s.JNT(1, s.NJN(J) + K) >= 0))
        RefuseValue(r, "THE NUMBER OF DOWELS (BARNO) AT NODE" + Str(K) + " OF JOINT" + Str(J), s.JNT(1, s.NJN(J) + K),
                    "NOT BE NEGATIVE");
    w.End();
    w.Text("FOR JOINT NO.").Num(J).Text("DOWELS (BARNO) AT EACH NODE ARE:");
    for (int K = 1; K <= s.NNAJ(J); ++K) w.Num(s.JNT(1, s.NJN(J) + K));
    w.End();
  }
}

}  // namespace pave::slab
