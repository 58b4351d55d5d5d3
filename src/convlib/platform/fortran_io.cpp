#include "convlib/platform/fortran_io.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "convlib/platform/input_files.h"

// Last, and in this file only: its macros break the standard headers.
#include <f2c.h>

namespace norvu::inline convlib {

extern "C" {
integer f_open(olist*);
integer f_clos(cllist*);
integer s_rsfe(cilist*);
integer e_rsfe();
integer s_wsfe(cilist*);
integer e_wsfe();
integer do_fio(ftnint* count, char* items, ftnlen item_size);
integer s_wsle(cilist*);
integer e_wsle();
integer do_lio(ftnint* type, ftnint* count, char* items, ftnlen item_size);
int s_stop(char* text, ftnlen length);

/// Where the running READ takes its next character from.
extern int (*f__getn)();

/// libf2c's record of a unit, as its library lays it out.
struct f2c_unit {
  FILE* ufd;
  char* ufnm;
  long uinode;
  int udev;
  int url;
  flag useek;
  flag ufmt;
  flag urw;  ///< 1 it may read, 2 it may write
  flag ublnk;
  flag uend;
  flag uwrt;
  flag uscrtch;
};

/// Indexed by unit number.
extern f2c_unit f__units[];
}

namespace {

constexpr flag take_branch = 1;
constexpr flag unit_may_read = 1;
constexpr int unit_count = 100;
constexpr ftnint character_type = 9;

/// libf2c's own error numbers start here; those below are the system's.
constexpr int first_library_error = 100;

/// libf2c keeps a pointer to the control list until the statement ends.
cilist control;

/// What the characters of the integer field being read spell.
struct field_watch {
  int (*source)() = nullptr;
  std::int64_t magnitude = 0;
  bool negative = false;
  bool started = false;
} watch;

int watched_character() {
  const int c = watch.source();
  if (c >= '0' && c <= '9') watch.magnitude = watch.magnitude * 10 + (c - '0');
  watch.negative |= c == '-';
  watch.started |= c != EOF;
  return c;
}

bool open_unit(int unit, std::string_view name, std::string status) {
  std::string file{name};
  olist request{};
  request.oerr = take_branch;
  request.ounit = unit;
  request.ofnm = file.data();
  request.ofnmlen = static_cast<ftnlen>(file.size());
  request.osta = status.data();
  return f_open(&request) == 0;
}

}  // namespace

fortran_input fortran_open_input(int unit, std::string_view name) {
  // Left to itself, libf2c opens a directory, empties a file that it may write but not read, and
  // opens the rest for writing too, which for a pipe holds a write end of it, so that its end
  // never comes. The unit is therefore given a stream that only reads.
  const std::string path{name};
  const platform_input input = platform_open_input(path.c_str());
  switch (input.status) {
    case platform_input_status::opened: break;
    case platform_input_status::failed: return {fortran_open_outcome::failed, unit};
    case platform_input_status::never_ends: return {fortran_open_outcome::never_ends, unit};
  }
  if (input.stream == stdin) return {fortran_open_outcome::opened, fortran_console_in};
  if (unit < 0 || unit >= unit_count || !open_unit(unit, name, "OLD")) {
    std::fclose(input.stream);
    return {fortran_open_outcome::failed, unit};
  }
  f2c_unit& record = f__units[unit];
  std::fclose(record.ufd);
  record.ufd = input.stream;
  record.urw = unit_may_read;
  return {fortran_open_outcome::opened, unit};
}

bool fortran_open_new(int unit, std::string_view name) {
  // libf2c would create the target of a dangling link.
  struct stat facts {};
  return lstat(std::string{name}.c_str(), &facts) != 0 && open_unit(unit, name, "NEW");
}

bool fortran_close(int unit) {
  // libf2c ignores the results of its own flush and close.
  const bool flushed = std::fflush(nullptr) == 0;
  const int reason = errno;
  cllist request{take_branch, unit, nullptr};
  const bool closed = f_clos(&request) == 0;
  if (!flushed) errno = reason;
  return flushed && closed;
}

fortran_statement::fortran_statement(verb action, int unit, const char* format) : action_{action} {
  control = {take_branch, unit, take_branch, const_cast<char*>(format), 0};
  take_status(action == verb::read ? s_rsfe(&control) : s_wsfe(&control));
  if (result_ == fortran_result::done) errno = 0;
}

void fortran_statement::words(std::span<std::int32_t> items) {
  transfer(items.data(), items.size(), sizeof(std::int32_t));
}

void fortran_statement::text(std::span<char> item) {
  transfer(item.data(), 1, item.size());
}

void fortran_statement::checked_integer(std::int32_t& item) {
  if (result_ != fortran_result::done) return;
  watch = {.source = f__getn};
  f__getn = watched_character;
  words({&item, 1});
  f__getn = watch.source;

  if (result_ == fortran_result::end_of_data && watch.started) {
    result_ = fortran_result::cut_off;
  } else if (result_ == fortran_result::done &&
             item != (watch.negative ? -watch.magnitude : watch.magnitude)) {
    result_ = fortran_result::out_of_range;
  }
}

fortran_result fortran_statement::finish() {
  if (result_ != fortran_result::done) return result_;
  take_status(action_ == verb::read ? e_rsfe() : e_wsfe());
  // libf2c takes the items from a last line that has no newline, and only then reports the end.
  if (result_ == fortran_result::end_of_data && transferred_) result_ = fortran_result::cut_off;
  // A failed write shows nowhere but in errno.
  if (action_ == verb::write && errno != 0) result_ = fortran_result::system_error;
  return result_;
}

void fortran_statement::transfer(void* items, std::size_t count, std::size_t item_size) {
  if (result_ != fortran_result::done) return;
  auto number = static_cast<ftnint>(count);
  transferred_ |= count > 0;
  take_status(do_fio(&number, static_cast<char*>(items), static_cast<ftnlen>(item_size)));
}

void fortran_statement::take_status(int status) {
  if (status >= first_library_error) {
    result_ = fortran_result::bad_field;
  } else if (status > 0) {
    result_ = fortran_result::system_error;
  } else if (status < 0) {
    result_ = fortran_result::end_of_data;
  }
}

void fortran_write_list(int unit, std::string_view text) {
  control = {take_branch, unit, 0, nullptr, 0};
  if (s_wsle(&control) != 0) return;
  ftnint type = character_type;
  ftnint count = 1;
  do_lio(&type, &count, const_cast<char*>(text.data()), static_cast<ftnlen>(text.size()));
  e_wsle();
}

void fortran_stop() {
  char no_text = '\0';
  s_stop(&no_text, 0);
  std::exit(EXIT_SUCCESS);
}

}  // namespace norvu::inline convlib
