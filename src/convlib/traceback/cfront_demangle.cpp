// Names mangled in the cfront scheme: a routine name, "__", the class as a length and its
// characters, and the signature after "F", one letter or counted name for each type.

#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "convlib/traceback/traceback.h"

namespace norvu::inline convlib {

namespace {

struct operator_row {
  std::string_view code;
  std::string_view spelling;
};

constexpr operator_row operator_table[] = {
    {"__nw", " new"}, {"__dl", " delete"}, {"__dt", "~"},         {"__ct", "constructor"},
    {"__rf", "->"},   {"__as", "="},       {"__eq", "=="},        {"__ne", "!="},
    {"__or", "|"},    {"__er", "^"},       {"__oo", "||"},        {"__aa", "&&"},
    {"__lt", "<"},    {"__le", "<="},      {"__gt", ">"},         {"__ge", ">="},
    {"__rs", ">>"},   {"__ls", "<<"},      {"__ad", "&"},         {"__pl", "+"},
    {"__mi", "-"},    {"__ml", "*"},       {"__dv", "/"},         {"__md", "%"},
    {"__apl", "+="},  {"__ami", "-="},     {"__amu", "*="},       {"__adv", "/="},
    {"__amd", "%="},  {"__aad", "&="},     {"__aor", "|="},       {"__aer", "^="},
    {"__als", "<<="}, {"__ars", ">>="},    {"__nt", "!"},         {"__cm", ","},
    {"__rm", "->*"},  {"__pp", "++"},      {"__mm", "--"},        {"__vc", "[]"},
    {"__cl", "()"},   {"__op", "cast"},    {"__vtbl", "virtual"},
};

constexpr int max_parameters = 64;
/// Mangled names come from symbol tables that anyone can write: nesting is bounded.
constexpr int max_type_depth = 64;

/// A type with room for a declarator between its two halves, as in "int (*" ")(char)".
struct type_text {
  std::string left;
  std::string right;
  bool is_function_or_array = false;
  std::string whole() const { return left + right; }
};

class cfront_reader {
 public:
  explicit cfront_reader(std::string_view text) : text_(text) {}

  bool at_end() const { return position_ >= text_.size(); }
  char peek() const { return at_end() ? '\0' : text_[position_]; }
  bool take(char c) {
    if (peek() != c) return false;
    ++position_;
    return true;
  }

  std::optional<int> number() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) return std::nullopt;
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(peek())) && value < 100000) {
      value = value * 10 + (text_[position_++] - '0');
    }
    return static_cast<int>(value);
  }

  /// A length and that many characters.
  std::optional<std::string_view> counted_name() {
    const std::optional<int> length = number();
    if (!length || *length < 1 || static_cast<std::size_t>(*length) > text_.size() - position_) {
      return std::nullopt;
    }
    const std::string_view name = text_.substr(position_, static_cast<std::size_t>(*length));
    position_ += static_cast<std::size_t>(*length);
    return name;
  }

  std::optional<type_text> type(int depth = 0);
  std::optional<std::string> parameters(char end, int depth = 0);

 private:
  std::optional<type_text> qualified(std::string qualifiers, int depth);

  std::string_view text_;
  std::size_t position_ = 0;
};

/// "Vec__pt__4_Xint" is shown as "Vec<Xint>".
std::string class_shown(std::string_view name) {
  constexpr std::string_view instance_mark = "__pt__";
  const std::size_t template_mark = name.find(instance_mark);
  if (template_mark == std::string_view::npos) return std::string(name);
  std::string_view rest = name.substr(template_mark + instance_mark.size());
  while (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
    rest.remove_prefix(1);
  }
  if (!rest.empty() && rest.front() == '_') rest.remove_prefix(1);
  return std::string(name.substr(0, template_mark)) + "<" + std::string(rest) + ">";
}

std::optional<type_text> basic_type(char letter) {
  switch (letter) {
    case 'c': return type_text{"char", ""};
    case 'd': return type_text{"double", ""};
    case 'e': return type_text{"...", ""};
    case 'f': return type_text{"float", ""};
    case 'i': return type_text{"int", ""};
    case 'l': return type_text{"long", ""};
    case 'r': return type_text{"long double", ""};
    case 's': return type_text{"short", ""};
    case 'v': return type_text{"void", ""};
    default: return std::nullopt;
  }
}

