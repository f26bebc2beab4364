#include "app/lifecycle.h"

#include "app/form.h"
#include "app/printing.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>

namespace ui {

namespace {

QHash<QString, Windows::Factory> &factories()
{
    static QHash<QString, Windows::Factory> f;
    return f;
}

// Open windows by name, in opening order.
QList<QPointer<Form>> &openList()
{
    static QList<QPointer<Form>> list;
    return list;
}

Windows::EndHook &endHook()
{
    static Windows::EndHook hook;
    return hook;
}

void bringForward(Form *f)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        f->raise();   // offscreen has no stacking to change
    f->activateWindow();
}

// How long the end of the program waits for pages still on their way to
// the printer; a printer that has not taken them by then is not waited for.
constexpr int printerWaitAtEnd = 10000;

void quitProgram()
{
    print::finishSending(printerWaitAtEnd);
    if (endHook())
        endHook()();
    else
        QCoreApplication::exit(0);
}

} // namespace

bool Windows::registerForm(const QString &name, Factory factory)
{
    factories().insert(name, std::move(factory));
    return true;
}

bool Windows::isRegistered(const QString &name) { return factories().contains(name); }

QStringList Windows::names() { return factories().keys(); }

Form *Windows::createUnopened(const QString &name)
{
    auto it = factories().constFind(name);
    return it == factories().constEnd() ? nullptr : (*it)();
}

Form *Windows::find(const QString &name)
{
    for (const QPointer<Form> &f : std::as_const(openList()))
        if (f && !f->isClosed() && f->formName() == name)
            return f;
    return nullptr;
}

QList<Form *> Windows::openForms()
{
    QList<Form *> out;
    for (const QPointer<Form> &f : std::as_const(openList()))
        if (f && !f->isClosed())
            out.append(f);
    return out;
}

namespace {
QString &beingOpened()
{
    static QString name;
    return name;
}

Windows::OpenHook &openHook()
{
    static Windows::OpenHook hook;
    return hook;
}
} // namespace

void Windows::setOpenHook(OpenHook hook) { openHook() = std::move(hook); }

bool Windows::isBeingOpened(const QString &name) { return !name.isEmpty() && beingOpened() == name; }

Form *Windows::open(const QString &name)
{
    if (Form *f = find(name)) {
        bringForward(f);
        return f;
    }
    auto it = factories().constFind(name);
    if (it == factories().constEnd())
        return nullptr;
    beingOpened() = name;
    Form *f = (*it)();
    beingOpened().clear();
    openList().append(f);
    f->opening();
    if (f->isClosed())   // its opening action may have ended it
        return nullptr;
    f->focusFirst();
    f->show();
    bringForward(f);
    if (openHook())
        openHook()(f);
    return f;
}

void Windows::close(Form *form)
{
    if (!form || form->isClosed())
        return;
    form->markClosed();
    openList().removeAll(QPointer<Form>(form));
    form->hide();
    // Deferred: the action that closed its own window still runs to its end.
    form->deleteLater();
    if (openForms().isEmpty())
        quitProgram();
}

void Windows::endProgram()
{
    const QList<Form *> forms = openForms();
    for (Form *f : forms) {
        f->markClosed();
        f->hide();
        f->deleteLater();
    }
    openList().clear();
    quitProgram();
}

void Windows::setEndHook(EndHook hook) { endHook() = std::move(hook); }

void Windows::destroyAll()
{
    const QList<QPointer<Form>> forms = openList();
    openList().clear();
    for (const QPointer<Form> &f : forms)
        if (f) {
            f->markClosed();
            // Hidden first: a shown window that is deleted hands its focus
            // on from inside its destructor, to a half-destroyed window.
            f->hide();
            delete f.data();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace ui
