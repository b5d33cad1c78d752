// The layered data file as the editor writes and reads it: the byte layout, every example read and
// written again unchanged, and the refusals of files and data sets that cannot be read or written.
#include <gtest/gtest.h>

#include <string>

#include "common/free_format_reader.h"
#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_reader.h"
#include "layered_editor/layered_writer.h"
#include "shell/program_state.h"
#include "shell/record_reader.h"
#include "support/file_text.h"

namespace pave {
namespace {

// Fixture for every test here. Each test starts from a reset program state with the layered
// defaults applied, so a value a test sets never carries into the next test.
class LayeredFileTest : public ::testing::Test {
 protected:
  // The order matters: the defaults are applied after the reset, so the reset does not clear them.
  void SetUp() override {
    ResetProgramState();
    LayeredDefaults();
  }
  // Writes the current data sets into a fresh string. A returned problem fails the test but lets
  // it go on, and the bytes are returned in any case. The streamed *problem is evaluated only when
  // the expectation fails, that is only when problem holds a message.
  static std::string Write() {
    std::string bytes;
    std::optional<std::string> problem = WriteLayeredFile(bytes);
    EXPECT_FALSE(problem) << *problem;
    return bytes;
  }
  // Parses text into the program state. Read and format errors leave as exceptions for the caller;
  // BadFileTest catches them.
  static void Read(const std::string& text, int* old_messages = nullptr) {
    FreeFormatReader in(text);
    LayeredReadHooks hooks;
    // The hook counts old-format nonlinear notices when a counter is given. With the default null
    // pointer it does nothing, so callers that do not care need no counter.
    hooks.old_format_nonlinear = [old_messages] { if (old_messages) ++*old_messages; };
    ReadLayeredFile(in, hooks);
  }
};

// One data set is built from the defaults by setting single cells, and the whole file must come
// out exactly as shown: CR LF endings, the record number, then the item names. Numbers set as
// numeric Values are written in compact form, for example 0.35 as ".35". RC is set only at
// position 2, so its first value stays at 0 and the record reads " 0   10".
TEST_F(LayeredFileTest, TheFourteenLineExampleIsWrittenByteForByte) {
  gLayeredTITLE(1) = "Example";
  gLayeredGeneral(1, gen::NZ) = 1;
  const double th[] = {4, 6}, pr[] = {0.35, 0.3, 0.45}, e[] = {400000, 20000, 10000};
  for (int i = 1; i <= 2; ++i) gLayeredLayer(1, i, 1) = Value(th[i - 1]);
  for (int i = 1; i <= 3; ++i) gLayeredLayer(1, i, 2) = Value(pr[i - 1]);
  for (int i = 1; i <= 3; ++i) gLayeredE(1, 1, i) = Value(e[i - 1]);
  gLayeredLoad(1, 1, ld::CR) = Value(6);
  gLayeredLoad(1, 1, ld::CP) = Value(80);
  gLayeredLoad(1, 1, ld::NRNPT) = Value(2);
  gLayeredRC(1, 1, 2) = Value(10);
  // Items not set in this test, such as MATL, DEL, ICL, NSTD, ZC, NBOND and LOAD, come from the
  // defaults or are derived by the writer.
  EXPECT_EQ(Write(),
            " 1  (1) NPROB\r\n"
            "Example\r\n"
            " 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n"
            " .001  (4) DEL\r\n"
            " 3  1  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n"
            " 4   6   (6) TH\r\n"
            " .35   .3   .45   (7) PR\r\n"
            " 0   (8) ZC\r\n"
            " 1  (9) NBOND\r\n"
            " 400000   20000   10000   (11) E\r\n"
            " 0   (13) LOAD\r\n"
            " 6   80   (14) CR CP\r\n"
            " 2   (16) NR\r\n"
            " 0   10   (17) RC\r\n");
}

// Values held as text are written as typed, with no leading space and one space between them.
// Numeric cells keep the padded form: PR holds the typed "0.5" followed by two default " 0   "
// values.
TEST_F(LayeredFileTest, TextsOfTheGridsAreWrittenAsTyped) {
  gLayeredLayer(1, 1, 1) = Value("5");
  gLayeredLayer(1, 2, 1) = Value("6");
  gLayeredLayer(1, 1, 2) = Value("0.5");
  gLayeredLoad(1, 1, ld::NRNPT) = Value("1");
  std::string bytes = Write();
  EXPECT_NE(bytes.find("\r\n5 6  (6) TH\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\r\n0.5  0   0   (7) PR\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\r\n1  (16) NR\r\n 0   (17) RC\r\n"), std::string::npos) << bytes;
}

// Parameterised by example name. The lambda in the instantiation turns that name into the test
// name.
class ExampleRoundTrip : public LayeredFileTest, public ::testing::WithParamInterface<std::string> {};

// Each example must survive a read and write byte for byte.
TEST_P(ExampleRoundTrip, ReadAndWrittenAgainIsTheSameFile) {
  const std::string text = testing::ExampleText(GetParam());
  // The assert makes a missing example fail here, not later as a read error.
  ASSERT_FALSE(text.empty());
  Read(text);
  EXPECT_EQ(Write(), text);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRoundTrip,
                         ::testing::Values("LAY1", "LAY2", "LAY3", "LAY4", "LAY5", "LAY6", "LAY1SI", "LAY2SI",
                                           "LAY3SI", "LAY4SI", "LAY5SI", "LAY6SI"),
                         [](const auto& info) { return info.param; });

// An old-format file has record 5 without NUNIT and nonlinear records 25 to 33. Reading it must
// report once through the hook and convert the data set: GAM 0.08 becomes 0.08 * 1728 = 138.24 in
// layer column 3, and K1 8000 moves into the seasonal table.
TEST_F(LayeredFileTest, OldFormatDataSetsAreConverted) {
  const std::string old_file =
      " 1  (1) NPROB\r\n"
      "Old\r\n"
      " 2  0  1  1  (3) X\r\n"
      " .001  (4) DEL\r\n"
      " 2  0  80  9  (5) NL NZ ICL NSTD\r\n"
      " 6   (6) TH\r\n"
      " .35   .45   (7) PR\r\n"
      " 1  (9) NBOND\r\n"
      " 300000   10000   (11) E\r\n"
      " 0   (13) LOAD\r\n"
      " 6   80   (14) CR CP\r\n"
      " 1   (16) NR\r\n"
      " 0   (17) RC\r\n"
      " 1  15  (25) NOLAY ITENOL\r\n"
      " 2   0   (26) LAYNO NCLAY\r\n"
      " 8   (27) ZCNOL\r\n"
      " 0  0  0  0  .01  (28) RCNOL XCNOL YCNOL SLD DELNOL\r\n"
      " .5   (29) RELAX\r\n"
      " .08   .07   (30) GAM\r\n"
      " .5  .6  (31) K2 K0\r\n"
      " 0   8000   (33) PHI K1\r\n";
  // NUNIT is preset to 1, so the check below proves the reader sets it to 0 and does not just keep
  // the earlier value.
  gLayeredGeneral(1, gen::NUNIT) = 1;
  int messages = 0;
  Read(old_file, &messages);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(gLayeredGeneral(1, gen::NUNIT), 0);
  EXPECT_DOUBLE_EQ(gLayeredLayer(1, 1, 3).Number(), 0.08 * 1728);
  EXPECT_DOUBLE_EQ(gLayeredLayer(1, 2, 3).Number(), 0.07 * 1728);
  EXPECT_EQ(gLayeredSeasonal(1, 1, 1, 2), Value(8000));
  // Saved again, the data set is in the current format.
  EXPECT_NE(Write().find(" 2  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n"), std::string::npos);
}

// One unreadable file. rejected picks which exception is expected. where is compared only for a
// RecordReadError and is empty otherwise.
struct BadFile {
  const char* name;
  std::string text;
  bool rejected;          // FileRejected (else RecordReadError)
  std::string where;      // of a RecordReadError
};

// Lets gtest name a failing case by name instead of printing its raw bytes.
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

class BadFileTest : public LayeredFileTest, public ::testing::WithParamInterface<BadFile> {};

// Records 1 to 4 of a valid single data set, so each case varies only what follows them.
const std::string kHead = " 1  (1) NPROB\r\nT\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n";

// A read that returns normally fails the test. A FileRejected must be expected, and a
// RecordReadError must also name the exact data set and record.
TEST_P(BadFileTest, IsRefusedAndSaysWhere) {
  const BadFile& f = GetParam();
  try {
    Read(f.text);
    FAIL() << "read";
  } catch (const FileRejected& e) {
    EXPECT_TRUE(f.rejected) << e.what();
  } catch (const RecordReadError& e) {
    EXPECT_FALSE(f.rejected) << e.what();
    EXPECT_EQ(e.where(), f.where);
  }
}

// NPROB outside the accepted range, or with a fraction, rejects the file as a whole. A bad value
// inside a record is reported at that record. A record that is missing altogether (record 9 after
// ZC) rejects the file. Where it helps, the place is narrowed further, as in "of load group 1".
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadFile{"NprobZero", " 0  (1) NPROB\r\n", true, ""},
        BadFile{"NprobSix", " 6  (1) NPROB\r\n", true, ""},
        BadFile{"NprobFraction", " 1.5  (1) NPROB\r\n", true, ""},
        BadFile{"Empty", "", false, "the start of the file, record (1) NPROB"},
        BadFile{"NlTwenty", kHead + " 20  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n", false,
                "data set 1, record (5) NL NZ ICL NSTD NUNIT"},
        BadFile{"TextInAList", kHead + " 2  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n abc   (6) TH\r\n", false,
                "data set 1, record (6) TH"},
        BadFile{"NpyThirteen", " 1  (1) NPROB\r\nT\r\n 1  0  13  1  (3) MATL NDAMA NPY NLG\r\n", false,
                "data set 1, record (3) MATL NDAMA NPY NLG"},
        BadFile{"EndsEarly", kHead + " 2  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 6   (6) TH\r\n", false,
                "data set 1, record (7) PR"},
        BadFile{"RecordNineMissing",
                kHead + " 2  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 6   (6) TH\r\n .3  .4  (7) PR\r\n"
                        " 0  (8) ZC\r\n",
                true, ""},
        // A decimal comma splits a value in two: the line holds more values than its record takes.
        BadFile{"DecimalCommaShiftsARecord", kHead + " 2  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 6,5   (6) TH\r\n",
                false, "data set 1, record (6) TH"},
        // An interface condition typed with a fraction is not rounded.
        BadFile{"InterfaceFraction",
                kHead + " 2  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 6   (6) TH\r\n .3  .4  (7) PR\r\n"
                        " 0  (9) NBOND\r\n .5  (10) INT\r\n",
                false, "data set 1, record (10) INT"},
        // A damage record is named by the layer its line examines: LAY5's top compression is of layer 2.
        BadFile{"DeformationCoefficientsCutShort",
                [] {
                  // If the record text is not found, find returns npos and replace throws
                  // std::out_of_range while the cases are being built, so the whole suite fails at
                  // that point.
                  std::string t = testing::ExampleText("LAY5");
                  const std::string record = " 1.365E-09   4.477   (51) FT4 FT5";
                  return t.replace(t.find(record), record.size(), " 1.365E-09   (51) FT4 FT5");
                }(),
                false, "data set 1, record (51) FT4 FT5 of top compression layer 2"},
        BadFile{"NrTooLarge",
                kHead + " 2  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 6   (6) TH\r\n .3  .4  (7) PR\r\n"
                        " 1  (9) NBOND\r\n 1  2  (11) E\r\n 0  (13) LOAD\r\n 6  80  (14) CR CP\r\n"
                        " 26  (16) NR\r\n",
                false, "data set 1, record (16) NR of load group 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// change mutates an otherwise writable state. message is the exact refusal text expected.
struct Unwritable {
  const char* name;
  std::function<void()> change;
  std::string message;
};

void PrintTo(const Unwritable& u, std::ostream* os) { *os << u.name; }

class UnwritableTest : public LayeredFileTest, public ::testing::WithParamInterface<Unwritable> {};

// Two data sets, each with NR 1 and a first layer thickness of 5, form the writable base before
// change runs.
TEST_P(UnwritableTest, IsRefusedNamingDataSetAndItem) {
  gLayeredNPROB = Value(2);
  for (int s = 1; s <= 2; ++s) {
    gLayeredLoad(s, 1, ld::NRNPT) = Value(1);
    gLayeredLayer(s, 1, 1) = Value(5);
  }
  GetParam().change();
  // A sentinel value: a writer that cleared or partly filled the output before refusing would fail
  // the last check.
  std::string bytes = "unchanged";
  std::optional<std::string> problem = WriteLayeredFile(bytes);
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, GetParam().message);
  EXPECT_EQ(bytes, "unchanged");
}

// Messages name the data set, the item and, where there is one, the group or layer. For numbers
// they give the value and the allowed range: NBOND 0.5 is shown as ".5", and 32768 is one past the
// upper limit.
INSTANTIATE_TEST_SUITE_P(
    DataSets, UnwritableTest,
    ::testing::Values(
        Unwritable{"EmptyNr", [] { gLayeredLoad(2, 1, ld::NRNPT) = Value(""); },
                   "In data set 2, NR of load group 1 is empty."},
        Unwritable{"TextNr", [] { gLayeredLoad(1, 1, ld::NRNPT) = Value("two"); },
                   "In data set 1, NR of load group 1 is \"two\", which is not a number."},
        Unwritable{"NptZero",
                   [] {
                     // With LOAD set to 1, the same NRNPT cell is reported as NPT, with the range
                     // 1 to 25 instead of the NR checks.
                     gLayeredLoad(2, 1, ld::LOAD) = Value(1);
                     gLayeredLoad(2, 1, ld::NRNPT) = Value(0);
                   },
                   "In data set 2, NPT of load group 1 is 0; it should be a whole number from 1 to 25."},
        Unwritable{"EmptyListValue", [] { gLayeredLayer(1, 2, 2) = Value(); },
                   "In data set 1, PR of layer 2 is empty."},
        Unwritable{"NbondFraction", [] { gLayeredGeneral(2, gen::NBOND) = 0.5f; },
                   "In data set 2, NBOND is .5; it should be a whole number from -32768 to 32767."},
        Unwritable{"LoadCodeBeyondAWholeNumber", [] { gLayeredLoad(2, 1, ld::LOAD) = Value(32768); },
                   "In data set 2, LOAD of load group 1 is 32768; it should be a whole number from -32768 to 32767."},
        Unwritable{"NlgFraction", [] { gLayeredGeneral(1, gen::NLG) = 1.5f; },
                   "In data set 1, NLG is 1.5; it should be a whole number from 0 to 12."},
        // A damage coefficient is named by the layer its line names; a layer number by its line.
        Unwritable{"FatigueCoefficientEmpty",
                   [] {
                     // One bottom tension line and no top compression lines. The line names layer
                     // 2, so its empty FT1 is reported against layer 2.
                     gLayeredGeneral(1, gen::NDAMA) = 1;
                     gLayeredGeneral(1, gen::NLBT) = 1;
                     gLayeredGeneral(1, gen::NLTC) = 0;
                     gLayeredBottom(1, 1, 1) = Value(2);
                     gLayeredBottom(1, 1, 2) = Value();
                   },
                   "In data set 1, FT1 of bottom tension layer 2 is empty."},
        Unwritable{"TopCompressionLayerBeyondTheLayers",
                   [] {
                     // The single top compression line names layer 7. The reported upper bound
                     // here is 3.
                     gLayeredGeneral(1, gen::NDAMA) = 1;
                     gLayeredGeneral(1, gen::NLBT) = 0;
                     gLayeredGeneral(1, gen::NLTC) = 1;
                     gLayeredTop(1, 1, 1) = 7;
                   },
                   "In data set 1, LNTC of top compression sequence 1 is 7; it should be a whole number from 1 to 3."},
        Unwritable{"CommaInTitle", [] { gLayeredTITLE(2) = "a, b"; },
                   "In data set 2, TITLE contains a comma, which ends the title when it is read."}),
    [](const auto& info) { return std::string(info.param.name); });

// NBOND other than 0 bonds every interface, as the analysis program reads it: File Old reads no
// interface record after it, and Save writes the code back as it was read.
TEST_F(LayeredFileTest, AnNbondOtherThanZeroBondsEveryInterface) {
  // LAY1 with NBOND changed from 1 to 2. No interface record is read after it. E still holds the
  // file's values, and the code 2 is written back as it was.
  std::string text = testing::ExampleText("LAY1");
  const std::string from = " 1  (9) NBOND";
  ASSERT_NE(text.find(from), std::string::npos);
  text.replace(text.find(from), from.size(), " 2  (9) NBOND");
  Read(text);
  EXPECT_EQ(gLayeredE(1, 1, 1), Value(740000.0));
  EXPECT_EQ(gLayeredE(1, 1, 3), Value(11000.0));
  std::string bytes;
  EXPECT_EQ(WriteLayeredFile(bytes), std::nullopt);
  EXPECT_EQ(bytes, text);
}

// NCLAY is 1 for a clay layer; any other number, 2 too, is a granular layer, as the analysis program
// reads it: File Old reads its granular records and Save writes them back as they were.
TEST_F(LayeredFileTest, AnNclayOtherThanOneIsAGranularLayer) {
  // Layer 2 of LAY6 is changed from clay to granular: NCLAY goes from 1 to 2, and the clay records
  // with four and three values are replaced by the granular K2 K0 and PHI K1 forms. The assert
  // stops the test if any expected text is missing from the example.
  std::string text = testing::ExampleText("LAY6");
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{" 2   0   3   1   (26)", " 2   0   3   2   (26)"},
        {" 6.2  1110  178  .8  (31) K2 K3 K4 K0", " .5  .6  (31) K2 K0"},
        {" 1827   7682   3020   (33) EMIN EMAX K1", " 40   3020   (33) PHI K1"},
        {" 7605   17002   12340   (33) EMIN EMAX K1", " 40   12340   (33) PHI K1"}}) {
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), from.size(), to);
  }
  Read(text);
  EXPECT_EQ(gLayeredGranular(1, 2, 1), Value(0.5));
  EXPECT_EQ(gLayeredGranular(1, 2, 2), Value(0.6));
  EXPECT_EQ(gLayeredSeasonal(1, 2, 2, 2), Value(12340.0));
  // No value check objects to the converted data set before it is saved.
  EXPECT_EQ(LayeredValueRefusal(), std::nullopt);
  EXPECT_EQ(Write(), text);
}

