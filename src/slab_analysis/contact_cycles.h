// The contact cycles of a period: the contact states its cycles were solved with, so that a contact
// that returns to an earlier state is told, and from then on changes one node a cycle (the
// lowest-numbered node whose contact is wrong), which ends the cycling of a unique contact answer.
//
// On a solid or layered foundation a node out of contact may also be one that only its leaving keeps
// out: a node of a point where slabs meet, another node of which is in contact (out of contact it
// leaves that node the point's whole stiffness), or a node that holds a precompression (out of
// contact it drops it). Such a node gets a second chance: once the contact step finds no other
// change, it is taken back on trial, and it stays when it pushes. One taken back that then pulls is
// refused for the rest of the load group: it is not taken back again, on trial or because its slab
// lies below the subgrade. A trial whose contact was solved before in the load group is known
// already: the nodes that pulled in it are not tried again.
//
// A trial in which a node taken back pulls is undone: the run goes back to the settled contact and
// its solution (what the trial's cycle found at the other nodes is dropped with it), and the trial's
// nodes that did not pull are tried again. Carrying on from the trial instead would take the nodes
// that pulled out again, bring back those its solution put below the subgrade, and come back to the
// settled contact by way of states solved before, one node a cycle. Why the cycles cannot circle:
// every undone trial refuses a node at least, and a refused node never comes back, so a load group
// undoes no more trials than it has nodes; a trial kept leaves the cycles as a contact step would, and
// a node of it that leaves later is refused too. Between refusals the cycles are plain contact steps,
// which the one-node-a-cycle changes end once a state comes back.
//
// A node that comes back because its slab lies below the subgrade is not refused when it leaves
// again: it left with the other changes of its cycle, and may be right to come back once they are
// done. What makes such a node come back and leave over and over is the rounding of single precision
// where the contact hangs on a force or a gap too small for it, and a slab free to move: the contact
// steps solve the problem in double precision once their cycles would go round (free_slabs.h says
// how a free slab is kept from moving).
//
// A node that came back into contact in the load group (it lay below the subgrade, or was taken back
// on trial) and then pulls by less than the tables can show touches the subgrade and carries nothing:
// it stays. Where a slab rests on a line alone (no weight, the load on the line), its turning about
// the line is free, and such a node's pull is the rounding of a reaction that is nil; out of contact
// the node would lie below the subgrade again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace pave::slab {

class SlabRun;
struct SlabState;
// The run as a contact step left it that found its contact settled (contact_cycles.cpp).
struct SettledSolution;

// A contact state solved in a load group, and the nodes in contact that left it (index 1..NNODE).
struct SolvedContact {
  std::vector<std::int16_t> flags;
  std::vector<char> pulled;
};

// The second chances of one load group (index 1..NNODE).
struct SecondChances {
  std::vector<char> back;     // taken back on trial, as a node that only its leaving kept out
  std::vector<char> refused;  // taken back and then pulled: stays out
  std::vector<char> returned;  // came back into contact, whatever brought it
  bool moved = false;          // slabs that only nodes at nil reaction hold were moved to rest
  int finishedAt = 0;          // the cycle whose contact was finished (see contact_finish.h); 0: none
  bool complementary = false;  // the contact was taken from the answer of its complementarity problem
  std::vector<char> answerRests;  // on a liquid: nodes of a slab that answer left carrying nothing
  bool byConditions = false;   // the contact is judged by the conditions of contact alone, a node a cycle
  int flips = 0;               // nodes changed so
  bool exhausted = false;      // every node has had its change so, and a condition is still broken
  int tiedAt = 0;              // the cycle that shows the answer with the points tied (tied_points.h); -1: none can
  std::vector<SolvedContact> solved;
  std::vector<char> trial;     // taken back in the trial under way (empty when none is)
  std::shared_ptr<const SettledSolution> settled;  // the run at the settled contact the trial left
};

