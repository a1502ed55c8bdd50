/*
 * Finds the largest scale that suits both sides and the limit, then derives pixels, cells and
 * position from it in that order.
 */
#include "term/picture/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace mathsol {

PictureFit fit_picture(const TerminalSize& size, int frame_width, int frame_height,
                       PictureLimit limit) {
  PictureFit fit;
  // The zero fit returned here is not usable(); past this line no divisor is zero.
  if (size.rows < 2 || size.columns < 1 || frame_width < 1 || frame_height < 1) return fit;
  bool told = size.width_px > 0 && size.height_px > 0;
  double cell_w = told ? double(size.width_px) / size.columns : kAssumedCellWidth;
  double cell_h = told ? double(size.height_px) / size.rows : kAssumedCellHeight;
  double room_w = size.columns * cell_w;
  double room_h = (size.rows - 1) * cell_h;
  double scale_w = room_w / frame_width;
  double scale_h = room_h / frame_height;
  double scale = std::min(scale_w, scale_h);
  if (limit.width > 0) scale = std::min(scale, double(limit.width) / frame_width);
  if (limit.height > 0) scale = std::min(scale, double(limit.height) / frame_height);
  fit.scale = scale;
  fit.width = static_cast<int>(std::floor(frame_width * scale));
  // Whole sixel bands only: 350 rows become 348.
  fit.height = static_cast<int>(std::floor(frame_height * scale)) / 6 * 6;
  // A cell covered in part counts: 644 pixels in cells of 8 take 81 columns.
  fit.columns = std::clamp(static_cast<int>(std::ceil(fit.width / cell_w)), 0, size.columns);
  fit.rows = std::clamp(static_cast<int>(std::ceil(fit.height / cell_h)), 0, size.rows - 1);
  // An odd spare column falls to the right: of 5, 2 go left.
  fit.left = (size.columns - fit.columns) / 2;
  fit.top = (size.rows - 1 - fit.rows) / 2;
  return fit;
}

}  // namespace mathsol
