/*
 * Works out what a start tag means for the text inside it. The new element begins as a copy of its
 * parent and the tag then changes its own part of the copy, so styles and indents add up as
 * elements nest. The parent stays as it was, and ending an element needs no more than going back
 * to it.
 */
#include "ui/help/html/html_element.h"

#include "engine/base/text.h"

namespace norvu::inline ui {

namespace {

bool is_word(std::string_view word, std::string_view wanted) {
  return str_compare_folded(word, wanted) == 0;
}

void open_list(html_element& element, html_list_kind kind, std::string_view attributes) {
  element.indent += html_indent;
  // Replaces the whole inherited list, so an inner list counts its items from 0 and takes no
  // option from the outer one.
  element.list = {kind};
  for (std::string_view word; !(word = html_take_attribute_word(attributes)).empty();) {
    element.list.compact |= is_word(word, "compact");
    element.list.exploded |= is_word(word, "exploded");
    element.list.plain |= is_word(word, "plain");
  }
}

void open_anchor(html_element& element, std::string_view attributes) {
  for (std::string_view word; !(word = html_take_attribute_word(attributes)).empty();) {
    const bool is_link = is_word(word, "href");
    // An href without an equals sign sets nothing. With name=top and no href, a surrounding link
    // stays in force.
    if ((is_link || is_word(word, "name")) && html_take_attribute_word(attributes) == "=") {
      (is_link ? element.style.link : element.anchor) = html_take_attribute_word(attributes);
    }
  }
}

}  // namespace

html_element html_element_open(const html_element& parent, const html_markup& markup) {
  html_element element = parent;
  element.tag = markup.tag;
  // Otherwise an element nested in a named anchor would record that name again.
  element.anchor = {};
  html_face& face = element.style.face;

  using enum html_tag;
  switch (*markup.tag) {
    case a: open_anchor(element, markup.attributes); break;
    case b:
    case strong: face.bold = true; break;
    case cite:
    case em:
    case i: face.italic = true; break;
    case var: face.bold = face.italic = true; break;
    case code:
    case kbd:
    case samp:
    case tt: face.fixed_pitch = true; break;
    case pre: face.fixed_pitch = element.keeps_white_space = true; break;
    case lit: element.keeps_white_space = true; break;
    case s: element.style.strike = true; break;
    case u: element.style.underline = true; break;
    case blockquote: element.indent += html_indent; break;
    case dl: open_list(element, html_list_kind::definition, markup.attributes); break;
    case menu: open_list(element, html_list_kind::menu, markup.attributes); break;
    case ol: open_list(element, html_list_kind::ordered, markup.attributes); break;
    case ul: open_list(element, html_list_kind::unordered, markup.attributes); break;
    // Headings end up here; br, dd, dt, hr, li and p open no element in the layout.
    default: face.heading = html_heading_level(*markup.tag); break;
  }
  return element;
}

}  // namespace norvu::inline ui
