#pragma once

#include <string_view>

/// The name under which the trace shows a WK3 or FM3 record of that type; "UNK" for another.
std::string_view wk3_record_name(unsigned type);
