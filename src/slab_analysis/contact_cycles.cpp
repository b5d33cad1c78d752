/*
 * Keeps the record of a period's contact cycles and the second chances of each load group, both
 * inside r.check.contact. ContactChanged compares NCON with the flags a cycle was solved with,
 * stores those flags, and once a stored state comes back keeps only the lowest-numbered change.
 * SecondChance puts eligible nodes back in contact after a step that changed nothing, and first
 * copies the whole run into a SettledSolution. The next call to TrialUndone either drops that copy
 * or restores it. ChancesOf creates the record of the current load group (LG) the first time it is
 * used.
 */
#include "slab_analysis/contact_cycles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "common/number_format.h"
#include "slab_analysis/free_slabs.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/solution_check.h"

namespace pave::slab {

// A full copy of the state and the check. SecondChances.settled holds it through a shared_ptr
// until the trial is judged.
struct SettledSolution {
  SlabState state;
  SolutionCheck check;
};

// Copies NCON(0..NNODE), so nnode+1 values, indexed like the `before` vectors it is compared with.
std::vector<std::int16_t> ContactFlags(const SlabRun& r) {
  const int nnode = Count(r.s.NNODE);
  return std::vector<std::int16_t>(r.s.NCON.data(), r.s.NCON.data() + nnode + 1);
}

namespace {

// Every node in contact, and the report and the progress say why.
void StartWithEveryNodeInContact(SlabRun& r, const std::string& note) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  for (int n = 1; n <= nnode; ++n) s.NCON(n) = 0;
  r.Rep().End();
  r.Rep().Text(note).End();
  r.log.Line(note);
  r.Display();
}

}  // namespace

void StartFromContactThatHolds(SlabRun& r) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  // Acts only at the first cycle (NCY 1) of a period that cycles; a guess with any node in contact
  // is left as it is.
  if (s.NCY != 1 || s.NCYCLE == 1) return;
  for (int n = 1; n <= nnode; ++n)
    if (s.NCON(n) == 0) return;
  // Nodes with an initial gap start out of contact where the slab curls up.
  const std::string listed = s.NGAP != 0 && s.TEMP > 0 ? "(NOTCON, NGAP)" : "(NOTCON)";
  StartWithEveryNodeInContact(r, "NO NODE OF THE SLABS IS IN CONTACT AT FIRST " + listed +
                                     ", WHICH HOLDS NOTHING UP, SO THE CONTACT CYCLES START WITH EVERY NODE IN CONTACT.");
}

bool StartAgainFromFullContact(SlabRun& r, int slab) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  if (s.NCY != 1 || s.NCYCLE == 1) return false;
  bool out = false;
  // NCON 0 means in contact, so `out` is set when any node is out; when all are in already there
  // is nothing to restart.
  for (int n = 1; n <= nnode; ++n) out = out || s.NCON(n) != 0;
  if (!out) return false;
  StartWithEveryNodeInContact(r, "THE NODES IN CONTACT AT FIRST (NOTCON) LEAVE SLAB" + Str(slab) +
                                     " FREE TO MOVE WHERE ITS LOADS DO WORK, SO THE CONTACT CYCLES START AGAIN WITH "
                                     "EVERY NODE IN CONTACT.");
  return true;
}

SecondChances& ChancesOf(SlabRun& r) {
  std::vector<SecondChances>& all = r.check.contact.chances;
  const auto lg = static_cast<std::size_t>(r.s.LG);
  // Grows the list so index LG exists; the three flag arrays are reset only when their size no
  // longer matches NNODE+1.
  if (all.size() <= lg) all.resize(lg + 1);
  SecondChances& c = all[lg];
  const auto size = static_cast<std::size_t>(Count(r.s.NNODE)) + 1;
  if (c.back.size() != size) {
    c.back.assign(size, 0);
    c.refused.assign(size, 0);
    c.returned.assign(size, 0);
  }
  return c;
}

