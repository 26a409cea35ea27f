#include "data/linekeys/keydefinition.h"

#include <QCoreApplication>

namespace data {

KeyDefinition::KeyDefinition(QObject *parent) : QObject(parent) {}

KeyDefinition::~KeyDefinition() = default;

void KeyDefinition::setKeyName(const QString &name)
{
    if (m_keyName == name)
        return;
    m_keyName = name;
    emit keyNameChanged();
    emit keyDataChanged();
}

void KeyDefinition::setKeyType(KeyType type)
{
    if (m_keyType == type)
        return;
    m_keyType = type;
    emit keyTypeChanged();
    emit keyDataChanged();
    emit isValidChanged();
}

void KeyDefinition::setKeyLabel(const QString &label)
{
    if (m_keyLabel == label)
        return;
    m_keyLabel = label;
    emit keyLabelChanged();
    emit keyDataChanged();
    emit isValidChanged();
}

void KeyDefinition::setKeyValue(const QString &value)
{
    if (m_keyValue == value)
        return;
    m_keyValue = value;
    emit keyValueChanged();
    emit keyDataChanged();
    emit isValidChanged();
}

QString KeyDefinition::valueText() const
{
    switch (m_keyType) {
    case BlfKey:
        return QCoreApplication::translate("QObject", "Number");
    case UrlKey:
        return QCoreApplication::translate("QObject", "Url");
    case ContactKey:
        return QCoreApplication::translate("QObject", "Contact");
    case QueueToggleKey:
        return QCoreApplication::translate("QObject", "Team");
    default:
        return {};
    }
}

QString KeyDefinition::placeholderValue() const
{
    switch (m_keyType) {
    case Unset:
        return tr("This key is not configured");
    case BlfKey:
        return tr("Enter a valid extension");
    case UrlKey:
        return tr("Enter a valid url");
    case ContactKey:
        return tr("Choose a valid contact");
    case QueueToggleKey:
        return tr("Choose a valid queue");
    default:
        return {};
    }
}

int KeyDefinition::keyTypeIndex() const
{
    const int type = int(m_keyType);
    return type >= BlfKey && type <= QueueToggleKey ? type - 3 : 0;
}

bool KeyDefinition::isValid() const
{
    switch (m_keyType) {
    case Unset:
        return true;
    case VesmorMenuKey:
        return !m_keyLabel.isEmpty();
    case QueueToggleKey:
        return !m_keyLabel.isEmpty() && (m_keyValue.isEmpty() || m_keyValue.startsWith(QLatin1String("queues/queue-")));
    default:
        return !m_keyLabel.isEmpty() && !m_keyValue.isEmpty();
    }
}

bool KeyDefinition::hasLabel() const
{
    return m_keyType != Unset;
}

bool KeyDefinition::hasValue() const
{
    return m_keyType != Unset && m_keyType != VesmorMenuKey;
}

} // namespace data
