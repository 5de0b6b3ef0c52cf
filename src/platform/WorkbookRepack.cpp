/*
 * Unpacks a workbook's zip with libzip, checks each part against size limits and each XML part
 * with expat, then packs the parts again uncompressed, so every size the new zip claims is one its
 * part really holds. Unpacked walks the entries, Unpack reads one part and checks its length, and
 * RefuseBrokenXml parses it with XmlCheck. StoredZip then writes the result into an in-memory
 * source. Each refusal is a std::runtime_error, and unique_ptr deleters or ZipError hold the
 * libzip objects, so a throw leaves none of them open.
 */
#include "platform/WorkbookRepack.h"

#include "platform/OdfTextSpaces.h"

#include <expat.h>
#include <memory>
#include <stdexcept>
#include <vector>
#include <zip.h>

namespace kavrelix {
namespace {

// Deflate makes at most about 1032 bytes of one.
constexpr zip_uint64_t kMostUnpackedPerPackedByte = 1032;

[[noreturn]] void Refuse(const char* why) {
    throw std::runtime_error(why);
}

// Owns a zip_error_t for one libzip call; refuse throws its text, which std::runtime_error copies
// before the destructor finalizes the error.
class ZipError {
public:
    ZipError() { zip_error_init(&error_); }
    ~ZipError() { zip_error_fini(&error_); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;

    zip_error_t* get() { return &error_; }
    [[noreturn]] void refuse() { Refuse(zip_error_strerror(&error_)); }

private:
    zip_error_t error_;
};

struct Discard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct CloseFile {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct FreeSource {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Archive = std::unique_ptr<zip_t, Discard>;
using Source = std::unique_ptr<zip_source_t, FreeSource>;

// An archive over `source`, which it then owns.
Archive OpenArchive(zip_source_t* source, int flags) {
    ZipError error;
    zip_t* archive = zip_open_from_source(source, flags, error.get());
    // On failure the source stays with the caller, so it is freed here before the throw.
    if (!archive) {
        zip_source_free(source);
        error.refuse();
    }
    return Archive(archive);
}

ZipPart Unpack(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat) {
    const std::unique_ptr<zip_file_t, CloseFile> file(zip_fopen_index(archive, index, 0));
    if (!file)
        Refuse(zip_strerror(archive));
    // Room for the claimed size is made only after Unpacked has checked that size against the
    // limits.
    ZipPart part{stat.name, std::string(stat.size, '\0')};
    zip_uint64_t done = 0;
    while (done < stat.size) {
        // Reads only what is still missing; a return of 0 before the claimed size is reached means
        // the part ends early.
        const zip_int64_t read = zip_fread(file.get(), part.bytes.data() + done, stat.size - done);
        if (read < 0)
            Refuse(zip_file_strerror(file.get()));
        if (read == 0)
            Refuse("a part of the zip is shorter than it claims");
        done += zip_uint64_t(read);
    }
    // Reading on to the end is also what checks the part's CRC.
    char beyond = 0;
    // One more read must give 0 bytes; any byte means the part holds more than stat claimed.
    const zip_int64_t more = zip_fread(file.get(), &beyond, 1);
    if (more < 0)
        Refuse(zip_file_strerror(file.get()));
    if (more > 0)
        Refuse("a part of the zip is longer than it claims");
    return part;
}

#define KAVRELIX_ODF_STYLE "urn:oasis:names:tc:opendocument:xmlns:style:1.0|"

// The checks of one XML part, as expat reads it with namespaces ("uri|name").
// orcus 0.17 writes through a null pointer when a style holds the column or
// row properties of another family, so such a style is refused too.
class XmlCheck {
public:
    explicit XmlCheck(XML_Parser parser) : parser_(parser) {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &XmlCheck::start, &XmlCheck::end);
    }

    const char* refusal() const { return refusal_; }

private:
    // Refuses table-column-properties whose direct parent is not a style of family table-column,
    // and likewise for rows. Every element pushes the family it gives its children, empty unless
    // it is a style:style with a style:family attribute, and end pops it, so the stack mirrors the
    // open elements.
    static void start(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& check = *static_cast<XmlCheck*>(data);
        const std::string_view element = name;
        const std::string_view parentFamily =
            check.families_.empty() ? std::string_view() : check.families_.back();
        if ((element == KAVRELIX_ODF_STYLE "table-column-properties" &&
             parentFamily != "table-column") ||
            (element == KAVRELIX_ODF_STYLE "table-row-properties" && parentFamily != "table-row")) {
            check.refusal_ = "a style holds the properties of another family";
            // Stopping makes XML_Parse fail; RefuseBrokenXml reports refusal_ ahead of that parse
            // error.
            XML_StopParser(check.parser_, XML_FALSE);
            return;
        }
        std::string family;
        if (element == KAVRELIX_ODF_STYLE "style")
            for (const XML_Char** attribute = attributes; *attribute; attribute += 2)
                if (std::string_view(attribute[0]) == KAVRELIX_ODF_STYLE "family")
                    family = attribute[1];
        check.families_.push_back(std::move(family));
    }
    static void end(void* data, const XML_Char*) {
        static_cast<XmlCheck*>(data)->families_.pop_back();
    }

