#pragma once

#include <QObject>
#include <QString>

namespace data {

// One programmable line key of a desk phone. keyType decides which of label
// and value it uses and what makes it valid; keyDataChanged tells that
// something the server stores for the key changed.
class KeyDefinition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString keyName READ keyName NOTIFY keyNameChanged)
    Q_PROPERTY(KeyPermission keyPermission READ keyPermission CONSTANT)
    Q_PROPERTY(KeyType keyType READ keyType WRITE setKeyType NOTIFY keyTypeChanged)
    Q_PROPERTY(QString keyLabel READ keyLabel WRITE setKeyLabel NOTIFY keyLabelChanged)
    Q_PROPERTY(QString keyValue READ keyValue WRITE setKeyValue NOTIFY keyValueChanged)
    Q_PROPERTY(QString valueText READ valueText NOTIFY keyTypeChanged)
    Q_PROPERTY(QString placeholderValue READ placeholderValue NOTIFY keyTypeChanged)
    Q_PROPERTY(int keyTypeIndex READ keyTypeIndex NOTIFY keyTypeChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(bool hasLabel READ hasLabel NOTIFY keyTypeChanged)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY keyTypeChanged)

public:
    // The values of the wire's key permission.
    enum KeyPermission {
        Unknown = 0,
        ReadOnly = 1,
        ReadWrite = 2,
    };
    Q_ENUM(KeyPermission)

    // The field numbers of the wire's key definition members.
    enum KeyType {
        Unset = 0,
        BlfKey = 4,
        VesmorMenuKey = 5,
        UrlKey = 6,
        ContactKey = 7,
        QueueToggleKey = 8,
    };
    Q_ENUM(KeyType)

    explicit KeyDefinition(QObject *parent);
    ~KeyDefinition() override;

    QString keyName() const { return m_keyName; }
    void setKeyName(const QString &name);
    KeyPermission keyPermission() const { return m_keyPermission; }
    void setKeyPermission(KeyPermission permission) { m_keyPermission = permission; }
    KeyType keyType() const { return m_keyType; }
    void setKeyType(KeyType type);
    QString keyLabel() const { return m_keyLabel; }
    void setKeyLabel(const QString &label);
    QString keyValue() const { return m_keyValue; }
    void setKeyValue(const QString &value);

    QString valueText() const;
    QString placeholderValue() const;
    // The row of the type in the editor's type chooser.
    int keyTypeIndex() const;
    bool isValid() const;
    bool hasLabel() const;
    bool hasValue() const;

signals:
    void keyTypeChanged();
    void keyNameChanged();
    void keyLabelChanged();
    void keyValueChanged();
    void keyDataChanged();
    void isValidChanged();

private:
    QString m_keyName;
    QString m_keyLabel;
    QString m_keyValue;
    KeyPermission m_keyPermission = ReadWrite;
    KeyType m_keyType = Unset;
};

} // namespace data
