#pragma once

// Reading the pieces of HTML. Each routine takes what it reads off the front of `text`, and none
// looks past its end.

#include <optional>
#include <string>
#include <string_view>

namespace norvu::inline ui {

/// The tags that the viewer knows. H1 to H6 are consecutive.
enum class html_tag {
  a,
  b,
  blockquote,
  br,
  cite,
  code,
  dd,
  dl,
  dt,
  em,
  h1,
  h2,
  h3,
  h4,
  h5,
  h6,
  hr,
  i,
  kbd,
  li,
  lit,
  menu,
  ol,
  p,
  pre,
  s,
  samp,
  strong,
  tt,
  u,
  ul,
  var,
};

std::string_view html_tag_name(html_tag tag);

/// False for the tags that stand alone and have no end tag.
bool html_tag_opens_element(html_tag tag);

/// 1 to 6 for a heading, else 0.
int html_heading_level(html_tag tag);

/// A start tag, an end tag or a comment.
struct html_markup {
  std::optional<html_tag> tag;  ///< none for a comment or an unknown name
  bool is_end = false;
  std::string_view name;  ///< as written
  std::string_view attributes;
};

/// `text` must begin with "<".
html_markup html_take_markup(std::string_view& text);

/// The next word of a tag's attributes: a quoted value, a run of letters and digits, or one other
/// character. Empty at their end.
std::string_view html_take_attribute_word(std::string_view& attributes);

/// Appends the next character of a text that is not empty, or the one that an entity stands for.
/// Of an unknown entity only the "&" is taken, and nothing is appended.
void html_take_character(std::string_view& text, std::string& out);

/// Whether there was any white space to take.
bool html_take_white_space(std::string_view& text);

}  // namespace norvu::inline ui
