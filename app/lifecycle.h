#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

class Form;

// The three ways a window comes and goes: open, close, end the program.
// Each window exists at most once.
class Windows
{
public:
    using Factory = std::function<Form *()>;

    // Windows register themselves by name when the program loads.
    static bool registerForm(const QString &name, Factory factory);
    static bool isRegistered(const QString &name);

    // A closed window is created afresh, runs its opening action and shows
    // in front; an open one comes to the front unchanged.
    static Form *open(const QString &name);
    // Destroyed with its controls and timers; none of its actions run. The
    // action that asked may go on to its end.
    static void close(Form *form);
    // Every window closes at once and the program ends.
    static void endProgram();

    // Every registered window's name, and one built without opening it:
    // it never shows and none of its actions runs (start-up meets every
    // window's fonts and pictures ahead through it).
    static QStringList names();
    static Form *createUnopened(const QString &name);

    static Form *find(const QString &name);
    static QList<Form *> openForms();

    // What ending the program does once its windows are closed: quit the
    // event loop. Tests and the soak driver put their own here.
    using EndHook = std::function<void()>;
    static void setEndHook(EndHook hook);
    // Told of each window open() has built, opened and shown, as it stands
    // then: the soak checks every opening here.
    using OpenHook = std::function<void(Form *)>;
    static void setOpenHook(OpenHook hook);

    // After the event loop: destroy what is left, so nothing leaks.
    static void destroyAll();

    // Whether open() is building the window of this name now.
    static bool isBeingOpened(const QString &name);
};

// Self-registration of a window class under its form name.
#define ZANBALAR_REGISTER_FORM(Class, formName) \
    static const bool Class##_registered = ::ui::Windows::registerForm(QStringLiteral(formName), [] { \
        return static_cast<::ui::Form *>(new Class); \
    })

} // namespace ui
