/*
 * Tests the numeric helpers: half-even rounding, rounding to significant digits (which reports its
 * decimal count back through the digits argument), parsing and formatting that keep a decimal
 * point, flag reading, and checked arithmetic that throws numbered CalculationErrors. The locale
 * tests switch LC_NUMERIC to a decimal-comma locale through UseCommaLocale. That helper compiles
 * such a locale into a temporary folder when none is installed. Each of these tests resets
 * LC_NUMERIC to "C" and clears LOCPATH as its last step, so later tests in the same program see
 * the default locale.
 */
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <cmath>
#include <string>

using namespace torqa;

// Only exact halves go to the even neighbour, and negatives mirror positives (-2.5 gives -2).
// 2.4999 is below the half, so it rounds down as usual.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case { double in, out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {12.5, 12}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {0.5, 0}, {1.5, 2},
    };
    for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

// RoundSignificant takes its digits by reference and overwrites them with the decimal places it
// rounded to. For example, 1234.5 with 2 digits rounds to hundreds, giving 1200 and -2. 125 and
// 135 show that the half-even rule also applies at that place. 999.96 with 3 digits carries up to
// 1000, yet reports 0 decimals.
TEST(RoundSignificant, ExamplesWithDecimalsReported) {
    struct Case { double value; int digits; double result; int decimals; } cases[] = {
        {1234.5, 2, 1200, -2},
        {0.012345, 3, 0.0123, 4},
        {-1234.5, 2, -1200, -2},
        {125, 2, 120, -1},
        {135, 2, 140, -1},
        {2.5, 1, 2, 0},
        {999.96, 3, 1000, 0},
    };
    for (auto c : cases) {
        // d is both the input digit count and the output decimal count, so it must be an lvalue of
        // the int16 type.
        std::int16_t d = static_cast<std::int16_t>(c.digits);
        EXPECT_DOUBLE_EQ(RoundSignificant(c.value, d), c.result) << c.value;
        EXPECT_EQ(d, c.decimals) << c.value;
    }
}

// Zero has no magnitude to measure, so both the value and the digit count come back untouched.
TEST(RoundSignificant, ZeroIsLeftAndDigitsUnchanged) {
    std::int16_t d = 5;
    EXPECT_EQ(RoundSignificant(0.0, d), 0.0);
    EXPECT_EQ(d, 5);
}

TEST(RoundSignificant, ExactPowerOfTenGivesOneMoreDecimalButTheSameValue) {
    // ln(1000)/ln(10) falls just below 3, so the decimals count one more than for 1001.
    std::int16_t d1000 = 5, d1001 = 5;
    EXPECT_DOUBLE_EQ(RoundSignificant(1000.0, d1000), 1000.0);
    EXPECT_DOUBLE_EQ(RoundSignificant(1001.0, d1001), 1001.0);
    EXPECT_EQ(d1000, d1001 + 1);
}

// Log10 divides natural logarithms instead of calling a base-10 function, so an exact power of ten
// lands just below the whole number; this is what gives 1000 its extra decimal above.
TEST(Log10, IsRatioOfNaturalLogarithms) {
    EXPECT_LT(Log10(1000.0), 3.0);  // 2.9999999999999996
    EXPECT_DOUBLE_EQ(Log10(100.0), std::log(100.0) / std::log(10.0));
}

