#include "OdfCompletion.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kStyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kFoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

void addWhereMissing(QXmlStreamAttributes &attributes, const QString &name, const QString &value)
{
    if (!value.isEmpty() && !attributes.hasAttribute(kStyleNs, name))
        attributes.append(kStyleNs, name, value);
}

QXmlStreamAttributes withEveryScript(QXmlStreamAttributes attributes, const QString &eastAsianFamily)
{
    const QString size = attributes.value(kFoNs, QStringLiteral("font-size")).toString();
    addWhereMissing(attributes, QStringLiteral("font-size-asian"), size);
    addWhereMissing(attributes, QStringLiteral("font-size-complex"), size);
    const QString family = attributes.value(kFoNs, QStringLiteral("font-family")).toString();
    if (!family.isEmpty()) {
        addWhereMissing(
            attributes, QStringLiteral("font-family-asian"), eastAsianFamily.isEmpty() ? family : eastAsianFamily);
        addWhereMissing(attributes, QStringLiteral("font-family-complex"), family);
    }
    return attributes;
}

bool isParagraph(const QXmlStreamReader &reader)
{
    return reader.namespaceUri() == kTextNs
        && (reader.name() == QLatin1String("p") || reader.name() == QLatin1String("h"));
}

bool isTextProperties(const QXmlStreamReader &reader)
{
    return reader.namespaceUri() == kStyleNs && reader.name() == QLatin1String("text-properties");
}

// The element with the prefixes the reader found: its namespaces are
// declared before it starts, so the writer makes up no prefix of its own.
void copyStart(const QXmlStreamReader &reader, QXmlStreamWriter &writer, const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations())
        writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
    writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
    writer.writeAttributes(attributes);
}

// Qt's writer puts an element that opens a piece of text (the <text:s/> of
// a line's leading blanks, a picture's frame) on a line of its own: a line
// break and the writer's indentation, no text of the document (a
// paragraph's own text holds no line break). A word processor drops them
// at a paragraph's start; spelled out, their last blank would be added to
// the line's own.
bool isIndentation(const QStringRef &text)
{
    return text.contains(QLatin1Char('\n')) && text.trimmed().isEmpty();
}

void writeWithEdgeBlanks(QXmlStreamWriter &writer, QString text)
{
    const bool leading = text.startsWith(QLatin1Char(' '));
    if (leading)
        text.remove(0, 1);
    const bool trailing = text.endsWith(QLatin1Char(' '));
    if (trailing)
        text.chop(1);
    if (leading)
        writer.writeEmptyElement(kTextNs, QStringLiteral("s"));
    if (!text.isEmpty())
        writer.writeCharacters(text);
    if (trailing)
        writer.writeEmptyElement(kTextNs, QStringLiteral("s"));
}
} // namespace

QByteArray OdfCompletion::completed(const QByteArray &xml, const QString &eastAsianFamily)
{
    QXmlStreamReader reader(xml);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int paragraphDepth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            break;
        if (reader.isStartElement()) {
            paragraphDepth += isParagraph(reader) ? 1 : 0;
            copyStart(reader, writer,
                isTextProperties(reader) ? withEveryScript(reader.attributes(), eastAsianFamily) : reader.attributes());
        } else if (reader.isEndElement()) {
            paragraphDepth -= isParagraph(reader) ? 1 : 0;
            writer.writeEndElement();
        } else if (reader.isCharacters() && !reader.isCDATA() && paragraphDepth > 0) {
            if (!isIndentation(reader.text()))
                writeWithEdgeBlanks(writer, reader.text().toString());
        } else {
            writer.writeCurrentToken(reader);
        }
    }
    return reader.hasError() ? QByteArray() : out;
}
