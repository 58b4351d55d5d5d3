#pragma once

// Another client that watches what the program draws, through the server's DAMAGE extension.

#include <string>
#include <vector>

#include "support/x11/x_server.h"

struct _XDisplay;

namespace norvu::test {

class damage_recorder {
 public:
  /// Watches the top-level window and all inside it from now on.
  damage_recorder(const std::string& display_name, unsigned long top_window);
  ~damage_recorder();
  damage_recorder(const damage_recorder&) = delete;
  damage_recorder& operator=(const damage_recorder&) = delete;

  /// Each drawing request since the last call, as the rectangle that it drew on, on the screen.
  /// A request that draws several shapes gives one rectangle for each.
  std::vector<rect> take();

 private:
  _XDisplay* display_ = nullptr;
  unsigned long damage_ = 0;
  int event_base_ = 0;
  point origin_;
};

}  // namespace norvu::test
