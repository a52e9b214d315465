#include "rio/format.hpp"
#include "rio/reader.hpp"
#include "rio/text.hpp"
#include "system/system.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

using rio::LineSource;
using rio::ListRead;

// One free-form read of reals from the start of a file; items start at -7.
struct Reals {
    int status;
    std::vector<float> items;
};

Reals read_reals(const std::string& file, int count) {
    LineSource src(file);
    ListRead rd(src);
    Reals r{0, std::vector<float>(static_cast<std::size_t>(count), -7.0f)};
    for (float& x : r.items) rd(x);
    r.status = rd.end();
    return r;
}

struct RealsCase {
    const char* file;
    int count;
    int status;
    std::vector<float> items;
};

class FreeFormReals : public ::testing::TestWithParam<RealsCase> {};

TEST_P(FreeFormReals, Reads) {
    const RealsCase& c = GetParam();
    const Reals r = read_reals(c.file, c.count);
    EXPECT_EQ(r.status, c.status) << '"' << c.file << '"';
    EXPECT_EQ(r.items, c.items) << '"' << c.file << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, FreeFormReals,
    ::testing::Values(
        // Separators: blanks, TABs, one comma with blanks around it, line ends.
        RealsCase{"1 2\t3\n", 3, 0, {1, 2, 3}}, RealsCase{"1 , 2,3\n", 3, 0, {1, 2, 3}},
        RealsCase{"1\n\n   \n2\n3 4\n", 3, 0, {1, 2, 3}},
        // Null values: a comma after a comma, or first in the read.
        RealsCase{"1.5,,2\n", 3, 0, {1.5f, -7, 2}}, RealsCase{",2\n", 2, 0, {-7, 2}},
        RealsCase{"1.5\n,2\n", 2, 0, {1.5f, 2}}, RealsCase{"1.5,\n,2\n", 3, 0, {1.5f, -7, 2}},
        // A slash ends the read; the remaining items keep their values.
        RealsCase{"1 / 2 3\n", 3, 0, {1, -7, -7}}, RealsCase{"1/\n", 3, 0, {1, -7, -7}},
        RealsCase{"/\n", 2, 0, {-7, -7}},
        // Repeat counts.
        RealsCase{"3*2.5\n", 3, 0, {2.5f, 2.5f, 2.5f}}, RealsCase{"2*,7\n", 3, 0, {-7, -7, 7}},
        RealsCase{"2* 7\n", 3, 0, {-7, -7, 7}}, RealsCase{"0*1 2\n", 2, 1, {-7, -7}},
        RealsCase{"1.5*2 3\n", 2, 1, {-7, -7}}, RealsCase{"*2 3\n", 2, 1, {-7, -7}},
        // Real syntax.
        RealsCase{"3 3. .5 1E2 1.5D0 2.5e-3 1.5+2 -4d-1\n",
                  8,
                  0,
                  {3, 3, 0.5f, 100, 1.5f, 0.0025f, 150, -0.4f}},
        RealsCase{"+.5 -0\n", 2, 0, {0.5f, -0.0f}},
        // Illegal characters and malformed numbers fail; earlier items keep their values.
        RealsCase{"1 2x\n", 2, 1, {1, -7}}, RealsCase{"1 1.2.3\n", 2, 1, {1, -7}},
        RealsCase{"1 1Q2\n", 2, 1, {1, -7}}, RealsCase{"1 +\n", 2, 1, {1, -7}},
        RealsCase{"1 .\n", 2, 1, {1, -7}}, RealsCase{"1 1E\n", 2, 1, {1, -7}},
        RealsCase{"1 !\n", 2, 1, {1, -7}}, RealsCase{"1 E5\n", 2, 1, {1, -7}},
        // Values past the range of a float or a double round like any other.
        RealsCase{"1e39 -1e400 1e-50 -1e-400\n",
                  4,
                  0,
                  {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                   0.0f, -0.0f}},
        // The end of the file: a missing value, or a last line without a line feed.
        RealsCase{"1\n", 2, 1, {1, -7}}, RealsCase{"1 2", 2, 1, {-7, -7}},
        RealsCase{"", 1, 1, {-7}},
        // Carriage returns are dropped anywhere.
        RealsCase{"1\r\n2\r3\r\n", 2, 0, {1, 23}}));

TEST(FreeForm, RealsAreRoundedThroughADouble) {
    // 1.00000005960464477539062500000001 lies just above the midpoint between
    // 1 and the next float, but its nearest double is the midpoint itself,
    // which then rounds to even: 1.0.
    const Reals r = read_reals("1.00000005960464477539062500000001\n", 1);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.items[0], 1.0f);
    const Reals nearest = read_reals("1234.5678\n", 1);
    EXPECT_EQ(nearest.items[0], 1234.5678f);
}

