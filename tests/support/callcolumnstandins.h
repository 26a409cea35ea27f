#pragma once

#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Stand-ins for what the call column asks of controllers that the view
// tests running it against the test server leave out.

// The dial pad's contact proposals: always empty here.
class ProposalsStandIn : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter MEMBER m_filter NOTIFY filterChanged)
public:
    Q_INVOKABLE void setGroupsEnabled(bool) {}
    Q_INVOKABLE void setDoorbellsEnabled(bool) {}
    Q_INVOKABLE void setExtensionSwitchesEnabled(bool) {}

signals:
    void filterChanged();

private:
    QString m_filter;
};

// What the call column asks of the journal, roster, chat and route
// controllers, which other tests cover: nothing to show, nothing done.
class ControllerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showDetails READ showDetails CONSTANT)
    Q_PROPERTY(QObject *rosterProxyModelDialpad READ proposals CONSTANT)
    Q_PROPERTY(QVariantMap selectedRule READ selectedRule CONSTANT)
public:
    bool showDetails() const { return false; }
    QObject *proposals() { return &m_proposals; }
    QVariantMap selectedRule() const { return {{QStringLiteral("item"), QVariant::fromValue<QObject *>(nullptr)}}; }
    Q_INVOKABLE void tryToSetRoute(const QString &) {}
    Q_INVOKABLE void dropDownOpened() {}
    Q_INVOKABLE QString lastOutgoingNumber() const { return QString(); }
    Q_INVOKABLE QVariant last3Calls(const QString &) const { return QVariant(); }
    Q_INVOKABLE void fetchPhonebookEntry(const QVariant &) {}
    Q_INVOKABLE bool hasTemporaryNoteForCall(const QString &, const QString &) const { return false; }
    Q_INVOKABLE void openConversation(const QString &) {}

private:
    ProposalsStandIn m_proposals;
};
