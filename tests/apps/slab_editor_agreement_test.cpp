// Every field of the slab editor against its programs: a data file holding a value at and just beyond
// each limit of the field is run by both slab builds, read by the editor's File Old and written by its
// Save. Either the programs take the file, and the editor reads and saves it unchanged in meaning (the
// saved file runs to the same report and graph file), or the programs refuse it, and so does the
// editor (at File Old or at Save), both naming the field. Where the editor's own tables hold fewer
// than the programs' (two data sets, 25 coordinates of a slab, 120 nodes of a list), File Old refuses
// by the editor's limit what the programs take.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/analysis_host.h"
#include "shell/program_state.h"
#include "slab_analysis/slab_driver.h"
#include "slab_editor/slab_data_set.h"
#include "slab_editor/slab_file_reader.h"
#include "slab_editor/slab_file_writer.h"
#include "slab_editor/slab_save_checks.h"
#include "support/bad_input_sweep.h"
#include "support/file_text.h"

namespace pave {
namespace {

using pave::testing::DataErrorPlace;
using pave::testing::Outcome;
using pave::testing::SweepRunner;

// ---------------------------------------------------------------------------------------------------
// The data files.

std::string Lines(const std::vector<std::string>& lines) {
  // Each line is closed with a carriage return and line feed. Several changes below delete a whole
  // record by matching its text followed by "\r\n", so any other ending would leave those changes
  // unmatched.
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The identifier of record (6), naming its nineteen values in order. Six() and LongList() number
// positions from 1 in this same order, so NCYCLE is value 10, MDPO 15 and NUNIT 16.
const char* const kId6 =
    "(6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT UL TC CL";
// Begins with a blank, so a record (7) line reads "... 1  (7) TEMP ..." with two blanks before the
// record number, the spacing the one-slab record that Seven() rebuilds ends with.
const char* const kId7 = " (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX";

// The values come first and the identifier follows one blank later. Record() and Six() match
// record (6) by its values alone, so the identifier never takes part in a match.
std::string Record6(const std::string& values) { return values + " " + kId6; }

// Items 0, step, 2 step, ... (`count` of them), each followed by three blanks.
std::string Steps(int count, int step) {
  // Steps(3, 24) gives " 0   24   48  ". Each item has one blank before it and two after, so
  // neighbours are three blanks apart. A record (9) line joins the x steps and the y steps this
  // way before its identifier.
  std::string items;
  for (int i = 0; i < count; ++i) items += " " + std::to_string(i * step) + "  ";
  return items;
}
// The whole numbers from .. to, each followed by three blanks.
std::string Run(int from, int to) {
  // Run(142, 144) gives " 142   143   144  ", the last three nodes of a 12 x 12 slab. LongList
  // uses it for lists that hold nodes only.
  std::string items;
  for (int i = from; i <= to; ++i) items += " " + std::to_string(i) + "  ";
  return items;
}

// One 4 x 4 slab on a liquid foundation with every list a data set can hold and loads of every
// kind: additional thickness, a loaded area, a force and two moments, a node out of contact, two
// print nodes, a symmetry node on each axis, a gap and an additional subgrade modulus.
std::string Liquid() {
  // Record (6) holds NNCK 6 and a count of 1 or 2 for each list: NOTCON 1, NGAP 1, NPRINT 2, NAT1
  // 1, NSX 1 and NSY 1. Each count is matched by its list record further down, and NTEMP 1 with
  // NWT 1 turns on curling and weight. Six() must repeat these nineteen values exactly or its
  // changes find nothing. With 4 x 4 nodes at 0, 24, 48 and 72 the slab has 16 nodes, the limit
  // the node cases test against.
  return Lines({" 1  (1) NPROB", "SWEEP OF A SLAB ON A LIQUID FOUNDATION", " 0  0  1  1  (3) NFOUND NDAMA NPY NLG",
                " 1  0  (4) NSLAB NJOINT", " 4   4   0   0   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4",
                Record6(" 1  6  1  1  2  0  0  1  1  1  1  0  1  1  0  0  1  2  2"),
                " 10  150   0   0   0   .000005  .001  1 " + std::string(kId7), " 0   0   0   0   (8) F1(1) F1(2) F2(1) F2(2)",
                " 0   24   48   72   0   24   48   72   (9) X's and then Y's", " 8   .15   4000000   (10) T PR YM",
                " 6   9   (11) NT T", " 1   (12) NUDL", " 1   (13) NCNF", " 1   1   (14) NNMX NNMY",
                " 1   30   42   30   42   80   (15) LS XL1 XL2 YL1 YL2 QQ", " 11   1000   (16) NN FF",
                " 11   500   (16) NNX FMX", " 11   500   (16) NNY FMY", " 16   (17) NODNC", " 6   7   (18) NP",
                " 5   (19) NODSX", " 2   (20) NODSY", " 4   .01   (21) NG CURL", " 1   (22) FSAF",
                " 1   200   (24) NAS SUBMOD", " 6   300   (25) NS SUBMOD"});
}

// One 3 x 3 slab with a loaded area, on foundation record(s) `foundation` of type `nfound`.
std::string OneSlab(int nfound, const std::vector<std::string>& foundation, const std::string& title = "SWEEP OF ONE SLAB") {
  // The `foundation` lines come after record (22) as given, so Solid() and Layered() supply the
  // records of their foundation type. Record (6) holds NNCK 5 of 9 nodes and a count of 0 for
  // every list. Record (7) holds TEMP 0, GAMA(1) 150 and both PMR values 0, so Seven() can change
  // one of its values without any other record depending on it.
  std::vector<std::string> lines = {" 1  (1) NPROB", title, " " + std::to_string(nfound) + "  0  1  1  (3) NFOUND NDAMA NPY NLG",
                                    " 1  0  (4) NSLAB NJOINT", " 3   3   0   0   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4",
                                    Record6(" 1  5  0  0  0  0  0  0  0  1  0  0  0  0  0  0  1  2  2"),
                                    " 0  150  0  0  0  .000005  .001  1 " + std::string(kId7),
                                    " 0   0   0   0   (8) F1(1) F1(2) F2(1) F2(2)",
                                    " 0   60   120   0   60   120   (9) X's and then Y's", " 8   .15   4000000   (10) T PR YM",
                                    " 1   (12) NUDL", " 0   (13) NCNF", " 0   0   (14) NNMX NNMY",
                                    " 1   50   70   50   70   80   (15) LS XL1 XL2 YL1 YL2 QQ", " 1   (22) FSAF"};
  // Appended after every shared record, so the foundation's records are the last in the file.
  lines.insert(lines.end(), foundation.begin(), foundation.end());
  return Lines(lines);
}
// NFOUND 1 with a single record (28) of YMS 5000 and PRS .45. kYms and the record (28) cases match
// the start of this line.
std::string Solid() { return OneSlab(1, {" 5000   .45   (28) YMS PRS"}); }
// NFOUND 2 with NL 2 and MAXIC 30, one thickness, and a modulus and a Poisson's ratio for each
// layer. The NL cases keep the number of thicknesses one below NL.
std::string Layered() {
  return OneSlab(2, {" 2   30   (30) NL MAXIC", " 6   (31) TH", " 20000   5000   (32) E", " .3   .4   (33) PRBF"});
}

// Two 3 x 3 slabs on a liquid foundation joined by dowels whose number is given at each joint node.
std::string Jointed() {
  // Slab 1's JONO2 and slab 2's JONO1 both name joint 1, the only joint of NJOINT 1. Record (35)
  // holds NNAJ 3, and record (36) gives one bar count for each of those three. The dowel cases
  // change joint35 or this list.
  return Lines({" 1  (1) NPROB", "SWEEP OF TWO SLABS WITH DOWELS", " 0  0  1  1  (3) NFOUND NDAMA NPY NLG",
                " 2  1  (4) NSLAB NJOINT", " 3   3   0   1   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4",
                " 3   3   1   0   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4",
                Record6(" 1  5  0  0  0  0  0  0  0  1  0  0  0  0  0  0  1  2  2"),
                " 0  150   0   0   0   .000005  .001  1 " + std::string(kId7), " 0   0   0   0   (8) F1(1) F1(2) F2(1) F2(2)",
                " 0   60   120   0   60   120   (9) X's and then Y's", " 0   60   120   0   60   120   (9) X's and then Y's",
                " 8   .15   4000000   (10) T PR YM", " 1   (12) NUDL", " 0   (13) NCNF", " 0   0   (14) NNMX NNMY",
                " 1   100   120   50   70   80   (15) LS XL1 XL2 YL1 YL2 QQ", " 1   (22) FSAF", " 0   200   (24) NAS SUBMOD",
                " 29000000  .3  (34) YMSB PRSB", " 0   0   1500000   1   12   .25   0   3   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ",
                " 1   2   1   (36) BARNO"});
}

// A damage analysis of one 3 x 3 slab over `npy` periods of `nlg` load groups (each group one loaded
// area), with the stresses printed at the three nodes of its y axis of symmetry.
std::string Damage(int npy = 2, int nlg = 1, const std::string& ndama = "1") {
  // `ndama` goes into record (3) as typed, so codes such as "2.5" or "32768" reach the file
  // unchanged. Record (6) sets NPRINT 3 and NSY 3, matched by the three nodes of records (18) and
  // (20). For Damage(2, 1) record (22) reads " 1    .8   (22) FSAF", and two record (37) lines
  // follow.
  std::vector<std::string> lines = {" 1  (1) NPROB", "SWEEP OF A DAMAGE ANALYSIS",
                                    " 0  " + ndama + "  " + std::to_string(npy) + "  " + std::to_string(nlg) +
                                        "  (3) NFOUND NDAMA NPY NLG",
                                    " 1  0  (4) NSLAB NJOINT", " 3   3   0   0   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4",
                                    Record6(" 1  5  0  0  3  0  0  0  0  1  0  0  0  3  0  0  1  2  2"),
                                    " 0  150   0   650   0   .000005  .001  1 " + std::string(kId7),
                                    " 10   0   12   0   (8) F1(1) F1(2) F2(1) F2(2)",
                                    " 0   60   120   0   60   120   (9) X's and then Y's", " 8   .15   4000000   (10) T PR YM"};
  // One NUDL count of 1 per load group, so for nlg 3 record (12) reads " 1   1   1   (12) NUDL"
  // and three record (15) lines follow.
  std::string nudl;
  for (int g = 1; g <= nlg; ++g) nudl += " 1  ";
  lines.push_back(nudl + " (12) NUDL");
  lines.push_back(" 0   (13) NCNF");
  lines.push_back(" 0   0   (14) NNMX NNMY");
  for (int g = 1; g <= nlg; ++g) lines.push_back(" 1   0   10   50   70   100   (15) LS XL1 XL2 YL1 YL2 QQ");
  lines.push_back(" 1   2   3   (18) NP");
  lines.push_back(" 1   2   3   (20) NODSY");
  std::string fsaf;
  // Only the first period has a factor of 1; every later period has .8.
  for (int p = 1; p <= npy; ++p) fsaf += p == 1 ? " 1   " : " .8   ";
  lines.push_back(fsaf + "(22) FSAF");
  lines.push_back(" 0   200   (24) NAS SUBMOD");
  std::string tnlr;
  // Each period's record (37) holds one repetition count of 3650 per group, so the file holds npy
  // times nlg counts in all.
  for (int g = 1; g <= nlg; ++g) tnlr += " 3650  ";
  for (int p = 1; p <= npy; ++p) lines.push_back(tnlr + " (37) TNLR");
  return Lines(lines);
}

// `slabs` slabs of `nx` x `ny` nodes on a liquid foundation side by side without joints (the last one
// `lastNx` nodes wide, when given).
std::string Slabs(int slabs, int nx, int ny, int lastNx = 0) {
  // Each slab has its own record (5) and record (9), all from the same x and y steps of 24 from 0.
  std::vector<std::string> lines = {" 1  (1) NPROB", "SWEEP OF SLABS", " 0  0  1  1  (3) NFOUND NDAMA NPY NLG",
                                    " " + std::to_string(slabs) + "  0  (4) NSLAB NJOINT"};
  // Only the last slab takes lastNx, and only when lastNx is above 0. Slabs(3, 20, 2, 21) thus has
  // 20 + 20 + 21 = 61 x coordinates, one more than the 60 of Slabs(3, 20, 2).
  const auto wide = [&](int k) { return k == slabs && lastNx > 0 ? lastNx : nx; };
  for (int k = 1; k <= slabs; ++k)
    lines.push_back(" " + std::to_string(wide(k)) + "   " + std::to_string(ny) + "   0   0   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4");
  lines.push_back(Record6(" 1  1  0  0  0  0  0  0  0  1  0  0  0  0  0  0  1  2  2"));
  lines.push_back(" 0  150   0   0   0   .000005  .001  1 " + std::string(kId7));
  lines.push_back(" 0   0   0   0   (8) F1(1) F1(2) F2(1) F2(2)");
  for (int k = 1; k <= slabs; ++k) lines.push_back(Steps(wide(k), 24) + Steps(ny, 24) + "(9) X's and then Y's");
  lines.push_back(" 8   .15   4000000   (10) T PR YM");
  lines.push_back(" 1   (12) NUDL");
  lines.push_back(" 0   (13) NCNF");
  lines.push_back(" 0   0   (14) NNMX NNMY");
  lines.push_back(" 1   0   20   0   20   80   (15) LS XL1 XL2 YL1 YL2 QQ");
  lines.push_back(" 1   (22) FSAF");
  lines.push_back(" 0   200   (24) NAS SUBMOD");
  // Record (34) is written whenever there is more than one slab, even though NJOINT stays 0.
  if (slabs > 1) lines.push_back(" 29000000  .3  (34) YMSB PRSB");
  return Lines(lines);
}

// Six 2 x 2 slabs in three columns of two on a liquid foundation (numbered column by column from the
// bottom up), joined by seven spring joints: 1, 4 and 7 within the columns, the others between them.
std::string SevenJoints(int njoint = 7, bool byRows = false) {
  // Record (4) counts six slabs and `njoint` joints. With njoint 8 the file counts and writes
  // eight joint records, while the slabs' JONO values name only seven joints.
  std::vector<std::string> lines = {" 1  (1) NPROB", "SWEEP OF SEVEN JOINTS", " 0  0  1  1  (3) NFOUND NDAMA NPY NLG",
                                    " 6  " + std::to_string(njoint) + "  (4) NSLAB NJOINT"};
  // Each row gives JONO1 to JONO4 of one slab, with 0 for a side without a joint. Each joint from
  // 1 to 7 appears in exactly two slabs' rows.
  const int columns[6][4] = {{0, 2, 0, 1}, {0, 3, 1, 0}, {2, 5, 0, 4}, {3, 6, 4, 0}, {5, 0, 0, 7}, {6, 0, 7, 0}};
  // Numbered row by row instead: the slab above slab 1 is slab 4.
  const int rows[6][4] = {{0, 1, 0, 5}, {1, 2, 0, 6}, {2, 0, 0, 7}, {0, 3, 5, 0}, {3, 4, 6, 0}, {4, 0, 7, 0}};
  // `rows` holds the same joints with the slabs numbered row by row. The StackedOutOfOrder case
  // expects that order to be refused on a liquid foundation, with both sides naming SLAB ON TOP.
  for (const auto& j : byRows ? rows : columns)
    lines.push_back(" 2   2   " + std::to_string(j[0]) + "   " + std::to_string(j[1]) + "   " + std::to_string(j[2]) +
                    "   " + std::to_string(j[3]) + "   (5) NX NY JONO1 JONO2 JONO3 JONO4");
  lines.push_back(Record6(" 1  1  0  0  0  0  0  0  0  1  0  0  0  0  0  0  1  2  2"));
  lines.push_back(" 0  150   0   0   0   .000005  .001  1 " + std::string(kId7));
  lines.push_back(" 0   0   0   0   (8) F1(1) F1(2) F2(1) F2(2)");
  // All six slabs share x and y coordinates 0 and 60, two nodes each way.
  for (int k = 1; k <= 6; ++k) lines.push_back(" 0   60   0   60   (9) X's and then Y's");
  lines.push_back(" 8   .15   4000000   (10) T PR YM");
  lines.push_back(" 1   (12) NUDL");
  lines.push_back(" 0   (13) NCNF");
  lines.push_back(" 0   0   (14) NNMX NNMY");
  lines.push_back(" 1   20   40   20   40   80   (15) LS XL1 XL2 YL1 YL2 QQ");
  lines.push_back(" 1   (22) FSAF");
  lines.push_back(" 0   200   (24) NAS SUBMOD");
  lines.push_back(" 29000000  .3  (34) YMSB PRSB");
  // One spring joint record per counted joint, all alike: SPCON1 5000 and every other value 0.
  for (int j = 1; j <= njoint; ++j) lines.push_back(" 5000   0   0   0   0   0   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ");
  return Lines(lines);
}

// One 12 x 12 slab on a liquid foundation whose record (6) has the count `field` (3 NOTCON, 4 NGAP, 5
// NPRINT, 11 NAT1, 13 NSX, 14 NSY; 25 for NAS of record (24); 0 none) set to `n`, with its list: the
// last `n` nodes (the first lines of nodes keep the slab in contact).
std::string LongList(int field, int n) {
  // The nineteen record (6) values in kId6 order, with NNCK 1 and every list count 0. Field 25
  // leaves them alone, since NAS belongs to record (24).
  std::vector<std::string> six = {"1", "1", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "1", "2", "2"};
  // Positions count from 1, so field 5 writes `n` over NPRINT, the fifth value. Field 0 changes
  // nothing.
  if (field >= 1 && field != 25) six[static_cast<std::size_t>(field - 1)] = std::to_string(n);
  std::string record6;
  for (const std::string& v : six) record6 += " " + v + " ";
  std::vector<std::string> lines = {" 1  (1) NPROB", "SWEEP OF A LONG LIST", " 0  0  1  1  (3) NFOUND NDAMA NPY NLG",
                                    " 1  0  (4) NSLAB NJOINT", " 12   12   0   0   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4",
                                    Record6(record6), " 0  150   0   0   0   .000005  .001  1 " + std::string(kId7),
                                    " 0   0   0   0   (8) F1(1) F1(2) F2(1) F2(2)", Steps(12, 12) + Steps(12, 12) + "(9) X's and then Y's",
                                    " 8   .15   4000000   (10) T PR YM"};
  std::string pairs;
  // For n 120, first is 25, so the list runs over nodes 25 to 144 and nodes 1 to 24 stay off every
  // list.
  const int first = 145 - n;
  // The value written beside each node depends on the list: 9 as added thickness for NAT1, .01 as
  // gap for NGAP, 300 as added subgrade modulus for NAS. Lists of bare nodes use `nodes` instead.
  for (int i = 0; i < n; ++i) pairs += " " + std::to_string(first + i) + "   " + (field == 11 ? "9" : field == 4 ? ".01" : "300") + "  ";
  // With n 0, or with field 0, no list is written. LongList(0, 0) is the plain 12 x 12 slab used
  // by the force and moment cases.
  if (n > 0 && field == 11) lines.push_back(pairs + " (11) NT T");
  lines.push_back(" 1   (12) NUDL");
  lines.push_back(" 0   (13) NCNF");
  lines.push_back(" 0   0   (14) NNMX NNMY");
  lines.push_back(" 1   12   24   12   24   80   (15) LS XL1 XL2 YL1 YL2 QQ");
  const std::string nodes = Run(first, 144);
  if (n > 0 && field == 3) lines.push_back(nodes + " (17) NODNC");
  if (n > 0 && field == 5) lines.push_back(nodes + " (18) NP");
  if (n > 0 && field == 13) lines.push_back(nodes + " (19) NODSX");
  if (n > 0 && field == 14) lines.push_back(nodes + " (20) NODSY");
  if (n > 0 && field == 4) lines.push_back(pairs + " (21) NG CURL");
  lines.push_back(" 1   (22) FSAF");
  // Record (24) carries `n` as NAS only for field 25. Every other field keeps NAS 0 with SUBMOD
  // 200.
  lines.push_back(field == 25 ? " " + std::to_string(n) + "   200   (24) NAS SUBMOD" : " 0   200   (24) NAS SUBMOD");
  if (n > 0 && field == 25) lines.push_back(pairs + " (25) NS SUBMOD");
  return Lines(lines);
}

// The file with the first occurrence of each `from` changed to `to`.
std::string Changed(std::string text, const std::vector<std::pair<std::string, std::string>>& changes) {
  // Each change applies to the text as already changed, and only to the first occurrence of
  // `from`.
  for (const auto& [from, to] : changes) {
    const std::size_t at = text.find(from);
    // When a `from` is not found, the function returns a sentence naming it in place of a data
    // file, and that sentence is what the case then runs and reads.
    if (at == std::string::npos) return "the text to change is not in the file: " + from;
    text.replace(at, from.size(), to);
  }
  return text;
}

// ---------------------------------------------------------------------------------------------------
// The cases.

enum class Verdict {
  Taken,              // the programs take the file; the editor reads and saves it unchanged in meaning
  Refused,            // the programs refuse it; so does the editor
  EditorHoldsFewer,   // the programs take it; the editor's table holds fewer, and File Old says so
  StopsAtTheResult,   // a value both take whose result the run cannot give (beyond the arithmetic, or a slab
                      // nothing holds): the run stops naming why, and the editor saves the value as typed, as no
                      // field rule can foresee a result
};
// Which verdict a case has decides the checks the agreement test adds: named fields for Refused, a
// File Old refusal for EditorHoldsFewer, and a rerun of the saved file for Taken and
// StopsAtTheResult. EditorHoldsFewer is the only verdict left for the last branch.
const char* VerdictName(Verdict v) {
  return v == Verdict::Taken              ? "taken"
         : v == Verdict::Refused          ? "refused"
         : v == Verdict::StopsAtTheResult ? "taken, and stopped at a result the run cannot give"
                                          : "taken by the programs only";
}

// One data file and what both sides should make of it. The name becomes the test's name, so it
// must be unique and made only of letters and digits.
struct FieldCase {
  std::string name;
  // Compared without regard to case against the first message of the small build and against the
  // editor's refusal.
  std::string field;   // as both refusals name it
  // Called once per test run and builds the text afresh each time. Nothing is read from disk.
  std::function<std::string()> file;
  Verdict verdict;
  // When left empty, the field name stands in for it (see the agreement test). Cases set it where
  // a message names the field in other words, such as JOINT NO. for JONO.
  std::string programWords = {};   // what the programs' refusal says where it does not name the field
  std::string editorWords = {};    // and the editor's
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

using Changes = std::vector<std::pair<std::string, std::string>>;
// The base and the changes are moved into the lambda. Each call of file() calls the base again,
// such as Liquid, and reapplies the changes in their order.
FieldCase In(std::string name, std::string field, std::function<std::string()> base, Changes changes, Verdict v,
             std::string programWords = {}, std::string editorWords = {}) {
  return {std::move(name), std::move(field),
          [base = std::move(base), changes = std::move(changes)] { return Changed(base(), changes); }, v,
          std::move(programWords), std::move(editorWords)};
}

// A record of `values` with some of them (numbered from 1) set anew: the first occurrence of the
// record in the file changed.
std::pair<std::string, std::string> Record(std::vector<std::string> values, const std::vector<std::pair<int, std::string>>& set) {
  // Values are joined as " v " each, so neighbours are two blanks apart, as in Record6 and
  // OneSlab's record (7).
  std::string from;
  for (const std::string& v : values) from += " " + v + " ";
  // `set` numbers values from 1. Seven(7, "0") turns " 0  150  0  0  0  .000005  .001  1 " into "
  // 0  150  0  0  0  .000005  0  1 ".
  for (const auto& [k, v] : set) values[static_cast<std::size_t>(k - 1)] = v;
  std::string to;
  for (const std::string& v : values) to += " " + v + " ";
  return {from, to};
}
// Record (6) of the liquid slab with values (1 NLAYER ... 19 CL) set anew.
std::pair<std::string, std::string> Six(const std::vector<std::pair<int, std::string>>& set) {
  // These nineteen values must equal Liquid's record (6) value for value, since a mismatch leaves
  // the change unmatched.
  return Record({"1", "6", "1", "1", "2", "0", "0", "1", "1", "1", "1", "0", "1", "1", "0", "0", "1", "2", "2"}, set);
}
std::pair<std::string, std::string> Six(int k, const std::string& v) { return Six({{k, v}}); }
// Record (7) of the one-slab files (no curling, no weight) with value `k` (1 TEMP ... 8 FMAX) set anew.
std::pair<std::string, std::string> Seven(int k, const std::string& v) {
  // Matches only OneSlab's record (7) and its two-blank spacing. Liquid and Damage space their
  // record (7) otherwise, so the cases for those files change the text directly.
  return Record({"0", "150", "0", "0", "0", ".000005", ".001", "1"}, {{k, v}});
}

// Built once, on the first call, and kept for the life of the test program. Every lambda captures
// only plain values such as codes, counts and field numbers, so the cases outlive the builder.
const std::vector<FieldCase>& Cases() {
  static const std::vector<FieldCase> cases = [] {
    using V = Verdict;
    std::vector<FieldCase> c;
    // Record (1).
    c.push_back(In("NprobTwo", "NPROB", [] { return Liquid() + Liquid().substr(Liquid().find("\r\n") + 2); },
                   {{" 1  (1) NPROB", " 2  (1) NPROB"}}, V::Taken));
    // NPROB 2 above is taken with a second data set: Liquid without its first line, the NPROB
    // record, appended after a full Liquid. Three data sets are also taken by the programs, but
    // File Old refuses them, the editor holding two.
    c.push_back(In("NprobThree", "NPROB",
                   [] { const std::string set = Liquid().substr(Liquid().find("\r\n") + 2); return Liquid() + set + set; },
                   {{" 1  (1) NPROB", " 3  (1) NPROB"}}, V::EditorHoldsFewer));
    // NPROB 0 with the single data set still present.
    c.push_back(In("NprobZero", "NPROB", Liquid, {{" 1  (1) NPROB", " 0  (1) NPROB"}}, V::Refused));
    // Record (2).
    c.push_back(In("TitleComma", "TITLE", Liquid, {{"SWEEP OF", "SWEEP, OF"}}, V::Refused));
    // The W's replace "SWEEP OF", giving a title longer than 100 characters that has no comma;
    // both sides take it.
    c.push_back(In("TitleLong", "TITLE", Liquid, {{"SWEEP OF", std::string(100, 'W')}}, V::Taken));
    // Record (3).
    c.push_back(In("NfoundTwo", "NFOUND", Layered, {}, V::Taken));
    // A foundation code beyond 2 with a liquid foundation's records, as the editor writes it.
    c.push_back(In("NfoundThree", "NFOUND", Liquid, {{" 0  0  1  1  (3)", " 3  0  1  1  (3)"}}, V::Refused));
    // A code of -1, like 3 above, is given with Liquid's records; the file carries no foundation
    // records of another type.
    c.push_back(In("NfoundNegative", "NFOUND", Liquid, {{" 0  0  1  1  (3)", "-1  0  1  1  (3)"}}, V::Refused));
    // A minus sign cannot stand in a test name, so "-32768" yields NdamaMinus32768.
    for (const char* code : {"2", "3", "4", "-1", "32767", "-32768"})
      c.push_back({std::string("Ndama") + (code[0] == '-' ? "Minus" + std::string(code + 1) : std::string(code)), "NDAMA",
                   [code] { return Damage(2, 1, code); }, V::Taken});
    // One past the largest whole number the editor holds is refused by both sides, as is a
    // fraction.
    c.push_back({"Ndama32768", "NDAMA", [] { return Damage(2, 1, "32768"); }, V::Refused});
    c.push_back({"NdamaFraction", "NDAMA", [] { return Damage(2, 1, "2.5"); }, V::Refused});
    // NDAMA 4 with NPRINT changed from 3 to 2 and record (18) cut to two nodes. The refusal
    // concerns the print nodes, so both sides must name NPRINT.
    c.push_back(In("NdamaFourWithoutThreePoints", "NPRINT", [] { return Damage(2, 1, "4"); },
                   {{" 1  5  0  0  3  0", " 1  5  0  0  2  0"}, {" 1   2   3   (18) NP", " 1   2   (18) NP"}}, V::Refused));
    c.push_back({"NpyTwelve", "NPY", [] { return Damage(12, 1); }, V::Taken});
    c.push_back({"NpyThirteen", "NPY", [] { return Damage(13, 1); }, V::Refused});
    // NPY 0, with record (22) removed, since no period remains to carry a factor.
    c.push_back(In("NpyZero", "NPY", Liquid, {{" 0  0  1  1  (3)", " 0  0  0  1  (3)"}, {" 1   (22) FSAF\r\n", ""}},
                   V::Refused));
    // 6 periods of 12 groups, 72 in all, are taken. 7 periods of 11 make 77, and both refusals
    // must contain 72.
    c.push_back({"NlgTwelveInSixPeriods", "NLG", [] { return Damage(6, 12); }, V::Taken});
    // 13 groups over a single period are refused on the count of groups alone.
    c.push_back({"NlgThirteen", "NLG", [] { return Damage(1, 13); }, V::Refused});
    c.push_back({"LoadGroupsOverAllPeriodsBeyond", "72", [] { return Damage(7, 11); }, V::Refused});
    // NLG 0 on the solid foundation: record (12) keeps only its identifier, and the loaded area is
    // removed.
    c.push_back(In("NlgZero", "NLG", Solid,
                   {{" 1  0  1  1  (3)", " 1  0  1  0  (3)"}, {" 1   (12) NUDL", " (12) NUDL"},
                    {" 1   50   70   50   70   80   (15) LS XL1 XL2 YL1 YL2 QQ\r\n", ""}},
                   V::Taken));
    // Record (4).
    c.push_back({"NslabSix", "NSLAB", [] { return Slabs(6, 2, 2); }, V::Taken});
    // Six slab records under a count of seven. In the NslabZero case below, the slab's records (5)
    // and (9) go with the count, and the editor must answer INPUT FILE IS WRONG.
    c.push_back(In("NslabSeven", "NSLAB", [] { return Slabs(6, 2, 2); }, {{" 6  0  (4)", " 7  0  (4)"}}, V::Refused));
    // Without a slab the record (9) check of File Old finds no slab data file.
    c.push_back(In("NslabZero", "NSLAB", Liquid,
                   {{" 1  0  (4)", " 0  0  (4)"}, {" 4   4   0   0   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n", ""},
                    {" 0   24   48   72   0   24   48   72   (9) X's and then Y's\r\n", ""}},
                   V::Refused, "", "INPUT FILE IS WRONG"));
    // Seven joints, with each slab naming its joints, are taken. Eight counted joints, none named
    // by a slab as 8, are refused.
    c.push_back({"NjointSeven", "NJOINT", [] { return SevenJoints(); }, V::Taken});
    c.push_back({"NjointEight", "NJOINT", [] { return SevenJoints(8); }, V::Refused});
    // Record (5).
    c.push_back({"NxTwentyFive", "NX", [] { return Slabs(1, 25, 2); }, V::Taken});
    // 25 nodes across are taken by both sides; 26 only by the programs, since the editor holds 25
    // coordinates of a slab.
    c.push_back({"NxTwentySix", "NX", [] { return Slabs(1, 26, 2); }, V::EditorHoldsFewer});
    c.push_back({"NySixty", "NY", [] { return Slabs(1, 2, 60); }, V::EditorHoldsFewer});
    // At 61 nodes up, the programs name the Y COORDINATE and the editor names NY.
    c.push_back({"NySixtyOne", "Y COORDINATE", [] { return Slabs(1, 2, 61); }, V::Refused, "", "NY"});
    c.push_back({"XCoordinatesSixtyInAll", "X", [] { return Slabs(3, 20, 2); }, V::Taken});
    // 60 x coordinates over three slabs are taken; 61 are refused by both sides.
    c.push_back({"XCoordinatesSixtyOneInAll", "X COORDINATES", [] { return Slabs(3, 20, 2, 21); }, V::Refused});
    // NX 1, with record (9) cut to a single x, is refused.
    c.push_back(In("NxOne", "NX", Solid, {{" 3   3   0   0   0   0   (5)", " 1   3   0   0   0   0   (5)"},
                                         {" 0   60   120   0   60   120   (9)", " 0   0   60   120   (9)"}},
                   V::Refused));
    // 2 slabs of 21 x 10 nodes, 420 in all, are taken; 2 slabs of 20 x 11, 440 in all, are
    // refused.
    c.push_back({"NodesFourHundredTwenty", "NODES", [] { return Slabs(2, 21, 10); }, V::Taken});
    c.push_back({"NodesBeyond", "NODES", [] { return Slabs(2, 20, 11); }, V::Refused});
    // One slab of 20 x 20 has 400 nodes, under the 420 taken above, but 19 x 19 = 361 elements,
    // and both sides must name ELEMENTS.
    c.push_back({"ElementsBeyond", "ELEMENTS", [] { return Slabs(1, 20, 20); }, V::Refused});
    // JONO4 of slab 1 set to 2 with NJOINT 1. The programs' message is expected to hold JOINT NO.
    // and the editor's JONO.
    c.push_back(In("JonoBeyondTheJoints", "JONO", Jointed, {{" 3   3   0   1   0   0   (5)", " 3   3   0   1   0   2   (5)"}},
                   V::Refused, "JOINT NO."));
    c.push_back(In("JonoNegative", "JONO", Jointed, {{" 3   3   0   1   0   0   (5)", " 3   3   0   1   -1   0   (5)"}},
                   V::Refused, "JOINT NO."));
    // On a liquid foundation the slabs of a column are numbered from the bottom up.
    c.push_back({"StackedOutOfOrder", "SLAB ON TOP", [] { return SevenJoints(7, true); }, V::Refused});
    // A joint count with one slab, and no joint records, as the programs would read it.
    c.push_back(In("NjointWithOneSlab", "NJOINT", Liquid, {{" 1  0  (4)", " 1  1  (4)"}}, V::Refused, "", "RECORD (35)"));
    // Record (6).
    const std::string twoLayers = " 8   .15   4000000   6   .2   3000000   (10) T PR YM";
    // With NLAYER 2, record (10) gives a second thickness, ratio and modulus after the first, as
    // twoLayers holds.
    c.push_back(In("NlayerTwo", "NLAYER", Liquid, {Six(1, "2"), {" 8   .15   4000000   (10) T PR YM", twoLayers}}, V::Taken));
    c.push_back(In("NlayerThree", "NLAYER", Liquid, {Six(1, "3")}, V::Refused));
    // NLAYER 0 with record (10) emptied. The editor's message is expected to hold SLAB THICKNESS.
    c.push_back(In("NlayerZero", "NLAYER", Liquid, {Six(1, "0"), {" 8   .15   4000000   (10) T PR YM", " (10) T PR YM"}},
                   V::Refused, "", "SLAB THICKNESS"));
    // 16 is the last node of the 4 x 4 slab; 17 is past it, and 0 is refused too.
    c.push_back(In("NnckLastNode", "NNCK", Liquid, {Six(2, "16")}, V::Taken));
    c.push_back(In("NnckBeyond", "NNCK", Liquid, {Six(2, "17")}, V::Refused));
    c.push_back(In("NnckZero", "NNCK", Liquid, {Six(2, "0")}, V::Refused));
    // Each list count is taken by both sides at the editor's 120 nodes, and by the programs alone
    // at 121.
    const std::vector<std::pair<int, const char*>> lists = {{3, "NOTCON"}, {4, "NGAP"}, {5, "NPRINT"}, {11, "NAT1"}, {25, "NAS"}};
    for (const auto& [field, name] : lists) {
      c.push_back({std::string(name) + "OneHundredTwenty", name, [field] { return LongList(field, 120); }, V::Taken});
      c.push_back({std::string(name) + "OneHundredTwentyOne", name, [field] { return LongList(field, 121); },
                   V::EditorHoldsFewer});
    }
    // Each negative count has its list record removed, so only the count itself can be refused.
    c.push_back(In("NotconNegative", "NOTCON", Liquid, {Six(3, "-1"), {" 16   (17) NODNC\r\n", ""}}, V::Refused));
    c.push_back(In("NgapNegative", "NGAP", Liquid, {Six(4, "-1"), {" 4   .01   (21) NG CURL\r\n", ""}}, V::Refused));
    c.push_back(In("NprintNegative", "NPRINT", Liquid, {Six(5, "-1"), {" 6   7   (18) NP\r\n", ""}}, V::Refused));
    c.push_back(In("Nat1Negative", "NAT1", Liquid, {Six(11, "-1"), {" 6   9   (11) NT T\r\n", ""}}, V::Refused));
    // With two layers, NAT2 1 takes a second record (11), adding 5 at node 7.
    c.push_back(In("Nat2WithTwoLayers", "NAT2", Liquid,
                   {Six({{1, "2"}, {12, "1"}}), {" 8   .15   4000000   (10) T PR YM", twoLayers},
                    {" 6   9   (11) NT T\r\n", " 6   9   (11) NT T\r\n 7   5   (11) NT T\r\n"}},
                   V::Taken));
    // With one layer, the same second list is refused. Without that list, in the case below, the
    // editor must name RECORD (11), since it reads that list whatever NLAYER is.
    c.push_back(In("Nat2WithOneLayer", "NAT2", Liquid,
                   {Six(12, "1"), {" 6   9   (11) NT T\r\n", " 6   9   (11) NT T\r\n 7   5   (11) NT T\r\n"}}, V::Refused));
    // The editor reads the list of NAT2 whatever NLAYER, as it writes it.
    c.push_back(In("Nat2WithOneLayerUnlisted", "NAT2", Liquid, {Six(12, "1")}, V::Refused, "", "RECORD (11)"));
    // The symmetry lists are limited to 50 nodes by both sides, so 51 is refused rather than left
    // to the editor.
    for (const auto& [field, name] : std::vector<std::pair<int, const char*>>{{13, "NSX"}, {14, "NSY"}}) {
      c.push_back({std::string(name) + "Fifty", name, [field] { return LongList(field, 50); }, V::Taken});
      c.push_back({std::string(name) + "FiftyOne", name, [field] { return LongList(field, 51); }, V::Refused});
    }
    // INPUT takes 0 or 1 only; 2 and -1 are refused.
    c.push_back(In("InputOne", "INPUT", Liquid, {Six(6, "1")}, V::Taken));
    c.push_back(In("InputTwo", "INPUT", Liquid, {Six(6, "2")}, V::Refused));
    c.push_back(In("InputNegative", "INPUT", Liquid, {Six(6, "-1")}, V::Refused));
    // NBOND 1 is taken with one layer or with two; 2 is refused even with two layers.
    c.push_back(In("NbondOneWithTwoLayers", "NBOND", Liquid,
                   {Six({{1, "2"}, {7, "1"}}), {" 8   .15   4000000   (10) T PR YM", twoLayers}}, V::Taken));
    c.push_back(In("NbondOneWithOneLayer", "NBOND", Liquid, {Six(7, "1")}, V::Taken));
    c.push_back(In("NbondTwo", "NBOND", Liquid, {Six({{1, "2"}, {7, "2"}}), {" 8   .15   4000000   (10) T PR YM", twoLayers}},
                   V::Refused));
    // Codes 2, -1 and .5 of NTEMP and NWT are taken by both sides.
    for (const char* v : {"2", "-1", ".5"}) {
      const std::string name = std::string(v) == "2" ? "Two" : std::string(v) == "-1" ? "Negative" : "Half";
      c.push_back(In("Ntemp" + name, "NTEMP", Liquid, {Six(8, v)}, V::Taken));
      c.push_back(In("Nwt" + name, "NWT", Liquid, {Six(9, v)}, V::Taken));
    }
    // NCYCLE takes any whole number from 0 to 32767; 32768, -1 and 1.5 are refused.
    c.push_back(In("NcycleZero", "NCYCLE", Liquid, {Six(10, "0")}, V::Taken));
    c.push_back(In("Ncycle32767", "NCYCLE", Liquid, {Six(10, "32767")}, V::Taken));
    c.push_back(In("Ncycle32768", "NCYCLE", Liquid, {Six(10, "32768")}, V::Refused));
    c.push_back(In("NcycleNegative", "NCYCLE", Liquid, {Six(10, "-1")}, V::Refused));
    c.push_back(In("NcycleFraction", "NCYCLE", Liquid, {Six(10, "1.5")}, V::Refused));
    // Yields the names Mdpo2, MdpoNegative and Mdpo32767. MDPO takes negative whole numbers,
    // unlike NCYCLE.
    for (const char* v : {"2", "-1", "32767"})
      c.push_back(In(std::string("Mdpo") + (v[0] == '-' ? "Negative" : v), "MDPO", Liquid, {Six(15, v)}, V::Taken));
    c.push_back(In("Mdpo32768", "MDPO", Liquid, {Six(15, "32768")}, V::Refused));
    c.push_back(In("MdpoFraction", "MDPO", Liquid, {Six(15, "1.5")}, V::Refused));
    c.push_back(In("NunitOne", "NUNIT", Liquid, {Six(16, "1")}, V::Taken));
    c.push_back(In("NunitTwo", "NUNIT", Liquid, {Six(16, "2")}, V::Refused));
    c.push_back(In("NunitNegative", "NUNIT", Liquid, {Six(16, "-1")}, V::Refused));
    // UL, TC and CL have no limit that either side enforces: 1000, 40000, 1.5 and -3 are all
    // taken.
    c.push_back(In("UlFive", "UL", Liquid, {Six(17, "5")}, V::Taken));
    c.push_back(In("UlThousand", "UL", Liquid, {Six(17, "1000")}, V::Taken));
    c.push_back(In("TcBeyondTheWholeNumbers", "TC", Liquid, {Six(18, "40000")}, V::Taken));
    c.push_back(In("TcFraction", "TC", Liquid, {Six(18, "1.5")}, V::Taken));
    c.push_back(In("ClNegative", "CL", Liquid, {Six(19, "-3")}, V::Taken));
    // Record (7), on a slab without curling or weight.
    c.push_back(In("TempGreatest", "TEMP", Solid, {Seven(1, "3.4E+38")}, V::Taken));
    // ±3.4E+38 lies within single precision, whose largest value is about 3.4028235E+38; 3.5E+38
    // lies past it and is refused.
    c.push_back(In("TempLeast", "TEMP", Solid, {Seven(1, "-3.4E+38")}, V::Taken));
    c.push_back(In("TempBeyondSinglePrecision", "TEMP", Solid, {Seven(1, "3.5E+38")}, V::Refused));
    // Unit weights run from 0 to the largest single value; -1 is refused even though these files
    // set NWT 0.
    c.push_back(In("GamaZero", "GAMA", Solid, {Seven(2, "0")}, V::Taken));
    c.push_back(In("GamaGreatest", "GAMA", Solid, {Seven(2, "3.4E+38")}, V::Taken));
    c.push_back(In("GamaNegative", "GAMA", Solid, {Seven(2, "-1")}, V::Refused));
    // GAMA(2) belongs to a second layer that the one-slab files lack, so -1 there is taken.
    c.push_back(In("GamaOfNoSecondLayer", "GAMA", Solid, {Seven(3, "-1")}, V::Taken));
    // PMR is not used without a damage analysis, so -1 is taken here. With Damage() below, PMR 0
    // is refused.
    c.push_back(In("PmrWithoutDamage", "PMR", Solid, {Seven(4, "-1")}, V::Taken));
    // CT takes any value, even one outside single precision.
    c.push_back(In("CtAny", "CT", Solid, {Seven(6, "-1E+300")}, V::Taken));
    // DEL must be above 0, with no upper limit in these cases.
    c.push_back(In("DelZero", "DEL", Solid, {Seven(7, "0")}, V::Refused));
    c.push_back(In("DelTiny", "DEL", Solid, {Seven(7, "1E-30")}, V::Taken));
    c.push_back(In("DelHuge", "DEL", Solid, {Seven(7, "1E+30")}, V::Taken));
    // FMAX must be above 0 too: 0 and -1 are refused, 1E-30 is taken.
    c.push_back(In("FmaxZero", "FMAX", Solid, {Seven(8, "0")}, V::Refused));
    c.push_back(In("FmaxTiny", "FMAX", Solid, {Seven(8, "1E-30")}, V::Taken));
    c.push_back(In("FmaxNegative", "FMAX", Solid, {Seven(8, "-1")}, V::Refused));
    // The start of Damage's record (7), with PMR(1) 650.
    const std::string damage7 = " 0  150   0   650   0   .000005  .001  1 ";
    c.push_back(In("PmrZero", "PMR", [] { return Damage(); }, {{damage7, " 0  150   0   0   0   .000005  .001  1 "}}, V::Refused));
    // A modulus of rupture of 1E-30 is within its range. The run stops naming CRACKING INDEX (CI),
    // while the editor saves the value.
    c.push_back(In("PmrTiny", "PMR", [] { return Damage(); }, {{damage7, " 0  150   0   1E-30   0   .000005  .001  1 "}},
                   V::StopsAtTheResult, "CRACKING INDEX (CI)"));
    // Record (8).
    c.push_back(In("F1Least", "F1", [] { return Damage(2, 1, "2"); }, {{" 10   0   12   0   (8)", " -3.4E+38   0   12   0   (8)"}},
                   V::StopsAtTheResult, "CRACKING INDEX (CI)"));
    // NDAMA 2 uses F1 and F2: F1 at the least single value is taken by both sides and stopped by
    // the run at the cracking index, while 3.5E+38 is refused outright.
    c.push_back(In("F1BeyondSinglePrecision", "F1", [] { return Damage(2, 1, "2"); },
                   {{" 10   0   12   0   (8)", " 3.5E+38   0   12   0   (8)"}}, V::Refused));
    // F2 0 is taken with NDAMA 2.
    c.push_back(In("F2Zero", "F2", [] { return Damage(2, 1, "2"); }, {{" 10   0   12   0   (8)", " 10   0   0   0   (8)"}},
                   V::Taken));
    // Record (9): any coordinates that rise; the elements of slab 1 no more oblong than 5 to 1.
    const std::string x9 = " 0   24   48   72   0   24   48   72   (9)";
    // x coordinates may start below 0; only rising matters, so 24 followed by 24 is refused.
    c.push_back(In("XFromBelowZero", "X", Liquid, {{x9, " -24   0   24   48   0   24   48   72   (9)"}}, V::Taken));
    c.push_back(In("XNotRising", "X COORDINATES", Liquid, {{x9, " 0   24   24   72   0   24   48   72   (9)"}}, V::Refused));
    // x from 48 to 168 makes an element 120 wide against y steps of 24, exactly 5 to 1. 169 makes
    // 121 to 24, about 5.04, and both sides must name OBLONG.
    c.push_back(In("ElementFiveToOne", "OBLONG", Liquid, {{x9, " 0   24   48   168   0   24   48   72   (9)"}}, V::Taken));
    c.push_back(In("ElementBeyondFiveToOne", "OBLONG", Liquid, {{x9, " 0   24   48   169   0   24   48   72   (9)"}}, V::Refused));
    // Record (10).
    const std::string t10 = " 8   .15   4000000   (10)";
    // Thickness 0 is refused.
    c.push_back(In("ThicknessZero", "T", Liquid, {{t10, " 0   .15   4000000   (10)"}}, V::Refused));
    // Poisson's ratio is taken from 0 to .5; .51 and -.01 are refused.
    c.push_back(In("PoissonHalf", "PR", Liquid, {{t10, " 8   .5   4000000   (10)"}}, V::Taken));
    c.push_back(In("PoissonBeyondHalf", "PR", Liquid, {{t10, " 8   .51   4000000   (10)"}}, V::Refused));
    c.push_back(In("PoissonNegative", "PR", Liquid, {{t10, " 8   -.01   4000000   (10)"}}, V::Refused));
    // The slab modulus must be above 0, with no upper limit: 1E+12 is taken.
    c.push_back(In("ModulusZero", "YM", Liquid, {{t10, " 8   .15   0   (10)"}}, V::Refused));
    c.push_back(In("ModulusHuge", "YM", Liquid, {{t10, " 8   .15   1E+12   (10)"}}, V::Taken));
    // Record (11).
    c.push_back(In("AddedThicknessBeyondTheNodes", "NT", Liquid, {{" 6   9   (11)", " 17   9   (11)"}}, V::Refused));
    // An added thickness of 0 is refused; node 17 of 16 above is refused too.
    c.push_back(In("AddedThicknessZero", "THICKNESS", Liquid, {{" 6   9   (11)", " 6   0   (11)"}}, V::Refused));
    // With NAT1 2, node 6 listed twice is refused, naming NT.
    c.push_back(In("AddedThicknessNodeTwice", "NT", Liquid,
                   {Six(11, "2"), {" 6   9   (11)", " 6   9   6   8   (11)"}}, V::Refused));
    // Record (12).
    c.push_back(In("NudlNegative", "NUDL", Liquid,
                   {{" 1   (12) NUDL", " -1   (12) NUDL"}, {" 1   30   42   30   42   80   (15) LS XL1 XL2 YL1 YL2 QQ\r\n", ""}},
                   V::Refused));
    // The record (15) text occurs once in Liquid and is replaced by as many copies as NUDL counts.
    const std::string area = " 1   30   42   30   42   80   (15) LS XL1 XL2 YL1 YL2 QQ\r\n";
    std::string areas24, areas25;
    for (int i = 0; i < 24; ++i) areas24 += area;
    areas25 = areas24 + area;
    // 24 loaded areas are taken; 25 are refused by both sides.
    c.push_back(In("NudlTwentyFour", "NUDL", Liquid, {{" 1   (12) NUDL", " 24   (12) NUDL"}, {area, areas24}}, V::Taken));
    c.push_back(In("NudlTwentyFive", "NUDL", Liquid, {{" 1   (12) NUDL", " 25   (12) NUDL"}, {area, areas25}}, V::Refused));
    // Records (13), (14) and (16): up to 120 forces and moments of each kind.
    for (const auto& [kind, name] : std::vector<std::pair<int, const char*>>{{1, "NCNF"}, {2, "NNMX"}, {3, "NNMY"}}) {
      // Records (13) and (14) hold their counts on the 144 nodes of LongList(0, 0), so 121
      // distinct nodes exist. 120 of a kind are taken and 121 refused by both sides.
      for (int n : {120, 121}) {
        c.push_back({std::string(name) + std::to_string(n), name,
                     [kind, n] {
                       // LongList(0, 0) holds no list at all, so the only record (16) lines come
                       // from these pairs.
                       std::string text = LongList(0, 0);
                       // Only the counted kind gets `n`; the other counts stay 0.
                       const std::string counts = kind == 1 ? " " + std::to_string(n) + "   (13) NCNF" : " 0   (13) NCNF";
                       const std::string moments = kind == 2   ? " " + std::to_string(n) + "   0   (14) NNMX NNMY"
                                                   : kind == 3 ? " 0   " + std::to_string(n) + "   (14) NNMX NNMY"
                                                               : " 0   0   (14) NNMX NNMY";
                       // Node 1 to node n, each with 10 as the force or moment.
                       std::string pairs;
                       for (int i = 0; i < n; ++i) pairs += " " + std::to_string(1 + i) + "   10  ";
                       const char* ident = kind == 1 ? " (16) NN FF" : kind == 2 ? " (16) NNX FMX" : " (16) NNY FMY";
                       // The pairs go in right after record (15), under the identifier of their
                       // kind.
                       return Changed(text, {{" 0   (13) NCNF", counts},
                                             {" 0   0   (14) NNMX NNMY", moments},
                                             {"(15) LS XL1 XL2 YL1 YL2 QQ\r\n",
                                              "(15) LS XL1 XL2 YL1 YL2 QQ\r\n" + pairs + ident + "\r\n"}});
                     },
                     n == 120 ? V::Taken : V::Refused});
      }
    }
    // Record (15).
    const std::string area15 = " 1   30   42   30   42   80   (15)";
    // The loaded area's slab number must name an existing slab: 2 of one slab and 0 are refused,
    // and the programs' message must hold SLAB NO.
    c.push_back(In("LoadedAreaOfNoSlab", "LS", Liquid, {{area15, " 2   30   42   30   42   80   (15)"}}, V::Refused, "SLAB NO."));
    c.push_back(In("LoadedAreaOfSlabZero", "LS", Liquid, {{area15, " 0   30   42   30   42   80   (15)"}}, V::Refused, "SLAB NO."));
    // XL1 42 above XL2 30 leaves no width; both sides must name XL2.
    c.push_back(In("LoadedAreaWithoutWidth", "XL2", Liquid, {{area15, " 1   42   30   30   42   80   (15)"}}, V::Refused));
    // XL2 80 lies past the slab's last x of 72.
    c.push_back(In("LoadedAreaOffTheSlab", "SLAB", Liquid, {{area15, " 1   30   80   30   42   80   (15)"}}, V::Refused));
    // A pressure of 0 is taken; a negative one is refused.
    c.push_back(In("PressureZero", "QQ", Liquid, {{area15, " 1   30   42   30   42   0   (15)"}}, V::Taken));
    c.push_back(In("PressureNegative", "QQ", Liquid, {{area15, " 1   30   42   30   42   -1   (15)"}}, V::Refused));
    // Record (16).
    c.push_back(In("ForceAtNoNode", "NN", Liquid, {{" 11   1000   (16) NN FF", " 17   1000   (16) NN FF"}}, V::Refused));
    // Any point force is taken, upward as well; a node of 17 or of 0 is refused.
    c.push_back(In("ForceUpward", "FF", Liquid, {{" 11   1000   (16) NN FF", " 11   -1E+09   (16) NN FF"}}, V::Taken));
    c.push_back(In("MomentAtNodeZero", "NNX", Liquid, {{" 11   500   (16) NNX FMX", " 0   500   (16) NNX FMX"}}, V::Refused));
    // Records (17) to (21).
    c.push_back(In("NodeNotInContactBeyond", "NODNC", Liquid, {{" 16   (17) NODNC", " 17   (17) NODNC"}}, V::Refused));
    // A print node listed twice is refused.
    c.push_back(In("PrintNodeTwice", "NP", Liquid, {{" 6   7   (18) NP", " 6   6   (18) NP"}}, V::Refused));
    c.push_back(In("SymmetryNodeBeyond", "NODSX", Liquid, {{" 5   (19) NODSX", " 17   (19) NODSX"}}, V::Refused));
    // Symmetry nodes must lie from 1 to 16.
    c.push_back(In("SymmetryNodeZero", "NODSY", Liquid, {{" 2   (20) NODSY", " 0   (20) NODSY"}}, V::Refused));
    c.push_back(In("GapAtNoNode", "NG", Liquid, {{" 4   .01   (21) NG CURL", " 17   .01   (21) NG CURL"}}, V::Refused));
    // A gap must be at an existing node, but its CURL may be negative.
    c.push_back(In("GapNegative", "CURL", Liquid, {{" 4   .01   (21) NG CURL", " 4   -5   (21) NG CURL"}}, V::Taken));
    // Record (22).
    c.push_back(In("FactorZero", "FSAF", Liquid, {{" 1   (22) FSAF", " 0   (22) FSAF"}}, V::Refused));
    // FSAF must be above 0, with no upper limit: 2000 is taken.
    c.push_back(In("FactorHuge", "FSAF", Liquid, {{" 1   (22) FSAF", " 2000   (22) FSAF"}}, V::Taken));
    // Records (24), (25).
    c.push_back(In("NasNegative", "NAS", Liquid,
                   {{" 1   200   (24) NAS SUBMOD", " -1   200   (24) NAS SUBMOD"}, {" 6   300   (25) NS SUBMOD\r\n", ""}},
                   V::Refused));
    // SUBMOD must not be negative; 200000 is taken.
    c.push_back(In("SubgradeModulusNegative", "SUBMOD", Liquid, {{" 1   200   (24)", " 1   -1   (24)"}}, V::Refused));
    c.push_back(In("SubgradeModulusHuge", "SUBMOD", Liquid, {{" 1   200   (24)", " 1   200000   (24)"}}, V::Taken));
    // A foundation may bear under some nodes only: under three it holds the slab; under one, the loads
    // turn the slab about it, which the run tells; one that bears nowhere is refused.
    c.push_back(In("SubgradeModulusZeroBesideThreeAddedOnes", "SUBMOD", Liquid,
                   {{" 1   200   (24)", " 3   0   (24)"}, {" 6   300   (25)", " 1   300   6   300   13   300   (25)"}},
                   V::Taken));
    // With SUBMOD 0 and added moduli under three nodes (1, 6, 13), the file is taken. Under one
    // node (6) or two (1 and 6), the run stops naming FREE TO LIFT OR TURN and the editor saves.
    // If node 6 is 0 too, both sides refuse.
    c.push_back(In("SubgradeModulusZeroBesideAnAddedOne", "SUBMOD", Liquid, {{" 1   200   (24)", " 1   0   (24)"}},
                   V::StopsAtTheResult, "FREE TO LIFT OR TURN"));
    // Under two nodes the loads balance the reactions and still turn the slab about the line through them.
    c.push_back(In("SubgradeModulusZeroBesideTwoAddedOnes", "SUBMOD", Liquid,
                   {{" 1   200   (24)", " 2   0   (24)"}, {" 6   300   (25)", " 1   300   6   300   (25)"}},
                   V::StopsAtTheResult, "FREE TO LIFT OR TURN"));
    c.push_back(In("SubgradeModulusZeroEverywhere", "SUBMOD", Liquid,
                   {{" 1   200   (24)", " 1   0   (24)"}, {" 6   300   (25)", " 6   0   (25)"}}, V::Refused));
    // Added moduli must be at an existing node and not negative.
    c.push_back(In("AddedModulusAtNoNode", "NS", Liquid, {{" 6   300   (25)", " 17   300   (25)"}}, V::Refused));
    c.push_back(In("AddedModulusNegative", "SUBMOD", Liquid, {{" 6   300   (25)", " 6   -1   (25)"}}, V::Refused));
    // Record (28).
    c.push_back(In("SolidModulusZero", "YMS", Solid, {{" 5000   .45   (28)", " 0   .45   (28)"}}, V::Refused));
    // The solid foundation's Poisson's ratio is taken up to .5; .51 is refused, and so is a
    // modulus of 0.
    c.push_back(In("SolidPoissonHalf", "PRS", Solid, {{" 5000   .45   (28)", " 5000   .5   (28)"}}, V::Taken));
    c.push_back(In("SolidPoissonBeyondHalf", "PRS", Solid, {{" 5000   .45   (28)", " 5000   .51   (28)"}}, V::Refused));
    // Records (30) to (33).
    c.push_back(In("NlSix", "NL", Layered,
                   {{" 2   30   (30)", " 6   30   (30)"}, {" 6   (31) TH", " 6   6   6   6   6   (31) TH"},
                    {" 20000   5000   (32) E", " 20000   20000   20000   20000   20000   5000   (32) E"},
                    {" .3   .4   (33) PRBF", " .3   .3   .3   .3   .3   .4   (33) PRBF"}},
                   V::Taken));
    // NL 6 with five thicknesses and six moduli and ratios is taken; NL 7, with six and seven, is
    // refused.
    c.push_back(In("NlSeven", "NL", Layered,
                   {{" 2   30   (30)", " 7   30   (30)"}, {" 6   (31) TH", " 6   6   6   6   6   6   (31) TH"},
                    {" 20000   5000   (32) E", " 20000   20000   20000   20000   20000   20000   5000   (32) E"},
                    {" .3   .4   (33) PRBF", " .3   .3   .3   .3   .3   .3   .4   (33) PRBF"}},
                   V::Refused));
    // MAXIC 0 is refused, 31 is taken, and 32768, past the whole numbers, is refused.
    c.push_back(In("MaxicZero", "MAXIC", Layered, {{" 2   30   (30)", " 2   0   (30)"}}, V::Refused));
    c.push_back(In("MaxicThirtyOne", "MAXIC", Layered, {{" 2   30   (30)", " 2   31   (30)"}}, V::Taken));
    c.push_back(In("MaxicBeyondTheWholeNumbers", "MAXIC", Layered, {{" 2   30   (30)", " 2   32768   (30)"}}, V::Refused));
    // The layered foundation's thickness and modulus must be above 0, and its Poisson's ratio must
    // not exceed .5.
    c.push_back(In("FoundationLayerThin", "TH", Layered, {{" 6   (31) TH", " 0   (31) TH"}}, V::Refused));
    c.push_back(In("FoundationModulusZero", "E", Layered, {{" 20000   5000   (32) E", " 20000   0   (32) E"}}, V::Refused));
    c.push_back(In("FoundationPoissonBeyondHalf", "PRBF", Layered, {{" .3   .4   (33) PRBF", " .3   .51   (33) PRBF"}},
                   V::Refused));
    // Records (34) to (36).
    c.push_back(In("DowelModulusZero", "YMSB", Jointed, {{" 29000000  .3  (34)", " 0  .3  (34)"}}, V::Refused));
    c.push_back(In("DowelPoissonBeyondHalf", "PRSB", Jointed, {{" 29000000  .3  (34)", " 29000000  .51  (34)"}}, V::Refused));
    // Values in order: SPCON1 0, SPCON2 0, SCKV 1500000, BD 1, BS 12, WJ .25, GDC 0, NNAJ 3.
    const std::string joint35 = " 0   0   1500000   1   12   .25   0   3   (35)";
    c.push_back(In("ShearSpringNegative", "SPCON1", Jointed, {{joint35, " -1   0   1500000   1   12   .25   0   3   (35)"}},
                   V::Refused));
    // SCKV 0 is refused. BD 0 is refused too, with both sides naming BD.
    c.push_back(In("DowelSupportZero", "SCKV", Jointed, {{joint35, " 0   0   0   1   12   .25   0   3   (35)"}}, V::Refused));
    // A dowel joint entered without its diameter is named by its BD, not taken for one never entered.
    c.push_back(In("DowelDiameterZero", "BD", Jointed, {{joint35, " 0   0   1500000   0   12   .25   0   3   (35)"}}, V::Refused));
    // BS 0 is taken while NNAJ 3 gives bars node by node. It is refused once NNAJ is 0 and record
    // (36) is removed.
    c.push_back(In("DowelSpacingUnusedZero", "BS", Jointed, {{joint35, " 0   0   1500000   1   0   .25   0   3   (35)"}},
                   V::Taken));
    c.push_back(In("DowelSpacingZero", "BS", Jointed,
                   {{joint35, " 0   0   1500000   1   0   .25   0   0   (35)"}, {" 1   2   1   (36) BARNO\r\n", ""}}, V::Refused));
    c.push_back(In("JointWidthNegative", "WJ", Jointed, {{joint35, " 0   0   1500000   1   12   -1   0   3   (35)"}}, V::Refused));
    c.push_back(In("DowelGapNegative", "GDC", Jointed, {{joint35, " 0   0   1500000   1   12   .25   -1   3   (35)"}}, V::Refused));
    // NNAJ 2 with two bar counts, and NNAJ 16 with sixteen, are both refused for this joint.
    c.push_back(In("NnajShort", "NNAJ", Jointed,
                   {{joint35, " 0   0   1500000   1   12   .25   0   2   (35)"}, {" 1   2   1   (36)", " 1   2   (36)"}}, V::Refused));
    c.push_back(In("NnajSixteen", "NNAJ", Jointed,
                   {{joint35, " 0   0   1500000   1   12   .25   0   16   (35)"},
                    {" 1   2   1   (36)", " 1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   (36)"}},
                   V::Refused));
    c.push_back(In("BarsNegative", "BARNO", Jointed, {{" 1   2   1   (36)", " 1   -2   1   (36)"}}, V::Refused));
    // A bar count of 0 at a node is taken; -2 is refused.
    c.push_back(In("BarsNone", "BARNO", Jointed, {{" 1   2   1   (36)", " 1   0   1   (36)"}}, V::Taken));
    // Record (37).
    c.push_back(In("RepetitionsNegative", "TNLR", [] { return Damage(); }, {{" 3650   (37)", " -1   (37)"}}, V::Refused));
    // Only the first occurrence changes, the first period's count: -1 is refused, while 0 and
    // 1E+30 are taken.
    c.push_back(In("RepetitionsNone", "TNLR", [] { return Damage(); }, {{" 3650   (37)", " 0   (37)"}}, V::Taken));
    c.push_back(In("RepetitionsHuge", "TNLR", [] { return Damage(); }, {{" 3650   (37)", " 1E+30   (37)"}}, V::Taken));
    return c;
  }();
  return cases;
}

// ---------------------------------------------------------------------------------------------------
// The runs.

struct ProgramRun {
  RunEnd end;
  std::string message;   // the first message of a run that did not end normally
  std::string report, graph;
};
ProgramRun RunBuild(const std::string& tag, const std::string& text, const slab::SlabVariant& variant) {
  SweepRunner runner("agreement_" + tag,
                     [&variant](const std::string& base, AnalysisHost& host) { return slab::RunSlabProgram(base, variant, host); },
                     ".SLA");
  const Outcome o = runner.Run(tag, &text);
  // Empty on a normal end, and also when a run ends otherwise without any message.
  const std::string message = o.end == RunEnd::Normal || o.host.messages.empty() ? "" : o.host.messages.front();
  // `report` and `graph` come from the run's Outcome and are what a rerun of the editor's saved
  // file is compared against.
  return {o.end, message, o.report, o.graph};
}

// Records where the editor stopped, and whether it did.
struct EditorRun {
  // Set only after File Old and both of Save's checks have passed.
  bool taken = false;
  std::string where;     // "File Old" or "Save"
  std::string message;   // why it refused
  std::string saved;     // the file it saved
};
EditorRun FileOldAndSave(const std::string& text) {
  // The editor's state is held outside this function, so each case resets it and clears the data
  // sets first. Without this, what an earlier case read could reach this one.
  ResetProgramState();
  ClearSlabDataSets();
  SetSlabDefaults();
  EditorRun run;
  const SlabReadResult read = ReadSlabData(text);
  // Any outcome but Read is a refusal at File Old, and `saved` stays empty.
  if (read.outcome != SlabReadResult::Outcome::Read) {
    run.where = "File Old";
    run.message = read.reason;
    return run;
  }
  // Set before Save's checks, so a file that passes them also ends with `where` as "Save".
  // SinglePrecisionEdge relies on this for its taken cases.
  run.where = "Save";
  // Save's checks run in this order: the first message of ErrCheckMessages, then AnalysisRefusal.
  // Only the first refusal found is kept.
  const std::vector<std::string> forgotten = ErrCheckMessages();
  if (!forgotten.empty()) {
    run.message = forgotten.front();
    return run;
  }
  if (const std::optional<std::string> refusal = AnalysisRefusal()) {
    run.message = *refusal;
    return run;
  }
  run.taken = true;
  // The text Save would write; the agreement tests run it again as a data file.
  run.saved = SlabFileText();
  return run;
}

// Upper-cases the message so that mixed-case editor text, such as "Data Set 1: YMS is ...", still
// matches. `field` itself must be given in upper case.
bool Names(const std::string& message, const std::string& field) {
  std::string upper = message;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return upper.find(field) != std::string::npos;
}

class SlabFieldAgreement : public ::testing::TestWithParam<FieldCase> {};

TEST_P(SlabFieldAgreement, TheEditorTakesWhatTheProgramsTakeAndRefusesWhatTheyRefuse) {
  const FieldCase& c = GetParam();
  // Built once and given unchanged to both builds and to the editor.
  const std::string text = c.file();
  const ProgramRun small = RunBuild(c.name, text, slab::kBruntola);
  const ProgramRun large = RunBuild(c.name, text, slab::kLarge);
  // `taken` follows the small build; the large build must agree whatever the verdict.
  const bool taken = small.end == RunEnd::Normal;
  EXPECT_EQ(large.end == RunEnd::Normal, taken) << "the builds part: " << small.message << " | " << large.message;
  const EditorRun editor = FileOldAndSave(text);
  SCOPED_TRACE(c.field + ": program " + (taken ? "takes" : "refuses: " + DataErrorPlace(small.message)) + "; editor " +
               (editor.taken ? "takes" : "refuses at " + editor.where + ": " + editor.message));
  // The programs take Taken and EditorHoldsFewer files; the editor takes Taken and
  // StopsAtTheResult files. A StopsAtTheResult run ends other than normally, so `taken` is false
  // for it, as this expects.
  const bool programTakes = c.verdict == Verdict::Taken || c.verdict == Verdict::EditorHoldsFewer;
  EXPECT_EQ(taken, programTakes) << "the programs should have " << VerdictName(c.verdict);
  const bool editorTakes = c.verdict == Verdict::Taken || c.verdict == Verdict::StopsAtTheResult;
  EXPECT_EQ(editor.taken, editorTakes) << "the editor should have " << VerdictName(c.verdict);
  // An empty word list falls back to the field's name.
  const std::string programWords = c.programWords.empty() ? c.field : c.programWords;
  const std::string editorWords = c.editorWords.empty() ? c.field : c.editorWords;
  if (c.verdict == Verdict::Refused) {
    EXPECT_TRUE(Names(small.message, programWords)) << small.message;
    EXPECT_TRUE(Names(editor.message, editorWords)) << editor.message;
  }
  if (c.verdict == Verdict::StopsAtTheResult && editor.taken) {
    // Uses programWords directly, with no fallback, so every StopsAtTheResult case must supply it.
    // The saved file is rerun by the small build only and must stop with the very same first
    // message.
    EXPECT_TRUE(Names(small.message, c.programWords)) << small.message;
    const ProgramRun again = RunBuild(c.name, editor.saved, slab::kBruntola);
    EXPECT_EQ(again.message, small.message);
  }
  if (c.verdict == Verdict::EditorHoldsFewer) {
    // The editor's smaller tables are met while reading, so the refusal must come at File Old, not
    // at Save.
    EXPECT_EQ(editor.where, "File Old");
    EXPECT_TRUE(Names(editor.message, editorWords)) << editor.message;
  }
  // Only when every side took the file does the saved text have to run normally and give the small
  // build's report and graph file exactly.
  if (c.verdict == Verdict::Taken && editor.taken && taken) {
    // Unchanged in meaning: the saved file runs to the same report and graph file.
    const ProgramRun again = RunBuild(c.name, editor.saved, slab::kBruntola);
    EXPECT_EQ(again.end, RunEnd::Normal) << again.message;
    EXPECT_EQ(again.report, small.report);
    EXPECT_EQ(again.graph, small.graph);
  }
}

// Each case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Fields, SlabFieldAgreement, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------------
// The values of the slab file that the programs read as typed and hold in single precision (YMS, DEL,
// FMAX): at the largest single value they are taken; just past it, and far past it, both builds and
// the editor's Save refuse them as too large for single precision, not as outside their range (which
// they are above), File Old reading them as typed. Far below, they are below their range too.

struct SingleEdgeCase {
  // Names the case and becomes part of the test's name.
  const char* name;
  std::string from, to;  // the line of the one-slab file on a solid foundation changed
  // Both builds must give this first message; when it is empty they must end normally.
  std::string program;   // both builds' first message; empty where they end normally
  std::string save;      // Save's refusal; empty where it saves
  // When false, the run's message need only contain `program` and must not mention single
  // precision.
  bool exact = true;     // the program's message is `program` (else it holds it)
};
void PrintTo(const SingleEdgeCase& c, std::ostream* os) { *os << c.name; }

class SinglePrecisionEdge : public ::testing::TestWithParam<SingleEdgeCase> {};

TEST_P(SinglePrecisionEdge, IsTakenOrRefusedAsTooLargeForSinglePrecisionByBothBuildsAndTheEditor) {
  const SingleEdgeCase& c = GetParam();
  // Each case changes one line of the solid-foundation one-slab file; the ASSERT stops the case
  // when `from` has no match.
  std::string text = Solid();
  const std::size_t at = text.find(c.from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, c.from.size(), c.to);
  for (const slab::SlabVariant& variant : {slab::kBruntola, slab::kLarge}) {
    SCOPED_TRACE(variant.large ? "large" : "BRUNTOLA");
    const ProgramRun run = RunBuild(c.name, text, variant);
    // Any expected message means an input stop, including FoundationModulusAtTheLimit, whose
    // message speaks of the modulus and not of its size.
    EXPECT_EQ(run.end, c.program.empty() ? RunEnd::Normal : RunEnd::InputStop);
    if (c.exact) {
      EXPECT_EQ(run.message, c.program);
    } else {
      // Here the value lies at the largest single, not past it, so the stop must not be blamed on
      // single precision.
      EXPECT_NE(run.message.find(c.program), std::string::npos) << run.message;
      EXPECT_EQ(run.message.find("SINGLE PRECISION"), std::string::npos);
    }
  }
  const EditorRun editor = FileOldAndSave(text);
  // File Old reads each of these values as typed, so the editor reaches Save every time, whether
  // it then refuses or saves.
  EXPECT_EQ(editor.where, "Save") << editor.message;
  EXPECT_EQ(editor.taken, c.save.empty());
  // An empty `save` means the editor saves and leaves its message empty.
  EXPECT_EQ(editor.message, c.save);
}

// Matches the start of Solid's record (28).
const char* const kYms = " 5000   .45   (28)";
// Matches OneSlab's record (7) value for value, including its two-blank spacing.
const char* const kRecord7 = " 0  150  0  0  0  .000005  .001  1 ";

// 3.4028234E+38 lies below the largest single, about 3.40282347E+38, and 3.4028236E+38 lies just
// above it; 1E+39 is far past. -1E+39 is refused as not above 0, without any mention of single
// precision.
INSTANTIATE_TEST_SUITE_P(
    Values, SinglePrecisionEdge,
    ::testing::Values(
        SingleEdgeCase{"FoundationModulusFarPast", kYms, " 1E+39   .45   (28)",
                       "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 16) IS 1E+39 PSI WHICH IS TOO LARGE FOR SINGLE "
                       "PRECISION, SO COMPUTATION STOPS.",
                       "Data Set 1: YMS is 1E+39, which is too large for single precision. Please correct it by clicking "
                       "the Foundation menu."},
        SingleEdgeCase{"FoundationModulusJustPast", kYms, " 3.4028236E+38   .45   (28)",
                       "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 16) IS 3.4028236E+38 PSI WHICH IS TOO LARGE FOR "
                       "SINGLE PRECISION, SO COMPUTATION STOPS.",
                       "Data Set 1: YMS is 3.4028236E+38, which is too large for single precision. Please correct it by "
                       "clicking the Foundation menu."},
        SingleEdgeCase{"FoundationModulusFarPastBelow", kYms, " -1E+39   .45   (28)",
                       "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 16) IS -1E+39 PSI WHICH SHOULD BE ABOVE 0 PSI, SO "
                       "COMPUTATION STOPS.",
                       "Data Set 1: YMS is -1E+39, which should be greater than 0. Please correct it by clicking the "
                       "Foundation menu."},
        // Taken, the foundation then stiffer than the equations hold: the run stops naming it.
        SingleEdgeCase{"FoundationModulusAtTheLimit", kYms, " 3.4028234E+38   .45   (28)",
                       "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 16) OF 3.402823E+38 PSI", "", false},
        SingleEdgeCase{"ToleranceFarPast", kRecord7, " 0  150  0  0  0  .000005  1E+39  1 ",
                       "THE TOLERANCE FOR ITERATIONS (DEL) (LINE 7) IS 1E+39 WHICH IS TOO LARGE FOR SINGLE PRECISION, SO "
                       "COMPUTATION STOPS.",
                       "Data Set 1: DEL is 1E+39, which is too large for single precision. Please correct it by clicking "
                       "the Curling menu."},
        SingleEdgeCase{"ToleranceAtTheLimit", kRecord7, " 0  150  0  0  0  .000005  3.4028234E+38  1 ", "", ""},
        SingleEdgeCase{"DisplacementLimitJustPast", kRecord7, " 0  150  0  0  0  .000005  .001  3.4028236E+38 ",
                       "THE MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX) (LINE 7) IS 3.4028236E+38 IN. WHICH IS TOO "
                       "LARGE FOR SINGLE PRECISION, SO COMPUTATION STOPS.",
                       "Data Set 1: FMAX is 3.4028236E+38, which is too large for single precision. Please correct it by "
                       "clicking the Curling menu."},
        SingleEdgeCase{"DisplacementLimitAtTheLimit", kRecord7, " 0  150  0  0  0  .000005  .001  3.4028234E+38 ", "", ""}),
    [](const ::testing::TestParamInfo<SingleEdgeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave
