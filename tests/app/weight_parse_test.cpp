// The rule that turns the weight field's text into a weight.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/weight_dialog.h"

namespace {

struct ParseCase {
  const char* text;
  int32_t weight;
};

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

const ParseCase kParseCases[] = {
    {"12", 12},
    {"  -7", -7},
    {"+5", 5},
    {"12abc", 12},
    {"abc", 0},
    {"", 0},
    {" \t\n\v\f\r3", 3},
    {"1 2", 1},
    {"007", 7},
    {"-0", 0},
    {"-", 0},
    {"+-3", 0},
    {"--3", 0},
    {"- 3", 0},
    {"\xA0"
     "3",
     0},  // a no-break space is not white space
    {"2147483647", kMax},
    {"2147483648", kMin},
    {"-2147483648", kMin},
    {"4294967295", -1},
    {"4294967296", 0},
    {"4294967297", 1},
    {"-4294967297", -1},
    {"99999999999", 1215752191},
};

TEST(ParseWeight, FollowsTheTable) {
  for (const ParseCase& c : kParseCases) {
    EXPECT_EQ(ParseWeight(c.text), c.weight) << '"' << c.text << '"';
  }
}

// The whole 4095 characters the field can hand over: long runs of digits keep
// wrapping without ever overflowing a signed value.
TEST(ParseWeight, WrapsThroughAFullBufferOfDigits) {
  const std::string nines(4095, '9');
  // 10^4095 - 1 modulo 2^32: 10^n mod 2^32 settles on 0 once 2^32 divides it
  // (n >= 32), so the remainder is 2^32 - 1.
  EXPECT_EQ(ParseWeight(nines.c_str()), -1);
  EXPECT_EQ(ParseWeight(("-" + nines).c_str()), 1);
}

}  // namespace
