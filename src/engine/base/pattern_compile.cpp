/*
 * Compiles the source into a flat list of steps in one pass from left to right. An element appends
 * steps or alters the last one; a closure is the preceding character step with its operation
 * changed. Errors are recorded in error_ rather than thrown: reading stops after the element that
 * set it, and the steps gathered so far are dropped. Folding is worked into the member sets here,
 * so the matcher can test characters as they stand in the text.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/char_scanner.h"
#include "engine/base/latin1.h"
#include "engine/base/pattern.h"

namespace norvu::inline engine {

namespace {

using operation = pattern_step::operation;
using char_set = decltype(pattern_step::members);

/// Bounds the depth to which the matcher recurses.
constexpr std::size_t max_steps = 1024;

class pattern_compiler {
 public:
  pattern_compiler(std::string_view source, pattern_folding folding)
      : input_{source}, folding_{folding} {}

  pattern_result compile() {
    if (input_.at_end()) error_ = "No previous regular expression";
    // Only here is "^" an anchor; later, outside a set, it is read as a literal. In the same way
    // "$" is an anchor only as the last character.
    if (input_.accept('^')) add(operation::text_start);
    while (error_.empty() && !input_.at_end()) {
      read_element();
      if (steps_.size() > max_steps) error_ = "Regular expression too long";
    }
    if (error_.empty() && !open_groups_.empty()) error_ = "Unmatched \\(";
    if (!error_.empty()) return {std::nullopt, error_};
    return {text_pattern{std::move(steps_)}, {}};
  }

 private:
  void read_element() {
    switch (const char c = input_.next()) {
      case '.': return add_set(char_set{}.set());
      case '[': return read_set();
      case '*':
      case '+': return repeat_last(c == '+');
      case '\\': return read_escape();
      case '$': return input_.at_end() ? add(operation::text_end) : add_literal(c);
      default: return add_literal(c);
    }
  }

  void read_escape() {
    // A backslash that ends the source stands for itself.
    const char c = input_.at_end() ? '\\' : input_.next();
    if (char_in(c, '1', '9')) return refer_to_group(c - '0');
    switch (c) {
      case '(': return open_group();
      case ')': return close_group();
      case '<': return add(operation::word_start);
      case '>':
        if (last_is(operation::word_start)) error_ = "Null pattern inside \\<\\>";
        return add(operation::word_end);
      default: return add_literal(c);
    }
  }

  void read_set() {
    const bool negated = input_.accept('^');
    char_set members;
    char previous = '\0';
    // The first member may be a "]" or a "-".
    do {
      const char c = input_.next();
      // In [a-e] the "a" is already set when the "-" comes, so the loop adds b to e. A range that
      // runs backwards, as in [e-a], adds nothing to its first character. Since the end becomes
      // `previous`, [a-c-e] goes on from c.
      if (c == '-' && members.any() && input_.peek() != ']') {
        const char last = input_.next();
        for (int code = char_code(previous) + 1; code <= char_code(last); ++code) members.set(code);
        previous = last;
      } else {
        members.set(char_code(c));
        previous = c;
      }
    } while (!input_.at_end() && input_.peek() != ']');
    if (!input_.accept(']')) error_ = "Missing ]";
    // The complement is taken before folding, so with case ignored [^a] rejects "A" as well.
    add_set(negated ? ~members : members);
  }

  void repeat_last(bool at_least_once) {
    if (steps_.empty()) {
      error_ = "Empty closure";
    } else if (last_is(operation::character)) {
      // "b+" becomes the step for b followed by a closure of the same set, as if "bb*" had been
      // written.
      if (at_least_once) steps_.push_back(steps_.back());
      steps_.back().op = operation::closure;
    } else if (!last_is(operation::closure)) {
      error_ = "Illegal closure";
    }
  }

  void open_group() {
    if (group_count_ == text_pattern::max_groups) error_ = "Too many \\(\\) pairs";
    // Groups are numbered in the order in which they open, and the stack closes the innermost
    // first: in \(a\(b\)\) group 2 ends before group 1.
    open_groups_.push_back(++group_count_);
    add(operation::group_start, group_count_);
  }

  void close_group() {
    if (last_is(operation::group_start)) {
      error_ = "Null pattern inside \\(\\)";
    } else if (open_groups_.empty()) {
      error_ = "Unmatched \\)";
    } else {
      add(operation::group_end, open_groups_.back());
      open_groups_.pop_back();
    }
  }

  void refer_to_group(int group) {
    // A group still open has no end to compare with, so \(a\1\) is refused.
    if (std::count(open_groups_.begin(), open_groups_.end(), group) > 0) {
      error_ = "Cyclical reference";
    } else if (group > group_count_) {
      error_ = "Undetermined reference";
    }
    add(operation::back_reference, group);
  }

  char fold(char c) const {
    if (folding_.ignore_case) c = char_to_lower(c);
    return folding_.ignore_accents ? char_unaccented(c) : c;
  }

  // The literal is folded first because add_set looks up folded forms. With case ignored, "A" is
  // entered as "a" and widened to both; entered as "A" it would match nothing.
  void add_literal(char c) { add_set(char_set{}.set(char_code(fold(c)))); }

  /// Adds a step for the characters whose folded forms are in the set.
  void add_set(const char_set& folded) {
    pattern_step& step = steps_.emplace_back(pattern_step{.members = folded});
    if (!folding_.ignore_case && !folding_.ignore_accents) return;
    for (std::size_t code = 0; code < folded.size(); ++code) {
      step.members[code] = folded[char_code(fold(static_cast<char>(code)))];
    }
  }

  void add(operation op, int group = 0) { steps_.push_back({.op = op, .group = group}); }
  bool last_is(operation op) const { return !steps_.empty() && steps_.back().op == op; }

  char_scanner input_;
  pattern_folding folding_;
  std::vector<pattern_step> steps_;
  std::vector<int> open_groups_;
  int group_count_ = 0;
  // Views string literals only, so a result can outlive the compiler.
  std::string_view error_;
};

}  // namespace

pattern_result pattern_compile(std::string_view source, pattern_folding folding) {
  return pattern_compiler{source, folding}.compile();
}

// The text is stored before it is compiled and emptied on refusal, so an empty source after a
// refusal reports that there is no previous expression. The folding is not remembered: an empty
// source compiles the last text again with the folding given now.
pattern_result pattern_compile_or_previous(std::string_view source, pattern_folding folding) {
  static std::string previous;
  if (!source.empty()) previous = source;
  pattern_result result = pattern_compile(previous, folding);
  if (!result.pattern) previous.clear();
  return result;
}

}  // namespace norvu::inline engine
