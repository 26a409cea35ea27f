// Writes Qt's own browser-side web channel client, taken from the resources
// of the Qt WebChannel library, to the file named on the command line, with
// one addition: every signal object gets an emit() that asks the channel
// object "emitter" to emit that signal on the client side.

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QWebChannel>

#include <cstdio>

namespace {

// Inserted after the "disconnect" member of the object that addSignal()
// builds for each signal; "object" and "signalIndex" are in scope there.
const char emitMember[] = R"(,
            emit: function() {
                var emitter = webChannel.objects["emitter"];
                if (!emitter) {
                    console.error("Cannot emit " + object.__id__ + "." + signalName + ": no emitter object");
                    return;
                }
                emitter.emitSignal(object, signalIndex);
            })";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    // Loads the library, and with it the resource that holds the script.
    QWebChannel channel;

    QFile source(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source.fileName()));
        return 1;
    }
    QByteArray script = source.readAll();

    // The end of the disconnect member inside addSignal(): the first closing
    // brace at that indent after the member's start.
    const QByteArray disconnectStart = "disconnect: function(callback) {";
    const qsizetype start = script.indexOf(disconnectStart, script.indexOf("function addSignal("));
    const QByteArray memberEnd = "\n            }";
    const qsizetype end = start < 0 ? -1 : script.indexOf(memberEnd, start);
    if (start < 0 || end < 0 || script.indexOf("emit: function()") >= 0) {
        std::fprintf(stderr, "unexpected layout of qwebchannel.js\n");
        return 1;
    }
    script.insert(end + memberEnd.size(), emitMember);

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(script) != script.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
