#include "shell/numbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace recolino {
namespace {

TEST(NumbersTest, IntegersAreASignAndDigitsOnly) {
    struct Case {
        const char* text;
        bool isInteger;
        int value;  // StrToIntDef with fallback -7
    } const cases[] = {
        {"0", true, 0},           {"+12", true, 12},
        {"-12", true, -12},       {"007", true, 7},
        {"", false, -7},          {"+", false, -7},
        {"-", false, -7},         {" 1", false, -7},
        {"1 ", false, -7},        {"1.0", false, -7},
        {"0x1F", false, -7},      {"1e3", false, -7},
        {"--1", false, -7},       {"2147483647", true, 2147483647},
        {"2147483648", true, -7},  // an integer, but too large for int
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsInteger(c.text), c.isInteger);
        EXPECT_EQ(StrToIntDef(c.text, -7), c.value);
    }
    EXPECT_EQ(StrToIntDef("abc"), 0);
    EXPECT_EQ(StrToInt64Def("2147483648", -1), 2147483648LL);
    EXPECT_EQ(StrToInt64Def("99999999999999999999", -1), -1);
}

TEST(NumbersTest, FloatsAcceptTheGivenSeparatorAndThePoint) {
    struct Case {
        const char* text;
        char separator;
        bool valid;
        double value;
    } const cases[] = {
        {"38097,8854166667", ',', true, 38097.8854166667},
        {"38097.8854166667", ',', true, 38097.8854166667},
        {"38097.5", '.', true, 38097.5},
        {" -1,5 ", ',', true, -1.5},
        {"+2", ',', true, 2},
        {",5", ',', true, 0.5},
        {"5,", ',', true, 5},
        {"1,5E3", ',', true, 1500},
        {"1E-5", ',', true, 0.00001},
        {"1,5", '.', false, 0},  // a comma is not a point's stand-in
        {"1,5,0", ',', false, 0},
        {"1.5,0", ',', false, 0},
        {"", ',', false, 0},
        {",", ',', false, 0},
        {"-", ',', false, 0},
        {"1e", ',', false, 0},
        {"0x10", ',', false, 0},
        {"inf", ',', false, 0},
        {"nan", ',', false, 0},
        {"12abc", ',', false, 0},
        {"1 000", ',', false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " with '" << c.separator << "'");
        double result = -99;
        EXPECT_EQ(TryStrToFloat(c.text, result, c.separator), c.valid);
        EXPECT_DOUBLE_EQ(result, c.valid ? c.value : -99);  // untouched on failure
        EXPECT_DOUBLE_EQ(StrToFloatDef(c.text, -99, c.separator), c.valid ? c.value : -99);
    }
}

