#pragma once

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "../service/connection/clientfixture.h"
#include "ui/actions/actionscontroller.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"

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

// Hands the call column's engine what it reads: the signed-in client's
// controllers, the stand-in for the controllers left out, the account and
// the test's own helper.
inline void publishCallColumn(QQmlEngine *engine, vxtest::ClientFixture &client, ControllerStandIn *standIn,
                              QObject *testHelper)
{
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->addImageProvider(QStringLiteral("avatar"), new ui::avatar::AvatarImageProvider());
    QQmlContext *root = engine->rootContext();
    root->setContextProperty(QStringLiteral("VesmorTheme"), client.get<ui::VesmorTheme>().data());
    root->setContextProperty(QStringLiteral("MainFormController"), client.get<ui::MainFormController>().data());
    root->setContextProperty(QStringLiteral("ToastController"), client.get<ui::ToastController>().data());
    root->setContextProperty(QStringLiteral("UILoader"), client.get<ui::UILoader>().data());
    root->setContextProperty(QStringLiteral("ClientController"), client.get<ui::ClientController>().data());
    root->setContextProperty(QStringLiteral("TextConverter"), client.get<ui::TextConverter>().data());
    root->setContextProperty(QStringLiteral("PhonecallListController"),
                             client.get<ui::PhonecallListController>().data());
    root->setContextProperty(QStringLiteral("ActionsController"), client.get<ui::ActionsController>().data());
    for (const char *name : {"JournalController", "RosterController", "ChatController", "OutboundRuleController"})
        root->setContextProperty(QString::fromLatin1(name), standIn);
    root->setContextProperty(QStringLiteral("account"), client.account());
    root->setContextProperty(QStringLiteral("TestHelper"), testHelper);
}
