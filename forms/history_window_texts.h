// The texts of the 历史验证 window, which the desktop window and the page's
// pane both show. In a pattern, %1 stands for what its comment names.
#pragma once

namespace shrink::forms {

struct HistoryWindowTexts {
  const char* title;               // %1: the panel's caption ("后三")
  const char* draws_name;          // the accessible name of the line that names the draws loaded
  const char* no_draws;            // that line while no draws are loaded
  const char* load_draws;          // the button (and menu entry) that loads a draw file
  const char* load_draws_name;     // its accessible name
  const char* paste_name;          // the accessible name of the box that takes pasted draws
  const char* paste_hint;          // that box's placeholder
  const char* pasted_draws;        // what pasted draws are called where a file's name would stand
  const char* add_pasted;          // the button that adds the pasted draws to those loaded
  const char* add_pasted_tip;      // its tooltip
  const char* replace_pasted;      // the button that loads the pasted draws in their place
  const char* replace_pasted_tip;  // its tooltip
  const char* undo_draws;      // the button that brings back the draws held before the last load
  const char* undo_draws_tip;  // its tooltip
  const char* width;           // the caption and name of the choice of the draws' 位数
  const char* width_tip;       // its tooltip
  const char* width_auto;      // its choices: the file decides, 3 digits, 5 digits
  const char* width_three;
  const char* width_five;
  const char* last;               // the caption and name of the number of draws tested
  const char* last_tip;           // its tooltip
  const char* tolerant;           // the check box that tests with the 容错 settings
  const char* tolerant_tip;       // its tooltip
  const char* prize;              // the caption and name of the prize of a hit
  const char* prize_unit;         // after the prize
  const char* prize_tip;          // its tooltip
  const char* results_name;       // the accessible name of the figures of a backtest
  const char* tested_name;        // the accessible name of the table of tested draws
  const char* copy;               // the button that copies that table
  const char* copy_name;          // its accessible name
  const char* copy_tip;           // its tooltip
  const char* omissions_name;     // the accessible name of the table of 遗漏
  const char* omissions_heading;  // the heading over it
  const char* omissions_corner;   // its top-left cell, over the places' names
  const char* draws_loaded;       // the status after a load; %1: the name, %2: the draws' line
  // The status after a paste was added; %1: the merge's note, %2: the draws' line.
  const char* draws_merged;
  const char* draws_undone;  // the status after 撤销载入; %1: the draws' line, or no_draws
  const char* draws_not_restored;  // the status when the kept draws are refused; %1: why
  const char* draws_not_kept;      // the status when the browser's storage refuses the draws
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
    .add_pasted = "载入粘贴的数据",
    .add_pasted_tip = "把粘贴的开奖数据并入已载入的：新的期加进去，已有的期只算一次",
    .replace_pasted = "用粘贴的数据替换",
    .replace_pasted_tip = "不再用已载入的开奖数据，只用粘贴的",
    .undo_draws = "撤销载入",
    .undo_draws_tip = "恢复这次载入之前的开奖数据",
    .width = "位数",
    .width_tip = "开奖号码的位数：自动按文件判断；福彩3D、排列三是 3 位，排列五、时时彩是 5 位",
    .width_auto = "自动",
    .width_three = "3 位",
    .width_five = "5 位",
    .last = "验证期数",
    .last_tip = "验证最近几期：每期只用它之前的开奖数据，最多为期数减一",
    .tolerant = "按容错",
    .tolerant_tip = "按“条件统计与容错”中勾选的条件和允许错的个数缩水",
    .prize = "奖金",
    .prize_unit = "元",
    .prize_tip = "每命中一期所得的奖金",
    .results_name = "验证结果",
    .tested_name = "验证明细",
    .copy = "复制",
    .copy_name = "复制验证明细",
    .copy_tip = "以制表符分隔复制整张表，可贴进电子表格",
    .omissions_name = "当前遗漏",
    .omissions_heading = "当前遗漏（每个数字在各位已几期没出）",
    .omissions_corner = "遗漏",
    .draws_loaded = "已载入开奖数据 %1：%2",
    .draws_merged = "已并入%1；%2",
    .draws_undone = "已撤销载入：%1",
    .draws_not_restored = "没有恢复保存的开奖数据：%1",
    .draws_not_kept = "开奖数据过大，浏览器没有保存它；下次打开时仍是之前保存的开奖数据",
};

}  // namespace shrink::forms
