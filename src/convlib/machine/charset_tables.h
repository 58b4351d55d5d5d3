#pragma once

#include <array>

extern const std::array<unsigned char, 256> ascii_to_ebcdic;
extern const std::array<unsigned char, 256> ebcdic_to_ascii;
