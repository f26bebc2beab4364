#include "app/controls.h"

#include "app/form.h"

#include <QApplication>
#include <QCache>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <functional>

namespace ui {

// ---- Control

Control::Control(Form *form, QString name, int index)
    : m_form(form), m_name(std::move(name)), m_index(index)
{
}

QString Control::keyOf(const QString &name, int index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

bool Control::visible() const
{
    auto *w = const_cast<Control *>(this)->widget();
    return w && !w->isHidden();
}

void Control::setVisible(bool visible)
{
    if (auto *w = widget())
        w->setVisible(visible);
}

bool Control::enabled() const
{
    auto *w = const_cast<Control *>(this)->widget();
    return w && w->isEnabled();
}

void Control::setEnabled(bool enabled)
{
    if (auto *w = widget())
        w->setEnabled(enabled);
}

void Control::setPlace(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    if (auto *w = widget())
        w->setGeometry(pxRect(left, top, width, height));
}

void Control::fire(Event event)
{
    if (m_form)
        m_form->dispatch(event, *this);
}

namespace {

Qt::Alignment horizontal(Align a)
{
    switch (a) {
    case Align::Left: return Qt::AlignLeft | Qt::AlignAbsolute;
    case Align::Right: return Qt::AlignRight | Qt::AlignAbsolute;
    case Align::Center: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}


// What a control draws, on a transparent pixmap of its size, to copy to
// the screen at every paint after.
QPixmap drawnOnce(const QWidget *w, const std::function<void(QPainter &)> &draw)
{
    const qreal ratio = w->devicePixelRatioF();
    QPixmap drawn(w->size() * ratio);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter q(&drawn);
    draw(q);
    return drawn;
}

// What a drawing was made from, all of it: two equal keys draw alike.
struct DrawingKey {
    QString text;
    QFont font;
    QSize size;
    qreal ratio = 1;
    QRgb first = 0, second = 0;
    int flags = 0;
    bool operator==(const DrawingKey &o) const
    {
        return size == o.size && ratio == o.ratio && first == o.first && second == o.second && flags == o.flags
               && text == o.text && font == o.font;
    }
};

size_t qHash(const DrawingKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.size.width(), k.size.height(), k.first, k.second, k.flags, k.font);
}

// Windows are built afresh at each opening, and every one is first built
// and drawn out of sight: a drawing kept here serves each later control
// that draws the same. Least recently used drawings go first.
QPixmap sharedDrawing(DrawingKey key, const QWidget *w, const std::function<void(QPainter &)> &draw)
{
    using Drawings = QCache<DrawingKey, QPixmap>;
    static Drawings *drawings = nullptr;
    if (!drawings) {
        drawings = new Drawings(8 * 1024);   // KiB
        // Gone with the application, while the toolkit still stands.
        qAddPostRoutine([] {
            delete drawings;
            drawings = nullptr;
        });
    }
    key.ratio = w->devicePixelRatioF();
    if (const QPixmap *kept = drawings->object(key))
        return *kept;
    const QPixmap drawn = drawnOnce(w, draw);
    drawings->insert(key, new QPixmap(drawn), std::max<qsizetype>(1, drawn.width() * drawn.height() * 4 / 1024));
    return drawn;
}

// Painting a window's own surface, unscaled, rather than a page.
bool onScreen(QPainter &p)
{
    return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster
           && p.deviceTransform().type() <= QTransform::TxTranslate;
}

} // namespace

// drawText asks the font for its face for common signs as well, for the
// spacing between lines; one line has none, and for an Arabic face that is
// a second font lookup at each new size, most of a window's first paint.
// Text with a break in it, or wrapped onto more lines, goes to drawText.
void drawTextLine(QPainter &p, const QRect &r, Qt::Alignment align, const QString &text, bool wrap)
{
    const auto isBreak = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    const auto byDrawText = [&] { p.drawText(r, int(align | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine)), text); };
    if (text.isEmpty() || std::any_of(text.begin(), text.end(), isBreak)) {
        byDrawText();
        return;
    }
    QTextLayout layout(text, p.font(), p.device());
    QTextOption option;
    option.setTextDirection(p.layoutDirection());
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(wrap ? std::max(0, r.width()) : 0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (line.textLength() < text.size()) {
        byDrawText();
        return;
    }

    const Qt::Alignment a = QStyle::visualAlignment(p.layoutDirection(), align);
    const qreal height = line.ascent() + line.descent(), width = line.naturalTextWidth(),
                advance = line.horizontalAdvance();
    const auto across = [&](qreal extent) {
        return a & Qt::AlignRight ? r.width() - extent : a & Qt::AlignHCenter ? (r.width() - extent) / 2 : 0;
    };
    const qreal down = a & Qt::AlignBottom ? r.height() - height : a & Qt::AlignVCenter ? (r.height() - height) / 2 : 0;
    const bool clip = !QRectF(r).contains(QRectF(r.x() + across(width), r.y() + down, width, height));
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    line.draw(&p, QPointF(r.x() + across(advance), r.y() + down));
    if (clip)
        p.restore();
}

// ---- Label

Label::Label(Form *form, QWidget *parent, const QString &name, int index)
    : QWidget(parent), Control(form, name, index)
{
    setObjectName(key());
    setFocusPolicy(Qt::NoFocus);   // a click on a label never takes the focus
}

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    dropCache();
    update();
}

void Label::setForeColor(const QColor &c)
{
    if (c == m_fore)
        return;
    m_fore = c;
    dropCache();
    update();
}

void Label::setBackColor(const QColor &c) { m_back = c; update(); }
void Label::setOpaque(bool opaque) { m_opaque = opaque; update(); }
void Label::setAlignment(Align a) { m_align = a; dropCache(); update(); }
void Label::setBorder(bool border) { m_border = border; dropCache(); update(); }
void Label::setLeftToRight(bool ltr) { m_ltr = ltr; dropCache(); update(); }
void Label::setWholeGlyphs(bool whole) { m_wholeGlyphs = whole; dropCache(); update(); }

void Label::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange)
        dropCache();
    QWidget::changeEvent(e);
}

