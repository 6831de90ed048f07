// Draws the skin images of the interface into <out>/skin1 and <out>/skin2:
//   skingen <out folder>
// Both skins share one layout and differ in their palette: skin 1 cyan on near-black,
// skin 2 amber on warm black. Every image is drawn from geometry here; nothing is
// hand-made, so a changed size or colour is one edit and a rebuild.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSet>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace {

// Every drawing helper and skin image reads its colours from one of these, so a skin differs from
// the other only by the instance passed to drawSkin.
struct Palette
{
    QColor accent;     // highlights, active states
    QColor accentSoft; // secondary lines
    QColor base;       // darkest surface
    QColor surface;    // raised surface
    QColor line;       // neutral lines
    QColor text;       // glyphs in icons
};

// Aggregate initialisation binds by position in the order accent, accentSoft, base, surface, line,
// text; reordering the struct's fields would silently swap colours in both skins.
const Palette kCyan{QColor(0x1f, 0xd2, 0xff), QColor(0x2a, 0x7f, 0xa8), QColor(0x07, 0x0a, 0x0d),
                    QColor(0x12, 0x18, 0x1f), QColor(0x2c, 0x36, 0x41), QColor(0xc8, 0xd6, 0xe0)};
const Palette kAmber{QColor(0xff, 0xb0, 0x20), QColor(0xa8, 0x6a, 0x1c), QColor(0x0c, 0x09, 0x06),
                     QColor(0x1c, 0x15, 0x0e), QColor(0x40, 0x33, 0x25), QColor(0xe6, 0xd6, 0xc0)};

// The colour arrives by value, so the caller's colour keeps its own alpha; the argument is the 0
// to 255 alpha channel.
QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// Holds the output folder, a copy of the palette and the number of images saved. Each image is
// drawn by a callback passed to save, and the callbacks reuse panel, field, filler and iconButton
// on the same QPainter, so all images built from them share one look.
class Painter
{
public:
    Painter(const QString& folder, const Palette& p) : m_folder(folder), m_p(p) {}

