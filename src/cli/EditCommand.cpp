// edit: changes fields of one record through the editors' own rules, as a
// user would type them into the editor's boxes, and saves the list.
#include "cli/CliCommand.h"
#include "cli/CodePageOption.h"
#include "cli/ListSession.h"
#include "model/editors/BoxText.h"
#include "model/editors/ChannelEditor.h"
#include "model/editors/SatelliteEditor.h"
#include "model/editors/TransponderEditor.h"
#include "model/texts/TextKey.h"
#include "platform/MessageText.h"

#include <functional>
#include <map>

namespace kavrelix::cli {
namespace {

// One FIELD=TEXT argument.
struct FieldText {
    // The field name as typed before the first '='. ApplyFields uses it to look up the rule.
    QString field;
    // Everything after the first '='. It may be empty or hold more '=' signs, and each rule
    // decides what it accepts.
    QString text;
};

// Splits at the first '=' only, so "Name=A=B" gives field "Name" and text "A=B". No '=' (index -1)
// or a leading '=' (index 0, empty name) throws, so a rule is never looked up by an empty name.
FieldText SplitField(const QString& argument) {
    const qsizetype equals = argument.indexOf('=');
    if (equals <= 0)
        throw CliError(QStringLiteral("\"%1\" is not FIELD=TEXT").arg(argument));
    return {argument.left(equals), argument.mid(equals + 1)};
}

// Turns a failed Status from the model into a CliError with its built-in message. Every edit step
// therefore stops the command at the first refusal, before anything is saved.
void Require(const Status& status) {
    if (!status)
        throw CliError(BuiltInText(status.failure()));
}

// The position of an entry in one of the editor's lists.
int Entry(const FieldText& f, int entries) {
    // Parsed with BoxNumber, as the editor's boxes parse. Empty text is refused outright. With
    // entries = 5 the highest entry taken is 4, and the message reads "from 0 to 4".
    const std::optional<std::int32_t> entry = BoxNumber(f.text.toStdString());
    if (f.text.isEmpty() || !entry || *entry >= entries)
        throw CliError(QStringLiteral("%1 takes an entry from 0 to %2, not \"%3\"")
                           .arg(f.field)
                           .arg(entries - 1)
                           .arg(f.text));
    return *entry;
}

// A row number, from 1.
int RowNumber(const FieldText& f, int rows) {
    // Accepts 1 to rows. With rows = 0 every text fails, and the message reads "from 1 to 0".
    // Callers subtract 1 to get the table index.
    const std::optional<std::int32_t> number = BoxNumber(f.text.toStdString());
    if (f.text.isEmpty() || !number || *number < 1 || *number > rows)
        throw CliError(QStringLiteral("%1 takes a number from 1 to %2, not \"%3\"")
                           .arg(f.field)
                           .arg(rows)
                           .arg(f.text));
    return *number;
}

// A choice of two: the first spelling or 0, the second or 1.
bool Either(const FieldText& f, const char* off, const char* on) {
    // Compared in upper case, so "w" and "W" both give true for West. The spellings passed in must
    // already be upper case or digits.
    const QString text = f.text.toUpper();
    if (text == off || text == "0")
        return false;
    if (text == on || text == "1")
        return true;
    // The " (0 or 1)" hint is added only when the spellings are not 0 and 1 themselves. Either(f,
    // "E", "W") reports "E or W (0 or 1)", while the flags report just "0 or 1".
    const QString choice = QStringLiteral("%1 or %2").arg(off, on);
    throw CliError(QStringLiteral("%1 takes %2, not \"%3\"")
                       .arg(f.field, choice == "0 or 1" ? choice : choice + " (0 or 1)", f.text));
}

std::string Bytes(const FieldText& f, const SingleByteText& text) {
    // Encodes through the chosen code page. A character the page lacks makes encode return
    // nothing, and that is reported with the page number instead of being replaced.
    const std::optional<std::string> bytes = text.encode(f.text);
    if (!bytes)
        throw CliError(QStringLiteral("%1: the text holds characters code page %2 cannot hold")
                           .arg(f.field)
                           .arg(text.codePage()));
    return *bytes;
}

// Marked noreturn, so ApplyFields never reaches rule->second with rules.end().
[[noreturn]] void UnknownField(const FieldText& f, const char* table) {
    throw CliError(
        QStringLiteral("A %1 has no field \"%2\" the editor changes").arg(table, f.field));
}

// Fields of kind `Editor`, each applying its text to the editor.
template <class Editor>
using FieldRules = std::map<QString, std::function<void(Editor&, const FieldText&)>>;

template <class Editor>
void ApplyFields(Editor& editor, const QStringList& arguments, const FieldRules<Editor>& rules,
                 const char* table) {
    // Fields apply in command-line order. A later argument for the same field overrides an earlier
    // one, and a rule that reads editor state, such as SR on the transponder form, sees what
    // earlier arguments set. The first bad argument throws before anything is saved.
    for (const QString& argument : arguments) {
        const FieldText f = SplitField(argument);
        const auto rule = rules.find(f.field);
        if (rule == rules.end())
            UnknownField(f, table);
        rule->second(editor, f);
    }
}

Status EditSatellite(const ChannelDatabase& tables, int item, const QStringList& fields,
                     const SingleByteText& text, ListDocument& document) {
    // The editor's own refusal check runs first, so no editor is built on a satellite it would not
    // edit.
    Require(SatelliteEditor::Refusal(tables, item));
    SatelliteEditor editor(tables, item);
    // The name is cut to kNameLength after encoding, so the limit counts code-page bytes, not
    // characters.
    FieldRules<SatelliteEditor> rules = {
        {"Name", [&](SatelliteEditor& e,
                     const FieldText& f) { e.name = Bytes(f, text).substr(0, kNameLength); }},
        {"Position",
         [&](SatelliteEditor& e, const FieldText& f) {
             // The position is stored as encoded bytes, then leavePosition runs as leaving the box
             // would. Its Status can refuse the text and stop the edit.
             e.position = Bytes(f, text);
             Require(e.leavePosition());
         }},
        {"West", [](SatelliteEditor& e, const FieldText& f) { e.west = Either(f, "E", "W"); }},
        {"LNB1",
         [](SatelliteEditor& e, const FieldText& f) {
             // LNB texts are stored as typed, without the code page, then passed through
             // LeaveNumberBox, the step run when that number box is left.
             e.lnb1 = f.text.toStdString();
             SatelliteEditor::LeaveNumberBox(e.lnb1);
         }},
        {"LNB2",
         [](SatelliteEditor& e, const FieldText& f) {
             e.lnb2 = f.text.toStdString();
             SatelliteEditor::LeaveNumberBox(e.lnb2);
         }},
    };
    // Indexed with the same i as kSatelliteCodeLists, so the names must follow that list's order
    // and the loop reaches at most these five names.
    const char* codeFields[] = {"LNBType", "kHz22Tone", "DiSEqC", "C_Ku_Band", "Volt_0_12"};
    for (std::size_t i = 0; i < kSatelliteCodeLists.size(); ++i)
        rules[codeFields[i]] = [i](SatelliteEditor& e, const FieldText& f) {
            // i is captured by value, so each rule checks the entry count of its own code list.
            e.codes[i] = Entry(f, kSatelliteCodeLists[i].entries);
        };
    ApplyFields(editor, fields, rules, "satellite");
    // The editor was built from tables, a read-only view. Its changes reach the list only through
    // document.edit, whose Status RunEdit passes to Require.
    return document.edit([&](ChannelDatabase& t) { return editor.apply(t); });
}

Status EditTransponder(const ChannelDatabase& tables, int item, const QStringList& fields,
                       ListDocument& document) {
    // Unlike satellites there is no refusal check here, so the row count is checked directly. item
    // + 1 turns the index back into the row number the user typed.
    if (item >= tables.TransponderTable.count())
        Require(Status::Failure(TextKey::NoSuchTransponder, {Plain(item + 1)}));
    TransponderEditor editor(tables, item);
    const FieldRules<TransponderEditor> rules = {
        {"SatelliteIndex",
         [&](TransponderEditor& e, const FieldText& f) {
             // The entry is a satellite index counted from 0, and chooseSatellite's Status may
             // still refuse it.
             Require(e.chooseSatellite(tables, Entry(f, tables.SatelliteTable.count())));
         }},
        {"FEC", [](TransponderEditor& e,
                   const FieldText& f) { e.fecEntry = Entry(f, int(kFecCodes.size())); }},
        {"Freq",
         [](TransponderEditor& e, const FieldText& f) { e.frequency = f.text.toStdString(); }},
        {"Polarity",
         [](TransponderEditor& e, const FieldText& f) { e.horizontal = Either(f, "V", "H"); }},
        // In the terrestrial form the symbol rate is the bandwidth list's entry.
        {"SR",
         [](TransponderEditor& e, const FieldText& f) {
             // SR depends on the form the editor holds. On a terrestrial transponder SR=3 chooses
             // bandwidth entry 3; on another form the text is stored as typed.
             if (e.form == TransponderForm::Terrestrial)
                 e.chooseBandwidth(Entry(f, kBandwidthEntries));
             else
                 e.symbolRate = f.text.toStdString();
         }},
    };
    ApplyFields(editor, fields, rules, "transponder");
    return document.edit([&](ChannelDatabase& t) { return editor.apply(t); });
}

Status EditChannel(const ChannelDatabase& tables, ChannelList list, int item,
                   const QStringList& fields, const SingleByteText& text, ListDocument& document) {
    // ChannelTableOf picks the TV or radio table, so the row is checked against the count of the
    // list being edited.
    if (item >= ChannelTableOf(tables, list).count())
        Require(Status::Failure(TextKey::NoSuchChannel, {Plain(item + 1)}));
    ChannelEditor editor(tables, list, item);
    FieldRules<ChannelEditor> rules = {
        {"Nazwa", [&](ChannelEditor& e, const FieldText& f) { e.setName(Bytes(f, text)); }},
        {"Transponder",
         [&](ChannelEditor& e, const FieldText& f) {
             // Transponder takes a row number from 1, so Transponder=2 selects index 1. The
             // transponder's satellite is chosen first, so chooseTransponder runs with the
             // matching satellite already selected.
             const int transponder = RowNumber(f, tables.TransponderTable.count()) - 1;
             e.chooseSatellite(tables.TransponderTable[transponder].SatelliteIndex);
             e.chooseTransponder(transponder);
         }},
    };
    // Each number box goes through setNumber, whose Status lets the editor refuse text that box
    // would not take.
    const std::pair<const char*, ChannelNumberBox> numbers[] = {{"ChID", ChannelNumberBox::ChID},
                                                                {"VPID", ChannelNumberBox::VPID},
                                                                {"APID", ChannelNumberBox::APID},
                                                                {"PRC", ChannelNumberBox::PRC},
                                                                {"TXT", ChannelNumberBox::TXT}};
    for (const auto& [name, box] : numbers)
        rules[name] = [box = box](ChannelEditor& e, const FieldText& f) {
            Require(e.setNumber(box, f.text.toStdString()));
        };
    // Each flag is a pointer to a uint8_t member of ChannelRecord and accepts only 0 or 1 through
    // Either.
    const std::pair<const char*, std::uint8_t ChannelRecord::*> flags[] = {
        {"Fashion", &ChannelRecord::Fashion},     {"FAV", &ChannelRecord::FAV},
        {"Kids", &ChannelRecord::Kids},           {"Locked", &ChannelRecord::Locked},
        {"Movies", &ChannelRecord::Movies},       {"Music", &ChannelRecord::Music},
        {"News", &ChannelRecord::News},           {"Science", &ChannelRecord::Science},
        {"Scrambled", &ChannelRecord::Scrambled}, {"Sports", &ChannelRecord::Sports}};
    for (const auto& [name, flag] : flags)
        rules[name] = [flag = flag](ChannelEditor& e, const FieldText& f) {
            e.setFlag(flag, Either(f, "0", "1"));
        };
    // The table name in unknown-field messages follows the list, as in "A radio channel has no
    // field ...".
    ApplyFields(editor, fields, rules, list == ChannelList::Tv ? "TV channel" : "radio channel");
    return document.edit([&](ChannelDatabase& t) { return editor.apply(t); });
}

int RunEdit(const QCommandLineParser& parser) {
    // Positionals in order: LIST.cch, OUT.cch, TABLE, N, then one or more FIELD=TEXT.
    QStringList args = parser.positionalArguments();
    if (args.size() < 5)
        throw CliError("Expected LIST.cch OUT.cch TABLE N and at least one FIELD=TEXT.");
    // The code page encodes the typed satellite name, position and channel name; transponder edits
    // do not use it.
    const SingleByteText text = CodePageFrom(parser);
    const QString table = args[2];
    bool isNumber = false;
    // toInt fails on text such as "3x". N = 3 becomes item 2 after the subtraction below.
    const int number = args[3].toInt(&isNumber);
    if (!isNumber || number < 1)
        throw CliError(QStringLiteral("N counts rows from 1, not \"%1\"").arg(args[3]));
    const QStringList fields = args.mid(4);

    ListSession session;
    session.load(args[0], parser);
    const ChannelDatabase& tables = session.tables();
    const int item = number - 1;
    // Each Edit function returns the Status of document.edit, and the file is saved only after
    // Require lets it pass.
    if (table == "satellite")
        Require(EditSatellite(tables, item, fields, text, session.document));
    else if (table == "transponder")
        Require(EditTransponder(tables, item, fields, session.document));
    else if (table == "tv" || table == "radio")
        Require(EditChannel(tables, table == "tv" ? ChannelList::Tv : ChannelList::Radio, item,
                            fields, text, session.document));
    else
        throw CliError(
            QStringLiteral("TABLE is satellite, transponder, tv or radio, not \"%1\"").arg(table));
    // The result goes to OUT.cch, so LIST.cch changes only when both arguments name the same file.
    session.save(args[1]);
    return 0;
}

} // namespace

// Registers the command with its usage line. AddCodePageOption adds --codepage to the parser
// before RunEdit reads it.
const CliCommand kEditCommand{
    "edit", "edit LIST.cch OUT.cch satellite|transponder|tv|radio N FIELD=TEXT... [--codepage N]",
    AddCodePageOption, RunEdit};

} // namespace kavrelix::cli