void Label::resizeEvent(QResizeEvent *e)
{
    dropCache();
    QWidget::resizeEvent(e);
}

void Label::drawCaption(QPainter &p) const
{
    QRect area = rect();
    if (m_border)
        area.adjust(2, 1, -2, -1);
    const QFont face = faceFor(font(), m_caption);
    if (m_wholeGlyphs) {
        // The first line's baseline lies an ascent below the top.
        const QFontMetrics fm(face);
        const QRect ink = fm.tightBoundingRect(m_caption);   // about the baseline
        const int cut = area.top() + fm.ascent() + ink.bottom() - area.bottom();
        const int blank = fm.ascent() + ink.top();
        area.setTop(area.top() - std::clamp(cut, 0, std::max(0, blank)));
    }
    p.setPen(m_fore);
    p.setFont(face);
    p.setLayoutDirection(m_ltr ? Qt::LeftToRight : Qt::RightToLeft);
    drawTextLine(p, area, horizontal(m_align) | Qt::AlignTop, m_caption, true);
}

// On screen the caption is laid out once and then copied: laying out and
// shaping the text is most of a label's paint. A page gets the text itself.
void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_opaque)
        p.fillRect(rect(), m_back);
    if (m_border) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_caption.isEmpty())
        return;
    if (!onScreen(p)) {
        drawCaption(p);
        return;
    }
    if (m_drawn.isNull()) {
        const DrawingKey key{.text = m_caption,
                             .font = faceFor(font(), m_caption),
                             .size = size(),
                             .first = m_fore.rgba(),
                             .flags = int(m_align) | int(m_border) << 4 | int(m_ltr) << 5 | int(m_wholeGlyphs) << 6};
        m_drawn = sharedDrawing(key, this, [this](QPainter &q) { drawCaption(q); });
    }
    p.drawPixmap(0, 0, m_drawn);
}

void Label::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        fire(Event::Click);
}

// A quick second click is still a click: a child tapping "0" twice means two zeros.
void Label::mouseDoubleClickEvent(QMouseEvent *) {}

