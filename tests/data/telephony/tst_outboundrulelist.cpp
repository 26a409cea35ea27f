// The outbound rule list with its three views: roles, lookup by name, the
// text filter, the list without teams and the three recent routes.
#include <QSignalSpy>
#include <QtTest>

#include "data/telephony/outboundrulelist.h"

using data::OutboundRule;
using data::OutboundRuleList;
using data::OutboundRulePtr;

namespace {

OutboundRulePtr rule(const QString &name, const QString &fullName, const QString &prefix)
{
    auto contact = data::Contact::create(name);
    contact->setFullName(fullName);
    return OutboundRule::create(contact, prefix);
}

// The own identity, two teams and two trunks, in the server's order.
QList<OutboundRulePtr> sampleRules()
{
    return {rule(QStringLiteral("users/user-1"), QStringLiteral("Alice Example"), QStringLiteral("default")),
            rule(QStringLiteral("queues/queue-3"), QStringLiteral("Sales"), QStringLiteral("81")),
            rule(QStringLiteral("trunks/trunk-1"), QStringLiteral("Main trunk"), QStringLiteral("0")),
            rule(QStringLiteral("queues/queue-4"), QStringLiteral("Backoffice"), QStringLiteral("82")),
            rule(QStringLiteral("trunks/trunk-2"), QStringLiteral("Backup trunk"), QStringLiteral("Default"))};
}

QStringList namesOf(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(OutboundRuleList::RuleNameRole).toString();
    return names;
}

bool isEmptyWrapper(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<data::OutboundRuleQmlProxy>()
           && !value.value<data::OutboundRuleQmlProxy>().item();
}

} // namespace

