/*
 * Keeps one table of the text formats, in which the extension is looked up by import or export
 * kind.
 */
#include "files/text/text_formats.h"

#include <algorithm>
#include <optional>

namespace norvu::inline files {

namespace {

struct text_format {
  export_kind exported;
  std::optional<import_kind> imported;  ///< for those that can be read back
  std::string_view extension;
};

// Each kind that is looked up needs a row, because the result of the search is dereferenced
// without a test. The last two rows have no import kind, so only an export kind finds them.
constexpr text_format formats[] = {
    {export_kind::text, import_kind::text, ".txt"},
    {export_kind::cells, import_kind::cells, ".nc3"},
    {export_kind::tsv, import_kind::tsv, ".tsv"},
    {export_kind::csv, import_kind::csv, ".csv"},
    {export_kind::latex, std::nullopt, ".tex"},
    {export_kind::html, std::nullopt, ".html"},
};

}  // namespace

std::string_view text_format_extension(import_kind kind) {
  return std::ranges::find(formats, std::optional{kind}, &text_format::imported)->extension;
}

std::string_view text_format_extension(export_kind kind) {
  return std::ranges::find(formats, kind, &text_format::exported)->extension;
}

}  // namespace norvu::inline files
