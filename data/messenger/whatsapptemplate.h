/*
 * Pairs shared QObject data for message templates with small copyable gadgets that hand it to QML.
 * A template exposes its placeholders through a list model, whose rows are shared pointers to the
 * placeholder objects themselves. Templates and placeholders have private constructors, so outside
 * code gets them from the static create() functions, already held by a QSharedPointer. What may
 * change while QML is looking is announced by signals; the rest is declared constant.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "util/qmlshared.h"

namespace data {

// One value of a messenger template: the key written in the template's text
// between double braces and the value sent for it (the server's example
// until the user types another).
class WhatsappTemplatePlaceholder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString example READ example WRITE setExample NOTIFY exampleChanged)
public:
    static QSharedPointer<WhatsappTemplatePlaceholder> create(const QString &key, const QString &example);
    ~WhatsappTemplatePlaceholder() override;

    QString key() const { return m_key; }
    QString example() const { return m_example; }
    // The example is the only part with a setter; the key is CONSTANT, so QML does not watch it
    // for changes.
    void setExample(const QString &value);

signals:
    // Carries no value: a receiver calls example() again, and QML bindings on `example` refresh
    // only when this is emitted.
    void exampleChanged();

private:
    WhatsappTemplatePlaceholder(const QString &key, const QString &example);

    QString m_key;
    QString m_example;
};

using WhatsappTemplatePlaceholderPtr = QSharedPointer<WhatsappTemplatePlaceholder>;

class WhatsappTemplatePlaceholderQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::WhatsappTemplatePlaceholder *item READ item CONSTANT)
public:
    // Makes the empty proxy that stands for "no placeholder" in the list model's data().
    WhatsappTemplatePlaceholderQmlProxy() = default;
    explicit WhatsappTemplatePlaceholderQmlProxy(const WhatsappTemplatePlaceholderPtr &item) : m_item(item) {}
    WhatsappTemplatePlaceholder *item() const { return m_item.data(); }
    bool operator==(const WhatsappTemplatePlaceholderQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<WhatsappTemplatePlaceholder> m_item;
};

// The placeholders of one template, as the template dialog edits them.
class WhatsappTemplatePlaceholderListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Numbered from Qt::UserRole (256), so KeyRole is 257 and ExampleRole 258, clear of the roles
    // Qt reserves for itself.
    enum Roles {
        PlaceholderRole = Qt::UserRole,
        KeyRole,
        ExampleRole
    };

    explicit WhatsappTemplatePlaceholderListModel(QObject *parent = nullptr);

    void setPlaceholders(const QList<WhatsappTemplatePlaceholderPtr> &placeholders);
    // The list is a copy but its pointers are not deep copies: setExample() on an entry changes
    // the object the model holds too.
    QList<WhatsappTemplatePlaceholderPtr> placeholders() const { return m_placeholders; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Every row out of range, null row or other role answers with an empty
    // proxy, so a delegate can always read `placeholder.item`.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // QML delegates bind to these names as text, so renaming one breaks them without a compile
    // error.
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<WhatsappTemplatePlaceholderPtr> m_placeholders;
};

// A message template the company may send to restart a conversation. The
// body carries line breaks as "<br>" and placeholders as "{{key}}";
// `filledBody` shows each placeholder's current value in bold.
class WhatsappTemplate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(QString filledBody READ filledBody NOTIFY filledBodyChanged)
    Q_PROPERTY(data::WhatsappTemplatePlaceholderListModel *placeholders READ placeholders CONSTANT)
public:
    // Handled as a plain int by create() and state(), so the compiler does not stop a number
    // outside 0 to 3, and renumbering changes what existing ints mean.
    enum State {
        StateUnknown = 0,
        Pending = 1,
        Approved = 2,
        Rejected = 3
    };
    enum Category {
        CategoryOther = 0,
        Marketing = 1,
        Utility = 2
    };

    // Four strings come first and two ints last: arguments swapped within either group still
    // compile.
    static QSharedPointer<WhatsappTemplate> create(const QString &id, const QString &caption, const QString &body,
                                                   const QString &language,
                                                   const QList<WhatsappTemplatePlaceholderPtr> &placeholders, int state,
                                                   int category);
    ~WhatsappTemplate() override;

    // State, category and language are no Q_PROPERTY, so they are for C++ callers; QML cannot read
    // them as properties.
    int state() const { return m_state; }
    int category() const { return m_category; }
    QString id() const { return m_id; }
    QString caption() const { return m_caption; }
    QString body() const { return m_body; }
    QString filledBody() const { return m_filledBody; }
    // Constant means the pointer stays the same; changes to the rows reach views through the
    // model's own signals.
    WhatsappTemplatePlaceholderListModel *placeholders() const { return m_placeholders; }
    QString language() const { return m_language; }

public slots:
    // Has no argument, so the call itself does not tell which placeholder changed.
    void onPlaceholderChanged();

signals:
    // filledBody() returns a stored string, so a change to m_filledBody must be followed by this
    // signal or QML keeps showing the old text.
    void filledBodyChanged();
    void placeholderChanged();

private:
    WhatsappTemplate(const QString &id, const QString &caption, const QString &body, const QString &language,
                     const QList<WhatsappTemplatePlaceholderPtr> &placeholders, int state, int category);

    int m_state;
    int m_category;
    QString m_id;
    QString m_caption;
    QString m_body;
    QString m_filledBody;
    WhatsappTemplatePlaceholderListModel *m_placeholders;
    QString m_language;
};

using WhatsappTemplatePtr = QSharedPointer<WhatsappTemplate>;

class WhatsappTemplateQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::WhatsappTemplate *item READ item CONSTANT)
public:
    WhatsappTemplateQmlProxy() = default;
    explicit WhatsappTemplateQmlProxy(const WhatsappTemplatePtr &item) : m_item(item) {}
    WhatsappTemplate *item() const { return m_item.data(); }
    bool operator==(const WhatsappTemplateQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<WhatsappTemplate> m_item;
};

} // namespace data

// The macro specializes a Qt template and has to stand at global scope, hence the qualified names
// after the namespace has closed.
Q_DECLARE_METATYPE(data::WhatsappTemplatePtr)
Q_DECLARE_METATYPE(data::WhatsappTemplatePlaceholderPtr)
