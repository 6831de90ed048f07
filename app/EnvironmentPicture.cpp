#include "EnvironmentPicture.h"

#include <QImageReader>
#include <QPainter>
#include <QStringList>
#include <QUrl>

namespace {

// The scene's pictures are addressed by URL; only local files are composed (the scene
// checks the user's own picture before it names it here).
QString localPath(const QString& encoded)
{
    const QUrl url(QUrl::fromPercentEncoding(encoded.toUtf8()));
    if (url.scheme() != QLatin1String("file") || !url.host().isEmpty())
        return {};
    return url.toLocalFile();
}

QImage read(const QString& path, const QSize& decodeSize)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    if (!decodeSize.isEmpty())
        reader.setScaledSize(decodeSize);
    return reader.read();
}

// Painted a band at a time: a palette frame converted whole for painting would take a
// second window-sized buffer for a moment.
void drawInBands(QPainter& painter, const QImage& picture)
{
    constexpr int kBand = 32;
    for (int y = 0; y < picture.height(); y += kBand) {
        const QRect band(0, y, picture.width(), std::min(kBand, picture.height() - y));
        painter.drawImage(band.topLeft(),
                          picture.copy(band).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

} // namespace

EnvironmentPicture::EnvironmentPicture() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage EnvironmentPicture::compose(const QString& background, const QSize& decodeSize, const QString& frame,
                                   const QSize& size)
{
    if (size.isEmpty())
        return {};
    QImage picture = read(background, decodeSize);
    if (picture.size() == size && picture.hasAlphaChannel()) {
        // The skin's own background has the window's size: the frame is painted on it
        // in place, so no second window-sized buffer exists even for a moment.
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    } else {
        QImage stretched(size, QImage::Format_ARGB32_Premultiplied);
        stretched.fill(Qt::transparent);
        if (!picture.isNull()) {
            QPainter painter(&stretched);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(), size), picture);
        }
        picture = std::move(stretched);
    }
    const QImage over = read(frame, {});
    if (!over.isNull()) {
        QPainter painter(&picture);
        drawInBands(painter, over);
    }
    return picture;
}

QImage EnvironmentPicture::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    QImage picture;
    if (parts.size() == 3) {
        const QStringList decode = parts[0].split(QLatin1Char('x'));
        const QSize decodeSize = decode.size() == 2 ? QSize(decode[0].toInt(), decode[1].toInt()) : QSize();
        picture = compose(localPath(parts[1]), decodeSize, localPath(parts[2]), requestedSize);
    }
    if (size)
        *size = picture.size();
    return picture;
}