type_text pointer_to(const type_text& inner, std::string_view mark, bool constant) {
  const std::string declarator = std::string(mark) + (constant ? " const" : "");
  if (inner.is_function_or_array) return {inner.left + "(" + declarator, ")" + inner.right};
  return {inner.left + declarator, inner.right};
}

std::optional<type_text> cfront_reader::qualified(std::string qualifiers, int depth) {
  for (;;) {
    if (take('C')) {
      qualifiers += "const ";
    } else if (take('S')) {
      qualifiers += "signed ";
    } else if (take('U')) {
      qualifiers += "unsigned ";
    } else if (take('V')) {
      qualifiers += "volatile ";
    } else {
      break;
    }
  }
  const bool constant = qualifiers.starts_with("const ");
  if (peek() == 'P' || peek() == 'R') {
    const std::string_view mark = take('P') ? "*" : (take('R'), "&");
    std::optional<type_text> inner = type(depth + 1);
    if (!inner) return std::nullopt;
    return pointer_to(*inner, mark, constant);
  }
  std::optional<type_text> inner = type(depth + 1);
  if (!inner) return std::nullopt;
  inner->left = qualifiers + inner->left;
  return inner;
}

std::optional<type_text> cfront_reader::type(int depth) {
  if (depth > max_type_depth || at_end()) return std::nullopt;
  const char letter = peek();
  if (std::isdigit(static_cast<unsigned char>(letter))) {
    const std::optional<std::string_view> name = counted_name();
    if (!name) return std::nullopt;
    return type_text{class_shown(*name), ""};
  }
  ++position_;
  if (std::optional<type_text> basic = basic_type(letter)) return basic;
  switch (letter) {
    case 'C':
    case 'S':
    case 'U':
    case 'V':
    case 'P':
    case 'R': --position_; return qualified("", depth);
    case 'A': {
      const std::optional<int> size = number();
      if (!size || !take('_')) return std::nullopt;
      std::optional<type_text> element = type(depth + 1);
      if (!element) return std::nullopt;
      return type_text{element->left, "[" + std::to_string(*size) + "]" + element->right, true};
    }
    case 'F': {
      std::optional<std::string> list = parameters('_', depth + 1);
      if (!list || !take('_')) return std::nullopt;
      std::optional<type_text> result = type(depth + 1);
      if (!result) return std::nullopt;
      return type_text{result->left, "(" + *list + ")" + result->right, true};
    }
    case 'M': {
      const std::optional<std::string_view> owner = counted_name();
      if (!owner) return std::nullopt;
      std::optional<type_text> member = type(depth + 1);
      if (!member) return std::nullopt;
      const std::string mark = class_shown(*owner) + "::*";
      if (member->is_function_or_array) {
        return type_text{member->left + " (" + mark, ")" + member->right};
      }
      return type_text{member->left + " " + mark, member->right};
    }
    default: return std::nullopt;
  }
}

/// Types up to `end` or the end of the name, with "T" and "N" repeating earlier ones.
std::optional<std::string> cfront_reader::parameters(char end, int depth) {
  std::vector<std::string> list;
  while (!at_end() && peek() != end) {
    if (static_cast<int>(list.size()) >= max_parameters) return std::nullopt;
    if (take('T')) {
      const int index = peek() - '0';
      ++position_;
      if (index < 1 || index > static_cast<int>(list.size())) return std::nullopt;
      list.push_back(list[static_cast<std::size_t>(index - 1)]);
    } else if (take('N')) {
      const int count = peek() - '0';
      ++position_;
      const int index = peek() - '0';
      ++position_;
      if (count < 1 || index < 1 || index > static_cast<int>(list.size())) return std::nullopt;
      for (int i = 0; i < count && static_cast<int>(list.size()) < max_parameters; ++i) {
        list.push_back(list[static_cast<std::size_t>(index - 1)]);
      }
    } else {
      std::optional<type_text> next = type(depth);
      if (!next) return std::nullopt;
      list.push_back(next->whole());
    }
  }
  if (list.size() == 1 && list.front() == "void") list.clear();
  std::string joined;
  for (const std::string& item : list) joined += (joined.empty() ? "" : ", ") + item;
  return joined;
}