// ---- Button and OptionButton faces

namespace {

const QColor edgeLight = rgb(0xFFFFFF);
const QColor edgeDark = rgb(0x000000);
const QColor edgeShadow = rgb(0x808080);
const QColor edgeLit = rgb(0xDFDFDF);

// The face in exactly its colour, then a two-pixel edge: raised, or
// sunken while pressed or chosen.
void drawFace(QPainter &p, const QRect &r, const QColor &face, bool sunken)
{
    p.fillRect(r, face);
    const auto frame = [&p](const QRect &box, const QColor &topLeft, const QColor &bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    const QRect outer = r.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (sunken) {
        frame(outer, edgeShadow, edgeLight);
        frame(inner, edgeDark, edgeLit);
    } else {
        frame(outer, edgeLight, edgeDark);
        frame(inner, face, edgeShadow);
    }
}

// One dot in two along a rectangle inside the face, as the desktop marks
// the focus; the face between the dots keeps its colour.
void drawFocus(QPainter &p, const QRect &r, const QColor &colour)
{
    const QRect f = r.adjusted(4, 4, -5, -5);
    if (f.width() < 2 || f.height() < 2)
        return;
    QList<QPoint> dots;
    for (int x = f.left(); x <= f.right(); x += 2)
        dots << QPoint(x, f.top()) << QPoint(x, f.bottom());
    for (int y = f.top(); y <= f.bottom(); y += 2)
        dots << QPoint(f.left(), y) << QPoint(f.right(), y);
    p.setPen(colour);
    p.drawPoints(dots.constData(), int(dots.size()));
}

// The caption read from the right; a disabled one greyed and embossed.
void drawCaption(QPainter &p, const QWidget &w, QRect r, const QString &text, const QColor &colour,
                 Qt::Alignment align, bool sunken)
{
    if (text.isEmpty())
        return;
    r.adjust(4, 2, -4, -2);   // the edge and a little air, as fitting a caption allows
    if (sunken)
        r.translate(1, 1);
    p.setFont(w.font());
    p.setLayoutDirection(Qt::RightToLeft);
    // One line, as the caption was fitted; a wrap would drop its last word
    // below the face.
    const Qt::Alignment flags = align | Qt::AlignVCenter;
    if (!w.isEnabled()) {
        p.setPen(edgeLight);
        drawTextLine(p, r.translated(1, 1), flags, text, false);
        p.setPen(edgeShadow);
    } else {
        p.setPen(colour);
    }
    drawTextLine(p, r, flags, text, false);
}

// A face with its caption and, with the focus, its dotted rectangle. On
// the screen each look is drawn once, by whichever button first shows it,
// and copied after: laying out the caption is most of a button's paint.
void paintFace(QPainter &p, const QWidget &w, const QString &text, const QColor &face, const QColor &ink,
               Qt::Alignment align, bool sunken, bool focus)
{
    const auto draw = [&](QPainter &q) {
        drawFace(q, w.rect(), face, sunken);
        drawCaption(q, w, w.rect(), text, ink, align, sunken);
        if (focus)
            drawFocus(q, w.rect(), ink);
    };
    if (!onScreen(p)) {
        draw(p);
        return;
    }
    const DrawingKey key{.text = text,
                         .font = w.font(),
                         .size = w.size(),
                         .first = face.rgba(),
                         .second = ink.rgba(),
                         .flags = int(align) | int(sunken) << 16 | int(focus) << 17 | int(w.isEnabled()) << 18};
    p.drawPixmap(0, 0, sharedDrawing(key, &w, draw));
}

bool isEnter(const QKeyEvent *e)
{
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
           && !(e->modifiers() & ~Qt::KeypadModifier);
}

} // namespace

// ---- Button

Button::Button(Form *form, QWidget *parent, const QString &name, int index)
    : QPushButton(parent), Control(form, name, index)
{
    setObjectName(key());
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { fire(Event::Click); });
}

void Button::setBackColor(const QColor &c)
{
    if (c == m_back)
        return;
    m_back = c;
    update();
}

