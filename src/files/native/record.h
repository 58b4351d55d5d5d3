#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/message.h"
#include "engine/base/sheet_id.h"

namespace norvu::inline files {

/// The most characters of one line before its line end.
inline constexpr std::size_t nv3_max_line = 510;
inline constexpr std::size_t nv3_max_fields = 32;

/// Ends a reading or a writing. It is caught, and reported, by the routine that began it.
struct nv3_error {
  message status;
  std::string argument{};  ///< the path, field or value that is to blame
};

[[noreturn]] void nv3_fail(message status, std::string_view argument = {});

void nv3_report_error(sheet_id sheet, int line, const nv3_error& error);
void nv3_report_warning(sheet_id sheet, int line, message warning, std::string_view text);

/// The parts of "Tname@address:field|field:value". They point into the record's text.
struct nv3_record {
  char type = '\0';
  std::string_view name;
  std::string_view address;
  std::array<std::string_view, nv3_max_fields> field_texts;  ///< each with its key letter
  std::size_t field_count = 0;
  std::string_view value;

  std::span<const std::string_view> fields() const { return {field_texts.data(), field_count}; }
};

/// Cuts a logical line into its parts; fails when it has another shape.
void nv3_parse_record(std::string_view text, nv3_record& record);

}  // namespace norvu::inline files
