/*
 * Checks the reader of pixel lists, numbers separated by commas or blanks, against a plain
 * splitter that builds a list of items and converts them one at a time. Hand-written examples fix
 * the rules, then random texts compare stored values, failing index, kind of failure and reported
 * item. The last test joins the two stages of reading: usual cells first, as lit flags, then the
 * rest from the position where the first stage stopped.
 */
#include "model/pixel_text.h"

#include <gtest/gtest.h>

#include <random>

using namespace dw;

namespace {

// The splitting rule spelled out plainly, item by item, as the yardstick for the fast reading.
std::optional<TPixelTextError> Reference(const std::string& s, std::vector<TColor>& out, long long count) {
    // NUL and bytes above 127 do not count as blank, whether char is signed or not, so they stay
    // part of an item.
    auto blank = [](char c) { return c >= 1 && c <= ' '; };
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    // Each pass takes one item, then the blanks after it and at most one comma. So blanks around a
    // comma do not add items, while two commas in a row leave an empty item between them.
    while (i < s.size()) {
        std::size_t start = i;
        while (i < s.size() && !blank(s[i]) && s[i] != ',') ++i;
        items.push_back(s.substr(start, i - start));
        while (i < s.size() && blank(s[i])) ++i;
        if (i < s.size() && s[i] == ',') {
            // A comma as the very last character adds an empty item. With a blank after it nothing
            // is added, and the value counts as missing instead of malformed.
            if (i + 1 == s.size()) items.push_back("");
            ++i;
            while (i < s.size() && blank(s[i])) ++i;
        }
    }
    // Only the first count items are converted, so junk after them goes unnoticed.
    for (long long k = 0; k < count; ++k) {
        if (k >= (long long)items.size()) return TPixelTextError{k, true, {}};
        const std::string& item = items[std::size_t(k)];
        char* end = nullptr;
        const long long v = item.empty() ? 0 : std::strtoll(item.c_str(), &end, 10);
        // The empty test has to come first, because end is still null for an empty item. Numbers
        // too long for strtoll come back as its limits, which the range test then rejects.
        if (item.empty() || *end || item[0] == ' ' || v < INT32_MIN || v > INT32_MAX)
            return TPixelTextError{k, false, item.substr(0, 40)};
        // Going through a signed 32-bit integer turns -1 into 0xFFFFFFFF.
        out[std::size_t(k)] = TColor(std::int32_t(v));
    }
    return std::nullopt;
}

} // namespace

TEST(PixelText, Examples) {
    struct Case {
        std::string text;
        long long count;
        std::vector<TColor> values; // what is stored, failing or not
        std::optional<long long> failAt;
        bool missing;
    };
    const std::vector<Case> cases = {
        {"0,16777215,0,16777215,16777215,0", 6, {0, clWhite, 0, clWhite, clWhite, 0}, {}, false},
        {"0,16777215,0,16777215,16777215,0,junk", 6, {0, clWhite, 0, clWhite, clWhite, 0}, {}, false},
        {"1 2\t3", 3, {1, 2, 3}, {}, false},
        {" 4 , 5 ,6", 3, {4, 5, 6}, {}, false},
        {"-1,+2,2147483647", 3, {0xFFFFFFFF, 2, 0x7FFFFFFF}, {}, false},
        {"0,0,0,0,0,0,0,x,0,0", 10, {0, 0, 0, 0, 0, 0, 0, 9, 9, 9}, 7, false},
        {"0,0,0,0,0,0,0,0,0,", 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, 9, false}, // trailing comma: one empty item
        {"0,0,0,0,0,0,0,0,0, ", 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, 9, true},
        {"16777215,16777215", 3, {clWhite, clWhite, 9}, 2, true},
        {"0,,0", 3, {0, 9, 9}, 1, false},
        {"2147483648", 1, {9}, 0, false},
        {"", 1, {9}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The 9 marks slots that were not written. For an empty second item of three the result
        // must be 0, 9, 9: values before the failure are stored, and nothing from it onwards.
        std::vector<TColor> out(std::size_t(c.count), 9);
        auto err = ReadPixelText(c.text, out.data(), c.count);
        EXPECT_EQ(out, c.values);
        ASSERT_EQ(err.has_value(), c.failAt.has_value());
        if (err) {
            EXPECT_EQ(err->Index, *c.failAt);
            EXPECT_EQ(err->Missing, c.missing);
        }
    }
}

TEST(PixelText, AgreesWithThePlainRuleOnRandomTexts) {
    // The list holds near misses of the usual white value, one digit short and one digit long, and
    // pieces without a comma that fuse with what follows: 0 and then 16777215 read as one item,
    // 016777215.
    const char* tokens[] = {"0", "16777215", "0", "16777215", "0", "16777215", ",", ",", ",", ",",
                            " ", "7", "", "x", "-3", "1677721", "167772150", "00", "\t"};
    // A fixed seed makes a failing round repeatable.
    std::mt19937 rng(42);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int n = int(rng() % 60);
        for (int i = 0; i < n; ++i) {
            // Mostly the usual shape, with odd pieces now and then.
            if (rng() % 4) text += (rng() & 1) ? "16777215," : "0,";
            else text += tokens[rng() % (sizeof tokens / sizeof *tokens)];
        }
        // Counts from 0 to 39 against texts of up to 59 pieces give both too few and too many
        // items.
        const long long count = rng() % 40;
        std::vector<TColor> fast(std::size_t(count), 9), plain(std::size_t(count), 9);
        const auto a = ReadPixelText(text, fast.data(), count);
        const auto b = Reference(text, plain, count);
        ASSERT_EQ(fast, plain) << text;
        ASSERT_EQ(a.has_value(), b.has_value()) << text;
        if (a) {
            EXPECT_EQ(a->Index, b->Index) << text;
            EXPECT_EQ(a->Missing, b->Missing) << text;
            EXPECT_EQ(a->Item, b->Item) << text;
        }
    }
}

