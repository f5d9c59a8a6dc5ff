// How well the sights of a fix agree: residuals, the error ellipse, the agreement of the lines, the
// sight named as wrong, and the plotting sheet drawn from them.
//
// The expected values are worked by hand on the plotting sheet (x east, y north, miles), from the
// closed form of two lines' ellipse, or, where marked, by a separate small computation: the
// least-squares point by Cramer's rule, each leverage from the inverse normal matrix.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "astro/angles.h"
#include "common/core/format.h"
#include "keelwright/celestial/fix_computation.h"
#include "keelwright/celestial/fix_judgement.h"
#include "keelwright/celestial/fix_plot.h"
#include "support/fix_sights.h"

namespace {

using keelwright::AstroFixState;
using keelwright::FixJudgement;
using keelwright::FixOutcome;
using keelwright::SightTicks;

using Sight = kwtest::FixSight;
using kwtest::WithSights;

SightTicks All() { return kwtest::AllTicked(); }

// The fix as the fix screen computes it, judged with sights good to `sigma` minutes.
FixJudgement Judged(AstroFixState& state, const SightTicks& ticks = All(), double sigma = 1) {
    const keelwright::FixResult result = keelwright::ComputeFix(state, ticks);
    return keelwright::JudgeFix(state, ticks, result.outcome, sigma);
}

const double kRoot2 = std::sqrt(2.0);

// Three lines 120 degrees apart through the DR position, the first shifted 10' toward its body.
// N = sum n n^T = 1.5 I and sum p n = (0, 10), so the fix is 10 / 1.5 = 6.667 miles north; each
// residual is 10/3 (the first 10 - 6.667, the others 0 + 6.667 / 2). T = 3 (10/3)^2 = 33.3 against
// 6.63: the lines disagree. Each h = n^T N^-1 n = 2/3, so each w = (10/3) / sqrt(1/3) = 5.774 and
// each line lies (10/3) / (1/3) = 10 miles from the fix of the other two: three lines cannot say
// which is wrong. The ellipse: sigma^2 N^-1 = I / 1.5, a circle of sqrt(5.991 / 1.5) = 1.998499.
TEST(FixJudgement, ThreeLinesOneShiftedDisagreeAndNameNoSight) {
    AstroFixState state = WithSights(40, -60, {{10, 0, "Sun"}, {0, 120, "Moon"}, {0, 240, "Venus"}});
    FixJudgement j = Judged(state);
    ASSERT_TRUE(j.hasFix);
    EXPECT_NEAR(j.fixEast, 0, 1e-12);
    EXPECT_NEAR(j.fixNorth, 20.0 / 3, 1e-12);
    for (const keelwright::SightLine& line : j.lines) {
        EXPECT_NEAR(line.residual, 10.0 / 3, 1e-12) << line.sight;
        EXPECT_NEAR(line.leverage, 2.0 / 3, 1e-12) << line.sight;
        ASSERT_TRUE(line.w.has_value());
        EXPECT_NEAR(*line.w, 10 / std::sqrt(3.0), 1e-9) << line.sight;
        EXPECT_NEAR(*line.othersDistance, 10, 1e-9) << line.sight;
    }
    EXPECT_NEAR(*j.rms, 10.0 / 3, 1e-12);
    ASSERT_TRUE(j.agreement.has_value());
    EXPECT_NEAR(j.agreement->statistic, 100.0 / 3, 1e-9);
    EXPECT_NEAR(j.agreement->limit, 6.635, 0.001);
    EXPECT_TRUE(j.agreement->disagree);
    EXPECT_NEAR(j.ellipse->semiMajor, 1.998499, 1e-6);
    EXPECT_NEAR(j.ellipse->semiMinor, 1.998499, 1e-6);
    EXPECT_TRUE(j.named.empty());
    EXPECT_EQ(j.warning,
              "The lines disagree by more than sights of 1.0' allow (chi-square 33.3 against a limit of 6.63). "
              "Three lines cannot show which sight is wrong: take another sight.");
    EXPECT_EQ(keelwright::JudgementLines(j),
              (std::vector<std::string>{"RMS residual 3.3 miles", "95%: 2.0 x 2.0 miles, major axis 000"}));

    // Sights of 3' allow it: T = 33.3 / 9 = 3.7. The ellipse grows with sigma: 3 x 1.998499.
    j = Judged(state, All(), 3);
    EXPECT_NEAR(j.agreement->statistic, 100.0 / 27, 1e-9);
    EXPECT_FALSE(j.agreement->disagree);
    EXPECT_EQ(j.warning, "");
    EXPECT_NEAR(j.ellipse->semiMajor, 5.995498, 1e-6);
    // Of 2' not: T = 8.3; the text gives the accuracy it was judged with.
    j = Judged(state, All(), 2);
    EXPECT_EQ(j.warning.substr(0, 63), "The lines disagree by more than sights of 2.0' allow (chi-squar");
    EXPECT_EQ(Judged(state, All(), 0.25).warning.substr(0, 54), "The lines disagree by more than sights of 0.25' allow ");
}

// Four lines at 000, 090, 225 and 315 through the DR position, the first shifted 10'. N = 2 I, so
// the fix is 5 miles north; residuals 5, 0, +5/sqrt 2, -5/sqrt 2; T = 25 + 12.5 + 12.5 = 50 against
// 9.21. Every h = 1/2: w = 5 / sqrt(1/2) = 7.071 for the first, 5 for the last two, 0 for the
// second; the first lies 5 / (1/2) = 10 miles from the fix of the others (which is the DR
// position), the only one above 3.29 by more than 10% of the next: it alone is named.
TEST(FixJudgement, FourSightsOneShiftedNameThatSight) {
    AstroFixState state =
        WithSights(41, -70, {{10, 0, "Vega"}, {0, 90, "Arcturus"}, {0, 225, "Kochab"}, {0, 315, "Deneb"}});
    FixJudgement j = Judged(state);
    EXPECT_NEAR(j.fixEast, 0, 1e-12);
    EXPECT_NEAR(j.fixNorth, 5, 1e-12);
    const double residuals[] = {5, 0, 5 / kRoot2, -5 / kRoot2};
    const double ws[] = {5 * kRoot2, 0, 5, 5};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(j.lines[i].residual, residuals[i], 1e-12) << i;
        EXPECT_NEAR(j.lines[i].leverage, 0.5, 1e-12) << i;
        EXPECT_NEAR(*j.lines[i].w, ws[i], 1e-9) << i;
    }
    EXPECT_NEAR(j.agreement->statistic, 50, 1e-9);
    EXPECT_NEAR(j.agreement->limit, 9.210, 0.001);
    EXPECT_NEAR(*j.lines[0].othersDistance, 10, 1e-9);
    EXPECT_EQ(j.named, std::vector<int>{1});
    EXPECT_EQ(j.warning,
              "The lines disagree by more than sights of 1.0' allow (chi-square 50.0 against a limit of 9.21). "
              "Sight 1 (Vega) lies 10.0 miles from the fix of the others: check its time and sextant angle.");
    // The same, the blunder toward the other side, and without a stored name: by its number.
    AstroFixState unnamed = WithSights(41, -70, {{-10, 0}, {0, 90}, {0, 225}, {0, 315}});
    EXPECT_EQ(Judged(unnamed).warning,
              "The lines disagree by more than sights of 1.0' allow (chi-square 50.0 against a limit of 9.21). "
              "Sight 1 lies 10.0 miles from the fix of the others: check its time and sextant angle.");

