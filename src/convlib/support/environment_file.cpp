// The environment file: definitions "name = value", "#if" blocks for the machine, "#include"
// and comments. Its errors are raised, so the file's lines and names live in the module's state
// while it is read: a raise jumps over this code without running destructors.

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <list>
#include <optional>

#include "convlib/error/error.h"
#include "convlib/machine/machine.h"
#include "convlib/platform/process_services.h"
#include "convlib/support/environment_state.h"

namespace norvu::inline convlib {

namespace {

constexpr int max_include_depth = 10;

/// A file being read, with the texts of the line at hand.
struct open_file {
  std::string path;
  std::vector<std::string> lines;
  std::string name;
  std::string value;
  std::optional<std::string> expanded;
};

/// The files being read, innermost last, and the text of the error being raised.
struct open_files {
  std::list<open_file> files;
  std::string failure;
};

open_files& reading() {
  static open_files files;
  return files;
}

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::size_t skip_blanks(const std::string& text, std::size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  return at;
}

/// Drops the load in progress, with the files and definitions read so far.
void abandon_load() {
  reading().files.clear();
  env_module().pending.clear();
  env_module().depth = 0;
}

/// An escape handler, which runs for errors too: a raise from inside the load, such as a
/// translation that is refused, leaves the loader ready for the next file.
void abandon_load_on_raise(int /*failure_code*/, void* /*unused*/) {
  abandon_load();
}

/// Drops the load in progress and raises `code` with the text built by `format`.
[[noreturn]] __attribute__((format(printf, 2, 3))) void fail(int code, const char* format, ...) {
  open_files& files = reading();
  va_list arguments;
  va_start(arguments, format);
  va_list copy;
  va_copy(copy, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  files.failure.assign(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::vsnprintf(files.failure.data(), files.failure.size(), format, arguments);
  files.failure.pop_back();
  va_end(arguments);
  abandon_load();
  ERROR_raise(__FILE__, __LINE__, code, "%s", files.failure.c_str());
}

bool read_lines(const char* path, std::vector<std::string>& lines) {
  // A device or a pipe could be read without end.
  std::FILE* file = platform_open_regular_file(path);
  if (!file) return false;
  std::string line;
  for (int c; (c = std::fgetc(file)) != EOF;) {
    if (c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  std::fclose(file);
  return true;
}

/// "#if name": the machine's short name, or that name without its last letter, in any case.
bool machine_matches(const std::string& line, std::size_t at) {
  const std::string_view machine = MACH_ask_short_machine_name();
  std::size_t agreed = 0;
  while (agreed < machine.size() && at + agreed < line.size() &&
         std::tolower(static_cast<unsigned char>(line[at + agreed])) ==
             std::tolower(static_cast<unsigned char>(machine[agreed]))) {
    ++agreed;
  }
  return agreed + 1 >= machine.size() &&
         (at + agreed >= line.size() || is_blank(line[at + agreed]));
}

struct reader {
  open_file* file;
  std::size_t line = 0;
  int nesting = 0;

  const std::string& path() const { return file->path; }
  const std::vector<std::string>& lines() const { return file->lines; }
  int number() const { return static_cast<int>(line) + 1; }
};

void skip_block(reader& file) {
  const int directive_line = file.number();
  for (++file.line; file.line < file.lines().size(); ++file.line) {
    if (file.lines()[file.line].starts_with("#endif")) return;
  }
  fail(env_if_without_endif, "A #if on line %d of file %s has no #endif\n", directive_line,
       file.path().c_str());
}

void include_file(reader& file, const std::string& text, std::size_t at) {
  at = skip_blanks(text, at);
  std::size_t end = at;
  while (end < text.size() && !is_blank(text[end])) ++end;
  open_file& scratch = *file.file;
  scratch.name = text.substr(at, end - at);
  int status = 0;
  scratch.expanded = ENV_expand_name(scratch.name, &status);
  if (!scratch.expanded) {
    fail(env_missing_include,
         "The #include on line %d of file %s could not be expanded\n %s expanded to NULL\n",
         file.number(), file.path().c_str(), scratch.name.c_str());
  }
  if (ENV_load_file(scratch.expanded->c_str()) != 0) {
    fail(env_missing_include, "The include file %s included in file %s does not exist\n",
         scratch.name.c_str(), file.path().c_str());
  }
}

void directive(reader& file, const std::string& text, std::size_t at) {
  const std::string_view rest = std::string_view(text).substr(at);
  if (rest.starts_with("if")) {
    if (machine_matches(text, skip_blanks(text, at + 2))) {
      ++file.nesting;
    } else {
      skip_block(file);
    }
  } else if (rest.starts_with("endif")) {
    if (file.nesting == 0) {
      fail(env_extra_endif, "The #endif on line %d of file %s has no #if\n", file.number(),
           file.path().c_str());
    }
    --file.nesting;
  } else if (rest.starts_with("include")) {
    include_file(file, text, at + 7);
  }
}

/// The value up to the first blank or control character outside quotes, quotes removed.
void read_value(const reader& file, const std::string& text, std::size_t at) {
  std::string& value = file.file->value;
  value.clear();
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"' || c == '\'') {
      const std::size_t close = text.find(c, at + 1);
      if (close == std::string::npos) {
        fail(env_open_quote, "Line %d of file %s is missing an ending %c\n", file.number(),
             file.path().c_str(), c);
      }
      value.append(text, at + 1, close - at - 1);
      at = close + 1;
    } else if (is_blank(c) || std::iscntrl(static_cast<unsigned char>(c))) {
      break;
    } else {
      value.push_back(c);
      ++at;
    }
  }
}

void definition(const reader& file, const std::string& text, std::size_t at) {
  if (at >= text.size() ||
      !(std::isalpha(static_cast<unsigned char>(text[at])) || text[at] == '_')) {
    return;
  }
  std::size_t end = at + 1;
  while (end < text.size() &&
         (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) {
    ++end;
  }
  open_file& scratch = *file.file;
  scratch.name = text.substr(at, end - at);
  std::size_t position = skip_blanks(text, end);
  if (position >= text.size() || text[position] != '=') return;
  read_value(file, text, skip_blanks(text, position + 1));
  int status = 0;
  scratch.expanded = ENV_expand_name(scratch.value, &status);
  if (!scratch.expanded) {
    fail(env_no_translation, "Line %d of file %s did not expand correctly\n %s expanded to NULL\n",
         file.number(), file.path().c_str(), scratch.value.c_str());
  }
  env_state& module = env_module();
  if (env_find(module.pending, scratch.name)) return;
  module.pending.emplace_back(std::string_view{scratch.name + "=" + *scratch.expanded});
}

void read_file(reader& file) {
  for (; file.line < file.lines().size(); ++file.line) {
    const std::string& text = file.lines()[file.line];
    const std::size_t at = skip_blanks(text, 0);
    if (at < text.size() && text[at] == '#') {
      directive(file, text, at + 1);
    } else {
      definition(file, text, at);
    }
  }
}

}  // namespace

int ENV_load_file(const char* path) {
  env_state& module = env_module();
  open_files& files = reading();
  if (!path) return env_no_file;
  const bool outermost = module.depth == 0;
  if (outermost) module.pending.clear();
  const int handler = outermost ? ERROR_set_escape_handler(abandon_load_on_raise, nullptr) : 0;
  if (++module.depth > max_include_depth) {
    fail(env_recursive_include, "A recursive #include was found in the environment file %s \n",
         path);
  }
  open_file& opened = files.files.emplace_back();
  const bool read = read_lines(path, opened.lines);
  if (read) {
    opened.path = path;
    reader file{&opened};
    read_file(file);
    if (file.nesting > 0) {
      fail(env_if_without_endif, "A #if in file %s has no #endif\n", file.path().c_str());
    }
  }
  files.files.pop_back();
  if (--module.depth == 0 && read) {
    module.file_variables.splice(module.file_variables.begin(), module.pending);
  }
  if (outermost) ERROR_cancel_handler(handler);
  return read ? env_ok : env_no_file;
}

}  // namespace norvu::inline convlib