namespace {

// The nodes to take back on trial: out of contact now (NCON), with a second chance and not refused,
// less those that pulled in a contact solved before that the trial would repeat.
std::vector<int> Trials(const SlabState& s, const SecondChances& c, const std::vector<char>& secondChance) {
  const int nnode = Count(s.NNODE);
  std::vector<int> trials;
  for (int n = 1; n <= nnode; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (s.NCON(n) != 0 && secondChance[i] && !c.refused[i]) trials.push_back(n);
  }
  // With the trial nodes put in contact, the latest solved state equal to it drops the trial nodes
  // that pulled there, and the check repeats on the smaller set. Example: trials {4,7}, a known
  // state where 7 pulled leaves {4}, which is then looked up alone. The loop stops at no match or
  // no removal.
  while (!trials.empty()) {
    std::vector<std::int16_t> flags(s.NCON.data(), s.NCON.data() + nnode + 1);
    for (const int n : trials) flags[static_cast<std::size_t>(n)] = 0;
    const auto known = std::find_if(c.solved.rbegin(), c.solved.rend(), [&](const SolvedContact& k) { return k.flags == flags; });
    if (known == c.solved.rend()) break;
    const std::size_t before = trials.size();
    std::erase_if(trials, [&](int n) { return known->pulled[static_cast<std::size_t>(n)] != 0; });
    if (trials.size() == before) break;
  }
  return trials;
}

}  // namespace

bool SecondChance(SlabRun& r, const std::vector<std::int16_t>& before, const std::vector<char>& secondChance,
                  const std::vector<char>& pulls, bool changed) {
  SlabState& s = r.s;
  SecondChances& c = ChancesOf(r);
  const int nnode = Count(s.NNODE);
  SolvedContact solved{before, std::vector<char>(before.size(), 0)};
  for (int n = 1; n <= nnode; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const bool was = before[i] == 0, is = s.NCON(n) == 0;
    solved.pulled[i] = pulls[i];
    // Was in contact, is out now, after a trial took it back: refused. Out before and in now:
    // returned.
    if (was && !is && c.back[i]) c.refused[i] = 1;
    if (!was && is) c.returned[i] = 1;
  }
  c.solved.push_back(std::move(solved));
  // Trials are taken only when the contact step itself changed nothing.
  if (changed) return false;
  const std::vector<int> trials = Trials(s, c, secondChance);
  if (trials.empty()) return false;
  // The run as it is, its contact settled, is kept until the trial is judged.
  auto settled = std::make_shared<SettledSolution>(SettledSolution{s, r.check});
  // The copy carries an empty contact record; TrialUndone keeps the current one anyway.
  settled->check.contact = ContactWatch{};  // the cycles' own record goes on through the trial
  c.settled = std::move(settled);
  c.trial.assign(before.size(), 0);
  for (const int n : trials) {
    s.NCON(n) = 0;
    c.back[static_cast<std::size_t>(n)] = c.returned[static_cast<std::size_t>(n)] = 1;
    c.trial[static_cast<std::size_t>(n)] = 1;
  }
  // The trial is a change of the contact the cycle was solved with.
  r.check.contact.changes = static_cast<int>(trials.size());
  r.check.contact.solved.push_back(before);
  return true;
}

bool TrialUndone(SlabRun& r, const std::vector<char>& pulls) {
  SecondChances& c = ChancesOf(r);
  if (c.trial.empty()) return false;
  // Both exchanges end the trial even on a false return, so the copy is released when no trial
  // node pulls.
  const std::vector<char> trial = std::exchange(c.trial, {});
  const std::shared_ptr<const SettledSolution> settled = std::exchange(c.settled, nullptr);
  bool pulled = false;
  for (std::size_t i = 1; i < trial.size(); ++i)
    if (trial[i] && pulls[i]) {
      c.refused[i] = 1;
      pulled = true;
    }
  if (!pulled) return false;
  // The cycles of the period go on counting, and a solution gone over to double precision stays
  // there; the rest of the run is as the settled contact left it.
  ContactWatch watch = std::move(r.check.contact);
  // NCY and a switch to double precision survive the restore; everything else comes from the copy.
  const auto ncy = r.s.NCY;
  const bool precise = r.check.precise;
  r.s = settled->state;
  r.check = settled->check;
  r.check.contact = std::move(watch);
  r.check.precise = r.check.precise || precise;
  r.s.NCY = ncy;
  return true;
}

