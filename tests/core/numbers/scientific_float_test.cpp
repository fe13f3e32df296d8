/*
 * Tests numbers held as a mantissa and a power of ten: how they calculate, compare, parse, round
 * and print in a long and a short form, also under a foreign locale. Many results are compared as
 * text, which shows mantissa and exponent together. The last tests step a world's clock to watch
 * an animator count such a number on a label.
 */
#include "core/numbers/extensions.hpp"
#include "core/numbers/scientific_number_animator.hpp"
#include "support/world.hpp"

#include <locale>

using namespace Brisken::FloatingPoint;
using namespace Extensions;
using Number = ScientificFloat;

namespace {

TEST(ScientificFloats, CalculateByValue) {
    const Number huge{1, 40};
    const Number tiny{1, -40};
    // A number is brought to one digit before the point: 250 with power 1 becomes 2.5E+3, and
    // 9.9999999 rounds up and carries to 1E+1. Results beyond the range stop at its ends instead
    // of turning infinite or zero. The remainder of 1E+40 by 7 is exact: 10^6 leaves 1, so 10^40
    // leaves the same as 10^4, which is 4.
    const std::pair<Number, const char*> cases[] = {
        {{0.5, 0}, "5E-1"},
        {{250, 1}, "2.5E+3"},
        {{0, 7}, "0E+0"},
        {{9.9999999, 0}, "1E+1"},
        {Number{5} - 5, "0E+0"},
        {Number{1} - 0.9, "1E-1"},
        {huge + 1, "1E+40"},
        {1 + Number{-1, 40}, "-1E+40"},
        {1 - huge, "-1E+40"},
        {tiny + 0, "1E-40"},
        {0 - tiny, "-1E-40"},
        {Number{-250} * 8, "-2E+3"},
        {Number{6} / 3, "2E+0"},
        {Number{25} % 2, "1E+0"},
        {Number{14} % 7, "0E+0"},
        {Number{-7.5} % 2, "-1.5E+0"},
        {Number{3} % 50, "3E+0"},
        {huge % 7, "4E+0"},
        {Number::MaxValue() * huge, "9.99999E+2147483647"},
        {Number::MaxValue() / Number::MinValue(), "9.99999E+2147483647"},
        {Number::MinValue() * tiny, "9.99999E-2147483648"},
        {Number::MinValue() - Number::MaxValue(), "-9.99999E+2147483647"},
        {ParseScientificFloat("123456789"), "1.23456E+8"},
    };
    // The last case shows that plain digits are cut after the sixth: rounding would give
    // 1.23457E+8.
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(number.ToString(), text);
        EXPECT_TRUE(ParseScientificFloatString(text) == number) << text;
    }
}

TEST(ScientificFloats, CompareByValue) {
    // Sorted, so that the elements' addresses give the expected order of their values. MinValue is
    // the smallest number above zero, not the most negative one.
    const Number rising[] = {-5000, -2, -1, -0.5, 0, Number::MinValue(), 0.5, 1, 2, 5000};
    for (const Number& a : rising) {
        for (const Number& b : rising)
            EXPECT_EQ(a <=> b, &a <=> &b) << a.ToString() << " against " << b.ToString();
    }
}

TEST(ScientificFloats, RefuseWhatIsNoNumber) {
    EXPECT_THROW(Number{1} / 0, std::domain_error);
    EXPECT_THROW(Number{1} % 0, std::domain_error);
    EXPECT_THROW(Scientify(NAN), std::invalid_argument);
    EXPECT_THROW(Number(INFINITY, 0), std::invalid_argument);
    // In the last text the stray letter comes after the six digits that are kept, so the part that
    // is cut off has to be checked too.
    for (const char* text : {"", "1.5", "e3", "1e", "1,5e3", "nane1", "1e99999999999", "1234567x"}) {
        EXPECT_THROW(ParseScientificFloatString(text), std::invalid_argument) << text;
        EXPECT_THROW(ParseScientificFloat(text), std::invalid_argument) << text;
    }
}

TEST(ScientificFloats, ConvertBackAndRoundInPlace) {
    // Values outside the integer's range are clamped to its ends, since a plain cast of such a
    // double would be undefined. A double that is too small for the number becomes infinite.
    EXPECT_EQ(static_cast<std::uint64_t>(Number{14}), 14u);
    EXPECT_EQ(static_cast<std::uint64_t>(Number{-1}), 0u);
    EXPECT_EQ(static_cast<std::uint64_t>(Number::MaxValue()), UINT64_MAX);
    EXPECT_EQ(ToDouble({-1, 400}), -HUGE_VAL);

    Number number = 1987.0;
    int changes = 0;
    number.PropertyChanged.Add(Engine::Owner::Process(), [&] { ++changes; });
    // The places are decimals of the mantissa: 1.987 is cut to 1.98, which then rounds to 2.0.
    // Both calls change the number itself, so the third finds nothing to change and raises no
    // event.
    EXPECT_EQ(ToDouble(FloorToInt(number, 2)), 1980);
    EXPECT_EQ(ToDouble(Round(number, 1)), 2000);
    Round(number, 1);
    EXPECT_EQ(changes, 2);
}