struct ContactWatch {
  std::vector<std::vector<std::int16_t>> solved;  // NCON(1..NNODE) of each cycle of the period
  bool oneAtATime = false;                        // a state came back
  int changes = 0;                                // nodes whose contact the last contact step found wrong
  std::vector<SecondChances> chances;             // by load group (index LG)
  std::vector<char> aside;                        // by slab (index 0..NSLAB): set aside (slabs_set_aside.h)
};

// The second chances of the load group under way.
SecondChances& ChancesOf(SlabRun& r);

// After the contact step of a solid or layered foundation has set NCON from `before` (the flags the
// cycle was solved with) and ContactChanged has judged it; `pulls` marks the nodes in contact that the
// step found pulling (index 1..NNODE): a node taken back on trial that left again is refused, a node
// that came back counts as returned. When nothing changed, every node out of contact for which
// `secondChance` holds and that is not refused is taken back on trial; returns whether any was.
bool SecondChance(SlabRun& r, const std::vector<std::int16_t>& before, const std::vector<char>& secondChance,
                  const std::vector<char>& pulls, bool changed);

// After the contact step of a cycle solved with a trial under way, `pulls` marking the nodes in
// contact that pull (index 1..NNODE): when a node of the trial pulls, the trial is undone (its nodes
// that pulled are refused, and the run is put back as the contact step of the settled contact left
// it); returns whether it was. The trial is over either way.
bool TrialUndone(SlabRun& r, const std::vector<char>& pulls);

// After a contact step has set NCON from `before` (the flags the cycle was solved with, index
// 1..NNODE): counts the nodes that changed, keeps only the lowest-numbered change once a state has come
// back, and returns whether any node changed.
bool ContactChanged(SlabRun& r, const std::vector<std::int16_t>& before);

// Whether the contact flags NCON, as a contact step has set them, are those that a cycle of the period
// was solved with before and left: the cycles would go round.
bool ComesBack(const SlabRun& r);

// Whether a contact step that has set NCON from `before` may owe its result to the rounding of
// single precision: its cycles would go round, or it settles on a node that alone holds a slab, which
// carries what the loads do along the slab's free motion (often nothing), with a reaction the tables
// would show.
bool RoundingMayDecide(SlabRun& r, const std::vector<std::int16_t>& before);

// Whether the single-precision solution of a settled contact is too coarse to judge it: most nodes
// are out of contact with no load of their own pressing them down (the slabs' weight is left out).
// The slabs are then held only by the few nodes that bear, their rigid motions carried by the
// foundation under those nodes alone, and the rounding of a solution dominated by those motions
// (which the same mesh numbered another way rounds otherwise) moves their bending, the reactions and
// which nodes bear by more than the tables show: a weightless slab loaded at its corner turns up
// about it.
bool LiftedTooCoarsely(const SlabState& s);

// Where the contact is judged by the conditions of contact alone: node n, the first whose contact
// breaks one (0: none), changes, one a cycle (the least-index rule of principal pivoting), until none
// does. Returns whether one changed; once every node has had its change, whether a condition is still
// broken (the load group then ends unsettled, and says so).
bool ChangeFirstBroken(SlabRun& r, int n);

// Whether a contact step that changed the contact starts another cycle: up to NCYCLE, or, where the
// contact was finished (foundation_contact.cpp), until the finish ends it.
bool CyclesGoOn(SlabRun& r);

// At the first contact cycle of a period whose contact the cycles find (NCYCLE not 1): a first guess
// that leaves every node out of contact holds nothing up, and the answer does not depend on the
// guess, so the cycles start from full contact instead, and the report and the progress say so.
void StartFromContactThatHolds(SlabRun& r);

// At the first contact cycle of a period whose contact the cycles find (NCYCLE not 1), once the load
// group's loads are known: a first guess whose nodes in contact leave slab `slab` free to move where
// the loads do work finds no balance, and the answer does not depend on the guess, so every node is put
// in contact for the next cycle, and the report and the progress say so. Returns whether it was.
bool StartAgainFromFullContact(SlabRun& r, int slab);

// The contact flags NCON(0..NNODE) as they are now.
std::vector<std::int16_t> ContactFlags(const SlabRun& r);

}  // namespace pave::slab
