#include "app/weight_check.h"

#include "graph/edge_list.h"

bool CheckWeightText(const char* text, int32_t* weight, std::string* reason) {
  if (text != nullptr && ParseWholeWeight(text, weight)) return true;
  if (reason != nullptr) *reason = "Peso non valido: un numero intero tra -2147483648 e 2147483647";
  return false;
}
