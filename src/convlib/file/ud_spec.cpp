/*
 * Turns the text of a file specification into a system name, or refuses it. spec_build drives the
 * steps in a fixed order: take_start settles the root and any inherited directory, take_components
 * checks and adds the caller's own parts, apply_case folds them, and apply_extension works on the
 * last one. The parts are then joined, whole or split into folder and name. An index passed
 * between the steps marks where the caller's own components begin, so that inherited directories
 * are never folded or given an extension.
 */
#include "convlib/file/ud_spec.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "convlib/file/file_types.h"
#include "convlib/file/ud_state.h"

namespace norvu::inline convlib {

namespace {

constexpr std::string_view name_punctuation = "$%-.:_";

struct spec_parts {
  std::string root;  ///< "/", "//", a drive with '/', an unexpanded prefix, or empty
  std::vector<std::string> components;
  bool directory_only = false;  ///< the text ended at a separator
};

bool is_separator(char c) {
  // In multibyte mode a backslash byte may be the second half of a character, so it does not
  // separate.
  return c == '/' || (c == '\\' && !ud_multibyte());
}

void change_case(std::string& text, bool upper) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    c = static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
  }
}

/// Splits at separators; a run of them counts as one.
std::vector<std::string> components_of(std::string_view text) {
  std::vector<std::string> parts;
  std::string current;
  for (const char c : text) {
    if (is_separator(c)) {
      if (!current.empty()) parts.push_back(std::move(current));
      // A moved-from string has an unspecified value, so it is cleared before being used again.
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

/// Takes the start of the specification into `parts`: when expanding, a drive, the directory a
/// prefix names or the default directory; otherwise a root, or a prefix as it stands. Returns the
/// rest still to be read.
std::string_view take_start(std::string_view in, unsigned options, spec_parts& parts) {
  if (in.empty()) return in;
  const ud_settings& settings = ud_state();
  const char c = in[0];
  const bool prefix = c == settings.prefix[0] || c == settings.prefix[1] || c == settings.prefix[2];
  // The terminate option expands too, but only for text that starts with a prefix character.
  const bool expanding =
      (options & spec_option::expand) != 0 || ((options & spec_option::terminate) != 0 && prefix);

  if (expanding && !is_separator(c)) {
    if (in.size() >= 2 && std::isalpha(static_cast<unsigned char>(c)) && in[1] == ':') {
      // A drive always leads to its root, with no use of the default directory: "c:x" and "c:/x"
      // both give root "c:/" and rest "x".
      parts.root = std::string{in.substr(0, 2)} + "/";
      in.remove_prefix(2);
      while (!in.empty() && is_separator(in[0])) in.remove_prefix(1);
      return in;
    }
    // Text that does not start at a root inherits a directory: a library's for the first two
    // prefixes, which are then removed, or else the default one.
    std::string base = ud_dir(ud_directory::default_dir);
    if (c == settings.prefix[0] || c == settings.prefix[1]) {
      base = ud_dir(c == settings.prefix[0] ? ud_directory::library1 : ud_directory::library2);
      in.remove_prefix(1);
    }
    std::string_view base_view = base;
    while (!base_view.empty() && is_separator(base_view[0])) {
      parts.root = "/";
      base_view.remove_prefix(1);
    }
    if (base_view.size() >= 2 && base_view[1] == ':') {
      parts.root = std::string{base_view.substr(0, 2)} + "/";
      base_view.remove_prefix(2);
    }
    parts.components = components_of(base_view);
    return in;
  }
  if (is_separator(c)) {
    parts.root = "/";
    in.remove_prefix(1);
    if (!in.empty() && is_separator(in[0])) {
      // Two leading separators form a root of their own, as POSIX lets a system give them a
      // special meaning. Further ones are dropped when the rest is split.
      parts.root = "//";
      in.remove_prefix(1);
    }
  } else if (prefix && !expanding) {
    // The prefix is kept in the root, out of reach of the character check, and joined puts it
    // back: with prefix '+', "+sub/x" comes out unchanged.
    parts.root = std::string(1, c);
    in.remove_prefix(1);
  }
  return in;
}

int check_component(std::string_view component, unsigned options, bool last) {
  if (component.size() > cfi_name_capacity) return cfi::invalid_name;
  bool wild = false;
  // Single bytes say nothing about multibyte characters, so in that mode only the length is
  // checked and no wildcard is detected.
  if (!ud_multibyte()) {
    for (const char c : component) {
      const auto byte = static_cast<unsigned char>(c);
      if (spec_name_character(byte)) continue;
      if (!spec_wildcard(byte) || (options & spec_option::wildcards) == 0) return cfi::invalid_name;
      wild = true;
    }
  }
  if (wild && !last) return cfi::invalid_name;
  return wild ? 1 : 0;
}

/// Reads the components of `rest` into `parts`; 1 when the last holds wildcards.
int take_components(std::string_view rest, unsigned options, spec_parts& parts,
                    std::size_t& first_own) {
  std::vector<std::string> own = components_of(rest);
  parts.directory_only = !rest.empty() && is_separator(rest.back());
  int wild = 0;
  // All components are checked before any is added, so a refusal leaves the inherited parts as
  // they were.
  for (std::size_t i = 0; i < own.size(); ++i) {
    const int checked = check_component(own[i], options, i + 1 == own.size());
    if (checked < 0) return checked;
    wild |= checked;
  }
  first_own = parts.components.size();
  for (std::string& component : own) {
    if ((options & spec_option::expand) != 0 && component == ".") continue;
    if ((options & spec_option::expand) != 0 && component == "..") {
      if (!parts.components.empty()) parts.components.pop_back();
      // With default "/a/b" and text "../c", the ".." removes "b" and lowers the index from 2 to
      // 1, so "c" still counts as the caller's own. Without this, "c" would miss case folding and
      // its extension. At the root ".." has nothing to remove and is ignored.
      first_own = std::min(first_own, parts.components.size());
      continue;
    }
    parts.components.push_back(std::move(component));
  }
  return wild;
}

void apply_case(spec_parts& parts, std::size_t first_own, unsigned options, bool case_off) {
  const unsigned bits = ud_state().name_case;
  if (case_off || ud_multibyte() || parts.components.size() <= first_own) return;
  if ((bits & (name_case::upper | name_case::lower)) != 0) {
    // These options fold every component the caller wrote, and upper wins if both are set; the
    // ones further down fold the file name alone.
    for (std::size_t i = first_own; i < parts.components.size(); ++i) {
      change_case(parts.components[i], (bits & name_case::upper) != 0);
    }
    return;
  }
  if ((options & (spec_option::default_name | spec_option::empty_name)) != 0) return;
  if (parts.directory_only) return;
  if ((bits & (name_case::hi_name | name_case::lo_name)) != 0) {
    change_case(parts.components.back(), (bits & name_case::hi_name) != 0);
  }
}

/// Adds, removes or reads the type's extension of the name as the options ask. The type found
/// for `find_type`, 0, or -5.
int apply_extension(std::string& name, int type, unsigned options, bool case_off) {
  const std::string_view extension = file_type_extension(type);
  const std::size_t dot = name.rfind('.');
  // This is a view into `name`, so it must not be read after `name` changes.
  const std::string_view own =
      dot == std::string::npos ? std::string_view{} : std::string_view{name}.substr(dot + 1);
  // A different ending is kept and the type's is added after it. For a type with extension "abc",
  // "report.txt" becomes "report.txt.abc", while "report.ABC" stays as it is.
  if ((options & spec_option::add_extension) != 0 && !extension.empty() &&
      (dot == std::string::npos || !spec_same_upper(own, extension))) {
    const std::size_t tail = dot == std::string::npos ? name.size() : own.size();
    // The name is cut to 26 characters to leave room for the extension, but a name without a dot,
    // or an ending after the last dot, that is itself longer is refused.
    if (tail > 26) return cfi::invalid_name;
    if (name.size() > 26) name.resize(26);
    std::string added{extension};
    const unsigned bits = ud_state().name_case;
    // The added extension is lower case unless an upper-case option is in force and the type
    // allows folding.
    change_case(added, !case_off && (bits & (name_case::upper | name_case::hi_name)) != 0);
    name += "." + added;
  } else if ((options & spec_option::remove_extension) != 0 && !extension.empty() &&
             dot != std::string::npos && spec_same_upper(own, extension)) {
    name.resize(dot);
  }
  if ((options & spec_option::find_type) != 0) {
    // The dot is searched for again, since the steps above may have added or removed an ending.
    const std::size_t last_dot = name.rfind('.');
    if (last_dot != std::string::npos) {
      const int found = file_type_of_extension(std::string_view{name}.substr(last_dot + 1));
      if (found > 0) return found;
    }
  }
  return 0;
}

std::string joined(const spec_parts& parts, std::size_t count) {
  std::string text = parts.root;
  for (std::size_t i = 0; i < count; ++i) {
    // The root brings its own '/', so none is put before the first component.
    if (i > 0) text += '/';
    text += parts.components[i];
  }
  return text;
}

}  // namespace

bool spec_name_character(unsigned char c) {
  // Bytes from 0x80 up are refused before isalnum, whose answer for them depends on the locale.
  if (c >= 0x80) return false;
  return std::isalnum(c) != 0 ||
         name_punctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

bool spec_wildcard(unsigned char c) {
  return c == '*' || c == '?';
}

spec_result spec_build(std::string_view in, int type, unsigned options, std::string_view second) {
  while (!in.empty() && in.back() == ' ') in.remove_suffix(1);
  bool case_off = false;
  // A type raised by this offset asks for the spelling to be kept; the offset is taken off before
  // the range check, and a type outside the range counts as 0.
  if (type >= case_kept_type_offset) {
    type -= case_kept_type_offset;
    case_off = true;
  }
  if (type < 0 || type > file_type_last) type = 0;
  if (type == directory_file_type) options |= spec_option::empty_name;

  spec_parts parts;
  std::string_view rest = take_start(in, options, parts);
  // Owns the combined text that `rest` may point into, so it must live as long as `rest` is used.
  std::string from_second;
  const bool directory_only = rest.empty() || is_separator(rest.back());
  if (directory_only && (options & spec_option::default_name) != 0 && !second.empty()) {
    // The default name fills in for a missing one: "/a/" with "x" has the rest "a/", which becomes
    // "a/x" and ends as "/a/x".
    from_second = std::string{rest} + std::string{second};
    rest = from_second;
  } else if (components_of(rest).empty() && (options & spec_option::empty_name) == 0) {
    return {cfi::invalid_name, {}, {}};
  }

  std::size_t first_own = 0;
  const int wild = take_components(rest, options, parts, first_own);
  if (wild < 0) return {wild, {}, {}};
  // A second check is needed because ".." can remove everything: expanding "/a/.." leaves no
  // component.
  if (parts.components.empty() && (options & spec_option::empty_name) == 0) {
    return {cfi::invalid_name, {}, {}};
  }
  apply_case(parts, first_own, options, case_off);

  int found = 0;
  // The last component is a name only if the caller wrote it and no separator follows. After a
  // lone ".." it is an inherited directory and must not get an extension.
  const bool has_name =
      !parts.components.empty() && !parts.directory_only && parts.components.size() > first_own;
  if (has_name && (options & (spec_option::add_extension | spec_option::remove_extension |
                              spec_option::find_type)) != 0) {
    found = apply_extension(parts.components.back(), type, options, case_off);
    if (found < 0) return {found, {}, {}};
  }

  spec_result result;
  // When a type is looked for, the status carries that type and wildcards go unreported.
  result.status = (options & spec_option::find_type) != 0 ? found : wild;
  if ((options & spec_option::split) != 0 && has_name) {
    result.second = parts.components.back();
    result.text = joined(parts, parts.components.size() - 1);
    // Only a bare root can end in '/' here; it loses the slash unless it is just "/", so "c:/x"
    // splits into "c:" and "x".
    if (result.text.size() > 1 && result.text.back() == '/') result.text.pop_back();
  } else {
    result.text = joined(parts, parts.components.size());
  }
  // The limit applies to the finished text, after the default directory and the extension have
  // been added.
  if (result.text.size() > static_cast<std::size_t>(cfi_spec_capacity)) {
    return {cfi::invalid_name, {}, {}};
  }
  return result;
}

bool spec_same_upper(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace norvu::inline convlib
