// The texts of the 历史验证 window, which the desktop window and the page's
// pane both show. In a pattern, %1 stands for what its comment names.
#pragma once

namespace shrink::forms {

struct HistoryWindowTexts {
  const char* title;              // %1: the panel's caption ("后三")
  const char* draws_name;         // the accessible name of the line that names the draws loaded
  const char* no_draws;           // that line while no draws are loaded
  const char* load_draws;         // the button (and menu entry) that loads a draw file
  const char* load_draws_name;    // its accessible name
  const char* paste_name;         // the accessible name of the box that takes pasted draws
  const char* paste_hint;         // that box's placeholder
  const char* pasted_draws;       // what pasted draws are called where a file's name would stand
  const char* last;               // the caption and name of the number of draws tested
  const char* last_tip;           // its tooltip
  const char* tolerant;           // the check box that tests with the 容错 settings
  const char* tolerant_tip;       // its tooltip
  const char* prize;              // the caption and name of the prize of a hit
  const char* prize_unit;         // after the prize
  const char* prize_tip;          // its tooltip
  const char* tested_name;        // the accessible name of the table of tested draws
  const char* copy;               // the button that copies that table
  const char* copy_name;          // its accessible name
  const char* copy_tip;           // its tooltip
  const char* omissions_name;     // the accessible name of the table of 遗漏
  const char* omissions_heading;  // the heading over it
};

inline constexpr HistoryWindowTexts kHistoryWindowTexts{
    .title = "%1历史验证",
    .draws_name = "开奖数据",
    .no_draws = "没有载入开奖数据",
    .load_draws = "载入开奖数据…",
    .load_draws_name = "载入开奖数据",
    .paste_name = "粘贴开奖数据",
    .paste_hint = "也可以把开奖数据粘贴到这里：每行一期，期号在前，号码在后",
    .pasted_draws = "粘贴的开奖数据",
    .last = "验证期数",
    .last_tip = "验证最近几期：每期只用它之前的开奖数据，最多为期数减一",
    .tolerant = "按容错",
    .tolerant_tip = "按“条件统计与容错”中勾选的条件和允许错的个数缩水",
    .prize = "奖金",
    .prize_unit = "元",
    .prize_tip = "每命中一期所得的奖金",
    .tested_name = "验证明细",
    .copy = "复制",
    .copy_name = "复制验证明细",
    .copy_tip = "以制表符分隔复制整张表，可贴进电子表格",
    .omissions_name = "当前遗漏",
    .omissions_heading = "当前遗漏（每个数字在各位已几期没出）",
};

}  // namespace shrink::forms
