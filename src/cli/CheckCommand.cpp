// check: the list check that comes before a write, on a list file.
#include "cli/CliCommand.h"
#include "cli/ListSession.h"
#include "cli/ReceiverTypeOption.h"
#include "model/check/ListCheck.h"
#include "model/texts/TextKey.h"

#include <QTextStream>

namespace kavrelix::cli {
namespace {

int RunCheck(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 1);
    ListSession session;
    session.load(args[0], parser);
    // Without a type, the list is checked for the receiver it was made for.
    const std::uint8_t type = parser.isSet("receiver-type") ? ReceiverTypeOptionFrom(parser)
                                                            : session.tables().ListReceiverType;
    const std::vector<CheckFinding> findings = CheckList(session.tables(), type);
    QTextStream out(stdout);
    for (const CheckFinding& finding : findings)
        out << (finding.severity == CheckFinding::Severity::Error ? "error: " : "warning: ")
            << BuiltInText(FindingText(finding)) << '\n';
    const int errors = CountFindings(findings, CheckFinding::Severity::Error);
    const int warnings = CountFindings(findings, CheckFinding::Severity::Warning);
    out << BuiltInText({TextKey::CheckSummary, {Plain(errors), Plain(warnings)}}) << '\n';
    return errors > 0 ? 1 : 0;
}

} // namespace

const CliCommand kCheckCommand{"check", "check LIST.cch [--receiver-type 0|1]",
                               AddReceiverTypeOption, RunCheck};

} // namespace kavrelix::cli