TEST(FreeForm, InfinityAndNaNWhateverFollows) {
    const Reals r = read_reals("inf -Infinity NaN -nonsense! +N\n", 5);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.items[0], std::numeric_limits<float>::infinity());
    EXPECT_EQ(r.items[1], -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(r.items[2]) && !std::signbit(r.items[2]));
    EXPECT_TRUE(std::isnan(r.items[3]) && std::signbit(r.items[3]));
    EXPECT_TRUE(std::isnan(r.items[4]) && !std::signbit(r.items[4]));
}

TEST(FreeForm, Integers) {
    struct Case {
        const char* file;
        int status;
        std::int32_t value;
    };
    const Case cases[] = {
        {"3\n", 0, 3},
        {"+3\n", 0, 3},
        {"-12\n", 0, -12},
        {"3.0\n", 1, -7},
        {"3.\n", 1, -7},
        {"1E2\n", 1, -7},
        {"2147483647\n", 0, 2147483647},
        {"-2147483648\n", 0, -2147483647 - 1},
        {"2147483648\n", 1, -7},
        {"99999999999999999999\n", 1, -7},
        {"INF\n", 1, -7},
        {"-\n", 1, -7},
        {"2*5\n", 0, 5},
        {"007 x\n", 0, 7},
    };
    for (const Case& c : cases) {
        LineSource src(c.file);
        ListRead rd(src);
        std::int32_t v = -7;
        rd(v);
        EXPECT_EQ(rd.end(), c.status) << c.file;
        EXPECT_EQ(v, c.value) << c.file;
    }
}

TEST(FreeForm, EachReadStartsOnANewLine) {
    LineSource src("1 2 3\n4 5\n,6\n");
    float a = 0, b = 0, c = 0;
    ListRead first(src);
    first(a);
    EXPECT_EQ(first.end(), 0);
    ListRead second(src);
    second(b)(c);
    EXPECT_EQ(second.end(), 0);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 4.0f);
    EXPECT_EQ(c, 5.0f);
    // The third line begins with a comma: first in its read, so a null value.
    float d = -1, e = -1;
    ListRead third(src);
    third(d)(e);
    EXPECT_EQ(third.end(), 0);
    EXPECT_EQ(d, -1.0f);
    EXPECT_EQ(e, 6.0f);
}

TEST(FreeForm, ASlashEndsTheValuesButNotTheList) {
    LineSource src("1 / 2\n");
    float a = 0, b = 0, c = 0;
    ListRead rd(src);
    rd(a)(b);
    EXPECT_FALSE(rd.active());
    EXPECT_FALSE(rd.failed());
    rd(c);
    EXPECT_EQ(rd.end(), 0);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(c, 0.0f);
}

TEST(FreeForm, AReadWithoutItemsStillTakesItsLine) {
    LineSource src("x\n");
    ListRead empty(src);
    EXPECT_EQ(empty.end(), 0);
    ListRead past(src);
    EXPECT_EQ(past.end(), 1);
}

TEST(FreeForm, NothingIsConsumedBeforeTheFirstItem) {
    // A statement that is abandoned before its first item leaves the line for
    // the next read.
    LineSource src("1\n");
    { ListRead abandoned(src); }
    float x = 0;
    ListRead rd(src);
    rd(x);
    EXPECT_EQ(rd.end(), 0);
    EXPECT_EQ(x, 1.0f);
}

TEST(FreeForm, OneReadPassesOverABoundedAmountOfLines) {
    // Lines before the value, counted in the bytes they take (a carriage
    // return is dropped but counts): within the bound the read finds its
    // value, past it the read fails as at the end of the file.  Lines of
    // 1 KiB keep the test quick; the bound is a whole number of them.
    const std::size_t bound = ListRead::kMaxRead;
    const std::size_t lines = bound / 1024;
    ASSERT_EQ(lines * 1024, bound);
    // n lines of 1023 times c and a line feed, then last.
    auto data = [](char c, std::size_t n, const std::string& last) {
        std::string line(1023, c);
        line += '\n';
        std::string out;
        out.reserve(line.size() * n + last.size());
        for (std::size_t i = 0; i < n; ++i) out += line;
        return out + last;
    };
    const struct {
        char c;
        std::size_t n;
        const char* last;
        int status;
    } cases[] = {
        {' ', lines - 1, "\n5\n", 0}, // bound - 1023 bytes
        {' ', lines, "5\n", 1},
        {'\r', lines - 1, "\r\n5\n", 0},
        {'\r', lines, "5\n", 1},
    };
    for (const auto& c : cases) {
        LineSource src(data(c.c, c.n, c.last));
        float x = -7.0f;
        ListRead rd(src);
        rd(x);
        EXPECT_EQ(rd.end(), c.status) << c.n << " lines before the value";
        EXPECT_EQ(x, c.status == 0 ? 5.0f : -7.0f);
    }
    // Each read has a bound of its own.
    LineSource src(data(' ', lines - 1, "1\n") + data(' ', lines - 1, "2\n"));
    float a = 0, b = 0;
    ListRead first(src);
    first(a);
    EXPECT_EQ(first.end(), 0);
    ListRead second(src);
    second(b);
    EXPECT_EQ(second.end(), 0);
    EXPECT_EQ(a + b, 3.0f);
}

