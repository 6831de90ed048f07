#include "Program.h"

#include "Widget.h"
#include "common/Dialogs.h"
#include "device/LinkFlags.h"
#include "platform/WindowMessages.h"

#include <QApplication>
#include <QDir>

namespace {

const QString kDemoModeText = QStringLiteral("===== Demo Mode =====");

// A text sent to the host window is shown as a warning captioned with its title.
void showTextMessage(const CopyData& data, QWidget* context)
{
    if (!context)
        return;
    const QString text = WindowMessages::textOf(data);
    if (!text.isNull())
        Dialogs::warning(context->windowTitle(), text);
}

} // namespace

void Program::enterDataRoot()
{
    const QString folder = QCoreApplication::applicationDirPath();
    if (QDir(folder).exists(QStringLiteral("modules")))
        QDir::setCurrent(folder);
}

Program::Program(QApplication& app) : m_app(app), m_window(std::make_unique<Widget>())
{
    WindowMessages::setCopyDataCallback(&showTextMessage, &m_app, m_window.get());
}

Program::~Program()
{
    WindowMessages::removeCopyDataCallback();
    m_window.reset();
}

bool Program::start()
{
    m_window->checkDevice();
    if (!LinkFlags::verified)
        return false; // the link has warned and asked the window to close
    m_window->showNormal();
    m_window->startUI();
    if (LinkFlags::demo)
        WindowMessages::sendTextToWindow(m_window->windowTitle(), WindowMessages::textMessage(kDemoModeText));
    return true;
}
