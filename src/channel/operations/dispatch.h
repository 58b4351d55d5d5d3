#pragma once

#include "engine/base/sheet_id.h"

namespace norvu::inline channel {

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
