#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "data/contact.h"
#include "util/qmlshared.h"

namespace data {

class OutboundRule;
using OutboundRulePtr = QSharedPointer<OutboundRule>;

// One identity under which outgoing calls leave the telephony system: the
// user themself (prefix "default", the account as contact), a team (its
// roster item) or a trunk (a contact made for the route). Only the contact
// ever changes.
class OutboundRule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString prefix READ prefix CONSTANT)
    Q_PROPERTY(data::ContactQmlProxy contact READ contactProxy NOTIFY contactChanged)
public:
    static OutboundRulePtr create(const ContactPtr &contact, const QString &prefix);
    ~OutboundRule() override;

    QString prefix() const { return m_prefix; }
    ContactPtr contact() const { return m_contact; }
    ContactQmlProxy contactProxy() const { return ContactQmlProxy(m_contact); }
    void setContact(const ContactPtr &contact);

    // "<full name>: <prefix>", the text the route filter searches.
    Q_INVOKABLE QString displayText() const;

signals:
    void contactChanged();

private:
    OutboundRule(const ContactPtr &contact, const QString &prefix);

    const QString m_prefix;
    ContactPtr m_contact;
};

// QML value wrapper of a shared outbound rule.
class OutboundRuleQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::OutboundRule *item READ item CONSTANT)
public:
    OutboundRuleQmlProxy() = default;
    explicit OutboundRuleQmlProxy(const OutboundRulePtr &rule) : m_item(rule) {}
    OutboundRule *item() const { return m_item.data(); }
    OutboundRulePtr itemPtr() const { return m_item; }
    bool operator==(const OutboundRuleQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<OutboundRule> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::OutboundRulePtr)
Q_DECLARE_METATYPE(data::OutboundRuleQmlProxy)
