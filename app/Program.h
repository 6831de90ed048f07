#pragma once

#include <memory>

class GlobalInputHook;
class LinkLock;
class QApplication;
class Widget;

// The program between the application object and its event loop: builds the host
// window and the native receivers, runs the first device check and starts the scene.
// Destroying it takes everything down again in the reverse order.
class Program
{
public:
    // Finds the data and user folders (DataRoots), seeds the user folder on the first
    // start of an installed program, and makes the data folder the working directory.
    // A user folder that cannot be written is reported once.
    static void enterDataRoot();

    explicit Program(QApplication& app);
    ~Program();

    // Takes the mouse (refused with a warning while another program has it), runs the
    // first device check and, when the mouse answered (or demo mode is on), shows the
    // window and starts the scene. Returns whether the window is shown.
    bool start();

    Widget& window() { return *m_window; }
    GlobalInputHook& input() { return *m_input; }

private:
    QApplication& m_app;
    // Released last, after the window's transfers have ended.
    std::unique_ptr<LinkLock> m_lock;
    std::unique_ptr<Widget> m_window;
    std::unique_ptr<GlobalInputHook> m_input;
};