const operator_row* special_name(std::string_view name) {
  const operator_row* best = nullptr;
  for (const operator_row& row : operator_table) {
    if (name.starts_with(row.code) && (!best || row.code.size() > best->code.size())) best = &row;
  }
  return best;
}

/// The first "__" after the routine's own name that starts a class or a signature.
std::size_t name_end(std::string_view text, std::size_t from) {
  for (std::size_t at = text.find("__", from); at != std::string_view::npos;
       at = text.find("__", at + 1)) {
    const char next = at + 2 < text.size() ? text[at + 2] : '\0';
    if (at > 0 && (std::isdigit(static_cast<unsigned char>(next)) || next == 'F' || next == 'C')) {
      return at;
    }
  }
  return std::string_view::npos;
}

/// The routine name that a special code gives in class `owner`, with its kind; nothing when it
/// cannot be shown.
std::optional<std::string> special_routine(const operator_row& special, std::string_view name,
                                           const std::string& owner, int& kind) {
  const std::string_view code = special.code;
  const std::string bare_class = owner.substr(0, owner.find('<'));
  if ((code == "__ct" || code == "__dt") && owner.empty()) return std::nullopt;
  if (code == "__ct") {
    kind = demangle_constructor;
    return bare_class;
  }
  if (code == "__dt") {
    kind = demangle_destructor;
    return "~" + bare_class;
  }
  if (code == "__op") {
    cfront_reader target(name.substr(code.size()));
    const std::optional<type_text> type = target.type();
    if (!type || !target.at_end()) return std::nullopt;
    kind = demangle_conversion;
    return "operator " + type->whole();
  }
  kind = demangle_operator;
  return "operator" + std::string(special.spelling);
}

/// The routine with its class and parameter list; "()\n" after a name that ends at its class.
std::optional<std::string> signature(cfront_reader& reader, const std::string& owner,
                                     const std::string& routine) {
  if (reader.at_end()) {
    if (owner.empty()) return std::nullopt;
    return owner + "::" + routine + "()\n";
  }
  const bool constant = reader.take('C');
  if (!reader.take('F')) return std::nullopt;
  const std::optional<std::string> list = reader.parameters('\0');
  if (!list) return std::nullopt;
  return (owner.empty() ? "" : owner + "::") + routine + "(" + *list + ")" +
         (constant ? " const" : "");
}

}  // namespace

bool ERROR_cxx_demangle(const char* mangled, std::string* result, int* kind) {
  if (!mangled) return false;
  std::string_view text = mangled;
  if (text.starts_with("___") || (text.starts_with("_") && !text.starts_with("__"))) {
    text.remove_prefix(1);
  }
  const operator_row* special = text.starts_with("__") ? special_name(text) : nullptr;
  if (text.starts_with("__") && !special) return false;

  const std::size_t end = name_end(text, special ? special->code.size() : 1);
  if (end == std::string_view::npos) return false;
  const std::string_view name = text.substr(0, end);
  cfront_reader reader(text.substr(end + 2));
  std::string owner;
  if (std::isdigit(static_cast<unsigned char>(reader.peek()))) {
    const std::optional<std::string_view> counted = reader.counted_name();
    if (!counted) return false;
    owner = class_shown(*counted);
  }

  int found_kind = demangle_function;
  std::optional<std::string> shown;
  if (special && special->code == "__vtbl") {
    if (owner.empty() || !reader.at_end()) return false;
    shown = "virtual table " + owner;
    found_kind = demangle_virtual_table;
  } else {
    const std::optional<std::string> routine =
        special ? special_routine(*special, name, owner, found_kind) : std::string(name);
    if (!routine) return false;
    shown = signature(reader, owner, *routine);
  }
  if (!shown) return false;
  if (result) *result = *shown;
  if (kind) *kind = found_kind;
  return true;
}

}  // namespace norvu::inline convlib
