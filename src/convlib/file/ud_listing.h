#pragma once

// Listings of directories on platform channels.

#include <string>
#include <string_view>

#include "convlib/file/cfi_types.h"

namespace norvu::inline convlib {

/// `options` carries the listing options in bits 8..15; `spec_out` gets the expanded directory.
int udDirOpn(std::string_view spec, unsigned options, std::string_view pattern,
             std::string& spec_out);
/// A listing of the subdirectory `name` of an open listing, sharing its pattern.
int udDirOp2(int listing, std::string_view name, std::string& spec_out);
/// 0 with the next entry, 2 at the end (1 for a listing opened under another), or a status.
int udDirGet(int listing, ud_hdr& header);
/// The listing's specification, or that of `name` inside it.
int udDirSpc(int listing, std::string_view name, std::string& out);
int udDirCls(int listing);

}  // namespace norvu::inline convlib
