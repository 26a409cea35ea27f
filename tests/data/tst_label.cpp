// Labels, their list model and the filtered view QML shows. The list model
// answers unknown roles with an empty label wrapper, which the item model
// tester rejects, so its rows and signals are checked directly.
#include <QSignalSpy>
#include <QTest>

#include "call.pb.h"
#include "cmd/router/labellist.h"
#include "data/label.h"

using data::Label;
using data::LabelListModel;
using data::LabelPtr;

namespace {

// Builds the legacy wire list from tuples of id, display name, type and visibility. The type text
// goes in unchanged, so a test can pass odd casing or an unknown kind. The value is derived from
// the display name: "B" gives "b-value".
vx::cmd::router::LabelList legacyList(const QList<std::tuple<int, QString, QString, bool>> &labels)
{
    vx::cmd::router::LabelList list;
    for (const auto &[id, displayName, type, visible] : labels) {
        vx::cmd::router::Label label;
        label.setId(id);
        label.setDisplayName(displayName);
        label.setType(type);
        label.setVisible(visible);
        label.setValue(displayName.toLower() + QStringLiteral("-value"));
        list.list().append(label);
    }
    return list;
}

// Reads names through the abstract model interface, so the same helper serves the label list and
// its filtered proxy. The result is in row order, which lets one comparison check content, count
// and order together.
QStringList displayNames(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data(LabelListModel::DisplayNameRole).toString());
    return names;
}

} // namespace

// Qt Test runs the private slots as separate tests. Each builds its own labels and models, so none
// depends on another having run.
class TstLabel : public QObject
{
    Q_OBJECT

private slots:
    void constructorsFillTheFields()
    {
        vx::proto::call::Label proto;
        proto.set_name("labels/label-7");
        proto.set_display_name("Topic");
        proto.set_value("sales");
        proto.set_visible(true);
        const auto fromProto = Label::create(proto);
        // The numeric id is parsed from the end of the resource name, "labels/label-7" giving 7.
        // An empty name, or digits that do not fit in 32 bits such as 99999999999, gives 0 further
        // down.
        QCOMPARE(fromProto->id(), 7);
        QCOMPARE(fromProto->name(), QStringLiteral("labels/label-7"));
        QCOMPARE(fromProto->type(), 2); // the zero value counts as a skill
        QCOMPARE(fromProto->placeholder(), QStringLiteral("${KXC_SKILL-7}"));
        QVERIFY(fromProto->visible());
        proto.set_type(vx::proto::call::Label::GENERIC);
        proto.set_name("");
        const auto generic = Label::create(proto);
        QCOMPARE(generic->type(), 1);
        QCOMPARE(generic->id(), 0);
        proto.set_name("labels/label-99999999999");
        QCOMPARE(Label::create(proto)->id(), 0);

        // Legacy types are text and are matched without regard to case, so "GeNeRiC" becomes type
        // 1. The name is built from the id; with -3 the prefix's hyphen and the minus sign stand
        // side by side, as in "labels/label--3".
        const auto legacy = legacyList({{-3, "A", "GeNeRiC", false}, {4, "B", "skill", true}});
        const auto first = Label::create(legacy.list().at(0));
        QCOMPARE(first->type(), 1);
        QCOMPARE(first->name(), QStringLiteral("labels/label--3"));
        QCOMPARE(first->placeholder(), QStringLiteral("${KXC_LABEL--3}"));
        QVERIFY(!first->visible());
        QCOMPARE(Label::create(legacy.list().at(1))->type(), 2);

        const auto stored = Label::create("labels/label-12", "C", "c", 1, true);
        QCOMPARE(stored->id(), 12);
        QCOMPARE(stored->source(), Label::CallFlow);

        // A user's own label has neither resource name nor id and keeps type 0. Its placeholder
        // still takes the SKILL form, with 0 as the id; the LABEL form was seen above for type 1.
        const auto user = Label::create("D", "d", Label::User);
        QCOMPARE(user->id(), 0);
        QVERIFY(user->name().isEmpty());
        QCOMPARE(user->type(), 0);
        QVERIFY(user->visible());
        QCOMPARE(user->source(), Label::User);
        QCOMPARE(user->placeholder(), QStringLiteral("${KXC_SKILL-0}"));
    }

