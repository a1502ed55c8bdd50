/*
 * Sorts its by-value copy stably by each text's middle: top 10 with height 8 ranks as 14, after a
 * middle of 12.
 */
#include "face/frame_texts.h"

#include <algorithm>

namespace mathsol {

std::vector<graphics::DrawnText> texts_in_order(std::vector<graphics::DrawnText> texts,
                                                TextOrder order) {
  if (order == TextOrder::kTopToBottom)
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
      return a.top + a.height / 2 < b.top + b.height / 2;
    });
  return texts;
}

}  // namespace mathsol
