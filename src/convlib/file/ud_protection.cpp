// Protection words and privileges.

#include "convlib/file/file_types.h"
#include "convlib/file/ud_errors.h"
#include "convlib/file/ud_files.h"
#include "convlib/file/ud_names.h"
#include "convlib/file/ud_spec.h"

namespace norvu::inline convlib {

namespace {

struct protection_group {
  int shift;                      ///< of the group in the protection word
  unsigned read, write, execute;  ///< permission bits
};

// The rows follow the protection word from its low end. The first group's read, write and execute
// stand for the set-user-ID, set-group-ID and sticky bits of the mode; the others are the usual
// owner, group and world permissions.
constexpr protection_group protection_groups[] = {
    {0, 0x800, 0x400, 0x200},
    {4, 0x100, 0x080, 0x040},
    {8, 0x020, 0x010, 0x008},
    {12, 0x004, 0x002, 0x001},
};

spec_result system_name(std::string_view spec, int type) {
  return spec_run(spec, type, 0x182);
}

}  // namespace

// Protection 0x55F0 gives mode 0755: owner 0xF sets all three bits, while group and world 5 set
// read and execute.
unsigned udProtToMode(unsigned protection) {
  unsigned mode = 0;
  for (const protection_group& group : protection_groups) {
    const unsigned bits = (protection >> group.shift) & 0xF;
    if ((bits & 1) != 0) mode |= group.read;
    // Either of the two write bits is enough to grant write.
    if ((bits & 0xA) != 0) mode |= group.write;
    if ((bits & 4) != 0) mode |= group.execute;
  }
  return mode;
}

unsigned udModeToProt(unsigned mode) {
  unsigned protection = 0;
  for (const protection_group& group : protection_groups) {
    unsigned bits = 0;
    if ((mode & group.read) != 0) bits |= 1;
    // Both write bits are set on the way back, so protection 0x20 becomes mode 0200 and returns as
    // 0xA0. Mode 0644 gives 0x11B0.
    if ((mode & group.write) != 0) bits |= 0xA;
    if ((mode & group.execute) != 0) bits |= 4;
    protection |= bits << group.shift;
  }
  return protection;
}

int udGetProt(std::string_view spec, int type, unsigned& protection) {
  const spec_result name = system_name(spec, type);
  if (name.status < 0) return name.status;
  posix::file_status status;
  if (posix::filestat(name.text, status) != 0) return udSysErr(-1);
  protection = udModeToProt(status.mode);
  return 0;
}

int udModProt(std::string_view spec, int type, unsigned set, unsigned clear) {
  const spec_result name = system_name(spec, type);
  if (name.status < 0) return name.status;
  posix::file_status status;
  if (posix::filestat(name.text, status) != 0) return udSysErr(-1);
  // Clearing comes last, so it wins over setting the same bit. Mode 0644 with set 0x0200 and clear
  // 0x1000 becomes 0664 and then 0660.
  const unsigned mode = (status.mode | udProtToMode(set)) & ~udProtToMode(clear);
  return udSysErr(platform::change_mode(name.text, mode));
}

int udChkPriv(int privilege_class) {
  if (ud_user_name().empty()) return 0;
  const std::string wanted = "KVTR_" + std::string{privilege_name(privilege_class)};
  const std::optional<std::vector<std::string>> groups = platform::group_names();
  // Groups that cannot be read count as no privilege, the same answer as for an unnamed user.
  if (!groups) return 0;
  for (const std::string& group : *groups) {
    if (group == wanted) return 1;
  }
  return 0;
}

}  // namespace norvu::inline convlib
