#pragma once

#include <string>
#include <vector>

namespace velinor::bench {

// A plain text table: every column as wide as its widest cell, text left, numbers right.
class ResultTable {
public:
    explicit ResultTable(std::vector<std::string> headings);

    void addRow(std::vector<std::string> cells);
    std::string text() const;

private:
    std::vector<std::vector<std::string>> rows_; // the headings first
};

// `value` with `decimals` digits after the point.
std::string fixed(double value, int decimals);

double median(std::vector<double> samples);

} // namespace velinor::bench
