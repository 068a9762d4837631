// Script mode: the real program driven by a script, one action a line.
//
//   key [Shift+][Ctrl+][Alt+]K   a key pressed and released (K: a letter, a
//                                digit, F1-F12, Up Down Left Right Home End
//                                PageUp PageDown Insert Delete Tab Enter
//                                Escape Backspace Pause Space, or a decimal
//                                virtual-key code 1-255 of up to three
//                                digits; a single digit is that digit's
//                                key, 07 the code 7)
//   type TEXT                    each character as one character message
//   chars N N ...                character messages by their cp1252 code
//   cmd ID                       a command to the main window
//   click C / set C TEXT / select C TEXT|#N / close
//                                in the open dialog; C is an id, a caption
//                                in double quotes, or class:N (edit, list,
//                                combo, button, check, radio, static, group,
//                                picture; 1-based in creation order)
//   mouse down|up|dbl|rdown|move X Y [shift] [ctrl]
//                                at a point of the main window's client
//                                area: to the child window or control there
//   wheel up|down|left|right N [shift]
//                                N notches of the mouse wheel (the vertical
//                                one, or the horizontal one) over the middle
//                                of the main window's client area
//   resize W H / tick ID [N] / drop X Y FILE... / clip TEXT
//   wait MS                      waits (real time, at most MS) until the
//                                watched compiler has ended and its end
//                                is handled; with no compiler running,
//                                MS milliseconds, events handled meanwhile
//   now YYYY-MM-DD HH:MM:SS      the host's clock shows that moment from
//                                now on (the weekday follows from the
//                                date); every tick of a timer moves it on
//                                by that timer's interval. Without it the
//                                clock is the real one.
//   dump / screenshot FILE / quit
//   write FILE TEXT              another program writes TEXT (UTF-8 bytes
//                                as they are) to FILE, replacing it
//   focus out|in                 the main window loses / gets back the
//                                focus, as on a real activation change
//
// In TEXT, \t \r \n and \\ stand for TAB, CR, LF and a backslash. Keys and
// text go to whatever has the focus in the window the user works in: the
// open dialog's focused control, else the help window while it is in use
// (click, close, resize and screenshot then work there too), else the
// main window. A line that cannot be carried out ends the run
// with exit code 2; the end of the script ends it like quit.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/qt_host.h"

class QWindow;

namespace vrk {

class ScriptDriver {
public:
    ScriptDriver(QtHost& host, std::vector<std::string> lines, DumpHook dump, QuitHook quit);
    // Arms the driver: the actions run from the event loops, one a turn.
    void Start();

private:
    void Step();
    bool Run(const std::string& verb, const std::string& rest, std::string& error);
    bool Key(const std::string& desc, std::string& error);
    bool CommandReachable(int id, MsgKind& kind, std::string& error) const;
    bool TypeChars(const QString& text, std::string& error);
    bool Mouse(const std::string& args, std::string& error);
    bool Wheel(const std::string& args, std::string& error);
    bool Drop(const std::string& args, std::string& error);
    bool Tick(const std::string& args, std::string& error);
    bool InDialog(const std::string& verb, const std::string& rest, std::string& error);
    bool Screenshot(const std::string& file, std::string& error);
    bool Write(const std::string& args, std::string& error);
    bool Focus(const std::string& args, std::string& error);
    void Dump();
    void ActivateTarget();
    // The window the user works in: the open modal dialog, else the help
    // window from its showing until it closes or an action turns to the
    // main window (cmd, mouse, drop), else the main window.
    QWidget* UsersWindow() const;
    // The window that gets keys: the one the user works in.
    QWindow* KeyWindow(std::string& error) const;
    bool NeedMainWindow(std::string& error) const;
    [[noreturn]] void Finish(int code);

    QtHost& host_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    DumpHook dump_;
    QuitHook quit_;
    QTimer timer_;
    Qt::MouseButtons held_ = Qt::NoButton;
    QPointer<QWidget> grab_;  // the widget that got the press of the held button
    bool focusedOut_ = false;  // after `focus out`: no window is made active
};

}  // namespace vrk
