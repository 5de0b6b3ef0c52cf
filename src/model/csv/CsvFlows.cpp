/*
 * Runs the user-facing steps that export the channel lists to CSV or xlsx files, and that import
 * such files, or another list file, to reorder the current list. Each import asks for a file
 * through applyChosenFile, which calls one of the file steps by member pointer and then shows
 * either its error or the summary it built. Each step reads the file under a size limit, turns it
 * into a CsvReference, and passes that to reorder, which changes the tables inside document_.edit;
 * the step then describes the outcome as message lines joined by newlines. The exports only read
 * document_.tables() and write through files_.
 */
#include "model/csv/CsvFlows.h"

#include "model/csv/ChannelCsv.h"
#include "model/csv/CsvText.h"
#include "model/listfile/ListFileCodec.h"
#include "model/listfile/ListFileFlows.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace kavrelix {
namespace {

// More line numbers than this would not fit a message box.
constexpr std::size_t kLinesShown = 20;

// "4, 9, 12", as far as kLinesShown go.
template <class Item, class Text> MessagePart ListOf(const std::vector<Item>& items, Text text) {
    // Joins at most the first kLinesShown items. With 25 items the text ends after the twentieth
    // with ", ...", while exactly 20 items are all shown without it.
    std::string shown;
    for (std::size_t i = 0; i < items.size() && i < kLinesShown; ++i)
        shown += (i > 0 ? ", " : "") + text(items[i]);
    if (items.size() > kLinesShown)
        shown += ", ...";
    return Plain(shown);
}

MessagePart LineList(const std::vector<int>& lines) {
    return ListOf(lines, [](int line) { return std::to_string(line); });
}

// The lines of a CSV file number both lists; a workbook has a sheet for each,
// so its rows are named "TV 4, Radio 9".
MessagePart PlaceList(const std::vector<ReferencePlace>& places, bool byLine) {
    return ListOf(places, [byLine](const ReferencePlace& place) {
        return (byLine                          ? std::string()
                : place.list == ChannelList::Tv ? std::string("TV ")
                                                : std::string("Radio ")) +
               std::to_string(place.line);
    });
}

long long Count(const auto& items) {
    return static_cast<long long>(items.size());
}

void AddUnencodableNames(const CsvReference& reference, std::vector<Message>& lines) {
    // Adds a line only when some names could not be encoded, giving their lines and their count.
    if (!reference.unencodableNameLines.empty())
        lines.push_back({TextKey::CsvNamesNotEncodable,
                         {LineList(reference.unencodableNameLines),
                          Plain(Count(reference.unencodableNameLines))}});
}

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    // Views the bytes as characters without copying them, so the view can only be used while the
    // vector lives.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Status ReadCsvReference(const std::string& path, std::string_view csv,
                        const ListTextConverter& text, TextKey refusal, CsvReference& into) {
    // Wraps the reader's failure, which carries its line, in the caller's refusal message naming
    // the file.
    if (Status read = ReadChannelCsv(csv, text, into); !read)
        return Status::Failure(refusal, {Native(path), Nested(read.failure())});
    return Status::Ok();
}

} // namespace

CsvFlows::CsvFlows(ListDocument& document, UserPrompts& prompts, const ListTextConverter& text,
                   FileStore& files, const SheetCodec& sheets)
    : document_(document), prompts_(prompts), text_(text), files_(files), sheets_(sheets) {}

void CsvFlows::ExportCsv(char& separator) {
    // The dialog's file type starts at the separator used last time; a separator not in
    // kCsvSeparators falls back to the first type.
    const auto offered = std::ranges::find(kCsvSeparators, separator);
    int type =
        offered == kCsvSeparators.end() ? 0 : static_cast<int>(offered - kCsvSeparators.begin());
    const auto path =
        prompts_.chooseSaveFileOfType({{TextKey::CsvExport},
                                       {TextKey::CsvSeparatorFilter},
                                       "csv",
                                       BesideListFile(document_.ListFileName(), "csv")},
                                      type);
    // On cancel nothing is written and the caller's separator keeps its value.
    if (!path)
        return;
    // The type chosen in the dialog becomes the separator. It is stored back into the caller's
    // value before the write, so it is remembered even when the write fails.
    separator = kCsvSeparators.at(static_cast<std::size_t>(type));
    if (const Status written = WriteCsvFile(*path, separator); !written)
        prompts_.showError(written.failure());
}