    // Creates a transparent image of the given size, runs the callback with a rectangle covering
    // the whole image, then writes the image under the folder. The name's extension picks the file
    // format, and a subfolder in the name is created first.
    void save(const QString& name, const QSize& size,
              const std::function<void(QPainter&, const QRectF&)>& draw)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        const QString path = m_folder + QLatin1Char('/') + name;
        // QFileInfo(path).path() is the directory part, so "frame/decoration1.png" creates the
        // frame subfolder first; mkpath also succeeds when it already exists.
        QDir().mkpath(QFileInfo(path).path());
        if (!withFewestBytes(image).save(path))
            QTextStream(stderr) << "cannot write " << path << '\n';
        // Counted whether or not the write succeeded, so the total printed by drawSkin counts
        // attempts.
        ++m_count;
    }

    const Palette& p() const { return m_p; }
    int count() const { return m_count; }

    // The picture as a palette of its colours when it has no more than 256 and comes
    // back from it unchanged. Loaded, such a file is a quarter of the size until the
    // scene converts it into its own format: the window's start peaks lower, since
    // the straight 32-bit picture and its converted copy are held at once otherwise.
    static QImage withFewestBytes(const QImage& picture)
    {
        // The premultiplied drawing is turned into straight ARGB32 first, so the colour set and
        // the round-trip comparison below both use unpremultiplied values.
        const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        // Both loops stop once a 257th distinct colour is in the set, so a busy image is not
        // scanned to its end; 257 is the first size that rules out an 8-bit table.
        for (int y = 0; y < straight.height() && colours.size() <= 256; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
            for (int x = 0; x < straight.width() && colours.size() <= 256; ++x)
                colours.insert(line[x]);
        }
        if (colours.size() > 256)
            return straight;
        // The table order is whatever the set yields; that order does not matter, since each pixel
        // is looked up by value and the result is checked below.
        const QList<QRgb> table(colours.begin(), colours.end());
        // AvoidDither maps each pixel to its nearest table entry instead of spreading errors over
        // neighbours, and with every colour present in the table that nearest entry is the exact
        // colour.
        const QImage indexed = straight.convertToFormat(QImage::Format_Indexed8, table, Qt::AvoidDither);
        // The indexed copy is kept only if expanding it again reproduces every pixel. For example,
        // a checkbox with a few dozen colours comes back indexed, while an image with 300 colours
        // already returned straight above.
        return indexed.convertToFormat(QImage::Format_ARGB32) == straight ? indexed : straight;
    }

    // A dark panel with a hairline edge and a faint top glow.
    void panel(QPainter& g, const QRectF& r, qreal radius, int glow = 40)
    {
        // The body runs from surface at the top to base at the bottom. The 0.5 insets put the
        // 1-pixel edge on pixel centres, so antialiasing keeps it one pixel wide instead of
        // blurring it over two.
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, m_p.surface);
        fill.setColorAt(1, m_p.base);
        g.setPen(QPen(alpha(m_p.line, 220), 1));
        g.setBrush(fill);
        g.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        // The shine covers the top min(height, 24) pixels: a 34-pixel bar is lit over 24 pixels, a
        // 20-pixel button over all 20. Below the gradient's end the pad spread repeats its last
        // stop, alpha 0, so the rest of the panel stays unlit.
        QLinearGradient shine(r.topLeft(), r.topLeft() + QPointF(0, std::min<qreal>(r.height(), 24)));
        shine.setColorAt(0, alpha(m_p.accent, glow));
        shine.setColorAt(1, alpha(m_p.accent, 0));
        g.setPen(Qt::NoPen);
        g.setBrush(shine);
        g.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    }

    // A field to type or show a value in: recessed, hairline accent edge.
    void field(QPainter& g, const QRectF& r, bool hot = false)
    {
        // A hot field gets the accent at alpha 230, a plain one accentSoft at alpha 150.
        g.setPen(QPen(alpha(hot ? m_p.accent : m_p.accentSoft, hot ? 230 : 150), 1));
        g.setBrush(alpha(m_p.base, 235));
        g.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        g.setPen(QPen(alpha(Qt::black, 120), 1));
        g.drawLine(QPointF(r.left() + 2, r.top() + 1.5), QPointF(r.right() - 2, r.top() + 1.5));
    }

    // A segment or button filler: flat when off, lit with a soft glow when on.
    void filler(QPainter& g, const QRectF& r, bool on, qreal radius = 2)
    {
        // On: an accent gradient from 130 % lighter at the top to 130 % darker at the bottom, with
        // no outline. Off: an outline plus a faint fill, both in accentSoft.
        if (on) {
            QLinearGradient lit(r.topLeft(), r.bottomLeft());
            lit.setColorAt(0, m_p.accent.lighter(130));
            lit.setColorAt(1, m_p.accent.darker(130));
            g.setPen(Qt::NoPen);
            g.setBrush(lit);
        } else {
            g.setPen(QPen(alpha(m_p.accentSoft, 140), 1));
            g.setBrush(alpha(m_p.accentSoft, 45));
        }
        g.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

    // A round icon button: ring, and the glyph drawn by the caller.
    void iconButton(QPainter& g, const QRectF& r, bool hot,
                    const std::function<void(QPainter&, QColor)>& glyph)
    {
        // The ring is inset 1.5 pixels so its 1.2-pixel pen stays inside the image; on a 30-pixel
        // button the ring is 27 pixels across.
        const QRectF ring = r.adjusted(1.5, 1.5, -1.5, -1.5);
        if (hot) {
            // The glow radius is half the ring's width plus one, 14.5 on a 30-pixel button;
            // between 0 and 0.6 of that radius it has the constant alpha of its first stop, and
            // the ring drawn next covers most of it.
            QRadialGradient glow(ring.center(), ring.width() / 2 + 1);
            glow.setColorAt(0.6, alpha(m_p.accent, 70));
            glow.setColorAt(1, alpha(m_p.accent, 0));
            g.setPen(Qt::NoPen);
            g.setBrush(glow);
            g.drawEllipse(r);
        }
        g.setPen(QPen(hot ? m_p.accent : alpha(m_p.line.lighter(170), 230), 1.2));
        g.setBrush(alpha(m_p.base, 230));
        g.drawEllipse(ring);
        // The glyph comes last so it lies over the ring's fill; it is drawn in accent when hot and
        // in text otherwise.
        glyph(g, hot ? m_p.accent : m_p.text);
    }

private:
    QString m_folder;
    Palette m_p;
    int m_count = 0;
};

