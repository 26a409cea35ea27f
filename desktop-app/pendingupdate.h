#pragma once

#include <QByteArray>
#include <QList>

class QCoreApplication;

// Hands a downloaded update to its installation script instead of starting
// the client. True when the script was started and the program should end.
// The archive must carry a valid signature of one of the build's update
// signing keys.
bool installPendingUpdate(QCoreApplication *app);

// The same step with the given trusted Ed25519 public keys.
bool installPendingUpdate(const QList<QByteArray> &trustedKeys);
