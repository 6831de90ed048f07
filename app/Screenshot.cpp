/*
 * Turns the screenshot options into timers on the view, and does nothing when no file was asked
 * for. prepare sends warnings to standard error. schedule queues the skin choice at once, opens
 * the page at 4500 ms and grabs the frame at 6000 ms. It then saves the frame as PNG and ends the
 * program with 0 when saved, 1 otherwise.
 */
#include "Screenshot.h"

#include "Program.h"
#include "Widget.h"
#include "common/Dialogs.h"
#include "myQQuickView.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>

Screenshot::Screenshot(const CommandLine::ScreenshotOptions& options)
    : m_file(options.file), m_skin(options.skin), m_show(options.show)
{}

void Screenshot::prepare() const
{
    if (!requested())
        return;
    // Every box is answered Ok, so no one needs to be at the screen.
    Dialogs::setWarningHandler([](const Dialogs::Warning& warning) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(warning.title), qPrintable(warning.text));
        return Dialogs::Ok;
    });
}

void Screenshot::schedule(Program& program) const
{
    if (!requested())
        return;
    myQQuickView* view = program.window().view();
    QQuickItem* root = view->rootObject();
    // Without a scene no timer is set, and the program runs on normally.
    if (!root)
        return;
    // The option counts skins from 1 and the page from 0: --skin=2 calls chooseSkin(1).
    if (m_skin > 0)
        QTimer::singleShot(0, view, [root, skin = m_skin] {
            // After initUI has applied the stored skin; picked as a user picks it, so
            // that the settings' skin list shows it too.
            if (QObject* page = root->findChild<QObject*>(QStringLiteral("globalSetting")))
                QMetaObject::invokeMethod(page, "chooseSkin", Q_ARG(QVariant, QVariant(skin - 1)));
        });
    if (!m_show.isEmpty())
        QTimer::singleShot(m_delayMs - 1500, view, [root, show = m_show] {
            if (show == QLatin1String("settings")) {
                if (QObject* menu = root->findChild<QObject*>(QStringLiteral("menuUp")))
                    menu->setProperty("isGlobalSettingSelect", true);
            } else if (QObject* menu = root->findChild<QObject*>(QStringLiteral("menuFunc"))) {
                // The page number was checked to be "0" to "3", so toInt gives 0 to 3.
                QMetaObject::invokeMethod(menu, "choose", Q_ARG(QVariant, QVariant(show.toInt())));
            }
        });
    QTimer::singleShot(m_delayMs, view, [view, file = m_file] {
        const QImage image = view->grabFramebuffer();
        const bool saved = image.save(file, "PNG");
        std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}
