/*
 * Narrows a message model to shared files of one kind and puts the latest on top. Each setter
 * stores a criterion and invalidates the filter, whereupon Qt asks filterAcceptsRow() about the
 * source rows again. A SQLMessageListModel answers from single columns; for another source the
 * filter builds a message through messageAt() and drops it after the decision.
 */
#include "mediaproxymodel.h"

#include <memory>

#include "data/chat/chatmessage.h"
#include "data/chat/sqlmessagelistmodel.h"
#include "util/numbers.h"

namespace data::ui {

MediaProxyModel::MediaProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

MediaProxyModel::~MediaProxyModel() = default;

void MediaProxyModel::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateFilter();
    // A proxy keeps its source's order until a sort column is set, which this does. Ascending
    // order puts first the row that lessThan() calls the lesser.
    sort(0, Qt::AscendingOrder);
    emit filterChanged();
}

void MediaProxyModel::setFilterMode(MediaType mode)
{
    if (mode == m_filterMode)
        return;
    m_filterMode = mode;
    invalidateFilter();
    emit mediaTypeChanged();
}

ChatMessage *MediaProxyModel::messageAt(const QModelIndex &sourceIndex) const
{
    if (!sourceModel())
        return nullptr;
    const QVariant value = sourceModel()->data(sourceIndex, SQLMessageListModel::ChatMessageRole);
    if (!value.isValid())
        return nullptr;
    // The variant may hold the exact pointer type or a plain QObject pointer. For the latter the
    // cast gives null if the object is of another class.
    if (auto *message = value.value<ChatMessage *>())
        return message;
    return qobject_cast<ChatMessage *>(value.value<QObject *>());
}

bool MediaProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    QString fileName;
    bool hasPreview = false;
    if (const auto *messages = qobject_cast<const SQLMessageListModel *>(sourceModel())) {
        // The row's columns decide as a built message would, at a fraction
        // of the cost: re-filtering reads every row of the conversation.
        if (!messages->sharedFileAt(sourceRow, &fileName, &hasPreview))
            return false;
    } else {
        // Built for this decision only.
        const std::unique_ptr<ChatMessage> message(messageAt(sourceModel()->index(sourceRow, 0, sourceParent)));
        if (!message || message->type() != ChatMessage::FileAsset || message->isDeleted())
            return false;
        fileName = message->fileName();
        hasPreview = !message->previewBase64().isEmpty();
    }
    bool accepted = false;
    switch (m_filterMode) {
    case Image:
        accepted = hasPreview;
        break;
    case File:
        accepted = !hasPreview;
        break;
    }
    // An empty text leaves the decision to the kind alone. The text "port" lets "Report.pdf" pass.
    if (accepted && !m_filter.isEmpty())
        accepted = fileName.contains(m_filter, Qt::CaseInsensitive);
    return accepted;
}

bool MediaProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant leftTime = left.data(SQLMessageListModel::TimestampRole);
    const QVariant rightTime = right.data(SQLMessageListModel::TimestampRole);
    if (!leftTime.isValid() || !rightTime.isValid() || leftTime.isNull() || rightTime.isNull())
        return false;
    // "Greater" stands for "less" here: of the times 2000 and 1000, the row with 2000 counts as
    // the lesser and comes first.
    return util::integerOf<qint64>(leftTime, 0, util::Fraction::Truncate)
           > util::integerOf<qint64>(rightTime, 0, util::Fraction::Truncate);
}

} // namespace data::ui
