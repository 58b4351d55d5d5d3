#include "convlib/file/ud_channels.h"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <limits>

#include "convlib/file/runtime_links.h"
#include "convlib/file/ud_errors.h"
#include "convlib/file/ud_files.h"
#include "convlib/file/ud_names.h"
#include "convlib/file/ud_spec.h"
#include "convlib/file/ud_state.h"
#include "convlib/storage/persistent_storage.h"

namespace norvu::inline convlib {

namespace {

using channel_slots = std::array<persistent_unique<udfcb>, cfi_channel_count>;
channel_slots& channels = kept_for_the_run<channel_slots>();

constexpr std::int64_t largest_stream = std::numeric_limits<std::int32_t>::max();
/// Fresh names to try before an exclusive creation is given up as not a chance collision.
constexpr int fresh_name_attempts = 100;

bool is_text_or_record(channel_type type) {
  return type == channel_type::text || type == channel_type::record;
}

/// The folder for print files: "KVTR_TMP_DIR", else "TMP", else the current directory.
std::string print_folder() {
  if (auto folder = cfi_variable("KVTR_TMP_DIR")) return *folder;
  if (auto folder = cfi_variable("TMP")) return *folder;
  return platform::current_directory().value_or(".");
}

std::string temporary_folder() {
  if (auto folder = cfi_variable("KVTR_TMP_DIR")) return *folder;
  return platform::temporary_directory();
}

int open_flags(channel_type type, int access) {
  switch (access) {
    case access_code::read: return O_RDONLY;
    case access_code::append:
      return is_text_or_record(type) ? O_WRONLY | O_CREAT | O_APPEND : O_RDWR | O_CREAT;
    case access_code::update: return O_RDWR;
    case access_code::print: return O_RDWR | O_CREAT;
    default: return O_RDWR | O_CREAT | O_EXCL;
  }
}

const char* stream_mode(int access) {
  switch (access) {
    case access_code::read: return "rb";
    case access_code::append: return "ab";
    case access_code::update: return "r+b";
    case access_code::print: return "wb";
    default: return "w+b";
  }
}

/// A fresh name beside `path`, created exclusively, for the new version of that file.
int open_beside(const std::string& path, std::string& created) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
  for (int attempt = 0; attempt < fresh_name_attempts; ++attempt) {
    created = folder + udUnique();
    const int fd = posix::open(created, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

int attach_stream(udfcb& fcb, int fd) {
  if (!is_text_or_record(fcb.type)) {
    fcb.fd = fd;
    return 0;
  }
  fcb.stream = platform::stream_on(fd, stream_mode(fcb.access));
  if (fcb.stream == nullptr) {
    posix::close(fd);
    return -1;
  }
  return 0;
}

int open_standard(udfcb& fcb, char which, ud_hdr& header, std::string& spec_out) {
  fcb.stream = which == '0' ? stdin : which == '1' ? stdout : stderr;
  fcb.standard_stream = true;
  header.block_size = -1;
  header.file_type = 0;
  header.valid = 0;
  header.size = 0;
  spec_out.clear();
  return 0;
}

/// Opens the named file of `fcb`, handling new versions and the retry without extension.
int open_named(udfcb& fcb, std::string_view spec, int type, std::string& name) {
  spec_result checked = spec_run(spec, type, 0x182);
  if (checked.status < 0) return checked.status;
  name = checked.text;
  int access = fcb.access;

  posix::file_status existing;
  const bool exists = posix::filestat(name, existing) == 0;
  if (access == access_code::new_version && !exists) access = access_code::create;
  if (access == access_code::create && exists) return cfi::already_exists;
  if (access == access_code::new_version) {
    if (posix::writable(name) != 0) return udSysErr(-1);
    // The new version replaces what a link names, and the link stays.
    std::string target = name;
    if (existing.link) {
      std::optional<std::string> resolved = platform::resolved_path(name);
      if (!resolved) return udSysErr(-1);
      target = std::move(*resolved);
    }
    std::string fresh;
    const int fd = open_beside(target, fresh);
    if (fd < 0) return udSysErr(-1);
    fcb.temp_spec = fresh;
    fcb.replaced = target;
    return udSysErr(attach_stream(fcb, fd));
  }

  int fd = posix::open(name, open_flags(fcb.type, access), 0666);
  if (fd < 0 && errno == ENOENT && access == access_code::read) {
    const spec_result plain = spec_run(spec, type, 0x180);
    if (plain.status >= 0 && plain.text != name) {
      fd = posix::open(plain.text, open_flags(fcb.type, access), 0666);
      if (fd >= 0) name = plain.text;
    }
  }
  if (fd < 0) return udSysErr(-1);
  if (access == access_code::temporary) platform::remove_file(name);
  return udSysErr(attach_stream(fcb, fd));
}

int open_print(udfcb& fcb, std::string_view spec, std::string& name) {
  fcb.print = true;
  fcb.spec = spec.empty() ? ud_dir(ud_directory::printer) : std::string{spec};
  name = print_folder() + "/" + udUnique();
  const int fd = ud_open_private(name);
  if (fd < 0) return udSysErr(-1);
  fcb.temp_spec = name;
  return udSysErr(attach_stream(fcb, fd));
}

int open_temporary(udfcb& fcb, std::string& name) {
  for (int attempt = 0; attempt < fresh_name_attempts; ++attempt) {
    name = temporary_folder() + "/kv" + udUnique();
    const int fd = posix::open(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      platform::remove_file(name);
      return udSysErr(attach_stream(fcb, fd));
    }
    if (errno != EEXIST) break;
  }
  return udSysErr(-1);
}

void fill_header(const udfcb& fcb, int mode, ud_hdr& header) {
  if ((mode & ud_keep_header) == 0) {
    posix::file_status status;
    const int fd = fcb.stream != nullptr ? fileno(fcb.stream) : fcb.fd;
    if (fd >= 0 && posix::fstat(fd, status) == 0) udSetHdr(status, 0x9F, header);
  }
  if (fcb.type == channel_type::stream || fcb.type == channel_type::block)
    header.block_size = cfi_block;
  if (fcb.type == channel_type::text) header.block_size = -1;
  if (fcb.type == channel_type::record) header.block_size = fcb.record_length;
}

}  // namespace

udfcb* ud_channel(int channel) {
  if (channel < 0 || channel >= cfi_channel_count) return nullptr;
  return channels[static_cast<std::size_t>(channel)].get();
}

int udAlcChn() {
  for (std::size_t i = 0; i < channels.size(); ++i) {
    if (channels[i] == nullptr) {
      channels[i] = make_persistent<udfcb>();
      return static_cast<int>(i);
    }
  }
  return cfi::too_many_open;
}

void udFcbInit(udfcb& fcb, channel_type type, int access) {
  fcb = udfcb{};
  fcb.type = type;
  fcb.access = access;
}

void ud_release(int channel) {
  if (channel >= 0 && channel < cfi_channel_count)
    channels[static_cast<std::size_t>(channel)].reset();
}

int ud_open_private(const std::string& path) {
  const int fd = posix::open(path, O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  posix::file_status status;
  if (posix::fstat(fd, status) != 0 || !status.regular || status.owner != platform::user_id()) {
    posix::close(fd);
    errno = EEXIST;
    return -1;
  }
  if (posix::ftruncate(fd, 0) != 0) {
    const int failure = errno;
    posix::close(fd);
    errno = failure;
    return -1;
  }
  return fd;
}

int udOpen(std::string_view spec, int mode, int type, ud_hdr& header, std::string& spec_out) {
  const int access = mode & 0xF;
  const auto kind = static_cast<channel_type>((mode >> 4) & 0xF);
  if (kind < channel_type::stream || kind > channel_type::record || access < 1 || access > 7) {
    return cfi::bad_parameter;
  }
  if (!is_text_or_record(kind) && access == access_code::print) return cfi::bad_parameter;

  const int channel = udAlcChn();
  if (channel < 0) return channel;
  udfcb& fcb = *ud_channel(channel);
  udFcbInit(fcb, kind, access);
  fcb.record_length = header.block_size;

  std::string name;
  int status;
  if (is_text_or_record(kind) && access == access_code::print) {
    status = open_print(fcb, spec, name);
  } else if (access == access_code::temporary && spec.empty()) {
    status = open_temporary(fcb, name);
  } else if (is_text_or_record(kind) && spec.size() == 2 && spec[0] == '<' && spec[1] >= '0' &&
             spec[1] <= '2') {
    const int opened = open_standard(fcb, spec[1], header, spec_out);
    return opened < 0 ? opened : channel;
  } else {
    status = open_named(fcb, spec, type, name);
    if (status >= 0 && (mode & ud_keep_header) == 0) {
      header.file_type = spec_run(spec, type, 0x182).status;
    }
  }
  if (status >= 0) {
    posix::file_status opened;
    const int fd = fcb.stream != nullptr ? fileno(fcb.stream) : fcb.fd;
    if (posix::fstat(fd, opened) == 0 && opened.size > largest_stream) status = cfi::disk_full;
  }
  if (status < 0) {
    if (status == cfi::no_write_access && access == access_code::read) status = cfi::no_read_access;
    udClose(channel, true);
    return status;
  }
  if (!fcb.print) fcb.spec = name;
  fill_header(fcb, mode, header);
  spec_out = name;
  return channel;
}

}  // namespace norvu::inline convlib
