// Draws the built-in background pictures of the video app (1920x1080 JPEG)
// and the 240x168 thumbnails the client's video settings show. The pictures
// are committed; run this tool again only to change them:
//   drawbackgrounds <videoapp picture folder> <thumbnail folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cstdio>
#include <functional>

namespace {

// The scenes use absolute pixel positions made for this size, so other values would change the
// canvas without scaling the shapes. The output file names also carry the size as text.
constexpr int W = 1920;
constexpr int H = 1080;

void sky(QPainter &p, QColor top, QColor bottom, int height)
{
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, W, height, g);
}

// The halo reaches three radii. Its glow stop at 0.3 lies at 0.9 of the radius, just under the rim
// of the solid disc drawn last: for radius 70 the halo ends at 210, the stop is at 63 and the disc
// covers up to 70. The painter keeps the pen and brush set here, so callers must set their own
// afterwards.
void sun(QPainter &p, QPointF centre, qreal radius, QColor core, QColor glow)
{
    QRadialGradient g(centre, radius * 3);
    g.setColorAt(0, core);
    g.setColorAt(0.3, glow);
    g.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius * 3, radius * 3);
    p.setBrush(core);
    p.drawEllipse(centre, radius, radius);
}

void beach(QPainter &p)
{
    sky(p, QColor(40, 120, 210), QColor(170, 215, 245), 560);
    sun(p, {1500, 180}, 70, QColor(255, 250, 220), QColor(255, 240, 170, 120));
    // The gradient ends at 760 but the rectangle at 780; the last 20 rows keep the end colour.
    QLinearGradient sea(0, 520, 0, 760);
    sea.setColorAt(0, QColor(20, 90, 150));
    sea.setColorAt(1, QColor(60, 170, 190));
    p.fillRect(0, 520, W, 260, sea);
    QPainterPath sand;
    sand.moveTo(0, 700);
    // The control points keep this edge above y 780, where the sea ends, so no unpainted strip is
    // left between them.
    sand.cubicTo(500, 640, 1200, 780, W, 690);
    sand.lineTo(W, H);
    sand.lineTo(0, H);
    sand.closeSubpath();
    QLinearGradient sandFill(0, 650, 0, H);
    sandFill.setColorAt(0, QColor(240, 220, 170));
    sandFill.setColorAt(1, QColor(205, 170, 110));
    p.fillPath(sand, sandFill);
    p.setPen(QPen(QColor(255, 255, 255, 150), 6));
    // Each stroke is 200 wide and moves 380 right and 12 down; the last runs from 1620 to 1820 at
    // y 648.
    for (int i = 0; i < 5; ++i)
        p.drawLine(100 + i * 380, 600 + i * 12, 300 + i * 380, 600 + i * 12);
}

void cafe(QPainter &p)
{
    QLinearGradient wall(0, 0, W, 0);
    wall.setColorAt(0, QColor(110, 70, 45));
    wall.setColorAt(1, QColor(160, 110, 70));
    p.fillRect(0, 0, W, 700, wall);
    p.fillRect(0, 700, W, 380, QColor(70, 45, 30));
    for (int i = 0; i < 6; ++i) {
        // Cords alternate between 180 and 240 long, and the bulb's centre hangs 30 below the end.
        // For i = 1 the cord spans x 460 to 480 and the bulb sits at (470, 270).
        const QRectF lamp(160 + i * 300, 0, 20, 180 + (i % 2) * 60);
        p.fillRect(lamp, QColor(40, 30, 25));
        sun(p, {lamp.center().x(), lamp.bottom() + 30}, 28, QColor(255, 220, 150), QColor(255, 200, 120, 90));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(200, 160, 110));
        p.drawEllipse(QPointF(250 + i * 470, 760), 170, 40);
        // The leg starts at 780, inside the table top that reaches down to 800, so the two join
        // without a gap.
        p.fillRect(QRectF(240 + i * 470, 780, 20, 250), QColor(50, 35, 25));
    }
    p.fillRect(QRectF(0, 520, W, 24), QColor(90, 60, 40));
}

