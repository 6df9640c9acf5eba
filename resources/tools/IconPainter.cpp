// Draws the program's own pictures from the table in pictures.txt, so that no
// picture file has to be kept in the repository. Run at build time:
//   IconPainter <pictures.txt> <output folder>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cstdio>

namespace {

// One row of the picture table: a path relative to the output folder, a size in pixels, the shape
// that picks the drawing routine, a colour in any form QColor accepts, and a label that may be
// empty.
struct Picture
{
    QString path;
    int width = 0;
    int height = 0;
    QString shape;
    QColor colour;
    QString label;
};

// The line is split on '|' and must give exactly six fields, so a label cannot contain a bar.
// Width and height go through toInt, so a non-number gives 0 and the line is refused. An empty
// path or a colour QColor cannot read is also refused. The shape is not checked here. For example,
// 'icons/a.png|32|32|play|#3a7|' parses with an empty label.
bool parseLine(const QString &line, Picture *picture)
{
    const QStringList fields = line.split(QLatin1Char('|'));
    if (fields.size() != 6)
        return false;
    picture->path = fields.at(0).trimmed();
    picture->width = fields.at(1).toInt();
    picture->height = fields.at(2).toInt();
    picture->shape = fields.at(3).trimmed();
    picture->colour = QColor(fields.at(4).trimmed());
    picture->label = fields.at(5).trimmed();
    return !picture->path.isEmpty() && picture->width > 0 && picture->height > 0 && picture->colour.isValid();
}

void drawLabel(QPainter &p, const QRectF &box, const QString &label, const QColor &colour, bool bold)
{
    if (label.isEmpty())
        return;
    // A label is drawn only if it is non-empty.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setBold(bold);
    // Shrink the font until the label fits the box.
    int pixels = int(box.height() * 0.62);
    for (; pixels > 5; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(label) <= box.width() - 2)
            break;
    }
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, label);
}

void drawTile(QPainter &p, const Picture &pic)
{
    // The one-pixel inset keeps the outline inside the image. The fill is a gradient from 25%
    // lighter at the top to the table colour at the bottom. The outline is 30% darker, and the
    // corners are rounded by a sixth of the width and height.
    const QRectF box(1, 1, pic.width - 2, pic.height - 2);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, pic.colour.lighter(125));
    gradient.setColorAt(1, pic.colour);
    p.setPen(QPen(pic.colour.darker(130), 1));
    p.setBrush(gradient);
    p.drawRoundedRect(box, pic.width / 6.0, pic.height / 6.0);
}

void drawTriangle(QPainter &p, const QRectF &box, const QString &direction, const QColor &colour)
{
    QPolygonF triangle;
    // The triangle fills the box with no outline. 'left' and 'right' point to the middle of that
    // edge. Any other word, including an unknown one, points down from the top edge.
    if (direction == QLatin1String("left"))
        triangle << QPointF(box.right(), box.top()) << QPointF(box.left(), box.center().y())
                 << QPointF(box.right(), box.bottom());
    else if (direction == QLatin1String("right"))
        triangle << QPointF(box.left(), box.top()) << QPointF(box.right(), box.center().y())
                 << QPointF(box.left(), box.bottom());
    else
        triangle << QPointF(box.left(), box.top()) << QPointF(box.right(), box.top())
                 << QPointF(box.center().x(), box.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(triangle);
}

void drawGlyphTile(QPainter &p, const Picture &pic)
{
    drawTile(p, pic);
    const qreal w = pic.width, h = pic.height;
    // The glyph box is 40% of the width by 50% of the height, starting at 30% and 25%. For 32x32
    // that is x 9.6 to 22.4 and y 8 to 24.
    const QRectF inner(w * 0.3, h * 0.25, w * 0.4, h * 0.5);
    if (pic.shape == QLatin1String("play")) {
        drawTriangle(p, inner, QStringLiteral("right"), Qt::white);
    } else if (pic.shape == QLatin1String("stop")) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The stop square is shortened by 5% of the width at the top and at the bottom.
        p.drawRect(inner.adjusted(0, w * 0.05, 0, -w * 0.05));
    } else {
        // Any shape here other than 'prev' is drawn as next.
        const bool back = pic.shape == QLatin1String("prev");
        drawTriangle(p, inner, back ? QStringLiteral("left") : QStringLiteral("right"), Qt::white);
        p.setBrush(Qt::white);
        // The bar is 6% of the width wide and sits 2% of the width beyond the triangle's tip:
        // before it for prev, after it for next.
        const qreal barX = back ? inner.left() - w * 0.08 : inner.right() + w * 0.02;
        p.drawRect(QRectF(barX, inner.top(), w * 0.06, inner.height()));
    }
}

