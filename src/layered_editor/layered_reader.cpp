/*
 * Reads a layered data file into the program-wide layered tables, one data set after another as
 * NPROB declares. ReadSet walks the records in file order, and which records come at all depends
 * on values already read: NDAMA decides the depth list and damage records, NBOND the interface
 * record, each load code the kind of point list, and MATL the nonlinear and viscoelastic blocks.
 * Each value is stored as soon as it is read, so the list checks and naming helpers see what
 * precedes them. A bad count, range or list rule stops the read at the value's place in its
 * record.
 */
#include "layered_editor/layered_reader.h"

#include <vector>

#include "common/layered_limits.h"
#include "common/number_format.h"
#include "common/value_ranges.h"
#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_data_set.h"
#include "shell/program_state.h"
#include "shell/record_reader.h"

namespace pave {

namespace {

std::string N(int i) { return Str(i); }

// Counts are checked before they are stored or bound a loop; entries beyond a count keep their
// earlier contents.
void ReadSet(RecordReader& r, int s, const LayeredReadHooks& hooks) {
  r.DataSet(s);
  auto G = [s](int k) -> float& { return gLayeredGeneral(s, k); };
  r.Record("(2) TITLE");
  gLayeredTITLE(s) = r.ReadTitle();
  r.Record("(3) MATL NDAMA NPY NLG");
  G(gen::MATL) = r.ReadSingle();
  G(gen::NDAMA) = r.ReadSingle();
  const float npy = r.ReadSingle();
  const float nlg = r.ReadSingle();
  const std::string id3 = r.ReadIdentifier();
  // An identifier of record (3) shorter than seven characters marks the older layout: it has no
  // NUNIT, which reads as 0, and its GAM values are scaled as read.
  const bool old_format = id3.size() < 7;
  // The damage code decides which records follow; a data set has a period and a load group at least.
  const float ndama = G(gen::NDAMA);
  // Exact comparisons on the float read: 1.5 or a NaN is refused here as the second value of
  // record (3).
  if (!(ndama == 0 || ndama == 1 || ndama == 2))
    r.FailAt(2, "NDAMA is " + BareStr(ndama) + ", which should be " + kDamageCodeRule);
  // The last argument is the value's place in record (3), which the message points at.
  const int NPY = r.CheckCount("NPY", npy, 1, kLayeredPeriods, 3);
  const int NLG = r.CheckCount("NLG", nlg, 1, kLayeredLoadGroups, 4);
  G(gen::NPY) = npy;
  G(gen::NLG) = nlg;
  const float MATL = G(gen::MATL);
  const float NDAMA = G(gen::NDAMA);
  r.Record("(4) DEL", "DEL");
  G(gen::DEL) = r.ReadSingle();
  r.ReadIdentifier();
  // Runs after record (4), before record (5), and only for MATL 2 or 4.
  if (old_format && (MATL == 2 || MATL == 4) && hooks.old_format_nonlinear) hooks.old_format_nonlinear();
  r.Record("(5) NL NZ ICL NSTD NUNIT");
  const float nl = r.ReadSingle();
  const float nz = r.ReadSingle();
  const int NL = r.CheckCount("NL", nl, 1, kLayeredLayers, 1);
  // A damage analysis takes its depths from its damage layers: NZ is then any whole number.
  const int NZ = NDAMA == 0 ? r.CheckCount("NZ", nz, 0, kLayeredDepths, 2) : r.CheckCount("NZ", nz, -32768, 32767, 2);
  G(gen::NL) = nl;
  G(gen::NZ) = nz;
  G(gen::ICL) = r.ReadSingle();
  G(gen::NSTD) = r.ReadSingle();
  G(gen::NUNIT) = old_format ? 0.0f : r.ReadSingle();
  r.ReadIdentifier();

  // A list of fewer than one entry has no record in the file: neither the record nor its
  // identifier is read. With NL 1, for example, records (6) and (10) are absent.
  auto listNamed = [&](const std::string& record, int n, const std::string& names, auto item) {
    if (n < 1) return;
    r.Record(record, names);
    for (int i = 1; i <= n; ++i) item(i);
    r.ReadIdentifier();
  };
  auto list = [&](const std::string& record, int n, auto item) { listNamed(record, n, std::string(), item); };
  list("(6) TH", NL - 1, [&](int i) { gLayeredLayer(s, i, 1) = r.ReadNumberValue(); });
  list("(7) PR", NL, [&](int i) { gLayeredLayer(s, i, 2) = r.ReadNumberValue(); });
  // A rule of a list that no single value shows fails the read at the value where it is broken.
  const auto check = [&r](const std::optional<ListProblem>& problem) {
    if (problem) r.FailAt(problem->item, problem->text);
  };
  if (NDAMA == 0) {
    list("(8) ZC", NZ, [&](int i) { gLayeredZC(s, i) = r.ReadNumberValue(); });
    check(DepthPointsProblem(s));
  }
  r.Record("(9) NBOND", "NBOND");
  G(gen::NBOND) = r.ReadSingle();
  const std::string id9 = r.ReadAnyIdentifier();
  // Record (9)'s identifier must begin with "(9)"; anything else rejects the file with the
  // wrong-file message rather than failing at a value.
  if (id9.substr(0, 3) != "(9)") throw FileRejected(kWrongFileMessage);
  // Interface codes are read only when NBOND is 0, the one code that leaves some interface
  // unbonded.
  if (!AllBonded(G(gen::NBOND))) list("(10) INT", NL - 1, [&](int i) { gLayeredINT(s, i) = r.ReadInt16(); });
  for (int p = 1; p <= NPY; ++p)
    list("(11) E of period" + N(p), NL, [&](int i) { gLayeredE(s, p, i) = r.ReadNumberValue(); });

  for (int g = 1; g <= NLG; ++g) {
    const std::string group = " of load group" + N(g);
    r.Record("(13) LOAD" + group, "LOAD");
    gLayeredLoad(s, g, ld::LOAD) = r.ReadNumberValue();
    r.ReadIdentifier();
    r.Record("(14) CR CP" + group);
    gLayeredLoad(s, g, ld::CR) = r.ReadNumberValue();
    gLayeredLoad(s, g, ld::CP) = r.ReadNumberValue();
    r.ReadIdentifier();
    // NUNIT, read in record (5), selects the units of the range; a failure points at CP, the
    // second value of record (14).
    if (const std::optional<std::string> pressure = OutsideRange("CP" + std::string(" of load group") + N(g),
                                                                 gLayeredLoad(s, g, ld::CP).Number(), range::kPressure,
                                                                 G(gen::NUNIT) != 0))
      r.FailAt(2, *pressure);
    // LOAD 0 reads radial distances in records (16) and (17); any other code reads wheel spacings
    // and x, y response points, all in record (20) under one identifier. Both keep their count in
    // NRNPT.
    if (gLayeredLoad(s, g, ld::LOAD).Number() == 0) {
      r.Record("(16) NR" + group, "NR");
      const double nr = r.ReadNumber();
      const int NR = r.CheckCount("NR", nr, 0, kLayeredPoints, 1);
      gLayeredLoad(s, g, ld::NRNPT) = Value(nr);
      r.ReadIdentifier();
      list("(17) RC" + group, NR, [&](int i) { gLayeredRC(s, g, i) = r.ReadNumberValue(); });
      check(RadialPointsProblem(s, g));
    } else {
      r.Record("(19) NPT" + group, "NPT");
      const double npt = r.ReadNumber();
      const int NPT = r.CheckCount("NPT", npt, 0, kLayeredPoints, 1);
      gLayeredLoad(s, g, ld::NRNPT) = Value(npt);
      r.ReadIdentifier();
      r.Record("(20) XW YW XPT" + group, "XW YW * XPT YPT");
      gLayeredLoad(s, g, ld::XW) = r.ReadNumberValue();
      gLayeredLoad(s, g, ld::YW) = r.ReadNumberValue();
      for (int i = 1; i <= NPT; ++i) {
        gLayeredPoints(s, g, i, 1) = r.ReadNumberValue();
        gLayeredPoints(s, g, i, 2) = r.ReadNumberValue();
      }
      r.ReadIdentifier();
      check(ResponsePointsProblem(s, g));
    }
  }

  // MATL 4 reads both blocks, the nonlinear one first.
  if (MATL == 2 || MATL == 4) {
    r.Record("(25) NOLAY ITENOL");
    const double nolay = r.ReadNumber();
    const int NOLAY = r.CheckCount("NOLAY", nolay, 0, kLayeredSequences, 1);
    gLayeredNonlinGeneral(s, nlg::NOLAY) = Value(nolay);
    gLayeredNonlinGeneral(s, nlg::ITENOL) = r.ReadNumberValue();
    r.ReadIdentifier();
    listNamed("(26) LAYNO NCLAY", NOLAY, "* LAYNO NCLAY", [&](int i) {
      gLayeredNonseasonal(s, i, 1) = r.ReadNumberValue();
      gLayeredNonseasonal(s, i, 3) = r.ReadNumberValue();
    });
    // LAYNO is checked before ZCNOL because the range messages below name each sequence through
    // NonlinearLayerName, which reads LAYNO.
    check(NonlinearLayersProblem(s));
    list("(27) ZCNOL", NOLAY, [&](int i) { gLayeredNonseasonal(s, i, 2) = r.ReadNumberValue(); });
    // A modulus point lies at or below the surface; it need not lie in its own layer.
    for (int i = 1; i <= NOLAY; ++i)
      if (const std::optional<std::string> depth = OutsideRange("ZCNOL of " + NonlinearLayerName(s, i),
                                                                gLayeredNonseasonal(s, i, 2).Number(), range::kDepth,
                                                                G(gen::NUNIT) != 0))
        r.FailAt(i, *depth);
    r.Record("(28) RCNOL XCNOL YCNOL SLD DELNOL");
    for (int k = nlg::RCNOL; k <= nlg::DELNOL; ++k) gLayeredNonlinGeneral(s, k) = r.ReadNumberValue();
    r.ReadIdentifier();
    list("(29) RELAX", NPY, [&](int p) { gLayeredRELAX(s, p) = r.ReadSingle(); });
    list("(30) GAM", NL, [&](int i) {
      Value gam = r.ReadNumberValue();
      if (old_format) gam = Value(gam.Number() * 1728);
      gLayeredLayer(s, i, 3) = gam;
    });
    // NCLAY sets each sequence's record length and table: four values into the clay table or two
    // into the granular one, so a file may mix clay and granular layers.
    auto clay = [&](int i) { return ClayCode(gLayeredNonseasonal(s, i, 3)); };
    for (int i = 1; i <= NOLAY; ++i) {
      r.Record(std::string(clay(i) ? "(31) K2 K3 K4 K0" : "(31) K2 K0") + " of " + NonlinearLayerName(s, i));
      if (clay(i)) {
        for (int k = 1; k <= 4; ++k) gLayeredClay(s, i, k) = r.ReadNumberValue();
      } else {
        for (int k = 1; k <= 2; ++k) gLayeredGranular(s, i, k) = r.ReadNumberValue();
      }
      r.ReadIdentifier();
    }
    // Seasonal records run period by period and, within a period, by nonlinear sequence.
    for (int p = 1; p <= NPY; ++p)
      for (int i = 1; i <= NOLAY; ++i) {
        r.Record(std::string(clay(i) ? "(33) EMIN EMAX K1" : "(33) PHI K1") + " of " + NonlinearLayerName(s, i) +
                 " in period" + N(p));
        const int fields = clay(i) ? 3 : 2;
        for (int k = 1; k <= fields; ++k) gLayeredSeasonal(s, i, p, k) = r.ReadNumberValue();
        r.ReadIdentifier();
      }
  }

  if (MATL == 3 || MATL == 4) {
    r.Record("(36) DUR", "DUR");
    gLayeredViscoGeneral(s, vsg::DUR) = r.ReadNumberValue();
    r.ReadIdentifier();
    r.Record("(37) NVL LNV", "NVL * LNV");
    const double nvl = r.ReadNumber();
    const int NVL = r.CheckCount("NVL", nvl, 0, kLayeredSequences, 1);
    gLayeredViscoGeneral(s, vsg::NVL) = Value(nvl);
    if (NVL >= 1) {
      for (int i = 1; i <= NVL; ++i) gLayeredViscoLayer(s, i, 1) = r.ReadNumberValue();
      r.ReadIdentifier();
    }
    check(ViscoelasticLayersProblem(s));
    r.Record("(38) NTYME", "NTYME");
    const double ntyme = r.ReadNumber();
    const int NTYME = r.CheckCount("NTYME", ntyme, 0, kLayeredTimes, 1);
    gLayeredViscoGeneral(s, vsg::NTYME) = Value(ntyme);
    r.ReadIdentifier();
    list("(39) TYME", NTYME, [&](int i) { gLayeredTYME(s, i) = r.ReadNumberValue(); });
    check(CreepTimesProblem(s));
    // Each layer's BETA, TEMPREF record is followed at once by its CREEP list, and CreepProblem
    // checks that curve before the next layer is read.
    for (int v = 1; v <= NVL; ++v) {
      r.Record("(41) BETA TEMPREF of viscoelastic layer" + N(v));
      gLayeredViscoLayer(s, v, 2) = r.ReadNumberValue();
      gLayeredViscoLayer(s, v, 3) = r.ReadNumberValue();
      r.ReadIdentifier();
      list("(42) CREEP of viscoelastic layer" + N(v), NTYME, [&](int i) { gLayeredCREEP(s, v, i) = r.ReadSingle(); });
      check(CreepProblem(s, v));
    }
    for (int p = 1; p <= NPY; ++p)
      list("(44) TEMP of period" + N(p), NVL, [&](int v) { gLayeredTEMP(s, p, v) = r.ReadNumberValue(); });
  }

  if (NDAMA > 0) {
    r.Record("(46) NLBT NLTC");
    const float nlbt = r.ReadSingle();
    const float nltc = r.ReadSingle();
    const int NLBT = r.CheckCount("NLBT", nlbt, 0, kLayeredDamageLayers, 1);
    const int NLTC = r.CheckCount("NLTC", nltc, 0, kLayeredDamageLayers, 2);
    G(gen::NLBT) = nlbt;
    G(gen::NLTC) = nltc;
    r.ReadIdentifier();
    // LNBT and LNTC are read before the coefficients so DamageLayerName can name each line by its
    // layer in records (50) and (51).
    list("(47) LNBT", NLBT, [&](int i) { gLayeredBottom(s, i, 1) = r.ReadNumberValue(); });
    list("(48) LNTC", NLTC, [&](int i) { gLayeredTop(s, i, 1) = r.ReadSingle(); });
    for (int p = 1; p <= NPY; ++p)
      list("(49) TNLR of period" + N(p), NLG, [&](int g) { gLayeredTNLR(s, p, g) = r.ReadSingle(); });
    for (int i = 1; i <= NLBT; ++i) {
      r.Record("(50) FT1 FT2 FT3 of " + DamageLayerName(s, true, i));
      for (int k = 2; k <= 4; ++k) gLayeredBottom(s, i, k) = r.ReadNumberValue();
      r.ReadIdentifier();
    }
    for (int i = 1; i <= NLTC; ++i) {
      r.Record("(51) FT4 FT5 of " + DamageLayerName(s, false, i));
      gLayeredTop(s, i, 2) = r.ReadSingle();
      gLayeredTop(s, i, 3) = r.ReadSingle();
      r.ReadIdentifier();
    }
  }
}

}  // namespace

void ReadLayeredFile(FreeFormatReader& in, const LayeredReadHooks& hooks) {
  RecordReader r(in);
  r.Record("(1) NPROB", "NPROB");
  const double nprob = r.ReadNumber();
  // The cast comparison refuses fractions such as 2.5; NaN fails the range test.
  if (!(nprob >= 1 && nprob <= kLayeredSets) || static_cast<int>(nprob) != nprob) {
    throw FileRejected("NPROB in the file is" + Str(nprob) +
                       ", but a layered data file holds 1 to 5 data sets.  Please click File & Old again and "
                       "select a different file.");
  }
  const int NPROB = static_cast<int>(nprob);
  // Stored before the hook runs, so nprob_read finds the new count in gLayeredNPROB too.
  gLayeredNPROB = Value(nprob);
  r.ReadIdentifier();
  if (hooks.nprob_read) hooks.nprob_read(NPROB);
  for (int s = 1; s <= NPROB; ++s) ReadSet(r, s, hooks);
  // The file must end after the NPROB-th data set.
  r.ExpectEnd("the last of the" + Str(NPROB) + " data sets that NPROB declares");
}

}  // namespace pave