void Button::setGraphical(bool graphical)
{
    m_graphical = graphical;
    update();
}

// Painted here rather than by the style, whose focus and hover tints would
// change the colour the window chose.
void Button::paintEvent(QPaintEvent *e)
{
    if (!graphical()) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    paintFace(p, *this, text(), m_back, Qt::black, Qt::AlignHCenter, isDown(), form()->showsFocus(this));
}

// Enter clicks at once, as it does a desktop's default button; a held key
// clicks once.
void Button::keyPressEvent(QKeyEvent *e)
{
    if (isEnter(e)) {
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void Button::focusInEvent(QFocusEvent *e)
{
    QPushButton::focusInEvent(e);
    form()->controlFocusIn(this, e->reason());
}

void Button::focusOutEvent(QFocusEvent *e)
{
    QPushButton::focusOutEvent(e);
    form()->controlFocusOut(this, e->reason());
}

// ---- OptionButton

OptionButton::OptionButton(Form *form, QWidget *parent, const QString &name, int index)
    : QPushButton(parent), Control(form, name, index)
{
    setObjectName(key());
    setCheckable(true);
    setAutoDefault(false);
    connect(this, &QAbstractButton::toggled, this, [this] { updateTabStops(); });
}

QList<OptionButton *> OptionButton::group() const
{
    QList<OptionButton *> out;
    if (QWidget *container = parentWidget())
        out = container->findChildren<OptionButton *>(QString(), Qt::FindDirectChildrenOnly);
    std::sort(out.begin(), out.end(), [](OptionButton *a, OptionButton *b) { return a->index() < b->index(); });
    return out;
}

void OptionButton::setValue(bool chosen)
{
    if (!chosen) {
        setChecked(false);
        return;
    }
    if (isChecked())
        return;
    for (OptionButton *other : group())
        if (other != this)
            other->setChecked(false);
    setChecked(true);
    fire(Event::Click);
}

void OptionButton::nextCheckState() { setValue(true); }

void OptionButton::setInTabOrder(bool in)
{
    m_inTabOrder = in;
    updateTabStops();
}

void OptionButton::updateTabStops()
{
    const QList<OptionButton *> options = group();
    OptionButton *stop = nullptr;
    for (OptionButton *o : options)
        if (o->isChecked())
            stop = o;
    if (!stop && !options.isEmpty())
        stop = options.first();
    for (OptionButton *o : options)
        o->setFocusPolicy(o == stop && o->m_inTabOrder ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionButton::moveChoice(int step)
{
    QList<OptionButton *> options;
    for (OptionButton *o : group())
        if (o == this || (o->isVisible() && o->isEnabled()))
            options << o;
    const qsizetype n = options.size();
    OptionButton *next = options[(options.indexOf(this) + step + n) % n];
    if (next == this)
        return;
    next->setFocus(Qt::OtherFocusReason);
    next->setValue(true);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintFace(p, *this, text(), m_back, m_fore, horizontal(m_align), isChecked() || isDown(), form()->showsFocus(this));
}

// The arrows run along the group as its options stand, down and, read
// from the right, leftwards; each step chooses.
void OptionButton::keyPressEvent(QKeyEvent *e)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int step = 0;
    switch (e->key()) {
    case Qt::Key_Down: step = 1; break;
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Left: step = rtl ? 1 : -1; break;
    case Qt::Key_Right: step = rtl ? -1 : 1; break;
    default: break;
    }
    if (step != 0 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        moveChoice(step);
        return;
    }
    if (isEnter(e)) {
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void OptionButton::focusInEvent(QFocusEvent *e)
{
    QPushButton::focusInEvent(e);
    form()->controlFocusIn(this, e->reason());
}

void OptionButton::focusOutEvent(QFocusEvent *e)
{
    QPushButton::focusOutEvent(e);
    form()->controlFocusOut(this, e->reason());
}

// ---- TextBox

// Keeps typed and pasted text within the maximum length, as the toolkit's
// own limit would, but leaves whole what an action writes. What the child
// adds runs up to the caret, so the characters cut are the last added.
class TextBox::Limit : public QValidator
{
public:
    explicit Limit(TextBox *box) : QValidator(box), m_box(box) {}

    State validate(QString &input, int &pos) const override
    {
        const int limit = m_box->m_maxLength;
        if (m_box->m_writing || limit <= 0)
            return Acceptable;
        // A box an action filled past the limit takes nothing more.
        const qsizetype allowed = std::max<qsizetype>(limit, m_box->m_last.size());
        if (input.size() > allowed) {
            const qsizetype excess = input.size() - allowed;
            const qsizetype from = std::clamp<qsizetype>(pos - excess, 0, input.size() - excess);
            input.remove(from, excess);
            pos = int(from);
        }
        return Acceptable;
    }

private:
    TextBox *m_box;
};

TextBox::TextBox(Form *form, QWidget *parent, const QString &name, int index)
    : QLineEdit(parent), Control(form, name, index)
{
    setObjectName(key());
    setContextMenuPolicy(Qt::NoContextMenu);
    setValidator(new Limit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t == m_last)
            return;
        m_last = t;
        fire(Event::Change);
    });
}

void TextBox::setForeColor(const QColor &c)
{
    if (c == m_fore)
        return;
    m_fore = c;
    restyle();
}

void TextBox::setBackColor(const QColor &c)
{
    if (c == m_back)
        return;
    m_back = c;
    restyle();
}

void TextBox::setLook(const QColor &fore, const QColor &back, bool flat, bool border)
{
    if (fore == m_fore && back == m_back && flat == m_flat && border == m_border)
        return;
    m_fore = fore;
    m_back = back;
    m_flat = flat;
    m_border = border;
    restyle();
}

void TextBox::setTextAlignment(Align a) { setAlignment(horizontal(a) | Qt::AlignVCenter); }

namespace {

// A styled box paints its own face and edge: the style draws no panel or
// frame, and its text runs inside the edge.
class BoxStyle : public QProxyStyle
{
public:
    // On the application's own style, whose metrics the box keeps.
    BoxStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelLineEdit || element == PE_FrameLineEdit)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        if (element == SE_LineEditContents)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

QStyle *boxStyle()
{
    static QPointer<BoxStyle> style;
    if (!style) {
        style = new BoxStyle;
        style->setParent(qApp);
    }
    return style;
}

int edgeWidth(bool border, bool flat) { return border ? (flat ? 1 : 2) : 0; }

// A two-pixel sunken edge in one colour, darker above and to the left,
// lighter below and to the right, the four sides mitred at the corners.
void drawSunkenEdge(QPainter &p, const QRectF &r, const QColor &colour)
{
    const qreal e = 2, x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const QColor light = colour.lighter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const auto side = [&p](const QColor &c, std::initializer_list<QPointF> corners) {
        p.setBrush(c);
        const QPolygonF quad(corners);
        p.drawConvexPolygon(quad);
    };
    side(light, {{x + e, y + h - e}, {x, y + h}, {x + w, y + h}, {x + w - e, y + h - e}});   // bottom
    side(light, {{x + w - e, y + e}, {x + w - e, y + h - e}, {x + w, y + h}, {x + w, y}});   // right
    side(colour, {{x, y}, {x, y + h}, {x + e, y + h - e}, {x + e, y + e}});                 // left
    side(colour, {{x, y}, {x + e, y + e}, {x + w - e, y + e}, {x + w, y}});                 // top
    p.restore();
}

// A one-pixel edge, each side a filled strip.
void drawFlatEdge(QPainter &p, const QRectF &r, const QColor &colour)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(x, y + h - 1, w, 1));   // bottom
    p.drawRect(QRectF(x + w - 1, y, 1, h));   // right
    p.drawRect(QRectF(x, y, 1, h));           // left
    p.drawRect(QRectF(x, y, w, 1));           // top
    p.restore();
}

} // namespace

// A box's look is its palette and its own painting: a style sheet per box
// cost a parse and a polish for every box of every window opened.
void TextBox::restyle()
{
    if (!m_styled) {
        m_styled = true;
        setFrame(false);
        setStyle(boxStyle());
    }
    QPalette pal = palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Text, m_fore);
        pal.setColor(g, QPalette::Base, m_back);
        pal.setColor(g, QPalette::Highlight, rgb(0x000080));
        pal.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    setPalette(pal);
    const int e = edgeWidth(m_border, m_flat);
    setTextMargins(e, e, e, e);
    update();
}

