// A second, deliberately plain statement of how typed text becomes an edge
// weight, written apart from the program's parser so that the two can be held
// against each other: the fuzz target compares them on arbitrary bytes, and the
// event storm uses this one to predict the weight a confirmed dialog stores.
//
// The rule: skip " \t\n\v\f\r", take at most one '+' or '-', then decimal digits
// up to the first non-digit; the number is taken modulo 2^32 and read as a
// two's-complement 32-bit value, negated for '-'. No digits give 0.
#pragma once

#include <cstdint>
#include <cstring>

namespace weight_model {

inline bool IsBlank(char c) { return c != '\0' && std::strchr(" \t\n\v\f\r", c) != nullptr; }

inline int32_t Parse(const char* text) {
  constexpr uint64_t kModulus = uint64_t{1} << 32;
  size_t at = 0;
  while (IsBlank(text[at])) ++at;
  bool negative = false;
  if (text[at] == '+' || text[at] == '-') {
    negative = text[at] == '-';
    ++at;
  }
  uint64_t value = 0;  // always below 2^32, so value * 10 + 9 fits
  while (text[at] >= '0' && text[at] <= '9') {
    value = (value * 10 + static_cast<uint64_t>(text[at] - '0')) % kModulus;
    ++at;
  }
  if (negative) value = (kModulus - value) % kModulus;
  const int64_t signedValue = value >= kModulus / 2
                                  ? static_cast<int64_t>(value) - static_cast<int64_t>(kModulus)
                                  : static_cast<int64_t>(value);
  return static_cast<int32_t>(signedValue);
}

}  // namespace weight_model
