/*
 * Matches by backtracking over the compiled steps. The possible starts are tried in turn with one
 * matcher; `matches` walks single steps in a loop and hands a closure to `closure_matches`, which
 * calls `matches` again for the rest of the pattern. The recursion is therefore one level deep for
 * each closure. The first success ends the search, so closure states remembered from earlier
 * attempts, even from other starts, are known failures and can be skipped.
 */
#include <array>
#include <set>

#include "engine/base/latin1.h"
#include "engine/base/pattern.h"

namespace norvu::inline engine {

namespace {

using operation = pattern_step::operation;

/// Beyond this, the states that depend on groups are forgotten: that costs time, but never the
/// answer or all memory.
constexpr std::size_t max_remembered_states = 200'000;

bool is_word_char(char c) {
  return char_is_letter(c) || char_is_digit(c) || c == '_';
}

/// Backtracks, but tries no state of a closure twice. A state is the step, the position, and the
/// bounds of those groups that a later step refers to.
class matcher {
 public:
  matcher(const text_pattern& pattern, std::string_view text) : steps_{pattern.steps}, text_{text} {
    for (std::size_t index = 0; index < steps_.size(); ++index) {
      const pattern_step& step = steps_[index];
      if (step.op == operation::group_start) groups_[step.group].start_step = index;
      if (step.op == operation::group_end) groups_[step.group].end_step = index;
      // Later steps overwrite earlier ones, which leaves the last use of the group. Zero can mean
      // "never referred to", because the compiler refuses a reference before its group and so none
      // is step 0.
      if (step.op == operation::back_reference) groups_[step.group].last_reference = index;
    }
  }

  /// Whether the steps from `index` on match at `position`.
  bool matches(std::size_t index, std::size_t position) {
    for (; index < steps_.size(); ++index) {
      if (steps_[index].op == operation::closure) return closure_matches(index, position);
      if (!advance(steps_[index], position)) return false;
    }
    return true;
  }

 private:
  struct group {
    std::size_t start_step = 0;
    std::size_t end_step = 0;
    std::size_t last_reference = 0;
    std::size_t start = 0;
    std::size_t end = 0;
  };

  bool accepts(const pattern_step& step, std::size_t position) const {
    return position < text_.size() && step.members[char_code(text_[position])];
  }

  bool word_at(std::size_t position) const {
    return position < text_.size() && is_word_char(text_[position]);
  }

  bool word_before(std::size_t position) const { return position > 0 && word_at(position - 1); }

  bool advance(const pattern_step& step, std::size_t& position) {
    group& marked = groups_[step.group];
    switch (step.op) {
      case operation::character: return accepts(step, position++);
      case operation::text_start: return position == 0;
      case operation::text_end: return position == text_.size();
      case operation::word_start: return word_at(position) && !word_before(position);
      case operation::word_end: return word_before(position) && !word_at(position);
      case operation::group_start: marked.start = position; return true;
      case operation::group_end: marked.end = position; return true;
      case operation::back_reference: return advance_over(marked, position);
      case operation::closure: break;
    }
    return false;
  }

  // The compiler puts a reference after the end of its group, so both bounds were set on the way
  // here. A group that matched nothing gives an empty `wanted`, which succeeds without moving.
  bool advance_over(const group& marked, std::size_t& position) const {
    const std::string_view wanted = text_.substr(marked.start, marked.end - marked.start);
    const bool found = text_.substr(position).starts_with(wanted);
    position += wanted.size();
    return found;
  }

  // Tries the rest of the pattern after no repetition, then after one more each time. For "a*b" on
  // "aab" the rest is tried at 0, 1 and 2, where the b fits. Shortest first is enough, as only the
  // existence of a match is asked for.
  bool closure_matches(std::size_t index, std::size_t position) {
    do {
      // The earlier visit also covered the longer runs from this position, so nothing is left to
      // try.
      if (!first_visit(index, position)) return false;
      if (matches(index + 1, position)) return true;
    } while (accepts(steps_[index], position++));
    return false;
  }

  bool first_visit(std::size_t index, std::size_t position) {
    // Each step has a row of size + 1 positions, since a closure may also stand at the end of the
    // text. With 4 characters, step 2 at position 3 has place 2 * 5 + 3 = 13.
    const std::size_t place = index * (text_.size() + 1) + position;
    std::vector<std::size_t> state = bounds_needed_after(index);
    if (state.empty()) {
      if (visited_.empty()) visited_.resize(steps_.size() * (text_.size() + 1));
      const bool first = !visited_[place];
      visited_[place] = true;
      return first;
    }
    if (visited_with_groups_.size() == max_remembered_states) visited_with_groups_.clear();
    state.push_back(place);
    return visited_with_groups_.insert(std::move(state)).second;
  }

  // A bound counts only when it is already set and still to be read. In \(a*\)b*\1 the closure of
  // a depends on the start of group 1 and that of b on both bounds; a closure after the \1 would
  // depend on neither and could use the cheaper bit table.
  std::vector<std::size_t> bounds_needed_after(std::size_t index) const {
    std::vector<std::size_t> bounds;
    for (const group& marked : groups_) {
      if (marked.last_reference <= index) continue;
      if (marked.start_step < index) bounds.push_back(marked.start);
      if (marked.end_step < index) bounds.push_back(marked.end);
    }
    return bounds;
  }

  // The steps and the text belong to the caller and must outlive the matcher.
  const std::vector<pattern_step>& steps_;
  std::string_view text_;
  // Groups count from 1; slot 0 is where `advance` lands for steps without a group.
  std::array<group, text_pattern::max_groups + 1> groups_{};
  std::vector<bool> visited_;
  std::set<std::vector<std::size_t>> visited_with_groups_;
};

}  // namespace

bool pattern_matches(const text_pattern& pattern, std::string_view text) {
  const bool anchored = !pattern.steps.empty() && pattern.steps.front().op == operation::text_start;
  const std::size_t starts = anchored ? 1 : text.size();
  matcher attempt{pattern, text};
  for (std::size_t start = 0; start < starts; ++start) {
    if (attempt.matches(0, start)) return true;
  }
  return false;
}

}  // namespace norvu::inline engine
