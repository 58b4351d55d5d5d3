/*
 * Decides by prefix whether a text becomes a graph cell, a repeating label or an ordinary label,
 * and stores it. The graph prefix is tried first, then the repeat prefix, then the marks for
 * labels. A helper that finds its form incomplete or out of range returns nothing, so the text
 * falls through to the next test and may end up stored whole.
 */
#include "engine/edit/typed_text.h"

#include <charconv>
#include <optional>

#include "engine/base/escape.h"
#include "engine/base/number_text.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_value.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/graph_slots.h"

namespace norvu::inline engine {

const label_prefixes edit_line_prefixes{
    .justifying = false,
    .repeat = "//r",
    .repeat_needs_text = true,
    .longest_repeat = max_repeat_length,
    .first_graph = 1,
    .last_graph = graph_slot_count,
    .graph_number_alone = true,
};

// Defaults cover the rest: a lone backslash makes a repeating label with empty text, and graph
// numbers start at 0.
const label_prefixes host_prefixes{.justifying = true, .repeat = "\\"};

namespace {

// Reads as far as the digits go, so "12abc" gives 12. A minus sign is accepted, but a plus sign, a
// leading space or a number too large for int gives nothing.
std::optional<int> leading_number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end == text.data()) return std::nullopt;
  return number;
}

std::optional<int> graph_of(std::string_view text, const label_prefixes& prefixes) {
  constexpr std::string_view graph_prefix = "//g";
  if (!text.starts_with(graph_prefix)) return std::nullopt;
  text.remove_prefix(graph_prefix.size());
  // "//g12 sales" is graph 12 with the host prefixes, but a label on the edit line, where the
  // number must stand alone.
  const std::optional<int> graph =
      prefixes.graph_number_alone ? integer_parse(text) : leading_number(text);
  if (!graph || *graph < prefixes.first_graph || *graph > prefixes.last_graph) return std::nullopt;
  return graph;
}

std::optional<std::string_view> repeated_text(std::string_view text,
                                              const label_prefixes& prefixes) {
  if (!text.starts_with(prefixes.repeat)) return std::nullopt;
  text.remove_prefix(prefixes.repeat.size());
  if (text.empty() && prefixes.repeat_needs_text) return std::nullopt;
  // The limit counts characters after unescaping, but the text is returned with its escapes, as it
  // is to be stored.
  if (str_unescape(text).size() > prefixes.longest_repeat) return std::nullopt;
  return text;
}

std::optional<cell_justification> justification_of(char prefix) {
  switch (prefix) {
    case '"': return cell_justification::right;
    case '\'': return cell_justification::left;
    case '^': return cell_justification::centre;
    default: return std::nullopt;
  }
}

}  // namespace

void cell_set_typed_text(sheet_id sheet, cell_address at, std::string_view text, text_form form,
                         const label_prefixes& prefixes) {
  if (const std::optional<int> graph = graph_of(text, prefixes)) {
    cell_set_graph(sheet, at, *graph);
    return;
  }
  if (const std::optional<std::string_view> repeated = repeated_text(text, prefixes)) {
    cell_set_repeat_text(sheet, at, *repeated);
    return;
  }
  // An empty text has to leave here, since `substr(1)` would throw and `front()` needs a
  // character.
  if (text.empty()) return void(cell_set_text(sheet, at, text, form));
  const std::string_view rest = text.substr(1);
  if (!prefixes.justifying) {
    // One apostrophe is dropped at most: two of them followed by "a" store one and the "a".
    cell_set_text(sheet, at, text.front() == '\'' ? rest : text, form);
    return;
  }
  if (const std::optional<cell_justification> justification = justification_of(text.front())) {
    // The cell's present attributes are read first so that the justification alone changes.
    cell_attrs attrs = cell_get_attributes(sheet, at);
    attrs.justification = *justification;
    cell_set_text(sheet, at, rest, form, &attrs);
    return;
  }
  cell_set_text(sheet, at, text, form);
}

}  // namespace norvu::inline engine