    // The two setters differ on purpose in these checks: setting the value "d" again still
    // signals, giving two signals for two calls, while setting the source to User again is silent
    // and only the change to Ai counts.
    void setValueAlwaysAnnouncesSetSourceOnlyChanges()
    {
        const auto label = Label::create("D", "d", Label::User);
        QSignalSpy value(label.data(), &Label::valueChanged);
        QSignalSpy source(label.data(), &Label::sourceChanged);
        label->setValue("d");
        label->setValue("e");
        label->setSource(Label::User);
        label->setSource(Label::Ai);
        QCOMPARE(value.count(), 2);
        QCOMPARE(source.count(), 1);
    }

    // The display name is the key and is compared with case, so "Topic" and "topic" are two rows.
    // The id and resource name play no part in finding the row to replace.
    void addReplacesByDisplayNameWithoutCountChange()
    {
        LabelListModel model;
        QSignalSpy count(&model, &LabelListModel::countChanged);
        model.addLabel(Label::create("labels/label-1", "Topic", "a", 1, true));
        model.addLabel(Label::create("labels/label-2", "topic", "b", 1, true));
        QCOMPARE(count.count(), 2);
        const auto replacement = Label::create("labels/label-3", "Topic", "c", 1, true);
        model.addLabel(replacement);
        // A null label is ignored: no row is added and no signal sent.
        model.addLabel(LabelPtr());
        QCOMPARE(count.count(), 2);
        // The replacement takes over the old row's position, and the model holds the very object
        // passed in, as the pointer comparison shows.
        QCOMPARE(model.labels().first(), replacement);
        QCOMPARE(displayNames(model), QStringList({"Topic", "topic"}));

        model.addLabel(Label::create("labels/label-4", "topic", "d", 1, true));
        // An empty name removes nothing and stays silent, unlike an unknown name such as "none"
        // below, which leaves the rows alone but still sends countChanged.
        model.removeLabel(QString());
        QCOMPARE(count.count(), 2);
        model.removeLabel("topic");
        QCOMPARE(count.count(), 3);
        QCOMPARE(displayNames(model), QStringList({"Topic"}));
        model.removeLabel("none");
        QCOMPARE(count.count(), 4);
        model.clear();
        model.clear();
        // The two calls to clear add one signal between them, from 4 to 5, because clearing an
        // empty list announces nothing.
        QCOMPARE(count.count(), 5);
        QCOMPARE(model.rowCount(), 0);
    }

