/*
 * Reads directories entry by entry through channels drawn from the same pool as open files.
 * Opening stores the directory handle, the folder, the options and an optional pattern in the
 * channel's record; udDirGet then advances the handle past entries that the pattern or the
 * name-case options exclude and fills a header for the next one. A listing opened under another
 * takes over its parent's options and shares its pattern. Each call looks the channel up again and
 * answers not_open if it is not a listing.
 */
#include "convlib/file/ud_listing.h"

#include <cctype>

#include "convlib/file/ud_channels.h"
#include "convlib/file/ud_errors.h"
#include "convlib/file/ud_files.h"
#include "convlib/file/ud_names.h"
#include "convlib/file/ud_spec.h"
#include "convlib/file/ud_state.h"

namespace norvu::inline convlib {

namespace {

udfcb* listing_channel(int listing) {
  udfcb* fcb = ud_channel(listing);
  return fcb != nullptr && fcb->type == channel_type::listing ? fcb : nullptr;
}

bool holds_letter(std::string_view name, bool lower) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (lower ? std::islower(byte) != 0 : std::isupper(byte) != 0) return true;
  }
  return false;
}

/// Whether the name-case options hide this entry.
bool hidden_by_case(std::string_view name, bool directory) {
  const unsigned bits = ud_state().name_case;
  // With the upper option a name holding a lower-case letter is hidden, and with the lower option
  // the reverse; this covers directories too. The two options after the directory test concern
  // file names alone. Specifications are folded to the same case elsewhere, so a hidden name could
  // not be typed as it is spelled.
  if ((bits & name_case::upper) != 0) return holds_letter(name, true);
  if ((bits & name_case::lower) != 0) return holds_letter(name, false);
  if (directory) return false;
  if ((bits & name_case::hi_name) != 0) return holds_letter(name, true);
  if ((bits & name_case::lo_name) != 0) return holds_letter(name, false);
  return false;
}

int open_listing(const std::string& folder, unsigned options,
                 std::shared_ptr<const std::string> pattern, std::string& spec_out) {
  posix::directory dir = posix::opendir(folder.empty() ? std::string{"."} : folder);
  // The directory is opened before a channel is allocated, so a failed open uses up no channel.
  if (dir == nullptr) return udSysErr(-1);
  const int channel = udAlcChn();
  if (channel < 0) return channel;
  udfcb& fcb = *ud_channel(channel);
  // For a listing the `access` field holds the listing options, not an access code.
  udFcbInit(fcb, channel_type::listing, static_cast<int>(options));
  fcb.dir = std::move(dir);
  fcb.pattern = std::move(pattern);
  fcb.spec = folder;
  spec_out = folder;
  return channel;
}

void udDirEntHdr(udfcb& fcb, const std::string& name, bool have_status,
                 const posix::file_status& status, ud_hdr& header) {
  // The caller's header is reset first, so nothing from the previous entry remains when only the
  // name is filled in.
  header = ud_hdr{};
  counted_store(header.name, name);
  if ((fcb.access & listing_option::names_only) != 0 &&
      (fcb.access & listing_option::files_only_pattern) == 0) {
    return;
  }
  const spec_result typed = spec_run(name, 0, spec_option::find_type | spec_option::empty_name);
  header.file_type = typed.status > 0 ? typed.status : 0;
  if (!have_status) {
    // The pair -2, -2 marks an entry whose status could not be read; udDateTime uses -1, -1 when
    // the conversion to local time fails.
    for (ud_date& date : header.dates) date = {-2, -2};
    return;
  }
  udSetHdr(status, 0, header);
}

}  // namespace

int udDirOpn(std::string_view spec, unsigned options, std::string_view pattern,
             std::string& spec_out) {
  const unsigned listing = options & 0xFF00;
  // Left null when no pattern is asked for, which udDirGet takes as accepting every name.
  std::shared_ptr<const std::string> wanted;
  spec_result folder;
  if ((listing & listing_option::pattern_from_spec) != 0) {
    folder = spec_run(spec, directory_file_type, 0x0C9);
    if (folder.status < 0) return folder.status;
    wanted = std::make_shared<const std::string>(folder.second);
  } else {
    folder = spec_run(spec, directory_file_type, 0x0A1);
    if (folder.status < 0) return folder.status;
    if ((listing & listing_option::pattern_argument) != 0) {
      if (udValid(pattern, 0, 2) < 0) return cfi::invalid_name;
      wanted = std::make_shared<const std::string>(pattern);
    }
  }
  return open_listing(folder.text, listing, std::move(wanted), spec_out);
}

int udDirOp2(int listing, std::string_view name, std::string& spec_out) {
  udfcb* parent = listing_channel(listing);
  if (parent == nullptr) return cfi::not_open;
  const spec_result folder = udMerge(parent->spec, directory_file_type, name);
  if (folder.status < 0) return folder.status;
  const int channel = open_listing(folder.text, static_cast<unsigned>(parent->access) & 0x7FFF,
                                   parent->pattern, spec_out);
  if (channel >= 0) ud_channel(channel)->access |= listing_option::under_another;
  return channel;
}

int udDirGet(int listing, ud_hdr& header) {
  udfcb* fcb = listing_channel(listing);
  if (fcb == nullptr) return cfi::not_open;
  const bool files_only = (fcb->access & listing_option::files_only_pattern) != 0;
  while (std::optional<std::string> name = posix::readdir(*fcb->dir)) {
    // Names that start with a dot are skipped, which also drops "." and "..", as are names longer
    // than a specification allows.
    if (name->size() > cfi_name_capacity || name->front() == '.') continue;
    posix::file_status status;
    const bool have_status = posix::dirstat(*fcb->dir, status) == 0;
    const bool directory = have_status && status.directory;
    // Under files_only_pattern a directory passes whatever the pattern says, so a caller can still
    // descend into it. This is why the status is read before matching. An entry without a status
    // counts as a file here.
    if (fcb->pattern != nullptr && !(files_only && directory) && !udMatch(*fcb->pattern, *name)) {
      continue;
    }
    if (hidden_by_case(*name, directory)) continue;
    udDirEntHdr(*fcb, *name, have_status, status, header);
    return 0;
  }
  return (fcb->access & listing_option::under_another) != 0 ? 1 : 2;
}

int udDirSpc(int listing, std::string_view name, std::string& out) {
  udfcb* fcb = listing_channel(listing);
  if (fcb == nullptr) return cfi::not_open;
  if (name.empty()) {
    out = fcb->spec;
    return 0;
  }
  const spec_result merged = udMerge(fcb->spec, 0, name);
  if (merged.status < 0) return merged.status;
  out = merged.text;
  return 0;
}

int udDirCls(int listing) {
  // The type is checked before udClose, which would otherwise close a file channel with the same
  // number.
  if (listing_channel(listing) == nullptr) return cfi::not_open;
  return udClose(listing, false);
}

}  // namespace norvu::inline convlib
