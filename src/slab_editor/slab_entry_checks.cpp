#include "slab_editor/slab_entry_checks.h"

#include "common/count_entry.h"
#include "common/slab_codes.h"
#include "slab_editor/slab_data_set.h"
#include "slab_editor/slab_limits.h"

namespace pave {

namespace {
// A code that the analysis tests both as "not 0" and as "= 1": `why` no other value stands.
std::string ZeroOrOne(const char* item, const char* why) { return std::string(item) + " should be 0 or 1: " + why; }

constexpr const char* kGeneralFields[] = {"",     "NFOUND", "NDAMA", "NPY",  "NLG", "NLAYER",
                                          "NBOND", "NSLAB", "NJOINT", "NNCK", "NPRINT", "NSX",
                                          "NSY",  "MDPO",   "NUNIT", "NAT1", "NAT2"};
}

std::optional<std::string> GeneralRefusal(const std::string& title, const std::array<double, 17>& v, int* field) {
  if (auto refusal = TitleRefusal(title)) return refusal;
  int at = 0;   // the field of the refusal
  const auto check = [&]() -> std::optional<std::string> {
    const auto n = [&v](int k) { return v[k]; };
    const auto count = [&](int k, int low, int high) {
      at = k;
      return CountRefusal(kGeneralFields[k], v[k], low, high, "");
    };
    // Every field is a count or a code: a fraction is refused, never rounded into another count.
    for (int k = 1; k <= 16; ++k)
      if ((at = k), HasFraction(v[k])) return FractionRefusal(kGeneralFields[k]);
    // The limits of the lists, in the order the form has always tested them.
    if ((at = gen::kNPY), n(gen::kNPY) > limit::kPeriods) return "NPY should not be greater than 12";
    if ((at = gen::kNLG), n(gen::kNLG) > limit::kLoadGroups) return "NLG should not be greater than 12";
    if ((at = gen::kNBOND), n(gen::kNBOND) == 1 && n(gen::kNLAYER) == 1) return "When NLAYER = 1, NBOND should always be 0";
    if ((at = gen::kNSLAB), n(gen::kNSLAB) > limit::kSlabs) return "NSLAB should not be greater than 6";
    if ((at = gen::kNJOINT), n(gen::kNJOINT) > limit::kJoints) return "NJOINT should not be greater than 7";
    // What the analysis program cannot take.
    if ((at = gen::kNFOUND), n(gen::kNFOUND) < 0 || n(gen::kNFOUND) > 2) return "NFOUND should be 0, 1 or 2";
    if ((at = gen::kNLAYER), n(gen::kNLAYER) < 1 || n(gen::kNLAYER) > 2) return "NLAYER should be 1 or 2";
    if ((at = gen::kNUNIT), n(gen::kNUNIT) != 0 && n(gen::kNUNIT) != 1) return ZeroOrOne("NUNIT", slab_code::kUnitsPart);
    if ((at = gen::kNBOND), n(gen::kNBOND) != 0 && n(gen::kNBOND) != 1) return ZeroOrOne("NBOND", slab_code::kBondParts);
    if (auto r = count(gen::kNPY, 1, limit::kPeriods)) return r;
    if (auto r = count(gen::kNLG, 0, limit::kLoadGroups)) return r;
    if (auto r = count(gen::kNSLAB, 1, limit::kSlabs)) return r;
    if (auto r = count(gen::kNJOINT, 0, limit::kJoints)) return r;
    if ((at = gen::kNJOINT), n(gen::kNSLAB) == 1 && n(gen::kNJOINT) != 0) return "When NSLAB = 1, NJOINT should always be 0";
    if (auto r = count(gen::kNNCK, 1, limit::kNodes)) return r;
    if (auto r = count(gen::kNPRINT, 0, limit::kNodeList)) return r;
    if (auto r = count(gen::kNSX, 0, limit::kSymmetryList)) return r;
    if (auto r = count(gen::kNSY, 0, limit::kSymmetryList)) return r;
    if (auto r = count(gen::kNAT1, 0, limit::kNodeList)) return r;
    if (auto r = count(gen::kNAT2, 0, limit::kNodeList)) return r;
    if ((at = gen::kNAT2), n(gen::kNLAYER) == 1 && n(gen::kNAT2) != 0) return "When NLAYER = 1, NAT2 should always be 0";
    // Last the range of the 16-bit integers they are stored in, for the values no limit above holds.
    for (int k = 1; k <= 16; ++k)
      if (auto r = count(k, -32768, 32767)) return r;
    return std::nullopt;
  };
  std::optional<std::string> refusal = check();
  if (field) *field = refusal ? at : 0;
  return refusal;
}

std::optional<std::string> CurlingRefusal(const std::array<double, 11>& v, int* field) {
  // The counts of the form's rows, in their order, and the code INPUT, which the programs take as 0
  // or 1. NTEMP and NWT take any value: a code but 0 says yes.
  struct Count {
    int k;
    const char* name;
    int low, high;
  };
  constexpr Count counts[] = {{curl::kNOTCON, "NOTCON", 0, limit::kNodeList}, {curl::kNGAP, "NGAP", 0, limit::kNodeList},
                              {curl::kINPUT, "INPUT", 0, 1},                  {curl::kNCYCLE, "NCYCLE", 0, 32767}};
  for (const Count& c : counts) {
    std::optional<std::string> r = CountRefusal(c.name, v[c.k], c.low, c.high, "");
    if (r && c.k == curl::kINPUT) r = ZeroOrOne(c.name, slab_code::kInputParts);
    if (r) {
      if (field) *field = c.k;
      return r;
    }
  }
  if (field) *field = 0;
  return std::nullopt;
}

}  // namespace pave
