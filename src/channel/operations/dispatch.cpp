/*
 * Runs one request from trace to flush. con_dispatch looks up the handler, runs it through
 * run_handler, which holds back its exceptions, and flushes the sheet unless a wait is under way.
 * The flag host_evaluation is shared: host_evaluation_scope raises it, con_dispatch lowers it
 * while a handler runs, and con_host_evaluation reports it.
 */
#include "channel/operations/dispatch.h"

#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <utility>

#include "channel/connections/channel_table.h"
#include "channel/connections/hooks.h"
#include "channel/connections/wait.h"
#include "channel/operations/operation_table.h"
#include "engine/base/eval_error.h"
#include "engine/base/message.h"
#include "engine/base/report.h"
#include "engine/edit/flush.h"

namespace norvu::inline channel {

namespace {

bool host_evaluation = false;

void trace(const con_request& request) {
  if (!con_table().trace) return;
  fmt::print("norv: processing op={} on channel {}\n", con_op_name(request.message.code()),
             request.channel);
  std::fflush(stdout);
}

void run_handler(con_request& request, con_handler handler) {
  try {
    // An exception ends this request and is told on stderr; no reply is sent for it from here.
    handler(request);
  } catch (const eval_error& error) {
    fmt::print(stderr, "norv: {} on channel {} ended by: {}\n", con_op_name(request.message.code()),
               request.channel, message_text(error.code));
  } catch (const std::exception& error) {
    fmt::print(stderr, "norv: {} on channel {} ended by: {}\n", con_op_name(request.message.code()),
               request.channel, error.what());
  }
}

}  // namespace

void con_dispatch(con_request& request) {
  trace(request);
  const con_handler handler = con_operation_of(request.message.code()).handler;
  if (!handler) return;

  const error_capture capture;
  // A request may be served while a host evaluation waits, and must not itself count as one.
  const scoped_value<bool> evaluation{host_evaluation, false};
  run_handler(request, handler);
  // A request served during a wait is flushed with the work that waits.
  if (!con_waiting()) sheet_flush(request.sheet);
}

bool con_host_evaluation() {
  return host_evaluation;
}

// Keeping the former value lets scopes nest: leaving the inner one of two puts back true, not
// false.
host_evaluation_scope::host_evaluation_scope() : former_{std::exchange(host_evaluation, true)} {}

host_evaluation_scope::~host_evaluation_scope() {
  host_evaluation = former_;
}

}  // namespace norvu::inline channel
