#pragma once

#include <functional>
#include <memory>

#include "charts/chart_surface.h"
#include "ui/graphs/x_picture.h"

namespace norvu::inline ui {

/// A surface that draws into the picture with Xlib, and runs `finished` when that is complete. It
/// waits for the server only to obtain a font or a colour for the first time.
std::shared_ptr<chart_surface> x_surface_create(device_size character_size,
                                                const x_picture& picture,
                                                std::function<void()> finished);

}  // namespace norvu::inline ui
