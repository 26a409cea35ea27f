#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace data {

// Login details, tokens, paths and feature flags of the account.
class Environment : public QObject
{
    Q_OBJECT
public:
    explicit Environment(QObject *parent = nullptr);

    QSet<QString> serverFeatureFlags() const { return m_serverFeatureFlags; }
    void setServerFeatureFlags(const QSet<QString> &flags);

signals:
    void featureFlagsChanged();

private:
    QSet<QString> m_serverFeatureFlags;
};

} // namespace data
