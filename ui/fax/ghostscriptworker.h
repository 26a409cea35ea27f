#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

class QTimer;

namespace ui::pdf {

// The fax control fields found in a PDF.
struct PdfData
{
    QString faxNumber;
    QString tag;
};

// Reads one PDF as text with Ghostscript and extracts the fields framed by
// the delimiter: "FAX" (the destination number) and "TAG" (the title).
// Reports exactly one of pdfProcessed() or error().
class GhostscriptWorker : public QObject
{
    Q_OBJECT
public:
    // A run that takes longer is killed and reported as error().
    static constexpr int RunTimeLimit = 30000;

    GhostscriptWorker(const QString &ghostscriptPath, const QString &delimiter, QObject *parent = nullptr);
    ~GhostscriptWorker() override;

    void processPdf(const QString &filePath);

    // Asks the shell for an installed "gs"; blocks for up to 30 s.
    static bool findGhostscript(QString &path);
    QString extractField(const QString &text, const QString &key, const QString &defaultValue) const;

    // Tests shorten the run time limit.
    void setRunTimeLimit(int ms) { m_runTimeLimit = ms; }

signals:
    void pdfProcessed(ui::pdf::PdfData data);
    void error();

public slots:
    void onGsProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    void onTimedOut();

    QString m_ghostscriptPath;
    QString m_delimiter;
    QProcess *m_process = nullptr;
    QString m_filePath;
    QTimer *m_limit = nullptr;
    int m_runTimeLimit = RunTimeLimit;
    bool m_reported = false;
};

} // namespace ui::pdf

Q_DECLARE_METATYPE(ui::pdf::PdfData)
