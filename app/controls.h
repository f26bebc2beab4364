#pragma once

#include "app/twips.h"

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>

class QPainter;

namespace ui {

class Form;

enum class Event { Click, GotFocus, LostFocus, Change, Tick };

// A picture is compared by identity: two controls hold the same picture only
// when they hold the very same object, however alike two pictures look.
using Picture = std::shared_ptr<const QImage>;
inline Picture makePicture(const QImage &image) { return std::make_shared<const QImage>(image); }

// What every control has: its window, its name and its index in its array
// (-1 outside an array), and its place in twips, which it keeps exactly.
class Control
{
public:
    Control(Form *form, QString name, int index);
    virtual ~Control() = default;

    Form *form() const { return m_form; }
    const QString &name() const { return m_name; }
    int index() const { return m_index; }
    // "Label1(20)" or "Command6": also the widget's objectName.
    QString key() const { return keyOf(m_name, m_index); }
    static QString keyOf(const QString &name, int index);

    virtual QWidget *widget() = 0;

    // Its own visibility, whether or not its window shows.
    bool visible() const;
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);

    // Place and size in twips, exactly as last set.
    int leftTw() const { return m_left; }
    int topTw() const { return m_top; }
    int widthTw() const { return m_width; }
    int heightTw() const { return m_height; }
    virtual void setPlace(int left, int top, int width, int height);
    void setLeftTw(int v) { setPlace(v, m_top, m_width, m_height); }
    void setTopTw(int v) { setPlace(m_left, v, m_width, m_height); }
    void setWidthTw(int v) { setPlace(m_left, m_top, v, m_height); }
    void setHeightTw(int v) { setPlace(m_left, m_top, m_width, v); }

protected:
    void fire(Event event);

private:
    Form *m_form;
    QString m_name;
    int m_index;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

enum class Align { Left, Right, Center };

// Text drawn on the window's surface: opaque or transparent, aligned as the
// eye sees it, in right-to-left reading order unless told otherwise.
class Label : public QWidget, public Control
{
public:
    Label(Form *form, QWidget *parent, const QString &name, int index);
    QWidget *widget() override { return this; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor foreColor() const { return m_fore; }
    void setForeColor(const QColor &c);
    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &c);
    bool opaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    void setAlignment(Align a);
    void setBorder(bool border);
    void setLeftToRight(bool ltr);
    // A one-line caption whose glyphs would be cut at the label's foot (a
    // decimal comma's tail under a tall font) is raised by as much, as far
    // as the blank above its glyphs allows; one that fits stays put.
    void setWholeGlyphs(bool whole);

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    void drawCaption(QPainter &p) const;
    void dropCache() { m_drawn = QPixmap(); }

    QPixmap m_drawn;   // the caption as the screen last showed it
    QString m_caption;
    QColor m_fore = Qt::black;
    QColor m_back = Qt::white;
    bool m_opaque = false;
    bool m_border = false;
    bool m_ltr = false;
    bool m_wholeGlyphs = false;
    Align m_align = Align::Left;
};

// A push button: in the graphical look it paints its own face, exactly its
// background colour in every state, with a raised or sunken edge and, while
// it has the focus, a dotted rectangle inside the face. Enter presses it as
// Space does.
class Button : public QPushButton, public Control
{
public:
    Button(Form *form, QWidget *parent, const QString &name, int index);
    QWidget *widget() override { return this; }

    QString caption() const { return text(); }
    void setCaption(const QString &c)
    {
        setText(c);
        setFont(faceFor(font(), c));
    }
    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &c);
    bool graphical() const { return m_graphical && m_back.isValid(); }
    void setGraphical(bool graphical);

    // Setting the button's value: its click action runs now, to its end,
    // also when the button is hidden.
    void press() { fire(Event::Click); }

protected:
    void paintEvent(QPaintEvent *e) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    QColor m_back;
    bool m_graphical = false;
};

// An option button in push-button look, painted like a graphical button
// and staying pressed while chosen. The options of one container form a
// group in which at most one is chosen; in the tab order the group is one
// stop, at its chosen option, and the arrow keys move the choice.
class OptionButton : public QPushButton, public Control
{
public:
    OptionButton(Form *form, QWidget *parent, const QString &name, int index);
    QWidget *widget() override { return this; }

    QString caption() const { return text(); }
    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &c) { m_back = c; update(); }
    QColor foreColor() const { return m_fore; }
    void setForeColor(const QColor &c) { m_fore = c; update(); }
    void setTextAlignment(Align a) { m_align = a; update(); }

    bool value() const { return isChecked(); }
    // Choosing runs the click action, once, when the option was not chosen;
    // un-choosing runs nothing.
    void setValue(bool chosen);

    // The group's options in index order.
    QList<OptionButton *> group() const;
    // Whether the window's tab order reaches this group.
    void setInTabOrder(bool in);

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent *e) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void moveChoice(int step);
    // Tab reaches the chosen option only, or the first when none is chosen.
    void updateTabStops();
    QColor m_back;
    QColor m_fore = Qt::black;
    Align m_align = Align::Center;
    bool m_inTabOrder = false;
};

