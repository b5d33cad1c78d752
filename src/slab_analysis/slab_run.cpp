/*
 * Holds one slab run: the host wrapped so that its last message is kept, the problem state, and
 * the report and graph writers that CreateOutputs makes. RecordStop writes the kept message into
 * the report and the log, then closes the graph file. Numeric helpers turn division by zero,
 * non-finite or oversized values, and out-of-range counts into exceptions.
 */
#include "slab_analysis/slab_run.h"

#include <cmath>
#include <limits>

#include "common/number_format.h"

namespace pave::slab {

SlabRun::SlabRun(const SlabVariant& v, AnalysisHost& h, SlabExtensions e, WorkArray reserved)
    : variant(v),
      noting_(h),
      host(noting_),
      ext(std::move(e)),
      state(std::make_unique<SlabState>(reserved == WorkArray::Now ? v.nstore : 0)),
      s(*state),
      log(h, 22) {}

void SlabRun::ReserveWorkArray() { s.SK.assign(static_cast<std::size_t>(variant.nstore) + 1, 0.0f); }

void SlabRun::CreateOutputs() {
  outputs = std::make_unique<RunOutputs>(reportName, graphName, "slab graph file");
  outputs->Open();
  rep = std::make_unique<LineWriter>(outputs->report());
  gra = std::make_unique<LineWriter>(outputs->graph());
}

void SlabRun::PassGraphLines() {
  if (outputs) outputs->PassGraphLines();
}

void SlabRun::RecordStop() {
  if (!outputs) return;
  const std::string& why = noting_.last_message;
  if (!why.empty()) {
    // A partly written line is ended first, so the message always follows one blank line.
    if (rep->Column() != 1) rep->End();
    rep->End();
    rep->Text(why).End();
    // The window keeps the reason beside the closing text once the message box is gone.
    log.Line(why);
  }
  if (problem > 0)
    outputs->StopGraphProblem(s.TITLE);
  else
    outputs->StopGraphBeforeProblems();
}

std::string SlabRun::CommitOutputs() { return outputs ? outputs->Commit() : std::string(); }

FreeFormatReader& SlabRun::In() {
  if (!in) throw DataError("data file not open");
  return *in;
}

void SlabRun::LimitStop(const std::string& message) {
  host.Message(message);
  throw EndPath{};
}

double Div(double a, double b) {
  if (b == 0.0) throw ArithmeticError("division by zero");
  return Finite(a / b);
}

double Finite(double v, const char* what) {
  if (!std::isfinite(v)) throw ArithmeticError(what);
  return v;
}

float Single(double v) {
  // The negated test also rejects NaN, which fails every comparison, as well as values such as
  // 1e39.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) throw ArithmeticError("overflow");
  return static_cast<float>(v);
}

double SolvedDeflection(const SlabState& s, const std::vector<double>& solution, long i) {
  const float f = s.F(i);
  if (i < 0 || static_cast<std::size_t>(i) >= solution.size()) return f;
  const double x = solution[static_cast<std::size_t>(i)];
  // The double solution is used only where it rounds to the stored float; an index outside the
  // solution, or an F(i) that has since changed, gives F(i).
  return static_cast<float>(x) == f ? x : f;
}

int Count(double v) {
  if (!std::isfinite(v)) throw CountError("a count is not a finite number");
  if (v < -32768.5 || v > 32767.5) throw CountError("a count of" + Str(v) + " lies outside -32768..32767");
  // lround rounds halves away from zero, so 4.5 gives 5 and -2.5 gives -3.
  return static_cast<int>(std::lround(v));
}

// A check node that NEWNO numbers 5 reads F(13), since 3*(5-1)+1 = 13.
float CheckNodeDeflection(const SlabState& s) { return s.F(3L * (s.NEWNO(Count(s.NNCK)) - 1) + 1); }

}  // namespace pave::slab
