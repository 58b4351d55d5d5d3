#pragma once

#include "charts/data/dataset.h"
#include "charts/objects/draw_obj.h"

namespace norvu::inline charts {

/// The colour and font of the dataset's legend.
text_style legend_style(const chart_context& context, const dataset_data& data);

/// A filled box, and `text` to the right of it.
drawing legend_entry_bar(const chart_context& context, const dataset_data& data,
                         const fill_brush& fill, const std::string& text);

/// A stretch of the dataset's line with its marker, and `text` to the right of it.
drawing legend_entry_line(const chart_context& context, const dataset_data& data,
                          const std::string& text);

/// The legend with one more entry hanging below it.
drawing legend_chain_add(drawing chain, drawing entry);

}  // namespace norvu::inline charts
