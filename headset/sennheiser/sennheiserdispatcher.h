#pragma once

#include <QJsonObject>
#include <QObject>

namespace sennheiser {

class SennheiserConnection;

// One request to the vendor application and the wait for its
// acknowledgement. Deletes itself once the request has an outcome.
class SennheiserDispatcher : public QObject
{
    Q_OBJECT
public:
    SennheiserDispatcher(SennheiserConnection *connection, const QJsonObject &request);

    QJsonObject request() const { return m_request; }

signals:
    void doSendRequest(const QJsonObject &request);
    void requestDone();
    void requestFailed(int returnCode);
    void requestSuccessful();

public slots:
    void onResponseReceived(const QJsonObject &response);

private:
    void finish(bool success, int returnCode);

    QJsonObject m_request;
    int m_remainingResponses = 5;
    bool m_finished = false;
};

} // namespace sennheiser