// A title is read whole from a file written by hand: neither cut short nor taken into the records
// after it. One that begins with a double quote is kept and written back as it was; one with a comma,
// which a reader ending the title at the comma could not take, is refused on saving.
TEST_F(LayeredFileTest, ATitleIsReadWholeAndOnlyACommaIsRefusedOnSaving) {
  // Each title is padded with two leading spaces and one trailing space. The read title must equal
  // the typed text. NLG and NL must still come from records 3 and 5, which shows the title took no
  // data from them.
  const std::string example = testing::ExampleText("LAY1");
  const std::string title = "Example 1: Elastic three-layer system under dual-tandem tires";
  for (const std::string typed : {"\"Runway 09\" section B", "Runway 09, section B"}) {
    std::string text = example;
    text.replace(text.find(title), title.size(), "  " + typed + " ");
    Read(text);
    EXPECT_EQ(gLayeredTITLE(1), typed);
    EXPECT_EQ(gLayeredGeneral(1, gen::NLG), 1);
    EXPECT_EQ(gLayeredGeneral(1, gen::NL), 3);
    std::string bytes;
    // Only the title containing a comma is expected to be refused on saving. The quoted title must
    // be written back on its own line.
    const bool comma = typed.find(',') != std::string::npos;
    EXPECT_EQ(WriteLayeredFile(bytes).has_value(), comma) << typed;
    if (!comma) {
      EXPECT_NE(bytes.find("\r\n" + typed + "\r\n"), std::string::npos) << bytes;
    }
  }
}

}  // namespace
}  // namespace pave
