/*
 * Builds the layered data file text and stops at the first item that would make the file
 * unreadable. WriteSet walks one data set's records in the order they are written. Each count that
 * sizes a list is checked by Writer::Count first, and each value by Num as it goes to the
 * RecordWriter. A failure throws Problem, which WriteLayeredFile, LayeredWriteProblem and
 * WriteProblemOfSet catch and turn into their results, so partly written text is dropped. A Writer
 * carries its data set number so that its refusals can name the set.
 */
#include "layered_editor/layered_writer.h"

#include <cmath>
#include <limits>
#include <optional>

#include "common/data_set_title.h"
#include "common/entry_rules.h"
#include "common/layered_limits.h"
#include "common/number_format.h"
#include "common/numeric_value.h"
#include "common/record_writer.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_unit_defaults.h"
#include "shell/program_state.h"

namespace pave {

namespace {

// Thrown by Writer and caught by each of the three functions at the end of this file. text carries
// the data set prefix; bare is the same sentence without it.
struct Problem {
  std::string text;
  std::string bare;         // the item and what is wrong with it, without the data set
  std::string item;         // the item, where the sentence names it otherwise
  bool unentered = false;   // an entry that holds no number
};

std::string N(int i) { return Str(i); }

class Writer {
 public:
  explicit Writer(int set) : set_(set) {}

  // Joins item and finding into one sentence: Fail("NL", "is empty") refuses "NL is empty".
  [[noreturn]] void Fail(const std::string& item, const std::string& what, bool unentered = false) const {
    Refuse(item + " " + what, unentered);
  }
  // `sentence` is the whole problem, without its full stop.
  [[noreturn]] void Refuse(const std::string& sentence, bool unentered = false, std::string item = "") const {
    // The Writer of set 0, used for NPROB, gives a sentence that names no data set.
    const std::string where = set_ > 0 ? "In data set" + Str(set_) + ", " : std::string();
    // Without an item, the first word of the sentence is used: "LNV of viscoelastic layer1 is
    // empty" gives "LNV".
    if (item.empty()) item = sentence.substr(0, sentence.find(' '));
    throw Problem{where + sentence + ".", sentence + ".", std::move(item), unentered};
  }

  // A value of a record: a number, or a text that spells one, which the analysis reads in single
  // precision.
  const Value& Num(const Value& v, const std::string& item) const {
    // A missing value and an empty text are both marked unentered, so the editor can treat them as
    // blank entries.
    if (v.IsEmpty() || (v.IsText() && v.Text().empty())) Fail(item, "is empty", true);
    // A text must parse as a number; a stored number is taken as it is.
    const std::optional<double> n = v.IsText() ? ParseNumber(v.Text()) : std::optional<double>(v.Number());
    if (!n) Fail(item, "is \"" + v.Text() + "\", which is not a number", true);
    // The analysis reads single precision, so any magnitude above the float maximum is refused,
    // for example 1e39.
    if (std::fabs(*n) > static_cast<double>(std::numeric_limits<float>::max()))
      Fail(item, "is " + BareStr(*n) + ", which is too large for single precision");
    // Returns the entry itself, so callers write it as it was entered.
    return v;
  }
  int Count(double v, const std::string& name, int low, int high) const {
    // The negated range test also refuses NaN. Worked cases: NL 2.5 fails the floor test, and NL 0
    // fails the range test with low 1.
    if (!(v >= low && v <= high) || std::floor(v) != v) Refuse(pave::CountRefusal(name, v, low, high));
    return static_cast<int>(v);
  }
  int Count(const Value& v, const std::string& name, int low, int high) const {
    // Num runs first, so an empty or non-numeric count is refused as unentered rather than as out
    // of range.
    return Count(Num(v, name).Number(), name, low, high);
  }
  // The layer that entry `i` of a list (`entry` and its number) belongs to, one of the NL layers;
  // 0 names none, in the words the entry's table says it.
  void LayerNumber(double v, std::string_view column, const std::string& entry, int i, int NL) const {
    const std::string of = entry + N(i);
    // The viscoelastic layers' table heads their LNV column LAYNO.
    if (v == 0 && column == "LNV") Refuse(NotZeroRule("LAYNO", "LNV of " + of), false, "LNV");
    if (v == 0) Refuse(NotZeroRule(column, of));
    // A nonzero layer number must be whole and from 1 to NL.
    Count(v, std::string(column) + " of " + of, 1, NL);
  }
  void LayerNumber(const Value& v, std::string_view column, const std::string& entry, int i, int NL) const {
    LayerNumber(Num(v, std::string(column) + " of " + entry + N(i)).Number(), column, entry, i, NL);
  }

