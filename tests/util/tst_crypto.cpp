#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "util/crypto.h"

namespace crypto = util::crypto;

namespace {

const auto *u8(const QByteArray &a)
{
    return reinterpret_cast<const std::uint8_t *>(a.constData());
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Runs `openssl enc` as a process over the given bytes.
QByteArray opensslEnc(bool encrypt, const QByteArray &keyHex, const QByteArray &ivHex, const QByteArray &input)
{
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("enc"), QStringLiteral("-aes-128-cbc"),
             encrypt ? QStringLiteral("-e") : QStringLiteral("-d"), QStringLiteral("-nopad"), QStringLiteral("-K"),
             QString::fromLatin1(keyHex), QStringLiteral("-iv"), QString::fromLatin1(ivHex)});
    if (!p.waitForStarted(10000))
        return {};
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

QByteArray utf16le(const QString &s)
{
    QByteArray out;
    for (const QChar c : s) {
        out.append(char(c.unicode() & 0xff));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

} // namespace

class TestCrypto : public QObject
{
    Q_OBJECT

    const QString phrase = QString::fromUtf8("Prüf-Schlüssel!!");
    const QByteArray ivHex = QByteArrayLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0");

private slots:
    void init() { crypto::resetCipherParameters(); }
    void cleanupTestCase() { crypto::resetCipherParameters(); }

    void defaultsHaveTheDocumentedShape()
    {
        QCOMPARE(crypto::keyPhrase().size(), 16);
        QCOMPARE(crypto::keyPhrase().toUtf8().size(), 18);
        QCOMPARE(crypto::initialisationVector().size(), 16);
    }

    void blockCipherMatchesFips197()
    {
        const QByteArray key = hex("000102030405060708090a0b0c0d0e0f");
        const QByteArray plain = hex("00112233445566778899aabbccddeeff");
        std::uint8_t out[16];
        crypto::aesEncryptBlock(u8(plain), u8(key), out);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 16).toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
        std::uint8_t back[16];
        crypto::aesDecryptBlock(out, u8(key), back);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(back), 16), plain);
    }

    void cbcMatchesSp80038aAndChains()
    {
        const QByteArray key = hex("2b7e151628aed2a6abf7158809cf4f3c");
        const QByteArray iv = hex("000102030405060708090a0b0c0d0e0f");
        const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
        const QByteArray cipher = hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                      "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
        QByteArray out(64, '\0');
        auto *o = reinterpret_cast<std::uint8_t *>(out.data());
        QVERIFY(crypto::aesCbcEncrypt(o, u8(plain), 64, u8(key), u8(iv)));
        QCOMPARE(out, cipher);

        // The same in two calls: the second keeps key and chain.
        out.fill('\0');
        QVERIFY(crypto::aesCbcEncrypt(o, u8(plain), 32, u8(key), u8(iv)));
        QVERIFY(crypto::aesCbcEncrypt(o + 32, u8(plain) + 32, 32, nullptr, nullptr));
        QCOMPARE(out, cipher);

        out.fill('\0');
        QVERIFY(crypto::aesCbcDecrypt(o, u8(cipher), 32, u8(key), u8(iv)));
        QVERIFY(crypto::aesCbcDecrypt(o + 32, u8(cipher) + 32, 32, nullptr, nullptr));
        QCOMPARE(out, plain);

        QVERIFY(!crypto::aesCbcEncrypt(o, u8(plain), 17, u8(key), u8(iv)));
    }

    void storedLength_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("hexDigits");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("1 unit") << "a" << 32;
        QTest::newRow("7 units fill one block") << "abcdefg" << 32;
        QTest::newRow("8 units") << "abcdefgh" << 64;
        QTest::newRow("15 units") << "abcdefghijklmno" << 64;
        QTest::newRow("16 units") << "abcdefghijklmnop" << 96;
        QTest::newRow("outside the BMP counts twice") << QString::fromUtf8("abcdef\U0001F600") << 64;
    }

    void storedLength()
    {
        QFETCH(QString, password);
        QFETCH(int, hexDigits);
        const QString stored = crypto::encryptPassword(password);
        QCOMPARE(stored.size(), hexDigits);
        QCOMPARE(stored, stored.toLower());
        QCOMPARE(crypto::decryptPassword(stored), password);
    }

    void readsUpperCaseHex()
    {
        const QString stored = crypto::encryptPassword(QStringLiteral("geheim"));
        QCOMPARE(crypto::decryptPassword(stored.toUpper()), QStringLiteral("geheim"));
        QCOMPARE(crypto::decryptPassword(QString()), QString());
    }

    // The stored format, checked against an independent implementation.
    void formatMatchesOpensslEnc()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            QSKIP("openssl is not installed");
        QVERIFY(crypto::setCipherParameters(phrase, ivHex));
        const QByteArray keyHex = QCryptographicHash::hash(phrase.toUtf8(), QCryptographicHash::Md5).toHex();
        const QString password = QString::fromUtf8("pässwörd \U0001F511 ok");

        // What we write, openssl reads: UTF-16LE, a zero unit, zero filler.
        const QString stored = crypto::encryptPassword(password);
        const QByteArray plain = opensslEnc(false, keyHex, ivHex, QByteArray::fromHex(stored.toLatin1()));
        QByteArray expected = utf16le(password) + QByteArray(2, '\0');
        expected.append(QByteArray((16 - expected.size() % 16) % 16, '\0'));
        QCOMPARE(plain.toHex(), expected.toHex());

        // What openssl writes in that format, we read.
        const QByteArray other = utf16le(QStringLiteral("from openssl")) + QByteArray(8, '\0');
        QCOMPARE(other.size() % 16, 0);
        const QByteArray cipher = opensslEnc(true, keyHex, ivHex, other);
        QCOMPARE(cipher.size(), other.size());
        QCOMPARE(crypto::decryptPassword(QString::fromLatin1(cipher.toHex())), QStringLiteral("from openssl"));

        // Filler of any value after the zero unit: other writers of this
        // format did not fix it, and their values must still read back.
        QByteArray dirty = utf16le(QStringLiteral("abc")) + QByteArray(2, '\0');
        dirty.append(QByteArray(16 - dirty.size(), 'x'));
        QCOMPARE(crypto::decryptPassword(QString::fromLatin1(opensslEnc(true, keyHex, ivHex, dirty).toHex())),
                 QStringLiteral("abc"));
        // No terminator at all: the password runs to the end.
        const QByteArray unterminated = utf16le(QStringLiteral("abcdefgh"));
        QCOMPARE(crypto::decryptPassword(QString::fromLatin1(opensslEnc(true, keyHex, ivHex, unterminated).toHex())),
                 QStringLiteral("abcdefgh"));
    }

    void otherParametersReadAsAnotherText()
    {
        const QString stored = crypto::encryptPassword(QStringLiteral("secret"));
        QVERIFY(crypto::setCipherParameters(phrase, ivHex));
        QVERIFY(crypto::decryptPassword(stored) != QStringLiteral("secret"));
        crypto::resetCipherParameters();
        // A different vector only changes the first block of plaintext.
        QVERIFY(crypto::setCipherParameters(crypto::keyPhrase(), QByteArrayLiteral("another-16-bytes")));
        QVERIFY(crypto::decryptPassword(stored) != QStringLiteral("secret"));
        crypto::resetCipherParameters();
        QCOMPARE(crypto::decryptPassword(stored), QStringLiteral("secret"));
    }

    void damagedTextReadsAsNoPassword_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not whole blocks") << "00112233";
        QTest::newRow("no hex digits") << "zzzz";
        QTest::newRow("odd digit count") << "000102030405060708090a0b0c0d0e0f0";
    }

    void damagedTextReadsAsNoPassword()
    {
        QFETCH(QString, stored);
        QCOMPARE(crypto::decryptPassword(stored), QString());
    }

    void embeddedZeroUnitCutsThePassword()
    {
        const QString stored = crypto::encryptPassword(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
        QCOMPARE(stored.size(), 32);
        QCOMPARE(crypto::decryptPassword(stored), QStringLiteral("ab"));
        // A zero unit in an earlier block than the last one cuts it as well.
        const QString longer = QStringLiteral("abc") + QChar(0) + QStringLiteral("0123456789abcdef");
        QCOMPARE(crypto::decryptPassword(crypto::encryptPassword(longer)), QStringLiteral("abc"));
    }

    void readsSeparatorsBetweenHexDigits()
    {
        QString stored = crypto::encryptPassword(QStringLiteral("geheim"));
        stored.insert(16, QStringLiteral(" \n-"));
        QCOMPARE(crypto::decryptPassword(stored), QStringLiteral("geheim"));
    }

    void rejectsMalformedParameters_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("raw 16 bytes") << "phrase" << QByteArray("0123456789abcdef") << true;
        QTest::newRow("32 hex digits") << "phrase" << QByteArray("000102030405060708090A0B0C0D0E0F") << true;
        QTest::newRow("short vector") << "phrase" << QByteArray("short") << false;
        QTest::newRow("32 non-hex bytes") << "phrase" << QByteArray("zz0102030405060708090a0b0c0d0e0f") << false;
        QTest::newRow("empty phrase") << "" << QByteArray("0123456789abcdef") << false;
    }

    void rejectsMalformedParameters()
    {
        QFETCH(QString, phrase);
        QFETCH(QByteArray, iv);
        QFETCH(bool, accepted);
        const QString before = crypto::keyPhrase();
        QCOMPARE(crypto::setCipherParameters(phrase, iv), accepted);
        QCOMPARE(crypto::keyPhrase(), accepted ? phrase : before);
        QCOMPARE(crypto::initialisationVector().size(), 16);
    }
};

QTEST_GUILESS_MAIN(TestCrypto)
#include "tst_crypto.moc"
