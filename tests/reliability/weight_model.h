// A second, deliberately plain statement of which texts are edge weights,
// written apart from the program's parser so that the two can be held against
// each other: the fuzz target compares them on arbitrary bytes, and the event
// storm uses this one to predict whether a confirmed dialog closes and with
// what weight.
//
// The rule: " \t\n\v\f\r" around one optional '+' or '-' and at least one
// decimal digit, the number between -2147483648 and 2147483647; nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace weight_model {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The range is checked on the digits as text: leading zeros dropped, a longer
// run is too big, one as long is compared digit by digit with the bound.
inline std::optional<int32_t> Parse(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  std::string body = text.substr(first, last - first);
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.erase(0, 1);
  }
  if (body.empty()) return std::nullopt;
  for (char c : body) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const size_t nonZero = body.find_first_not_of('0');
  const std::string digits = nonZero == std::string::npos ? "0" : body.substr(nonZero);
  const std::string bound = negative ? "2147483648" : "2147483647";
  if (digits.size() > bound.size() || (digits.size() == bound.size() && digits > bound))
    return std::nullopt;
  const int64_t magnitude = std::stoll(digits);
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace weight_model