    // Left out, the blunder no longer moves the fix: the three lines meet at the DR position and
    // agree, and the line left out lies its 10 miles from that fix. Its w is measured against the
    // fix of the others' own uncertainty along it: N = diag(2, 1), h = 1, w = 10 / sqrt(2).
    SightTicks ticks = All();
    ticks[1] = false;
    j = Judged(state, ticks);
    EXPECT_EQ(j.used, 3);
    EXPECT_NEAR(j.fixNorth, 0, 1e-12);
    EXPECT_NEAR(j.lines[0].residual, 10, 1e-12);
    EXPECT_NEAR(*j.lines[0].w, 10 / kRoot2, 1e-9);
    EXPECT_NEAR(*j.lines[0].othersDistance, 10, 1e-9);
    EXPECT_NEAR(j.agreement->statistic, 0, 1e-12);
    EXPECT_EQ(j.warning, "");
    // ComputeFix put the working intercept of the sight left out at 0; the line keeps its own.
    EXPECT_NEAR(j.lines[0].intercept, 10, 1e-12);

    // A slip of 3': T = 4.5, within 9.21: nothing is said.
    AstroFixState small = WithSights(41, -70, {{3, 0}, {0, 90}, {0, 225}, {0, 315}});
    EXPECT_EQ(Judged(small).warning, "");
}

