#include "channel/operations/call_ops.h"

#include "functions/external_functions.h"

namespace norvu::inline channel {

void con_serve_fn_install(con_request& request) {
  const std::string name = request.text(2);
  if (name.empty()) return;
  ext_function_register(name, {.handler = request.message.u32(4),
                               .host_word = request.message.u32(8),
                               .channel = request.channel});
}

}  // namespace norvu::inline channel
