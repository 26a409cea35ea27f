#pragma once

#include <QLoggingCategory>
#include <QSharedPointer>
#include <QUuid>
#include <QVariantMap>

#include "data/toast.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class ToastService;
}

namespace ui {

class ToastModel;
class ToastProxyModel;
class VesmorTheme;

// The one place where toasts are made and removed. Owns the toast model and
// the four proxies that the toast areas of the main window show.
class ToastController : public AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("ui/toastmodel.h")
    Q_MOC_INCLUDE("ui/toastproxymodel.h")
    Q_PROPERTY(ui::ToastModel *toasts READ toasts CONSTANT)
    Q_PROPERTY(ui::ToastProxyModel *criticalToastProxyModel READ criticalToastProxyModel CONSTANT)
    Q_PROPERTY(ui::ToastProxyModel *errorToastProxyModel READ errorToastProxyModel CONSTANT)
    Q_PROPERTY(ui::ToastProxyModel *infoToastProxyModel READ infoToastProxyModel CONSTANT)
    Q_PROPERTY(ui::ToastProxyModel *infiniteToastProxyModel READ infiniteToastProxyModel CONSTANT)
    Q_PROPERTY(int permanent READ permanent CONSTANT)
    Q_PROPERTY(int defaultDuration READ defaultDuration CONSTANT)
public:
    ToastController();
    ~ToastController() override;

    ToastModel *toasts() const { return m_model; }
    ToastProxyModel *criticalToastProxyModel() const { return m_critical; }
    ToastProxyModel *errorToastProxyModel() const { return m_error; }
    ToastProxyModel *infoToastProxyModel() const { return m_info; }
    ToastProxyModel *infiniteToastProxyModel() const { return m_infinite; }
    static int permanent() { return -1; }
    static int defaultDuration() { return 5000; }

    static QString colorForType(int type);

    Q_INVOKABLE void successQml(const QString &objectName, const QString &message, const QString &tag = QString(),
                                int interval = 5000);
    Q_INVOKABLE void infoQml(const QString &objectName, const QString &message, const QString &tag = QString(),
                             int interval = 5000);
    Q_INVOKABLE void warningQml(const QString &objectName, const QString &message, const QString &tag = QString(),
                                int interval = 5000);
    Q_INVOKABLE void errorQml(const QString &objectName, const QString &message, const QString &tag = QString(),
                              int interval = 5000);
    Q_INVOKABLE void criticalQml(const QString &objectName, const QString &message, const QString &tag = QString(),
                                 int interval = 5000);

public slots:
    void success(const QLoggingCategory &loggingCategory, const QString &message, const QString &tag = QString(),
                 int interval = 5000);
    void info(const QLoggingCategory &loggingCategory, const QString &message, const QString &tag = QString(),
              int interval = 5000);
    void warning(const QLoggingCategory &loggingCategory, const QString &message, const QString &tag = QString(),
                 int interval = 5000);
    void error(const QLoggingCategory &loggingCategory, const QString &message, const QString &tag = QString(),
               int interval = 5000, bool persistent = false);
    void critical(const QLoggingCategory &loggingCategory, const QString &message, const QString &tag = QString(),
                  int interval = 5000, bool persistent = false);
    void addCustomToast(const QLoggingCategory &loggingCategory, data::ui::Toast::ToastType type,
                        const QString &message, int interval = 5000, const QString &qmlPath = QString(),
                        const QString &tag = QString(), const QVariantMap &options = QVariantMap(),
                        bool persistent = false);
    void addRestartToast(const QString &restartText);
    void removeRestartToast();
    void removeAndroidPermissionToasts();
    void removeById(const QUuid &id);
    void removeByTag(const QString &tag);
    void onClearData();

    void initController() override;

private slots:
    void onCouldNotSendFiles(const QStringList &unsendableFiles);

private:
    void addToast(const QLoggingCategory &loggingCategory, int type, const QString &message, int interval,
                  const QString &tag, const QVariantMap &options, bool persistent, const QString &caller);
    void logToast(const QLoggingCategory &loggingCategory, int type, const QString &message, const QString &caller);

    ToastModel *m_model;
    ToastProxyModel *m_critical;
    ToastProxyModel *m_error;
    ToastProxyModel *m_info;
    ToastProxyModel *m_infinite;
    util::ServiceRef<VesmorTheme> m_theme;
    util::ServiceRef<service::ToastService> m_toastService;
};

} // namespace ui
