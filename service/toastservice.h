#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <functional>

#include "data/toast.h"
#include "service/abstractservice.h"

namespace service {

// How long the services' toasts stay, in milliseconds.
inline constexpr int ToastMs = 5000;

// The way for services to raise toasts: look the service up and emit one of
// its signals. The toast controller is the only receiver. Toasts raised
// before the controller is attached (services of a lower priority raise
// them while they initialise) are kept and delivered when it attaches.
class ToastService : public AbstractService
{
    Q_OBJECT
public:
    ToastService();
    ~ToastService() override;

    // Called by the toast controller once its connections to our signals
    // are made: replays what was raised so far, in order, and stops keeping.
    void attachController();
    bool isControllerAttached() const { return m_attached; }
    int pendingCount() const { return m_pending.size(); }

signals:
    void success(const QLoggingCategory &loggingCategory, const QString &message, const QString &tag = QString(),
                 int interval = 5000);
    void info(const QLoggingCategory &loggingCategory, const QString &message, const QString &tag = QString(),
              int interval = 5000);
    void warning(const QLoggingCategory &loggingCategory, const QString &message, const QString &tag = QString(),
                 int interval = 5000);
    void error(const QLoggingCategory &loggingCategory, const QString &message, const QString &tag = QString(),
               int interval = -1, bool persistent = false);
    void critical(const QLoggingCategory &loggingCategory, const QString &message, const QString &tag = QString(),
                  int interval = -1, bool persistent = false);
    void addCustomToast(const QLoggingCategory &loggingCategory, data::ui::Toast::ToastType type,
                        const QString &message, int interval = 5000, const QString &qmlPath = QString(),
                        const QString &tag = QString(), bool persistent = false);
    void removeByTag(const QString &tag);

private:
    void keep(const QString &tag, std::function<void()> replay);

    struct Pending
    {
        QString tag;
        bool removal = false;
        std::function<void()> replay;
    };
    QList<Pending> m_pending;
    bool m_attached = false;
    bool m_replaying = false;
};

} // namespace service
