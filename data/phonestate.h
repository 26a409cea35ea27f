#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "util/qmlshared.h"

namespace data {

class PhoneState;
using PhoneStatePtr = QSharedPointer<PhoneState>;

// State of a user's telephones (or a doorbell's) and the redirection text.
// Replaced as a whole by its owner on every update, never edited in place.
// Shared pointers alone decide its lifetime.
class PhoneState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PhoneStateTypeEnum type READ typeEnum NOTIFY typeChanged)
    Q_PROPERTY(QString redirection READ redirection NOTIFY redirectionChanged)
    Q_PROPERTY(bool isPaired READ isPaired NOTIFY isPairedChanged)
public:
    enum PhoneStateTypeEnum : int {
        Offline = 0,
        Available = 1,
        Ringing = 2,
        Busy = 3,
        Hold = 4,
    };
    Q_ENUM(PhoneStateTypeEnum)

    PhoneState();
    static PhoneStatePtr create();

    // The stored value, as the server's records and the store carry it.
    int type() const { return m_type; }
    PhoneStateTypeEnum typeEnum() const { return PhoneStateTypeEnum(m_type); }
    // Emits typeChanged on every call.
    void setType(int type);

    QString redirection() const { return m_redirection; }
    void setRedirection(const QString &redirection);

    bool isPaired() const { return m_isPaired; }
    void setIsPaired(bool isPaired);

signals:
    void typeChanged();
    void redirectionChanged();
    void isPairedChanged();

private:
    int m_type = Offline;
    QString m_redirection;
    bool m_isPaired = false;
};

class PhoneStateQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::PhoneState *item READ item CONSTANT)
public:
    PhoneStateQmlProxy() = default;
    explicit PhoneStateQmlProxy(const PhoneStatePtr &state) : m_item(state) {}
    PhoneState *item() const { return m_item.data(); }
    bool operator==(const PhoneStateQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<PhoneState> m_item;
};

} // namespace data