bool CyclesGoOn(SlabRun& r) {
  const SecondChances& c = ChancesOf(r);
  // Once the contact was finished, cycling goes on until ChangeFirstBroken marks the group
  // exhausted.
  if (c.finishedAt != 0) return !c.exhausted;
  return r.s.NCY != r.s.NCYCLE;
}

bool ChangeFirstBroken(SlabRun& r, int n) {
  SlabState& s = r.s;
  SecondChances& c = ChancesOf(r);
  if (n == 0) return false;
  // At most NNODE flips per load group; past that the group is ended with one change reported.
  if (c.flips >= Count(s.NNODE)) {
    // Still broken: the load group ends unsettled, and says so.
    c.exhausted = true;
    r.check.contact.changes = 1;
    return true;
  }
  // NCONP keeps the flags from before the flip.
  for (int k = 1; k <= Count(s.NNODE); ++k) s.NCONP(k) = s.NCON(k);
  s.NCON(n) = s.NCON(n) == 0 ? 1 : 0;
  ++c.flips;
  return true;
}

bool RoundingMayDecide(SlabRun& r, const std::vector<std::int16_t>& before) {
  if (ComesBack(r)) return true;
  if (ContactFlags(r) != before) return false;
  for (const Pin& pin : NodesHoldingAlone(r.s))
    if (std::fabs(pin.reaction) < NilForce(r.s) && std::fabs(r.s.SUBR(pin.node)) >= NilForce(r.s)) return true;
  return false;
}

bool LiftedTooCoarsely(const SlabState& s) {
  const int nnode = Count(s.NNODE);
  int lifted = 0;
  for (int n = 1; n <= nnode; ++n)
    if (s.NCON(n) != 0 && s.RLOAD(3 * (n - 1) + 1) <= 0) ++lifted;
  // More than half: with 9 nodes, 5 lifted gives 10 > 9 (too coarse) and 4 gives 8 (not). Lifted
  // means out of contact with the node's first load term not positive.
  return 2 * lifted > nnode;
}

bool ComesBack(const SlabRun& r) {
  const std::vector<std::vector<std::int16_t>>& solved = r.check.contact.solved;
  return std::find(solved.begin(), solved.end(), ContactFlags(r)) != solved.end();
}

bool ContactChanged(SlabRun& r, const std::vector<std::int16_t>& before) {
  SlabState& s = r.s;
  ContactWatch& watch = r.check.contact;
  const int nnode = Count(s.NNODE);
  int first = 0;
  watch.changes = 0;
  for (int n = 1; n <= nnode; ++n)
    if (s.NCON(n) != before[static_cast<std::size_t>(n)]) {
      if (first == 0) first = n;
      ++watch.changes;
    }
  if (watch.changes == 0) return false;
  watch.solved.push_back(before);
  if (!watch.oneAtATime) {
    const std::vector<std::int16_t> next = ContactFlags(r);
    // Once set, oneAtATime stays set for the period; the new flags differ from `before`, so only
    // an earlier state can match.
    watch.oneAtATime = std::find(watch.solved.begin(), watch.solved.end(), next) != watch.solved.end();
  }
  if (watch.oneAtATime)
    for (int n = first + 1; n <= nnode; ++n) s.NCON(n) = before[static_cast<std::size_t>(n)];
  return true;
}

}  // namespace pave::slab
