/*
 * Cuts pieces off the front of the text and hands them on as views into it; only decoded
 * characters are copied, into the caller's string. Each reading routine moves the start of the
 * view it was given, so the next call goes on from there. A tag's attributes are first walked to
 * find where they end and can then be read again by the same word routine, so both readings agree
 * on what is quoted.
 */
#include "ui/help/html/html_syntax.h"

#include <algorithm>
#include <climits>

#include "engine/base/latin1.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"

namespace norvu::inline ui {

namespace {

/// In the order of `html_tag`.
constexpr std::string_view tag_names[] = {
    "a",  "b",  "blockquote", "br", "cite", "code",   "dd", "dl",  "dt", "em",  "h1",
    "h2", "h3", "h4",         "h5", "h6",   "hr",     "i",  "kbd", "li", "lit", "menu",
    "ol", "p",  "pre",        "s",  "samp", "strong", "tt", "u",   "ul", "var",
};

struct named_entity {
  std::string_view name;
  char character;
};
constexpr named_entity named_entities[] = {{"amp", '&'}, {"gt", '>'}, {"lt", '<'}, {"quot", '"'}};
constexpr std::size_t max_entity_length = 15;

std::optional<html_tag> tag_of_name(std::string_view name) {
  // Both spellings give one tag, so either can end what the other began.
  if (str_compare_folded(name, "strike") == 0) return html_tag::s;
  for (std::size_t index = 0; index < std::size(tag_names); ++index) {
    if (str_compare_folded(name, tag_names[index]) == 0) return static_cast<html_tag>(index);
  }
  return std::nullopt;
}

std::string_view take(std::string_view& text, std::size_t length) {
  // substr cuts the length to what is there, so even npos takes just the rest; take_through relies
  // on this for a missing mark.
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(taken.size());
  return taken;
}

template <class Predicate>
std::string_view take_while(std::string_view& text, Predicate wanted) {
  return take(text, std::find_if_not(text.begin(), text.end(), wanted) - text.begin());
}

/// What stands before `mark`, which is taken too; everything when the mark is missing.
std::string_view take_through(std::string_view& text, std::string_view mark) {
  const std::string_view before = take(text, text.find(mark));
  take(text, mark.size());
  return before;
}

bool take_prefix(std::string_view& text, std::string_view prefix) {
  return text.starts_with(prefix) && !take(text, prefix.size()).empty();
}

/// Only these tags read their attributes, so only in these can a quoted value hold a ">".
bool tag_reads_attributes(html_tag tag) {
  return tag == html_tag::a || tag == html_tag::dl || tag == html_tag::ol || tag == html_tag::ul;
}

std::optional<char> entity_character(std::string_view name) {
  if (take_prefix(name, "#")) {
    const std::optional<int> code = integer_parse(name);
    // Only codes 0 to 255 fit one character: #65 gives A, while #300 counts as unknown.
    if (!code || *code < 0 || *code > UCHAR_MAX) return std::nullopt;
    return static_cast<char>(*code);
  }
  for (const named_entity& entity : named_entities) {
    if (str_compare_folded(name, entity.name) == 0) return entity.character;
  }
  return std::nullopt;
}

}  // namespace

std::string_view html_tag_name(html_tag tag) {
  return tag_names[static_cast<std::size_t>(tag)];
}

bool html_tag_opens_element(html_tag tag) {
  using enum html_tag;
  return tag != br && tag != dd && tag != dt && tag != hr && tag != li && tag != p;
}

int html_heading_level(html_tag tag) {
  if (tag < html_tag::h1 || tag > html_tag::h6) return 0;
  return static_cast<int>(tag) - static_cast<int>(html_tag::h1) + 1;
}

html_markup html_take_markup(std::string_view& text) {
  html_markup markup;
  if (take_prefix(text, "<!--")) {
    take_through(text, "--");
  } else {
    text.remove_prefix(1);
    markup.is_end = take_prefix(text, "/");
    markup.name = take_while(text, [](char c) { return c != '>' && !char_is_blank(c); });
    markup.tag = tag_of_name(markup.name);
  }
  if (markup.tag && !markup.is_end && tag_reads_attributes(*markup.tag)) {
    // Walks a copy to the end of the attributes. A quoted x>y does not end the tag, because the
    // word routine takes the quoted value as a whole.
    std::string_view rest = text;
    while (!html_take_attribute_word(rest).empty()) continue;
    markup.attributes = take(text, text.size() - rest.size());
  }
  take_through(text, ">");
  return markup;
}

std::string_view html_take_attribute_word(std::string_view& attributes) {
  html_take_white_space(attributes);
  // The bracket is left in place, so asking again gives an empty word again.
  if (attributes.starts_with('>')) return {};
  if (take_prefix(attributes, "\"")) return take_through(attributes, "\"");
  const std::string_view word =
      take_while(attributes, [](char c) { return char_is_letter(c) || char_is_digit(c); });
  // For name=top the words are name, = and top. At the end of the text this take is empty too.
  return word.empty() ? take(attributes, 1) : word;
}

void html_take_character(std::string_view& text, std::string& out) {
  if (!take_prefix(text, "&")) {
    out += take(text, 1);
    return;
  }
  // Looks for the semicolon only within the longest name plus one, so a lone & does not search the
  // whole text. For lt; the length is 2 and three characters are removed below.
  const std::size_t length = text.substr(0, max_entity_length + 1).find(';');
  if (length == text.npos) return;
  if (const std::optional<char> character = entity_character(text.substr(0, length))) {
    // An entity with code 0 is taken but shows nothing.
    if (*character != '\0') out += *character;
    text.remove_prefix(length + 1);
  }
}

bool html_take_white_space(std::string_view& text) {
  return !take_while(text, char_is_blank).empty();
}

}  // namespace norvu::inline ui
