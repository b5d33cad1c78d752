// The sweep of weightless 7 x 7-node problems: pairs and rows of three, doweled, aggregate and gap
// joints, on a solid (5,000 psi, .45), on layers and on a liquid, the wheel at the joint and away, 9 in.
// of concrete with .875 in. dowels, each from every first guess of the weightless table test, in both
// builds. It prints one line a problem: whether every run ended settled, the spread of SMAX and of the
// largest joint shear, the contact states it ended in (the nodes in contact, those that touch at nil
// reaction among them) and the largest pull of a node in contact.
// Slow (about a thousand runs, some minutes), so it runs only when asked for:
//   PAVE_WEIGHTLESS_SWEEP=1 slab_analysis_tests --gtest_filter='WeightlessSweep.*'
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "weightless_outcome.h"

namespace pave::slab::testing {
namespace {

using Joint = JointedPair::Joint;

TEST(WeightlessSweep, EveryProblemFromEveryStart) {
  if (!std::getenv("PAVE_WEIGHTLESS_SWEEP")) GTEST_SKIP() << "the sweep runs when PAVE_WEIGHTLESS_SWEEP is set";
  int failing = 0, problems = 0;
  for (const bool si : {false, true})
    for (const int slabs : {2, 3})
      for (const Joint joint : {Joint::kDoweled, Joint::kSpring, Joint::kGap})
        for (const int found : {0, 1, 2})  // solid, layers, liquid
          for (const bool away : {false, true}) {
            JointedPair p = Weightless(joint, found == 1, found == 2, away, si, slabs, 7);
            p.thick = 9;
            p.yms = 5000;
            p.prs = .45;
            p.dowel = .875;
            const char* joints[] = {"dowels", "aggregate", "gap"};
            const char* founds[] = {"solid", "layers", "liquid"};
            char name[96];
            std::snprintf(name, sizeof name, "%d %-9s %-6s %-5s %s", slabs, joints[static_cast<int>(joint)], founds[found],
                          away ? "away" : "joint", si ? "SI" : "EN");
            int runs = 0, unsettled = 0, stopped = 0;
            double smin = 1e30, smax = -1e30, vmin = 1e30, vmax = -1e30, pull = 0;
            std::set<std::set<int>> states;
            std::set<std::string> stops;
            for (const SlabVariant& variant : {kBruntola, kLarge})
              for (const std::vector<int>& notcon : Starts(p)) {
                ++runs;
                const WeightlessRun run = RunWeightless("SWEEP", p, notcon, variant);
                if (run.end != RunEnd::Normal) {
                  ++stopped;
                  stops.insert(run.messages.empty() ? "" : run.messages.front().substr(0, 60));
                  continue;
                }
                if (run.report.find("HAD NOT SETTLED") != std::string::npos) ++unsettled;
                const Outcome o = OutcomeOf(run.report, p);
                smin = std::min(smin, o.smax), smax = std::max(smax, o.smax);
                vmin = std::min(vmin, o.shear), vmax = std::max(vmax, o.shear);
                for (const auto& [n, sump] : o.sump) pull = std::max(pull, -sump);
                states.insert(run.inContact);
              }
            const double sspread = smax == smin ? 0 : (smax - smin) / std::max(std::fabs(smax), std::fabs(smin)) * 100;
            const double vspread = vmax == vmin ? 0 : (vmax - vmin) / vmax * 100;
            // A problem with a slab that nothing holds stops, naming it, from every start.
            const bool named = stopped == runs && stops.size() == 1 && stops.begin()->find("CARRIES NO LOAD") != std::string::npos;
            if (named) {
              ++problems;
              std::printf("stop %s runs %2d: %s\n", name, runs, stops.begin()->c_str());
              continue;
            }
            const bool bad = stopped || unsettled || states.size() > 1 || sspread > .5 || vspread > 1 || pull > .05;
            failing += bad ? 1 : 0;
            ++problems;
            std::printf("%s %s runs %2d stopped %d unsettled %2d SMAX %9.3f..%9.3f (%.2f%%) shear %8.1f..%8.1f (%.2f%%) states %zu pull %.2f\n",
                        bad ? "FAIL" : "ok  ", name, runs, stopped, unsettled, smin, smax, sspread, vmin, vmax, vspread,
                        states.size(), pull);
            std::fflush(stdout);
          }
  std::printf("%d of %d problems fail\n", failing, problems);
}

}  // namespace
}  // namespace pave::slab::testing
