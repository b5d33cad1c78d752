/*
 * Writes the report table of one load group's responses and, in a damage analysis, picks the
 * critical strain at each damage depth from them. SINOUT covers every radial coordinate of a
 * single wheel in one call. MULOUT is called once per response point IPT: it writes the header and
 * resets the picks at IPT 1, so its picks build up over the group's points. Both first check every
 * response they use and throw ProblemFault before writing anything. They then write the rows,
 * clear the OPEN and LOST marks they read, and throw after the table when a damage analysis met a
 * row without responses.
 */
#include "layered_analysis/response_tables.h"

#include <cmath>

#include "common/number_format.h"
#include "layered_analysis/problem_fault.h"

namespace pave::layered {

namespace {

// Effective modulus at a picked strain: the stress-to-strain ratio that equals the modulus of an
// elastic layer, (s - nu * (o1 + o2)) / eps; the current modulus when the strain is 0.
float EffectiveModulus(const ProblemState& s, int I, float sigma, float o1, float o2, float eps) {
  // L is the layer the depth point lies in, so E and PR are that layer's values.
  const int L = s.work.LAY(I);
  // A zero strain would divide by zero, so the layer's current modulus stands in.
  if (eps == 0.0f) return s.E(L);
  // Example: sigma 100, nu 0.35, o1 + o2 = 40, eps 0.001 gives (100 - 14) / 0.001 = 86000.
  return (sigma - s.PR(L) * (o1 + o2)) / eps;
}

// The responses that a table prints or a damage analysis picks: wheel J's at depth I. A load or
// a modulus so extreme that a response leaves the range of single precision stops the problem
// before its table is written, instead of printing an undefined number.
bool InRange(const ProblemState& s, int J, int I) {
  // A damage analysis picks among all nine responses even when the table prints fewer, so all nine
  // must be finite then.
  const int nstd = s.NDAMA != 0 ? 9 : s.NSTD;
  for (int K = 1; K <= nstd; ++K)
    if (!std::isfinite(s.RESP(J, I, K))) return false;
  return true;
}

// A row without responses: its coordinates as the table prints them, then the words.
void LostRow(LineWriter& w, ProblemState& s, const std::string& coordinates) {
  // The same condition under which the tables print the nine-response layout; with NSTD 9 in a
  // summary damage analysis no row is written, but the point is still counted.
  if (s.NSTD == 1 || s.NSTD == 5 || s.NDAMA != 1) w.Text(coordinates).Text(kNoResult).End();
  ++s.runLostTablePoints;
}

// A damage analysis picks its critical strains among every point of the table: one without
// responses leaves them unknown.
void LostDamageStop(const ProblemState& s, const std::string& point, float z) {
  throw ProblemFault("THE STRAINS AT " + point + " AND VERTICAL COORDINATE " + Str(z) +
                     " HAVE NO RESULT, AS THE LAYER CONSTANTS OF THE FRICTIONLESS INTERFACES CANNOT BE SOLVED FOR"
                     " THEM, SO THE DAMAGE ANALYSIS OF PERIOD NO." + Str(s.IP) + " LOAD GROUP NO." + Str(s.LG) +
                     " CANNOT BE COMPUTED AND THIS PROBLEM STOPS.");
}

}  // namespace

// The mark is appended after the row's last response, and each marked row adds one to the run's
// count.
void EndRow(LineWriter& w, ProblemState& s, bool open) {
  if (open) {
    w.Text(kNotConverged);
    ++s.runOpenTablePoints;
  }
  w.End();
}

void SINOUT(RunContext& c) {
  ProblemState& s = c.s;
  LineWriter& w = c.report;
  const int LG = s.LG;
  // Every response is checked before the header, so a table is either written whole or not at all.
  for (int J = 1; J <= s.NR(LG); ++J)
    for (int I = 1; I <= s.NZ; ++I)
      if (!InRange(s, J, I))
        throw ProblemFault("THE RESPONSES AT RADIAL COORDINATE " + Str(s.RC(J, 1, LG)) + " AND VERTICAL COORDINATE " +
                           Str(s.ZC(I)) + " ARE OUT OF RANGE, SO THIS PROBLEM STOPS.");
  // A summary damage analysis prints no table, so it also gets no blank line before one.
  if (s.NDAMA != 1) w.End();
  if (s.NSTD == 1) {
    w.Text("    RADIAL          VERTICAL         VERTICAL").End();
    w.Text("  COORDINATE       COORDINATE      DISPLACEMENT").End();
  } else if (s.NSTD == 5) {
    w.Text("    RADIAL     VERTICAL     VERTICAL   VERTICAL  RADIAL   TANG.    SHEAR").End();
    w.Text("  COORDINATE  COORDINATE  DISPLACEMENT  STRESS   STRESS   STRESS   STRESS").End();
  } else if (s.NDAMA != 1) {
    w.Text("   RADIAL     VERTICAL     VERTICAL   VERTICAL    RADIAL  TANGENTIAL   SHEAR").End();
    w.Text(" COORDINATE  COORDINATE  DISPLACEMENT  STRESS     STRESS    STRESS     STRESS").End();
    w.Text("                                      (STRAIN)   (STRAIN)  (STRAIN)   (STRAIN)").End();
  }
  // The picks start from 0 at every call, because a single wheel's table holds all its points.
  for (int I = 1; I <= s.NZ; ++I) {
    s.DMSTR(I) = 0;
    s.DMOPEN(I) = 0;
  }

  // Only the first pair without responses, in table order, is named in the stop; the loop goes on
  // so the rest of the table is still written.
  int lostJ = 0, lostI = 0;
  for (int J = 1; J <= s.NR(LG); ++J) {
    const float r = s.RC(J, 1, LG);
    for (int I = 1; I <= s.NZ; ++I) {
      const float z = s.ZC(I);
      const bool open = s.OPEN(J, I) != 0;
      if (s.LOST(J, I) != 0) {
        const std::string rc = s.NSTD == 1   ? LnUp(r, 11, "##0.00000")
                               : s.NSTD == 5 ? LnUp(r, 10, "##0.00000#")
                                             : LnUp(r, 10, "###0.00000");
        LostRow(w, s, rc + LnUp(z, s.NSTD == 1 ? 17 : 12, "####0.00000"));
        if (lostJ == 0) lostJ = J, lostI = I;
        // The marks are cleared as the row is read, even when no row is written, so the next table
        // starts without them.
        s.LOST(J, I) = 0;
        s.OPEN(J, I) = 0;
        continue;
      }
      // At the surface the vertical stress is set to its boundary value before it is printed or
      // used in a pick: with CR 6, r 6 gets CP and r 6.1 gets 0.
      if (z < 0.0001f) s.RESP(J, I, 2) = r <= s.CR(LG) ? s.CP(LG) : 0.0f;
      auto R = [&](int K) { return static_cast<double>(s.RESP(J, I, K)); };
      if (s.NSTD == 1) {
        w.Text(LnUp(r, 11, "##0.00000")).Text(LnUp(z, 17, "####0.00000")).Text(LnUp(R(1), 17, "####0.00000"));
        EndRow(w, s, open);
      } else if (s.NSTD == 5) {
        w.Text(LnUp(r, 10, "##0.00000#")).Text(LnUp(z, 12, "####0.00000")).Text(LnUp(R(1), 14, "####0.00000"));
        w.Text(LnUp(R(2), 10, "####0.000"));
        for (int K = 3; K <= 5; ++K) w.Text(LnUp(R(K), 9, "####0.000"));
        EndRow(w, s, open);
      } else if (s.NDAMA != 1) {
        w.Text(LnUp(r, 10, "###0.00000")).Text(LnUp(z, 12, "####0.00000")).Text(LnUp(R(1), 12, "####0.00000"));
        for (int K = 2; K <= 4; ++K) w.Text(LnUp(R(K), 11, "####0.000"));
        w.Text(LnUp(R(5), 10, "####0.000"));
        EndRow(w, s, open);
        // Second line of the row: the strains K 6..9, tabbed under the stress columns.
        w.Text("  (STRAIN)").Tab(36);
        for (int K = 6; K <= 8; ++K) w.Text(LnUp(R(K), 11, "0.000E+00"));
        w.Text(LnUp(R(9), 10, ".000E+00")).End();
      }
      if (s.NDAMA != 0) {
        const float sz = s.RESP(J, I, 2), sr = s.RESP(J, I, 3), st = s.RESP(J, I, 4);
        // Depths 1..NLBT are bottom-tension depths: the smallest of strains K 7 and 8 is kept, and
        // with <= an equal later strain takes over. Each pick also recomputes the effective
        // modulus from the stress of that direction and the other two stresses.
        if (I <= s.NLBT) {
          if (s.RESP(J, I, 7) <= s.DMSTR(I)) {
            s.DMSTR(I) = s.RESP(J, I, 7);
            s.DMOPEN(I) = open;
            s.EMOD(I) = EffectiveModulus(s, I, sr, st, sz, s.DMSTR(I));
          }
          if (s.RESP(J, I, 8) <= s.DMSTR(I)) {
            s.DMSTR(I) = s.RESP(J, I, 8);
            s.DMOPEN(I) = open;
            s.EMOD(I) = EffectiveModulus(s, I, st, sr, sz, s.DMSTR(I));
          }
        } else if (s.RESP(J, I, 6) > s.DMSTR(I)) {
          s.DMSTR(I) = s.RESP(J, I, 6);
          s.DMOPEN(I) = open;
        }
      }
      s.OPEN(J, I) = 0;
    }
  }
  // Thrown only after the whole table has been written and every mark cleared.
  if (s.NDAMA != 0 && lostJ != 0) LostDamageStop(s, "RADIAL COORDINATE " + Str(s.RC(lostJ, 1, LG)), s.ZC(lostI));
}

void MULOUT(RunContext& c) {
  ProblemState& s = c.s;
  LineWriter& w = c.report;
  const int LG = s.LG, IPT = s.IPT;
  for (int I = 1; I <= s.NZ; ++I)
    if (!InRange(s, 1, I))
      throw ProblemFault("THE RESPONSES AT POINT NO. " + Str(IPT) + " AND VERTICAL COORDINATE " + Str(s.ZC(I)) +
                         " ARE OUT OF RANGE, SO THIS PROBLEM STOPS.");
  // Only the first point writes the header and resets the picks; later points add rows and compete
  // with the picks made so far.
  if (IPT == 1) {
    w.End();
    if (s.NSTD == 1) {
      w.Text("  POINT           VERTICAL         VERTICAL").End();
      w.Text("   NO.           COORDINATE      DISPLACEMENT").End();
    } else if (s.NSTD == 5) {
      w.Text(" POINT    VERTICAL   VERTICAL  VERTICAL     MAJOR       MINOR   INTERMEDIATE").End();
      w.Text("                                          PRINCIPAL   PRINCIPAL   PRINCIPAL").End();
      w.Text("  NO.    COORDINATE    DISP.    STRESS      STRESS      STRESS      STRESS").End();
    } else if (s.NDAMA != 1) {
      w.Text(" POINT    VERTICAL   VERTICAL   VERTICAL     MAJOR       MINOR  INTERMEDIATE").End();
      w.Text("                                           PRINCIPAL    PRINCIAL  P. STRESS").End();
      w.Text("  NO.    COORDINATE    DISP.     STRESS      STRESS      STRESS  (HORIZONTAL").End();
      w.Text("                                (STRAIN)    (STRAIN)    (STRAIN)  P. STRAIN)").End();
    }
    for (int I = 1; I <= s.NZ; ++I) {
      s.DMSTR(I) = 0;
      s.DMOPEN(I) = 0;
      if (s.IPASS == 1) s.DMPT(I) = 0;  // no stale pick from an earlier load group
    }
  }
  int lostI = 0;
  for (int I = 1; I <= s.NZ; ++I) {
    const float z = s.ZC(I);
    const bool open = s.OPEN(1, I) != 0;
    if (s.LOST(1, I) != 0) {
      // The coordinates take the same widths as the row's normal layout below, so kNoResult starts
      // where the responses would.
      const std::string at = s.NSTD == 1   ? LnUp(IPT, 4, "##") + "    " + LnUp(z, 17, "####0.00000")
                             : s.NSTD == 5 ? LnUp(IPT, 3, "###") + "   " + LnUp(z, 10, "###0.00000")
                                           : LnUp(IPT, 3, "###") + LnUp(z, 14, "###0.00000");
      LostRow(w, s, at);
      if (lostI == 0) lostI = I;
      s.LOST(1, I) = 0;
      s.OPEN(1, I) = 0;
      continue;
    }
    if (z < 0.0001f) {
      // Surface: the contact pressure when the point lies within the contact radius of one of the
      // current group's wheels (RC holds the distance from each wheel of the current layout).
      s.RESP(1, I, 2) = 0;
      for (int J = 1; J <= s.NR(LG); ++J) {
        if (s.RC(J, IPT, LG) <= s.CR(LG)) {
          s.RESP(1, I, 2) = s.CP(LG);
          break;
        }
      }
    }
    auto R = [&](int K) { return static_cast<double>(s.RESP(1, I, K)); };
    if (s.NSTD == 1) {
      w.Text(LnUp(IPT, 4, "##")).Text("    ").Text(LnUp(z, 17, "####0.00000")).Text(LnUp(R(1), 17, "####0.00000"));
      EndRow(w, s, open);
    } else if (s.NSTD == 5) {
      w.Text(LnUp(IPT, 3, "###")).Text("   ").Text(LnUp(z, 10, "###0.00000")).Text(LnUp(R(1), 11, "####0.000"));
      w.Text(LnUp(R(2), 12, "####0.000")).Text(LnUp(R(3), 11, "####0.000"));
      w.Text(LnUp(R(4), 12, "####0.000")).Text(LnUp(R(5), 12, "####0.000"));
      EndRow(w, s, open);
    } else if (s.NDAMA != 1) {
      w.Text(LnUp(IPT, 3, "###")).Text(LnUp(z, 14, "###0.00000")).Text(LnUp(R(1), 11, "###0.00000"));
      for (int K = 2; K <= 5; ++K) w.Text(LnUp(R(K), 12, "####0.000"));
      EndRow(w, s, open);
      w.Text("          (STRAIN)           ");
      for (int K = 6; K <= s.NSTD; ++K) w.Text(LnUp(R(K), 12, "0.000E+00"));
      w.End();
    }
    // In pass 1 the point with the extreme strain is picked and stored in DMPT. A later pass reads
    // the strain only at that point.
    if (s.NDAMA != 0) {
      if (I <= s.NLBT) {
        // Smallest strain K 9, with the effective modulus from stress K 4 against K 3 and K 5 and
        // strain K 8.
        if (s.IPASS == 1) {
          if (s.RESP(1, I, 9) <= s.DMSTR(I)) {
            s.DMSTR(I) = s.RESP(1, I, 9);
            s.DMOPEN(I) = open;
            s.DMPT(I) = static_cast<i16>(IPT);
            s.EMOD(I) = EffectiveModulus(s, I, s.RESP(1, I, 4), s.RESP(1, I, 3), s.RESP(1, I, 5), s.RESP(1, I, 8));
          }
        } else if (s.DMPT(I) == IPT) {
          // At the pass-1 point only a negative strain K 9 counts; a positive one gives 0.
          s.DMSTR(I) = s.RESP(1, I, 9) >= 0.0f ? 0.0f : s.RESP(1, I, 9);
          s.DMOPEN(I) = open;
        }
      } else {
        if (s.IPASS == 1) {
          if (s.RESP(1, I, 6) > s.DMSTR(I)) {
            s.DMSTR(I) = s.RESP(1, I, 6);
            s.DMOPEN(I) = open;
            s.DMPT(I) = static_cast<i16>(IPT);
          }
        } else if (s.DMPT(I) == IPT) {
          // Likewise only a positive strain K 6 counts here; any other value gives 0.
          s.DMSTR(I) = s.RESP(1, I, 6) <= 0.0f ? 0.0f : s.RESP(1, I, 6);
          s.DMOPEN(I) = open;
        }
      }
    }
    s.OPEN(1, I) = 0;
  }
  // The stop names the point and the first depth in this point's column that had no responses.
  if (s.NDAMA != 0 && lostI != 0) LostDamageStop(s, "POINT NO." + Str(IPT), s.ZC(lostI));
  // In a detailed damage analysis each point's rows are followed by a blank line.
  if (s.NDAMA == 2) w.End();
}

}  // namespace pave::layered
