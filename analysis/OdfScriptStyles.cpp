/*
 * Streams an OpenDocument XML part through a reader and a writer, copying each token unchanged
 * except style:text-properties start elements. Those get their attributes completed with East
 * Asian and complex size and family entries. A parse error anywhere makes the result empty.
 */
#include "OdfScriptStyles.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kStyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kFoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");

void addWhereMissing(QXmlStreamAttributes &attributes, const QString &name, const QString &value)
{
    if (!value.isEmpty() && !attributes.hasAttribute(kStyleNs, name))
        attributes.append(kStyleNs, name, value);
}

// Only missing entries are added and existing ones are untouched. For example, fo:font-size="20pt"
// with no Asian size gains style:font-size-asian="20pt" and style:font-size-complex="20pt".
QXmlStreamAttributes completed(QXmlStreamAttributes attributes, const QString &eastAsianFamily)
{
    const QString size = attributes.value(kFoNs, QStringLiteral("font-size")).toString();
    addWhereMissing(attributes, QStringLiteral("font-size-asian"), size);
    addWhereMissing(attributes, QStringLiteral("font-size-complex"), size);
    const QString family = attributes.value(kFoNs, QStringLiteral("font-family")).toString();
    // Family entries are added only when there is a Western family; without one, eastAsianFamily
    // is not used.
    if (!family.isEmpty()) {
        addWhereMissing(
            attributes, QStringLiteral("font-family-asian"), eastAsianFamily.isEmpty() ? family : eastAsianFamily);
        addWhereMissing(attributes, QStringLiteral("font-family-complex"), family);
    }
    return attributes;
}
} // namespace

QByteArray OdfScriptStyles::complete(const QByteArray &xml, const QString &eastAsianFamily)
{
    QXmlStreamReader reader(xml);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.namespaceUri() == kStyleNs
            && reader.name() == QLatin1String("text-properties")) {
            // The namespace declarations are written after the start element, so they land on this
            // element, as the reader found them.
            writer.writeStartElement(kStyleNs, reader.name().toString());
            for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations())
                writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
            writer.writeAttributes(completed(reader.attributes(), eastAsianFamily));
        } else if (!reader.hasError()) {
            writer.writeCurrentToken(reader);
        }
    }
    return reader.hasError() ? QByteArray() : out;
}
