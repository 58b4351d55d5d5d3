/*
 * Turns one WK3 function opcode into call text in our spelling, on a stack that already holds the
 * text of the arguments. wk3_decode_call gets the name and the argument count from the function
 * table or from the name block of an add-in call; call_text then reorders, adds or drops arguments
 * where the two programs differ. The stack changes only after name, count and operand bytes have
 * passed their checks, so a false result leaves it as it was.
 */
#include "files/wk3/decode_call.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/number_text.h"
#include "files/codec/job.h"
#include "files/wk3/functions.h"

namespace norvu::inline files {

namespace {

using arguments = std::vector<formula_piece>;

constexpr std::string_view add_in_mark = "@<<@123>>";
constexpr std::string_view excel_mark = "@<<XL>>";

/// The name in the block of an add-in call.
std::optional<std::string> add_in_name(std::string_view block, int trace_level) {
  if (const std::size_t end = block.find('\0'); end != std::string_view::npos) {
    block = block.substr(0, end);
  }
  // Two bytes come before the mark and "(" ends the name: two bytes, "@<<@123>>" and "PRANK(" give
  // PERCENTRANK. A name that the table lacks is kept as it stands.
  if (block.size() >= 2 && block.substr(2).starts_with(add_in_mark)) {
    std::string_view lotus = block.substr(2 + add_in_mark.size());
    if (lotus.ends_with('(')) lotus.remove_suffix(1);
    const std::optional<std::string_view> ours = wk3_program_name(lotus);
    codec_tracef(trace_level, 0, " <<123>>");
    return std::string{ours ? *ours : lotus};
  }
  if (block.starts_with(excel_mark)) {
    const std::string_view name = block.substr(excel_mark.size());
    codec_tracef(trace_level, 0, " <<XL>> {}", name);
    return std::string{name};
  }
  // A block without a mark loses its first and last character, so it needs three to leave a name.
  if (block.size() < 3) return std::nullopt;
  return std::string{block.substr(1, block.size() - 2)};
}

// Appends only the defaults still missing after the first count arguments: with 5 arguments, count
// 4 and defaults 100, 2, 0, it adds just 2 and 0.
void fill(arguments& args, std::size_t count, std::initializer_list<std::string_view> defaults) {
  std::size_t i = 0;
  for (const std::string_view text : defaults) {
    if (args.size() <= count + i) args.push_back({std::string{text}});
    ++i;
  }
}

formula_piece call_text(const std::string& name, arguments& args) {
  const std::size_t count = args.size();
  if (name == "FACT" && count == 1) return {"@FACT(@INT(" + args[0].text + "))"};
  if (name == "MIRR" && count > 3) return {text_call(name, args, {0, 1, 2})};
  if ((name == "PERCENTILE" || name == "PERCENTRANK") && count == 2) {
    return {text_call(name, args, {1, 0})};
  }
  // The file puts our third argument first. A missing fifth argument repeats the fourth, and a
  // missing sixth is 0.
  if ((name == "CUMIPMT" || name == "CUMPRINC") && count >= 4 && count <= 6) {
    if (count == 4) args.push_back(args[3]);
    if (args.size() == 5) args.push_back({"0"});
    return {text_call(name, args, {1, 2, 0, 3, 4, 5})};
  }
  if (name == "ACCRINT" && count >= 4 && count <= 7) {
    fill(args, 4, {"100", "2", "0"});
    return {text_call(name, args, {1, 2, 0, 3, 4, 5, 6})};
  }
  if (name == "MATCH" && (count == 2 || count == 3)) {
    if (count == 2) args.push_back({"1"});
    // The trailing -1 makes this a sum, not an operand; the encoder adds 1 in the other direction.
    return {text_call(name, args) + "-1", infix_level::sum};
  }
  if (name == "DATE" && count == 3) text_full_year(args[0]);
  if (name == "VALUE" && count == 1) {
    const std::string& text = args[0].text;
    const bool number =
        text.size() >= 2 && number_parse(std::string_view{text}.substr(1, text.size() - 2));
    return {"@VALUE" + std::string{number ? "" : "?"} + "(" + text + ")"};
  }
  return {text_call(name, args)};
}

}  // namespace

bool wk3_decode_call(text_stack& stack, unsigned opcode, byte_reader& in, int trace_level) {
  std::string name;
  std::size_t count = 0;
  if (opcode == wk3_add_in_call) {
    count = in.u8();
    const std::optional<std::string> found = add_in_name(in.text(in.u16()), trace_level);
    if (!in.ok() || !found) return false;
    name = *found;
  } else {
    const wk3_fn_entry* const entry = wk3_function(static_cast<int>(opcode));
    if (entry == nullptr) return false;
    name = std::string{entry->name};
    count = entry->counted ? in.u8() : static_cast<std::size_t>(entry->arguments);
    if (!in.ok()) return false;
  }
  if (count > stack.size()) return false;
  arguments args = stack.take(count);
  const formula_piece piece = call_text(name, args);
  stack.push(piece.text, piece.level);
  return true;
}

}  // namespace norvu::inline files
