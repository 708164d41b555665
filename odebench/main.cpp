#include "widget.h"
#include "window/run_window.h"

int main(int argc, char* argv[]) { return runWindow<Widget>(argc, argv); }
