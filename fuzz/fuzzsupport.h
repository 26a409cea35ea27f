#pragma once
// Shared set-up of the fuzz targets: one core application for the process
// (several classes reach for it) and Qt's log output switched off, so that
// the targets spend their time in the code under test rather than in
// formatting log lines nobody reads.

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace vxfuzz {

inline void silence(QtMsgType type, const QMessageLogContext &, const QString &)
{
    // A fatal message is a finding: let it end the run.
    if (type == QtFatalMsg)
        std::abort();
}

inline void setUp()
{
    static int argc = 1;
    static char name[] = "vx_fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(silence);
        // The protocol log stays on: it masks secrets in what it writes, and
        // that masking is part of the frame path.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\nproto.ws.debug=true"));
        return new QCoreApplication(argc, argv);
    }();
    Q_UNUSED(app);
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Text the way the client receives it from the wire: UTF-8, invalid
// sequences replaced.
inline QString textOf(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A property that must hold on every input: a violation ends the run like
// a crash, with the input kept as the finding.
#define VX_FUZZ_CHECK(condition)                                                                                       \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                             \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

} // namespace vxfuzz
