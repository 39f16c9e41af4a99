// The peer of the start-up benchmark: a bare Qt program with a main window of
// the same size, the same four menus and a client that paints the same status
// line on white, as a plain Qt application would be written.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class Client : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, "Editare un grafo");
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Verticello");
  const char* const menus[][3] = {{"&File", "&Apri...", "&Save As..."},
                                  {"&Edit", "&Elimina", "&Modifica Peso"},
                                  {"&Applicationi", "&BFS", "&DFS"},
                                  {"&Help", "&Help...", "&About Verticello"}};
  for (const auto& menu : menus) {
    QMenu* popup = window.menuBar()->addMenu(menu[0]);
    popup->addAction(menu[1]);
    popup->addAction(menu[2]);
  }
  window.setCentralWidget(new Client);
  window.resize(800, 619);
  window.show();
  return application.exec();
}
