#pragma once

namespace norvu::inline engine {

/// Asks the system to back the heap with huge pages as it grows. A large sheet then costs a few
/// dozen page faults rather than tens of thousands, which halves the time to open it. Called once,
/// at start-up; where the system cannot oblige, nothing changes.
void heap_prefer_huge_pages();

}  // namespace norvu::inline engine
