/*
 * Keeps a message template together with its placeholders and produces the preview text with the
 * values filled in. The template owns a list model of the placeholders, which QML can read by
 * role. Its constructor fills the text once, and each placeholderChanged() signal fills it again.
 * Setting an example only emits the placeholder's own exampleChanged(); the template's text
 * follows when placeholderChanged() is emitted on the template.
 */
#include "data/messenger/whatsapptemplate.h"

#include "data/contact.h"
#include "util/threadparent.h"

namespace data {

WhatsappTemplatePlaceholder::WhatsappTemplatePlaceholder(const QString &key, const QString &example)
    : m_key(key), m_example(example)
{
    // The shared pointer from create() deletes the object, so the QML engine must not take it
    // over.
    keepCppOwnership(this);
}

WhatsappTemplatePlaceholder::~WhatsappTemplatePlaceholder() = default;

WhatsappTemplatePlaceholderPtr WhatsappTemplatePlaceholder::create(const QString &key, const QString &example)
{
    return WhatsappTemplatePlaceholderPtr(new WhatsappTemplatePlaceholder(key, example));
}

void WhatsappTemplatePlaceholder::setExample(const QString &value)
{
    // An unchanged value emits nothing, which also ends the loop when a two-way binding writes the
    // value back.
    if (value == m_example)
        return;
    m_example = value;
    emit exampleChanged();
}

WhatsappTemplatePlaceholderListModel::WhatsappTemplatePlaceholderListModel(QObject *parent) : QAbstractListModel(parent)
{}

void WhatsappTemplatePlaceholderListModel::setPlaceholders(const QList<WhatsappTemplatePlaceholderPtr> &placeholders)
{
    // The whole list is exchanged, so views drop their rows and read them again; the assignment
    // has to stay between the two calls.
    beginResetModel();
    m_placeholders = placeholders;
    endResetModel();
}

int WhatsappTemplatePlaceholderListModel::rowCount(const QModelIndex &) const
{
    return int(m_placeholders.size());
}

QVariant WhatsappTemplatePlaceholderListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // A null pointer in the list still counts as a row but is answered with an empty wrapper, so
    // the code below can use the placeholder unchecked.
    if (row < 0 || row >= m_placeholders.size() || !m_placeholders.at(row))
        return QVariant::fromValue(WhatsappTemplatePlaceholderQmlProxy());
    const auto &placeholder = m_placeholders.at(row);
    switch (role) {
    case PlaceholderRole:
        return QVariant::fromValue(WhatsappTemplatePlaceholderQmlProxy(placeholder));
    case KeyRole:
        return placeholder->key();
    case ExampleRole:
        return placeholder->example();
    default:
        return QVariant::fromValue(WhatsappTemplatePlaceholderQmlProxy());
    }
}

QHash<int, QByteArray> WhatsappTemplatePlaceholderListModel::roleNames() const
{
    return {{PlaceholderRole, QByteArrayLiteral("placeholder")},
            {KeyRole, QByteArrayLiteral("key")},
            {ExampleRole, QByteArrayLiteral("example")}};
}

WhatsappTemplate::WhatsappTemplate(const QString &id, const QString &caption, const QString &body,
                                   const QString &language, const QList<WhatsappTemplatePlaceholderPtr> &placeholders,
                                   int state, int category)
    : QObject(util::threadParent()), m_state(state), m_category(category), m_id(id), m_caption(caption), m_body(body),
      m_filledBody(body), m_placeholders(new WhatsappTemplatePlaceholderListModel(this)), m_language(language)
{
    keepCppOwnership(this);
    // The model must hold the placeholders before the first fill below, which reads them from it.
    m_placeholders->setPlaceholders(placeholders);
    connect(this, &WhatsappTemplate::placeholderChanged, this, &WhatsappTemplate::onPlaceholderChanged);
    // Called directly once, so that the filled text is right before any signal arrives.
    onPlaceholderChanged();
}

WhatsappTemplate::~WhatsappTemplate() = default;

WhatsappTemplatePtr WhatsappTemplate::create(const QString &id, const QString &caption, const QString &body,
                                             const QString &language,
                                             const QList<WhatsappTemplatePlaceholderPtr> &placeholders, int state,
                                             int category)
{
    return WhatsappTemplatePtr(new WhatsappTemplate(id, caption, body, language, placeholders, state, category));
}

void WhatsappTemplate::onPlaceholderChanged()
{
    // Starts from the untouched body each time. The markers are gone from the filled text, so a
    // changed value could not be put in there.
    QString text = m_body;
    for (const auto &placeholder : m_placeholders->placeholders()) {
        if (!placeholder)
            continue;
        // The value is outside text: the preview shows it escaped, inside bold.
        const QString shown = tr("<b>%1</b>").arg(placeholder->example().toHtmlEscaped());
        // The key "1" gives the marker "{{1}}". With the example "5 < 6" the body "Rule {{1}}"
        // becomes "Rule <b>5 &lt; 6</b>". Every occurrence is replaced, and a marker without a
        // placeholder stays as it is.
        const QString marker = tr("{{%1}}").arg(placeholder->key());
        text.replace(marker, shown, Qt::CaseSensitive);
    }
    m_filledBody = text;
    emit filledBodyChanged();
}

} // namespace data
