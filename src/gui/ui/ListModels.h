#pragma once

#include "core/ChannelDatabase.h"
#include "platform/SingleByteText.h"
#include "ui/RowLook.h"

#include <QAbstractListModel>
#include <QFont>
#include <string>

namespace kavrelix {

// A list view's rows over one table of the database. The model keeps no copy
// of the records: it holds only the row count of its last fill, so that a
// captions-only refresh rewrites the rows in place and keeps the count.
class TableListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { StateImageRole = Qt::UserRole + 1, MainImageRole };

    TableListModel(const ChannelDatabase& db, const SingleByteText& text, QObject* parent);

    // Clears the rows and adds one per record.
    void fill();
    // Rewrites the text and look of the rows there are.
    void refreshCaptions();
    void setBaseFont(const QFont& font) { baseFont_ = font; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

protected:
    virtual int recordCount() const = 0;
    virtual std::string rowText(int row) const = 0;
    virtual int stateImage(int row) const = 0;
    virtual int mainImage(int /*row*/) const { return -1; }
    virtual RowStyle rowStyle(int /*row*/) const { return {}; }
    // The widest row in characters, which sizes every row alike.
    virtual int rowChars() const = 0;

    const ChannelDatabase& db_;

private:
    const SingleByteText& text_;
    QFont baseFont_;
    int rows_ = 0;
};

class ChannelListModel : public TableListModel {
    Q_OBJECT
public:
    ChannelListModel(const ChannelDatabase& db, bool tv, const SingleByteText& text,
                     QObject* parent);
    bool tv() const { return tv_; }

protected:
    int recordCount() const override;
    std::string rowText(int row) const override;
    int stateImage(int row) const override;
    int mainImage(int row) const override;
    RowStyle rowStyle(int row) const override;
    int rowChars() const override { return 17; }

private:
    const ChannelRecordTable& table() const { return tv_ ? db_.TvTable : db_.RadioTable; }
    bool tv_;
};

class TransponderListModel : public TableListModel {
    Q_OBJECT
public:
    using TableListModel::TableListModel;

protected:
    int recordCount() const override { return db_.TransponderTable.count(); }
    int rowChars() const override { return 20; }
    std::string rowText(int row) const override;
    int stateImage(int row) const override;
    RowStyle rowStyle(int row) const override;
};

class SatelliteListModel : public TableListModel {
    Q_OBJECT
public:
    using TableListModel::TableListModel;

protected:
    int recordCount() const override { return db_.SatelliteTable.count(); }
    int rowChars() const override { return 26; }
    std::string rowText(int row) const override;
    int stateImage(int row) const override;
};

} // namespace kavrelix
