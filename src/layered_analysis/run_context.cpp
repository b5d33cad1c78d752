/*
 * Builds the input stops of the run. Each stop writes its lines to the report, sets NSTOP to 1,
 * and puts the same message in the progress log and the host's message box. StopLine keeps each
 * item twice: once as a report item and once in the message's Str form. The range, rule, fraction
 * and limit stops differ only in the items and the tail they add.
 */
#include "layered_analysis/run_context.h"

#include "common/number_format.h"

namespace pave::layered {

void Progress(RunContext& c, const std::string& text) {
  c.log.text += text;
  c.log.Display();
}

void Stop(RunContext& c, const std::vector<ReportLine>& lines, const std::string& message) {
  c.report.End();
  for (const ReportLine& line : lines) {
    for (const std::string& t : line.texts) c.report.Text(t);
    c.report.End();
  }
  // Stop returns normally; the caller sees the stop through NSTOP or through the true result of
  // the stop helpers.
  c.s.NSTOP = 1;
  // The window keeps the reason beside the closing text once the message box is gone.
  c.log.Line(message);
  c.host.Message(message);
}

StopLine& StopLine::Add(const std::string& report, const std::string& message) {
  report_.texts.push_back(report);
  if (!message_.empty()) message_ += ' ';
  message_ += message;
  return *this;
}

void StopLine::Stop(RunContext& c, const std::string& tail) const {
  // The tail becomes a report line of its own, and it follows a blank in the message.
  layered::Stop(c, {report_, {{tail}}}, message_ + " " + tail);
}

StopLine& StopLine::Is(int line) {
  // The leading blank is dropped when the last report item already ends in one. With a line of 0
  // or less only "IS" is added, without a line mark.
  const bool blank = !report_.texts.empty() && !report_.texts.back().empty() && report_.texts.back().back() == ' ';
  const std::string is = line > 0 ? LineMark(line) + " IS" : "IS";
  return Add((blank ? "" : " ") + is, is);
}

bool RangeStop(RunContext& c, StopLine line, const float& v, const ValueRange& range) {
  const bool si = c.s.NUNIT != 0;
  if (range.Holds(v, si)) return false;
  // line is a copy, so the caller's StopLine is left as it was.
  line.Is(c.in.LineOf(&v)).Num(v);
  if (const std::string unit = UnitName(range, si); !unit.empty()) line.Text(unit);
  line.Stop(c, "WHICH SHOULD BE " + RangeRule(range, si) + ", SO COMPUTATION STOPS.");
  return true;
}

void RuleStop(RunContext& c, StopLine what, const float& v, const ValueRange& unitOf, const std::string& rule) {
  what.Is(c.in.LineOf(&v)).Num(v);
  if (const std::string unit = UnitName(unitOf, c.s.NUNIT != 0); !unit.empty()) what.Text(unit);
  what.Stop(c, "WHICH SHOULD " + rule + ", SO COMPUTATION STOPS.");
}

std::string NotTwice(const std::string& before, const std::string& why) { return "DIFFER FROM " + before + ": " + why; }

bool FractionStop(RunContext& c, StopLine what, const i16& value) {
  const std::optional<double> typed = c.in.FractionOf(value);
  // FractionOf gives a number only when the value was typed with a fraction; the stop shows that
  // typed number, such as 12.5, not the rounded count.
  if (!typed) return false;
  what.Is(c.in.LineOf(&value)).Num(*typed).Stop(c, "WHICH SHOULD BE A WHOLE NUMBER, SO COMPUTATION STOPS.");
  return true;
}

void LimitStop(RunContext& c, const std::string& what, long value, int limit, int line) {
  StopLine().Text(what).Is(line).Num(value).Stop(
      c, "WHICH IS GREATER THAN THE LIMIT OF " + std::to_string(limit) + ", SO COMPUTATION STOPS.");
}

}  // namespace pave::layered
