#include <algorithm>
#include <cstdint>
#include <cstring>

#include "convlib/file/channels.h"
#include "convlib/file/ud_channels.h"

namespace norvu::inline convlib {

namespace {

constexpr std::int64_t block = cfi_block;

std::int64_t round_down(std::int64_t n) {
  return n / block * block;
}

bool odd(const void* address) {
  return (reinterpret_cast<std::uintptr_t>(address) & 1) != 0;
}

/// The stream channel, or the status that ends the transfer at once.
fm_fcb* stream_for_transfer(int channel, int& status) {
  fm_fcb* fcb = fm_channel_of(channel, channel_type::stream);
  status = fcb == nullptr ? cfi::not_open : fcb->status;
  return status < 0 ? nullptr : fcb;
}

void empty_buffer_at(fm_fcb& fcb, std::int64_t position) {
  fcb.buf_position = position;
  fcb.cur = fcb.valid = 0;
}

/// Fills the buffer from `from` with up to `bytes`; -157 when the file holds fewer.
int fill(fm_fcb& fcb, std::size_t offset, std::int64_t from, std::int64_t bytes) {
  const int got = fmBlkRead(fcb, from, bytes, fcb.buffer.data() + offset);
  if (got < 0) return got;
  if (got < bytes) return fcb.status = cfi::unexpected_end;
  return 0;
}

/// After the buffer filled up: writes it out and reads ahead what the request leaves unchanged.
int after_full_buffer(fm_fcb& fcb, std::int64_t remaining) {
  const bool keep = (fcb.flags & fcb_flag::keep_last_block) != 0 && fcb.valid >= block;
  const int flushed = fmFlush(fcb);
  if (flushed < 0) return flushed;
  if (keep) {
    std::memmove(fcb.buffer.data(), fcb.buffer.data() + fcb.valid - block, block);
    fcb.flags |= fcb_flag::unwritten;
    fcb.cur = fcb.valid = block;
    fcb.buf_position = fcb.position - block;
  } else {
    empty_buffer_at(fcb, fcb.position);
  }
  if (fcb.position >= fcb.end_of_data) return 0;
  const std::int64_t room = static_cast<std::int64_t>(fcb.buffer.size() - fcb.cur);
  const std::int64_t ahead = std::min(room, fcb.end_of_data - fcb.position);
  const std::int64_t covered = round_down(remaining);
  if (ahead <= covered) return 0;
  const int status = fill(fcb, fcb.cur + static_cast<std::size_t>(covered), fcb.position + covered,
                          ahead - covered);
  if (status < 0) return status;
  fcb.valid = fcb.cur + static_cast<std::size_t>(ahead);
  return 0;
}

}  // namespace

int fmBlkRead(fm_fcb& fcb, std::int64_t position, std::int64_t bytes, void* buffer) {
  fcb.block_transferred = true;
  if (position != fcb.ud_position) {
    if (const int moved = udSeek(fcb.ud_channel, position); moved < 0) {
      fcb.ud_position = -1;
      return fcb.status = moved;
    }
  }
  int got = udRead(fcb.ud_channel, static_cast<int>(bytes), buffer);
  if (got == cfi::end_of_file) got = 0;
  if (got < 0) {
    fcb.ud_position = -1;
    return fcb.status = got;
  }
  fcb.ud_position = position + got;
  return got;
}

int fmBlkWrite(fm_fcb& fcb, std::int64_t position, std::int64_t bytes, const void* buffer) {
  fcb.block_transferred = true;
  if (position + bytes > largest_stream) return fcb.status = cfi::disk_full;
  if (position != fcb.ud_position) {
    if (const int moved = udSeek(fcb.ud_channel, position); moved < 0) {
      fcb.ud_position = -1;
      return fcb.status = moved;
    }
  }
  const int written = udWrite(fcb.ud_channel, static_cast<int>(bytes), buffer);
  if (written < 0) {
    fcb.ud_position = -1;
    return fcb.status = written;
  }
  fcb.ud_position = position + bytes;
  return written;
}

int fmFlush(fm_fcb& fcb) {
  if ((fcb.flags & fcb_flag::unwritten) == 0) return 0;
  fcb.flags &= ~fcb_flag::unwritten;
  const std::size_t padded = std::min(fcb.buffer.size(), (fcb.valid + block - 1) / block * block);
  std::fill(fcb.buffer.begin() + static_cast<std::ptrdiff_t>(fcb.valid),
            fcb.buffer.begin() + static_cast<std::ptrdiff_t>(padded), 0);
  const int written =
      fmBlkWrite(fcb, fcb.buf_position, static_cast<std::int64_t>(fcb.valid), fcb.buffer.data());
  return written < 0 ? written : 0;
}

int fmRead(int channel, std::int64_t bytes, void* destination) {
  int status;
  fm_fcb* fcb = stream_for_transfer(channel, status);
  if (fcb == nullptr) return status;
  if (bytes < 0) return cfi::bad_parameter;
  if (fcb->end_of_data < fcb->position + bytes) return fcb->status = cfi::end_of_file;

  auto* out = static_cast<unsigned char*>(destination);
  std::int64_t remaining = bytes;
  while (remaining > 0) {
    if (fcb->cur == fcb->valid) {
      if (const int flushed = fmFlush(*fcb); flushed < 0) return flushed;
      if (remaining < block || odd(out)) {
        const std::int64_t wanted = std::min<std::int64_t>(
            static_cast<std::int64_t>(fcb->buffer.size()), fcb->end_of_data - fcb->position);
        empty_buffer_at(*fcb, fcb->position);
        if (const int filled = fill(*fcb, 0, fcb->position, wanted); filled < 0) return filled;
        fcb->valid = static_cast<std::size_t>(wanted);
      } else {
        const std::int64_t direct = round_down(remaining);
        const int got = fmBlkRead(*fcb, fcb->position, direct, out);
        if (got < 0) return got;
        if (got < direct) return fcb->status = cfi::unexpected_end;
        out += direct;
        remaining -= direct;
        fcb->position += direct;
        empty_buffer_at(*fcb, fcb->position);
      }
      continue;
    }
    const std::size_t n = static_cast<std::size_t>(
        std::min<std::int64_t>(remaining, static_cast<std::int64_t>(fcb->valid - fcb->cur)));
    std::memcpy(out, fcb->buffer.data() + fcb->cur, n);
    out += n;
    remaining -= static_cast<std::int64_t>(n);
    fcb->cur += n;
    fcb->position += static_cast<std::int64_t>(n);
  }
  return 0;
}

int fmWrite(int channel, std::int64_t bytes, const void* source) {
  int status;
  fm_fcb* fcb = stream_for_transfer(channel, status);
  if (fcb == nullptr) return status;
  // Refused here: the buffer would otherwise take the bytes, and only its flush would fail.
  if (fcb->access == access_code::read) return cfi::open_for_read;
  if (bytes < 0) return cfi::bad_parameter;
  if (fcb->position + bytes > largest_stream) return fcb->status = cfi::disk_full;

  const auto* in = static_cast<const unsigned char*>(source);
  std::int64_t remaining = bytes;
  while (remaining > 0) {
    if (remaining >= block && !odd(in) && fcb->cur == 0 && fcb->valid == 0) {
      const std::int64_t direct = round_down(remaining);
      const int written = fmBlkWrite(*fcb, fcb->position, direct, in);
      if (written < 0) return written;
      in += direct;
      remaining -= direct;
      fcb->position += direct;
      empty_buffer_at(*fcb, fcb->position);
      continue;
    }
    const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(
        remaining, static_cast<std::int64_t>(fcb->buffer.size() - fcb->cur)));
    std::memcpy(fcb->buffer.data() + fcb->cur, in, n);
    fcb->flags |= fcb_flag::unwritten;
    in += n;
    remaining -= static_cast<std::int64_t>(n);
    fcb->cur += n;
    fcb->position += static_cast<std::int64_t>(n);
    fcb->valid = std::max(fcb->valid, fcb->cur);
    if (fcb->cur == fcb->buffer.size()) {
      if (const int settled = after_full_buffer(*fcb, remaining); settled < 0) return settled;
    }
  }
  fcb->end_of_data = std::max(fcb->end_of_data, fcb->position);
  return 0;
}

