#pragma once

#include <array>

namespace norvu::inline convlib {

extern const std::array<unsigned char, 256> ascii_to_ebcdic;
extern const std::array<unsigned char, 256> ebcdic_to_ascii;

}  // namespace norvu::inline convlib