class TstOutboundRuleList : public QObject
{
    Q_OBJECT

private slots:
    void rolesOfARow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("ruleName");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("prefix");
        // The word "default" marks the own identity and shows no prefix;
        // any other spelling is a real prefix.
        QTest::newRow("own identity") << 0 << "users/user-1"
                                      << "Alice Example"
                                      << "";
        QTest::newRow("team") << 1 << "queues/queue-3"
                              << "Sales"
                              << "81";
        QTest::newRow("Default is a prefix") << 4 << "trunks/trunk-2"
                                             << "Backup trunk"
                                             << "Default";
    }
    void rolesOfARow()
    {
        QFETCH(int, row);
        OutboundRuleList list;
        const QList<OutboundRulePtr> rules = sampleRules();
        list.setRules(rules);
        const QHash<int, QByteArray> names = list.roleNames();
        const auto role = [&](const char *name) { return list.index(row).data(names.key(name)); };
        QTEST(role("ruleName").toString(), "ruleName");
        QTEST(role("displayName").toString(), "displayName");
        QTEST(role("prefix").toString(), "prefix");
        QCOMPARE(role("rule").value<data::OutboundRuleQmlProxy>().itemPtr(), rules.at(row));
        QCOMPARE(role("contact").value<data::ContactQmlProxy>().itemPtr(), rules.at(row)->contact());
        QCOMPARE(rules.at(0)->prefix(), QStringLiteral("default"));
    }

    void rowsAndRolesOutsideTheTableGiveAnEmptyRule()
    {
        OutboundRuleList list;
        list.setRules(sampleRules() << OutboundRulePtr());
        QVERIFY(isEmptyWrapper(list.data(list.index(0).siblingAtRow(-1), OutboundRuleList::RuleNameRole)));
        QVERIFY(isEmptyWrapper(list.index(5).data(OutboundRuleList::RuleNameRole)));
        QVERIFY(isEmptyWrapper(list.index(0).data(Qt::DisplayRole)));
        QVERIFY(isEmptyWrapper(list.index(0).data(OutboundRuleList::ContactRole + 1)));
    }

    void replacingTheRulesResetsOnceAndAnnounces()
    {
        OutboundRuleList list;
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        QSignalSpy updated(&list, &OutboundRuleList::listUpdated);
        list.setRules(sampleRules());
        QCOMPARE(reset.size(), 1);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(list.rowCount(), 5);
    }

    void ruleByNameFindsTheFirstWithThatExactName()
    {
        OutboundRuleList list;
        QVERIFY(!list.ruleByName(QString()));
        const OutboundRulePtr orphan = OutboundRule::create(data::ContactPtr(), QStringLiteral("7"));
        const OutboundRulePtr second =
                rule(QStringLiteral("queues/queue-3"), QStringLiteral("Again"), QStringLiteral("9"));
        QList<OutboundRulePtr> rules = sampleRules();
        rules.prepend(orphan);
        rules << second;
        list.setRules(rules);
        QCOMPARE(list.ruleByName(QStringLiteral("queues/queue-3")), rules.at(2));
        QVERIFY(!list.ruleByName(QStringLiteral("Queues/queue-3")));
        QVERIFY(!list.ruleByName(QString()));
    }

    void ruleTextAndContact()
    {
        const OutboundRulePtr team = sampleRules().at(1);
        QCOMPARE(team->displayText(), QStringLiteral("Sales: 81"));
        QSignalSpy changed(team.data(), &OutboundRule::contactChanged);
        team->setContact(team->contact());
        QCOMPARE(changed.size(), 0);
        team->setContact(data::Contact::create(QStringLiteral("queues/queue-9")));
        QCOMPARE(changed.size(), 1);
    }

    void pickerFiltersOnTheDisplayText_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("none, sorted by name")
                << ""
                << QStringList{"users/user-1", "queues/queue-4", "trunks/trunk-2", "trunks/trunk-1", "queues/queue-3"};
        QTest::newRow("middle of a name, other case") << "ALE" << QStringList{"queues/queue-3"};
        QTest::newRow("a digit of a prefix") << "8" << QStringList{"queues/queue-4", "queues/queue-3"};
        QTest::newRow("the separator") << ": "
                                       << QStringList{"users/user-1", "queues/queue-4", "trunks/trunk-2",
                                                      "trunks/trunk-1", "queues/queue-3"};
        QTest::newRow("the own prefix word") << "default" << QStringList{"users/user-1", "trunks/trunk-2"};
        QTest::newRow("nothing") << "zz" << QStringList{};
    }
    void pickerFiltersOnTheDisplayText()
    {
        OutboundRuleList list;
        data::OutboundRuleListProxyModel proxy;
        proxy.setSourceModel(&list);
        list.setRules(sampleRules());
        proxy.refresh();
        QFETCH(QString, filter);
        proxy.setFilter(filter);
        QTEST(namesOf(proxy), "names");
    }

    void settingTheSameFilterAnnouncesOnce()
    {
        data::OutboundRuleListProxyModel proxy;
        QSignalSpy changed(&proxy, &data::OutboundRuleListProxyModel::filterChanged);
        proxy.setFilter(QStringLiteral("sa"));
        proxy.setFilter(QStringLiteral("sa"));
        QCOMPARE(changed.size(), 1);
    }

    void redirectionTargetsLeaveOutTheTeams()
    {
        OutboundRuleList list;
        data::OnlyTrunksProxyModel proxy;
        proxy.setSourceModel(&list);
        list.setRules(sampleRules() << rule(QStringLiteral("queues/7"), QStringLiteral("Not a team"), QString())
                                    << rule(QStringLiteral("queues/queue-"), QStringLiteral("Odd"), QString()));
        proxy.refresh();
        // The text filter does not apply here.
        proxy.setFilter(QStringLiteral("zz"));
        QCOMPARE(namesOf(proxy), (QStringList{"users/user-1", "trunks/trunk-2", "trunks/trunk-1", "queues/7"}));
    }

    void threeRecentRoutes_data()
    {
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("recent first, then list order") << QStringList{"D", "B"} << QStringList{"D", "B", "A"};
        QTest::newRow("no history") << QStringList{} << QStringList{"A", "B", "C"};
        QTest::newRow("unknown names") << QStringList{"X"} << QStringList{"A", "B", "C"};
        QTest::newRow("history of three") << QStringList{"E", "C", "A"} << QStringList{"E", "C", "A"};
    }
    void threeRecentRoutes()
    {
        OutboundRuleList list;
        data::LimitedRowsProxyModel proxy;
        proxy.setSourceModel(&list);
        QList<OutboundRulePtr> rules;
        // Display names sort the other way round: only the history orders.
        for (const char *name : {"A", "B", "C", "D", "E"})
            rules << rule(QString::fromLatin1(name), QStringLiteral("Z%1").arg(5 - rules.size()), QString());
        list.setRules(rules);
        proxy.refresh();
        QFETCH(QStringList, recent);
        proxy.setRecentRoutes(recent);
        QTEST(namesOf(proxy), "names");
        QCOMPARE(proxy.rowCount(), 3);
        QVERIFY(!proxy.index(3, 0).isValid());
        QCOMPARE(proxy.getModelIndexFromProxy(3), -1);
        const QStringList names = namesOf(proxy);
        QCOMPARE(proxy.getModelIndexFromProxy(0), int(list.rules().indexOf(list.ruleByName(names.first()))));
        // The fourth-ranked rule is not shown.
        int shown = 0;
        for (int row = 0; row < list.rowCount(); ++row)
            shown += proxy.getModelIndexFromSource(row) >= 0 ? 1 : 0;
        QCOMPARE(shown, 3);
        QCOMPARE(proxy.getModelIndexFromSource(5), -1);
    }
};

QTEST_GUILESS_MAIN(TstOutboundRuleList)
#include "tst_outboundrulelist.moc"
