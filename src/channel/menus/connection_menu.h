#pragma once

// The sheet window's Connections menu, "connect": `connectAcceptB`, `connectRefuseB`,
// `connectLockB`, a separator and `connectListB`. Its entry points are in hooks.h: the menu is
// made with the window's menu bar, and the connections show each change of mode in it, greying
// out the item of the mode in force.