// Two sights whose lines cross at the angle c: N has the eigenvalues 1 + cos c and 1 - cos c, so
// the 95% ellipse has the semi-axes sqrt(5.991) sigma / (sqrt 2 sin(c/2)) along the bisector of
// the acute angle between the lines and sqrt(5.991) sigma / (sqrt 2 cos(c/2)) across it.
TEST(FixJudgement, TwoSightsHaveTheEllipseOfTheAccuracyAndTheCut) {
    const struct {
        double a, b, cut, bisector;
        const char* warning;
    } cases[] = {
        {0, 60, 60, 120, ""},
        {0, 90, 90, 0, ""},
        {20, 250, 50, 135, ""},
        {45, 75, 30, 150, ""},
        {10, 30, 20, 110, "Sights 1 (Sun) and 2 (Moon) cross at only 20.0 degrees: the fix is weak along their lines; add a sight of another azimuth."},
        {350, 15, 25, 92.5, "Sights 1 (Sun) and 2 (Moon) cross at only 25.0 degrees: the fix is weak along their lines; add a sight of another azimuth."},
        {100, 290, 10, 15, "Sights 1 (Sun) and 2 (Moon) cross at only 10.0 degrees: the fix is weak along their lines; add a sight of another azimuth."},
    };
    for (const double sigma : {1.0, 0.5}) {
        for (const auto& c : cases) {
            AstroFixState state = WithSights(0, 0, {{4, c.a, "Sun"}, {-2, c.b, "Moon"}});
            const FixJudgement j = Judged(state, All(), sigma);
            SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + " sigma " + std::to_string(sigma));
            ASSERT_TRUE(j.hasFix);
            EXPECT_NEAR(*j.angleOfCut, c.cut, 1e-9);
            const double half = c.cut / 2 * astro::kPi / 180;
            ASSERT_TRUE(j.ellipse.has_value());
            EXPECT_NEAR(j.ellipse->semiMajor, std::sqrt(5.991) * sigma / (kRoot2 * std::sin(half)), 1e-9);
            EXPECT_NEAR(j.ellipse->semiMinor, std::sqrt(5.991) * sigma / (kRoot2 * std::cos(half)), 1e-9);
            if (c.cut < 90) {
                EXPECT_NEAR(j.ellipse->majorBearing, c.bisector, 1e-9);
            }
            EXPECT_NEAR(j.lines[0].residual, 0, 1e-9);  // two lines meet exactly
            EXPECT_FALSE(j.lines[0].w.has_value());     // and cannot judge each other
            EXPECT_FALSE(j.agreement.has_value());
            EXPECT_EQ(j.warning, c.warning);
        }
    }
    AstroFixState state = WithSights(0, 0, {{4, 0}, {-2, 60}});
    EXPECT_EQ(keelwright::JudgementLines(Judged(state)),
              (std::vector<std::string>{"95%: 3.5 x 2.0 miles, major axis 120", "Angle of cut 60.0 degrees"}));
    // A cut a hair under 30 never reads as 30.
    state = WithSights(0, 0, {{4, 0}, {-2, 29.999}});
    EXPECT_EQ(Judged(state).warning,
              "Sights 1 and 2 cross at only 29.9 degrees: the fix is weak along their lines; add a sight of another azimuth.");
}

