#include "app/form.h"

#include "app/lifecycle.h"
#include "app/printing.h"

#include <QCloseEvent>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// Pictures of one kind share their pixels; each control still gets a
// picture object of its own.
QImage cachedImage(QImage (*draw)())
{
    static QHash<QImage (*)(), QImage> cache;
    auto it = cache.find(draw);
    if (it == cache.end())
        it = cache.insert(draw, draw());
    return *it;
}

// The face that stands in for the named ones runs wider than theirs: a
// caption that would not fit its control at its size is set semi-condensed,
// and only then smaller, rather than clipped.
void fitCaption(QWidget *w, const QString &caption, int inset)
{
    if (caption.isEmpty())
        return;
    const int room = w->width() - inset;
    const QFont f = fitFont(w->font(), [&](const QFontMetrics &fm) { return fm.horizontalAdvance(caption) <= room; });
    if (f != w->font())
        w->setFont(f);
}

} // namespace

Form::Form(const WindowProperties &props)
    : QWidget(nullptr), m_name(QString::fromLatin1(props.name)), m_back(rgb(props.back))
{
    setObjectName(m_name);
    setWindowTitle(QString::fromUtf8(props.caption));
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (props.font)
        setFont(qfont(*props.font));
    if (props.fore) {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, rgb(*props.fore));
        setPalette(pal);
    }

    const QSize client(px(props.width), px(props.height));
    if (props.sizable) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        resize(client);
    } else {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(client);
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), client);
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }

    // A window being opened shows before its controls are built: the
    // display maps it meanwhile, and its first paint, once the event loop
    // runs again, has every control in place.
    if (Windows::isBeingOpened(m_name))
        show();

    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    QObject::connect(esc, &QShortcut::activated, this, [this] {
        if (m_cancel && !m_closed && m_cancel->isVisible() && m_cancel->isEnabled())
            m_cancel->press();
    });
}

Form::~Form()
{
    // Let the focus go while this is still a Form: its controls report the
    // loss to it, and after this destructor there is no Form to report to.
    m_closed = true;
    if (QWidget *w = QApplication::focusWidget(); w && isAncestorOf(w))
        w->clearFocus();
}

QWidget *Form::containerFor(const Ctl &row) const
{
    if (!row.parent)
        return const_cast<Form *>(this);
    return frame(QString::fromLatin1(row.parent));
}

Control *Form::add(const Ctl &r)
{
    const QString name = QString::fromLatin1(r.name);
    QWidget *parent = containerFor(r);
    const QString caption = QString::fromUtf8(r.caption);
    Control *c = nullptr;

    switch (r.kind) {
    case Kind::Button: {
        auto *b = new Button(this, parent, name, r.index);
        b->setCaption(caption);
        if (r.back)
            b->setBackColor(rgb(*r.back));
        b->setGraphical(r.graphical && r.back.has_value());
        c = b;
        break;
    }
    case Kind::Option: {
        auto *o = new OptionButton(this, parent, name, r.index);
        o->setText(caption);
        o->setBackColor(r.back ? rgb(*r.back) : QColor(Qt::lightGray));
        o->setForeColor(r.fore ? rgb(*r.fore) : QColor(Qt::black));
        o->setTextAlignment(r.align);
        c = o;
        break;
    }
    case Kind::Label: {
        auto *l = new Label(this, parent, name, r.index);
        l->setCaption(caption);
        l->setForeColor(r.fore ? rgb(*r.fore) : palette().color(QPalette::WindowText));
        if (r.back)
            l->setBackColor(rgb(*r.back));
        l->setOpaque(r.opaque);
        l->setAlignment(r.align);
        l->setBorder(r.border);
        l->setLeftToRight(r.ltr);
        l->setWholeGlyphs(r.wholeGlyphs);
        c = l;
        break;
    }
    case Kind::Text: {
        auto *t = new TextBox(this, parent, name, r.index);
        t->setLook(r.fore ? rgb(*r.fore) : t->foreColor(), r.back ? rgb(*r.back) : t->backColor(), r.flat,
                   r.border || !r.flat);
        t->setTextAlignment(r.align);
        if (r.maxLength > 0)
            t->setMaxLength(r.maxLength);
        t->setText(caption);
        c = t;
        break;
    }
    case Kind::Picture: {
        auto *i = new Image(this, parent, name, r.index);
        i->setStretch(r.stretch);
        c = i;
        break;
    }
    case Kind::Shape: {
        auto *s = new Shape(this, parent, name, r.index);
        s->setKind(r.shape);
        if (r.back) {
            s->setFillColor(rgb(*r.back));
            s->setFillSolid(true);
        }
        if (r.borderColor) {
            s->setBorderColor(rgb(*r.borderColor));
            s->setBorderWidth(r.borderWidth);
        } else {
            s->setBorderWidth(0);
        }
        c = s;
        break;
    }
    case Kind::Line: {
        auto *l = new Line(this, parent, name, r.index);
        if (r.fore)
            l->setColor(rgb(*r.fore));
        l->setLineWidth(r.borderWidth);
        l->setEnds(r.left, r.top, r.width, r.height);
        c = l;
        break;
    }
    case Kind::Frame: {
        auto *f = new Frame(this, parent, name, r.index);
        f->setCaption(caption);
        if (r.back)
            f->setBackColor(rgb(*r.back));
        f->setForeColor(r.fore ? rgb(*r.fore) : QColor(Qt::black));
        c = f;
        break;
    }
    case Kind::Timer:
        c = new Timer(this, name, r.index, r.interval);
        break;
    }

    if (QWidget *w = c->widget()) {
        if (r.font)
            w->setFont(qfont(*r.font));
        if (r.kind != Kind::Line)
            c->setPlace(r.left, r.top, r.width, r.height);
        if (r.kind == Kind::Button || r.kind == Kind::Option || r.kind == Kind::Text || r.kind == Kind::Frame)
            w->setFont(faceFor(w->font(), caption));
        if (r.kind == Kind::Button || r.kind == Kind::Option)
            fitCaption(w, caption, 8);      // border and a little air
        if (r.kind == Kind::Frame)
            fitCaption(w, caption, 24);     // the caption's inset and air on both sides
        if (r.kind == Kind::Picture && r.picture)
            static_cast<Image *>(c)->setPicture(makePicture(cachedImage(r.picture)));
        w->setEnabled(r.enabled);
        w->setVisible(r.visible);
        if (r.kind == Kind::Button || r.kind == Kind::Option || r.kind == Kind::Text)
            w->setFocusPolicy(Qt::StrongFocus);
    }
    m_controls.insert(c->key(), c);
    m_order.append(c);
    return c;
}

