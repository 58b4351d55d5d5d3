#pragma once

// What an open element means for the text inside it.

#include <optional>
#include <string_view>

#include "ui/help/html/html_syntax.h"

namespace norvu::inline ui {

/// By how many pixels a list or a quotation is indented.
inline constexpr int html_indent = 20;

/// What decides the font of a text.
struct html_face {
  int heading = 0;  ///< 1 to 6, or 0 for body text
  bool fixed_pitch = false;
  bool bold = false;
  bool italic = false;

  bool operator==(const html_face&) const = default;
};

struct html_style {
  html_face face;
  bool underline = false;
  bool strike = false;
  std::string_view link;  ///< the target; empty outside a link

  bool operator==(const html_style&) const = default;
};

enum class html_list_kind { none, menu, unordered, ordered, definition };

struct html_list {
  html_list_kind kind = html_list_kind::none;
  bool compact = false;   ///< no space between items, no break between a term and its definition
  bool exploded = false;  ///< space between a definition and the next term
  bool plain = false;     ///< no bullets
  bool after_definition = false;
  int items = 0;
};

/// It refers to the text of the document.
struct html_element {
  std::optional<html_tag> tag;  ///< none for the document itself
  int indent = 0;
  bool keeps_white_space = false;
  html_style style;
  html_list list;
  std::string_view anchor;  ///< the name that its own start tag gave
};

/// The element that a start tag opens inside `parent`.
html_element html_element_open(const html_element& parent, const html_markup& markup);

}  // namespace norvu::inline ui
