#include "model/csv/CsvFlows.h"

#include "model/csv/ChannelCsv.h"
#include "model/listfile/ListFileCodec.h"
#include "model/listfile/ListFileFlows.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace kavrelix {
namespace {

// More line numbers than this would not fit a message box.
constexpr std::size_t kLinesShown = 20;

MessagePart LineList(const std::vector<int>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < kLinesShown; ++i)
        text += (i > 0 ? ", " : "") + std::to_string(lines[i]);
    if (lines.size() > kLinesShown)
        text += ", ...";
    return Plain(text);
}

// "TV 38, TV 39, Radio 5" as far as kLinesShown go.
MessagePart PlaceList(const std::vector<ReferencePlace>& places) {
    std::string text;
    for (std::size_t i = 0; i < places.size() && i < kLinesShown; ++i)
        text += (i > 0 ? ", " : "") +
                std::string(places[i].list == ChannelList::Tv ? "TV " : "Radio ") +
                std::to_string(places[i].line);
    if (places.size() > kLinesShown)
        text += ", ...";
    return Plain(text);
}

void AddUnencodableNames(const CsvReference& reference, std::vector<Message>& lines) {
    if (!reference.unencodableNameLines.empty())
        lines.push_back({TextKey::CsvNamesNotEncodable,
                         {LineList(reference.unencodableNameLines),
                          Plain(static_cast<long long>(reference.unencodableNameLines.size()))}});
}

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Status ReadCsvReference(const std::string& path, std::string_view csv,
                        const ListTextConverter& text, TextKey refusal, CsvReference& into) {
    if (Status read = ReadChannelCsv(csv, text, into); !read)
        return Status::Failure(refusal, {Native(path), Nested(read.failure())});
    return Status::Ok();
}

} // namespace

CsvFlows::CsvFlows(ListDocument& document, UserPrompts& prompts, const ListTextConverter& text,
                   FileStore& files)
    : document_(document), prompts_(prompts), text_(text), files_(files) {}

void CsvFlows::ExportCsv() {
    const auto path = prompts_.chooseSaveFile({{TextKey::CsvExport},
                                               {TextKey::CsvFileFilter},
                                               "csv",
                                               BesideListFile(document_.ListFileName(), "csv")});
    if (!path)
        return;
    if (const Status written = WriteCsvFile(*path); !written)
        prompts_.showError(written.failure());
}

void CsvFlows::applyChosenFile(FileChoice choice, FileStep step) {
    choice.folder = ListFolder(document_.ListFileName());
    const auto path = prompts_.chooseOpenFile(choice);
    if (!path)
        return;
    Message summary;
    if (const Status applied = (this->*step)(*path, summary); !applied)
        prompts_.showError(applied.failure());
    else
        prompts_.showInformation(summary);
}

void CsvFlows::ImportCsv() {
    applyChosenFile({{TextKey::CsvImport}, {TextKey::CsvFileFilter}, "csv"},
                    &CsvFlows::ImportCsvFile);
}

void CsvFlows::ApplyReferenceOrder() {
    applyChosenFile({{TextKey::ApplyReferenceOrder}, {TextKey::ReferenceFileFilter}, "cch"},
                    &CsvFlows::ApplyReferenceFile);
}

Status CsvFlows::WriteCsvFile(const std::string& path) {
    std::string csv;
    if (Status written = WriteChannelCsv(document_.tables(), text_, csv); !written)
        return written;
    return files_.write(path, {reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()});
}

Status CsvFlows::reorder(const CsvReference& reference, const ChannelMatching& matching,
                         ReorderOutcome& outcome) {
    return document_.edit([&](ChannelDatabase& db) {
        return ReorderFromReference(db, reference.channels, matching, text_, outcome);
    });
}

Status CsvFlows::ImportCsvFile(const std::string& path, Message& summary) {
    std::vector<std::uint8_t> file;
    if (Status read = files_.read(path, kMaxCsvFileSize, file); !read)
        return read;
    CsvReference reference;
    if (Status read =
            ReadCsvReference(path, AsText(file), text_, TextKey::CsvFileRefused, reference);
        !read)
        return read;
    ReorderOutcome outcome;
    if (Status edited = reorder(reference, kExportedChannels, outcome); !edited)
        return edited;
    const auto rows = static_cast<long long>(reference.channels.size());
    std::vector<Message> lines = {
        {TextKey::CsvRowsMatched,
         {Plain(rows - static_cast<long long>(outcome.unmatchedLines.size())), Plain(rows)}}};
    if (!outcome.unmatchedLines.empty())
        lines.push_back({TextKey::CsvRowsUnmatched,
                         {LineList(outcome.unmatchedLines),
                          Plain(static_cast<long long>(outcome.unmatchedLines.size()))}});
    AddUnencodableNames(reference, lines);
    summary = Joined(lines, "\n");
    return Status::Ok();
}

Status CsvFlows::ApplyReferenceFile(const std::string& path, Message& summary) {
    std::vector<std::uint8_t> file;
    if (Status read = files_.read(path, std::max(kMaxListFileSize, kMaxCsvFileSize), file); !read)
        return read;
    CsvReference reference;
    if (StartsLikeListFile(file)) {
        auto list = std::make_unique<ChannelDatabase>();
        std::size_t leftOver = 0;
        if (Status decoded = DecodeNamedListFile(path, file, *list, leftOver); !decoded)
            return decoded;
        if (Status whole = RefuseLeftOver(path, leftOver); !whole)
            return whole;
        if (Status channels = ReferenceChannelsOf(*list, text_, reference.channels); !channels)
            return Status::Failure(TextKey::ReferenceFileRefused,
                                   {Native(path), Nested(channels.failure())});
    } else if (Status read = ReadCsvReference(path, AsText(file), text_,
                                              TextKey::ReferenceFileRefused, reference);
               !read) {
        return read;
    }
    ReorderOutcome outcome;
    if (Status edited = reorder(reference, kReferenceChannels, outcome); !edited)
        return edited;
    std::vector<Message> lines = {
        {TextKey::ReferenceChannelsMatched, {Plain(outcome.matched), Plain(outcome.channels)}}};
    if (!outcome.ambiguous.empty())
        lines.push_back({TextKey::ReferenceChannelsAmbiguous,
                         {Plain(static_cast<long long>(outcome.ambiguous.size())),
                          PlaceList(outcome.ambiguous)}});
    AddUnencodableNames(reference, lines);
    summary = Joined(lines, "\n");
    return Status::Ok();
}

} // namespace kavrelix