void CsvFlows::ExportSheet() {
    const auto path = prompts_.chooseSaveFile({{TextKey::SheetExport},
                                               {TextKey::SheetExportFilter},
                                               "xlsx",
                                               BesideListFile(document_.ListFileName(), "xlsx")});
    if (!path)
        return;
    if (const Status written = WriteSheetFile(*path); !written)
        prompts_.showError(written.failure());
}

void CsvFlows::applyChosenFile(FileChoice choice, FileStep step) {
    // The open dialog starts in the list file's folder, replacing any folder set in the choice.
    choice.folder = ListFolder(document_.ListFileName());
    const auto path = prompts_.chooseOpenFile(choice);
    if (!path)
        return;
    Message summary;
    // step is one of the three file members below. Its failure is shown as an error, and its
    // summary is shown only on success.
    if (const Status applied = (this->*step)(*path, summary); !applied)
        prompts_.showError(applied.failure());
    else
        prompts_.showInformation(summary);
}

void CsvFlows::ImportCsv() {
    applyChosenFile({{TextKey::CsvImport}, {TextKey::CsvFileFilter}, "csv"},
                    &CsvFlows::ImportCsvFile);
}

void CsvFlows::ImportSheet() {
    applyChosenFile({{TextKey::SheetImport}, {TextKey::SheetImportFilter}, "xlsx"},
                    &CsvFlows::ImportSheetFile);
}

void CsvFlows::ApplyReferenceOrder() {
    applyChosenFile({{TextKey::ApplyReferenceOrder}, {TextKey::ReferenceFileFilter}, "cch"},
                    &CsvFlows::ApplyReferenceFile);
}

Status CsvFlows::WriteCsvFile(const std::string& path, char separator) {
    std::string csv;
    // Refused before any file is written when the list breaks a reference.
    if (Status written = WriteChannelCsv(document_.tables(), text_, separator, csv); !written)
        return written;
    // The text's bytes are written exactly as they are, mark included.
    return files_.write(path, {reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()});
}

Status CsvFlows::WriteSheetFile(const std::string& path) {
    std::vector<SheetTable> tables;
    if (Status made = ChannelSheets(document_.tables(), text_, tables); !made)
        return made;
    std::vector<std::uint8_t> bytes;
    // The sheets are encoded in memory first, so an encoding failure writes nothing.
    if (Status encoded = sheets_.encodeXlsx(tables, bytes); !encoded)
        return encoded;
    return files_.write(path, bytes);
}

Status CsvFlows::reorder(const CsvReference& reference, const ChannelMatching& matching,
                         ReorderOutcome& outcome) {
    // The reordering runs on the document's tables through edit, and its status is passed back;
    // outcome is filled by ReorderFromReference.
    return document_.edit([&](ChannelDatabase& db) {
        return ReorderFromReference(db, reference.channels, matching, text_, outcome);
    });
}

Status CsvFlows::importRows(const CsvReference& reference, TextKey matchedText, bool byLine,
                            std::vector<Message>& summary) {
    ReorderOutcome outcome;
    if (Status edited = reorder(reference, kExportedChannels, outcome); !edited)
        return edited;
    // Matched rows are counted as all rows minus the unmatched ones: 120 rows with 3 unmatched
    // report 117 of 120.
    const long long rows = Count(reference.channels);
    summary.push_back({matchedText, {Plain(rows - Count(outcome.unmatched)), Plain(rows)}});
    // The unmatched and kept-name lines appear only when there is something to list; otherwise the
    // summary shows just the counts.
    if (!outcome.unmatched.empty())
        summary.push_back(
            {TextKey::CsvRowsUnmatched,
             {PlaceList(outcome.unmatched, byLine), Plain(Count(outcome.unmatched))}});
    summary.push_back(
        {TextKey::ImportChangesCounted,
         {Plain(outcome.renamed), Plain(outcome.moved), Plain(outcome.flagsChanged)}});
    if (!outcome.keptNames.empty())
        summary.push_back(
            {TextKey::SpreadsheetNamesKept,
             {Plain(Count(outcome.keptNames)), PlaceList(outcome.keptNames, byLine)}});
    AddUnencodableNames(reference, summary);
    return Status::Ok();
}

