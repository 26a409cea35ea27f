#pragma once

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QVariant>

#include "ui/abstractcontroller.h"

class QQmlComponent;
class QQmlContext;
class QWindow;

namespace ui {

// Owns the one QML engine: import path, image providers, control style,
// root-context properties and type registration; loads Main.qml, further
// components and top-level windows.
class UILoader : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString mainWindowObjectName READ mainWindowObjectName CONSTANT)
public:
    UILoader();
    ~UILoader() override;

    QString mainWindowObjectName() const { return QStringLiteral("mainWindow"); }

    QQmlApplicationEngine *engine() const { return m_engine; }
    QQmlContext *rootContext() const;
    QWindow *mainFormWindow() const;

    // The URL of a component path relative to the application's resource URL.
    static QUrl resourceUrl(const QString &componentPath);

    Q_INVOKABLE QQmlComponent *loadQmlComponent(const QString &componentPath, QObject *parent = nullptr);
    Q_INVOKABLE QObject *openWindow(const QString &componentPath, QObject *parent = nullptr);
    Q_INVOKABLE void destroyWindow(QObject *window);
    Q_INVOKABLE void moveEntryToQml(const QVariant &entry);
    // Whether a component path relative to the resource URL names a file;
    // views of other areas join later and are loaded only once they exist.
    Q_INVOKABLE bool resourceExists(const QString &componentPath) const;
    // The writable standard folders offered as shortcuts by file dialogs.
    Q_INVOKABLE QVariantMap writableLocations() const;
    // Whether a file URL names a folder that exists: a dialog started in one
    // that does not would open in the program's working folder.
    Q_INVOKABLE bool isExistingFolder(const QUrl &url) const;

public slots:
    bool startQmlMain();
    void onObjectCreated(QObject *obj, const QUrl &url);

    void configure() override;
    void initialize() override;
    void stop() override;
    void initController() override;

signals:
    void componentLoaded(QQmlComponent *component);
    void windowOpened(QObject *window);
    void qmlMainStarted();

private:
    void failedToLoad(const QString &componentPath, const QString &errors);

    bool m_started = false;
    QQmlApplicationEngine *m_engine = nullptr;
    QMetaObject::Connection m_objectCreated;
};

} // namespace ui
