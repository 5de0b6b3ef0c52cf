#pragma once

// The main window over a small KR 411 ST list file, offscreen, for the window tests.
#include "gui/listmodels/ListModels.h"
#include "gui/lists/ListPages.h"
#include "gui/widgets/AccessKeys.h"
#include "gui/main/MainWindow.h"
#include "model/listfile/ListFileCodec.h"
#include "model/ops/ChannelOperations.h"
#include "platform/SingleByteText.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <functional>

namespace kavrelix::testing {

// A menu text as the user reads it: without the mark of its access key.
inline QString Shown(QString text) {
    return text.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&');
}

// The access key a menu text marks, or nothing.
inline QChar AccessKey(const QString& text) {
    return AccessKeyOf(text);
}

// The rows selected in a list, in order.
inline std::vector<int> Selected(const QListView* list) {
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

ChannelRecord Channel(const char* name, int transponder, std::int32_t vpid, std::int32_t apid,
                      std::int32_t chid) {
    ChannelRecord channel;
    channel.Nazwa.assign(name);
    channel.TransponderIndex = transponder;
    channel.VPID = vpid;
    channel.APID = apid;
    channel.ChID = chid;
    return channel;
}

// A KR 411 ST list: the terrestrial entry with one transponder, Astra with
// two, three TV channels (terrestrial; FAV, locked, scrambled, struck out;
// without PIDs and underlined) and one radio channel.
void FillSmallList(ChannelDatabase& db) {
    db.ListReceiverType = 1;
    SatelliteRecord terrestrial;
    terrestrial.Name.assign("DVB-T");
    SatelliteRecord astra;
    astra.Name.assign("Astra");
    astra.Position.assign("019.2");
    astra.LNB1 = 9750;
    astra.LNB2 = 10600;
    db.SatelliteTable.append(terrestrial);
    db.SatelliteTable.append(astra);
    TransponderRecord t0;
    t0.Freq = 45;
    t0.SR = 2;
    TransponderRecord t1;
    t1.SatelliteIndex = 1;
    t1.Freq = 11778;
    t1.SR = 27500;
    t1.Polarity = 1;
    t1.FEC = 3;
    TransponderRecord t2;
    t2.SatelliteIndex = 1;
    t2.SR = 22000;
    for (const auto& t : {t0, t1, t2})
        db.TransponderTable.append(t);
    ChannelRecord fav = Channel("Eurosport", 1, 512, 650, 7);
    fav.FAV = 1;
    fav.Locked = 1;
    fav.Scrambled = 1;
    ChannelRecord silent = Channel("NoPids", 1, 0, 0, 0);
    db.TvTable.append(Channel("TVP 1", 0, 101, 102, 1));
    db.TvTable.append(fav);
    db.TvTable.append(silent);
    db.RadioTable.append(Channel("RMF", 1, 512, 100, 3));
}

// A list file of `db` at `path`.
inline void WriteListFile(const ChannelDatabase& db, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodeListFile(db);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The channels' names as the list shows them.
inline QStringList Names(const ChannelRecordTable& table) {
    QStringList names;
    for (const ChannelRecord& channel : table)
        names << SingleByteText().decode(channel.Nazwa.shown());
    return names;
}

class Fixture {
public:
    // `prepare` puts files beside the "executable" before the window starts.
    explicit Fixture(const std::function<void(const QString& folder)>& prepare = {}) {
        folders_ = {
            dir_.path().toStdString(), dir_.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}};
        if (prepare)
            prepare(dir_.path());
        window = std::make_unique<MainWindow>(folders_);
        window->prompts().recordErrorsOnly = true;
        auto db = std::make_unique<ChannelDatabase>();
        FillSmallList(*db);
        listPath = dir_.filePath("small.cch").toStdString();
        WriteListFile(*db, listPath);
    }
    ~Fixture() {
        // Should anything close the window, it leaves without saving.
        window->prompts().nextYesNoCancel.push_back(UserPrompts::Answer::No);
    }

    const ChannelDatabase& tables() const { return window->document().tables(); }
    bool listChanged() const { return window->document().ListChanged(); }

    // The window shown and active, so that shortcuts reach it (and `focused`).
    void showActive(const char* focused = nullptr) {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (focused)
            list(focused)->setFocus();
    }

    void open(const std::string& path) {
        window->prompts().nextOpenFile.push_back(path);
        action("Otwrz")->trigger();
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    template <class T = QWidget> T* find(const char* name) const {
        T* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    QListView* list(const char* name) const { return find<QListView>(name); }
    QVariant data(const char* view, int row, int role) const {
        QAbstractItemModel* model = list(view)->model();
        return model->data(model->index(row, 0), role);
    }
    void select(const char* view, std::initializer_list<int> rows) const {
        QItemSelectionModel* selection = list(view)->selectionModel();
        selection->clearSelection();
        for (int row : rows)
            selection->select(list(view)->model()->index(row, 0), QItemSelectionModel::Select);
    }
    QString fileText() const { return QString::fromStdString(listPath); }

    QTemporaryDir dir_;
    AppFolders folders_;
    std::unique_ptr<MainWindow> window;
    std::string listPath;
};

} // namespace kavrelix::testing
