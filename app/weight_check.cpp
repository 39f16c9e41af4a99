// The weight dialog's own rule and reason, for the other places a weight is typed.
#include "app/weight_check.h"

#include "app/weight_dialog.h"

bool CheckWeightText(const char* text, int32_t* weight, std::string* reason) {
  if (text != nullptr && ParseWeight(text, weight)) return true;
  if (reason != nullptr) *reason = kWeightRefusal;
  return false;
}