TEST(ScientificFloats, HaveAShortForm) {
    // After k, m, b and t the suffixes run through the letters, one step for every three powers:
    // aa at 15, ba 26 steps on at 15 + 78 = 93, zz at 15 + 3 * 675 = 2040, then aaa. Below a
    // thousand the number is rounded to a whole one, so 999.6 gives 1,000 without a suffix, and
    // -0.2 loses its sign.
    const std::pair<Number, const char*> cases[] = {
        {-0.2, "0"},    {-950, "-950"},   {999.6, "1,000"}, {25000, "25k"},     {-1235, "-1.24k"},  {1.5e6, "1.5m"},
        {1e14, "100t"}, {{1, 15}, "1aa"}, {{1, 93}, "1ba"}, {{1, 2040}, "1zz"}, {{1, 2043}, "1aaa"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Beautify(number, 2), text);
}

TEST(ScientificFloats, RoundTheirShortFormToTheNearestShownDigit) {
    struct Case {
        Number number;
        int decimalPlaces;
        const char* text;
    };
    const Case cases[] = {
        {1234, 2, "1.23k"},
        {1235, 2, "1.24k"},
        {1236, 2, "1.24k"},
        {-1236, 2, "-1.24k"},
        {12'345'678, 3, "12.346m"},
        {4.5678e9, 1, "4.6b"},
        {1.4e3, 0, "1k"},
        {1.5e3, 0, "2k"},
        // Rounded up to a thousand, the digits keep the suffix of their power.
        {999'999, 2, "1000k"},
        {{9.99996, 8}, 2, "1000m"},
    };
    for (const auto& [number, decimalPlaces, text] : cases)
        EXPECT_EQ(Beautify(number, decimalPlaces), text) << number.ToString() << " to " << decimalPlaces << " places";
}

/// Writes numbers the other way round: a decimal comma, and points between thousands.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the size of a group, so this is the number 3 and not the digit.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ScientificFloats, AreWrittenAndReadTheSameUnderAnyLocale) {
    // The new locale takes ownership of the facet. It is global to the process, so the old one is
    // put back at the end for the tests that follow.
    const std::locale before = std::locale::global(std::locale{std::locale::classic(), new CommaNumbers});
    const Number number{1.5, 3};
    EXPECT_EQ(number.ToString(), "1.5E+3");
    EXPECT_EQ(ParseScientificFloatString("1.5E+3"), number);
    EXPECT_EQ(Scientify(0.25f).ToString(), "2.5E-1");
    EXPECT_EQ(Beautify(Number{1234000}, 2), "1.23m");
    EXPECT_EQ(Beautify(Number{1234}, 2), "1.23k");
    EXPECT_EQ(Beautify(Number{999.6}, 2), "1,000");
    EXPECT_EQ(Beautify(Number{-950.4}, 0), "-950");
    std::locale::global(before);
}

class NumberAnimators : public WorldTest {
protected:
    Engine::Action Note(char name) {
        // Owned by the process, so an action that has not run was held back by the animator and
        // not for want of its owner.
        return {Engine::Owner::Process(), [this, name] { completed += name; }};
    }

    Engine::Label& label = Engine::Scene::Create("Coins").Add<Engine::Label>();
    // Optional, so that a test can destroy it while the label lives on.
    std::optional<ScientificNumberAnimator> animator{std::in_place, label, 1000};
    std::string completed;
};

TEST_F(NumberAnimators, CountToTheLatestTargetAndThenRunEveryCompletionOnce) {
    EXPECT_EQ(label.Text(), "1k");
    animator->UpdateValue(3000, 1, Note('a'));
    world.StepFrames(30);
    // Half of the one-second count from 1000 to 3000. A frame is worth about 33, so the margin
    // allows for one frame either way.
    EXPECT_NEAR(ToDouble(animator->GetValue()), 2000, 40);
    // Starts a new second from about 2000. The first completion is kept and waits with the second
    // for the new end.
    animator->UpdateValue(500, 1, Note('b'));
    world.Advance(0.9s);
    EXPECT_EQ(completed, "");
    world.Advance(0.2s);
    EXPECT_EQ(label.Text(), "500");
    // Disposing after the end must not run the completions again.
    animator->Dispose();
    EXPECT_EQ(completed, "ab");
}

TEST_F(NumberAnimators, StopCountingWhenDestroyedAndLeaveNothingOnTheLabel) {
    animator->UpdateValue(3000, 1, Note('a'));
    animator.reset();
    animator.emplace(label, 2000);
    animator.reset();
    // Long enough for the first count to have reached 3000, had it outlived its animator.
    world.Advance(2s);
    EXPECT_EQ(label.Text(), "2k");
    EXPECT_EQ(completed, "");
    EXPECT_THAT(label.Object().GetAll<Engine::Behaviour>(), testing::IsEmpty());
}

} // namespace
