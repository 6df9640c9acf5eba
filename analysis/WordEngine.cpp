#include "WordEngine.h"

#include "OdfCompletion.h"
#include "OdfPackage.h"
#include "platform/BrantelPlatform.h"
#include "platform/DocumentConverter.h"

#include <WholeFile.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace {
const char kWorkName[] = "report.odt";

bool isConvertedFormat(const QString &suffix)
{
    return suffix == QLatin1String("doc") || suffix == QLatin1String("docx");
}

// The first family of the document's text that draws Chinese: the report
// names a Chinese family after its default one, which may have no Chinese
// glyphs. Empty when none is named.
QString chineseFamily(const QTextDocument &document)
{
    const QFontDatabase fonts;
    for (const QTextFormat &format : document.allFormats()) {
        if (!format.isCharFormat())
            continue;
        const QTextCharFormat charFormat = format.toCharFormat();
        QStringList families = charFormat.fontFamilies().toStringList();
        families.prepend(charFormat.fontFamily());
        for (const QString &family : families)
            if (!family.isEmpty() && fonts.writingSystems(family).contains(QFontDatabase::SimplifiedChinese))
                return family;
    }
    return QString();
}
} // namespace

WordEngine::WordEngine(QObject *parent)
    : QObject(parent)
    , documentConverter(&BrantelPlatform::documentConverter())
{
}

WordEngine::WordEngine(DocumentConverter *converter, QObject *parent)
    : QObject(parent)
    , documentConverter(converter)
{
}

WordEngine::~WordEngine() = default;

bool WordEngine::fail(Failure failure, const QString &text)
{
    failureKind = failure;
    errorText = text;
    return false;
}

bool WordEngine::open(const QString &fileName, bool)
{
    close();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(Failure::NoDocument, tr("无法读取文件：") + fileName);
    const QByteArray bytes = file.readAll();
    // The charset the file declares; UTF-8 when it declares none.
    QTextCodec *codec = QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("UTF-8"));
    document = std::make_unique<QTextDocument>();
    // Pictures named relative to the file are found beside it.
    document->setBaseUrl(QUrl::fromLocalFile(QFileInfo(fileName).absolutePath() + QLatin1Char('/')));
    document->setHtml(codec->toUnicode(bytes));
    pictures = takeInPictures();
    failureKind = Failure::None;
    errorText.clear();
    return true;
}

int WordEngine::takeInPictures()
{
    // Each picture is read once now and kept in the document, so the saved
    // document holds it whatever happens to its file later. A picture whose
    // file cannot be read is left as it is.
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            const QVariant resource = document->resource(QTextDocument::ImageResource, name);
            QImage image = qvariant_cast<QImage>(resource);
            if (image.isNull() && resource.userType() == QMetaType::QByteArray)
                image = QImage::fromData(resource.toByteArray());
            if (image.isNull())
                continue;
            document->addResource(QTextDocument::ImageResource, name, image);
            ++count;
        }
    }
    return count;
}

bool WordEngine::saveAs(const QString &fileName)
{
    if (!document)
        return fail(Failure::NoDocument, tr("没有打开的文档"));
    const QByteArray odf = odfDocument();
    if (odf.isEmpty())
        return fail(Failure::WriteFailed, tr("无法生成文档"));
    const Outcome outcome = writeDocument(odf, fileName, documentConverter);
    if (outcome.failure != Failure::None)
        return fail(outcome.failure, outcome.text);
    return true;
}

void WordEngine::close()
{
    document.reset();
    pictures = 0;
}

QByteArray WordEngine::odfDocument()
{
    if (!document)
        return QByteArray();
    // The ODF writer closes its device when done, so it writes into memory.
    QBuffer buffer;
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(document.get()))
        return QByteArray();
    // Its text styles size and name only Western text: East Asian text is
    // given the same sizes and the document's Chinese font. Blanks at the
    // edges of the text are spelled out, so that a word processor keeps them.
    OdfPackage package;
    if (!package.read(buffer.data()))
        return QByteArray();
    const QString eastAsian = chineseFamily(*document);
    for (const QString &part : { QStringLiteral("content.xml"), QStringLiteral("styles.xml") }) {
        if (!package.contains(part))
            continue;
        const QByteArray completed = OdfCompletion::completed(package.member(part), eastAsian);
        if (completed.isEmpty())
            return QByteArray();
        package.setMember(part, completed);
    }
    return package.write();
}

namespace {

WordEngine::Outcome failed(WordEngine::Failure failure, const QString &text)
{
    return { failure, text };
}

WordEngine::Outcome writeWhole(const QString &fileName, const QByteArray &bytes)
{
    // Written aside and put in place only when complete: a failed save
    // leaves neither a broken file nor a temporary one.
    TranslatableText reason;
    if (!WholeFile::save(fileName, bytes, &reason))
        return failed(WordEngine::Failure::WriteFailed, reason.text());
    return {};
}

WordEngine::Outcome writeConverted(
    const QByteArray &odf, const QString &fileName, const QString &format, DocumentConverter *converter)
{
    if (!converter || !converter->isAvailable())
        return failed(WordEngine::Failure::NoWordProcessor,
            WordEngine::tr(
                ".doc和.docx文件要由LibreOffice转换，但没有找到LibreOffice。请安装LibreOffice，或导出为.odt文件。"));
    QTemporaryDir work;
    if (!work.isValid())
        return failed(WordEngine::Failure::WriteFailed, work.errorString());
    const QString odt = work.filePath(QLatin1String(kWorkName));
    const WordEngine::Outcome written = writeWhole(odt, odf);
    if (written.failure != WordEngine::Failure::None)
        return written;
    QString error;
    if (!converter->convert(odt, format, work.path(), &error))
        return failed(WordEngine::Failure::ConversionFailed, error);

    QFile converted(work.filePath(QFileInfo(odt).completeBaseName() + QLatin1Char('.') + format));
    if (!converted.open(QIODevice::ReadOnly))
        return failed(WordEngine::Failure::ConversionFailed, converted.errorString());
    // Copied rather than renamed: the temporary folder may lie on another disk.
    return writeWhole(fileName, converted.readAll());
}

} // namespace

WordEngine::Outcome WordEngine::writeDocument(
    const QByteArray &odf, const QString &fileName, DocumentConverter *converter)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (isConvertedFormat(suffix))
        return writeConverted(odf, fileName, suffix, converter);
    return writeWhole(fileName, odf);
}
