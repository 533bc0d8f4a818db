#pragma once

#include <QAbstractTableModel>
#include <QVariantList>
#include <QVector>

// The entries of an enumerated playlist as a two-column table: a tick box and the title.
// Keeps a running count of ticked rows, so the header box never walks the rows.
class PlaylistEntryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit PlaylistEntryModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Every entry starts ticked.
    void setEntries(const QVariantList &entries);
    void setAllTicked(bool ticked);
    bool isTicked(int row) const { return mTicked.at(row); }
    int tickedCount() const { return mTickedCount; }
    // The ticked entries, in table order.
    QVariantList tickedEntries() const;

signals:
    // A row's box changed to ticked; every row's box now equals ticked or not.
    void rowTickChanged(bool ticked, bool allEqual);

private:
    QVariantList mEntries;
    QVector<bool> mTicked;
    int mTickedCount = 0;
};
