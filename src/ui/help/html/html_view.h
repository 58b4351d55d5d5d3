#pragma once

// A scrolled window that shows an HTML text and follows the links inside it.

#include <X11/Intrinsic.h>

#include <functional>
#include <string>
#include <string_view>

#include "ui/help/html/html_canvas.h"

namespace norvu::inline ui {

struct html_view {
  Widget scrolled_window = nullptr;
  Widget canvas = nullptr;
  Widget scroll_bar = nullptr;

  html_look look{};
  /// Called at every layout.
  html_heading_callback on_heading;
  /// Gets the target of a link that was clicked. Without it, the view follows "#name" by itself.
  std::function<void(std::string_view target)> on_link;

  std::string text;
  html_page page;
  int scroll = 0;  ///< the row of the page at the top of the canvas
  bool drawing = false;
};

/// Creates an empty view whose scrolled window is not yet managed. The view lives as long as its
/// widgets.
html_view& html_view_create(Widget parent, int width, int height, const html_look& look);

/// Shows the text from its start. Unmatched and missing end tags are listed on standard output.
void html_view_set_text(html_view& view, std::string text);

/// Scrolls to the named anchor; false when there is none.
bool html_view_goto_name(html_view& view, std::string_view name);

/// The offset in the text of the line at the top.
std::size_t html_view_get_position(const html_view& view);
void html_view_set_position(html_view& view, std::size_t position);

}  // namespace norvu::inline ui
