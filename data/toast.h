#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUuid>
#include <QVariantMap>

namespace data::ui {

// One notice shown in a toast area of the main window. The toast controller
// sets colour, component and persistence before the toast enters the model;
// only the message and the interval change afterwards.
class Toast : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QString tag READ tag CONSTANT)
    Q_PROPERTY(QString qmlPath READ qmlPath CONSTANT)
    Q_PROPERTY(QString color READ color CONSTANT)
    Q_PROPERTY(QVariantMap options READ options CONSTANT)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(bool persistent READ persistent CONSTANT)
public:
    // Fixed to int: custom toasts may carry a type outside the five, which
    // is then drawn grey and sorted by its interval.
    enum ToastType : int {
        Success = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
        Critical = 4,
    };
    Q_ENUM(ToastType)

    Toast(const QString &tag, const QString &message, int interval, int type, const QVariantMap &options,
          QObject *parent = nullptr);

    QUuid id() const { return m_id; }
    QString tag() const { return m_tag; }
    QString qmlPath() const { return m_qmlPath; }
    QString color() const { return m_color; }
    QVariantMap options() const { return m_options; }
    QString message() const { return m_message; }
    int interval() const { return m_interval; }
    int type() const { return m_type; }
    bool persistent() const { return m_persistent; }

    void setMessage(const QString &message);
    void setInterval(int interval);
    void setColor(const QString &color) { m_color = color; }
    void setQmlPath(const QString &qmlPath) { m_qmlPath = qmlPath; }
    void setPersistent(bool persistent) { m_persistent = persistent; }

signals:
    void messageChanged();
    void intervalChanged();

private:
    bool m_persistent = false;
    QUuid m_id;
    QString m_tag;
    QString m_message;
    QString m_color;
    int m_type;
    QVariantMap m_options;
    QString m_qmlPath;
    int m_interval;
};

using ToastPtr = QSharedPointer<Toast>;

// QML value wrapper of a toast; an empty wrapper holds no toast.
class ToastQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::ui::Toast *item READ item CONSTANT)
public:
    ToastQmlProxy() = default;
    explicit ToastQmlProxy(const ToastPtr &toast) : m_toast(toast) {}

    Toast *item() const { return m_toast.data(); }
    ToastPtr toast() const { return m_toast; }

    bool operator==(const ToastQmlProxy &other) const { return m_toast == other.m_toast; }

private:
    ToastPtr m_toast;
};

} // namespace data::ui

Q_DECLARE_METATYPE(data::ui::ToastQmlProxy)