  // Items of a record.
  void Spaced(const Value& v, const std::string& item) { w.Spaced(Num(v, item)); }
  // These overloads take values that were not typed in, so they skip the Num checks.
  void Spaced(float v) { w.Spaced(v); }
  void Spaced(std::int16_t v) { w.Spaced(v); }
  // A plain value: a text that spells a number is written as that number, since plain texts would
  // run together with the next item.
  void Plain(const Value& v, const std::string& item) {
    Num(v, item);
    // Num has already refused a text that does not parse, so the optional holds a number here.
    if (v.IsText()) w.Plain(Value(*ParseNumber(v.Text())));
    else w.Plain(v);
  }
  void Plain(float v) { w.Plain(v); }
  void End(const char* identifier) { w.End(identifier); }

  // Public so that WriteSet can write the title line and WriteLayeredFile can read the text.
  RecordWriter w;

 private:
  int set_;
};

}  // namespace

// Builds a sentence from the count's name, the value as given, and the whole-number range the
// count must lie in.
std::string CountRefusal(const std::string& name, double v, int low, int high) {
  return name + " is " + BareStr(v) + "; it should be a whole number from " + BareStr(static_cast<long>(low)) + " to " +
         BareStr(static_cast<long>(high));
}

namespace {

// Record heads are checked before the title is written. Later items are checked as they are
// written, and a throw discards everything already in o.w.
void WriteSet(Writer& o, int s) {
  const std::string& title = gLayeredTITLE(s);
  // A comma would cut the title short when the file is read, so it is refused.
  if (title.find(',') != std::string::npos) o.Fail("TITLE", "contains a comma, which ends the title when it is read");
  auto G = [s](int k) { return gLayeredGeneral(s, k); };
  // Any whole MATL: a code other than 2, 3 and 4 has neither a nonlinear nor a viscoelastic block.
  const int MATL = o.Count(G(gen::MATL), "MATL", -32768, 32767);
  const int NDAMA = o.Count(G(gen::NDAMA), "NDAMA", 0, 2);
  const int NPY = o.Count(G(gen::NPY), "NPY", 0, kLayeredPeriods);
  const int NLG = o.Count(G(gen::NLG), "NLG", 0, kLayeredLoadGroups);
  const int NL = o.Count(G(gen::NL), "NL", 1, kLayeredLayers);
  // NZ sizes the depths of record (8), which a damage analysis leaves out for its own.
  const int NZ = NDAMA == 0 ? o.Count(G(gen::NZ), "NZ", 0, kLayeredDepths) : o.Count(G(gen::NZ), "NZ", -32768, 32767);
  // Any whole NBOND: 0 has the interfaces' record (10), any other code bonds them all.
  const int NBOND = o.Count(G(gen::NBOND), "NBOND", -32768, 32767);
  // NLBT and NLTC are read only for a damage analysis; otherwise 0, so their lists write nothing.
  const int NLBT = NDAMA > 0 ? o.Count(G(gen::NLBT), "NLBT", 0, kLayeredDamageLayers) : 0;
  const int NLTC = NDAMA > 0 ? o.Count(G(gen::NLTC), "NLTC", 0, kLayeredDamageLayers) : 0;

  o.w.Line(TitleAsWritten(title));
  o.Plain(G(gen::MATL)); o.Plain(G(gen::NDAMA)); o.Plain(G(gen::NPY)); o.Plain(G(gen::NLG));
  o.End(" (3) MATL NDAMA NPY NLG");
  o.Plain(G(gen::DEL));
  o.End(" (4) DEL");
  o.Plain(G(gen::NL)); o.Plain(G(gen::NZ)); o.Plain(G(gen::ICL)); o.Plain(G(gen::NSTD)); o.Plain(G(gen::NUNIT));
  o.End(" (5) NL NZ ICL NSTD NUNIT");
  // Calls item for 1 to n and ends the record after the last one. When n is 0 or less nothing is
  // written, not even the identifier: with NL 1 there is no (6) TH record.
  auto list = [&](int n, auto item, const char* identifier) {
    for (int i = 1; i <= n; ++i) {
      item(i);
      if (i == n) o.End(identifier);
    }
  };
  list(NL - 1, [&](int i) { o.Spaced(gLayeredLayer(s, i, 1), "TH of layer" + N(i)); }, " (6) TH");
  list(NL, [&](int i) { o.Spaced(gLayeredLayer(s, i, 2), "PR of layer" + N(i)); }, " (7) PR");
  if (NDAMA == 0) list(NZ, [&](int i) { o.Spaced(gLayeredZC(s, i), "ZC of point" + N(i)); }, " (8) ZC");
  o.Plain(G(gen::NBOND));
  o.End(" (9) NBOND");
  // Record (10) appears only when AllBonded says that NBOND does not bond every interface.
  if (!AllBonded(static_cast<float>(NBOND))) list(NL - 1, [&](int i) { o.Spaced(gLayeredINT(s, i)); }, " (10) INT");
  // One E record per period, in period order.
  for (int p = 1; p <= NPY; ++p)
    list(NL, [&](int i) { o.Spaced(gLayeredE(s, p, i), "E of layer" + N(i) + " in period" + N(p)); }, " (11) E");

  for (int g = 1; g <= NLG; ++g) {
    const std::string group = " of load group" + N(g);
    // Any whole LOAD: 0 a single wheel, 1 dual wheels, 3 tridem axles, any other code tandem axles.
    const int LOAD = o.Count(gLayeredLoad(s, g, ld::LOAD), "LOAD" + group, -32768, 32767);
    o.Spaced(gLayeredLoad(s, g, ld::LOAD), "LOAD" + group);
    o.End(" (13) LOAD");
    o.Spaced(gLayeredLoad(s, g, ld::CR), "CR" + group);
    o.Spaced(gLayeredLoad(s, g, ld::CP), "CP" + group);
    o.End(" (14) CR CP");
    // More points than a group holds, in the words of the load groups' table.
    if (const std::optional<double> n = gLayeredLoad(s, g, ld::NRNPT).AsNumber(); n && *n > kLayeredPoints)
      o.Refuse(NotAboveRule("NR or NPT", kLayeredPoints, "load group" + N(g)));
    // LOAD 0 reads NRNPT as NR, where 0 is allowed. Any other LOAD reads it as NPT, which must be
    // at least 1.
    if (LOAD == 0) {
      const int NR = o.Count(gLayeredLoad(s, g, ld::NRNPT), "NR" + group, 0, kLayeredPoints);
      o.Spaced(gLayeredLoad(s, g, ld::NRNPT), "NR" + group);
      o.End(" (16) NR");
      list(NR, [&](int i) { o.Spaced(gLayeredRC(s, g, i), "RC of point" + N(i) + group); }, " (17) RC");
    } else {
      const int NPT = o.Count(gLayeredLoad(s, g, ld::NRNPT), "NPT" + group, 1, kLayeredPoints);
      o.Spaced(gLayeredLoad(s, g, ld::NRNPT), "NPT" + group);
      o.End(" (19) NPT");
      o.Spaced(gLayeredLoad(s, g, ld::XW), "XW" + group);
      o.Spaced(gLayeredLoad(s, g, ld::YW), "YW" + group);
      list(NPT, [&](int i) {
        o.Spaced(gLayeredPoints(s, g, i, 1), "XPT of point" + N(i) + group);
        o.Spaced(gLayeredPoints(s, g, i, 2), "YPT of point" + N(i) + group);
      }, " (20) XW YW XPT");
    }
  }

  if (MATL == 2 || MATL == 4) {
    auto NG = [s](int k) { return gLayeredNonlinGeneral(s, k); };
    const int NOLAY = o.Count(NG(nlg::NOLAY), "NOLAY", 0, kLayeredSequences);
    o.Plain(NG(nlg::NOLAY), "NOLAY");
    o.Plain(NG(nlg::ITENOL), "ITENOL");
    o.End(" (25) NOLAY ITENOL");
    // Indexed 1 to NOLAY; slot 0 is unused. Filled while record (26) is written and read again for
    // records (31) and (33).
    std::vector<int> clay(static_cast<std::size_t>(NOLAY) + 1, 0);
    list(NOLAY, [&](int i) {
      const std::string seq = " of nonlinear layer" + N(i);
      // 1 a clay layer, any other whole number a granular one, as the analysis program reads it.
      o.Count(gLayeredNonseasonal(s, i, 3), "NCLAY" + seq, -32768, 32767);
      clay[static_cast<std::size_t>(i)] = ClayCode(gLayeredNonseasonal(s, i, 3));
      o.LayerNumber(gLayeredNonseasonal(s, i, 1), "LAYNO", "nonlinear layer", i, NL);
      o.Spaced(gLayeredNonseasonal(s, i, 1), "LAYNO" + seq);
      o.Spaced(gLayeredNonseasonal(s, i, 3), "NCLAY" + seq);
    }, " (26) LAYNO NCLAY");
    list(NOLAY, [&](int i) { o.Spaced(gLayeredNonseasonal(s, i, 2), "ZCNOL of nonlinear layer" + N(i)); },
         " (27) ZCNOL");
    o.Plain(NG(nlg::RCNOL), "RCNOL");
    o.Plain(NG(nlg::XPTNOL), "XPTNOL");
    o.Plain(NG(nlg::YPTNOL), "YPTNOL");
    o.Plain(NG(nlg::SLD), "SLD");
    o.Plain(NG(nlg::DELNOL), "DELNOL");
    o.End(" (28) RCNOL XCNOL YCNOL SLD DELNOL");
    list(NPY, [&](int p) { o.Spaced(gLayeredRELAX(s, p)); }, " (29) RELAX");
    list(NL, [&](int i) { o.Spaced(gLayeredLayer(s, i, 3), "GAM of layer" + N(i)); }, " (30) GAM");
    for (int i = 1; i <= NOLAY; ++i) {
      const std::string seq = " of nonlinear layer" + N(i);
      // A clay layer's record (31) has four constants; a granular layer's has two.
      if (clay[static_cast<std::size_t>(i)] != 0) {
        o.Plain(gLayeredClay(s, i, 1), "K2" + seq);
        o.Plain(gLayeredClay(s, i, 2), "K3" + seq);
        o.Plain(gLayeredClay(s, i, 3), "K4" + seq);
        o.Plain(gLayeredClay(s, i, 4), "K0" + seq);
        o.End(" (31) K2 K3 K4 K0");
      } else {
        o.Plain(gLayeredGranular(s, i, 1), "K2" + seq);
        o.Plain(gLayeredGranular(s, i, 2), "K0" + seq);
        o.End(" (31) K2 K0");
      }
    }
    // Period is the outer loop and nonlinear layer the inner loop, giving one (33) record per
    // pair.
    for (int p = 1; p <= NPY; ++p)
      for (int i = 1; i <= NOLAY; ++i) {
        const std::string where = " of nonlinear layer" + N(i) + " in period" + N(p);
        if (clay[static_cast<std::size_t>(i)] != 0) {
          o.Spaced(gLayeredSeasonal(s, i, p, 1), "EMIN" + where);
          o.Spaced(gLayeredSeasonal(s, i, p, 2), "EMAX" + where);
          o.Spaced(gLayeredSeasonal(s, i, p, 3), "K1" + where);
          o.End(" (33) EMIN EMAX K1");
        } else {
          o.Spaced(gLayeredSeasonal(s, i, p, 1), "PHI" + where);
          o.Spaced(gLayeredSeasonal(s, i, p, 2), "K1" + where);
          o.End(" (33) PHI K1");
        }
      }
  }

  if (MATL == 3 || MATL == 4) {
    auto VG = [s](int k) { return gLayeredViscoGeneral(s, k); };
    const int NVL = o.Count(VG(vsg::NVL), "NVL", 0, kLayeredSequences);
    const int NTYME = o.Count(VG(vsg::NTYME), "NTYME", 0, kLayeredTimes);
    o.Plain(VG(vsg::DUR), "DUR");
    o.End(" (36) DUR");
    o.Plain(VG(vsg::NVL), "NVL");
    // With no LNV the list writes nothing and no identifier, so an empty line is written in place
    // of its end.
    if (NVL < 1) o.w.Line("");
    list(NVL, [&](int i) {
      o.LayerNumber(gLayeredViscoLayer(s, i, 1), "LNV", "viscoelastic layer", i, NL);
      o.Spaced(gLayeredViscoLayer(s, i, 1), "LNV of viscoelastic layer" + N(i));
    }, " (37) NVL LNV");
    o.Plain(VG(vsg::NTYME), "NTYME");
    o.End(" (38) NTYME");
    list(NTYME, [&](int i) { o.Spaced(gLayeredTYME(s, i), "TYME of creep time" + N(i)); }, " (39) TYME");
    for (int v = 1; v <= NVL; ++v) {
      const std::string seq = " of viscoelastic layer" + N(v);
      o.Spaced(gLayeredViscoLayer(s, v, 2), "BETA" + seq);
      o.Spaced(gLayeredViscoLayer(s, v, 3), "TEMPREF" + seq);
      o.End(" (41) BETA TEMPREF");
      list(NTYME, [&](int i) { o.Spaced(gLayeredCREEP(s, v, i)); }, " (42) CREEP");
    }
    for (int p = 1; p <= NPY; ++p)
      list(NVL, [&](int v) { o.Spaced(LayeredTemperature(s, p, v), "TEMP of viscoelastic layer" + N(v) + " in period" + N(p)); },
           " (44) TEMP");
  }

  if (NDAMA > 0) {
    o.Plain(G(gen::NLBT));
    o.Plain(G(gen::NLTC));
    o.End(" (46) NLBT NLTC");
    list(NLBT, [&](int i) {
      o.LayerNumber(gLayeredBottom(s, i, 1), "LNBT", "bottom tension sequence", i, NL);
      o.Spaced(gLayeredBottom(s, i, 1), "LNBT of bottom tension sequence" + N(i));
    }, " (47) LNBT");
    list(NLTC, [&](int i) {
      o.LayerNumber(gLayeredTop(s, i, 1), "LNTC", "top compression sequence", i, NL);
      o.Spaced(gLayeredTop(s, i, 1));
    }, " (48) LNTC");
    // One TNLR record per period, with one value per load group.
    for (int p = 1; p <= NPY; ++p) list(NLG, [&](int g) { o.Spaced(gLayeredTNLR(s, p, g)); }, " (49) TNLR");
    for (int i = 1; i <= NLBT; ++i) {
      const std::string seq = " of " + DamageLayerName(s, true, i);
      o.Spaced(gLayeredBottom(s, i, 2), "FT1" + seq);
      o.Spaced(gLayeredBottom(s, i, 3), "FT2" + seq);
      o.Spaced(gLayeredBottom(s, i, 4), "FT3" + seq);
      o.End(" (50) FT1 FT2 FT3");
    }
    for (int i = 1; i <= NLTC; ++i) {
      o.Spaced(gLayeredTop(s, i, 2));
      o.Spaced(gLayeredTop(s, i, 3));
      o.End(" (51) FT4 FT5");
    }
  }
}

}  // namespace

std::optional<std::string> WriteLayeredFile(std::string& bytes) {
  try {
    // Set 0 makes the NPROB refusal name no data set.
    Writer first(0);
    const int NPROB = first.Count(gLayeredNPROB, "NPROB", 1, kLayeredSets);
    std::string out;
    {
      // Record (1) gets its own RecordWriter; each data set's text is appended after it.
      RecordWriter w;
      w.Plain(Value(static_cast<double>(NPROB)));
      w.End(" (1) NPROB");
      out = w.text();
    }
    for (int s = 1; s <= NPROB; ++s) {
      Writer o(s);
      WriteSet(o, s);
      out += o.w.text();
    }
    // bytes changes only on success; when there is a problem it is left as it was.
    bytes = std::move(out);
    return std::nullopt;
  } catch (const Problem& p) {
    return p.text;
  }
}

std::optional<std::string> LayeredWriteProblem() {
  // Runs the full write only for its checks; the bytes are thrown away.
  std::string ignored;
  return WriteLayeredFile(ignored);
}

// Checks one set alone and returns the sentence without the data set prefix, plus the item and
// whether the entry was blank.
std::optional<LayeredSetWriteProblem> WriteProblemOfSet(int s) {
  try {
    Writer o(s);
    WriteSet(o, s);
  } catch (const Problem& p) {
    return LayeredSetWriteProblem{p.bare, p.item, p.unentered};
  }
  return std::nullopt;
}

}  // namespace pave
