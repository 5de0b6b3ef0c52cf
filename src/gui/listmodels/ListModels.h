#pragma once

#include "model/compare/ComparedField.h"
#include "model/document/ListDocument.h"
#include "model/ui/RowLook.h"
#include "platform/SingleByteText.h"

#include <QAbstractListModel>
#include <QFont>
#include <string>

namespace kavrelix {

class DifferenceMarks;

// A list view's rows over one table of the list in memory. The model keeps no
// copy of the records, only its row count: a new list refills it, and each
// change of the table the document reports moves the rows it touched, so the
// rows around them keep their selection.
class TableListModel : public QAbstractListModel, private ListDocumentObserver {
    Q_OBJECT
public:
    // WidestTextRole: a text as wide as the widest row can be, which sizes
    // every row alike (WidestRowDelegate).
    enum Role { StateImageRole = Qt::UserRole + 1, MainImageRole, WidestTextRole };

    TableListModel(const ListDocument& document, const SingleByteText& text, QObject* parent);
    ~TableListModel() override;

    void setBaseFont(const QFont& font) { baseFont_ = font; }
    // Each row tinted and hinted by its mark against a compared list, shown
    // again whenever the marks change; nullptr while no list is compared.
    void showDifferences(const DifferenceMarks* marks);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

protected:
    const ChannelDatabase& tables() const { return document_.tables(); }
    // This model's run of a change.
    virtual std::optional<TableSplice> spliceOf(const TableChanges& changes) const = 0;
    virtual int recordCount() const = 0;
    virtual ComparedTable comparedTable() const = 0;
    virtual std::string rowText(int row) const = 0;
    virtual int stateImage(int row) const = 0;
    virtual int mainImage(int /*row*/) const { return -1; }
    virtual RowStyle rowStyle(int /*row*/) const { return {}; }
    // The widest row in characters, which sizes every row alike.
    virtual int rowChars() const = 0;

private:
    // ListDocumentObserver
    void listReplaced() override { fill(); }
    void tablesChanged(const TableChanges& changes) override;

    // Clears the rows and adds one per record.
    void fill();

    const ListDocument& document_;
    const SingleByteText& text_;
    QFont baseFont_;
    const DifferenceMarks* marks_ = nullptr;
    int rows_ = 0;
};

class ChannelListModel : public TableListModel {
    Q_OBJECT
public:
    ChannelListModel(const ListDocument& document, bool tv, const SingleByteText& text,
                     QObject* parent);
    bool tv() const { return tv_; }

protected:
    std::optional<TableSplice> spliceOf(const TableChanges& changes) const override {
        return tv_ ? changes.tv : changes.radio;
    }
    int recordCount() const override;
    ComparedTable comparedTable() const override {
        return tv_ ? ComparedTable::Tv : ComparedTable::Radio;
    }
    std::string rowText(int row) const override;
    int stateImage(int row) const override;
    int mainImage(int row) const override;
    RowStyle rowStyle(int row) const override;
    int rowChars() const override { return 17; }

private:
    const ChannelRecordTable& table() const { return tv_ ? tables().TvTable : tables().RadioTable; }
    bool tv_;
};

class TransponderListModel : public TableListModel {
    Q_OBJECT
public:
    using TableListModel::TableListModel;

protected:
    std::optional<TableSplice> spliceOf(const TableChanges& changes) const override {
        return changes.transponders;
    }
    int recordCount() const override { return tables().TransponderTable.count(); }
    ComparedTable comparedTable() const override { return ComparedTable::Transponders; }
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
    std::optional<TableSplice> spliceOf(const TableChanges& changes) const override {
        return changes.satellites;
    }
    int recordCount() const override { return tables().SatelliteTable.count(); }
    ComparedTable comparedTable() const override { return ComparedTable::Satellites; }
    int rowChars() const override { return 26; }
    std::string rowText(int row) const override;
    int stateImage(int row) const override;
};

} // namespace kavrelix
