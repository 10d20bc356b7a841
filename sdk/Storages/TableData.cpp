#include "sdk/Storages/TableData.h"

#include "sdk/Storages/TextValue.h"

#include <fmt/format.h>

namespace Zandrix {

TableData TableData::CreateFromTsv(std::string_view text) {
    std::vector<std::string_view> textLines = Storages::Split(text, '\n');
    if (textLines.back().empty()) {
        textLines.pop_back();
    }

    TableData table;
    for (std::string_view line : textLines) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const std::vector<std::string_view> cells = Storages::Split(line, '\t');
        table.lines.emplace_back(cells.begin(), cells.end());
    }
    return table;
}

std::string TableData::ToString() const {
    std::string text;
    for (const Row& row : lines) {
        text += fmt::format("{}\n", fmt::join(row, ","));
    }
    return text;
}

} // namespace Zandrix