// The number is read from the start after leading spaces, and the rest of the text is ignored.
// Text without a number, or with only a sign, gives 0. "1e" keeps only the 1, and "1,5" stops at
// the comma. "0010" is read as decimal 10.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    struct Case { const char* text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {"  -3.5e2x", -350}, {"+7", 7}, {".5", 0.5},
        {"38780.0", 38780}, {"1e", 1}, {"-", 0}, {"1,5", 1}, {"0010", 10},
    };
    for (auto c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// A private folder for a compiled locale, removed when the test program ends.
struct LocaleFolder {
    std::string path;
    // Runs when the static instance in UseCommaLocale is destroyed at program exit; the error_code
    // overload keeps a failed removal from throwing then.
    ~LocaleFolder() {
        std::error_code ignored;
        // An empty path means no folder was ever made, so there is nothing to remove.
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// Runs a program with its arguments (no shell), its output discarded; true when it ends with 0.
static bool RunQuietly(std::vector<std::string> args) {
    // argv points into the strings of args, which this function owns by value, so the pointers
    // stay valid through the spawn; posix_spawnp needs the trailing null.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 of the child are reopened on /dev/null, so the tool's output never mixes
    // into the test log.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp searches PATH for argv[0], and passing environ gives the child this process's
    // environment; it returns an error number, not -1.
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The actions are already applied to the child when posix_spawnp returns, so they can be
    // destroyed before waiting.
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // A child killed by a signal has no exit status and counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Makes the C library use a decimal-comma locale, compiling one into a private
// folder (once per test program) when the system has none installed. False when neither works.
static bool UseCommaLocale() {
    // Checks the decimal point of whatever LC_NUMERIC locale is now in effect, because setlocale
    // can succeed with a locale that still uses a point.
    auto comma = [] { return std::string(std::localeconv()->decimal_point) == ","; };
    // Installed locales are tried first, under both common spellings of the UTF-8 codeset.
    for (const char* name : {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name) && comma()) return true;
    }
    // The folder is made at most once per program. Once a path is stored, later calls skip
    // localedef and only point LOCPATH at the folder and retry setlocale.
    static LocaleFolder folder;
    if (folder.path.empty()) {
        // mkdtemp replaces the X characters in place, so the template must be a writable array.
        char made[] = "/tmp/torqa-locale-XXXXXX";
        if (!mkdtemp(made)) return false;
        folder.path = made;
        if (!RunQuietly({"localedef", "-i", "pt_BR", "-f", "UTF-8", folder.path + "/pt_BR.UTF-8"})) return false;
    }
    // LOCPATH must be set before setlocale, so the C library looks for pt_BR.UTF-8 in the private
    // folder.
    setenv("LOCPATH", folder.path.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") && comma();
}

// Under the comma locale, "7.5" still reads as 7.5 and "7,5" stops at the comma, so the parser
// must not take its separator from the C library.
TEST(LeadingNumber, IgnoresTheCLibraryLocale) {
    // Files, series and settings always use "."; a decimal-comma locale must not change that.
    // localedef and the locale sources (package locales) make one when none is installed.
    ASSERT_TRUE(UseCommaLocale()) << "no decimal-comma locale can be made: run scripts/install-deps";
    EXPECT_DOUBLE_EQ(LeadingNumber("7.5"), 7.5);
    EXPECT_DOUBLE_EQ(*ParseWholeNumber("-0.25e1"), -2.5);
    EXPECT_DOUBLE_EQ(LeadingNumber("7,5"), 7.0);
    // Restoring "C" and clearing LOCPATH keeps the comma locale from leaking into later tests.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

// snprintf first proves the comma locale is active, then each case shows FormatNumberC writing a
// point anyway. 0.1 + 0.2 at 15 significant digits prints as 0.3. 1e-300 with 314 decimals is
// checked only by its first four characters. Infinity is written as "0".
TEST(FormatNumberC, WritesAPointWhateverTheCLibraryLocale) {
    // Stored and computed number texts always use "."; printf would follow the locale.
    ASSERT_TRUE(UseCommaLocale()) << "no decimal-comma locale can be made: run scripts/install-deps";
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.15g", 7.5);
    EXPECT_STREQ(printed, "7,5") << "the C library's locale is the comma one";
    struct Case { double value; char format; int precision; const char* text; } cases[] = {
        {7.5, 'g', 15, "7.5"},           {0.1 + 0.2, 'g', 15, "0.3"},       {1e-5, 'g', 15, "1e-05"},
        {1e-5, 'G', 15, "1E-05"},        {-2.5e20, 'G', 15, "-2.5E+20"},    {0.1, 'f', 3, "0.100"},
        {1234.56, 'e', 3, "1.235e+03"},   {1e-300, 'f', 314, nullptr},       {std::numeric_limits<double>::infinity(), 'g', 15, "0"},
    };
    for (const auto& c : cases) {
        const std::string text = FormatNumberC(c.value, c.format, c.precision);
        // A null expected text marks a case whose full text is too long to list, so only its
        // prefix is compared.
        if (c.text)
            EXPECT_EQ(text, c.text) << c.value;
        else
            EXPECT_EQ(text.substr(0, 4), "0.00") << c.value;
    }
    EXPECT_EQ(FormatPlainNumber(7.5), "7.5");
    EXPECT_EQ(FormatPlainNumber(-0.25), "-0.25");
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

// Unlike LeadingNumber, the whole text must be a number: surrounding spaces are allowed, but
// trailing letters, an empty text or a lone point are not.
TEST(WholeNumber, OnlyAWholeTextIsANumber) {
    EXPECT_TRUE(IsWholeNumberText(" 12.5 "));
    EXPECT_TRUE(IsWholeNumberText("-1E-3"));
    EXPECT_FALSE(IsWholeNumberText("12abc"));
    EXPECT_FALSE(IsWholeNumberText(""));
    EXPECT_FALSE(IsWholeNumberText("."));
    EXPECT_EQ(*ParseWholeNumber("254E-1"), 25.4);
}

// Any nonzero number is on, including -1 and 2.5. The words True and FALSE match regardless of
// case, and other text or an empty text is off.
TEST(ReadFlag, NumbersAndWords) {
    struct Case { const char* text; bool on; } cases[] = {
        {"-1", true}, {"1", true}, {"0", false}, {"True", true}, {"FALSE", false},
        {"abc", false}, {"", false}, {"2.5", true},
    };
    for (auto c : cases) EXPECT_EQ(ReadFlag(c.text), c.on) << c.text;
}

TEST(CheckedArithmetic, RaisesNumberedErrorsInsteadOfInfOrNaN) {
    // Gives the number of the CalculationError the call throws, or 0 when it throws none, so 0 in
    // an expectation means the call succeeded.
    auto number = [](auto f) {
        try { f(); } catch (const CalculationError& e) { return e.number(); }
        return 0;
    };
    // Division by zero raises 11, and a negative square root and the logarithm of zero both raise
    // 5, instead of returning inf or NaN.
    EXPECT_EQ(number([] { CheckedDivide(1, 0); }), 11);
    EXPECT_EQ(number([] { CheckedSqrt(-1e-9); }), 5);
    EXPECT_EQ(number([] { CheckedLog(0); }), 5);
    // 32767.6 rounds past the int16 maximum and raises 6. -32768.4 rounds to -32768, still in
    // range, so nothing is thrown; 2.5 goes half-even to 2.
    EXPECT_EQ(number([] { CheckedToInt16(32767.6); }), 6);
    EXPECT_EQ(number([] { CheckedToInt16(-32768.4); }), 0);
    EXPECT_EQ(CheckedToInt16(2.5), 2);
    EXPECT_EQ(CheckedSqrt(4), 2);
}
