/*
 * Builds the count labels by putting a number of pieces between 计 and 注. The number is either
 * counted from the list with the typed separators or given ready.
 */
#include "numbers/count_label.h"

#include "numbers/number_list.h"

namespace shrink {

std::string CountLabel(std::string_view list) { return "计" + CountNumbers(list) + "注"; }

std::string CountLabel(std::size_t count) { return "计" + std::to_string(count) + "注"; }

std::string CountLabelWithColon(std::string_view list) {
  return CountLabelWithColon(CountPieces(list));
}

std::string CountLabelWithColon(std::size_t count) { return "计：" + std::to_string(count) + "注"; }

}  // namespace shrink