TEST(NumbersTest, LongNumbersAreReadWhole) {
    const std::string zeros(40, '0');
    struct Case {
        std::string text;
        char separator;
        bool valid;
        double value;
    } const cases[] = {
        {"0," + zeros + "1", ',', true, 1e-41},
        {"+12345678901234567890123456789012345,25 ", ',', true,
         12345678901234567890123456789012345.25},
        {"-0." + zeros + "25", ',', true, -2.5e-41},
        {"0," + zeros + "1x", ',', false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double result = -99;
        EXPECT_EQ(TryStrToFloat(c.text, result, c.separator), c.valid);
        EXPECT_EQ(result, c.valid ? c.value : -99);
    }
}

TEST(NumbersTest, FloatToStrWritesUpToFifteenSignificantDigits) {
    struct Case {
        double value;
        char separator;
        const char* text;
    } const cases[] = {
        {38097.8854166667, ',', "38097,8854166667"},
        {38097.8854166667, '.', "38097.8854166667"},
        {38097 + 21.25 / 24, ',', "38097,8854166667"},
        {3.0, ',', "3"},
        {-0.5, ',', "-0,5"},
        {0.0, ',', "0"},
        {-0.0, ',', "0"},
        {0.1, ',', "0,1"},
        {2958465.99998843, ',', "2958465,99998843"},
        {123456789012345.0, '.', "123456789012345"},
        {1e15, '.', "1E15"},
        {1.5e-5, ',', "1,5E-5"},
        {0.0001, '.', "0.0001"},
        // The longest texts, and the values that are no numbers.
        {-1.23456789012345e-300, ',', "-1,23456789012345E-300"},
        {-0.000123456789012345, '.', "-0.000123456789012345"},
        {std::numeric_limits<double>::quiet_NaN(), ',', "NAN"},
        {-std::numeric_limits<double>::infinity(), ',', "-INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStr(c.value, c.separator), c.text);
    }
}

TEST(NumbersTest, FloatToStrRoundsTheExactBinaryValueLikePrintf) {
    // Day numbers take a shortcut; it must round as printf's %.15g does, ties included
    // (46388 + 1/2048 ends in a 5 exactly at the sixteenth digit).
    std::mt19937_64 random(46388);
    std::vector<double> values = {46388 + 1.0 / 2048, 1 + 1.0 / 2048,    99999.99999999999,
                                  9.9999999999999995, 999999999999999.4, 1.0,
                                  1e15 - 1,           0.9999999999999999};
    for (int i = 0; i < 20000; ++i) {
        values.push_back(std::uniform_real_distribution<double>(1, 1e15)(random));
        values.push_back(40000 + std::uniform_int_distribution<int>(0, 1 << 22)(random) / 86400.0);
        values.push_back(1 + std::uniform_int_distribution<int>(0, 1 << 20)(random) / 4096.0);
    }
    for (const double value : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.15g", value);
        ASSERT_EQ(FloatToStr(value, '.'), expected) << std::hexfloat << value;
    }
}

TEST(NumbersTest, WrittenDayNumbersReadBackWithinTheWrittenPrecision) {
    for (const double moment : {38097.8854166667, 45000.000011574, 0.25, 2958465.5}) {
        for (const char separator : {',', '.'}) {
            SCOPED_TRACE(testing::Message() << moment << " '" << separator << "'");
            double read = 0;
            ASSERT_TRUE(TryStrToFloat(FloatToStr(moment, separator), read, separator));
            EXPECT_NEAR(read, moment, 1e-9);
        }
    }
}

TEST(NumbersTest, RoundingGoesHalfAwayFromZero) {
    struct Case {
        double value;
        long long rounded;
    } const cases[] = {
        {0.5, 1},
        {1.5, 2},
        {2.5, 3},
        {-0.5, -1},
        {-2.5, -3},
        {0.4999999995, 1},
        {0.49, 0},
        {-0.49, 0},
        {2.0, 2},
        {1e30, std::numeric_limits<long long>::max()},
        {-1e30, std::numeric_limits<long long>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfAway(c.value), c.rounded);
    }
}

TEST(NumbersTest, RoundToStepPicksItsFactorFromN) {
    struct Case {
        double value;
        int n;
        double rounded;
    } const cases[] = {
        {1.005, 2, 1.01},      // 100.5 rounds up despite its binary error
        {-1.2345, 3, -1.235},  // 10^3
        {2.44, 1, 2.4},        {2.45, 1, 2.5}, {7.3, 0, 7},  // 10^0
        {0.123, 30, 4.0 / 30},  // a multiple of 10 above 20: the factor is n itself
        {0.5, 25, 0.5},         // 25 is no multiple of 10: 10^25
        {1234.5, -2, 1200},     // 10^-2 rounds to hundreds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " n=" << c.n);
        EXPECT_NEAR(RoundToStep(c.value, c.n), c.rounded, 1e-12);
    }
}

TEST(NumbersTest, FloatEqualComparesToNDecimals) {
    EXPECT_TRUE(FloatEqual(1.0, 1.0009, 3));
    EXPECT_FALSE(FloatEqual(1.0, 1.0011, 3));
    EXPECT_TRUE(FloatEqual(-5.5, -5.5, 10));
    EXPECT_FALSE(FloatEqual(0, 0.1, 1));
}

}  // namespace
}  // namespace recolino
