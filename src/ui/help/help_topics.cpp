/*
 * Turns headings into lines for the topic list and keeps a bounded stack of positions for going
 * back. Both tables have fixed limits: a full topic list takes no more, while a full history drops
 * its oldest entry.
 */
#include "ui/help/help_topics.h"

#include <algorithm>

#include "engine/base/latin1.h"
#include "ui/help/html/html_syntax.h"

namespace norvu::inline ui {

namespace {

constexpr std::size_t max_topics = 256;
constexpr std::size_t max_topic_length = 127;
constexpr std::size_t max_history = 32;

bool ends_heading(const html_markup& markup) {
  return markup.is_end && markup.tag && html_heading_level(*markup.tag) != 0;
}

}  // namespace

// Markup inside the heading is skipped and runs of blanks shrink to one: "<h3>Sort
// <b>rows</b></h3>" gives four blanks and "Sort rows".
std::optional<std::string> help_topic_of_heading(std::string_view text) {
  const std::optional<html_tag> tag = html_take_markup(text).tag;
  if (tag != html_tag::h2 && tag != html_tag::h3) return std::nullopt;

  std::string topic = tag == html_tag::h3 ? "    " : "";
  // The indent of an H3 counts towards the limit, which leaves 123 characters for its words.
  while (!text.empty() && topic.size() < max_topic_length) {
    if (text.front() == '<') {
      // Taking the markup also moves `text` past it, so the loop goes on without removing a
      // character.
      if (ends_heading(html_take_markup(text))) break;
      continue;
    }
    if (char_code(text.front()) > ' ') {
      topic += text.front();
    } else if (!topic.empty() && topic.back() != ' ') {
      topic += ' ';
    }
    text.remove_prefix(1);
  }
  return topic;
}

void help_topics_add(std::vector<std::string>& topics, const std::string& topic) {
  if (topics.size() < max_topics &&
      std::find(topics.begin(), topics.end(), topic) == topics.end()) {
    topics.push_back(topic);
  }
}

void help_history::remember(std::size_t position) {
  // The same position twice in a row would make one step back seem to do nothing.
  if (!positions_.empty() && positions_.back() == position) return;
  if (positions_.size() == max_history) positions_.pop_front();
  positions_.push_back(position);
}

std::optional<std::size_t> help_history::back() {
  if (positions_.empty()) return std::nullopt;
  const std::size_t position = positions_.back();
  positions_.pop_back();
  return position;
}

}  // namespace norvu::inline ui