void TextBox::paintEvent(QPaintEvent *e)
{
    if (m_styled) {
        QPainter p(this);
        p.fillRect(rect(), QBrush(m_back));
        if (m_border && m_flat)
            drawFlatEdge(p, QRectF(rect()), Qt::black);
        else if (m_border)
            drawSunkenEdge(p, QRectF(rect()), rgb(0xA0A0A0));
    }
    QLineEdit::paintEvent(e);
}

void TextBox::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    form()->controlFocusIn(this, e->reason());
}

void TextBox::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    form()->controlFocusOut(this, e->reason());
}

void TextBox::setText(const QString &text)
{
    // The toolkit's setText forgets the undo history; the limit lets it be.
    m_writing = true;
    QLineEdit::setText(text);
    m_writing = false;
}

bool TextBox::holdsFocus() const
{
    const QWidget *w = window();
    return w && w->focusWidget() == this;
}

// A press that did not keep the focus here places no caret, selects nothing
// and is no click on this box.
void TextBox::mousePressEvent(QMouseEvent *e)
{
    m_pressLanded = holdsFocus();
    if (m_pressLanded)
        QLineEdit::mousePressEvent(e);
}

void TextBox::mouseMoveEvent(QMouseEvent *e)
{
    if (m_pressLanded && holdsFocus())
        QLineEdit::mouseMoveEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_pressLanded || !holdsFocus())
        return;
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        fire(Event::Click);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    m_pressLanded = holdsFocus();
    if (m_pressLanded)
        QLineEdit::mouseDoubleClickEvent(e);
}