void Form::build(std::initializer_list<Ctl> rows)
{
    for (const Ctl &r : rows)
        add(r);
    restack();
}

// Graphic elements lie under text boxes, buttons and frames, each group in
// list order from back to front; a holder of gathered controls stands where
// its last one does.
void Form::restack()
{
    for (Control *c : std::as_const(m_order))
        if (auto *w = c->widget(); w && (dynamic_cast<Label *>(c) || dynamic_cast<Image *>(c)
                                          || dynamic_cast<Shape *>(c) || dynamic_cast<Line *>(c))) {
            w->raise();
            if (QWidget *holder = m_holderOf.value(w))
                holder->raise();
        }
    for (Control *c : std::as_const(m_order))
        if (auto *w = c->widget(); w && !(dynamic_cast<Label *>(c) || dynamic_cast<Image *>(c)
                                           || dynamic_cast<Shape *>(c) || dynamic_cast<Line *>(c)))
            w->raise();
}

void Form::gather(const QList<Control *> &controls)
{
    auto *holder = new QWidget(this);
    holder->setGeometry(rect());
    holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    holder->setFocusPolicy(Qt::NoFocus);
    for (Control *c : controls) {
        QWidget *w = c->widget();
        w->setParent(holder);
        m_holderOf.insert(w, holder);
    }
    holder->show();   // its window may be showing already
    restack();
}

void Form::showAll(const QList<Control *> &controls)
{
    QList<QWidget *> hidden;
    for (Control *c : controls)
        if (QWidget *holder = m_holderOf.value(c->widget()); holder && !holder->isHidden()
                                                               && !hidden.contains(holder)) {
            holder->hide();
            hidden << holder;
        }
    for (Control *c : controls)
        c->setVisible(true);
    for (QWidget *holder : std::as_const(hidden))
        holder->show();
}

Control *Form::find(const QString &name, int index) const
{
    return m_controls.value(Control::keyOf(name, index), nullptr);
}

void Form::noSuchControl(const QString &key) const
{
    const QByteArray control = key.toUtf8();
    const QByteArray window = m_name.toUtf8();
    if (m_controls.contains(key))
        qFatal("Window %s: control %s is not of the kind asked for", window.constData(), control.constData());
    qFatal("Window %s has no control %s", window.constData(), control.constData());
    std::abort();
}

QList<Control *> Form::array(const QString &name) const
{
    QList<Control *> out;
    for (Control *c : m_order)
        if (c->name() == name && c->index() >= 0)
            out.append(c);
    std::sort(out.begin(), out.end(), [](Control *a, Control *b) { return a->index() < b->index(); });
    return out;
}

void Form::on(Event event, const QString &name, Handler handler)
{
    m_handlers[name][static_cast<size_t>(event)] = std::move(handler);
}

void Form::dispatch(Event event, const Control &control)
{
    if (m_closed)
        return;
    auto it = m_handlers.constFind(control.name());
    if (it == m_handlers.constEnd())
        return;
    // A copy: the handler may replace handlers or close this window.
    const Handler h = (*it)[static_cast<size_t>(event)];
    if (h)
        h(control.index());
}

