// The nodes of slabs that meet over one point of a solid foundation (the two sides of a joint, the
// corner of several slabs): those of them in contact lie on the point's one surface, and their
// reactions add to the point's force. The contact cycles share the point's stiffness among those nodes
// instead, each on a spring of its own, which lets them part from the surface (one floats above it,
// another is pressed below it), and a contact that meets every condition of that sharing may still not
// be the answer of the problem. Where the cycles settle so, the contact is taken as the answer of its
// complementarity problem (contact_finish.h), whose nodes of a point in contact are tied to its
// surface, and the next cycle shows that answer: its reactions, and the slabs' deflections under the
// loads and those reactions, not the solution of a system that shares the point again.
#pragma once

namespace pave::slab {

class SlabRun;
struct SlabState;

// The first node in contact, in node order, that lies apart from the surface of its point by more than
// the tables show: the surface the cycles put at the mean of the point's nodes in contact (their slabs'
// deflections less the gaps that count); 0 where none does.
int FirstApartFromItsPoint(const SlabState& s);

// Once the contact of a solid foundation is settled (NCON the contact the step was solved with):
// where a node lies apart from its point, the contact is set to the answer of the complementarity
// problem, and the next cycle is due to show it; returns whether it was. Where the cut band leaves a
// joint's couplings out, the contact is solved whole first (returns true) and judged again once it
// settles. An answer that the slabs' whole solution does not bear out is not taken.
bool TieThePointsAfterSettling(SlabRun& r);

// At the contact step of the cycle due to show the answer: the answer, solved again on the system of
// the cycle, is put in place of the cycle's solution (NCON, the deflections F, the reactions SUBR, FOSUM
// and SUBSUM); returns whether it was (else the cycle's solution stands, and the step goes on as any).
bool ShowTheTiedAnswer(SlabRun& r);

}  // namespace pave::slab