// The usual values read straight as lit flags, then the rest the general way, give what the
// plain splitting gives: long runs cross the 64-byte blocks, odd items sit anywhere in them.
TEST(PixelText, UsualCellsThenTheRestAgreeWithThePlainReading) {
    const char* odd[] = {"5,", "0 ,", ",", " ", "16777215 ", "1677721,", "167772150,", "00,", "-0,", "x", "0"};
    std::mt19937 rng(7);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const int n = int(rng() % 400);
        // Sets how rare odd pieces are in this round. With 1 the remainder is 0 each time and
        // every piece is odd; with 200 long runs of usual cells arise.
        const int oddEvery = 1 + int(rng() % 200);
        for (int i = 0; i < n; ++i) {
            if (rng() % oddEvery) text += (rng() & 1) ? "16777215," : "0,";
            else text += odd[rng() % (sizeof odd / sizeof *odd)];
        }
        if (rng() & 1) text += (rng() & 1) ? "16777215" : "0";
        const long long count = rng() % 420;
        std::vector<TColor> plain(std::size_t(count), 9);
        const auto expected = Reference(text, plain, count);

        // Each item but the last uses up at least one character as its separator, so a text has at
        // most its length plus one items, and the flags need no more room than that.
        std::vector<std::uint8_t> lit(std::size_t(std::min<long long>(count, (long long)text.size() + 1)), 7);
        std::size_t at = 0;
        // Moves the position to where it stopped and returns how many cells it has turned into
        // flags; the second stage needs both.
        const long long usual = ReadUsualCells(text, at, lit.data(), count);
        ASSERT_LE(usual, count);
        std::vector<TColor> got(std::size_t(count), 9);
        for (long long k = 0; k < usual; ++k) got[std::size_t(k)] = lit[std::size_t(k)] ? clBlack : clWhite;
        // The second stage is told how many values are already done, so the index in its error and
        // the first index given to the callback count from the start of the whole list.
        const auto bad = ReadPixelTextAfter(usual, std::string_view(text).substr(at), count,
                                            [&](long long first, const TColor* values, std::size_t n) {
                                                std::copy(values, values + n, got.begin() + first);
                                            });
        // Slots not written by either stage must still hold 9, so this also catches a write beyond
        // the failure.
        ASSERT_EQ(got, plain) << text << " / " << count;
        ASSERT_EQ(bad.has_value(), expected.has_value()) << text << " / " << count;
        if (bad) {
            EXPECT_EQ(bad->Index, expected->Index) << text;
            EXPECT_EQ(bad->Missing, expected->Missing) << text;
            EXPECT_EQ(bad->Item, expected->Item) << text;
        }
    }
}
