#pragma once

#include <string_view>

/// The name under which the trace shows a BIFF record of that type (its low byte); "UNK" for a
/// type that the reader does not know.
std::string_view xls_record_name(unsigned type);
