#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// Stands in for a headset vendor: its name, whether its device is in use
// and the user's choice between looking for it (Auto) and ignoring it.
class FakeHeadsetVendor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString vendorName MEMBER vendorName CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled NOTIFY enabledChanged)
    Q_PROPERTY(int enabledState MEMBER enabledState NOTIFY enabledStateChanged)
public:
    explicit FakeHeadsetVendor(const QString &name) : vendorName(name) {}
    QString vendorName;
    bool enabled = false;
    int enabledState = 0;

signals:
    void enabledChanged();
    void enabledStateChanged();
};

// Stands in for the headset controller with the two vendors of Linux.
class FakeHeadsetController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *jabra READ jabra CONSTANT)
    Q_PROPERTY(QObject *kuando READ kuando CONSTANT)
    Q_PROPERTY(QVariant epos READ none CONSTANT)
    Q_PROPERTY(QVariant poly READ none CONSTANT)
    Q_PROPERTY(QVariant yealink READ none CONSTANT)
public:
    QObject *jabra() { return &m_jabra; }
    QObject *kuando() { return &m_kuando; }
    QVariant none() const { return {}; }

private:
    FakeHeadsetVendor m_jabra{QStringLiteral("Jabra")};
    FakeHeadsetVendor m_kuando{QStringLiteral("Kuando Busylight")};
};