// Round caps and joins keep the short strokes of small glyphs from ending in square corners.
QPen glyphPen(QColor c, qreal w = 1.6)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The mouse seen from above: the shell, the two main buttons, the wheel and the side
// buttons. Lighting (colourful) draws the light strip and logo lit.
void mouseTopView(QPainter& g, const QRectF& r, const Palette& p, bool lighting)
{
    // at maps fractions of the rectangle to pixels, so the whole mouse scales with r. For the 94 x
    // 187 rectangle used below, offset (4, 2), at(0.5, 0.02) is (51, 5.74).
    const qreal w = r.width(), h = r.height();
    const auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * w, r.top() + y * h); };
    // Four cubic segments start and end at the top centre, and their control points mirror around
    // x = 0.5 (0.86 against 0.14, 0.96 against 0.04), which keeps the outline symmetric.
    QPainterPath shell;
    shell.moveTo(at(0.5, 0.02));
    shell.cubicTo(at(0.86, 0.02), at(0.96, 0.22), at(0.94, 0.45));
    shell.cubicTo(at(0.92, 0.72), at(0.86, 0.98), at(0.5, 0.985));
    shell.cubicTo(at(0.14, 0.98), at(0.08, 0.72), at(0.06, 0.45));
    shell.cubicTo(at(0.04, 0.22), at(0.14, 0.02), at(0.5, 0.02));
    QLinearGradient body(at(0, 0), at(1, 1));
    body.setColorAt(0, p.surface.lighter(150));
    body.setColorAt(0.5, p.surface);
    body.setColorAt(1, p.base);
    g.setPen(QPen(alpha(p.line.lighter(170), 255), 1.2));
    g.setBrush(body);
    g.drawPath(shell);

    // Button split and palm line.
    g.setPen(QPen(alpha(p.line.lighter(200), 220), 1));
    // The button split runs from the top of the shell down to 0.40 of the height, stopping just
    // above the palm line at about 0.42.
    g.drawLine(at(0.5, 0.03), at(0.5, 0.40));
    QPainterPath palm;
    palm.moveTo(at(0.08, 0.42));
    palm.cubicTo(at(0.3, 0.47), at(0.7, 0.47), at(0.92, 0.42));
    g.setBrush(Qt::NoBrush);
    g.drawPath(palm);

    // Wheel.
    const QRectF wheel(at(0.43, 0.10), at(0.57, 0.28));
    g.setBrush(p.base);
    g.setPen(QPen(alpha(p.accent, 200), 1));
    g.drawRoundedRect(wheel, 3, 3);
    g.setPen(QPen(alpha(p.line.lighter(220), 180), 1));
    // Ridges are drawn every 3 pixels, starting 3 below the wheel's top and stopping before its
    // last pixel, so they never touch the rounded ends.
    for (qreal y = wheel.top() + 3; y < wheel.bottom() - 1; y += 3)
        g.drawLine(QPointF(wheel.left() + 2, y), QPointF(wheel.right() - 2, y));

    // DPI and light buttons behind the wheel.
    g.setPen(QPen(alpha(p.accentSoft, 230), 1));
    g.setBrush(alpha(p.surface, 255));
    g.drawRoundedRect(QRectF(at(0.44, 0.31), at(0.56, 0.345)), 2, 2);
    g.drawRoundedRect(QRectF(at(0.44, 0.36), at(0.56, 0.395)), 2, 2);

    // Side buttons on the left flank.
    g.drawRoundedRect(QRectF(at(0.035, 0.36), at(0.09, 0.46)), 2, 2);
    g.drawRoundedRect(QRectF(at(0.035, 0.48), at(0.09, 0.58)), 2, 2);

    // Light strip around the tail and the logo.
    QPainterPath strip;
    strip.moveTo(at(0.14, 0.80));
    strip.cubicTo(at(0.22, 0.97), at(0.78, 0.97), at(0.86, 0.80));
    QLinearGradient stripColour(at(0.1, 0), at(0.9, 0));
    // Lit, the strip uses fixed colours that do not depend on the palette; unlit, both stops are
    // the accent, giving a flat line.
    if (lighting) {
        stripColour.setColorAt(0, QColor(255, 40, 80));
        stripColour.setColorAt(0.5, QColor(60, 255, 140));
        stripColour.setColorAt(1, QColor(60, 120, 255));
    } else {
        stripColour.setColorAt(0, alpha(p.accent, 200));
        stripColour.setColorAt(1, alpha(p.accent, 200));
    }
    // The lit strip is drawn 3 pixels wide instead of 2.
    g.setPen(QPen(QBrush(stripColour), lighting ? 3 : 2, Qt::SolidLine, Qt::RoundCap));
    g.drawPath(strip);
    const QPointF logo = at(0.5, 0.68);
    g.setPen(QPen(lighting ? QColor(255, 255, 255, 230) : alpha(p.accent, 230), 1.3));
    g.setBrush(Qt::NoBrush);
    // The logo strokes are fixed pixel offsets from one point instead of fractions through at, so
    // unlike the rest of the mouse they do not scale with r.
    QPainterPath t6;
    t6.moveTo(logo + QPointF(-9, -6));
    t6.lineTo(logo + QPointF(-1, -6));
    t6.moveTo(logo + QPointF(-5, -6));
    t6.lineTo(logo + QPointF(-5, 7));
    t6.moveTo(logo + QPointF(8, -6));
    t6.cubicTo(logo + QPointF(2, -6), logo + QPointF(1, 2), logo + QPointF(2, 4));
    g.drawPath(t6);
    g.drawEllipse(logo + QPointF(5, 3.5), 3.5, 3.5);
}

