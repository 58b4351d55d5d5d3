#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/help/html/html_page.h"

namespace norvu::inline ui {

struct html_extent {
  int width = 0;
  int ascent = 0;
  int descent = 0;
};

using html_measure = std::function<html_extent(const html_face& face, std::string_view text)>;

/// Gets the document from the "<" of a heading on, and may answer with the name of an anchor to
/// put there.
using html_heading_callback = std::function<std::optional<std::string>(std::string_view text)>;

/// Breaks a document into lines for a canvas of `width` pixels. Any text is accepted: what is not
/// understood is passed over or shown as it stands.
html_page html_layout(std::string_view text, int width, const html_measure& measure,
                      const html_heading_callback& on_heading = {});

}  // namespace norvu::inline ui
