#pragma once

#include "app/controls.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

namespace ui {

enum class Kind { Button, Option, Label, Text, Picture, Shape, Line, Frame, Timer };

// One row of a window's control list. Places are Left, Top, Width, Height in
// twips, Left from the window's left edge also in right-to-left windows;
// inside a frame they are relative to the frame. A line uses the four
// numbers as its two ends (x1, y1, x2, y2). Controls are stacked in the
// order of the list, graphic ones below buttons, boxes and frames.
struct Ctl {
    Kind kind;
    const char *name;
    int index = -1;
    int left = 0, top = 0, width = 0, height = 0;
    const char *caption = "";
    std::optional<unsigned> fore;           // text colour; a line's colour
    std::optional<unsigned> back;           // background; a shape's solid fill
    std::optional<Font> font;               // none: the window's font
    Align align = Align::Left;
    bool visible = true;
    bool enabled = true;
    bool graphical = true;                  // buttons: own background colour
    bool opaque = false;                    // labels: fill their background
    bool border = false;                    // labels: single border; boxes: single-line border
    bool flat = false;                      // text boxes: flat instead of three-dimensional
    bool ltr = false;                       // left-to-right reading order
    bool wholeGlyphs = false;               // labels: a caption cut at the foot rises clear of it
    int maxLength = 0;                      // text boxes, 0: no limit
    QImage (*picture)() = nullptr;          // pictures
    bool stretch = false;
    ShapeKind shape = ShapeKind::Rectangle;
    std::optional<unsigned> borderColor;    // shapes: none draws no border
    int borderWidth = 1;                    // shapes and lines, in pixels
    int interval = 0;                       // timers, in milliseconds
    const char *parent = nullptr;           // the frame that holds it
};

struct WindowProperties {
    const char *name;
    const char *caption;
    unsigned back;
    int width, height;                      // client area, twips
    bool sizable = false;                   // sizable with minimise and maximise
    std::optional<unsigned> fore;
    std::optional<Font> font;               // none: the toolkit's dialog font
};

// A top-level window built from its control list. Actions are bound to
// controls by name: one handler per array, receiving the element's index.
class Form : public QWidget
{
public:
    explicit Form(const WindowProperties &props);
    ~Form() override;

    QString formName() const { return m_name; }

    Control *add(const Ctl &row);
    void build(std::initializer_list<Ctl> rows);

    // A control by name, or nullptr: for code that asks whether the window has it.
    Control *find(const QString &name, int index = -1) const;
    template <class T> T *find(const QString &name, int index = -1) const
    {
        return dynamic_cast<T *>(find(name, index));
    }
    // A control the window has. A name it lacks, or a control of another
    // kind, is a programming error: fatal, naming the window and the control.
    template <class T> T *ctl(const QString &name, int index = -1) const
    {
        T *c = find<T>(name, index);
        if (!c)
            noSuchControl(Control::keyOf(name, index));
        return c;
    }
    Label *label(const QString &n, int i = -1) const { return ctl<Label>(n, i); }
    Button *button(const QString &n, int i = -1) const { return ctl<Button>(n, i); }
    OptionButton *option(const QString &n, int i = -1) const { return ctl<OptionButton>(n, i); }
    TextBox *box(const QString &n, int i = -1) const { return ctl<TextBox>(n, i); }
    Image *image(const QString &n, int i = -1) const { return ctl<Image>(n, i); }
    Shape *shape(const QString &n, int i = -1) const { return ctl<Shape>(n, i); }
    Line *line(const QString &n, int i = -1) const { return ctl<Line>(n, i); }
    Frame *frame(const QString &n, int i = -1) const { return ctl<Frame>(n, i); }
    Timer *timer(const QString &n, int i = -1) const { return ctl<Timer>(n, i); }
    // The elements of an array, in index order.
    QList<Control *> array(const QString &name) const;

    // Shows many graphic controls at once. Each control shown in a window
    // under the mouse asks the display where the pointer is, a round trip;
    // controls gathered into one see-through holder, shown while it is
    // hidden, ask nothing, and the holder asks once. The holder spans the
    // window and stands where they stand in the stacking.
    void gather(const QList<Control *> &controls);
    void showAll(const QList<Control *> &controls);

    using Handler = std::function<void(int index)>;
    void on(Event event, const QString &name, Handler handler);

    // Esc presses this button; a window without one ignores Esc.
    void setCancel(Button *button) { m_cancel = button; }
    // Keys as "Text1(0)" or "Command6"; a frame's key stands for its options.
    // A key the window lacks is fatal, as in ctl().
    void setTabOrder(std::initializer_list<const char *> keys);
    void setTabOrder(const QStringList &keys);

    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &c);

    // The action a window runs once, before it first shows.
    virtual void opening() {}

    // The client area as it shows now, as one page on the default printer.
    // False when there is no printer or the job is refused.
    bool printPage();

    // Lifecycle use only.
    void markClosed();
    bool isClosed() const { return m_closed; }
    void stopTimers();
    void focusFirst();

    // Whether a control is drawn with the focus: it has it, or it is the
    // focus of a window just shown, waiting for the activation that brings it.
    bool showsFocus(const QWidget *w) const;

    // Focus as the window's rules see it: kept while the window is inactive.
    void controlFocusIn(Control *control, Qt::FocusReason reason);
    void controlFocusOut(Control *control, Qt::FocusReason reason);
    void dispatch(Event event, const Control &control);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    bool focusNextPrevChild(bool next) override;

private:
    [[noreturn]] void noSuchControl(const QString &key) const;
    QWidget *containerFor(const Ctl &row) const;
    void restack();
    void endAwaitingActivation();

    QString m_name;
    QColor m_back;
    QHash<QString, Control *> m_controls;          // by key
    QList<Control *> m_order;                      // list order
    QHash<const QWidget *, QWidget *> m_holderOf;  // gathered controls' holder
    QHash<QString, std::array<Handler, 5>> m_handlers;
    QList<QWidget *> m_tabChain;
    Button *m_cancel = nullptr;
    Control *m_focus = nullptr;
    // The control that lost the focus by hiding or disabling: Tab goes on from it.
    QPointer<QWidget> m_resumeFrom;
    bool m_closed = false;
    bool m_awaitingActivation = false;
};

} // namespace ui
