#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zandrix {

/// Rows of text cells. The rows need not be equally long; an index outside them throws `std::out_of_range`.
class TableData {
public:
    using Row = std::vector<std::string>;

    /// A row to a line and a cell between tabs. An empty line is a row of one empty cell.
    static TableData CreateFromTsv(std::string_view text);

    int RowCount() const { return static_cast<int>(lines.size()); }
    int LineCount() const { return RowCount(); }
    /// Of the first row.
    int ColumnCount() const { return lines.empty() ? 0 : static_cast<int>(lines.front().size()); }
    int IndexCount() const { return ColumnCount(); }

    const Row& operator[](int row) const { return lines.at(row); }
    const std::string& Cell(int row, int column) const { return lines.at(row).at(column); }

    /// With commas between the cells.
    std::string ToString() const;

private:
    std::vector<Row> lines;
};

} // namespace Zandrix
