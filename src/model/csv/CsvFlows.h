#pragma once

#include "model/csv/ChannelCsv.h"
#include "model/document/ListDocument.h"
#include "model/files/FileStore.h"
#include "model/ops/ReferenceOrder.h"
#include "model/texts/ListTextConverter.h"
#include "model/texts/Status.h"
#include "model/texts/UserPrompts.h"

#include <cstddef>
#include <string>

namespace kavrelix {

// A CSV file larger than this is no export of a list (8000 channels of the
// longest rows take about 2 MB).
inline constexpr std::size_t kMaxCsvFileSize = 16 * 1024 * 1024;

// The spreadsheet export and import of the list's channels and the order
// taken from a reference list, on the list's document. An import or an order
// is one undo step; a file that cannot be read changes nothing.
class CsvFlows {
public:
    CsvFlows(ListDocument& document, UserPrompts& prompts, const ListTextConverter& text,
             FileStore& files);

    // "Eksport do CSV…": the save picker, then the file.
    void ExportCsv();
    // "Import z CSV…": the open picker, the import, and its summary.
    void ImportCsv();
    // "Zastosuj kolejność z listy wzorcowej…": a list file or an exported CSV
    // file as the reference, and the summary.
    void ApplyReferenceOrder();

    Status WriteCsvFile(const std::string& path);
    // On success, `summary` says how many rows matched and which did not.
    Status ImportCsvFile(const std::string& path, Message& summary);
    // On success, `summary` says how many channels matched the reference.
    Status ApplyReferenceFile(const std::string& path, Message& summary);

private:
    using FileStep = Status (CsvFlows::*)(const std::string& path, Message& summary);
    // Asks for a file, takes `step` with it and shows its failure or its summary.
    void applyChosenFile(FileChoice choice, FileStep step);
    // The list takes the reference's order as one undo step.
    Status reorder(const CsvReference& reference, const ChannelMatching& matching,
                   ReorderOutcome& outcome);

    ListDocument& document_;
    UserPrompts& prompts_;
    const ListTextConverter& text_;
    FileStore& files_;
};

} // namespace kavrelix
