#pragma once

// The PRIMARY selection, as bytes under named targets.

#include <X11/Intrinsic.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit/callback.h"

namespace norvu::inline ui {

struct selection_offer {
  const char* target;
  /// Called for each request.
  std::function<std::string()> content;
};

/// Claims PRIMARY for the widget and answers the offered targets, and TARGETS, until
/// `primary_disown`, or until another owner takes over and `lost` runs. False when it is refused.
bool primary_own(Widget owner, Time time, std::vector<selection_offer> offers, ui_action lost);

void primary_disown(Widget owner);

/// Asks PRIMARY's owner for a target. `receive` gets nothing when there is no owner or it does not
/// answer with bytes. An answer of another type counts only for STRING: some owners send their text
/// whatever is asked for.
void primary_request(Widget requestor, const char* target, Time time,
                     std::function<void(std::optional<std::string>)> receive);

}  // namespace norvu::inline ui
