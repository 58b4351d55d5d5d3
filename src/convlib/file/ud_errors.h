#pragma once

// The mapping of the system's error numbers to the file interface's statuses.

#include <string>

namespace norvu::inline convlib {

/// `result` when it is 0 or more; otherwise errno's status, or -59 after noting an error number
/// that has none.
int udSysErr(int result);

/// The system's text for the last error number that had no status, or "unknown error".
std::string udGetErr();

}  // namespace norvu::inline convlib
