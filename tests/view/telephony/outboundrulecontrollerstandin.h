#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "data/telephony/outboundrule.h"

// Stands in for the outbound rule controller: notes the routes the views
// choose and how often a route list was opened.
class FakeOutboundRuleController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList chosen MEMBER chosen NOTIFY changed)
    Q_PROPERTY(int opened MEMBER opened NOTIFY changed)
    Q_PROPERTY(data::OutboundRuleQmlProxy selectedRule MEMBER selectedRule NOTIFY changed)
public:
    QStringList chosen;
    int opened = 0;
    data::OutboundRuleQmlProxy selectedRule;

    Q_INVOKABLE void tryToSetRoute(const QString &route)
    {
        chosen << route;
        emit changed();
    }
    Q_INVOKABLE void dropDownOpened()
    {
        ++opened;
        emit changed();
    }
    Q_INVOKABLE void reset()
    {
        chosen.clear();
        opened = 0;
        selectedRule = {};
        emit changed();
    }

signals:
    void changed();
};