Status CsvFlows::ImportCsvFile(const std::string& path, Message& summary) {
    std::vector<std::uint8_t> file;
    // The read is capped at kMaxCsvFileSize, and a read failure is returned as files_ reported it.
    if (Status read = files_.read(path, kMaxCsvFileSize, file); !read)
        return read;
    CsvReference reference;
    if (Status read =
            ReadCsvReference(path, AsText(file), text_, TextKey::CsvFileRefused, reference);
        !read)
        return read;
    std::vector<Message> lines;
    if (Status imported = importRows(reference, TextKey::CsvRowsMatched, true, lines); !imported)
        return imported;
    constexpr std::array kSeparatorNames = {TextKey::CsvComma, TextKey::CsvSemicolon,
                                            TextKey::CsvTab};
    // The separator's name is picked by its position in kCsvSeparators, so kSeparatorNames must
    // list the names in the same order.
    const auto separator = std::ranges::find(kCsvSeparators, reference.separator);
    lines.push_back({TextKey::CsvSeparatorTaken,
                     {Nested({kSeparatorNames.at(
                         static_cast<std::size_t>(separator - kCsvSeparators.begin()))})}});
    // A file that was not UTF-8 gets a line saying it was read in the list's code page.
    if (reference.inListCodePage)
        lines.push_back({TextKey::CsvReadInListCodePage});
    summary = Joined(lines, "\n");
    return Status::Ok();
}

Status CsvFlows::ImportSheetFile(const std::string& path, Message& summary) {
    std::vector<std::uint8_t> file;
    if (Status read = files_.read(path, kMaxSheetFileSize, file); !read)
        return read;
    std::vector<SheetTable> tables;
    CsvReference reference;
    // Decoding and reading share one status, so a failure in either is refused with the same
    // message naming the file.
    Status read = sheets_.decode(file, tables);
    if (read)
        read = ReadChannelSheets(tables, text_, reference);
    if (!read)
        return Status::Failure(TextKey::SheetFileRefused, {Native(path), Nested(read.failure())});
    std::vector<Message> lines;
    // Rows are named by their sheet as well as their line, because each list has a sheet of its
    // own.
    if (Status imported = importRows(reference, TextKey::SheetRowsMatched, false, lines); !imported)
        return imported;
    summary = Joined(lines, "\n");
    return Status::Ok();
}

Status CsvFlows::ApplyReferenceFile(const std::string& path, Message& summary) {
    std::vector<std::uint8_t> file;
    // The file may be a list file or a CSV file, so the larger of the two limits applies until its
    // kind is known.
    if (Status read = files_.read(path, std::max(kMaxListFileSize, kMaxCsvFileSize), file); !read)
        return read;
    CsvReference reference;
    // The file's kind is told from its start; anything that does not start like a list file is
    // read as CSV.
    if (StartsLikeListFile(file)) {
        // The reference list is decoded into a database of its own, apart from the document's
        // tables.
        auto list = std::make_unique<ChannelDatabase>();
        std::size_t leftOver = 0;
        if (Status decoded = DecodeNamedListFile(path, file, *list, leftOver); !decoded)
            return decoded;
        // RefuseLeftOver decides whether the bytes left after the decode refuse the file.
        if (Status whole = RefuseLeftOver(path, leftOver); !whole)
            return whole;
        // Only the channels are filled from a list file, so no unencodable-name lines are reported
        // for one.
        if (Status channels = ReferenceChannelsOf(*list, text_, reference.channels); !channels)
            return Status::Failure(TextKey::ReferenceFileRefused,
                                   {Native(path), Nested(channels.failure())});
    } else if (Status read = ReadCsvReference(path, AsText(file), text_,
                                              TextKey::ReferenceFileRefused, reference);
               !read) {
        return read;
    }
    ReorderOutcome outcome;
    // Matched with kReferenceChannels rather than kExportedChannels, and the summary reports
    // matched and ambiguous channels instead of unmatched rows.
    if (Status edited = reorder(reference, kReferenceChannels, outcome); !edited)
        return edited;
    std::vector<Message> lines = {
        {TextKey::ReferenceChannelsMatched, {Plain(outcome.matched), Plain(outcome.channels)}}};
    if (!outcome.ambiguous.empty())
        lines.push_back({TextKey::ReferenceChannelsAmbiguous,
                         {Plain(static_cast<long long>(outcome.ambiguous.size())),
                          PlaceList(outcome.ambiguous, false)}});
    AddUnencodableNames(reference, lines);
    summary = Joined(lines, "\n");
    return Status::Ok();
}

} // namespace kavrelix
