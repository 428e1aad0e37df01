/*
 * Keeps the headings as row 0 and every later row at the same number of cells, then lays the table
 * out in two passes: one to find each column's width, one to write the cells with two blanks
 * between columns. fixed() turns figures into cell text, and median() condenses a series of
 * samples into one figure.
 */
#include "ResultTable.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace velinor::bench {

namespace {

bool looksNumeric(const std::string& cell)
{
    // Only the first character counts: "12.50" is a number, while "-" and "<= 1.10" are text and
    // go left.
    return !cell.empty() && std::isdigit(static_cast<unsigned char>(cell.front()));
}

} // namespace

ResultTable::ResultTable(std::vector<std::string> headings)
{
    rows_.push_back(std::move(headings));
}

void ResultTable::addRow(std::vector<std::string> cells)
{
    // text() indexes the widths by column, so a longer row would reach past their end.
    if (cells.size() != rows_.front().size())
        throw std::invalid_argument("a table row with " + std::to_string(cells.size()) + " cells, not "
                                    + std::to_string(rows_.front().size()));
    rows_.push_back(std::move(cells));
}

std::string ResultTable::text() const
{
    std::vector<std::size_t> widths(rows_.front().size(), 0);
    for (const auto& row : rows_)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());

    std::ostringstream out;
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const auto& row = rows_[index];
        for (std::size_t column = 0; column < row.size(); ++column) {
            const bool right = index > 0 && looksNumeric(row[column]);
            const bool last = column + 1 == row.size();
            // No padding after a left-aligned last cell, so that lines end without blanks.
            const int width = right || !last ? static_cast<int>(widths[column]) : 0;
            out << (column > 0 ? "  " : "") << (right ? std::right : std::left) << std::setw(width) << row[column];
        }
        out << '\n';
        if (index == 0) {
            std::size_t total = 0;
            for (const std::size_t width : widths)
                total += width;
            // Widths 4, 6 and 5 give 15 + 2 * 2 = 19 dashes.
            out << std::string(total + 2 * (widths.size() - 1), '-') << '\n';
        }
    }
    return out.str();
}

std::string fixed(double value, int decimals)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(decimals) << value;
    return out.str();
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        throw std::invalid_argument("median of no samples");
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    // Of 3, 5, 9 the median is 5; of 3, 5, 9, 11 it is (5 + 9) / 2 = 7.
    return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2.0;
}

} // namespace velinor::bench