// Four lines through a point 2 miles east and 1 south of the DR position, at 060, 185, 210 and 240,
// the third 8 miles off. The lines of 060 and 240 are one line, so the others are 185 and 210 and
// that line: a slip of the one or the other moves the fix alike. Separate computation: residuals
// 1.370619, -3.243161, 5.313284, -1.370619, leverages 0.455804, 0.752552, 0.335840, 0.455804, w of
// the second and third both 6.519683, their distances from the fix of the others 13.106 and 8.000.
TEST(FixJudgement, TwoSightsTheLinesCannotTellApartAreNamedBoth) {
    const auto p = [](double zn, double error) { return 2 * astro::SinD(zn) - astro::CosD(zn) + error; };
    AstroFixState state = WithSights(
        41, -70, {{p(60, 0), 60, "Vega"}, {p(185, 0), 185, "Arcturus"}, {p(210, 8), 210, "Kochab"}, {p(240, 0), 240, "Deneb"}});
    const FixJudgement j = Judged(state);
    const double leverages[] = {0.455804249, 0.752551973, 0.335839528, 0.455804249};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(j.lines[i].leverage, leverages[i], 1e-8) << i;
    EXPECT_NEAR(*j.lines[1].w, 6.519683292, 1e-8);
    EXPECT_NEAR(*j.lines[2].w, 6.519683292, 1e-8);
    EXPECT_NEAR(*j.lines[0].w, 1.857972078, 1e-8);
    EXPECT_NEAR(j.agreement->statistic, 42.50627023, 1e-7);
    EXPECT_EQ(j.named, (std::vector<int>{2, 3}));
    EXPECT_EQ(j.warning,
              "The lines disagree by more than sights of 1.0' allow (chi-square 42.5 against a limit of 9.21). "
              "Sight 2 (Arcturus) lies 13.1 miles and Sight 3 (Kochab) 8.0 miles from the fix of the others: the "
              "lines cannot tell which is wrong; check the time and sextant angle of both.");
    // The ellipse is sigma's, not the residuals': 3.178 x 1.326 miles along 130.04.
    EXPECT_NEAR(j.ellipse->semiMajor, 3.178238507, 1e-8);
    EXPECT_NEAR(j.ellipse->semiMinor, 1.326080319, 1e-8);
    EXPECT_NEAR(j.ellipse->majorBearing, 130.0393244, 1e-6);
}

