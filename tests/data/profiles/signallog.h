#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// Records, in emission order, the names of every signal an object emits
// (QObject's own destroyed and objectNameChanged left out).
class SignalLog : public QObject
{
    Q_OBJECT
public:
    explicit SignalLog(QObject *watched)
    {
        const QMetaObject *meta = watched->metaObject();
        const QMetaMethod record = metaObject()->method(metaObject()->indexOfSlot("record()"));
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(watched, meta->method(i), this, record);
        }
    }

    QStringList names;

public slots:
    void record() { names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};