void design(QPainter &p)
{
    p.fillRect(0, 0, W, H, QColor(238, 236, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 90, 70));
    p.drawEllipse(QPointF(420, 380), 300, 300);
    p.setBrush(QColor(40, 70, 140));
    p.drawRect(QRectF(1000, 150, 620, 420));
    p.setBrush(QColor(250, 200, 60));
    QPolygonF triangle{{QPointF(700, 1000), QPointF(1100, 450), QPointF(1500, 1000)}};
    p.drawPolygon(triangle);
    p.setBrush(QColor(30, 140, 110));
    p.drawRect(QRectF(120, 780, 500, 180));
    // The shapes above have no outline; the pen is set only now, for two lines that cross over
    // them.
    p.setPen(QPen(QColor(20, 20, 20), 10));
    p.drawLine(0, 640, W, 640);
    p.drawLine(1700, 0, 1700, H);
}

void gradient(QPainter &p)
{
    // The axis joins two opposite corners, which get the pure end colours. The top right corner
    // falls at about 0.76 and the bottom left at about 0.24.
    QLinearGradient g(0, 0, W, H);
    g.setColorAt(0, QColor(255, 90, 120));
    g.setColorAt(0.35, QColor(150, 80, 220));
    g.setColorAt(0.7, QColor(40, 150, 230));
    g.setColorAt(1, QColor(40, 220, 170));
    p.fillRect(0, 0, W, H, g);
}

void sunset(QPainter &p)
{
    QLinearGradient g(0, 0, 0, 760);
    g.setColorAt(0, QColor(40, 30, 90));
    g.setColorAt(0.5, QColor(200, 70, 90));
    g.setColorAt(1, QColor(255, 170, 70));
    p.fillRect(0, 0, W, 760, g);
    // The disc reaches down to y 830; the hills are painted later and hide its lower part.
    sun(p, {960, 700}, 130, QColor(255, 230, 150), QColor(255, 150, 60, 140));
    QPainterPath hills;
    hills.moveTo(0, 760);
    hills.cubicTo(400, 620, 700, 820, 1100, 700);
    hills.cubicTo(1400, 620, 1700, 760, W, 680);
    hills.lineTo(W, H);
    hills.lineTo(0, H);
    hills.closeSubpath();
    p.fillPath(hills, QColor(50, 25, 50));
}

void texture(QPainter &p)
{
    p.fillRect(0, 0, W, H, QColor(120, 130, 125));
    // A fixed seed gives the same numbers on every run. Adding or removing a draw from the
    // generator shifts all values after it.
    QRandomGenerator random(1920);
    p.setPen(Qt::NoPen);
    for (int y = 0; y < H; y += 40) {
        // Odd rows start half a step to the right: y = 40 gives x = 40, y = 80 gives 0 again.
        // Tiles of 78x38 in a grid of 80x40 leave 2 pixels of the ground colour as joints.
        for (int x = (y / 40) % 2 * 40; x < W; x += 80) {
            // The range is 100 to 159, so the green part stays at 171 or less.
            const int shade = 100 + int(random.bounded(60));
            p.setBrush(QColor(shade, shade + 12, shade + 6));
            p.drawRect(x, y, 78, 38);
        }
    }
    for (int i = 0; i < 3000; ++i) {
        const int shade = int(random.bounded(255));
        p.setBrush(QColor(shade, shade, shade, 40));
        p.drawEllipse(QPointF(random.bounded(W), random.bounded(H)), 3, 3);
    }
}

void window(QPainter &p)
{
    p.fillRect(0, 0, W, H, QColor(215, 205, 190));
    const QRectF pane(460, 140, 1000, 680);
    QLinearGradient outside(0, pane.top(), 0, pane.bottom());
    outside.setColorAt(0, QColor(120, 180, 235));
    outside.setColorAt(0.7, QColor(200, 230, 250));
    // Two stops this close make a hard horizon: over the pane's height of 680 the colour changes
    // between about y 616 and 623.
    outside.setColorAt(0.71, QColor(90, 150, 80));
    outside.setColorAt(1, QColor(60, 110, 60));
    p.fillRect(pane, outside);
    p.setPen(QPen(QColor(250, 250, 245), 30));
    // Without this a brush could fill the rectangle and hide the view; only the frame is wanted.
    p.setBrush(Qt::NoBrush);
    p.drawRect(pane);
    p.drawLine(QPointF(pane.center().x(), pane.top()), QPointF(pane.center().x(), pane.bottom()));
    p.drawLine(QPointF(pane.left(), pane.center().y()), QPointF(pane.right(), pane.center().y()));
    p.fillRect(QRectF(400, 830, 1120, 40), QColor(240, 240, 235));
    p.fillRect(QRectF(0, 950, W, 130), QColor(150, 120, 90));
}

