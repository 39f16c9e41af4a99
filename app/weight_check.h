// The rule a typed weight must meet wherever one is typed: a whole 32-bit
// integer, with an optional sign and surrounding spaces, and the reason shown
// when the text is not one.
#pragma once

#include <cstdint>
#include <string>

bool CheckWeightText(const char* text, int32_t* weight, std::string* reason);