// ---- Image

Image::Image(Form *form, QWidget *parent, const QString &name, int index)
    : QWidget(parent), Control(form, name, index)
{
    setObjectName(key());
    setFocusPolicy(Qt::NoFocus);
}

void Image::setPicture(const Picture &picture)
{
    m_picture = picture;
    m_drawn = QPixmap();
    fitToPicture();
    update();
}

void Image::setStretch(bool stretch)
{
    m_stretch = stretch;
    fitToPicture();
    update();
}

void Image::fitToPicture()
{
    if (m_stretch || !m_picture)
        return;
    // At natural size the box takes the picture's size.
    setPlace(leftTw(), topTw(), m_picture->width() * twipsPerPixel, m_picture->height() * twipsPerPixel);
}

// On screen a picture at its own size is copied as it is, and a stretched
// one is scaled once and then copied: smooth scaling sends Qt's blending
// through a thread pool at every paint. A page gets the picture itself,
// smoothly scaled to whatever the paper needs.
void Image::paintEvent(QPaintEvent *)
{
    if (!m_picture || m_picture->isNull())
        return;
    QPainter p(this);
    const bool stretched = m_stretch && rect().size() != m_picture->size();
    if (!onScreen(p)) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), *m_picture);
        return;
    }
    if (!stretched) {
        p.drawImage(QPoint(0, 0), *m_picture);
        return;
    }
    if (m_drawn.isNull())
        m_drawn = drawnOnce(this, [this](QPainter &q) {
            q.setRenderHint(QPainter::SmoothPixmapTransform);
            q.drawImage(rect(), *m_picture);
        });
    p.drawPixmap(0, 0, m_drawn);
}

void Image::resizeEvent(QResizeEvent *e)
{
    m_drawn = QPixmap();
    QWidget::resizeEvent(e);
}

void Image::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        fire(Event::Click);
}

// ---- Shape

