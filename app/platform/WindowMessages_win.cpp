// Window messages on Windows: WM_COPYDATA, received through the application's native
// event filter and sent with SendMessageW to the window found by its title.

#include "WindowMessages.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <windows.h>

namespace {

// Turns each WM_COPYDATA into a CopyData and hands it to the callback; the bytes are copied into
// the QByteArray, so the callback never holds a pointer into the sender's memory.
class CopyDataFilter final : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override
    {
        const MSG* msg = static_cast<MSG*>(message);
        // Any other message, or any message while no callback is set, goes on to Qt untouched.
        if (eventType != "windows_generic_MSG" || msg->message != WM_COPYDATA || !callback)
            return false;
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(msg->lParam);
        CopyData data;
        data.dwData = quint32(cds->dwData);
        data.cbData = quint32(cds->cbData);
        // A null pointer or zero length leaves lpData empty while cbData keeps the claimed length,
        // so textOf can tell that the two disagree.
        if (cds->lpData && cds->cbData)
            data.lpData = QByteArray(static_cast<const char*>(cds->lpData), qsizetype(cds->cbData));
        callback(data, context);
        // A result of 1 is what SendMessageW returns to the sender; returning true keeps Qt from
        // handling the message again.
        if (result)
            *result = 1;
        return true;
    }

    WindowMessages::Callback callback = nullptr;
    QPointer<QWidget> context;
};

CopyDataFilter* s_filter = nullptr;

} // namespace

// Only one filter exists at a time: any earlier one is removed and deleted first.
void WindowMessages::setCopyDataCallback(Callback callback, QCoreApplication* app, QWidget* context)
{
    removeCopyDataCallback();
    s_filter = new CopyDataFilter;
    s_filter->callback = callback;
    s_filter->context = context;
    app->installNativeEventFilter(s_filter);
}

void WindowMessages::removeCopyDataCallback()
{
    if (!s_filter)
        return;
    // The filter is removed from the application before it is deleted, so the event loop never
    // calls a deleted filter.
    QCoreApplication::instance()->removeNativeEventFilter(s_filter);
    delete s_filter;
    s_filter = nullptr;
}

QString WindowMessages::channelName(const QString& title)
{
    return title; // the window itself, found by FindWindowW
}

bool WindowMessages::sendTextToWindow(const QString& title, const CopyData& data, QWidget* exclude)
{
    HWND window = FindWindowW(nullptr, reinterpret_cast<LPCWSTR>(title.utf16()));
    // Delivery to the excluded window is refused, which keeps a window from sending a message to
    // itself.
    if (exclude && window == reinterpret_cast<HWND>(exclude->winId()))
        return false;
    if (!window || !IsWindow(window))
        return false;
    COPYDATASTRUCT cds;
    cds.dwData = data.dwData;
    cds.cbData = data.cbData;
    cds.lpData = const_cast<char*>(data.lpData.constData());
    // SendMessageW waits until the receiver has handled the message, so cds and data's bytes stay
    // valid for that whole time; true only means that a window was found.
    SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    return true;
}