TEST(FixJudgement, WithoutAFixThereIsNothingToJudge) {
    AstroFixState state = WithSights(40, -60, {{6, 0}, {-3, 90}, {10, 45}});
    // No sight ticked: the fix is the DR position, every line lies its intercept from it.
    FixJudgement j = Judged(state, SightTicks{});
    EXPECT_TRUE(j.hasFix);
    EXPECT_EQ(j.used, 0);
    EXPECT_NEAR(j.lines[2].residual, 10, 1e-12);
    EXPECT_FALSE(j.rms.has_value());
    EXPECT_FALSE(j.ellipse.has_value());
    EXPECT_FALSE(j.lines[2].w.has_value());
    EXPECT_EQ(j.warning, "");
    EXPECT_TRUE(keelwright::JudgementLines(j).empty());
    // One line, or parallel lines: lines only.
    j = Judged(state, {false, true, false, false, false, false});
    EXPECT_FALSE(j.hasFix);
    EXPECT_EQ(j.lines.size(), 3u);
    EXPECT_FALSE(j.ellipse.has_value());
    EXPECT_EQ(j.warning, "");
    AstroFixState parallel = WithSights(40, -60, {{6, 45}, {-3, 225}});
    j = Judged(parallel);
    EXPECT_FALSE(j.hasFix);
    EXPECT_FALSE(j.ellipse.has_value());
    EXPECT_EQ(j.warning, "");
    // Before any fix is computed: the lines, not judged.
    j = keelwright::SightLinesOf(state, All());
    EXPECT_FALSE(j.computed);
    EXPECT_FALSE(j.hasFix);
    EXPECT_NEAR(j.lines[0].footNorth(), 6, 1e-12);
    EXPECT_NEAR(j.lines[1].footEast(), -3, 1e-12);
    // A sight accuracy beyond what the judgement takes is brought to its ends, never to a number
    // that overflows.
    AstroFixState three = WithSights(40, -60, {{10, 0}, {0, 120}, {0, 240}});
    EXPECT_EQ(Judged(three, All(), 0).sightAccuracy, keelwright::kLeastSightAccuracy);
    EXPECT_EQ(Judged(three, All(), 1e300).sightAccuracy, keelwright::kLargestSightAccuracy);
    EXPECT_EQ(Judged(three, All(), std::nan("")).sightAccuracy, keelwright::kDefaultSightAccuracy);
}

// ---------------------------------------------------------------------------------------------
// The plotting sheet

template <typename T>
std::vector<T> Primitives(const keelwright::FixPlot& plot) {
    std::vector<T> out;
    for (const auto& p : plot.drawing) {
        if (const T* t = std::get_if<T>(&p)) out.push_back(*t);
    }
    return out;
}

TEST(FixPlot, GridStepsAndLabels) {
    EXPECT_EQ(keelwright::GridStep(10, 1), 2);     // a 10-mile sheet: every 2'
    EXPECT_EQ(keelwright::GridStep(8, 1), 1);
    EXPECT_EQ(keelwright::GridStep(40, 1), 5);
    EXPECT_EQ(keelwright::GridStep(40, 0.5), 10);  // a minute of longitude half a mile at 60 degrees
    EXPECT_EQ(keelwright::GridStep(3000, 1), 600);
    EXPECT_EQ(keelwright::GridStep(1e30, 1), 0);
    EXPECT_EQ(keelwright::GridStep(10, 0), 0);
    EXPECT_EQ(keelwright::GridLatitudeText(38.5), "38\xC2\xB0" "30'N");
    EXPECT_EQ(keelwright::GridLatitudeText(-0.25), "0\xC2\xB0" "15'S");
    EXPECT_EQ(keelwright::GridLatitudeText(0), "0\xC2\xB0" "00'");
    EXPECT_EQ(keelwright::GridLongitudeText(-28.25), "028\xC2\xB0" "15'W");
    EXPECT_EQ(keelwright::GridLongitudeText(181), "179\xC2\xB0" "00'W");
    EXPECT_EQ(keelwright::GridLongitudeText(-180), "180\xC2\xB0" "00'");
}

