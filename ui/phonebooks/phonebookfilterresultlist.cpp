/*
 * Holds search hits in a flat list model and orders them through a separate sorting proxy. Every
 * change to the rows is wrapped in the begin and end calls of QAbstractListModel, which is how
 * attached views and the proxy stay in step. The proxy reads entries back through the model's
 * roles, so a change to what a role returns also changes the sorting. The search state is
 * independent of the rows: clearing or appending does not touch it.
 */
#include "ui/phonebooks/phonebookfilterresultlist.h"

PhonebookFilterResultList::PhonebookFilterResultList(QObject *parent) : QAbstractListModel(parent) {}

PhonebookFilterResultList::~PhonebookFilterResultList() = default;

int PhonebookFilterResultList::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a view asks for children of a row; a flat list has none.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PhonebookFilterResultList::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_entries.size())
        return QVariant::fromValue(data::PhonebookEntryQmlProxy());
    const data::PhonebookEntryPtr &entry = m_entries.at(row);
    switch (role) {
    case PhonebookEntryRole:
        return QVariant::fromValue(data::PhonebookEntryQmlProxy(entry));
    case FirstLetterRole: {
        const QString name = entry ? entry->fullName() : QString();
        // A missing entry or an empty name gives a blank, so the letter is one character in either
        // case; "meier" gives "M".
        return name.isEmpty() ? QStringLiteral(" ") : name.left(1).toUpper();
    }
    case FullNameRole:
        return entry ? entry->fullName() : QString();
    default:
        return QVariant::fromValue(data::PhonebookEntryQmlProxy());
    }
}

QHash<int, QByteArray> PhonebookFilterResultList::roleNames() const
{
    return {{PhonebookEntryRole, "phonebookEntry"}, {FirstLetterRole, "firstLetter"}, {FullNameRole, "fullName"}};
}

void PhonebookFilterResultList::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void PhonebookFilterResultList::clear()
{
    // With no rows the range below would run from 0 to -1, which beginRemoveRows does not accept.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_entries.size()) - 1);
    m_entries.clear();
    endRemoveRows();
}

void PhonebookFilterResultList::append(const QList<data::PhonebookEntryPtr> &entries)
{
    // Rows are announced one at a time: two entries appended to a list of five are reported as row
    // 5, then row 6. An empty list emits nothing.
    for (const data::PhonebookEntryPtr &entry : entries) {
        const int row = int(m_entries.size());
        beginInsertRows(QModelIndex(), row, row);
        m_entries.append(entry);
        endInsertRows();
    }
}

void PhonebookFilterResultList::removeByName(const QString &name)
{
    // Compares name(), not the full name that is shown. The walk starts at the end and stops at
    // the first match, so earlier duplicates stay.
    for (int row = int(m_entries.size()) - 1; row >= 0; --row) {
        const data::PhonebookEntryPtr &entry = m_entries.at(row);
        if (entry && entry->name() == name) {
            beginRemoveRows(QModelIndex(), row, row);
            m_entries.removeAt(row);
            endRemoveRows();
            return;
        }
    }
}

PhonebookFilterResultListProxy::PhonebookFilterResultListProxy(QObject *parent) : QSortFilterProxyModel(parent) {}

PhonebookFilterResultListProxy::~PhonebookFilterResultListProxy() = default;

bool PhonebookFilterResultListProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Both indexes belong to the source model, so they must be read through it and not through the
    // proxy's own data().
    const QAbstractItemModel *model = sourceModel();
    const QVariant leftValue = model->data(left, PhonebookFilterResultList::PhonebookEntryRole);
    const QVariant rightValue = model->data(right, PhonebookFilterResultList::PhonebookEntryRole);
    if (!leftValue.isValid() || !rightValue.isValid())
        return false;
    const data::PhonebookEntry *a = leftValue.value<data::PhonebookEntryQmlProxy>().item();
    const data::PhonebookEntry *b = rightValue.value<data::PhonebookEntryQmlProxy>().item();
    if (!a || !b)
        return false;
    const bool aMobile = !a->mobileNumber().isEmpty();
    const bool bMobile = !b->mobileNumber().isEmpty();
    // The mobile number decides before the name: "Zoe" with one comes before "Adam" without. Names
    // are compared when both or neither have one.
    if (aMobile != bMobile)
        return aMobile;
    return model->data(left, PhonebookFilterResultList::FullNameRole)
                   .toString()
                   .compare(model->data(right, PhonebookFilterResultList::FullNameRole).toString(), Qt::CaseInsensitive)
           < 0;
}
