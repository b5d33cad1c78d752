// The text of a band between two lines (a layer of the layer graph's profile, a slab or foundation
// layer of the slab graph's): just under the band's top where the band has room, else closed up in
// its middle, so that its last line reads with its block and not with the line under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "graphs/clear_labels.h"
#include "graphs/graph_frame.h"
#include "graphs/layer_graph_page.h"
#include "platform/recording_surface.h"

namespace pave::graphs {
namespace {

// Lines 180 twips high, inked from 30 to 165 below their tops; a line of digits only (no
// descenders) down to 140.
constexpr float kLine = 180;
constexpr TextInk kFull{30, 165}, kDigits{30, 140};

struct BandCase {
  const char* name;
  float top, bottom;
  std::vector<TextInk> inks;
  std::vector<float> tops;   // by hand
};
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class BandText : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandText, StandsUnderTheTopOrClosedUpInTheMiddle) {
  const BandCase& c = GetParam();
  const std::vector<float> tops = BandTextLines(c.top, c.bottom, c.inks, kLine);
  ASSERT_EQ(tops.size(), c.tops.size());
  for (std::size_t i = 0; i < tops.size(); ++i) EXPECT_NEAR(tops[i], c.tops[i], 0.01) << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Bands, BandText,
    ::testing::Values(
        BandCase{"RoomyBandOneLine", 1000, 2000, {kFull}, {1040}},
        BandCase{"RoomyBandThreeLines", 1000, 2000, {kFull, kDigits, kFull}, {1040, 1220, 1400}},
        // 40 under the top, the ink would stand 70 under the top and 95 over the bottom: kept.
        BandCase{"LowBandOneLine", 1000, 1300, {kFull}, {1040}},
        // 25 under the top, 55 and 40: centred by the ink instead, 47.5 each.
        BandCase{"LowerBandOneLine", 1000, 1230, {kFull}, {1017.5}},
        // Inked 30..165, 210..320 and 365..500 when closed up (45 between), 470 in all, 65 clear of
        // the band's lines on both sides.
        BandCase{"TightBandThreeLines", 1000, 1600, {kFull, kDigits, kFull}, {1035, 1215, 1370}},
        // Under digits without descenders the next line comes closer than a line height.
        BandCase{"TightBandDigitsThenALine", 1000, 1400, {kDigits, kFull}, {1025, 1180}},
        BandCase{"NoLines", 1000, 1600, {}, {}}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

// The layer graph's profile: a viscoelastic layer's three lines (its values, two lines of creep
// compliances, six on the first with MATL 3 and seven with MATL 4, the unit behind the last) in a
// layer hardly higher than they are stand in its middle, the last as far from the interface under it
// as the first from the layer's top, and closer to each other (a line height apart, or the least gap)
// than to either.
struct LayerCase {
  const char* name;
  std::int16_t matl;
  float th;   // of the viscoelastic first layer, in.
  std::size_t first_values;
  const char* ending;   // of the last line
};
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class ViscoelasticLayer : public ::testing::TestWithParam<LayerCase> {};

TEST_P(ViscoelasticLayer, ItsLinesStandInTheMiddleOfALowLayer) {
  const LayerCase& c = GetParam();
  LayerGraphProblem p;
  p.title = "Viscoelastic";
  p.matl = c.matl, p.npy = 1, p.nlg = 1, p.nl = 3, p.nunit = 0;
  p.th[1] = c.th, p.th[2] = 8;
  for (int l = 1; l <= 3; ++l) p.pr[l] = 0.4f, p.e[l][1] = 30000, p.gam[l] = 140;
  p.nvl = 1, p.lnv[1] = 1, p.ntyme = 11;
  p.beta[1] = 0.113f, p.tempref[1] = 70, p.temp[1][1] = 60;
  for (int t = 1; t <= 11; ++t) p.creep[1][t] = Value(1e-6 * t);
  p.load[1] = 0, p.cr[1] = 6, p.cp[1] = 80;
  RecordingSurface surface(kGraphPageWidth + kPageOffset, kGraphPageHeight + kPageOffset);
  PlotKit kit(surface);
  kit.QScreen(kGraphPageWidth, kGraphPageHeight);
  DrawLayerGraphPage(kit, p, 1, 1, 1);

  // The profile's horizontal lines from its left edge, top down: the surface, the interfaces, the
  // lower edge.
  std::vector<double> rules;
  const std::vector<DrawnFigure> lines = surface.Since(RecordingSurface::Kind::Line);
  double left = 1e9;
  for (const DrawnFigure& f : lines) left = std::min(left, f.y1 == f.y2 && f.x2 - f.x1 > 3000 ? f.x1 : left);
  for (const DrawnFigure& f : lines)
    if (f.y1 == f.y2 && f.x1 == left) rules.push_back(f.y1);
  std::sort(rules.begin(), rules.end());
  ASSERT_GE(rules.size(), 3u);
  const double top = rules[0], interface = rules[1];
  // The first layer's lines: the 8-point texts between its top and the interface, by their rows.
  std::map<double, std::string> rows;
  for (const DrawnFigure& f : surface.Since(RecordingSurface::Kind::Text))
    if (f.font.size == 8 && f.y1 > top && f.y1 < interface) rows[f.y1] += f.text;
  ASSERT_EQ(rows.size(), 3u);
  std::vector<double> at;
  std::vector<std::string> text;
  for (const auto& [y, t] : rows) at.push_back(y), text.push_back(t);
  auto values = [](const std::string& line) {
    std::size_t n = 0;
    for (std::size_t i = line.find("E-"); i != std::string::npos; i = line.find("E-", i + 1)) ++n;
    return n;
  };
  EXPECT_EQ(values(text[1]), c.first_values) << text[1];
  EXPECT_EQ(values(text[2]), 11 - c.first_values) << text[2];
  EXPECT_TRUE(text[2].ends_with(c.ending)) << text[2];
  // The recording surface inks an 8-point line from 32 to 176 twips below its top.
  const double above = at[0] + 32 - top, below = interface - (at[2] + 176);
  EXPECT_NEAR(above, below, 0.5);
  for (std::size_t i = 1; i < at.size(); ++i) {
    const double between = at[i] + 32 - (at[i - 1] + 176);
    EXPECT_LE(between, kBandLineGap + 0.5) << "lines " << i << " and " << i + 1;
    EXPECT_LT(between, below) << "lines " << i << " and " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Layers, ViscoelasticLayer,
                         ::testing::Values(LayerCase{"Matl3SixInches", 3, 6, 6, "-05 per psi"},
                                           LayerCase{"Matl4SixInches", 4, 6, 7, "05 per psi  GAM =140. pcf"},
                                           LayerCase{"Matl4FiveAndAHalfInches", 4, 5.5f, 7, "per psi  GAM =140. pcf"}),
                         [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::graphs
