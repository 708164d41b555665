#pragma once

// The approxbench form: builds the window's widgets, names them and connects
// the window's slots by name.

class QPushButton;
class QTabWidget;
class QWidget;
class QwtPlot;

class Form {
public:
    void setupUi(QWidget* window);

    QTabWidget* tabWidget;
    QWidget* tab;
    QWidget* tab_2;
    QPushButton* calcButton;
    QPushButton* clearButton;
    QPushButton* helpButton;
    QPushButton* closeButton;
    QwtPlot* plot;
};