void workspace(QPainter &p)
{
    p.fillRect(0, 0, W, 760, QColor(200, 210, 215));
    p.fillRect(0, 760, W, 320, QColor(120, 90, 60));
    p.setPen(Qt::NoPen);
    for (int s = 0; s < 2; ++s) {
        const qreal top = 160 + s * 240;
        p.fillRect(QRectF(120, top + 150, 600, 16), QColor(90, 70, 50));
        // Height and top edge change together, so each book ends on the shelf: on the first shelf,
        // b = 2 starts at 220, is 90 high and ends at 310, where the board begins. The modulo
        // keeps the hue below 360 if more books are added.
        for (int b = 0; b < 9; ++b)
            p.fillRect(QRectF(140 + b * 62, top + 40 + (b % 3) * 10, 50, 110 - (b % 3) * 10),
                       QColor::fromHsv((b * 40 + s * 20) % 360, 150, 200));
    }
    p.fillRect(QRectF(1150, 380, 560, 340), QColor(30, 30, 35));
    p.fillRect(QRectF(1170, 400, 520, 300), QColor(60, 110, 170));
    p.fillRect(QRectF(1400, 720, 60, 40), QColor(30, 30, 35));
    p.setBrush(QColor(40, 140, 70));
    p.drawEllipse(QPointF(900, 640), 90, 120);
    // Drawn after the ellipse, which also ends at y 760, to cover its lower part.
    p.fillRect(QRectF(850, 680, 100, 80), QColor(190, 100, 60));
}

bool save(const QImage &image, const QString &path)
{
    // With no format given, Qt takes it from the file suffix. Quality 85 applies to names ending
    // in .jpg, and -1 means Qt's default.
    if (image.save(path, nullptr, path.endsWith(QLatin1String(".jpg")) ? 85 : -1))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

QImage thumbnail(const QImage &picture)
{
    // 240x168 is wider than 16:9 is tall: scale to the width, cut the height.
    const QImage scaled = picture.scaledToWidth(240, Qt::SmoothTransformation);
    return scaled.copy(0, (scaled.height() - 168) / 2, 240, 168);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Checked after the application object is built, since that removes Qt's own options from argc
    // and argv.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE_DIR THUMBNAIL_DIR\n", argv[0]);
        return 2;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    const QDir thumbnails(QString::fromLocal8Bit(argv[2]));
    const QList<std::pair<const char *, std::function<void(QPainter &)>>> scenes{
            {"beach", beach},   {"cafe", cafe},       {"design", design}, {"gradient", gradient},
            {"sunset", sunset}, {"texture", texture}, {"window", window}, {"workspace", workspace},
    };
    bool ok = true;
    // Keeps the first scene of the list for the blurred tile, so reordering the list changes that
    // tile.
    QImage first;
    for (const auto &[name, draw] : scenes) {
        // The pixels start uninitialised, so each scene has to paint the whole canvas.
        QImage picture(W, H, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        painter.end();
        if (first.isNull())
            first = picture;
        // The &= operator always evaluates save(), so one failed file does not stop the others.
        // Nothing here creates the folders; they must exist.
        ok &= save(picture, pictures.filePath(QString::fromLatin1(name) + QLatin1String("-1920x1080.jpg")));
        ok &= save(thumbnail(picture),
                   thumbnails.filePath(QString::fromLatin1(name) + QLatin1String("-thumb-240x168.jpg")));
    }

    // "No background": a plain tile with a crossed circle.
    QImage none(240, 168, QImage::Format_ARGB32);
    none.fill(QColor(60, 64, 72));
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&none);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(220, 220, 225), 8));
        p.drawEllipse(QPointF(120, 84), 44, 44);
        // The ends lie 31 pixels from the centre on both axes, about 43.8 along the diagonal, and
        // so meet the circle of radius 44.
        p.drawLine(QPointF(89, 115), QPointF(151, 53));
    }
    ok &= save(none, thumbnails.filePath(QStringLiteral("no-thumb-240x168.png")));

    // "Blur": the first picture, softened by scaling down and up again.
    const QImage soft = thumbnail(first)
                                .scaled(24, 17, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .scaled(240, 168, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ok &= save(soft, thumbnails.filePath(QStringLiteral("blurred-thumb-240x168.png")));
    return ok ? 0 : 1;
}
