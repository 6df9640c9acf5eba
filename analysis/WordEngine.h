#pragma once
// Makes a word-processor document from an HTML file: open makes a new
// document from the file and takes its pictures into it, saveAs writes it,
// close ends the document. An OpenDocument text (.odt) is written directly;
// .doc and .docx are converted from it by an installed LibreOffice. One
// engine serves one export: open, saveAs, close.

#include <QObject>
#include <QString>

#include <memory>

class DocumentConverter;
class QTextDocument;

class WordEngine : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        None,
        NoDocument, // the HTML file could not be read, or nothing was opened
        NoWordProcessor, // .doc or .docx asked for and no converter installed
        ConversionFailed,
        WriteFailed,
    };

    // Converts through the platform's converter (LibreOffice when installed).
    explicit WordEngine(QObject *parent = nullptr);
    // converter: not owned; it must outlive the engine. Null: none, so only
    // OpenDocument text can be written.
    explicit WordEngine(DocumentConverter *converter, QObject *parent = nullptr);
    ~WordEngine() override;

    // visible is accepted for callers that show a word processor; this
    // engine works without a window.
    bool open(const QString &fileName, bool visible);
    // Writes the opened document under fileName, in the format its suffix
    // names (doc, docx; anything else is OpenDocument text). Without an
    // opened document nothing happens and false is returned.
    bool saveAs(const QString &fileName);
    void close();

    // The outcome of writing a document: Failure::None, or the kind and a
    // text for the user.
    struct Outcome
    {
        Failure failure = Failure::None;
        QString text;
    };

    // The opened document as OpenDocument text; empty when none is open or
    // it cannot be made.
    QByteArray odfDocument();
    // Writes an OpenDocument text under fileName in the format its suffix
    // names, through converter for .doc and .docx. It touches only files and
    // the converter, so the slow conversion may run off the GUI thread.
    static Outcome writeDocument(const QByteArray &odf, const QString &fileName, DocumentConverter *converter);

    Failure failure() const { return failureKind; }
    QString errorString() const { return errorText; }
    // The pictures the opened document holds.
    int pictureCount() const { return pictures; }

private:
    int takeInPictures();
    bool fail(Failure failure, const QString &text);

    DocumentConverter *documentConverter;
    std::unique_ptr<QTextDocument> document;
    int pictures = 0;
    Failure failureKind = Failure::None;
    QString errorText;
};
