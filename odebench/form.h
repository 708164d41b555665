#pragma once

// The odebench form: builds the window's widgets, names them and connects
// the window's slots by name.

class QFrame;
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
    QWidget* tab;
    QWidget* tab_2;
    QPushButton* calcButton;
    QPushButton* clearButton;
    QPushButton* helpButton;
    QPushButton* closeButton;
    QLabel* taskLabel;
    QGraphicsView* taskView;
    QFrame* frame_7;
    QLineEdit* solution;
    QFrame* frame_8;
    QLineEdit* deltaError;
    QwtPlot* plot;
    QwtPlot* plot_error;
};