int fmSeek(fm_fcb& fcb, std::int64_t p) {
  if (fcb.status == cfi::end_of_file) fcb.status = 0;
  if (fcb.status < 0) return fcb.status;
  if (p < 0) return cfi::bad_parameter;
  if (p > fcb.end_of_data) return fcb.status = cfi::unexpected_end;
  fcb.position = p;
  const std::int64_t valid_end = fcb.buf_position + static_cast<std::int64_t>(fcb.valid);
  if ((p >= fcb.buf_position && p < valid_end) || (p == valid_end && p == fcb.end_of_data)) {
    fcb.cur = static_cast<std::size_t>(p - fcb.buf_position);
    return 0;
  }
  const std::int64_t b = round_down(p);
  const std::int64_t d = fcb.buf_position - b;
  const auto size = static_cast<std::int64_t>(fcb.buffer.size());
  if (d > 0 && d < size) {
    const std::int64_t kept = std::min(static_cast<std::int64_t>(fcb.valid), size - d);
    const std::int64_t dropped = static_cast<std::int64_t>(fcb.valid) - kept;
    if ((fcb.flags & fcb_flag::unwritten) != 0 && dropped > 0) {
      const int written =
          fmBlkWrite(fcb, fcb.buf_position + kept, dropped, fcb.buffer.data() + kept);
      if (written < 0) return written;
    }
    std::memmove(fcb.buffer.data() + d, fcb.buffer.data(), static_cast<std::size_t>(kept));
    if (const int filled = fill(fcb, 0, b, d); filled < 0) return filled;
    fcb.buf_position = b;
    fcb.cur = static_cast<std::size_t>(p - b);
    fcb.valid = static_cast<std::size_t>(d + kept);
    return 0;
  }
  if (const int flushed = fmFlush(fcb); flushed < 0) return flushed;
  const std::int64_t wanted = std::min(size, fcb.end_of_data - b);
  empty_buffer_at(fcb, b);
  fcb.cur = static_cast<std::size_t>(p - b);
  if (wanted > 0) {
    if (const int filled = fill(fcb, 0, b, wanted); filled < 0) return filled;
    fcb.valid = static_cast<std::size_t>(wanted);
  }
  return 0;
}

int fmSkip(int channel, std::int64_t bytes) {
  fm_fcb* fcb = fm_channel_of(channel, channel_type::stream);
  if (fcb == nullptr) return cfi::not_open;
  if (fcb->status < 0) return fcb->status;
  return fmSeek(*fcb, fcb->position + bytes);
}

}  // namespace norvu::inline convlib
