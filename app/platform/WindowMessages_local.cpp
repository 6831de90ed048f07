// Window messages on Linux: the host window listens on a local socket named after its
// title. A message is dwData and cbData as two little-endian 32-bit numbers, then the
// cbData bytes.

#include "WindowMessages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <QtEndian>

namespace {

// Larger blocks are not text messages; the bound keeps a stray peer from making us
// buffer without end.
constexpr quint32 kMaxBlock = 64 * 1024;
constexpr int kHeader = 8;

struct Receiver
{
    WindowMessages::Callback callback = nullptr;
    QPointer<QWidget> context;
    QLocalServer* server = nullptr;
};

Receiver s_receiver;

void readBlocks(QLocalSocket* socket)
{
    while (socket->bytesAvailable() >= kHeader) {
        const QByteArray header = socket->peek(kHeader);
        CopyData data;
        data.dwData = qFromLittleEndian<quint32>(header.constData());
        data.cbData = qFromLittleEndian<quint32>(header.constData() + 4);
        if (data.cbData > kMaxBlock) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < kHeader + qint64(data.cbData))
            return;
        socket->skip(kHeader);
        data.lpData = socket->read(data.cbData);
        if (s_receiver.callback)
            s_receiver.callback(data, s_receiver.context);
    }
}

} // namespace

QString WindowMessages::channelName(const QString& title)
{
    return QStringLiteral("t6config-") + QString::fromLatin1(QUrl::toPercentEncoding(title));
}

void WindowMessages::setCopyDataCallback(Callback callback, QCoreApplication* app, QWidget* context)
{
    removeCopyDataCallback();
    s_receiver.callback = callback;
    s_receiver.context = context;
    const QString name = WindowMessages::channelName(context ? context->windowTitle() : QString());
    auto* server = new QLocalServer(app);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // A socket left behind by a program that crashed; a live one answers.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (!probe.waitForConnected(200)) {
            QLocalServer::removeServer(name);
            server->listen(name);
        }
    }
    if (!server->isListening())
        qDebug() << "Window messages: cannot listen on" << name << server->errorString();
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] { readBlocks(socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            readBlocks(socket);
        }
    });
    s_receiver.server = server;
}

void WindowMessages::removeCopyDataCallback()
{
    delete s_receiver.server;
    s_receiver = {};
}

bool WindowMessages::sendTextToWindow(const QString& title, const CopyData& data, QWidget* exclude)
{
    // Our own window: delivered right here, before returning, as a sent message is.
    if (s_receiver.context && s_receiver.context->windowTitle() == title) {
        if (exclude == s_receiver.context)
            return false;
        if (s_receiver.callback)
            s_receiver.callback(data, s_receiver.context);
        return true;
    }
    QLocalSocket socket;
    socket.connectToServer(WindowMessages::channelName(title));
    if (!socket.waitForConnected(1000))
        return false;
    QByteArray block(kHeader, '\0');
    qToLittleEndian<quint32>(data.dwData, block.data());
    qToLittleEndian<quint32>(data.cbData, block.data() + 4);
    block += data.lpData;
    socket.write(block);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}