TEST(FreeForm, NoItemIsFilledAfterAFailure) {
    LineSource src("1 x 3\n");
    float a = 0, b = 0, c = 0;
    ListRead rd(src);
    rd(a)(b)(c);
    EXPECT_FALSE(rd.active());
    EXPECT_TRUE(rd.failed());
    EXPECT_EQ(rd.end(), 1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(c, 0.0f);
}

std::string text_read(const std::string& file, bool a6, std::size_t length) {
    static constexpr rio::Format fa{"(A)"};
    static constexpr rio::Format fa6{"(A6)"};
    LineSource src(file);
    std::string item(length, '?');
    if (rio::read_text(src, a6 ? fa6 : fa, item.data(), length) != 0) return "<end>";
    return item;
}

TEST(TextField, TakesTheFirstCharactersOfOneLine) {
    EXPECT_EQ(text_read("REL\n", false, 5), "REL  ");
    EXPECT_EQ(text_read("EQUILIBRIUM\n", false, 5), "EQUIL");
    EXPECT_EQ(text_read("BUBBLE\n", true, 10), "BUBBLE    ");
    EXPECT_EQ(text_read("BUBBLES AND MORE\n", true, 10), "BUBBLE    ");
    EXPECT_EQ(text_read("\n", true, 10), "          ");
    EXPECT_EQ(text_read("DEW\r\n", true, 10), "DEW       ");
    EXPECT_EQ(text_read("D\tW\n", true, 10), "D         ");
    EXPECT_EQ(text_read("", true, 10), "<end>");
    EXPECT_EQ(text_read("DEW", true, 10), "<end>");
    // A field wider than the item keeps its rightmost characters.
    EXPECT_EQ(text_read("ABCDEFGH\n", true, 4), "CDEF");
}

TEST(LineModel, TabsExpandToMultiplesOfEightInATextField) {
    EXPECT_EQ(text_read("\tA\n", false, 12), "        A   ");
    EXPECT_EQ(text_read("1234567\tB\n", false, 12), "1234567 B   ");
    EXPECT_EQ(text_read("12345678\tC\n", false, 20), "12345678        C   ");
    EXPECT_EQ(text_read("\t\tEQUIL\n", false, 5), "     ");
    EXPECT_EQ(text_read("AB\tCD\n", true, 10), "AB        ");
}

// The lines of an open file, read through the system as the data file is.
LineSource lines_of(rio::sys::Handle handle) {
    return LineSource([handle](char* buffer, std::size_t size) {
        rio::sys::Error err = 0;
        return rio::sys::read(handle, buffer, size, err);
    });
}

// A data file as a program reads it: written to a file of its own and opened
// as the data file is.
class FileSource {
  public:
    explicit FileSource(const std::string& content)
        : path_(std::filesystem::temp_directory_path() /
                ("reader-test-" + std::to_string(std::random_device{}()) + ".dat")) {
        std::ofstream(path_, std::ios::binary) << content;
        rio::sys::Error err = 0;
        handle_ = rio::sys::open_data(path_.string(), err);
        EXPECT_NE(handle_, rio::sys::kNoHandle) << err;
    }
    ~FileSource() {
        rio::sys::Error err = 0;
        if (handle_ != rio::sys::kNoHandle) rio::sys::close(handle_, err);
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    rio::sys::Handle handle() const { return handle_; }

  private:
    std::filesystem::path path_;
    rio::sys::Handle handle_ = rio::sys::kNoHandle;
};

// An anonymous pipe whose writer stays open until the end of its scope.
class Pipe {
  public:
    Pipe() {
#ifdef _WIN32
        HANDLE r = nullptr, w = nullptr;
        EXPECT_TRUE(CreatePipe(&r, &w, nullptr, 0));
        read_ = reinterpret_cast<rio::sys::Handle>(r);
        write_ = reinterpret_cast<rio::sys::Handle>(w);
#else
        int p[2] = {-1, -1};
        EXPECT_EQ(::pipe(p), 0);
        read_ = p[0];
        write_ = p[1];
#endif
    }
    ~Pipe() {
        rio::sys::Error err = 0;
        rio::sys::close(read_, err);
        rio::sys::close(write_, err);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    rio::sys::Handle reader() const {
        return read_;
    }
    void put(const std::string& text) const {
        rio::sys::Error err = 0;
        EXPECT_TRUE(rio::sys::write(write_, text, err)) << err;
    }

  private:
    rio::sys::Handle read_ = rio::sys::kNoHandle;
    rio::sys::Handle write_ = rio::sys::kNoHandle;
};

TEST(LineModel, LinesOfAnyLengthReadFromADescriptor) {
    // Lengths around the reader's 64 KiB chunks, carriage returns anywhere
    // (one of them just before a chunk boundary), and a last line without a
    // line feed, which is no line.
    const std::size_t lengths[] = {0, 1, 65534, 65535, 65536, 100000, 3, 131072, 7};
    std::string content;
    std::vector<std::string> expected;
    for (const std::size_t n : lengths) {
        std::string line(n, 'x');
        for (std::size_t i = 0; i < n; i += 997) line[i] = static_cast<char>('0' + i % 10);
        // A carriage return inside a line, too.
        content += n > 10 ? line.substr(0, 10) + "\r" + line.substr(10) : line;
        expected.push_back(line);
        if (n == 65534) content += '\r';
        content += n == 3 ? "\r\n" : "\n";
    }
    content += "unfinished";

    FileSource file(content);
    LineSource src = lines_of(file.handle());
    std::string line;
    for (const std::string& want : expected) {
        ASSERT_TRUE(src.next(line));
        EXPECT_EQ(line.size(), want.size());
        EXPECT_EQ(line, want);
    }
    EXPECT_FALSE(src.next(line));
    EXPECT_TRUE(src.ended());
}

TEST(LineModel, ARecordLongerThanTheLimitEndsTheLines) {
    const std::size_t limit = LineSource::kMaxRecord;
    FileSource file(std::string(limit, 'a') + "\n" + std::string(limit + 1, 'b') + "\n1\n");
    LineSource src = lines_of(file.handle());
    std::string line;
    ASSERT_TRUE(src.next(line));
    EXPECT_EQ(line.size(), limit);
    EXPECT_FALSE(src.next(line));
    EXPECT_TRUE(src.ended());
    // The lines stay ended: what follows the long record is not read.
    EXPECT_FALSE(src.next(line));
}

TEST(LineModel, TabsCostNoMoreThanTheirBytes) {
    // 200,000 TABs are 1.6 million columns, yet well within the record limit.
    const std::string tabs(200000, '\t');
    EXPECT_EQ(text_read(tabs + "\n", true, 10), "          ");
    const Reals r = read_reals("1.5" + tabs + "2.5\n", 2);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.items, (std::vector<float>{1.5f, 2.5f}));
}

TEST(LineModel, AReadTakesNoMoreThanTheLinesItNeeds) {
    // The writer of a pipe still holds it open: a read that asked for more
    // than its line would wait for ever.
    const Pipe pipe;
    pipe.put("1 2\nEQUIL\n");
    LineSource src = lines_of(pipe.reader());
    float a = 0, b = 0;
    ListRead rd(src);
    rd(a)(b);
    EXPECT_EQ(rd.end(), 0);
    EXPECT_EQ(a + b, 3.0f);
    rio::Text<5> mode;
    static constexpr rio::Format fa{"(A)"};
    EXPECT_EQ(rio::read_text(src, fa, mode.c, mode.size()), 0);
    EXPECT_EQ(mode.view(), "EQUIL");
}

// Every line of a source, up to its end.
std::vector<std::string> all_lines(LineSource& src) {
    std::vector<std::string> out;
    for (std::string line; src.next(line);) out.push_back(line);
    return out;
}

// The UTF-8 byte order mark that Windows editors put at the start of a file,
// and the marks of UTF-16 text, little- and big-endian.
const std::string kMark = "\xEF\xBB\xBF";
const std::string kLittle = "\xFF\xFE";
const std::string kBig = "\xFE\xFF";
const std::string kNul(1, '\0');

TEST(ByteOrderMark, PassedOverAtTheStartOnly) {
    const std::string cut = kMark.substr(0, 2);
    const struct {
        std::string file;
        std::vector<std::string> lines;
    } cases[] = {
        {kMark + "1 2\n3\n", {"1 2", "3"}},
        {kMark + "\r\nX\n", {"", "X"}},
        // A mark alone, or before a last line without a line feed: no line.
        {kMark, {}},
        {kMark + "1 2", {}},
        // Cut short, or shorter than a mark: data like any other bytes.
        {cut + "1\n", {cut + "1"}},
        {"\xEF\n", {"\xEF"}},
        {cut, {}},
        {kMark.substr(1) + "1\n", {kMark.substr(1) + "1"}},
        // Anywhere but at the very start: data.
        {" " + kMark + "1\n", {" " + kMark + "1"}},
        {"1\n" + kMark + "2\n", {"1", kMark + "2"}},
        {kMark + kMark + "1\n", {kMark + "1"}},
        // UTF-16 "1" and a line end: no UTF-8 mark, and every byte stays.
        {kLittle + "1" + kNul + "\n" + kNul, {kLittle + "1" + kNul}},
        {kBig + kNul + "1" + kNul + "\n", {kBig + kNul + "1" + kNul}},
    };
    for (const auto& c : cases) {
        // Held in memory and read from a file alike.
        LineSource text(c.file);
        EXPECT_EQ(all_lines(text), c.lines) << testing::PrintToString(c.file);
        FileSource file(c.file);
        LineSource read = lines_of(file.handle());
        EXPECT_EQ(all_lines(read), c.lines) << testing::PrintToString(c.file);
    }
}

TEST(ByteOrderMark, ValuesAndFieldsReadAsWithoutIt) {
    EXPECT_EQ(read_reals(kMark + "1.5 2\n", 2).items, (std::vector<float>{1.5f, 2}));
    EXPECT_EQ(text_read(kMark + "BUBBLE\n", true, 10), "BUBBLE    ");
    EXPECT_EQ(text_read(kMark + "REL\n", false, 5), "REL  ");
    // TABs count their columns from the first byte after the mark.
    EXPECT_EQ(text_read(kMark + "\tA\n", false, 12), "        A   ");
    EXPECT_EQ(text_read(kMark + "1234567\tB\n", false, 12), "1234567 B   ");
    // A UTF-16 text is no data file: its NULs are no part of a value.
    EXPECT_EQ(read_reals(kLittle + "1" + kNul + "\n" + kNul, 1).status, 1);
    EXPECT_EQ(read_reals(kBig + kNul + "1" + kNul + "\n", 1).status, 1);
    // The mark is no part of the first record: a record of the longest length
    // still reads after it.
    FileSource file(kMark + std::string(LineSource::kMaxRecord, 'a') + "\n");
    LineSource src = lines_of(file.handle());
    std::string line;
    ASSERT_TRUE(src.next(line));
    EXPECT_EQ(line.size(), LineSource::kMaxRecord);
}

TEST(ByteOrderMark, DeliveredInPiecesThroughAPipe) {
    // Each piece comes in a read of its own, as long as the reader takes the
    // first before the writer, who pauses between them, sends the next; if
    // it does not, the pieces simply come together.
    const struct {
        std::vector<std::string> pieces;
        std::string line;
    } cases[] = {
        {{kMark.substr(0, 1), kMark.substr(1) + "5\n"}, "5"},
        {{kMark.substr(0, 1), kMark.substr(1, 1), kMark.substr(2) + "5\n"}, "5"},
        {{"\xEF\xBB", "\xBF\n"}, ""},
        {{"\xEF\xBB", "X\n"}, "\xEF\xBBX"},
        {{"\xEF", "\n"}, "\xEF"},
    };
    for (const auto& c : cases) {
        const Pipe pipe;
        pipe.put(c.pieces[0]);
        std::thread writer([&] {
            for (std::size_t i = 1; i < c.pieces.size(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                pipe.put(c.pieces[i]);
            }
        });
        LineSource src = lines_of(pipe.reader());
        std::string line;
        EXPECT_TRUE(src.next(line));
        writer.join();
        EXPECT_EQ(line, c.line) << testing::PrintToString(c.pieces);
    }
}

TEST(TextCompare, BlankPaddedAndCaseExact) {
    EXPECT_EQ(rio::CHARCOMPARE("REL  ", "REL"), 0);
    EXPECT_NE(rio::CHARCOMPARE("REL. ", "REL"), 0);
    EXPECT_NE(rio::CHARCOMPARE("Rel  ", "REL"), 0);
    EXPECT_EQ(rio::CHARCOMPARE("A", "B"), -1);
    EXPECT_EQ(rio::CHARCOMPARE("\xE9", "e"), 1); // bytes compare unsigned
    EXPECT_EQ(rio::CHARCOMPARE("AB", "A\x01"), 1);
}

} // namespace
