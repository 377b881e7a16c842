// The texts of the 更多条件 window, which the desktop window and the page's
// pane both show. In a pattern, %1, %2 and %3 stand for what its comment
// names, in that order.
#pragma once

#include "forms/history_window_texts.h"

namespace shrink::forms {

struct MoreConditionsTexts {
  const char* title;           // %1: the panel's caption ("后三")
  const char* hint;            // %1: the panel's caption
  const char* total_name;      // the accessible name of the panel's count; %1: its caption
  const char* clear_all;       // the button that empties every value set of the panel
  const char* clear_all_name;  // its accessible name
  const char* clear_row;       // the button that empties one value set
  const char* clear_row_name;  // its accessible name; %1: the value set's key ("和值")
  const char* row_text_name;   // the accessible name of a value set's text; %1: its key
  const char* chip_name;      // a chip's accessible name; %1: the key, %2: the value, %3: the count
  const char* history_title;  // the group of the history conditions (历史条件)
  const char* history_no_draws;  // why that group is disabled while no draws are loaded
  const char* load_draws;        // the button that loads draws from there
};

inline constexpr MoreConditionsTexts kMoreConditionsTexts{
    .title = "%1更多条件",
    .hint = "点选要保留的值；每个值下的数是只保留它时%1缩水的注数。",
    .total_name = "%1缩水的注数",
    .clear_all = "全部清空",
    .clear_all_name = "全部清空更多条件",
    .clear_row = "清",
    .clear_row_name = "清空%1",
    .row_text_name = "%1保留的值",
    .chip_name = "%1 %2：%3注",
    .history_title = "历史条件",
    .history_no_draws = "没有载入开奖数据：历史条件读上期的号码和遗漏，载入开奖数据后才能选。",
    .load_draws = kHistoryWindowTexts.load_draws,
};

}  // namespace shrink::forms