// A single-line text box. Its maximum length limits what the child types
// or pastes; text an action writes stays whole and starts a fresh undo
// history. Only the box with the focus shows a caret or a selection.
class TextBox : public QLineEdit, public Control
{
public:
    TextBox(Form *form, QWidget *parent, const QString &name, int index);
    QWidget *widget() override { return this; }

    // These hide QLineEdit's own, which cut the text an action writes and
    // keep the text an action erases in the undo history.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = std::max(0, length); }
    void setText(const QString &text);
    void clear() { setText(QString()); }


    QColor foreColor() const { return m_fore; }
    void setForeColor(const QColor &c);
    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &c);
    bool flat() const { return m_flat; }
    bool border() const { return m_border; }
    // Text and background at once, styled once: each styling parses a style sheet.
    void setColours(const QColor &fore, const QColor &back) { setLook(fore, back, m_flat, m_border); }
    // All four at once, styled once.
    void setLook(const QColor &fore, const QColor &back, bool flat, bool border);
    void setTextAlignment(Align a);

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    class Limit;
    void restyle();
    // Whether the focus stayed here as the mouse came down: a focus-lost
    // action elsewhere may have taken it straight back.
    bool holdsFocus() const;
    QColor m_fore = Qt::black;
    QColor m_back = Qt::white;
    bool m_flat = false;
    bool m_border = true;
    bool m_styled = false;   // given its own look: until then the toolkit's
    QString m_last;
    int m_maxLength = 0;
    bool m_writing = false;
    bool m_pressLanded = false;
};

// A picture at its natural size or stretched to its box.
class Image : public QWidget, public Control
{
public:
    Image(Form *form, QWidget *parent, const QString &name, int index);
    QWidget *widget() override { return this; }

    const Picture &picture() const { return m_picture; }
    void setPicture(const Picture &picture);
    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void fitToPicture();
    QPixmap m_drawn;   // stretched to the box, as the screen last showed it
    Picture m_picture;
    bool m_stretch = false;
};

enum class ShapeKind { Rectangle, Rounded, Circle };

// Rectangles, rounded rectangles and circles with a border and a solid or
// transparent fill. Shapes take no clicks.
class Shape : public QWidget, public Control
{
public:
    Shape(Form *form, QWidget *parent, const QString &name, int index);
    QWidget *widget() override { return this; }

    void setKind(ShapeKind kind) { m_kind = kind; update(); }
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &c) { m_fill = c; update(); }
    bool fillSolid() const { return m_solid; }
    void setFillSolid(bool solid) { m_solid = solid; update(); }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c) { m_borderColor = c; update(); }
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels) { m_borderWidth = pixels; update(); }   // 0: no border

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool coversWhole() const;
    bool hiddenOnScreen() const;
    ShapeKind m_kind = ShapeKind::Rectangle;
    QColor m_fill = Qt::white;
    bool m_solid = false;
    QColor m_borderColor = Qt::black;
    int m_borderWidth = 1;
};

// A straight line from (x1, y1) to (x2, y2), in twips.
class Line : public QWidget, public Control
{
public:
    Line(Form *form, QWidget *parent, const QString &name, int index);
    QWidget *widget() override { return this; }

    void setEnds(int x1, int y1, int x2, int y2);
    QColor color() const { return m_color; }
    void setColor(const QColor &c) { m_color = c; update(); }
    void setLineWidth(int pixels);
    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_color = Qt::black;
    int m_width = 1;
};

// A frame: a captioned box whose controls are placed relative to it.
class Frame : public QWidget, public Control
{
public:
    Frame(Form *form, QWidget *parent, const QString &name, int index);
    QWidget *widget() override { return this; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &c) { m_caption = c; update(); }
    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &c) { m_back = c; update(); }
    QColor foreColor() const { return m_fore; }
    void setForeColor(const QColor &c) { m_fore = c; update(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_caption;
    QColor m_back = Qt::lightGray;
    QColor m_fore = Qt::black;
};

// Text where QPainter::drawText(r, align | (wrap ? Qt::TextWordWrap :
// Qt::TextSingleLine), text) puts it; one line without the font lookup
// drawText makes for the spacing between lines.
void drawTextLine(QPainter &p, const QRect &r, Qt::Alignment align, const QString &text, bool wrap);

// A timer ticking every interval milliseconds while its window is open.
class Timer : public QObject, public Control
{
public:
    Timer(Form *form, const QString &name, int index, int intervalMs);
    QWidget *widget() override { return nullptr; }

    int interval() const { return m_timer.interval(); }
    // A running timer starts its new interval afresh.
    void setInterval(int ms) { m_timer.setInterval(ms); }
    void stop() { m_timer.stop(); }
    // One tick now, as the clock would give it.
    void tick() { fire(Event::Tick); }

    // Tests drive the clock themselves: timers made while this is off never start.
    static void setAutoStart(bool on);

private:
    QTimer m_timer;
};

} // namespace ui
