// libFuzzer target: the program's weight parser against the plain model of the
// rule, which texts it takes and the weight of each, on arbitrary bytes up to
// the size of the dialog's text buffer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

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
  int32_t parsed = 0x5EED;
  const bool accepted = ParseWeight(text, &parsed);
  // The model reads up to the terminator, as the dialog's text ends there.
  const std::optional<int32_t> expected = weight_model::Parse(text);
  if (accepted != expected.has_value() || (accepted && parsed != *expected)) {
    std::fprintf(stderr, "ParseWeight(\"%s\") = %s %d, the rule gives %s %d\n", text,
                 accepted ? "yes" : "no", parsed, expected ? "yes" : "no", expected.value_or(0));
    std::abort();
  }
  if (!accepted && parsed != 0x5EED) {
    std::fprintf(stderr, "ParseWeight(\"%s\") refused the text but changed the weight\n", text);
    std::abort();
  }
  return 0;
}
