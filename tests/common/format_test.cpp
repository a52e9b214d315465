/*
 * Checks rio::format_write output against expected record text, and rio::Format parsing at compile
 * time. Each test builds constexpr Format objects, runs them with values through the write helper,
 * and compares the whole text. A format ended by a backslash leaves its record open, so joining
 * two write results models two WRITE statements that share one line. The parse test reads items
 * through static_assert, so a wrong item stops the build.
 */
#include "rio/format.hpp"
#include "rio/writer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rio::Format;
using rio::Value;

// The text of one WRITE as the result file gets it: the line feed that ends a
// record written as CR LF.
std::string write(const Format& f, std::vector<Value> v = {}) {
    std::string out;
    for (const char c : rio::format_write(f, v)) {
        // A carriage return goes before each line feed, so "AB\n" becomes "AB\r\n"; a carriage
        // return already in the output gets nothing added.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

TEST(FormatWrite, TitleBlockWithEmptyLinesAndAsteriskRule) {
    constexpr Format f{"(///,35X, 'GAS DRYER DESIGN',/1H ,78(1H*))"};
    EXPECT_EQ(write(f), "\r\n\r\n\r\n" + std::string(35, ' ') + "GAS DRYER DESIGN\r\n" + " " +
                            std::string(78, '*') + "\r\n");
}

TEST(FormatWrite, RepeatGroupsAndCountedLiterals) {
    constexpr Format dashes{"(80(1H-))"};
    constexpr Format blank_dashes{"(1H ,80(1H-))"};
    EXPECT_EQ(write(dashes), std::string(80, '-') + "\r\n");
    EXPECT_EQ(write(blank_dashes), " " + std::string(80, '-') + "\r\n");
    constexpr Format title{
        "(/,15X,49HEQUILIBRIUM NUMBER OF STAGES BY SMOKER'S EQUATION,/1H ,78(1H*))"};
    EXPECT_EQ(write(title), "\r\n" + std::string(15, ' ') +
                                "EQUILIBRIUM NUMBER OF STAGES BY SMOKER'S EQUATION\r\n" + " " +
                                std::string(78, '*') + "\r\n");
}

TEST(FormatWrite, BackslashKeepsTheLineOpenAndTheNextWriteCountsFromOne) {
    constexpr Format first{"(/,6X,'DEW AND BUBBLE POINTS CALCULATIONS AT '\\)"};
    constexpr Format second{"(F6.1, 1X, 'DEG. F', 1X, 'AND', 1X, F6.1, 1X, 'PSIA')"};
    const std::string line = write(first) + write(second, {100.0f, 250.0f});
    EXPECT_EQ(line,
              "\r\n      DEW AND BUBBLE POINTS CALCULATIONS AT  100.0 DEG. F AND  250.0 PSIA\r\n");

    constexpr Format open{"(2X,'AB'\\)"};
    // T60 counts from the start of this write's text, not from the four characters already on the
    // line.
    constexpr Format tabbed{"(T60,F9.4)"};
    const std::string joined = write(open) + write(tabbed, {1.0f});
    // The field starts 59 columns after the four characters of the first text.
    EXPECT_EQ(joined, "  AB" + std::string(59, ' ') + "   1.0000\r\n");
}

TEST(FormatWrite, TabMovesBothWaysAndMovesAloneAddNothing) {
    constexpr Format over{"('ABCDEF',T3,'xy')"};
    // T3 moves back over written text, so 'xy' replaces CD in place.
    EXPECT_EQ(write(over), "ABxyEF\r\n");
    constexpr Format trailing{"('AB',10X)"};
    // A trailing 10X with nothing after it adds no blanks to the record.
    EXPECT_EQ(write(trailing), "AB\r\n");
    constexpr Format beyond{"('AB',T10,'C',T5,'D')"};
    // T10 pads AB with blanks up to column 10 for C; T5 then moves back and D overwrites the blank
    // at column 5.
    EXPECT_EQ(write(beyond), "AB  D    C\r\n");
}

TEST(FormatWrite, OmittedCommasWhereTheBoundaryIsPlain) {
    constexpr Format f{"(/,6X,'RAISE THE DEW-POINT TEMPERATURE OF:',  T45, F9.2,1X'oF')"};
    // 6X plus the 35-character text ends at column 41, so T45 leaves three blanks; 1X'oF' is
    // accepted without a comma.
    EXPECT_EQ(write(f, {150.0f}), "\r\n" + std::string(6, ' ') +
                                      "RAISE THE DEW-POINT TEMPERATURE OF:" + std::string(3, ' ') +
                                      "   150.00" + " oF\r\n");
    constexpr Format g{"(5X,'TOWER AREA, ft^2:' T60, F8.2)"};
    // 5 blanks plus 17 characters fill 22 columns, so T60 adds 37 blanks before the F8.2 field.
    EXPECT_EQ(write(g, {12.5f}), "     TOWER AREA, ft^2:" + std::string(37, ' ') + "   12.50\r\n");
    constexpr Format h{
        "(/,6X,'NUMBER OF COMPONENTS',6X,'FEED COMPOSITION (MOLE %)'6X,'K-VALUE',/1H ,76(1H-))"};
    EXPECT_EQ(write(h),
              "\r\n      NUMBER OF COMPONENTS      FEED COMPOSITION (MOLE %)      K-VALUE\r\n " +
                  std::string(76, '-') + "\r\n");
}

TEST(FormatWrite, SlashesAndAMultiLineText) {
    constexpr Format f{"(3X,'A:', T20, F9.4/,3X,'B:', T20, F9.4)"};
    // F9.4 right-aligns -2.25 as "  -2.2500", and the slash ends the first record before 3X starts
    // the second.
    EXPECT_EQ(write(f, {1.5f, -2.25f}), "   A:" + std::string(14, ' ') + "   1.5000\r\n" +
                                            "   B:" + std::string(14, ' ') + "  -2.2500\r\n");
}

TEST(FormatWrite, ProcessingStopsAtADescriptorWithoutAValue) {
    constexpr Format f{"(3X,I2,'after')"};
    // I2 has no value, so 'after' is never written, but the record is still ended.
    EXPECT_EQ(write(f, {}), "\r\n");
}

TEST(FormatWrite, IntegerAndTextFields) {
    constexpr Format f{"(3X,I2,7X,A6,1X,A)"};
    rio::Text<5> mode;
    mode.c[0] = 'R';
    mode.c[1] = 'E';
    mode.c[2] = 'L';
    // A without a width writes all five characters of the Text<5>, here REL and two blanks.
    EXPECT_EQ(write(f, {7, std::string_view("BUBBLE"), mode}), "    7       BUBBLE REL  \r\n");
}

TEST(FormatParse, ItemsOfATypicalText) {
    constexpr Format f{"(3X,I2,7X,F9.4,E14.6,T60,A6)"};
    // X and T moves count as items, so this text has seven.
    static_assert(f.size() == 7);
    static_assert(f[1].kind == rio::ItemKind::Int && f[1].n == 2);
    static_assert(f[3].kind == rio::ItemKind::Fixed && f[3].n == 9 && f[3].d == 4);
    static_assert(f[4].kind == rio::ItemKind::Exp && f[4].n == 14 && f[4].d == 6);
    static_assert(f[5].kind == rio::ItemKind::Tab && f[5].n == 60);
    static_assert(f[6].kind == rio::ItemKind::Chars && f[6].n == 6);
    SUCCEED();
}

} // namespace
