#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>

// The window's environment as one picture: the background stretched over the window and
// the frame drawn over it at its natural size. The scene keeps every picture it shows
// as a texture of 4 bytes a pixel, and the frame, though nearly all of it transparent,
// is as large as the window: shown as one, the two cost 2.3 MiB less.
//
// Published to the scene as "image://environment/<W>x<H>/<background>/<frame>": the
// size the background is decoded at before it is stretched (0x0 for its own size; a
// photo need not be decoded larger than the window), then the two pictures' URLs,
// percent-encoded. The picture's source size is the window's. Safe to use from the
// loader's thread.
class EnvironmentPicture : public QQuickImageProvider
{
public:
    EnvironmentPicture();

    // The picture, `size` large; a background or frame that cannot be read is left
    // out (transparent there), as the scene shows a picture that does not load.
    static QImage compose(const QString& background, const QSize& decodeSize, const QString& frame,
                          const QSize& size);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