    void legacyLabelsSortByCodeUnitsAndRoundTrip()
    {
        LabelListModel model;
        QSignalSpy refreshed(&model, &LabelListModel::refreshed);
        QSignalSpy count(&model, &LabelListModel::countChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.addLegacyLabels(legacyList({{1, "b", "generic", true}, {2, "B", "skill", true}, {3, "a", "x", false}}));
        // The whole batch arrives as one insertion. Argument 2 of rowsInserted is the last row, so
        // 2 means rows 0 to 2 came in together.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        // Sorting compares code units and not letters: "B" is 0x42, "a" 0x61 and "b" 0x62, so the
        // upper-case name comes first.
        QCOMPARE(displayNames(model), QStringList({"B", "a", "b"}));
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(count.count(), 1);

        LabelListModel empty;
        QSignalSpy emptyRefreshed(&empty, &LabelListModel::refreshed);
        empty.addLegacyLabels(vx::cmd::router::LabelList());
        // An empty batch must still send refreshed, so a listener waiting for the answer hears of
        // it.
        QCOMPARE(emptyRefreshed.count(), 1);

        vx::cmd::router::LabelList out;
        model.fillLegacyLabelList(out);
        QCOMPARE(out.list().size(), 3);
        QCOMPARE(out.list().at(0).displayName(), QStringLiteral("B"));
        QCOMPARE(out.list().at(0).type(), QStringLiteral("skill"));
        QCOMPARE(out.list().at(2).type(), QStringLiteral("generic"));
        QCOMPARE(out.list().at(1).visible(), false);
        QCOMPARE(out.list().at(2).id(), 1);

        // The owner is declared before the models it parents, so it is destroyed after them. The
        // other way round it would try to delete children that live on the stack.
        QObject owner;
        LabelListModel original(&owner);
        original.addLabel(Label::create("labels/label-2", "Z", "z", 2, false));
        original.addLabel(Label::create("A", "a", Label::User));
        LabelListModel copy(original);
        QCOMPARE(copy.parent(), &owner);
        // The original keeps insertion order, Z then A, while the copy comes out sorted. Copying
        // makes new label objects, keeps the parent and visibility, and does not carry over the
        // source: the User label reads as CallFlow.
        QCOMPARE(displayNames(copy), QStringList({"A", "Z"}));
        QCOMPARE(copy.labels().at(0)->source(), Label::CallFlow);
        QVERIFY(copy.labels().at(1) != original.labels().at(0));
        QCOMPARE(copy.labels().at(1)->visible(), false);
    }

    void textsOfVisibleLabelsAndOfAll()
    {
        LabelListModel model;
        model.addLabel(Label::create("labels/label-1", "Topic", "sales", 1, true));
        model.addLabel(Label::create("labels/label-2", "VIP", QString(), 1, true));
        model.addLabel(Label::create("labels/label-3", "Hidden", "h", 1, false));
        // The visible texts leave out hidden labels and drop the colon when the value is empty.
        // The full list below keeps both, so the same label reads "VIP" here and "VIP: " there.
        QCOMPARE(model.visibleLabelTexts(), QStringList({"Topic: sales", "VIP"}));
        QCOMPARE(model.toStringList(), QStringList({"Topic: sales", "VIP: ", "Hidden: h"}));
    }

    // Rows out of range and other roles give an empty wrapper, which the
    // item model tester would reject, so these are checked directly.
    void dataGivesEmptyWrappersOutsideItsRoles()
    {
        LabelListModel model;
        const auto label = Label::create("labels/label-1", "Topic", "sales", 1, true);
        model.addLabel(label);
        QCOMPARE(model.index(0, 0).data(LabelListModel::LabelRole).value<data::LabelQmlProxy>().item(), label.data());
        QCOMPARE(model.index(0, 0).data(LabelListModel::LabelPtrRole).value<LabelPtr>(), label);
        QCOMPARE(model.index(0, 0).data(LabelListModel::ValueRole).toString(), QStringLiteral("sales"));
        const QVariant other = model.index(0, 0).data(Qt::DisplayRole);
        QVERIFY(other.canConvert<data::LabelQmlProxy>());
        QVERIFY(!other.value<data::LabelQmlProxy>().item());
        // Row 1 does not exist, so the sibling is an invalid index. The model's data is called
        // directly because an invalid index asked for its own data returns without reaching the
        // model.
        QVERIFY(!model.data(model.index(0, 0).siblingAtRow(1), LabelListModel::LabelRole)
                         .value<data::LabelQmlProxy>()
                         .item());
        // Qt::UserRole is 256, so 257 is the first number after it. QML delegates bind to the role
        // name, which makes both number and text part of the interface.
        QCOMPARE(model.roleNames().value(257), QByteArray("label"));
        QCOMPARE(model.roleNames().size(), 4);
    }

    void proxyFiltersVisibleUnassignedByText()
    {
        LabelListModel model;
        model.addLabel(Label::create("labels/label-1", "Sales Lead", "a", 1, true));
        model.addLabel(Label::create("labels/label-2", "Support", "b", 1, true));
        model.addLabel(Label::create("labels/label-3", "Salesforce", "c", 1, false));
        auto *proxy = model.visibleLabels();
        // The third label is hidden by its visibility alone, as no filter text is set yet.
        QCOMPARE(displayNames(*proxy), QStringList({"Sales Lead", "Support"}));

        QSignalSpy changed(proxy, &data::LabelListProxyModel::filterChanged);
        proxy->setFilter("SALES");
        proxy->setFilter("SALES");
        // Repeating the same filter text is silent. The match ignores case and looks at the
        // display name; "Salesforce" would match too but stays out because it is not visible.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(displayNames(*proxy), QStringList({"Sales Lead"}));

        proxy->setFilter(QString());
        proxy->setAssigned({"labels/label-2"});
        proxy->setAssigned({"labels/label-2"});
        // Clearing the text makes the second signal, and the two setAssigned calls make the third
        // and fourth: an equal assigned list is announced again, unlike equal filter text.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(displayNames(*proxy), QStringList({"Sales Lead"}));
        proxy->setAssigned({"Support"}); // names, not display names
        QCOMPARE(displayNames(*proxy), QStringList({"Sales Lead", "Support"}));
    }
};

QTEST_GUILESS_MAIN(TstLabel)
#include "tst_label.moc"
