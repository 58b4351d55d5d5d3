#include "channel/connections/close_hooks.h"

// Until host menus and the cursor request are served, a host leaves none of them behind.

void host_menus_free_channel(int /*channel*/) {}
void remote_menus_restore_channel(int /*channel*/) {}
