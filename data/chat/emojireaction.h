#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "data/contact.h"
#include "util/qmlshared.h"

namespace data {

// One emoji reaction to a chat entry: the emoji text and the contact who
// chose it (null when the name of the reacting contact is unknown here).
class EmojiReaction
{
    Q_GADGET
    Q_PROPERTY(data::ContactQmlProxy sender READ sender)
    Q_PROPERTY(QString reaction READ reaction)

public:
    EmojiReaction() = default;
    EmojiReaction(const ContactPtr &sender, const QString &reaction) : m_sender(sender), m_reaction(reaction) {}

    ContactQmlProxy sender() const { return ContactQmlProxy(m_sender); }
    ContactPtr senderPtr() const { return m_sender; }
    QString reaction() const { return m_reaction; }

    // Same emoji from the same contact object.
    bool operator==(const EmojiReaction &other) const
    {
        return m_reaction == other.m_reaction && m_sender == other.m_sender;
    }

private:
    util::QmlShared<Contact> m_sender;
    QString m_reaction;
};

} // namespace data

Q_DECLARE_METATYPE(data::EmojiReaction)
