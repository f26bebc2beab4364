// Plain Qt programs for the screen harness to set beside this program: they
// link Qt Widgets and nothing of ours, and place their windows as ours are
// placed (centred on the screen).
//
//   bench_plain bare       a bare window of the main menu's size, 470 x 480
//   bench_plain captions   the same with the menu's nine Arabic captions as
//                          plain buttons in its places, in its face and size
//   bench_plain opener     the bare window with one plain button where the
//                          menu's third button is (128,132 193x41); a click
//                          on it opens a bare window of the drill windows'
//                          size, 792 x 566, afresh each time
//
// Run under bench_screen (see screen.cpp), for example
//   bench_screen --click 224,152 --repeat 10 -- bench_plain opener

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// The menu's captions, top to bottom.
const char *const captions[] = {
    "شرح الجدول (1)", "شرح الجدول (2)", "جدول الضرب", "الضرب × 10أ 100أو 1000", "الضرب بالطريقة الأفقية",
    "الضرب بالطريقة الرأسية (1)", "الضرب بالطريقة الرأسية (2)", "اكتب الاسئلة بنفسك", "خروج",
};

void centre(QWidget *w, QSize size)
{
    w->resize(size);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size);
        r.moveCenter(screen->availableGeometry().center());
        w->move(r.topLeft());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[1] : "";
    const bool bare = !std::strcmp(mode, "bare"), withCaptions = !std::strcmp(mode, "captions"),
               opener = !std::strcmp(mode, "opener");
    if (!bare && !withCaptions && !opener) {
        std::fprintf(stderr, "usage: %s bare|captions|opener\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QWidget window;
    centre(&window, QSize(470, 480));
    window.setLayoutDirection(Qt::RightToLeft);
    if (withCaptions) {
        QFont face(QStringLiteral("Noto Naskh Arabic UI"));
        face.setPixelSize(13);   // the dialog font, 9.75 points
        for (int k = 0; k < int(std::size(captions)); ++k) {
            auto *b = new QPushButton(QString::fromUtf8(captions[k]), &window);
            b->setFont(face);
            b->setGeometry(128, 44 + 44 * k, 193, 41);
        }
    }
    if (opener) {
        auto *b = new QPushButton(QString::fromUtf8(captions[2]), &window);
        b->setGeometry(128, 132, 193, 41);
        QObject::connect(b, &QPushButton::clicked, [] {
            auto *second = new QWidget;
            second->setAttribute(Qt::WA_DeleteOnClose);
            centre(second, QSize(792, 566));
            second->show();
        });
        app.setQuitOnLastWindowClosed(false);
    }
    window.show();
    return app.exec();
}
