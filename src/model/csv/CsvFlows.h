#pragma once

#include "model/csv/ChannelCsv.h"
#include "model/document/ListDocument.h"
#include "model/files/FileStore.h"
#include "model/ops/ReferenceOrder.h"
#include "model/sheets/SheetCodec.h"
#include "model/texts/ListTextConverter.h"
#include "model/texts/Status.h"
#include "model/texts/UserPrompts.h"

#include <cstddef>
#include <string>

namespace kavrelix {

// A CSV file larger than this is no export of a list (8000 channels of the
// longest rows take about 2 MB). A workbook is smaller than its CSV text.
inline constexpr std::size_t kMaxCsvFileSize = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxSheetFileSize = kMaxCsvFileSize;

// The spreadsheet export and import of the list's channels and the order
// taken from a reference list, on the list's document. An import or an order
// is one undo step; a file that cannot be read changes nothing.
class CsvFlows {
public:
    CsvFlows(ListDocument& document, UserPrompts& prompts, const ListTextConverter& text,
             FileStore& files, const SheetCodec& sheets);

    // "Eksport do CSV…": the save picker, whose file types are the
    // separators: `separator` is offered, and becomes the one chosen.
    void ExportCsv(char& separator);
    // "Import z CSV…": the open picker, the import, and its summary.
    void ImportCsv();
    // "Eksport do arkusza…" and "Import z arkusza…", the same with a workbook.
    void ExportSheet();
    void ImportSheet();
    // "Zastosuj kolejność z listy wzorcowej…": a list file or an exported CSV
    // file as the reference, and the summary.
    void ApplyReferenceOrder();

    Status WriteCsvFile(const std::string& path, char separator);
    // On success, `summary` says how many rows matched and which did not,
    // what changed, and the names kept from a spreadsheet's conversion.
    Status ImportCsvFile(const std::string& path, Message& summary);
    Status WriteSheetFile(const std::string& path);
    Status ImportSheetFile(const std::string& path, Message& summary);
    // On success, `summary` says how many channels matched the reference.
    Status ApplyReferenceFile(const std::string& path, Message& summary);

private:
    using FileStep = Status (CsvFlows::*)(const std::string& path, Message& summary);
    // Asks for a file, takes `step` with it and shows its failure or its summary.
    void applyChosenFile(FileChoice choice, FileStep step);
    // The list takes the reference's order as one undo step.
    Status reorder(const CsvReference& reference, const ChannelMatching& matching,
                   ReorderOutcome& outcome);
    // The import of an exported file's rows, and its summary.
    Status importRows(const CsvReference& reference, TextKey matchedText, bool placesByLine,
                      std::vector<Message>& summary);

    ListDocument& document_;
    UserPrompts& prompts_;
    const ListTextConverter& text_;
    FileStore& files_;
    const SheetCodec& sheets_;
};

} // namespace kavrelix
