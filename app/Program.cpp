/*
 * Builds the host window, hooks the global input and window-message callbacks to it, and in start
 * takes the link lock before the first device check. Keys and mouse buttons from the input hook go
 * to the scene through the window's view. Texts sent to the window appear as warnings. The
 * destructor removes the callbacks before the window they point to is destroyed. The lock,
 * declared first, is destroyed after the window.
 */
#include "Program.h"

#include "Widget.h"
#include "WidgetDialogs.h"
#include "common/Dialogs.h"
#include "common/SaveFailure.h"
#include "device/LinkFlags.h"
#include "device/LinkLock.h"
#include "device/hid/HidBackend.h"
#include "input/GlobalInputHook.h"
#include "myQQuickView.h"
#include "platform/WindowMessages.h"
#include "settings/DataRoots.h"

#include <QApplication>
#include <QDir>

namespace {

// Sent to the program's own window in demo mode, so showTextMessage shows it as a warning.
const QString kDemoModeText = QStringLiteral("===== Demo Mode =====");

// A text sent to the host window is shown as a warning captioned with its title.
void showTextMessage(const CopyData& data, QWidget* context)
{
    if (!context)
        return;
    const QString text = WindowMessages::textOf(data);
    // A null text is skipped; an empty but non-null text is still shown.
    if (!text.isNull())
        Dialogs::warning(context->windowTitle(), text);
}

// The context is the window given when the callback was registered.
void keyToScene(uchar usage, bool isDown, void* context)
{
    if (auto* window = static_cast<Widget*>(context))
        window->view()->callDetectKeyboard(isDown, usage);
}

void buttonToScene(uchar button, bool isDown, int x, int y, void* context)
{
    if (auto* window = static_cast<Widget*>(context))
        window->view()->callDetectMouse(isDown, button, uint(x), uint(y));
}

} // namespace

void Program::enterDataRoot()
{
    const QString unwritable = DataRoots::enter(DataRoots::locate());
    if (!unwritable.isEmpty())
        SaveFailure::report(unwritable);
}

// The comma expression runs WidgetDialogs::install before the Widget is built.
Program::Program(QApplication& app)
    : m_app(app), m_window((WidgetDialogs::install(), std::make_unique<Widget>())),
      m_input(std::make_unique<GlobalInputHook>(false))
{
    m_input->setKeyboardCallback(&keyToScene, m_window.get());
    m_input->setMouseCallback(&buttonToScene, m_window.get());
    WindowMessages::setCopyDataCallback(&showTextMessage, &m_app, m_window.get());
}

Program::~Program()
{
    // The input hook and the message callback hold the window as their context, so they go before
    // it.
    m_input.reset();
    WindowMessages::removeCopyDataCallback();
    m_window.reset();
}

bool Program::start()
{
    // Taken before the device check, so nothing touches the mouse while another program holds it.
    m_lock = std::make_unique<LinkLock>(*HidBackend::current());
    if (!m_lock->held()) {
        Dialogs::warning(m_window->windowTitle(), m_lock->refusal());
        return false;
    }
    m_window->checkDevice();
    if (!LinkFlags::verified)
        return false; // the link has warned and asked the window to close
    m_window->showNormal();
    m_window->startUI();
    // The hook's source named "focus" receives input only while the program has the focus.
    if (qstrcmp(m_input->sourceName(), "focus") == 0)
        m_window->view()->deviceStatus()->showFocusOnlyInput();
    if (LinkFlags::demo)
        WindowMessages::sendTextToWindow(m_window->windowTitle(), WindowMessages::textMessage(kDemoModeText));
    return true;
}