Shape::Shape(Form *form, QWidget *parent, const QString &name, int index)
    : QWidget(parent), Control(form, name, index)
{
    setObjectName(key());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

bool Shape::coversWhole() const
{
    return m_kind == ShapeKind::Rectangle && m_solid && m_borderWidth == 0 && m_fill.alpha() == 255;
}

// Whether a shape in front, filled solid to its edges, hides all of this
// one: each paint that reaches this one paints that one over it.
bool Shape::hiddenOnScreen() const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return false;
    const QObjectList &siblings = parent->children();
    const QRect box = geometry();
    for (qsizetype i = siblings.indexOf(const_cast<Shape *>(this)) + 1; i > 0 && i < siblings.size(); ++i) {
        const QObject *o = siblings.at(i);
        if (!o->isWidgetType())
            continue;
        const auto *w = static_cast<const QWidget *>(o);
        if (w->isHidden() || !w->geometry().contains(box))
            continue;
        if (const auto *s = dynamic_cast<const Shape *>(w); s && s->coversWhole() && s->updatesEnabled())
            return true;
    }
    return false;
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The dot array lies under its two covers, all but a few dots.
    if (onScreen(p) && hiddenOnScreen())
        return;
    p.setRenderHint(QPainter::Antialiasing, m_kind != ShapeKind::Rectangle);
    const double bw = m_borderWidth;
    // The border is drawn inside the box.
    QRectF r = QRectF(rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    if (m_kind == ShapeKind::Circle) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    p.setPen(m_borderWidth > 0 ? QPen(m_borderColor, bw) : QPen(Qt::NoPen));
    p.setBrush(m_solid ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    switch (m_kind) {
    case ShapeKind::Rectangle:
        if (m_borderWidth == 0)
            p.fillRect(rect(), p.brush());
        else
            p.drawRect(r);
        break;
    case ShapeKind::Rounded: {
        const double radius = std::min(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case ShapeKind::Circle:
        p.drawEllipse(r);
        break;
    }
}

// ---- Line

Line::Line(Form *form, QWidget *parent, const QString &name, int index)
    : QWidget(parent), Control(form, name, index)
{
    setObjectName(key());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    const int pad = (m_width + 1) / 2 * twipsPerPixel;
    setPlace(std::min(x1, x2) - pad, std::min(y1, y2) - pad,
             std::abs(x2 - x1) + 2 * pad + twipsPerPixel, std::abs(y2 - y1) + 2 * pad + twipsPerPixel);
}

void Line::setLineWidth(int pixels)
{
    m_width = std::max(1, pixels);
    setEnds(m_x1, m_y1, m_x2, m_y2);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = geometry().topLeft();
    p.drawLine(QPoint(px(m_x1), px(m_y1)) - origin, QPoint(px(m_x2), px(m_y2)) - origin);
}

// ---- Frame

Frame::Frame(Form *form, QWidget *parent, const QString &name, int index)
    : QWidget(parent), Control(form, name, index)
{
    setObjectName(key());
    setFocusPolicy(Qt::NoFocus);
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    p.setFont(faceFor(font(), m_caption));
    const QFontMetrics fm(p.font());
    const int captionTop = fm.height() / 2;
    // Etched edge, as a group box draws it.
    const QRect edge = rect().adjusted(0, captionTop, -1, -1);
    p.setPen(m_back.darker(150));
    p.drawRect(edge.adjusted(0, 0, -1, -1));
    p.setPen(m_back.lighter(150));
    p.drawRect(edge.adjusted(1, 1, 0, 0));
    if (m_caption.isEmpty())
        return;
    // Right to left: the caption stands at the top right.
    const int w = fm.horizontalAdvance(m_caption) + 6;
    const QRect captionRect(width() - 8 - w, 0, w, fm.height());
    p.fillRect(captionRect, m_back);
    p.setPen(m_fore);
    p.setLayoutDirection(Qt::RightToLeft);
    p.drawText(captionRect, int(Qt::AlignHCenter | Qt::AlignTop), m_caption);
}

// ---- Timer

namespace {
bool g_timerAutoStart = true;
}

Timer::Timer(Form *form, const QString &name, int index, int intervalMs)
    : QObject(form), Control(form, name, index)
{
    setObjectName(key());
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { fire(Event::Tick); });
    if (g_timerAutoStart)
        m_timer.start();
}

void Timer::setAutoStart(bool on) { g_timerAutoStart = on; }

} // namespace ui
