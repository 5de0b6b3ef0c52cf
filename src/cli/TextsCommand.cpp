// texts [LANGUAGE]: the text of every key that a language gives, in UTF-8.
#include "cli/CliCommand.h"
#include "model/app/AppFolders.h"
#include "model/app/CharsetCodePages.h"
#include "model/app/LanguageFile.h"
#include "model/texts/TextTable.h"
#include "platform/DiskFileStore.h"
#include "platform/MessageText.h"
#include "platform/SingleByteText.h"
#include "platform/StandardFolders.h"

#include <QTextStream>

namespace kavrelix::cli {
namespace {

void AddLanguageArgument(QCommandLineParser& parser) {
    parser.addPositionalArgument("language", "Base name of the language file (default Polski).",
                                 "[LANGUAGE]");
}

int RunTexts(const QCommandLineParser& parser) {
    const QStringList args = parser.positionalArguments();
    // More than one positional argument ends the command, e.g. two names give "Expected at most
    // one language, got 2."
    if (args.size() > 1)
        throw CliError(QStringLiteral("Expected at most one language, got %1.").arg(args.size()));
    const QString name = args.isEmpty() ? QStringLiteral("Polski") : args[0];

    const std::filesystem::path folder = LanguageFolder(StandardFolders(), name.toStdString());
    // The file name is the language name followed by kLanguageExtension, inside the folder
    // LanguageFolder picks for that name.
    const std::filesystem::path file =
        folder / (name.toStdString() + std::string(kLanguageExtension));
    std::error_code ec;
    // A missing file is only a note on stderr, not an error: Load still runs, and only a failed
    // status from it ends the command.
    if (!std::filesystem::exists(file, ec))
        QTextStream(stderr) << "No language file " << QString::fromStdString(file.string())
                            << "; the built-in texts follow.\n";
    LanguageFile language;
    DiskFileStore disk;
    if (const Status loaded = LanguageFile::Load(disk, folder, name.toStdString(), language);
        !loaded)
        throw CliError(BuiltInText(loaded.failure()));

    // The language's texts are bytes in its charset, so they are decoded with that charset's code
    // page while the stream writes UTF-8.
    const SingleByteText text(CodePageForCharset(language.Charset()));
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    // One line per key, in AllTextKeys order: the key's name, a tab, then its quoted text.
    for (const TextKey key : AllTextKeys())
        out << QString::fromStdString(TextKeyName(key)) << '\t'
            << QuotedText(language.text(key), text) << '\n';
    return 0;
}

} // namespace

const CliCommand kTextsCommand{"texts", "texts [LANGUAGE]", AddLanguageArgument, RunTexts};

} // namespace kavrelix::cli
