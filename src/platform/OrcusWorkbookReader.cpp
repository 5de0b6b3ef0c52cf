/*
 * Reads the cells of every sheet of an .xlsx or .ods workbook through orcus's import interfaces.
 * SheetCollector is the factory orcus calls: it hands out the shared-string sink, a new Sheet for
 * each appended sheet, an A1 resolver and ignored styles. All text goes into one Workbook string
 * list whose byte and cell totals are checked as they grow, while each sheet's SheetCells keeps
 * numbers, or indexes into that list, by row and column. Once orcus has read everything, tables()
 * turns each sheet into rows of text, with numbers spelled by NumberText. Every breach of a limit
 * or malformed value throws through Refuse.
 */
#include "platform/OrcusWorkbookReader.h"

#include "platform/A1CellAddress.h"
#include "platform/IgnoredSheetStyles.h"
#include "platform/WorkbookRepack.h"
#include "platform/XlsxTextEscapes.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <stdexcept>
#include <string>

namespace kavrelix {
namespace {

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;

// Refusals are runtime_errors carrying the reason, and nothing in this file catches them, so they
// leave ReadWorkbookTables.
[[noreturn]] void Refuse(const char* why) {
    throw std::runtime_error(why);
}

// A number's shortest exact spelling; whole numbers that a double holds
// exactly are written out in full ("100000", not "1e+05").
std::string NumberText(double value) {
    if (!std::isfinite(value))
        Refuse("a number cell holds no finite number");
    // Minus zero shows as 0.
    value += 0.0;
    constexpr double kLargestExactWhole = 9007199254740992.0; // 2^53
    char buffer[32];
    // Example: 100000.0 is whole and prints fixed as "100000"; 0.1 prints as "0.1"; 1e20 is whole
    // but above 2^53, so it takes the shortest form "1e+20".
    const bool whole = std::trunc(value) == value && std::fabs(value) <= kLargestExactWhole;
    const auto written =
        whole ? std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed)
              : std::to_chars(std::begin(buffer), std::end(buffer), value);
    return std::string(buffer, written.ptr);
}

// A date as spreadsheets count it: days since 30 December 1899, the time of
// day as the fraction.
double DaySerial(int year, int month, int day, int hour, int minute, double second) {
    using namespace std::chrono;
    // The ranges are checked before building chrono values, since a negative month or day
    // converted to unsigned would wrap.
    if (year < int(std::chrono::year::min()) || year > int(std::chrono::year::max()) || month < 1 ||
        month > 12 || day < 1 || day > 31)
        Refuse("a date cell holds no valid date");
    const year_month_day date{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                              std::chrono::day(unsigned(day))};
    // ok() catches days the month lacks, such as 31 April or 29 February outside a leap year.
    if (!date.ok())
        Refuse("a date cell holds no valid date");
    // Example: 1 January 1900 is 2 days after 30 December 1899, and 12:00 adds 0.5, giving 2.5.
    const auto days = (sys_days{date} - sys_days{1899y / December / 30}).count();
    return double(days) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

// A cell as orcus gave it: a number, or one of the workbook's strings.
struct Cell {
    bool number = false;
    std::size_t string = 0;
    double value = 0;
};

// The strings all sheets refer to, and how much the workbook holds so far.
struct Workbook {
    // Whether texts hold escapes such as "_x000D_", as .xlsx texts do.
    bool escapedTexts = false;
    std::vector<std::string> strings;
    std::size_t stringBytes = 0;
    std::size_t cells = 0;

    // The raw size is added before the string is stored, so the string that crosses the limit is
    // refused and never kept.
    std::size_t addString(std::string_view text) {
        stringBytes += text.size();
        if (stringBytes > kMaxWorkbookTextBytes)
            Refuse("the workbook holds more than 64 MiB of text");
        strings.push_back(escapedTexts ? DecodeXlsxEscapes(text) : std::string(text));
        // Cells refer to a string by this index into strings.
        return strings.size() - 1;
    }
};

class SharedStrings final : public iface::import_shared_strings {
public:
    explicit SharedStrings(Workbook& workbook) : workbook_(workbook) {}

    std::size_t append(std::string_view s) override { return workbook_.addString(s); }
    std::size_t add(std::string_view s) override { return workbook_.addString(s); }
    // A rich text's runs are kept as one text, without their looks.
    void append_segment(std::string_view s) override { segments_ += s; }
    // The runs gathered by append_segment become one string, and the buffer is emptied for the
    // next rich text.
    std::size_t commit_segments() override {
        const std::size_t index = workbook_.addString(segments_);
        segments_.clear();
        return index;
    }
    // The styling of runs is dropped, so these setters do nothing.
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override {}

private:
    Workbook& workbook_;
    std::string segments_;
};

// The cells of one sheet, within the limits.
class SheetCells {
public:
    explicit SheetCells(Workbook& workbook) : workbook_(workbook) {}

    // Only a position not yet filled counts toward the workbook's cells, so writing a cell again
    // never counts twice; the bounds are checked before the int casts.
    void put(long long row, long long column, Cell cell) {
        if (row < 0 || column < 0)
            Refuse("a cell lies before the first row or column");
        if (row >= kMaxSheetRows)
            Refuse("a sheet has more than 100000 rows");
        if (column >= kMaxSheetColumns)
            Refuse("a sheet has more than 1000 columns");
        auto& cells = rows_[int(row)];
        if (!cells.contains(int(column)) && ++workbook_.cells > kMaxWorkbookCells)
            Refuse("the workbook has more than 1000000 cells");
        cells[int(column)] = cell;
    }
    void putNumber(long long row, long long column, double value) {
        put(row, column, {.number = true, .value = value});
    }
    void putText(long long row, long long column, std::string_view text) {
        put(row, column, textCell(text));
    }
    // The string is stored in the workbook at once, whether or not the cell is later put.
    Cell textCell(std::string_view text) { return {.string = workbook_.addString(text)}; }

    // Copies the cell at row, column into the next count rows; with no source cell nothing
    // happens, and each copy goes through put, so the limits still apply.
    void copyDown(ss::row_t row, ss::col_t column, ss::row_t count) {
        const auto source = rows_.find(row);
        if (source == rows_.end() || !source->second.contains(column))
            return;
        const Cell cell = source->second.at(column);
        for (long long below = 1; below <= count; ++below)
            put(row + below, column, cell);
    }

    // Rows with a text in them, each up to its last text.
    std::vector<SheetRow> rows(std::size_t& textBytes) const {
        std::vector<SheetRow> kept;
        for (const auto& [row, cells] : rows_) {
            // Sheet rows count from 0 and lines from 1.
            SheetRow out{.line = row + 1, .cells = {}};
            for (const auto& [column, cell] : cells) {
                std::string text = cell.number ? NumberText(cell.value) : stringOf(cell);
                // Empty texts are skipped; a number always has text, so only empty strings drop
                // out.
                if (text.empty())
                    continue;
                textBytes += text.size();
                if (textBytes > kMaxWorkbookTextBytes)
                    Refuse("the workbook holds more than 64 MiB of text");
                // Columns come in ascending order, so resize only adds blanks and each text lands
                // at the index of its column. Example: after column 0, a text in column 3 adds
                // blanks at 1 and 2.
                out.cells.resize(std::size_t(column));
                out.cells.push_back({std::move(text), cell.number});
            }
            // Rows without text are dropped, and line keeps each kept row's own number.
            if (!out.cells.empty())
                kept.push_back(std::move(out));
        }
        return kept;
    }

private:
    // set_string stores orcus's index unchecked, so the index is checked here when the text is
    // read.
    const std::string& stringOf(const Cell& cell) const {
        if (cell.string >= workbook_.strings.size())
            Refuse("a cell names a shared string the file does not hold");
        return workbook_.strings[cell.string];
    }

    Workbook& workbook_;
    std::map<int, std::map<int, Cell>> rows_;
};

// A formula cell's result as it was saved; the formula itself is not kept.
class FormulaResult final : public iface::import_formula {
public:
    explicit FormulaResult(SheetCells& cells) : cells_(cells) {}

    // orcus sets the position and a result, then calls commit, which places the cell.
    void set_position(ss::row_t row, ss::col_t column) override {
        row_ = row;
        column_ = column;
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override { result_ = cells_.textCell(value); }
    void set_result_value(double value) override { result_ = Cell{.number = true, .value = value}; }
    // A boolean result is kept as the number 1 or 0.
    void set_result_bool(bool value) override { set_result_value(value ? 1 : 0); }
    void set_result_empty() override { result_.reset(); }
    void commit() override {
        // Without a result nothing is put, and the reset readies the object for the next formula.
        if (result_)
            cells_.put(row_, column_, *result_);
        result_.reset();
    }

private:
    SheetCells& cells_;
    ss::row_t row_ = 0;
    ss::col_t column_ = 0;
    std::optional<Cell> result_;
};

class ArrayFormulaResults final : public iface::import_array_formula {
public:
    explicit ArrayFormulaResults(SheetCells& cells) : cells_(cells) {}

    void set_range(const ss::range_t&) override {}
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    // Each cell of an array result is put as it arrives, so commit has nothing left to do.
    void set_result_string(ss::row_t row, ss::col_t column, std::string_view value) override {
        cells_.putText(row, column, value);
    }
    void set_result_value(ss::row_t row, ss::col_t column, double value) override {
        cells_.putNumber(row, column, value);
    }
    void set_result_bool(ss::row_t row, ss::col_t column, bool value) override {
        cells_.putNumber(row, column, value ? 1 : 0);
    }
    // An empty result leaves its cell unset.
    void set_result_empty(ss::row_t, ss::col_t) override {}
    void commit() override {}

private:
    SheetCells& cells_;
};

class Sheet final : public iface::import_sheet {
public:
    // cells_ is declared before formula_ and arrayFormula_, so it is built before they bind a
    // reference to it.
    Sheet(Workbook& workbook, std::string_view name)
        : name_(name), cells_(workbook), formula_(cells_), arrayFormula_(cells_) {}

    const std::string& name() const { return name_; }
    std::vector<SheetRow> rows(std::size_t& textBytes) const { return cells_.rows(textBytes); }

    iface::import_formula* get_formula() override { return &formula_; }
    iface::import_array_formula* get_array_formula() override { return &arrayFormula_; }

    // What orcus leaves to the document to make out; shown as it stands.
    void set_auto(ss::row_t row, ss::col_t column, std::string_view s) override {
        cells_.putText(row, column, s);
    }
    // The index is used as it comes and checked only when the rows are built.
    void set_string(ss::row_t row, ss::col_t column, ss::string_id_t index) override {
        cells_.put(row, column, {.string = index});
    }
    void set_value(ss::row_t row, ss::col_t column, double value) override {
        cells_.putNumber(row, column, value);
    }
    void set_bool(ss::row_t row, ss::col_t column, bool value) override {
        cells_.putNumber(row, column, value ? 1 : 0);
    }
    void set_date_time(ss::row_t row, ss::col_t column, int year, int month, int day, int hour,
                       int minute, double second) override {
        cells_.putNumber(row, column, DaySerial(year, month, day, hour, minute, second));
    }
    void set_format(ss::row_t, ss::col_t, std::size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, std::size_t) override {}
    void fill_down_cells(ss::row_t row, ss::col_t column, ss::row_t count) override {
        cells_.copyDown(row, column, count);
    }
    // The format's own bounds; the reader's tighter limits are checked per cell.
    ss::range_size_t get_sheet_size() const override { return {1'048'576, 16'384}; }

private:
    std::string name_;
    SheetCells cells_;
    FormulaResult formula_;
    ArrayFormulaResults arrayFormula_;
};

// Where an .xlsx file places its cells: references such as "B3".
class A1Resolver final : public iface::import_reference_resolver {
public:
    // Every address is placed on sheet 0 at ParseA1's row and column.
    ss::src_address_t resolve_address(std::string_view address) override {
        const std::optional<CellPosition> position = ParseA1(address);
        if (!position)
            Refuse("a cell reference is not of the A1 kind");
        return {0, position->row, position->column};
    }
    ss::src_range_t resolve_range(std::string_view range) override {
        // "A1:C4" splits at the first colon into its two corners, and a single "B3" becomes a
        // range of one cell.
        const std::size_t colon = range.find(':');
        if (colon == std::string_view::npos) {
            const ss::src_address_t cell = resolve_address(range);
            return {cell, cell};
        }
        return {resolve_address(range.substr(0, colon)), resolve_address(range.substr(colon + 1))};
    }
};

class SheetCollector final : public iface::import_factory {
public:
    // workbook_ is declared before strings_, so it exists when strings_ binds to it.
    explicit SheetCollector(bool escapedTexts) : strings_(workbook_) {
        workbook_.escapedTexts = escapedTexts;
    }

    iface::import_shared_strings* get_shared_strings() override { return &strings_; }
    iface::import_styles* get_styles() override { return &styles_; }
    // Only the cells' own places: the names and ranges of other contexts are
    // not read.
    iface::import_reference_resolver*
    get_reference_resolver(ss::formula_ref_context_t context) override {
        // Any other context gets no resolver.
        return context == ss::formula_ref_context_t::global ? &resolver_ : nullptr;
    }
    iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override {
        sheets_.push_back(std::make_unique<Sheet>(workbook_, name));
        return sheets_.back().get();
    }
    iface::import_sheet* get_sheet(std::string_view name) override {
        for (const auto& sheet : sheets_)
            if (sheet->name() == name)
                return sheet.get();
        return nullptr;
    }
    // A negative index or one past the last sheet gives nullptr.
    iface::import_sheet* get_sheet(ss::sheet_t index) override {
        return index >= 0 && std::size_t(index) < sheets_.size() ? sheets_[std::size_t(index)].get()
                                                                 : nullptr;
    }
    void finalize() override {}

    std::vector<SheetTable> tables() const {
        std::vector<SheetTable> tables;
        // One byte total runs across all sheets, so the text limit holds for the whole workbook's
        // output.
        std::size_t textBytes = 0;
        for (const auto& sheet : sheets_)
            tables.push_back({sheet->name(), sheet->rows(textBytes)});
        return tables;
    }

private:
    Workbook workbook_;
    SharedStrings strings_;
    A1Resolver resolver_;
    IgnoredSheetStyles styles_;
    std::vector<std::unique_ptr<Sheet>> sheets_;
};

} // namespace

std::vector<SheetTable> ReadWorkbookTables(std::string_view bytes) {
    const std::string zip = RepackWithinLimits(bytes);
    // orcus reads the repacked copy, not the bytes as given.
    const auto* data = reinterpret_cast<const unsigned char*>(zip.data());
    // Each filter looks for its own part in the zip; orcus's general guess
    // would also unpack gzip and parse the XML of formats not wanted here.
    const bool xlsx = orcus::orcus_xlsx::detect(data, zip.size());
    if (!xlsx && !orcus::orcus_ods::detect(data, zip.size()))
        Refuse("no .xlsx or .ods workbook found in the file");
    // Only .xlsx texts are decoded for escapes such as "_x000D_".
    SheetCollector collector(xlsx);
    if (xlsx)
        orcus::orcus_xlsx(&collector).read_stream(zip);
    else
        orcus::orcus_ods(&collector).read_stream(zip);
    return collector.tables();
}

} // namespace kavrelix