    XML_Parser parser_;
    // For each open element, the family it gives its children: a style's own.
    std::vector<std::string> families_;
    const char* refusal_ = nullptr;
};

#undef KAVRELIX_ODF_STYLE

// orcus 0.17 also reads past the end of a part whose XML breaks off inside
// a tag, so every XML part must be whole before orcus sees it.
void RefuseBrokenXml(const ZipPart& part) {
    const std::string_view name = part.name;
    // Only parts named .xml or .rels are parsed; every other part passes unchecked.
    if (!name.ends_with(".xml") && !name.ends_with(".rels"))
        return;
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreateNS(nullptr, '|'), &XML_ParserFree);
    if (!parser)
        throw std::bad_alloc();
    const XmlCheck check(parser.get());
    const XML_Status parsed =
        XML_Parse(parser.get(), part.bytes.data(), int(part.bytes.size()), XML_TRUE);
    if (check.refusal())
        Refuse(check.refusal());
    if (parsed != XML_STATUS_OK)
        throw std::runtime_error("a part of the workbook is no well-formed XML: " +
                                 std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))));
}

std::vector<ZipPart> Unpacked(std::string_view bytes) {
    ZipError error;
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, error.get());
    if (!source)
        error.refuse();
    const Archive archive = OpenArchive(source, ZIP_RDONLY);
    std::vector<ZipPart> parts;
    zip_uint64_t unpacked = 0;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0)
            Refuse(zip_strerror(archive.get()));
        const zip_uint64_t known = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
        if ((stat.valid & known) != known)
            Refuse("a part of the zip has no name or size");
        if (std::string_view(stat.name).ends_with('/'))
            continue; // a folder
        // Checked against the packed size before anything is unpacked: a part packed into 10 bytes
        // may claim at most 1032 × 11 = 11352 bytes. The +1 lets a part of 0 packed bytes claim up
        // to 1032.
        if (stat.size > kMostUnpackedPerPackedByte * (stat.comp_size + 1))
            Refuse("a part of the zip claims more than its packed bytes can hold");
        // Compared with what is left of the limit rather than added, so the sum cannot overflow;
        // unpacked never goes past the limit.
        if (stat.size > kMaxWorkbookUnpackedBytes - unpacked)
            Refuse("the workbook unpacks to more than 256 MiB");
        unpacked += stat.size;
        parts.push_back(Unpack(archive.get(), index, stat));
        // Checked before content.xml is rewritten, so expat sees the bytes as the zip held them.
        RefuseBrokenXml(parts.back());
        if (parts.back().name == "content.xml")
            parts.back().bytes = WithOdfSpacesSpelledOut(parts.back().bytes);
    }
    return parts;
}

} // namespace

std::string StoredZip(const std::vector<ZipPart>& parts) {
    ZipError error;
    const Source packed(zip_source_buffer_create(nullptr, 0, 0, error.get()));
    if (!packed)
        error.refuse();
    // The archive frees the source it is opened on; the bytes are read after.
    zip_source_keep(packed.get());
    Archive archive = OpenArchive(packed.get(), ZIP_TRUNCATE);
    for (const ZipPart& part : parts) {
        zip_source_t* source =
            zip_source_buffer(archive.get(), part.bytes.data(), part.bytes.size(), 0);
        if (!source)
            Refuse(zip_strerror(archive.get()));
        const zip_int64_t index = zip_file_add(archive.get(), part.name.c_str(), source, 0);
        if (index < 0) {
            // A source that zip_file_add refused still belongs to the caller.
            zip_source_free(source);
            Refuse(zip_strerror(archive.get()));
        }
        if (zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_STORE, 0) != 0)
            Refuse(zip_strerror(archive.get()));
    }
    if (zip_close(archive.get()) != 0)
        Refuse(zip_strerror(archive.get()));
    // On success zip_close has freed the archive, so the unique_ptr must not discard it. On
    // failure the archive is still owned and is discarded as the throw unwinds.
    archive.release(); // closed, and so freed

    zip_stat_t stat;
    // The written zip is read back whole from the in-memory source, its size taken from stat.
    if (zip_source_stat(packed.get(), &stat) != 0 || zip_source_open(packed.get()) != 0)
        Refuse(zip_error_strerror(zip_source_error(packed.get())));
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(packed.get(), bytes.data(), stat.size);
    zip_source_close(packed.get());
    if (read != zip_int64_t(stat.size))
        Refuse(zip_error_strerror(zip_source_error(packed.get())));
    return bytes;
}

std::string RepackWithinLimits(std::string_view bytes) {
    return StoredZip(Unpacked(bytes));
}

} // namespace kavrelix
