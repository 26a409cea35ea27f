// The start-up's update step as the program runs it, with the trusted key
// handed in by the test (base64 in VX_TEST_UPDATE_KEY). Exit code 0 when the
// installation script was started (the program would end there), 3 when the
// client would start.
#include <QCoreApplication>

#include <cstdio>

#include "desktop-app/pendingupdate.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<QByteArray> keys;
    const QByteArray key = QByteArray::fromBase64(qgetenv("VX_TEST_UPDATE_KEY"));
    if (!key.isEmpty())
        keys.append(key);
    if (installPendingUpdate(keys))
        return 0;
    std::puts("client starts");
    return 3;
}
