#pragma once

#include "channel/operations/request.h"
#include "engine/base/sheet_id.h"

namespace norvu::inline channel {

/// Runs the handler of the request's code. While it runs, reports are recorded and not shown,
/// and texts are stored as sent; all of that is restored afterwards, so a request served while
/// another waits leaves the outer one as it was. No exception leaves.
void con_dispatch(con_request& request);

/// Stores texts as sent (`on`) or decoded for the guard's lifetime. A request may replace the
/// sheet, so the former setting returns only to a sheet that still exists.
class [[nodiscard]] raw_text_guard {
 public:
  raw_text_guard(sheet_id sheet, bool on);
  ~raw_text_guard();
  raw_text_guard(const raw_text_guard&) = delete;
  raw_text_guard& operator=(const raw_text_guard&) = delete;

 private:
  sheet_id sheet_;
  bool former_;
};

/// Whether the evaluation in progress is a host's EvaluateCell; hosts see it in the flags of a
/// call.
bool con_host_evaluation();

/// Sets it for the guard's lifetime.
class [[nodiscard]] host_evaluation_scope {
 public:
  host_evaluation_scope();
  ~host_evaluation_scope();
  host_evaluation_scope(const host_evaluation_scope&) = delete;
  host_evaluation_scope& operator=(const host_evaluation_scope&) = delete;

 private:
  bool former_;
};

}  // namespace norvu::inline channel
