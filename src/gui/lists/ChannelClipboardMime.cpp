/*
 * Moves channel blocks between the list code and the system clipboard as raw bytes. Each list has
 * its own MIME type built from ClipboardFormatName, so a block of one list never matches the other
 * list's type. PutChannelBlock replaces the whole clipboard content, and the two readers look for
 * the same type before using it.
 */
#include "gui/lists/ChannelClipboardMime.h"

#include "model/clipboard/ChannelClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kavrelix {

QString ChannelClipboardMimeType(ChannelList list) {
    const std::string_view name = ClipboardFormatName(list);
    return "application/x-kavrelix-" +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void PutChannelBlock(ChannelList list, const std::vector<std::uint8_t>& block) {
    // The clipboard takes ownership of the QMimeData passed to setMimeData, so it is not deleted
    // here.
    auto* data = new QMimeData;
    data->setData(ChannelClipboardMimeType(list),
                  QByteArray(reinterpret_cast<const char*>(block.data()),
                             static_cast<qsizetype>(block.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ClipboardHoldsChannels(ChannelList list) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(ChannelClipboardMimeType(list));
}

std::optional<std::vector<std::uint8_t>> ChannelBlockOnClipboard(ChannelList list) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = ChannelClipboardMimeType(list);
    if (!data || !data->hasFormat(type))
        return std::nullopt;
    const QByteArray bytes = data->data(type);
    // A matching but empty entry gives an empty vector, not nullopt.
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace kavrelix
