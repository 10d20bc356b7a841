/*
 * Tiles pictures into one sheet, from left to right and then down, copying them row by row.
 */
#include "host/headless/ContactSheet.h"

#include <algorithm>

namespace Host {

Engine::Picture ContactSheet(const std::vector<Engine::Picture>& pictures, int widestPixels) {
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().Width();
    const int height = pictures.front().Height();
    // At least one column, even if a picture is wider than the limit. Five pictures 500 wide under
    // 2200 give 4 columns and 2 rows; the three unused places stay white.
    const int columns = std::clamp(widestPixels / width, 1, count);
    Engine::Picture sheet(columns * width, (count + columns - 1) / columns * height, Engine::Color::White());
    for (int index = 0; index < count; ++index) {
        for (int row = 0; row < height; ++row) {
            std::ranges::copy(pictures[index].Pixels().subspan(static_cast<std::size_t>(row) * width, width),
                              &sheet.At(index % columns * width, index / columns * height + row));
        }
    }
    return sheet;
}

} // namespace Host
