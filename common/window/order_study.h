#pragma once

// The order study ("Порядок сходимости…"): the current inputs solved again
// on three grids whose step halves from one to the next, the largest error
// of each against the analytic solution over the nodes the three grids
// share, and the order p = log2(e_k / e_{k+1}) it shows, beside the order
// the method has as implemented. Without an analytic solution the grids are
// compared with each other (self-convergence). The study runs on the GUI
// thread under an application-modal progress dialog with "Отмена"; only the
// dialog processes events, so nothing of the window re-enters meanwhile.
// It writes no log and keeps nothing of the window's: a cancelled study
// shows nothing at all.

#include <functional>
#include <vector>

#include <QString>

class QWidget;

// A grid that could not be solved, with the text its row shows. Each
// program turns its own errors into this (order_study_errors.h for the
// newer programs).
struct GridFailure {
    QString reason;
};

// One grid of a series: its steps as the table shows them, the step the plot
// takes as abscissa, and the solve. solve returns the values at the nodes
// the grids share (the same count and order on every grid) and raises
// GridFailure on failure; the row then shows the error's text.
struct StudyGrid {
    QString steps;
    double step = 0;
    std::function<std::vector<double>()> solve;
};

// A method on three grids, from the largest step to the smallest.
struct StudySeries {
    QString name;
    std::vector<StudyGrid> grids;
    // The order the method and approximation have as implemented, with the
    // reason where it is lower than the method's own.
    double expectedOrder = 0;
    QString expectedText;
    // The analytic values at the shared nodes; none: self-convergence.
    std::function<std::vector<double>()> exact;
    // An estimate the program itself gives from a coarser and a finer grid
    // (their first values and steps), shown beside the finer; none: no
    // such column.
    std::function<double(double coarser, double finer, double coarserStep, double finerStep)>
        estimate;
};

struct OrderStudy {
    // How the other steps follow the first, and what else the study fixes.
    QString rule;
    std::vector<StudySeries> series;
    // The heading of the estimates' column, where the series have them.
    QString estimateHeading;
};

// One row of the table.
struct StudyRow {
    QString series;
    QString steps;
    double step = 0;
    bool failed = false;
    QString failure;
    // The error against U, or the difference to the next grid.
    double error = 0;
    bool hasError = false;
    double order = 0;
    bool hasOrder = false;
    QString expected;
    QString estimate;
};

// The rows of a study whose grids were all solved (or failed one by one).
struct StudyResult {
    bool selfConvergence = false;
    QString estimateHeading;  // empty: no estimates
    std::vector<StudyRow> rows;
    std::vector<double> expectedOrders;  // one per series, for the slopes
};

// Solves every grid under the progress dialog and shows the result window
// (object name "orderStudyWindow", a child window of parent that replaces
// the previous one). Returns false, showing nothing, when cancelled.
bool runOrderStudy(QWidget* parent, const OrderStudy& study);

// The three grids as scales of the current step: 4h, 2h, h where every
// quantity allows it, else h, h/2, h/4. A quantity q ∝ h^power (a step
// count has power −1, τ ∝ h² power 2) must stay in [minimum, maximum], and
// a count must stay whole.
struct StudyQuantity {
    double value;
    double minimum;
    double maximum;
    int power;
    bool whole;
};
// Scales of h from the largest to the smallest, or none when neither set of
// grids fits the window's limits.
std::vector<double> studyScales(const std::vector<StudyQuantity>& quantities);
// The quantity at a scale of h.
double scaledQuantity(const StudyQuantity& q, double scale);
// The box that says why no study can run on this grid.
void refuseStudy(QWidget* parent);

// The largest |a_i − b_i|.
double largestDifference(const std::vector<double>& a, const std::vector<double>& b);

// Whether a function of t takes other values over [0; T] than at 0.
bool variesInTime(const std::function<double(double)>& f, double T);