// One Painter per skin folder draws every image in a fixed order; the callbacks capture p and s by
// reference, which holds because save runs each callback before it returns.
void drawSkin(const QString& folder, const Palette& p)
{
    Painter s(folder, p);

    // ---- Window background and frame ----
    s.save("background.png", {1000, 600}, [&](QPainter& g, const QRectF& r) {
        QLinearGradient fill(r.topLeft(), r.bottomRight());
        fill.setColorAt(0, p.surface);
        fill.setColorAt(0.55, p.base);
        fill.setColorAt(1, p.base.darker(120));
        g.setPen(Qt::NoPen);
        g.setBrush(fill);
        g.drawRoundedRect(r, 16, 16);
        // A faint grid of dots and a soft glow behind the mouse's side of the window.
        g.setBrush(alpha(p.accent, 14));
        // The limits 600 and 1000 repeat the image size, so both must change together. Dots start
        // at 24 and step 18: x takes 55 values (24 to 996) and y 32 (24 to 582), 1760 dots in all.
        for (int y = 24; y < 600; y += 18)
            for (int x = 24; x < 1000; x += 18)
                g.drawEllipse(QPointF(x, y), 0.8, 0.8);
        // The glow is painted through the same rounded rectangle as the fill, so it stays clear of
        // the transparent corners.
        QRadialGradient glow(QPointF(560, 330), 420);
        glow.setColorAt(0, alpha(p.accent, 26));
        glow.setColorAt(1, alpha(p.accent, 0));
        g.setBrush(glow);
        g.drawRoundedRect(r, 16, 16);
    });
    // With no brush, only lines are drawn; the frame's centre stays transparent so whatever lies
    // beneath shows through.
    s.save("frame/frameBackground.png", {1000, 600}, [&](QPainter& g, const QRectF& r) {
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(alpha(p.accent, 110), 1));
        g.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        g.setPen(QPen(alpha(p.line, 200), 1));
        g.drawRoundedRect(r.adjusted(4.5, 4.5, -4.5, -4.5), 13, 13);
        // Corner brackets.
        g.setPen(QPen(p.accent, 2, Qt::SolidLine, Qt::FlatCap));
        const int l = 26;
        for (const QPointF& c : {QPointF(12, 12), QPointF(988, 12), QPointF(12, 588), QPointF(988, 588)}) {
            // Each corner points its bracket into the image: (12, 12) draws right and down, (988,
            // 588) draws left and up, each arm 26 pixels long.
            const qreal dx = c.x() < 500 ? 1 : -1, dy = c.y() < 300 ? 1 : -1;
            g.drawLine(c, c + QPointF(dx * l, 0));
            g.drawLine(c, c + QPointF(0, dy * l));
        }
        // Rules that frame the page area.
        g.setPen(QPen(alpha(p.accentSoft, 120), 1));
        // The .5 offsets on y put these 1-pixel rules on pixel centres so they stay sharp.
        g.drawLine(QPointF(171, 88.5), QPointF(930, 88.5));
        g.drawLine(QPointF(171, 546.5), QPointF(930, 546.5));
    });
    // decoration1 is the left piece and decoration2 its mirror image across the 124-pixel width:
    // the left line runs 0 to 84, the right one 40 to 124.
    for (int i : {1, 2}) {
        s.save(QStringLiteral("frame/decoration%1.png").arg(i), {124, 44},
               [&, i](QPainter& g, const QRectF& r) {
                   const bool left = i == 1;
                   g.setPen(QPen(alpha(p.accent, 170), 1));
                   const qreal y = r.center().y();
                   g.drawLine(QPointF(left ? 0 : 40, y), QPointF(left ? 84 : 124, y));
                   g.setPen(Qt::NoPen);
                   for (int k = 0; k < 5; ++k) {
                       // Bars get brighter from k = 0 next to the line outward, with alphas 60,
                       // 98, 136, 174 and 212. Left bars sit at x = 90 + 7k and right ones at 34 -
                       // 7k, which are 124 minus the left positions.
                       g.setBrush(alpha(p.accent, 60 + 38 * k));
                       const qreal x = left ? 90 + 7 * k : 34 - 7 * k;
                       // Odd bars are 6 pixels tall and shifted down by 3, so every bar stays
                       // centred on the line's y.
                       g.drawRect(QRectF(x - 2, y - 6 + (k % 2) * 3, 4, 12 - (k % 2) * 6));
                   }
                   g.setPen(QPen(alpha(p.line.lighter(150), 200), 1));
                   g.drawLine(QPointF(left ? 10 : 56, y + 9), QPointF(left ? 68 : 114, y + 9));
               });
    }
    for (int hot : {0, 1}) {
        s.save(QStringLiteral("frame/web_%1.png").arg(hot), {180, 46},
               [&, hot](QPainter& g, const QRectF& r) {
                   if (hot) {
                       QRadialGradient glow(r.center(), 90);
                       glow.setColorAt(0, alpha(p.accent, 70));
                       glow.setColorAt(1, alpha(p.accent, 0));
                       g.setPen(Qt::NoPen);
                       g.setBrush(glow);
                       g.drawEllipse(r);
                   }
                   // The font is asked for by family name; if it is not installed Qt substitutes
                   // another, so the text in these images depends on the fonts of the machine that
                   // runs the tool.
                   QFont font(QStringLiteral("Liberation Sans"));
                   font.setPixelSize(30);
                   font.setBold(true);
                   font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
                   g.setFont(font);
                   g.setPen(hot ? p.accent.lighter(120) : p.accent);
                   // Raising the top by 4 pixels moves the centring rectangle's middle up by 2,
                   // leaving room for the small line starting 30 pixels down.
                   g.drawText(r.adjusted(0, -4, 0, 0), Qt::AlignCenter, QStringLiteral("T6"));
                   QFont small = font;
                   small.setPixelSize(8);
                   small.setLetterSpacing(QFont::AbsoluteSpacing, 3);
                   g.setFont(small);
                   g.setPen(alpha(p.text, hot ? 255 : 180));
                   g.drawText(r.adjusted(0, 30, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                              QStringLiteral("CONFIGURATOR"));
                   g.setPen(QPen(alpha(p.accent, 150), 1));
                   // The two rules flank the title, 18 to 58 and 122 to 162, mirrored across the
                   // 180-pixel width.
                   g.drawLine(QPointF(18, 22.5), QPointF(58, 22.5));
                   g.drawLine(QPointF(122, 22.5), QPointF(162, 22.5));
               });
    }

    // ---- Menus ----
    s.save("list_up/listUpContainer.png", {984, 34}, [&](QPainter& g, const QRectF& r) {
        // The accent rule sits on the bottom pixel row, inset 200 pixels from each end of the
        // 984-pixel bar.
        s.panel(g, r, 8, 30);
        g.setPen(QPen(alpha(p.accent, 90), 1));
        g.drawLine(QPointF(200, 33.5), QPointF(784, 33.5));
    });
    for (int hot : {0, 1}) {
        s.save(QStringLiteral("list_up/applicationSetting_%1.png").arg(hot), {30, 30},
               [&, hot](QPainter& g, const QRectF& r) {
                   // Gear: eight spokes 45 degrees apart from radius 6 to 9, a 5.5-pixel ring and
                   // a 2-pixel hub, all around the button's centre.
                   s.iconButton(g, r, hot, [&](QPainter& gg, QColor c) {
                       gg.setPen(glyphPen(c, 1.4));
                       gg.setBrush(Qt::NoBrush);
                       const QPointF m = r.center();
                       for (int k = 0; k < 8; ++k) {
                           const qreal a = k * M_PI / 4;
                           gg.drawLine(m + QPointF(std::cos(a) * 6, std::sin(a) * 6),
                                       m + QPointF(std::cos(a) * 9, std::sin(a) * 9));
                       }
                       gg.drawEllipse(m, 5.5, 5.5);
                       gg.drawEllipse(m, 2, 2);
                   });
               });
        s.save(QStringLiteral("list_up/applicationMinimize_%1.png").arg(hot), {30, 30},
               [&, hot](QPainter& g, const QRectF& r) {
                   s.iconButton(g, r, hot, [&](QPainter& gg, QColor c) {
                       gg.setPen(glyphPen(c, 1.8));
                       const QPointF m = r.center();
                       // Two diagonals of 10 x 10 pixels crossing at the centre.
                       gg.drawLine(m + QPointF(-5, -5), m + QPointF(5, 5));
                       gg.drawLine(m + QPointF(5, -5), m + QPointF(-5, 5));
                   });
               });
    }
    s.save("list_dn/listDnContainer.png", {982, 44}, [&](QPainter& g, const QRectF& r) {
        s.panel(g, r, 8, 18);
        g.setPen(QPen(alpha(p.accent, 90), 1));
        // This rule lies on the top pixel row instead of the bottom, inset 200 pixels from each
        // end of the 982-pixel bar.
        g.drawLine(QPointF(200, 0.5), QPointF(782, 0.5));
    });
    s.save("list_pf/listPfContainer.png", {96, 400}, [&](QPainter& g, const QRectF& r) {
        s.panel(g, r, 10, 26);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        font.setBold(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        g.setFont(font);
        g.setPen(p.accent);
        // The label is centred in the band 40 to 60 pixels down; the rules below it and near the
        // bottom are inset 16 pixels from each side of the 96-pixel column.
        g.drawText(QRectF(0, 40, 96, 20), Qt::AlignCenter, QStringLiteral("PROFILE"));
        g.setPen(QPen(alpha(p.accentSoft, 160), 1));
        g.drawLine(QPointF(16, 68.5), QPointF(80, 68.5));
        g.drawLine(QPointF(16, 374.5), QPointF(80, 374.5));
    });
    for (int hot : {0, 1}) {
        s.save(QStringLiteral("list_pf/profileFW_%1.png").arg(hot), {14, 26},
               [&, hot](QPainter& g, const QRectF&) {
                   g.setPen(Qt::NoPen);
                   // The hot halo is drawn after the bar at alpha 60, so it tints the bar as well
                   // as surrounding it.
                   g.setBrush(hot ? p.accent : alpha(p.line.lighter(150), 200));
                   g.drawRoundedRect(QRectF(4, 6, 4, 14), 2, 2);
                   if (hot) {
                       g.setBrush(alpha(p.accent, 60));
                       g.drawRoundedRect(QRectF(1, 3, 10, 20), 4, 4);
                   }
               });
        s.save(QStringLiteral("list_fn/listFnBtn_%1.png").arg(hot), {150, 37},
               [&, hot](QPainter& g, const QRectF& r) {
                   // Hot raises the panel's top glow from 22 to 70 and adds a full accent outline.
                   s.panel(g, r, 6, hot ? 70 : 22);
                   if (hot) {
                       g.setPen(QPen(alpha(p.accent, 220), 1));
                       g.setBrush(Qt::NoBrush);
                       g.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
                   }
                   g.setPen(Qt::NoPen);
                   g.setBrush(hot ? p.accent : alpha(p.accentSoft, 200));
                   // The 19-pixel marker starts 9 pixels down, leaving 9 below it in the 37-pixel
                   // button, so it is centred vertically.
                   g.drawRoundedRect(QRectF(2, 9, 3, 19), 1.5, 1.5);
               });
    }
    // Function icons, 22 x 22, drawn as line glyphs.
    const auto fnIcon = [&](const QString& name, const std::function<void(QPainter&, QColor)>& glyph) {
        // Each icon is saved twice: name_0 in the text colour and name_1 in the accent; the glyph
        // itself never sees which state it draws.
        for (int on : {0, 1})
            s.save(QStringLiteral("list_fn/%1_%2.png").arg(name).arg(on), {22, 22},
                   [&, on](QPainter& g, const QRectF&) { glyph(g, on ? p.accent : p.text); });
    };
    fnIcon("fnKeydefine", [](QPainter& g, QColor c) { // a mouse outline
        g.setPen(glyphPen(c));
        g.setBrush(Qt::NoBrush);
        // A corner radius of half the 11-pixel width rounds both ends into a full capsule.
        g.drawRoundedRect(QRectF(5.5, 2.5, 11, 17), 5.5, 5.5);
        g.drawLine(QPointF(11, 3), QPointF(11, 9));
        g.drawLine(QPointF(6, 9), QPointF(16, 9));
    });
    fnIcon("fnMacro", [](QPainter& g, QColor c) { // a play mark over lines
        g.setPen(glyphPen(c));
        g.setBrush(Qt::NoBrush);
        g.drawLine(QPointF(3, 5), QPointF(10, 5));
        g.drawLine(QPointF(3, 11), QPointF(10, 11));
        g.drawLine(QPointF(3, 17), QPointF(10, 17));
        QPainterPath play;
        play.moveTo(13, 6);
        play.lineTo(20, 11);
        play.lineTo(13, 16);
        play.closeSubpath();
        g.drawPath(play);
    });
    fnIcon("fnColor", [](QPainter& g, QColor c) { // three overlapping rings
        g.setPen(glyphPen(c, 1.3));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QPointF(8, 8), 5, 5);
        g.drawEllipse(QPointF(14, 8), 5, 5);
        g.drawEllipse(QPointF(11, 14), 5, 5);
    });
    fnIcon("fnSensor", [](QPainter& g, QColor c) { // a gauge
        g.setPen(glyphPen(c));
        g.setBrush(Qt::NoBrush);
        // Qt gives arc angles in sixteenths of a degree, counterclockwise from three o'clock, so 0
        // to 180 * 16 is the upper half circle.
        g.drawArc(QRectF(2.5, 4.5, 17, 17), 0, 180 * 16);
        g.drawLine(QPointF(11, 13), QPointF(16, 7));
        g.drawEllipse(QPointF(11, 13), 1.5, 1.5);
    });

    // ---- Panels behind the pages ----
    s.save("list_center/globalsettingBackground.png", {340, 420}, [&](QPainter& g, const QRectF& r) {
        s.panel(g, r, 10, 40);
        g.setPen(QPen(alpha(p.accent, 160), 1));
        g.drawLine(QPointF(14, 0.5), QPointF(120, 0.5));
    });
    for (const char* name :
         {"fnCommonBackground", "fnKeydefineBackground", "fnMacroBackground", "fnColorBackground"}) {
        // All four images come out identical; only their names differ.
        s.save(QStringLiteral("list_center/%1.png").arg(QLatin1String(name)), {759, 396},
               [&](QPainter& g, const QRectF& r) {
                   // The right part stays clear: the profile menu stands there.
                   const QRectF glassRect(0, 0, 716, r.height());
                   QColor glass = p.surface;
                   glass.setAlpha(150);
                   g.setPen(QPen(alpha(p.line, 220), 1));
                   g.setBrush(glass);
                   g.drawRoundedRect(glassRect.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
                   g.setPen(QPen(alpha(p.accent, 140), 1));
                   g.drawLine(QPointF(20, 0.5), QPointF(180, 0.5));
                   // The two accent rules mirror each other inside the 716-pixel glass: 20 to 180
                   // at the top and 536 to 696 on the bottom row.
                   g.drawLine(QPointF(536, 395.5), QPointF(696, 395.5));
               });
    }

    // ---- Common controls ----
    s.save("common/slider_BASE.png", {151, 23}, [&](QPainter& g, const QRectF& r) { s.field(g, r); });
    s.save("common/draw_line.png", {270, 1}, [&](QPainter& g, const QRectF& r) {
        QLinearGradient line(r.topLeft(), r.topRight());
        line.setColorAt(0, alpha(p.accent, 40));
        line.setColorAt(0.5, alpha(p.accent, 190));
        line.setColorAt(1, alpha(p.accent, 40));
        // A 1-pixel-tall strip that fades from alpha 40 at both ends to 190 in the middle.
        g.fillRect(r, line);
    });
    s.save("common/filelist_BASE.png", {151, 200}, [&](QPainter& g, const QRectF& r) { s.field(g, r); });
    s.save("common/draw_inputValue.png", {39, 20}, [&](QPainter& g, const QRectF& r) { s.field(g, r); });
    s.save("common/draw_paletteIndex.png", {145, 31}, [&](QPainter& g, const QRectF& r) {
        g.setPen(QPen(alpha(p.line, 220), 1));
        g.setBrush(alpha(p.base, 200));
        g.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    });
    s.save("common/draw_palette.png", {96, 20}, [&](QPainter& g, const QRectF& r) {
        g.setPen(QPen(alpha(p.line.lighter(160), 220), 1));
        g.setBrush(Qt::black);
        g.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    });
    for (int on : {0, 1}) {
        s.save(QStringLiteral("common/checkbox_%1.png").arg(on), {13, 13},
               [&, on](QPainter& g, const QRectF& r) {
                   g.setPen(QPen(on ? p.accent : alpha(p.line.lighter(190), 230), 1));
                   g.setBrush(alpha(p.base, 230));
                   g.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
                   if (on) {
                       g.setPen(Qt::NoPen);
                       g.setBrush(p.accent);
                       // The mark is inset 3 pixels on each side, leaving a 7 x 7 square in the
                       // 13-pixel box.
                       g.drawRoundedRect(r.adjusted(3, 3, -3, -3), 1, 1);
                   }
               });
        s.save(QStringLiteral("common/slider_FILLER_%1.png").arg(on), {17, 13},
               [&, on](QPainter& g, const QRectF& r) { s.filler(g, r, on); });
        s.save(QStringLiteral("common/slider_11_FILLER_%1.png").arg(on), {24, 13},
               [&, on](QPainter& g, const QRectF& r) { s.filler(g, r, on); });
        s.save(QStringLiteral("common/btnGroup_FILLER_%1.png").arg(on), {70, 22},
               [&, on](QPainter& g, const QRectF& r) { s.filler(g, r, on, 3); });
        // The filler is drawn 2 pixels shorter than the 24-pixel image, so the bottom two rows
        // stay transparent.
        s.save(QStringLiteral("common/btnGroup2_FILLER_%1.png").arg(on), {70, 24},
               [&, on](QPainter& g, const QRectF& r) { s.filler(g, r.adjusted(0, 0, 0, -2), on, 3); });
    }
    s.save("common/slider_11_BASE.png", {309, 23}, [&](QPainter& g, const QRectF& r) { s.field(g, r); });
    s.save("common/btnGroup_4_BASE.png", {300, 28}, [&](QPainter& g, const QRectF& r) { s.field(g, r); });
    s.save("common/btnGroup_8_BASE.png", {300, 58}, [&](QPainter& g, const QRectF& r) { s.field(g, r); });
    s.save("common/btnFileListFrame.png", {175, 30},
           [&](QPainter& g, const QRectF& r) { s.panel(g, r, 5, 20); });
    s.save("common/btnFrame.png", {110, 30}, [&](QPainter& g, const QRectF& r) { s.panel(g, r, 5, 20); });
    s.save("common/fram_2btn.png", {51, 26}, [&](QPainter& g, const QRectF& r) { s.panel(g, r, 6, 20); });

    // Round 24 x 24 tool buttons with line glyphs.
    const auto tool = [&](const QString& name, const std::function<void(QPainter&, QColor, QPointF)>& glyph) {
        // Saves common/name_0 and name_1; the glyph receives the button's centre so its offsets
        // are relative to the middle of the 24-pixel image.
        for (int hot : {0, 1})
            s.save(QStringLiteral("common/%1_%2.png").arg(name).arg(hot), {24, 24},
                   [&, hot](QPainter& g, const QRectF& r) {
                       s.iconButton(g, r, hot, [&](QPainter& gg, QColor c) { glyph(gg, c, r.center()); });
                   });
    };
    tool("reset", [](QPainter& g, QColor c, QPointF m) {
        g.setPen(glyphPen(c, 1.5));
        g.setBrush(Qt::NoBrush);
        // The arc starts at 60 degrees and sweeps 280, leaving an 80-degree gap at the upper
        // right. Its start on radius 5.5 is (5.5 cos 60, -5.5 sin 60) = (2.75, -4.76) from the
        // centre, which is where the two arrowhead strokes begin.
        g.drawArc(QRectF(m.x() - 5.5, m.y() - 5.5, 11, 11), 60 * 16, 280 * 16);
        g.drawLine(m + QPointF(2.8, -4.8), m + QPointF(5.6, -4.2));
        g.drawLine(m + QPointF(2.8, -4.8), m + QPointF(3.6, -1.8));
    });
    tool("apply", [](QPainter& g, QColor c, QPointF m) {
        g.setPen(glyphPen(c, 1.8));
        g.drawLine(m + QPointF(-5, 0), m + QPointF(-1.5, 4));
        g.drawLine(m + QPointF(-1.5, 4), m + QPointF(5.5, -4));
    });
    tool("add", [](QPainter& g, QColor c, QPointF m) {
        g.setPen(glyphPen(c, 1.8));
        g.drawLine(m + QPointF(-5, 0), m + QPointF(5, 0));
        g.drawLine(m + QPointF(0, -5), m + QPointF(0, 5));
    });
    tool("delete", [](QPainter& g, QColor c, QPointF m) {
        g.setPen(glyphPen(c, 1.8));
        g.drawLine(m + QPointF(-5, 0), m + QPointF(5, 0));
    });
    tool("record", [](QPainter& g, QColor, QPointF m) {
        // The record dot ignores the passed colour and is the same red in both states; only the
        // ring around it changes.
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(235, 60, 70));
        g.drawEllipse(m, 4.5, 4.5);
    });
    tool("stop", [](QPainter& g, QColor c, QPointF m) {
        g.setPen(Qt::NoPen);
        g.setBrush(c);
        g.drawRoundedRect(QRectF(m.x() - 4, m.y() - 4, 8, 8), 1, 1);
    });
    tool("solid-delete", [](QPainter& g, QColor c, QPointF m) {
        g.setPen(glyphPen(c, 1.4));
        g.setBrush(Qt::NoBrush);
        // A lid line, a body below it and a short handle above the lid.
        g.drawLine(m + QPointF(-5, -4), m + QPointF(5, -4));
        g.drawRect(QRectF(m.x() - 3.5, m.y() - 3, 7, 8));
        g.drawLine(m + QPointF(-1.5, -6), m + QPointF(1.5, -6));
    });
    tool("solid-cut", [](QPainter& g, QColor c, QPointF m) {
        g.setPen(glyphPen(c, 1.3));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(m + QPointF(-3, 3.5), 2.2, 2.2);
        g.drawEllipse(m + QPointF(3, 3.5), 2.2, 2.2);
        g.drawLine(m + QPointF(-1.6, 1.8), m + QPointF(3, -5.5));
        g.drawLine(m + QPointF(1.6, 1.8), m + QPointF(-3, -5.5));
    });
    tool("solid-paste", [](QPainter& g, QColor c, QPointF m) {
        g.setPen(glyphPen(c, 1.3));
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(m.x() - 4.5, m.y() - 4, 9, 10));
        g.drawRect(QRectF(m.x() - 2, m.y() - 6, 4, 3));
    });
    tool("solid-copy", [](QPainter& g, QColor c, QPointF m) {
        g.setPen(glyphPen(c, 1.3));
        g.setBrush(Qt::NoBrush);
        // Two 7 x 8 rectangles offset by 3 pixels on each axis, one over the other.
        g.drawRect(QRectF(m.x() - 5, m.y() - 5, 7, 8));
        g.drawRect(QRectF(m.x() - 2, m.y() - 2, 7, 8));
    });

    // ---- The mouse ----
    s.save("model_ms/model_T6_KeyDefine.png", {102, 191},
           [&](QPainter& g, const QRectF& r) { mouseTopView(g, r.adjusted(4, 2, -4, -2), p, false); });
    s.save("model_ms/model_T6_Color.png", {102, 191},
           [&](QPainter& g, const QRectF& r) { mouseTopView(g, r.adjusted(4, 2, -4, -2), p, true); });

    // The count includes images whose write failed; those failures were already reported on
    // stderr.
    QTextStream(stdout) << folder << ": " << s.count() << " images\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // fonts need the GUI side, on any platform
    // Without an output folder the tool prints its usage and exits with status 2, before anything
    // is drawn.
    if (argc < 2) {
        QTextStream(stderr) << "usage: skingen <out folder>\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Each skin gets its own Painter, so the printed counts are per skin. The exit status stays 0
    // even when some images could not be written.
    drawSkin(out + QStringLiteral("/skin1"), kCyan);
    drawSkin(out + QStringLiteral("/skin2"), kAmber);
    return 0;
}
