// libFuzzer target: the program's weight parser against the plain model of the
// rule, on arbitrary bytes up to the size of the dialog's text buffer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/weight_dialog.h"
#include "tests/reliability/weight_model.h"

namespace {

// GetDlgItemTextA hands the parser at most 4095 characters and a terminator.
constexpr size_t kBufferSize = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= kBufferSize) size = kBufferSize - 1;
  char text[kBufferSize];
  std::memcpy(text, data, size);
  text[size] = '\0';
  const int32_t parsed = ParseWeight(text);
  const int32_t expected = weight_model::Parse(text);
  if (parsed != expected) {
    std::fprintf(stderr, "ParseWeight(\"%s\") = %d, the rule gives %d\n", text, parsed, expected);
    std::abort();
  }
  return 0;
}
