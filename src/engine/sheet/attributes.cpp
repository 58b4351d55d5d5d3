/*
 * Translates attributes between three forms: the `cell_attrs` structure, the pair of numbers in an
 * `attr_value`, and the bit fields of `packed_attrs`. The pair lets callers treat every kind
 * alike, with the switches here choosing the fields. Neither `attr_put` nor the packing checks a
 * range, so numbers from elsewhere should pass `attr_valid` first.
 */
#include "engine/sheet/attributes.h"

namespace norvu::inline engine {

namespace {

template <class Enum>
constexpr int code(Enum value) {
  return static_cast<int>(value);
}

template <class Enum>
void put(Enum& field, int value) {
  field = static_cast<Enum>(value);
}

// Names the last enumerator of each enumeration, so one added after it is refused by `attr_valid`
// until this table follows. Kinds that use no second number get 0 as its limit.
constexpr attr_value largest_value(attr_kind kind) {
  switch (kind) {
    case attr_kind::font_family: return {max_font_family};
    case attr_kind::font_size: return {max_font_size};
    case attr_kind::font_style: return {code(cell_font_style::bold_italic)};
    case attr_kind::colors: return {max_color, max_color};
    case attr_kind::format: return {code(cell_format::dd_mm_yy), max_places};
    case attr_kind::justification: return {code(cell_justification::automatic)};
    case attr_kind::protection: return {code(cell_protection::strongly_locked)};
    case attr_kind::wrap: return {code(cell_wrap::on)};
    case attr_kind::underline: return {code(cell_underline::twice)};
  }
  return {};
}

}  // namespace

// Kinds with a single number leave `second` at 0, which `attr_valid` demands of them.
attr_value attr_get(const cell_attrs& attrs, attr_kind kind) {
  switch (kind) {
    case attr_kind::font_family: return {attrs.font_family};
    case attr_kind::font_size: return {attrs.font_size};
    case attr_kind::font_style: return {code(attrs.font_style)};
    case attr_kind::colors: return {attrs.colors.foreground, attrs.colors.background};
    case attr_kind::format: return {code(attrs.format), attrs.places};
    case attr_kind::justification: return {code(attrs.justification)};
    case attr_kind::protection: return {code(attrs.protection)};
    case attr_kind::wrap: return {code(attrs.wrap)};
    case attr_kind::underline: return {code(attrs.underline)};
  }
  return {};
}

// Colours and formats replace both of their numbers together, so a caller that wants to change
// only the places must pass the present format too.
void attr_put(cell_attrs& attrs, attr_kind kind, attr_value value) {
  switch (kind) {
    case attr_kind::font_family: attrs.font_family = value.first; break;
    case attr_kind::font_size: attrs.font_size = value.first; break;
    case attr_kind::font_style: put(attrs.font_style, value.first); break;
    case attr_kind::colors: attrs.colors = {value.first, value.second}; break;
    case attr_kind::format:
      put(attrs.format, value.first);
      attrs.places = value.second;
      break;
    case attr_kind::justification: put(attrs.justification, value.first); break;
    case attr_kind::protection: put(attrs.protection, value.first); break;
    case attr_kind::wrap: put(attrs.wrap, value.first); break;
    case attr_kind::underline: put(attrs.underline, value.first); break;
  }
}

// For colours, {63, 63} passes and {64, 0} does not. A font size of {3, 1} fails as well, because
// its second number may only be 0.
bool attr_valid(attr_kind kind, attr_value value) {
  const attr_value largest = largest_value(kind);
  return value.first >= 0 && value.first <= largest.first && value.second >= 0 &&
         value.second <= largest.second;
}

// Each value must fit its bit field, as higher bits are lost: a colour of 64 would be kept as 0 in
// six bits. The largest valid values all fit.
packed_attrs::packed_attrs(const cell_attrs& attrs)
    : font_family_(attrs.font_family),
      font_size_(attrs.font_size),
      font_style_(code(attrs.font_style)),
      format_(code(attrs.format)),
      foreground_(attrs.colors.foreground),
      background_(attrs.colors.background),
      places_(attrs.places),
      justification_(code(attrs.justification)),
      protection_(code(attrs.protection)),
      wrap_(code(attrs.wrap)),
      underline_(code(attrs.underline)) {}

// The initializers must follow the order in which `cell_attrs` declares its members, which is not
// the order of the bit fields.
cell_attrs packed_attrs::unpack() const {
  return {.font_family = font_family_,
          .font_size = font_size_,
          .font_style = static_cast<cell_font_style>(font_style_),
          .colors = {foreground_, background_},
          .justification = static_cast<cell_justification>(justification_),
          .protection = protection(),
          .format = format(),
          .places = places_,
          .wrap = static_cast<cell_wrap>(wrap_),
          .underline = static_cast<cell_underline>(underline_)};
}

}  // namespace norvu::inline engine