TEST(FixPlot, SheetShowsTheLinesTheFixAndTheEllipse) {
    const auto p = [](double zn, double error) { return 2 * astro::SinD(zn) - astro::CosD(zn) + error; };
    AstroFixState state = WithSights(
        41, -70, {{p(60, 0), 60, "Vega"}, {p(185, 0), 185, "Arcturus"}, {p(210, 8), 210, "Kochab"}, {p(240, 0), 240, "Deneb"}});
    SightTicks ticks = All();
    ticks[4] = false;
    const FixJudgement j = Judged(state, ticks);
    const keelwright::FixPlot plot = keelwright::FixPlotOf(state, j);

    // A square about the DR position holding the fix with its ellipse.
    EXPECT_EQ(plot.west, -plot.east);
    EXPECT_EQ(plot.south, -plot.north);
    ASSERT_TRUE(j.ellipse.has_value());
    EXPECT_GE(plot.east, std::fabs(j.fixEast) + j.ellipse->semiMajor);
    EXPECT_GE(plot.north, std::fabs(j.fixNorth) + j.ellipse->semiMajor);

    // Each line of position crosses the sheet where n . x = p, labelled, dashed when left out.
    const auto segments = Primitives<keelwright::PlotSegment>(plot);
    const auto texts = Primitives<keelwright::PlotText>(plot);
    for (const keelwright::SightLine& line : j.lines) {
        bool found = false;
        for (const auto& s : segments) {
            if (s.colour != keelwright::SightColour(line.sight) || s.penWidth != 2) continue;
            const double d1 = line.east * s.x1 + line.north * s.y1 - line.intercept;
            const double d2 = line.east * s.x2 + line.north * s.y2 - line.intercept;
            if (std::fabs(d1) > 1e-9 || std::fabs(d2) > 1e-9) continue;
            found = true;
            EXPECT_EQ(s.dashed, !line.used) << line.sight;
            // From edge to edge of the sheet.
            EXPECT_TRUE(std::fabs(std::fabs(s.x1) - plot.east) < 1e-9 || std::fabs(std::fabs(s.y1) - plot.north) < 1e-9);
        }
        EXPECT_TRUE(found) << "line of sight " << line.sight;
        const std::string label = std::to_string(line.sight) + " " + line.body;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == label; })) << label;
    }
    // The azimuth arrow of sight 1 points toward its body, along 060.
    bool arrow = false;
    for (const auto& s : segments) {
        if (s.x1 == 0 && s.y1 == 0 && s.penWidth == 2 && s.colour == keelwright::SightColour(1)) {
            arrow = std::fabs(std::atan2(s.x2, s.y2) * 180 / astro::kPi - 60) < 1e-9;
        }
    }
    EXPECT_TRUE(arrow);

    const auto ellipses = Primitives<keelwright::PlotEllipse>(plot);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].x, j.fixEast);
    EXPECT_EQ(ellipses[0].semiMajor, j.ellipse->semiMajor);
    EXPECT_EQ(ellipses[0].majorBearing, j.ellipse->majorBearing);
    const auto marks = Primitives<keelwright::PlotMark>(plot);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].kind, keelwright::PlotMark::Kind::Dr);
    EXPECT_EQ(marks[1].kind, keelwright::PlotMark::Kind::Fix);
    EXPECT_EQ(marks[1].y, j.fixNorth);

    // The grid's latitudes stand a whole number of steps from the DR latitude's minutes.
    for (const auto& t : texts) {
        if (t.text.back() == 'N') {
            const double minutes = (41 * 60 + t.y) / plot.latitudeStep;
            EXPECT_NEAR(minutes, std::round(minutes), 1e-9) << t.text;
        }
    }

    // The legend: each sight with its residual (separate computation: +2.52, -2.98, +4.88 and, left
    // out, -2.52 miles), then the fix as the fix screen shows it (40.935295 N, 69.983308 W).
    ASSERT_GE(plot.legend.size(), 10u);
    EXPECT_EQ(plot.legend[0].text, "1 Vega: residual +2.5 nm");
    EXPECT_EQ(plot.legend[1].text, "2 Arcturus: residual -3.0 nm");
    EXPECT_EQ(plot.legend[2].text, "3 Kochab: residual +4.9 nm");
    EXPECT_EQ(plot.legend[3].text, "4 Deneb: residual -2.5 nm (left out)");
    EXPECT_TRUE(plot.legend[3].dashed);
    EXPECT_FALSE(plot.legend[2].dashed);
    EXPECT_EQ(plot.legend[4].text, "Fix 40 56.1 N  069 59.0 W");
    EXPECT_EQ(plot.legend[5].text, "RMS residual " + kw::FormatPattern(*j.rms, "0.0") + " nm");
    EXPECT_EQ(plot.legend[6].text.substr(0, 12), "95% ellipse ");
    EXPECT_EQ(plot.legend[7].text, "Sight accuracy 1.0'");
    // Then the warning of the three lines, broken into rows, and the DR position.
    ASSERT_FALSE(j.warning.empty());
    std::string warning;
    std::size_t row = 8;
    for (; row < plot.legend.size() && plot.legend[row].text.rfind("DR ", 0) != 0; ++row) {
        EXPECT_LE(plot.legend[row].text.size(), keelwright::kLegendWarningWidth);
        warning += (warning.empty() ? "" : " ") + plot.legend[row].text;
    }
    EXPECT_EQ(warning, j.warning);
    ASSERT_LT(row, plot.legend.size());
    EXPECT_EQ(plot.legend[row].text, "DR 41 00.0 N  070 00.0 W");
}

