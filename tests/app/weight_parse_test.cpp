// The rule that decides whether the weight field's text is a weight, and which.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/weight_dialog.h"

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct Accepted {
  const char* text;
  int32_t weight;
};

const Accepted kAccepted[] = {
    {"12", 12},
    {" -7 ", -7},
    {"+5", 5},
    {" \t\n\v\f\r3\r\n", 3},
    {"007", 7},
    {"-0", 0},
    {"2147483647", kMax},
    {"-2147483648", kMin},
    {"+0002147483647", kMax},
};

const char* const kRefused[] = {
    "",
    "   ",
    "abc",
    "1.5",
    "12abc",
    "1 2",
    "-",
    "+",
    "+-3",
    "--3",
    "- 3",
    "2147483648",
    "-2147483649",
    "4294967296",
    "99999999999",
    "\xE2\x88\x92"
    "1",  // a Unicode minus, as UTF-8
    "\x96"
    "1",  // the en dash of Windows-1252
    "\xA0"
    "3",  // a no-break space is not white space
};

TEST(ParseWeight, TakesOneIntegerOfTheRangeWithSpacesAndSign) {
  for (const Accepted& c : kAccepted) {
    int32_t weight = 99;
    EXPECT_TRUE(ParseWeight(c.text, &weight)) << '"' << c.text << '"';
    EXPECT_EQ(weight, c.weight) << '"' << c.text << '"';
  }
}

TEST(ParseWeight, RefusesEverythingElseAndKeepsTheWeight) {
  for (const char* text : kRefused) {
    int32_t weight = 99;
    EXPECT_FALSE(ParseWeight(text, &weight)) << '"' << text << '"';
    EXPECT_EQ(weight, 99) << '"' << text << '"';
  }
}

// The whole 4095 characters the field can hand over: a long run of digits is
// refused without ever overflowing, and leading zeros do not count.
TEST(ParseWeight, AFullBufferOfDigits) {
  int32_t weight = 99;
  EXPECT_FALSE(ParseWeight(std::string(4095, '9').c_str(), &weight));
  EXPECT_FALSE(ParseWeight(("-" + std::string(4094, '9')).c_str(), &weight));
  EXPECT_EQ(weight, 99);
  EXPECT_TRUE(ParseWeight((std::string(4093, '0') + "42").c_str(), &weight));
  EXPECT_EQ(weight, 42);
}

}  // namespace
