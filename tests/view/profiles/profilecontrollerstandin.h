#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Stands in for the profile controller: notes the profiles the views switch
// to.
class FakeProfileController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList changes MEMBER changes NOTIFY changed)
public:
    QStringList changes;

    Q_INVOKABLE void changeProfile(const QString &name)
    {
        changes << name;
        emit changed();
    }
    Q_INVOKABLE void reset()
    {
        changes.clear();
        emit changed();
    }

signals:
    void changed();
};