TEST(FixPlot, WrapTextBreaksAtBlanks) {
    using keelwright::WrapText;
    EXPECT_EQ(WrapText("one two three four", 9), (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_EQ(WrapText("one two three four", 13), (std::vector<std::string>{"one two three", "four"}));
    EXPECT_EQ(WrapText("a verylongword b", 4), (std::vector<std::string>{"a", "verylongword", "b"}));
    EXPECT_EQ(WrapText("  spaced   out  ", 20), (std::vector<std::string>{"spaced out"}));
    EXPECT_TRUE(WrapText("", 10).empty());
}

// Every text of the sheet and its legend stands out from the white paper by at least 4.5:1, the
// WCAG 2 contrast for text: (1.05) / (L + 0.05) with the relative luminance L of the sRGB colour.
// The formula is checked on #767676, the lightest grey that passes on white (4.54:1).
double Contrast(const keelwright::PlotColour& c) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
    return 1.05 / (l + 0.05);
}

TEST(FixPlot, EveryTextStandsOutFromThePaper) {
    EXPECT_NEAR(Contrast({0x76, 0x76, 0x76}), 4.54, 0.01);
    EXPECT_LT(Contrast({190, 190, 190}), 2);  // the grid's lines: light, and no text
    const auto p = [](double zn, double error) { return 2 * astro::SinD(zn) - astro::CosD(zn) + error; };
    AstroFixState state = WithSights(41, -70, {{p(60, 0), 60, "Vega"}, {p(185, 0), 185, "Arcturus"},
                                               {p(210, 8), 210, "Kochab"}, {p(240, 0), 240, "Deneb"}, {p(300, 0), 300, "Altair"}});
    const keelwright::FixPlot plot = keelwright::FixPlotOf(state, Judged(state));
    int texts = 0;
    for (const auto& t : Primitives<keelwright::PlotText>(plot)) {
        ++texts;
        EXPECT_GE(Contrast(t.colour), 4.5) << t.text;
    }
    for (const auto& row : plot.legend) EXPECT_GE(Contrast(row.colour), 4.5) << row.text;
    EXPECT_GT(texts, 15);  // five lines, five arrows, DR, Fix and the grid
}

TEST(FixPlot, FarInterceptsAndAPoleStillDrawASheet) {
    // An intercept of 3000 miles: the sheet grows to hold it and the grid thins out.
    AstroFixState far = WithSights(50, 0, {{3000, 0}, {1, 90}});
    keelwright::FixPlot plot = keelwright::FixPlotOf(far, Judged(far));
    EXPECT_GE(plot.north, 3000);
    EXPECT_GT(plot.latitudeStep, 0);
    EXPECT_LE((plot.north - plot.south) / plot.latitudeStep, 8);
    // At a pole there is no longitude to grid.
    AstroFixState pole = WithSights(90, 0, {{1, 0}, {1, 90}});
    plot = keelwright::FixPlotOf(pole, Judged(pole));
    EXPECT_EQ(plot.longitudeStep, 0);
    EXPECT_FALSE(plot.drawing.empty());
}

}  // namespace
