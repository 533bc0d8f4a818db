/*
 * Keeps the entries, a parallel vector of ticks and the number of ticked rows, and serves them as
 * a table. Entry i belongs to tick i, so setEntries() replaces all three inside one model reset. A
 * change of ticks must update the count and emit both dataChanged, for the view, and
 * rowTickChanged, for the header box.
 */
#include "ui/download/playlistentrymodel.h"

PlaylistEntryModel::PlaylistEntryModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int PlaylistEntryModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : mEntries.size();
}

int PlaylistEntryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PlaylistEntryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mEntries.size())
        return QVariant();
    if (index.column() == 0) {
        if (role == Qt::CheckStateRole)
            return mTicked.at(index.row()) ? Qt::Checked : Qt::Unchecked;
        // A screen reader names the tick box after its entry, not as an empty cell.
        if (role == Qt::AccessibleTextRole)
            return mEntries.at(index.row()).toMap().value(QStringLiteral("title")).toString();
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return mEntries.at(index.row()).toMap().value(QStringLiteral("title")).toString();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

bool PlaylistEntryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    // Anything but Checked, a partly checked state included, counts as unticked.
    const bool ticked = value.toInt() == Qt::Checked;
    const int row = index.row();
    // Setting the same state again succeeds without touching the count, which would otherwise
    // drift from the ticks.
    if (mTicked.at(row) == ticked)
        return true;
    mTicked[row] = ticked;
    mTickedCount += ticked ? 1 : -1;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Compares the count with its extreme for the new state. Of three ticked rows, clearing one
    // leaves 2, not 0, so the rows differ; clearing the other two reaches 0 and they are equal.
    emit rowTickChanged(ticked, mTickedCount == (ticked ? mEntries.size() : 0));
    return true;
}

Qt::ItemFlags PlaylistEntryModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled;
}

QVariant PlaylistEntryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QVariant();
    return section == 1 ? tr("Title") : QString();
}

void PlaylistEntryModel::setEntries(const QVariantList &entries)
{
    beginResetModel();
    mEntries = entries;
    mTicked.fill(true, entries.size());
    mTickedCount = entries.size();
    endResetModel();
    if (!entries.isEmpty())
        emit rowTickChanged(true, true);
}

void PlaylistEntryModel::setAllTicked(bool ticked)
{
    // Without rows there is no valid index range to report below.
    if (mEntries.isEmpty())
        return;
    mTicked.fill(ticked);
    mTickedCount = ticked ? mEntries.size() : 0;
    // One signal covers the whole column, however many rows there are.
    emit dataChanged(index(0, 0), index(mEntries.size() - 1, 0), {Qt::CheckStateRole});
    emit rowTickChanged(ticked, true);
}

QVariantList PlaylistEntryModel::tickedEntries() const
{
    QVariantList result;
    result.reserve(mTickedCount);
    for (int row = 0; row < mEntries.size(); ++row) {
        if (mTicked.at(row))
            result += mEntries.at(row);
    }
    return result;
}
