// The input is a stream of 20-byte packets from a host that has been granted channel 1. The
// program serves them as they come; its waits for the host take the next ones for their channel,
// and what it sends to its own window comes back to it, as the X server would have it. The cells
// that no request names must keep their values, and the stream must end.

#include <cstdint>
#include <cstdlib>

#include "channel/connections/connections.h"
#include "channel/wire/con_op.h"
#include "engine/base/report.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "functions/function_table.h"
#include "support/recording_transport.h"

using namespace norvu;

namespace {

constexpr peer_window host_window = 0x4000;
/// Hosts address A1..Z99 at most here, so a cell beyond them must stay as it is.
constexpr cell_address witness{30000, 4000};
constexpr double witness_value = 12.5;

con_packet connection_request() {
  con_packet request{};
  request[con_byte::number] = 1;
  request[con_byte::count] = 1;
  request[con_byte::code] = con_code(con_op::con_req);
  request[4] = host_window & 0xff;
  request[5] = host_window >> 8;
  request[8] = 1;
  request[9] = 'f';
  return request;
}

/// Requests that may rightly change every cell, end the program, or write files and run
/// commands that the input names.
bool reaches_everything(std::uint8_t code) {
  using enum con_op;
  for (const con_op op :
       {norv_read_file, import_cells, insert_rows, insert_cols, delete_rows, delete_cols,
        clear_sheet, norv_quit, norv_write_file, export_cells, print_defs, print, g_print}) {
    if (code == con_code(op)) return true;
  }
  return false;
}

bool names_a_peer(std::uint8_t code) {
  return code == con_code(con_op::con_req) || code == con_code(con_op::mgr_con) ||
         code == con_code(con_op::acc_con);
}

/// The windows that a connection request may name, chosen by its byte 4: the host's, the
/// program's own, one that nobody has, and the two that X reads as no window.
constexpr peer_window named_windows[] = {host_window,
                                         test::recording_transport::sheet_window,
                                         test::recording_transport::shell_window,
                                         0x4100,
                                         0,
                                         1};

/// Keeps the numbers of a first packet below 256, so that requests meet each other's cells and
/// never the witness.
con_packet confined(con_packet packet) {
  if (packet[con_byte::number] != 1) return packet;
  const std::uint8_t code = packet[con_byte::code];
  if (reaches_everything(code)) packet[con_byte::code] = con_code(con_op::unused_112);
  if (names_a_peer(code)) {
    const peer_window window = named_windows[packet[4] % std::size(named_windows)];
    for (std::size_t i = 0; i < 4; ++i) packet[4 + i] = (window >> (8 * i)) & 0xff;
    return packet;
  }
  for (std::size_t high = 5; high < con_packet_size; high += 2) packet[high] = 0;
  return packet;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  functions_connect();
  const error_capture quiet;
  test::recording_transport wire;
  wire.echoes = true;
  con_reset(false);
  const sheet_id sheet = sheet_create();
  cell_set_number(sheet, witness, witness_value);

  nv_process_packet(connection_request());
  for (std::size_t at = 0; at + con_packet_size <= size; at += con_packet_size) {
    con_packet packet;
    std::copy_n(data + at, con_packet_size, packet.begin());
    wire.incoming.push_back(confined(packet));
  }
  while (!wire.incoming.empty()) {
    const con_packet packet = wire.incoming.front();
    wire.incoming.pop_front();
    nv_process_packet(packet);
  }

  const cell_value& kept = cell_get_value(sheet, witness);
  if (!kept.is_number() || kept.number() != witness_value) std::abort();
  for (int channel = 1; channel < con_channel_count; ++channel) {
    if (con_channel(channel).open()) con_close(channel);
  }
  sheet_destroy(sheet);
  return 0;
}
