#include "convlib/file/channels.h"

#include <algorithm>
#include <array>
#include <memory>

#include "convlib/file/cfi.h"
#include "convlib/file/runtime_links.h"
#include "convlib/file/ud_channels.h"
#include "convlib/file/ud_listing.h"
#include "convlib/storage/persistent_storage.h"

namespace norvu::inline convlib {

namespace {

struct channel_table {
  bool used = false;
  std::array<persistent_unique<fm_fcb>, cfi_channel_count> slots;
};

channel_table& table = kept_for_the_run<channel_table>();

}  // namespace

fm_fcb* fm_channel(int channel) {
  if (channel < 0 || channel >= cfi_channel_count) return nullptr;
  return table.slots[static_cast<std::size_t>(channel)].get();
}

fm_fcb* fm_channel_of(int channel, channel_type type) {
  fm_fcb* fcb = fm_channel(channel);
  return fcb != nullptr && fcb->type == type ? fcb : nullptr;
}

void fmInit() {
  for (auto& slot : table.slots) slot.reset();
  table.used = true;
}

void FM_print_channel_users(FILE* stream) {
  std::fprintf(stream, "KV File Channels in use:\n");
  for (const auto& slot : table.slots) {
    if (slot == nullptr) continue;
    std::fprintf(stream, "Channel %d '%.*s'\n", slot->channel, static_cast<int>(slot->spec.size()),
                 slot->spec.data());
    if (slot->spec_at_open != slot->spec) {
      std::fprintf(stream, "          ['%.*s']\n", static_cast<int>(slot->spec_at_open.size()),
                   slot->spec_at_open.data());
    }
  }
}

int fmAlcChn() {
  if (!table.used) {
    const int kind = 2, ignored = 0;
    int status = 0;
    fm1905_(&kind, &ignored, &status);
    if (status < 0) return status;
  }
  for (std::size_t i = 0; i < table.slots.size(); ++i) {
    if (table.slots[i] != nullptr) continue;
    table.slots[i] = make_persistent<fm_fcb>();
    table.slots[i]->channel = static_cast<int>(i);
    return static_cast<int>(i);
  }
  FM_print_channel_users(cfi_log_stream());
  return cfi::too_many_open;
}

void fmFcbInit(fm_fcb& fcb, unsigned device_class, int access, channel_type type) {
  const int channel = fcb.channel;
  fcb = fm_fcb{};
  fcb.channel = channel;
  fcb.type = type;
  fcb.device_class = device_class;
  fcb.access = access;
  if (access != access_code::read) fcb.flags |= fcb_flag::writable;
}

int fmOpen(std::string_view spec, int access, int file_type, int type, ud_hdr& header) {
  const auto kind = static_cast<channel_type>(type & 0xF);
  if (access < 1 || access > 7 || kind < channel_type::stream || kind > channel_type::record) {
    return cfi::invalid_open_mode;
  }
  if (spec.size() > static_cast<std::size_t>(cfi_spec_capacity)) return cfi::spec_out_of_range;
  const int channel = fmAlcChn();
  if (channel < 0) return channel;
  fm_fcb& fcb = *fm_channel(channel);
  fmFcbInit(fcb, 2, access, kind);
  if (kind == channel_type::stream) fcb.buffer = udAlcBuf(stream_buffer_default);

  const int opened = udOpen(spec, access + 16 * type, file_type, header, fcb.spec);
  fcb.spec_at_open = fcb.spec;
  if (opened < 0) {
    fmClose(fcb, true);
    return opened;
  }
  fcb.ud_channel = opened;
  fcb.end_of_data = header.size;
  fcb.file_type = header.file_type;
  fcb.block_size = header.block_size;
  fcb.record_length = header.block_size > 0 ? header.block_size : default_record_length;
  for (int i = 0; i < 3; ++i) fcb.dates[i] = header.dates[i];
  if (kind == channel_type::stream && access == access_code::append) {
    fcb.position = fcb.buf_position = fcb.end_of_data;
  }
  return channel;
}

int fm_adopt_listing(int ud_listing, int options, const std::string& spec, int parent) {
  const int channel = fmAlcChn();
  if (channel < 0) {
    udDirCls(ud_listing);
    return channel;
  }
  fm_fcb& fcb = *fm_channel(channel);
  fmFcbInit(fcb, 2, options, channel_type::listing);
  fcb.ud_channel = ud_listing;
  fcb.parent = parent;
  fcb.spec = fcb.spec_at_open = spec;
  return channel;
}

int fmClose(fm_fcb& fcb, bool discard) {
  if (fcb.type == channel_type::listing) return fmDirClose(fcb);
  if (fcb.type == channel_type::stream && !discard && fcb.ud_channel >= 0) fmFlush(fcb);
  const int status = discard || fcb.status == cfi::end_of_file ? 0 : fcb.status;
  int platform = 0;
  if (fcb.ud_channel >= 0) platform = udClose(fcb.ud_channel, status < 0 || discard);
  table.slots[static_cast<std::size_t>(fcb.channel)].reset();
  if (platform < 0) return platform;
  return status < 0 ? status : 0;
}

int fmDirClose(fm_fcb& fcb) {
  for (auto& slot : table.slots) {
    if (slot != nullptr && slot->type == channel_type::listing && slot->parent == fcb.channel) {
      fmDirClose(*slot);
    }
  }
  const int status = fcb.ud_channel >= 0 ? udDirCls(fcb.ud_channel) : 0;
  table.slots[static_cast<std::size_t>(fcb.channel)].reset();
  return status;
}

int fmReset(bool all) {
  int first = 0;
  for (auto& slot : table.slots) {
    if (slot == nullptr) continue;
    const bool marked = (slot->flags & fcb_flag::marked) != 0;
    if (marked && !all) continue;
    const int status = fmClose(*slot, !marked);
    if (status < 0 && first == 0) first = status;
  }
  return first;
}

std::vector<unsigned char> udAlcBuf(int bytes) {
  const int blocks = (std::max(bytes, 1) + cfi_block - 1) / cfi_block;
  return std::vector<unsigned char>(static_cast<std::size_t>(blocks) * cfi_block, 0);
}

int fm_set_buffer(fm_fcb& fcb, int bytes) {
  if (fcb.block_transferred || fcb.cur != 0 || fcb.valid != 0) return cfi::invalid_request;
  if (bytes > static_cast<int>(fcb.buffer.size())) fcb.buffer = udAlcBuf(bytes);
  return 0;
}

}  // namespace norvu::inline convlib
