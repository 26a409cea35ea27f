#pragma once

#include <QObject>
#include <QVariantMap>

namespace util::ui {

// Tells a view how the request it started went. The view creates it, hands
// it over with the request, and deletes it after success or failure.
class Callback : public QObject
{
    Q_OBJECT
public:
    explicit Callback(QObject *parent = nullptr);
    ~Callback() override;

signals:
    void inProgress();
    void done();
    void success(const QVariantMap &additionalData = QVariantMap());
    void failure(const QString &reason = QString());
};

} // namespace util::ui
