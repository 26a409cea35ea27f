// The stored-password decoder reads text from the settings table, which a
// damaged or foreign file may fill with anything. Whatever it accepts must
// come back unchanged through the writer's format.
#include "fuzzsupport.h"
#include "service/auth/secretstore.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxfuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Mostly hexadecimal text, the stored form; raw text now and then.
    const QByteArray bytes = vxfuzz::bytesOf(data, size);
    const QString stored =
            size > 0 && (data[0] & 1) ? QString::fromLatin1(bytes.toHex()).mid(2) : vxfuzz::textOf(data, size);
    const QString password = service::SecretStore::decodeStoredPassword(stored);
    if (!password.isEmpty() && !password.contains(QChar(0))) {
        const QString again = service::SecretStore::encodeStoredPassword(password);
        VX_FUZZ_CHECK(service::SecretStore::decodeStoredPassword(again) == password);
    }
    return 0;
}
