/*
 * Computes each layer's fatigue cracking index for a period and load group, adds it to the layer's
 * running sum, and turns the sums into design lives. FatigueStep turns each stress into a stress
 * ratio and an allowed count of repetitions, then divides the load repetitions by it. It stops the
 * run through IndexBeyondReach when an index leaves single precision. DesignLife reads the sums
 * SUMCI that the FatigueStep calls build, so it must follow them.
 */
#include "slab_analysis/fatigue.h"

#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "slab_analysis/slab_input.h"

namespace pave::slab {

namespace {

constexpr double kSingleLargest = std::numeric_limits<float>::max();

// An index as single precision holds it; beyond its range the problem stops, naming what made it.
bool Held(double index) { return index <= kSingleLargest; }

[[noreturn]] void IndexBeyondReach(SlabRun& r, int L, float stress, double SR, double allowed, const char* what) {
  SlabState& s = r.s;
  const int nlg = Count(s.NLG);
  const bool si = s.NUNIT != 0;
  const std::string unit = si ? " KPA" : " PSI";
  const float& tnlr = s.TNLR((s.IPER - 1) * nlg + s.LG);
  r.LimitStop(std::string(what) + " FOR LAYER" + Str(L) + " OF LOAD GROUP" + Str(s.LG) + " IN PERIOD" + Str(s.IPER) +
              " IS OUT OF RANGE: THE STRESS OF " + BareStr(stress) + unit + " AGAINST " +
              PlacedItem(r, "THE MODULUS OF RUPTURE (PMR) OF LAYER" + Str(L), &s.PMR(L)) + " OF " + BareStr(s.PMR(L)) +
              unit + ", A STRESS RATIO OF " + (SR <= kSingleLargest ? BareStr(static_cast<float>(SR)) : BareStr(SR)) + ", ALLOWS " + BareStr(allowed) + " REPETITIONS, AND " +
              PlacedItem(r, "THE LOAD REPETITIONS (TNLR) OF LOAD GROUP" + Str(s.LG) + " IN PERIOD" + Str(s.IPER), &tnlr) +
              " ARE " + BareStr(tnlr) + ", SO COMPUTATION STOPS.");
}

}  // namespace

std::optional<double> AllowedRepetitions(double ndama, float SR, float f1, float f2) {
  if (ndama == 1 || ndama == 3) {
    // No value means no limit on repetitions, so the case adds nothing to the index.
    if (SR < 0.45f) return std::nullopt;
    // For SR = 0.5 this gives (4.2577 / 0.0675)^3.268, about 7.6e5; for SR = 0.6 the next line
    // gives 10^4.49, about 3.1e4.
    if (SR < 0.55f) return std::pow(4.2577 / (static_cast<double>(SR) - 0.4325), 3.268);
    return std::pow(10.0, 11.737 - 12.077 * static_cast<double>(SR));
  }
  return std::pow(10.0, static_cast<double>(f1) - static_cast<double>(f2) * SR);
}

double CrackingIndex(double repetitions, double allowed) {
  // Zero repetitions give zero even against a zero allowance, and an infinite allowance gives
  // zero; a zero allowance gives an infinite index, which the caller's range check stops on.
  if (repetitions == 0 || std::isinf(allowed)) return 0;
  if (allowed == 0) return HUGE_VAL;
  return repetitions / allowed;
}

float LifeInYears(float sumci) {
  // A zero sum gets a fixed cap; otherwise a sum of 0.05, for example, gives 20 years.
  if (sumci == 0) return 1000.0f;
  return static_cast<float>(1.0 / sumci);
}

void FatigueStep(SlabRun& r) {
  SlabState& s = r.s;
  LineWriter& w = r.Rep();
  const int nlayer = Count(s.NLAYER);
  const int nlg = Count(s.NLG);
  for (int L = 1; L <= nlayer; ++L) {
    float CI = 0, NK[3] = {0, 0, 0};
    // The stress, stress ratio and allowed repetitions of each case, for a stop.
    float stress[3] = {0, 0, 0};
    double ratio[3] = {0, 0, 0}, allowed[3] = {0, 0, 0};
    int last = 1;
    // a + b as single precision holds it; beyond its range the problem stops.
    const auto add = [&](float a, double b, const char* what) {
      const double sum = static_cast<double>(a) + b;
      // `last` is the latest case that had a limit, so the stop reports that case's stress, ratio
      // and allowance.
      if (!Held(sum)) IndexBeyondReach(r, L, stress[last], ratio[last], allowed[last], what);
      return static_cast<float>(sum);
    };
    // With NDAMA 1 only case 1 is taken, and KSTART stays 1 in the state.
    if (s.NDAMA == 1) s.KSTART = 1;
    for (int K = 1; K <= s.KSTART; ++K) {
      // The third case repeats the second: CI gains NK[2] once more, and NK[2] is reported
      // doubled.
      if (K == 3) {
        last = 2;
        CI = add(CI, NK[2], "THE CRACKING INDEX (CI)");
        NK[2] = static_cast<float>(2.0 * NK[2]);  // held: CI holds it twice at least
        continue;
      }
      float str = s.STRS(L, K);
      // Positive stresses are zeroed, in STRS too, so they count as a zero stress ratio.
      if (str > 0) {
        str = 0;
        s.STRS(L, K) = 0;
      }
      const float SR = static_cast<float>(Div(std::fabs(str), s.PMR(L)));
      const auto nf = AllowedRepetitions(s.NDAMA, SR, s.F1(L), s.F2(L));
      if (nf) {
        last = K;
        stress[K] = str;
        ratio[K] = std::fabs(static_cast<double>(str)) / s.PMR(L);
        allowed[K] = *nf;
        // The repetitions are those of this period and load group, TNLR at (IPER - 1) * NLG + LG.
        NK[K] = add(0, CrackingIndex(s.TNLR((s.IPER - 1) * nlg + s.LG), *nf), "THE CRACKING INDEX (CI)");
        CI = add(CI, NK[K], "THE CRACKING INDEX (CI)");
      }
    }
    w.Text("FOR PERIOD").Num(s.IPER).Text("LOAD GROUP").Num(s.LG).Text("CRACKING INDEX (CI) FOR LAYER").Num(L).Text("IS")
        .Text(LnUp(CI, 12, ".00000E+00")).End();
    r.Gra().Num(CI).End();
    // SUMCI carries over from call to call, so each layer's sum builds up across the calls.
    s.SUMCI(L) = add(s.SUMCI(L), CI, "THE SUM OF CRACKING INDEX (SUMCI)");
    if (s.KSTART != 1)
      w.Text("PRIMARY CRACKING INDEX IS ").Text(LnUp(NK[1], 13, ".00000E+00")).Text("  SECONDARY CI IS ")
          .Text(LnUp(NK[2], 13, ".00000E+00")).End();
  }
}

void DesignLife(SlabRun& r) {
  SlabState& s = r.s;
  LineWriter& w = r.Rep();
  const int nlayer = Count(s.NLAYER);
  for (int L = 1; L <= nlayer; ++L) {
    s.DL(L) = LifeInYears(s.SUMCI(L));
    r.Append(kCrLf);
    r.Append("FOR LAYER " + Str(L) + " SUM OF CRACKING INDEX (SUMCI) = " + LnUp(s.SUMCI(L), 13, ".00000E+00") +
             kCrLf);
    r.Append("DESIGN LIFE (DL) IN YEARS = " + LnUp(s.DL(L), 12, "##0.00") + kCrLf);
    r.log.lines += 2;
    r.Display();
    w.End();
    w.Text("FOR LAYER").Num(L).Text("SUM OF CRACKING INDEX (SUMCI) = ").Text(LnUp(s.SUMCI(L), 13, ".00000E+00")).End();
    w.Text("DESIGN LIFE (DL) IN YEARS = ").Zone().Text(LnUp(s.DL(L), 12, "##0.00")).End();
  }
  // DL(1) is printed first and only then lowered to DL(2) when larger, so the graph gets the
  // smaller of the first two layers' lives.
  if (nlayer > 1 && s.DL(1) > s.DL(2)) s.DL(1) = s.DL(2);
  r.Gra().Num(s.DL(1)).End();
}

}  // namespace pave::slab
