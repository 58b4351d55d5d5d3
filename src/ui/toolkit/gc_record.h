#pragma once

// Drawing in the colours that the resources give to a widget.

#include <X11/Intrinsic.h>

#include <string_view>

namespace norvu::inline ui {

/// The graphics contexts that draw as a Motif widget would. They last as long as the program.
struct gc_record {
  XFontStruct* font = nullptr;  ///< the font of `text`
  GC text = nullptr;
  GC fill = nullptr;  ///< paints the background
  GC top_shadow = nullptr;
  GC bottom_shadow = nullptr;
};

/// Makes the contexts from the colours and tiles of `model`, which need not be realized.
gc_record gc_make(Widget model, XFontStruct& font);

void gc_set_font(gc_record& record, XFontStruct& font);

/// A context for the windows of the screen.
GC gc_create(unsigned long mask, XGCValues values);

/// A rectangle in pixels. Unlike XRectangle it holds any position.
struct pixel_rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Keeps all drawing with `gc` inside the rectangle.
void gc_set_clip(GC gc, pixel_rect box);

enum class label_alignment { left, center, right };

/// Draws a raised (or pressed) box, with the label when it fits.
void draw_label_box(Widget area, const gc_record& record, std::string_view label, pixel_rect box,
                    label_alignment alignment, bool pressed);

/// Draws a bevel inside the rectangle.
void draw_shadow(Widget area, GC top_left, GC bottom_right, int thickness, pixel_rect box);

void fill_rect(Widget area, GC gc, pixel_rect box);

/// Clears to the window's background, without exposures. Nothing for an empty rectangle.
void clear_rect(Widget area, pixel_rect box);

}  // namespace norvu::inline ui
