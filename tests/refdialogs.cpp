/* refdialogs.cpp - qv_refdialogs, the reference the desktop check compares the program's
 * dialogs and message boxes with: the plainest Qt 6 window of each kind, modal over a main
 * window, as the window manager meets them.
 *
 *   qv_refdialogs dialog   a QDialog of fixed size titled "Reference Dialog"
 *   qv_refdialogs box      a QMessageBox with Yes and No titled "Reference Box"
 *
 * The main window is titled "Reference Main"; the program ends when it is closed. */
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 2 || (strcmp(argv[1], "dialog") != 0 && strcmp(argv[1], "box") != 0)) {
        fprintf(stderr, "usage: qv_refdialogs dialog|box\n");
        return 2;
    }
    QApplication app(argc, argv);
    QWidget main;
    main.setWindowTitle("Reference Main");
    main.resize(400, 300);
    main.show();
    if (strcmp(argv[1], "dialog") == 0) {
        auto *dlg = new QDialog(&main);
        dlg->setWindowTitle("Reference Dialog");
        auto *layout = new QVBoxLayout(dlg);
        layout->addWidget(new QLabel("A dialog of fixed size.", dlg));
        dlg->setFixedSize(260, 120);
        dlg->open();
    } else {
        auto *box = new QMessageBox(QMessageBox::Question, "Reference Box", "A message box.",
                                    QMessageBox::Yes | QMessageBox::No, &main);
        box->open();
    }
    return app.exec();
}
