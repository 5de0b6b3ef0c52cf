#include "model/texts/TextKey.h"
#include "platform/LibrarySheetCodec.h"
#include "platform/XlsxTextEscapes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <memory>
#include <optional>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <xlsxwriter.h>

namespace kavrelix {
namespace {

Status NotMade(std::string reason) {
    return Status::Failure(TextKey::SheetNotMade, {Plain(std::move(reason))});
}
Status NotMade(lxw_error error) {
    return NotMade(lxw_strerror(error));
}

// libxlsxwriter prints numbers with printf, which follows LC_NUMERIC: under a
// locale with a decimal comma, as the windows run, 19.2 would be written as
// "19,2". The thread writes with the C locale while this lives.
class ClassicLocale {
public:
    ClassicLocale() : classic_(newlocale(LC_ALL_MASK, "C", locale_t{})) {
        if (classic_)
            previous_ = uselocale(classic_);
    }
    ~ClassicLocale() {
        if (!classic_)
            return;
        uselocale(previous_);
        freelocale(classic_);
    }
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

private:
    locale_t classic_;
    locale_t previous_ = LC_GLOBAL_LOCALE;
};

// A new file in the temporary folder, removed when this goes: libxlsxwriter
// 1.1.4 writes a workbook only to a named file.
class ScratchFile {
public:
    ScratchFile() {
        std::error_code failed;
        const auto folder = std::filesystem::temp_directory_path(failed);
        if (failed)
            return;
        std::string pattern = (folder / "kavrelix-sheet-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0)
            return;
        close(fd);
        path_ = std::move(pattern);
    }
    ~ScratchFile() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Empty when no file could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

using Workbook = std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)>;

std::optional<double> NumberOf(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::size_t CodePoints(const std::string& text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string CellName(lxw_row_t row, lxw_col_t column) {
    char name[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(name, row, column);
    return name;
}

// The C calls end a text at its first NUL: such a text would be cut short.
constexpr std::string_view kNulRefused = "a text holds a NUL character, which the file cannot keep";

Status WriteCell(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t column, const SheetCell& cell) {
    if (cell.text.find('\0') != std::string::npos)
        return NotMade(std::string(kNulRefused));
    if (!cell.number) {
        const std::string text = ProtectXlsxEscapeLookalikes(cell.text);
        if (const lxw_error refused =
                worksheet_write_string(worksheet, row, column, text.c_str(), nullptr))
            return NotMade(refused);
        return Status::Ok();
    }
    const std::optional<double> value = NumberOf(cell.text);
    if (!value)
        return NotMade("cell " + CellName(row, column) + " is to hold a number but holds none");
    if (const lxw_error refused = worksheet_write_number(worksheet, row, column, *value, nullptr))
        return NotMade(refused);
    return Status::Ok();
}

// One sheet, its header row frozen and its columns as wide as their longest
// texts.
Status WriteSheet(lxw_workbook* workbook, const SheetTable& sheet) {
    // The library takes an empty name, which spreadsheets then refuse.
    if (sheet.name.empty())
        return NotMade("a sheet needs a name");
    if (sheet.name.find('\0') != std::string::npos)
        return NotMade(std::string(kNulRefused));
    if (const lxw_error refused = workbook_validate_sheet_name(workbook, sheet.name.c_str()))
        return NotMade(refused);
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    if (!worksheet)
        return NotMade(LXW_ERROR_MEMORY_MALLOC_FAILED);
    worksheet_freeze_panes(worksheet, 1, 0);
    if (sheet.readOnly)
        worksheet_protect(worksheet, nullptr, nullptr);

    std::vector<std::size_t> widths;
    for (const SheetRow& row : sheet.rows) {
        // Unsigned, so that a line of 0 or less is out of the library's range.
        const lxw_row_t index = static_cast<lxw_row_t>(row.line) - 1;
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            const SheetCell& cell = row.cells[column];
            if (cell.text.empty() && !cell.number)
                continue;
            if (column >= LXW_COL_MAX)
                return NotMade(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
            if (Status written = WriteCell(worksheet, index, lxw_col_t(column), cell); !written)
                return written;
            widths.resize(std::max(widths.size(), column + 1));
            widths[column] = std::max(widths[column], CodePoints(cell.text));
        }
    }
    constexpr double kMargin = 2;
    constexpr double kWidest = 255; // the widest column a sheet may have
    for (std::size_t column = 0; column < widths.size(); ++column) {
        if (widths[column] == 0)
            continue;
        const double width =
            std::clamp(double(widths[column]) + kMargin, LXW_DEF_COL_WIDTH, kWidest);
        worksheet_set_column(worksheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
    }
    return Status::Ok();
}

} // namespace

Status LibrarySheetCodec::encodeXlsx(std::span<const SheetTable> sheets,
                                     std::vector<std::uint8_t>& bytes) const {
    // The library would make up a "Sheet1" for an empty workbook.
    if (sheets.empty())
        return NotMade("a workbook needs at least one sheet");
    const ScratchFile file;
    if (file.path().empty())
        return NotMade(LXW_ERROR_CREATING_TMPFILE);
    const ClassicLocale classic;
    Workbook workbook(workbook_new(file.path().c_str()), &lxw_workbook_free);
    if (!workbook)
        return NotMade(LXW_ERROR_MEMORY_MALLOC_FAILED);
    for (const SheetTable& sheet : sheets)
        if (Status written = WriteSheet(workbook.get(), sheet); !written)
            return written;
    // Closing writes the file and frees the workbook, whatever it returns.
    if (const lxw_error refused = workbook_close(workbook.release()))
        return NotMade(refused);

    std::ifstream in(file.path(), std::ios::binary);
    if (!in)
        return NotMade(LXW_ERROR_READING_TMPFILE);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return Status::Ok();
}

} // namespace kavrelix