void drawWindowButton(QPainter &p, const Picture &pic)
{
    const qreal w = pic.width, h = pic.height;
    // The background is drawn only when the colour has some alpha, so a fully transparent table
    // colour gives a bare glyph.
    if (pic.colour.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(pic.colour);
        p.drawRoundedRect(QRectF(0, 0, w, h), 2, 2);
    }
    // The cross turns white only for a close button drawn over a coloured background; otherwise
    // every glyph uses the fixed dark stroke.
    const bool onRed = pic.shape == QLatin1String("win-close") && pic.colour.alpha() > 0;
    p.setPen(QPen(onRed ? QColor(Qt::white) : QColor(60, 80, 110), 1.5));
    p.setBrush(Qt::NoBrush);
    if (pic.shape == QLatin1String("win-min")) {
        p.drawLine(QPointF(w * 0.25, h * 0.7), QPointF(w * 0.75, h * 0.7));
    } else if (pic.shape == QLatin1String("win-max")) {
        p.drawRect(QRectF(w * 0.25, h * 0.25, w * 0.5, h * 0.5));
    } else if (pic.shape == QLatin1String("win-restore")) {
        p.drawRect(QRectF(w * 0.2, h * 0.38, w * 0.42, h * 0.42));
        // The restore glyph is a front square plus the visible edges of a square offset up and to
        // the right behind it.
        p.drawPolyline(QPolygonF() << QPointF(w * 0.38, h * 0.38) << QPointF(w * 0.38, h * 0.2)
                                   << QPointF(w * 0.8, h * 0.2) << QPointF(w * 0.8, h * 0.62)
                                   << QPointF(w * 0.62, h * 0.62));
    } else {
        // Any win- shape other than min, max or restore draws this cross.
        p.drawLine(QPointF(w * 0.28, h * 0.28), QPointF(w * 0.72, h * 0.72));
        p.drawLine(QPointF(w * 0.72, h * 0.28), QPointF(w * 0.28, h * 0.72));
    }
}

QImage paint(const Picture &pic)
{
    // Only 'note' pictures are opaque, with a white background; all the others start transparent.
    const bool opaque = pic.shape == QLatin1String("note");
    QImage image(pic.width, pic.height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(opaque ? QColor(Qt::white) : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF whole(0, 0, pic.width, pic.height);
    const QString &shape = pic.shape;
    // 'tile' and 'logo' are drawn the same way. A shape not named here becomes a plain label in
    // the table colour.
    if (shape == QLatin1String("tile")) {
        drawTile(p, pic);
        drawLabel(p, whole, pic.label, Qt::white, true);
    } else if (shape == QLatin1String("play") || shape == QLatin1String("stop") || shape == QLatin1String("prev")
        || shape == QLatin1String("next")) {
        drawGlyphTile(p, pic);
    } else if (shape == QLatin1String("logo")) {
        drawTile(p, pic);
        drawLabel(p, whole, pic.label, Qt::white, true);
    } else if (shape.startsWith(QLatin1String("win-"))) {
        drawWindowButton(p, pic);
    } else if (shape.startsWith(QLatin1String("arrow-"))) {
        // The direction is the text after 'arrow-', so 'arrow-left' gives 'left'. The half-pixel
        // inset keeps antialiased edges inside the image.
        drawTriangle(p, whole.adjusted(0.5, 0.5, -0.5, -0.5), shape.mid(6), pic.colour);
    } else {
        drawLabel(p, whole, pic.label, pic.colour, false);
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts and text drawing need a QGuiApplication to exist before they are used.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: IconPainter <pictures.txt> <output folder>\n");
        return 2;
    }
    QFile table(QString::fromLocal8Bit(argv[1]));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "IconPainter: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    QTextStream in(&table);
    // The table is read as UTF-8 whatever the locale, so non-ASCII labels keep their characters.
    in.setCodec("UTF-8");
    int failures = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Lines are trimmed before this test, so an indented '#' line is still a comment.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Picture picture;
        // A bad line is reported and counted, but the run goes on, so all problems in the table
        // show in one pass.
        if (!parseLine(line, &picture)) {
            std::fprintf(stderr, "IconPainter: bad line: %s\n", qPrintable(line));
            ++failures;
            continue;
        }
        const QString target = output.filePath(picture.path);
        // The folders named in the picture's path are made first. save() takes the image format
        // from the file suffix.
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!paint(picture).save(target)) {
            std::fprintf(stderr, "IconPainter: cannot write %s\n", qPrintable(target));
            ++failures;
        }
    }
    // The exit code is 0 when every picture was written, 1 if any line failed, and 2 for wrong
    // usage.
    return failures == 0 ? 0 : 1;
}