void Form::setTabOrder(std::initializer_list<const char *> keys)
{
    QStringList list;
    for (const char *k : keys)
        list << QString::fromLatin1(k);
    setTabOrder(list);
}

void Form::setTabOrder(const QStringList &keys)
{
    m_tabChain.clear();
    for (const QString &k : keys) {
        Control *c = m_controls.value(k, nullptr);
        if (!c)
            noSuchControl(k);
        if (!c->widget())
            continue;
        if (auto *f = dynamic_cast<Frame *>(c)) {
            QList<OptionButton *> options = f->findChildren<OptionButton *>();
            std::sort(options.begin(), options.end(),
                      [](OptionButton *a, OptionButton *b) { return a->index() < b->index(); });
            for (auto *o : options) {
                m_tabChain.append(o);
                o->setInTabOrder(true);
            }
        } else {
            m_tabChain.append(c->widget());
        }
    }
    for (qsizetype i = 1; i < m_tabChain.size(); ++i)
        QWidget::setTabOrder(m_tabChain[i - 1], m_tabChain[i]);
    // Controls outside the order are reached by the mouse only.
    for (Control *c : std::as_const(m_order)) {
        QWidget *w = c->widget();
        if (w && w->focusPolicy() == Qt::StrongFocus && !m_tabChain.contains(w))
            w->setFocusPolicy(Qt::ClickFocus);
    }
}

void Form::focusFirst()
{
    for (QWidget *w : std::as_const(m_tabChain)) {
        const bool frameShown = w->parentWidget() == this || !w->parentWidget()->isHidden();
        if (!w->isHidden() && w->isEnabled() && frameShown && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            // A window not active yet hears of its focus only once it is,
            // a frame after its first. Its rules hear of it now and
            // the control is drawn focused, so that first frame shows it.
            if (!isActiveWindow()) {
                m_awaitingActivation = true;
                QTimer::singleShot(1000, this, [this] { endAwaitingActivation(); });
                if (auto *c = dynamic_cast<Control *>(w))
                    controlFocusIn(c, Qt::TabFocusReason);
            }
            return;
        }
    }
}

bool Form::showsFocus(const QWidget *w) const
{
    return w->hasFocus() || (m_awaitingActivation && focusWidget() == w);
}

// Active, or the activation is not coming: the focus is drawn as it is.
void Form::endAwaitingActivation()
{
    if (!m_awaitingActivation)
        return;
    m_awaitingActivation = false;
    if (QWidget *w = focusWidget())
        w->update();
}

bool Form::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        endAwaitingActivation();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// The control with the focus is being hidden or disabled. The toolkit would
// hand the focus to the next control in the tab order, which may be exit or
// back: one Space more would end the program or close the window. Instead
// no control keeps the focus, and the next Tab goes on from here.
bool Form::focusNextPrevChild(bool next)
{
    QWidget *current = focusWidget();
    if (current && current != this && (!current->isVisible() || !current->isEnabled())) {
        m_resumeFrom = current;
        current->clearFocus();
        return true;
    }
    if (!current && m_resumeFrom) {
        const qsizetype from = m_tabChain.indexOf(m_resumeFrom.data());
        const qsizetype n = m_tabChain.size();
        for (qsizetype k = 1; from >= 0 && k <= n; ++k) {
            QWidget *w = m_tabChain[((next ? from + k : from - k) % n + n) % n];
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void Form::setBackColor(const QColor &c)
{
    if (c == m_back)
        return;
    m_back = c;
    update();
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
}

bool Form::printPage()
{
    return print::printWidget(this);
}

void Form::markClosed()
{
    m_closed = true;
    stopTimers();
}

void Form::stopTimers()
{
    for (Control *c : std::as_const(m_order))
        if (auto *t = dynamic_cast<Timer *>(c))
            t->stop();
}

void Form::controlFocusIn(Control *control, Qt::FocusReason)
{
    m_resumeFrom = nullptr;
    if (control == m_focus)
        return;   // the window became active again: nothing moved inside it
    Control *old = m_focus;
    m_focus = control;
    if (old)
        dispatch(Event::LostFocus, *old);
    // The old control's handler may have taken the focus back.
    if (m_focus == control)
        dispatch(Event::GotFocus, *control);
}

void Form::controlFocusOut(Control *control, Qt::FocusReason reason)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;   // still the window's focus; it comes back with the window
    if (control != m_focus)
        return;
    // Focus leaves for another control: its focus-in reports both sides in
    // order. Focus leaving for nothing (a hidden or disabled control) is
    // reported now.
    QWidget *next = QApplication::focusWidget();
    if (next && next->window() == this && next != control->widget())
        return;
    m_focus = nullptr;
    dispatch(Event::LostFocus, *control);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The title-bar close box: the window closes, none of its actions run.
    event->accept();
    if (!m_closed)
        Windows::close(this);
}

} // namespace ui
