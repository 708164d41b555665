#pragma once

// The laplacebench form: builds the window's widgets, names them and connects
// the window's slots by name.

class QGraphicsView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class QwtPlot;

class Form {
public:
    void setupUi(QWidget* window);

    QTabWidget* tabWidget;
    QWidget* tab_input;
    QWidget* tab_result;
    QPushButton* calcButton;
    QPushButton* clearButton;
    QPushButton* helpButton;
    QPushButton* closeButton;
    QLabel* taskLabel;
    QGraphicsView* taskView;
    QLabel* solutionLabel;
    QLineEdit* solution;
    QwtPlot* plot_graph;
    QwtPlot* plot_error;
};
