#pragma once

// Operations of the platform file layer on files named by specification, and its start.

#include <cstdint>
#include <string>
#include <string_view>

#include "convlib/file/cfi_types.h"
#include "convlib/platform/posix_shims.h"

namespace norvu::inline convlib {

/// Day and time of a moment in local time, as `ud_hdr` keeps them.
ud_date udDateTime(std::int64_t seconds);

/// Header fields from a file's status; `bits` 0x40 clears text 2, 0x60 text 1 too.
void udSetHdr(const posix::file_status& status, unsigned bits, ud_hdr& header);

int udInit();
void udInit2();
int udTerm();
int udDebug(int* status);
int udSetup(int code, int value);
/// Code 12 fills the user-name record; 11, 14 and 21 give fixed answers.
int udQuery(int code, void* out);

/// 0 exists, -1 not found, -42 when its directory does not exist either.
int udCheck(std::string_view spec, int type);
int udDelete(std::string_view spec, int type);
int udPurge(std::string_view spec, int type);
/// Never replaces a file; a name without directory stays in the file's directory.
int udRename(std::string_view spec, int type, std::string_view new_name);
int udCreDir(std::string_view spec);
int udSetDef(int which, std::string_view spec);
int udGetDef(int which, std::string& out);
int udGetHdr(std::string_view spec, int type, unsigned request, ud_hdr& header);
int udModHdr(std::string_view spec, int type, unsigned bits, const ud_hdr& header);
/// The system's time of creation (1), modification (2) or access (3), in seconds since 1970.
int udGetOSDate(std::string_view spec, int type, int which, std::int64_t& out);
int udGetOwner(std::string_view spec, int type, int& group, int& user);
int udModOwner(std::string_view spec, int type);
/// Four groups of four bits from the low end: system, owner, group, world (1 read, 0xA write,
/// 4 execute).
int udGetProt(std::string_view spec, int type, unsigned& protection);
int udModProt(std::string_view spec, int type, unsigned set, unsigned clear);
unsigned udProtToMode(unsigned protection);
unsigned udModeToProt(unsigned mode);
int udReserve();
int udUnreserve();
int udCopy();
/// 1 when the user belongs to the group "KVTR_" and the class's name.
int udChkPriv(int privilege_class);
/// The type from the extension; 100 for a directory unless `type` is 500 or more.
int udGetType(std::string_view spec, int type);
int udResolveLink(std::string_view spec, int type, std::string& out);

}  // namespace norvu::inline convlib
