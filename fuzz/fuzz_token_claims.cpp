// Tokens from the server and the identity provider: the claims of API and
// access tokens, the payload decoder, the expiry reader and the masked form
// for the log. Half of the inputs are wrapped as "header.payload.signature"
// with the input as the payload, so that the JSON reading is reached.
#include <QDateTime>
#include <QJsonDocument>

#include "fuzzsupport.h"
#include "util/token/accesstokenclaims.h"
#include "util/token/apitokenclaims.h"
#include "util/token/jwt.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxfuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    QString token;
    if (data[0] & 1) {
        const QByteArray payload = vxfuzz::bytesOf(data + 1, size - 1)
                                           .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + QString::fromLatin1(payload) + QStringLiteral(".c2ln");
    } else {
        token = vxfuzz::textOf(data + 1, size - 1);
    }

    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const util::token::ApiTokenClaims api(token);
    (void)api.isValidAt(now);
    (void)api.matches(api.instance(), api.applianceId(), api.identity());
    (void)api.expiry().toString(Qt::ISODate);
    const util::token::AccessTokenClaims access(token);
    (void)access.token();

    const QJsonDocument payload = util::token::decodeJwtPayload(token);
    (void)util::token::readExpiry(payload);
    (void)util::token::redactedToken(token);
    return 0;
}
